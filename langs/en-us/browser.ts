<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TFilesPanel</name>
    <message>
        <source>Enter acrescenta a máscara à lista; &quot;Filtrar&quot; aplica a máscara</source>
        <translation>Enter adds the mask to the list; &quot;Filter&quot; applies the mask</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Não foi possível gravar a lista de máscaras em %1: %2</source>
        <translation>Could not save the list of masks to %1: %2</translation>
    </message>
    <message>
        <source>Tem certeza que deseja Renomear</source>
        <translation>Are you sure you want to rename</translation>
    </message>
    <message>
        <source> para </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Já existe um arquivo %1. Nada foi renomeado.</source>
        <translation>A file %1 already exists. Nothing was renamed.</translation>
    </message>
    <message>
        <source>Não foi possível renomear.</source>
        <translation>Could not rename.</translation>
    </message>
    <message>
        <source>Não foi possível reproduzir(abrir) o arquivo.</source>
        <translation>Could not play (open) the file.</translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Abrir Pasta no windows Explorer</source>
        <translation>Open folder in the file manager</translation>
    </message>
    <message>
        <source>Abre a pasta no gerenciador de arquivos</source>
        <translation>Opens the folder in the file manager</translation>
    </message>
    <message>
        <source>A pasta %1 não existe ou não pode ser lida.</source>
        <translation>The folder %1 does not exist or cannot be read.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as pastas recentes em %1: %2</source>
        <translation>Could not save the recent folders to %1: %2</translation>
    </message>
    <message>
        <source>Um nome de pasta recente não pôde ser gravado.</source>
        <translation>A recent folder name could not be saved.</translation>
    </message>
    <message>
        <source>O projeto %1 não existe mais; ele sai da lista.</source>
        <translation>The project %1 no longer exists; it is removed from the list.</translation>
    </message>
</context>
<context>
    <name>TMountList</name>
    <message>
        <source>%1 (removível)</source>
        <translation>%1 (removable)</translation>
    </message>
    <message>
        <source>%1 (rede)</source>
        <translation>%1 (network)</translation>
    </message>
    <message>
        <source>%1 (disco óptico)</source>
        <translation>%1 (optical disc)</translation>
    </message>
</context>
<context>
    <name>TShellOpenFile</name>
    <message>
        <source>Entre no sistema para abrir %1.</source>
        <translation>Log in to open %1.</translation>
    </message>
</context>
<context>
    <name>TfrmEditMasksIni</name>
    <message>
        <source>Edição de lista de máscaras</source>
        <translation>Edit list of masks</translation>
    </message>
    <message>
        <source>Máscara</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Máscaras</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Apagar Selecionados</source>
        <translation>Delete checked</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Não foi possível gravar a lista de máscaras em %1: %2</source>
        <translation>Could not save the list of masks to %1: %2</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O arquivo %1 não existe.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Feche o projeto aberto antes de abrir %1.</source>
        <translation>Close the open project before opening %1.</translation>
    </message>
</context>
<context>
    <name>TfrmRecentFolder</name>
    <message>
        <source>Dê um duplo clique em um item para editar</source>
        <translation>Double-click an item to edit it</translation>
    </message>
    <message>
        <source>Recent Folder</source>
        <translation>Recent Folder</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Pasta selecionada</source>
        <translation>Selected folder</translation>
    </message>
    <message>
        <source>Mudar pasta</source>
        <translation>Change folder</translation>
    </message>
    <message>
        <source>Nomes existentes</source>
        <translation>Existing names</translation>
    </message>
    <message>
        <source>Apagar Selecionados</source>
        <translation>Delete checked</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Digite o nome para exibição.</source>
        <translation>Type the display name.</translation>
    </message>
    <message>
        <source>Escolha a pasta com &quot;Mudar pasta&quot; ou com um duplo clique em um item da lista.</source>
        <translation>Choose the folder with &quot;Change folder&quot; or by double-clicking an item of the list.</translation>
    </message>
    <message>
        <source>Nome já está na lista</source>
        <translation>Name is already in the list</translation>
    </message>
</context>
<context>
    <name>TfrmRegrasNomes</name>
    <message>
        <source>Regras para nomes</source>
        <translation>Naming rules</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Regras para nomes de arquivos de mídia</source>
        <translation>Naming rules for media files</translation>
    </message>
    <message>
        <source>Os arquivos de mídia que vão se tornar projetos &quot;.mmrk&quot; deste aplicativo devem seguir a uma regra simples.</source>
        <translation>Media files that are to become &quot;.mmrk&quot; projects of this application must follow a simple rule.</translation>
    </message>
    <message>
        <source>Não podem conter arroba ( @ ), pois ele é utilizado pelo programa para separar o nome do arquivo do nome do usuário e outras configurações. Sendo então um caracter reservado.</source>
        <translation>They cannot contain the at sign ( @ ), because the program uses it to separate the file name from the user name and other settings. It is therefore a reserved character.</translation>
    </message>
    <message>
        <source>Também não pode conter pontos ( . ) além do ponto de separação do nome do arquivo de sua extensão.</source>
        <translation>Nor can they contain dots ( . ) other than the dot that separates the file name from its extension.</translation>
    </message>
    <message>
        <source>Quando um arquivo selecionado não obedece a estas regras o botão de renomeação de arquivo fica piscando.</source>
        <translation>When a selected file does not follow these rules, the file rename button blinks.</translation>
    </message>
    <message>
        <source>É o alerta para alterar o nome do arquivo para se conformar a estas regras.</source>
        <translation>It is the alert to change the file name to conform to these rules.</translation>
    </message>
    <message>
        <source>Você só precisa renomear o arquivo se desejar criar um projeto de marcas para ele.</source>
        <translation>You only need to rename the file if you want to create a mark project for it.</translation>
    </message>
    <message>
        <source>Sem mais,</source>
        <translation>Regards,</translation>
    </message>
</context>
</TS>
