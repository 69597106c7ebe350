// The life of the workspace's project: naming checks, the backup and in-use companion files,
// open, create, save, close with or without saving, and delete.
//
// Saving is explicit: the project is written and the result checked before anything is freed;
// the backup made at opening stays beside the mark file until a save (or a return to the backup)
// has succeeded, so a failed write never costs what the file held.
#include "ufrmProjetos.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include <QUndoStack>
#include "ui_ufrmProjetos.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uLongText.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/uProjectUndo.h"

namespace {
const QString kSessionPrincipal = QStringLiteral("Principal");

// A mark file that holds no mark, no note and no description (a missing one too).
bool MarkFileEmpty(const QString &aFile)
{
    if (!QFileInfo::exists(aFile))
        return true;
    TMarkProject project(aFile, TMarkProject::paReadOnly);
    project.MFread();
    return !project.LoadFailed() && project.iCountMarks() == 0 && project.iCountNotes() == 0
           && project.iText().join(QString()).trimmed().isEmpty();
}

// Whether a mark file reads whole (as a project).
bool MarkFileReads(const QString &aFile)
{
    TMarkProject project(aFile, TMarkProject::paReadOnly);
    project.MFread();
    return !project.LoadFailed();
}

QString FolderOf(const QString &aPath)
{
    return AdjustTrailingChar(QFileInfo(aPath).absolutePath(), u'/', true);
}

// What the user is told when the file held names that differ only in letter case: which
// entities the project took under new names, before anything is saved.
QString NameRepairsMessage(const QList<TNameRepair> &aRepairs)
{
    constexpr int kShown = 15;
    QStringList lines;
    for (const TNameRepair &r : aRepairs) {
        if (lines.size() == kShown) {
            lines << TfrmProjetos::tr("… e mais %1.").arg(aRepairs.size() - kShown);
            break;
        }
        switch (r.Kind) {
        case TNameRepair::nrMark: lines << TfrmProjetos::tr("marca \"%1\" → \"%2\"").arg(r.OldName, r.NewName); break;
        case TNameRepair::nrGroup: lines << TfrmProjetos::tr("grupo \"%1\" → \"%2\"").arg(r.OldName, r.NewName); break;
        case TNameRepair::nrNote: lines << TfrmProjetos::tr("nota \"%1\" → \"%2\"").arg(r.OldName, r.NewName); break;
        case TNameRepair::nrLink:
            lines << TfrmProjetos::tr("link \"%1\" da nota \"%2\" → \"%3\"").arg(r.OldName, r.Note, r.NewName);
            break;
        }
    }
    return TfrmProjetos::tr("Este projeto guarda nomes que diferem só em letras maiúsculas e minúsculas, que o "
                            "arquivo não distingue. Para que nada se perca, estes foram renomeados:")
           + u'\n' + lines.join(u'\n') + u'\n'
           + TfrmProjetos::tr("Os novos nomes serão gravados quando o projeto for salvo; até lá o arquivo continua "
                              "como estava.");
}
}

