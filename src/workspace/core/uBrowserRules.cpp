#include "uBrowserRules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/uTextFile.h"

bool BreaksNamingRules(const QString &aFileName)
{
    if (aFileName.contains(u'@') && LastNamePart(aFileName) != QLatin1String("mmrk"))
        return true;
    return aFileName.count(u'.') > 1;
}

QString MarkFileBaseName(const QString &aFileName)
{
    // split() returns at least one part even for an empty name, so first() always has an element.
    // A leading dot counts too: ".config" splits into "" and "config" and gives an empty base
    // name.
    QStringList parts = aFileName.split(u'.');
    if (parts.size() <= 2)
        return parts.first();
    parts.removeLast();
    return parts.join(u'.');
}

QString LastNamePart(const QString &aFileName)
{
    return aFileName.split(u'.').last();
}

QString RenameTarget(const QString &aFolder, const QString &aOldExt, const QString &aTyped)
{
    if (LastNamePart(aTyped) != aOldExt)
        return aFolder + aTyped + u'.' + aOldExt;
    return aFolder + aTyped;
}

TRenameResult RenameFileNoOverwrite(const QString &aOldPath, const QString &aNewPath, QString *aError,
                                    const QByteArray &aOldNative)
{
    const QFileInfo target(aNewPath);
    const QString name = target.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || QFileInfo(aOldPath).absolutePath() != target.absolutePath())
        return rrInvalidName;
    // A name that begins with "." hides the file from the list (".." typed gives "...avi").
    if (name.startsWith(u'.')) {
        if (aError)
            *aError = QStringLiteral("Um nome de arquivo não pode começar com \".\": %1").arg(name);
        return rrInvalidName;
    }
    if (aOldNative.isEmpty() && QFileInfo(aOldPath).absoluteFilePath() == target.absoluteFilePath())
        return rrSameName;
    // QFile::rename never replaces an existing file; the check first gives the clear answer.
    if (target.exists() || target.isSymLink())
        return rrExists;
    if (!aOldNative.isEmpty()) {
        // By the old name's bytes; RENAME_NOREPLACE keeps a file made meanwhile under the new name.
        const QByteArray to = QFile::encodeName(target.absoluteFilePath());
        if (::renameat2(AT_FDCWD, aOldNative.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return rrOk;
        const int error = errno;
        if (aError)
            *aError = QString::fromLocal8Bit(std::strerror(error));
        return error == EEXIST ? rrExists : rrFailed;
    }
    QFile file(aOldPath);
    if (file.rename(aNewPath))
        return rrOk;
    if (aError)
        *aError = file.errorString();
    return QFileInfo::exists(aNewPath) ? rrExists : rrFailed;
}

QStringList DefaultMasks()
{
    return {QStringLiteral("*.*"),   QStringLiteral("*.mmrk"), QStringLiteral("*.avi"), QStringLiteral("*.flv"),
            QStringLiteral("*.mp3"), QStringLiteral("*.wav"),  QStringLiteral("*.mp4"), QStringLiteral("*.mkv"),
            QStringLiteral("*.webm"), QStringLiteral("*.m4a"), QStringLiteral("*.ogg"), QStringLiteral("*.flac")};
}

bool ReadMasksFile(const QString &aFileName, QStringList &aMasks)
{
    if (!QFileInfo::exists(aFileName))
        return false;
    QStringList lines;
    if (!ReadTextFile(aFileName, lines))
        return false;
    QStringList masks;
    for (const QString &line : std::as_const(lines))
        if (!line.trimmed().isEmpty())
            masks.append(line.trimmed());
    // Assigned only after a successful read. A file with nothing but blank lines still succeeds
    // and gives an empty list.
    aMasks = masks;
    return true;
}

bool WriteMasksFile(const QString &aFileName, const QStringList &aMasks, QString *aError)
{
    return WriteTextFile(aFileName, aMasks, TTextEncoding::teAnsi, aError);
}

int MaskIndex(const QStringList &aMasks, const QString &aMask)
{
    return int(aMasks.indexOf(aMask));
}

QStringList MaskPatterns(const QString &aMask)
{
    QStringList patterns;
    for (const QString &part : aMask.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty())
            continue;
        // As a wildcard "*.*" demands a dot and would drop "README", so it becomes "*". For
        // example, "*.avi; *.*" gives "*.avi" and "*".
        patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return patterns;
}

QStringList ProjectFilesFor(const QString &aFolder, const QString &aBaseName)
{
    const QString prefix = aBaseName.section(u'@', 0, 0);
    QDir dir(aFolder);
    // Wildcard characters of the name are taken as they are written.
    const QRegularExpression pattern(
        QStringLiteral("\\A") + QRegularExpression::escape(prefix) + QStringLiteral(".*\\.mmrk\\z"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names)
        if (pattern.match(name).hasMatch())
            found.append(name);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), collator);
    return found;
}
