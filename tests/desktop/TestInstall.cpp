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
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class TestInstall : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FRoot;
    QProcess FWeston;
    QString FWestonLog;
    QString FXWaylandDisplay;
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

    static QProcessEnvironment EnglishEnvironment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // The installed manual page as groff shows it (bold marks taken out); false on a groff warning.
    bool RenderManual(const QString &aPage, QString &aText) const
    {
        QProcess unzip;
        QProcess groff;
        unzip.setStandardOutputProcess(&groff);
        unzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), Prefix() + QStringLiteral("/share/man/man1/") + aPage + QStringLiteral(".1.gz")});
        groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-ww")});
        if (!unzip.waitForFinished(30000) || !groff.waitForFinished(30000) || unzip.exitCode() != 0 || groff.exitCode() != 0)
            return false;
        const QString err = QString::fromUtf8(groff.readAllStandardError());
        if (!err.isEmpty()) {
            qWarning("%s", qPrintable(err));
            return false;
        }
        aText = QString::fromUtf8(groff.readAllStandardOutput());
        aText.remove(QRegularExpression(QStringLiteral(".\b")));
        return true;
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

    // weston without a screen, its socket and XWayland in a runtime folder of the test's own.
    bool StartWeston()
    {
        const QString runtime = FRoot.path() + QStringLiteral("/wayland");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("HOME"), Home());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        FWeston.setProcessEnvironment(env);
        FWeston.setProcessChannelMode(QProcess::MergedChannels);
        FWeston.start(QStringLiteral("weston"), {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                                                 QStringLiteral("--socket=wayland-quorvel-test"), QStringLiteral("--no-config"),
                                                 QStringLiteral("--idle-time=0")});
        if (!FWeston.waitForStarted(30000)) {
            FWestonLog = FWeston.errorString();
            return false;
        }
        const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000 && FWeston.state() != QProcess::NotRunning) {
            FWeston.waitForReadyRead(200);
            FWestonLog += QString::fromUtf8(FWeston.readAll());
            const QRegularExpressionMatch match = listening.match(FWestonLog);
            if (match.hasMatch() && QFile::exists(runtime + QStringLiteral("/wayland-quorvel-test"))) {
                FXWaylandDisplay = match.captured(1);
                return true;
            }
        }
        FWestonLog.prepend(QStringLiteral("weston did not start:\n"));
        return false;
    }

