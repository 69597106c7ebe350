<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TFrmSobre</name>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="131"/>
        <source>Projeto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="132"/>
        <source>Versão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="133"/>
        <source>Atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="134"/>
        <source>Sobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="135"/>
        <location filename="../src/shell/uFrmSobre.cpp" line="148"/>
        <source>Sobre - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmSobre1</name>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="207"/>
        <source>Olá!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="209"/>
        <source>Obrigado por usar o Quorvel Projects, o programa da Brivo System BR para indexar seus arquivos de áudio e vídeo com marcas, grupos e notas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="212"/>
        <source>Sugestões, críticas e elogios são muito bem-vindos: conte-nos o que achou e visite a página da Brivo System BR para conhecer nossos outros projetos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="215"/>
        <source>ATENÇÃO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="216"/>
        <source>O processo de atualização deste software interrompe a execução atual, então </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="217"/>
        <source>é normal o sistema de crash ser acionado após a atualização.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="220"/>
        <source>Recomendo salvar seu trabalho antes de atualizar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="221"/>
        <source>Caso isto seja aplicável à este software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="222"/>
        <source>Atualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmSobre.cpp" line="225"/>
        <source>A atualização automática ainda não está disponível nesta versão.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageDialogs</name>
    <message>
        <location filename="../src/platform/uMessageDialogs.cpp" line="49"/>
        <source>&amp;Sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/uMessageDialogs.cpp" line="50"/>
        <source>&amp;Não</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuestionList</name>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="28"/>
        <source>Filme predileto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="29"/>
        <source>Música favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="30"/>
        <source>Marca de carro favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="31"/>
        <source>Frase favorita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="32"/>
        <source>Outro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWinButton</name>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="253"/>
        <source>Confirmação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="254"/>
        <source>Esta janela ainda não foi salva. Fechar assim mesmo?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWinSessions</name>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="41"/>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="42"/>
        <source>Sessão Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="43"/>
        <source>Apresentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="44"/>
        <source>Tela de Boas Vindas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="45"/>
        <source>Projetos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="46"/>
        <source>Projetos de marcas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="47"/>
        <source>Painel de Controle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="48"/>
        <source>Sessão de configuração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="49"/>
        <source>Alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="50"/>
        <source>Configuração de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="51"/>
        <source>Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="52"/>
        <source>Configuração de Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="53"/>
        <source>Conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipalSessions.cpp" line="54"/>
        <source>Configuração Conexão</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWorkPanel</name>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="118"/>
        <source>Área de Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAlertas</name>
    <message>
        <source> - Alerta Basico</source>
        <translation> - Alerta Basico</translation>
    </message>
    <message>
        <source> - Alerta vermelho</source>
        <translation> - Alerta vermelho</translation>
    </message>
    <message>
        <source> - Alerta auxiliar</source>
        <translation> - Alerta auxiliar</translation>
    </message>
    <message>
        <source> - Alerta informativo</source>
        <translation> - Alerta informativo</translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="210"/>
        <source>Gravado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="253"/>
        <source>Alertas do sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="254"/>
        <source>Brivo System BR - Configuração do sistema de alertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="255"/>
        <source>Configurações de alerta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="256"/>
        <source>Titulo básico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="257"/>
        <source>Tempo visível</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="258"/>
        <source>Milisegundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmAlertas.cpp" line="259"/>
        <source>Aceitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digite seu nome aqui</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmApresenta</name>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="82"/>
        <source>Apresentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="83"/>
        <source>Versão: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmApresenta2</name>
    <message>
        <source>Usuário conectado:
%1</source>
        <translation>Usuário conectado:
