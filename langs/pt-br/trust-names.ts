<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TFileListModel</name>
    <message>
        <source>O nome deste arquivo não é um texto válido (%1): o programa só pode renomeá-lo. Use &quot;Renomear&quot; para lhe dar um nome que possa ser aberto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilesPanel</name>
    <message>
        <source>O nome do arquivo &quot;%1&quot; não é um texto válido, e o programa não pode abri-lo por esse nome.
Dê a ele um nome válido com &quot;Renomear&quot; e abra-o de novo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWorkspacePlayerFull</name>
    <message>
        <source>A mídia não tem som</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O som está em silêncio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Pastas que não aparecem na árvore, pois o nome não é um texto válido: %1. Renomeie-as no &lt;a href=&quot;open&quot;&gt;gerenciador de arquivos&lt;/a&gt; para abri-las aqui.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