bool TfrmProjetos::CheckAndCreateProject()
{
    // A sync tool's conflict copy is never anyone's project: it is shown as a layer.
    if (IsConflictCopyName(FOpen->MarkFileName())) {
        ShowMessage(ConflictCopyRefusalText(FOpen->MarkFileName()));
        return false;
    }
    switch (CheckMarkFileName(FOpen->MarkFileName(), LoggedUser())) {
    case mncInconsistent:
        ShowMessage(tr("Inconsistencia encontrada no nome do projeto."));
        return false;
    case mncNotOwner:
        ShowMessage(tr("Este arquivo não pertence ao usuário logado."));
        return false;
    case mncOk:
        break;
    }
    // A backup beside the file: it is open for editing, or a run ended without closing it.
    if (QFileInfo::exists(BackupFileName(FOpen->MarkFileName()))) {
        if (TFileLock::IsHeldElsewhere(BackupFileName(FOpen->MarkFileName()))) {
            ShowMessage(tr("Este projeto está aberto para edição em outra janela do Quorvel."));
            return false;
        }
        UpdateStaleBackupPanel();
        return false;
    }
    if (!FindInUseMarker(FOpen->MarkFileName()).isEmpty()) {
        ShowMessage(tr("Este arquivo está sendo usado por outro programa."));
        return false;
    }
    if (FOpen->Project())
        return false;
    // A save killed in the middle left its temporary file beside the project: it goes now.
    for (const QString &leftover : RemoveLeftoverSaveFiles(FOpen->MarkFileName()))
        MyException().SetiLogString(QStringLiteral("Projetos - arquivo temporário de gravação removido - %1").arg(leftover));
    if (QFileInfo::exists(FOpen->MarkFileName())) {
        QString error;
        if (!CopyFileAtomic(FOpen->MarkFileName(), BackupFileName(FOpen->MarkFileName()), &error)) {
            ShowMessage(tr("Não foi possível fazer a cópia de segurança do projeto, por isso ele não foi aberto.\n%1")
                            .arg(error));
            return false;
        }
    }
    if (QFileInfo::exists(BackupFileName(FOpen->MarkFileName())))
        FBackupLock.Acquire(BackupFileName(FOpen->MarkFileName()), 0);
    FDiskStamp = TMarkFileStamp::Take(FOpen->MarkFileName());
    FOpen->SetProject(std::make_unique<TMarkProject>(FOpen->MarkFileName(), TMarkProject::paExplicitSave));
    return true;
}

bool TfrmProjetos::OpenProject(const QString &aMarkFile)
{
    if (FOpen->Project() && !CloseProject(true, true))
        return false;
    FOpen->SetMarkFileName(aMarkFile);
    FProject->HideStaleBackup();
    if (!CheckAndCreateProject())
        return false;

    const QString folder = FolderOf(aMarkFile);
    FProject->SetProjectName(QFileInfo(aMarkFile).fileName());
    FOpen->ReadProject();
    if (FOpen->Project()->LoadFailed()) {
        // Nothing of the file is lost: it is never written, and its backup goes.
        FOpen->SetProject(nullptr);
        FBackupLock.Release();
        QFile::remove(BackupFileName(aMarkFile));
        FProject->SetProjectName(QString());
        SetStatusNone(wssStatus);
        ProjectButtons(QStringLiteral("None"));
        ShowMessage(tr("O arquivo do projeto não pôde ser lido; ele não foi aberto e continua como estava."));
        return false;
    }
    if (const QList<TNameRepair> &repairs = FOpen->Project()->NameRepairs(); !repairs.isEmpty()) {
        MyException().SetiLogString(
            QStringLiteral("Projetos - nomes repetidos renomeados ao abrir - %1 - %2").arg(aMarkFile).arg(repairs.size()));
        ShowMessage(NameRepairsMessage(repairs));
    }
    const QString ext = FOpen->Project()->iMediaFileExt();
    const QString media = MediaFileFor(aMarkFile, ext);
    if (!QFileInfo::exists(media)) {
        ShowMessage(tr("Arquivo de mídia correspondente não encontrado."));
        FProject->SetProjectName(QString());
        FreeProject(false);
        SetStatusNone(wssStatus);
        ProjectButtons(QStringLiteral("None"));
        return false;
    }
    if (FPlayer) {
        FPlayer->SetVideoVisible(IsVideoFile(media));
        FPlayer->PlayAndPause(media);
        for (int i = 0; i < FOpen->Project()->iCountGroups(); ++i) {
            const TMarkGroup *group = FOpen->Project()->MarkGroupAt(i);
            if (group && group->iDefault() && !group->isDeleted()) {
                FPlayer->PlayGroup(group->iName());
                FPlayer->SeekToTrecho(0);
            }
        }
    }
    LoadProjectControls();
    ShowProjectFolder(folder);
    ShowMediaExt(ext);
    if (FOpen->ChosenFile().isEmpty())
        FOpen->SetChosenFile(media);
    ShowButtonCaption(MediaBaseName(aMarkFile));
    SetStatusOpen(wssStatus);
    ProjectButtons(QStringLiteral("Edit"));
    return true;
}