%1</translation>
    </message>
    <message>
        <source>Nenhum usuário conectado. Entre pela aba "Login" de "Utilidades".</source>
        <translation>Nenhum usuário conectado. Entre pela aba "Login" de "Utilidades".</translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="35"/>
        <source>Péssimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="35"/>
        <source>Ruim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="36"/>
        <source>Bom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="36"/>
        <source>Muito bom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="37"/>
        <source>Ótimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="37"/>
        <source>Excelente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="219"/>
        <source>Apresentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="220"/>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="221"/>
        <source>Sobre e atualização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="222"/>
        <source>Painel de Controle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="223"/>
        <source>Como criar um projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="224"/>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="245"/>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="265"/>
        <source>Porque doar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="225"/>
        <source>Linguagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="227"/>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="228"/>
        <source>Inglês</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="230"/>
        <source>Projetos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="231"/>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="232"/>
        <source>Dê uma nota ao aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="233"/>
        <source>Vou doar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="234"/>
        <source>R$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="235"/>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="237"/>
        <source>Para o Desenvolvedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="238"/>
        <source>deste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="239"/>
        <source>Aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="240"/>
        <source>D O A R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="241"/>
        <source>Doar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="247"/>
        <source>A doação é uma forma de manter este programa </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="248"/>
        <source>gratúito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="249"/>
        <source>Você não é obrigado a doar. Só o faz quem pode e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="250"/>
        <source>entende que eu despendi tempo e recursos para criar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="251"/>
        <source>este aplicativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="252"/>
        <source>Meu desejo é que ele seja útil para você, mas preciso </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="253"/>
        <source>de doações para continuar com meus projetos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="255"/>
        <source>Gratuidade!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="256"/>
        <source>Como disse, este aplicativo é gratúito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="257"/>
        <source>Mas doações são bem vindas para incentivar meu </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="258"/>
        <source>trabalho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="259"/>
        <source>Se você pode, não deixe de doar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="261"/>
        <source>Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="262"/>
        <source>O desenvolvedor, Brivo System BR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="304"/>
        <source>Sua nota foi guardada. Nenhuma página de doação está configurada (chave &quot;URL&quot; da seção [Doacao] do arquivo &quot;Doacao.ini&quot; na pasta do programa).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="311"/>
        <source>Sua nota foi guardada. O endereço da página de doação configurado não é um endereço web (http ou https): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="322"/>
        <source>Logar no sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="328"/>
        <source>A área de trabalho de projetos ainda não está disponível nesta versão do programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="352"/>
        <source>Logar no sistema antes de clicar aqui. Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmApresentaQuorvel.cpp" line="357"/>
        <source>O tutorial de criação de projetos ainda não está disponível nesta versão do programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigado! Sua nota foi guardada. Nenhuma página de doação está configurada.</source>
        <translation>Obrigado! Sua nota foi guardada. Nenhuma página de doação está configurada.</translation>
    </message>
