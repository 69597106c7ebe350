// The page "Arquivos": the file list of the folder browser's folder, masks, renaming under the
// naming rules, and the double-click that plays a file and prepares or opens its project.
#include "ufrmProjetosFiles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QTimer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "common/uNativeNames.h"
#include "playback/uWorkspacePlayer.h"
#include "ui_ufrmProjetosFiles.h"
#include "workspace/core/uBrowserRules.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uGridModel.h"
#include "workspace/uFileListModel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmEditMasksIni.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmRegrasNomes.h"

namespace {
}

TFilesPanel::TFilesPanel(TfrmProjetos *aWorkspace, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TFilesPanel>()), FWorkspace(aWorkspace)
{
    ui->setupUi(this);
    ui->lstFileFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->lstFileFiles->setUniformItemSizes(true);
    // Small icons, as the folder tree's: many names in view.
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    ui->lstFileFiles->setIconSize(QSize(icon, icon));
    // Large folders are laid out in batches between other events.
    ui->lstFileFiles->setLayoutMode(QListView::Batched);
    ui->lstFileFiles->setBatchSize(500);
    ui->lstFileFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FOcultModel = new QStringListModel(this);
    ui->lstFileOcult->setModel(FOcultModel);
    ui->cbbFileMask->setInsertPolicy(QComboBox::NoInsert);
    ui->cbbFileMask->addItems(DefaultMasks());

    tmrBlinkRename = new QTimer(this);
    tmrBlinkRename->setObjectName(QStringLiteral("tmrBlinkRename"));
    tmrBlinkRename->setInterval(1000);
    connect(tmrBlinkRename, &QTimer::timeout, this, &TFilesPanel::tmrBlinkRenameTimer);

    Atualizar1 = new QAction(this);
    Atualizar1->setObjectName(QStringLiteral("Atualizar1"));
    Atualizar1->setShortcut(QKeySequence::Refresh);
    Atualizar1->setShortcutContext(Qt::WidgetShortcut);
    ui->lstFileFiles->addAction(Atualizar1);
    connect(Atualizar1, &QAction::triggered, this, &TFilesPanel::Atualizar1Click);

    connect(ui->btnFiltrar, &QPushButton::clicked, this, &TFilesPanel::btnFiltrarClick);
    connect(ui->btnRenameFile, &QPushButton::clicked, this, &TFilesPanel::btnRenameFileClick);
    connect(ui->lblEditMasksIni, &QLabel::linkActivated, this, &TFilesPanel::lblEditMasksIniClick);
    connect(ui->lblRegrasNome, &QLabel::linkActivated, this, &TFilesPanel::lblRegrasNomeClick);
    connect(ui->lstFileFiles, &QAbstractItemView::doubleClicked, this, &TFilesPanel::lstFileFilesDblClick);
    // Enter and Tab in the mask combo are the combo's own: this filter runs before the main
    // window's Enter-as-Tab, which is installed earlier. Enter on a file acts as the double-click.
    qApp->installEventFilter(this);
    Retranslate();

    LoadMasks();
    FFileModel = new TFileListModel(this);
    ui->lstFileFiles->setModel(FFileModel);
    connect(ui->lstFileFiles->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!FQuietSelect)
            lstFileFilesClick();
    });
    connect(FFileModel, &TFileListModel::ReadFinished, this, &TFilesPanel::FolderRead);
    // A mask applied, or a folder read again with many changes, resets the rows: the file
    // selected stays selected when it is still listed, and the file last clicked (the one
    // "Renomear" works on) comes back selected when a mask lets it through again.
    connect(FFileModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { FSelectedBeforeReset = SelectedName(); });
    connect(FFileModel, &QAbstractItemModel::modelReset, this, [this] {
        QString name = std::exchange(FSelectedBeforeReset, QString());
        if (name.isEmpty() && FOldFilePath == AdjustTrailingChar(FFolder, u'/', true))
            name = FOldFileName;
        KeepSelected(name);
    });
    if (TFolderBrowserPanel *browser = FWorkspace->FolderBrowserPanel()) {
        connect(browser, &TFolderBrowserPanel::FolderChanged, this, &TFilesPanel::SetFolder);
        if (!browser->Folder().isEmpty())
            SetFolder(browser->Folder());
    }
}