void TfrmProjetos::LoadProjectControls()
{
    ClearControls(QStringLiteral("ProjectALL"));
    ClearControls(QStringLiteral("MarkAll"));
    ClearControls(QStringLiteral("PointNoteAll"));
    TMarkProject &project = *FOpen->Project();
    const bool hasMarks = project.iCountMarks() > 0;
    const bool hasNotes = project.iCountNotes() > 0;
    // A project without marks or notes yet is open for editing too: its first mark can be made,
    // and a double-click in the file list cannot give it another media's name.
    {
        FProject->SetProjectName(project.GetMarkFileName());
        FProject->ShowProjectText(project.iText().join(u'\n'));
        ShowMediaExt(project.iMediaFileExt());
        SetStatusOpen(wssProject);
    }
    if (hasMarks) {
        FMarks->MarkGridPutAll();
        FMarks->GroupsShow();
        SetStatusOpen(wssMark);
    }
    if (hasNotes) {
        FPointNote->PointNoteGridPutAll(project);
        SetStatusOpen(wssPointNote);
    }
    emit ProjectLoaded();
}

bool TfrmProjetos::PutProjectFields()
{
    // The media fields are given once, when the project is created; afterwards they stay what
    // the file says, whatever the file list showed meanwhile.
    TMarkProject &project = *FOpen->Project();
    if (project.iMediaFileName().isEmpty() && project.iMediaFileExt().isEmpty()) {
        const QString name = FProject->ProjectName();
        const qsizetype at = name.indexOf(u'@');
        project.setiMediaFileName(at >= 0 ? name.left(at) : name);
        project.setiMediaFileExt(FOpen->MediaExt());
        project.setiMediaFilePath(FOpen->Folder());
    }
    // A long line shown cut into pieces: the project keeps its own text unless the user edited it.
    if (QString typed; FProject->TypedProjectText(typed))
        project.PutText(typed.split(u'\n'));
    return WriteProject(tr("Salvar"));
}

// Writes the project and tells the user when the file could not be saved.
bool TfrmProjetos::WriteProject(const QString &aWhat)
{
    if (!SettleDiskChange())
        return false;
    const TSaveResult result = FOpen->Save();
    if (result) {
        FDiskStamp = TMarkFileStamp::Take(FOpen->MarkFileName());
        return true;
    }
    const QString reason = result.Error();
    MyException().SetiLogString(QStringLiteral("Projetos - %1 - %2 - %3").arg(aWhat, FOpen->MarkFileName(), reason));
    ShowMessage(tr("Não foi possível gravar o projeto %1.\n%2\nO projeto continua aberto e a cópia de segurança "
                   "foi mantida.")
                    .arg(FOpen->MarkFileName(), reason));
    return false;
}

// Frees the project (written first when aSave) and settles the backup: after "Fechar sem salvar"
// the mark file returns to it (or is deleted when the project had no content), then it is
// removed. False when the write or the return to the backup failed; the backup then stays.
bool TfrmProjetos::FreeProject(bool aSave)
{
    if (!FOpen->Project())
        return true;
    const QString markFile = FOpen->Project()->MarkFileName();
    // "Fechar sem salvar" returns the file to its backup (its state at opening); only a project
    // that was still empty then (no mark, no note, no description) is deleted instead.
    const bool stillEmpty = FCloseNoSave && MarkFileEmpty(BackupFileName(markFile));
    bool ok = true;
    if (aSave)
        ok = WriteProject(tr("Fechar"));
    if (!ok)
        return false;
    FOpen->SetProject(nullptr); // opened for explicit saves: freeing writes nothing
    emit ProjectFreed();

    const QString backup = BackupFileName(markFile);
    if (FCloseNoSave && QFileInfo::exists(backup)) {
        QString error;
        if (!stillEmpty) {
            ok = CopyFileAtomic(backup, markFile, &error);
        } else {
            QFile file(markFile);
            ok = !file.exists() || file.remove();
            error = file.errorString();
        }
        if (!ok) {
            MyException().SetiLogString(QStringLiteral("Não foi possível limpar MMRK - %1").arg(error));
            ShowMessage(tr("Não foi possível devolver o projeto ao estado em que foi aberto: %1\nA cópia de "
                           "segurança foi mantida em %2.")
                            .arg(error, backup));
        }
    }
    if (ok)
        FBackupLock.Release();
    if (ok && QFileInfo::exists(backup) && !QFile::remove(backup))
        MyException().SetiLogString(QStringLiteral("Não foi possível limpar MMRK - %1").arg(backup));
    ClearControls(QStringLiteral("ProjectALL"));
    ClearControls(QStringLiteral("MarkAll"));
    ClearControls(QStringLiteral("PointNoteAll"));
    return ok;
}

