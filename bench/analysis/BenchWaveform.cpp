// The waveform of a one-hour audio file beside the ffmpeg program decoding the same file
// (ffmpeg -i FILE -vn -f null -), in one run; then the same waveform from the cache, from the
// request to the signal that hands it to the window. The fixture is made at start with ffmpeg:
//   hour.mp3   60 minutes, 44.1 kHz mono, 64 kb/s: a tone with a silence every 20 s
// Counters: bytes of peaks (the waveform's memory) per hour of media.
// Run: build/bench/analysis/BenchWaveform
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include "AnalysisFixtures.h"
#include "platform/analysis/uWaveform.h"

namespace {

QTemporaryDir *gDir = nullptr;

QString Hour()
{
    return gDir->filePath(QStringLiteral("hour.mp3"));
}

void BM_WaveformHour(benchmark::State &aState)
{
    qint64 bytes = 0;
    for (auto _ : aState) {
        const TWaveformResult r = ComputeWaveform(Hour());
        if (!r.Ok() || r.Waveform.Count() < 359000)
            aState.SkipWithError("unexpected waveform");
        bytes = r.Waveform.Peaks.capacity();
    }
    aState.counters["bytes_per_hour"] = double(bytes);
}

void BM_DecodeHourFfmpegProgram(benchmark::State &aState)
{
    for (auto _ : aState) {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                                           QStringLiteral("-i"), Hour(), QStringLiteral("-vn"), QStringLiteral("-f"),
                                           QStringLiteral("null"), QStringLiteral("-")});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            aState.SkipWithError("ffmpeg failed");
    }
}

// From the request to the producer's ready signal with the cached waveform.
void BM_WaveformHourCached(benchmark::State &aState)
{
    QTemporaryDir cache;
    {
        const TWaveformResult r = ComputeWaveform(Hour());
        TWaveformCache(cache.path()).Store(QFileInfo(Hour()), r.Waveform);
    }
    TWaveformProducer producer(cache.path());
    for (auto _ : aState) {
        QEventLoop loop;
        bool fromCache = false;
        const auto c = QObject::connect(&producer, &TWaveformProducer::ready, &loop,
                                        [&](const QString &, const TWaveform &, bool aFromCache) {
                                            fromCache = aFromCache;
                                            loop.quit();
                                        });
        producer.Request(Hour());
        loop.exec();
        QObject::disconnect(c);
        if (!fromCache)
            aState.SkipWithError("not from the cache");
    }
}

} // namespace

BENCHMARK(BM_WaveformHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DecodeHourFfmpegProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WaveformHourCached)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    const QString e = AnalysisFixtures::RunFfmpeg(
        AnalysisFixtures::Lavfi(QStringLiteral("aevalsrc=exprs='0.5*sin(2*PI*440*t)*gt(mod(t,20),2)':s=44100:d=3600"))
        + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("64k"),
                      Hour()});
    if (!e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
