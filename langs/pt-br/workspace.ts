<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TAcompanhaPanel</name>
    <message>
        <source>Marcas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto da marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto da nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConfigPanel</name>
    <message>
        <source>Arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao retornar para Arquivos procurar o arquivo aberto anteriormente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Como tocar uma pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocar só um arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocar em sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocar Aleatóriamente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expandir Docked Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segundos para resolver o vídeo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir automaticamente projetos de arquivos de mídia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar automáticamente sempre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcas de trechos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao limpar controles deixar trecho anterior marcado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ao limpar controles deixar última marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contexto ao tocar trechos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>antes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>depois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilesPanel</name>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Regras para nomes de arquivos de mídia&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Editar arquivo de máscaras&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Máscara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.mmrk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.avi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.flv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.mp3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renomear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolderBrowserPanel</name>
    <message>
        <source>Projeto</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Recent Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Por favor! não edite diretamente neste componente. Obrigado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar pasta em recent folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editar Recent Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMarksPanel</name>
    <message>
        <source>Marcas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de progresso do ponto inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para marcar o início do trecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Pontos válidos&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de progresso do ponto final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para marcar o final do trecho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternar para Marca Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dê um duplo clique aqui para alternar o ponto inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultimo final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplo click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocar a partir da marca inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca apagada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar novo registro de marcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gravar ou modificar o registro atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar/Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar o registro atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lista de marcas e grupos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Todas as marcas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcas do grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos Fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletado</source>
        <translation>Deletado</translation>
    </message>
    <message>
        <source>Repetir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>até parar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantas vezes o trecho toca seguido (0: até parar; tecla L durante a execução)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantas vezes o grupo inteiro toca (0: até parar)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>Criação de nota de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barra de progresso Ponto de nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Pontos válidos&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota apagada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pré-visualizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar novo registro de marcação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar/Recuperar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar o registro atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserir Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arraste URL do seu Web Browser para cá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endereço web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arraste arquivos ou pastas do Windows Explorer para cá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links da nota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listagem de todas as notas de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos Fim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time INI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Fim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjectPanel</name>
    <message>
        <source>Pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensão da mídia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar para o arquivo atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL+ALT+F12 Se habilitado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar e fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar sem salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar a cópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descartar a cópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projetos encontrados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do Projeto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWorkspacePlayerBasic</name>
    <message>
        <source>Pasta e Nome do arquivo de mídia sendo executado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>Projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistencia encontrada no nome do projeto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este arquivo não pertence ao usuário logado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este arquivo está sendo usado por outro programa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível fazer a cópia de segurança do projeto, por isso ele não foi aberto.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O arquivo do projeto não pôde ser lido; ele não foi aberto e continua como estava.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo de mídia correspondente não encontrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível gravar o projeto %1.
%2
O projeto continua aberto e a cópia de segurança foi mantida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível devolver o projeto ao estado em que foi aberto: %1
A cópia de segurança foi mantida em %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O projeto foi salvo, mas não pôde ser aberto novamente para edição. Abra-o outra vez pela lista de arquivos ou de projetos encontrados.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tem certeza que deseja apagar o projeto?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível apagar o arquivo do projeto %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O projeto %1 tem uma cópia de segurança deixada por uma execução que não terminou normalmente. Enquanto ela existir o projeto não pode ser editado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restaurar a cópia de segurança sobre o arquivo do projeto? O que foi gravado no projeto depois dela será perdido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível restaurar a cópia de segurança: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descartar a cópia de segurança? O arquivo do projeto fica como está.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível apagar a cópia de segurança: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erro ao programar Ctrl+Alt+F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo do projeto: gravado em %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lê-se por inteiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não pôde ser lido por inteiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arquivo do projeto: não existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cópia de segurança: gravada em %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>não pôde ser lida por inteiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recomendado: &quot;Descartar a cópia&quot;, pois o arquivo do projeto é o mais novo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recomendado: &quot;Restaurar a cópia&quot;, pois ela é a mais nova ou o arquivo do projeto não pode ser lido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marca &quot;%1&quot; → &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grupo &quot;%1&quot; → &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nota &quot;%1&quot; → &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link &quot;%1&quot; da nota &quot;%2&quot; → &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este projeto guarda nomes que diferem só em letras maiúsculas e minúsculas, que o arquivo não distingue. Para que nada se perca, estes foram renomeados:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os novos nomes serão gravados quando o projeto for salvo; até lá o arquivo continua como estava.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmProjetosForm</name>
    <message>
        <source>Folder Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meus Projetos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acompanhamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busca</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Arquivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projetos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcas de trechos do projeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nota de posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMarksModel</name>
    <message>
        <source>Selecionada</source>
        <translation>Selecionada</translation>
    </message>
</context>
<context>
    <name>TGroupsModel</name>
    <message>
        <source>Deletado</source>
        <translation>Deletado</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Padrão</translation>
    </message>
</context>
</TS>
