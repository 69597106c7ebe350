// The folder browser (drives, folder tree, recent folders) and the page "Meus Projetos".
#include "ufrmProjetosBrowser.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uNativeNames.h"
#include "common/uProgramState.h"
#include "platform/uMountList.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"
#include "ui_ufrmProjetosBrowser.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uRecentFolders.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/ufrmRecentFolder.h"

namespace {
// Brings a path to the one spelling the panel compares and stores: forward slashes, no "." or ".."
// steps, no trailing slash. "/media/usb/../cd/" becomes "/media/cd". An empty path stays empty,
// which SetFolder refuses.
QString CleanFolder(const QString &aFolder)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(aFolder));
    // The size test keeps the root "/" whole; chopping it would leave an empty path.
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// Row 1 of the hidden grid holds nothing; entries start at row 2.
constexpr int kFirstRecentRow = 2;

// Folder pictures for the tree: the desktop's icon theme when it has them, else the style's own
// (a bare X server has no theme). Made once on the window's thread; the model's reader thread
// only hands out copies.
class TFolderIconProvider : public QAbstractFileIconProvider
{
public:
    // Needs a running QApplication, because the theme and style are asked for here and not when a
    // row is drawn.
    TFolderIconProvider()
    {
        FFolder = QIcon::hasThemeIcon(QStringLiteral("folder")) ? QIcon::fromTheme(QStringLiteral("folder"))
                                                                : QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        FDrive = QIcon::hasThemeIcon(QStringLiteral("drive-harddisk"))
                     ? QIcon::fromTheme(QStringLiteral("drive-harddisk"))
                     : QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
    }
    QIcon icon(IconType aType) const override { return aType == Drive || aType == Computer ? FDrive : FFolder; }
    // The model asks by file entry through this overload: a root directory gets the drive picture,
    // whatever else is asked for gets the folder.
    QIcon icon(const QFileInfo &aInfo) const override { return aInfo.isRoot() ? FDrive : FFolder; }

private:
    QIcon FFolder;
    QIcon FDrive;
};
}

