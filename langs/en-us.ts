<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TFrmSobre</name>
    <message>
        <source>Projeto:</source>
        <translation>Project:</translation>
    </message>
    <message>
        <source>Versão</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Atualização</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Sobre - </source>
        <translation>About - </translation>
    </message>
</context>
<context>
    <name>TFrmSobre1</name>
    <message>
        <source>Olá!</source>
        <translation>Hello!</translation>
    </message>
    <message>
        <source>Obrigado por usar o Quorvel Projects, o programa da Brivo System BR para indexar seus arquivos de áudio e vídeo com marcas, grupos e notas.</source>
        <translation>Thank you for using Quorvel Projects, the Brivo System BR program that indexes your audio and video files with marks, groups and notes.</translation>
    </message>
    <message>
        <source>Sugestões, críticas e elogios são muito bem-vindos: conte-nos o que achou e visite a página da Brivo System BR para conhecer nossos outros projetos.</source>
        <translation>Suggestions, criticism and praise are very welcome: tell us what you think and visit the Brivo System BR page to see our other projects.</translation>
    </message>
    <message>
        <source>ATENÇÃO!</source>
        <translation>ATTENTION!</translation>
    </message>
    <message>
        <source>O processo de atualização deste software interrompe a execução atual, então </source>
        <translation>The update of this software stops the program while it runs, so </translation>
    </message>
    <message>
        <source>é normal o sistema de crash ser acionado após a atualização.</source>
        <translation>it is normal for the crash handling to start after the update.</translation>
    </message>
    <message>
        <source>Recomendo salvar seu trabalho antes de atualizar...</source>
        <translation>Save your work before updating...</translation>
    </message>
    <message>
        <source>Caso isto seja aplicável à este software</source>
        <translation>If this applies to this software</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>A atualização automática ainda não está disponível nesta versão.</source>
        <translation>Automatic updates are not available in this version yet.</translation>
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
        <translation>Favourite film</translation>
    </message>
    <message>
        <source>Música favorita</source>
        <translation>Favourite song</translation>
    </message>
    <message>
        <source>Marca de carro favorita</source>
        <translation>Favourite car make</translation>
    </message>
    <message>
        <source>Frase favorita</source>
        <translation>Favourite phrase</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Other</translation>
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
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Versão: </source>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>TfrmApresenta2</name>
    <message>
        <source>Péssimo</source>
        <translation>Awful</translation>
    </message>
    <message>
        <source>Ruim</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>Bom</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Muito bom</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Ótimo</source>
        <translation>Great</translation>
    </message>
    <message>
        <source>Excelente</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Apresentação</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation>Brivo System BR - Seeking the future</translation>
    </message>
    <message>
        <source>Sobre e atualização</source>
        <translation>About and update</translation>
    </message>
    <message>
        <source>Painel de Controle</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Como criar um projeto</source>
        <translation>How to create a project</translation>
    </message>
    <message>
        <source>Porque doar?</source>
        <translation>Why donate?</translation>
    </message>
    <message>
        <source>Linguagem</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Inglês</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Projetos</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Dê uma nota ao aplicativo</source>
        <translation>Rate the application</translation>
    </message>
    <message>
        <source>Vou doar</source>
        <translation>I will donate</translation>
    </message>
    <message>
        <source>R$</source>
        <translation>R$</translation>
    </message>
    <message>
        <source>,</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Para o Desenvolvedor</source>
        <translation>To the Developer</translation>
    </message>
    <message>
        <source>deste</source>
        <translation>of this</translation>
    </message>
    <message>
        <source>Aplicativo</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>D O A R</source>
        <translation>D O N A T E</translation>
    </message>
    <message>
        <source>Doar</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>A doação é uma forma de manter este programa </source>
        <translation>A donation is a way of keeping this program </translation>
    </message>
    <message>
        <source>gratúito.</source>
        <translation>free.</translation>
    </message>
    <message>
        <source>Você não é obrigado a doar. Só o faz quem pode e </source>
        <translation>You do not have to donate. Only those who can do it, and </translation>
    </message>
    <message>
        <source>entende que eu despendi tempo e recursos para criar </source>
        <translation>who understand that I spent time and resources to create </translation>
    </message>
    <message>
        <source>este aplicativo.</source>
        <translation>this application.</translation>
    </message>
    <message>
        <source>Meu desejo é que ele seja útil para você, mas preciso </source>
        <translation>I wish it to be useful to you, but I need </translation>
    </message>
    <message>
        <source>de doações para continuar com meus projetos.</source>
        <translation>donations to go on with my projects.</translation>
    </message>
    <message>
        <source>Gratuidade!</source>
        <translation>Free of charge!</translation>
    </message>
    <message>
        <source>Como disse, este aplicativo é gratúito.</source>
        <translation>As I said, this application is free.</translation>
    </message>
    <message>
        <source>Mas doações são bem vindas para incentivar meu </source>
        <translation>But donations are welcome to encourage my </translation>
    </message>
    <message>
        <source>trabalho.</source>
        <translation>work.</translation>
    </message>
    <message>
        <source>Se você pode, não deixe de doar.</source>
        <translation>If you can, please donate.</translation>
    </message>
    <message>
        <source>Obrigado!</source>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>O desenvolvedor, Brivo System BR</source>
        <translation>The developer, Brivo System BR</translation>
    </message>
    <message>
        <source>Sua nota foi guardada. Nenhuma página de doação está configurada (chave &quot;URL&quot; da seção [Doacao] do arquivo &quot;Doacao.ini&quot; na pasta do programa).</source>
        <translation>Your rating was saved. No donation page is configured (key &quot;URL&quot; of section [Doacao] in the file &quot;Doacao.ini&quot; in the program folder).</translation>
    </message>
    <message>
        <source>Sua nota foi guardada. O endereço da página de doação configurado não é um endereço web (http ou https): %1</source>
        <translation>Your rating was saved. The configured donation page is not a web address (http or https): %1</translation>
    </message>
    <message>
        <source>Logar no sistema</source>
        <translation>Log in to the system</translation>
    </message>
    <message>
        <source>A área de trabalho de projetos ainda não está disponível nesta versão do programa.</source>
        <translation>The project workspace is not available in this version of the program yet.</translation>
    </message>
    <message>
        <source>Logar no sistema antes de clicar aqui. Obrigado!</source>
        <translation>Log in to the system before clicking here. Thank you!</translation>
    </message>
    <message>
        <source>O tutorial de criação de projetos ainda não está disponível nesta versão do programa.</source>
        <translation>The project creation tutorial is not available in this version of the program yet.</translation>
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
        <translation>Login</translation>
    </message>
    <message>
        <source> Logon </source>
        <translation> Logon </translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation>Login name *</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>e-Mail</source>
        <translation>e-Mail</translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Logar</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Esqueci a senha</source>
        <translation>I forgot the password</translation>
    </message>
    <message>
        <source>Não sou registrado</source>
        <translation>I am not registered</translation>
    </message>
    <message>
        <source>Editar meu perfil</source>
        <translation>Edit my profile</translation>
    </message>
    <message>
        <source>Errar 3x recuperar a senha</source>
        <translation>3 wrong tries: recover the password</translation>
    </message>
    <message>
        <source> Usuários </source>
        <translation> Users </translation>
    </message>
    <message>
        <source>Últimos usuários</source>
        <translation>Last users</translation>
    </message>
    <message>
        <source>Usuários registrados</source>
        <translation>Registered users</translation>
    </message>
    <message>
        <source>Os dados do usuário &quot;%1&quot; estão danificados no arquivo de usuários; não é possível entrar com ele. O problema foi registrado no log.</source>
        <translation>The data of the user &quot;%1&quot; are damaged in the users file; this user cannot log in. The problem was written to the log.</translation>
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
        <translation>Password Recovery</translation>
    </message>
    <message>
        <source> Recuperação </source>
        <translation> Recovery </translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation>Login name *</translation>
    </message>
    <message>
        <source>Resposta</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Pergunta</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <source>Mostrar Senha</source>
        <translation>Show Password</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source> Resultados </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Iniciando leitura.</source>
        <translation>Reading.</translation>
    </message>
    <message>
        <source>Conferência...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Senha recuperada com sucesso.</source>
        <translation>Password recovered.</translation>
    </message>
    <message>
        <source>Informações inválidas.</source>
        <translation>Invalid information.</translation>
    </message>