bool TfrmProjetos::CloseProject(bool aSave, bool aClear)
{
    if (!FOpen->Project())
        return true;
    if (aSave && !PutProjectFields())
        return false;
    if (!FreeProject(false)) {
        MyException().SetiLogString(QStringLiteral("Erro ao liberar MMRK File"));
        if (FOpen->Project())
            return false;
    }
    if (aClear) {
        ClearControls(QStringLiteral("ProjectAll"));
        ClearControls(QStringLiteral("MarkAll"));
        ClearControls(QStringLiteral("PointNoteAll"));
        for (TWsStatusSet set : {wssStatus, wssProject, wssMark, wssPointNote})
            SetStatusClosed(set);
        ProjectButtons(QStringLiteral("None"));
        if (FPlayer)
            FPlayer->TakeBackFolderMode();
    }
    return true;
}

bool TfrmProjetos::ReopenProject()
{
    return OpenProject(FOpen->MarkFileName());
}

void TfrmProjetos::ShowProjectClosedState(const QString &aReason)
{
    ClearControls(QStringLiteral("ProjectAll"));
    ClearControls(QStringLiteral("MarkAll"));
    ClearControls(QStringLiteral("PointNoteAll"));
    for (TWsStatusSet set : {wssStatus, wssProject, wssMark, wssPointNote})
        SetStatusClosed(set);
    ProjectButtons(QStringLiteral("None"));
    MarkButtons(QStringLiteral("None"));
    PointNoteButtons(QStringLiteral("None"));
    if (!aReason.isEmpty())
        ShowMessage(aReason);
}

bool TfrmProjetos::ProjectSave()
{
    if (!FOpen->Project())
        return false;
    // The project saved is read again: what can be undone stays (when every step finds its
    // entities by name), and the state saved is the clean one.
    TProjectUndo *undo = FTimeline ? FTimeline->Undo() : nullptr;
    if (undo)
        undo->KeepAcrossReset(undo->AllNamed());
    const bool saved = CloseProject(true, false);
    const bool reopened = saved && ReopenProject();
    if (undo) {
        undo->KeepAcrossReset(false);
        if (reopened)
            undo->Stack()->setClean();
        else if (saved)
            undo->Stack()->clear();
    }
    if (!saved)
        return false;
    if (!reopened) {
        ShowProjectClosedState(tr("O projeto foi salvo, mas não pôde ser aberto novamente para edição. Abra-o "
                                  "outra vez pela lista de arquivos ou de projetos encontrados."));
        return false;
    }
    if (FOpen->LastMarkIni() != -1) {
        FMarks->SetMarkStart(FOpen->LastMarkIni());
        FMarks->SetMarkEnd(FOpen->LastMarkFim());
    }
    if (FOpen->LastPointNoteIni() != -1)
        FPointNote->MoveNoteBar(FOpen->LastPointNoteIni());
    if (iStatusMark().Has(mmrkAberto)) {
        MarkButtons(QStringLiteral("None"));
        SetStatusModified(wssMark, false);
        SetStatusClosed(wssMark);
    }
    if (iStatusPointNote().Has(mmrkAberto)) {
        PointNoteButtons(QStringLiteral("None"));
        SetStatusModified(wssPointNote, false);
        SetStatusClosed(wssPointNote);
    }
    return true;
}

