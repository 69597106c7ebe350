<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TMediaAnalysis</name>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="34"/>
        <source>arquivo não encontrado: %1</source>
        <translation>arquivo não encontrado: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="38"/>
        <source>não é um arquivo: %1</source>
        <translation>não é um arquivo: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="48"/>
        <source>não foi possível abrir %1 como mídia: %2</source>
        <translation>não foi possível abrir %1 como mídia: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="53"/>
        <source>não foi possível ler as faixas de %1: %2</source>
        <translation>não foi possível ler as faixas de %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="99"/>
        <source>não há decodificador para o formato %1</source>
        <translation>não há decodificador para o formato %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="111"/>
        <source>não foi possível abrir o decodificador %1: %2</source>
        <translation>não foi possível abrir o decodificador %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="71"/>
        <source>não foi possível montar os filtros &quot;%1&quot;: %2</source>
        <translation>não foi possível montar os filtros &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="83"/>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="91"/>
        <source>erro nos filtros: %1</source>
        <translation>erro nos filtros: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="286"/>
        <source>nada a procurar: escolha silêncios, trechos pretos ou cenas</source>
        <translation>nada a procurar: escolha silêncios, trechos pretos ou cenas</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="296"/>
        <source>o arquivo não tem áudio; não há silêncios a procurar: %1</source>
        <translation>o arquivo não tem áudio; não há silêncios a procurar: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="298"/>
        <source>o arquivo não tem vídeo; não há %1 a procurar: %2</source>
        <translation>o arquivo não tem vídeo; não há %1 a procurar: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="299"/>
        <source>trechos pretos</source>
        <translation>trechos pretos</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="299"/>
        <source>cenas</source>
        <translation>cenas</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="339"/>
        <source>erro ao ler %1: %2</source>
        <translation>erro ao ler %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="345"/>
        <source>não foi possível decodificar %1: o arquivo está danificado ou num formato sem suporte</source>
        <translation>não foi possível decodificar %1: o arquivo está danificado ou num formato sem suporte</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="351"/>
        <source>o arquivo parece truncado: a leitura terminou em %1 de %2: %3</source>
        <translation>o arquivo parece truncado: a leitura terminou em %1 de %2: %3</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="356"/>
        <source>o arquivo foi removido durante a análise: %1</source>
        <translation>o arquivo foi removido durante a análise: %1</translation>
    </message>
</context>
<context>
    <name>TThumbnailSource</name>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="45"/>
        <source>o arquivo não tem vídeo: %1</source>
        <translation>o arquivo não tem vídeo: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="75"/>
        <source>nenhum vídeo aberto</source>
        <translation>nenhum vídeo aberto</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="122"/>
        <source>não foi possível decodificar a imagem em %1 ms de %2</source>
        <translation>não foi possível decodificar a imagem em %1 ms de %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="133"/>
        <source>não foi possível converter a imagem de %1</source>
        <translation>não foi possível converter a imagem de %1</translation>
    </message>
</context>
</TS>
