// Imports that must stay linear in their input: Audacity labels that all carry the same name
// (unique-name repair), a WebVTT cue line of "&" without ";" (character references), a SubRip
// line of "<font " repeated (tag stripping), each at two sizes a factor of 10 apart, so that a
// quadratic cost shows as a factor of 100. "LargestImport" runs the whole import (parse, names,
// save of the mark file) of the largest input the 16 MiB limit admits; its "maxRSS_MB" counter is
// the peak memory of the process (run it alone: --benchmark_filter=LargestImport).
#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/uMarkExchange.h"
#include "project/uMarks.h"

namespace {

QByteArray SameNameLabels(int aCount)
{
    return QByteArray("0\t1\tA\n").repeated(aCount);
}

QByteArray AmpersandCue(int aBytes)
{
    return QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n") + QByteArray(aBytes, '&') + '\n';
}

QByteArray FontTags(int aBytes)
{
    return QByteArray("1\n00:00:01,000 --> 00:00:02,000\n") + QByteArray("<font ").repeated(aBytes / 6) + '\n';
}

void ParseAndImport(benchmark::State &state, TExchangeFormat aFormat, const QByteArray &aData)
{
    for (auto _ : state) {
        QStringList problems;
        const QList<TExchangeEntry> entries = ParseExchange(aFormat, aData, problems);
        TMarkProject project(QStringLiteral("/nonexistent-quorvel/Bench @ b.mmrk"), TMarkProject::paReadOnly);
        TImportResult result;
        ImportEntries(project, entries, result);
        benchmark::DoNotOptimize(project.iCountMarks());
    }
    state.SetBytesProcessed(state.iterations() * aData.size());
}

void AudacitySameName(benchmark::State &state)
{
    ParseAndImport(state, efAudacity, SameNameLabels(int(state.range(0))));
}

void WebVTTAmpersands(benchmark::State &state)
{
    ParseAndImport(state, efWebVTT, AmpersandCue(int(state.range(0))));
}

void SubRipFontTags(benchmark::State &state)
{
    ParseAndImport(state, efSubRip, FontTags(int(state.range(0))));
}

// The whole import into a new mark file. Arg 0: the largest input admitted, kMaxImportEntries
// labels with names long enough to fill kMaxImportBytes (all the same name, so every one is
// renamed). Arg 1: kMaxImportBytes of the shortest labels, which is refused for its number of
// entries; it measures what the refusal costs.
void LargestImport(benchmark::State &state)
{
    const bool refused = state.range(0) == 1;
    const int nameLength = int(kMaxImportBytes / kMaxImportEntries) - 12;
    const QByteArray line = refused ? QByteArray("0\t1\tA\n")
                                    : QByteArray("0\t1\t") + QByteArray(nameLength, 'n') + "\n";
    const QByteArray data = refused ? line.repeated(int(kMaxImportBytes / line.size())) : line.repeated(kMaxImportEntries);
    QTemporaryDir dir;
    for (auto _ : state) {
        const QString file = dir.filePath(QStringLiteral("Grande @ b.mmrk"));
        QFile::remove(file);
        TImportResult result;
        if (ImportIntoMarkFile(file, efAudacity, data, result) == refused)
            state.SkipWithError(result.Error.toUtf8().constData());
        benchmark::DoNotOptimize(result.Marks);
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["maxRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["labels"] = double(data.size() / line.size());
}

} // namespace

BENCHMARK(AudacitySameName)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(WebVTTAmpersands)->Arg(400000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(SubRipFontTags)->Arg(400000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestImport)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
