// quorvel-cli project check: health of mark projects, and the repair of links whose target moved.
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliCommands.h"
#include "CliMediaModule.h"
#include "project/uMarkCheck.h"
#include "project/uMarkExchange.h"
#include "project/uMarkSearch.h"

namespace {

// The macro only marks the text for translation; the lookup happens in CliTr each time the text is
// printed.
const char *const kUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli project check ARQUIVO|PASTA... [--fix-moved PASTA] [--json] [--no-probe]\n"
    "  Verifica cada projeto (numa PASTA, todos os .mmrk sob ela): links para arquivo, pasta ou\n"
    "  projeto que não existem mais; links \"MARK\" para marca que o outro projeto não tem mais;\n"
    "  marcas e notas depois do fim da mídia (duração lida pelo motor de mídia, sem tocar);\n"
    "  grupos com nomes que nenhuma marca tem; marcas repetidas num grupo.\n"
    "  --fix-moved PASTA  procura sob PASTA, pelo nome do arquivo, o alvo que sumiu; com um só\n"
    "                     candidato o link é reescrito (cópia de segurança .bak antes, gravação\n"
    "                     atômica); com vários, nada muda e todos são listados\n"
    "  --json             resultado em JSON\n"
    "  --no-probe         não lê a duração das mídias\n"
    "Saída: 0 tudo certo, 1 algo foi apontado (ou não pôde ser gravado), 2 erro de uso.\n");

