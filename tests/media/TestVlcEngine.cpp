// The libvlc engine playing the committed fixtures headless (dummy video output, as on any
// platform that is not X11).
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "MediaEventLog.h"
#include "TestSupport.h"
#include "platform/uVlcMediaEngine.h"

// Most slots share one pattern: build an engine, attach a TMediaEventLog, start a fixture, then
// let a QTRY macro run the event loop until the awaited signal is in the log. Playback runs in
// real time, so reported positions are mostly checked against a window, while a position just set
// by SetTime is compared exactly.
class TestVlcEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToTheEndInOrder();
    void eventsOfEachFormat_data();
    void eventsOfEachFormat();
    void pauseResumeSeek();
    void seekEventIsDeliveredLater();
    void frameStepAndResume();
    void snapshot();
    void errorForGarbage_data();
    void errorForGarbage();
    void stopSignalsOnceAndSilences();
    void replayAfterEndFromSetPosition();
    void playReplacesWithoutStopped();
    void audioVolume();
    void twoPlayersShareTheInstance();
    void timeText_data();
    void timeText();

private:
    // Lives for the whole run and is shared by the slots, so the pictures they write need names
    // that differ.
    QTemporaryDir FTemp;
};

void TestVlcEngine::initTestCase()
{
    QVERIFY(FTemp.isValid());
    // When this fails, Qt Test runs none of the other slots.
    QVERIFY2(TVlcMediaEngine::Instance(), "libvlc did not start");
    QVERIFY(!TVlcMediaEngine::HasVideoOutput());
}

// Whole video: length first, positions rising, end, then one Stopped; all on the UI thread.
void TestVlcEngine::playsToTheEndInOrder()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QVERIFY(engine.IsPlaying());
    QVERIFY(!engine.IsPaused());
    QVERIFY(engine.GetMrl().startsWith(QStringLiteral("file:///")));
    QVERIFY(engine.GetMrl().endsWith(QStringLiteral("/media/video.mp4")));
    // Plays about ten seconds in real time; the wait ends early once Stopped is in the log, and 20
    // s is only the upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Stopped")), 20000);

    QVERIFY2(log.OnUiThread, "a signal was emitted off the user-interface thread");
    const QStringList kinds = log.Kinds();
    QCOMPARE(kinds.first(), QStringLiteral("Length"));
    QCOMPARE(kinds.count(QStringLiteral("End")), 1);
    QCOMPARE(kinds.count(QStringLiteral("Stopped")), 1);
    QCOMPARE(kinds.count(QStringLiteral("Error")), 0);
    // Just one entry may follow End, the place of Stopped: with 40 entries, End must be at index
    // 38.
    QCOMPARE(kinds.indexOf(QStringLiteral("End")), kinds.size() - 2);
    QVERIFY(qAbs(log.Values(QStringLiteral("Length")).last() - 10000) <= 100);
    const QList<qint32> times = log.Values(QStringLiteral("Time"));
    // Fifteen positions over ten seconds is about one every 670 ms, the slowest rate accepted.
    QVERIFY2(times.size() >= 15, qPrintable(QString::number(times.size())));
    // Equal neighbours pass; only a step back fails.
    QVERIFY(std::is_sorted(times.cbegin(), times.cend()));
    QVERIFY(times.last() >= 9000);
    QVERIFY(!engine.IsPlaying());
    QVERIFY(!engine.IsPaused());
}

void TestVlcEngine::eventsOfEachFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("soundTracks");
    QTest::newRow("mp4 without audio") << QStringLiteral("media/video-noaudio.mp4") << true << 0;
    QTest::newRow("webm") << QStringLiteral("media/video.webm") << true << 1;
    QTest::newRow("mp3") << QStringLiteral("media/tone.mp3") << false << 1;
    QTest::newRow("ogg") << QStringLiteral("media/tone.ogg") << false << 1;
}

// The last seconds of each kind of fixture: length about 10 s, positions from the seek on, end.
void TestVlcEngine::eventsOfEachFormat()
{
    QFETCH(QString, file);
    QFETCH(bool, picture);
    QFETCH(int, soundTracks);
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QCOMPARE(engine.AudioTrackCount(), -1); // nothing loaded
    QVERIFY(engine.Play(TestData(file)));
    // Its sound tracks are known once it plays.
    QTRY_VERIFY_WITH_TIMEOUT(engine.AudioTrackCount() >= 0, 5000);
    QCOMPARE(engine.AudioTrackCount(), soundTracks);
    engine.SetTime(7000);
    QCOMPARE(engine.GetTime(), 7000);
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("End")), 15000);
    QVERIFY(log.OnUiThread);
    QVERIFY(!log.Has(QStringLiteral("Error")));
    const QList<qint32> lengths = log.Values(QStringLiteral("Length"));
    QVERIFY(!lengths.isEmpty());
    QVERIFY2(qAbs(lengths.last() - 10000) <= 300, qPrintable(QString::number(lengths.last())));
    const QList<qint32> times = log.Values(QStringLiteral("Time"));
    QVERIFY(times.size() >= 2);
    QVERIFY2(times.first() >= 6900, qPrintable(QString::number(times.first())));
    QVERIFY2(std::is_sorted(times.cbegin(), times.cend()), qPrintable(QDebug::toString(times)));
    QCOMPARE(log.Kinds().indexOf(QStringLiteral("End")) > log.Kinds().lastIndexOf(QStringLiteral("Time")), true);
    if (!picture) {
        // No picture: no frame step, no snapshot.
        QVERIFY(!engine.TakeSnapshot(FTemp.filePath(QStringLiteral("audio.png"))));
    }
}