TFolderBrowserPanel::TFolderBrowserPanel(TOpenProject &aOpen, std::function<bool(const QString &)> aOpenProject,
                                         QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TFolderBrowserPanel>()), FOpen(aOpen), FOpenProject(std::move(aOpenProject))
{
    ui->setupUi(this);
    FRecentFoldersModel = new TGridModel(QStringList(), 2, this);
    FMeusProjetosModel = new TGridModel(QStringList(), 2, this);
    ui->stgRecentFolders->setModel(FRecentFoldersModel);
    ui->stgRecentFolders->verticalHeader()->hide();
    ui->stgRecentFolders->horizontalHeader()->setStretchLastSection(true);
    ui->cbbRecentFolders->setInsertPolicy(QComboBox::NoInsert);
    ui->cbbRecentFolders->lineEdit()->setPlaceholderText(tr("Recent Folders"));

    // The folder tree lists folders only; the file list of the page "Arquivos" follows it.
    FDirModel = new QFileSystemModel(this);
    FDirIcons = std::make_unique<TFolderIconProvider>();
    FDirModel->setIconProvider(FDirIcons.get());
    FDirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    FDirModel->setReadOnly(true);
    // Folders removed from the disk: the tree would move its selection to a neighbour of a
    // removed folder by itself (or lose it). Connected before the view, so this runs first: the
    // selection moved meanwhile is no choice of the user; afterwards the tree goes back to the
    // folder shown, or up to the nearest folder left when that one is gone.
    connect(FDirModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { FRemoving = true; });
    connect(FDirModel, &QAbstractItemModel::rowsRemoved, this, [this] {
        FRemoving = false;
        QTimer::singleShot(0, this, [this, shown = FFolder] {
            if (shown.isEmpty() || shown != FFolder)
                return;
            if (!QFileInfo(shown).isDir()) {
                FolderGone(shown);
            } else if (CleanFolder(FDirModel->filePath(ui->lstDirFolders->currentIndex())) != shown) {
                FPendingScroll = shown;
                RevealFolder();
            }
        });
    });
    ui->lstDirFolders->setModel(FDirModel);
    for (int column = 1; column < FDirModel->columnCount(); ++column)
        ui->lstDirFolders->hideColumn(column);
    // The tree reads and sorts folders in the background: the folder chosen is shown again each
    // time, until the user moves in the tree.
    connect(FDirModel, &QFileSystemModel::directoryLoaded, this, &TFolderBrowserPanel::RevealFolder);
    connect(FDirModel, &QAbstractItemModel::layoutChanged, this, &TFolderBrowserPanel::RevealFolder);
    connect(ui->lstDirFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &aCurrent) { FolderActivated(aCurrent); });

    // Folders the tree cannot show (names that are not valid text) are named under it.
    lblPastasInvalidas = new QLabel(this);
    lblPastasInvalidas->setObjectName(QStringLiteral("lblPastasInvalidas"));
    lblPastasInvalidas->setWordWrap(true);
    lblPastasInvalidas->setTextFormat(Qt::RichText);
    lblPastasInvalidas->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // As wide as the pane, as tall as its lines: long escaped names never widen the pane.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    lblPastasInvalidas->setSizePolicy(policy);
    lblPastasInvalidas->hide();
    ui->lay11->insertWidget(ui->lay11->indexOf(ui->lstDirFolders) + 1, lblPastasInvalidas);
    connect(lblPastasInvalidas, &QLabel::linkActivated, this, [this] {
        if (!FFolder.isEmpty())
            ShellOpen(FFolder);
    });

    AbrirPastanowindowsExplorer1 = new QAction(this);
    AbrirPastanowindowsExplorer1->setObjectName(QStringLiteral("AbrirPastanowindowsExplorer1"));
    ui->lstDirFolders->addAction(AbrirPastanowindowsExplorer1);
    connect(AbrirPastanowindowsExplorer1, &QAction::triggered, this, [this] {
        if (!FFolder.isEmpty())
            ShellOpen(FFolder);
    });
    connect(ui->cbbDrive, &QComboBox::activated, this, &TFolderBrowserPanel::cbbDriveChange);
    connect(ui->cbbRecentFolders, &QComboBox::activated, this, &TFolderBrowserPanel::cbbRecentFoldersChange);
    connect(ui->btnRecentFolder, &QPushButton::clicked, this, &TFolderBrowserPanel::btnRecentFolderClick);
    connect(ui->btnRecentFolderEdit, &QPushButton::clicked, this, &TFolderBrowserPanel::btnRecentFolderEditClick);
    Retranslate();

    ReadDrives();
    SetFolder(QDir::homePath(), true);

    // The user's recent folders.
    FRecentName = AdjustTrailingChar(UserFolder(), u'/', true) + QStringLiteral("Recent.inx");
    RecentOpen();
    RecentRead();

    // "Meus Projetos": its grid is the window's, handed over once the panels are made.
    QTimer::singleShot(0, this, &TFolderBrowserPanel::MeusProjetosRead);
}

// Without the explicit delete, the model, a child of this widget, would go in the QWidget
// destructor, which runs after the member FDirIcons is already destroyed.
TFolderBrowserPanel::~TFolderBrowserPanel()
{
    // The model (and its reader thread) goes before the icons it hands out.
    delete FDirModel;
}

void TFolderBrowserPanel::Retranslate()
{
    ui->retranslateUi(this);
    FMeusProjetosModel->SetTitles({tr("Projeto"), tr("Pasta")});
    FRecentFoldersModel->SetTitles({tr("Nome"), tr("Pasta")});
    ui->cbbRecentFolders->lineEdit()->setPlaceholderText(tr("Recent Folders"));
    if (ui->cbbRecentFolders->currentIndex() < 0)
        ui->cbbRecentFolders->setEditText(QString());
    AbrirPastanowindowsExplorer1->setText(tr("Abrir Pasta no windows Explorer"));
    if (lblPastasInvalidas)
        ShowBadFoldersText();
    AbrirPastanowindowsExplorer1->setToolTip(tr("Abre a pasta no gerenciador de arquivos"));
}

