// quorvel-cli project export / import: exchange of marks and point notes with other tools.
#include <cstdio>

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "CliCommands.h"
#include "common/uTextFile.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"

namespace {

const char *const kExportUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project export FILE --format FORMATO [--group NOME] [--notes]\n"
    "                                [--out SAIDA] [--media MIDIA] [--layers]\n"
    "  FILE            arquivo de marcas (.mmrk); só é lido\n"
    "  --format        webvtt, srt, audacity, ffmetadata, csv, edl ou xspf\n"
    "                  (sem --format, vale a extensão de --out)\n"
    "  --group NOME    só as marcas do grupo, na ordem do grupo\n"
    "  --notes         inclui as notas de posição (não nas listas edl e xspf)\n"
    "  --out SAIDA     grava em SAIDA (UTF-8); sem --out, escreve na saída padrão\n"
    "  --media MIDIA   mídia das listas edl e xspf (padrão: a mídia do projeto)\n"
    "  --layers        os projetos de todos os usuários da mídia de FILE (a mídia ou um dos\n"
    "                  seus arquivos de marcas), cada marca com o seu dono: webvtt (a voz da\n"
    "                  legenda, <v ana>) ou csv (a coluna Dono); as cópias em conflito e os\n"
    "                  arquivos ilegíveis ficam de fora, com um aviso. Nada é gravado ao lado\n"
    "                  dos projetos\n"
    "Saída: 0 sucesso, 1 falha, 2 erro de uso.\n");

const char *const kImportUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project import FILE --from ENTRADA [--format FORMATO]\n"
    "  FILE            arquivo de marcas (.mmrk); criado quando não existe\n"
    "  --from ENTRADA  rótulos do Audacity, SubRip (.srt) ou WebVTT (.vtt)\n"
    "  --format        audacity, srt ou webvtt (sem --format, vale a extensão de ENTRADA)\n"
    "Intervalos viram marcas, pontos viram notas de posição. O que não pôde ser lido e os\n"
    "nomes trocados são listados; uma cópia do arquivo de marcas fica ao lado dele (.bak).\n"
    "Saída: 0 sucesso, 1 falha (nada foi alterado), 2 erro de uso.\n");

// The text goes in as an argument and not as the format, so a "%" in a file name is printed as it
// is.
void Err(const QString &aText)
{
    std::fprintf(stderr, "%s\n", aText.toUtf8().constData());
}

// For results the user asked for, such as the import report; warnings and errors go through Err.
void Out(const QString &aText)
{
    std::fprintf(stdout, "%s\n", aText.toUtf8().constData());
}

