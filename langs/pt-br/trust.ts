<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TDesktopShell</name>
    <message>
        <source>O arquivo "%1" é um programa e não foi aberto: o Quorvel não executa arquivos. A pasta dele é mostrada no gerenciador de arquivos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FollowUp</name>
    <message>
        <source>A nota "%1" abre o arquivo "%2" (link "%3"). Abrir o arquivo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O arquivo do projeto %1 foi mudado por outro programa depois de aberto aqui.

Recarregar: abre o arquivo como está agora; as mudanças desta janela são descartadas.
Manter os dois: grava a versão desta janela com outro nome e abre o arquivo como está.
Substituir: grava a versão desta janela sobre o arquivo; a mudança feita fora se perde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recarregar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manter os dois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar a versão desta janela em %1.
%2
Nada foi gravado; o projeto continua aberto com as mudanças desta janela.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A versão desta janela foi gravada em %1. O projeto mostra agora o arquivo como está no disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este projeto está aberto para edição em outra janela do Quorvel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfigForm</name>
    <message>
        <source>Enviar a senha sem conexão segura (só para um servidor neste computador)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha só vai ao servidor por conexão segura (TLS: porta 465, ou STARTTLS nas outras portas). Marcado, um servidor neste computador (localhost, 127.0.0.1) recebe a senha sem TLS; outros servidores continuam exigindo TLS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha só é enviada por conexão segura (TLS).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmUpdateWizard</name>
    <message>
        <source>A informação de atualização do servidor está assinada, mas é inválida, e foi recusada. Nada foi alterado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>o projeto está aberto para edição no Quorvel (existe a cópia "%1"); feche-o antes de mudá-lo aqui: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
