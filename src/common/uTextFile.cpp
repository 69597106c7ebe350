#include "uTextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char *const kAnsiCodec = "windows-1252";

// Windows-1252 gives one character per byte. The system's converter is asked once for every byte
// value; decoding a file is then a table look-up per byte, with the converter's own results.
struct TAnsiTable
{
    char16_t Unit[256] = {};
    bool OneUnitEach = true; // false: some byte gives no or several units, so the converter decodes
    TAnsiTable()
    {
        QStringDecoder dec(kAnsiCodec, QStringDecoder::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            // Without a converter the byte's number becomes the character, as in Latin-1.
            const QString one = dec.isValid() ? QString(dec.decode(QByteArrayView(&byte, 1)))
                                              : QString(QChar(char16_t(b)));
            if (one.size() != 1)
                OneUnitEach = false;
            else
                Unit[b] = one.at(0).unicode();
        }
    }
};

// Built at the first file without a byte-order mark, then shared; C++ makes the first construction
// of a local static thread-safe.
const TAnsiTable &AnsiTable()
{
    static const TAnsiTable table;
    return table;
}

} // namespace

const char16_t *AnsiUnits()
{
    const TAnsiTable &table = AnsiTable();
    return table.OneUnitEach ? table.Unit : nullptr;
}

QStringList SplitTextLines(const QString &aText)
{
    QStringList lines;
    const qsizetype n = aText.size();
    lines.reserve(aText.count(u'\n') + aText.count(u'\r') / 2 + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = aText.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(aText.mid(start, i - start));
            // CR LF counts as one end: in "a\r\nb" i moves from 1 to 2 and start becomes 3, so no
            // empty line appears between them.
            if (c == u'\r' && i + 1 < n && aText.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(aText.mid(start));
    return lines;
}

QString DecodeTextBytes(const QByteArray &aBytes, TTextEncoding *aEncoding)
{
    TTextEncoding enc = TTextEncoding::teAnsi;
    QString text;
    if (aBytes.startsWith("\xEF\xBB\xBF")) {
        enc = TTextEncoding::teUtf8Bom;
        text = QString::fromUtf8(aBytes.constData() + 3, aBytes.size() - 3);
    } else if (aBytes.startsWith("\xFF\xFE")) {
        enc = TTextEncoding::teUtf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        text = dec.decode(QByteArrayView(aBytes).sliced(2));
    } else if (aBytes.startsWith("\xFE\xFF")) {
        enc = TTextEncoding::teUtf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        text = dec.decode(QByteArrayView(aBytes).sliced(2));
    } else if (const TAnsiTable &table = AnsiTable(); table.OneUnitEach) {
        text = QString(aBytes.size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        const uchar *in = reinterpret_cast<const uchar *>(aBytes.constData());
        for (qsizetype i = 0, n = aBytes.size(); i < n; ++i)
            out[i] = table.Unit[in[i]];
    } else {
        QStringDecoder dec(kAnsiCodec);
        text = dec.isValid() ? QString(dec.decode(aBytes)) : QString::fromLatin1(aBytes);
    }
    if (aEncoding)
        *aEncoding = enc;
    return text;
}

QByteArray EncodeTextLines(const QStringList &aLines, TTextEncoding aEncoding, TTextEncoding *aUsed)
{
    qsizetype total = 0;
    for (const QString &line : aLines)
        total += line.size() + 2;
    QString text;
    text.reserve(total);
    for (const QString &line : aLines) {
        text += line;
        text += QLatin1String("\r\n");
    }

    QByteArray out;
    switch (aEncoding) {
    case TTextEncoding::teAnsi: {
        QStringEncoder enc(kAnsiCodec);
        // The conversion runs at this assignment, so hasError() has an answer only after it.
        out = enc(text);
        if (!enc.hasError())
            break;
        // Changed here so that aUsed reports the switch; the text is then encoded anew from the
        // start and replaces the failed bytes.
        aEncoding = TTextEncoding::teUtf8Bom;
        [[fallthrough]];
    }
    case TTextEncoding::teUtf8Bom:
        out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        break;
    case TTextEncoding::teUtf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        out = QByteArray("\xFF\xFE") + QByteArray(enc(text));
        break;
    }
    case TTextEncoding::teUtf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        out = QByteArray("\xFE\xFF") + QByteArray(enc(text));
        break;
    }
    }
    if (aUsed)
        *aUsed = aEncoding;
    return out;
}

bool ReadTextFile(const QString &aFileName, QStringList &aLines, TTextEncoding *aEncoding, QString *aError)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when the device fails halfway, so a short read shows only
    // in error().
    if (file.error() != QFileDevice::NoError) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    aLines = SplitTextLines(DecodeTextBytes(bytes, aEncoding));
    return true;
}

