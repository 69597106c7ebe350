// quorvel-cli against what loses data: a full disk, files that are not store documents, an export
// over its own input, two writers at once, a standard output that cannot be written, values that
// are not numbers, impossible ranges and piling backups. Run as an executable on real files.
//
// The full disk is a real 1 MiB tmpfs that this test mounts (a failed mount fails the test), and
// the fault-injection point of the atomic-write helper (QUORVEL_TEST_SAVE_FAULT) everywhere: both
// must give the same result. As root it mounts the tmpfs directly; as an ordinary user it first
// becomes root of a user and mount namespace of its own (what "unshare -rm" does), where a tmpfs
// can be mounted without any right on the machine. Where the system allows no such namespace the
// tmpfs cases are left out, and say so.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "common/uFileLock.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

namespace {

// Why the process could not become root of a namespace of its own; empty when it is root.
QString gNoRootReason;

bool WriteProcFile(const char *aPath, const QByteArray &aText)
{
    const int fd = ::open(aPath, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, aText.constData(), size_t(aText.size())) == aText.size();
    ::close(fd);
    return written;
}

// Called first in main, while the process has a single thread (unshare needs that).
void BecomeNamespaceRoot()
{
    if (::geteuid() == 0)
        return;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        gNoRootReason = QStringLiteral("no user namespace (unshare: %1)").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    if (!WriteProcFile("/proc/self/setgroups", "deny") || !WriteProcFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
        || !WriteProcFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1")) {
        gNoRootReason = QStringLiteral("the user namespace's identity could not be set: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return;
    }
    // Mounts made here stay in this process's namespace.
    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

// What one finished run of the program left behind, filled by Finish.
struct TRun
{
    // Holds -1 until Finish sets it. A process that crashed gets -2, so neither value can be taken
    // for the exit codes 0, 1 and 2 that the tests compare against.
    int Code = -1;
    QByteArray Out;
    // Decoded from UTF-8, because the tests look for accented Portuguese messages in it; Out stays
    // raw bytes.
    QString Err;
};

// With the defaults a run inherits this process's environment, gets an empty standard input and
// has its standard output captured in TRun::Out.
struct TCliOptions
{
    QStringList Env;        // extra "NAME=value"
    QByteArray Input;       // standard input
    // When this is set, QProcess no longer captures the output, so TRun::Out comes back empty.
    QString StdoutFile;     // standard output goes to this file
};

// Starts the program and returns without waiting for it to end, so that several can run side by
// side. The caller owns the returned process and hands it to Finish, which deletes it.
QProcess *StartCli(const QStringList &aArgs, const TCliOptions &aOptions = {})
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Splits at the first "=" and keeps the rest whole, so a value may hold "=" itself. The pair
    // goes on top of the system environment and replaces a variable of the same name.
    for (const QString &e : aOptions.Env)
        env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    p->setProcessEnvironment(env);
    if (!aOptions.StdoutFile.isEmpty())
        p->setStandardOutputFile(aOptions.StdoutFile);
    // The arguments go as a list, without a shell, so file names with spaces and "@" arrive as one
    // argument each.
    p->start(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli"), aArgs);
    if (p->waitForStarted()) {
        p->write(aOptions.Input);
        // Gives the program end-of-file once the queued input is written. A command that reads its
        // standard input to the end would otherwise wait for more.
        p->closeWriteChannel();
    }
    return p;
}

// Second half of a run: waits for the process, collects its exit code and both streams, and
// deletes it. The pointer must not be used afterwards.
TRun Finish(QProcess *aProcess)
{
    TRun r;
    aProcess->waitForFinished(60000);
    // An exit code has a meaning just for a normal exit, so a crash is mapped to -2 instead.
    r.Code = aProcess->exitStatus() == QProcess::NormalExit ? aProcess->exitCode() : -2;
    r.Out = aProcess->readAllStandardOutput();
    r.Err = QString::fromUtf8(aProcess->readAllStandardError());
    delete aProcess;
    return r;
}

// The usual way to run a command when nothing has to happen while it is running.
TRun Cli(const QStringList &aArgs, const TCliOptions &aOptions = {})
{
    return Finish(StartCli(aArgs, aOptions));
}

// Returns an empty array for a file that cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray ReadBytes(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the file or truncates an old one. A short write counts as a failure, as the number of
// bytes taken must equal the size of the data.
bool WriteBytes(const QString &aFile, const QByteArray &aData)
{
    QFile f(aFile);
    return f.open(QIODevice::WriteOnly) && f.write(aData) == aData.size();
}

// A mark project of about 14 KB (30 marks with text): bigger than one page and than stdio's
// buffer, as in the report of the fault.
void MakeProject(const QString &aFile, int aMarks = 30)
{
    // Nothing is written by the setters below; the MFWrite at the end puts the project on disk.
    TMarkProject p(aFile, TMarkProject::paExplicitSave);
    p.setiMediaFileName(QStringLiteral("Filme "));
    p.setiMediaFileExt(QStringLiteral("mp4"));
    for (int i = 0; i < aMarks; ++i) {
        TMark *m = p.InsertMark(QStringLiteral("Marca %1").arg(i));
        // Mark i starts at second i and lasts half a second: mark 2 covers 2000 to 2500 ms. The
        // ranges are in order and do not overlap, so no export has a reason to adjust them.
        m->setiPointIni(i * 1000);
        m->setiPointFim(i * 1000 + 500);
        // The sentence has about 60 characters and is repeated four times, which gives about 240 a
        // mark and over 7000 for 30 marks, before names, numbers and tags.
        m->putText({QStringLiteral("Um texto de marca que ocupa espaço, linha %1, com acentuação.").arg(i).repeated(4)});
    }
    QVERIFY(bool(p.MFWrite()));
}

// Every file of aDir but the expected ones (temporary files left behind, backups).
QStringList Leftovers(const QString &aDir, const QStringList &aExpected)
{
    // Hidden files are listed too, since a temporary file may begin with a dot. An expected name
    // that is not there is no error, so a caller may list files that exist just in some of its
    // cases.
    QStringList out = QDir(aDir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &e : aExpected)
        out.removeAll(e);
    return out;
}

// The part before "@" is "Filme " with its trailing space, the same media name that MakeProject
// sets. The space also makes each command handle a path that needs quoting in a shell.
const QString kMark = QStringLiteral("Filme @ ana.mmrk");
// The C library's untranslated text for ENOSPC. Finding it in a message shows that the system's
// own reason reached the user.
const QString kNoSpace = QStringLiteral("No space left on device");

} // namespace

class TestCliSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullDisk_data();
    void fullDisk();
    void notAStoreDocument_data();
    void notAStoreDocument();
    void exportNeverOverItsInput();
    void openProjectsAreNotWritten_data();
    void openProjectsAreNotWritten();
    void concurrentWritersLoseNothing_data();
    void concurrentWritersLoseNothing();
    void lockWaitRunsOut();
    void fullStandardOutput_data();
    void fullStandardOutput();
    void notFiniteRealsRefused_data();
    void notFiniteRealsRefused();
    void adjustedRangesListed();
    void backupsOnlyWhenWrittenNewestFive();

private:
    // Holds the mount point of the tmpfs. Its destructor deletes the directory tree, so
    // cleanupTestCase has to unmount before this object goes away.
    QTemporaryDir FDir;
    QString FTmpfs; // mount point of the small tmpfs, empty when not mounted
};

void TestCliSafety::initTestCase()
{
    QVERIFY(FDir.isValid());
    QVERIFY(QFile::exists(QStringLiteral(QUORVEL_BIN_DIR "/quorvel-cli")));
    if (!gNoRootReason.isEmpty())
        qInfo("left out: the full-disk cases on a real tmpfs (%s); run scripts/test.sh as root to run them",
              qPrintable(gNoRootReason));
    if (::geteuid() == 0) {
        FTmpfs = FDir.filePath(QStringLiteral("tmpfs"));
        QVERIFY(QDir().mkpath(FTmpfs));
        if (::mount("tmpfs", QFile::encodeName(FTmpfs).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0) {
            const QString why = QString::fromLocal8Bit(strerror(errno));
            FTmpfs.clear();
            QFAIL(qPrintable(QStringLiteral("a 1 MiB tmpfs could not be mounted: %1").arg(why)));
        }
    }
}

void TestCliSafety::cleanupTestCase()
{
    // MNT_DETACH takes the mount out of the tree at once, even if something still has a file open
    // on it.
    if (!FTmpfs.isEmpty())
        ::umount2(QFile::encodeName(FTmpfs).constData(), MNT_DETACH);
}

// Builds 16 rows: eight commands, each once on the real tmpfs and once with the injected fault.
// The arguments hold placeholders because the real paths exist only once fullDisk has made its
// directory.
void TestCliSafety::fullDisk_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::addColumn<QStringList>("args"); // FILE, OUT, SRC stand for the files
    QTest::addColumn<QByteArray>("input");
    const QList<QPair<QString, QStringList>> commands = {
        {"store write", {"store", "write", "FILE", "str", "Nova", "None", "K", "v"}},
        {"store read", {"store", "read", "FILE", "str", "Nova", "None", "K", "d"}},
        {"store write-mult", {"store", "write-mult", "FILE", "Nova", "None", "M"}},
        {"store remove-header", {"store", "remove-header", "FILE", "Mark@Minhas Marcas", "Mark@Marca 3"}},
        {"store resave", {"store", "resave", "FILE"}},
        {"store resave --out", {"store", "resave", "FILE", "--out", "OUT"}},
        {"project import", {"project", "import", "FILE", "--from", "SRC"}},
        {"project export --out", {"project", "export", "FILE", "--format", "srt", "--out", "OUT"}},
    };
    // Each row carries the same two lines of standard input, whether or not its command reads
    // them.
    for (const bool real : {true, false})
        for (const auto &c : commands)
            QTest::newRow(qPrintable((real ? QStringLiteral("tmpfs: ") : QStringLiteral("fault: ")) + c.first))
                << real << c.second << QByteArray("linha 1\nlinha 2\n");
}

void TestCliSafety::fullDisk()
{
    QFETCH(bool, realDisk);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    if (realDisk && ::geteuid() != 0)
        QSKIP(qPrintable(QStringLiteral("left out: mounting a tmpfs needs root or a user namespace (%1)").arg(gNoRootReason)));
    QTemporaryDir work;
    const QString dir = realDisk ? FTmpfs : work.path();
    const QString file = dir + u'/' + kMark;
    const QString out = dir + QStringLiteral("/saida.srt");
    const QString src = work.filePath(QStringLiteral("rotulos.txt"));
    QVERIFY(WriteBytes(src, "1.000000\t2.000000\tNova marca\n"));
    MakeProject(file);
    const QByteArray before = ReadBytes(file);
    QVERIFY(before.size() > 13000);
    // An output that exists must be left as it was too.
    QVERIFY(WriteBytes(out, "saída anterior\n"));

    TCliOptions options;
    options.Input = input;
    const QString fill = dir + QStringLiteral("/fill");
    if (realDisk) {
        // Fill what is left of the file system.
        QFile f(fill);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, '\0');
        while (f.write(block) == block.size()) {
        }
        f.close();
    } else {
        options.Env << QStringLiteral("QUORVEL_TEST_SAVE_FAULT=ENOSPC:8192");
    }
    for (QString &a : args)
        a = a == QLatin1String("FILE") ? file : a == QLatin1String("OUT") ? out : a == QLatin1String("SRC") ? src : a;
    const TRun r = Cli(args, options);
    if (realDisk)
        QFile::remove(fill);

    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(kNoSpace), qPrintable(r.Err));
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(ReadBytes(out), QByteArray("saída anterior\n"));
    // No temporary file and no backup stay behind.
    QCOMPARE(Leftovers(dir, {kMark, QStringLiteral("saida.srt"), QStringLiteral("rotulos.txt")}), QStringList());
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::remove(out));
}

