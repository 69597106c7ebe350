<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TMediaAnalysis</name>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="34"/>
        <source>arquivo não encontrado: %1</source>
        <translation>file not found: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="38"/>
        <source>não é um arquivo: %1</source>
        <translation>not a file: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="48"/>
        <source>não foi possível abrir %1 como mídia: %2</source>
        <translation>could not open %1 as media: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="53"/>
        <source>não foi possível ler as faixas de %1: %2</source>
        <translation>could not read the streams of %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="99"/>
        <source>não há decodificador para o formato %1</source>
        <translation>there is no decoder for the format %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uFFmpegInput.cpp" line="111"/>
        <source>não foi possível abrir o decodificador %1: %2</source>
        <translation>could not open the decoder %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="71"/>
        <source>não foi possível montar os filtros &quot;%1&quot;: %2</source>
        <translation>could not set up the filters &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="83"/>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="91"/>
        <source>erro nos filtros: %1</source>
        <translation>filter error: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="286"/>
        <source>nada a procurar: escolha silêncios, trechos pretos ou cenas</source>
        <translation>nothing to look for: choose silences, black stretches or scenes</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="296"/>
        <source>o arquivo não tem áudio; não há silêncios a procurar: %1</source>
        <translation>the file has no audio; there are no silences to look for: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="298"/>
        <source>o arquivo não tem vídeo; não há %1 a procurar: %2</source>
        <translation>the file has no video; there are no %1 to look for: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="299"/>
        <source>trechos pretos</source>
        <translation>black stretches</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="299"/>
        <source>cenas</source>
        <translation>scenes</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="339"/>
        <source>erro ao ler %1: %2</source>
        <translation>error reading %1: %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="345"/>
        <source>não foi possível decodificar %1: o arquivo está danificado ou num formato sem suporte</source>
        <translation>could not decode %1: the file is damaged or in an unsupported format</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="351"/>
        <source>o arquivo parece truncado: a leitura terminou em %1 de %2: %3</source>
        <translation>the file seems truncated: reading ended at %1 of %2: %3</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uMediaAnalysis.cpp" line="356"/>
        <source>o arquivo foi removido durante a análise: %1</source>
        <translation>the file was removed during the analysis: %1</translation>
    </message>
</context>
<context>
    <name>TThumbnailSource</name>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="45"/>
        <source>o arquivo não tem vídeo: %1</source>
        <translation>the file has no video: %1</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="75"/>
        <source>nenhum vídeo aberto</source>
        <translation>no video open</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="122"/>
        <source>não foi possível decodificar a imagem em %1 ms de %2</source>
        <translation>could not decode the picture at %1 ms of %2</translation>
    </message>
    <message>
        <location filename="../../src/platform/analysis/uThumbnails.cpp" line="133"/>
        <source>não foi possível converter a imagem de %1</source>
        <translation>could not convert the picture of %1</translation>
    </message>
</context>
</TS>
