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
        <source>  cópia em conflito de %1
</source>
        <translation>  cópia em conflito de %1
</translation>
    </message>
    <message>
        <source>--conflict-copies só vale com --owner</source>
        <translation>--conflict-copies só vale com --owner</translation>
    </message>
    <message>
        <source>uso: quorvel-cli search PASTA CONSULTA... [--json] [--in marks,notes,links,groups] [--owner USUARIO [--conflict-copies]]
  Procura em todos os arquivos de marcas (.mmrk) sob PASTA, nas subpastas também.
  Maiúsculas e acentos não contam (&quot;aula&quot; acha &quot;AULA&quot; e &quot;Aulá&quot;); todas as palavras
  precisam aparecer na mesma marca, grupo, nota ou link; &quot;entre aspas&quot; é uma frase.
  --json     resultado em JSON (formato no README)
  --in       onde procurar: marks, groups, notes, links (separados por vírgula; padrão: todos)
  --owner    só os projetos desse usuário
  --conflict-copies  com --owner, também as cópias em conflito que um programa de
             sincronização deixou dos arquivos desse usuário (sem a opção, ficam de fora)
  Uma cópia em conflito (&quot;Aula1 @ ana.sync-conflict-….mmrk&quot;, &quot;Aula1 @ ana (conflicted
  copy …).mmrk&quot;) é de ana e vem marcada: &quot;cópia em conflito de ana&quot; sob o arquivo
  (&quot;conflictCopy&quot;: true em JSON).
  Só lê: nenhum arquivo é alterado.
Saída: 0 busca feita (com ou sem resultados), 1 pasta não encontrada, 2 erro de uso.
</source>
        <translation>uso: quorvel-cli search PASTA CONSULTA... [--json] [--in marks,notes,links,groups] [--owner USUARIO [--conflict-copies]]
  Procura em todos os arquivos de marcas (.mmrk) sob PASTA, nas subpastas também.
  Maiúsculas e acentos não contam (&quot;aula&quot; acha &quot;AULA&quot; e &quot;Aulá&quot;); todas as palavras
  precisam aparecer na mesma marca, grupo, nota ou link; &quot;entre aspas&quot; é uma frase.
  --json     resultado em JSON (formato no README)
  --in       onde procurar: marks, groups, notes, links (separados por vírgula; padrão: todos)
  --owner    só os projetos desse usuário
  --conflict-copies  com --owner, também as cópias em conflito que um programa de
             sincronização deixou dos arquivos desse usuário (sem a opção, ficam de fora)
  Uma cópia em conflito (&quot;Aula1 @ ana.sync-conflict-….mmrk&quot;, &quot;Aula1 @ ana (conflicted
  copy …).mmrk&quot;) é de ana e vem marcada: &quot;cópia em conflito de ana&quot; sob o arquivo
  (&quot;conflictCopy&quot;: true em JSON).
  Só lê: nenhum arquivo é alterado.
Saída: 0 busca feita (com ou sem resultados), 1 pasta não encontrada, 2 erro de uso.
</translation>
    </message>
    <message>
        <source>uso: quorvel-cli media detect FILE [--silence [--noise -30dB] [--min 0.5]] [--black]
                               [--scenes [--threshold 0.3]] [--json]
                               [--to-project MARCAS.mmrk [--group NOME]]
  --silence       silêncios: abaixo de --noise (dB, padrão -30dB) por --min segundos
                  ou mais (padrão 0.5)
  --black         trechos de imagem preta (0.1 s ou mais)
  --scenes        trocas de cena: quadros com pontuação acima de --threshold (0 a 1,
                  padrão 0.3)
  --json          saída em JSON
  --to-project    os trechos entre os limites achados viram marcas do projeto
                  (&quot;Trecho 001&quot;, &quot;Trecho 002&quot;, ...); uma cópia do arquivo de marcas
                  fica ao lado dele (.bak)
  --group NOME    grupo das marcas novas (padrão &quot;Sugestões&quot;)