namespace {

struct TSaveFault
{
    bool Set = false; // by SetSaveFaultForTesting; otherwise the environment decides
    int Errno = 0;
    qint64 AfterBytes = 0;
    QString FileNamePart;
};

QMutex gFaultLock;
TSaveFault gFault;

// Reads error, bytes and name part, split at colons; missing parts mean 0 bytes and every file
// name. The variable is looked up again at each save unless a fault was set by the function.
TSaveFault FaultFromEnvironment()
{
    TSaveFault f;
    const QByteArray setting = qgetenv("QUORVEL_TEST_SAVE_FAULT");
    if (setting.isEmpty())
        return f;
    const QList<QByteArray> parts = setting.split(':');
    static const struct { const char *Name; int Errno; } kErrors[] = {
        {"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EDQUOT", EDQUOT}, {"EACCES", EACCES}, {"EROFS", EROFS}, {"EFBIG", EFBIG},
    };
    for (const auto &e : kErrors)
        if (parts.at(0) == e.Name)
            f.Errno = e.Errno;
    if (f.Errno == 0)
        f.Errno = EIO; // an unknown name still fails, so a mistyped test cannot pass by accident
    if (parts.size() > 1)
        f.AfterBytes = parts.at(1).toLongLong();
    if (parts.size() > 2)
        f.FileNamePart = QString::fromUtf8(parts.at(2));
    return f;
}

// The fault that applies to a save of aFileName; Errno 0 when none.
TSaveFault FaultFor(const QString &aFileName)
{
    TSaveFault f;
    {
        QMutexLocker lock(&gFaultLock);
        // Copied under the lock, so the save goes on with one consistent set of values even if a
        // test changes the fault meanwhile.
        f = gFault.Set ? gFault : FaultFromEnvironment();
    }
    // SaveAtomically passes the resolved target, so the name part is matched against the link's
    // destination, not the link; letter case counts.
    if (f.Errno != 0 && !f.FileNamePart.isEmpty() && !QFileInfo(aFileName).fileName().contains(f.FileNamePart))
        f.Errno = 0;
    return f;
}

QString SystemReason(int aErrno)
{
    return QString::fromLocal8Bit(std::strerror(aErrno));
}

// Writes all of aData to aFd; false (errno set) on the first failed write.
bool WriteAll(int aFd, const QByteArray &aData, const TSaveFault &aFault)
{
    const char *p = aData.constData();
    qint64 left = aData.size();
    qint64 written = 0;
    // Empty data never enters the loop and succeeds even with a fault set.
    while (left > 0) {
        qint64 chunk = std::min<qint64>(left, 1 << 20);
        if (aFault.Errno != 0) {
            if (written >= aFault.AfterBytes) {
                errno = aFault.Errno;
                return false;
            }
            // Cut so that AfterBytes bytes can still be written. With AfterBytes 8192, 10000 bytes
            // go out as 8192 and then fail with 1808 left, while 8192 bytes leave nothing over and
            // succeed.
            chunk = std::min(chunk, aFault.AfterBytes - written);
        }
        const ssize_t n = ::write(aFd, p, size_t(chunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A write of 0 bytes sets no errno and could repeat without end, so it is turned into an
        // error.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= n;
        written += n;
    }
    return true;
}

// Copies what is left of aSource (from its current offset) to aTarget inside the kernel
// (copy_file_range: no user-space buffer, no page faults for the data); falls back to a
// read/write loop where the file systems cannot do that. The fault injection of the saves
// applies as it does to WriteAll. False (errno set) on the first failure; *aReadFailed tells
// whether it was the source that failed.
bool CopyAll(int aSource, int aTarget, const TSaveFault &aFault, bool *aReadFailed)
{
    *aReadFailed = false;
    qint64 written = 0;
    bool kernelCopy = true;
    std::vector<char> buffer;
    for (;;) {
        qint64 chunk = 1 << 24;
        if (aFault.Errno != 0) {
            if (written >= aFault.AfterBytes) {
                // A full disk shows only when there is something left to write.
                char probe;
                // pread() at the current offset looks one byte ahead without moving it, so a
                // source that ends exactly at the limit counts as copied.
                const ssize_t more = ::pread(aSource, &probe, 1, ::lseek(aSource, 0, SEEK_CUR));
                if (more == 0)
                    return true;
                errno = aFault.Errno;
                return false;
            }
            chunk = std::min(chunk, aFault.AfterBytes - written);
        }
        ssize_t n = -1;
        if (kernelCopy) {
            // Null offsets make the call use and advance both descriptors' own positions, which
            // lets the read/write loop carry on from the same place.
            n = ::copy_file_range(aSource, nullptr, aTarget, nullptr, size_t(chunk), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP
                          || errno == EPERM)) {
                // These errors are taken to mean that the kernel cannot copy between the two
                // files; the same round is repeated with the buffer.
                kernelCopy = false;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                // Which side failed is not told: a read of the source settles it.
                const int e = errno;
                char probe;
                *aReadFailed = ::pread(aSource, &probe, 1, ::lseek(aSource, 0, SEEK_CUR)) < 0;
                // The probe may change errno, and the caller needs the copy's own error.
                errno = e;
                return false;
            }
        } else {
            if (buffer.empty())
                buffer.resize(1 << 20);
            const ssize_t r = ::read(aSource, buffer.data(), size_t(std::min<qint64>(chunk, qint64(buffer.size()))));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                *aReadFailed = true;
                return false;
            }
            if (r == 0)
                return true;
            // An empty fault, because chunk already respects the limit and WriteAll would count
            // from 0 again for each buffer.
            if (!WriteAll(aTarget, QByteArray::fromRawData(buffer.data(), qsizetype(r)), TSaveFault()))
                return false;
            n = r;
        }
        if (n == 0)
            return true;
        written += n;
    }
}

} // namespace

