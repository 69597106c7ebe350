// Time from libvlc raising a time-changed event (on its own thread) to the engine emitting
// TimeChanged on the user-interface thread, while a video plays. Each iteration waits for one
// event; the reported time is that latency (manual time). The median over every event is given
// as the counter "median_us" as well. Runs headless (dummy video output).
#include <algorithm>
#include <chrono>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "platform/uVlcMediaEngine.h"

namespace {

void BM_TimeEventToUiThread(benchmark::State &aState)
{
    TVlcMediaEngine engine(nullptr);
    const QString video = QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4");
    std::chrono::steady_clock::time_point raisedAt{};
    engine.SetDeliveryProbe([&](std::chrono::steady_clock::time_point aAt) { raisedAt = aAt; });
    QEventLoop loop;
    double latencyUs = -1;
    QObject::connect(&engine, &TMediaEngine::TimeChanged, &loop, [&](qint32) {
        latencyUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - raisedAt).count();
        loop.quit();
    });
    // The video starts again at its end, so the benchmark can take as many events as it likes.
    QObject::connect(&engine, &TMediaEngine::EndReached, &engine, [&] { engine.Play(video); });
    if (!engine.Play(video)) {
        aState.SkipWithError("libvlc cannot play the fixture");
        return;
    }
    std::vector<double> samples;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto _ : aState) {
        latencyUs = -1;
        timeout.start(5000);
        loop.exec();
        timeout.stop();
        if (latencyUs < 0) {
            aState.SkipWithError("no time event within 5 s");
            break;
        }
        // A seek raises its time event on the calling thread; those are not in this path.
        aState.SetIterationTime(latencyUs / 1e6);
        samples.push_back(latencyUs);
    }
    engine.Stop();
    if (!samples.empty()) {
        std::sort(samples.begin(), samples.end());
        aState.counters["median_us"] = samples[samples.size() / 2];
        aState.counters["p90_us"] = samples[samples.size() * 9 / 10];
        aState.counters["max_us"] = samples.back();
    }
}
BENCHMARK(BM_TimeEventToUiThread)->UseManualTime()->Iterations(80)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
