// Waveforms: loud and silent stretches of generated fixtures found where they are, video files
// too, files without audio refused, and the producer's disk cache (used the second time, ignored
// when the media changes, a cache that cannot be written only costs time).
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AnalysisFixtures.h"
#include "TestSupport.h"
#include "platform/analysis/uWaveform.h"

class TestWaveform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loudAndSilentStretches_data();
    void loudAndSilentStretches();
    void videoFileHasItsSoundsWaveform();
    void refusedFiles_data();
    void refusedFiles();
    void rangeOverPeaks();
    void soundToHear_data();
    void soundToHear();
    void producerUsesTheCacheUnlessTheMediaChanged();
    void cacheThatCannotBeWrittenIsIgnored();
    void damagedCacheIsNotUsed();

private:
    QString Fixture(const char *aName) const { return FDir.filePath(QString::fromLatin1(aName)); }
    QTemporaryDir FDir;
};

void TestWaveform::initTestCase()
{
    QVERIFY(FDir.isValid());
    const QString error = AnalysisFixtures::MakeAll(FDir.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWaveform::loudAndSilentStretches_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slackMs");
    // The tones: loud (half of full scale) except [1.0, 2.0), [4.0, 4.7), [6.2, 7.4); 8.4 s.
    QTest::newRow("PCM") << "tones.wav" << 20;
    QTest::newRow("AAC") << "tones.m4a" << 60;
}

void TestWaveform::loudAndSilentStretches()
{
    QFETCH(QString, file);
    QFETCH(int, slackMs);
    QList<int> seen;
    const TWaveformResult r = ComputeWaveform(FDir.filePath(file), nullptr, [&](int p) { seen << p; });
    QVERIFY2(r.Ok(), qPrintable(r.Error));
    const TWaveform &w = r.Waveform;
    QCOMPARE(w.PeaksPerSecond, 100);
    QVERIFY2(qAbs(w.Count() - 840) <= 6, qPrintable(QString::number(w.Count())));
    QVERIFY(qAbs(w.DurationMs - 8400) <= 60);
    QVERIFY(qAbs(w.Peaks.size() - 2 * w.Count()) == 0);
    for (int ms : {500, 3000, 5500, 8000}) {
        int lo = 0, hi = 0;
        QVERIFY(w.Range(ms, ms + 10, lo, hi));
        QVERIFY2(hi >= 55 && lo <= -55, qPrintable(QStringLiteral("%1 ms: %2..%3").arg(ms).arg(lo).arg(hi)));
    }
    for (int ms : {1500, 4300, 6800}) {
        int lo = 0, hi = 0;
        QVERIFY(w.Range(ms, ms + 10, lo, hi));
        QVERIFY2(hi <= 1 && lo >= -1, qPrintable(QStringLiteral("%1 ms: %2..%3").arg(ms).arg(lo).arg(hi)));
    }
    const QList<QPair<qint32, qint32>> quiet = w.Quiet();
    const QList<QPair<qint32, qint32>> expected = {{1000, 2000}, {4000, 4700}, {6200, 7400}};
    QCOMPARE(quiet.size(), expected.size());
    for (int i = 0; i < quiet.size(); ++i) {
        QVERIFY2(qAbs(quiet[i].first - expected[i].first) <= slackMs, qPrintable(QString::number(quiet[i].first)));
        QVERIFY2(qAbs(quiet[i].second - expected[i].second) <= slackMs, qPrintable(QString::number(quiet[i].second)));
    }
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), 1000);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
}

void TestWaveform::videoFileHasItsSoundsWaveform()
{
    // scenes.mp4: 8 s of video with a 330 Hz tone at an eighth of full scale.
    const TWaveformResult r = ComputeWaveform(Fixture("scenes.mp4"));
    QVERIFY2(r.Ok(), qPrintable(r.Error));
    QVERIFY2(qAbs(r.Waveform.Count() - 800) <= 6, qPrintable(QString::number(r.Waveform.Count())));
    int lo = 0, hi = 0;
    QVERIFY(r.Waveform.Range(1000, 7000, lo, hi));
    QVERIFY2(hi >= 12 && hi <= 20 && lo <= -12, qPrintable(QStringLiteral("%1..%2").arg(lo).arg(hi)));
    QVERIFY(r.Waveform.Quiet().isEmpty());
}

void TestWaveform::refusedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no audio") << "bars.mp4" << "não tem áudio";
    QTest::newRow("not media") << "garbage.mp4" << "não foi possível";
    QTest::newRow("missing") << "nada.wav" << "não encontrado";
}

void TestWaveform::refusedFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const TWaveformResult r = ComputeWaveform(FDir.filePath(file));
    QVERIFY(!r.Ok());
    QVERIFY(!r.Cancelled);
    QVERIFY2(r.Error.contains(message), qPrintable(r.Error));
    QVERIFY(r.Waveform.IsNull());
}

