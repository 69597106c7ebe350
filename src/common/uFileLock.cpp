#include "uFileLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

TFileLock::~TFileLock()
{
    Release();
}

int TFileLock::DefaultWaitMs()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("QUORVEL_LOCK_WAIT", &ok);
    // "3" gives 3000 ms; an unset, non-numeric or negative setting gives 10000.
    return ok && seconds >= 0 ? seconds * 1000 : 10000;
}

bool TFileLock::IsHeldElsewhere(const QString &aFileName)
{
    const int fd = ::open(QFile::encodeName(aFileName).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // releases a lock taken just now
    return held;
}

bool TFileLock::Acquire(const QString &aFileName, int aWaitMs)
{
    // One object holds at most one lock, so a second Acquire first drops the earlier one.
    Release();
    FError.clear();
    // FFileName must name the link's target, because Release may unlink that path and the link
    // itself has to survive.
    QFileInfo info(aFileName);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    FFileName = info.absoluteFilePath();
    const QByteArray path = QFile::encodeName(FFileName);
    const QDeadlineTimer deadline(aWaitMs < 0 ? DefaultWaitMs() : aWaitMs);
    for (;;) {
        struct stat before {};
        // Looked up before open, since O_CREAT hides whether the file was already there.
        const bool existed = ::stat(path.constData(), &before) == 0;
        const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            FError = QStringLiteral("Não foi possível abrir \"%1\" para reservá-lo: %2")
                         .arg(FFileName, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        bool locked = false;
        while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0)) {
            // Another holder or an interrupting signal is worth a retry; other errors end the
            // attempt.
            if (errno != EWOULDBLOCK && errno != EINTR) {
                FError = QStringLiteral("Não foi possível reservar \"%1\": %2")
                             .arg(FFileName, QString::fromLocal8Bit(std::strerror(errno)));
                ::close(fd);
                return false;
            }
            // Tested after the flock attempt, so a wait of 0 still tries once.
            if (deadline.hasExpired())
                break;
            QThread::msleep(20);
        }
        if (!locked) {
            ::close(fd);
            FError = QStringLiteral("O arquivo \"%1\" está sendo alterado por outro programa; tente de novo em instantes.")
                         .arg(FFileName);
            return false;
        }
        // The file may have been replaced (atomic save) or removed while this waited: then the
        // lock is on a file nobody will read again, so lock the current one instead.
        struct stat held {}, now {};
        if (::fstat(fd, &held) == 0 && ::stat(path.constData(), &now) == 0 && held.st_dev == now.st_dev
            && held.st_ino == now.st_ino) {
            FFd = fd;
            FCreated = !existed;
            return true;
        }
        ::close(fd);
    }
}

void TFileLock::Release()
{
    if (FFd < 0)
        return;
    if (FCreated) {
        // Created only to be locked and never saved: leave no empty file behind.
        struct stat held {}, now {};
        const QByteArray path = QFile::encodeName(FFileName);
        // Unlinked while the lock is still held, and only if the path still names this empty file.
        // A writer waiting on it then sees the mismatch in Acquire and opens the path again.
        if (::fstat(FFd, &held) == 0 && held.st_size == 0 && ::stat(path.constData(), &now) == 0
            && held.st_dev == now.st_dev && held.st_ino == now.st_ino)
            ::unlink(path.constData());
    }
    ::close(FFd);
    FFd = -1;
    FCreated = false;
}
