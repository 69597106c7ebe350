<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TfrmAcompanhamento</name>
    <message>
        <source>Acompanhamento</source>
        <translation>Follow-up</translation>
    </message>
    <message>
        <source>Marcas</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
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
    <message>
        <source>Links da nota</source>
        <translation>Links of the note</translation>
    </message>
    <message>
        <source>Texto da marca</source>
        <translation>Text of the mark</translation>
    </message>
    <message>
        <source>Texto da nota</source>
        <translation>Text of the note</translation>
    </message>
</context>
<context>
    <name>TfrmAuxProject</name>
    <message>
        <source>Aux Reader</source>
        <translation>Aux Reader</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Marcas</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation>Point notes</translation>
    </message>
    <message>
        <source>Trilha</source>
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
        <source>Tempo INI</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Tempo Fim</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Duração</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Marcas do grupo</source>
        <translation>Marks of the group</translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation>AutoOpen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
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
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Mark name</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Display name</translation>
    </message>
</context>
<context>
    <name>TfrmManager</name>
    <message>
        <source>Gerenciador</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Inconsistencia encontrada no nome do projeto.</source>
        <translation>Inconsistency found in the project's name.</translation>
    </message>
    <message>
        <source>Arquivo de mídia correspondente não encontrado.</source>
        <translation>The project's media file was not found.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a cópia de leitura do projeto:
%1</source>
        <translation>Could not prepare the reading copy of the project:
%1</translation>
    </message>
</context>
<context>
    <name>TfrmViewer</name>
    <message>
        <source>Reader Viewer</source>
        <translation>Reader Viewer</translation>
    </message>
    <message>
        <source>Controle do ponto de execução</source>
        <translation>Play position</translation>
    </message>
    <message>
        <source>Primeiro projeto</source>
        <translation>First project</translation>
    </message>
    <message>
        <source>Projeto anterior</source>
        <translation>Previous project</translation>
    </message>
    <message>
        <source>Tocar</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Próximo projeto</source>
        <translation>Next project</translation>
    </message>
    <message>
        <source>Último projeto</source>
        <translation>Last project</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Descrição, marcas, grupos e notas do projeto</source>
        <translation>Description, marks, groups and notes of the project</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O leitor de projetos não terminou normalmente da última vez. As cópias de trabalho que ele deixou serão removidas (os projetos não foram alterados):
%1</source>
        <translation>The project reader did not end normally last time. The working copies it left will be removed (the projects were not changed):
%1</translation>
    </message>
</context>
<context>
    <name>FollowUp</name>
    <message>
        <source>A nota &quot;%1&quot; abre o arquivo &quot;%2&quot; (link &quot;%3&quot;). Abrir o arquivo?</source>
        <translation>The note &quot;%1&quot; opens the file &quot;%2&quot; (link &quot;%3&quot;). Open the file?</translation>
    </message>
</context>
</TS>