// ---------------------------------------------------------------------------------------------
// Drives and folders

void TFolderBrowserPanel::ReadDrives()
{
    // The choice is remembered by mount path, not by index, because the rows can shift when a
    // volume comes or goes.
    const QString current = ui->cbbDrive->currentData().toString();
    ui->cbbDrive->clear();
    for (const TMountEntry &entry : ReadMountList())
        ui->cbbDrive->addItem(MountDisplayName(entry), entry.Path);
    const int index = ui->cbbDrive->findData(current);
    if (index >= 0)
        ui->cbbDrive->setCurrentIndex(index);
}

// Finds the mount that holds the folder, taking the longest match because mounts lie inside each
// other. With "/" and "/media/usb" listed, "/media/usb/fotos" matches both, with lengths 1 and 10,
// and gets the second. Returns -1 when no entry holds the folder.
int TFolderBrowserPanel::DriveIndexFor(const QString &aFolder) const
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < ui->cbbDrive->count(); ++i) {
        const QString mount = ui->cbbDrive->itemData(i).toString();
        // The slash added to the mount keeps "/media/usb" from claiming "/media/usb2". The root
        // needs its own test, since "/" plus a slash would give "//", which no cleaned path starts
        // with.
        const bool inside = mount == QLatin1String("/") || aFolder == mount
                            || aFolder.startsWith(mount + u'/');
        if (inside && mount.size() > bestLength) {
            best = i;
            bestLength = mount.size();
        }
    }
    return best;
}

void TFolderBrowserPanel::cbbDriveChange(int aIndex)
{
    const QString mount = ui->cbbDrive->itemData(aIndex).toString();
    if (mount.isEmpty())
        return;
    // A volume removed since the list was read: the list is read again.
    if (!SetFolder(mount)) {
        // SetFolder has already told the user and left FFolder as it was. The box still shows the
        // failed choice, so after the new list it goes back to the drive of the folder shown.
        ReadDrives();
        const int index = DriveIndexFor(FFolder);
        if (index >= 0)
            ui->cbbDrive->setCurrentIndex(index);
    }
}

// The one way to change the folder from code. The folder is checked before anything changes, so
// false means that drive box, tree and FFolder are as before. Then come the drive, the tree's
// root, the selection and last the signal. aQuiet only leaves out the message.
bool TFolderBrowserPanel::SetFolder(const QString &aFolder, bool aQuiet)
{
    const QString folder = CleanFolder(aFolder);
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(folder).isReadable()) {
        if (!aQuiet)
            ShowMessage(tr("A pasta %1 não existe ou não pode ser lida.").arg(folder.isEmpty() ? aFolder : folder));
        return false;
    }
    int drive = DriveIndexFor(folder);
    // No listed mount holds the folder, so the list may be old: it is read once more. If there is
    // still none, the tree is rooted at "/".
    if (drive < 0) {
        ReadDrives();
        drive = DriveIndexFor(folder);
    }
    const QString root = drive >= 0 ? ui->cbbDrive->itemData(drive).toString() : QStringLiteral("/");
    if (drive >= 0 && ui->cbbDrive->currentIndex() != drive)
        ui->cbbDrive->setCurrentIndex(drive);
    // The tree shows only the chosen drive. Its root index moves together with the model's root
    // path, and only when the drive really changes, so an expanded tree is not reset for a folder
    // on the same drive.
    if (FDirModel->rootPath() != root) {
        FDirModel->setRootPath(root);
        ui->lstDirFolders->setRootIndex(FDirModel->index(root));
    }
    // Remembered even when the tree can select the folder at once: rows that the background reader
    // adds or sorts later would move it out of view, and RevealFolder uses this path to bring it
    // back.
    FPendingScroll = folder;
    const QModelIndex index = FDirModel->index(folder);
    if (index.isValid()) {
        // Without the blocker the selection would reach FolderActivated, which takes it for a move
        // of the user and clears FPendingScroll.
        const QSignalBlocker block(ui->lstDirFolders->selectionModel());
        ui->lstDirFolders->setCurrentIndex(index);
        // The folders above are opened, the folder itself is not: the tree's model reads every
        // entry of a folder it opens on the window's thread (half a second for 20,000 files);
        // its subfolders show when the user opens it.
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ui->lstDirFolders->expand(parent);
        ui->lstDirFolders->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
    // Comes last, so receivers of FolderChanged find the drive box and the tree already set. It
    // also runs when the model gave no valid index: the folder counts as shown even if the tree
    // could not select it.
    ShowFolder(folder);
    return true;
}

