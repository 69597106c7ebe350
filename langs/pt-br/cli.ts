<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_BR">
<context>
    <name>TQuorvelCommandLine</name>
    <message>
        <location filename="../../src/app/main.cpp" line="+70"/>
        <source>--app-folder pede uma pasta</source>
        <translation>--app-folder pede uma pasta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>opção desconhecida: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Uso: quorvel [OPÇÃO]... [ARQUIVO]...
Indexa arquivos de áudio e vídeo com marcas, grupos e notas de ponto.

  --app-folder PASTA  guarda as configurações e o Log.log em PASTA
  -h, --help          mostra esta ajuda e sai
  -v, --version       mostra a versão e sai

ARQUIVO é um arquivo de marcas (.mmrk) ou de mídia. Com o programa já aberto,
os arquivos vão para a janela aberta e esta chamada termina.
</source>
        <translation>Uso: quorvel [OPÇÃO]... [ARQUIVO]...
Indexa arquivos de áudio e vídeo com marcas, grupos e notas de ponto.

  --app-folder PASTA  guarda as configurações e o Log.log em PASTA
  -h, --help          mostra esta ajuda e sai
  -v, --version       mostra a versão e sai

ARQUIVO é um arquivo de marcas (.mmrk) ou de mídia. Com o programa já aberto,
os arquivos vão para a janela aberta e esta chamada termina.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Uso: quorvel [OPÇÃO]... [ARQUIVO]... (quorvel --help mostra as opções)</source>
        <translation>Uso: quorvel [OPÇÃO]... [ARQUIVO]... (quorvel --help mostra as opções)</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <location filename="../../src/cli/CliMain.cpp" line="+23"/>
        <source>Uso: quorvel-cli store|project COMANDO ... (quorvel-cli --help mostra a ajuda)
</source>
        <translation>Uso: quorvel-cli store|project COMANDO ... (quorvel-cli --help mostra a ajuda)
</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Uso: quorvel-cli GRUPO COMANDO [ARGUMENTO]...
Lê e grava os arquivos do Quorvel Projects: projetos de marcas (.mmrk),
Logins.inx e Recent.inx.

Grupos:
  store     documentos do armazenamento: seções, cabeçalhos, chaves e valores
  project   projetos de marcas: mostrar como JSON, exportar, importar

  -h, --help      mostra esta ajuda e sai
  -v, --version   mostra a versão e sai

&quot;quorvel-cli GRUPO --help&quot; lista os comandos de um grupo.
Saída: 0 sucesso, 1 falha da operação, 2 erro de uso.
</source>
        <translation>Uso: quorvel-cli GRUPO COMANDO [ARGUMENTO]...
Lê e grava os arquivos do Quorvel Projects: projetos de marcas (.mmrk),
Logins.inx e Recent.inx.

Grupos:
  store     documentos do armazenamento: seções, cabeçalhos, chaves e valores
  project   projetos de marcas: mostrar como JSON, exportar, importar

  -h, --help      mostra esta ajuda e sai
  -v, --version   mostra a versão e sai

&quot;quorvel-cli GRUPO --help&quot; lista os comandos de um grupo.
Saída: 0 sucesso, 1 falha da operação, 2 erro de uso.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+108"/>
        <source>opção desconhecida: %1</source>
        <translation>opção desconhecida: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grupo desconhecido: %1</source>
        <translation>grupo desconhecido: %1</translation>
    </message>
    <message>
        <location filename="../../src/cli/CliStore.cpp" line="+17"/>
        <source>uso: quorvel-cli store COMANDO ...
  resave FILE [--out OUT]                 carrega e grava (em OUT, se dado)
  sections FILE                           lista as seções, uma por linha
  headers FILE SECTION                    lista os cabeçalhos da seção (nome exato)
  read FILE TYPE SECTION HEADER KEY DEFAULT [--no-save]
                                          lê uma chave (TYPE: str, bool, int, real)
  write FILE TYPE SECTION HEADER KEY VALUE grava uma chave
  read-mult FILE SECTION HEADER NAME [--key EXTRA] [--no-save]
                                          escreve as linhas de um valor de várias linhas
  write-mult FILE SECTION HEADER NAME [--key EXTRA]
                                          grava as linhas lidas da entrada padrão
  remove-header FILE SECTION HEADER       remove um cabeçalho
  remove-section FILE SECTION             remove uma seção
HEADER &quot;None&quot; indica a própria seção. Com --key as linhas são cifradas com a chave extra.
Saída: 0 sucesso, 1 falha da operação ou da gravação, 2 erro de uso.
</source>
        <translation>uso: quorvel-cli store COMANDO ...
  resave FILE [--out OUT]                 carrega e grava (em OUT, se dado)
  sections FILE                           lista as seções, uma por linha
  headers FILE SECTION                    lista os cabeçalhos da seção (nome exato)
  read FILE TYPE SECTION HEADER KEY DEFAULT [--no-save]
                                          lê uma chave (TYPE: str, bool, int, real)
  write FILE TYPE SECTION HEADER KEY VALUE grava uma chave
  read-mult FILE SECTION HEADER NAME [--key EXTRA] [--no-save]
                                          escreve as linhas de um valor de várias linhas
  write-mult FILE SECTION HEADER NAME [--key EXTRA]
                                          grava as linhas lidas da entrada padrão
  remove-header FILE SECTION HEADER       remove um cabeçalho
  remove-section FILE SECTION             remove uma seção