int Usage(const char *aUsage, const QString &aCommand, const QString &aProblem)
{
    if (!aProblem.isEmpty())
        Err(QStringLiteral("quorvel-cli project %1: %2").arg(aCommand, aProblem));
    std::fputs(CliTr(aUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

// True when both names reach the same file (links and other spellings included).
bool SameFile(const QString &aOne, const QString &aOther)
{
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(aOne).constData(), &a) != 0 || ::stat(QFile::encodeName(aOther).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// For failures after the command line was accepted: no help text, and exit code 1 where Usage
// gives 2.
int Fail(const QString &aCommand, const QString &aMessage)
{
    Err(QStringLiteral("quorvel-cli project %1: %2").arg(aCommand, aMessage));
    return kCliFailed;
}

struct TArgs
{
    QString File;
    QString Format;
    QString Group;
    QString Out;
    QString Media;
    QString From;
    bool Notes = false;
    bool Layers = false;
    bool Help = false;
    QString Problem;
};

// Options take their value from the next argument or after "=" (--format=srt).
TArgs ParseArgs(const QStringList &aArgs, const QStringList &aValued, const QStringList &aFlags)
{
    TArgs a;
    for (qsizetype i = 0; i < aArgs.size() && a.Problem.isEmpty(); ++i) {
        QString arg = aArgs.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            a.Help = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            if (!a.File.isEmpty())
                a.Problem = QCoreApplication::translate("quorvel-cli", "argumento a mais: %1").arg(arg);
            else
                a.File = arg;
            continue;
        }
        QString value;
        bool hasValue = false;
        const qsizetype eq = arg.indexOf(u'=');
        if (eq > 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
            hasValue = true;
        }
        const QString name = arg.mid(2);
        if (aFlags.contains(name)) {
            if (hasValue)
                a.Problem = QCoreApplication::translate("quorvel-cli", "%1 não leva valor").arg(arg);
            else if (name == QLatin1String("notes"))
                a.Notes = true;
            else if (name == QLatin1String("layers"))
                a.Layers = true;
            continue;
        }
        if (!aValued.contains(name)) {
            a.Problem = QCoreApplication::translate("quorvel-cli", "opção desconhecida: %1").arg(arg);
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= aArgs.size()) {
                a.Problem = QCoreApplication::translate("quorvel-cli", "%1 pede um valor").arg(arg);
                continue;
            }
            value = aArgs.at(++i);
        }
        if (value.isEmpty()) {
            a.Problem = QCoreApplication::translate("quorvel-cli", "%1 pede um valor").arg(arg);
            continue;
        }
        if (name == QLatin1String("format"))
            a.Format = value;
        else if (name == QLatin1String("group"))
            a.Group = value;
        else if (name == QLatin1String("out"))
            a.Out = value;
        else if (name == QLatin1String("media"))
            a.Media = value;
        else if (name == QLatin1String("from"))
            a.From = value;
    }
    return a;
}

// project export FILE --layers: every user's project of FILE's media in one document, each
// entry with its owner. The mark files are only read.
int ExportLayers(const TArgs &a, TExchangeFormat aFormat)
{
    const QString cmd = QStringLiteral("export");
    if (!ExchangeFormatHoldsOwners(aFormat))
        return Usage(kExportUsage, cmd,
                     QCoreApplication::translate("quorvel-cli", "--layers vale só com webvtt e csv; o formato %1 não "
                                                                "tem lugar para o dono das marcas")
                         .arg(ExchangeFormatWord(aFormat)));
    if (!a.Media.isEmpty())
        return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "--media não vale com --layers"));
    if (QFileInfo(a.File).fileName().isEmpty() || QFileInfo(a.File).isDir())
        return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "com --layers, FILE é a mídia ou um dos seus arquivos de marcas"));
    const QString media = CliLayersMedia(a.File);
    const QString folder = QFileInfo(media).absolutePath();
    if (!QFileInfo(folder).isDir())
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "pasta não encontrada: %1").arg(folder));
    const QList<TCliLayer> layers = ReadCliLayers(media);
    if (layers.isEmpty())
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "nenhum projeto de marcas para %1")
                             .arg(QFileInfo(media).fileName()));

    TExportOptions options;
    options.Group = a.Group;
    options.Notes = a.Notes;
    QList<TExchangeEntry> all;
    for (const TCliLayer &layer : layers) {
        if (!a.Out.isEmpty() && SameFile(a.Out, layer.File))
            return Fail(cmd, QCoreApplication::translate("quorvel-cli", "a saída %1 é um dos projetos exportados; escolha outro arquivo")
                                 .arg(a.Out));
        if (layer.ConflictCopy) {
            Err(QCoreApplication::translate("quorvel-cli", "aviso: cópia em conflito deixada de fora: %1").arg(layer.File));
            continue;
        }
        if (!layer.Project) {
            Err(QCoreApplication::translate("quorvel-cli", "aviso: arquivo ilegível deixado de fora: %1: %2")
                    .arg(layer.File, layer.Error));
            continue;
        }
        QList<TExchangeEntry> entries;
        QStringList warnings;
        QString error;
        const bool ok = CollectExportEntries(*layer.Project, options, entries, &warnings, &error);
        for (const QString &w : std::as_const(warnings))
            Err(QCoreApplication::translate("quorvel-cli", "aviso: %1: %2").arg(layer.Owner, w));
        if (!ok) {
            Err(QCoreApplication::translate("quorvel-cli", "aviso: %1 deixado de fora: %2").arg(layer.File, error));
            continue;
        }
        for (TExchangeEntry &e : entries) {
            e.Owner = layer.Owner;
            all.append(std::move(e));
        }
    }
    QByteArray data;
    WriteLayersExchange(aFormat, all, data);
    if (a.Out.isEmpty()) {
        std::fwrite(data.constData(), 1, size_t(data.size()), stdout);
        QString why;
        return FlushStdout(why) ? kCliOk : Fail(cmd, why);
    }
    QString error;
    if (!SaveFileAtomic(a.Out, data, &error))
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não foi possível gravar %1: %2").arg(a.Out, error));
    return kCliOk;
}

} // namespace

