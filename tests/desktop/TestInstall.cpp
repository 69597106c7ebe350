// Installs the build into a temporary DESTDIR (prefix /usr) and checks the tree as a desktop
// expects it: layout, menu entry, AppStream metainfo, MIME type of mark files, icons, manual
// pages; then starts the installed program on the test display with a fresh home folder.
#include <csignal>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Works on one staged copy of the build, made by initTestCase() and then only read by the tests.
// Static files are checked directly or with the desktop's own validators through Run(), several of
// them row by row from a _data() slot. startInstalled() runs two real instances under
// UserEnvironment(), follows the first through WaitFor(), and compares a Snapshot() of the staged
// tree from before and after. Home, runtime, MIME and work folders lie beside the staged tree in
// FRoot, so writing to them does not disturb that comparison.
class TestInstall : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FRoot;
    QString Dest() const { return FRoot.path() + QStringLiteral("/dest"); }
    // DESTDIR is put in front of the install prefix, so with --prefix /usr the file bin/quorvel
    // lands in <FRoot>/dest/usr/bin/quorvel.
    QString Prefix() const { return Dest() + QStringLiteral("/usr"); }
    QString Home() const { return FRoot.path() + QStringLiteral("/home"); }

    struct TRun
    {
        // Keeps -1 unless the program ended normally, so a crash, a timeout or a failed start
        // cannot pass for exit code 0.
        int Code = -1;
        QString Out;
        QString Err;
    };

    static TRun Run(const QString &aProgram, const QStringList &aArgs,
                    const QProcessEnvironment &aEnv = QProcessEnvironment::systemEnvironment(), int aTimeout = 120000)
    {
        QProcess process;
        process.setProcessEnvironment(aEnv);
        process.start(aProgram, aArgs);
        TRun run;
        // The same limit applies to starting and to finishing, each counted on its own. On a
        // failed start only Err is filled, with the reason from QProcess.
        if (!process.waitForStarted(aTimeout)) {
            run.Err = process.errorString();
            return run;
        }
        if (!process.waitForFinished(aTimeout)) {
            // kill() only sends the request; the wait after it lets the process end, so the output
            // written up to then can still be returned.
            process.kill();
            process.waitForFinished();
        } else if (process.exitStatus() == QProcess::NormalExit) {
            run.Code = process.exitCode();
        }
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err += QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Every file and folder under aRoot with its size and content hash: what a run may not change.
    static QMap<QString, QByteArray> Snapshot(const QString &aRoot)
    {
        QMap<QString, QByteArray> files;
        // Hidden and System entries are included because a dot file or a dangling link left by the
        // program would otherwise go unnoticed. Folders are listed too, so a new empty one shows
        // up as a difference.
        QDirIterator it(aRoot, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray state = "dir";
            // Regular files are compared by content; other entries count only by their path and
            // the word "dir". Times and permissions are not recorded, so rewriting a file with the
            // same bytes is no change.
            if (it.fileInfo().isFile()) {
                QFile file(path);
                state = file.open(QIODevice::ReadOnly)
                            ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                            : QByteArray("unreadable");
            }
            files.insert(path, state);
        }
        return files;
    }

    // The environment of a fresh user: empty home, private runtime folder, the test display.
    QProcessEnvironment UserEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // These would otherwise leak from the caller: the XDG ones would move the per-user folders
        // away from Home(), and the language ones can outrank the LANG set below.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "QUORVEL_APP_FOLDER", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), Home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRoot.path() + QStringLiteral("/runtime"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QUORVEL_SHELL_TRACE"), QStringLiteral("1"));
        env.insert(QStringLiteral("QUORVEL_DIALOGS"), QStringLiteral("stderr"));
        // VLC's dummy audio output lets the program run on a machine without a sound device.
        env.insert(QStringLiteral("QUORVEL_VLC_ARGS"), QStringLiteral("--aout=dummy"));
        return env;
    }

    // Appends standard error to aOutput until aText is in it, and returns false if the program
    // ends or the time runs out first. One string can be passed to several calls: text found by an
    // earlier read counts at once, and nothing already read is lost.
    static bool WaitFor(QProcess *aProcess, const QString &aText, QString &aOutput, int aTimeout = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!aOutput.contains(aText) && timer.elapsed() < aTimeout) {
            if (aProcess->state() == QProcess::NotRunning) {
                // Lines written just before the program ended are still waiting here, and aText
                // may be among them.
                aOutput += QString::fromUtf8(aProcess->readAllStandardError());
                break;
            }
            // Serves as a pause of at most 200 ms while output comes in. Its result is about
            // standard output, so standard error is read whatever it returns.
            aProcess->waitForReadyRead(200);
            aOutput += QString::fromUtf8(aProcess->readAllStandardError());
        }
        return aOutput.contains(aText);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qgetenv("DISPLAY").isEmpty(), "needs the test display (scripts/test.sh starts one)");
        QVERIFY(FRoot.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // DESTDIR goes into a copy of the environment given to cmake alone; the programs started
        // later do not see it.
        env.insert(QStringLiteral("DESTDIR"), Dest());
        const TRun install = Run(QStringLiteral(QUORVEL_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(QUORVEL_BUILD_DIR), QStringLiteral("--prefix"),
                                  QStringLiteral("/usr")},
                                 env);
        QVERIFY2(install.Code == 0, qPrintable(install.Out + install.Err));
        for (const QString &folder : {Home(), FRoot.path() + QStringLiteral("/runtime")})
            QVERIFY(QDir().mkpath(folder));
        // A runtime folder is meant for its owner alone (mode 0700), while mkpath() leaves the
        // mode to the umask.
        QFile::setPermissions(FRoot.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path : {"bin/quorvel", "bin/quorvel-cli", "share/quorvel/Langs/Quorvel/pt-br.qm",
                                 "share/quorvel/Langs/Quorvel/en-us.qm", "share/quorvel/bg.jpg",
                                 "share/applications/br.com.brivo.Quorvel.desktop",
                                 "share/metainfo/br.com.brivo.Quorvel.metainfo.xml", "share/mime/packages/quorvel.xml",
                                 "share/icons/hicolor/scalable/apps/quorvel.svg", "share/man/man1/quorvel.1.gz",
                                 "share/man/man1/quorvel-cli.1.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void layout()
    {
        QFETCH(QString, path);
        const QFileInfo info(Prefix() + u'/' + path);
        QVERIFY2(info.isFile(), qPrintable(info.filePath()));
        QVERIFY(info.size() > 0);
        // Only the rows under bin/ are programs; the data files need no execute permission.
        if (path.startsWith(QStringLiteral("bin/")))
            QVERIFY(info.isExecutable());
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void icons()
    {
        QFETCH(int, size);
        // arg() replaces both %1 marks with the one number, so 48 gives
        // hicolor/48x48/apps/quorvel.png.
        const QString path = Prefix() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/quorvel.png").arg(size);
        QImageReader reader(path);
        // A missing or unreadable file yields an empty format and fails here. size() then compares
        // the real pixel size with the folder's name, so an icon installed under the wrong size is
        // caught.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(size, size));
    }

    void desktopEntry()
    {
        const QString file = Prefix() + QStringLiteral("/share/applications/br.com.brivo.Quorvel.desktop");
        const TRun check = Run(QStringLiteral("desktop-file-validate"), {file});
        // Output must be empty as well, so a warning that leaves the exit code at 0 still fails
        // the test.
        QVERIFY2(check.Code == 0 && check.Out.isEmpty(), qPrintable(check.Out + check.Err));
        QFile entry(file);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        // The leading newline ties each text to the start of a line, so "TryExec=quorvel %F" would
        // not count as Exec. The first two also end with a newline and must match the whole line;
        // the others fix only how the line begins.
        for (const char *line : {"\nExec=quorvel %F\n", "\nIcon=quorvel\n", "\nCategories=AudioVideo;",
                                 "\nGenericName[pt_BR]=", "\nComment[pt_BR]="})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        // The mark type has to come first in the list. The two types below are searched with a
        // semicolon on each side, so they match only as whole entries after another one.
        QVERIFY(text.contains(QStringLiteral("MimeType=application/x-quorvel-marks;")));
        QVERIFY(text.contains(QStringLiteral(";video/mp4;")));
        QVERIFY(text.contains(QStringLiteral(";audio/mpeg;")));
    }

    void metainfo()
    {
        const TRun check = Run(QStringLiteral("appstreamcli"),
                               {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                Prefix() + QStringLiteral("/share/metainfo/br.com.brivo.Quorvel.metainfo.xml")});
        QVERIFY2(check.Code == 0, qPrintable(check.Out + check.Err));
    }

    void manPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("quorvel") << "quorvel" << "--app-folder";
        QTest::newRow("quorvel-cli") << "quorvel-cli" << "project export";
    }

    void manPages()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QProcess unzip;
        QProcess groff;
        // Connects gzip's output straight to groff's input. It has to be set before either process
        // starts, and the test can then read only groff's output.
        unzip.setStandardOutputProcess(&groff);
        unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), Prefix() + QStringLiteral("/share/man/man1/") + page + QStringLiteral(".1.gz")});
        // -ww turns on all of groff's warnings. They go to standard error, which must stay empty
        // below, so a markup mistake fails the test even with exit code 0.
        groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-ww")});
        QVERIFY(unzip.waitForFinished(30000));
        QVERIFY(groff.waitForFinished(30000));
        QCOMPARE(unzip.exitCode(), 0);
        QCOMPARE(groff.exitCode(), 0);
        const QString err = QString::fromUtf8(groff.readAllStandardError());
        QVERIFY2(err.isEmpty(), qPrintable(err));
        // groff marks bold by overstriking; take the marks out before looking at the text.
        QString out = QString::fromUtf8(groff.readAllStandardOutput());
        // In this plain literal \b is the backspace character itself, not the word boundary of
        // regular expressions, so the pattern takes out one character and the backspace after it:
        // N, backspace, N becomes N. Writing \\b would change the meaning, and bold words such as
        // NAME would not be found.
        out.remove(QRegularExpression(QStringLiteral(".\b")));
        QVERIFY(out.contains(QStringLiteral("NAME")));
        QVERIFY2(out.contains(text), qPrintable(out));
    }

    // The MIME definition, compiled by shared-mime-info into a user's data folder, names mark
    // files by their extension and by their first line.
    void mimeType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<bool>("mark");
        QTest::newRow("extension") << "Aula1 @ ana.mmrk" << QByteArray() << true;
        // With no extension to go by, only the content can identify the file.
        QTest::newRow("first line, no extension") << "projeto" << QByteArray() << true;
        QTest::newRow("first line after a byte-order mark") << "projeto-bom" << QByteArray("\xEF\xBB\xBF") << true;
        QTest::newRow("plain text") << "notas.txt" << QByteArray("x") << false;
    }

    void mimeType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, prefix);
        QFETCH(bool, mark);
        const QString xdg = FRoot.path() + QStringLiteral("/xdg-data");
        // The rows share one compiled database. The first row to run builds it, and later rows
        // find mime.cache and skip the step, in which QFile::copy() would fail because the target
        // already exists.
        if (!QFile::exists(xdg + QStringLiteral("/mime/mime.cache"))) {
            QVERIFY(QDir().mkpath(xdg + QStringLiteral("/mime/packages")));
            QVERIFY(QFile::copy(Prefix() + QStringLiteral("/share/mime/packages/quorvel.xml"),
                                xdg + QStringLiteral("/mime/packages/quorvel.xml")));
            const TRun update = Run(QStringLiteral("update-mime-database"), {xdg + QStringLiteral("/mime")});
            QVERIFY2(update.Code == 0, qPrintable(update.Err));
        }
        QFile fixture(QStringLiteral(QUORVEL_TEST_DATA "/project/Aula1 @ usuario.mmrk"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        // The prefix goes in front of the first line, so the byte-order mark row moves the text to
        // be recognised from offset 0 to offset 3.
        QByteArray content = prefix + fixture.readAll();
        if (!mark)
            content = "Notas da aula\r\n";
        const QString path = FRoot.path() + QStringLiteral("/files/") + name;
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/files")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        // Closing writes out the buffered bytes; xdg-mime, a separate process, could otherwise see
        // an empty file.
        file.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Puts the database compiled above in the user's place of the lookup.
        env.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
        // Under GNOME xdg-mime asks GIO, which reads the shared-mime-info database.
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        const TRun query = Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path}, env);
        QVERIFY2(query.Code == 0, qPrintable(query.Err));
        // Works in both directions: rows with mark set need exactly this type, while the plain
        // text row passes with any other type.
        QCOMPARE(query.Out.trimmed() == QStringLiteral("application/x-quorvel-marks"), mark);
    }

    // The installed program on the test display, as a new user: English chosen in its settings,
    // the installed translations and background, everything written into the per-user folder,
    // nothing under the prefix. A second start with a file hands the file over and ends.
    void startInstalled()
    {
        const QString userFolder = Home() + QStringLiteral("/.local/share/Brivo/Quorvel/");
        QVERIFY(QDir().mkpath(userFolder));
        {
            // The inner block destroys the QFile, which closes it, before the program starts and
            // reads its settings.
            QFile pos(userFolder + QStringLiteral("PrinicpalPos.ini"));
            QVERIFY(pos.open(QIODevice::WriteOnly));
            // Selects language 1, which the trace below must report together with en-us.qm. LANG
            // is C.UTF-8, so the choice has to come from this file.
            pos.write("[Lang]\r\nLang=1\r\n");
        }
        const QMap<QString, QByteArray> before = Snapshot(Dest());

        QProcess first;
        first.setProcessEnvironment(UserEnvironment());
        first.start(Prefix() + QStringLiteral("/bin/quorvel"), {});
        QString out;
        QVERIFY2(WaitFor(&first, QStringLiteral("main window shown"), out), qPrintable(out));
        const QString share = QDir::cleanPath(Prefix() + QStringLiteral("/share/quorvel"));
        // The expected path lies inside the staged tree, so the program has to find its data from
        // its own location; a fixed /usr/share/quorvel would not match.
        QVERIFY2(out.contains(QStringLiteral("language 1: ") + share + QStringLiteral("/Langs/Quorvel/en-us.qm")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("background: ") + share + QStringLiteral("/bg.jpg")), qPrintable(out));
        QVERIFY(!out.contains(QStringLiteral("start-up step failed")));

        // A second start from a folder holding a mark file, given by a relative name.
        const QString work = FRoot.path() + QStringLiteral("/work");
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/project/Aula1 @ usuario.mmrk"),
                            work + QStringLiteral("/Aula1 @ usuario.mmrk")));
        QProcess second;
        second.setProcessEnvironment(UserEnvironment());
        // Only the second process runs in this folder. The relative name means nothing to the
        // first one, so the full path expected in its trace shows that the name was resolved
        // before the hand-over.
        second.setWorkingDirectory(work);
        second.start(Prefix() + QStringLiteral("/bin/quorvel"), {QStringLiteral("Aula1 @ usuario.mmrk")});
        QVERIFY(second.waitForFinished(30000));
        const QString secondOut = QString::fromUtf8(second.readAllStandardError());
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(secondOut.contains(QStringLiteral("files handed to the running instance: 1")), qPrintable(secondOut));
        QVERIFY2(!secondOut.contains(QStringLiteral("message [")), qPrintable(secondOut));
        // Goes on filling the same string, since the first instance prints this line only after
        // the second has delivered the file.
        QVERIFY2(WaitFor(&first, QStringLiteral("open file: ") + work + QStringLiteral("/Aula1 @ usuario.mmrk"), out),
                 qPrintable(out));

        ::kill(pid_t(first.processId()), SIGTERM);
        // The program must be gone before the tree is compared and the user's files are looked
        // for, because it may still write while closing. NormalExit below means that it handled
        // SIGTERM instead of being ended by it.
        QVERIFY(first.waitForFinished(30000));
        out += QString::fromUtf8(first.readAllStandardError());
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);

        // Nothing under the install prefix changed; the program's files are in the user's folder.
        QCOMPARE(Snapshot(Dest()), before);
        for (const char *name : {"Crash.ini", "Log.log", "PrinicpalPos.ini"})
            QVERIFY2(QFile::exists(userFolder + QString::fromLatin1(name)), name);
        // An orderly exit also takes the instance socket out of the runtime folder.
        QVERIFY(!QFile::exists(FRoot.path() + QStringLiteral("/runtime/QuorvelIniciado.socket")));
    }
};

// The test process needs no GUI application of its own; only the programs it starts open windows.
QTEST_GUILESS_MAIN(TestInstall)
#include "TestInstall.moc"