TFilesPanel::~TFilesPanel() = default;

void TFilesPanel::Retranslate()
{
    // The file name is the user's data, not a designer text, so it is put back in case
    // retranslateUi replaces it.
    const QString fileName = ui->edtFileName->text();
    ui->retranslateUi(this);
    ui->edtFileName->setText(fileName);
    ui->cbbFileMask->setToolTip(tr("Enter acrescenta a máscara à lista; \"Filtrar\" aplica a máscara"));
    Atualizar1->setText(tr("Atualizar"));
}

// ---------------------------------------------------------------------------------------------
// The file list

void TFilesPanel::SetFolder(const QString &aFolder)
{
    // The cleaned path is both stored and given to the model, because FolderRead compares the two
    // as plain text.
    FFolder = QDir::cleanPath(aFolder);
    // Both fields are reset before the model is asked, so that a result it reports is not
    // overwritten. A name still waiting belonged to the previous folder; whoever wants a file of
    // the new folder calls SelectFile after this.
    FLoaded = false;
    FPendingSelect.clear();
    FFileModel->SetFolder(FFolder);
}

void TFilesPanel::FolderRead(const QString &aFolder, bool aOk)
{
    if (aFolder != FFolder)
        return;
    FLoaded = true;
    if (!FPendingSelect.isEmpty())
        SelectFile(std::exchange(FPendingSelect, QString()));
    emit FolderLoadedChanged();
    if (aOk)
        if (TFolderBrowserPanel *browser = FWorkspace->FolderBrowserPanel())
            browser->ShowBadFolders(aFolder, FFileModel->BadFolders());
    // The folder went away (or its rights changed) after the folder tree showed it: the browser
    // says so and moves up.
    if (!aOk)
        if (TFolderBrowserPanel *browser = FWorkspace->FolderBrowserPanel())
            browser->FolderGone(aFolder);
}

void TFilesPanel::KeepSelected(const QString &aName)
{
    const int row = aName.isEmpty() ? -1 : FFileModel->RowOf(aName);
    if (row < 0)
        return;
    const QModelIndex index = FFileModel->index(row);
    // setCurrentIndex emits currentChanged before it returns, so raising the flag around this one
    // call is enough to keep lstFileFilesClick from running. The name field, the Fold fields and
    // the rename alert stay as they are.
    FQuietSelect = true;
    ui->lstFileFiles->setCurrentIndex(index);
    FQuietSelect = false;
    ui->lstFileFiles->scrollTo(index);
}

QStringList TFilesPanel::FileNames() const
{
    return FFileModel->Names();
}

QStringList TFilesPanel::PlayableNames() const
{
    // A name that is not valid text cannot be played by name: the folder's play goes past it.
    QStringList names;
    for (int row = 0; row < FFileModel->rowCount(); ++row)
        if (FFileModel->NativeName(row).isEmpty())
            names.append(FFileModel->Name(row));
    return names;
}

QString TFilesPanel::SelectedName() const
{
    // The current row decides, not the selection; without a current row the result is an empty
    // string, which the callers take as nothing chosen.
    const QModelIndex current = ui->lstFileFiles->currentIndex();
    return current.isValid() ? FFileModel->Name(current.row()) : QString();
}

bool TFilesPanel::SelectFile(const QString &aName)
{
    // False here means "not yet": the name waits for FolderRead. There is one place to wait, so a
    // second call before the folder is read replaces the first name.
    if (!FLoaded) {
        FPendingSelect = aName;
        return false;
    }
    const int row = FFileModel->RowOf(aName);
    if (row < 0)
        return false;
    const QModelIndex index = FFileModel->index(row);
    ui->lstFileFiles->setCurrentIndex(index);
    ui->lstFileFiles->scrollTo(index);
    // Called directly because currentChanged stays silent when the row was already the current
    // one. When the row did change, this is a second run with the same name and it ends in the
    // same state.
    lstFileFilesClick();
    return true;
}

