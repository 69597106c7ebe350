// The Debian package: built with cpack, checked with lintian, installed with apt-get beside a
// player, started from /usr/bin/quorvel, removed. It changes the machine, so it runs only under
// the test command (scripts/test.sh); there it fails when it cannot run. Run by an ordinary user
// it installs through sudo (without a password prompt: scripts/test.sh asks for it once at the
// terminal); without root and without sudo it is left out and says so.
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestDebPackage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FRoot;
    QString FDeb;
    // -1 means no lock file was opened, so cleanupTestCase() has nothing to close.
    int FLock = -1;

    struct TRun
    {
        // Stays -1 when the program did not start, crashed or was killed at the timeout, so a
        // comparison with 0 catches those cases too.
        int Code = -1;
        QString Out;
        QString Err;
    };

    static TRun Run(const QString &aProgram, const QStringList &aArgs,
                    const QProcessEnvironment &aEnv = QProcessEnvironment::systemEnvironment(), int aTimeout = 600000)
    {
        QProcess process;
        process.setProcessEnvironment(aEnv);
        process.start(aProgram, aArgs);
        TRun run;
        if (!process.waitForStarted(30000)) {
            run.Err = process.errorString();
            return run;
        }
        if (!process.waitForFinished(aTimeout)) {
            // The second wait lets the killed process end before its output is collected; Code
            // keeps its -1.
            process.kill();
            process.waitForFinished();
        } else if (process.exitStatus() == QProcess::NormalExit) {
            run.Code = process.exitCode();
        }
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err += QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // aArgs run as root: directly when the test runs as root, otherwise through sudo.
    static TRun RunAsRoot(const QString &aProgram, const QStringList &aArgs,
                          const QProcessEnvironment &aEnv = QProcessEnvironment::systemEnvironment())
    {
        if (::geteuid() == 0)
            return Run(aProgram, aArgs, aEnv);
        QStringList args{QStringLiteral("-n"), QStringLiteral("env")};
        for (const char *name : {"DEBIAN_FRONTEND"})
            if (aEnv.contains(QString::fromLatin1(name)))
                args << QString::fromLatin1(name) + u'=' + aEnv.value(QString::fromLatin1(name));
        return Run(QStringLiteral("sudo"), args + QStringList{aProgram} + aArgs);
    }

    static QProcessEnvironment AptEnvironment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
        return env;
    }

    static bool Installed()
    {
        const TRun query = Run(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"),
                                                             QStringLiteral("quorvel")});
        // Both conditions count: an unknown package gives a non-zero code, while one removed with
        // its configuration kept gives code 0 and "deinstall ok config-files".
        return query.Code == 0 && query.Out.contains(QStringLiteral("install ok installed"));
    }

    static TRun Remove()
    {
        return RunAsRoot(QStringLiteral("apt-get"), {QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=600"),
                                                     QStringLiteral("purge"), QStringLiteral("-y"), QStringLiteral("quorvel")},
                         AptEnvironment());
    }

    // Collects standard error in aOutput until aText turns up, the program ends or the time runs
    // out. aOutput keeps what earlier calls read, so text already in it succeeds without waiting
    // and the caller can search the rest afterwards.
    static bool WaitFor(QProcess *aProcess, const QString &aText, QString &aOutput, int aTimeout = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!aOutput.contains(aText) && timer.elapsed() < aTimeout) {
            if (aProcess->state() == QProcess::NotRunning) {
                aOutput += QString::fromUtf8(aProcess->readAllStandardError());
                break;
            }
            // The result is ignored because it speaks for standard output, the default read
            // channel; standard error is read after each wait of at most 200 ms.
            aProcess->waitForReadyRead(200);
            aOutput += QString::fromUtf8(aProcess->readAllStandardError());
        }
        return aOutput.contains(aText);
    }

    // With a player's menu entry beside the package's, the system's defaults: the player for
    // media, the program for its mark files. The player's entry is removed again.
    void DefaultsBesideAPlayer()
    {
        const QString player = QStringLiteral("/usr/share/applications/test-media-player.desktop");
        const QString entry = FRoot.path() + QStringLiteral("/test-media-player.desktop");
        {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Desktop Entry]\nType=Application\nName=Test player\nExec=true %U\nNoDisplay=true\n"
                       "MimeType=video/mp4;audio/mpeg;\n");
        }
        QFile::setPermissions(entry, QFile::permissions(entry) | QFileDevice::ReadOther);
        QCOMPARE(RunAsRoot(QStringLiteral("install"), {QStringLiteral("-m"), QStringLiteral("644"), entry, player}).Code, 0);
        const TRun update = RunAsRoot(QStringLiteral("update-desktop-database"), {QStringLiteral("/usr/share/applications")});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString empty = FRoot.path() + QStringLiteral("/no-settings");
        QDir().mkpath(empty);
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.insert(QString::fromLatin1(name), empty);
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), empty);
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/usr/share"));
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        env.remove(QStringLiteral("XDG_MENU_PREFIX"));
        QMap<QString, QString> defaults;
        for (const char *type : {"video/mp4", "audio/mpeg", "application/x-quorvel-marks"})
            defaults[QString::fromLatin1(type)] =
                Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)}, env)
                    .Out.trimmed();
        RunAsRoot(QStringLiteral("rm"), {QStringLiteral("-f"), player});
        RunAsRoot(QStringLiteral("update-desktop-database"), {QStringLiteral("/usr/share/applications")});
        QVERIFY2(update.Code == 0, qPrintable(update.Err));
        for (const char *type : {"video/mp4", "audio/mpeg"}) {
            const QString answer = defaults.value(QString::fromLatin1(type));
            QVERIFY2(!answer.isEmpty() && answer != QStringLiteral("zz-quorvel-open-with.desktop")
                         && answer != QStringLiteral("br.com.brivo.Quorvel.desktop"),
                     qPrintable(QString::fromLatin1(type) + QStringLiteral(": ") + answer));
        }
        QCOMPARE(defaults.value(QStringLiteral("application/x-quorvel-marks")), QStringLiteral("br.com.brivo.Quorvel.desktop"));
    }

