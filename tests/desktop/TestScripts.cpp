// The README's commands as a user meets them: scripts/run.sh builds only what the program needs,
// and without a terminal the package installer explains what sudo could not do.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestScripts : public QObject
{
    Q_OBJECT

private:
    struct TRun
    {
        int Code = -1;
        QString Out;
        QString Err;
    };

    static TRun Bash(const QString &aScript, const QProcessEnvironment &aEnv = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(aEnv);
        process.setStandardInputFile(QProcess::nullDevice()); // no terminal
        process.start(QStringLiteral("bash"), {QStringLiteral("-c"), aScript});
        TRun run;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
        } else if (process.exitStatus() == QProcess::NormalExit) {
            run.Code = process.exitCode();
        }
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    static QString Setup() { return QStringLiteral("source '" QUORVEL_SOURCE_DIR "/scripts/setup.sh'\n"); }

private slots:
    // What run.sh builds (the targets it names, with everything they need) holds no test program
    // and no benchmark, but the program, its command-line companion and their translations.
    void runBuildsOnlyTheProgram()
    {
        const TRun targets = Bash(Setup() + QStringLiteral("printf '%s\\n' \"${QUORVEL_RUN_TARGETS[@]}\"\n"));
        QCOMPARE(targets.Code, 0);
        const QStringList names = targets.Out.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(names.contains(QStringLiteral("quorvel")));
        QVERIFY(names.contains(QStringLiteral("quorvel-cli")));
        QProcess ninja;
        ninja.start(QStringLiteral("ninja"), QStringList{QStringLiteral("-C"), QStringLiteral(QUORVEL_BUILD_DIR),
                                                         QStringLiteral("-t"), QStringLiteral("inputs")} + names);
        QVERIFY(ninja.waitForFinished(60000));
        QCOMPARE(ninja.exitCode(), 0);
        const QStringList inputs = QString::fromUtf8(ninja.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(inputs.size() > 20);
        for (const QString &input : inputs)
            QVERIFY2(!input.startsWith(QStringLiteral("tests/")) && !input.startsWith(QStringLiteral("bench/"))
                         && !input.contains(QStringLiteral("/tests/")) && !input.contains(QStringLiteral("/bench/")),
                     qPrintable(input));
        const QString all = inputs.join(u'\n');
        for (const char *needed : {"src/app/main.cpp", "src/cli/CliMain.cpp", "langs/en-us/"})
            QVERIFY2(all.contains(QString::fromLatin1(needed)), needed);
        // The script hands exactly those targets to the build.
        QFile run(QStringLiteral(QUORVEL_SOURCE_DIR "/scripts/run.sh"));
        QVERIFY(run.open(QIODevice::ReadOnly));
        QVERIFY(run.readAll().contains("quorvel_setup \"${QUORVEL_RUN_TARGETS[@]}\""));
    }

    // An ordinary user without a terminal: sudo cannot ask for the password, and the script says
    // what it needed and the command to run (instead of only sudo's own words).
    void sudoWithoutTerminal()
    {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QList<QPair<QString, QByteArray>> tools = {
            {QStringLiteral("id"), "#!/bin/sh\n[ \"$1\" = -u ] && echo 1000 || echo ana\n"},
            {QStringLiteral("sudo"), "#!/bin/sh\necho 'sudo: a terminal is required to read the password' >&2\nexit 1\n"},
        };
        for (const auto &tool : tools) {
            QFile file(bin.filePath(tool.first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(tool.second);
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), bin.path() + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        const TRun install = Bash(Setup() + QStringLiteral("QUORVEL_PACKAGES=(quorvel-no-such-package)\n"
                                                           "quorvel_install_packages\n"),
                                  env);
        QVERIFY2(install.Code != 0, qPrintable(install.Out + install.Err));
        QVERIFY2(install.Err.contains(QStringLiteral("sem um terminal")), qPrintable(install.Err));
        QVERIFY2(install.Err.contains(QStringLiteral("sudo apt-get install --no-install-recommends quorvel-no-such-package")),
                 qPrintable(install.Err));
    }
};

QTEST_GUILESS_MAIN(TestScripts)
#include "TestScripts.moc"