void SetSaveFaultForTesting(int aErrno, qint64 aAfterBytes, const QString &aFileNamePart)
{
    QMutexLocker lock(&gFaultLock);
    // Error 0 clears Set, and the next save asks the environment variable again.
    gFault.Set = aErrno != 0;
    gFault.Errno = aErrno;
    gFault.AfterBytes = aAfterBytes;
    gFault.FileNamePart = aFileNamePart;
}

namespace {

// The atomic save: aWrite fills the new temporary file (its descriptor and the fault injection
// given) and returns false with errno set when it fails; aWhy, when set, gives the reason of such
// a failure instead of the system's text.
bool SaveAtomically(const QString &aFileName, const std::function<bool(int, const TSaveFault &)> &aWrite,
                    QString *aError, const std::function<QString()> &aWhy = {})
{
    auto fail = [&](const QString &aWhy) {
        if (aError)
            *aError = aWhy;
        return false;
    };
    QFileInfo info(aFileName);
    if (info.isSymLink()) // replace what the link points at, not the link
        info = QFileInfo(info.symLinkTarget());
    if (info.isDir())
        return fail(SystemReason(EISDIR));
    const QString target = info.absoluteFilePath();
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("Não foi possível criar a pasta %1").arg(info.absolutePath()));

    const QByteArray targetPath = QFile::encodeName(target);
    struct stat old {};
    // Decides whether permissions are carried over; a new file keeps those from open(), 0666 less
    // the umask.
    const bool existed = ::stat(targetPath.constData(), &old) == 0;

