<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>TPlayerControl</name>
        <message>
            <location filename="../../src/playback/uPlayerControl.cpp" line="103" />
            <location filename="../../src/playback/uPlayerControl.cpp" line="147" />
            <source>Não foi possível reproduzir(abrir) o arquivo.</source>
            <translation>Could not play (open) the file.</translation>
        </message>
        <message>
            <location filename="../../src/playback/uPlayerControl.cpp" line="327" />
            <source>Erro ao executar mídia.</source>
            <translation>Error while playing media.</translation>
        </message>
        <message>
            <source>repetição %1 (até parar)</source>
            <translation>repeat %1 (until stopped)</translation>
        </message>
        <message>
            <source>repetição %1 de %2</source>
            <translation>repeat %1 of %2</translation>
        </message>
        <message>
            <source>grupo: vez %1 (até parar)</source>
            <translation>group: round %1 (until stopped)</translation>
        </message>
        <message>
            <source>grupo: vez %1 de %2</source>
            <translation>group: round %1 of %2</translation>
        </message>
    </context>
    <context>
        <name>TWorkspacePlayerBasic</name>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerBasic.cpp" line="58" />
            <source>Pasta e Nome do arquivo de mídia sendo executado</source>
            <translation>Folder and name of the media file playing</translation>
        </message>
    </context>
    <context>
        <name>TWorkspacePlayerFull</name>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="110" />
            <source>Clique para iniciar</source>
            <translation>Click to start</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="164" />
            <source>Pasta e Nome do arquivo de mídia sendo executado</source>
            <translation>Folder and name of the media file playing</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="188" />
            <source>Controle do ponto de execução</source>
            <translation>Play position</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="203" />
            <source>Resumir a execução</source>
            <translation>Resume playing</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="205" />
            <source>Pausar a execução</source>
            <translation>Pause</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="207" />
            <source>Parar a execução</source>
            <translation>Stop</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="209" />
            <source>Posição zero</source>
            <translation>Back to the start</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="211" />
            <source>Voltar 100 ms</source>
            <translation>Back 100 ms</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="213" />
            <source>Avançar um quadro</source>
            <translation>One frame forward</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="215" />
            <source>Próximo arquivo da pasta</source>
            <translation>Next file of the folder</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="219" />
            <source>Tela cheia/Full screen</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="221" />
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="416" />
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="444" />
            <source>Destacar</source>
            <translation>Detach</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="221" />
            <source>Colocar o player em uma janela separada</source>
            <translation>Put the player in a separate window</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="222" />
            <source>Nota</source>
            <translation>Note</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="222" />
            <source>Nova nota de posição neste ponto</source>
            <translation>New point note at this position</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="235" />
            <source>Controle de volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="425" />
            <source>Player</source>
            <translation>Player</translation>
        </message>
        <message>
            <location filename="../../src/playback/uWorkspacePlayerFull.cpp" line="427" />
            <source>Acoplar</source>
            <translation>Dock</translation>
        </message>
        <message>
            <source>&amp;Velocidade</source>
            <translation>&amp;Speed</translation>
        </message>
        <message>
            <source>Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)</source>
            <translation>Playback speed, keeping the pitch (keys - and +, = back to normal)</translation>
        </message>
        <message>
            <source>Velocidade</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>,</source>
            <comment>separador decimal da velocidade</comment>
            <translation>.</translation>
        </message>
    </context>
    <context>
        <name>TfrmNOExecInfo</name>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="58" />
            <source>Erro na execução da mídia</source>
            <translation>Error playing the media</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Olá!</source>
            <translation>Hello!</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Não foi possivel executar a mídia selecionada.</source>
            <translation>The selected media could not be played.</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="66" />
            <source>Tente o seguinte:</source>
            <translation>Try the following:</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="67" />
            <source>Feche esta mensagem e tente executar o arquivo novamente.</source>
            <translation>Close this message and try to play the file again.</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="68" />
            <source>Em Configurações aumente o tempo para resolver o vídeo, até 5 segundos em computadores mais lentos, e tente novamente.</source>
            <translation>In the settings raise the time to resolve the video, up to 5 seconds on slower computers, and try again.</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="70" />
            <source>Converta o arquivo para outro formato e tente abri-lo aqui novamente, com um conversor como o de</source>
            <translation>Convert the file to another format and try to open it here again, with a converter such as</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="73" />
            <source>Se nada disso resolver, reinicie o programa e não execute mais este arquivo.</source>
            <translation>If none of this helps, restart the program and do not play this file again.</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="74" />
            <source>Obrigado!</source>
            <translation>Thank you!</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="75" />
            <source>Sem mais</source>
            <translation>Regards</translation>
        </message>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="75" />
            <source>O Desenvolvedor</source>
            <translation>The Developer</translation>
        </message>
    </context>
    <context>
        <name>TfrmPlayer</name>
        <message>
            <location filename="../../src/playback/ufrmPlayer.cpp" line="19" />
            <source>Player</source>
            <translation>Player</translation>
        </message>
    </context>
    <context>
        <name>TSpeedControl</name>
        <message>
            <source>Velocidade de execução, mantendo o tom (teclas - e +, = volta ao normal)</source>
            <translation>Playback speed, keeping the pitch (keys - and +, = back to normal)</translation>
        </message>
        <message>
            <source>Velocidade</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>,</source>
            <comment>separador decimal da velocidade</comment>
            <translation>.</translation>
        </message>
    </context>
    <context>
        <name>TWorkspacePlayer</name>
        <message>
            <source>Não foi possível reproduzir(abrir) o arquivo.</source>
            <translation>Could not play (open) the file.</translation>
        </message>
    </context>
</TS>