Cada linha: tipo, início e fim (hh:mm:ss.mmm), início e fim em ms, pontuação.
Saída: 0 sucesso, 1 falha (nada foi gravado), 2 erro de uso.
</source>
        <translation>uso: quorvel-cli media detect FILE [--silence [--noise -30dB] [--min 0.5]] [--black]
                               [--scenes [--threshold 0.3]] [--json]
                               [--to-project MARCAS.mmrk [--group NOME]]
  --silence       silêncios: abaixo de --noise (dB, padrão -30dB) por --min segundos
                  ou mais (padrão 0.5)
  --black         trechos de imagem preta (0.1 s ou mais)
  --scenes        trocas de cena: quadros com pontuação acima de --threshold (0 a 1,
                  padrão 0.3)
  --json          saída em JSON
  --to-project    os trechos entre os limites achados viram marcas do projeto
                  (&quot;Trecho 001&quot;, &quot;Trecho 002&quot;, ...); uma cópia do arquivo de marcas
                  fica ao lado dele (.bak)
  --group NOME    grupo das marcas novas (padrão &quot;Sugestões&quot;)
Cada linha: tipo, início e fim (hh:mm:ss.mmm), início e fim em ms, pontuação.
Saída: 0 sucesso, 1 falha (nada foi gravado), 2 erro de uso.
</translation>
    </message>
    <message>
        <source>uso: quorvel-cli project check ARQUIVO|PASTA... [--fix-moved PASTA] [--json] [--no-probe]
  Verifica cada projeto (numa PASTA, todos os .mmrk sob ela): links para arquivo, pasta ou
  projeto que não existem mais; links &quot;MARK&quot; para marca que o outro projeto não tem mais;
  marcas e notas depois do fim da mídia (duração lida pelo motor de mídia, sem tocar);
  grupos com nomes que nenhuma marca tem; marcas repetidas num grupo.
  --fix-moved PASTA  procura sob PASTA, pelo nome do arquivo, o alvo que sumiu; com um só
                     candidato o link é reescrito (cópia de segurança .bak antes, gravação
                     atômica); com vários, nada muda e todos são listados
  --json             resultado em JSON
  --no-probe         não lê a duração das mídias
Saída: 0 tudo certo, 1 algo foi apontado (ou não pôde ser gravado), 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project check ARQUIVO|PASTA... [--fix-moved PASTA] [--json] [--no-probe]
  Verifica cada projeto (numa PASTA, todos os .mmrk sob ela): links para arquivo, pasta ou
  projeto que não existem mais; links &quot;MARK&quot; para marca que o outro projeto não tem mais;
  marcas e notas depois do fim da mídia (duração lida pelo motor de mídia, sem tocar);
  grupos com nomes que nenhuma marca tem; marcas repetidas num grupo.
  --fix-moved PASTA  procura sob PASTA, pelo nome do arquivo, o alvo que sumiu; com um só
                     candidato o link é reescrito (cópia de segurança .bak antes, gravação
                     atômica); com vários, nada muda e todos são listados
  --json             resultado em JSON
  --no-probe         não lê a duração das mídias
Saída: 0 tudo certo, 1 algo foi apontado (ou não pôde ser gravado), 2 erro de uso.
</translation>
    </message>
    <message>
        <source>Uso: quorvel-cli store|project|media|search COMANDO ... (quorvel-cli --help mostra a ajuda)
</source>
        <translation>Uso: quorvel-cli store|project|media|search COMANDO ... (quorvel-cli --help mostra a ajuda)
</translation>
    </message>
    <message>
        <source>Uso: quorvel-cli GRUPO COMANDO [ARGUMENTO]...
Lê e grava os arquivos do Quorvel Projects: projetos de marcas (.mmrk),
Logins.inx e Recent.inx.

Grupos:
  store     documentos do armazenamento: seções, cabeçalhos, chaves e valores
  project   projetos de marcas: mostrar como JSON, exportar, importar,
            verificar links, grupos e posições (check), listar os de
            todos os usuários de uma mídia (layers)
  media     arquivos de mídia: achar silêncios, imagem preta e trocas de
            cena, e fazer delas marcas de um projeto (detect)
  search    procura em todos os projetos de marcas sob uma pasta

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
  project   projetos de marcas: mostrar como JSON, exportar, importar,
            verificar links, grupos e posições (check), listar os de
            todos os usuários de uma mídia (layers)
  media     arquivos de mídia: achar silêncios, imagem preta e trocas de
            cena, e fazer delas marcas de um projeto (detect)
  search    procura em todos os projetos de marcas sob uma pasta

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
        <source>uso: quorvel-cli project COMANDO ...
  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON
                            (somente leitura: o arquivo não é gravado)
  layers MIDIA [--json]     lista os projetos de marcas da mídia, um por usuário, com
                            quantas marcas, grupos, notas e links têm; as cópias em
                            conflito de programas de sincronização vêm marcadas e os
                            arquivos ilegíveis com o motivo (somente leitura)
  export ...                exporta um projeto, ou com --layers os de todos os
                            usuários de uma mídia (veja &quot;project export --help&quot;)
  import ...                importa um projeto (veja &quot;project import --help&quot;)
  check ...                 verifica os links, grupos e posições de projetos
                            (veja &quot;project check --help&quot;)