void TestWaveform::soundToHear_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sound");
    QTest::newRow("tones with silences") << FDir.filePath(QStringLiteral("tones.wav")) << int(scAudible);
    QTest::newRow("video with a tone") << FDir.filePath(QStringLiteral("scenes.mp4")) << int(scAudible);
    QTest::newRow("video without audio") << FDir.filePath(QStringLiteral("bars.mp4")) << int(scNoAudio);
    QTest::newRow("silence") << TestData(QStringLiteral("media/silence.mp3")) << int(scSilent);
    QTest::newRow("not media") << FDir.filePath(QStringLiteral("garbage.mp4")) << int(scUnknown);
}

// Whether a file has sound to hear, as the player tells it.
void TestWaveform::soundToHear()
{
    QFETCH(QString, file);
    QFETCH(int, sound);
    QCOMPARE(int(CheckSound(file)), sound);
    const std::atomic_bool cancel{true};
    QCOMPARE(int(CheckSound(TestData(QStringLiteral("media/silence.mp3")), &cancel)), int(scUnknown));
}

void TestWaveform::rangeOverPeaks()
{
    TWaveform w;
    w.Peaks = QByteArray::fromHex("fb05" "f00a" "0000" "9c64"); // (-5,5) (-16,10) (0,0) (-100,100)
    QCOMPARE(w.Count(), 4);
    QCOMPARE(w.CoveredMs(), qint64(40));
    int lo = 0, hi = 0;
    QVERIFY(w.Range(0, 20, lo, hi));
    QCOMPARE(lo, -16);
    QCOMPARE(hi, 10);
    QVERIFY(w.Range(21, 22, lo, hi)); // within one peak: that peak
    QCOMPARE(hi, 0);
    QVERIFY(w.Range(25, 1000, lo, hi));
    QCOMPARE(lo, -100);
    QVERIFY(!w.Range(40, 50, lo, hi));
    // Two peaks made one: the widest of each pair, over the same time.
    const TWaveform half = TWaveform{50, 0, w.Peaks}.Reduced(2);
    QCOMPARE(half.PeaksPerSecond, 25);
    QCOMPARE(half.Peaks, QByteArray::fromHex("f00a" "9c64"));
    QVERIFY(half.Range(0, 40, lo, hi));
    QCOMPARE(lo, -16);
    QCOMPARE(hi, 10);
}

void TestWaveform::producerUsesTheCacheUnlessTheMediaChanged()
{
    QTemporaryDir cacheDir;
    const QString media = FDir.filePath(QStringLiteral("mutável.wav"));
    QFile::remove(media);
    QVERIFY(QFile::copy(Fixture("tones.wav"), media));
    TWaveformProducer producer(cacheDir.path());
    QSignalSpy ready(&producer, &TWaveformProducer::ready);
    QSignalSpy failed(&producer, &TWaveformProducer::failed);

    producer.Request(media);
    QVERIFY(ready.wait(20000));
    QCOMPARE(ready.last().at(0).toString(), media);
    QCOMPARE(ready.last().at(2).toBool(), false); // decoded
    const TWaveform first = ready.last().at(1).value<TWaveform>();
    QVERIFY(!first.Quiet().isEmpty());
    QVERIFY(!producer.IsRunning());
    QCOMPARE(QDir(cacheDir.path()).entryList(QDir::Files).size(), 1);

    producer.Request(media);
    QVERIFY(ready.wait(5000));
    QCOMPARE(ready.last().at(2).toBool(), true); // from the cache
    QCOMPARE(ready.last().at(1).value<TWaveform>().Peaks, first.Peaks);

    // Another sound under the same name (and a later time): decoded again, never the old peaks.
    QFile::remove(media);
    QVERIFY(QFile::copy(Fixture("scenes.mp4"), media));
    {
        QFile f(media);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    producer.Request(media);
    QVERIFY(ready.wait(20000));
    QCOMPARE(ready.last().at(2).toBool(), false);
    const TWaveform changed = ready.last().at(1).value<TWaveform>();
    QVERIFY(changed.Peaks != first.Peaks);
    QVERIFY(changed.Quiet().isEmpty());
    QCOMPARE(failed.size(), 0);
}

void TestWaveform::cacheThatCannotBeWrittenIsIgnored()
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("arquivo"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TWaveformProducer producer(notAFolder + QStringLiteral("/waveforms"));
    QSignalSpy ready(&producer, &TWaveformProducer::ready);
    for (int i = 0; i < 2; ++i) {
        producer.Request(Fixture("tones.wav"));
        QVERIFY(ready.wait(20000));
        QCOMPARE(ready.last().at(2).toBool(), false);
        QVERIFY(!ready.last().at(1).value<TWaveform>().IsNull());
    }
}

void TestWaveform::damagedCacheIsNotUsed()
{
    QTemporaryDir cacheDir;
    const TWaveformCache cache(cacheDir.path());
    const QFileInfo media(Fixture("tones.wav"));
    const TWaveformResult r = ComputeWaveform(media.filePath());
    QVERIFY(cache.Store(media, r.Waveform));
    QCOMPARE(cache.Load(media).Peaks, r.Waveform.Peaks);
    QFile f(cache.FileFor(media));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() - 7)); // cut short
    f.close();
    QVERIFY(cache.Load(media).IsNull());
}

QTEST_GUILESS_MAIN(TestWaveform)
#include "TestWaveform.moc"
