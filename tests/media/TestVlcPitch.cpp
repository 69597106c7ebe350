// Speed with the pitch kept: the 440 Hz tone fixture played by the libvlc engine at 1.5x into the
// test's PulseAudio null sink, recorded from the sink's monitor with parec and analysed with a
// small FFT, still sounds at 440 Hz (a plain speed-up would give 660 Hz).
#include <chrono>
#include <cmath>
#include <complex>
#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "TestSupport.h"
#include "platform/uVlcMediaEngine.h"

namespace {
constexpr int kSampleRate = 44100;

// In-place radix-2 FFT; aData.size() is a power of two.
void Fft(std::vector<std::complex<double>> &aData)
{
    const size_t n = aData.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(aData[i], aData[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * M_PI / double(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = aData[i + k];
                const std::complex<double> v = aData[i + k + len / 2] * w;
                aData[i + k] = u + v;
                aData[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// The strongest frequency of aSamples (16-bit mono at kSampleRate) between 50 Hz and 5 kHz,
// refined between the bins around the peak.
double DominantFrequency(const std::vector<qint16> &aSamples, size_t aCount)
{
    std::vector<std::complex<double>> data(aCount);
    for (size_t i = 0; i < aCount; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(aCount - 1));
        data[i] = double(aSamples[i]) * hann;
    }
    Fft(data);
    const double binHz = double(kSampleRate) / double(aCount);
    size_t best = 0;
    for (size_t k = size_t(50 / binHz); k < size_t(5000 / binHz); ++k)
        if (best == 0 || std::abs(data[k]) > std::abs(data[best]))
            best = k;
    const double a = std::abs(data[best - 1]), b = std::abs(data[best]), c = std::abs(data[best + 1]);
    const double shift = 0.5 * (a - c) / (a - 2 * b + c);
    return (double(best) + shift) * binHz;
}

bool ServerAnswers()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    return pactl.waitForFinished(5000) && pactl.exitCode() == 0;
}
} // namespace

class TestVlcPitch : public QObject
{
    Q_OBJECT

private slots:
    void pitchKeptAtOneAndAHalf()
    {
        QUORVEL_REQUIRE_ENVIRONMENT(ServerAnswers(), "no PulseAudio server (scripts/test.sh starts one)");
        QUORVEL_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty(),
                                    "parec is not installed (package pulseaudio-utils)");
        QVERIFY(TVlcMediaEngine::Instance());
        TVlcMediaEngine engine(nullptr);
        engine.SetRate(1.5);
        QCOMPARE(engine.GetRate(), 1.5);
        QSignalSpy times(&engine, &TMediaEngine::TimeChanged);
        QVERIFY(engine.Play(TestData(QStringLiteral("media/tone.mp3"))));
        QTRY_VERIFY_WITH_TIMEOUT(times.size() >= 2, 5000);

        QProcess parec;
        parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                                              QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kSampleRate),
                                              QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=50")});
        QVERIFY(parec.waitForStarted(5000));
        QByteArray recorded;
        connect(&parec, &QProcess::readyReadStandardOutput, this, [&] { recorded += parec.readAllStandardOutput(); });
        // The media runs half as fast again as the clock.
        times.clear();
        QElapsedTimer clock;
        clock.start();
        const qint32 from = engine.GetTime();
        // 0.3 s of warm-up, then 65536 samples (1.5 s) of tone.
        const qsizetype wanted = qsizetype(2 * (kSampleRate * 3 / 10 + 65536));
        QTRY_VERIFY_WITH_TIMEOUT(recorded.size() >= wanted, 6000);
        const double wall = double(clock.elapsed());
        const double media = double(engine.GetTime() - from);
        parec.kill();
        parec.waitForFinished(3000);
        engine.Stop();
        QVERIFY2(media / wall > 1.3 && media / wall < 1.7, qPrintable(QStringLiteral("%1 ms in %2 ms").arg(media).arg(wall)));

        std::vector<qint16> samples(size_t(recorded.size() / 2));
        memcpy(samples.data(), recorded.constData(), samples.size() * 2);
        const size_t skip = size_t(kSampleRate * 3 / 10);
        std::vector<qint16> window(samples.begin() + qsizetype(skip), samples.begin() + qsizetype(skip + 65536));
        qint64 energy = 0;
        for (qint16 s : window)
            energy += qAbs(s);
        QVERIFY2(energy / qint64(window.size()) > 100, "the monitor recorded silence");
        const double frequency = DominantFrequency(window, window.size());
        QVERIFY2(qAbs(frequency - 440.0) <= 440.0 * 0.02, qPrintable(QStringLiteral("%1 Hz").arg(frequency)));
    }
};

QTEST_GUILESS_MAIN(TestVlcPitch)
#include "TestVlcPitch.moc"