void TfrmProjetos::ProjectCloseSave()
{
    if (!CloseProject(true, true))
        return;
    FOpen->ForgetLastPositions();
}

void TfrmProjetos::ProjectCloseNoSave()
{
    FCloseNoSave = true;
    const bool closed = CloseProject(false, true);
    FCloseNoSave = false;
    if (closed)
        FOpen->ForgetLastPositions();
}

void TfrmProjetos::ProjectCreate()
{
    if (iStatus().Has(mmrkAberto) && FOpen->Project()) {
        if (FOptions->ProjectSaveAlways() && !WriteProject(tr("Criar")))
            return;
        if (!FreeProject(false))
            return;
        for (TWsStatusSet set : {wssStatus, wssProject, wssMark, wssPointNote})
            SetStatusClosed(set);
    }
    FOpen->SetMarkFileName(FOpen->Folder() + FProject->ProjectName());
    if (!CheckAndCreateProject())
        return;
    SetStatusOpen(wssProject);
    if (!ProjectSave()) {
        // Nothing could be written: the project is dropped and the media can be tried again.
        FOpen->SetProject(nullptr);
        SetStatusClosed(wssProject);
        ProjectButtons(QStringLiteral("Create"));
        return;
    }
    ProjectButtons(QStringLiteral("New"));
    if (FPlayer)
        FPlayer->PutFolderModeAside();
}

void TfrmProjetos::ProjectDelete()
{
    if (!FOpen->Project())
        return;
    const TQuestionGuard question(this, *FOpen);
    if (!TDialogService::Instance().Ask(this, AppTitle(), tr("Tem certeza que deseja apagar o projeto?"))
        || !question.Holds())
        return;
    const QString markFile = FOpen->Project()->MarkFileName();
    FreeProject(false);
    QFile file(markFile);
    if (file.exists() && !file.remove())
        ShowMessage(tr("Não foi possível apagar o arquivo do projeto %1: %2").arg(markFile, file.errorString()));
    QFile::remove(BackupFileName(markFile));
    ClearControls(QStringLiteral("ProjectAll"));
    ClearControls(QStringLiteral("MarkAll"));
    ClearControls(QStringLiteral("PointNoteAll"));
    for (TWsStatusSet set : {wssStatus, wssProject, wssMark, wssPointNote})
        SetStatusClosed(set);
    ProjectButtons(QStringLiteral("None"));
    if (FPlayer)
        FPlayer->SetFolderMode(FOptions->PlayerTocar());
}

void TfrmProjetos::SetProjectFileFields(const QString &aFolder, const QString &aProjectName, const QString &aMediaExt)
{
    ShowProjectFolder(aFolder);
    FProject->SetProjectName(aProjectName);
    ShowMediaExt(aMediaExt);
}

void TfrmProjetos::ShowButtonCaption(const QString &aBaseName)
{
    const TWorkspaceHost &host = TWorkspaceHost::Instance();
    if (host.ChangeButtonCaption && aBaseName != FOldName)
        host.ChangeButtonCaption(kSessionPrincipal, FOldName, aBaseName, aBaseName);
    FOldName = aBaseName;
}

void TfrmProjetos::ShowProjectFolder(const QString &aFolder)
{
    FOpen->SetFolder(aFolder);
    FProject->ShowFolder(FOpen->Folder());
}

void TfrmProjetos::ShowMediaExt(const QString &aExt)
{
    FOpen->SetMediaExt(aExt);
    FProject->ShowMediaExt(aExt);
}

void TfrmProjetos::OpenFoundProject(int aRow)
{
    if (aRow < 1)
        return;
    const QString name = FProject->FoundProjectName(aRow);
    if (name.isEmpty())
        return;
    const QString path = FOpen->Folder() + name;
    if (QFileInfo::exists(path))
        OpenProject(path);
}

