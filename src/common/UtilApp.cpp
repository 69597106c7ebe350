// Program-wide values: the program folder, title, logged-in user and version table.
#include "Util.h"
#include "uTextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// An empty value means no folder is settled yet; AppFolder then works one out and keeps it here.
QString &AppFolderValue()
{
    static QString value;
    return value;
}

QString &AppTitleValue()
{
    static QString value = QStringLiteral(QUORVEL_PRODUCT);
    return value;
}

// Callers append names straight to the result, so "/opt/q" becomes "/opt/q/" while "/" stays as it
// is.
QString WithSlash(const QString &aFolder)
{
    return aFolder.endsWith(u'/') ? aFolder : aFolder + u'/';
}

} // namespace

// Filled with 40 empty strings, so indexes 0 to 39 can be assigned without growing the list.
QStringList VersionTable = QStringList(40, QString());

QString AppFolder()
{
    QString &value = AppFolderValue();
    if (value.isEmpty())
        value = DefaultAppFolder();
    return value;
}

void SetAppFolder(const QString &aFolder)
{
    // Empty is stored as empty because WithSlash would turn it into "/"; the next AppFolder call
    // then falls back to DefaultAppFolder.
    AppFolderValue() = aFolder.isEmpty() ? QString() : WithSlash(QDir::cleanPath(aFolder));
}

QString DefaultAppFolder()
{
    const QString exeFolder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QFileInfo info(exeFolder);
    // An installed program (its data in ../share/quorvel/) never writes beside its executable,
    // even where it could (run as root, a prefix in the user's home folder).
    const bool installed = QFileInfo(exeFolder + QStringLiteral("/../share/quorvel")).isDir();
    if (!installed && info.isDir() && info.isWritable())
        return WithSlash(exeFolder);
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/Quorvel");
    CreatePrivateFolder(data);
    return WithSlash(data);
}

QString FindDataFile(const QString &aRelativePath)
{
    // The order is the priority: a file in AppFolder hides one of the same name beside the
    // executable or in the share folder.
    QStringList roots{AppFolder()};
    if (QCoreApplication::instance()) {
        const QString exeFolder = QCoreApplication::applicationDirPath();
        roots << exeFolder + u'/' << exeFolder + QStringLiteral("/../share/quorvel/");
    }
    for (const QString &root : roots) {
        const QString path = root + aRelativePath;
        if (QFileInfo::exists(path))
            return QDir::cleanPath(path);
    }
    return QString();
}

QString AppTitle()
{
    return AppTitleValue();
}

void SetAppTitle(const QString &aTitle)
{
    AppTitleValue() = aTitle;
}

QString &LoggedUser()
{
    static QString value;
    return value;
}