// Puts the tree back on the folder in FPendingScroll. The path is not cleared here, so this
// repeats with each folder loaded or layout changed, until FolderActivated clears it.
void TFolderBrowserPanel::RevealFolder()
{
    if (FPendingScroll.isEmpty())
        return;
    // The path is read when the timer fires, not now. If SetFolder has chosen another folder
    // meanwhile, the newer one is revealed; if the user has moved in the tree, the cleared path
    // gives an invalid index and nothing happens.
    QTimer::singleShot(0, this, [this] {
        const QModelIndex index = FDirModel->index(FPendingScroll);
        if (!index.isValid())
            return;
        if (ui->lstDirFolders->currentIndex() != index) {
            const QSignalBlocker block(ui->lstDirFolders->selectionModel());
            ui->lstDirFolders->setCurrentIndex(index);
        }
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ui->lstDirFolders->expand(parent);
        ui->lstDirFolders->scrollTo(index, QAbstractItemView::PositionAtCenter);
    });
}

// Moves to the nearest readable folder above one that has vanished. Does nothing when another
// folder is shown by now.
void TFolderBrowserPanel::FolderGone(const QString &aFolder)
{
    if (aFolder != FFolder)
        return;
    QString above = aFolder;
    // Starts with the parent and climbs. If "/media/usb/a" was deleted while "/media/usb/a/b" was
    // shown, "/media/usb/a" fails the test and "/media/usb" is taken. The root ends the loop
    // without being tested.
    do {
        above = QFileInfo(above).path();
    } while (above != QLatin1String("/") && !(QFileInfo(above).isDir() && QDir(above).isReadable()));
    ShowMessage(tr("A pasta %1 não existe ou não pode ser lida.").arg(aFolder));
    // Quiet, because the user has just been told about the lost folder.
    SetFolder(above, true);
}

void TFolderBrowserPanel::ShowBadFolders(const QString &aFolder, const QList<QByteArray> &aBadFolders)
{
    if (aFolder != FFolder)
        return;
    FBadFolders = aBadFolders;
    ShowBadFoldersText();
}

void TFolderBrowserPanel::ShowBadFoldersText()
{
    lblPastasInvalidas->setVisible(!FBadFolders.isEmpty());
    if (FBadFolders.isEmpty())
        return;
    QStringList names;
    for (const QByteArray &name : std::as_const(FBadFolders))
        names.append(EscapedNativeName(name).toHtmlEscaped());
    lblPastasInvalidas->setText(
        tr("Pastas que não aparecem na árvore, pois o nome não é um texto válido: %1. Renomeie-as no "
           "<a href=\"open\">gerenciador de arquivos</a> para abri-las aqui.")
            .arg(names.join(QStringLiteral(", "))));
}

// Handles a move of the selection that SetFolder and RevealFolder did not make; theirs are
// blocked. The drive box and the root stay, since the tree only offers folders under the current
// root.
void TFolderBrowserPanel::FolderActivated(const QModelIndex &aIndex)
{
    if (FRemoving)
        return; // the selection moved by the removal of the folder shown: see FolderGone
    FPendingScroll.clear(); // the user moves in the tree
    if (!aIndex.isValid())
        return;
    const QString folder = FDirModel->filePath(aIndex);
    const QFileInfo info(folder);
    // A folder that cannot be read keeps the tree's selection, but FFolder and its followers stay
    // with the previous folder.
    if (!info.isDir() || !QDir(folder).isReadable()) {
        ShowMessage(tr("A pasta %1 não existe ou não pode ser lida.").arg(folder));
        return;
    }
    // Cleaned so that FFolder has the same spelling as after SetFolder; the comparisons with
    // FFolder are plain text comparisons.
    ShowFolder(CleanFolder(folder));
}

