<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>TAcompanhaPanel</name>
        <message>
            <source>Pontos válidos - Marcas de posição</source>
            <translation>Valid points - Position marks</translation>
        </message>
        <message>
            <source>Pontos válidos - Marcas de início</source>
            <translation>Valid points - Start marks</translation>
        </message>
        <message>
            <source>Pontos válidos - Marcas Fim</source>
            <translation>Valid points - End marks</translation>
        </message>
    </context>
    <context>
        <name>TMarksPanel</name>
        <message>
            <source>Nome da marca de trecho incorreto</source>
            <translation>Incorrect excerpt mark name</translation>
        </message>
        <message>
            <source>Se você está mudando o nome da marca clique em sim.</source>
            <translation>If you are changing the name of the mark, click Yes.</translation>
        </message>
        <message>
            <source>Caso esteja criando uma marca baseada em outra clique em não.</source>
            <translation>If you are creating a mark based on another one, click No.</translation>
        </message>
        <message>
            <source>Teclas, fora das caixas de texto: I início, O final, M inserir a marca, K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho anterior/seguinte.</source>
            <translation>Keys, outside text boxes: I start, O end, M insert the mark, K play/pause, comma and period: previous/next frame, [ and ]: previous/next excerpt.</translation>
        </message>
        <message>
            <source>Definir selecionado como padrão</source>
            <translation>Set selected as default</translation>
        </message>
        <message>
            <source>Apagar/Recuperar Grupo</source>
            <translation>Delete/Recover group</translation>
        </message>
        <message>
            <source>Selecionar todas</source>
            <translation>Select all</translation>
        </message>
        <message>
            <source>Selecionar algumas</source>
            <translation>Select some</translation>
        </message>
        <message>
            <source>Desselecionar todas</source>
            <translation>Deselect all</translation>
        </message>
        <message>
            <source>Remover itens</source>
            <translation>Remove items</translation>
        </message>
        <message>
            <source>Teclas, fora das caixas de texto: I início, O final, M inserir a marca, K tocar/pausar, vírgula e ponto: quadro anterior/seguinte, [ e ]: trecho anterior/seguinte, L: repetir o trecho até parar.</source>
            <translation>Keys, outside text boxes: I start, O end, M insert the mark, K play/pause, comma and period: previous/next frame, [ and ]: previous/next excerpt, L: repeat the excerpt until stopped.</translation>
        </message>
        <message>
            <source>Já existe uma marca de trecho com o nome %1.</source>
            <translation>There is already an excerpt mark named %1.</translation>
        </message>
    </context>
    <context>
        <name>TfrmCheckList</name>
        <message>
            <source>Fechar</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>TfrmPontosValidos</name>
        <message>
            <source>Pontos válidos</source>
            <translation>Valid points</translation>
        </message>
        <message>
            <source>Barra</source>
            <translation>Bar</translation>
        </message>
        <message>
            <source>Minimizar/Retornar</source>
            <translation>Minimize/Restore</translation>
        </message>
    </context>
    <context>
        <name>TfrmRemoveGroupItens</name>
        <message>
            <source>Marque os itens que serão removidos</source>
            <translation>Check the items to be removed</translation>
        </message>
    </context>
    <context>
        <name>TfrmSelectSome</name>
        <message>
            <source>Selecionar algumas</source>
            <translation>Select some</translation>
        </message>
    </context>
</TS>
