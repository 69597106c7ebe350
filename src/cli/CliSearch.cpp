// quorvel-cli search: finds marks, groups, notes and links across every project under a folder.
#include <algorithm>
#include <atomic>
#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include "CliCommands.h"
#include "project/uMarkExchange.h"
#include "project/uMarkSearch.h"

namespace {

const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli search PASTA CONSULTA... [--json] [--in marks,notes,links,groups] [--owner USUARIO [--conflict-copies]]\n"
    "  Procura em todos os arquivos de marcas (.mmrk) sob PASTA, nas subpastas também.\n"
    "  Maiúsculas e acentos não contam (\"aula\" acha \"AULA\" e \"Aulá\"); todas as palavras\n"
    "  precisam aparecer na mesma marca, grupo, nota ou link; \"entre aspas\" é uma frase.\n"
    "  --json     resultado em JSON (formato no README)\n"
    "  --in       onde procurar: marks, groups, notes, links (separados por vírgula; padrão: todos)\n"
    "  --owner    só os projetos desse usuário\n"
    "  --conflict-copies  com --owner, também as cópias em conflito que um programa de\n"
    "             sincronização deixou dos arquivos desse usuário (sem a opção, ficam de fora)\n"
    "  Uma cópia em conflito (\"Aula1 @ ana.sync-conflict-….mmrk\", \"Aula1 @ ana (conflicted\n"
    "  copy …).mmrk\") é de ana e vem marcada: \"cópia em conflito de ana\" sob o arquivo\n"
    "  (\"conflictCopy\": true em JSON).\n"
    "  Só lê: nenhum arquivo é alterado.\n"
    "Saída: 0 busca feita (com ou sem resultados), 1 pasta não encontrada, 2 erro de uso.\n");

// Covers mistakes in the command line only; a folder that does not exist is reported separately
// with kCliFailed.
int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        std::fprintf(stderr, "quorvel-cli search: %s\n", aProblem.toUtf8().constData());
    std::fputs(CliTr(kUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

// Labels for the readable output, three of them translated. JSON uses SearchHitKindWord instead,
// so changing a label here does not affect scripts that read the JSON.
QString KindLabel(TSearchHitKind aKind)
{
    switch (aKind) {
    case shkMark: return CliTr("marca");
    case shkGroup: return CliTr("grupo");
    case shkNote: return CliTr("nota");
    case shkLink: return QStringLiteral("link");
    }
    return QString();
}

// A negative time stands for no time at all and is shown as a placeholder of the same shape; 0 is
// a real position and is formatted as usual.
QString TimeText(qint32 aMs)
{
    return aMs < 0 ? QStringLiteral("--:--:--") : ExchangeTimeText(aMs);
}

// Appends the line with its matches set off: bold on a terminal, between "«" and "»" otherwise.
void AppendHighlighted(QString &aOut, const TSearchHit &aHit, bool aTerminal)
{
    const QStringView open = aTerminal ? QStringView(u"\x1b[1;31m") : QStringView(u"«");
    const QStringView close = aTerminal ? QStringView(u"\x1b[0m") : QStringView(u"»");
    const QStringView line(aHit.Line);
    int at = 0;
    for (const TSearchSpan &s : aHit.Spans) {
        aOut += line.mid(at, s.Start - at);
        aOut += open;
        aOut += line.mid(s.Start, s.Length);
        aOut += close;
        at = s.Start + s.Length;
    }
    aOut += line.mid(at);
}

// Gives null for a missing time, so a reader of the JSON does not have to know that negative
// numbers mean none.
QJsonValue JsonTime(qint32 aMs)
{
    return aMs < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(aMs);
}

// The highlight offsets count QString characters within "line", not UTF-8 bytes, so they shift for
// anyone who indexes the encoded text after an accented letter.
QJsonObject HitJson(const TSearchHit &aHit)
{
    QJsonArray spans;
    for (const TSearchSpan &s : aHit.Spans)
        spans.append(QJsonObject{{QStringLiteral("start"), s.Start}, {QStringLiteral("length"), s.Length}});
    // The time texts test the sign themselves, because TimeText would return its "--:--:--"
    // placeholder where the JSON should hold null.
    QJsonObject o{
        {QStringLiteral("kind"), SearchHitKindWord(aHit.Kind)},
        {QStringLiteral("name"), aHit.Name},
        {QStringLiteral("start"), JsonTime(aHit.Start)},
        {QStringLiteral("end"), JsonTime(aHit.End)},
        {QStringLiteral("timeStart"), aHit.Start < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(TimeText(aHit.Start))},
        {QStringLiteral("timeEnd"), aHit.End < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(TimeText(aHit.End))},
        {QStringLiteral("field"), aHit.Field},
        {QStringLiteral("line"), aHit.Line},
        {QStringLiteral("highlights"), spans},
    };
    // Only a link belongs to a note, so the key is absent for other kinds of hit.
    if (aHit.Kind == shkLink)
        o.insert(QStringLiteral("note"), aHit.NoteName);
    return o;
}

void Print(const QString &aText, FILE *aOut = stdout)
{
    const QByteArray bytes = aText.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), aOut);
}

} // namespace

