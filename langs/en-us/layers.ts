<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TAcompanhaPanel</name>
    <message>
        <source>%1 (de %2)</source>
        <translation>%1 (by %2)</translation>
    </message>
</context>
<context>
    <name>TLayersPanel</name>
    <message>
        <source>Cor da camada</source>
        <translation>Layer colour</translation>
    </message>
    <message>
        <source>A cor da camada selecionada na linha do tempo</source>
        <translation>The colour of the selected layer on the timeline</translation>
    </message>
    <message>
        <source>Da camada</source>
        <translation>In the layer</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Marcas, grupos e notas da camada</source>
        <translation>The layer's marks, groups and notes</translation>
    </message>
    <message>
        <source>Camadas</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Texto do item da camada</source>
        <translation>Text of the layer's item</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Toca a marca ou o grupo escolhido (uma nota: a partir da sua posição)</source>
        <translation>Plays the chosen mark or group (a note: from its position)</translation>
    </message>
    <message>
        <source>Copiar para o meu projeto</source>
        <translation>Copy into my project</translation>
    </message>
    <message>
        <source>Escolha um arquivo de mídia: as marcas que outras pessoas têm para ele aparecem aqui, para ver na linha do tempo.</source>
        <translation>Choose a media file: the marks other people keep for it appear here, to be seen on the timeline.</translation>
    </message>
    <message>
        <source>Nenhuma outra pessoa tem marcas para esta mídia nesta pasta.</source>
        <translation>Nobody else has marks for this media in this folder.</translation>
    </message>
    <message>
        <source>Marcas de outras pessoas para esta mídia. As marcadas aparecem na linha do tempo, sob as suas; nada delas é gravado.</source>
        <translation>Other people's marks for this media. The checked ones appear on the timeline, under yours; nothing of theirs is written.</translation>
    </message>
    <message>
        <source>lendo…</source>
        <translation>reading…</translation>
    </message>
    <message>
        <source>aguardando o fim de uma gravação</source>
        <translation>waiting for a save to finish</translation>
    </message>
    <message>
        <source>marcas: %1, notas: %2</source>
        <translation>marks: %1, notes: %2</translation>
    </message>
    <message>
        <source>não pode ser mostrada: %1</source>
        <translation>cannot be shown: %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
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
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>marcas: %1</source>
        <translation>marks: %1</translation>
    </message>
    <message>
        <source>Marca "%1" de %2, de %3 a %4</source>
        <translation>Mark "%1" by %2, from %3 to %4</translation>
    </message>
    <message>
        <source>Grupo "%1" de %2: %3</source>
        <translation>Group "%1" by %2: %3</translation>
    </message>
    <message>
        <source>Nota "%1" de %2, em %3</source>
        <translation>Note "%1" by %2, at %3</translation>
    </message>
    <message>
        <source>links: %1</source>
        <translation>links: %1</translation>
    </message>
    <message>
        <source>Copia o item escolhido para o seu projeto aberto (pode ser desfeito)</source>
        <translation>Copies the chosen item into your open project (it can be undone)</translation>
    </message>
    <message>
        <source>Abra ou crie o seu projeto desta mídia para copiar para ele.</source>
        <translation>Open or create your project of this media to copy into it.</translation>
    </message>
    <message>
        <source>copiar a marca "%1" de %2</source>
        <translation>copy the mark "%1" by %2</translation>
    </message>
    <message>
        <source>copiar o grupo "%1" de %2</source>
        <translation>copy the group "%1" by %2</translation>
    </message>
    <message>
        <source>copiar a nota "%1" de %2</source>
        <translation>copy the note "%1" by %2</translation>
    </message>
    <message>
        <source>Nada foi copiado: o item não existe mais na camada.</source>
        <translation>Nothing was copied: the item is no longer in the layer.</translation>
    </message>
</context>
<context>
    <name>TProjectLayers</name>
    <message>
        <source> (cópia em conflito)</source>
        <translation> (conflict copy)</translation>
    </message>
    <message>
        <source>o arquivo não existe mais</source>
        <translation>the file no longer exists</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo: %1</source>
        <translation>the file could not be read: %1</translation>
    </message>
    <message>
        <source>não é um arquivo de marcas</source>
        <translation>it is not a mark file</translation>
    </message>
</context>
<context>
    <name>TTimelineView</name>
    <message>
        <source>%1: nota %2
%3</source>
        <translation>%1: note %2
%3</translation>
    </message>
    <message>
        <source>%1: %2
%3 a %4</source>
        <translation>%1: %2
%3 to %4</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>Camadas</source>
        <translation>Layers</translation>
    </message>
</context>
</TS>
