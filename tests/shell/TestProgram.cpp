// Runs the real program on the test display in a temporary program folder: crash flags across a
// normal close and a killed run, the second-instance message, the log and the settings files.
#include <csignal>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupportWidgets.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"

// Launches the built executable as a child process and judges it by its trace on standard error,
// its exit status and the files it leaves. One test carries the sequence, because each run depends
// on what the run before left behind: a first start with a second copy beside it, a normal close,
// a killed run and a start that notices the crash. Start launches the process, WaitFor follows its
// output up to a known text, and Stop sends a signal and collects the rest. The text passed
// between them has to be cleared for each new process.
class TestProgram : public QObject
{
    Q_OBJECT

private:
    // Holds the application, home and runtime folders. The runs share it on purpose, since crash
    // detection depends on files from the run before.
    QTemporaryDir FRoot;
    // Ends with a slash, so callers append file names directly.
    QString App() const { return FRoot.path() + QStringLiteral("/app/"); }

    // Returns without waiting for the program to come up, so callers follow with WaitFor or
    // waitForFinished. QProcess kills a child still running when it is destroyed, so a failed
    // check leaves no program behind.
    std::unique_ptr<QProcess> Start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUORVEL_APP_FOLDER"), App());
        // The instance lock is placed in this folder, so sharing it lets the second copy meet the
        // first, while a copy running on the desktop does not interfere.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRoot.path() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("HOME"), FRoot.path() + QStringLiteral("/home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FRoot.path() + QStringLiteral("/home/.config"));
        // Produces the lines that WaitFor looks for, such as "main window shown".
        env.insert(QStringLiteral("QUORVEL_SHELL_TRACE"), QStringLiteral("1"));
        // Dialogs are written to standard error, so a message does not wait for a click that
        // nobody makes.
        env.insert(QStringLiteral("QUORVEL_DIALOGS"), QStringLiteral("stderr"));
        // An inherited value such as "offscreen" would keep the program away from the X display.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel"), {});
        return process;
    }

    // Waits until the program's standard error holds aText; returns everything read so far.
    static bool WaitFor(QProcess *aProcess, const QString &aText, QString &aOutput, int aTimeout = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        // The whole text collected so far is searched, so a phrase split over two reads is still
        // found. Text from an earlier process would match at once, which is why callers clear the
        // string before a new run.
        while (!aOutput.contains(aText) && timer.elapsed() < aTimeout) {
            // A program that has ended writes nothing more: the remaining output is taken and the
            // loop left without waiting for the time limit.
            if (aProcess->state() == QProcess::NotRunning) {
                aOutput += QString::fromUtf8(aProcess->readAllStandardError());
                break;
            }
            // This waits on the current read channel, by default standard output. The limit of 200
            // ms makes sure that standard error is read regularly all the same.
            aProcess->waitForReadyRead(200);
            aOutput += QString::fromUtf8(aProcess->readAllStandardError());
        }
        return aOutput.contains(aText);
    }

    // Returns whether the process ended within 30 seconds, not how it ended. Callers check
    // exitStatus() for that.
    static bool Stop(QProcess *aProcess, int aSignal, QString &aOutput)
    {
        ::kill(pid_t(aProcess->processId()), aSignal);
        const bool ended = aProcess->waitForFinished(30000);
        // Takes what was written during shutdown, such as the "closed" line checked after SIGTERM.
        aOutput += QString::fromUtf8(aProcess->readAllStandardError());
        return ended;
    }

    QString Crash(const QString &aKey) const
    {
        TMyIniFile ini(App() + QStringLiteral("Crash.ini"));
        // The placeholder sets a missing key or file apart from an empty value in failure
        // messages.
        return ini.ReadString(QStringLiteral("Crash"), aKey, QStringLiteral("(none)"));
    }

    QStringList Lines(const QString &aName) const
    {
        QStringList lines;
        ReadTextFile(App() + aName, lines);
        return lines;
    }

    int OkEntries() const
    {
        // Demands a time without dashes or brackets, then exactly this heading.
        // "10:00:00-OK=Inicialização de aplicativo" counts, while a date line such as
        // "[1/12/2026]" or an "-Exception=" heading does not.
        static const QRegularExpression entry(QStringLiteral("^[^-\\[]+-OK=Inicialização de aplicativo$"));
        int count = 0;
        for (const QString &line : Lines(QStringLiteral("Log.log")))
            if (entry.match(line).hasMatch())
                ++count;
        return count;
    }

