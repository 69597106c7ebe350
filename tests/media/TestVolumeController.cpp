// The system volume on a PulseAudio server, and the inert mode when no server answers. The test
// starts a server of its own (a null sink as the default output) beside the one of the test
// command, so that other tests changing the volume of that one at the same time cannot disturb
// it, nor it them.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include "TestSupport.h"
#include "uPrivatePulse.h"
#include "common/Util.h"
#include "platform/SSVolumeController.h"

namespace {

// What the server itself holds for the default sink, read with pactl (independent of the code
// under test): the raw channel volumes, and the mute switch.
QList<quint32> SinkChannels()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-sink-volume"), QStringLiteral("@DEFAULT_SINK@")});
    if (!pactl.waitForFinished(5000))
        return {};
    const QString out = QString::fromUtf8(pactl.readAllStandardOutput()).section(u'\n', 0, 0);
    QList<quint32> values;
    static const QRegularExpression channel(QStringLiteral(":\\s*(\\d+)\\s*/"));
    for (auto it = channel.globalMatch(out); it.hasNext();)
        values.append(it.next().captured(1).toUInt());
    return values;
}

bool SinkMuted()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-sink-mute"), QStringLiteral("@DEFAULT_SINK@")});
    pactl.waitForFinished(5000);
    return pactl.readAllStandardOutput().contains("yes");
}

bool Pactl(const QStringList &aArgs)
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), aArgs);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// Runs aWork on a thread of its own and waits for it at most aTimeoutMs: a call that never
// returns fails the test instead of hanging it (the stuck thread is then left alone).
bool FinishesWithin(std::function<void()> aWork, int aTimeoutMs)
{
    std::unique_ptr<QThread> thread(QThread::create(std::move(aWork)));
    QSignalSpy done(thread.get(), &QThread::finished);
    thread->start();
    if (!thread->isFinished() && done.isEmpty() && !done.wait(aTimeoutMs)) {
        (void)thread.release();
        return false;
    }
    thread->wait();
    return true;
}

} // namespace

class TestVolumeController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { FServerSetting.reset(); }
    void arithmetic_data();
    void arithmetic();
    void readBack_data();
    void readBack();
    void pulseScaleRoundTrip();
    void writesChannels_data();
    void writesChannels();
    void outOfRangeIgnored();
    void mute();
    void followsOtherChanges();
    void inertWithoutServer();
    void silentServerTimesOut();
    void stoppedServerTimesOut_data();
    void stoppedServerTimesOut();

private:
    bool FServer = false;
    TPrivatePulse FPulse;
    std::unique_ptr<TPulseServerSetting> FServerSetting;
};

void TestVolumeController::initTestCase()
{
    if (!FPulse.Start()) {
        qWarning("%s", qPrintable(QStringLiteral("pulseaudio did not start:\n") + FPulse.Output()));
        return;
    }
    FServerSetting = std::make_unique<TPulseServerSetting>(FPulse.Socket());
    FServer = Pactl({QStringLiteral("info")}) && !SinkChannels().isEmpty();
}

// Writing: volume and balance as the two channel values on the 0..65535 scale.
void TestVolumeController::arithmetic_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("balance");
    QTest::addColumn<quint32>("left");
    QTest::addColumn<quint32>("right");
    QTest::newRow("100/0 full") << 100 << 0 << 65535u << 65535u;
    QTest::newRow("50/-50") << 50 << -50 << 32767u << 16383u;
    QTest::newRow("50/50") << 50 << 50 << 16383u << 32767u;
    QTest::newRow("0/0") << 0 << 0 << 0u << 0u;
    QTest::newRow("100/-100 right off") << 100 << -100 << 65535u << 0u;
    QTest::newRow("100/100 left off") << 100 << 100 << 0u << 65535u;
    QTest::newRow("33/10") << 33 << 10 << 19463u << 21626u;
}

void TestVolumeController::arithmetic()
{
    QFETCH(int, volume);
    QFETCH(int, balance);
    QFETCH(quint32, left);
    QFETCH(quint32, right);
    quint32 l = 1, r = 1;
    TssVolumeController::ChannelValues(volume, balance, l, r);
    QCOMPARE(l, left);
    QCOMPARE(r, right);
}

