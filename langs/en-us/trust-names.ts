<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TFileListModel</name>
    <message>
        <source>O nome deste arquivo não é um texto válido (%1): o programa só pode renomeá-lo. Use &quot;Renomear&quot; para lhe dar um nome que possa ser aberto.</source>
        <translation>The name of this file is not valid text (%1): the program can only rename it. Use &quot;Rename&quot; to give it a name that can be opened.</translation>
    </message>
</context>
<context>
    <name>TFilesPanel</name>
    <message>
        <source>O nome do arquivo &quot;%1&quot; não é um texto válido, e o programa não pode abri-lo por esse nome.
Dê a ele um nome válido com &quot;Renomear&quot; e abra-o de novo.</source>
        <translation>The name of the file &quot;%1&quot; is not valid text, and the program cannot open it by that name.
Give it a valid name with &quot;Rename&quot; and open it again.</translation>
    </message>
</context>
<context>
    <name>TWorkspacePlayerFull</name>
    <message>
        <source>A mídia não tem som</source>
        <translation>The media has no sound</translation>
    </message>
    <message>
        <source>O som está em silêncio</source>
        <translation>The sound is silent</translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Pastas que não aparecem na árvore, pois o nome não é um texto válido: %1. Renomeie-as no &lt;a href=&quot;open&quot;&gt;gerenciador de arquivos&lt;/a&gt; para abri-las aqui.</source>
        <translation>Folders not shown in the tree, as their names are not valid text: %1. Rename them in the &lt;a href=&quot;open&quot;&gt;file manager&lt;/a&gt; to open them here.</translation>
    </message>
</context>
</TS>
