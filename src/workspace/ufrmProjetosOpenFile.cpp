// A media or mark file handed to the program (command line, or a later start that passed it on):
// the workspace browses to its folder, selects it and acts as the double-click in the file list.
#include "ufrmProjetos.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include "common/uDialogService.h"
#include "project/uMarks.h"
#include "ui_ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"

void TfrmProjetos::OpenFileFromShell(const QString &aFileName)
{
    const QFileInfo info(aFileName);
    if (!info.isFile()) {
        ShowMessage(tr("O arquivo %1 não existe.").arg(aFileName));
        return;
    }
    const QString path = info.absoluteFilePath();
    if (iStatusProject().Has(mmrkAberto)) {
        if (FOpen->Project() && (FOpen->Project()->MarkFileName() == path || FOpen->ChosenFile() == path))
            return;
        ShowMessage(tr("Feche o projeto aberto antes de abrir %1.").arg(path));
        return;
    }
    ui->pgcBrowser->setCurrentIndex(0);
    ui->pgcEdit->setCurrentIndex(0);
    if (!FFolderBrowser->SetFolder(info.absolutePath()))
        return;
    // The player gets the folder's list in order: the double-click waits until it is read.
    auto open = [this, path, name = info.fileName()] {
        FFiles->SelectFile(name);
        FFiles->SetFileNameText(name);
        FFiles->OpenChosenFile(path);
    };
    if (FFiles->FolderLoaded() && FFiles->Folder() == info.absolutePath()) {
        open();
        return;
    }
    auto *connection = new QMetaObject::Connection;
    *connection = connect(FFiles, &TFilesPanel::FolderLoadedChanged, this, [this, connection, open, info] {
        if (FFiles->Folder() != info.absolutePath())
            return;
        disconnect(*connection);
        delete connection;
        open();
    });
}
