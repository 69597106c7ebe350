// Files handed to the program open in the project workspace: the workspace is opened (as the
// welcome screen's "Projetos" does) or shown, and acts as a double-click on the file.
#include <QCoreApplication>
#include <QPushButton>
#include <QFileInfo>

#include "common/uDialogService.h"
#include "common/uProgramState.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmPrincipalSessions.h"
#include "shell/uShellRegistry.h"
#include "shell/uShellTrace.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"

namespace {
void OpenFileInWorkspace(const QString &aFileName)
{
    if (!IsLogged()) {
        ShellTrace(QStringLiteral("open file: nobody logged in: ") + aFileName);
        ShowMessage(QCoreApplication::translate("TShellOpenFile", "Entre no sistema para abrir %1.").arg(aFileName));
        return;
    }
    TfrmPrincipal *main = frmPrincipal;
    if (!frmProjetos() && main) {
        // The welcome screen opens the workspace and gives it its session button.
        if (auto *welcome = main->findChild<TfrmApresenta2 *>(); welcome && welcome->btnProjetos)
            welcome->btnProjetos->click();
    } else if (main && main->SessionManager()) {
        TWinSessionManager *sessions = main->SessionManager();
        sessions->ButtonShow(QStringLiteral("Principal"), sessions->FindButtonByID(QStringLiteral("Principal"), 1));
    }
    if (!frmProjetos()) {
        ShellTrace(QStringLiteral("open file: no workspace: ") + aFileName);
        return;
    }
    frmProjetos()->OpenFileFromShell(aFileName);
}
}

void RegisterWorkspaceOpenFile(TShellRegistry &aRegistry)
{
    aRegistry.OpenFile = OpenFileInWorkspace;
}