void TFilesPanel::lstFileFilesClick()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    ui->edtFileName->setText(name);
    FOldFileName = name;
    FOldFilePath = AdjustTrailingChar(FFolder, u'/', true);
    FOldFileExt = LastNamePart(name);
    const QByteArray native = FFileModel->NativeName(ui->lstFileFiles->currentIndex().row());
    FOldNative = native.isEmpty() ? QByteArray() : QFile::encodeName(FOldFilePath) + native;
    // A name that is not valid text must be renamed before anything else can be done with it.
    if (!native.isEmpty() || BreaksNamingRules(name)) {
        if (!tmrBlinkRename->isActive())
            tmrBlinkRename->start();
    } else {
        StopBlink();
    }
}

void TFilesPanel::Atualizar1Click()
{
    // Read in place: the rows change when the new reading is complete, the selection stays.
    FFileModel->Refresh();
}

// ---------------------------------------------------------------------------------------------
// Masks

QString TFilesPanel::MasksFileName() const
{
    return AppFolder() + QStringLiteral("Masks.ini");
}

QStringList TFilesPanel::MaskItems() const
{
    QStringList items;
    for (int i = 0; i < ui->cbbFileMask->count(); ++i)
        items.append(ui->cbbFileMask->itemText(i));
    return items;
}

void TFilesPanel::LoadMasks()
{
    QStringList masks;
    // When the file cannot be read, the combo keeps the items it has.
    if (!ReadMasksFile(MasksFileName(), masks))
        return;
    // clear also empties the edit field, so the text is remembered and looked for in the new
    // items. A typed mask that is not among them gives way to the first item.
    const QString text = ui->cbbFileMask->currentText();
    ui->cbbFileMask->clear();
    ui->cbbFileMask->addItems(masks);
    const int index = ui->cbbFileMask->findText(text);
    ui->cbbFileMask->setCurrentIndex(index >= 0 ? index : 0);
}

void TFilesPanel::AddMask(const QString &aMask)
{
    // The first item added to an empty combo becomes the current one and replaces the typed text,
    // so that text is set again afterwards.
    const QString text = ui->cbbFileMask->currentText();
    ui->cbbFileMask->addItem(aMask);
    ui->cbbFileMask->setEditText(text);
    QString error;
    // The whole list is written, not just the new mask. If that fails, the mask remains in the
    // combo until LoadMasks next reads the file.
    if (!WriteMasksFile(MasksFileName(), MaskItems(), &error)) {
        MyException().SetiLogString(QStringLiteral("Erro ao gravar Masks.ini - %1").arg(error));
        ShowMessage(tr("Não foi possível gravar a lista de máscaras em %1: %2").arg(MasksFileName(), error));
    }
}

void TFilesPanel::MaskEnter()
{
    // Trimmed before the comparison, so " *.mp4 " is not added beside an existing "*.mp4". The
    // filter itself is not applied here; the focus moves to "Filtrar", where the next key press
    // can do it.
    const QString mask = ui->cbbFileMask->currentText().trimmed();
    if (!mask.isEmpty() && MaskIndex(MaskItems(), mask) == -1)
        AddMask(mask);
    ui->btnFiltrar->setFocus(Qt::TabFocusReason);
}

void TFilesPanel::btnFiltrarClick()
{
    ApplyMask(MaskPatterns(ui->cbbFileMask->currentText()));
}

void TFilesPanel::ShowAllFiles()
{
    ApplyMask({QStringLiteral("*")});
}

void TFilesPanel::ApplyMask(const QStringList &aPatterns)
{
    // Filtering works on the names read already; the selected file stays selected (and in view)
    // when the mask lets it through, and the name in edtFileName stays as it is.
    FFileModel->SetNameFilters(aPatterns);
    if (ui->lstFileFiles->currentIndex().isValid())
        ui->lstFileFiles->scrollTo(ui->lstFileFiles->currentIndex());
}

