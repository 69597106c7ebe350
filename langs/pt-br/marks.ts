<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
    <context>
        <name>TAcompanhaPanel</name>
        <message>
            <source>Pontos válidos - Marcas de posição</source>
            <translation>Pontos válidos - Marcas de posição</translation>
        </message>
        <message>
            <source>Pontos válidos - Marcas de início</source>
            <translation>Pontos válidos - Marcas de início</translation>
        </message>
        <message>
            <source>Pontos válidos - Marcas Fim</source>
            <translation>Pontos válidos - Marcas Fim</translation>
        </message>
    </context>
    <context>
        <name>TMarksPanel</name>
        <message>
            <source>Nome da marca de trecho incorreto</source>
            <translation>Nome da marca de trecho incorreto</translation>
        </message>
        <message>
            <source>Se você está mudando o nome da marca clique em sim.</source>
            <translation>Se você está mudando o nome da marca clique em sim.</translation>
        </message>
        <message>
            <source>Caso esteja criando uma marca baseada em outra clique em não.</source>
            <translation>Caso esteja criando uma marca baseada em outra clique em não.</translation>
        </message>
        <message>
            <source>Teclas, fora das caixas de texto: I início, O final, M inserir a marca, K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho anterior/seguinte.</source>
            <translation>Teclas, fora das caixas de texto: I início, O final, M inserir a marca, K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho anterior/seguinte.</translation>
        </message>
        <message>
            <source>Definir selecionado como padrão</source>
            <translation>Definir selecionado como padrão</translation>
        </message>
        <message>
            <source>Apagar/Recuperar Grupo</source>
            <translation>Apagar/Recuperar Grupo</translation>
        </message>
        <message>
            <source>Selecionar todas</source>
            <translation>Selecionar todas</translation>
        </message>
        <message>
            <source>Selecionar algumas</source>
            <translation>Selecionar algumas</translation>
        </message>
        <message>
            <source>Desselecionar todas</source>
            <translation>Desselecionar todas</translation>
        </message>
        <message>
            <source>Remover itens</source>
            <translation>Remover itens</translation>
        </message>
        <message>
            <source>Teclas, fora das caixas de texto: I início, O final, M inserir a marca, K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho anterior/seguinte, L: repetir o trecho até parar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Já existe uma marca de trecho com o nome %1.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmCheckList</name>
        <message>
            <source>Fechar</source>
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontosValidos</name>
        <message>
            <source>Pontos válidos</source>
            <translation>Pontos válidos</translation>
        </message>
        <message>
            <source>Barra</source>
            <translation>Barra</translation>
        </message>
        <message>
            <source>Minimizar/Retornar</source>
            <translation>Minimizar/Retornar</translation>
        </message>
    </context>
    <context>
        <name>TfrmRemoveGroupItens</name>
        <message>
            <source>Marque os itens que serão removidos</source>
            <translation>Marque os itens que serão removidos</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectSome</name>
        <message>
            <source>Selecionar algumas</source>
            <translation>Selecionar algumas</translation>
        </message>
    </context>
</TS>
