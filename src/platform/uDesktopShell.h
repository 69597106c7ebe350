#pragma once

#include <QUrl>

#include "common/uShellService.h"

// The desktop's shell: documents, folders, web and mail addresses open through
// QDesktopServices::openUrl with the program the desktop associates with them; programs start
// detached through QProcess::startDetached with an argument list and a working folder. No text
// ever reaches a shell as a command line.
class TDesktopShell : public TShellService
{
public:
    // A local file that is a program (IsProgramFile) is never handed to the desktop, whose
    // handler might run it: it is refused with a message and a log line, and its folder is shown
    // in the file manager.
    bool OpenTarget(const QString &aTarget) override;
    // A program (an executable file, or a name found on PATH) starts detached; anything else
    // (a document, folder or address) opens with its associated program and aArguments are
    // dropped. A relative aProgram is looked for in aFolder first.
    bool StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder) override;

    // The address a target opens as: an existing file or folder as a local file; "scheme:..." as
    // written; "name@host" as a mail address; anything else as the user would type it in a
    // browser ("www.x.com" becomes http). An empty URL for an empty target.
    static QUrl UrlFor(const QString &aTarget);
    // True for a file a desktop would run rather than show: a binary or script ("\x7fELF", "MZ",
    // "#!"), a file whose type is a program, library, script or launcher, and an executable file
    // of no known type or that cannot be read.
    static bool IsProgramFile(const QString &aFileName);
};

// Installs the desktop shell and the Widgets dialog service for the whole program (the main
// window calls it once at start).
void InstallDesktopServices();