// Installed on the application, so events of other windows and controls pass through here too.
// Whatever is not a key press for the list or the mask combo must go on to the base class;
// returning true ends the handling of the key.
bool TFilesPanel::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // This test must stay ahead of the cast below, which is valid for key events alone.
    if (aEvent->type() != QEvent::KeyPress)
        return QWidget::eventFilter(aWatched, aEvent);
    const auto *key = static_cast<QKeyEvent *>(aEvent);
    // Enter on the numeric keypad arrives with KeypadModifier set, and masking that bit out makes
    // it count as plain Enter. Ctrl+Enter still leaves the Ctrl bit and is passed on.
    if (aWatched == ui->lstFileFiles && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & ~Qt::KeypadModifier)) {
        lstFileFilesDblClick();
        return true;
    }
    // An editable combo and its line edit are two objects, and the key may be delivered to either.
    if (aWatched != ui->cbbFileMask && aWatched != ui->cbbFileMask->lineEdit())
        return QWidget::eventFilter(aWatched, aEvent);
    // While the drop-down list is open, Enter and Tab belong to it: they choose an item there.
    if (ui->cbbFileMask->view() && ui->cbbFileMask->view()->isVisible())
        return QWidget::eventFilter(aWatched, aEvent);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & ~Qt::KeypadModifier)) {
        MaskEnter();
        return true;
    }
    // Shift+Tab does not match and keeps its usual way back.
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
        ui->btnFiltrar->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::eventFilter(aWatched, aEvent);
}

void TFilesPanel::lblEditMasksIniClick()
{
    // Made at the first use and kept for later ones. The main window is its parent and deletes it;
    // the QPointer then turns null by itself.
    if (!FEditMasks)
        FEditMasks = new TfrmEditMasksIni(window());
    FEditMasks->SetMasks(MaskItems(), MasksFileName());
    FEditMasks->exec();
    // The dialog's result is not looked at: the combo is filled from the file, so it shows what is
    // stored there however the dialog was closed.
    LoadMasks();
}

void TFilesPanel::lblRegrasNomeClick()
{
    TfrmRegrasNomes rules(window());
    rules.exec();
}

// ---------------------------------------------------------------------------------------------
// Renaming and its alert

void TFilesPanel::PaintBlink(bool aRed)
{
    FBlinkRed = aRed;
    // The palettes are copied, one colour role is changed in each, and they are set again; the
    // other roles keep their colours.
    QPalette button = ui->btnRenameFile->palette();
    QPalette label = ui->lblRegrasNome->palette();
    if (aRed) {
        button.setColor(QPalette::ButtonText, Qt::red);
        label.setColor(QPalette::Link, Qt::red);
    } else {
        // The normal colours are read from the page's own palette, so no earlier colour has to be
        // remembered.
        button.setColor(QPalette::ButtonText, palette().color(QPalette::ButtonText));
        label.setColor(QPalette::Link, palette().color(QPalette::Link));
    }
    ui->btnRenameFile->setPalette(button);
    ui->lblRegrasNome->setPalette(label);
}

void TFilesPanel::tmrBlinkRenameTimer()
{
    PaintBlink(!FBlinkRed);
}

void TFilesPanel::StopBlink()
{
    tmrBlinkRename->stop();
    // The timer may have stopped in a red phase, so the normal colours are painted explicitly.
    PaintBlink(false);
}

