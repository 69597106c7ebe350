#pragma once

// The project workspace: folders and media files on the left, the player and the editors of the
// open mark project on the right. The window keeps the shared state (open project, status sets,
// last positions) and the routines every editor uses; the pages are panels of their own:
//   ufrmProjetos.cpp            creation, destruction, status sets, buttons, clearing, pages
//   ufrmProjetosLifecycle.cpp   naming checks, open, create, save, close, delete
//   ufrmProjetosOptions.cpp     "ConfigMark.ini" and the save keys
//   ufrmProjetosBrowser/Files/Project/Marks/Notes/Tracking/Config/Search.*  the panels

#include <memory>

#include <QStringList>

#include "common/uFileLock.h"
#include "widgets/ufrmBasic.h"
#include "workspace/core/uMarkFileStamp.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/uNoteLinkActions.h"

class QAction;
class QShortcut;
class TAcompanhaPanel;
class TConfigPanel;
class TFilesPanel;
class TFolderBrowserPanel;
class TLayersPanel;
class TGlobalHotKey;
class TMarkProject;
class TMarksPanel;
class TPointNotePanel;
class TProjectPanel;
class TProjectUndo;
class TSearchPanel;
class TWorkspaceOptions;
class TWorkspacePlayer;
class TTimelinePanel;
namespace Ui { class TfrmProjetosForm; }

class TfrmProjetos : public TfrmBasic, public TNoteLinkActions
{
    Q_OBJECT
public:
    explicit TfrmProjetos(QWidget *aOwner = nullptr);
    // Saves and closes an open project before anything else goes, then writes the options.
    ~TfrmProjetos() override;

    // The open project with its state; every view of it follows its signals.
    TOpenProject &Open() const { return *FOpen; }
    // The open project (none: nullptr) and the status sets.
    TMarkProject *iMarkProject() const { return FOpen->Project(); }
    TStatusMMrk iStatus() const { return FOpen->Status(wssStatus); }
    TStatusMMrk iStatusProject() const { return FOpen->Status(wssProject); }
    TStatusMMrk iStatusMark() const { return FOpen->Status(wssMark); }
    TStatusMMrk iStatusPointNote() const { return FOpen->Status(wssPointNote); }

    // The routines that change a status set (those of the open project).
    void SetStatusOpen(TWsStatusSet aSet) { FOpen->SetStatusOpen(aSet); }
    void SetStatusClosed(TWsStatusSet aSet) { FOpen->SetStatusClosed(aSet); }
    void SetStatusNone(TWsStatusSet aSet) { FOpen->SetStatusNone(aSet); }
    void SetStatusModified(TWsStatusSet aSet, bool aFlag) { FOpen->SetStatusModified(aSet, aFlag); }
    void SetStatusSaved(TWsStatusSet aSet, bool aFlag) { FOpen->SetStatusSaved(aSet, aFlag); }

    // Clears a named group of controls ("Project", "ProjectAll", "ProjectGrid", "Mark", "MarkAll",
    // "MarkGroupIns", "MarkGroups", "MarkGroupItens", "MarkMarks", "PointNote", "PointNoteIns",
    // "PointNoteLinks", "PointNoteAll", "MarksAcompanha", "PointNoteLinksAcompanha",
    // "PointNoteAllAcompanha"; letter case ignored).
    void ClearControls(const QString &aCommand);
    // Enable the buttons of one editor for a mode: "None", "New", "Edit" (projects also "Create");
    // any other text changes nothing.
    void ProjectButtons(const QString &aMode);
    void MarkButtons(const QString &aMode);
    void PointNoteButtons(const QString &aMode);

    // Project lifecycle (ufrmProjetosLifecycle.cpp).
    // Opens the mark file aMarkFile as the workspace's project (a loaded one is saved and closed
    // first). Messages tell the user why it was not opened.
    bool OpenProject(const QString &aMarkFile);
    // The file list chose a media file: folder (with trailing "/"), the name shown in the
    // project name box (the mark file's name, or the media's when it has none) and the media
    // extension without the dot.
    void SetProjectFileFields(const QString &aFolder, const QString &aProjectName, const QString &aMediaExt);
    // The file of the player's caption (full path of the file chosen in the file list).
    void SetChosenFile(const QString &aFullPath) { FOpen->SetChosenFile(aFullPath); }
    QString ChosenFile() const { return FOpen->ChosenFile(); }
    // The buttons' actions, also reached by the keys and by tests.
    void ProjectCreate();   // "Criar para o arquivo atual"
    bool ProjectSave();     // "Salvar"; false when it could not write or open again
    void ProjectCloseSave();   // "Salvar e fechar"
    void ProjectCloseNoSave(); // "Fechar sem salvar"
    void ProjectDelete();   // "Apagar"
    // Found-projects grid: opens the project of grid row aRow (from 1).
    void OpenFoundProject(int aRow);
    // A backup left behind by an earlier run blocks the mark file: restore it over the mark
    // file, or discard it, after a question. False when nothing was done.
    bool RestoreStaleBackup(const QString &aMarkFile);
    bool DiscardStaleBackup(const QString &aMarkFile);
    void OpenFileFromShell(const QString &aFileName); // a file handed to the program (ufrmProjetosOpenFile.cpp)
    // The save keys: runs "Salvar" when it is enabled.
    void HotKeySave();
    // Hides the "Pontos válidos" window of a kind ("MarkIni", "MarkFim", "PointNote").
    void ClosePontosValidos(const QString &aForm);