void TfrmProjetos::UpdateStaleBackupPanel()
{
    const bool stale = !FOpen->Project() && !FOpen->MarkFileName().isEmpty() && QFileInfo::exists(BackupFileName(FOpen->MarkFileName()))
                       && !TFileLock::IsHeldElsewhere(BackupFileName(FOpen->MarkFileName()))
                       && FindInUseMarker(FOpen->MarkFileName()).isEmpty();
    QString text;
    if (stale) {
        // Which copy to keep: the newer one, unless it does not read whole.
        const QFileInfo mark(FOpen->MarkFileName());
        const QFileInfo backup(BackupFileName(FOpen->MarkFileName()));
        const bool markReads = mark.exists() && MarkFileReads(FOpen->MarkFileName());
        const bool backupReads = MarkFileReads(backup.filePath());
        const bool markNewer = mark.exists() && mark.lastModified() >= backup.lastModified();
        const QLocale locale;
        text = tr("O projeto %1 tem uma cópia de segurança deixada por uma execução que não terminou normalmente. "
                  "Enquanto ela existir o projeto não pode ser editado.")
                   .arg(mark.fileName());
        text += u'\n'
                + (mark.exists() ? tr("Arquivo do projeto: gravado em %1; %2.")
                                       .arg(locale.toString(mark.lastModified(), QLocale::ShortFormat),
                                            markReads ? tr("lê-se por inteiro") : tr("não pôde ser lido por inteiro"))
                                 : tr("Arquivo do projeto: não existe."));
        text += u'\n'
                + tr("Cópia de segurança: gravada em %1; %2.")
                      .arg(locale.toString(backup.lastModified(), QLocale::ShortFormat),
                           backupReads ? tr("lê-se por inteiro") : tr("não pôde ser lida por inteiro"));
        const bool keepMark = markReads && (markNewer || !backupReads);
        text += u'\n'
                + (keepMark ? tr("Recomendado: \"Descartar a cópia\", pois o arquivo do projeto é o mais novo.")
                            : tr("Recomendado: \"Restaurar a cópia\", pois ela é a mais nova ou o arquivo do projeto "
                                 "não pode ser lido."));
    }
    FProject->ShowStaleBackup(text, stale);
    if (stale)
        ui->pgcEdit->setCurrentWidget(ui->tsProjetos);
}

bool TfrmProjetos::RestoreStaleBackup(const QString &aMarkFile)
{
    QPointer<TfrmProjetos> self(this); // the question's event loop may close the window
    const QString backup = BackupFileName(aMarkFile);
    if (aMarkFile.isEmpty() || !QFileInfo::exists(backup) || (FOpen->Project() && FOpen->Project()->MarkFileName() == aMarkFile))
        return false;
    if (!TDialogService::Instance().Ask(this, AppTitle(),
                                        tr("Restaurar a cópia de segurança sobre o arquivo do projeto? O que foi "
                                           "gravado no projeto depois dela será perdido.")) || !self)
        return false;
    QString error;
    if (!CopyFileAtomic(backup, aMarkFile, &error)) {
        ShowMessage(tr("Não foi possível restaurar a cópia de segurança: %1").arg(error));
        return false;
    }
    QFile::remove(backup);
    UpdateStaleBackupPanel();
    // The question is answered: the project opens.
    OpenProject(aMarkFile);
    return true;
}

bool TfrmProjetos::DiscardStaleBackup(const QString &aMarkFile)
{
    QPointer<TfrmProjetos> self(this); // the question's event loop may close the window
    const QString backup = BackupFileName(aMarkFile);
    if (aMarkFile.isEmpty() || !QFileInfo::exists(backup) || (FOpen->Project() && FOpen->Project()->MarkFileName() == aMarkFile))
        return false;
    if (!TDialogService::Instance().Ask(this, AppTitle(),
                                        tr("Descartar a cópia de segurança? O arquivo do projeto fica como está.")) || !self)
        return false;
    QFile file(backup);
    if (!file.remove()) {
        ShowMessage(tr("Não foi possível apagar a cópia de segurança: %1").arg(file.errorString()));
        return false;
    }
    UpdateStaleBackupPanel();
    OpenProject(aMarkFile);
    return true;
}