// Gives each of six commands two kinds of foreign content, 12 rows in all.
void TestCliSafety::notAStoreDocument_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("args");
    // The start of an MP4 file, then bytes of no text encoding.
    QByteArray video = QByteArray::fromHex("000000206674797069736f6d0000020069736f6d69736f32617663316d703431");
    video.append(QByteArray(200000, '\x17'));
    QByteArray text;
    // About 1 MB of valid text with accented letters but no section. The bytes decode well, so the
    // refusal has to come from the absence of a section.
    for (int i = 0; i < 20000; ++i)
        text += "uma linha de texto comum, sem nenhuma seção " + QByteArray::number(i) + "\n";
    const QList<QPair<QString, QStringList>> commands = {
        {"read", {"store", "read", "FILE", "str", "S", "None", "K", "d"}},
        {"write", {"store", "write", "FILE", "str", "S", "None", "K", "v"}},
        {"write-mult", {"store", "write-mult", "FILE", "S", "None", "M"}},
        {"remove-header", {"store", "remove-header", "FILE", "S", "H"}},
        {"resave", {"store", "resave", "FILE"}},
        {"import", {"project", "import", "FILE", "--from", "SRC"}},
    };
    for (const auto &c : commands) {
        QTest::newRow(qPrintable(QStringLiteral("binary: ") + c.first)) << video << c.second;
        QTest::newRow(qPrintable(QStringLiteral("text: ") + c.first)) << text << c.second;
    }
}

