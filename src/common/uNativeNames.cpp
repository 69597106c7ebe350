#include "uNativeNames.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

bool IsValidNativeName(const QByteArray &aName)
{
    return QFile::encodeName(QFile::decodeName(aName)) == aName;
}

QString NativeNameText(const QByteArray &aName)
{
    return QFile::decodeName(aName);
}

QString EscapedNativeName(const QByteArray &aName)
{
    if (IsValidNativeName(aName))
        return QFile::decodeName(aName);
    // Walk the bytes: each stretch that decodes on its own is kept as text.
    QString text;
    qsizetype i = 0;
    while (i < aName.size()) {
        const uchar c = uchar(aName.at(i));
        int length = 0;
        if (c < 0x80)
            length = 1;
        else if ((c & 0xE0) == 0xC0)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0)
            length = 4;
        const QByteArray piece = length > 0 ? aName.mid(i, length) : QByteArray();
        if (length > 0 && piece.size() == length && IsValidNativeName(piece)) {
            if (c == '\\')
                text += QStringLiteral("\\\\");
            else
                text += QFile::decodeName(piece);
            i += length;
        } else {
            text += QStringLiteral("\\x") + QString::number(c, 16).toUpper().rightJustified(2, u'0');
            ++i;
        }
    }
    return text;
}

namespace {
// Reads aFolder entry by entry; the entries for which aWantStat answers true are stat'ed.
bool WalkNativeFolder(const QString &aFolder, const std::function<bool(const TNativeEntry &)> &aWantStat,
                      const std::function<bool(const TNativeEntry &, const struct stat &, bool)> &aEach)
{
    DIR *dir = ::opendir(QFile::encodeName(aFolder).constData());
    if (!dir)
        return false;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QByteArray bytes(name);
        TNativeEntry item;
        if (IsValidNativeName(bytes)) {
            item.Name = QFile::decodeName(bytes);
        } else {
            item.Name = NativeNameText(bytes);
            item.Native = bytes;
        }
        struct stat st;
        std::memset(&st, 0, sizeof st);
        const bool statOk = aWantStat(item) && ::fstatat(fd, name, &st, 0) == 0;
        if (!aEach(item, st, statOk))
            break;
    }
    const int error = errno;
    ::closedir(dir);
    errno = error;
    return true;
}
}

bool ReadNativeFolder(const QString &aFolder,
                      const std::function<bool(const TNativeEntry &, const struct stat &, bool)> &aEach)
{
    return WalkNativeFolder(aFolder, [](const TNativeEntry &) { return true; }, aEach);
}

QList<TInvalidName> InvalidNativeNames(const QString &aFolder)
{
    QList<TInvalidName> names;
    WalkNativeFolder(
        aFolder, [](const TNativeEntry &aEntry) { return !aEntry.IsValidName(); },
        [&names](const TNativeEntry &aEntry, const struct stat &aStat, bool aStatOk) {
            if (!aEntry.IsValidName())
                names.append({aEntry.Native, aStatOk && S_ISDIR(aStat.st_mode), aStatOk && S_ISREG(aStat.st_mode)});
            return true;
        });
    return names;
}

QByteArray NativePath(const QString &aFolder, const TNativeEntry &aEntry)
{
    QByteArray path = QFile::encodeName(aFolder);
    if (!path.endsWith('/'))
        path += '/';
    return path + (aEntry.IsValidName() ? QFile::encodeName(aEntry.Name) : aEntry.Native);
}
