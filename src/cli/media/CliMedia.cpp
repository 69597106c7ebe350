// quorvel-cli media detect: boundaries found in a media file (silences, black stretches, scene
// changes), printed or turned into marks of a project.
#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "cli/CliCommands.h"
#include "common/Util.h"
#include "platform/analysis/uMediaAnalysis.h"
#include "project/uMarkExchange.h"

namespace {

const char *const kMediaUsage = QT_TRANSLATE_NOOP("quorvel-cli",
    "uso: quorvel-cli media detect FILE [--silence [--noise -30dB] [--min 0.5]] [--black]\n"
    "                               [--scenes [--threshold 0.3]] [--json]\n"
    "                               [--to-project MARCAS.mmrk [--group NOME]]\n"
    "  --silence       silêncios: abaixo de --noise (dB, padrão -30dB) por --min segundos\n"
    "                  ou mais (padrão 0.5)\n"
    "  --black         trechos de imagem preta (0.1 s ou mais)\n"
    "  --scenes        trocas de cena: quadros com pontuação acima de --threshold (0 a 1,\n"
    "                  padrão 0.3)\n"
    "  --json          saída em JSON\n"
    "  --to-project    os trechos entre os limites achados viram marcas do projeto\n"
    "                  (\"Trecho 001\", \"Trecho 002\", ...); uma cópia do arquivo de marcas\n"
    "                  fica ao lado dele (.bak)\n"
    "  --group NOME    grupo das marcas novas (padrão \"Sugestões\")\n"
    "Cada linha: tipo, início e fim (hh:mm:ss.mmm), início e fim em ms, pontuação.\n"
    "Saída: 0 sucesso, 1 falha (nada foi gravado), 2 erro de uso.\n");

void Err(const QString &aText)
{
    std::fprintf(stderr, "%s\n", aText.toUtf8().constData());
}

void Out(const QString &aText)
{
    std::fprintf(stdout, "%s\n", aText.toUtf8().constData());
}

int Usage(const QString &aProblem)
{
    if (!aProblem.isEmpty())
        Err(QStringLiteral("quorvel-cli media detect: %1").arg(aProblem));
    std::fputs(CliTr(kMediaUsage).toUtf8().constData(), stderr);
    return kCliUsage;
}

int Fail(const QString &aMessage)
{
    Err(QStringLiteral("quorvel-cli media detect: %1").arg(aMessage));
    return kCliFailed;
}

QString KindText(TDetectKind aKind)
{
    switch (aKind) {
    case dkSilence:
        return QStringLiteral("silêncio");
    case dkBlack:
        return QStringLiteral("preto");
    case dkScene:
        return QStringLiteral("cena");
    }
    return QString();
}

// "-30dB", "-30 dB" or "-30".
bool ParseDb(QString aText, double &aValue)
{
    aText = aText.trimmed();
    if (aText.endsWith(QLatin1String("db"), Qt::CaseInsensitive))
        aText.chop(2);
    bool ok = false;
    aValue = aText.trimmed().toDouble(&ok);
    return ok && aValue <= 0;
}

int RunDetect(const QStringList &aArgs)
{
    QString file, project, group = QStringLiteral("Sugestões");
    bool json = false, groupGiven = false;
    bool noiseGiven = false, minGiven = false, thresholdGiven = false;
    TDetectOptions options;
    for (qsizetype i = 0; i < aArgs.size(); ++i) {
        QString arg = aArgs.at(i);
        QString value;
        bool hasValue = false;
        if (arg.startsWith(QLatin1String("--")) && arg.indexOf(u'=') > 2) {
            value = arg.mid(arg.indexOf(u'=') + 1);
            arg = arg.left(arg.indexOf(u'='));
            hasValue = true;
        }
        auto next = [&](QString &aOut) {
            if (!hasValue) {
                if (i + 1 >= aArgs.size())
                    return false;
                value = aArgs.at(++i);
            }
            aOut = value;
            return !aOut.isEmpty();
        };
        const bool flag = arg == QLatin1String("--silence") || arg == QLatin1String("--black")
            || arg == QLatin1String("--scenes") || arg == QLatin1String("--json");
        if (flag && hasValue)
            return Usage(CliTr("%1 não leva valor").arg(arg));
        QString v;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(CliTr(kMediaUsage).toUtf8().constData(), stdout);
            return kCliOk;
        } else if (arg == QLatin1String("--silence")) {
            options.Silence = true;
        } else if (arg == QLatin1String("--black")) {
            options.Black = true;
        } else if (arg == QLatin1String("--scenes")) {
            options.Scenes = true;
        } else if (arg == QLatin1String("--json")) {
            json = true;
        } else if (arg == QLatin1String("--noise")) {
            if (!next(v) || !ParseDb(v, options.NoiseDb))
                return Usage(CliTr("--noise pede um nível em dB, como -30dB"));
            noiseGiven = true;
        } else if (arg == QLatin1String("--min")) {
            bool ok = false;
            if (next(v))
                options.MinSilence = v.toDouble(&ok);
            if (!ok || options.MinSilence <= 0 || options.MinSilence > 3600)
                return Usage(CliTr("--min pede segundos (maior que 0), como 0.5"));
            minGiven = true;
        } else if (arg == QLatin1String("--threshold")) {
            bool ok = false;
            if (next(v))
                options.SceneThreshold = v.toDouble(&ok);
            if (!ok || options.SceneThreshold <= 0 || options.SceneThreshold >= 1)
                return Usage(CliTr("--threshold pede um número entre 0 e 1, como 0.3"));
            thresholdGiven = true;
        } else if (arg == QLatin1String("--to-project")) {
            if (!next(project))
                return Usage(CliTr("--to-project pede um arquivo de marcas"));
        } else if (arg == QLatin1String("--group")) {
            if (!next(group) || group.trimmed().isEmpty())
                return Usage(CliTr("--group pede um nome"));
            groupGiven = true;
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            return Usage(CliTr("opção desconhecida: %1").arg(arg));
        } else if (!file.isEmpty()) {
            return Usage(CliTr("argumento a mais: %1").arg(arg));
        } else {
            file = arg;
        }
    }
    if (file.isEmpty())
        return Usage(CliTr("falta FILE"));
    if (!options.Silence && !options.Black && !options.Scenes)
        return Usage(CliTr("escolha o que procurar: --silence, --black e/ou --scenes"));
    if ((noiseGiven || minGiven) && !options.Silence)
        return Usage(CliTr("--noise e --min valem com --silence"));
    if (thresholdGiven && !options.Scenes)
        return Usage(CliTr("--threshold vale com --scenes"));
    if (groupGiven && project.isEmpty())
        return Usage(CliTr("--group vale com --to-project"));
    if (!project.isEmpty()) {
        if (!IsMarkFile(project))
            return Usage(CliTr("não é um arquivo de marcas (.mmrk): %1").arg(project));
        // Refused before the work rather than after it; checked again right before writing.
        const QString refusal = MarkFileRefusal(project);
        if (!refusal.isEmpty())
            return Fail(refusal);
    }

    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const TDetectResult result = RunMediaDetect(file, options, nullptr, [showProgress](int aPermille) {
        if (showProgress && aPermille % 10 == 0)
            std::fprintf(stderr, "\ranalisando... %3d%%", aPermille / 10);
    });
    if (showProgress)
        std::fputs("\r                    \r", stderr);
    if (!result.Ok())
        return Fail(result.Error);

