/*
 * Turns the kernel's mount table into a list of volumes for the user to pick from. Each line is
 * split into fields, its escapes are undone, and the file-system type, then for disks the mount
 * path, decides the kind of volume or drops the line. Lines are taken in table order because a
 * later mount replaces an earlier one on the same path. The root is added if missing, and system
 * mount points are filtered out last.
 */
#include "uMountList.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

namespace {
// Octal escapes of mountinfo fields ("\040" for a blank).
QString Unescape(const QString &aField)
{
    // Works on bytes, because an escape stands for one byte and not for a character: "\303\251"
    // gives two bytes that only together decode to "é".
    QByteArray out;
    const QByteArray in = aField.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int value = in.mid(i + 1, 3).toInt(&ok, 8);
            // Three octal digits reach 511 ("\777"), more than a byte holds; such a sequence is
            // kept as it stands.
            if (ok && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(in.at(i));
    }
    return QString::fromUtf8(out);
}

bool IsRemote(const QString &aFs)
{
    static const QSet<QString> remote = {QStringLiteral("nfs"),   QStringLiteral("nfs4"),   QStringLiteral("cifs"),
                                         QStringLiteral("smb3"),  QStringLiteral("smbfs"),  QStringLiteral("9p"),
                                         QStringLiteral("afs"),   QStringLiteral("ceph"),   QStringLiteral("glusterfs"),
                                         QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.rclone"),
                                         QStringLiteral("davfs"), QStringLiteral("fuse.gvfsd-fuse")};
    return remote.contains(aFs);
}

bool IsOptical(const QString &aFs)
{
    return aFs == QLatin1String("iso9660") || aFs == QLatin1String("udf");
}

// Types in neither this set nor the two tests above count as pseudo file systems in
// ParseMountInfo, so a new disk type has to be added here to be offered.
bool IsDiskFs(const QString &aFs)
{
    static const QSet<QString> disk = {QStringLiteral("ext2"),  QStringLiteral("ext3"),    QStringLiteral("ext4"),
                                       QStringLiteral("xfs"),   QStringLiteral("btrfs"),   QStringLiteral("vfat"),
                                       QStringLiteral("exfat"), QStringLiteral("ntfs"),    QStringLiteral("ntfs3"),
                                       QStringLiteral("fuseblk"), QStringLiteral("f2fs"),  QStringLiteral("zfs"),
                                       QStringLiteral("jfs"),   QStringLiteral("reiserfs"), QStringLiteral("hfsplus"),
                                       QStringLiteral("msdos"), QStringLiteral("bcachefs")};
    return disk.contains(aFs);
}

bool IsRemovablePath(const QString &aPath)
{
    // The closing slash leaves out the folders themselves: a disk on "/mnt/usb" is removable, one
    // on "/mnt" is local.
    return aPath.startsWith(QLatin1String("/media/")) || aPath.startsWith(QLatin1String("/run/media/"))
           || aPath.startsWith(QLatin1String("/mnt/"));
}
}

QList<TMountEntry> ParseMountInfo(const QString &aText)
{
    QList<TMountEntry> entries;
    const QStringList lines = aText.split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // id parent major:minor root mount-point options [optional fields] - fstype source super-options
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // The number of optional fields varies, so the type and source are found from the dash.
        // Six fixed fields come first: in "36 35 98:0 / /mnt/usb rw - vfat /dev/sdb1 rw" the dash
        // has index 6, the type 7 and the source 8.
        const qsizetype dash = fields.indexOf(QStringLiteral("-"));
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        TMountEntry entry;
        entry.Path = Unescape(fields.at(4));
        entry.FsType = fields.at(dash + 1);
        entry.Device = Unescape(fields.at(dash + 2));
        // Optical and remote types are tested before the path, so a disc under "/media/" is
        // optical and not removable.
        if (IsOptical(entry.FsType))
            entry.Kind = mkOptical;
        else if (IsRemote(entry.FsType))
            entry.Kind = mkRemote;
        else if (IsDiskFs(entry.FsType))
            entry.Kind = IsRemovablePath(entry.Path) ? mkRemovable : mkLocal;
        else if (entry.Path != QLatin1String("/"))
            continue; // pseudo file systems; the root stays whatever it is (overlay in containers)
        // A later mount on the same point hides the earlier one.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i).Path == entry.Path) {
                // One removal is enough, since this loop runs before each append and keeps paths
                // unique.
                entries.removeAt(i);
                break;
            }
        }
        entries.append(entry);
    }
    bool hasRoot = false;
    for (const TMountEntry &entry : std::as_const(entries))
        hasRoot = hasRoot || entry.Path == QLatin1String("/");
    if (!hasRoot)
        entries.prepend(TMountEntry{QStringLiteral("/"), QString(), QString(), mkLocal});
    // Boot and system partitions are no place for media.
    entries.removeIf([](const TMountEntry &aEntry) {
        return aEntry.Path == QLatin1String("/boot") || aEntry.Path.startsWith(QLatin1String("/boot/"))
               || aEntry.Path.startsWith(QLatin1String("/snap/")) || aEntry.Path.startsWith(QLatin1String("/proc"))
               || aEntry.Path.startsWith(QLatin1String("/sys"));
    });
    return entries;
}

QList<TMountEntry> ReadMountList(const QString &aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return ParseMountInfo(QString());
    return ParseMountInfo(QString::fromUtf8(file.readAll()));
}

QString MountDisplayName(const TMountEntry &aEntry)
{
    switch (aEntry.Kind) {
    case mkRemovable: return QCoreApplication::translate("TMountList", "%1 (removível)").arg(aEntry.Path);
    case mkRemote: return QCoreApplication::translate("TMountList", "%1 (rede)").arg(aEntry.Path);
    case mkOptical: return QCoreApplication::translate("TMountList", "%1 (disco óptico)").arg(aEntry.Path);
    case mkLocal: break;
    }
    return aEntry.Path;
}
