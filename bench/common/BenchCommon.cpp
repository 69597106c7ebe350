// Settings files of a few hundred keys, the cipher and the log writer.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "common/Util.h"
#include "common/uMyIniFile.h"

namespace {

// Times three helpers on data each benchmark prepares for itself: an ini file written, read back
// and saved, a text passed through CryptText both ways, and entries written to a log. The files
// lie in temporary folders local to each benchmark, and the preparation runs before the timed
// loop.
QString KeyName(int i)
{
    return QStringLiteral("Chave%1").arg(i);
}

// Loads a file of 10 sections x 50 keys, reads every key and changes every tenth, then saves.
void BM_IniReadWriteSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    {
        // The block destroys this writer before the timed loop opens the same file.
        TMyIniFile ini(name);
        for (int s = 0; s < 10; ++s)
            for (int k = 0; k < 50; ++k)
                ini.WriteString(QStringLiteral("Seção%1").arg(s), KeyName(k), QStringLiteral("valor com acentuação %1").arg(k));
        ini.UpdateFile();
    }
    for (auto _ : state) {
        TMyIniFile ini(name);
        int sum = 0;
        for (int s = 0; s < 10; ++s)
            for (int k = 0; k < 50; ++k) {
                // Written as "Seção" but asked for as "seção", so lookup under another case is
                // part of the load. A key not found would add 0 to the sum.
                sum += ini.ReadString(QStringLiteral("seção%1").arg(s), KeyName(k), QString()).size();
                // Keys 0, 10, 20, 30 and 40 of each section: 50 writes among 500 reads per
                // iteration.
                if (k % 10 == 0)
                    ini.WriteInteger(QStringLiteral("Seção%1").arg(s), KeyName(k), k);
            }
        benchmark::DoNotOptimize(sum);
        ini.UpdateFile();
    }
}
BENCHMARK(BM_IniReadWriteSave)->Unit(benchmark::kMillisecond);

void BM_CryptRoundTrip(benchmark::State &state)
{
    const QString text(int(state.range(0)), u'ç');
    for (auto _ : state) {
        // The "C" result is the input of the "D" call, so one iteration times both directions,
        // with the same third argument.
        const QString c = CryptText(QStringLiteral("C"), text, QStringLiteral("ana "));
        benchmark::DoNotOptimize(CryptText(QStringLiteral("D"), c, QStringLiteral("ana ")));
    }
}
BENCHMARK(BM_CryptRoundTrip)->Arg(16)->Arg(4096);

// One entry into a log that already holds 2,000 lines.
void BM_WriteLogFile(benchmark::State &state)
{
    QTemporaryDir dir;
    // Comes before the first call of LogFileName() or WriteLogFile().
    SetAppFolder(dir.path());
    QStringList none;
    // Fills the log with the same pair of calls that is timed below, so the first timed entry
    // already meets a long file.
    for (int i = 0; i < 1000; ++i) {
        AddLogLine(QStringLiteral("linha %1").arg(i));
        WriteLogFile(QStringLiteral("Inicialização de aplicativo"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    }
    for (auto _ : state) {
        AddLogLine(QStringLiteral("linha"));
        WriteLogFile(QStringLiteral("Ocorreu uma exceção"), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
    }
}
BENCHMARK(BM_WriteLogFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
