// Silence and scene detection beside the ffmpeg program doing the same on the same file, and
// thumbnails: one, 100 cold, 100 from the cache. The fixtures are made at start with ffmpeg:
//   audio.mp3   10 minutes, 44.1 kHz mono, tones with a silence every 20 s
//   video.mp4   3 minutes, 320x240 at 25 fps, H.264, a cut every 10 s (negated pictures), no audio
//   numbered.mp4 (as in the tests) for thumbnails
// Run: build/bench/analysis/BenchMediaAnalysis
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "AnalysisFixtures.h"
#include "platform/analysis/uMediaAnalysis.h"
#include "platform/analysis/uThumbnails.h"

namespace {

// Times silence and scene detection inside this process against ffmpeg run as a separate program,
// and then thumbnails at three depths: a source that decodes, a producer driven through an event
// loop, and the cache alone. main points gDir at its own temporary folder and has the fixtures
// written there before a benchmark starts; the benchmarks reach them through File(). The detection
// benchmarks also check how many intervals come back, and those counts follow from the fixture
// formulas, so the two must be changed together.
QTemporaryDir *gDir = nullptr;

QString File(const char *aName)
{
    return gDir->filePath(QString::fromLatin1(aName));
}

bool MakeBenchFixtures()
{
    using AnalysisFixtures::Lavfi;
    using AnalysisFixtures::RunFfmpeg;
    // An empty string means success. Each later step runs only while e is still empty, so the
    // message printed is that of the first failure.
    QString e = AnalysisFixtures::MakeAll(gDir->path());
    // The gt() factor is 0 while mod(t,20) is at most 2, so every 20 s period opens with 2 s of
    // silence: 600 / 20 = 30 silences, the count BM_SilenceDetect expects.
    if (e.isEmpty())
        e = RunFfmpeg(Lavfi(QStringLiteral("aevalsrc=exprs='0.5*sin(2*PI*440*t)*gt(mod(t,20),2)':s=44100:d=600"))
                      + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                                    QStringLiteral("64k"), File("audio.mp3")});
    // negate is on while floor(t/10) is odd: 10 to 20 s, 30 to 40 s and so on. 180 s give 18
    // stretches with 17 changes between them, the count BM_SceneDetect expects.
    if (e.isEmpty())
        e = RunFfmpeg(Lavfi(QStringLiteral("testsrc=s=320x240:r=25:d=180"))
                      + QStringList{QStringLiteral("-vf"),
                                    QStringLiteral("negate=enable='mod(floor(t/10)\\,2)'"),
                                    QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                    QStringLiteral("yuv420p"), File("video.mp4")});
    if (!e.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(e));
    return e.isEmpty();
}

void RunFfmpegProgram(benchmark::State &aState, const QStringList &aArgs)
{
    for (auto _ : aState) {
        // A new process per iteration, so the measured time includes starting ffmpeg and its
        // shutdown.
        QProcess p;
        p.start(QStringLiteral("ffmpeg"), aArgs);
        // -1 waits without a limit; the default would give up after 30 s.
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            aState.SkipWithError("ffmpeg failed");
    }
}

void BM_SilenceDetect(benchmark::State &aState)
{
    TDetectOptions o;
    o.Silence = true;
    for (auto _ : aState) {
        const TDetectResult r = RunMediaDetect(File("audio.mp3"), o);
        if (!r.Ok() || r.Intervals.size() != 30)
            aState.SkipWithError("unexpected result");
    }
}