HEADER &quot;None&quot; indica a própria seção. Com --key as linhas são cifradas com a chave extra.
Saída: 0 sucesso, 1 falha da operação ou da gravação, 2 erro de uso.
</translation>
    </message>
    <message>
        <location filename="../../src/cli/CliProject.cpp" line="+17"/>
        <source>uso: quorvel-cli project COMANDO ...
  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON
                            (somente leitura: o arquivo não é gravado)
  export ...                exporta um projeto (veja &quot;project export --help&quot;)
  import ...                importa um projeto (veja &quot;project import --help&quot;)
Saída: 0 sucesso, 1 falha (arquivo ilegível), 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project COMANDO ...
  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON
                            (somente leitura: o arquivo não é gravado)
  export ...                exporta um projeto (veja &quot;project export --help&quot;)
  import ...                importa um projeto (veja &quot;project import --help&quot;)
Saída: 0 sucesso, 1 falha (arquivo ilegível), 2 erro de uso.
</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>show pede FILE</source>
        <translation>show pede FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+59"/>
        <source>arquivo não encontrado: %1</source>
        <translation>arquivo não encontrado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+2"/>
        <source>não é um arquivo: %1</source>
        <translation>não é um arquivo: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+4"/>
        <source>não foi possível ler o arquivo %1: %2</source>
        <translation>não foi possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+6"/>
        <source>não foi possível ler o arquivo %1</source>
        <translation>não foi possível ler o arquivo %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>comando desconhecido: %1</source>
        <translation>comando desconhecido: %1</translation>
    </message>
    <message>
        <location filename="../../src/cli/CliExchange.cpp" line="-163"/>
        <source>uso: quorvel-cli project export FILE --format FORMATO [--group NOME] [--notes]
                                [--out SAIDA] [--media MIDIA]
  FILE            arquivo de marcas (.mmrk); só é lido
  --format        webvtt, srt, audacity, ffmetadata, csv, edl ou xspf
                  (sem --format, vale a extensão de --out)
  --group NOME    só as marcas do grupo, na ordem do grupo
  --notes         inclui as notas de posição (não nas listas edl e xspf)
  --out SAIDA     grava em SAIDA (UTF-8); sem --out, escreve na saída padrão
  --media MIDIA   mídia das listas edl e xspf (padrão: a mídia do projeto)
Saída: 0 sucesso, 1 falha, 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project export FILE --format FORMATO [--group NOME] [--notes]
                                [--out SAIDA] [--media MIDIA]
  FILE            arquivo de marcas (.mmrk); só é lido
  --format        webvtt, srt, audacity, ffmetadata, csv, edl ou xspf
                  (sem --format, vale a extensão de --out)
  --group NOME    só as marcas do grupo, na ordem do grupo
  --notes         inclui as notas de posição (não nas listas edl e xspf)
  --out SAIDA     grava em SAIDA (UTF-8); sem --out, escreve na saída padrão
  --media MIDIA   mídia das listas edl e xspf (padrão: a mídia do projeto)
Saída: 0 sucesso, 1 falha, 2 erro de uso.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>uso: quorvel-cli project import FILE --from ENTRADA [--format FORMATO]
  FILE            arquivo de marcas (.mmrk); criado quando não existe
  --from ENTRADA  rótulos do Audacity, SubRip (.srt) ou WebVTT (.vtt)
  --format        audacity, srt ou webvtt (sem --format, vale a extensão de ENTRADA)
Intervalos viram marcas, pontos viram notas de posição. O que não pôde ser lido e os
nomes trocados são listados; uma cópia do arquivo de marcas fica ao lado dele (.bak).
Saída: 0 sucesso, 1 falha (nada foi alterado), 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project import FILE --from ENTRADA [--format FORMATO]
  FILE            arquivo de marcas (.mmrk); criado quando não existe
  --from ENTRADA  rótulos do Audacity, SubRip (.srt) ou WebVTT (.vtt)
  --format        audacity, srt ou webvtt (sem --format, vale a extensão de ENTRADA)
Intervalos viram marcas, pontos viram notas de posição. O que não pôde ser lido e os
nomes trocados são listados; uma cópia do arquivo de marcas fica ao lado dele (.bak).
Saída: 0 sucesso, 1 falha (nada foi alterado), 2 erro de uso.
</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>argumento a mais: %1</source>
        <translation>argumento a mais: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 não leva valor</source>
        <translation>%1 não leva valor</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>%1 pede um valor</source>
        <translation>%1 pede um valor</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+64"/>
        <source>falta FILE</source>
        <translation>falta FILE</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>formato desconhecido: %1</source>
        <translation>formato desconhecido: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <source>a extensão de %1 não diz o formato; use --format</source>
        <translation>a extensão de %1 não diz o formato; use --format</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>falta --format</source>
        <translation>falta --format</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>aviso: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>falta --from</source>
        <translation>falta --from</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>formato de importação desconhecido: %1</source>
        <translation>formato de importação desconhecido: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>não foi possível ler %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 é grande demais (%2 bytes; o limite é %3 bytes)</source>
        <translation>%1 é grande demais (%2 bytes; o limite é %3 bytes)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>importadas: %1 marcas, %2 notas de posição; ignoradas: %3</source>
        <translation>importadas: %1 marcas, %2 notas de posição; ignoradas: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cópia do arquivo anterior: %1</source>
        <translation>cópia do arquivo anterior: %1</translation>
    </message>
</context>
</TS>
