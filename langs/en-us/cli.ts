<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TQuorvelCommandLine</name>
    <message>
        <location filename="../../src/app/main.cpp" line="+70"/>
        <source>--app-folder pede uma pasta</source>
        <translation>--app-folder needs a folder</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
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
        <translation>Usage: quorvel [OPTION]... [FILE]...
Indexes audio and video files with marks, groups and point notes.

  --app-folder DIR    keeps the settings and Log.log in DIR
  -h, --help          shows this help and exits
  -v, --version       shows the version and exits

FILE is a mark file (.mmrk) or a media file. When the program is already open,
the files go to the open window and this call ends.
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Uso: quorvel [OPÇÃO]... [ARQUIVO]... (quorvel --help mostra as opções)</source>
        <translation>Usage: quorvel [OPTION]... [FILE]... (quorvel --help lists the options)</translation>
    </message>
</context>
<context>
    <name>quorvel-cli</name>
    <message>
        <source>  cópia em conflito de %1
</source>
        <translation>  conflict copy of %1
</translation>
    </message>
    <message>
        <source>--conflict-copies só vale com --owner</source>
        <translation>--conflict-copies works only with --owner</translation>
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
        <translation>usage: quorvel-cli search FOLDER QUERY... [--json] [--in marks,notes,links,groups] [--owner USER [--conflict-copies]]
  Searches every mark file (.mmrk) under FOLDER, subfolders included.
  Letter case and accents do not count (&quot;aula&quot; finds &quot;AULA&quot; and &quot;Aulá&quot;); every word
  must occur in the same mark, group, note or link; &quot;between quotes&quot; is a phrase.
  --json     result as JSON (format in the README)
  --in       where to search: marks, groups, notes, links (comma-separated; default: all)
  --owner    only the projects of that user
  --conflict-copies  with --owner, also the conflict copies that a file synchronisation
             tool left of that user's files (left out without the option)
  A conflict copy (&quot;Aula1 @ ana.sync-conflict-….mmrk&quot;, &quot;Aula1 @ ana (conflicted
  copy …).mmrk&quot;) is ana's and is marked: &quot;conflict copy of ana&quot; under the file
  (&quot;conflictCopy&quot;: true in JSON).
  Reads only: no file is changed.
Exit status: 0 search done (with or without hits), 1 folder not found, 2 usage error.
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
        <translation>usage: quorvel-cli media detect FILE [--silence [--noise -30dB] [--min 0.5]] [--black]
                               [--scenes [--threshold 0.3]] [--json]
                               [--to-project MARKS.mmrk [--group NAME]]
  --silence       silences: below --noise (dB, default -30dB) for --min seconds
                  or more (default 0.5)
  --black         stretches of black picture (0.1 s or more)
  --scenes        scene changes: frames scoring above --threshold (0 to 1,
                  default 0.3)
  --json          output as JSON
  --to-project    the stretches between the boundaries found become marks of the
                  project (&quot;Trecho 001&quot;, &quot;Trecho 002&quot;, ...); a copy of the mark file
                  is kept beside it (.bak)
  --group NAME    group of the new marks (default &quot;Sugestões&quot;)
Each line: kind, start and end (hh:mm:ss.mmm), start and end in ms, score.
Exit status: 0 success, 1 failure (nothing was written), 2 usage error.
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
        <translation>usage: quorvel-cli project check FILE|FOLDER... [--fix-moved FOLDER] [--json] [--no-probe]
  Checks each project (for a FOLDER, every .mmrk under it): links to a file, folder or
  project that no longer exists; &quot;MARK&quot; links to a mark the other project no longer has;
  marks and notes past the end of the media (length read by the media engine, without
  playing); groups naming marks that do not exist; marks listed twice in a group.
  --fix-moved FOLDER  looks under FOLDER, by file name, for a target that is gone; with
                      exactly one candidate the link is rewritten (a .bak backup first,
                      atomic save); with several, nothing changes and all are listed
  --json              result as JSON
  --no-probe          does not read the length of the media
Exit status: 0 all well, 1 something was reported (or could not be saved), 2 usage error.
</translation>
    </message>
    <message>
        <source>Uso: quorvel-cli store|project|media|search COMANDO ... (quorvel-cli --help mostra a ajuda)
</source>
        <translation>Usage: quorvel-cli store|project|media|search COMMAND ... (quorvel-cli --help shows the help)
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
        <translation>Usage: quorvel-cli GROUP COMMAND [ARGUMENT]...
Reads and writes the files of Quorvel Projects: mark projects (.mmrk),
Logins.inx and Recent.inx.

Groups:
  store     store documents: sections, headers, keys and values
  project   mark projects: show as JSON, export, import,
            check links, groups and positions (check), list those of
            every user of a media (layers)
  media     media files: find silences, black picture and scene changes,
            and turn them into marks of a project (detect)
  search    searches every mark project under a folder

  -h, --help      shows this help and exits
  -v, --version   shows the version and exits