    // Options ("ConfigMark.ini" in the program folder, ufrmProjetosOptions.cpp): read at
    // creation (the player's volume and folder mode follow them), written when the window goes.
    TWorkspaceOptions &Options() const { return *FOptions; }
    void ConfigRead();
    void ConfigWrite();
    bool HotKeyRegistered() const;

    // Point notes and links (ufrmProjetosNotes*.cpp) and the read-only view of a linked project
    // (ufrmProjetosView.cpp): the picture-folder test, the jump handlers of folder and mark links,
    // and the view project with its companion files.
    bool IsAFolderSlideValid(const QString &aFolder) const;
    void DoJumpFolder(const QString &aFolder) override;
    void DoJumpMark(const QString &aLink, const QString &aMarca) override;
    void OpenViewProject(const QString &aMarkFile) override;
    bool CheckAndCreateView();
    void FreeViewProject(bool aSave) override;

    // Panels and player for the editors, the browser and the tracking.
    TWorkspacePlayer *Player() const { return FPlayer; }
    TFolderBrowserPanel *FolderBrowserPanel() const { return FFolderBrowser; }
    TFilesPanel *FilesPanel() const { return FFiles; }
    TProjectPanel *ProjectPanel() const { return FProject; }
    TMarksPanel *MarksPanel() const { return FMarks; }
    TPointNotePanel *PointNotePanel() const { return FPointNote; }
    TAcompanhaPanel *AcompanhaPanel() const { return FAcompanha; }
    TConfigPanel *ConfigPanel() const { return FConfig; }
    TSearchPanel *SearchPanel() const { return FSearch; }
    // The timeline under the player and the open project's undo stack (ufrmProjetosTimeline.cpp).
    TTimelinePanel *TimelinePanel() const { return FTimeline; }
    // The left page "Camadas": other people's marks of the media chosen (ufrmProjetosLayers.cpp).
    TLayersPanel *LayersPanel() const { return FLayers; }

    // The window button's caption ("Projetos" until a media file is chosen), and the media file
    // aBaseName (without folder and extension) as the new caption.
    QString ButtonCaption() const { return FOldName; }
    void ShowButtonCaption(const QString &aBaseName);

signals:
    // The project was read into the controls / freed (the editors and the tracking follow it).
    void ProjectLoaded();
    void ProjectFreed();

protected:
    void RetranslateUi() override;
    // Closing the window (its session button, the main window's close sequence, a termination
    // signal) saves and closes a loaded project first.
    void closeEvent(QCloseEvent *aEvent) override;

private:
    void pgcBrowserChange(int aIndex);
    void pgcEditChange(int aIndex);
    void SetupPlayer();
    void SetupKeys();

    // Lifecycle steps.
    bool CheckAndCreateProject();
    void LoadProjectControls();
    bool PutProjectFields();
    bool FreeProject(bool aSave);
    bool CloseProject(bool aSave, bool aClear);
    bool WriteProject(const QString &aWhat);
    bool ReopenProject();
    void ShowProjectClosedState(const QString &aReason);
    void UpdateStaleBackupPanel();
    // Before a save: true when the mark file is still the one read (or last written), or the user
    // chose to overwrite the change made on disk; false when nothing is to be written (the window
    // then shows the file's version, or keeps its changes when the question was closed).
    // ufrmProjetosDiskChange.cpp
    bool SettleDiskChange();
    void ReloadFromDisk();
    // The project's folder (with a trailing "/") and media extension, kept by the open project and
    // shown on the page "Projetos".
    void ShowProjectFolder(const QString &aFolder);
    void ShowMediaExt(const QString &aExt);

    const std::unique_ptr<Ui::TfrmProjetosForm> ui;
    TOpenProject *FOpen = nullptr; // owned (child)
    bool FCloseNoSave = false;     // only while "Fechar sem salvar" runs
    QString FOldName;              // caption of the window button
    TFolderBrowserPanel *FFolderBrowser = nullptr;
    TFilesPanel *FFiles = nullptr;
    TProjectPanel *FProject = nullptr;
    TMarksPanel *FMarks = nullptr;
    TPointNotePanel *FPointNote = nullptr;
    TAcompanhaPanel *FAcompanha = nullptr;
    TConfigPanel *FConfig = nullptr;
    TSearchPanel *FSearch = nullptr;
    TWorkspacePlayer *FPlayer = nullptr;
    TTimelinePanel *FTimeline = nullptr;
    TProjectUndo *FUndo = nullptr; // the open project's undo history (child)
    TLayersPanel *FLayers = nullptr;
    TGlobalHotKey *FHotKey = nullptr;
    QShortcut *FSaveShortcut = nullptr;

    std::unique_ptr<TWorkspaceOptions> FOptions;
    TMarkFileStamp FDiskStamp; // the mark file as the open project last read or wrote it
    // Held on the backup while the project is open, so another instance tells a live backup from
    // one left by a crash.
    TFileLock FBackupLock;
};
