<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TTimelineView</name>
    <message>
        <source>Linha do tempo</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>Nenhuma marca na posição atual</source>
        <translation>Nenhuma marca na posição atual</translation>
    </message>
    <message>
        <source>Marca na posição atual: %1, de %2 a %3</source>
        <translation>Marca na posição atual: %1, de %2 a %3</translation>
    </message>
    <message>
        <source>Onda sonora: %1%</source>
        <translation>Onda sonora: %1%</translation>
    </message>
    <message>
        <source>%1
%2 a %3</source>
        <translation>%1
%2 a %3</translation>
    </message>
    <message>
        <source>Nota %1
%2</source>
        <translation>Nota %1
%2</translation>
    </message>
</context>
<context>
    <name>TTimelinePanel</name>
    <message>
        <source>Vermelho</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Roxo</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Cor da marca</source>
        <translation>Cor da marca</translation>
    </message>
    <message>
        <source>Sem cor própria (a do grupo)</source>
        <translation>Sem cor própria (a do grupo)</translation>
    </message>
    <message>
        <source>cor de "%1"</source>
        <translation>cor de "%1"</translation>
    </message>
    <message>
        <source>Cor do grupo "%1"</source>
        <translation>Cor do grupo "%1"</translation>
    </message>
    <message>
        <source>Sem cor</source>
        <translation>Sem cor</translation>
    </message>
    <message>
        <source>cor do grupo "%1"</source>
        <translation>cor do grupo "%1"</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Mostrar toda a mídia na linha do tempo (0)</source>
        <translation>Mostrar toda a mídia na linha do tempo (0)</translation>
    </message>
    <message>
        <source>mover "%1"</source>
        <translation>mover "%1"</translation>
    </message>
</context>
<context>
    <name>TMarksPanel</name>
    <message>
        <source>Cor</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Cor da marca carregada (sem cor própria, a de seu grupo)</source>
        <translation>Cor da marca carregada (sem cor própria, a de seu grupo)</translation>
    </message>
    <message>
        <source>Cor do grupo</source>
        <translation>Cor do grupo</translation>
    </message>
    <message>
        <source>Cor das marcas do grupo selecionado que não têm cor própria</source>
        <translation>Cor das marcas do grupo selecionado que não têm cor própria</translation>
    </message>
    <message>
        <source>grupo "%1"</source>
        <translation>grupo "%1"</translation>
    </message>
    <message>
        <source>grupo padrão</source>
        <translation>grupo padrão</translation>
    </message>
    <message>
        <source>apagar o grupo "%1"</source>
        <translation>apagar o grupo "%1"</translation>
    </message>
    <message>
        <source>recuperar o grupo "%1"</source>
        <translation>recuperar o grupo "%1"</translation>
    </message>
    <message>
        <source>itens do grupo "%1"</source>
        <translation>itens do grupo "%1"</translation>
    </message>
    <message>
        <source>inserir "%1"</source>
        <translation>inserir "%1"</translation>
    </message>
    <message>
        <source>alterar "%1"</source>
        <translation>alterar "%1"</translation>
    </message>
    <message>
        <source>apagar "%1"</source>
        <translation>apagar "%1"</translation>
    </message>
    <message>
        <source>recuperar "%1"</source>
        <translation>recuperar "%1"</translation>
    </message>
</context>
<context>
    <name>TWaveform</name>
    <message>
        <source>o arquivo não tem áudio: %1</source>
        <translation>o arquivo não tem áudio: %1</translation>
    </message>
    <message>
        <source>formato de amostras de áudio sem suporte: %1</source>
        <translation>formato de amostras de áudio sem suporte: %1</translation>
    </message>
    <message>
        <source>erro ao ler %1: %2</source>
        <translation>erro ao ler %1: %2</translation>
    </message>
    <message>
        <source>não foi possível decodificar o áudio de %1</source>
        <translation>não foi possível decodificar o áudio de %1</translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>inserir o link "%1"</source>
        <translation>inserir o link "%1"</translation>
    </message>
    <message>
        <source>alterar o link "%1"</source>
        <translation>alterar o link "%1"</translation>
    </message>
    <message>
        <source>apagar o link "%1"</source>
        <translation>apagar o link "%1"</translation>
    </message>
    <message>
        <source>recuperar o link "%1"</source>
        <translation>recuperar o link "%1"</translation>
    </message>
    <message>
        <source>inserir a nota "%1"</source>
        <translation>inserir a nota "%1"</translation>
    </message>
    <message>
        <source>alterar a nota "%1"</source>
        <translation>alterar a nota "%1"</translation>
    </message>
    <message>
        <source>apagar a nota "%1"</source>
        <translation>apagar a nota "%1"</translation>
    </message>
    <message>
        <source>recuperar a nota "%1"</source>
        <translation>recuperar a nota "%1"</translation>
    </message>
</context>
</TS>
