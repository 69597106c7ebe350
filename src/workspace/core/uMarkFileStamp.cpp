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
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        stamp.FHash = hash.result();
    }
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