</context>
<context>
    <name>TfrmBaseDLG</name>
    <message>
        <location filename="../src/shell/ufrmBaseDLG.cpp" line="25"/>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBasic</name>
    <message>
        <location filename="../src/shell/ufrmBasic.cpp" line="23"/>
        <source>Brivo System BR - Buscando o futuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasic.cpp" line="80"/>
        <location filename="../src/shell/ufrmBasic.cpp" line="81"/>
        <location filename="../src/shell/ufrmBasic.cpp" line="136"/>
        <location filename="../src/shell/ufrmBasic.cpp" line="137"/>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBasicConfig</name>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="186"/>
        <source>É necessário reiniciar a aplicação para as alterações terem efeito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="193"/>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="221"/>
        <source>Imagem de fundo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="194"/>
        <source>JPG Images (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="201"/>
        <source>Pasta de documentos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="215"/>
        <source>Configuração Básica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="216"/>
        <source> Disponíveis </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="217"/>
        <source>Sistema de Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="218"/>
        <source>Básico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="219"/>
        <source>Banco de dados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="220"/>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="222"/>
        <source>Pasta de arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="223"/>
        <source>Aceitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="224"/>
        <source>Avançado...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmBasicConfig.cpp" line="225"/>
        <source>Informações</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfig</name>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.cpp" line="45"/>
        <source>Não foi possível gravar as configurações em %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.cpp" line="72"/>
        <source>Configuração de Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.cpp" line="73"/>
        <source>Brivo System BR - Configuração do sistema de controle de crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashConfigForm</name>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="11"/>
        <source>Tempo de armazenamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="15"/>
        <source>Tempo de armazenamento em dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="24"/>
        <source>Dias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="38"/>
        <source>Memória de utilização</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="42"/>
        <source>Reutilizar minhas respostas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="48"/>
        <source>mesmo assim avisar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="57"/>
        <source>Informações para FeedBack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="61"/>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="68"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="75"/>
        <source>e-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="82"/>
        <source>CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="89"/>
        <source>CCO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="96"/>
        <source>Aceitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="104"/>
        <source>Usar estas configurações para conectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="108"/>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="115"/>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="122"/>
        <source>Porta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashConfig.ui" line="129"/>
        <source>Senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashSystem</name>
    <message>
        <source>Log inexistente.</source>
        <translation>Log inexistente.</translation>
    </message>
    <message>
        <source>Sistema de tratamento de Crash</source>
        <translation>Sistema de tratamento de Crash</translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="51"/>
        <source>Tratamento de Crash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="61"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="65"/>
        <source>Ignorar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="136"/>
        <source>Suporte: escolha &quot;Feedback&quot; no tratamento de crash para enviar o registro do erro por e-mail. Confira antes o servidor e os endereços na janela &quot;Crash&quot; do Painel de Controle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="157"/>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="164"/>
        <source>Alerta persistente configurado pelo usuário. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="157"/>
        <source>   Suas respostas serão reutilizadas... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="158"/>
        <source>   Para reconfigurar utilize o painel de controle da aplicação.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="159"/>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="175"/>
        <source>Em construção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="164"/>
        <source>   Se este alerta persistir, contacte o suporte... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="165"/>
        <source>   Clicando nesta mensagem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="239"/>
        <source>Confirmação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="239"/>
        <source>Email enviado com sucesso!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="244"/>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="260"/>
        <source>Erro ao enviar email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="278"/>
        <source>Anexe uma imagem do erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.cpp" line="279"/>
        <source>Imagens (*.png *.jpg *.jpeg *.bmp);;Todos (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controle de Falhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro no software:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código: x00faB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensagem: Erro de formatação de caractere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo: Geral [] Procedimento [x] herança [] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solução conhecida:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor! Escolha as opções disponíveis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>para o procedimento.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCrashSystemForm</name>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="15"/>
        <source>Registro do erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="25"/>
        <source> Resultado do box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="29"/>
        <source>Continuar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="34"/>
        <source>Reiniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="39"/>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="49"/>
        <source>&lt;a href=&quot;#&quot;&gt;Anexar arquivo&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmCrashSystem.ui" line="55"/>
        <source>Arquivos anexados</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLeftBar</name>
    <message>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="157"/>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="201"/>
        <source>Utilidades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="18"/>
        <source>Configurações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="19"/>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="20"/>
        <source>Registro de usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLeftBar.cpp" line="21"/>
        <source>Recuperação de senha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="180"/>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="181"/>
        <source> Logon </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="182"/>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="183"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="184"/>
        <source>e-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="185"/>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="186"/>
        <location filename="../src/shell/ufrmLogin.cpp" line="279"/>
        <source>Sair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="186"/>
        <location filename="../src/shell/ufrmLogin.cpp" line="306"/>
        <source>Logar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="187"/>
        <source>Esqueci a senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="188"/>
        <source>Não sou registrado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="189"/>
        <source>Editar meu perfil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="190"/>
        <source>Errar 3x recuperar a senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="191"/>
        <source> Usuários </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="192"/>
        <location filename="../src/shell/ufrmLogin.cpp" line="194"/>
        <source>Últimos usuários</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="193"/>
        <location filename="../src/shell/ufrmLogin.cpp" line="195"/>
        <source>Usuários registrados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmLogin.cpp" line="252"/>
        <source>Os dados do usuário &quot;%1&quot; estão danificados no arquivo de usuários; não é possível entrar com ele. O problema foi registrado no log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta do usuário:
%1
Projetos e listas do usuário não poderão ser gravados.</source>
        <translation>Não foi possível criar a pasta do usuário:
%1
Projetos e listas do usuário não poderão ser gravados.</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="236"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="346"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="355"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="356"/>
        <source>Utilidades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="246"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="347"/>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="255"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="348"/>
        <source>Controle de Janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="266"/>
        <source>Sessões</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="280"/>
        <source>Janelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="349"/>
        <source>Área de Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="350"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="351"/>
        <source>Janelas Abertas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="352"/>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="353"/>
        <source>Sessões escondidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="411"/>
        <source>Versão: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="412"/>
        <source>Inicialização do aplicativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uFrmPrincipal.cpp" line="430"/>
        <source>Inicialização básica finalizada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uQuorvelApp.cpp" line="111"/>
        <source>Atenção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uQuorvelApp.cpp" line="112"/>
        <source>Atenção o programa já está aberto.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmRSenha</name>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="103"/>
        <source>Recuperação de Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="104"/>
        <source> Recuperação </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="105"/>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="105"/>
        <source>Resposta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="105"/>
        <location filename="../src/shell/ufrmRSenha.cpp" line="108"/>
        <source>Pergunta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="105"/>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="110"/>
        <source>Mostrar Senha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="111"/>
        <source>Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="112"/>
        <source> Resultados </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="113"/>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="149"/>
        <source>Iniciando leitura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="152"/>
        <source>Conferência...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="161"/>
        <source>Senha recuperada com sucesso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRSenha.cpp" line="164"/>
        <source>Informações inválidas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmRegLogin</name>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="170"/>
        <source>Registro de Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="171"/>
        <source> Formulário de Registro de Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="172"/>
        <source>Nome de login *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="172"/>
        <source>Empresa *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="172"/>
        <source>e-Mail *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="172"/>
        <source>Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="173"/>
        <source>Repita a Senha *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="173"/>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="176"/>
        <source>Pergunta Secreta *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="173"/>
        <source>Resposta *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="178"/>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="179"/>
        <source> Resultados </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="180"/>
        <source>Resultados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="251"/>
        <source>Este nome de usuário já está registrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="254"/>
        <source>Iniciando registro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="256"/>
        <source>Só o usuário logado pode editar o próprio perfil. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="260"/>
        <source>O arquivo de usuários não pôde ser lido; nada foi gravado. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="270"/>
        <source>Já existe o usuário &quot;%1&quot;, que difere deste nome só em maiúsculas e minúsculas. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="278"/>
        <source>Não foi possível gravar o arquivo de usuários (%1). Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmRegLogin.cpp" line="283"/>
        <source>Processo de registro concluido com exito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="17"/>
        <source>Nome não pode ser vazio. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="18"/>
        <source>Nome não pode conter &quot;@&quot;, &quot;.&quot;, &quot;/&quot; ou &quot;\&quot;, nem começar ou terminar com espaço. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="22"/>
        <source>O nome &quot;None&quot; é reservado pelo sistema. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="23"/>
        <source>Empresa não pode ser vazia. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="24"/>
        <source>Email não pode ser vazio. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="25"/>
        <source>Senha não pode ser vazia. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="26"/>
        <source>Senha de conferência não é igual a senha digitada. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="28"/>
        <source>A senha contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="31"/>
        <source>Não foi selecionada nenhuma pergunta. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="32"/>
        <source>Resposta não pode ser vazia! Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/uLogins.cpp" line="33"/>
        <source>A resposta contém caracteres que não podem ser guardados. Processo abortado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome longo demais: a pasta do usuário teria mais de 255 bytes. Processo abortado!</source>
        <translation>Nome longo demais: a pasta do usuário teria mais de 255 bytes. Processo abortado!</translation>
    </message>
</context>
<context>
    <name>TfrmiNetConnection</name>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.cpp" line="87"/>
        <source>Controle de conexão com a internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.cpp" line="88"/>
        <source>Brivo System BR - Configuração de checagem de comunicação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.cpp" line="172"/>
        <source>Conexão com internet perdida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.cpp" line="188"/>
        <source>Gravado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.cpp" line="190"/>
        <source>Não foi possível gravar as configurações em %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmiNetConnectionForm</name>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="11"/>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="12"/>
        <source>Rede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="18"/>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="19"/>
        <source>Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="25"/>
        <source>Teste de conexão concluído</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="26"/>
        <source>Apagada enquanto um teste de conexão está em andamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="33"/>
        <source>Relógio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="39"/>
        <source>Data e hora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="46"/>
        <source>Registro de conexão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="55"/>
        <source>Checar internet a cada </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="68"/>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="86"/>
        <source>Minuto(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="73"/>
        <source>Checar rede a cada </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="91"/>
        <source>Internet checagem automática</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="98"/>
        <source>Checar agora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="103"/>
        <source>URL de checagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="109"/>
        <source>https://servidor.exemplo:443</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="114"/>
        <source>Nenhuma URL de checagem configurada: a internet não é testada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/shell/ufrmiNetConnection.ui" line="120"/>
        <source>Aceitar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesktopShell</name>
    <message>
        <source>O arquivo &quot;%1&quot; é um programa e não foi aberto: o Quorvel não executa arquivos. A pasta dele é mostrada no gerenciador de arquivos.</source>
        <translation>O arquivo &quot;%1&quot; é um programa e não foi aberto: o Quorvel não executa arquivos. A pasta dele é mostrada no gerenciador de arquivos.</translation>
    </message>
</context>
</TS>
