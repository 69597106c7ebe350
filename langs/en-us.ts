<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TFrmSobre</name>
    <message>
        <source>Projeto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sobre - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSobre1</name>
    <message>
        <source>Olá!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigado por usar o Quorvel Projects, o programa da Brivo System BR para indexar seus arquivos de áudio e vídeo com marcas, grupos e notas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugestões, críticas e elogios são muito bem-vindos: conte-nos o que achou e visite a página da Brivo System BR para conhecer nossos outros projetos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O processo de atualização deste software interrompe a execução atual, então </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é normal o sistema de crash ser acionado após a atualização.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recomendo salvar seu trabalho antes de atualizar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caso isto seja aplicável à este software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A atualização automática ainda não está disponível nesta versão.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuestionList</name>
    <message>
        <source>Filme predileto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Música favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca de carro favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frase favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWinButton</name>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Esta janela ainda não foi salva. Fechar assim mesmo?</source>
        <translation>This window has not been saved yet. Close it anyway?</translation>
    </message>
</context>
<context>
    <name>TWinSessions</name>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Sessão Principal</source>
        <translation>Main session</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Tela de Boas Vindas</source>
        <translation>Welcome screen</translation>
    </message>
    <message>
        <source>Projetos</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Projetos de marcas</source>
        <translation>Mark projects</translation>
    </message>
    <message>
        <source>Painel de Controle</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Sessão de configuração</source>
        <translation>Settings session</translation>
    </message>
    <message>
        <source>Alertas</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>Configuração de alertas</source>
        <translation>Alert settings</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>Configuração de Crash</source>
        <translation>Crash settings</translation>
    </message>
    <message>
        <source>Conexão</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Configuração Conexão</source>
        <translation>Connection settings</translation>
    </message>
</context>
<context>
    <name>TWorkPanel</name>
    <message>
        <source>Área de Trabalho</source>
        <translation>Work Area</translation>
    </message>
</context>
<context>
    <name>TfrmAlertas</name>
    <message>
        <source>Gravado!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>Alertas do sistema</source>
        <translation>System alerts</translation>
    </message>
    <message>
        <source>Brivo System BR - Configuração do sistema de alertas</source>
        <translation>Brivo System BR - Alert system settings</translation>
    </message>
    <message>
        <source>Configurações de alerta</source>
        <translation>Alert settings</translation>
    </message>
    <message>
        <source>Titulo básico</source>
        <translation>Basic title</translation>
    </message>
    <message>
        <source>Tempo visível</source>
        <translation>Visible time</translation>
    </message>
    <message>
        <source>Milisegundos</source>
        <translation>Milliseconds</translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>TfrmApresenta</name>
    <message>
        <source>Apresentação</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message>
        <source>Versão: </source>
        <translation type="unfinished">Version: </translation>
    </message>
</context>
<context>
    <name>TfrmApresenta2</name>
    <message>
        <source>Péssimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muito bom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ótimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excelente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation type="unfinished">Welcome</translation>
    </message>
    <message>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation type="unfinished">Brivo System BR - Seeking the future</translation>
    </message>
    <message>
        <source>Sobre e atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painel de Controle</source>
        <translation type="unfinished">Control Panel</translation>
    </message>
    <message>
        <source>Como criar um projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porque doar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linguagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inglês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projetos</source>
        <translation type="unfinished">Projects</translation>
    </message>
    <message>
        <source>Dê uma nota ao aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vou doar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para o Desenvolvedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D O A R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A doação é uma forma de manter este programa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gratúito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Você não é obrigado a doar. Só o faz quem pode e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entende que eu despendi tempo e recursos para criar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>este aplicativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meu desejo é que ele seja útil para você, mas preciso </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de doações para continuar com meus projetos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gratuidade!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Como disse, este aplicativo é gratúito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mas doações são bem vindas para incentivar meu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trabalho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se você pode, não deixe de doar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O desenvolvedor, Brivo System BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sua nota foi guardada. Nenhuma página de doação está configurada (chave &quot;URL&quot; da seção [Doacao] do arquivo &quot;Doacao.ini&quot; na pasta do programa).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sua nota foi guardada. O endereço da página de doação configurado não é um endereço web (http ou https): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logar no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A área de trabalho de projetos ainda não está disponível nesta versão do programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logar no sistema antes de clicar aqui. Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O tutorial de criação de projetos ainda não está disponível nesta versão do programa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBaseDLG</name>
    <message>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation>Brivo System BR - Seeking the future</translation>
    </message>