void TestVlcEngine::pauseResumeSeek()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    engine.Pause(); // nothing loaded: nothing happens
    QVERIFY(!engine.IsPaused());
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    // Waits for two positions so that playback is really under way and the paused position is
    // above 0.
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).size() >= 2, 5000);

    engine.Pause();
    QVERIFY(engine.IsPaused());
    QVERIFY(!engine.IsPlaying());
    const qint32 pausedAt = engine.GetTime();
    QVERIFY(pausedAt > 0 && pausedAt < 3000);
    // Drops the positions from before the pause, so that a Time found after the wait must have
    // arrived during it.
    log.Clear();
    QTest::qWait(800); // stays where it is while paused
    QVERIFY(!log.Has(QStringLiteral("Time")));
    QCOMPARE(engine.GetTime(), pausedAt);
    engine.Pause(); // a second pause changes nothing
    QVERIFY(engine.IsPaused());

    // Seeking while paused moves the position at once but must not start playback.
    engine.SetTime(5000);
    QCOMPARE(engine.GetTime(), 5000);
    QVERIFY(engine.IsPaused());
    engine.Resume();
    QVERIFY(engine.IsPlaying());
    log.Clear();
    // The seek itself may still report exactly 5000, so the wait asks for a larger value, which
    // shows that playback moves on from there.
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")) && log.Values(QStringLiteral("Time")).last() > 5000, 5000);
    for (qint32 t : log.Values(QStringLiteral("Time")))
        QVERIFY2(t >= 5000 && t < 6500, qPrintable(QString::number(t)));
    QVERIFY(log.OnUiThread);
}

// libvlc raises the time event of a seek on the calling thread, inside set_time: the engine must
// neither block there nor emit it before the call returns.
void TestVlcEngine::seekEventIsDeliveredLater()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    log.Clear();
    // A handler that seeks again runs on the UI thread and must not deadlock.
    int reseeks = 0;
    QObject context;
    // The count goes up only when aMs is 3000, because && skips the increment otherwise. The
    // second seek therefore happens once, and a count of 1 at the end also shows that 3000 was
    // reported once. The context object is declared last and destroyed first, which ends the
    // connection before the captured locals go.
    connect(&engine, &TMediaEngine::TimeChanged, &context, [&](qint32 aMs) {
        if (aMs == 3000 && reseeks++ == 0)
            engine.SetTime(4000);
    });
    engine.SetTime(3000);
    // No event loop has run since the seek, so an entry here could only come from a signal emitted
    // inside SetTime.
    QVERIFY(!log.Has(QStringLiteral("Time")));
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).contains(4000), 3000);
    QVERIFY(log.Values(QStringLiteral("Time")).contains(3000));
    QCOMPARE(reseeks, 1);
    // Playback goes on after the second seek, so the position may already be past 4000.
    QVERIFY(engine.GetTime() >= 4000);
}

void TestVlcEngine::frameStepAndResume()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).size() >= 3, 5000);
    engine.Pause();
    const qint32 start = engine.GetTime();
    const QString before = FTemp.filePath(QStringLiteral("before.png"));
    // Tries again until a picture can be written, since the first attempt may come too early.
    QTRY_VERIFY(engine.TakeSnapshot(before));
    QImage previous(before);
    QVERIFY(!previous.isNull());

    // Each step shows a new picture and moves the position by one frame (15 fps).
    for (int step = 1; step <= 3; ++step) {
        engine.NextFrame();
        QVERIFY(engine.IsPaused());
        // The expected position is counted from the start and rounded once: steps 1 to 3 add 67,
        // 133 and 200 ms. Adding a rounded 67 each time would drift to 201.
        QCOMPARE(engine.GetTime(), start + qRound(step * 1000 / 15.0));
        const QString name = FTemp.filePath(QStringLiteral("step%1.png").arg(step));
        QImage picture;
        // The new frame may not be on show yet, so the snapshot is repeated until it differs from
        // the previous picture. The file is loaded only after TakeSnapshot succeeded.
        QTRY_VERIFY_WITH_TIMEOUT(engine.TakeSnapshot(name) && (picture = QImage(name)) != previous, 3000);
        previous = picture;
    }
    const qint32 stepped = engine.GetTime();

    // libvlc's clock runs on while the picture is held; resuming must not jump ahead by that.
    QTest::qWait(1500);
    log.Clear();
    engine.Resume();
    QVERIFY(engine.IsPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 3000);
    const qint32 first = log.Values(QStringLiteral("Time")).first();
    // With stepped at 1000, the first position must lie from 950 to 1699. Had the 1500 ms wait
    // been added to the position, it would be near 2500 and fail.
    QVERIFY2(first >= stepped - 50 && first < stepped + 700,
             qPrintable(QStringLiteral("stepped %1, resumed at %2").arg(stepped).arg(first)));
}