void TestCliSafety::notAStoreDocument()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // A mark file's name, so that the import reaches the loading.
    const QString file = dir.filePath(QStringLiteral("Filme @ ana.mmrk"));
    const QString src = dir.filePath(QStringLiteral("rotulos.txt"));
    QVERIFY(WriteBytes(file, content));
    QVERIFY(WriteBytes(src, "1.000000\t2.000000\tNova marca\n"));
    for (QString &a : args)
        a = a == QLatin1String("FILE") ? file : a == QLatin1String("SRC") ? src : a;
    TCliOptions options;
    // Input for write-mult, so that the refusal cannot be put down to an empty standard input.
    options.Input = "linha\n";
    const TRun r = Cli(args, options);
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(QStringLiteral("não é um documento do Quorvel")), qPrintable(r.Err));
    // "d" is the default passed to the read command. Printing it would make a script believe that
    // the file was read and merely lacked the key.
    QVERIFY(r.Out.isEmpty() || !r.Out.contains("d\n"));
    QCOMPARE(ReadBytes(file), content);
    QCOMPARE(Leftovers(dir.path(), {QStringLiteral("Filme @ ana.mmrk"), QStringLiteral("rotulos.txt")}), QStringList());
}

// A project the workspace has open (its ".jBKP" beside it) is not changed by the writing
// commands; reading with --no-save still works.
void TestCliSafety::openProjectsAreNotWritten_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("write") << QStringList{"store", "write", "FILE", "str", "Marks", "Mark@Marca 1", "Texto", "x"} << 1;
    QTest::newRow("write-mult") << QStringList{"store", "write-mult", "FILE", "Marks", "Mark@Marca 1", "Texto"} << 1;
    QTest::newRow("remove-header") << QStringList{"store", "remove-header", "FILE", "Marks", "Mark@Marca 1"} << 1;
    QTest::newRow("remove-section") << QStringList{"store", "remove-section", "FILE", "Marks"} << 1;
    QTest::newRow("resave") << QStringList{"store", "resave", "FILE"} << 1;
    QTest::newRow("read that would save a default")
        << QStringList{"store", "read", "FILE", "str", "Marks", "Mark@Marca 1", "Novo", "d"} << 1;
    QTest::newRow("read with --no-save") << QStringList{"store", "read", "FILE", "str", "Marks", "Mark@Marca 1", "Novo",
                                                        "d", "--no-save"}
                                         << 0;
    // The import says it in its own words.
    QTest::newRow("import") << QStringList{"project", "import", "FILE", "--from", "SRC"} << 1;
}

