<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Exportar marcas…</source>
        <translation>Export marks…</translation>
    </message>
    <message>
        <source>Importar marcas…</source>
        <translation>Import marks…</translation>
    </message>
    <message>
        <source>Verificar links</source>
        <translation>Check links</translation>
    </message>
</context>
<context>
    <name>TfrmExportMarks</name>
    <message>
        <source>Rótulos do Audacity</source>
        <translation>Audacity labels</translation>
    </message>
    <message>
        <source>Capítulos do FFmpeg</source>
        <translation>FFmpeg chapters</translation>
    </message>
    <message>
        <source>Legendas SubRip</source>
        <translation>SubRip subtitles</translation>
    </message>
    <message>
        <source>Lista EDL do mpv</source>
        <translation>mpv EDL list</translation>
    </message>
    <message>
        <source>Lista XSPF</source>
        <translation>XSPF playlist</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportar marcas</source>
        <translation>Export marks</translation>
    </message>
    <message>
        <source>Todas as marcas</source>
        <translation>All marks</translation>
    </message>
    <message>
        <source>Com notas de posição</source>
        <translation>With point notes</translation>
    </message>
    <message>
        <source>As listas EDL e XSPF só guardam trechos: nelas as notas não entram.</source>
        <translation>EDL and XSPF lists hold excerpts only: notes are left out of them.</translation>
    </message>
    <message>
        <source>Arquivo a gravar</source>
        <translation>File to write</translation>
    </message>
    <message>
        <source>Procurar…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Formato</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Nenhum projeto aberto.</source>
        <translation>No project is open.</translation>
    </message>
    <message>
        <source>Escolha o arquivo a gravar.</source>
        <translation>Choose the file to write.</translation>
    </message>
    <message>
        <source>O arquivo escolhido é o próprio projeto; escolha outro.</source>
        <translation>The file chosen is the project itself; choose another.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe. Substituí-lo?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>Marcas exportadas para %1, com avisos:</source>
        <translation>Marks exported to %1, with warnings:</translation>
    </message>
</context>
<context>
    <name>TfrmImportMarks</name>
    <message>
        <source>Importar marcas</source>
        <translation>Import marks</translation>
    </message>
    <message>
        <source>Arquivo a ler</source>
        <translation>File to read</translation>
    </message>
    <message>
        <source>Procurar…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>As marcas importadas entram neste grupo (vazio: em nenhum; um nome novo cria o grupo).</source>
        <translation>The imported marks join this group (empty: none; a new name makes the group).</translation>
    </message>
    <message>
        <source>Com notas de posição</source>
        <translation>With point notes</translation>
    </message>
    <message>
        <source>Os pontos (rótulos sem duração) viram notas de posição.</source>
        <translation>Points (labels without a length) become point notes.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Formato</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de importar.</source>
        <translation>Open the project for editing before importing.</translation>
    </message>
    <message>
        <source>Escolha o arquivo a importar.</source>
        <translation>Choose the file to import.</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>%1 é grande demais (%2 bytes; o limite é %3 bytes).</source>
        <translation>%1 is too big (%2 bytes; the limit is %3 bytes).</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 entradas.</source>
        <translation>%1 has more than %2 entries.</translation>
    </message>
    <message>
        <source>%1 não tem marcas a importar.</source>
        <translation>%1 has no marks to import.</translation>
    </message>
    <message>
        <source>Importadas: %1 marcas, %2 notas de posição; ignoradas: %3.</source>
        <translation>Imported: %1 marks, %2 point notes; skipped: %3.</translation>
    </message>
</context>
<context>
    <name>TfrmImportReport</name>
    <message>
        <source>Marcas importadas</source>
        <translation>Marks imported</translation>
    </message>
    <message>
        <source>Nada foi ignorado nem trocado.</source>
        <translation>Nothing was skipped or changed.</translation>
    </message>
    <message>
        <source>O que foi trocado e ignorado</source>
        <translation>What was changed and skipped</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmCheckLinks</name>
    <message>
        <source>Corrigir o link "%1"</source>
        <translation>Repair the link "%1"</translation>
    </message>
    <message>
        <source>Verificar links</source>
        <translation>Check links</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Problemas encontrados</source>
        <translation>Problems found</translation>
    </message>
    <message>
        <source>Procurar em…</source>
        <translation>Look in…</translation>
    </message>
    <message>
        <source>Procura os arquivos e pastas dos links quebrados numa pasta e pergunta antes de alterar cada link.</source>
        <translation>Looks for the files and folders of broken links under a folder and asks before changing each link.</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>corrigido: %1</source>
        <translation>repaired: %1</translation>
    </message>
    <message>
        <source>%1 candidatos, nada foi alterado</source>
        <translation>%1 candidates, nothing was changed</translation>
    </message>
    <message>
        <source>mídia de %1</source>
        <translation>media of %1</translation>
    </message>
    <message>
        <source>duração da mídia desconhecida (abra a mídia no player)</source>
        <translation>media length unknown (open the media in the player)</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado (%1).</source>
        <translation>No problem found (%1).</translation>
    </message>
    <message>
        <source>%1 problema(s) encontrado(s) (%2).</source>
        <translation>%1 problem(s) found (%2).</translation>
    </message>
    <message>
        <source>Verificado o arquivo gravado: as alterações ainda não salvas não entram.</source>
        <translation>The saved file was checked: changes not yet saved are left out.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de corrigir links.</source>
        <translation>Open the project for editing before repairing links.</translation>
    </message>
    <message>
        <source>Alterar o link "%1" da nota "%2"?
de: %3
para: %4</source>
        <translation>Change the link "%1" of the note "%2"?
from: %3
to: %4</translation>
    </message>
    <message>
        <source>%1 link(s) alterado(s). Salve o projeto para guardar as alterações.</source>
        <translation>%1 link(s) changed. Save the project to keep the changes.</translation>
    </message>
    <message>
        <source>Nenhum arquivo movido foi encontrado em %1.</source>
        <translation>No moved file was found under %1.</translation>
    </message>
</context>
</TS>