&quot;quorvel-cli GROUP --help&quot; lists the commands of a group.
Exit status: 0 success, 1 operation failed, 2 usage error.
</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+108"/>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grupo desconhecido: %1</source>
        <translation>unknown group: %1</translation>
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
        <translation>usage: quorvel-cli store COMMAND ...
  resave FILE [--out OUT]                 loads and saves (into OUT, if given)
  sections FILE                           lists the sections, one per line
  headers FILE SECTION                    lists the headers of the section (exact name)
  read FILE TYPE SECTION HEADER KEY DEFAULT [--no-save]
                                          reads a key (TYPE: str, bool, int, real)
  write FILE TYPE SECTION HEADER KEY VALUE writes a key
  read-mult FILE SECTION HEADER NAME [--key EXTRA] [--no-save]
                                          prints the lines of a multi-line value
  write-mult FILE SECTION HEADER NAME [--key EXTRA]
                                          writes the lines read from standard input
  remove-header FILE SECTION HEADER       removes a header
  remove-section FILE SECTION             removes a section
HEADER &quot;None&quot; means the section itself. With --key the lines are ciphered with the extra key.
Exit status: 0 success, 1 the operation or the save failed, 2 usage error.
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
        <translation>usage: quorvel-cli project COMMAND ...
  show FILE                 shows the project of the mark file FILE as JSON
                            (read only: the file is not written)
  layers MEDIA [--json]     lists the mark projects of the media, one per user, with
                            how many marks, groups, notes and links they hold; conflict
                            copies of sync tools are flagged and unreadable files come
                            with their reason (read only)
  export ...                exports a project, or with --layers those of every user
                            of a media (see &quot;project export --help&quot;)
  import ...                imports into a project (see &quot;project import --help&quot;)
  check ...                 checks the links, groups and positions of projects
                            (see &quot;project check --help&quot;)
Exit status: 0 success, 1 failure (file unreadable), 2 usage error.
</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>show pede FILE</source>
        <translation>show needs FILE</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+59"/>
        <source>arquivo não encontrado: %1</source>
        <translation>file not found: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+2"/>
        <source>não é um arquivo: %1</source>
        <translation>not a file: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+4"/>
        <source>não foi possível ler o arquivo %1: %2</source>
        <translation>could not read the file %1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../src/cli/CliExchange.cpp" line="+6"/>
        <source>não foi possível ler o arquivo %1</source>
        <translation>could not read the file %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>comando desconhecido: %1</source>
        <translation>unknown command: %1</translation>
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
        <translation>usage: quorvel-cli project export FILE --format FORMAT [--group NAME] [--notes]
                                [--out OUTPUT] [--media MEDIA] [--layers]
  FILE            mark file (.mmrk); only read
  --format        webvtt, srt, audacity, ffmetadata, csv, edl or xspf
                  (without --format, the extension of --out decides)
  --group NAME    only the marks of the group, in the group&apos;s order
  --notes         includes the point notes (not in the edl and xspf lists)
  --out OUTPUT    writes into OUTPUT (UTF-8); without --out, to standard output
  --media MEDIA   media of the edl and xspf lists (default: the project&apos;s media)
  --layers        the projects of every user of FILE&apos;s media (the media or one of its
                  mark files), each mark with its owner: webvtt (the cue&apos;s voice,
                  &lt;v ana&gt;) or csv (the column Dono); conflict copies and unreadable
                  files are left out, with a warning. Nothing is written beside the
                  projects
Exit status: 0 success, 1 failure, 2 usage error.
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
        <translation>usage: quorvel-cli project import FILE --from INPUT [--format FORMAT]
  FILE            mark file (.mmrk); created when it does not exist
  --from INPUT    Audacity labels, SubRip (.srt) or WebVTT (.vtt)
  --format        audacity, srt or webvtt (without --format, the extension of INPUT decides)
