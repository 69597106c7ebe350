<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TTimelineView</name>
    <message>
        <source>Linha do tempo</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Nenhuma marca na posição atual</source>
        <translation>No mark at the current position</translation>
    </message>
    <message>
        <source>Marca na posição atual: %1, de %2 a %3</source>
        <translation>Mark at the current position: %1, from %2 to %3</translation>
    </message>
    <message>
        <source>Onda sonora: %1%</source>
        <translation>Waveform: %1%</translation>
    </message>
    <message>
        <source>%1
%2 a %3</source>
        <translation>%1
%2 to %3</translation>
    </message>
    <message>
        <source>Nota %1
%2</source>
        <translation>Note %1
%2</translation>
    </message>
</context>
<context>
    <name>TTimelinePanel</name>
    <message>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Ciano</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Roxo</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Marrom</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Cor da marca</source>
        <translation>Mark colour</translation>
    </message>
    <message>
        <source>Sem cor própria (a do grupo)</source>
        <translation>No colour of its own (the group's)</translation>
    </message>
    <message>
        <source>cor de "%1"</source>
        <translation>colour of "%1"</translation>
    </message>
    <message>
        <source>Cor do grupo "%1"</source>
        <translation>Colour of the group "%1"</translation>
    </message>
    <message>
        <source>Sem cor</source>
        <translation>No colour</translation>
    </message>
    <message>
        <source>cor do grupo "%1"</source>
        <translation>colour of the group "%1"</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Desfazer %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Refazer %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Mostrar toda a mídia na linha do tempo (0)</source>
        <translation>Show the whole media on the timeline (0)</translation>
    </message>
    <message>
        <source>mover "%1"</source>
        <translation>move "%1"</translation>
    </message>
</context>
<context>
    <name>TMarksPanel</name>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cor da marca carregada (sem cor própria, a de seu grupo)</source>
        <translation>Colour of the loaded mark (without one of its own, its group’s)</translation>
    </message>
    <message>
        <source>Cor do grupo</source>
        <translation>Group colour</translation>
    </message>
    <message>
        <source>Cor das marcas do grupo selecionado que não têm cor própria</source>
        <translation>Colour of the selected group’s marks that have none of their own</translation>
    </message>
    <message>
        <source>grupo "%1"</source>
        <translation>group "%1"</translation>
    </message>
    <message>
        <source>grupo padrão</source>
        <translation>default group</translation>
    </message>
    <message>
        <source>apagar o grupo "%1"</source>
        <translation>delete the group "%1"</translation>
    </message>
    <message>
        <source>recuperar o grupo "%1"</source>
        <translation>recover the group "%1"</translation>
    </message>
    <message>
        <source>itens do grupo "%1"</source>
        <translation>items of the group "%1"</translation>
    </message>
    <message>
        <source>inserir "%1"</source>
        <translation>insert "%1"</translation>
    </message>
    <message>
        <source>alterar "%1"</source>
        <translation>change "%1"</translation>
    </message>
    <message>
        <source>apagar "%1"</source>
        <translation>delete "%1"</translation>
    </message>
    <message>
        <source>recuperar "%1"</source>
        <translation>recover "%1"</translation>
    </message>
</context>
<context>
    <name>TWaveform</name>
    <message>
        <source>o arquivo não tem áudio: %1</source>
        <translation>the file has no audio: %1</translation>
    </message>
    <message>
        <source>formato de amostras de áudio sem suporte: %1</source>
        <translation>unsupported audio sample format: %1</translation>
    </message>
    <message>
        <source>erro ao ler %1: %2</source>
        <translation>error reading %1: %2</translation>
    </message>
    <message>
        <source>não foi possível decodificar o áudio de %1</source>
        <translation>could not decode the audio of %1</translation>
    </message>
</context>
<context>
    <name>TPointNotePanel</name>
    <message>
        <source>inserir o link "%1"</source>
        <translation>insert the link "%1"</translation>
    </message>
    <message>
        <source>alterar o link "%1"</source>
        <translation>change the link "%1"</translation>
    </message>
    <message>
        <source>apagar o link "%1"</source>
        <translation>delete the link "%1"</translation>
    </message>
    <message>
        <source>recuperar o link "%1"</source>
        <translation>recover the link "%1"</translation>
    </message>
    <message>
        <source>inserir a nota "%1"</source>
        <translation>insert the note "%1"</translation>
    </message>
    <message>
        <source>alterar a nota "%1"</source>
        <translation>change the note "%1"</translation>
    </message>
    <message>
        <source>apagar a nota "%1"</source>
        <translation>delete the note "%1"</translation>
    </message>
    <message>
        <source>recuperar a nota "%1"</source>
        <translation>recover the note "%1"</translation>
    </message>
</context>
</TS>