void TFolderBrowserPanel::ShowFolder(const QString &aFolder)
{
    if (aFolder == FFolder)
        return;
    FFolder = aFolder;
    FBadFolders.clear();
    lblPastasInvalidas->hide();
    emit FolderChanged(FFolder);
}

// ---------------------------------------------------------------------------------------------
// Recent folders

void TFolderBrowserPanel::RecentOpen()
{
    if (!FRecentFolder)
        FRecentFolder = std::make_unique<TManager>(FRecentName, true);
}

void TFolderBrowserPanel::RecentFree()
{
    std::unique_ptr<TManager> store = std::move(FRecentFolder);
    if (!store)
        return;
    // Saved here, where a failure can be told; freeing then writes nothing more.
    if (!store->GetSections().isEmpty() && !store->Save()) {
        MyException().SetiLogString(QStringLiteral("Recent.inx - %1").arg(store->LastError()));
        ShowMessage(tr("Não foi possível gravar as pastas recentes em %1: %2")
                        .arg(store->FileName(), store->LastError()));
    }
    store->setiSaveOnFree(false);
}

void TFolderBrowserPanel::RecentRead()
{
    RecentOpen();
    ui->cbbRecentFolders->clear();
    FRecentFoldersModel->Clear();
    const QList<TRecentEntry> entries = ReadRecentEntries(*FRecentFolder, &FRecents);
    for (const TRecentEntry &entry : entries) {
        insertInGrid(entry.Name, entry.Folder);
        insertInRecent(entry.Name);
    }
    ui->cbbRecentFolders->setCurrentIndex(-1);
    ui->cbbRecentFolders->setEditText(QString());
}

bool TFolderBrowserPanel::RecentWrite()
{
    RecentOpen();
    const bool written = WriteRecentEntries(*FRecentFolder, RecentEntries());
    if (!written)
        ShowMessage(tr("Um nome de pasta recente não pôde ser gravado."));
    RecentFree();
    RecentOpen();
    return written;
}

void TFolderBrowserPanel::insertInGrid(const QString &aName, const QString &aFolder)
{
    // The limit is 2 + 1 = 3: with fewer rows the blank filler row goes in ahead of the entry.
    if (FRecentFoldersModel->RowCount() < kFirstRecentRow + 1)
        FRecentFoldersModel->AppendRow({QString(), QString()});
    FRecentFoldersModel->AppendRow({aName, aFolder});
}

void TFolderBrowserPanel::insertInRecent(const QString &aName)
{
    ui->cbbRecentFolders->addItem(aName);
    ui->cbbRecentFolders->setCurrentIndex(-1);
}

QList<TRecentEntry> TFolderBrowserPanel::RecentEntries() const
{
    QList<TRecentEntry> entries;
    for (int row = kFirstRecentRow; row < FRecentFoldersModel->RowCount() - 1; ++row)
        entries.append({FRecentFoldersModel->Cell(0, row), FRecentFoldersModel->Cell(1, row)});
    return entries;
}

// Leaves out entries with an empty name, which is how removeFromGrid marks a removed one.
QStringList TFolderBrowserPanel::RecentNames() const
{
    QStringList names;
    for (const TRecentEntry &entry : RecentEntries())
        if (!entry.Name.isEmpty())
            names.append(entry.Name);
    return names;
}

QString TFolderBrowserPanel::FindFolderFor(const QString &aName) const
{
    return RecentFolderFor(RecentEntries(), aName);
}

// Empties the name and keeps the row with its folder, so the other rows keep their numbers. Every
// match in the range goes, with letter case respected. The box and the store are not touched.
void TFolderBrowserPanel::removeFromGrid(const QString &aName)
{
    for (int row = kFirstRecentRow; row < FRecentFoldersModel->RowCount() - 1; ++row)
        if (FRecentFoldersModel->Cell(0, row) == aName)
            FRecentFoldersModel->SetCell(0, row, QString());
}

