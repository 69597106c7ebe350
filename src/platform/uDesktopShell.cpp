#include "uDesktopShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uMessageDialogs.h"

namespace {

// The types a desktop runs rather than shows: programs, libraries, scripts, launchers and
// installers (and every type that inherits one of them).
const char *const kProgramTypes[] = {
    "application/x-executable",   "application/x-pie-executable", "application/x-sharedlib",
    "application/x-shellscript",  "application/x-desktop",        "application/x-ms-dos-executable",
    "application/x-msdownload",   "application/x-msi",            "application/x-java-archive",
    "application/vnd.appimage",   "application/x-perl",           "application/x-ruby",
    "text/x-python",              "text/x-python3",               "application/x-csh",
    "text/x-tcl",                 "application/x-object",         "application/x-core",
};

bool IsProgramType(const QMimeType &aType)
{
    for (const char *name : kProgramTypes)
        if (aType.inherits(QString::fromLatin1(name)))
            return true;
    return false;
}

void Refuse(const QString &aFile)
{
    MyException().SetiLogString(QStringLiteral("Programa não aberto - %1").arg(aFile));
    ShowMessage(QCoreApplication::translate("TDesktopShell",
                                            "O arquivo \"%1\" é um programa e não foi aberto: o Quorvel não "
                                            "executa arquivos. A pasta dele é mostrada no gerenciador de arquivos.")
                    .arg(aFile));
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(aFile).absolutePath()));
}

} // namespace

bool TDesktopShell::IsProgramFile(const QString &aFileName)
{
    const QFileInfo info(aFileName);
    if (!info.isFile())
        return false;
    QFile file(info.absoluteFilePath());
    // Unreadable: nothing can tell what it is; an executable one may still run.
    if (!file.open(QIODevice::ReadOnly))
        return info.isExecutable();
    const QByteArray head = file.read(4);
    file.close();
    if (head == QByteArray("\x7f" "ELF") || head.startsWith("#!") || head.startsWith("MZ"))
        return true;
    static const QMimeDatabase mimes;
    if (IsProgramType(mimes.mimeTypeForFile(info, QMimeDatabase::MatchDefault))
        || IsProgramType(mimes.mimeTypeForFile(info, QMimeDatabase::MatchContent)))
        return true;
    // On some mounted volumes every file carries the executable bit: with it, only a file of a
    // known document type is a document.
    return info.isExecutable() && mimes.mimeTypeForFile(info, QMimeDatabase::MatchContent).isDefault();
}

QUrl TDesktopShell::UrlFor(const QString &aTarget)
{
    const QString target = aTarget.trimmed();
    if (target.isEmpty())
        return QUrl();
    if (QFileInfo::exists(target))
        return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    // "http://...", "mailto:...", "file:///..." (a scheme of two or more letters, so a Windows
    // drive letter is not taken for one).
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch()) {
        const QUrl url(target, QUrl::TolerantMode);
        if (url.isValid())
            return url;
    }
    static const QRegularExpression mail(QStringLiteral("^[^@/\\s]+@[^@/\\s]+\\.[^@/\\s]+$"));
    if (mail.match(target).hasMatch())
        return QUrl(QStringLiteral("mailto:") + target, QUrl::TolerantMode);
    return QUrl::fromUserInput(target);
}

bool TDesktopShell::OpenTarget(const QString &aTarget)
{
    const QUrl url = UrlFor(aTarget);
    if (!url.isValid())
        return false;
    if (url.isLocalFile() && IsProgramFile(url.toLocalFile())) {
        Refuse(url.toLocalFile());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

bool TDesktopShell::StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder)
{
    if (aProgram.isEmpty())
        return false;
    QString path = aProgram;
    if (QFileInfo(path).isRelative() && !aFolder.isEmpty() && QFileInfo::exists(QDir(aFolder).filePath(path)))
        path = QDir(aFolder).filePath(path);
    const QFileInfo info(path);
    QString program;
    if (info.exists()) {
        if (IsProgramFile(info.absoluteFilePath()))
            program = info.absoluteFilePath();
    } else if (!aProgram.contains(u'/')) {
        program = QStandardPaths::findExecutable(aProgram);
    }
    if (program.isEmpty())
        return OpenTarget(info.exists() ? info.absoluteFilePath() : aProgram);
    return QProcess::startDetached(program, aArguments, aFolder);
}

void InstallDesktopServices()
{
    static TDesktopShell shell;
    static TMessageDialogs dialogs;
    TShellService::SetInstance(&shell);
    TDialogService::SetInstance(&dialogs);
}