void TestVlcEngine::snapshot()
{
    TVlcMediaEngine engine(nullptr);
    // The space and the accented letters check that such a path reaches the file system unchanged.
    const QString name = FTemp.filePath(QStringLiteral("snap shot ção.png"));
    QVERIFY(!engine.TakeSnapshot(name)); // nothing loaded
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.webm"))));
    engine.SetTime(2000);
    QTRY_VERIFY_WITH_TIMEOUT(engine.TakeSnapshot(name), 5000);
    QImage picture;
    // Naming the format makes the load fail for anything that is not PNG, whatever the file
    // extension says.
    QVERIFY(picture.load(name, "PNG"));
    QCOMPARE(picture.size(), QSize(160, 120));
    // Overwritten each time.
    QFile::resize(name, 10);
    // Cut to 10 bytes, the old file can no longer be loaded, so the load below succeeds only if
    // the picture was written again.
    QVERIFY(engine.TakeSnapshot(name));
    QVERIFY(picture.load(name, "PNG"));
}

void TestVlcEngine::errorForGarbage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("garbage with a media extension") << TestData(QStringLiteral("media/garbage.mp4"));
    // Nothing creates this file; only its path is used.
    QTest::newRow("missing file") << FTemp.filePath(QStringLiteral("não existe.mp4"));
}

void TestVlcEngine::errorForGarbage()
{
    QFETCH(QString, file);
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    // The result is not checked, because the rule tested here is that Error arrives through the
    // event loop.
    engine.Play(file);
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Error")), 5000);
    QVERIFY(log.OnUiThread);
    QVERIFY(!log.Has(QStringLiteral("Time")));
    QVERIFY(!log.Has(QStringLiteral("End")));
    QVERIFY(!engine.IsPlaying());
    // The address of the failed media stays readable after the error.
    QVERIFY(engine.GetMrl().startsWith(QStringLiteral("file:///")));
    engine.Stop();
    QVERIFY(!engine.IsPlaying());
}

void TestVlcEngine::stopSignalsOnceAndSilences()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    engine.Stop(); // nothing loaded: no signal
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    log.Clear();
    engine.Stop();
    QVERIFY(!engine.IsPlaying());
    QVERIFY(!engine.IsPaused());
    QVERIFY(!log.Has(QStringLiteral("Stopped"))); // delivered later, not inside Stop
    QTRY_VERIFY(log.Has(QStringLiteral("Stopped")));
    engine.Stop();
    QTest::qWait(600); // nothing from the stopped run arrives any more
    // Comparing the whole list rules out a late Time or End as well as a second Stopped from the
    // repeated Stop.
    QCOMPARE(log.Kinds(), QStringList{QStringLiteral("Stopped")});

    // Resume after a stop plays the media again from its beginning.
    engine.Resume();
    QVERIFY(engine.IsPlaying());
    // The log was just shown to hold only Stopped, so any Time found here belongs to the new run.
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    QVERIFY(log.Values(QStringLiteral("Time")).first() < 1000);
}

void TestVlcEngine::replayAfterEndFromSetPosition()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video-noaudio.mp4"))));
    // Leaves about one second to play before End.
    engine.SetTime(9000);
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("End")), 5000);
    QVERIFY(!engine.IsPlaying());
    // A rewind at the end is kept for the next resume.
    engine.SetTime(2000);
    QCOMPARE(engine.GetTime(), 2000);
    // Without this, first() below would return a position from the first run.
    log.Clear();
    engine.Resume();
    QVERIFY(engine.IsPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    const qint32 first = log.Values(QStringLiteral("Time")).first();
    // A replay from the beginning would report a value near 0, so the window shows that the kept
    // position of 2000 was used.
    QVERIFY2(first >= 1900 && first < 3000, qPrintable(QString::number(first)));
    QVERIFY(!log.Has(QStringLiteral("End")));
}