void BM_SilenceDetectFfmpegProgram(benchmark::State &aState)
{
    // -nostdin keeps ffmpeg from reading commands from standard input, and the null muxer writes
    // no file. The silences it reports are not compared with ours.
    RunFfmpegProgram(aState, {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-i"),
                              File("audio.mp3"), QStringLiteral("-af"), QStringLiteral("silencedetect"),
                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
}

void BM_SceneDetect(benchmark::State &aState)
{
    TDetectOptions o;
    o.Scenes = true;
    for (auto _ : aState) {
        const TDetectResult r = RunMediaDetect(File("video.mp4"), o);
        if (!r.Ok() || r.Intervals.size() != 17)
            aState.SkipWithError("unexpected result");
        aState.counters["cuts"] = double(r.Intervals.size());
    }
}

void BM_SceneDetectFfmpegProgram(benchmark::State &aState)
{
    // select passes on only the frames whose scene score is above 0.3, but every frame is still
    // decoded and scored.
    RunFfmpegProgram(aState, {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-i"),
                              File("video.mp4"), QStringLiteral("-vf"), QStringLiteral("select='gt(scene,0.3)'"),
                              QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
}

// One thumbnail: open the file, seek, decode to the frame, scale.
void BM_ThumbnailOne(benchmark::State &aState)
{
    qint32 pos = 0;
    for (auto _ : aState) {
        TThumbnailSource source;
        QString error;
        // The || stops at a failed Open, so Frame is asked only of a source that opened.
        if (!source.Open(File("numbered.mp4"), error) || source.Frame(pos, kThumbnailBox).isNull())
            aState.SkipWithError("no thumbnail");
        // Jumps about instead of moving forward: 0, 3700, 7400, then 11100 % 10000 = 1100. It
        // takes 100 iterations before a position comes up again.
        pos = (pos + 3700) % 10000;
    }
}

// 100 thumbnails of one file through the producer, into an empty cache or from a full one.
void Produce100(benchmark::State &aState, bool aCached)
{
    QList<qint32> positions;
    // 0, 99, 198 up to 9801: all different, so no request repeats another.
    for (int i = 0; i < 100; ++i)
        positions.append(i * 99);
    QTemporaryDir cache;
    // Fills the shared cache before timing starts. The warming producer is gone at the end of this
    // block, so the timed ones find only what it left in the folder.
    if (aCached) {
        TThumbnailProducer warm(cache.path());
        QEventLoop loop;
        QObject::connect(&warm, &TThumbnailProducer::idle, &loop, &QEventLoop::quit);
        warm.Request(File("numbered.mp4"), positions);
        loop.exec();
    }
    for (auto _ : aState) {
        aState.PauseTiming();
        // Declared before the producer, so it is destroyed after it: the folder outlives the
        // producer that uses it.
        std::unique_ptr<QTemporaryDir> cold;
        if (!aCached)
            cold = std::make_unique<QTemporaryDir>();
        aState.ResumeTiming();
        TThumbnailProducer producer(aCached ? cache.path() : cold->path());
        int ready = 0;
        QEventLoop loop;
        QObject::connect(&producer, &TThumbnailProducer::thumbnailReady, [&] { ++ready; });
        // An idle signal ends the loop only once 100 pictures were counted; an earlier one is
        // ignored. Both connections are made before Request, so no signal is missed.
        QObject::connect(&producer, &TThumbnailProducer::idle, &loop, [&] {
            if (ready == 100)
                loop.quit();
        });
        producer.Request(File("numbered.mp4"), positions);
        loop.exec();
    }
}

void BM_Thumbnails100Cold(benchmark::State &aState)
{
    Produce100(aState, false);
}

void BM_Thumbnails100Cached(benchmark::State &aState)
{
    Produce100(aState, true);
}

// The cache alone: 100 pictures read back on the calling thread.
void BM_ThumbnailCacheLoad100(benchmark::State &aState)
{
    QTemporaryDir dir;
    const TThumbnailCache cache(dir.path());
    const QFileInfo media(File("numbered.mp4"));
    TThumbnailSource source;
    QString error;
    source.Open(media.filePath(), error);
    // Stored under the same position and box that the timed loop asks for; a different value in
    // either place would ask for another picture.
    for (int i = 0; i < 100; ++i)
        cache.Store(media, i * 99, kThumbnailBox, source.Frame(i * 99, kThumbnailBox));
    for (auto _ : aState) {
        // A new QFileInfo per load, because one object may keep file attributes it has read; this
        // way they are not carried over from media.
        for (int i = 0; i < 100; ++i)
            if (cache.Load(QFileInfo(media.filePath()), i * 99, kThumbnailBox).isNull())
                aState.SkipWithError("not cached");
    }
}

} // namespace

// Real time, because the work may run in another process or thread, whose CPU time the benchmark's
// own thread does not show.
BENCHMARK(BM_SilenceDetect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SilenceDetectFfmpegProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SceneDetect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SceneDetectFfmpegProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnails100Cold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ThumbnailCacheLoad100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnails100Cached)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Must be set before MakeBenchFixtures, which already resolves its paths through gDir.
    gDir = &dir;
    if (!MakeBenchFixtures())
        return 1;
    // Flags are read only after the fixtures exist, so even a run filtered to one benchmark makes
    // all of them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
