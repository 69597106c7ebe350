#include "uUserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

QString UserLanguageFile()
{
    // The language of messages, not of numbers: the first of the user's interface languages.
    const QStringList languages = QLocale::system().uiLanguages();
    const bool portuguese = !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Portuguese;
    return portuguese ? QStringLiteral("pt-br") : QStringLiteral("en-us");
}

bool InstallUserLanguage()
{
    if (!QCoreApplication::instance())
        return false;
    // Beside the executable (build tree), else in the installed share folder. AppFolder is not
    // asked: choosing it may create the per-user folder, and these programs write nothing there.
    const QString name = QStringLiteral("Langs/Quorvel/") + UserLanguageFile() + QStringLiteral(".qm");
    const QString exeFolder = QCoreApplication::applicationDirPath();
    QString file;
    for (const QString &root : {exeFolder + u'/', exeFolder + QStringLiteral("/../share/quorvel/")})
        if (QFileInfo::exists(root + name)) {
            file = QDir::cleanPath(root + name);
            break;
        }
    if (file.isEmpty())
        return false;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
