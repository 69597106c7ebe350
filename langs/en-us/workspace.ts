<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TAcompanhaPanel</name>
    <message>
        <source>Marcas</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Texto da marca</source>
        <translation>Text of the mark</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Texto da nota</source>
        <translation>Text of the note</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Mark name</translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation>AutoOpen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>TConfigPanel</name>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Ao retornar para Arquivos procurar o arquivo aberto anteriormente</source>
        <translation>When returning to Files, find the file opened before</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Como tocar uma pasta</source>
        <translation>How to play a folder</translation>
    </message>
    <message>
        <source>Tocar só um arquivo</source>
        <translation>Play one file only</translation>
    </message>
    <message>
        <source>Tocar em sequência</source>
        <translation>Play in sequence</translation>
    </message>
    <message>
        <source>Tocar Aleatóriamente</source>
        <translation>Play randomly</translation>
    </message>
    <message>
        <source>Expandir Docked Videos</source>
        <translation>Expand docked videos</translation>
    </message>
    <message>
        <source>Esperar</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Segundos para resolver o vídeo</source>
        <translation>seconds to resolve the video</translation>
    </message>
    <message>
        <source>Mais</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Abrir automaticamente projetos de arquivos de mídia</source>
        <translation>Open media files' projects automatically</translation>
    </message>
    <message>
        <source>Salvar automáticamente sempre</source>
        <translation>Always save automatically</translation>
    </message>
    <message>
        <source>Marcas de trechos</source>
        <translation>Excerpt marks</translation>
    </message>
    <message>
        <source>Ao limpar controles deixar trecho anterior marcado</source>
        <translation>Keep the previous excerpt marked when clearing</translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation>Point notes</translation>
    </message>
    <message>
        <source>Ao limpar controles deixar última marca</source>
        <translation>Keep the last position when clearing</translation>
    </message>
    <message>
        <source>Contexto ao tocar trechos:</source>
        <translation>Context when playing excerpts:</translation>
    </message>
    <message>
        <source>antes</source>
        <translation>before</translation>
    </message>
    <message>
        <source>depois</source>
        <translation>after</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>TFilesPanel</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Regras para nomes de arquivos de mídia&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Rules for media file names&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Editar arquivo de máscaras&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Edit masks file&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Máscara</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>*.*</source>
        <translation>*.*</translation>
    </message>
    <message>
        <source>*.mmrk</source>
        <translation>*.mmrk</translation>
    </message>
    <message>
        <source>*.avi</source>
        <translation>*.avi</translation>
    </message>
    <message>
        <source>*.flv</source>
        <translation>*.flv</translation>
    </message>
    <message>
        <source>*.mp3</source>
        <translation>*.mp3</translation>
    </message>
    <message>
        <source>*.wav</source>
        <translation>*.wav</translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation>Recent Folders</translation>
    </message>
    <message>
        <source>Por favor! não edite diretamente neste componente. Obrigado!</source>
        <translation>Please do not edit this box directly. Thank you!</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Pastas</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Salvar pasta em recent folders</source>
        <translation>Save folder in recent folders</translation>
    </message>
    <message>
        <source>Editar Recent Folders</source>
        <translation>Edit Recent Folders</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TMarksPanel</name>
    <message>
        <source>Marcas</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Barra de progresso do ponto inicial</source>
        <translation>Start point bar</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para marcar o início do trecho</source>
        <translation>Double-click here to mark the start of the excerpt</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Pontos válidos&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Valid points&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Barra de progresso do ponto final</source>
        <translation>End point bar</translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para marcar o final do trecho</source>
        <translation>Double-click here to mark the end of the excerpt</translation>
    </message>
    <message>
        <source>Alternar para Marca Final</source>
        <translation>Switch to end mark</translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para alternar o ponto inicial</source>
        <translation>Double-click here to move the start point</translation>
    </message>
    <message>
        <source>Ultimo final</source>
        <translation>Last end</translation>
    </message>
    <message>
        <source>Duplo click</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>Duração</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Tocar a partir da marca inicial</source>
        <translation>Play from the start mark</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Marca apagada</source>
        <translation>Mark deleted</translation>
    </message>
    <message>
        <source>✖</source>
        <translation>✖</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Criar novo registro de marcação</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Gravar ou modificar o registro atual</source>
        <translation>Store or change the current record</translation>
    </message>
    <message>
        <source>Apagar/Recuperar</source>
        <translation>Delete/Recover</translation>
    </message>
    <message>
        <source>Apagar o registro atual</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Lista de marcas e grupos</source>
        <translation>List of marks and groups</translation>
    </message>
    <message>
        <source>Nome do grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Todas as marcas</source>
        <translation>All marks</translation>
    </message>
    <message>
        <source>Marcas do grupo</source>
        <translation>Marks of the group</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pos INI</source>
        <translation>Start pos</translation>
    </message>
    <message>
        <source>Pos Fim</source>
        <translation>End pos</translation>
    </message>
    <message>
        <source>Time INI</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Time Fim</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Mark name</translation>
    </message>
    <message>
        <source>Deletado</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>até parar</source>
        <translation>until stopped</translation>
    </message>
    <message>
        <source>Quantas vezes o trecho toca seguido (0: até parar; tecla L durante a execução)</source>
        <translation>How many times the excerpt plays in a row (0: until stopped; key L while playing)</translation>
    </message>
    <message>
        <source>Quantas vezes o grupo inteiro toca (0: até parar)</source>
        <translation>How many times the whole group plays (0: until stopped)</translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>Criação de nota de posição</source>
        <translation>Point note editing</translation>
    </message>
    <message>
        <source>Barra de progresso Ponto de nota</source>
        <translation>Note position bar</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Pontos válidos&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Valid points&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nota apagada</source>
        <translation>Note deleted</translation>
    </message>
    <message>
        <source>✖</source>
        <translation>✖</translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Criar novo registro de marcação</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Apagar/Recuperar</source>
        <translation>Delete/Recover</translation>
    </message>
    <message>
        <source>Apagar o registro atual</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>Inserir Link</source>
        <translation>Insert link</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Arraste URL do seu Web Browser para cá</source>
        <translation>Drag a URL from your web browser here</translation>
    </message>
    <message>
        <source>Endereço web</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>Arraste arquivos ou pastas do Windows Explorer para cá</source>
        <translation>Drag files or folders from the file manager here</translation>
    </message>
    <message>
        <source>Links da nota</source>
        <translation>Links of the note</translation>
    </message>
    <message>
        <source>Listagem de todas as notas de posição</source>
        <translation>All point notes</translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation>Point notes</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation>AutoOpen</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Pos INI</source>
        <translation>Start pos</translation>
    </message>
    <message>
        <source>Pos Fim</source>
        <translation>End pos</translation>
    </message>
    <message>
        <source>Time INI</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Time Fim</source>
        <translation>End time</translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Pasta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Nome do projeto</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>.EXT</source>
        <translation>.EXT</translation>
    </message>
    <message>
        <source>Extensão da mídia</source>
        <translation>Media extension</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Criar para o arquivo atual</source>
        <translation>Create for the current file</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>CTRL+ALT+F12 Se habilitado</source>
        <translation>CTRL+ALT+F12 (or Ctrl+S) when enabled</translation>
    </message>
    <message>
        <source>Salvar e fechar</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Fechar sem salvar</source>
        <translation>Close without saving</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Restaurar a cópia</source>
        <translation>Restore the backup</translation>
    </message>
    <message>
        <source>Descartar a cópia</source>
        <translation>Discard the backup</translation>
    </message>
    <message>
        <source>Projetos encontrados</source>
        <translation>Projects found</translation>
    </message>
    <message>
        <source>Nome do Projeto</source>
        <translation>Project name</translation>
    </message>
