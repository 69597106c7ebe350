<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TFilesPanel</name>
    <message>
        <source>Enter acrescenta a máscara à lista; &quot;Filtrar&quot; aplica a máscara</source>
        <translation>Enter acrescenta a máscara à lista; &quot;Filtrar&quot; aplica a máscara</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Não foi possível gravar a lista de máscaras em %1: %2</source>
        <translation>Não foi possível gravar a lista de máscaras em %1: %2</translation>
    </message>
    <message>
        <source>Tem certeza que deseja Renomear</source>
        <translation>Tem certeza que deseja Renomear</translation>
    </message>
    <message>
        <source> para </source>
        <translation> para </translation>
    </message>
    <message>
        <source>Já existe um arquivo %1. Nada foi renomeado.</source>
        <translation>Já existe um arquivo %1. Nada foi renomeado.</translation>
    </message>
    <message>
        <source>Não foi possível renomear.</source>
        <translation>Não foi possível renomear.</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir(abrir) o arquivo.</source>
        <translation>Não foi possível reproduzir(abrir) o arquivo.</translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Abrir Pasta no windows Explorer</source>
        <translation>Abrir Pasta no windows Explorer</translation>
    </message>
    <message>
        <source>Abre a pasta no gerenciador de arquivos</source>
        <translation>Abre a pasta no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>A pasta %1 não existe ou não pode ser lida.</source>
        <translation>A pasta %1 não existe ou não pode ser lida.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as pastas recentes em %1: %2</source>
        <translation>Não foi possível gravar as pastas recentes em %1: %2</translation>
    </message>
    <message>
        <source>Um nome de pasta recente não pôde ser gravado.</source>
        <translation>Um nome de pasta recente não pôde ser gravado.</translation>
    </message>
    <message>
        <source>O projeto %1 não existe mais; ele sai da lista.</source>
        <translation>O projeto %1 não existe mais; ele sai da lista.</translation>
    </message>
</context>
<context>
    <name>TMountList</name>
    <message>
        <source>%1 (removível)</source>
        <translation>%1 (removível)</translation>
    </message>
    <message>
        <source>%1 (rede)</source>
        <translation>%1 (rede)</translation>
    </message>
    <message>
        <source>%1 (disco óptico)</source>
        <translation>%1 (disco óptico)</translation>
    </message>
</context>
<context>
    <name>TShellOpenFile</name>
    <message>
        <source>Entre no sistema para abrir %1.</source>
        <translation>Entre no sistema para abrir %1.</translation>
    </message>
</context>
<context>
    <name>TfrmEditMasksIni</name>
    <message>
        <source>Edição de lista de máscaras</source>
        <translation>Edição de lista de máscaras</translation>
    </message>
    <message>
        <source>Máscara</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Máscaras</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Apagar Selecionados</source>
        <translation>Apagar Selecionados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Não foi possível gravar a lista de máscaras em %1: %2</source>
        <translation>Não foi possível gravar a lista de máscaras em %1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Feche o projeto aberto antes de abrir %1.</source>
        <translation>Feche o projeto aberto antes de abrir %1.</translation>
    </message>
</context>
<context>
    <name>TfrmRecentFolder</name>
    <message>
        <source>Dê um duplo clique em um item para editar</source>
        <translation>Dê um duplo clique em um item para editar</translation>
    </message>
    <message>
        <source>Recent Folder</source>
        <translation>Recent Folder</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Nome para exibição</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Pasta selecionada</source>
        <translation>Pasta selecionada</translation>
    </message>
    <message>
        <source>Mudar pasta</source>
        <translation>Mudar pasta</translation>
    </message>
    <message>
        <source>Nomes existentes</source>
        <translation>Nomes existentes</translation>
    </message>
    <message>
        <source>Apagar Selecionados</source>
        <translation>Apagar Selecionados</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Digite o nome para exibição.</source>
        <translation>Digite o nome para exibição.</translation>
    </message>
    <message>
        <source>Escolha a pasta com &quot;Mudar pasta&quot; ou com um duplo clique em um item da lista.</source>
        <translation>Escolha a pasta com &quot;Mudar pasta&quot; ou com um duplo clique em um item da lista.</translation>
    </message>
    <message>
        <source>Nome já está na lista</source>
        <translation>Nome já está na lista</translation>
    </message>
</context>
<context>
    <name>TfrmRegrasNomes</name>
    <message>
        <source>Regras para nomes</source>
        <translation>Regras para nomes</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Regras para nomes de arquivos de mídia</source>
        <translation>Regras para nomes de arquivos de mídia</translation>
    </message>
    <message>
        <source>Os arquivos de mídia que vão se tornar projetos &quot;.mmrk&quot; deste aplicativo devem seguir a uma regra simples.</source>
        <translation>Os arquivos de mídia que vão se tornar projetos &quot;.mmrk&quot; deste aplicativo devem seguir a uma regra simples.</translation>
    </message>
    <message>
        <source>Não podem conter arroba ( @ ), pois ele é utilizado pelo programa para separar o nome do arquivo do nome do usuário e outras configurações. Sendo então um caracter reservado.</source>
        <translation>Não podem conter arroba ( @ ), pois ele é utilizado pelo programa para separar o nome do arquivo do nome do usuário e outras configurações. Sendo então um caracter reservado.</translation>
    </message>
    <message>
        <source>Também não pode conter pontos ( . ) além do ponto de separação do nome do arquivo de sua extensão.</source>
        <translation>Também não pode conter pontos ( . ) além do ponto de separação do nome do arquivo de sua extensão.</translation>
    </message>
    <message>
        <source>Quando um arquivo selecionado não obedece a estas regras o botão de renomeação de arquivo fica piscando.</source>
        <translation>Quando um arquivo selecionado não obedece a estas regras o botão de renomeação de arquivo fica piscando.</translation>
    </message>
    <message>
        <source>É o alerta para alterar o nome do arquivo para se conformar a estas regras.</source>
        <translation>É o alerta para alterar o nome do arquivo para se conformar a estas regras.</translation>
    </message>
    <message>
        <source>Você só precisa renomear o arquivo se desejar criar um projeto de marcas para ele.</source>
        <translation>Você só precisa renomear o arquivo se desejar criar um projeto de marcas para ele.</translation>
    </message>
    <message>
        <source>Sem mais,</source>
        <translation>Sem mais,</translation>
    </message>
</context>
</TS>
