#include "uMarkFileNames.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
// The names that file synchronisation tools give the copy they keep when the same file changed
// on two computers before they met, as each tool documents or writes them, matched at the end of
// the text between the "@" and ".mmrk" (letter case ignored). Kept to forms that no user name
// takes by chance; a tool whose copies cannot be told from a user name is left out (OneDrive
// appends "-" and the computer's name, Google Drive " (1)").
//  - Syncthing: ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE7" (older versions without the device);
//  - Nextcloud and the newer ownCloud clients: " (conflicted copy [user ]YYYY-MM-DD hhmmss)";
//  - the older ownCloud clients: "_conflict-YYYYMMDD-hhmmss";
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