</context>
<context>
    <name>TWorkspacePlayerBasic</name>
    <message>
        <source>Pasta e Nome do arquivo de mídia sendo executado</source>
        <translation>Folder and name of the media file playing</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Inconsistencia encontrada no nome do projeto.</source>
        <translation>Inconsistency found in the project name.</translation>
    </message>
    <message>
        <source>Este arquivo não pertence ao usuário logado.</source>
        <translation>This file does not belong to the logged-in user.</translation>
    </message>
    <message>
        <source>Este arquivo está sendo usado por outro programa.</source>
        <translation>This file is being used by another program.</translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia de segurança do projeto, por isso ele não foi aberto.
%1</source>
        <translation>Could not make the project's backup, so it was not opened.
%1</translation>
    </message>
    <message>
        <source>O arquivo do projeto não pôde ser lido; ele não foi aberto e continua como estava.</source>
        <translation>The project file could not be read; it was not opened and stays as it was.</translation>
    </message>
    <message>
        <source>Arquivo de mídia correspondente não encontrado.</source>
        <translation>Matching media file not found.</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Não foi possível gravar o projeto %1.
%2
O projeto continua aberto e a cópia de segurança foi mantida.</source>
        <translation>Could not save the project %1.
%2
The project stays open and its backup was kept.</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Não foi possível devolver o projeto ao estado em que foi aberto: %1
A cópia de segurança foi mantida em %2.</source>
        <translation>Could not return the project to the state it was opened in: %1
