// The system volume on a PulseAudio server (the test command starts one with a null sink as the
// default output), and the inert mode when no server answers.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TestSupport.h"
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

} // namespace

class TestVolumeController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

private:
    bool FServer = false;
};

void TestVolumeController::initTestCase()
{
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
    QUORVEL_REQUIRE_ENVIRONMENT(FServer, "no PulseAudio server with a default sink (scripts/test.sh starts one)");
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

QTEST_GUILESS_MAIN(TestVolumeController)
#include "TestVolumeController.moc"
