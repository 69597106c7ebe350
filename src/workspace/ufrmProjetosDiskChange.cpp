// A mark file changed by another program while the workspace has it open: before a save the
// user chooses between the file's version and the window's.
#include "ufrmProjetos.h"

#include <QFile>
#include <QFileInfo>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "project/uMarks.h"
#include "workspace/core/uMarkFileRules.h"

namespace {
enum TDiskChoice { dcReload = 0, dcKeepBoth = 1, dcOverwrite = 2 };
}

bool TfrmProjetos::SettleDiskChange()
{
    // Only another version of the project is a question: a file that went away is simply written
    // again, and a folder or device in its place makes the save fail with the system's reason.
    TMarkProject *project = FOpen->Project();
    const QString markFile = FOpen->MarkFileName();
    if (!project || !QFileInfo(markFile).isFile() || !FDiskStamp.ChangedOnDisk())
        return true;
    MyException().SetiLogString(QStringLiteral("Projeto mudado fora da janela - %1").arg(markFile));
    const int choice = TDialogService::Instance().Choose(
        this, AppTitle(),
        tr("O arquivo do projeto %1 foi mudado por outro programa depois de aberto aqui.\n\n"
           "Recarregar: abre o arquivo como está agora; as mudanças desta janela são descartadas.\n"
           "Manter os dois: grava a versão desta janela com outro nome e abre o arquivo como está.\n"
           "Substituir: grava a versão desta janela sobre o arquivo; a mudança feita fora se perde.")
            .arg(markFile),
        {tr("Recarregar"), tr("Manter os dois"), tr("Substituir")});
    switch (choice) {
    case dcOverwrite:
        return true;
    case dcKeepBoth: {
        const QString side = TMarkFileStamp::SideFileName(markFile);
        const TSaveResult result = project->MFWriteCopy(side);
        if (!result) {
            MyException().SetiLogString(QStringLiteral("Projetos - Manter os dois - %1 - %2").arg(side, result.Error()));
            ShowMessage(tr("Não foi possível gravar a versão desta janela em %1.\n%2\nNada foi gravado; o projeto "
                           "continua aberto com as mudanças desta janela.")
                            .arg(side, result.Error()));
            return false;
        }
        ReloadFromDisk();
        ShowMessage(tr("A versão desta janela foi gravada em %1. O projeto mostra agora o arquivo como está no disco.")
                        .arg(side));
        return false;
    }
    case dcReload:
        ReloadFromDisk();
        return false;
    default:
        // Closed without a choice: nothing is written and the window keeps its changes.
        return false;
    }
}

// The window's version is dropped without touching the file; the file is opened again as it is.
void TfrmProjetos::ReloadFromDisk()
{
    const QString markFile = FOpen->MarkFileName();
    FOpen->SetProject(nullptr);
    FDiskStamp = TMarkFileStamp();
    emit ProjectFreed();
    FBackupLock.Release();
    QFile::remove(BackupFileName(markFile));
    if (!OpenProject(markFile))
        ShowProjectClosedState(QString());
}
