<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Exportar marcas…</source>
        <translation>Exportar marcas…</translation>
    </message>
    <message>
        <source>Importar marcas…</source>
        <translation>Importar marcas…</translation>
    </message>
    <message>
        <source>Verificar links</source>
        <translation>Verificar links</translation>
    </message>
</context>
<context>
    <name>TfrmExportMarks</name>
    <message>
        <source>Rótulos do Audacity</source>
        <translation>Rótulos do Audacity</translation>
    </message>
    <message>
        <source>Capítulos do FFmpeg</source>
        <translation>Capítulos do FFmpeg</translation>
    </message>
    <message>
        <source>Legendas SubRip</source>
        <translation>Legendas SubRip</translation>
    </message>
    <message>
        <source>Lista EDL do mpv</source>
        <translation>Lista EDL do mpv</translation>
    </message>
    <message>
        <source>Lista XSPF</source>
        <translation>Lista XSPF</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportar marcas</source>
        <translation>Exportar marcas</translation>
    </message>
    <message>
        <source>Todas as marcas</source>
        <translation>Todas as marcas</translation>
    </message>
    <message>
        <source>Com notas de posição</source>
        <translation>Com notas de posição</translation>
    </message>
    <message>
        <source>As listas EDL e XSPF só guardam trechos: nelas as notas não entram.</source>
        <translation>As listas EDL e XSPF só guardam trechos: nelas as notas não entram.</translation>
    </message>
    <message>
        <source>Arquivo a gravar</source>
        <translation>Arquivo a gravar</translation>
    </message>
    <message>
        <source>Procurar…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Formato</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Nenhum projeto aberto.</source>
        <translation>Nenhum projeto aberto.</translation>
    </message>
    <message>
        <source>Escolha o arquivo a gravar.</source>
        <translation>Escolha o arquivo a gravar.</translation>
    </message>
    <message>
        <source>O arquivo escolhido é o próprio projeto; escolha outro.</source>
        <translation>O arquivo escolhido é o próprio projeto; escolha outro.</translation>
    </message>
    <message>
        <source>O arquivo %1 já existe. Substituí-lo?</source>
        <translation>O arquivo %1 já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Marcas exportadas para %1, com avisos:</source>
        <translation>Marcas exportadas para %1, com avisos:</translation>
    </message>
</context>
<context>
    <name>TfrmImportMarks</name>
    <message>
        <source>Importar marcas</source>
        <translation>Importar marcas</translation>
    </message>
    <message>
        <source>Arquivo a ler</source>
        <translation>Arquivo a ler</translation>
    </message>
    <message>
        <source>Procurar…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>As marcas importadas entram neste grupo (vazio: em nenhum; um nome novo cria o grupo).</source>
        <translation>As marcas importadas entram neste grupo (vazio: em nenhum; um nome novo cria o grupo).</translation>
    </message>
    <message>
        <source>Com notas de posição</source>
        <translation>Com notas de posição</translation>
    </message>
    <message>
        <source>Os pontos (rótulos sem duração) viram notas de posição.</source>
        <translation>Os pontos (rótulos sem duração) viram notas de posição.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Formato</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de importar.</source>
        <translation>Abra o projeto para edição antes de importar.</translation>
    </message>
    <message>
        <source>Escolha o arquivo a importar.</source>
        <translation>Escolha o arquivo a importar.</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 é grande demais (%2 bytes; o limite é %3 bytes).</source>
        <translation>%1 é grande demais (%2 bytes; o limite é %3 bytes).</translation>
    </message>
    <message>
        <source>%1 tem mais de %2 entradas.</source>
        <translation>%1 tem mais de %2 entradas.</translation>
    </message>
    <message>
        <source>%1 não tem marcas a importar.</source>
        <translation>%1 não tem marcas a importar.</translation>
    </message>
    <message>
        <source>Importadas: %1 marcas, %2 notas de posição; ignoradas: %3.</source>
        <translation>Importadas: %1 marcas, %2 notas de posição; ignoradas: %3.</translation>
    </message>
</context>
<context>
    <name>TfrmImportReport</name>
    <message>
        <source>Marcas importadas</source>
        <translation>Marcas importadas</translation>
    </message>
    <message>
        <source>Nada foi ignorado nem trocado.</source>
        <translation>Nada foi ignorado nem trocado.</translation>
    </message>
    <message>
        <source>O que foi trocado e ignorado</source>
        <translation>O que foi trocado e ignorado</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TfrmCheckLinks</name>
    <message>
        <source>Corrigir o link "%1"</source>
        <translation>Corrigir o link "%1"</translation>
    </message>
    <message>
        <source>Verificar links</source>
        <translation>Verificar links</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Problemas encontrados</source>
        <translation>Problemas encontrados</translation>
    </message>
    <message>
        <source>Procurar em…</source>
        <translation>Procurar em…</translation>
    </message>
    <message>
        <source>Procura os arquivos e pastas dos links quebrados numa pasta e pergunta antes de alterar cada link.</source>
        <translation>Procura os arquivos e pastas dos links quebrados numa pasta e pergunta antes de alterar cada link.</translation>
    </message>
    <message>
        <source>Verificar de novo</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>corrigido: %1</source>
        <translation>corrigido: %1</translation>
    </message>
    <message>
        <source>%1 candidatos, nada foi alterado</source>
        <translation>%1 candidatos, nada foi alterado</translation>
    </message>
    <message>
        <source>mídia de %1</source>
        <translation>mídia de %1</translation>
    </message>
    <message>
        <source>duração da mídia desconhecida (abra a mídia no player)</source>
        <translation>duração da mídia desconhecida (abra a mídia no player)</translation>
    </message>
    <message>
        <source>Nenhum problema encontrado (%1).</source>
        <translation>Nenhum problema encontrado (%1).</translation>
    </message>
    <message>
        <source>%1 problema(s) encontrado(s) (%2).</source>
        <translation>%1 problema(s) encontrado(s) (%2).</translation>
    </message>
    <message>
        <source>Verificado o arquivo gravado: as alterações ainda não salvas não entram.</source>
        <translation>Verificado o arquivo gravado: as alterações ainda não salvas não entram.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de corrigir links.</source>
        <translation>Abra o projeto para edição antes de corrigir links.</translation>
    </message>
    <message>
        <source>Alterar o link "%1" da nota "%2"?
de: %3
para: %4</source>
        <translation>Alterar o link "%1" da nota "%2"?
de: %3
para: %4</translation>
    </message>
    <message>
        <source>%1 link(s) alterado(s). Salve o projeto para guardar as alterações.</source>
        <translation>%1 link(s) alterado(s). Salve o projeto para guardar as alterações.</translation>
    </message>
    <message>
        <source>Nenhum arquivo movido foi encontrado em %1.</source>
        <translation>Nenhum arquivo movido foi encontrado em %1.</translation>
    </message>
</context>
</TS>
