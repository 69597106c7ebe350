// The single-instance lock and its socket with a second local user about: a hostile shared
// temporary folder, links and folders planted by that user (made through runuser), a listener of
// that user on the socket's path, and idle connections that would use up the holder's descriptors.
// Runs as root, as the test command does, to make the second user.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "platform/uInstanceMessenger.h"
#include "platform/uSingleInstance.h"

namespace {
const QString kOther = QStringLiteral("quorvel-outro");
const QString kPython = QStringLiteral("/usr/bin/python3");

// Runs aArgs as the other user; the exit code, or -1 when it could not run.
int RunAsOther(const QStringList &aArgs, QProcess *aStarted = nullptr)
{
    QProcess local;
    QProcess &process = aStarted ? *aStarted : local;
    process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), kOther, QStringLiteral("--")} + aArgs);
    if (!process.waitForStarted(10000))
        return -1;
    if (aStarted)
        return 0;
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A folder of the other user that everybody may write in, as a shared temporary folder that is
// not protected.
QString OtherUsersFolder(const QTemporaryDir &aBase, const QString &aName)
{
    const QString folder = aBase.filePath(aName);
    if (!QDir().mkdir(folder) || QProcess::execute(QStringLiteral("chown"), {kOther, folder}) != 0
        || ::chmod(QFile::encodeName(folder).constData(), 0777) != 0)
        return QString();
    return folder;
}

// Restores one environment variable when it goes.
class TEnvironment
{
public:
    TEnvironment(const char *aName, const QString &aValue) : FName(aName), FHad(qEnvironmentVariableIsSet(aName))
    {
        FOld = qgetenv(aName);
        if (aValue.isNull())
            qunsetenv(aName);
        else
            qputenv(aName, QFile::encodeName(aValue));
    }
    ~TEnvironment()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char *FName;
    bool FHad;
    QByteArray FOld;
};

mode_t ModeOf(const QString &aPath)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(aPath).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
} // namespace

class TestSingleInstanceUsers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lockStaysOutOfTheSharedFolder();
    void plantedFoldersAreRefused_data();
    void plantedFoldersAreRefused();
    void clientTalksOnlyToItsUser();
    void idleConnectionsAreClosed();

private:
    std::unique_ptr<QTemporaryDir> FBase;
};

void TestSingleInstanceUsers::initTestCase()
{
    QUORVEL_REQUIRE_ENVIRONMENT(::getuid() == 0, QStringLiteral("a second user can be made only as root"));
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-u"), kOther});
    QVERIFY(id.waitForFinished(10000));
    if (id.exitCode() != 0) {
        QProcess add;
        add.start(QStringLiteral("useradd"), {QStringLiteral("--system"), QStringLiteral("--no-create-home"),
                                              QStringLiteral("--shell"), QStringLiteral("/usr/sbin/nologin"), kOther});
        QVERIFY(add.waitForFinished(30000));
        QVERIFY2(add.exitCode() == 0, add.readAllStandardError().constData());
    }
}

void TestSingleInstanceUsers::init()
{
    FBase = std::make_unique<QTemporaryDir>();
    QVERIFY(FBase->isValid());
    // The other user must reach the folders made for it below.
    QVERIFY(QFile::setPermissions(FBase->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther | QFile::ExeGroup
                                                     | QFile::ReadGroup));
}

