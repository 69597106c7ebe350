#include "uTermSignals.h"

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {
int gSignalFd[2] = {-1, -1};

// The close sequence gets this long; a window that does not answer (a long layout, a hung
// call) cannot keep the program alive past it.
constexpr unsigned kGraceSeconds = 1;

void OnAlarm(int)
{
    ::_exit(128 + SIGTERM);
}

void OnSignal(int aSignal)
{
    const unsigned char value = static_cast<unsigned char>(aSignal);
    const int saved = errno;
    (void)!::write(gSignalFd[0], &value, 1);
    ::alarm(kGraceSeconds);
    errno = saved;
}

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
} // namespace

TTermSignals::TTermSignals(QObject *aParent) : QObject(aParent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalFd) != 0)
        return;
    FNotifier = new QSocketNotifier(gSignalFd[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTermSignals::Read);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    struct sigaction alarmAction {};
    alarmAction.sa_handler = OnAlarm;
    sigemptyset(&alarmAction.sa_mask);
    ::sigaction(SIGALRM, &alarmAction, nullptr);
}

TTermSignals::~TTermSignals()
{
    ::alarm(0); // the close sequence ended in time
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    ::sigaction(SIGALRM, &action, nullptr);
    for (int &fd : gSignalFd)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}

void TTermSignals::Read()
{
    unsigned char value = 0;
    while (::read(gSignalFd[1], &value, 1) == 1)
        emit Terminate(value);
}
