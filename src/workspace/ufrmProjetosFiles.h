#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "playback/uWorkspacePlayer.h"

class QAction;
class QModelIndex;
class QStringListModel;
class QTimer;
class TFileListModel;
class TGridModel;
class TfrmEditMasksIni;
class TfrmProjetos;
namespace Ui { class TFilesPanel; }

// Page "Arquivos": masks, file name and the file list of the chosen folder; renaming under the
// naming rules; the double-click that plays a file and prepares or opens its project.
class TFilesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFilesPanel(TfrmProjetos *aWorkspace, QWidget *aParent = nullptr);
    ~TFilesPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    // Page "Arquivos" shown again: the file list's mask goes back to "*.*" (the mask combo keeps
    // its text).
    void ShowAllFiles();
    // Brings the folder browser and the file list back to the project's file.
    void FindFileAgain();

    // The folder listed (no trailing "/"), the names listed (in the list's order, once the
    // folder is read) and the selected name.
    QString Folder() const { return FFolder; }
    QStringList FileNames() const;
    QString SelectedName() const;
    // The names of the list that can be played by name (every name that is valid text).
    QStringList PlayableNames() const;
    // The name box above the list (edtFileName).
    void SetFileNameText(const QString &aName);
    // Selects aName in the list (shown in edtFileName) as a click would; false when not there.
    bool SelectFile(const QString &aName);
    // True once the list holds what the folder has (the model reads in the background); a
    // reading again of the same folder (a change on the disk, "Atualizar") keeps it true.
    bool FolderLoaded() const { return FLoaded; }
    TFileListModel *FileModel() const { return FFileModel; }

    // The file list's actions (also reached by tests and by the shell's open-file request).
    void lstFileFilesClick();
    void lstFileFilesDblClick();
    void OpenChosenFile(const QString &aFullPath);
    void btnRenameFileClick();
    void btnFiltrarClick();
    void Atualizar1Click();
    void lblEditMasksIniClick();
    void lblRegrasNomeClick();
    // Enter in the mask combo: an absent mask is added and saved; the focus goes to "Filtrar".
    void MaskEnter();
    // The mask combo's items, and adding one (saved to "Masks.ini").
    QStringList MaskItems() const;
    void AddMask(const QString &aMask);
    void LoadMasks();
    QString MasksFileName() const;
    // Whether the rename alert shows red now.
    bool BlinkRed() const { return FBlinkRed; }
    // The found projects of ProjectFilesExist (kept by the hidden list).
    QStringList HiddenListNames() const;

signals:
    // The folder's file list was read, or found missing or unreadable (tests, the finding of a
    // file and files handed over by the shell wait for it).
    void FolderLoadedChanged();

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

public:
    // The file chosen last (name, folder with "/", extension) and the name "Projetos" looks for.
    QString OldFileName() const { return FOldFileName; }
    QString OldFilePath() const { return FOldFilePath; }
    QString NameToFind() const { return FNameToFind; }

private:
    QString FOldFileName, FOldFileExt, FOldFilePath, FNameToFind;
    // The full path of the file chosen last as the system names it, when its name is not valid
    // text (renaming works on these bytes); empty otherwise.
    QByteArray FOldNative;
    // True (after telling the user why) when the selected file's name is not valid text.
    bool RefuseInvalidName();
    void SetFolder(const QString &aFolder);
    void FolderRead(const QString &aFolder, bool aOk);
    void ApplyMask(const QStringList &aPatterns);
    // Selects aName again without the effects of a click (edtFileName keeps what it holds).
    void KeepSelected(const QString &aName);
    void tmrBlinkRenameTimer();
    void StopBlink();
    void PaintBlink(bool aRed);
    bool ProjectFilesExist(const QString &aFolder, const QString &aBaseName);
    // The page "Projetos" tells of the conflict copies of the chosen file's media.
    void ShowConflictCopies(const QString &aChosenFile);
    // The project side of a double-click, once the player side has finished with aResult.
    void ChosenFileProjectSide(const QString &aFullPath, TChosenFileResult aResult);

    const std::unique_ptr<Ui::TFilesPanel> ui;
    QTimer *tmrBlinkRename = nullptr;
    QAction *Atualizar1 = nullptr;
    TfrmProjetos *FWorkspace = nullptr;
    TFileListModel *FFileModel = nullptr;
    QStringListModel *FOcultModel = nullptr;
    QPointer<TfrmEditMasksIni> FEditMasks;
    QString FFolder;
    QString FPendingSelect;
    QString FSelectedBeforeReset;
    bool FLoaded = false;
    bool FQuietSelect = false; // a selection kept across a reset is no click
    bool FBlinkRed = false;
};