private slots:
    void initTestCase()
    {
        QUORVEL_REQUIRE_ENVIRONMENT(!qgetenv("DISPLAY").isEmpty(), "needs the test display (scripts/test.sh starts Xvfb)");
        QVERIFY(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/quorvel")));
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/runtime")));
        // The XDG base directory rules want the runtime folder to be accessible to its owner
        // alone.
        QFile::setPermissions(FRoot.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/home")));
    }

    void runsCloseAndCrash()
    {
        // First start: "First" true, no crash dialog, one "OK" entry.
        QString out;
        auto first = Start();
        QVERIFY2(WaitFor(first.get(), QStringLiteral("main window shown"), out), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("crash detected")));
        QVERIFY(out.contains(QStringLiteral("alert: Digite seu nome aqui - Alerta Basico | Inicialização básica finalizada! | 9400")));
        QCOMPARE(Crash(QStringLiteral("First")), QStringLiteral("1"));
        QCOMPARE(Crash(QStringLiteral("Crashed")), QStringLiteral("1"));
        QCOMPARE(OkEntries(), 1);

        // A second copy shows its message, creates no window and writes nothing.
        const QStringList logBefore = Lines(QStringLiteral("Log.log"));
        QString secondOut;
        auto second = Start();
        // The second copy must end by itself while the first is still running and holding the
        // lock.
        QVERIFY(second->waitForFinished(30000));
        secondOut = QString::fromUtf8(second->readAllStandardError());
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(secondOut.contains(QStringLiteral("message [information] Atenção: Atenção o programa já está aberto.")),
                 qPrintable(secondOut));
        QVERIFY(!secondOut.contains(QStringLiteral("main window shown")));
        QVERIFY(!secondOut.contains(QStringLiteral("alert:")));
        QCOMPARE(Lines(QStringLiteral("Log.log")), logBefore);

        // A normal close (the desktop session ends): "Crashed" false, a second "OK" entry.
        QVERIFY(Stop(first.get(), SIGTERM, out));
        // An unhandled SIGTERM would be reported as CrashExit, so NormalExit shows that the
        // program caught the signal and closed in order.
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.contains(QStringLiteral("closed")), qPrintable(out));
        QCOMPARE(Crash(QStringLiteral("Crashed")), QStringLiteral("0"));
        QCOMPARE(OkEntries(), 2);

        // The layouts of the log and the settings files.
        const QStringList log = Lines(QStringLiteral("Log.log"));
        QCOMPARE(log.value(0), QStringLiteral("[LogBrivo]"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\[\\d{1,2}/\\d{1,2}/\\d{4}\\]$")).match(log.value(1)).hasMatch());
        QCOMPARE(log.value(2).section(u'-', 1), QStringLiteral("OK=Inicialização de aplicativo"));
        QCOMPARE(log.value(3).section(u'-', 1), QStringLiteral("OK=Inicialização de aplicativo"));
        QCOMPARE(log.mid(4, 2), QStringList({QStringLiteral("Inicialização do procedimento"), QStringLiteral("Tratamento de Crash")}));
        QCOMPARE(Lines(QStringLiteral("Crash.ini")),
                 QStringList({QStringLiteral("[Crash]"), QStringLiteral("First=1"), QStringLiteral("Crashed=0")}));
        const QStringList pos = Lines(QStringLiteral("PrinicpalPos.ini"));
        QCOMPARE(pos.size(), 5);
        QVERIFY(QRegularExpression(QStringLiteral("^Top=-?\\d+$")).match(pos.value(1)).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^Left=-?\\d+$")).match(pos.value(2)).hasMatch());
        QCOMPARE(pos.value(0), QStringLiteral("[Position]"));
        QCOMPARE(pos.mid(3), QStringList({QStringLiteral("[Lang]"), QStringLiteral("Lang=0")}));
        const QString documents = FRoot.path() + QStringLiteral("/home/Documents");
        // Whole files are compared, so the order of the keys and the empty BGPath line are part of
        // the expected layout.
        QCOMPARE(Lines(QStringLiteral("BasicConfig.ini")),
                 QStringList({QStringLiteral("[BasicConfig]"), QStringLiteral("BGPath="),
                              QStringLiteral("DocPath=") + documents, QStringLiteral("SSenha=0")}));
        QVERIFY(QFileInfo(documents + QStringLiteral("/Brivo/Quorvel Projects")).isDir());
        QCOMPARE(Lines(QStringLiteral("Alertas.ini")),
                 QStringList({QStringLiteral("[Alerta]"), QStringLiteral("Duracao=9400"),
                              QStringLiteral("Nome=Digite seu nome aqui")}));

        // A start after a normal close sees no crash; killing it leaves "Crashed" set.
        out.clear();
        auto third = Start();
        QVERIFY2(WaitFor(third.get(), QStringLiteral("main window shown"), out), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("crash detected")));
        QCOMPARE(Crash(QStringLiteral("First")), QStringLiteral("0"));
        // SIGKILL cannot be caught, so no closing code runs and "Crashed" keeps the 1 that the
        // start wrote.
        QVERIFY(Stop(third.get(), SIGKILL, out));
        QCOMPARE(Crash(QStringLiteral("Crashed")), QStringLiteral("1"));

        // The killed run left no lock behind, and the next start detects the crash.
        out.clear();
        auto fourth = Start();
        QVERIFY2(WaitFor(fourth.get(), QStringLiteral("crash detected"), out), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("another instance runs")));
        // The start that reported a crash must still close normally and set the flag back to 0.
        QVERIFY(Stop(fourth.get(), SIGTERM, out));
        QCOMPARE(fourth->exitStatus(), QProcess::NormalExit);
        QCOMPARE(Crash(QStringLiteral("Crashed")), QStringLiteral("0"));
        QCOMPARE(Crash(QStringLiteral("First")), QStringLiteral("0"));
    }
};

QUORVEL_X11_TEST_MAIN(TestProgram)
#include "TestProgram.moc"