void TestCliSafety::openProjectsAreNotWritten()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    const QString src = dir.filePath(QStringLiteral("rotulos.txt"));
    MakeProject(file, 2);
    QVERIFY(QFile::copy(file, file + QStringLiteral(".jBKP")));
    QVERIFY(WriteBytes(src, "1.000000\t2.000000\tNova marca\n"));
    const QByteArray before = ReadBytes(file);
    for (QString &a : args)
        a = a == QLatin1String("FILE") ? file : a == QLatin1String("SRC") ? src : a;
    TCliOptions options;
    options.Input = "linha\n";
    const TRun r = Cli(args, options);
    QCOMPARE(r.Code, code);
    if (code != 0)
        QVERIFY2(r.Err.contains(QStringLiteral("open for editing")) || r.Err.contains(QStringLiteral("aberto para edição")),
                 qPrintable(r.Err));
    QCOMPARE(ReadBytes(file), before);
}

// An export that opened its target before noticing that it is the project would destroy the marks
// it is about to read, so the refusal must come before any write.
void TestCliSafety::exportNeverOverItsInput()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    MakeProject(file, 3);
    const QByteArray before = ReadBytes(file);
    const QString link = dir.filePath(QStringLiteral("atalho.srt"));
    QVERIFY(QFile::link(file, link));
    // Three spellings of one file: the same path, a path with "/./" in it and a symbolic link with
    // an .srt name. A plain comparison of the path strings would catch just the first.
    for (const QString &target : {file, dir.path() + QStringLiteral("/./") + kMark, link}) {
        const TRun r = Cli({QStringLiteral("project"), QStringLiteral("export"), file, QStringLiteral("--format"),
                            QStringLiteral("srt"), QStringLiteral("--out"), target});
        QCOMPARE(r.Code, 1);
        QVERIFY2(r.Err.contains(QStringLiteral("o próprio projeto")), qPrintable(r.Err));
        QCOMPARE(ReadBytes(file), before);
    }
    // Another file is written as before.
    const QString other = dir.filePath(QStringLiteral("saida.srt"));
    QCOMPARE(Cli({QStringLiteral("project"), QStringLiteral("export"), file, QStringLiteral("--format"),
                  QStringLiteral("srt"), QStringLiteral("--out"), other}).Code, 0);
    // "Marca 2" is the last of the three marks, numbered from 0, so finding it shows that the
    // export ran to its end.
    QVERIFY(ReadBytes(other).contains("Marca 2"));
}

