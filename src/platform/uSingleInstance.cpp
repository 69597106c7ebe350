/*
 * Holds a non-blocking exclusive flock on one file per name. TryLock opens the file on first use,
 * and later calls reuse the descriptor. The destructor unlocks and closes it but leaves the file
 * in place.
 */
#include "uSingleInstance.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

TSingleInstance::TSingleInstance(const QString &aName)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    FFileName = QDir(folder).filePath(aName);
}

TSingleInstance::~TSingleInstance()
{
    if (FFd >= 0) {
        if (FLocked)
            ::flock(FFd, LOCK_UN);
        ::close(FFd);
    }
}

bool TSingleInstance::TryLock()
{
    if (FLocked)
        return true;
    FHeldElsewhere = false;
    if (FFd < 0) {
        const QByteArray path = QFile::encodeName(FFileName);
        // O_CLOEXEC keeps the descriptor out of programs this process executes; an inherited copy
        // would share the flock and could hold it after this process ends.
        FFd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FFd < 0) {
            FError = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) {
        FLocked = true;
        // The holder's process id, for people looking at the folder.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        // Without the truncation a shorter id would leave old digits behind: 512 written over
        // 40967 would be followed by a line with 7.
        if (::ftruncate(FFd, 0) == 0)
            (void)!::pwrite(FFd, pid.constData(), size_t(pid.size()), 0);
        return true;
    }
    FHeldElsewhere = (errno == EWOULDBLOCK);
    FError = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}
