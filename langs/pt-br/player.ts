<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
    <context>
        <name>TPlayerControl</name>
        <message>
            <location filename="../../src/playback/uPlayerControl.cpp" line="103" />
            <location filename="../../src/playback/uPlayerControl.cpp" line="147" />
            <source>Não foi possível reproduzir(abrir) o arquivo.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uPlayerControl.cpp" line="327" />
            <source>Erro ao executar mídia.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>repetição %1 (até parar)</source>
            <translation>repetição %1 (até parar)</translation>
        </message>
        <message>
            <source>repetição %1 de %2</source>
            <translation>repetição %1 de %2</translation>
        </message>
        <message>
            <source>grupo: vez %1 (até parar)</source>
            <translation>grupo: vez %1 (até parar)</translation>
        </message>
        <message>
            <source>grupo: vez %1 de %2</source>
            <translation>grupo: vez %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>TWorkspacePlayerBasic</name>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerBasic.cpp" line="58" />
            <source>Pasta e Nome do arquivo de mídia sendo executado</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWorkspacePlayerFull</name>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="110" />
            <source>Clique para iniciar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="164" />
            <source>Pasta e Nome do arquivo de mídia sendo executado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="188" />
            <source>Controle do ponto de execução</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="203" />
            <source>Resumir a execução</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="205" />
            <source>Pausar a execução</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="207" />
            <source>Parar a execução</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="209" />
            <source>Posição zero</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="211" />
            <source>Voltar 100 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="213" />
            <source>Avançar um quadro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="215" />
            <source>Próximo arquivo da pasta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="219" />
            <source>Tela cheia/Full screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="221" />
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="416" />
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="444" />
            <source>Destacar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="221" />
            <source>Colocar o player em uma janela separada</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="222" />
            <source>Nota</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="222" />
            <source>Nova nota de posição neste ponto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="235" />
            <source>Controle de volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="425" />
            <source>Player</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="427" />
            <source>Acoplar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Velocidade</source>
            <translation>&amp;Velocidade</translation>
        </message>
        <message>
            <source>Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)</source>
            <translation>Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)</translation>
        </message>
        <message>
            <source>Velocidade</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>,</source>
            <comment>separador decimal da velocidade</comment>
            <translation>,</translation>
        </message>
    </context>
    <context>
        <name>TfrmNOExecInfo</name>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="58" />
            <source>Erro na execução da mídia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Olá!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Não foi possivel executar a mídia selecionada.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Tente o seguinte:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="67" />
            <source>Feche esta mensagem e tente executar o arquivo novamente.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="68" />
            <source>Em Configurações aumente o tempo para resolver o vídeo, até 5 segundos em computadores mais lentos, e tente novamente.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="70" />
            <source>Converta o arquivo para outro formato e tente abri-lo aqui novamente, com um conversor como o de</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="73" />
            <source>Se nada disso resolver, reinicie o programa e não execute mais este arquivo.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="74" />
            <source>Obrigado!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="75" />
            <source>Sem mais</source>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="75" />
            <source>O Desenvolvedor</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TfrmPlayer</name>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="19" />
            <source>Player</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TSpeedControl</name>
        <message>
            <source>Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velocidade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>,</source>
            <comment>separador decimal da velocidade</comment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TWorkspacePlayer</name>
        <message>
            <source>Não foi possível reproduzir(abrir) o arquivo.</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