private slots:
    void initTestCase()
    {
        if (qgetenv("QUORVEL_TEST_COMMAND") != "1")
            QSKIP("installs a package on this machine: runs only under scripts/test.sh");
        if (::geteuid() != 0 && Run(QStringLiteral("sudo"), {QStringLiteral("-n"), QStringLiteral("true")}).Code != 0)
            QSKIP("left out: installing the package needs root, and this run has neither root nor sudo "
                  "(run scripts/test.sh as root, or from a terminal where sudo can ask for the password)");
        QVERIFY2(!qgetenv("DISPLAY").isEmpty(), "needs the test display (scripts/test.sh starts one)");
        QVERIFY(FRoot.isValid());
        // One package test at a time on this machine (other work trees run the same test): a lock
        // on dpkg's own folder, which leaves no file behind.
        FLock = ::open("/var/lib/dpkg", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(FLock >= 0);
        QVERIFY(::flock(FLock, LOCK_EX) == 0);
    }

    void cleanupTestCase()
    {
        // A failed check returns from its test function at once, which can leave the package
        // installed. It is removed before the lock is closed, so the next waiting run does not
        // meet it.
        if (Installed())
            Remove();
        if (FLock >= 0)
            ::close(FLock);
    }

    void build()
    {
        const TRun cpack = Run(QStringLiteral(QUORVEL_CPACK),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), FRoot.path(),
                                QStringLiteral("--config"), QStringLiteral(QUORVEL_BUILD_DIR "/CPackConfig.cmake")});
        QVERIFY2(cpack.Code == 0, qPrintable(cpack.Out + cpack.Err));
        const QStringList debs = QDir(FRoot.path()).entryList({QStringLiteral("quorvel_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        FDeb = FRoot.path() + u'/' + debs.first();

        const TRun depends = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), FDeb, QStringLiteral("Depends")});
        QCOMPARE(depends.Code, 0);
        for (const char *package : {"libqt6widgets6", "libqt6gui6", "libqt6network6", "libvlc5", "libcurl4", "libpulse0",
                                    "vlc-plugin-base", "vlc-plugin-video-output"})
            QVERIFY2(depends.Out.contains(QString::fromLatin1(package)), qPrintable(depends.Out));
        // It holds no platform plug-in the program uses (only VNC and a touch plug-in).
        QVERIFY2(!depends.Out.contains(QStringLiteral("qt6-qpa-plugins")), qPrintable(depends.Out));
        const TRun contents = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), FDeb});
        QCOMPARE(contents.Code, 0);
        for (const char *path : {"./usr/bin/quorvel", "./usr/bin/quorvel-cli", "./usr/share/quorvel/Langs/Quorvel/en-us.qm",
                                 "./usr/share/applications/br.com.brivo.Quorvel.desktop",
                                 "./usr/share/applications/zz-quorvel-open-with.desktop",
                                 "./usr/share/mime/packages/quorvel.xml", "./usr/share/man/man1/quorvel.1.gz",
                                 "./usr/share/doc/quorvel/copyright", "./usr/share/doc/quorvel/changelog.gz",
                                 "./usr/share/bash-completion/completions/quorvel-cli"})
            QVERIFY2(contents.Out.contains(QString::fromLatin1(path)), path);
    }

    // Debian's package checker finds no error and no warning (hardening, documents, description,
    // stripped binaries).
    void lintian()
    {
        QVERIFY2(!FDeb.isEmpty(), "no package built");
        QStringList args{QStringLiteral("--fail-on"), QStringLiteral("error,warning"), QStringLiteral("--tag-display-limit"), QStringLiteral("0")};
        if (::geteuid() == 0)
            args << QStringLiteral("--allow-root");
        const TRun check = Run(QStringLiteral("lintian"), args + QStringList{FDeb});
        QVERIFY2(check.Code == 0, qPrintable(check.Out + check.Err));
        for (const QString &line : check.Out.split(u'\n'))
            QVERIFY2(!line.startsWith(QStringLiteral("E: ")) && !line.startsWith(QStringLiteral("W: ")), qPrintable(check.Out));
    }

    void installStartRemove()
    {
        QVERIFY2(!FDeb.isEmpty(), "no package built");
        if (Installed())
            QCOMPARE(Remove().Code, 0);
        // apt (as root through sudo) must be able to read the package and its folder.
        QFile::setPermissions(FRoot.path(), QFile::permissions(FRoot.path()) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        const TRun install = RunAsRoot(QStringLiteral("apt-get"),
                                       {QStringLiteral("-o"), QStringLiteral("DPkg::Lock::Timeout=600"), QStringLiteral("install"),
                                        QStringLiteral("-y"), QStringLiteral("--no-install-recommends"), FDeb},
                                       AptEnvironment());
        QVERIFY2(install.Code == 0, qPrintable(install.Out + install.Err));
        QVERIFY(Installed());
        QVERIFY(QFileInfo(QStringLiteral("/usr/bin/quorvel")).isExecutable());
        // The package's triggers registered the mark type.
        QVERIFY(QFile::exists(QStringLiteral("/usr/share/mime/application/x-quorvel-marks.xml")));

        QProcessEnvironment cliEnv = QProcessEnvironment::systemEnvironment();
        cliEnv.remove(QStringLiteral("LC_ALL"));
        cliEnv.remove(QStringLiteral("LANGUAGE"));
        cliEnv.insert(QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8"));
        const TRun help = Run(QStringLiteral("/usr/bin/quorvel-cli"), {QStringLiteral("--help")}, cliEnv);
        QCOMPARE(help.Code, 0);
        QVERIFY2(help.Out.startsWith(QStringLiteral("Uso: quorvel-cli GRUPO")), qPrintable(help.Out));

        // Started from /usr/bin as a new user.
        const QString home = FRoot.path() + QStringLiteral("/home");
        const QString runtime = FRoot.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(home));
        QVERIFY(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QUORVEL_APP_FOLDER", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QUORVEL_SHELL_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUORVEL_DIALOGS"), QStringLiteral("stderr"));
        env.insert(QStringLiteral("QUORVEL_VLC_ARGS"), QStringLiteral("--aout=dummy"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral("/usr/bin/quorvel"), {});
        QString out;
        QVERIFY2(WaitFor(&program, QStringLiteral("main window shown"), out), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("language 0: /usr/share/quorvel/Langs/Quorvel/pt-br.qm")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("background: /usr/share/quorvel/bg.jpg")), qPrintable(out));
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(QFile::exists(home + QStringLiteral("/.local/share/Brivo/Quorvel/Crash.ini")));
        // Still nothing written beside the installed files.
        const TRun verify = Run(QStringLiteral("dpkg"), {QStringLiteral("-V"), QStringLiteral("quorvel")});
        DefaultsBesideAPlayer();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(verify.Code == 0 && verify.Out.isEmpty(), qPrintable(verify.Out + verify.Err));
        for (const char *folder : {"/usr/bin", "/usr/share/quorvel"})
            for (const char *name : {"Crash.ini", "Log.log", "PrinicpalPos.ini"})
                QVERIFY(!QFile::exists(QString::fromLatin1(folder) + u'/' + QString::fromLatin1(name)));

        const TRun remove = Remove();
        QVERIFY2(remove.Code == 0, qPrintable(remove.Out + remove.Err));
        QVERIFY(!Installed());
        QVERIFY(!QFile::exists(QStringLiteral("/usr/bin/quorvel")));
        QVERIFY(!QFile::exists(QStringLiteral("/usr/bin/quorvel-cli")));
        QVERIFY(!QFile::exists(QStringLiteral("/usr/share/quorvel")));
        QVERIFY(!QFile::exists(QStringLiteral("/usr/share/mime/application/x-quorvel-marks.xml")));
    }
};

QTEST_GUILESS_MAIN(TestDebPackage)
#include "TestDebPackage.moc"
