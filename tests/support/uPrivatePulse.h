#pragma once

// A sound server of a test's own, apart from the suite's shared one, for tests that change the
// default sink's volume or mute or that must see it unchanged by tests running beside them.

#include <algorithm>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

// A sound server of the test's own (a null sink on a socket in a temporary folder), which the
// test can stop (SIGSTOP) so that it holds its connections but answers nothing. Everything it
// keeps (home, configuration, runtime and state folders, its cookie) is in that folder, apart
// from the suite's server and from the user's home; what it printed is kept for the failure
// message.
class TPrivatePulse
{
public:
    ~TPrivatePulse() { Finish(); }
    QString Socket() const { return FDir.filePath(QStringLiteral("native")); }
    QString Output() const { return FOutput; }
    // Starts the server and waits until its socket answers (the sink is loaded before it). A
    // start that ends at once is tried again, within one deadline.
    bool Start()
    {
        const QString home = FDir.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FDir.path()); // its own pid file and lock
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), FDir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PULSE_STATE_PATH"), FDir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("PULSE_COOKIE"), FDir.filePath(QStringLiteral("cookie")));
        env.remove(QStringLiteral("PULSE_SERVER"));
        FServer.setProcessEnvironment(env);
        FServer.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        for (int attempt = 1; timer.elapsed() < 30000; ++attempt) {
            FOutput += QStringLiteral("--- start %1\n").arg(attempt);
            FServer.start(QStringLiteral("pulseaudio"),
                          {QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"), QStringLiteral("--exit-idle-time=-1"),
                           QStringLiteral("--high-priority=no"), QStringLiteral("--realtime=no"), QStringLiteral("--use-pid-file=no"),
                           QStringLiteral("--disallow-exit"), QStringLiteral("-n"),
                           QStringLiteral("--load=module-null-sink sink_name=silent_sink"),
                           QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + Socket()});
            if (!FServer.waitForStarted(10000)) {
                FOutput += FServer.errorString() + u'\n';
                return false;
            }
            while (timer.elapsed() < 30000) {
                if (Answers())
                    return true;
                if (FServer.waitForFinished(50)) // wakes at once when the server gives up
                    break;
                FOutput += QString::fromLocal8Bit(FServer.readAll());
            }
            FOutput += QString::fromLocal8Bit(FServer.readAll());
            FOutput += QStringLiteral("--- ended with %1\n").arg(FServer.exitCode());
            Finish();
            QFile::remove(Socket());
            QThread::msleep(100); // before the next start
        }
        return false;
    }
    bool Stop() { return ::kill(pid_t(FServer.processId()), SIGSTOP) == 0; }

private:
    // The socket accepts a connection (a file left by an earlier start does not).
    bool Answers() const
    {
        const QByteArray path = QFile::encodeName(Socket());
        if (!QFileInfo::exists(Socket()))
            return false;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::min(size_t(path.size()), sizeof(address.sun_path) - 1));
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        ::close(fd);
        return connected;
    }
    void Finish()
    {
        if (FServer.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(FServer.processId()), SIGCONT);
        FServer.terminate();
        if (!FServer.waitForFinished(10000)) {
            FServer.kill();
            FServer.waitForFinished(5000);
        }
    }

    QTemporaryDir FDir;
    QProcess FServer;
    QString FOutput;
};

// PULSE_SERVER pointing elsewhere while it lives.
class TPulseServerSetting
{
public:
    explicit TPulseServerSetting(const QString &aSocket) : FOld(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(aSocket));
    }
    ~TPulseServerSetting()
    {
        if (FOld.isEmpty())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", FOld);
    }

private:
    QByteArray FOld;
};