// Reading: volume from the louder channel, balance from the difference; truncating.
void TestVolumeController::readBack_data()
{
    QTest::addColumn<quint32>("left");
    QTest::addColumn<quint32>("right");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("balance");
    QTest::newRow("full") << 65535u << 65535u << 100 << 0;
    QTest::newRow("32767/16383") << 32767u << 16383u << 49 << -50;
    QTest::newRow("silent") << 0u << 0u << 0 << 0;
    QTest::newRow("tiny, volume 0 hides balance") << 600u << 0u << 0 << 0;
    QTest::newRow("right only") << 0u << 65535u << 100 << 100;
}

void TestVolumeController::readBack()
{
    QFETCH(quint32, left);
    QFETCH(quint32, right);
    QFETCH(int, volume);
    QFETCH(int, balance);
    int v = -1, b = -1;
    TssVolumeController::ReadValues(left, right, v, b);
    QCOMPARE(v, volume);
    QCOMPARE(b, balance);
}

void TestVolumeController::pulseScaleRoundTrip()
{
    QCOMPARE(TssVolumeController::ToPulse(65535), 65536u); // the server's 100 %
    QCOMPARE(TssVolumeController::ToPulse(0), 0u);
    QCOMPARE(TssVolumeController::FromPulse(65536 * 3), 65535u); // above 100 % reads as full
    for (quint32 v = 0; v <= 65535; ++v)
        if (TssVolumeController::FromPulse(TssVolumeController::ToPulse(v)) != v)
            QFAIL(qPrintable(QStringLiteral("%1 does not come back").arg(v)));
}

void TestVolumeController::writesChannels_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("balance");
    QTest::addColumn<quint32>("left");  // on the server's scale
    QTest::addColumn<quint32>("right");
    QTest::addColumn<int>("readVolume");
    QTest::addColumn<int>("readBalance");
    QTest::newRow("100/0 full channels") << 100 << 0 << 65536u << 65536u << 100 << 0;
    QTest::newRow("50/-50 reads 49/-50") << 50 << -50 << 32767u << 16383u << 49 << -50;
    QTest::newRow("0/0") << 0 << 0 << 0u << 0u << 0 << 0;
    QTest::newRow("80/30") << 80 << 30 << 36700u << 52429u << 80 << 30;
}

void TestVolumeController::writesChannels()
{
    QUORVEL_REQUIRE_ENVIRONMENT(FServer, "no PulseAudio server with a default sink (the test starts one of its own)");
    QFETCH(int, volume);
    QFETCH(int, balance);
    QFETCH(quint32, left);
    QFETCH(quint32, right);
    QFETCH(int, readVolume);
    QFETCH(int, readBalance);
    TssVolumeController control;
    QVERIFY(control.IsActive());
    control.SetVolume(volume);
    control.SetBalance(balance);
    QCOMPARE(SinkChannels(), (QList<quint32>{left, right}));
    QCOMPARE(control.Volume(), readVolume);
    QCOMPARE(control.Balance(), readBalance);
}

void TestVolumeController::outOfRangeIgnored()
{
    QUORVEL_REQUIRE_ENVIRONMENT(FServer, "no PulseAudio server with a default sink");
    TssVolumeController control;
    control.SetBalance(0);
    control.SetVolume(60);
    const QList<quint32> before = SinkChannels();
    control.SetVolume(101);
    control.SetVolume(-1);
    control.SetBalance(101);
    control.SetBalance(-101);
    QCOMPARE(SinkChannels(), before);
    QCOMPARE(control.Volume(), 60);
    QCOMPARE(control.Balance(), 0);
}

