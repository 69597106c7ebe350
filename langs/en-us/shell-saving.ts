<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- Save failures of the settings windows and the progress of a problem report. -->
<context>
    <name>TfrmAlertas</name>
    <message>
        <source>As configurações de alerta não puderam ser gravadas.</source>
        <translation>The alert settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>TfrmBasicConfig</name>
    <message>
        <source>A configuração básica não pôde ser gravada.</source>
        <translation>The basic configuration could not be saved.</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipalQuorvel</name>
    <message>
        <source>A posição da janela e o idioma não puderam ser gravados.</source>
        <translation>The window position and the language could not be saved.</translation>
    </message>
</context>
<context>
    <name>TfrmCrashSystem</name>
    <message>
        <source>Enviando o relatório de problema...</source>
        <translation>Sending the problem report...</translation>
    </message>
</context>
</TS>