// With 3000 marks each load and save takes longer, which makes it likelier that the writers
// overlap; one mark covers the quick case.
void TestCliSafety::concurrentWritersLoseNothing_data()
{
    QTest::addColumn<int>("marks");
    QTest::newRow("small file") << 1;
    QTest::newRow("large file") << 3000;
}

// Each writer loads the whole file, changes one key and saves the whole file. Without a lock held
// across all of that, a later save would drop the key that another process had just written.
void TestCliSafety::concurrentWritersLoseNothing()
{
    QFETCH(int, marks);
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    MakeProject(file, marks);
    constexpr int kRounds = 8;
    constexpr int kWriters = 3;
    for (int round = 0; round < kRounds; ++round) {
        // All three writers of a round are started before the first is waited for; running them
        // through Cli would put them one after another.
        QList<QProcess *> running;
        for (int w = 0; w < kWriters; ++w)
            running << StartCli({QStringLiteral("store"), QStringLiteral("write"), file, QStringLiteral("int"),
                                 QStringLiteral("Concorrentes"), QStringLiteral("None"),
                                 QStringLiteral("R%1W%2").arg(round).arg(w), QString::number(round * 10 + w)});
        // Collected in the order started; Finish deletes each process.
        for (QProcess *p : std::as_const(running)) {
            const TRun r = Finish(p);
            QVERIFY2(r.Code == 0, qPrintable(r.Err));
        }
    }
    // Every writer reported success, so every value must be there.
    TManager m(file, true);
    // A manager saves when it is destroyed by default, which would rewrite the file under test.
    m.setiSaveOnFree(false);
    // Round 2, writer 1 must have left R2W1 = 21. The default of -1 equals none of the 24 values,
    // so a lost key shows up as a mismatch.
    for (int round = 0; round < kRounds; ++round)
        for (int w = 0; w < kWriters; ++w)
            QCOMPARE(m.ReadInt(QStringLiteral("Concorrentes"), QStringLiteral("R%1W%2").arg(round).arg(w), -1),
                     round * 10 + w);
    // The marks must have survived the 24 rewrites as well, not just the new keys.
    TMarkProject p(file, TMarkProject::paReadOnly);
    p.MFread();
    QCOMPARE(p.iCountMarks(), marks);
    QCOMPARE(Leftovers(dir.path(), {kMark}), QStringList());
}

