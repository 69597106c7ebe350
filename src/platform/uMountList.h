#pragma once

// The mounted volumes the folder browser offers: local disks, removable media, network shares
// and optical discs, read from the kernel's mount table (/proc/self/mountinfo). Pseudo file
// systems (proc, sysfs, tmpfs, cgroups, snap images, ...) are left out.

#include <QList>
#include <QString>

enum TMountKind { mkLocal, mkRemovable, mkRemote, mkOptical };

struct TMountEntry
{
    QString Path;    // mount point
    QString Device;  // source ("/dev/sda1", "server:/share")
    QString FsType;  // "ext4", "nfs4", "iso9660", ...
    TMountKind Kind = mkLocal;
};

// Parses the text of a mountinfo file: the volumes to offer, in the table's order, each mount
// point once (the last mount on a point hides the earlier ones). The root "/" is always there.
QList<TMountEntry> ParseMountInfo(const QString &aText);
// Reads aFileName (default: this process's mount table) and parses it; the root alone when the
// table cannot be read.
QList<TMountEntry> ReadMountList(const QString &aFileName = QStringLiteral("/proc/self/mountinfo"));
// The name to show for a volume: its mount point with its kind ("/media/ana/USB (removível)").
QString MountDisplayName(const TMountEntry &aEntry);
