#pragma once

#include <QString>
#include <QStringList>

// Opens documents and addresses, and starts programs. The platform layer installs the desktop
// implementation at start (until then every request fails and is logged); tests install a
// recorder. Never passes text through a shell.
class TShellService
{
public:
    virtual ~TShellService() = default;
    // Opens a document, folder, web or mail address with the associated program. A file that is
    // itself a program is never run (the desktop shell refuses it).
    virtual bool OpenTarget(const QString &aTarget) = 0;
    // Starts aProgram detached with aArguments in aFolder (empty: current folder). When aProgram
    // is a document rather than a program, it opens with its associated program.
    virtual bool StartProgram(const QString &aProgram, const QStringList &aArguments, const QString &aFolder) = 0;

    static TShellService *Instance();
    static void SetInstance(TShellService *aService); // not owned
};