// Holds the lock in this process while another program, and then this process itself, tries to
// change the file. Both must give up with a message, and both must succeed once the lock is
// released.
void TestCliSafety::lockWaitRunsOut()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    MakeProject(file, 2);
    const QByteArray before = ReadBytes(file);
    TCliOptions options;
    // The lock is held for the whole of the first run, so that run can end only when its wait runs
    // out. This variable sets the wait.
    options.Env << QStringLiteral("QUORVEL_LOCK_WAIT=1");
    {
        // Released at the end of this block by its destructor; the runs after the block depend on
        // that.
        TFileLock held;
        QVERIFY(held.Acquire(file, 0));
        const TRun r = Cli({QStringLiteral("store"), QStringLiteral("write"), file, QStringLiteral("str"),
                            QStringLiteral("S"), QStringLiteral("None"), QStringLiteral("K"), QStringLiteral("v")},
                           options);
        QCOMPARE(r.Code, 1);
        QVERIFY2(r.Err.contains(QStringLiteral("sendo alterado por outro programa")), qPrintable(r.Err));
        QCOMPARE(ReadBytes(file), before);
        // The program's own one-step change of a mark file waits the same way.
        const TSaveResult own = UpdateMarkProject(file, [](TMarkProject &p, QString &) {
            p.InsertMark(QStringLiteral("Minha"));
            return true;
        }, 100);
        // The lock belongs to this same process, so the refusal shows that two holders conflict
        // within one process too.
        QVERIFY(!own);
        QVERIFY(own.Error().contains(QStringLiteral("sendo alterado por outro programa")));
        QCOMPARE(ReadBytes(file), before);
    }
    // Released: both go through, the second on what the first saved.
    QCOMPARE(Cli({QStringLiteral("store"), QStringLiteral("write"), file, QStringLiteral("str"), QStringLiteral("S"),
                  QStringLiteral("None"), QStringLiteral("K"), QStringLiteral("v")}, options).Code, 0);
    QVERIFY(bool(UpdateMarkProject(file, [](TMarkProject &p, QString &) {
        p.InsertMark(QStringLiteral("Minha"));
        return true;
    })));
    TManager m(file, true);
    m.setiSaveOnFree(false);
    // The key comes from the command and the mark from the in-process update. Finding both shows
    // that the update loaded the saved file before changing it and did not write an older copy.
    QCOMPARE(m.ReadStr(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("v"));
    QVERIFY(m.GetHeaders(TMarkProject::kMarksSection).contains(QStringLiteral("Mark@Minha")));
    // A lock on a file that does not exist leaves nothing behind.
    {
        TFileLock lock;
        QVERIFY(lock.Acquire(dir.filePath(QStringLiteral("novo.inx"))));
        // The file did not exist, so taking the lock had to create it; the check after the block
        // wants it gone again once the lock is released.
        QVERIFY(lock.Created());
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("novo.inx"))));
}

