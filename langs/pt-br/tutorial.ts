<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>TfrmUpdateConfig</name>
    <message>
        <source>Configuração da atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>servidor ou servidor:porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vazio: anônimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chave pública Ed25519 em base64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Servidor FTP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pasta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Usuário:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;enha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo de &amp;informação:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chave pública:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar a configuração: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmUpdateWizard</name>
    <message>
        <source>Atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique iniciar para verificar se há novas atualizações...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova versão encontrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O que há de novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrato de licença</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não aceito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Componentes da aplicação disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fazendo o download dos arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progresso do arquivo atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progresso total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exibir no editor de texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obter atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A atualização não está configurada: informe o servidor FTP e o arquivo de informação em &quot;Configurar...&quot;. Nada foi alterado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma chave pública de assinatura está configurada: as atualizações são recusadas, pois não podem ser conferidas. Informe a chave em &quot;Configurar...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verificando...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não há novas versões disponíveis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma atualização encontrada no servidor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível conectar ao servidor de atualização ou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o servidor não respondeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falha no download da atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A informação de atualização do servidor não tem uma assinatura válida e foi recusada. Nada foi alterado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A atualização não está configurada corretamente.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum arquivo encontrado para a atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova versão disponível.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualização concluída...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clique reiniciar para iniciar a aplicação atualizada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programa instalado não foi alterado.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWizard</name>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este ajudante irá lhe conduzir na tarefa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passos do ajudante</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjectCreateFindFile</name>
    <message>
        <source>Procurar arquivo para projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausar a execução</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjectPresentation</name>
    <message>
        <source>Apresentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir tela de criação de projetos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmWizardProjetoCreate</name>
    <message>
        <source>Apresentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajudante de criação de projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procurando arquivo para criar um projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criando um projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criando uma marca de trecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criando uma nota de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigado por utilizar este aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
