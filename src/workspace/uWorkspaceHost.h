#pragma once

#include <functional>

#include <QPointer>
#include <QString>

class TfrmProjetos;

// What the workspace needs from the main window, which lives in a layer above it: the shell
// fills these when it registers the workspace (uShellWorkspace.cpp); tests fill them directly.
struct TWorkspaceHost
{
    // Renames a window button of a session (session, old caption, new caption, new hint).
    std::function<void(const QString &aSession, const QString &aOldCaption, const QString &aNewCaption,
                       const QString &aNewHint)>
        ChangeButtonCaption;
    // Tells a step of the workspace to the tests that run the program (the shell's trace on
    // standard error); empty: nothing is told.
    std::function<void(const QString &aText)> Trace;

    static TWorkspaceHost &Instance();
};

// The program's workspace window (at most one); set while it lives.
QPointer<TfrmProjetos> &frmProjetos();
