#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QStringList>
#include <QWidget>

class QAbstractFileIconProvider;
class QAction;
class QFileSystemModel;
class QLabel;
class QModelIndex;
class QTableView;
class TGridModel;
class TManager;
class TOpenProject;
struct TRecentEntry;
namespace Ui { class TFolderBrowserPanel; }

// Left page "Folder Browser": recent folders, drives, folder tree; and the left page
// "Meus Projetos" (the user's recent projects).
class TFolderBrowserPanel : public QWidget
{
    Q_OBJECT
public:
    // aOpenProject opens a mark file as the workspace's project (false: not opened, the user was
    // told why); aOpen is the project open now.
    TFolderBrowserPanel(TOpenProject &aOpen, std::function<bool(const QString &)> aOpenProject,
                        QWidget *aParent = nullptr);
    ~TFolderBrowserPanel() override;

    // Texts again in the current language (designer texts and grid titles).
    void Retranslate();

    // The folder shown by the folder tree (no trailing "/"), and moving the tree to a folder
    // (its volume chosen in the drive combo). False, with a message unless aQuiet, when the
    // folder does not exist or cannot be read; the tree then stays where it was.
    QString Folder() const { return FFolder; }
    bool SetFolder(const QString &aFolder, bool aQuiet = false);
    // Fills the drive combo again from the mount table.
    void ReadDrives();
    // aFolder, shown until now, is gone or can no longer be read: unless the tree has moved on
    // already, says so and moves the tree to the nearest folder above it that can be read.
    void FolderGone(const QString &aFolder);
    // aFolder holds folders whose names are not valid text (aBadFolders: their bytes), which the
    // tree cannot show: while it is the folder shown, lblPastasInvalidas names them (escaped) and
    // offers the file manager to rename them. Empty: the label goes.
    void ShowBadFolders(const QString &aFolder, const QList<QByteArray> &aBadFolders);

    // Recent folders ("Recent.inx" of the user folder): its file name, whether it is open.
    QString RecentName() const { return FRecentName; }
    bool RecentOpened() const { return bool(FRecentFolder); }
    void RecentOpen();
    void RecentFree();
    void RecentRead();
    bool RecentWrite();
    void insertInGrid(const QString &aName, const QString &aFolder);
    void insertInRecent(const QString &aName);
    QString FindFolderFor(const QString &aName) const;
    void removeFromGrid(const QString &aName);
    // Removes the header of that name from the store's "RecentSection".
    void RemoveRecentHeader(const QString &aName);
    // The entries of the hidden grid (rows 2 onward), blanked names included.
    QList<TRecentEntry> RecentEntries() const;
    // Names of the hidden grid's entries (rows 2 onward) that are not blank.
    QStringList RecentNames() const;
    // "Salvar pasta em recent folders" / "Editar Recent Folders".
    void btnRecentFolderClick();
    void btnRecentFolderEditClick();

    // "Meus Projetos": the recent projects of the logged-in user, read again; opening one
    // (grid row from 1) as the workspace's project.
    void MeusProjetosRead();
    // The grid of "Meus Projetos" (on the window's left page) that shows them.
    void SetMeusProjetosGrid(QTableView *aGrid);
    bool MeusProjetosOpen(int aRow);
    // Opens an existing mark file as the workspace's project, as "Meus Projetos" does: the tree
    // moves to its folder and a loaded project is saved and closed first; the project open
    // already stays as it is. False (the user told why) when it was not opened.
    bool OpenMarkFile(const QString &aMarkFile);
    // The project open now was read into the workspace: it goes first in "Meus Projetos".
    void ProjectLoaded();

signals:
    // The folder tree moved to aFolder.
    void FolderChanged(const QString &aFolder);

private:
    std::unique_ptr<TManager> FRecentFolder;
    QString FRecentName;
    QStringList FRecents;
    void cbbDriveChange(int aIndex);
    void cbbRecentFoldersChange(int aIndex);
    void FolderActivated(const QModelIndex &aIndex);
    void ShowFolder(const QString &aFolder);
    void RevealFolder();
    int DriveIndexFor(const QString &aFolder) const;

    const std::unique_ptr<Ui::TFolderBrowserPanel> ui;
    TGridModel *FRecentFoldersModel = nullptr; // stgRecentFolders
    QAction *AbrirPastanowindowsExplorer1 = nullptr;
    TOpenProject &FOpen;
    std::function<bool(const QString &)> FOpenProject;
    QLabel *lblPastasInvalidas = nullptr;
    QList<QByteArray> FBadFolders; // what lblPastasInvalidas names
    void ShowBadFoldersText();
    TGridModel *FMeusProjetosModel = nullptr; // stgMeusProjetos
    QTableView *FMeusProjetos = nullptr;
    QFileSystemModel *FDirModel = nullptr;
    std::unique_ptr<QAbstractFileIconProvider> FDirIcons;
    QString FFolder;
    QString FPendingScroll; // the folder to show once the tree has read its parents
    bool FRemoving = false; // the tree removes the folder shown (or one above it)
};
