// quorvel-cli media detect, run as an executable on generated fixtures.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "AnalysisFixtures.h"
#include "common/uFileLock.h"

namespace {

// What one run of the program left behind. The output stays as bytes because it may be JSON for
// the parser, while the error text is decoded for comparison with accented messages.
struct TRun
{
    // Stays -1 when the program could not be started and becomes -2 when it crashed, so neither is
    // mistaken for the codes 0, 1 and 2 that the tests expect.
    int Code = -1;
    QByteArray Out;
    QString Err;
};

TRun Cli(const QStringList &aArgs)
{
    QProcess p;
    // The folder is a string literal from the build, joined to the name at compile time. Arguments
    // go as a list without a shell, so project names with spaces need no quoting.
    p.start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"), aArgs);
    TRun r;
    if (!p.waitForStarted())
        return r;
    // Closes the program's standard input, so that a read from it meets the end of the data and
    // does not block.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    // exitCode() has a meaning only after a normal exit, so the status is looked at first.
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.Out = p.readAllStandardOutput();
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TRun Detect(const QStringList &aArgs)
{
    // Puts the two command words in front, so that callers list only the file and its options.
    return Cli(QStringList{QStringLiteral("media"), QStringLiteral("detect")} + aArgs);
}

QByteArray Bytes(const QString &aFile)
{
    QFile f(aFile);
    // A file that can't be opened gives the same empty array as an empty file, so use this to
    // compare files known to exist.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Backups(const QString &aDir)
{
    // Returns bare names from the folder itself, not from folders below it. Join them with the
    // folder's path before opening one.
    return QDir(aDir).entryList({QStringLiteral("*.bak")}, QDir::Files);
}

} // namespace

// The fixtures are generated once, and init() copies the needed ones into a new folder before each
// test and each data row. A case therefore starts without projects, backups or companion files,
// and the counts of backups and marks below rely on that. Results are judged from outside the
// program: its exit code, its two output streams and the files it leaves.
class TestMediaDetectCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void usage_data();
    void usage();
    void printsIntervals();
    void marksBetweenSilences();
    void marksBetweenScenes();
    void refusedWhileInUse_data();
    void refusedWhileInUse();
    void badInputWritesNothing_data();
    void badInputWritesNothing();

private:
    // Path in the shared set, which serves only as the source of the copies. The tests themselves
    // take their media from FDir.
    QString Fixture(const char *aName) const { return FFixtures.filePath(QString::fromLatin1(aName)); }
    QTemporaryDir FFixtures;
    std::unique_ptr<QTemporaryDir> FDir; // a fresh project folder per case
};

void TestMediaDetectCli::initTestCase()
{
    QVERIFY(FFixtures.isValid());
    const QString error = AnalysisFixtures::MakeAll(FFixtures.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMediaDetectCli::init()
{
    // Replacing the pointer deletes the previous case's folder with all it holds. The new folder
    // is empty, which matters because QFile::copy refuses to overwrite.
    FDir = std::make_unique<QTemporaryDir>();
    for (const char *name : {"tones.wav", "scenes.mp4", "bars.mp4", "garbage.mp4", "truncated.mp4"})
        QVERIFY(QFile::copy(Fixture(name), FDir->filePath(QString::fromLatin1(name))));
}

// Code 2 stands for a wrong command line and 1 for a failure in the work itself. The a.wav and
// a.mp4 of these rows are not created by the test, so a result of 2 also shows that the arguments
// are checked before the media is looked for.
void TestMediaDetectCli::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("help") << QStringList{QStringLiteral("media"), QStringLiteral("help")} << 0 << "";
    QTest::newRow("no command") << QStringList{QStringLiteral("media")} << 2 << "falta o comando";
    QTest::newRow("unknown command") << QStringList{QStringLiteral("media"), QStringLiteral("x")} << 2 << "desconhecido";
    // Builds the argument list after "media detect", reading the literals as UTF-8.
    auto detect = [](std::initializer_list<const char *> aArgs) {
        QStringList l{QStringLiteral("media"), QStringLiteral("detect")};
        for (const char *a : aArgs)
            l << QString::fromUtf8(a);
        return l;
    };
    QTest::newRow("no file") << detect({"--silence"}) << 2 << "falta FILE";
    QTest::newRow("nothing to look for") << detect({"a.wav"}) << 2 << "escolha o que procurar";
    QTest::newRow("unknown option") << detect({"a.wav", "--silence", "--loud"}) << 2 << "opção desconhecida";
    QTest::newRow("bad noise") << detect({"a.wav", "--silence", "--noise", "alto"}) << 2 << "--noise";
    // A noise level above zero is refused, although it is a well-formed number with the right
    // unit.
    QTest::newRow("positive noise") << detect({"a.wav", "--silence", "--noise", "10dB"}) << 2 << "--noise";
    QTest::newRow("bad min") << detect({"a.wav", "--silence", "--min", "0"}) << 2 << "--min";
    QTest::newRow("threshold out of range") << detect({"a.mp4", "--scenes", "--threshold", "1.5"}) << 2 << "--threshold";
    // An option that belongs to a detector not asked for is an error and is not silently ignored.
    // The message names the option that is lacking, as in the next row.
    QTest::newRow("noise without silence") << detect({"a.mp4", "--black", "--noise", "-20dB"}) << 2 << "--silence";
    QTest::newRow("group without project") << detect({"a.wav", "--silence", "--group", "X"}) << 2 << "--to-project";
    QTest::newRow("project not a mark file") << detect({"a.wav", "--silence", "--to-project", "a.txt"}) << 2 << ".mmrk";
    // The command line is in order here, so the failure belongs to the work and the code is 1.
    QTest::newRow("missing media") << detect({"/nonexistent/a.wav", "--silence"}) << 1 << "não encontrado";
}

void TestMediaDetectCli::usage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const TRun r = Cli(args);
    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
}

void TestMediaDetectCli::printsIntervals()
{
    const QString media = FDir->filePath(QStringLiteral("tones.wav"));
    // The level is accepted with its dB suffix, and the minimum is in seconds: 0.5 keeps the 0.7 s
    // silence, which gives three lines.
    TRun r = Detect({media, QStringLiteral("--silence"), QStringLiteral("--noise"), QStringLiteral("-30dB"),
                     QStringLiteral("--min"), QStringLiteral("0.5")});
    QCOMPARE(r.Code, 0);
    const QStringList lines = QString::fromUtf8(r.Out).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // One interval per line in five tab-separated fields: the kind first, a clock time in the
    // second, and start and end in milliseconds in the last two.
    const QStringList first = lines.first().split(u'\t');
    QCOMPARE(first.size(), 5);
    QCOMPARE(first.at(0), QStringLiteral("silêncio"));
    QVERIFY(qAbs(first.at(3).toInt() - 1000) <= 50);
    QVERIFY(qAbs(first.at(4).toInt() - 2000) <= 50);
    QVERIFY(first.at(1).startsWith(QStringLiteral("00:00:0")));

    r = Detect({FDir->filePath(QStringLiteral("scenes.mp4")), QStringLiteral("--scenes"), QStringLiteral("--json")});
    QCOMPARE(r.Code, 0);
    const QJsonObject doc = QJsonDocument::fromJson(r.Out).object();
    const QJsonArray list = doc.value(QStringLiteral("intervals")).toArray();
    QCOMPARE(list.size(), 3);
    // The cuts lie 2 s apart, so entry n is expected at 2000 * (n + 1): 2000, 4000 and 6000. The
    // kind is the fixed word "scene" here, whereas the text output uses a Portuguese one.
    for (int n = 0; n < 3; ++n) {
        const QJsonObject o = list.at(n).toObject();
        QCOMPARE(o.value(QStringLiteral("kind")).toString(), QStringLiteral("scene"));
        QVERIFY(qAbs(o.value(QStringLiteral("start_ms")).toInt() - 2000 * (n + 1)) <= 40);
        QVERIFY(o.value(QStringLiteral("score")).toDouble() > 0.3);
    }
    QVERIFY(qAbs(doc.value(QStringLiteral("duration_ms")).toInt() - 8000) <= 100);
}

void TestMediaDetectCli::marksBetweenSilences()
{
    const QString media = FDir->filePath(QStringLiteral("tones.wav"));
    const QString project = FDir->filePath(QStringLiteral("tones @ ana.mmrk"));
    TRun r = Detect({media, QStringLiteral("--silence"), QStringLiteral("--to-project"), project});
    QVERIFY2(r.Code == 0, qPrintable(r.Err));
    QVERIFY(Backups(FDir->path()).isEmpty()); // a new project has nothing to back up

    // Reads the project back with a second run of the program, so the check covers what really
    // reached the disk.
    r = Cli({QStringLiteral("project"), QStringLiteral("show"), project});
    QCOMPARE(r.Code, 0);
    QJsonObject shown = QJsonDocument::fromJson(r.Out).object();
    QJsonArray marks = shown.value(QStringLiteral("marks")).toArray();
    // What is left between the silences 1000-2000, 4000-4700 and 6200-7400 of a file 8400 ms long.
    const QList<QPair<int, int>> spans{{0, 1000}, {2000, 4000}, {4700, 6200}, {7400, 8400}};
    QCOMPARE(marks.size(), spans.size());
    for (int n = 0; n < spans.size(); ++n) {
        const QJsonObject m = marks.at(n).toObject();
        // The number is padded to three digits: n = 0 gives "Trecho 001".
        QCOMPARE(m.value(QStringLiteral("name")).toString(), QStringLiteral("Trecho %1").arg(n + 1, 3, 10, QChar(u'0')));
        QVERIFY(qAbs(m.value(QStringLiteral("start")).toInt() - spans.at(n).first) <= 50);
        QVERIFY(qAbs(m.value(QStringLiteral("end")).toInt() - spans.at(n).second) <= 50);
    }
    QJsonArray groups = shown.value(QStringLiteral("groups")).toArray();
    QCOMPARE(groups.size(), 1);
    // The group name used when --group is not given.
    QCOMPARE(groups.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Sugestões"));
    QCOMPARE(groups.first().toObject().value(QStringLiteral("marks")).toArray().size(), 4);

    // Once more into the same project, another group: a backup, the names kept unique.
    const QByteArray before = Bytes(project);
    // With a minimum of 1 s the silence at 4000-4700 no longer counts, so the spans on both sides
    // of it join: 0-1000, 2000-6200 and 7400-8400.
    r = Detect({media, QStringLiteral("--silence"), QStringLiteral("--min"), QStringLiteral("1"),
                QStringLiteral("--to-project"), project, QStringLiteral("--group"), QStringLiteral("Revisar")});
    QVERIFY2(r.Code == 0, qPrintable(r.Err));
    const QStringList backups = Backups(FDir->path());
    QCOMPARE(backups.size(), 1);
    // The backup must hold the project exactly as it was before this run, byte for byte.
    QCOMPARE(Bytes(FDir->filePath(backups.first())), before);
    shown = QJsonDocument::fromJson(Cli({QStringLiteral("project"), QStringLiteral("show"), project}).Out).object();
    marks = shown.value(QStringLiteral("marks")).toArray();
    QCOMPARE(marks.size(), 7); // 4 + 3 (the 0.7 s silence is too short now)
    // New marks go after the four old ones, so index 4 is the first of them. Its name is already
    // taken and gets a number added.
    QCOMPARE(marks.at(4).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Trecho 001 (2)"));
    groups = shown.value(QStringLiteral("groups")).toArray();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(groups.at(1).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Revisar"));
    // A group refers to its marks by name, so it has to list the changed name. The old one would
    // point to the mark of the first run.
    QCOMPARE(groups.at(1).toObject().value(QStringLiteral("marks")).toArray().first().toString(),
             QStringLiteral("Trecho 001 (2)"));
}

void TestMediaDetectCli::marksBetweenScenes()
{
    const QString project = FDir->filePath(QStringLiteral("scenes @ ana.mmrk"));
    const TRun r = Detect({FDir->filePath(QStringLiteral("scenes.mp4")), QStringLiteral("--scenes"),
                           QStringLiteral("--json"), QStringLiteral("--to-project"), project});
    QVERIFY2(r.Code == 0, qPrintable(r.Err));
    QVERIFY(!QJsonDocument::fromJson(r.Out).isNull()); // reports went to standard error
    const QJsonArray marks = QJsonDocument::fromJson(Cli({QStringLiteral("project"), QStringLiteral("show"), project}).Out)
                                 .object()
                                 .value(QStringLiteral("marks"))
                                 .toArray();
    QCOMPARE(marks.size(), 4);
    // Three cuts split the 8000 ms into four spans that touch: n = 0 gives 0-2000 and n = 3 gives
    // 6000-8000.
    for (int n = 0; n < 4; ++n) {
        QVERIFY(qAbs(marks.at(n).toObject().value(QStringLiteral("start")).toInt() - 2000 * n) <= 40);
        QVERIFY(qAbs(marks.at(n).toObject().value(QStringLiteral("end")).toInt() - 2000 * (n + 1)) <= 40);
    }
}

void TestMediaDetectCli::refusedWhileInUse_data()
{
    // A suffix added to the full project name, giving a file beside it whose presence means that
    // the project is open elsewhere.
    QTest::addColumn<QString>("companion"); // empty: another writer holds the lock instead
    QTest::addColumn<QString>("message");
    QTest::newRow("open in the workspace") << ".jBKP" << "sendo usado por outro programa";
    // This row and the next take the two ends of the numbered range, where a loop over it would
    // most easily miss one.
    QTest::newRow("first reader copy") << ".jv001" << "sendo usado por outro programa";
    QTest::newRow("last reader copy") << ".jv100" << "sendo usado por outro programa";
    QTest::newRow("another writer") << "" << "sendo alterado por outro programa";
}

void TestMediaDetectCli::refusedWhileInUse()
{
    QFETCH(QString, companion);
    QFETCH(QString, message);
    const QString project = FDir->filePath(QStringLiteral("tones @ ana.mmrk"));
    // The first run creates the project while nobody uses it. Only the second one, with the same
    // arguments, has to be refused.
    TRun r = Detect({FDir->filePath(QStringLiteral("tones.wav")), QStringLiteral("--silence"),
                     QStringLiteral("--to-project"), project});
    QCOMPARE(r.Code, 0);
    const QByteArray before = Bytes(project);
    // Declared outside the branch so that it lives until the end of the test and the lock is still
    // held during the second run.
    TFileLock held;
    if (companion.isEmpty()) {
        QVERIFY(held.Acquire(project, 0));
    } else {
        // An empty file is enough: what counts is that it exists, not what it holds.
        QFile in(project + companion);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.close();
    }
    // The started program inherits this variable. It is removed again before the checks, because a
    // failed check returns at once and would leave it set for later cases.
    qputenv("QUORVEL_LOCK_WAIT", "1");
    r = Detect({FDir->filePath(QStringLiteral("tones.wav")), QStringLiteral("--silence"), QStringLiteral("--to-project"),
                project});
    qunsetenv("QUORVEL_LOCK_WAIT");
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    QCOMPARE(Bytes(project), before);
    // The refusal has to come before the backup step, so not even a copy may appear.
    QVERIFY(Backups(FDir->path()).isEmpty());
}

void TestMediaDetectCli::badInputWritesNothing_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("silences of a video without audio") << "bars.mp4" << "--silence" << "não tem áudio";
    QTest::newRow("does not decode") << "garbage.mp4" << "--scenes" << "não foi possível abrir";
    QTest::newRow("truncated") << "truncated.mp4" << "--scenes" << "truncado";
    // init() does not copy a file of this name, so it is absent from the folder.
    QTest::newRow("missing") << "gone.mp4" << "--scenes" << "não encontrado";
}

void TestMediaDetectCli::badInputWritesNothing()
{
    QFETCH(QString, media);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // An existing project must stay as it is; a new one must not appear.
    const QString existing = FDir->filePath(QStringLiteral("tones @ ana.mmrk"));
    // Creates the existing project from good media. It is new at that point, so this run leaves no
    // backup to confuse the last check.
    QCOMPARE(Detect({FDir->filePath(QStringLiteral("tones.wav")), QStringLiteral("--silence"),
                     QStringLiteral("--to-project"), existing})
                 .Code,
             0);
    const QByteArray before = Bytes(existing);
    // The same bad media goes to both projects: one shows that nothing is overwritten, the other
    // that no file is created before the analysis has succeeded.
    for (const QString &project : {existing, FDir->filePath(QStringLiteral("new @ ana.mmrk"))}) {
        const TRun r = Detect({FDir->filePath(media), kind, QStringLiteral("--to-project"), project});
        QCOMPARE(r.Code, 1);
        QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    }
    QCOMPARE(Bytes(existing), before);
    QVERIFY(!QFileInfo::exists(FDir->filePath(QStringLiteral("new @ ana.mmrk"))));
    QVERIFY(Backups(FDir->path()).isEmpty());
}

// QProcess needs the core application that this macro creates, but no display.
QTEST_GUILESS_MAIN(TestMediaDetectCli)
#include "TestMediaDetectCli.moc"
