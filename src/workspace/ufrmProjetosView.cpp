// The read-only view of a linked project: the mark file a link points to is opened through a
// copy, so its marks can be offered in the link window, and the copy goes when the view is freed.
// Companion files beside the linked mark file while the view lives: the in-use marker ".jv001"
// (the copy actually read) and, when nobody had the file open for editing, a backup ".jBKP"
// made by the view itself. Both are removed by FreeViewProject; a backup made by someone else
// stays.
#include "ufrmProjetos.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uNoteLinkRules.h"
#include "workspace/core/uReaderProjects.h"
#include "workspace/ufrmReader.h"
#include "workspace/ufrmSlideView.h"

bool TfrmProjetos::IsAFolderSlideValid(const QString &aFolder) const
{
    return ::IsAFolderSlideValid(aFolder);
}

void TfrmProjetos::DoJumpFolder(const QString &aFolder)
{
    TfrmSlideView view(this);
    view.SetiCaption(aFolder);
    view.SetiFolder(aFolder);
    view.exec();
}

void TfrmProjetos::DoJumpMark(const QString &aLink, const QString &aMarca)
{
    // A new reader each time: the one open (and its working copies) goes first. Folder links
    // followed inside the reader open the slide view as here.
    ReaderFolderJump() = [workspace = QPointer<TfrmProjetos>(this)](const QString &aFolder) {
        if (workspace)
            workspace->DoJumpFolder(aFolder);
    };
    const int language = QLocale().language() == QLocale::English ? 1 : 0;
    StartReader(aLink, aMarca, language);
}

void TfrmProjetos::OpenViewProject(const QString &aMarkFile)
{
    if (FOpen->ViewProject())
        FreeViewProject(false);
    FOpen->SetViewName(aMarkFile);
    if (!CheckAndCreateView())
        return;
    FOpen->ViewProject()->MFread();
    FOpen->ViewProject()->GetMarcas();
    if (FOpen->ViewProject()->LoadFailed()
        || !QFileInfo::exists(ViewProjectMediaFile(aMarkFile, FOpen->ViewProject()->iMediaFileExt()))) {
        ShowMessage(tr("Arquivo de mídia correspondente não encontrado."));
        FreeViewProject(false);
    }
}

bool TfrmProjetos::CheckAndCreateView()
{
    FOpen->ViewFilesToDelete().clear();
    const QString markFile = FOpen->ViewName();
    if (IsConflictCopyName(markFile)) {
        ShowMessage(ConflictCopyRefusalText(markFile));
        return false;
    }
    // Anybody's project can be viewed: only the consistency of the name is checked.
    if (CheckMarkFileName(markFile, MarkFileOwner(markFile)) == mncInconsistent) {
        ShowMessage(tr("Inconsistencia encontrada no nome do projeto."));
        return false;
    }
    if (!QFileInfo::exists(markFile))
        return false;
    const QString backup = BackupFileName(markFile);
    const bool openForEditing = QFileInfo::exists(backup);
    // Viewed or read somewhere else already.
    if (!FindInUseMarker(markFile).isEmpty())
        return false;
    const QString copy = InUseMarkerName(markFile, 1);
    if (openForEditing) {
        FOpen->SetViewNameOpened(copy);
        FOpen->ViewFilesToDelete() << copy;
    } else {
        QString error;
        // On record before it exists: a run killed meanwhile leaves nothing unknown behind.
        Reader::RecordCopy(backup);
        if (!CopyFileAtomic(markFile, backup, &error)) {
            Reader::ForgetCopies({backup});
            MyException().SetiLogString(QStringLiteral("frmProjetos - CheckAndCreateView - %1 - %2").arg(backup, error));
            return false;
        }
        FOpen->SetViewNameOpened(copy);
        FOpen->ViewFilesToDelete() << backup << copy;
    }
    if (FOpen->ViewProject())
        return false;
    QString error;
    Reader::RecordCopy(FOpen->ViewNameOpened());
    if (!CopyFileAtomic(backup, FOpen->ViewNameOpened(), &error)) {
        MyException().SetiLogString(
            QStringLiteral("frmProjetos - CheckAndCreateView - %1 - %2").arg(FOpen->ViewNameOpened(), error));
        FreeViewProject(false);
        return false;
    }
    FOpen->SetViewProject(std::make_unique<TMarkProject>(FOpen->ViewNameOpened(), TMarkProject::paReadOnly));
    return true;
}

void TfrmProjetos::FreeViewProject(bool aSave)
{
    // The view never writes: it is opened read-only, whatever aSave says.
    Q_UNUSED(aSave);
    FOpen->SetViewProject(nullptr);
    QStringList removed;
    for (const QString &file : std::as_const(FOpen->ViewFilesToDelete())) {
        if (QFileInfo::exists(file) && !QFile::remove(file))
            MyException().SetiLogString(QStringLiteral("frmProjetos - FreeViewProject - %1").arg(file));
        else
            removed << file;
    }
    Reader::ForgetCopies(removed);
    FOpen->ViewFilesToDelete().clear();
}