int RunSearchCommand(const QStringList &aArgs)
{
    TSearchOptions options;
    bool json = false;
    QStringList positional;
    for (int i = 0; i < aArgs.size(); ++i) {
        const QString &a = aArgs.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(CliTr(kUsage).toUtf8().constData(), stdout);
            return kCliOk;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--conflict-copies")) {
            options.OwnerConflictCopies = true;
        } else if (a == QLatin1String("--in") || a == QLatin1String("--owner")) {
            if (i + 1 >= aArgs.size())
                return Usage(CliTr("%1 pede um valor").arg(a));
            const QString value = aArgs.at(++i);
            if (a == QLatin1String("--owner")) {
                options.Owner = value;
                continue;
            }
            options.Marks = options.Groups = options.Notes = options.Links = false;
            for (const QString &kind : value.split(u',', Qt::SkipEmptyParts)) {
                const QString k = kind.trimmed().toLower();
                if (k == QLatin1String("marks") || k == QLatin1String("mark"))
                    options.Marks = true;
                else if (k == QLatin1String("groups") || k == QLatin1String("group"))
                    options.Groups = true;
                else if (k == QLatin1String("notes") || k == QLatin1String("note"))
                    options.Notes = true;
                else if (k == QLatin1String("links") || k == QLatin1String("link"))
                    options.Links = true;
                else
                    return Usage(CliTr("--in não conhece \"%1\" (use marks, groups, notes, links)").arg(kind));
            }
        } else if (a == QLatin1String("--")) {
            positional += aArgs.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            return Usage(CliTr("opção desconhecida: %1").arg(a));
        } else {
            positional.append(a);
        }
    }
    if (positional.size() < 2)
        return Usage(CliTr("search pede PASTA e CONSULTA"));
    if (options.OwnerConflictCopies && options.Owner.isEmpty())
        return Usage(CliTr("--conflict-copies só vale com --owner"));
    const QString folder = positional.takeFirst();
    options.Terms = ParseSearchTerms(positional);
    if (options.Terms.isEmpty())
        return Usage(CliTr("a consulta está vazia"));
    if (!QFileInfo(folder).isDir()) {
        Print(QStringLiteral("quorvel-cli search: ") + CliTr("pasta não encontrada: %1").arg(folder) + u'\n', stderr);
        return kCliFailed;
    }

    // One pass over the files, without an index: the text output is written as the hits come,
    // file after file; JSON needs the counts first, so its hits are kept.
    // Past eight threads the files come no faster (the search waits on memory and the system),
    // while each thread adds its own cost.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    const bool terminal = isatty(fileno(stdout)) != 0;
    // A file's hits are written in one piece, made on the thread that searched it (the texts
    // they are made of are translated here, once).
    const QString range = CliTr("%1 a %2"), media = CliTr("  mídia: %1\n"), note = CliTr(" (nota \"%1\")");
    const QString conflictCopy = CliTr("  cópia em conflito de %1\n");
    const QString kinds[] = {KindLabel(shkMark), KindLabel(shkGroup), KindLabel(shkNote), KindLabel(shkLink)};
    std::atomic<qsizetype> hitCount{0};
    auto format = [&](const QList<TSearchHit> &aHits) {
        QString out = aHits.first().MarkFile + u'\n' + media.arg(aHits.first().MediaFile);
        if (aHits.first().ConflictCopy)
            out += conflictCopy.arg(aHits.first().Owner);
        for (const TSearchHit &h : aHits) {
            // "  START a END  KIND "NAME" (nota "NOTE")", then the line.
            out += u"  ";
            out += range.arg(TimeText(h.Start), TimeText(h.End));
            out += u"  ";
            out += kinds[h.Kind];
            out += u" \"";
            out += h.Name;
            out += u'"';
            if (h.Kind == shkLink)
                out += note.arg(h.NoteName);
            out += u"\n    ";
            AppendHighlighted(out, h, terminal);
            out += u'\n';
        }
        hitCount += aHits.size();
        return out.toUtf8();
    };
    bool first = true;
    auto print = [&](const QByteArray &aText) {
        if (!first)
            std::fputc('\n', stdout);
        first = false;
        std::fwrite(aText.constData(), 1, size_t(aText.size()), stdout);
    };
    const TSearchResult result = json ? SearchMarkFolder(folder, options, threads)
                                      : SearchMarkFolder(folder, options, threads, format, print);

    if (json) {
        QJsonArray projects;
        QJsonObject current;
        QJsonArray hits;
        auto flush = [&]() {
            if (current.isEmpty())
                return;
            current.insert(QStringLiteral("hits"), hits);
            projects.append(current);
            current = QJsonObject();
            hits = QJsonArray();
        };
        for (const TSearchHit &h : result.Hits) {
            if (current.value(QStringLiteral("markFile")).toString() != h.MarkFile) {
                flush();
                current = QJsonObject{{QStringLiteral("markFile"), h.MarkFile},
                                      {QStringLiteral("mediaFile"), h.MediaFile},
                                      {QStringLiteral("owner"), h.Owner}};
                if (h.ConflictCopy)
                    current.insert(QStringLiteral("conflictCopy"), true);
            }
            hits.append(HitJson(h));
        }
        flush();
        QJsonArray problems;
        for (const TSearchProblem &p : result.Problems)
            problems.append(QJsonObject{{QStringLiteral("file"), p.File}, {QStringLiteral("message"), p.Message}});
        const QJsonObject root{
            {QStringLiteral("folder"), QFileInfo(folder).absoluteFilePath()},
            {QStringLiteral("terms"), QJsonArray::fromStringList(options.Terms)},
            {QStringLiteral("filesSearched"), result.FilesSearched},
            {QStringLiteral("hitCount"), int(result.Hits.size())},
            {QStringLiteral("projects"), projects},
            {QStringLiteral("problems"), problems},
        };
        const QByteArray out = QJsonDocument(root).toJson(QJsonDocument::Indented);
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    } else {
        const qsizetype hits = hitCount;
        Print((hits == 0 ? QString() : QStringLiteral("\n"))
              + CliTr("%1 resultado(s) em %2 projeto(s)\n").arg(hits).arg(result.FilesSearched));
    }
    for (const TSearchProblem &p : result.Problems)
        Print(QStringLiteral("quorvel-cli search: ") + CliTr("aviso: %1").arg(p.File + QStringLiteral(": ") + p.Message)
                  + u'\n',
              stderr);
    return std::fflush(stdout) == 0 ? kCliOk : kCliFailed;
}
