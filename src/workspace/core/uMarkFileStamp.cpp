#include "uMarkFileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

TMarkFileStamp TMarkFileStamp::Take(const QString &aFileName)
{
    TMarkFileStamp stamp;
    stamp.FFileName = aFileName;
    const QFileInfo info(aFileName);
    stamp.FExists = info.exists();
    if (!stamp.FExists)
        return stamp;
    stamp.FSize = info.size();
    stamp.FModified = info.lastModified();
    QFile file(aFileName);
    // Only a regular file is read: a FIFO or device would never end.
    // A change detector, not a seal: MD5 is several times faster than SHA-256 here, which counts
    // for a project of megabytes opened on the window's thread.
    if (info.isFile() && file.open(QIODevice::ReadOnly))
        stamp.FHash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
    return stamp;
}

bool TMarkFileStamp::ChangedOnDisk() const
{
    if (!IsTaken())
        return false;
    const TMarkFileStamp now = Take(FFileName);
    return now.FExists != FExists || now.FSize != FSize || now.FModified != FModified || now.FHash != FHash;
}

QString TMarkFileStamp::SideFileName(const QString &aMarkFile)
{
    const QFileInfo info(aMarkFile);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName();
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix);
        if (!QFileInfo::exists(name))
            return name;
    }
}