    // A new temporary file beside the target: the rename stays on one file system.
    QByteArray tempPath;
    int fd = -1;
    // O_EXCL refuses a name already in use, so no other file is overwritten; only that case draws
    // a new random name, at most 100 times.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath = QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName() + u'.'
                                     + QString::number(QRandomGenerator::global()->generate(), 36) + QLatin1String(".tmp"));
        fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(SystemReason(errno));
    }
    if (fd < 0)
        return fail(SystemReason(EEXIST));
    // Takes the error as a value because close() and unlink() may overwrite errno before the text
    // is made.
    auto abandon = [&](int aErrno) {
        ::close(fd);
        ::unlink(tempPath.constData());
        return fail(SystemReason(aErrno));
    };
    // Permissions are set before the data goes in, so the contents are not readable by more users
    // than the old file allowed.
    if (existed && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon(errno);
    if (!aWrite(fd, FaultFor(target))) {
        const int e = errno;
        // Asked after errno is saved; an empty answer means there is no better reason, and the
        // system's text is used.
        if (aWhy) {
            const QString why = aWhy();
            if (!why.isEmpty()) {
                ::close(fd);
                ::unlink(tempPath.constData());
                return fail(why);
            }
        }
        return abandon(e);
    }
    // Flushed before the rename; otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(fd) != 0)
        return abandon(errno);
    // close() can report a late write error. The descriptor is gone either way, so abandon(),
    // which would close it again, is not used.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(tempPath.constData());
        return fail(SystemReason(e));
    }
    // rename() swaps the name in one step: other programs see the old file or the new one, never a
    // part.
    if (::rename(tempPath.constData(), targetPath.constData()) != 0) {
        const int e = errno;
        ::unlink(tempPath.constData());
        return fail(SystemReason(e));
    }
    // The rename itself reaches the disk with the folder's entry.
    const int dirFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target is already the new file here, so a folder that cannot be opened or flushed does
    // not change the result.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

} // namespace

bool SaveFileAtomic(const QString &aFileName, const QByteArray &aData, QString *aError)
{
    return SaveAtomically(aFileName, [&](int aFd, const TSaveFault &aFault) { return WriteAll(aFd, aData, aFault); },
                          aError);
}

bool CopyFileAtomic(const QString &aSource, const QString &aTarget, QString *aError)
{
    // Opened before anything is done for the target, so a missing source creates neither folder
    // nor temporary file.
    const int source = ::open(QFile::encodeName(aSource).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        if (aError)
            *aError = SystemReason(errno);
        return false;
    }
    bool readFailed = false;
    int readErrno = 0;
    const bool ok = SaveAtomically(
        aTarget,
        [&](int aFd, const TSaveFault &aFault) {
            const bool done = CopyAll(source, aFd, aFault, &readFailed);
            // Kept at once, as the reason is put together later, when errno may hold something
            // else.
            readErrno = errno;
            return done;
        },
        aError,
        [&]() {
            // Names the source only when reading it failed; otherwise the empty text leaves the
            // system's reason in place.
            return readFailed ? QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(aSource, SystemReason(readErrno))
                              : QString();
        });
    ::close(source);
    return ok;
}

namespace {
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

bool MakePrivateFile(const QString &aFileName, QString *aError)
{
    QFile file(aFileName);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
            if (aError)
                *aError = file.errorString();
            return false;
        }
        file.close();
    }
    if ((file.permissions() & ~(kOwnerOnly | QFile::ReadUser | QFile::WriteUser)) == 0)
        return true;
    if (!file.setPermissions(kOwnerOnly)) {
        if (aError)
            *aError = file.errorString();
        return false;
    }
    return true;
}

namespace {
// Makes the missing levels of aPath (0700 each); levels that exist are left as they are.
bool CreateMissingLevels(const QString &aPath)
{
    if (QFileInfo(aPath).isDir())
        return true;
    const QString parent = QFileInfo(aPath).absolutePath();
    if (parent != aPath && !CreateMissingLevels(parent))
        return false;
    return QDir().mkdir(aPath, kOwnerFolder) || QFileInfo(aPath).isDir();
}
} // namespace

bool CreatePrivateFolder(const QString &aPath)
{
    if (aPath.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QDir(aPath).absolutePath());
    if (!CreateMissingLevels(path))
        return false;
    // A folder of this user made wider by hand or by an older run is narrowed (never a link's
    // target, never a folder of someone else).
    const QFileInfo info(path);
    if (!info.isSymLink() && info.ownerId() == ::getuid()
        && (info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                  | QFile::WriteOther | QFile::ExeOther)))
        QFile::setPermissions(path, kOwnerFolder);
    return true;
}

bool WriteTextFile(const QString &aFileName, const QStringList &aLines, TTextEncoding aEncoding, QString *aError)
{
    return SaveFileAtomic(aFileName, EncodeTextLines(aLines, aEncoding), aError);
}