// Commands that print something. The two reads use --no-save, so that no write to the project
// mixes with the failure of standard output.
void TestCliSafety::fullStandardOutput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("store sections") << QStringList{"store", "sections", "FILE"};
    QTest::newRow("store read --no-save") << QStringList{"store", "read", "FILE", "str", "Project@Filme ", "None", "MediaFileExt", "x", "--no-save"};
    QTest::newRow("store read-mult --no-save") << QStringList{"store", "read-mult", "FILE", "Mark@Minhas Marcas", "Mark@Marca 1", "Texto", "--no-save"};
    QTest::newRow("project show") << QStringList{"project", "show", "FILE"};
    QTest::newRow("project export") << QStringList{"project", "export", "FILE", "--format", "srt"};
}

void TestCliSafety::fullStandardOutput()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    MakeProject(file, 3);
    for (QString &a : args)
        if (a == QLatin1String("FILE"))
            a = file;
    TCliOptions options;
    // On Linux each write to this device fails with ENOSPC. Output as short as this may stay in a
    // buffer until it is flushed, so the program has to check the flush as well as the single
    // writes.
    options.StdoutFile = QStringLiteral("/dev/full");
    const TRun r = Cli(args, options);
    QCOMPARE(r.Code, 1);
    // The message must name standard output along with the reason, or the user would look for the
    // fault in the project file.
    QVERIFY2(r.Err.contains(QStringLiteral("saída padrão")) && r.Err.contains(kNoSpace), qPrintable(r.Err));
}

void TestCliSafety::notFiniteRealsRefused_data()
{
    QTest::addColumn<QString>("value");
    // "1e999" is written like an ordinary number but exceeds the largest double, about 1.8e308,
    // and so turns into infinity. The others are spellings of the special values.
    for (const char *v : {"NaN", "nan", "inf", "-inf", "Infinity", "1e999"})
        QTest::newRow(v) << QString::fromLatin1(v);
}

void TestCliSafety::notFiniteRealsRefused()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("numeros.inx"));
    const TRun r = Cli({QStringLiteral("store"), QStringLiteral("write"), file, QStringLiteral("real"),
                        QStringLiteral("S"), QStringLiteral("None"), QStringLiteral("R"), value});
    // Exit code 2, unlike the 1 of a failed save, marks a value refused as an argument. It must
    // come before the store is touched, so no file may appear.
    QCOMPARE(r.Code, 2);
    QVERIFY(!QFile::exists(file));
    // The store itself refuses them too.
    TManager m(file, false);
    m.setiSaveOnFree(false);
    // A good value goes in first, so the last check can tell that the refused writes left it in
    // place.
    QVERIFY(m.WriteReal(QStringLiteral("S"), QStringLiteral("R"), 1.5));
    QVERIFY(!m.WriteReal(QStringLiteral("S"), QStringLiteral("R"), std::numeric_limits<double>::quiet_NaN()));
    QVERIFY(!m.WriteReal(QStringLiteral("S"), QStringLiteral("R"), -std::numeric_limits<double>::infinity()));
    QCOMPARE(m.ReadReal(QStringLiteral("S"), QStringLiteral("R"), 0), 1.5);
}

