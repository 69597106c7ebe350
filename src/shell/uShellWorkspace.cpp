// The project workspace plugs into the shell: the welcome screen creates it through the registry,
// and the workspace reaches the main window (user folder, window button captions) through its host.
#include "shell/uFrmPrincipal.h"
#include "shell/uShellRegistry.h"
#include "shell/uShellTrace.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosPlayer.h"

void RegisterWorkspaceWindows(TShellRegistry &aRegistry)
{
    InstallWorkspacePlayer();
    TWorkspaceHost &host = TWorkspaceHost::Instance();
    host.ChangeButtonCaption = [](const QString &aSession, const QString &aOldCaption, const QString &aNewCaption,
                                  const QString &aNewHint) {
        if (frmPrincipal)
            frmPrincipal->ChangeButtonCaption(aSession, aOldCaption, aNewCaption, aNewHint);
    };
    host.Trace = ShellTrace;
    aRegistry.CreateWorkspace = [](QWidget *aOwner) -> QWidget * { return new TfrmProjetos(aOwner); };
    aRegistry.Workspace = []() -> QWidget * { return frmProjetos().data(); };
    aRegistry.BeforeLogout.append([] {
        if (frmProjetos())
            frmProjetos()->ProjectCloseSave();
    });
}
