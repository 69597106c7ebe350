<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TPointNoteLink</name>
    <message>
        <source>O endereço &quot;%1&quot; não foi aberto: só são abertos endereços http, https, mailto e file.</source>
        <translation>O endereço &quot;%1&quot; não foi aberto: só são abertos endereços http, https, mailto e file.</translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>Clique duas vezes para tomar a posição do player</source>
        <translation>Clique duas vezes para tomar a posição do player</translation>
    </message>
    <message>
        <source>Definir/Remover AutoOpen</source>
        <translation>Definir/Remover AutoOpen</translation>
    </message>
    <message>
        <source>Nome da Nota de posição incorreto</source>
        <translation>Nome da Nota de posição incorreto</translation>
    </message>
    <message>
        <source>Se você está mudando o nome da Nota de posição clique em sim.</source>
        <translation>Se você está mudando o nome da Nota de posição clique em sim.</translation>
    </message>
    <message>
        <source>Caso esteja criando uma Nota de posição baseada em outra clique em não.</source>
        <translation>Caso esteja criando uma Nota de posição baseada em outra clique em não.</translation>
    </message>
    <message>
        <source>Já existe uma Nota de posição com o nome %1.</source>
        <translation>Já existe uma Nota de posição com o nome %1.</translation>
    </message>
    <message>
        <source>Deletada</source>
        <translation>Deletada</translation>
    </message>
    <message>
        <source>Pasta não contem imagens válidas (.jpg, .png, .bmp)!</source>
        <translation>Pasta não contem imagens válidas (.jpg, .png, .bmp)!</translation>
    </message>
</context>
<context>
    <name>TfrmNoteLink</name>
    <message>
        <source>Links de Nota de posição</source>
        <translation>Links de Nota de posição</translation>
    </message>
    <message>
        <source>Tipo de link</source>
        <translation>Tipo de link</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Arquivo de marca</source>
        <translation>Arquivo de marca</translation>
    </message>
    <message>
        <source>Pasta de slide</source>
        <translation>Pasta de slide</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Nome para exibição</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL (arraste arquivo do explorer para este controle)</source>
        <translation>Nome do arquivo / URL (arraste arquivo do explorer para este controle)</translation>
    </message>
    <message>
        <source>Arraste URL do seu browser para cá --&gt;</source>
        <translation>Arraste URL do seu browser para cá --&gt;</translation>
    </message>
    <message>
        <source>Endereço web</source>
        <translation>Endereço web</translation>
    </message>
    <message>
        <source>Auto abrir</source>
        <translation>Auto abrir</translation>
    </message>
    <message>
        <source>Marca do link ( só aplicável para arquivos de marca )</source>
        <translation>Marca do link ( só aplicável para arquivos de marca )</translation>
    </message>
    <message>
        <source>Marcas do projeto ligado</source>
        <translation>Marcas do projeto ligado</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Nome da marca</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL / folder (arraste arquivo do explorer para este controle)</source>
        <translation>Nome do arquivo / URL / folder (arraste arquivo do explorer para este controle)</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL / folder</source>
        <translation>Nome do arquivo / URL / folder</translation>
    </message>
    <message>
        <source>Informe o arquivo, a pasta ou o endereço do link.</source>
        <translation>Informe o arquivo, a pasta ou o endereço do link.</translation>
    </message>
    <message>
        <source>Esta pasta não contém imagens válidas (.jpg, .png, .bmp)!</source>
        <translation>Esta pasta não contém imagens válidas (.jpg, .png, .bmp)!</translation>
    </message>
</context>
<context>
    <name>TfrmSlideView</name>
    <message>
        <source>Slide View - </source>
        <translation>Slide View - </translation>
    </message>
    <message>
        <source>Primeira imagem</source>
        <translation>Primeira imagem</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Imagem anterior</translation>
    </message>
    <message>
        <source>Apresentar</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Próxima imagem</translation>
    </message>
    <message>
        <source>Última imagem</source>
        <translation>Última imagem</translation>
    </message>
    <message>
        <source>segundos por imagem</source>
        <translation>segundos por imagem</translation>
    </message>
    <message>
        <source>Segundos por imagem</source>
        <translation>Segundos por imagem</translation>
    </message>
    <message>
        <source>Arquivo da imagem</source>
        <translation>Arquivo da imagem</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>01 de N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