Ranges become marks, points become point notes. What could not be read and the
names changed are listed; a copy of the mark file is left beside it (.bak).
Exit status: 0 success, 1 failure (nothing was changed), 2 usage error.
</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>argumento a mais: %1</source>
        <translation>one argument too many: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 não leva valor</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>%1 pede um valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+64"/>
        <source>falta FILE</source>
        <translation>FILE is missing</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>formato desconhecido: %1</source>
        <translation>unknown format: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+66"/>
        <source>a extensão de %1 não diz o formato; use --format</source>
        <translation>the extension of %1 does not name the format; use --format</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>falta --format</source>
        <translation>--format is missing</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>não foi possível gravar %1: %2</source>
        <translation>could not write %1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>falta --from</source>
        <translation>--from is missing</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>formato de importação desconhecido: %1</source>
        <translation>unknown import format: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+6"/>
        <source>não foi possível ler %1: %2</source>
        <translation>could not read %1: %2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 é grande demais (%2 bytes; o limite é %3 bytes)</source>
        <translation>%1 is too big (%2 bytes; the limit is %3 bytes)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>importadas: %1 marcas, %2 notas de posição; ignoradas: %3</source>
        <translation>imported: %1 marks, %2 point notes; skipped: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cópia do arquivo anterior: %1</source>
        <translation>copy of the previous file: %1</translation>
    </message>
    <message>
        <source>--in não conhece &quot;%1&quot; (use marks, groups, notes, links)</source>
        <translation>--in does not know &quot;%1&quot; (use marks, groups, notes, links)</translation>
    </message>
    <message>
        <source>search pede PASTA e CONSULTA</source>
        <translation>search needs FOLDER and QUERY</translation>
    </message>
    <message>
        <source>a consulta está vazia</source>
        <translation>the query is empty</translation>
    </message>
    <message>
        <source>pasta não encontrada: %1</source>
        <translation>folder not found: %1</translation>
    </message>
    <message>
        <source>marca</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>grupo</source>
        <translation>group</translation>
    </message>
    <message>
        <source>nota</source>
        <translation>note</translation>
    </message>
    <message>
        <source> (nota &quot;%1&quot;)</source>
        <translation> (note &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>--fix-moved pede uma PASTA</source>
        <translation>--fix-moved needs a FOLDER</translation>
    </message>
    <message>
        <source>check pede ARQUIVO ou PASTA</source>
        <translation>check needs a FILE or FOLDER</translation>
    </message>
    <message>
        <source>%1: alterando o link &quot;%2&quot; da nota &quot;%3&quot;: %4 -&gt; %5
</source>
        <translation>%1: changing the link &quot;%2&quot; of the note &quot;%3&quot;: %4 -&gt; %5
</translation>
    </message>
    <message>
        <source>mídia %1</source>
        <translation>media %1</translation>
    </message>
    <message>
        <source>duração da mídia desconhecida: %1</source>
        <translation>media length unknown: %1</translation>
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
        <translation>%1: %2 problem(s) (%3)
</translation>
    </message>
    <message>
        <source>      corrigido: %1
</source>
        <translation>      fixed: %1
</translation>
    </message>
    <message>
        <source>      %1 candidatos, nada foi alterado:
        %2
</source>
        <translation>      %1 candidates, nothing was changed:
        %2
</translation>
    </message>
    <message>
        <source>      nenhum candidato em %1
</source>
        <translation>      no candidate in %1
</translation>
    </message>
    <message>
        <source>  cópia de segurança: %1
</source>
        <translation>  backup copy: %1
</translation>
    </message>
    <message>
        <source>  não gravado: %1
</source>
        <translation>  not written: %1
</translation>
    </message>
    <message>
        <source>--noise pede um nível em dB, como -30dB</source>
        <translation>--noise needs a level in dB, such as -30dB</translation>
    </message>
    <message>
        <source>--min pede segundos (maior que 0), como 0.5</source>
        <translation>--min needs seconds (more than 0), such as 0.5</translation>
    </message>
    <message>
        <source>--threshold pede um número entre 0 e 1, como 0.3</source>
        <translation>--threshold needs a number between 0 and 1, such as 0.3</translation>
    </message>
    <message>
        <source>--to-project pede um arquivo de marcas</source>
        <translation>--to-project needs a mark file</translation>
    </message>
    <message>
        <source>--group pede um nome</source>
        <translation>--group needs a name</translation>
    </message>
    <message>
        <source>escolha o que procurar: --silence, --black e/ou --scenes</source>
        <translation>choose what to look for: --silence, --black and/or --scenes</translation>
    </message>
    <message>
        <source>--noise e --min valem com --silence</source>
        <translation>--noise and --min go with --silence</translation>
    </message>
    <message>
        <source>--threshold vale com --scenes</source>
        <translation>--threshold goes with --scenes</translation>
    </message>
    <message>
        <source>--group vale com --to-project</source>
        <translation>--group goes with --to-project</translation>
    </message>
    <message>
        <source>não é um arquivo de marcas (.mmrk): %1</source>
        <translation>not a mark file (.mmrk): %1</translation>
    </message>
    <message>
        <source>nenhum trecho entre os limites achados; o projeto não foi alterado</source>
        <translation>no excerpt between the limits found; the project was not changed</translation>
    </message>
    <message>
        <source>marcas criadas: %1, no grupo &quot;%2&quot;</source>
        <translation>marks created: %1, in the group &quot;%2&quot;</translation>
    </message>
    <message>
        <source>falta o comando (detect)</source>
        <translation>the command is missing (detect)</translation>
    </message>
    <message>
        <source>  mídia: %1
</source>
        <translation>  media: %1
</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 resultado(s) em %2 projeto(s)
</source>
        <translation>%1 result(s) in %2 project(s)
</translation>
    </message>
    <message>
        <source>o módulo de mídia não pôde ser carregado: %1</source>
        <translation>the media module could not be loaded: %1</translation>
    </message>
</context>
</TS>