    if (json) {
        QJsonArray list;
        for (const TDetectInterval &i : result.Intervals) {
            QJsonObject o;
            o[QStringLiteral("kind")] = DetectKindWord(i.Kind);
            o[QStringLiteral("start")] = ExchangeClockText(i.Start, u'.');
            o[QStringLiteral("end")] = ExchangeClockText(i.End, u'.');
            o[QStringLiteral("start_ms")] = i.Start;
            o[QStringLiteral("end_ms")] = i.End;
            if (i.Kind == dkScene)
                o[QStringLiteral("score")] = i.Score;
            list.append(o);
        }
        QJsonObject doc;
        doc[QStringLiteral("file")] = QFileInfo(file).absoluteFilePath();
        doc[QStringLiteral("duration_ms")] = result.DurationMs;
        doc[QStringLiteral("intervals")] = list;
        std::fputs(QJsonDocument(doc).toJson(QJsonDocument::Indented).constData(), stdout);
    } else {
        for (const TDetectInterval &i : result.Intervals) {
            QString line = KindText(i.Kind) + u'\t' + ExchangeClockText(i.Start, u'.') + u'\t'
                + ExchangeClockText(i.End, u'.') + u'\t' + QString::number(i.Start) + u'\t' + QString::number(i.End);
            if (i.Kind == dkScene)
                line += u'\t' + QString::number(i.Score, 'f', 3);
            Out(line);
        }
    }
    if (project.isEmpty())
        return std::fflush(stdout) == 0 ? kCliOk : kCliFailed;

    // Report lines go where they do not spoil JSON output.
    auto report = [json](const QString &aLine) { json ? Err(aLine) : Out(aLine); };
    const QList<TSuggestedSpan> spans = SuggestSpans(result.Intervals, result.DurationMs, kMinSuggestedSpanMs);
    if (spans.isEmpty()) {
        report(CliTr("nenhum trecho entre os limites achados; o projeto não foi alterado"));
        return kCliOk;
    }
    QList<TExchangeEntry> entries;
    for (qsizetype n = 0; n < spans.size(); ++n) {
        TExchangeEntry e;
        e.Name = SuggestedSpanName(n, spans.size());
        e.Start = spans.at(n).Start;
        e.End = spans.at(n).End;
        entries.append(e);
    }
    TImportResult imported;
    const bool ok = ImportEntriesIntoMarkFile(project, entries, imported, group);
    for (const QString &line : std::as_const(imported.Report))
        report(line);
    if (!ok)
        return Fail(imported.Error);
    report(CliTr("marcas criadas: %1, no grupo \"%2\"").arg(imported.Marks).arg(group.trimmed()));
    if (!imported.BackupFile.isEmpty())
        report(CliTr("cópia do arquivo anterior: %1").arg(imported.BackupFile));
    return kCliOk;
}

} // namespace

int RunMediaCommand(const QStringList &aArgs)
{
    if (aArgs.isEmpty())
        return Usage(CliTr("falta o comando (detect)"));
    if (aArgs.first() == QLatin1String("help") || aArgs.first() == QLatin1String("--help")) {
        std::fputs(CliTr(kMediaUsage).toUtf8().constData(), stdout);
        return kCliOk;
    }
    if (aArgs.first() == QLatin1String("detect"))
        return RunDetect(aArgs.mid(1));
    return Usage(CliTr("comando desconhecido: %1").arg(aArgs.first()));
}
