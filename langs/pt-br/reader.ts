<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TfrmAcompanhamento</name>
    <message>
        <source>Acompanhamento</source>
        <translation>Acompanhamento</translation>
    </message>
    <message>
        <source>Marcas</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Nome da marca</translation>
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
        <translation>Links da nota</translation>
    </message>
    <message>
        <source>Texto da marca</source>
        <translation>Texto da marca</translation>
    </message>
    <message>
        <source>Texto da nota</source>
        <translation>Texto da nota</translation>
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
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Marcas</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Notas de posição</source>
        <translation>Notas de posição</translation>
    </message>
    <message>
        <source>Trilha</source>
        <translation>Trilha</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pos INI</source>
        <translation>Pos INI</translation>
    </message>
    <message>
        <source>Pos Fim</source>
        <translation>Pos Fim</translation>
    </message>
    <message>
        <source>Tempo INI</source>
        <translation>Tempo INI</translation>
    </message>
    <message>
        <source>Tempo Fim</source>
        <translation>Tempo Fim</translation>
    </message>
    <message>
        <source>Duração</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Padrão</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Marcas do grupo</source>
        <translation>Marcas do grupo</translation>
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
        <translation>Time INI</translation>
    </message>
    <message>
        <source>Time Fim</source>
        <translation>Time Fim</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Nome do Grupo</source>
        <translation>Nome do Grupo</translation>
    </message>
    <message>
        <source>Nome da marca</source>
        <translation>Nome da marca</translation>
    </message>
    <message>
        <source>Nome para exibição</source>
        <translation>Nome para exibição</translation>
    </message>
</context>
<context>
    <name>TfrmManager</name>
    <message>
        <source>Gerenciador</source>
        <translation>Gerenciador</translation>
    </message>
    <message>
        <source>Inconsistencia encontrada no nome do projeto.</source>
        <translation>Inconsistencia encontrada no nome do projeto.</translation>
    </message>
    <message>
        <source>Arquivo de mídia correspondente não encontrado.</source>
        <translation>Arquivo de mídia correspondente não encontrado.</translation>
    </message>
    <message>
        <source>Não foi possível preparar a cópia de leitura do projeto:
%1</source>
        <translation>Não foi possível preparar a cópia de leitura do projeto:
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
        <translation>Controle do ponto de execução</translation>
    </message>
    <message>
        <source>Primeiro projeto</source>
        <translation>Primeiro projeto</translation>
    </message>
    <message>
        <source>Projeto anterior</source>
        <translation>Projeto anterior</translation>
    </message>
    <message>
        <source>Tocar</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Pausar</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Próximo projeto</source>
        <translation>Próximo projeto</translation>
    </message>
    <message>
        <source>Último projeto</source>
        <translation>Último projeto</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Descrição, marcas, grupos e notas do projeto</source>
        <translation>Descrição, marcas, grupos e notas do projeto</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>O leitor de projetos não terminou normalmente da última vez. As cópias de trabalho que ele deixou serão removidas (os projetos não foram alterados):
%1</source>
        <translation>O leitor de projetos não terminou normalmente da última vez. As cópias de trabalho que ele deixou serão removidas (os projetos não foram alterados):
%1</translation>
    </message>
</context>
<context>
    <name>FollowUp</name>
    <message>
        <source>A nota &quot;%1&quot; abre o arquivo &quot;%2&quot; (link &quot;%3&quot;). Abrir o arquivo?</source>
        <translation>A nota &quot;%1&quot; abre o arquivo &quot;%2&quot; (link &quot;%3&quot;). Abrir o arquivo?</translation>
    </message>
</context>
</TS>
