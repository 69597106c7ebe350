<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>TfrmUpdateConfig</name>
    <message>
        <source>Configuração da atualização</source>
        <translation>Update settings</translation>
    </message>
    <message>
        <source>servidor ou servidor:porta</source>
        <translation>server or server:port</translation>
    </message>
    <message>
        <source>vazio: anônimo</source>
        <translation>empty: anonymous</translation>
    </message>
    <message>
        <source>chave pública Ed25519 em base64</source>
        <translation>Ed25519 public key in base64</translation>
    </message>
    <message>
        <source>&amp;Servidor FTP:</source>
        <translation>FTP &amp;server:</translation>
    </message>
    <message>
        <source>&amp;Pasta:</source>
        <translation>&amp;Folder:</translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>S&amp;enha:</source>
        <translation>Pass&amp;word:</translation>
    </message>
    <message>
        <source>Arquivo de &amp;informação:</source>
        <translation>&amp;Information file:</translation>
    </message>
    <message>
        <source>&amp;Chave pública:</source>
        <translation>Public &amp;key:</translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração: %1</source>
        <translation>The settings could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TfrmUpdateWizard</name>
    <message>
        <source>Atualização</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Clique iniciar para verificar se há novas atualizações...</source>
        <translation>Click Start to check for new updates...</translation>
    </message>
    <message>
        <source>Versão atual</source>
        <translation>Current version</translation>
    </message>
    <message>
        <source>Nova versão encontrada</source>
        <translation>New version found</translation>
    </message>
    <message>
        <source>O que há de novo</source>
        <translation>What's new</translation>
    </message>
    <message>
        <source>Contrato de licença</source>
        <translation>License agreement</translation>
    </message>
    <message>
        <source>Aceito</source>
        <translation>I accept</translation>
    </message>
    <message>
        <source>Não aceito</source>
        <translation>I do not accept</translation>
    </message>
    <message>
        <source>Componentes da aplicação disponíveis</source>
        <translation>Available application components</translation>
    </message>
    <message>
        <source>Fazendo o download dos arquivos</source>
        <translation>Downloading the files</translation>
    </message>
    <message>
        <source>Progresso do arquivo atual</source>
        <translation>Current file progress</translation>
    </message>
    <message>
        <source>Progresso total</source>
        <translation>Total progress</translation>
    </message>
    <message>
        <source>Configurar...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Exibir no editor de texto</source>
        <translation>Show in text editor</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Obter atualização</source>
        <translation>Get update</translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>A atualização não está configurada: informe o servidor FTP e o arquivo de informação em &quot;Configurar...&quot;. Nada foi alterado.</source>
        <translation>Updates are not set up: enter the FTP server and the information file under &quot;Settings...&quot;. Nothing was changed.</translation>
    </message>
    <message>
        <source>Nenhuma chave pública de assinatura está configurada: as atualizações são recusadas, pois não podem ser conferidas. Informe a chave em &quot;Configurar...&quot;.</source>
        <translation>No signing public key is set up: updates are refused because they cannot be checked. Enter the key under &quot;Settings...&quot;.</translation>
    </message>
    <message>
        <source>Verificando...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Não há novas versões disponíveis.</source>
        <translation>No new versions are available.</translation>
    </message>
    <message>
        <source>Nenhuma atualização encontrada no servidor...</source>
        <translation>No update found on the server...</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor de atualização ou</source>
        <translation>Could not connect to the update server or</translation>
    </message>
    <message>
        <source>o servidor não respondeu.</source>
        <translation>the server did not answer.</translation>
    </message>
    <message>
        <source>Falha no download da atualização</source>
        <translation>The update download failed</translation>
    </message>
    <message>
        <source>A informação de atualização do servidor não tem uma assinatura válida e foi recusada. Nada foi alterado.</source>
        <translation>The server's update information has no valid signature and was refused. Nothing was changed.</translation>
    </message>
    <message>
        <source>A atualização não está configurada corretamente.</source>
        <translation>Updates are not set up correctly.</translation>
    </message>
    <message>
        <source>Nenhum arquivo encontrado para a atualização</source>
        <translation>No files found for the update</translation>
    </message>
    <message>
        <source>Nova versão disponível.</source>
        <translation>New version available.</translation>
    </message>
    <message>
        <source>Nova versão</source>
        <translation>New version</translation>
    </message>
    <message>
        <source>Atualização concluída...</source>
        <translation>Update complete...</translation>
    </message>
    <message>
        <source>Clique reiniciar para iniciar a aplicação atualizada.</source>
        <translation>Click Restart to start the updated application.</translation>
    </message>
    <message>
        <source>O programa instalado não foi alterado.</source>
        <translation>The installed program was not changed.</translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>Este ajudante irá lhe conduzir na tarefa.</source>
        <translation>This helper will guide you through the task.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Passos do ajudante</source>
        <translation>Helper steps</translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjectCreateFindFile</name>
    <message>
        <source>Procurar arquivo para projeto</source>
        <translation>Find a file for the project</translation>
    </message>
    <message>
        <source>Pausar a execução</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>Posição zero</source>
        <translation>Position zero</translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjectPresentation</name>
    <message>
        <source>Apresentação</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Abrir tela de criação de projetos</source>
        <translation>Open the project creation screen</translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjetoCreate</name>
    <message>
        <source>Apresentação</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Ajudante de criação de projeto</source>
        <translation>Project creation helper</translation>
    </message>
    <message>
        <source>Procurando arquivo para criar um projeto</source>
        <translation>Finding a file to create a project</translation>
    </message>
    <message>
        <source>Criando um projeto</source>
        <translation>Creating a project</translation>
    </message>
    <message>
        <source>Criando uma marca de trecho</source>
        <translation>Creating an excerpt mark</translation>
    </message>
    <message>
        <source>Criando uma nota de posição</source>
        <translation>Creating a point note</translation>
    </message>
    <message>
        <source>Obrigado por utilizar este aplicativo</source>
        <translation>Thank you for using this application</translation>
    </message>
</context>
</TS>
