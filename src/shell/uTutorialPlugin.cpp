// Plugs the project-creation tutorial into the welcome screen's "Como criar um projeto" and the
// program update into the about box's "Atualizar".
#include <QComboBox>
#include <QPushButton>

#include "platform/uUpdateWizard.h"
#include "playback/ufrmWizardProjetoCreate.h"
#include "uFrmSobre.h"
#include "uShellRegistry.h"
#include "ufrmApresentaQuorvel.h"
#include "ufrmPrincipalQuorvel.h"

void RegisterTutorialAndUpdate(TShellRegistry &aRegistry)
{
    aRegistry.CreateTutorial = [](QWidget *aOwner) -> QWidget * { return StartProjectTutorial(aOwner); };

    TTutorialHost &host = TTutorialHost::Instance();
    host.Workspace = [] {
        const TShellRegistry &registry = TShellRegistry::Instance();
        return registry.Workspace ? registry.Workspace() : nullptr;
    };
    // "Projetos" shows the existing workspace or creates it.
    host.ShowWorkspace = [] {
        if (frmApresenta2)
            frmApresenta2->btnProjetos->click();
    };
    host.OpenWorkspace = host.ShowWorkspace;
    host.LangIndex = [] {
        if (frmApresenta2)
            return frmApresenta2->cbbLanguage->currentIndex();
        if (auto *main = qobject_cast<TfrmPrincipalQuorvel *>(frmPrincipal.data()))
            return main->iLangIndex();
        return 0;
    };

    TFrmSobre1::UpdateHandler() = [](TFrmSobre1 *aBox) { ShowUpdateWizard(aBox); };
}
