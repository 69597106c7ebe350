#include "uMarkFileRules.h"

#include <QCoreApplication>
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
    // A dot in first place starts no extension: ".avi" stays whole, while "a.b.avi" gives "a.b".
    const QString base = dot > 0 ? name.left(dot) : name;
    QString folder = aMediaFile.left(aMediaFile.size() - name.size());
    return folder + base + QStringLiteral(" @ ") + aUser + QStringLiteral(".mmrk");
}

QString MarkFileOwner(const QString &aMarkFile)
{
    // The whole path is searched, so an "@" in a folder name counts too. From "/v/Filme @
    // ana.mmrk" the text " ana.mmrk" is cut to " ana" and trimmed to "ana".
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
    // Decided before the comparison, because the owner of such a path is empty and would equal an
    // empty aUser.
    if (ats == 0)
        return mncNotOwner;
    return MarkFileOwner(aMarkFile) == aUser ? mncOk : mncNotOwner;
}

QString MediaBaseName(const QString &aMarkFile)
{
    const QString name = QFileInfo(aMarkFile).fileName();
    const qsizetype at = name.indexOf(u'@');
    // "Filme.v2 @ ana.mmrk" gives "Filme.v2", but without an "@" "Filme.v2.mmrk" gives "Filme".
    const qsizetype end = at >= 0 ? at : name.indexOf(u'.');
    return (end >= 0 ? name.left(end) : name).trimmed();
}

QString MediaFileFor(const QString &aMarkFile, const QString &aExt)
{
    return AdjustTrailingChar(QFileInfo(aMarkFile).absolutePath(), u'/', true) + MediaBaseName(aMarkFile)
           + u'.' + aExt;
}

QString ConflictCopyRefusalText(const QString &aMarkFile)
{
    return QCoreApplication::translate("TMarkFileRules",
                                       "%1 é uma cópia em conflito deixada por um programa de sincronização e não é "
                                       "aberta como projeto. Mostre-a como camada em \"Camadas\" para copiar para o "
                                       "seu projeto o que se perdeu; depois apague a cópia.")
        .arg(QFileInfo(aMarkFile).fileName());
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
    // The highest number wins: with markers 1 and 7 on disk, the name of 7 is returned.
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