private slots:
    void cleanupTestCase()
    {
        if (FWeston.state() != QProcess::NotRunning) {
            FWeston.terminate();
            if (!FWeston.waitForFinished(10000))
                FWeston.kill();
            FWeston.waitForFinished(5000);
        }
    }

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
                                 "share/applications/zz-quorvel-open-with.desktop",
                                 "share/icons/hicolor/scalable/apps/quorvel.svg",
                                 "share/icons/hicolor/scalable/mimetypes/application-x-quorvel-marks.svg",
                                 "share/icons/hicolor/symbolic/apps/quorvel-symbolic.svg", "share/man/man1/quorvel.1.gz",
                                 "share/man/man1/quorvel-cli.1.gz", "share/bash-completion/completions/quorvel-cli",
                                 "share/doc/quorvel/copyright", "share/doc/quorvel/changelog.gz"})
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
        QTest::addColumn<QString>("icon");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512})
            QTest::newRow(qPrintable(QStringLiteral("program %1").arg(size))) << size << "apps/quorvel";
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("mark file %1").arg(size))) << size
                                                                                << "mimetypes/application-x-quorvel-marks";
    }

    void icons()
    {
        QFETCH(int, size);
        QFETCH(QString, icon);
        const QString path = Prefix() + QStringLiteral("/share/icons/hicolor/%1x%1/%2.png").arg(size).arg(icon);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(size, size));
    }

    // The visible entry claims only mark files; media files are offered by a hidden entry.
    void desktopEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("menu entry") << "br.com.brivo.Quorvel.desktop"
                                    << QStringList{"\nExec=quorvel %F\n", "\nIcon=quorvel\n", "\nCategories=AudioVideo;",
                                                   "\nGenericName[pt_BR]=", "\nComment[pt_BR]=",
                                                   "\nMimeType=application/x-quorvel-marks;\n"}
                                    << QStringList{"NoDisplay", "video/", "audio/"};
        QTest::newRow("open with") << "zz-quorvel-open-with.desktop"
                                   << QStringList{"\nExec=quorvel %F\n", "\nNoDisplay=true\n", ";video/mp4;", ";audio/mpeg;",
                                                  "\nComment[pt_BR]="}
                                   << QStringList{"x-quorvel-marks"};
    }

    void desktopEntry()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        const QString file = Prefix() + QStringLiteral("/share/applications/") + name;
        const TRun check = Run(QStringLiteral("desktop-file-validate"), {file});
        QVERIFY2(check.Code == 0 && check.Out.isEmpty(), qPrintable(check.Out + check.Err));
        QFile entry(file);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        for (const QString &line : lines)
            QVERIFY2(text.contains(line), qPrintable(line));
        for (const QString &word : absent)
            QVERIFY2(!text.contains(word), qPrintable(word));
    }

    // Installed beside a player, the program is the default only for its own mark files: for
    // media the player stays the default (the program is still offered), and without any player
    // the program opens them. Asked as a desktop without its own lists (xdg-mime) and as GNOME (GIO).
    void defaultApplications_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("player");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        for (const char *desktop : {"", "GNOME"}) {
            const QString d = QString::fromLatin1(desktop);
            const QString tag = d.isEmpty() ? QStringLiteral("xdg-mime") : QStringLiteral("GIO");
            QTest::newRow(qPrintable(tag + QStringLiteral(": video beside a player"))) << d << true << "video/mp4" << "vlc.desktop";
            QTest::newRow(qPrintable(tag + QStringLiteral(": audio beside a player"))) << d << true << "audio/mpeg" << "vlc.desktop";
            QTest::newRow(qPrintable(tag + QStringLiteral(": mark file beside a player")))
                << d << true << "application/x-quorvel-marks" << "br.com.brivo.Quorvel.desktop";
            QTest::newRow(qPrintable(tag + QStringLiteral(": video, no player"))) << d << false << "video/mp4"
                                                                                  << "zz-quorvel-open-with.desktop";
        }
    }

    void defaultApplications()
    {
        QFETCH(QString, desktop);
        QFETCH(bool, player);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        const QString data = FRoot.path() + (player ? QStringLiteral("/desktop-player") : QStringLiteral("/desktop-alone"));
        const QString applications = data + QStringLiteral("/applications");
        if (!QFile::exists(applications + QStringLiteral("/mimeinfo.cache"))) {
            QVERIFY(QDir().mkpath(applications));
            for (const char *name : {"br.com.brivo.Quorvel.desktop", "zz-quorvel-open-with.desktop"})
                QVERIFY(QFile::copy(Prefix() + QStringLiteral("/share/applications/") + QString::fromLatin1(name),
                                    applications + u'/' + QString::fromLatin1(name)));
            if (player) {
                QFile entry(applications + QStringLiteral("/vlc.desktop"));
                QVERIFY(entry.open(QIODevice::WriteOnly));
                entry.write("[Desktop Entry]\nType=Application\nName=VLC media player\nExec=true %U\n"
                            "MimeType=video/mp4;audio/mpeg;video/x-matroska;\n");
            }
            const TRun update = Run(QStringLiteral("update-desktop-database"), {applications});
            QVERIFY2(update.Code == 0, qPrintable(update.Err));
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString empty = FRoot.path() + QStringLiteral("/no-settings");
        QVERIFY(QDir().mkpath(empty));
        env.insert(QStringLiteral("HOME"), empty);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), empty);
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), empty);
        env.insert(QStringLiteral("XDG_DATA_HOME"), empty);
        // The MIME database of the system (GIO needs it); the entries of the test come first.
        env.insert(QStringLiteral("XDG_DATA_DIRS"), data + QStringLiteral(":/usr/share"));
        env.remove(QStringLiteral("XDG_MENU_PREFIX"));
        if (desktop.isEmpty())
            env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        else
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        const TRun query = Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type}, env);
        QVERIFY2(query.Code == 0, qPrintable(query.Err));
        QCOMPARE(query.Out.trimmed(), expected);
    }

    void metainfo()
    {
        const TRun check = Run(QStringLiteral("appstreamcli"),
                               {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                Prefix() + QStringLiteral("/share/metainfo/br.com.brivo.Quorvel.metainfo.xml")});
        QVERIFY2(check.Code == 0, qPrintable(check.Out + check.Err));
        // The addresses and the release history of the build's settings.
        QFile file(Prefix() + QStringLiteral("/share/metainfo/br.com.brivo.Quorvel.metainfo.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char *line : {"<url type=\"homepage\">https://", "<url type=\"bugtracker\">https://",
                                 "<url type=\"help\">https://", "<release version=\"" QUORVEL_VERSION "\" date=\""})
            QVERIFY2(text.contains(line), line);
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
        QString out;
        QVERIFY(RenderManual(page, out));
        QVERIFY(out.contains(QStringLiteral("NAME")));
        QVERIFY2(out.contains(text), qPrintable(out));
    }

    // Every help text of the programs (quorvel-cli's groups as its --help lists them) is in the
    // installed manual page, line by line; the README shows the same top-level help.
    void helpInManual_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("quorvel --help") << "quorvel" << QStringList{};
        QTest::newRow("quorvel-cli --help") << "quorvel-cli" << QStringList{};
        const TRun top = Run(Prefix() + QStringLiteral("/bin/quorvel-cli"), {QStringLiteral("--help")}, EnglishEnvironment());
        bool groups = false;
        for (const QString &line : top.Out.split(u'\n')) {
            if (line.endsWith(u':'))
                groups = line == QStringLiteral("Groups:");
            const QRegularExpressionMatch group = QRegularExpression(QStringLiteral("^  ([a-z][a-z-]*)  ")).match(line);
            if (groups && group.hasMatch())
                QTest::newRow(qPrintable(QStringLiteral("quorvel-cli %1 --help").arg(group.captured(1))))
                    << "quorvel-cli" << QStringList{group.captured(1)};
        }
    }

    void helpInManual()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, args);
        const TRun help = Run(Prefix() + QStringLiteral("/bin/") + page, args + QStringList{QStringLiteral("--help")},
                              EnglishEnvironment());
        QCOMPARE(help.Code, 0);
        QVERIFY(help.Out.count(u'\n') > 3);
        QString manual;
        QVERIFY(RenderManual(page, manual));
        // groff prints hyphens and minus signs as their own characters; the help has ASCII ones.
        manual.replace(QChar(0x2010), u'-').replace(QChar(0x2212), u'-');
        const QStringList manualLines = manual.split(u'\n');
        QSet<QString> shown;
        for (const QString &line : manualLines)
            shown.insert(line.simplified());
        for (const QString &line : help.Out.split(u'\n'))
            if (!line.trimmed().isEmpty())
                QVERIFY2(shown.contains(line.simplified()), qPrintable(page + QStringLiteral(": ") + line));

        if (args.isEmpty()) {
            QFile readme(QStringLiteral(QUORVEL_SOURCE_DIR "/README.md"));
            QVERIFY(readme.open(QIODevice::ReadOnly));
            QString block = QStringLiteral("    $ ") + page + QStringLiteral(" --help\n");
            for (const QString &line : help.Out.trimmed().split(u'\n'))
                block += (QStringLiteral("    ") + line).trimmed().isEmpty() ? QStringLiteral("\n")
                                                                              : QStringLiteral("    ") + line + u'\n';
            QVERIFY2(QString::fromUtf8(readme.readAll()).contains(block),
                     "the README's help differs from the program's --help (scripts/update-help.sh writes it again)");
        }
    }

    // Bash completion of quorvel-cli offers what its help lists.
    void completion_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("groups") << QStringList{""} << QStringList{"store", "project", "media", "search", "--help"};
        QTest::newRow("project commands") << QStringList{"project", ""} << QStringList{"show", "export", "import", "check"};
        QTest::newRow("store commands") << QStringList{"store", "r"} << QStringList{"resave", "read", "read-mult", "remove-header"};
        QTest::newRow("export options") << QStringList{"project", "export", "x.mmrk", "--f"} << QStringList{"--format"};
        QTest::newRow("search options") << QStringList{"search", "pasta", "--j"} << QStringList{"--json"};
        QTest::newRow("media command") << QStringList{"media", ""} << QStringList{"detect"};
    }

    void completion()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QStringList quoted{QStringLiteral("quorvel-cli")};
        for (const QString &word : words)
            quoted << u'\'' + word + u'\'';
        const QString script = QStringLiteral("source '%1/share/bash-completion/completions/quorvel-cli'\n"
                                              "COMP_WORDS=(%2); COMP_CWORD=%3; _quorvel_cli\n"
                                              "printf '%s\\n' \"${COMPREPLY[@]}\"\n")
                                   .arg(Prefix(), quoted.join(u' '))
                                   .arg(words.size());
        const TRun bash = Run(QStringLiteral("bash"), {QStringLiteral("-c"), script});
        QVERIFY2(bash.Code == 0, qPrintable(bash.Err));
        const QStringList replies = bash.Out.split(u'\n', Qt::SkipEmptyParts);
        for (const QString &word : offered)
            QVERIFY2(replies.contains(word), qPrintable(word + QStringLiteral(" not in: ") + replies.join(u' ')));
        for (const QString &reply : replies)
            QVERIFY2(reply.startsWith(words.last()), qPrintable(reply));
    }

    // "cmake --install" into a prefix of the user's own refreshes the desktop's caches there:
    // the mark type, the menu entries and the icons work without another command.
    void userPrefix()
    {
        const QString home = FRoot.path() + QStringLiteral("/owner");
        const QString prefix = home + QStringLiteral("/.local");
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DESTDIR"));
        env.insert(QStringLiteral("HOME"), home);
        const TRun install = Run(QStringLiteral(QUORVEL_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(QUORVEL_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                                 env);
        QVERIFY2(install.Code == 0, qPrintable(install.Out + install.Err));
        QVERIFY2(install.Out.contains(QStringLiteral("update-mime-database")), qPrintable(install.Out));
        QVERIFY(QFile::exists(prefix + QStringLiteral("/share/mime/application/x-quorvel-marks.xml")));
        QVERIFY(QFile::exists(prefix + QStringLiteral("/share/icons/hicolor/icon-theme.cache")));
        QFile cache(prefix + QStringLiteral("/share/applications/mimeinfo.cache"));
        QVERIFY(cache.open(QIODevice::ReadOnly));
        QVERIFY(cache.readAll().contains("application/x-quorvel-marks=br.com.brivo.Quorvel.desktop;"));

        env.insert(QStringLiteral("XDG_DATA_HOME"), prefix + QStringLiteral("/share"));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        const TRun query = Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"),
                                                            QStringLiteral(QUORVEL_TEST_DATA "/project/Aula1 @ usuario.mmrk")},
                               env);
        QCOMPARE(query.Out.trimmed(), QStringLiteral("application/x-quorvel-marks"));
    }

    // The MIME definition, compiled by shared-mime-info into a user's data folder, names mark
    // files by their extension and by their first line.
    void mimeType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("mark");
        QTest::newRow("extension") << "Aula1 @ ana.mmrk" << QByteArray() << true << true;
        QTest::newRow("first line, no extension") << "projeto" << QByteArray() << true << true;
        QTest::newRow("first line after a byte-order mark") << "projeto-bom" << QByteArray("\xEF\xBB\xBF") << true << true;
        QTest::newRow("first line after three other bytes") << "projeto-xyz" << QByteArray("XYZ") << true << false;
        QTest::newRow("first line after a half byte-order mark") << "projeto-meio" << QByteArray("\xEF\xBBX") << true << false;
        QTest::newRow("plain text") << "notas.txt" << QByteArray("Notas da aula\r\n") << false << false;
    }

    void mimeType()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, prefix);
        QFETCH(bool, project);
        QFETCH(bool, mark);
        const QString xdg = FRoot.path() + QStringLiteral("/xdg-data");
        if (!QFile::exists(xdg + QStringLiteral("/mime/mime.cache"))) {
            QVERIFY(QDir().mkpath(xdg + QStringLiteral("/mime/packages")));
            QVERIFY(QFile::copy(Prefix() + QStringLiteral("/share/mime/packages/quorvel.xml"),
                                xdg + QStringLiteral("/mime/packages/quorvel.xml")));
            const TRun update = Run(QStringLiteral("update-mime-database"), {xdg + QStringLiteral("/mime")});
            QVERIFY2(update.Code == 0, qPrintable(update.Err));
        }
        QFile fixture(QStringLiteral(QUORVEL_TEST_DATA "/project/Aula1 @ usuario.mmrk"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray content = prefix + (project ? fixture.readAll() : QByteArray());
        const QString path = FRoot.path() + QStringLiteral("/files/") + name;
        QVERIFY(QDir().mkpath(FRoot.path() + QStringLiteral("/files")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        file.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), xdg);
        // Under GNOME xdg-mime asks GIO, which reads the shared-mime-info database.
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        const TRun query = Run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path}, env);
        QVERIFY2(query.Code == 0, qPrintable(query.Err));
        QCOMPARE(query.Out.trimmed() == QStringLiteral("application/x-quorvel-marks"), mark);
    }

    // A Wayland session (weston, headless, with XWayland): the program runs on XWayland, where
    // its video is embedded, unless the user chose a platform.
    void waylandSession_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("trace");
        QTest::addColumn<bool>("onXWayland");
        QTest::newRow("no platform chosen") << QStringList{} << QString()
                                            << "platform: xcb (XWayland in a Wayland session), video embedded" << true;
        QTest::newRow("QT_QPA_PLATFORM chosen") << QStringList{} << "offscreen" << "platform: offscreen, no embedded video"
                                                << false;
        QTest::newRow("-platform chosen") << QStringList{"-platform", "offscreen"} << QString()
                                          << "platform: offscreen, no embedded video" << false;
    }

    void waylandSession()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QString, trace);
        QFETCH(bool, onXWayland);
        if (FWeston.state() == QProcess::NotRunning)
            QVERIFY2(StartWeston(), qPrintable(FWestonLog));
        QProcessEnvironment env = UserEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRoot.path() + QStringLiteral("/wayland"));
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-quorvel-test"));
        env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("DISPLAY"), FXWaylandDisplay);
        env.remove(QStringLiteral("XAUTHORITY"));
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(Prefix() + QStringLiteral("/bin/quorvel"), args);
        QString out;
        QVERIFY2(WaitFor(&program, QStringLiteral("main window shown"), out), qPrintable(out + FWestonLog));
        QVERIFY2(out.contains(trace), qPrintable(out));
        // The main window is a window of the XWayland server, shown.
        QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
        x11.insert(QStringLiteral("DISPLAY"), FXWaylandDisplay);
        x11.remove(QStringLiteral("XAUTHORITY"));
        const TRun windows = Run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                             QStringLiteral("--class"), QStringLiteral("quorvel")},
                                 x11);
        QCOMPARE(!windows.Out.trimmed().isEmpty(), onXWayland);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(30000));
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
