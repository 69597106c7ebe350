#include "uSingleInstance.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString SystemError(int aErrno)
{
    return QString::fromLocal8Bit(std::strerror(aErrno));
}

// A folder nobody else can reach: a real folder (not a symbolic link) of this user that no other
// user may read, write or enter.
bool IsPrivateFolder(const QString &aFolder, QString *aWhy)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(aFolder).constData(), &st) != 0) {
        *aWhy = QStringLiteral("%1: %2").arg(aFolder, SystemError(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *aWhy = QStringLiteral("%1 não é uma pasta (ou é um atalho)").arg(aFolder);
        return false;
    }
    if (st.st_uid != ::getuid()) {
        *aWhy = QStringLiteral("%1 pertence a outro usuário").arg(aFolder);
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        *aWhy = QStringLiteral("%1 pode ser lida por outros usuários").arg(aFolder);
        return false;
    }
    return true;
}

} // namespace

QString TSingleInstance::PrivateRuntimeFolder(QString *aError)
{
    QString why;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && IsPrivateFolder(runtime, &why))
        return QDir::cleanPath(runtime);

    // Without one: "quorvel" in the user's cache folder, made 0700 and checked after making, so a
    // folder or link planted there by someone else is refused rather than used.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache)) {
        if (aError)
            *aError = QStringLiteral("sem pasta de cache do usuário");
        return QString();
    }
    const QString folder = QDir(cache).filePath(QStringLiteral("quorvel"));
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (aError)
            *aError = QStringLiteral("%1: %2").arg(folder, SystemError(errno));
        return QString();
    }
    // A folder of ours with a too wide mode (made by hand) is narrowed; anything else is refused.
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077))
        ::chmod(path.constData(), 0700);
    if (!IsPrivateFolder(folder, &why)) {
        if (aError)
            *aError = why;
        return QString();
    }
    return folder;
}

TSingleInstance::TSingleInstance(const QString &aName)
{
    const QString folder = PrivateRuntimeFolder(&FError);
    if (!folder.isEmpty())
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
    if (FFileName.isEmpty())
        return false; // FError tells why there is no private folder
    if (FFd < 0) {
        const QByteArray path = QFile::encodeName(FFileName);
        FFd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (FFd < 0) {
            FError = SystemError(errno);
            return false;
        }
        struct stat st {};
        if (::fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
            FError = QStringLiteral("%1 não é um arquivo do usuário").arg(FFileName);
            ::close(FFd);
            FFd = -1;
            return false;
        }
    }
    if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) {
        FLocked = true;
        // The holder's process id, for people looking at the folder.
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(FFd, 0) == 0)
            (void)!::pwrite(FFd, pid.constData(), size_t(pid.size()), 0);
        return true;
    }
    FHeldElsewhere = (errno == EWOULDBLOCK);
    FError = SystemError(errno);
    return false;
}
