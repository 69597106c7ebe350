// What quorvel-cli loads at start: the store, project and search commands need QtCore and the C++
// runtime only, so the program is linked against nothing else (its DT_NEEDED entries, as readelf
// lists them); FFmpeg and libvlc come with the media module, which "media ..." loads when run.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString Tool(const QString &aProgram, const QStringList &aArgs, int *aCode = nullptr)
{
    QProcess p;
    p.start(aProgram, aArgs);
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return QStringLiteral("!could not run %1: %2").arg(aProgram, p.errorString());
    if (aCode)
        *aCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The libraries an ELF file names in its dynamic section.
QStringList Needed(const QString &aFile)
{
    const QString dump = Tool(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral("-W"), aFile});
    QStringList names;
    const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    for (auto it = needed.globalMatch(dump); it.hasNext();)
        names.append(it.next().captured(1));
    return names;
}

const QString kCli = QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli");
const QString kModule = QStringLiteral(QUORVEL_BIN_DIR "/../lib/quorvel/libquorvel-cli-media.so");

} // namespace

class TestCliLink : public QObject
{
    Q_OBJECT
private slots:
    void cliNeedsQtCoreAndRuntimeOnly();
    void mediaModuleHoldsTheMediaLibraries();
    void mediaCommandsRunThroughTheModule_data();
    void mediaCommandsRunThroughTheModule();
};

void TestCliLink::cliNeedsQtCoreAndRuntimeOnly()
{
    const QStringList needed = Needed(kCli);
    QVERIFY2(needed.contains(QStringLiteral("libQt6Core.so.6")), qPrintable(needed.join(u' ')));
    const QRegularExpression media(QStringLiteral("^lib(av|sw|vlc|postproc|Qt6Gui|Qt6Widgets|pulse)"));
    for (const QString &lib : needed)
        QVERIFY2(!media.match(lib).hasMatch(), qPrintable(QStringLiteral("quorvel-cli needs %1").arg(lib)));
    // QtCore, libstdc++, libm, libgcc_s, libc and the loader.
    QVERIFY2(needed.size() <= 6, qPrintable(needed.join(u' ')));
}

void TestCliLink::mediaModuleHoldsTheMediaLibraries()
{
    QVERIFY2(QFileInfo::exists(kModule), qPrintable(kModule));
    const QStringList needed = Needed(kModule);
    QVERIFY2(needed.contains(QStringLiteral("libvlc.so.5")), qPrintable(needed.join(u' ')));
    QVERIFY2(needed.contains(QStringLiteral("libavformat.so.59")), qPrintable(needed.join(u' ')));
    // Only the module's entry points are visible from outside.
    const QString symbols = Tool(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), kModule});
    QVERIFY2(symbols.contains(QLatin1String(" QuorvelCliMediaRun")), qPrintable(symbols));
    QVERIFY2(symbols.contains(QLatin1String(" QuorvelCliMediaProbe")), qPrintable(symbols));
    QVERIFY2(!symbols.contains(QLatin1String("RunMediaCommand")), qPrintable(symbols));
}

void TestCliLink::mediaCommandsRunThroughTheModule_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");
    QTest::newRow("media --help") << QStringList{"media", "--help"} << 0 << "media detect FILE" << "";
    QTest::newRow("nothing to look for") << QStringList{"media", "detect", "x.mp4"} << 2 << ""
                                         << "--silence, --black";
    QTest::newRow("file not found") << QStringList{"media", "detect", "/nada/x.mp4", "--silence"} << 1 << ""
                                    << "/nada/x.mp4";
    QTest::newRow("unknown media command") << QStringList{"media", "cortar"} << 2 << "" << "cortar";
}

void TestCliLink::mediaCommandsRunThroughTheModule()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    QProcess p;
    p.start(kCli, args);
    QVERIFY2(p.waitForFinished(60000), qPrintable(p.errorString()));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), code);
    QVERIFY2(out.contains(stdoutHas), qPrintable(out));
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
    QVERIFY2(!err.contains(QLatin1String("módulo de mídia")) && !err.contains(QLatin1String("media module")),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCliLink)
#include "TestCliLink.moc"
