<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TfrmSuggestMarks</name>
    <message>
        <source>Sugestões</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>O que procurar</source>
        <translation>O que procurar</translation>
    </message>
    <message>
        <source>&amp;Silêncios</source>
        <translation>&amp;Silêncios</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>O que é mais baixo que este nível conta como silêncio.</source>
        <translation>O que é mais baixo que este nível conta como silêncio.</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Um silêncio mais curto que isto não separa trechos.</source>
        <translation>Um silêncio mais curto que isto não separa trechos.</translation>
    </message>
    <message>
        <source>&amp;Imagens pretas</source>
        <translation>&amp;Imagens pretas</translation>
    </message>
    <message>
        <source>Imagens pretas por menos tempo que isto não separam trechos.</source>
        <translation>Imagens pretas por menos tempo que isto não separam trechos.</translation>
    </message>
    <message>
        <source>&amp;Cortes de cena</source>
        <translation>&amp;Cortes de cena</translation>
    </message>
    <message>
        <source>Quanto maior, maior a mudança de imagem que conta como corte (de 0 a 1).</source>
        <translation>Quanto maior, maior a mudança de imagem que conta como corte (de 0 a 1).</translation>
    </message>
    <message>
        <source>Nível de &amp;ruído</source>
        <translation>Nível de &amp;ruído</translation>
    </message>
    <message>
        <source>Duração mí&amp;nima</source>
        <translation>Duração mí&amp;nima</translation>
    </message>
    <message>
        <source>Duração mín&amp;ima</source>
        <translation>Duração mín&amp;ima</translation>
    </message>
    <message>
        <source>&amp;Limiar</source>
        <translation>&amp;Limiar</translation>
    </message>
    <message>
        <source>&amp;Analisar</source>
        <translation>&amp;Analisar</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Andamento da análise</source>
        <translation>Andamento da análise</translation>
    </message>
    <message>
        <source>Trechos propostos</source>
        <translation>Trechos propostos</translation>
    </message>
    <message>
        <source>&amp;Marcar todos</source>
        <translation>&amp;Marcar todos</translation>
    </message>
    <message>
        <source>&amp;Desmarcar todos</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>As marcas criadas entram neste grupo (um nome novo cria o grupo; vazio: em nenhum).</source>
        <translation>As marcas criadas entram neste grupo (um nome novo cria o grupo; vazio: em nenhum).</translation>
    </message>
    <message>
        <source>Criar marcas</source>
        <translation>Criar marcas</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Grupo</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <source>O arquivo de mídia do projeto não foi encontrado.</source>
        <translation>O arquivo de mídia do projeto não foi encontrado.</translation>
    </message>
    <message>
        <source>Escolha o que procurar e clique em "Analisar".</source>
        <translation>Escolha o que procurar e clique em "Analisar".</translation>
    </message>
    <message>
        <source>Sugerir marcas</source>
        <translation>Sugerir marcas</translation>
    </message>
    <message>
        <source>Sugerir marcas: %1</source>
        <translation>Sugerir marcas: %1</translation>
    </message>
    <message>
        <source>Escolha o que procurar: silêncios, imagens pretas ou cortes de cena.</source>
        <translation>Escolha o que procurar: silêncios, imagens pretas ou cortes de cena.</translation>
    </message>
    <message>
        <source>Analisando %1…</source>
        <translation>Analisando %1…</translation>
    </message>
    <message>
        <source>Análise interrompida: nenhum trecho proposto.</source>
        <translation>Análise interrompida: nenhum trecho proposto.</translation>
    </message>
    <message>
        <source>A análise falhou: %1</source>
        <translation>A análise falhou: %1</translation>
    </message>
    <message>
        <source>Nenhum trecho entre os limites achados em %1.</source>
        <translation>Nenhum trecho entre os limites achados em %1.</translation>
    </message>
    <message>
        <source>%1 trecho(s) proposto(s) em %2: marque, renomeie e ajuste os que quiser.</source>
        <translation>%1 trecho(s) proposto(s) em %2: marque, renomeie e ajuste os que quiser.</translation>
    </message>
    <message>
        <source>Nada foi alterado.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Abra o projeto para edição antes de criar marcas.</source>
        <translation>Abra o projeto para edição antes de criar marcas.</translation>
    </message>
    <message>
        <source>Marque ao menos um trecho.</source>
        <translation>Marque ao menos um trecho.</translation>
    </message>
    <message>
        <source>Marcas criadas: %1.</source>
        <translation>Marcas criadas: %1.</translation>
    </message>
</context>
<context>
    <name>TSuggestionsModel</name>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Fim</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Duração</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>TSuggestionStrip</name>
    <message>
        <source>Trechos propostos na linha do tempo</source>
        <translation>Trechos propostos na linha do tempo</translation>
    </message>
</context>
<context>
    <name>TMarkPicturesModel</name>
    <message>
        <source>Imagem em %1 (início de "%2")</source>
        <translation>Imagem em %1 (início de "%2")</translation>
    </message>
    <message>
        <source>Imagem</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>TMarkPicture</name>
    <message>
        <source>Imagem da marca</source>
        <translation>Imagem da marca</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Sugerir marcas…</source>
        <translation>Sugerir marcas…</translation>
    </message>
    <message>
        <source>Procura silêncios, imagens pretas e cortes de cena na mídia e propõe os trechos entre eles como marcas</source>
        <translation>Procura silêncios, imagens pretas e cortes de cena na mídia e propõe os trechos entre eles como marcas</translation>
    </message>
</context>
</TS>