// Returns the exit code, so that callers can write "return Usage(...)". Without a problem only the
// help text is printed, still on standard error.
int Usage(const QString &aProblem = QString())
{
    if (!aProblem.isEmpty())
        std::fprintf(stderr, "quorvel-cli project check: %s\n", aProblem.toUtf8().constData());
    std::fputs(CliTr(kUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

// Flushes after each text, so that a line announcing a change has left the program before the
// change is made.
void Print(const QString &aText)
{
    const QByteArray bytes = aText.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// One project as JSON. Texts that are empty leave their key out, so a reader must test for the
// key; markFile, mediaFile, mediaLength, problems and open are present in every object.
QJsonObject CheckJson(const TProjectCheck &aCheck)
{
    QJsonArray problems;
    for (const TCheckProblem &p : aCheck.Problems) {
        QJsonObject o{{QStringLiteral("kind"), CheckProblemKindWord(p.Kind)},
                      {QStringLiteral("message"), p.Message}};
        if (!p.Entity.isEmpty())
            o.insert(QStringLiteral("entity"), p.Entity);
        if (!p.Link.isEmpty())
            o.insert(QStringLiteral("link"), p.Link);
        if (!p.Target.isEmpty())
            o.insert(QStringLiteral("target"), p.Target);
        // Depends on the note index and not on the list: a problem tied to a note gets an empty
        // array when there are no candidates, others get no key.
        if (p.NoteIndex >= 0)
            o.insert(QStringLiteral("candidates"), QJsonArray::fromStringList(p.Candidates));
        if (!p.FixedTo.isEmpty())
            o.insert(QStringLiteral("fixedTo"), p.FixedTo);
        problems.append(o);
    }
    // A negative length means unknown and becomes null, so that it can't be mistaken for a real
    // length such as 0.
    QJsonObject o{{QStringLiteral("markFile"), aCheck.MarkFile},
                  {QStringLiteral("mediaFile"), aCheck.MediaFile},
                  {QStringLiteral("mediaLength"), aCheck.MediaLengthMs < 0 ? QJsonValue(QJsonValue::Null)
                                                                          : QJsonValue(aCheck.MediaLengthMs)},
                  {QStringLiteral("problems"), problems},
                  {QStringLiteral("open"), aCheck.Open()}};
    if (!aCheck.BackupFile.isEmpty())
        o.insert(QStringLiteral("backupFile"), aCheck.BackupFile);
    if (!aCheck.WriteError.isEmpty())
        o.insert(QStringLiteral("writeError"), aCheck.WriteError);
    return o;
}

} // namespace

int RunProjectCheck(const QStringList &aArgs)
{
    bool json = false, probe = true;
    QString fixFolder;
    QStringList targets;
    for (int i = 0; i < aArgs.size(); ++i) {
        const QString &a = aArgs.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(CliTr(kUsage).toUtf8().constData(), stdout);
            return kCliOk;
        } else if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--no-probe")) {
            probe = false;
        } else if (a == QLatin1String("--fix-moved")) {
            if (i + 1 >= aArgs.size())
                return Usage(CliTr("--fix-moved pede uma PASTA"));
            fixFolder = aArgs.at(++i);
            if (!QFileInfo(fixFolder).isDir())
                return Usage(CliTr("pasta não encontrada: %1").arg(fixFolder));
        } else if (a.startsWith(QLatin1String("--"))) {
            return Usage(CliTr("opção desconhecida: %1").arg(a));
        } else {
            targets.append(a);
        }
    }
    if (targets.isEmpty())
        return Usage(CliTr("check pede ARQUIVO ou PASTA"));

    QStringList files;
    QList<TSearchProblem> walkProblems;
    for (const QString &t : targets) {
        if (QFileInfo(t).isDir())
            files += FindMarkFiles(t, &walkProblems);
        else
            files.append(t);
    }

    // The media engine comes with the media module, loaded only when lengths are read.
    std::unique_ptr<TMediaLengthProbe> engine;
    if (probe)
        engine = LoadMediaLengthProbe();
    std::unique_ptr<TMovedTargetFinder> finder;
    if (!fixFolder.isEmpty())
        finder = std::make_unique<TMovedTargetFinder>(fixFolder);

    bool anything = !walkProblems.isEmpty();
    QJsonArray projects;
    for (const QString &file : files) {
        TProjectCheck check = CheckProject(file, engine.get());
        if (finder && FindMovedTargets(check, *finder) > 0) {
            if (!json)
                for (const TCheckProblem &p : check.Problems)
                    if (p.Candidates.size() == 1)
                        Print(CliTr("%1: alterando o link \"%2\" da nota \"%3\": %4 -> %5\n")
                                  .arg(check.MarkFile, p.Link, p.Entity, p.Target, p.Candidates.first()));
            ApplyMovedTargets(check);
        }
        if (check.Open() > 0 || !check.WriteError.isEmpty())
            anything = true;
        if (json) {
            projects.append(CheckJson(check));
            continue;
        }
        const QString length = check.MediaLengthMs >= 0
            ? CliTr("mídia %1").arg(ExchangeTimeText(qint32(qMin<qint64>(check.MediaLengthMs, INT32_MAX))))
            : CliTr("duração da mídia desconhecida: %1").arg(check.MediaLengthNote);
        Print(check.Problems.isEmpty()
                  ? CliTr("%1: ok (%2)\n").arg(check.MarkFile, length)
                  : CliTr("%1: %2 problema(s) (%3)\n").arg(check.MarkFile).arg(check.Problems.size()).arg(length));
        for (const TCheckProblem &p : check.Problems) {
            Print(QStringLiteral("  - %1\n").arg(p.Message));
            if (!p.FixedTo.isEmpty())
                Print(CliTr("      corrigido: %1\n").arg(p.FixedTo));
            else if (p.Candidates.size() > 1)
                Print(CliTr("      %1 candidatos, nada foi alterado:\n        %2\n")
                          .arg(p.Candidates.size()).arg(p.Candidates.join(QLatin1String("\n        "))));
            else if (finder && p.NoteIndex >= 0 && p.Candidates.isEmpty() && p.Kind != cpkLinkMarkMissing)
                Print(CliTr("      nenhum candidato em %1\n").arg(fixFolder));
        }
        if (!check.BackupFile.isEmpty())
            Print(CliTr("  cópia de segurança: %1\n").arg(check.BackupFile));
        if (!check.WriteError.isEmpty())
            Print(CliTr("  não gravado: %1\n").arg(check.WriteError));
    }
    if (json) {
        QJsonArray problems;
        for (const TSearchProblem &p : walkProblems)
            problems.append(QJsonObject{{QStringLiteral("file"), p.File}, {QStringLiteral("message"), p.Message}});
        const QByteArray out = QJsonDocument(QJsonObject{{QStringLiteral("projects"), projects},
                                                         {QStringLiteral("problems"), problems}})
                                   .toJson(QJsonDocument::Indented);
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    } else {
        for (const TSearchProblem &p : walkProblems)
            Print(QStringLiteral("%1: %2\n").arg(p.File, p.Message));
    }
    if (std::fflush(stdout) != 0)
        return kCliFailed;
    return anything ? kCliFailed : kCliOk;
}