int RunProjectExport(const QStringList &aArgs)
{
    const QString cmd = QStringLiteral("export");
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("format"), QStringLiteral("group"), QStringLiteral("out"),
                                      QStringLiteral("media")},
                              {QStringLiteral("notes"), QStringLiteral("layers")});
    if (a.Help) {
        std::fputs(CliTr(kExportUsage).toUtf8().constData(), stdout);
        return kCliOk;
    }
    if (!a.Problem.isEmpty())
        return Usage(kExportUsage, cmd, a.Problem);
    if (a.File.isEmpty())
        return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "falta FILE"));
    TExchangeFormat format = efNone;
    if (!a.Format.isEmpty()) {
        format = ExchangeFormatFromWord(a.Format);
        if (format == efNone)
            return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "formato desconhecido: %1").arg(a.Format));
    } else if (!a.Out.isEmpty()) {
        format = ExchangeFormatFromFileName(a.Out);
        if (format == efNone)
            return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "a extensão de %1 não diz o formato; use --format").arg(a.Out));
    } else {
        return Usage(kExportUsage, cmd, QCoreApplication::translate("quorvel-cli", "falta --format"));
    }
    if (a.Layers)
        return ExportLayers(a, format);

    const QFileInfo info(a.File);
    if (!info.exists())
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "arquivo não encontrado: %1").arg(a.File));
    if (!info.isFile())
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não é um arquivo: %1").arg(a.File));
    {
        QFile probe(a.File);
        if (!probe.open(QIODevice::ReadOnly))
            return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1: %2").arg(a.File, probe.errorString()));
    }

    TMarkProject project(a.File, TMarkProject::paReadOnly);
    if (project.LoadFailed()) {
        const QString why = project.iMarkFile() ? project.iMarkFile()->LastError() : QString();
        return Fail(cmd, why.isEmpty() ? QCoreApplication::translate("quorvel-cli", "não foi possível ler o arquivo %1").arg(a.File) : why);
    }
    project.MFread();

    TExportOptions options;
    options.Group = a.Group;
    options.Notes = a.Notes;
    options.MediaFile = a.Media;
    QByteArray data;
    QStringList warnings;
    QString error;
    if (!ExportMarks(project, format, options, data, &warnings, &error))
        return Fail(cmd, error);
    for (const QString &w : std::as_const(warnings))
        Err(QCoreApplication::translate("quorvel-cli", "aviso: %1").arg(w));

    if (a.Out.isEmpty()) {
        std::fwrite(data.constData(), 1, size_t(data.size()), stdout);
        QString why;
        return FlushStdout(why) ? kCliOk : Fail(cmd, why);
    }
    // Never over the project it was made from (nor another name of that same file).
    if (SameFile(a.Out, a.File))
        return Fail(cmd, QStringLiteral("a saída %1 é o próprio projeto exportado; escolha outro arquivo").arg(a.Out));
    if (!SaveFileAtomic(a.Out, data, &error))
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não foi possível gravar %1: %2").arg(a.Out, error));
    return kCliOk;
}

int RunProjectImport(const QStringList &aArgs)
{
    const QString cmd = QStringLiteral("import");
    const TArgs a = ParseArgs(aArgs, {QStringLiteral("from"), QStringLiteral("format")}, {});
    if (a.Help) {
        std::fputs(CliTr(kImportUsage).toUtf8().constData(), stdout);
        return kCliOk;
    }
    if (!a.Problem.isEmpty())
        return Usage(kImportUsage, cmd, a.Problem);
    if (a.File.isEmpty())
        return Usage(kImportUsage, cmd, QCoreApplication::translate("quorvel-cli", "falta FILE"));
    if (a.From.isEmpty())
        return Usage(kImportUsage, cmd, QCoreApplication::translate("quorvel-cli", "falta --from"));
    TExchangeFormat format = efNone;
    if (!a.Format.isEmpty()) {
        format = ExchangeFormatFromWord(a.Format);
        if (!ExchangeFormatImports(format))
            return Usage(kImportUsage, cmd, QCoreApplication::translate("quorvel-cli", "formato de importação desconhecido: %1").arg(a.Format));
    } else {
        format = ExchangeFormatFromFileName(a.From);
        if (!ExchangeFormatImports(format))
            return Usage(kImportUsage, cmd, QCoreApplication::translate("quorvel-cli", "a extensão de %1 não diz o formato; use --format").arg(a.From));
    }

    QFile input(a.From);
    if (!input.open(QIODevice::ReadOnly))
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não foi possível ler %1: %2").arg(a.From, input.errorString()));
    if (input.size() > kMaxImportBytes)
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "%1 é grande demais (%2 bytes; o limite é %3 bytes)")
                             .arg(a.From).arg(input.size()).arg(kMaxImportBytes));
    const QByteArray data = input.read(kMaxImportBytes + 1);
    if (input.error() != QFileDevice::NoError)
        return Fail(cmd, QCoreApplication::translate("quorvel-cli", "não foi possível ler %1: %2").arg(a.From, input.errorString()));

    TImportResult result;
    const bool ok = ImportIntoMarkFile(a.File, format, data, result, a.From);
    for (const QString &line : std::as_const(result.Report))
        Out(line);
    if (!ok)
        return Fail(cmd, result.Error);
    Out(QCoreApplication::translate("quorvel-cli", "importadas: %1 marcas, %2 notas de posição; ignoradas: %3")
            .arg(result.Marks).arg(result.Notes).arg(result.Skipped));
    if (!result.BackupFile.isEmpty())
        Out(QCoreApplication::translate("quorvel-cli", "cópia do arquivo anterior: %1").arg(result.BackupFile));
    return kCliOk;
}