The backup was kept in %2.</translation>
    </message>
    <message>
        <source>O projeto foi salvo, mas não pôde ser aberto novamente para edição. Abra-o outra vez pela lista de arquivos ou de projetos encontrados.</source>
        <translation>The project was saved but could not be opened again for editing. Open it again from the file list or the projects found.</translation>
    </message>
    <message>
        <source>Criar</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Tem certeza que deseja apagar o projeto?</source>
        <translation>Are you sure you want to delete the project?</translation>
    </message>
    <message>
        <source>Não foi possível apagar o arquivo do projeto %1: %2</source>
        <translation>Could not delete the project file %1: %2</translation>
    </message>
    <message>
        <source>O projeto %1 tem uma cópia de segurança deixada por uma execução que não terminou normalmente. Enquanto ela existir o projeto não pode ser editado.</source>
        <translation>The project %1 has a backup left by a run that did not end normally. While it exists the project cannot be edited.</translation>
    </message>
    <message>
        <source>Restaurar a cópia de segurança sobre o arquivo do projeto? O que foi gravado no projeto depois dela será perdido.</source>
        <translation>Restore the backup over the project file? What was saved in the project after it will be lost.</translation>
    </message>
    <message>
        <source>Não foi possível restaurar a cópia de segurança: %1</source>
        <translation>Could not restore the backup: %1</translation>
    </message>
    <message>
        <source>Descartar a cópia de segurança? O arquivo do projeto fica como está.</source>
        <translation>Discard the backup? The project file stays as it is.</translation>
    </message>
    <message>
        <source>Não foi possível apagar a cópia de segurança: %1</source>
        <translation>Could not delete the backup: %1</translation>
    </message>
    <message>
        <source>Erro ao programar Ctrl+Alt+F12</source>
        <translation>Could not register Ctrl+Alt+F12</translation>
    </message>
    <message>
        <source>Arquivo do projeto: gravado em %1; %2.</source>
        <translation>Project file: written on %1; %2.</translation>
    </message>
    <message>
        <source>lê-se por inteiro</source>
        <translation>it reads whole</translation>
    </message>
    <message>
        <source>não pôde ser lido por inteiro</source>
        <translation>it could not be read whole</translation>
    </message>
    <message>
        <source>Arquivo do projeto: não existe.</source>
        <translation>Project file: it does not exist.</translation>
    </message>
    <message>
        <source>Cópia de segurança: gravada em %1; %2.</source>
        <translation>Backup: written on %1; %2.</translation>
    </message>
    <message>
        <source>não pôde ser lida por inteiro</source>
        <translation>it could not be read whole</translation>
    </message>
    <message>
        <source>Recomendado: &quot;Descartar a cópia&quot;, pois o arquivo do projeto é o mais novo.</source>
        <translation>Recommended: &quot;Discard the backup&quot;, as the project file is the newer one.</translation>
    </message>
    <message>
        <source>Recomendado: &quot;Restaurar a cópia&quot;, pois ela é a mais nova ou o arquivo do projeto não pode ser lido.</source>
        <translation>Recommended: &quot;Restore the backup&quot;, as it is the newer one or the project file cannot be read.</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>marca &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>mark &quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>grupo &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>group &quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>nota &quot;%1&quot; → &quot;%2&quot;</source>
        <translation>note &quot;%1&quot; → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>link &quot;%1&quot; da nota &quot;%2&quot; → &quot;%3&quot;</source>
        <translation>link &quot;%1&quot; of the note &quot;%2&quot; → &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Este projeto guarda nomes que diferem só em letras maiúsculas e minúsculas, que o arquivo não distingue. Para que nada se perca, estes foram renomeados:</source>
        <translation>This project holds names that differ only in upper and lower case letters, which the file does not tell apart. So that nothing is lost, these were renamed:</translation>
    </message>
    <message>
        <source>Os novos nomes serão gravados quando o projeto for salvo; até lá o arquivo continua como estava.</source>
        <translation>The new names are written when the project is saved; until then the file stays as it was.</translation>
    </message>
</context>
<context>
    <name>TfrmProjetosForm</name>
    <message>
        <source>Folder Browser</source>
        <translation>Folder Browser</translation>
    </message>
    <message>
        <source>Meus Projetos</source>
        <translation>My Projects</translation>
    </message>
    <message>
        <source>Acompanhamento</source>
        <translation>Follow-up</translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Projetos</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Marcas de trechos do projeto</source>
        <translation>Excerpt marks of the project</translation>
    </message>
    <message>
        <source>Nota de posição</source>
        <translation>Point note</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>TMarksModel</name>
    <message>
        <source>Selecionada</source>
        <translation>Selected</translation>
    </message>
</context>
<context>
    <name>TGroupsModel</name>
    <message>
        <source>Deletado</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
</context>
</TS>
