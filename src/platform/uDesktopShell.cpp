#include "uDesktopShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/uMessageDialogs.h"

namespace {

// An executable file is taken for a program only when it is one (a binary or a script with "#!"):
// on some mounted volumes every document carries the executable bit.
bool IsProgramFile(const QFileInfo &aInfo)
{
    if (!aInfo.isFile() || !aInfo.isExecutable())
        return false;
    QFile file(aInfo.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head == QByteArray("\x7f" "ELF") || head.startsWith("#!");
}

} // namespace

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
    return url.isValid() && QDesktopServices::openUrl(url);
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
        if (IsProgramFile(info))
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
