#include "uMarkFileRules.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/Util.h"
#include "common/uTextFile.h"

QString MarkFileNameFor(const QString &aMediaFile, const QString &aUser)
{
    const QFileInfo info(aMediaFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    QString folder = aMediaFile.left(aMediaFile.size() - name.size());
    return folder + base + QStringLiteral(" @ ") + aUser + QStringLiteral(".mmrk");
}

QString MarkFileOwner(const QString &aMarkFile)
{
    const qsizetype at = aMarkFile.indexOf(u'@');
    if (at < 0)
        return QString();
    const QString after = aMarkFile.mid(at + 1);
    const qsizetype dot = after.indexOf(u'.');
    return (dot < 0 ? after : after.left(dot)).trimmed();
}

TMarkNameCheck CheckMarkFileName(const QString &aMarkFile, const QString &aUser)
{
    const int ats = int(aMarkFile.count(u'@'));
    if (ats > 1)
        return mncInconsistent;
    if (ats == 1 && aMarkFile.mid(aMarkFile.indexOf(u'@') + 1).count(u'.') > 1)
        return mncInconsistent;
    if (ats == 0)
        return mncNotOwner;
    return MarkFileOwner(aMarkFile) == aUser ? mncOk : mncNotOwner;
}

QString MediaBaseName(const QString &aMarkFile)
{
    const QString name = QFileInfo(aMarkFile).fileName();
    const qsizetype at = name.indexOf(u'@');
    const qsizetype end = at >= 0 ? at : name.indexOf(u'.');
    return (end >= 0 ? name.left(end) : name).trimmed();
}

QString MediaFileFor(const QString &aMarkFile, const QString &aExt)
{
    return AdjustTrailingChar(QFileInfo(aMarkFile).absolutePath(), u'/', true) + MediaBaseName(aMarkFile)
           + u'.' + aExt;
}

namespace {
// The names that file synchronisation tools give the copy they keep when the same file changed
// on two computers before they met, as each tool documents or writes them, matched at the end of
// the text between the "@" and ".mmrk" (letter case ignored). Kept to forms that no user name
// takes by chance; a tool whose copies cannot be told from a user name is left out (OneDrive
// appends "-" and the computer's name, Google Drive " (1)").
//  - Syncthing: ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE7" (older versions without the device);
//  - Nextcloud and ownCloud 2.5 on: " (conflicted copy [user ]YYYY-MM-DD hhmmss)";
//  - ownCloud before 2.5: "_conflict-YYYYMMDD-hhmmss";
//  - Dropbox: " (Bia's conflicted copy YYYY-MM-DD[ (N)])", translated in other languages
//    ("cópia em conflito", "Konflikt"): any bracketed remark that speaks of a conflict;
//  - Resilio Sync: ".Conflict", ".Conflict1", ...;
//  - Synology Drive: "_CLIENT_Mon-DD-HHMM-YYYY_ReasonConflict[_N]".
// A copy of a copy carries two of them; they are taken off one by one.
const QList<QRegularExpression> &ConflictMarks()
{
    static const QList<QRegularExpression> marks = [] {
        const QStringList patterns = {
            QStringLiteral("\\.sync-conflict-\\d{8}-\\d{6}(-[0-9a-z]{7})?\\z"),
            QStringLiteral("\\s*\\((?:[^()]|\\(\\d+\\))*(conflict|conflit|konflikt)(?:[^()]|\\(\\d+\\))*\\)\\z"),
            QStringLiteral("_conflict-\\d{8}-\\d{6}\\z"),
            QStringLiteral("\\.conflict\\s*\\d*\\z"),
            QStringLiteral("_[^_]*_[a-z]{3}-\\d{2}-\\d{4}-\\d{4}_[a-z]*conflict(_\\d+)?\\z"),
        };
        QList<QRegularExpression> list;
        for (const QString &pattern : patterns)
            list.append(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
        return list;
    }();
    return marks;
}

// aText without the conflict mark at its end; false when it ends with none.
bool TakeOffConflictMark(QString &aText)
{
    for (const QRegularExpression &mark : ConflictMarks()) {
        const QRegularExpressionMatch match = mark.match(aText);
        if (match.hasMatch()) {
            aText.truncate(match.capturedStart());
            return true;
        }
    }
    return false;
}
}

TMarkFileNameParts SplitMarkFileName(const QString &aFileName)
{
    TMarkFileNameParts parts;
    const QString name = QFileInfo(aFileName).fileName();
    static const QLatin1String ext(".mmrk");
    if (!name.endsWith(ext, Qt::CaseInsensitive) || name.count(u'@') != 1)
        return parts;
    const QString stem = name.chopped(ext.size());
    const qsizetype at = stem.indexOf(u'@');
    QString owner = stem.mid(at + 1);
    while (TakeOffConflictMark(owner))
        parts.iConflictCopy = true;
    owner = owner.trimmed();
    if (owner.isEmpty() || owner.contains(u'.'))
        return parts;
    parts.iMediaBase = stem.left(at).trimmed();
    parts.iOwner = owner;
    parts.iValid = !parts.iMediaBase.isEmpty();
    return parts;
}

bool IsConflictCopyName(const QString &aMarkFile)
{
    const TMarkFileNameParts parts = SplitMarkFileName(aMarkFile);
    return parts.iValid && parts.iConflictCopy;
}

QList<TMarkFileOfMedia> MarkFilesOfMedia(const QString &aMediaFile)
{
    const QString name = QFileInfo(aMediaFile).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = (dot > 0 ? name.left(dot) : name).trimmed();
    const QString folder = aMediaFile.left(aMediaFile.size() - name.size());
    QList<TMarkFileOfMedia> found;
    if (base.isEmpty())
        return found;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // The name filter only narrows the reading; the rule is SplitMarkFileName's.
    const QStringList names = dir.entryList({QStringLiteral("*.mmrk")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::NoSort);
    for (const QString &file : names) {
        const TMarkFileNameParts parts = SplitMarkFileName(file);
        if (parts.iValid && parts.iMediaBase == base)
            found.append({folder + file, parts.iOwner, parts.iConflictCopy});
    }
    QCollator order;
    order.setNumericMode(true);
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), [&order](const TMarkFileOfMedia &a, const TMarkFileOfMedia &b) {
        if (const int byOwner = order.compare(a.iOwner, b.iOwner))
            return byOwner < 0;
        if (a.iOwner != b.iOwner)
            return a.iOwner < b.iOwner;
        if (a.iConflictCopy != b.iConflictCopy)
            return !a.iConflictCopy;
        return a.iPath < b.iPath;
    });
    return found;
}

QString BackupFileName(const QString &aMarkFile)
{
    return aMarkFile + QStringLiteral(".jBKP");
}

QString InUseMarkerName(const QString &aMarkFile, int aNumber)
{
    return aMarkFile + QStringLiteral(".jv") + ZeroPad(aNumber, kInUseMarkerMax);
}

QString FindInUseMarker(const QString &aMarkFile)
{
    for (int n = kInUseMarkerMax; n >= 1; --n) {
        const QString marker = InUseMarkerName(aMarkFile, n);
        if (QFileInfo::exists(marker))
            return marker;
    }
    return QString();
}

QStringList RemoveLeftoverSaveFiles(const QString &aMarkFile)
{
    const QFileInfo info(aMarkFile);
    const QDir folder = info.absoluteDir();
    const QString name = QRegularExpression::escape(info.fileName());
    // The atomic save's temporary names: a base-36 word of the random generator.
    const QRegularExpression own(QStringLiteral("^\\.%1(\\.jBKP)?\\.[0-9a-z]{1,7}\\.tmp$").arg(name));
    QStringList removed;
    const QStringList hidden = folder.entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : hidden) {
        if (!own.match(file).hasMatch())
            continue;
        const QString path = folder.filePath(file);
        if (QFile::remove(path))
            removed.append(path);
    }
    return removed;
}
