<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TMarkFileRules</name>
    <message>
        <source>%1 é uma cópia em conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</source>
        <translation>%1 is a conflict copy left by a sync tool and is not opened as a project. Show it as a layer in &quot;Layers&quot; to copy what was lost into your project; then delete the copy.</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Cópias em conflito</source>
        <translation>Conflict copies</translation>
    </message>
    <message>
        <source>Cópias em conflito deixadas por um programa de sincronização:</source>
        <translation>Conflict copies left by a sync tool:</translation>
    </message>
    <message>
        <source>Uma cópia em conflito nunca é aberta como projeto: mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e apague a cópia.</source>
        <translation>A conflict copy is never opened as a project: show it as a layer in &quot;Layers&quot;, copy what was lost into your project and delete the copy.</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>layers pede MIDIA</source>
        <translation>layers needs MEDIA</translation>
    </message>
    <message>
        <source>nenhum projeto de marcas para %1</source>
        <translation>no mark project for %1</translation>
    </message>
    <message>
        <source>%1 (cópia em conflito)</source>
        <translation>%1 (conflict copy)</translation>
    </message>
    <message>
        <source>marcas %1, grupos %2, notas %3, links %4</source>
        <translation>marks %1, groups %2, notes %3, links %4</translation>
    </message>
    <message>
        <source>ilegível: %1</source>
        <translation>unreadable: %1</translation>
    </message>
    <message>
        <source>--layers vale só com webvtt e csv; o formato %1 não tem lugar para o dono das marcas</source>
        <translation>--layers works with webvtt and csv only; the format %1 has no room for the owner of the marks</translation>
    </message>
    <message>
        <source>--media não vale com --layers</source>
        <translation>--media does not go with --layers</translation>
    </message>
    <message>
        <source>a saída %1 é um dos projetos exportados; escolha outro arquivo</source>
        <translation>the output %1 is one of the exported projects; choose another file</translation>
    </message>
    <message>
        <source>aviso: cópia em conflito deixada de fora: %1</source>
        <translation>warning: conflict copy left out: %1</translation>
    </message>
    <message>
        <source>aviso: arquivo ilegível deixado de fora: %1: %2</source>
        <translation>warning: unreadable file left out: %1: %2</translation>
    </message>
    <message>
        <source>aviso: %1: %2</source>
        <translation>warning: %1: %2</translation>
    </message>
    <message>
        <source>aviso: %1 deixado de fora: %2</source>
        <translation>warning: %1 left out: %2</translation>
    </message>
    <message>
        <source>com --layers, FILE é a mídia ou um dos seus arquivos de marcas</source>
        <translation>with --layers, FILE is the media or one of its mark files</translation>
    </message>
</context>
</TS>
