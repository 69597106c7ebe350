<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TAcompanhaPanel</name>
    <message>
        <source>%1 (de %2)</source>
        <translation>%1 (de %2)</translation>
    </message>
</context>
<context>
    <name>TLayersPanel</name>
    <message>
        <source>Cor da camada</source>
        <translation>Cor da camada</translation>
    </message>
    <message>
        <source>A cor da camada selecionada na linha do tempo</source>
        <translation>A cor da camada selecionada na linha do tempo</translation>
    </message>
    <message>
        <source>Da camada</source>
        <translation>Da camada</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Marcas, grupos e notas da camada</source>
        <translation>Marcas, grupos e notas da camada</translation>
    </message>
    <message>
        <source>Camadas</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Texto do item da camada</source>
        <translation>Texto do item da camada</translation>
    </message>
    <message>
        <source>Reproduzir</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Toca a marca ou o grupo escolhido (uma nota: a partir da sua posição)</source>
        <translation>Toca a marca ou o grupo escolhido (uma nota: a partir da sua posição)</translation>
    </message>
    <message>
        <source>Copiar para o meu projeto</source>
        <translation>Copiar para o meu projeto</translation>
    </message>
    <message>
        <source>Escolha um arquivo de mídia: as marcas que outras pessoas têm para ele aparecem aqui, para ver na linha do tempo.</source>
        <translation>Escolha um arquivo de mídia: as marcas que outras pessoas têm para ele aparecem aqui, para ver na linha do tempo.</translation>
    </message>
    <message>
        <source>Nenhuma outra pessoa tem marcas para esta mídia nesta pasta.</source>
        <translation>Nenhuma outra pessoa tem marcas para esta mídia nesta pasta.</translation>
    </message>
    <message>
        <source>Marcas de outras pessoas para esta mídia. As marcadas aparecem na linha do tempo, sob as suas; nada delas é gravado.</source>
        <translation>Marcas de outras pessoas para esta mídia. As marcadas aparecem na linha do tempo, sob as suas; nada delas é gravado.</translation>
    </message>
    <message>
        <source>lendo…</source>
        <translation>lendo…</translation>
    </message>
    <message>
        <source>aguardando o fim de uma gravação</source>
        <translation>aguardando o fim de uma gravação</translation>
    </message>
    <message>
        <source>marcas: %1, notas: %2</source>
        <translation>marcas: %1, notas: %2</translation>
    </message>
    <message>
        <source>não pode ser mostrada: %1</source>
        <translation>não pode ser mostrada: %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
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
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>marcas: %1</source>
        <translation>marcas: %1</translation>
    </message>
    <message>
        <source>Marca "%1" de %2, de %3 a %4</source>
        <translation>Marca "%1" de %2, de %3 a %4</translation>
    </message>
    <message>
        <source>Grupo "%1" de %2: %3</source>
        <translation>Grupo "%1" de %2: %3</translation>
    </message>
    <message>
        <source>Nota "%1" de %2, em %3</source>
        <translation>Nota "%1" de %2, em %3</translation>
    </message>
    <message>
        <source>links: %1</source>
        <translation>links: %1</translation>
    </message>
    <message>
        <source>Copia o item escolhido para o seu projeto aberto (pode ser desfeito)</source>
        <translation>Copia o item escolhido para o seu projeto aberto (pode ser desfeito)</translation>
    </message>
    <message>
        <source>Abra ou crie o seu projeto desta mídia para copiar para ele.</source>
        <translation>Abra ou crie o seu projeto desta mídia para copiar para ele.</translation>
    </message>
    <message>
        <source>copiar a marca "%1" de %2</source>
        <translation>copiar a marca "%1" de %2</translation>
    </message>
    <message>
        <source>copiar o grupo "%1" de %2</source>
        <translation>copiar o grupo "%1" de %2</translation>
    </message>
    <message>
        <source>copiar a nota "%1" de %2</source>
        <translation>copiar a nota "%1" de %2</translation>
    </message>
    <message>
        <source>Nada foi copiado: o item não existe mais na camada.</source>
        <translation>Nada foi copiado: o item não existe mais na camada.</translation>
    </message>
</context>
<context>
    <name>TProjectLayers</name>
    <message>
        <source> (cópia em conflito)</source>
        <translation> (cópia em conflito)</translation>
    </message>
    <message>
        <source>o arquivo não existe mais</source>
        <translation>o arquivo não existe mais</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>não foi possível ler o arquivo: %1</source>
        <translation>não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>não é um arquivo de marcas</source>
        <translation>não é um arquivo de marcas</translation>
    </message>
</context>
<context>
    <name>TTimelineView</name>
    <message>
        <source>%1: nota %2
%3</source>
        <translation>%1: nota %2
%3</translation>
    </message>
    <message>
        <source>%1: %2
%3 a %4</source>
        <translation>%1: %2
%3 a %4</translation>
    </message>
</context>
<context>
    <name>TfrmProjetos</name>
    <message>
        <source>Camadas</source>
        <translation>Camadas</translation>
    </message>
</context>
</TS>