Saída: 0 sucesso, 1 falha (arquivo ilegível), 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project COMANDO ...
  show FILE                 mostra o projeto do arquivo de marcas FILE como JSON
                            (somente leitura: o arquivo não é gravado)
  layers MIDIA [--json]     lista os projetos de marcas da mídia, um por usuário, com
                            quantas marcas, grupos, notas e links têm; as cópias em
                            conflito de programas de sincronização vêm marcadas e os
                            arquivos ilegíveis com o motivo (somente leitura)
  export ...                exporta um projeto, ou com --layers os de todos os
                            usuários de uma mídia (veja &quot;project export --help&quot;)
  import ...                importa um projeto (veja &quot;project import --help&quot;)
  check ...                 verifica os links, grupos e posições de projetos
                            (veja &quot;project check --help&quot;)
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
                                [--out SAIDA] [--media MIDIA] [--layers]
  FILE            arquivo de marcas (.mmrk); só é lido
  --format        webvtt, srt, audacity, ffmetadata, csv, edl ou xspf
                  (sem --format, vale a extensão de --out)
  --group NOME    só as marcas do grupo, na ordem do grupo
  --notes         inclui as notas de posição (não nas listas edl e xspf)
  --out SAIDA     grava em SAIDA (UTF-8); sem --out, escreve na saída padrão
  --media MIDIA   mídia das listas edl e xspf (padrão: a mídia do projeto)
  --layers        os projetos de todos os usuários da mídia de FILE (a mídia ou um dos
                  seus arquivos de marcas), cada marca com o seu dono: webvtt (a voz da
                  legenda, &lt;v ana&gt;) ou csv (a coluna Dono); as cópias em conflito e os
                  arquivos ilegíveis ficam de fora, com um aviso. Nada é gravado ao lado
                  dos projetos