</context>
<context>
    <name>TfrmRegLogin</name>
    <message>
        <source>Registro de Login</source>
        <translation>Login Registration</translation>
    </message>
    <message>
        <source> Formulário de Registro de Login</source>
        <translation> Login Registration Form</translation>
    </message>
    <message>
        <source>Nome de login *</source>
        <translation>Login name *</translation>
    </message>
    <message>
        <source>Empresa *</source>
        <translation>Company *</translation>
    </message>
    <message>
        <source>e-Mail *</source>
        <translation>e-Mail *</translation>
    </message>
    <message>
        <source>Senha *</source>
        <translation>Password *</translation>
    </message>
    <message>
        <source>Repita a Senha *</source>
        <translation>Repeat the Password *</translation>
    </message>
    <message>
        <source>Pergunta Secreta *</source>
        <translation>Secret Question *</translation>
    </message>
    <message>
        <source>Resposta *</source>
        <translation>Answer *</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Register</translation>
    </message>
    <message>
        <source> Resultados </source>
        <translation> Results </translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Este nome de usuário já está registrado.</source>
        <translation>This user name is already registered.</translation>
    </message>
    <message>
        <source>Iniciando registro!</source>
        <translation>Starting the registration!</translation>
    </message>
    <message>
        <source>Só o usuário logado pode editar o próprio perfil. Processo abortado!</source>
        <translation>Only the logged-in user can edit his own profile. Process aborted!</translation>
    </message>
    <message>
        <source>O arquivo de usuários não pôde ser lido; nada foi gravado. Processo abortado!</source>
        <translation>The users file could not be read; nothing was written. Process aborted!</translation>
    </message>
    <message>
        <source>Já existe o usuário &quot;%1&quot;, que difere deste nome só em maiúsculas e minúsculas. Processo abortado!</source>
        <translation>The user &quot;%1&quot; exists already; it differs from this name only in upper and lower case. Process aborted!</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo de usuários (%1). Processo abortado!</source>
        <translation>The users file could not be written (%1). Process aborted!</translation>
    </message>
    <message>
        <source>Processo de registro concluido com exito.</source>
        <translation>Registration completed.</translation>
    </message>
    <message>
        <source>Nome não pode ser vazio. Processo abortado!</source>
        <translation>The name cannot be empty. Process aborted!</translation>
    </message>
    <message>
        <source>Nome não pode conter &quot;@&quot;, &quot;.&quot;, &quot;/&quot; ou &quot;\&quot;, nem começar ou terminar com espaço. Processo abortado!</source>
        <translation>The name cannot contain &quot;@&quot;, &quot;.&quot;, &quot;/&quot; or &quot;\&quot;, nor begin or end with a blank. Process aborted!</translation>
    </message>
    <message>
        <source>O nome &quot;None&quot; é reservado pelo sistema. Processo abortado!</source>
        <translation>The name &quot;None&quot; is reserved by the system. Process aborted!</translation>
    </message>
    <message>
        <source>Empresa não pode ser vazia. Processo abortado!</source>
        <translation>The company cannot be empty. Process aborted!</translation>
    </message>
    <message>
        <source>Email não pode ser vazio. Processo abortado!</source>
        <translation>The e-mail cannot be empty. Process aborted!</translation>
    </message>
    <message>
        <source>Senha não pode ser vazia. Processo abortado!</source>
        <translation>The password cannot be empty. Process aborted!</translation>
    </message>
    <message>
        <source>Senha de conferência não é igual a senha digitada. Processo abortado!</source>
        <translation>The repeated password differs from the password. Process aborted!</translation>
    </message>
    <message>
        <source>A senha contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation>The password holds characters that cannot be stored. Process aborted!</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma pergunta. Processo abortado!</source>
        <translation>No question was chosen. Process aborted!</translation>
    </message>
    <message>
        <source>Resposta não pode ser vazia! Processo abortado!</source>
        <translation>The answer cannot be empty! Process aborted!</translation>
    </message>
    <message>
        <source>A resposta contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation>The answer holds characters that cannot be stored. Process aborted!</translation>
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
