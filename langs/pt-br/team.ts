<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TMarkFileRules</name>
    <message>
        <source>%1 é uma cópia de conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</source>
        <translation>%1 é uma cópia de conflito deixada por um programa de sincronização e não é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot; para copiar para o seu projeto o que se perdeu; depois apague a cópia.</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Cópias de conflito</source>
        <translation>Cópias de conflito</translation>
    </message>
    <message>
        <source>Um programa de sincronização deixou cópias de conflito dos projetos desta mídia, feitas quando o mesmo projeto mudou em dois computadores:</source>
        <translation>Um programa de sincronização deixou cópias de conflito dos projetos desta mídia, feitas quando o mesmo projeto mudou em dois computadores:</translation>
    </message>
    <message>
        <source>Uma cópia de conflito nunca é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e depois apague a cópia.</source>
        <translation>Uma cópia de conflito nunca é aberta como projeto. Mostre-a como camada em &quot;Camadas&quot;, copie para o seu projeto o que se perdeu e depois apague a cópia.</translation>
    </message>
</context>
</TS>
