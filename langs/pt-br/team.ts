<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TMarkFileRules</name>
    <message>
        <source>%1 é uma cópia em conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</source>
        <translation>%1 é uma cópia em conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Cópias em conflito</source>
        <translation>Cópias em conflito</translation>
    </message>
    <message>
        <source>Cópias em conflito deixadas por um programa de sincronização:</source>
        <translation>Cópias em conflito deixadas por um programa de sincronização:</translation>
    </message>
    <message>
        <source>Uma cópia em conflito nunca é aberta como projeto: mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e apague a cópia.</source>
        <translation>Uma cópia em conflito nunca é aberta como projeto: mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e apague a cópia.</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>layers pede MIDIA</source>
        <translation>layers pede MIDIA</translation>
    </message>
    <message>
        <source>nenhum projeto de marcas para %1</source>
        <translation>nenhum projeto de marcas para %1</translation>
    </message>
    <message>
        <source>%1 (cópia em conflito)</source>
        <translation>%1 (cópia em conflito)</translation>
    </message>
    <message>
        <source>marcas %1, grupos %2, notas %3, links %4</source>
        <translation>marcas %1, grupos %2, notas %3, links %4</translation>
    </message>
    <message>
        <source>ilegível: %1</source>
        <translation>ilegível: %1</translation>
    </message>
    <message>
        <source>--layers vale só com webvtt e csv; o formato %1 não tem lugar para o dono das marcas</source>
        <translation>--layers vale só com webvtt e csv; o formato %1 não tem lugar para o dono das marcas</translation>
    </message>
    <message>
        <source>--media não vale com --layers</source>
        <translation>--media não vale com --layers</translation>
    </message>
    <message>
        <source>a saída %1 é um dos projetos exportados; escolha outro arquivo</source>
        <translation>a saída %1 é um dos projetos exportados; escolha outro arquivo</translation>
    </message>
    <message>
        <source>aviso: cópia em conflito deixada de fora: %1</source>
        <translation>aviso: cópia em conflito deixada de fora: %1</translation>
    </message>
    <message>
        <source>aviso: arquivo ilegível deixado de fora: %1: %2</source>
        <translation>aviso: arquivo ilegível deixado de fora: %1: %2</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>aviso: %1: %2</translation>
    </message>
    <message>
        <source>aviso: %1 deixado de fora: %2</source>
        <translation>aviso: %1 deixado de fora: %2</translation>
    </message>
    <message>
        <source>com --layers, FILE é a mídia ou um dos seus arquivos de marcas</source>
        <translation>com --layers, FILE é a mídia ou um dos seus arquivos de marcas</translation>
    </message>
</context>
</TS>
