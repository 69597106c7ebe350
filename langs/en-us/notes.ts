<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TPointNoteLink</name>
    <message>
        <source>O endereço &quot;%1&quot; não foi aberto: só são abertos endereços http, https, mailto e file.</source>
        <translation>The address &quot;%1&quot; was not opened: only http, https, mailto and file addresses are opened.</translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>Clique duas vezes para tomar a posição do player</source>
        <translation>Double-click to take the player's position</translation>
    </message>
    <message>
        <source>Definir/Remover AutoOpen</source>
        <translation>Set/Remove AutoOpen</translation>
    </message>
    <message>
        <source>Nome da Nota de posição incorreto</source>
        <translation>Incorrect point note name</translation>
    </message>
    <message>
        <source>Se você está mudando o nome da Nota de posição clique em sim.</source>
        <translation>If you are renaming the point note, click Yes.</translation>
    </message>
    <message>
        <source>Caso esteja criando uma Nota de posição baseada em outra clique em não.</source>
        <translation>If you are creating a point note based on another one, click No.</translation>
    </message>
    <message>
        <source>Já existe uma Nota de posição com o nome %1.</source>
        <translation>A point note named %1 already exists.</translation>
    </message>
    <message>
        <source>Deletada</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Pasta não contem imagens válidas (.jpg, .png, .bmp)!</source>
        <translation>The folder holds no valid pictures (.jpg, .png, .bmp)!</translation>
    </message>
</context>
<context>
    <name>TfrmNoteLink</name>
    <message>
        <source>Links de Nota de posição</source>
        <translation>Point note links</translation>
    </message>
    <message>
        <source>Tipo de link</source>
        <translation>Link type</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Arquivo de marca</source>
        <translation>Mark file</translation>
    </message>
    <message>
        <source>Pasta de slide</source>
        <translation>Slide folder</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL (arraste arquivo do explorer para este controle)</source>
        <translation>File name / URL (drag a file from the file manager onto this box)</translation>
    </message>
    <message>
        <source>Arraste URL do seu browser para cá --&gt;</source>
        <translation>Drag a URL from your browser here --&gt;</translation>
    </message>
    <message>
        <source>Endereço web</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>Auto abrir</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Marca do link ( só aplicável para arquivos de marca )</source>
        <translation>Mark of the link (for mark files only)</translation>
    </message>
    <message>
        <source>Marcas do projeto ligado</source>
        <translation>Marks of the linked project</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Mark name</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL / folder (arraste arquivo do explorer para este controle)</source>
        <translation>File name / URL / folder (drag a file from the file manager onto this box)</translation>
    </message>
    <message>
        <source>Nome do arquivo / URL / folder</source>
        <translation>File name / URL / folder</translation>
    </message>
    <message>
        <source>Informe o arquivo, a pasta ou o endereço do link.</source>
        <translation>Enter the file, folder or address of the link.</translation>
    </message>
    <message>
        <source>Esta pasta não contém imagens válidas (.jpg, .png, .bmp)!</source>
        <translation>This folder holds no valid pictures (.jpg, .png, .bmp)!</translation>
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
        <translation>First picture</translation>
    </message>
    <message>
        <source>Imagem anterior</source>
        <translation>Previous picture</translation>
    </message>
    <message>
        <source>Apresentar</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Próxima imagem</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Última imagem</source>
        <translation>Last picture</translation>
    </message>
    <message>
        <source>segundos por imagem</source>
        <translation>seconds per picture</translation>
    </message>
    <message>
        <source>Segundos por imagem</source>
        <translation>Seconds per picture</translation>
    </message>
    <message>
        <source>Arquivo da imagem</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>01 de N</source>
        <translation>01 of N</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
</TS>