void TestVlcEngine::playReplacesWithoutStopped()
{
    TVlcMediaEngine engine(nullptr);
    TMediaEventLog log(&engine);
    QVERIFY(engine.Play(TestData(QStringLiteral("media/video.mp4"))));
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    log.Clear();
    QVERIFY(engine.Play(TestData(QStringLiteral("media/tone.ogg"))));
    QVERIFY(engine.GetMrl().endsWith(QStringLiteral("tone.ogg")));
    QTRY_VERIFY_WITH_TIMEOUT(log.Values(QStringLiteral("Time")).size() >= 2, 5000);
    // Checked only after the new media has reported positions, which gives a late Stopped from the
    // replaced one time to arrive.
    QVERIFY(!log.Has(QStringLiteral("Stopped")));
    QVERIFY(engine.IsPlaying());
    QVERIFY(!engine.TakeSnapshot(FTemp.filePath(QStringLiteral("tone.png"))));
    const qint32 before = engine.GetTime();
    engine.NextFrame(); // no picture: nothing happens
    QVERIFY(engine.IsPlaying());
    // Playback was not interrupted, so the position may have moved on but not back.
    QVERIFY(engine.GetTime() >= before);
}

void TestVlcEngine::audioVolume()
{
    TVlcMediaEngine engine(nullptr);
    QCOMPARE(engine.GetAudioVolume(), -1);
    engine.SetAudioVolume(50); // no output yet: ignored, no crash
    QVERIFY(engine.Play(TestData(QStringLiteral("media/tone.mp3"))));
    // Attached after Play, which is enough here because only a later Time is awaited.
    TMediaEventLog log(&engine);
    QTRY_VERIFY_WITH_TIMEOUT(log.Has(QStringLiteral("Time")), 5000);
    // The volume can be read only once there is an output, hence the wait for a Time first; the
    // checks below depend on it.
    QUORVEL_REQUIRE_ENVIRONMENT(engine.GetAudioVolume() >= 0, "no audio output here (no sound server)");
    engine.SetAudioVolume(40);
    // The new volume may take a moment to show, so the comparison is repeated for up to 3 s.
    QTRY_COMPARE_WITH_TIMEOUT(engine.GetAudioVolume(), 40, 3000);
    engine.SetAudioVolume(140); // out of range: ignored
    QTest::qWait(300);
    // Still 40, not 100: a value out of range is dropped rather than clamped.
    QCOMPARE(engine.GetAudioVolume(), 40);
}

void TestVlcEngine::twoPlayersShareTheInstance()
{
    TVlcMediaEngine first(nullptr);
    TVlcMediaEngine second(nullptr);
    TMediaEventLog firstLog(&first);
    TMediaEventLog secondLog(&second);
    QVERIFY(first.Play(TestData(QStringLiteral("media/video.mp4"))));
    QVERIFY(second.Play(TestData(QStringLiteral("media/video-noaudio.mp4"))));
    // Moves the second player far ahead, so that the two ranges checked below cannot overlap and a
    // position delivered to the wrong engine would show.
    second.SetTime(6000);
    QTRY_VERIFY_WITH_TIMEOUT(firstLog.Values(QStringLiteral("Time")).size() >= 2
                                 && secondLog.Values(QStringLiteral("Time")).size() >= 2,
                             5000);
    // Each engine reports its own media.
    QVERIFY(firstLog.Values(QStringLiteral("Time")).last() < 5000);
    QVERIFY(secondLog.Values(QStringLiteral("Time")).last() >= 6000);
    first.Stop();
    QTRY_VERIFY(firstLog.Has(QStringLiteral("Stopped")));
    // Stopping one player must leave the other running, although both use the same libvlc
    // instance.
    QVERIFY(second.IsPlaying());
    QVERIFY(!secondLog.Has(QStringLiteral("Stopped")));
}

void TestVlcEngine::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00:00");
    QTest::newRow("below a second") << qint64(999) << QStringLiteral("00:00:00");
    // 754321 ms is 754 whole seconds, or 12 minutes and 34 seconds; the remaining 321 ms are cut
    // off, not rounded.
    QTest::newRow("minutes") << qint64(754321) << QStringLiteral("00:12:34");
    // Five hours plus 61 seconds, so the extra minute and second must carry into their own fields.
    QTest::newRow("hours") << qint64(3600000 * 5 + 61000) << QStringLiteral("05:01:01");
    // Negative times are shown as zero.
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("00:00:00");
}

void TestVlcEngine::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    // TimeText is static, so no engine is needed.
    QCOMPARE(TMediaEngine::TimeText(ms), text);
}

// Supplies the application object whose event loop the waits run and whose thread TMediaEventLog
// compares with.
QTEST_MAIN(TestVlcEngine)
#include "TestVlcEngine.moc"
