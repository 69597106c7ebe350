// The application object's failure handling, the single-instance lock and termination signals.
#include <csignal>
#include <cstdio>
#include <cstring>

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "platform/uSingleInstance.h"
#include "platform/uTermSignals.h"
#include "shell/uQuorvelApp.h"

namespace {
// An object whose event handler fails the way a conversion in a window would.
class TFailing : public QObject
{
public:
    int Handled = 0;
    bool event(QEvent *aEvent) override
    {
        if (aEvent->type() == QEvent::User)
            throw TConvertError(QStringLiteral("x"));
        // The counterpart of the failing event: counting it proves that events are still delivered
        // after an exception.
        if (aEvent->type() == QEvent::User + 1) {
            ++Handled;
            return true;
        }
        return QObject::event(aEvent);
    }
};
} // namespace

class TestQuorvelApp : public QObject
{
    Q_OBJECT

private slots:
    void failuresInHandlersAreLoggedAndTheProgramGoesOn()
    {
        TTempAppFolder app;
        TFailing failing;
        QEvent bad(QEvent::User);
        // The exception must not reach this caller. sendEvent returns false, as for an event that
        // nobody handled.
        QVERIFY(!QCoreApplication::sendEvent(&failing, &bad));
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
        // Posted events for one receiver arrive in order, so this one is handled only if the loop
        // survives the failing event before it.
        QCoreApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
        QTRY_COMPARE(failing.Handled, 1);
        QStringList log;
        QVERIFY(ReadTextFile(app.File(QStringLiteral("Log.log")), log));
        // Two entries: one for the event sent directly and one for the event from the queue.
        QCOMPARE(log.filter(QStringLiteral("-Exception=Ocorreu uma exceção")).size(), 2);
        QCOMPARE(log.filter(QStringLiteral("Erro de Conversão de tipos.")).size(), 2);
        QCOMPARE(MyException().iLogString(), QStringLiteral("Erro de Conversão de tipos."));
    }

    void onlyOneHolderOfTheLock()
    {
        QTemporaryDir runtime;
        // Set before the first lock object is made, since the lock file's path is built from it.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Held by pointer so that it can be destroyed in mid-test, which must free the lock for
        // the second object.
        auto first = std::make_unique<TSingleInstance>(QStringLiteral("QuorvelIniciado"));
        QVERIFY(first->TryLock());
        QCOMPARE(first->LockFileName(), runtime.path() + QStringLiteral("/QuorvelIniciado"));
        TSingleInstance second(QStringLiteral("QuorvelIniciado"));
        QVERIFY(!second.TryLock());
        QVERIFY(second.HeldElsewhere());
        first.reset(); // the holder ends
        QVERIFY(second.TryLock());
        QVERIFY(second.Locked());
    }

    void terminationSignalsArriveOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void terminationSignalsArriveOnTheEventLoop()
    {
        QFETCH(int, signal);
        // Must exist before the signal is raised, otherwise the default action would end the test
        // process.
        TTermSignals watch;
        QSignalSpy spy(&watch, &TTermSignals::Terminate);
        ::raise(signal);
        // wait() needs an emission that happens after it begins, so it passes only if the signal
        // comes through the event loop and not from within raise().
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.first().first().toInt(), signal);
    }

    // A window that never returns to its event loop (a long layout, a hung call) still ends
    // within a second of SIGTERM: a copy of this test that watches the signals and then blocks.
    void terminationEndsABusyWindow()
    {
        QProcess busy;
        busy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        busy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--busy-after-watch")});
        QVERIFY(busy.waitForStarted(10000));
        QVERIFY(busy.waitForReadyRead(10000));
        QCOMPARE(busy.readLine().trimmed(), QByteArray("ready"));
        QElapsedTimer elapsed;
        elapsed.start();
        busy.terminate();
        QVERIFY2(busy.waitForFinished(5000), "the busy copy ignored SIGTERM");
        QVERIFY2(elapsed.elapsed() < 3000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(busy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(busy.exitCode(), 128 + SIGTERM);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], "--busy-after-watch") == 0) {
        QCoreApplication app(argc, argv);
        TTermSignals watch;
        std::puts("ready");
        std::fflush(stdout);
        // Busy for a minute without looking at events.
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 60000) {
        }
        return 0;
    }
    TQuorvelApplication app(argc, argv);
    TestQuorvelApp test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestQuorvelApp.moc"
