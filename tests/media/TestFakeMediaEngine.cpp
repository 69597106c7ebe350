// The scripted engine that player tests use: it reports exactly what the test tells it to, and it
// records every call.
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "uFakeMediaEngine.h"

// Each slot builds its own engine, so loaded media and recorded calls do not carry over.
class TestFakeMediaEngine : public QObject
{
    Q_OBJECT

private slots:
    void emitsOnlyWhatIsAsked();
    void transportAndCalls();
    void stopSignalsLater();
};

void TestFakeMediaEngine::emitsOnlyWhatIsAsked()
{
    TFakeMediaEngine engine;
    QSignalSpy times(&engine, &TMediaEngine::TimeChanged);
    QSignalSpy lengths(&engine, &TMediaEngine::LengthChanged);
    QSignalSpy ends(&engine, &TMediaEngine::EndReached);
    QCOMPARE(engine.GetAudioVolume(), -1);
    // Lengths is keyed by the path given to Play, and GetLength has the value as soon as Play
    // returns.
    engine.Lengths.insert(QStringLiteral("/m/a.mp4"), 4321);
    QVERIFY(engine.Play(QStringLiteral("/m/a.mp4")));
    QCOMPARE(engine.GetLength(), 4321);
    // Lets queued events run, so a signal that Play had merely posted would be counted too.
    QCoreApplication::processEvents();
    QCOMPARE(times.count() + lengths.count() + ends.count(), 0);
    // The step back from 1000 to 999 must come through as well: four calls, four signals, none
    // filtered or sorted.
    for (qint32 t : {250, 500, 1000, 999})
        engine.EmitTime(t);
    QCOMPARE(times.count(), 4);
    QCOMPARE(times.at(3).at(0).toInt(), 999);
    QCOMPARE(engine.GetTime(), 999);
    QCOMPARE(engine.GetTimeText(), QStringLiteral("00:00:00"));
    engine.EmitEndReached();
    QCOMPARE(ends.count(), 1);
    QVERIFY(!engine.IsPlaying());
    // The volume left -1 when media was played, and reaching the end does not reset it.
    QCOMPARE(engine.GetAudioVolume(), 100);
}

void TestFakeMediaEngine::transportAndCalls()
{
    QTemporaryDir dir;
    TFakeMediaEngine engine;
    // Has no effect on the state, yet it is the first entry in Calls below.
    engine.Pause(); // nothing loaded
    QVERIFY(!engine.IsPaused());
    engine.FailingFiles.append(QStringLiteral("/m/bad.mp4"));
    QVERIFY(!engine.Play(QStringLiteral("/m/bad.mp4")));
    QVERIFY(!engine.IsPlaying());
    QVERIFY(engine.Play(QStringLiteral("/m/v.mp4")));
    QVERIFY(engine.GetMrl().startsWith(QStringLiteral("file:///m/v.mp4")));
    engine.Pause();
    QVERIFY(engine.IsPaused());
    engine.SetTime(2000);
    engine.NextFrame();
    // One frame counts as 40 ms here: 2000 + 40.
    QCOMPARE(engine.GetTime(), 2040);
    const QString snap = dir.filePath(QStringLiteral("s.png"));
    QVERIFY(engine.TakeSnapshot(snap));
    QVERIFY(!QImage(snap).isNull());
    engine.Resume();
    QVERIFY(engine.IsPlaying());
    QVERIFY(engine.Play(QStringLiteral("/m/t.mp3")));
    engine.NextFrame(); // audio: no frame
    QVERIFY(engine.IsPlaying());
    QVERIFY(!engine.TakeSnapshot(snap));
    // Calls without effect are recorded like the others, such as the failed Play and the last
    // TakeSnapshot. Queries such as IsPlaying and GetTime leave no entry.
    QCOMPARE(engine.Calls,
             (QStringList{QStringLiteral("Pause"), QStringLiteral("Play /m/bad.mp4"), QStringLiteral("Play /m/v.mp4"),
                          QStringLiteral("Pause"), QStringLiteral("SetTime 2000"), QStringLiteral("NextFrame"),
                          QStringLiteral("TakeSnapshot ") + snap, QStringLiteral("Resume"),
                          QStringLiteral("Play /m/t.mp3"), QStringLiteral("NextFrame"),
                          QStringLiteral("TakeSnapshot ") + snap}));
}

void TestFakeMediaEngine::stopSignalsLater()
{
    TFakeMediaEngine engine;
    QSignalSpy stopped(&engine, &TMediaEngine::Stopped);
    // Nothing is loaded, so this must not signal; otherwise the count at the end would be 2.
    engine.Stop();
    QVERIFY(engine.Play(QStringLiteral("/m/v.mp4")));
    engine.Stop();
    QCOMPARE(stopped.count(), 0); // like the real engine: after the call returns
    QVERIFY(stopped.wait(1000));
    engine.Stop();
    QCoreApplication::processEvents();
    QCOMPARE(stopped.count(), 1);
}

QTEST_MAIN(TestFakeMediaEngine)
#include "TestFakeMediaEngine.moc"
