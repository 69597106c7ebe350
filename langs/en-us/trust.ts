<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TDesktopShell</name>
    <message>
        <source>O arquivo "%1" é um programa e não foi aberto: o Quorvel não executa arquivos. A pasta dele é mostrada no gerenciador de arquivos.</source>
        <translation>The file "%1" is a program and was not opened: Quorvel does not run files. Its folder is shown in the file manager.</translation>
    </message>
</context>
<context>
    <name>FollowUp</name>
    <message>
        <source>A nota "%1" abre o arquivo "%2" (link "%3"). Abrir o arquivo?</source>
        <translation>The note "%1" opens the file "%2" (link "%3"). Open the file?</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O arquivo do projeto %1 foi mudado por outro programa depois de aberto aqui.

Recarregar: abre o arquivo como está agora; as mudanças desta janela são descartadas.
Manter os dois: grava a versão desta janela com outro nome e abre o arquivo como está.
Substituir: grava a versão desta janela sobre o arquivo; a mudança feita fora se perde.</source>
        <translation>The project file %1 was changed by another program after it was opened here.

Reload: opens the file as it is now; the changes in this window are discarded.
Keep both: saves this window's version under another name and opens the file as it is.
Overwrite: saves this window's version over the file; the change made elsewhere is lost.</translation>
    </message>
    <message>
        <source>Recarregar</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Manter os dois</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Substituir</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Não foi possível gravar a versão desta janela em %1.
%2
Nada foi gravado; o projeto continua aberto com as mudanças desta janela.</source>
        <translation>This window's version could not be saved to %1.
%2
Nothing was saved; the project stays open with this window's changes.</translation>
    </message>
    <message>
        <source>A versão desta janela foi gravada em %1. O projeto mostra agora o arquivo como está no disco.</source>
        <translation>This window's version was saved to %1. The project now shows the file as it is on disk.</translation>
    </message>
    <message>
        <source>Este projeto está aberto para edição em outra janela do Quorvel.</source>
        <translation>This project is open for editing in another Quorvel window.</translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfigForm</name>
    <message>
        <source>Enviar a senha sem conexão segura (só para um servidor neste computador)</source>
        <translation>Send the password without a secure connection (only to a server on this computer)</translation>
    </message>
    <message>
        <source>A senha só vai ao servidor por conexão segura (TLS: porta 465, ou STARTTLS nas outras portas). Marcado, um servidor neste computador (localhost, 127.0.0.1) recebe a senha sem TLS; outros servidores continuam exigindo TLS.</source>
        <translation>The password goes to the server only over a secure connection (TLS: port 465, or STARTTLS on other ports). When checked, a server on this computer (localhost, 127.0.0.1) gets the password without TLS; other servers still require TLS.</translation>
    </message>
    <message>
        <source>A senha só é enviada por conexão segura (TLS).</source>
        <translation>The password is sent only over a secure connection (TLS).</translation>
    </message>
</context>
<context>
    <name>TfrmUpdateWizard</name>
    <message>
        <source>A informação de atualização do servidor está assinada, mas é inválida, e foi recusada. Nada foi alterado.</source>
        <translation>The update information from the server is signed but invalid, and was refused. Nothing was changed.</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>o projeto está aberto para edição no Quorvel (existe a cópia "%1"); feche-o antes de mudá-lo aqui: %2</source>
        <translation>the project is open for editing in Quorvel (the copy "%1" exists); close it before changing it here: %2</translation>
    </message>
</context>
</TS>