void TFilesPanel::btnRenameFileClick()
{
    if (FOldFileName.isEmpty())
        return;
    if (TWorkspacePlayer *player = FWorkspace->Player(); player && player->IsPlaying())
        player->Stop();
    const QString typed = ui->edtFileName->text().trimmed();
    const QString oldPath = FOldFilePath + FOldFileName;
    const QString newPath = RenameTarget(FOldFilePath, FOldFileExt, typed);
    if (!TDialogService::Instance().Ask(this, AppTitle(),
                                        tr("Tem certeza que deseja Renomear") + u'\n'
                                            + (FOldNative.isEmpty() ? oldPath : EscapedNativeName(FOldNative)) + u'\n'
                                            + tr(" para ") + u'\n' + newPath))
        return;
    QString error;
    switch (RenameFileNoOverwrite(oldPath, newPath, &error, FOldNative)) {
    case rrOk: {
        StopBlink();
        FOldNative.clear();
        const QString newName = QFileInfo(newPath).fileName();
        Atualizar1Click();
        FPendingSelect = newName;
        FOldFileName = newName;
        FOldFileExt = LastNamePart(newName);
        break;
    }
    case rrSameName:
        break;
    case rrExists:
        ShowMessage(tr("Já existe um arquivo %1. Nada foi renomeado.").arg(newPath));
        break;
    case rrInvalidName:
    case rrFailed:
        MyException().SetiLogString(QStringLiteral("Erro ao renomear - %1 - %2 - %3").arg(oldPath, newPath, error));
        ShowMessage(error.isEmpty() ? tr("Não foi possível renomear.")
                                    : tr("Não foi possível renomear.") + u'\n' + error);
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// The double-click: the player first, then the project side

bool TFilesPanel::ProjectFilesExist(const QString &aFolder, const QString &aBaseName)
{
    // Besides answering, this leaves the names in the hidden list, where OpenChosenFile picks them
    // up through HiddenListNames. An empty result clears the names of the file before.
    const QStringList found = ProjectFilesFor(aFolder, aBaseName);
    FOcultModel->setStringList(found);
    return !found.isEmpty();
}

void TFilesPanel::ShowConflictCopies(const QString &aChosenFile)
{
    // The media of a mark file chosen: its base name is what the mark files carry.
    QString media = aChosenFile;
    if (IsMarkFile(aChosenFile)) {
        const TMarkFileNameParts parts = SplitMarkFileName(aChosenFile);
        media = parts.iValid ? QFileInfo(aChosenFile).path() + u'/' + parts.iMediaBase + QStringLiteral(".media")
                             : QString();
    }
    QStringList copies;
    if (!media.isEmpty())
        for (const TMarkFileOfMedia &file : MarkFilesOfMedia(media))
            if (file.iConflictCopy)
                copies.append(file.iPath);
    FWorkspace->ProjectPanel()->ShowConflictCopies(copies);
}

QStringList TFilesPanel::HiddenListNames() const
{
    return FOcultModel->stringList();
}

void TFilesPanel::lstFileFilesDblClick()
{
    const QString name = SelectedName();
    if (name.isEmpty() || RefuseInvalidName())
        return;
    OpenChosenFile(FFolder + u'/' + name);
}

bool TFilesPanel::RefuseInvalidName()
{
    const QByteArray native = FFileModel->NativeName(ui->lstFileFiles->currentIndex().row());
    if (native.isEmpty())
        return false;
    // Opened under its text name it would be another file (or none), and its project would be
    // named after a name that is not the file's: the user renames it first.
    const QString shown = EscapedNativeName(native);
    MyException().SetiLogString(QStringLiteral("Nome de arquivo inválido - %1%2").arg(FOldFilePath, shown));
    ShowMessage(tr("O nome do arquivo \"%1\" não é um texto válido, e o programa não pode abri-lo por esse nome.\n"
                   "Dê a ele um nome válido com \"Renomear\" e abra-o de novo.")
                    .arg(shown));
    return true;
}

void TFilesPanel::OpenChosenFile(const QString &aFullPath)
{
    TfrmProjetos &w = *FWorkspace;
    if (w.iStatusProject().Has(mmrkAberto))
        return;
    TWorkspacePlayer *player = w.Player();
    if (!player)
        return;
    const QFileInfo info(aFullPath);
    const QString name = info.fileName();
    const bool media = IsVideoFile(name) || IsAudioFile(name);
    try {
        if (IsMarkFile(name))
            w.SetChosenFile(QString()); // the project names its media file itself
        // Until the player side has finished, the project buttons of an earlier file are gone.
        if (media && !w.iMarkProject() && !player->PlayChosenFileBusy())
            w.ProjectButtons(QStringLiteral("None"));
        // The player side runs first; the project side runs when it has finished (for a video,
        // after its wait), and only for what the player loaded.
        QPointer<TFilesPanel> self(this);
        const bool started = player->PlayChosenFile(aFullPath, PlayableNames(), [self, aFullPath](TChosenFileResult aResult) {
            if (self)
                self->ChosenFileProjectSide(aFullPath, aResult);
        });
        // False: a video chosen before is still starting; this double-click does nothing.
        Q_UNUSED(started)
    } catch (const std::exception &e) {
        MyException().SetiLogString(QStringLiteral("Não foi possivel reproduzir(abrir) o arquivo. - %1")
                                        .arg(QString::fromLocal8Bit(e.what())));
        ShowMessage(tr("Não foi possível reproduzir(abrir) o arquivo."));
    }
}

void TFilesPanel::ChosenFileProjectSide(const QString &aFullPath, TChosenFileResult aResult)
{
    TfrmProjetos &w = *FWorkspace;
    const QFileInfo info(aFullPath);
    const QString folder = AdjustTrailingChar(info.absolutePath(), u'/', true);
    const QString name = info.fileName();
    try {
        switch (aResult) {
        case cfMediaFailed:
            ShowConflictCopies(aFullPath);
            // No project name is proposed for a media file that does not play.
            if (!w.iMarkProject()) {
                w.ClearControls(QStringLiteral("ProjectGrid"));
                w.ProjectButtons(QStringLiteral("None"));
            }
            return;
        case cfSuperseded:
        case cfOtherFile:
            return;
        case cfMarkToOpen:
            w.OpenProject(aFullPath);
            break;
        case cfMediaLoaded:
            // A project opened meanwhile (from the found projects, a search hit) keeps its fields.
            if (w.iMarkProject())
                return;
            break;
        case cfMarkOpened:
            break;
        }
        const bool loaded = aResult == cfMediaLoaded;
        ShowConflictCopies(aFullPath);
        FNameToFind = name;
        const QString base = MarkFileBaseName(name);
        const QString ext = LastNamePart(name);
        const bool found = ProjectFilesExist(folder, base);
        TProjectPanel *projects = w.ProjectPanel();
        if (loaded) {
            const QString projectName = base + QStringLiteral(" @ ") + LoggedUser() + QStringLiteral(".mmrk");
            w.SetChosenFile(aFullPath);
            w.SetProjectFileFields(folder, projectName, ext);
            w.ClearControls(QStringLiteral("ProjectGrid"));
            if (found)
                projects->ShowFoundProjects(HiddenListNames());
            else
                w.ProjectButtons(QStringLiteral("Create"));
            w.ShowButtonCaption(base);
            if (w.Options().ProjectAutoOpen() && QFileInfo::exists(folder + projectName)) {
                if (w.OpenProject(folder + projectName))
                    w.ProjectButtons(QStringLiteral("Edit"));
            }
        } else {
            if (found)
                projects->ShowFoundProjects(HiddenListNames());
            else
                w.ProjectButtons(QStringLiteral("Create"));
        }
    } catch (const std::exception &e) {
        MyException().SetiLogString(QStringLiteral("Não foi possivel reproduzir(abrir) o arquivo. - %1")
                                        .arg(QString::fromLocal8Bit(e.what())));
        ShowMessage(tr("Não foi possível reproduzir(abrir) o arquivo."));
    }
}

// ---------------------------------------------------------------------------------------------
// Back to the project's file when the page "Projetos" is shown

void TFilesPanel::SetFileNameText(const QString &aName)
{
    ui->edtFileName->setText(aName);
}

void TFilesPanel::FindFileAgain()
{
    TfrmProjetos &w = *FWorkspace;
    if (!FNameToFind.isEmpty() && SelectedName() == FNameToFind)
        return;
    const QString folder = w.Open().Folder();
    if (folder.size() < 2 || !QFileInfo(folder).isDir())
        return;
    w.FolderBrowserPanel()->SetFolder(folder, true);
    QString name = w.ProjectPanel()->ProjectName();
    if (name.isEmpty() || !QFileInfo::exists(folder + name)) {
        name = name.section(u'@', 0, 0).trimmed() + u'.' + w.Open().MediaExt();
        ui->edtFileName->setText(name);
    }
    SelectFile(name);
    FNameToFind = name;
}
