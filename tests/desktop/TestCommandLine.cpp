// The command lines of quorvel and quorvel-cli: help, version and wrong options in the user's
// language, without a display; output for scripts that does not change with the locale.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the built programs as child processes and judges them from outside, by exit code,
// standard output and standard error. The rows expect 0 for success, 2 for a wrong command line
// and 1 for a correct one that fails, such as a file that is not found.
class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // One folder serves all runs of this class, so a file left behind by one row makes the rows
    // after it fail as well.
    QTemporaryDir FHome;

    struct TRun
    {
        // Stays -1 when the program did not start, ran too long or crashed; no row expects that
        // value, so such a run cannot pass.
        int Code = -1;
        QString Out;
        QString Err;
    };

    // Runs a program of the build with aLocale as its only locale setting, no display and an
    // empty home folder.
    TRun Run(const QString &aProgram, const QStringList &aArgs, const QString &aLocale)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so one left over from the
        // caller would defeat aLocale. Without the display variables and a platform override, a
        // program that tried to open a window before answering would fail here.
        for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY",
                                 "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LANG"), aLocale);
        // Both folders lead to the temporary one, so anything a program stores there is seen by
        // the check for an empty home.
        env.insert(QStringLiteral("HOME"), FHome.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FHome.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUORVEL_BIN_DIR "/") + aProgram, aArgs);
        TRun run;
        // Also false when the program could not be started. After the kill a second wait collects
        // the child, so the QProcess is not destroyed while it still runs.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // The exit code means something only after a normal end; a crash is turned into -1.
        run.Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // QProcess has gathered both channels while waiting, so a long output cannot block the
        // child on a full pipe. The channels stay separate, which the rows rely on.
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase()
    {
        // A failure in this function skips all tests, so an incomplete build is reported once and
        // not by every row.
        QVERIFY(FHome.isValid());
        QVERIFY(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/quorvel")));
        QVERIFY(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli")));
        QVERIFY2(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/Langs/Quorvel/en-us.qm")), "translations not built");
    }

    void helpAndUsage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("code");
        // An empty value here demands that standard output is empty. An empty err, in contrast,
        // leaves standard error unchecked.
        QTest::addColumn<QString>("out"); // expected in standard output
        QTest::addColumn<QString>("err"); // expected in standard error

        const QString gui = QStringLiteral("quorvel");
        const QString cli = QStringLiteral("quorvel-cli");
        const QString pt = QStringLiteral("pt_BR.UTF-8");
        const QString en = QStringLiteral("en_US.UTF-8");
        const QString c = QStringLiteral("C.UTF-8");
        QTest::newRow("quorvel --help, English") << gui << QStringList{"--help"} << en << 0
            << "Usage: quorvel [OPTION]... [FILE]...\n" << QString();
        QTest::newRow("quorvel -h, Portuguese") << gui << QStringList{"-h"} << pt << 0
            << "Uso: quorvel [OPÇÃO]... [ARQUIVO]...\n" << QString();
        // Help is found even behind a file name, and a.mmrk does not need to exist. Only a
        // fragment of the help is looked for.
        QTest::newRow("quorvel help after a file, C locale is English") << gui << QStringList{"a.mmrk", "--help"} << c
            << 0 << "--app-folder DIR" << QString();
        // The version macro is a string literal, joined with its neighbours at compile time, so
        // the row follows the version of the build.
        QTest::newRow("quorvel --version") << gui << QStringList{"--version"} << pt << 0
            << "quorvel (Quorvel Projects) " QUORVEL_VERSION "\n" << QString();
        // A usage error goes to standard error with the usage text right behind the message, and
        // standard output stays empty for scripts.
        QTest::newRow("quorvel unknown option, English") << gui << QStringList{"--bogus"} << en << 2 << QString()
            << "quorvel: unknown option: --bogus\nUsage: quorvel [OPTION]... [FILE]...";
        // The wrong option comes first and wins: exit code 2 and an error, although --help
        // follows.
        QTest::newRow("quorvel unknown option, Portuguese") << gui << QStringList{"-x", "--help"} << pt << 2 << QString()
            << "quorvel: opção desconhecida: -x\nUso: quorvel";
        QTest::newRow("quorvel --app-folder without a folder") << gui << QStringList{"--app-folder"} << en << 2
            << QString() << "quorvel: --app-folder needs a folder";

        QTest::newRow("cli --help, English") << cli << QStringList{"--help"} << en << 0
            << "Usage: quorvel-cli GROUP COMMAND [ARGUMENT]...\n" << QString();
        QTest::newRow("cli --help, Portuguese") << cli << QStringList{"--help"} << pt << 0
            << "Uso: quorvel-cli GRUPO COMANDO [ARGUMENTO]...\n" << QString();
        QTest::newRow("cli --version") << cli << QStringList{"-v"} << en << 0
            << "quorvel-cli (Quorvel Projects) " QUORVEL_VERSION "\n" << QString();
        // Every group and command is in the help, in both languages.
        QTest::newRow("cli --help lists media and search, English") << cli << QStringList{"--help"} << en << 0
            << "  media     media files: find silences, black picture and scene changes,\n"
               "            and turn them into marks of a project (detect)\n"
               "  search    searches every mark project under a folder\n" << QString();
        // The adjacent literals form one string, so the three lines must follow each other
        // exactly, with the same line breaks and indents. A translation that wraps elsewhere fails
        // here.
        QTest::newRow("cli --help lists media and search, Portuguese") << cli << QStringList{"--help"} << pt << 0
            << "  media     arquivos de mídia: achar silêncios, imagem preta e trocas de\n"
               "            cena, e fazer delas marcas de um projeto (detect)\n"
               "  search    procura em todos os projetos de marcas sob uma pasta\n" << QString();
        QTest::newRow("cli project --help lists check, English") << cli << QStringList{"project", "--help"} << en << 0
            << "  check ...                 checks the links, groups and positions of projects\n" << QString();
        QTest::newRow("cli project check --help, English") << cli << QStringList{"project", "check", "--help"} << en << 0
            << "usage: quorvel-cli project check FILE|FOLDER... [--fix-moved FOLDER]" << QString();
        QTest::newRow("cli project check --help, Portuguese") << cli << QStringList{"project", "check", "-h"} << pt << 0
            << "uso: quorvel-cli project check ARQUIVO|PASTA... [--fix-moved PASTA]" << QString();
        QTest::newRow("cli search --help, English") << cli << QStringList{"search", "--help"} << en << 0
            << "usage: quorvel-cli search FOLDER QUERY... [--json]" << QString();
        // The expected text stops inside the option list, so options after --silence can change
        // without touching this row.
        QTest::newRow("cli media --help, English") << cli << QStringList{"media", "--help"} << en << 0
            << "usage: quorvel-cli media detect FILE [--silence" << QString();
        QTest::newRow("cli media detect --help, Portuguese") << cli << QStringList{"media", "detect", "--help"} << pt << 0
            << "uso: quorvel-cli media detect FILE [--silence" << QString();
        QTest::newRow("cli store --help, English") << cli << QStringList{"store", "--help"} << en << 0
            << "usage: quorvel-cli store COMMAND ...\n" << QString();
        QTest::newRow("cli project --help, Portuguese") << cli << QStringList{"project", "--help"} << pt << 0
            << "uso: quorvel-cli project COMANDO ...\n" << QString();
        QTest::newRow("cli project export --help, English") << cli << QStringList{"project", "export", "--help"} << en
            << 0 << "usage: quorvel-cli project export FILE --format FORMAT" << QString();
        QTest::newRow("cli project import --help, Portuguese") << cli << QStringList{"project", "import", "-h"} << pt
            << 0 << "uso: quorvel-cli project import FILE --from ENTRADA" << QString();
        QTest::newRow("cli unknown option") << cli << QStringList{"--bogus"} << en << 2 << QString()
            << "quorvel-cli: unknown option: --bogus\nUsage: quorvel-cli store|project|media|search COMMAND";
        // A first word without a dash is taken as a group, so the message differs from that for
        // --bogus.
        QTest::newRow("cli unknown group, Portuguese") << cli << QStringList{"nada"} << pt << 2 << QString()
            << "quorvel-cli: grupo desconhecido: nada\nUso: quorvel-cli";
        // The command line is correct and only the file is missing, hence 1 and not 2. The path
        // with its blanks arrives as one argument, since QProcess gets a list and no shell splits
        // it.
        QTest::newRow("cli failure, English") << cli << QStringList{"project", "show", "/nada/Aula @ ana.mmrk"} << en << 1
            << QString() << "quorvel-cli project: file not found: /nada/Aula @ ana.mmrk";
        QTest::newRow("cli failure, Portuguese") << cli << QStringList{"project", "show", "/nada/Aula @ ana.mmrk"} << pt
            << 1 << QString() << "quorvel-cli project: arquivo não encontrado: /nada/Aula @ ana.mmrk";
        // The missing option is reported with code 2 although the test never creates x.mmrk: the
        // arguments are checked before the file.
        QTest::newRow("cli import without --from, English") << cli << QStringList{"project", "import", "x.mmrk"} << en
            << 2 << QString() << "quorvel-cli project import: --from is missing\nusage: quorvel-cli project import";
        // No arguments count as an error: the usage goes to standard error with code 2, where
        // --help prints to standard output with code 0.
        QTest::newRow("cli without arguments") << cli << QStringList{} << en << 2 << QString() << "Usage: quorvel-cli";
        QTest::newRow("cli export unknown option") << cli << QStringList{"project", "export", "x.mmrk", "--bogus"} << en
            << 2 << QString() << "usage: quorvel-cli project export";
        // The errors of search, project check and media detect, in both languages.
        QTest::newRow("cli search without a query, English") << cli << QStringList{"search", "/tmp"} << en << 2
            << QString() << "quorvel-cli search: search needs FOLDER and QUERY\nusage: quorvel-cli search";
        // The word is repeated in the message together with the accepted ones, so a new kind for
        // --in has to be added to this text too.
        QTest::newRow("cli search unknown kind, English") << cli << QStringList{"search", "/tmp", "x", "--in", "tudo"} << en
            << 2 << QString() << "quorvel-cli search: --in does not know \"tudo\" (use marks, groups, notes, links)";
        QTest::newRow("cli search missing folder, English") << cli << QStringList{"search", "/nada/mesmo", "x"} << en << 1
            << QString() << "quorvel-cli search: folder not found: /nada/mesmo";
        QTest::newRow("cli search missing folder, Portuguese") << cli << QStringList{"search", "/nada/mesmo", "x"} << pt
            << 1 << QString() << "quorvel-cli search: pasta não encontrada: /nada/mesmo";
        QTest::newRow("cli check without a file, English") << cli << QStringList{"project", "check"} << en << 2
            << QString() << "quorvel-cli project check: check needs a FILE or FOLDER\nusage: quorvel-cli project check";
        // A missing folder given to an option is a usage error, code 2, while the missing search
        // folder above gives code 1.
        QTest::newRow("cli check --fix-moved to no folder, English")
            << cli << QStringList{"project", "check", "x.mmrk", "--fix-moved", "/nada/mesmo"} << en << 2 << QString()
            << "quorvel-cli project check: folder not found: /nada/mesmo";
        // Reported before the media file is looked at; the test creates no x.mp4.
        QTest::newRow("cli media detect with nothing to find, English") << cli << QStringList{"media", "detect", "x.mp4"}
            << en << 2 << QString()
            << "quorvel-cli media detect: choose what to look for: --silence, --black and/or --scenes";
        QTest::newRow("cli media detect bad --noise, English")
            << cli << QStringList{"media", "detect", "x.mp4", "--silence", "--noise", "alto"} << en << 2 << QString()
            << "quorvel-cli media detect: --noise needs a level in dB, such as -30dB";
        QTest::newRow("cli media detect bad --noise, Portuguese")
            << cli << QStringList{"media", "detect", "x.mp4", "--silence", "--noise", "alto"} << pt << 2 << QString()
            << "quorvel-cli media detect: --noise pede um nível em dB, como -30dB";
    }

    void helpAndUsage()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TRun run = Run(program, args, locale);
        // The message carries both outputs, so a wrong exit code can be understood from the test
        // log. Out and Err go into one arg call, which keeps a percent sign in Out from being
        // taken as a placeholder.
        QVERIFY2(run.Code == code, qPrintable(QStringLiteral("exit %1\n%2%3").arg(run.Code).arg(run.Out, run.Err)));
        if (!out.isEmpty())
            QVERIFY2(run.Out.contains(out), qPrintable(run.Out));
        else
            QCOMPARE(run.Out, QString());
        if (!err.isEmpty())
            QVERIFY2(run.Err.contains(err), qPrintable(run.Err));
        // Help, version and usage errors write nothing into the home folder.
        QCOMPARE(QDir(FHome.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // JSON and exported files are the same whatever the locale.
    void scriptOutputIgnoresLocale_data()
    {
        // The commands only read a project from the test data, and each names its file by the full
        // path, so the working folder does not matter.
        QTest::addColumn<QStringList>("args");
        const QString mark = QStringLiteral(QUORVEL_TEST_DATA "/project/Aula1 @ usuario.mmrk");
        QTest::newRow("project show") << QStringList{"project", "show", mark};
        QTest::newRow("export csv") << QStringList{"project", "export", mark, "--format", "csv", "--notes"};
        QTest::newRow("export audacity") << QStringList{"project", "export", mark, "--format", "audacity"};
    }

    void scriptOutputIgnoresLocale()
    {
        QFETCH(QStringList, args);
        // The run in the C locale is the reference that the other locales are compared with.
        const TRun c = Run(QStringLiteral("quorvel-cli"), args, QStringLiteral("C.UTF-8"));
        QVERIFY2(c.Code == 0, qPrintable(c.Err));
        // Without this check, outputs that are empty in every locale would count as equal and
        // pass.
        QVERIFY(!c.Out.isEmpty());
        // Both languages write decimals with a comma, so a number formatted by the user's locale
        // would show up as a difference.
        for (const QString &locale : {QStringLiteral("pt_BR.UTF-8"), QStringLiteral("de_DE.UTF-8")}) {
            const TRun other = Run(QStringLiteral("quorvel-cli"), args, locale);
            QVERIFY2(other.Code == 0, qPrintable(other.Err));
            QCOMPARE(other.Out, c.Out);
        }
    }
};

// The test itself needs only a QCoreApplication, so it runs on a machine without a display, like
// the programs it starts.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
