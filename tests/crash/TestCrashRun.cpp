#include <csignal>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupportWidgets.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"

// The whole program under X: a run that is killed makes the next start show the crash dialog
// with the leading lines of the log; after a normal close the next start shows none.
class TestCrashRun : public QObject
{
    Q_OBJECT

    QTemporaryDir FRuntime; // private runtime folder: its own single-instance lock
    QTemporaryDir FApp;

    struct TRun {
        std::unique_ptr<QProcess> Process = std::make_unique<QProcess>();
        QByteArray Err;
        bool Has(const QByteArray &aText)
        {
            Err += Process->readAllStandardError();
            return Err.contains(aText);
        }
    };

    void Start(TRun &aRun)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_SHELL_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUORVEL_DIALOGS"), QStringLiteral("stderr"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        aRun.Process->setProcessEnvironment(env);
        aRun.Process->start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel"), {QStringLiteral("--app-folder"), FApp.path()});
        QVERIFY(aRun.Process->waitForStarted(10000));
    }

    // Ends the program through its close sequence (SIGTERM) and checks it ends soon.
    void CloseNormally(TRun &aRun)
    {
        QTRY_VERIFY_WITH_TIMEOUT(aRun.Has("main window shown"), 30000);
        QElapsedTimer elapsed;
        elapsed.start();
        ::kill(pid_t(aRun.Process->processId()), SIGTERM);
        QVERIFY(aRun.Process->waitForFinished(20000));
        // Nothing waits for a fixed time at close.
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY2(aRun.Has("quorvel: closed"), aRun.Err.constData());
    }

    QString File(const QString &aName) const { return FApp.filePath(aName); }

private slots:
    void initTestCase()
    {
        QUORVEL_REQUIRE_ENVIRONMENT(!qgetenv("DISPLAY").isEmpty(), "needs an X display (scripts/test.sh starts Xvfb)");
        QVERIFY(FRuntime.isValid() && FApp.isValid());
        QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/quorvel")), "the program is not built");
    }

    void killedRunGivesCrashDialog()
    {
        // First run: killed once its window is up.
        {
            TRun run;
            Start(run);
            QTRY_VERIFY_WITH_TIMEOUT(run.Has("main window shown"), 30000);
            run.Process->kill();
            run.Process->waitForFinished(10000);
            QVERIFY(!run.Has("crash dialog"));
        }
        TMyIniFile crash(File(QStringLiteral("Crash.ini")));
        QCOMPARE(crash.ReadString("Crash", "Crashed", QString()), QStringLiteral("1"));

        // The answers are reused: the dialog shows, with a warning alert, and the start goes on.
        {
            TMyIniFile config(File(QStringLiteral("frmCrashConfig.ini")));
            config.WriteBool("Geral", "ReuseResp", true);
            config.WriteBool("Geral", "AvisaSempre", true);
            QVERIFY(config.UpdateFile());
        }
        QStringList expected;
        ReadLogSection(File(QStringLiteral("Log.log")), expected);
        QVERIFY(expected.size() >= 2);
        QCOMPARE(expected.value(0), QStringLiteral("[LogBrivo]"));
        {
            TRun run;
            Start(run);
            const QByteArray line = "quorvel: crash dialog: " + expected.join(QStringLiteral(" | ")).toUtf8() + "\n";
            QTRY_VERIFY_WITH_TIMEOUT(run.Has(line), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(run.Has("quorvel: crash alert: Alerta persistente configurado pelo usuário."), 10000);
            QVERIFY(!run.Has("crash dialog waits"));
            // Killed again: the next start offers the dialog once more.
            QTRY_VERIFY_WITH_TIMEOUT(run.Has("main window shown"), 30000);
            run.Process->kill();
            run.Process->waitForFinished(10000);
        }

        // Asking the user: the dialog waits; Escape (through the X server) closes it.
        {
            TMyIniFile config(File(QStringLiteral("frmCrashConfig.ini")));
            config.WriteBool("Geral", "ReuseResp", false);
            config.WriteBool("Geral", "AvisaSempre", false);
            QVERIFY(config.UpdateFile());
        }
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        QUORVEL_REQUIRE_ENVIRONMENT(!xdotool.isEmpty(), "xdotool is missing (package xdotool)");
        {
            TRun run;
            Start(run);
            QTRY_VERIFY_WITH_TIMEOUT(run.Has("crash dialog waits for the user"), 30000);
            QVERIFY(run.Has("quorvel: crash dialog: [LogBrivo] | "));
            QVERIFY(!run.Has("crash alert"));
            QVERIFY(!run.Has("main window shown"));
            // Escape sent to the dialog's own window (no focus change that could disturb other
            // windows on the display), repeated until the dialog has closed.
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    QProcess::execute(xdotool, {"search", "--limit", "1", "--name", "^Tratamento de Crash",
                                                "key", "--window", "%1", "Escape"});
                    return run.Has("crash dialog closed");
                }(),
                20000);
            CloseNormally(run);
        }
        QCOMPARE(TMyIniFile(File(QStringLiteral("Crash.ini"))).ReadString("Crash", "Crashed", QString()), QStringLiteral("0"));

        // After a normal close: no dialog.
        {
            TRun run;
            Start(run);
            CloseNormally(run);
            QVERIFY(!run.Has("crash dialog"));
        }
    }
};

QUORVEL_X11_TEST_MAIN(TestCrashRun)
#include "TestCrashRun.moc"
