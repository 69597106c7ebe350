<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TfrmSuggestMarks</name>
    <message>
        <source>Sugestões</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>O que procurar</source>
        <translation>What to look for</translation>
    </message>
    <message>
        <source>&amp;Silêncios</source>
        <translation>&amp;Silences</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>O que é mais baixo que este nível conta como silêncio.</source>
        <translation>Anything quieter than this level counts as silence.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Um silêncio mais curto que isto não separa trechos.</source>
        <translation>A silence shorter than this does not separate spans.</translation>
    </message>
    <message>
        <source>&amp;Imagens pretas</source>
        <translation>&amp;Black pictures</translation>
    </message>
    <message>
        <source>Imagens pretas por menos tempo que isto não separam trechos.</source>
        <translation>Black pictures shorter than this do not separate spans.</translation>
    </message>
    <message>
        <source>&amp;Cortes de cena</source>
        <translation>S&amp;cene cuts</translation>
    </message>
    <message>
        <source>Quanto maior, maior a mudança de imagem que conta como corte (de 0 a 1).</source>
        <translation>The higher, the bigger the change of picture that counts as a cut (0 to 1).</translation>
    </message>
    <message>
        <source>Nível de &amp;ruído</source>
        <translation>&amp;Noise level</translation>
    </message>
    <message>
        <source>Duração mí&amp;nima</source>
        <translation>Mi&amp;nimum length</translation>
    </message>
    <message>
        <source>Duração mín&amp;ima</source>
        <translation>M&amp;inimum length</translation>
    </message>
    <message>
        <source>&amp;Limiar</source>
        <translation>&amp;Threshold</translation>
    </message>
    <message>
        <source>&amp;Analisar</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Andamento da análise</source>
        <translation>Analysis progress</translation>
    </message>
    <message>
        <source>Trechos propostos</source>
        <translation>Proposed spans</translation>
    </message>
    <message>
        <source>&amp;Marcar todos</source>
        <translation>&amp;Tick all</translation>
    </message>
    <message>
        <source>&amp;Desmarcar todos</source>
        <translation>&amp;Untick all</translation>
    </message>
    <message>
        <source>As marcas criadas entram neste grupo (um nome novo cria o grupo; vazio: em nenhum).</source>
        <translation>The marks created join this group (a new name creates the group; empty: none).</translation>
    </message>
    <message>
        <source>Criar marcas</source>
        <translation>Create marks</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Group</translation>
    </message>
    <message>
        <source>O arquivo de mídia do projeto não foi encontrado.</source>
        <translation>The project's media file was not found.</translation>
    </message>
    <message>
        <source>Escolha o que procurar e clique em "Analisar".</source>
        <translation>Choose what to look for and click "Analyse".</translation>
    </message>
    <message>
        <source>Sugerir marcas</source>
        <translation>Suggest marks</translation>
    </message>
    <message>
        <source>Sugerir marcas: %1</source>
        <translation>Suggest marks: %1</translation>
    </message>
    <message>
        <source>Escolha o que procurar: silêncios, imagens pretas ou cortes de cena.</source>
        <translation>Choose what to look for: silences, black pictures or scene cuts.</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analysing %1…</translation>
    </message>
    <message>
        <source>Análise interrompida: nenhum trecho proposto.</source>
        <translation>Analysis stopped: no span proposed.</translation>
    </message>
    <message>
        <source>A análise falhou: %1</source>
        <translation>The analysis failed: %1</translation>
    </message>
    <message>
        <source>Nenhum trecho entre os limites achados em %1.</source>
        <translation>No span between the boundaries found in %1.</translation>
    </message>
    <message>
        <source>%1 trecho(s) proposto(s) em %2: marque, renomeie e ajuste os que quiser.</source>
        <translation>%1 span(s) proposed in %2: tick, rename and adjust the ones you want.</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de criar marcas.</source>
        <translation>Open the project for editing before creating marks.</translation>
    </message>
    <message>
        <source>Marque ao menos um trecho.</source>
        <translation>Tick at least one span.</translation>
    </message>
    <message>
        <source>Marcas criadas: %1.</source>
        <translation>Marks created: %1.</translation>
    </message>
</context>
<context>
    <name>TSuggestionsModel</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Duração</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>TSuggestionStrip</name>
    <message>
        <source>Trechos propostos na linha do tempo</source>
        <translation>Proposed spans on the timeline</translation>
    </message>
</context>
<context>
    <name>TMarkPicturesModel</name>
    <message>
        <source>Imagem em %1 (início de "%2")</source>
        <translation>Picture at %1 (start of "%2")</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>TMarkPicture</name>
    <message>
        <source>Imagem da marca</source>
        <translation>Picture of the mark</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Sugerir marcas…</source>
        <translation>Suggest marks…</translation>
    </message>
    <message>
        <source>Procura silêncios, imagens pretas e cortes de cena na mídia e propõe os trechos entre eles como marcas</source>
        <translation>Looks for silences, black pictures and scene cuts in the media and proposes the spans between them as marks</translation>
    </message>
</context>
</TS>
