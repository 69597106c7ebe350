<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TMarkFileRules</name>
    <message>
        <source>%1 é uma cópia de conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</source>
        <translation>%1 is a conflict copy left by a sync tool and is not opened as a project. Show it as a layer in &quot;Layers&quot; to copy what was lost into your project; then delete the copy.</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Cópias de conflito</source>
        <translation>Conflict copies</translation>
    </message>
    <message>
        <source>Um programa de sincronização deixou cópias de conflito dos projetos desta mídia, feitas quando o mesmo projeto mudou em dois computadores:</source>
        <translation>A sync tool left conflict copies of this media&apos;s projects, made when the same project changed on two computers:</translation>
    </message>
    <message>
        <source>Uma cópia de conflito nunca é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e depois apague a cópia.</source>
        <translation>A conflict copy is never opened as a project. Show it as a layer in &quot;Layers&quot;, copy what was lost into your project, then delete the copy.</translation>
    </message>
</context>
</TS>