// Without XDG_RUNTIME_DIR the lock goes to the user's cache folder, not into a shared temporary
// folder where the other user planted links to one of this user's files.
void TestSingleInstanceUsers::lockStaysOutOfTheSharedFolder()
{
    const QString shared = OtherUsersFolder(*FBase, QStringLiteral("tmp"));
    QVERIFY(!shared.isEmpty());
    const QString victim = FBase->filePath(QStringLiteral("notas.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("guardado\n");
    file.close();
    for (const QString &name : {QStringLiteral("QuorvelIniciado"), QStringLiteral("QuorvelIniciado.socket"),
                                QStringLiteral("runtime-root")})
        QCOMPARE(RunAsOther({QStringLiteral("ln"), QStringLiteral("-s"), victim, shared + u'/' + name}), 0);

    const QString cache = FBase->filePath(QStringLiteral("cache"));
    TEnvironment runtime("XDG_RUNTIME_DIR", QString());
    TEnvironment tmp("TMPDIR", shared);
    TEnvironment cacheHome("XDG_CACHE_HOME", cache);
    TSingleInstance instance(QStringLiteral("QuorvelIniciado"));
    QVERIFY2(instance.TryLock(), qPrintable(instance.Error()));
    QCOMPARE(instance.LockFileName(), cache + QStringLiteral("/quorvel/QuorvelIniciado"));
    QCOMPARE(ModeOf(cache + QStringLiteral("/quorvel")), mode_t(0700));
    TInstanceMessenger messenger(instance.LockFileName());
    QVERIFY2(messenger.Listen(), qPrintable(messenger.Error()));
    QVERIFY(messenger.SocketName().startsWith(cache + QStringLiteral("/quorvel/")));
    QCOMPARE(ReadBytes(victim), QByteArray("guardado\n"));

    // A second start finds the same lock held.
    TSingleInstance second(QStringLiteral("QuorvelIniciado"));
    QVERIFY(!second.TryLock());
    QVERIFY(second.HeldElsewhere());
}

void TestSingleInstanceUsers::plantedFoldersAreRefused_data()
{
    QTest::addColumn<QString>("planted"); // what the other user leaves as <cache>/quorvel
    QTest::addColumn<bool>("runtimeOfOther"); // XDG_RUNTIME_DIR names the other user's folder
    QTest::newRow("a link to the other user's folder") << "link" << false;
    QTest::newRow("a folder of the other user") << "folder" << false;
    QTest::newRow("runtime folder and cache folder of the other user") << "folder" << true;
}

// What the other user planted is never used: no lock (the program then runs without the guard)
// rather than a lock in a folder the other user controls.
void TestSingleInstanceUsers::plantedFoldersAreRefused()
{
    QFETCH(QString, planted);
    QFETCH(bool, runtimeOfOther);
    const QString cache = OtherUsersFolder(*FBase, QStringLiteral("cache"));
    const QString theirs = OtherUsersFolder(*FBase, QStringLiteral("theirs"));
    QVERIFY(!cache.isEmpty() && !theirs.isEmpty());
    const QString target = cache + QStringLiteral("/quorvel");
    if (planted == QLatin1String("link"))
        QCOMPARE(RunAsOther({QStringLiteral("ln"), QStringLiteral("-s"), theirs, target}), 0);
    else
        QCOMPARE(RunAsOther({QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("0700"), target}), 0);

    TEnvironment runtime("XDG_RUNTIME_DIR", runtimeOfOther ? theirs : QString());
    TEnvironment tmp("TMPDIR", theirs);
    TEnvironment cacheHome("XDG_CACHE_HOME", cache);
    TSingleInstance instance(QStringLiteral("QuorvelIniciado"));
    QVERIFY(!instance.TryLock());
    QVERIFY(!instance.HeldElsewhere());
    QVERIFY2(instance.Error().contains(QStringLiteral("outro usuário")) || instance.Error().contains(QStringLiteral("atalho")),
             qPrintable(instance.Error()));
    QVERIFY(!QFileInfo::exists(theirs + QStringLiteral("/QuorvelIniciado")));
    TInstanceMessenger messenger(instance.LockFileName());
    QVERIFY(!messenger.Listen());
    QVERIFY(!QFileInfo::exists(theirs + QStringLiteral("/QuorvelIniciado.socket")));
    QVERIFY(QDir(theirs).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty());
}

// A listener of the other user on the socket's path hears nothing: the second start checks whom it
// talks to before it sends the paths.
void TestSingleInstanceUsers::clientTalksOnlyToItsUser()
{
    const QString theirs = OtherUsersFolder(*FBase, QStringLiteral("theirs"));
    QVERIFY(!theirs.isEmpty());
    const QString lock = theirs + QStringLiteral("/QuorvelIniciado");
    const QString heard = theirs + QStringLiteral("/ouvido");
    const QString script = QStringLiteral(
        "import os, socket, sys\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "s.bind(sys.argv[1]); os.chmod(sys.argv[1], 0o777); s.listen(1)\n"
        "print('ready', flush=True)\n"
        "s.settimeout(20); c, _ = s.accept(); c.settimeout(3); got = b''\n"
        "try:\n"
        "    while True:\n"
        "        b = c.recv(4096)\n"
        "        if not b: break\n"
        "        got += b\n"
        "except socket.timeout: pass\n"
        "open(sys.argv[2], 'wb').write(got)\n");
    QProcess listener;
    auto stop = qScopeGuard([&] {
        listener.kill();
        listener.waitForFinished(5000);
    });
    QCOMPARE(RunAsOther({kPython, QStringLiteral("-c"), script, lock + QStringLiteral(".socket"), heard}, &listener), 0);
    QVERIFY(listener.waitForReadyRead(10000));
    QCOMPARE(listener.readLine().trimmed(), QByteArray("ready"));

    QString error;
    QVERIFY(!TInstanceMessenger::Send(lock, {QStringLiteral("/home/ana/segredo.mmrk")}, 3000, &error));
    QVERIFY2(error.contains(QStringLiteral("outro usuário")), qPrintable(error));
    QVERIFY(listener.waitForFinished(15000));
    QVERIFY(QFileInfo::exists(heard));
    QCOMPARE(ReadBytes(heard), QByteArray());
}

// Connections that never send are closed after a short while, so they cannot fill the holder's
// descriptors; a real second start is still heard.
void TestSingleInstanceUsers::idleConnectionsAreClosed()
{
    const QString lock = FBase->filePath(QStringLiteral("QuorvelIniciado"));
    TInstanceMessenger holder(lock);
    QVERIFY2(holder.Listen(), qPrintable(holder.Error()));
    QSignalSpy received(&holder, &TInstanceMessenger::FilesReceived);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(holder.SocketName());
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(idle.begin(), idle.end(),
                                         [](const auto &aSocket) {
                                             return aSocket->state() == QLocalSocket::UnconnectedState;
                                         }),
                             15000);
    QLocalSocket late;
    late.connectToServer(holder.SocketName());
    QVERIFY(late.waitForConnected(5000));
    const QByteArray tag("QUORVEL-OPEN 1\n");
    late.write(tag + QByteArray::fromHex("00000000"));
    QTRY_COMPARE(received.size(), 1);
}

QTEST_GUILESS_MAIN(TestSingleInstanceUsers)
#include "TestSingleInstanceUsers.moc"
