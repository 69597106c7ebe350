// What every media engine does, run against the scripted engine of the player tests and the
// libvlc engine alike, so the scripted one cannot drift from the real one. Only behaviour both
// show without the media actually playing is in the table; the libvlc engine's timing has its
// own test.
#include <memory>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "platform/uVlcMediaEngine.h"
#include "uFakeMediaEngine.h"

class TestMediaEngineContract : public QObject
{
    Q_OBJECT

    static std::unique_ptr<TMediaEngine> Make(const QString &aKind)
    {
        if (aKind == QLatin1String("fake"))
            return std::make_unique<TFakeMediaEngine>();
        return std::make_unique<TVlcMediaEngine>(nullptr);
    }

    static void Engines()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("scripted") << QStringLiteral("fake");
        QTest::newRow("libvlc") << QStringLiteral("vlc");
    }

    QTemporaryDir FTemp;

private slots:
    void initTestCase()
    {
        QVERIFY(FTemp.isValid());
        QVERIFY2(TVlcMediaEngine::Instance(), "libvlc did not start");
    }

    void idleEngineDoesNothing_data() { Engines(); }
    void idleEngineDoesNothing()
    {
        QFETCH(QString, kind);
        const auto engine = Make(kind);
        QSignalSpy stopped(engine.get(), &TMediaEngine::Stopped);
        QVERIFY(!engine->IsPlaying());
        QVERIFY(!engine->IsPaused());
        QCOMPARE(engine->GetTime(), 0);
        QCOMPARE(engine->GetLength(), 0);
        QCOMPARE(engine->GetAudioVolume(), -1);
        QCOMPARE(engine->AudioTrackCount(), -1); // nothing loaded: no word on its sound
        engine->Pause();
        QVERIFY(!engine->IsPaused());
        engine->Stop();
        QVERIFY(!engine->TakeSnapshot(FTemp.filePath(QStringLiteral("idle.png"))));
        QCoreApplication::processEvents();
        QCOMPARE(stopped.count(), 0);
    }

    void transport_data() { Engines(); }
    void transport()
    {
        QFETCH(QString, kind);
        const auto engine = Make(kind);
        const QString file = TestData(QStringLiteral("media/video.mp4"));
        QVERIFY(engine->Play(file));
        QVERIFY(engine->IsPlaying());
        QVERIFY(!engine->IsPaused());
        QVERIFY2(engine->GetMrl().startsWith(QStringLiteral("file:///")), qPrintable(engine->GetMrl()));
        QVERIFY2(engine->GetMrl().endsWith(QStringLiteral("/video.mp4")), qPrintable(engine->GetMrl()));
        engine->Pause();
        QVERIFY(engine->IsPaused());
        QVERIFY(!engine->IsPlaying());
        engine->SetTime(2000);
        QCOMPARE(engine->GetTime(), 2000);
        engine->Resume();
        QVERIFY(engine->IsPlaying());
        QVERIFY(!engine->IsPaused());
    }

    // Stopped comes after Stop returns, once; stopping again says nothing.
    void stopSignalsLaterOnce_data() { Engines(); }
    void stopSignalsLaterOnce()
    {
        QFETCH(QString, kind);
        const auto engine = Make(kind);
        QSignalSpy stopped(engine.get(), &TMediaEngine::Stopped);
        QVERIFY(engine->Play(TestData(QStringLiteral("media/video.mp4"))));
        engine->Stop();
        QVERIFY(!engine->IsPlaying());
        QVERIFY(!engine->IsPaused());
        QCOMPARE(stopped.count(), 0);
        QVERIFY(stopped.wait(5000));
        engine->Stop();
        QVERIFY(!stopped.wait(300));
        QCOMPARE(stopped.count(), 1);
    }

    // A new Play replaces the media without a Stopped in between.
    void playReplacesWithoutStopped_data() { Engines(); }
    void playReplacesWithoutStopped()
    {
        QFETCH(QString, kind);
        const auto engine = Make(kind);
        QSignalSpy stopped(engine.get(), &TMediaEngine::Stopped);
        QVERIFY(engine->Play(TestData(QStringLiteral("media/video.mp4"))));
        QVERIFY(engine->Play(TestData(QStringLiteral("media/tone.ogg"))));
        QVERIFY(engine->GetMrl().endsWith(QStringLiteral("/tone.ogg")));
        QVERIFY(engine->IsPlaying());
        QVERIFY(!stopped.wait(300));
    }

    // Sound only: no picture to take, no frame to step to.
    void soundHasNoPicture_data() { Engines(); }
    void soundHasNoPicture()
    {
        QFETCH(QString, kind);
        const auto engine = Make(kind);
        QVERIFY(engine->Play(TestData(QStringLiteral("media/tone.mp3"))));
        QVERIFY(!engine->TakeSnapshot(FTemp.filePath(QStringLiteral("tone.png"))));
        engine->NextFrame();
        QVERIFY(engine->IsPlaying());
        QVERIFY(!engine->IsPaused());
    }
};

QTEST_MAIN(TestMediaEngineContract)
#include "TestMediaEngineContract.moc"