</context>
<context>
    <name>TfrmBasic</name>
    <message>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation>Brivo System BR - Seeking the future</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TfrmBasicConfig</name>
    <message>
        <source>É necessário reiniciar a aplicação para as alterações terem efeito.</source>
        <translation>The application must be restarted for the changes to take effect.</translation>
    </message>
    <message>
        <source>Imagem de fundo</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>JPG Images (*.jpg)</source>
        <translation>JPG Images (*.jpg)</translation>
    </message>
    <message>
        <source>Pasta de documentos</source>
        <translation>Documents folder</translation>
    </message>
    <message>
        <source>Configuração Básica</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source> Disponíveis </source>
        <translation> Available </translation>
    </message>
    <message>
        <source>Sistema de Senha</source>
        <translation>Password System</translation>
    </message>
    <message>
        <source>Básico</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Banco de dados</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Pasta de arquivos</source>
        <translation>Files folder</translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Avançado...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfig</name>
    <message>
        <source>Não foi possível gravar as configurações em %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuração de Crash</source>
        <translation type="unfinished">Crash settings</translation>
    </message>
    <message>
        <source>Brivo System BR - Configuração do sistema de controle de crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha do servidor de e-mail ilegível em frmCrashConfig.ini.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfigForm</name>
    <message>
        <source>Tempo de armazenamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo de armazenamento em dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memória de utilização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reutilizar minhas respostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mesmo assim avisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informações para FeedBack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation type="unfinished">Accept</translation>
    </message>
    <message>
        <source>Usar estas configurações para conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashSystem</name>
    <message>
        <source>Tratamento de Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suporte: escolha &quot;Feedback&quot; no tratamento de crash para enviar o registro do erro por e-mail. Confira antes o servidor e os endereços na janela &quot;Crash&quot; do Painel de Controle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerta persistente configurado pelo usuário. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Suas respostas serão reutilizadas... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Para reconfigurar utilize o painel de controle da aplicação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Em construção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Se este alerta persistir, contacte o suporte... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Clicando nesta mensagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation type="unfinished">Confirmation</translation>
    </message>
    <message>
        <source>Email enviado com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao enviar email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anexe uma imagem do erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imagens (*.png *.jpg *.jpeg *.bmp);;Todos (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashSystemForm</name>
    <message>
        <source>Registro do erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Resultado do box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reiniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Anexar arquivo&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivos anexados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLeftBar</name>
    <message>
        <source>Utilidades</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Registro de usuário</source>
        <translation>User registration</translation>
    </message>
    <message>
        <source>Recuperação de senha</source>
        <translation>Password recovery</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Logon </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esqueci a senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não sou registrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar meu perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errar 3x recuperar a senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Usuários </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Últimos usuários</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuários registrados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os dados do usuário &quot;%1&quot; estão danificados no arquivo de usuários; não é possível entrar com ele. O problema foi registrado no log.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Utilidades</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Controle de Janelas</source>
        <translation>Window Control</translation>
    </message>
    <message>
        <source>Sessões</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Janelas</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Área de Trabalho</source>
        <translation>Work Area</translation>
    </message>
    <message>
        <source>Janelas Abertas</source>
        <translation>Open windows</translation>
    </message>
    <message>
        <source>Sessões escondidas</source>
        <translation>Hidden sessions</translation>
    </message>
    <message>
        <source>Versão: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Inicialização do aplicativo</source>
        <translation>Application start-up</translation>
    </message>
    <message>
        <source>Inicialização básica finalizada!</source>
        <translation>Basic start-up finished!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção o programa já está aberto.</source>
        <translation>Attention: the program is already open.</translation>
    </message>
</context>
<context>
    <name>TfrmRSenha</name>
    <message>
        <source>Recuperação de Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Recuperação </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pergunta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostrar Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Resultados </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciando leitura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conferência...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha recuperada com sucesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informações inválidas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmRegLogin</name>
    <message>
        <source>Registro de Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Formulário de Registro de Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-Mail *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repita a Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pergunta Secreta *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Resultados </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este nome de usuário já está registrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciando registro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Só o usuário logado pode editar o próprio perfil. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo de usuários não pôde ser lido; nada foi gravado. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Já existe o usuário &quot;%1&quot;, que difere deste nome só em maiúsculas e minúsculas. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de usuários (%1). Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processo de registro concluido com exito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome não pode ser vazio. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome não pode conter &quot;@&quot;, &quot;.&quot;, &quot;/&quot; ou &quot;\&quot;, nem começar ou terminar com espaço. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O nome &quot;None&quot; é reservado pelo sistema. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa não pode ser vazia. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email não pode ser vazio. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha não pode ser vazia. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senha de conferência não é igual a senha digitada. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A senha contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma pergunta. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resposta não pode ser vazia! Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resposta contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmiNetConnection</name>
    <message>
        <source>Controle de conexão com a internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivo System BR - Configuração de checagem de comunicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conexão com internet perdida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravado!</source>
        <translation type="unfinished">Saved!</translation>
    </message>
    <message>
        <source>Não foi possível gravar as configurações em %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmiNetConnectionForm</name>
    <message>
        <source>Rede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teste de conexão concluído</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagada enquanto um teste de conexão está em andamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relógio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registro de conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checar internet a cada </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuto(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checar rede a cada </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet checagem automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checar agora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL de checagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://servidor.exemplo:443</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhuma URL de checagem configurada: a internet não é testada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aceitar</source>
        <translation type="unfinished">Accept</translation>
    </message>
</context>
</TS>