// Stores ranges that a subtitle cannot express and checks that the export still succeeds but
// reports each change on standard error, with the old and the new times.
void TestCliSafety::adjustedRangesListed()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        TMark *ok = p.InsertMark(QStringLiteral("Certa"));
        ok->setiPointIni(1000);
        ok->setiPointFim(2000);
        // The end lies before the start. The start is kept and the end is raised to it: 5000 to
        // 4000 becomes 5000 to 5000.
        TMark *reversed = p.InsertMark(QStringLiteral("Invertida"));
        reversed->setiPointIni(5000);
        reversed->setiPointFim(4000);
        TMark *negative = p.InsertMark(QStringLiteral("Negativa"));
        // The smallest 32-bit number, -2147483648, cannot be negated in 32 bits. Both ends are
        // below zero and become 0, while the message must still show the original values.
        negative->setiPointIni(std::numeric_limits<qint32>::min());
        negative->setiPointFim(-7);
        p.InsertPointNote(QStringLiteral("Antes do início"))->setiPointIni(-3);
        QVERIFY(bool(p.MFWrite()));
    }
    const TRun r = Cli({QStringLiteral("project"), QStringLiteral("export"), file, QStringLiteral("--format"),
                        QStringLiteral("srt"), QStringLiteral("--notes")});
    // Adjusted ranges are a notice and not a failure, so the exit code stays 0.
    QCOMPARE(r.Code, 0);
    const QStringList lines = r.Err.split(u'\n', Qt::SkipEmptyParts);
    // One line for each adjusted entry and none for "Certa", whose range of 1000 to 2000 needs no
    // change. The note is among them because --notes exports it.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines.at(0).contains(QStringLiteral("\"Invertida\" (5000 ms a 4000 ms) foi exportada como 5000 ms a 5000 ms")), qPrintable(r.Err));
    QVERIFY2(lines.at(1).contains(QStringLiteral("\"Negativa\" (-2147483648 ms a -7 ms) foi exportada como 0 ms a 0 ms")), qPrintable(r.Err));
    QVERIFY2(lines.at(2).contains(QStringLiteral("\"Antes do início\" (-3 ms) foi exportada em 0 ms")), qPrintable(r.Err));
    QVERIFY(!r.Err.contains(QStringLiteral("Certa")));
}

void TestCliSafety::backupsOnlyWhenWrittenNewestFive()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(kMark);
    const QString src = dir.filePath(QStringLiteral("rotulos.txt"));
    QVERIFY(WriteBytes(src, "1.000000\t2.000000\tImportada\n"));
    MakeProject(file, 1);
    // Reads the directory anew at each call, so the result shows the state at that moment.
    auto backups = [&] {
        return QDir(dir.path()).entryList({kMark + QStringLiteral(".*.bak")}, QDir::Files, QDir::Name);
    };
    const QStringList import = {QStringLiteral("project"), QStringLiteral("import"), file, QStringLiteral("--from"), src};

    // The save of the mark file fails: no backup is made.
    TCliOptions fault;
    // The third part limits the fault to files whose name holds it, and 0 makes the write fail at
    // its first byte.
    fault.Env << QStringLiteral("QUORVEL_TEST_SAVE_FAULT=ENOSPC:0:.mmrk");
    QByteArray before = ReadBytes(file);
    TRun r = Cli(import, fault);
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(kNoSpace), qPrintable(r.Err));
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(backups(), QStringList());

    // The backup cannot be written: the mark file is put back as it was.
    fault.Env = QStringList{QStringLiteral("QUORVEL_TEST_SAVE_FAULT=ENOSPC:0:.bak")};
    r = Cli(import, fault);
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(QStringLiteral("cópia de segurança")) && r.Err.contains(kNoSpace), qPrintable(r.Err));
    QCOMPARE(ReadBytes(file), before);
    QCOMPARE(backups(), QStringList());

    // Seven imports leave the five newest backups; the newest holds the file before the last.
    QByteArray beforeLast;
    // After the loop beforeLast holds the file as it was before the seventh import, and r holds
    // that import's result. Seven backups are made, so the two oldest must have been removed.
    for (int i = 0; i < 7; ++i) {
        beforeLast = ReadBytes(file);
        r = Cli(import);
        QVERIFY2(r.Code == 0, qPrintable(r.Err));
    }
    const QStringList kept = backups();
    QCOMPARE(kept.size(), 5);
    QString newest;
    // Finds the newest backup by its content, so the test does not depend on how the middle part
    // of the name is formed.
    for (const QString &b : kept) {
        const QString path = dir.filePath(b);
        if (ReadBytes(path) == beforeLast)
            newest = b;
    }
    QVERIFY2(!newest.isEmpty(), qPrintable(kept.join(u',')));
    // The last import must tell the user the name of the backup it made.
    QVERIFY(r.Out.contains(newest.toUtf8()));
}

int main(int argc, char **argv)
{
    BecomeNamespaceRoot();
    QCoreApplication app(argc, argv);
    TestCliSafety test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestCliSafety.moc"