void TestVolumeController::mute()
{
    QUORVEL_REQUIRE_ENVIRONMENT(FServer, "no PulseAudio server with a default sink");
    QVERIFY(Pactl({QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"), QStringLiteral("1")}));
    TssVolumeController control; // switches mute off when created
    QVERIFY(!control.Mute());
    QVERIFY(!SinkMuted());
    control.SetMute(true);
    QVERIFY(control.Mute());
    QVERIFY(SinkMuted());
    control.SetMute(false);
    QVERIFY(!SinkMuted());
}

// Reads ask the server each time, so changes made elsewhere show.
void TestVolumeController::followsOtherChanges()
{
    QUORVEL_REQUIRE_ENVIRONMENT(FServer, "no PulseAudio server with a default sink");
    TssVolumeController control;
    QVERIFY(Pactl({QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"), QStringLiteral("65536"),
                   QStringLiteral("32768")}));
    QCOMPARE(control.Volume(), 100);
    QCOMPARE(control.Balance(), -49);
    // Writing the volume keeps the balance read last.
    control.SetVolume(100);
    QCOMPARE(SinkChannels(), (QList<quint32>{65536u, TssVolumeController::ToPulse(65535u * 51 / 100)}));
}

void TestVolumeController::inertWithoutServer()
{
    TTempAppFolder folder;
    QTemporaryDir empty;
    const QList<quint32> before = FServer ? SinkChannels() : QList<quint32>();
    const QByteArray oldServer = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(empty.filePath(QStringLiteral("nada"))));
    {
        TssVolumeController control;
        QVERIFY(!control.IsActive());
        QVERIFY(!control.InertReason().isEmpty());
        // Writes are only stored; reads give the stored values; out of range still ignored.
        control.SetVolume(30);
        control.SetBalance(-20);
        control.SetVolume(300);
        control.SetMute(true);
        QCOMPARE(control.Volume(), 30);
        QCOMPARE(control.Balance(), -20);
        QVERIFY(control.Mute());
    }
    if (oldServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", oldServer);
    if (FServer)
        QCOMPARE(SinkChannels(), before);
    // One line in the activity log says why.
    QFile log(LogFileName());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    QCOMPARE(text.count(QStringLiteral("Controle de volume do sistema inativo")), 1);
}

// A server that takes the connection and never answers: the controller gives up after its
// connect time-out and stays inert instead of blocking its caller.
void TestVolumeController::silentServerTimesOut()
{
    TTempAppFolder folder;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("silent"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listener >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
    QVERIFY(::listen(listener, 4) == 0); // connections complete in the backlog; nothing reads them
    TPulseServerSetting server(path);

    bool active = true;
    QString reason;
    const bool returned = FinishesWithin([&] {
        TssVolumeController control;
        active = control.IsActive();
        reason = control.InertReason();
        control.SetVolume(30);
        control.SetMute(true);
    }, 30000);
    ::close(listener);
    QVERIFY2(returned, "the volume controller waited for a silent sound server without end");
    QVERIFY(!active);
    QCOMPARE(reason, QStringLiteral("o servidor de som não respondeu"));
}

// A server that answered and then stops answering (stopped with SIGSTOP) while the controller is
// connected: each operation gives up after its time-out and the controller turns inert.
void TestVolumeController::stoppedServerTimesOut_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("set volume") << QStringLiteral("SetVolume");
    QTest::newRow("set balance") << QStringLiteral("SetBalance");
    QTest::newRow("read volume") << QStringLiteral("Volume");
    QTest::newRow("mute") << QStringLiteral("SetMute");
}

void TestVolumeController::stoppedServerTimesOut()
{
    QFETCH(QString, operation);
    TTempAppFolder folder;
    TPrivatePulse pulse;
    QVERIFY2(pulse.Start(), qPrintable(QStringLiteral("pulseaudio did not start:\n") + pulse.Output()));
    TPulseServerSetting server(pulse.Socket());
    TssVolumeController control;
    QVERIFY2(control.IsActive(), qPrintable(control.InertReason()));
    control.SetVolume(50);
    control.Volume();
    QVERIFY2(control.IsActive(), qPrintable(control.InertReason())); // the server answers

    QVERIFY(pulse.Stop());
    const bool returned = FinishesWithin([&] {
        if (operation == QLatin1String("SetVolume"))
            control.SetVolume(20);
        else if (operation == QLatin1String("SetBalance"))
            control.SetBalance(-40);
        else if (operation == QLatin1String("Volume"))
            control.Volume();
        else
            control.SetMute(true);
    }, 30000);
    QVERIFY2(returned, "the volume controller waited for a stopped sound server without end");
    QVERIFY(!control.IsActive());
    QVERIFY(!control.InertReason().isEmpty());
    // Inert from now on: later calls return at once with the stored values.
    control.SetVolume(70);
    QCOMPARE(control.Volume(), 70);
}

QTEST_GUILESS_MAIN(TestVolumeController)
#include "TestVolumeController.moc"