Saída: 0 sucesso, 1 falha, 2 erro de uso.
</source>
        <translation>uso: quorvel-cli project export FILE --format FORMATO [--group NOME] [--notes]
                                [--out SAIDA] [--media MIDIA] [--layers]
  FILE            arquivo de marcas (.mmrk); só é lido
  --format        webvtt, srt, audacity, ffmetadata, csv, edl ou xspf
                  (sem --format, vale a extensão de --out)
  --group NOME    só as marcas do grupo, na ordem do grupo
  --notes         inclui as notas de posição (não nas listas edl e xspf)
  --out SAIDA     grava em SAIDA (UTF-8); sem --out, escreve na saída padrão
  --media MIDIA   mídia das listas edl e xspf (padrão: a mídia do projeto)
  --layers        os projetos de todos os usuários da mídia de FILE (a mídia ou um dos
                  seus arquivos de marcas), cada marca com o seu dono: webvtt (a voz da
                  legenda, &lt;v ana&gt;) ou csv (a coluna Dono); as cópias em conflito e os
                  arquivos ilegíveis ficam de fora, com um aviso. Nada é gravado ao lado
                  dos projetos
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
    <message>
        <source>--in não conhece &quot;%1&quot; (use marks, groups, notes, links)</source>
        <translation>--in não conhece &quot;%1&quot; (use marks, groups, notes, links)</translation>
    </message>
    <message>
        <source>search pede PASTA e CONSULTA</source>
        <translation>search pede PASTA e CONSULTA</translation>
    </message>
    <message>
        <source>a consulta está vazia</source>
        <translation>a consulta está vazia</translation>
    </message>
    <message>
        <source>pasta não encontrada: %1</source>
        <translation>pasta não encontrada: %1</translation>
    </message>
    <message>
        <source>marca</source>
        <translation>marca</translation>
    </message>
    <message>
        <source>grupo</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>nota</source>
        <translation>nota</translation>
    </message>
    <message>
        <source> (nota &quot;%1&quot;)</source>
        <translation> (nota &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--fix-moved pede uma PASTA</source>
        <translation>--fix-moved pede uma PASTA</translation>
    </message>
    <message>
        <source>check pede ARQUIVO ou PASTA</source>
        <translation>check pede ARQUIVO ou PASTA</translation>
    </message>
    <message>
        <source>%1: alterando o link &quot;%2&quot; da nota &quot;%3&quot;: %4 -&gt; %5
</source>
        <translation>%1: alterando o link &quot;%2&quot; da nota &quot;%3&quot;: %4 -&gt; %5
</translation>
    </message>
    <message>
        <source>mídia %1</source>
        <translation>mídia %1</translation>
    </message>
    <message>
        <source>duração da mídia desconhecida: %1</source>
        <translation>duração da mídia desconhecida: %1</translation>
    </message>
    <message>
        <source>%1: ok (%2)
</source>
        <translation>%1: ok (%2)
</translation>
    </message>
    <message>
        <source>%1: %2 problema(s) (%3)
</source>
        <translation>%1: %2 problema(s) (%3)
</translation>
    </message>
    <message>
        <source>      corrigido: %1
</source>
        <translation>      corrigido: %1
</translation>
    </message>
    <message>
        <source>      %1 candidatos, nada foi alterado:
        %2
</source>
        <translation>      %1 candidatos, nada foi alterado:
        %2
</translation>
    </message>
    <message>
        <source>      nenhum candidato em %1
</source>
        <translation>      nenhum candidato em %1
</translation>
    </message>
    <message>
        <source>  cópia de segurança: %1
</source>
        <translation>  cópia de segurança: %1
</translation>
    </message>
    <message>
        <source>  não gravado: %1
</source>
        <translation>  não gravado: %1
</translation>
    </message>
    <message>
        <source>--noise pede um nível em dB, como -30dB</source>
        <translation>--noise pede um nível em dB, como -30dB</translation>
    </message>
    <message>
        <source>--min pede segundos (maior que 0), como 0.5</source>
        <translation>--min pede segundos (maior que 0), como 0.5</translation>
    </message>
    <message>
        <source>--threshold pede um número entre 0 e 1, como 0.3</source>
        <translation>--threshold pede um número entre 0 e 1, como 0.3</translation>
    </message>
    <message>
        <source>--to-project pede um arquivo de marcas</source>
        <translation>--to-project pede um arquivo de marcas</translation>
    </message>
    <message>
        <source>--group pede um nome</source>
        <translation>--group pede um nome</translation>
    </message>
    <message>
        <source>escolha o que procurar: --silence, --black e/ou --scenes</source>
        <translation>escolha o que procurar: --silence, --black e/ou --scenes</translation>
    </message>
    <message>
        <source>--noise e --min valem com --silence</source>
        <translation>--noise e --min valem com --silence</translation>
    </message>
    <message>
        <source>--threshold vale com --scenes</source>
        <translation>--threshold vale com --scenes</translation>
    </message>
    <message>
        <source>--group vale com --to-project</source>
        <translation>--group vale com --to-project</translation>
    </message>
    <message>
        <source>não é um arquivo de marcas (.mmrk): %1</source>
        <translation>não é um arquivo de marcas (.mmrk): %1</translation>
    </message>
    <message>
        <source>nenhum trecho entre os limites achados; o projeto não foi alterado</source>
        <translation>nenhum trecho entre os limites achados; o projeto não foi alterado</translation>
    </message>
    <message>
        <source>marcas criadas: %1, no grupo &quot;%2&quot;</source>
        <translation>marcas criadas: %1, no grupo &quot;%2&quot;</translation>
    </message>
    <message>
        <source>falta o comando (detect)</source>
        <translation>falta o comando (detect)</translation>
    </message>
    <message>
        <source>  mídia: %1
</source>
        <translation>  mídia: %1
</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 resultado(s) em %2 projeto(s)
</source>
        <translation>%1 resultado(s) em %2 projeto(s)
</translation>
    </message>
    <message>
        <source>o módulo de mídia não pôde ser carregado: %1</source>
        <translation>o módulo de mídia não pôde ser carregado: %1</translation>
    </message>
</context>
</TS>
