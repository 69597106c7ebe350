/*
 * Runs the connection check and its window against sockets that the test process opens itself on
 * loopback, so connected, refused and timed-out results can be produced on demand. Each test
 * starts in a new application folder and writes its settings before it creates the window, because
 * the window takes them over in its constructor. Results come back through the event loop as the
 * ResultShown signal, so a test waits on a signal spy before it looks at widgets and timers. A
 * listener must be declared before the window and outlive the test, since its destructor closes
 * the port.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "platform/uInternetCheck.h"
#include "shell/uConnectionWidgets.h"
#include "shell/ufrmiNetConnection.h"

namespace {

// Port 0 asks the kernel for a free port at bind. Port and address go in network byte order, and
// the empty braces zero the padding of the struct.
sockaddr_in Loopback(int aPort)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(aPort));
    return addr;
}

// A listening TCP socket on 127.0.0.1. As a black hole its accept queue is filled by
// connections nobody accepts, so the kernel drops every further SYN and a connect hangs.
class TLoopbackListener
{
public:
    explicit TLoopbackListener(bool aBlackHole)
    {
        // The order matters: bind picks the port, listen makes it reachable, and only then can
        // getsockname tell which port it was.
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr = Loopback(0);
        bind(FSocket, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        // With a backlog of 0 Linux still queues one finished connection, so a few fillers are
        // enough to use up the queue.
        listen(FSocket, aBlackHole ? 0 : 16);
        // The length is read and written by getsockname: it must hold the buffer size before the
        // call.
        socklen_t len = sizeof addr;
        getsockname(FSocket, reinterpret_cast<sockaddr *>(&addr), &len);
        FPort = ntohs(addr.sin_port);
        if (aBlackHole) {
            // Four connects exceed the single free place in the queue. The sockets are
            // non-blocking, so the connects that get no answer return at once and do not hang this
            // constructor.
            for (int i = 0; i < 4; ++i) {
                const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                sockaddr_in target = Loopback(FPort);
                ::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof target);
                // The fillers belong to this object and stay open as long as the listener does;
                // the destructor closes them.
                FFillers << fd;
            }
        }
    }
    ~TLoopbackListener()
    {
        for (int fd : FFillers)
            ::close(fd);
        ::close(FSocket);
    }
    int Port() const { return FPort; }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FPort); }

private:
    int FSocket = -1;
    int FPort = 0;
    QList<int> FFillers;
};

// Returns a port that refuses connections: bind without listen obtains a free number, and once the
// socket is closed a connect to it is answered with a reset at once.
int ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = Loopback(0);
    bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Kept short because each black hole test waits for all of it. The elapsed-time limits are derived
// from it, so a change here moves them too.
const int KTestTimeoutMs = 400;

} // namespace

// The connection monitor: the TCP test against loopback servers (reachable, refused, black
// hole), the window's log, lamp, animations and timer intervals, and its settings.
class TestInternetMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TTempAppFolder> FFolder;

    // Must run before the window is created. aInternet is the N that the window multiplies into
    // its timer interval; the LAN value is fixed at 1, which gives 60000 ms.
    void WriteSettings(const QString &aUrl, int aInternet = 1, bool aAuto = true)
    {
        TMyIniFile ini(TfrmiNetConnection::SettingsFileName());
        ini.WriteFloat("CheckCom", "Internet", aInternet);
        ini.WriteFloat("CheckCom", "Lan", 1);
        ini.WriteBool("CheckCom", "Auto", aAuto);
        ini.WriteString("CheckCom", "URL", aUrl);
        QVERIFY(ini.UpdateFile());
    }

    template <typename T> static T *Child(QObject *aParent, const char *aName)
    {
        // The search covers all descendants and matches both type and object name, so renaming a
        // widget breaks these tests at run time and not at compile time. A missing child ends the
        // whole test program, which spares the callers a null check.
        T *child = aParent->findChild<T *>(QString::fromLatin1(aName));
        if (!child)
            qFatal("no child %s", aName);
        return child;
    }

private slots:
    // QtTest calls this before each data row as well as each plain test, so no row sees the
    // settings stored by the one before.
    void init() { FFolder = std::make_unique<TTempAppFolder>(); }
    void cleanup() { FFolder.reset(); }

    void connectTarget_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("target");
        QTest::newRow("https default port") << "https://servidor.exemplo/caminho?x=1" << "http://servidor.exemplo:443/";
        QTest::newRow("http default port") << "http://servidor.exemplo" << "http://servidor.exemplo:80/";
        QTest::newRow("no scheme") << "servidor.exemplo" << "http://servidor.exemplo:80/";
        QTest::newRow("explicit port") << "https://127.0.0.1:8443/" << "http://127.0.0.1:8443/";
        QTest::newRow("ipv6") << "http://[::1]:81/" << "http://[::1]:81/";
        QTest::newRow("ftp") << "ftp://arquivos.exemplo" << "http://arquivos.exemplo:21/";
        // Blanks alone count as no address and give the same empty target as a URL without a host.
        QTest::newRow("empty") << "   " << "";
        QTest::newRow("no host") << "http://" << "";
    }
    void connectTarget()
    {
        QFETCH(QString, url);
        QFETCH(QString, target);
        QCOMPARE(ConnectTarget(url), target);
    }

    void check_data()
    {
        QTest::addColumn<int>("kind"); // 0 listening, 1 closed, 2 black hole, 3 no URL
        // The enum travels as int, so it needs no registration as a meta type and a failure prints
        // plain numbers.
        QTest::addColumn<int>("expected");
        QTest::newRow("listening port") << 0 << int(TInternetCheck::icConnected);
        QTest::newRow("closed port") << 1 << int(TInternetCheck::icUnreachable);
        QTest::newRow("black hole") << 2 << int(TInternetCheck::icTimeout);
        QTest::newRow("no URL") << 3 << int(TInternetCheck::icNoUrl);
    }
    void check()
    {
        QFETCH(int, kind);
        QFETCH(int, expected);
        // Created for every row, though kinds 1 and 3 replace its URL below; only kind 2 fills the
        // queue.
        TLoopbackListener listener(kind == 2);
        QString url = listener.Url();
        if (kind == 1)
            url = QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort());
        if (kind == 3)
            url.clear();
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(int(CheckInternetConnection(url, KTestTimeoutMs)), expected);
        // Bounded by the connect time-out (with slack for a loaded machine), never longer.
        QVERIFY2(elapsed.elapsed() < KTestTimeoutMs + 3000, qPrintable(QString::number(elapsed.elapsed())));
        // A black hole has to use up the time-out: with 400 ms the call must last at least 350 ms.
        // A quicker return would mean that the result came from some other error.
        if (kind == 2)
            QVERIFY(elapsed.elapsed() >= KTestTimeoutMs - 50);
    }

    void onlineMatchesInterfaces()
    {
        // Whatever the machine has, the window shows the same answer as the system query.
        WriteSettings(QString(), 1, false);
        // Automatic checking is off and the URL is empty, so only the network part of the window
        // is at work here. Its timer runs all the same.
        TfrmiNetConnection window(nullptr, KTestTimeoutMs);
        QCOMPARE(Child<TAnimatedSignal>(&window, "gifNetwork")->IsAnimating(), IsNetworkOnline());
        QCOMPARE(window.tmrNetwork->interval(), 60000);
        QVERIFY(window.tmrNetwork->isActive());
    }

    // The result of a test: lamp, animation, log line and the next interval (30 s x N when
    // connected, 60 s x N when not).
    void resultUpdatesWindow_data()
    {
        // The kinds are those of check_data, without the row for a missing URL.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("interval");
        QTest::newRow("reachable, N=1") << 0 << 1 << true << 30000;
        QTest::newRow("reachable, N=3") << 0 << 3 << true << 90000;
        QTest::newRow("refused, N=1") << 1 << 1 << false << 60000;
        QTest::newRow("black hole, N=2") << 2 << 2 << false << 120000;
    }
    void resultUpdatesWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, minutes);
        QFETCH(bool, connected);
        QFETCH(int, interval);
        // Set before the window exists, because the log line of the first failure takes its time
        // from this clock.
        TFixedClock clock(QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)));
        TLoopbackListener listener(kind == 2);
        WriteSettings(kind == 1 ? QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort()) : listener.Url(), minutes);
        TfrmiNetConnection window(nullptr, KTestTimeoutMs);
        // The spy is connected after the constructor has already started the first test. It misses
        // nothing, as the result is delivered only once wait() runs the event loop.
        QSignalSpy shown(&window, &TfrmiNetConnection::ResultShown);
        // The first test starts with the window.
        QVERIFY(window.iThreadInternet());
        QVERIFY(!Child<TStatusLamp>(&window, "ledStatus")->IsOn());
        QVERIFY(shown.wait(KTestTimeoutMs + 5000));
        QCOMPARE(shown.at(0).at(0).toBool(), connected);
        // The lamp goes on with any result, good or bad; it is the animation that tells connected
        // from not connected.
        QVERIFY(Child<TStatusLamp>(&window, "ledStatus")->IsOn());
        QCOMPARE(Child<TAnimatedSignal>(&window, "gifInternet")->IsAnimating(), connected);
        QCOMPARE(window.tmrInternet->interval(), interval);
        const QString log = Child<QPlainTextEdit>(&window, "MemoConection")->toPlainText();
        QCOMPARE(log, connected ? QString() : QStringLiteral("14:05:09 - Conexão com internet perdida."));

        // A second failure goes on top of the first.
        if (!connected) {
            // The clock moves first, so the two log lines differ in time and their order can be
            // checked. StartCheck is called directly because the timer would take a minute or
            // more.
            clock.Set(QDateTime(QDate(2026, 12, 15), QTime(14, 7, 0)));
            window.StartCheck();
            QVERIFY(shown.wait(KTestTimeoutMs + 5000));
            QCOMPARE(Child<QPlainTextEdit>(&window, "MemoConection")->toPlainText(),
                     QStringLiteral("14:07:00 - Conexão com internet perdida.\n14:05:09 - Conexão com internet perdida."));
        }
    }

    // Without an address nothing is tested: not connected, no log line, and the window says so.
    void noUrlConfigured()
    {
        WriteSettings(QString());
        TfrmiNetConnection window(nullptr, KTestTimeoutMs);
        QSignalSpy shown(&window, &TfrmiNetConnection::ResultShown);
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.at(0).at(0).toBool(), false);
        QVERIFY(!Child<TAnimatedSignal>(&window, "gifInternet")->IsAnimating());
        QCOMPARE(Child<QPlainTextEdit>(&window, "MemoConection")->toPlainText(), QString());
        // isHidden is used because the window is never shown: isVisible would be false for every
        // child, whatever its own state.
        QVERIFY(!Child<QLabel>(&window, "lblNoURL")->isHidden());
        QCOMPARE(window.tmrInternet->interval(), 60000);
        // The label follows the text while it is edited; nothing has to be saved first.
        Child<QLineEdit>(&window, "edtURL")->setText(QStringLiteral("https://servidor.exemplo"));
        QVERIFY(Child<QLabel>(&window, "lblNoURL")->isHidden());
    }

    void defaultsWithoutSettingsFile()
    {
        {
            // No settings were written and the folder is new, so these are the built-in defaults.
            // The inner scope destroys the window before the file is read.
            TfrmiNetConnection window(nullptr, KTestTimeoutMs);
            QCOMPARE(Child<QSpinBox>(&window, "spnInternet")->value(), 1);
            QCOMPARE(Child<QSpinBox>(&window, "spnLan")->value(), 1);
            QVERIFY(Child<QCheckBox>(&window, "chkAuto")->isChecked());
            QVERIFY(!Child<QPushButton>(&window, "btnChecarAgora")->isEnabled());
            QCOMPARE(Child<QLineEdit>(&window, "edtURL")->text(), QString());
            QCOMPARE(Child<QSpinBox>(&window, "spnLan")->minimum(), 1);
            QCOMPARE(Child<QSpinBox>(&window, "spnLan")->maximum(), 15);
            QCOMPARE(Child<QSpinBox>(&window, "spnInternet")->minimum(), 1);
            QCOMPARE(Child<QSpinBox>(&window, "spnInternet")->maximum(), 15);
            QVERIFY(window.tmrInternet->isActive());
        }
        // Destruction stores the settings.
        TMyIniFile ini(TfrmiNetConnection::SettingsFileName());
        QCOMPARE(ini.ReadString("CheckCom", "Internet", QString()), QStringLiteral("1"));
        QCOMPARE(ini.ReadString("CheckCom", "Auto", QString()), QStringLiteral("1"));
        // Tells a stored empty value from a missing key. The default "x" in the next check does
        // the same: it would come back if the key were absent.
        QVERIFY(ini.ValueExists("CheckCom", "URL"));
        QCOMPARE(ini.ReadString("CheckCom", "URL", QStringLiteral("x")), QString());
    }

    // Automatic checking off: no test at creation, timer stopped, "Checar agora" enabled and
    // running one test.
    void automaticOff()
    {
        TLoopbackListener listener(false);
        WriteSettings(listener.Url(), 1, false);
        TfrmiNetConnection window(nullptr, KTestTimeoutMs);
        QSignalSpy shown(&window, &TfrmiNetConnection::ResultShown);
        QVERIFY(!window.iThreadInternet());
        QVERIFY(!window.tmrInternet->isActive());
        auto *now = Child<QPushButton>(&window, "btnChecarAgora");
        QVERIFY(now->isEnabled());
        now->click();
        QVERIFY(shown.wait(5000));
        QCOMPARE(shown.at(0).at(0).toBool(), true);
        // A test started by hand leaves the timer stopped.
        QVERIFY(!window.tmrInternet->isActive());
        // Switching it on starts the timer and disables the button again.
        Child<QCheckBox>(&window, "chkAuto")->setChecked(true);
        QVERIFY(window.tmrInternet->isActive());
        QVERIFY(!now->isEnabled());
    }

    void aceitarStoresAndSetsIntervals()
    {
        // Has to exist before the click, as it collects the message shown after saving.
        TScriptedDialogs dialogs;
        WriteSettings(QString(), 1, false);
        TfrmiNetConnection window(nullptr, KTestTimeoutMs);
        Child<QSpinBox>(&window, "spnLan")->setValue(5);
        Child<QSpinBox>(&window, "spnInternet")->setValue(3);
        Child<QSpinBox>(&window, "spnInternet")->setValue(99); // clamped to 15
        Child<QLineEdit>(&window, "edtURL")->setText(QStringLiteral("https://servidor.exemplo"));
        Child<QPushButton>(&window, "btnAceitar")->click();
        QCOMPARE(dialogs.Texts(), QStringList{QStringLiteral("Gravado!")});
        QCOMPARE(window.tmrNetwork->interval(), 300000);
        // The 99 became 15, and 15 x 60000 is 900000 ms. The call below uses the 30 s step of a
        // connected state: 4 x 30000 is 120000.
        QCOMPARE(window.tmrInternet->interval(), 15 * 60000);
        QCOMPARE(window.setTimerInternet(4), 120000);
        TMyIniFile ini(TfrmiNetConnection::SettingsFileName());
        QCOMPARE(ini.ReadString("CheckCom", "Lan", QString()), QStringLiteral("5"));
        QCOMPARE(ini.ReadString("CheckCom", "Internet", QString()), QStringLiteral("15"));
        QCOMPARE(ini.ReadString("CheckCom", "URL", QString()), QStringLiteral("https://servidor.exemplo"));
        QCOMPARE(ini.ReadString("CheckCom", "Auto", QString()), QStringLiteral("0"));
    }

    // Closing while a test hangs on a black hole waits at most the connect time-out, and the
    // late result does not touch the destroyed window.
    void stopWaitsOnlyForRunningTests()
    {
        TLoopbackListener hole(true);
        WriteSettings(hole.Url());
        // Longer than the usual time-out, so the test started by the constructor is surely still
        // running when StopMonitor is called.
        const int timeout = 1500;
        auto *window = new TfrmiNetConnection(nullptr, timeout);
        QCOMPARE(window->RunningTests(), 1);
        QElapsedTimer elapsed;
        elapsed.start();
        window->StopMonitor();
        const qint64 waited = elapsed.elapsed();
        QCOMPARE(window->RunningTests(), 0);
        QVERIFY(!window->tmrInternet->isActive());
        QVERIFY(!window->tmrNetwork->isActive());
        QVERIFY(!Child<TAnalogClock>(window, "clkAnalog")->IsRunning());
        QVERIFY2(waited < timeout + 3000, qPrintable(QString::number(waited)));
        // The window is on the heap so that it can go before the events are processed; a result
        // still queued is then delivered with no window left.
        delete window;
        QCoreApplication::processEvents();

        // With no test running, stopping does not wait at all.
        WriteSettings(QString(), 1, false);
        // The time-out of 60 s makes a needless wait obvious against the limit of 2 s.
        TfrmiNetConnection idle(nullptr, 60000);
        elapsed.restart();
        idle.StopMonitor();
        QVERIFY(elapsed.elapsed() < 2000);
    }
};

// This variant creates a QApplication, which the widgets need.
QTEST_MAIN(TestInternetMonitor)
#include "TestInternetMonitor.moc"