void TFolderBrowserPanel::RemoveRecentHeader(const QString &aName)
{
    RecentOpen();
    FRecentFolder->RemoveHeader(kRecentSection, aName);
}

void TFolderBrowserPanel::cbbRecentFoldersChange(int aIndex)
{
    const QString name = ui->cbbRecentFolders->itemText(aIndex);
    if (name.isEmpty())
        return;
    const QString folder = FindFolderFor(name);
    // "None" is the answer for a name without a folder, so it must not be used as a path. A folder
    // that is known but gone is reported by SetFolder.
    if (folder != QLatin1String("None"))
        SetFolder(folder);
}

void TFolderBrowserPanel::btnRecentFolderClick()
{
    TfrmRecentFolder dialog(this, window());
    dialog.ShowForm(QStringLiteral("Insert"));
    dialog.SetNames(RecentNames());
    dialog.SetFolderText(FFolder);
    dialog.exec();
}

void TFolderBrowserPanel::btnRecentFolderEditClick()
{
    TfrmRecentFolder dialog(this, window());
    dialog.ShowForm(QStringLiteral("Edit"));
    dialog.SetNames(RecentNames());
    // The text belongs to the dialog's class, so its translation is looked up in that class's
    // context and not in the panel's.
    dialog.SetFolderText(TfrmRecentFolder::tr("Dê um duplo clique em um item para editar"));
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// "Meus Projetos"

void TFolderBrowserPanel::SetMeusProjetosGrid(QTableView *aGrid)
{
    FMeusProjetos = aGrid;
    aGrid->setModel(FMeusProjetosModel);
    // The folder takes the room a wider pane gives, instead of being cut beside an empty space.
    aGrid->horizontalHeader()->setStretchLastSection(true);
    connect(aGrid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { MeusProjetosOpen(TGridModel::GridRow(aIndex)); });
}

void TFolderBrowserPanel::MeusProjetosRead()
{
    TGridModel *model = FMeusProjetosModel;
    model->Clear();
    QList<QStringList> rows;
    for (const QString &path : ReadRecentProjects(RecentProjectsFileName(UserFolder()))) {
        const QFileInfo info(path);
        rows.append({info.fileName(), QDir::toNativeSeparators(info.absolutePath())});
    }
    model->AppendRows(rows);
    if (FMeusProjetos)
        FMeusProjetos->resizeColumnToContents(0);
}

bool TFolderBrowserPanel::MeusProjetosOpen(int aRow)
{
    const TGridModel *model = FMeusProjetosModel;
    if (aRow < 1 || model->Cell(0, aRow).isEmpty())
        return false;
    const QString markFile = QDir::fromNativeSeparators(model->Cell(1, aRow)) + u'/' + model->Cell(0, aRow);
    if (!QFileInfo::exists(markFile)) {
        ShowMessage(tr("O projeto %1 não existe mais; ele sai da lista.").arg(markFile));
        RemoveRecentProject(RecentProjectsFileName(UserFolder()), markFile);
        MeusProjetosRead();
        return false;
    }
    return OpenMarkFile(markFile);
}

bool TFolderBrowserPanel::OpenMarkFile(const QString &aMarkFile)
{
    const QString markFile = QFileInfo(aMarkFile).absoluteFilePath();
    if (FOpen.Project() && FOpen.Project()->MarkFileName() == markFile)
        return true;
    SetFolder(QFileInfo(markFile).absolutePath(), true);
    // The project names its media file itself.
    FOpen.SetChosenFile(QString());
    return FOpenProject(markFile);
}

void TFolderBrowserPanel::ProjectLoaded()
{
    const TMarkProject *project = FOpen.Project();
    if (!project)
        return;
    QString error;
    if (!AddRecentProject(RecentProjectsFileName(UserFolder()), project->MarkFileName(), &error))
        MyException().SetiLogString(QStringLiteral("Meus Projetos - %1").arg(error));
    MeusProjetosRead();
}
