#include "ufrmProjetos.h"
#include "ufrmReader.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTabBar>
#include <QCloseEvent>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uProgramState.h"
#include "platform/uGlobalHotKey.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"
#include "ui_ufrmProjetos.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/uPaneSizes.h"
#include "workspace/uProjectUndo.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmCheckLinks.h"
#include "workspace/ufrmMarkExchange.h"
#include "workspace/ufrmSuggestMarks.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosConfig.h"
#include "workspace/ufrmProjetosFiles.h"
#include "workspace/ufrmProjetosLayers.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmProjetosSearch.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "workspace/ufrmProjetosTracking.h"

// Created at the first call, so it is ready whatever the order of static initialisation.
// ChangeButtonCaption starts empty, and calling an empty std::function throws, so callers have to
// test it until it has been filled.
TWorkspaceHost &TWorkspaceHost::Instance()
{
    static TWorkspaceHost host;
    return host;
}

// The QPointer turns null by itself when the window is destroyed, so callers can test it instead
// of being told.
QPointer<TfrmProjetos> &frmProjetos()
{
    static QPointer<TfrmProjetos> window;
    return window;
}

namespace {
// The page must already have a layout from its form. Adding the panel makes the page its parent,
// so the page deletes it from then on.
void PutPanel(QWidget *aPage, QWidget *aPanel)
{
    aPage->layout()->addWidget(aPanel);
}

// The editor's five tabs a little tighter than the style draws them, so that they all show beside
// the left pane's column of tabs in a window 800 pixels wide.
class TTightTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric aMetric, const QStyleOption *aOption, const QWidget *aWidget) const override
    {
        const int value = QProxyStyle::pixelMetric(aMetric, aOption, aWidget);
        // Only the horizontal space of a tab changes: 24 pixels become 18. Other metrics pass
        // through as the base style gives them.
        return aMetric == PM_TabBarTabHSpace ? value * 3 / 4 : value;
    }
};
}

TfrmProjetos::TfrmProjetos(QWidget *aOwner)
    : TfrmBasic(aOwner), ui(std::make_unique<Ui::TfrmProjetosForm>()), FOpen(new TOpenProject(this))
{
    setObjectName(QStringLiteral("frmProjetos"));
    auto *client = new QWidget(ClientArea());
    ui->setupUi(client);
    auto *clientLayout = new QVBoxLayout(ClientArea());
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(client);

    FOptions = std::make_unique<TWorkspaceOptions>(AppFolder() + QStringLiteral("ConfigMark.ini"));
    FUndo = new TProjectUndo(*FOpen, this);
    FFolderBrowser = new TFolderBrowserPanel(*FOpen, [this](const QString &aMarkFile) { return OpenProject(aMarkFile); });
    FFiles = new TFilesPanel(this);
    FProject = new TProjectPanel(*FOpen);
    FMarks = new TMarksPanel(*FOpen, *FOptions, *FUndo);
    FMarks->SetupKeys(this);
    FPointNote = new TPointNotePanel(*FOpen, *FOptions, *FUndo, *this);
    FAcompanha = new TAcompanhaPanel(*FOpen, *FOptions, *FMarks, *FPointNote);
    FConfig = new TConfigPanel(*FOptions);
    PutPanel(ui->tsFolderBrowser, FFolderBrowser);
    PutPanel(ui->tsAcompanhamento, FAcompanha);
    PutPanel(ui->tsArquivos, FFiles);
    PutPanel(ui->tsProjetos, FProject);
    PutPanel(ui->tsMarcas, FMarks);
    PutPanel(ui->tsNotaPosicao, FPointNote);
    PutPanel(ui->tsConfiguracoes, FConfig);
    FSearch = new TSearchPanel(*FFolderBrowser, *FMarks, *FPointNote);
    PutPanel(ui->tsBusca, FSearch);
    // The left pane about a fifth of the width; the player about two fifths of the height.
    ui->splWorkspace->setStretchFactor(0, 1);
    ui->splWorkspace->setStretchFactor(1, 3);
    ui->jvspltrPlayer->setStretchFactor(0, 2);
    ui->jvspltrPlayer->setStretchFactor(1, 3);
    ui->splWorkspace->setSizes({280, 1000});
    auto *tabStyle = new TTightTabStyle;
    tabStyle->setParent(ui->pgcEdit->tabBar());
    ui->pgcEdit->tabBar()->setStyle(tabStyle);
    ui->jvspltrPlayer->setSizes({400, 600});

    // The left pane's context menu shows one of its pages.
    const QList<QPair<QString, int>> leftPages = {{QStringLiteral("FolderBrowser1"), 0},
                                                  {QStringLiteral("MeusProjetos1"), 1},
                                                  {QStringLiteral("Acompanhamento1"), 2},
                                                  {QStringLiteral("Busca1"), 3}};
    for (const auto &[name, index] : leftPages) {
        auto *action = new QAction(ui->pgcBrowser->tabText(index), ui->pgcBrowser);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, i = index] { ui->pgcBrowser->setCurrentIndex(i); });
        ui->pgcBrowser->addAction(action);
    }
    FFolderBrowser->SetMeusProjetosGrid(ui->stgMeusProjetos);
    connect(this, &TfrmProjetos::ProjectLoaded, FFolderBrowser, &TFolderBrowserPanel::ProjectLoaded);
    // After "Salvar" the project is read again: the bars go back to where the user was.
    connect(this, &TfrmProjetos::ProjectLoaded, FMarks, &TMarksPanel::RestoreMarkBars);
    connect(this, &TfrmProjetos::ProjectLoaded, FPointNote, &TPointNotePanel::FollowLinksOfProject);
    connect(ui->pgcBrowser, &QTabWidget::currentChanged, this, [this](int) {
        if (ui->pgcBrowser->currentWidget() == ui->tsMeusProjetos)
            FFolderBrowser->MeusProjetosRead();
    });

    SetupPlayer();
    // Other people's marks of the media chosen, as layers on the timeline: a page of the left pane.
    FLayers = new TLayersPanel(this);
    ui->pgcBrowser->addTab(FLayers, QString());
    auto *layersPage = new QAction(ui->pgcBrowser);
    layersPage->setObjectName(QStringLiteral("Camadas1"));
    connect(layersPage, &QAction::triggered, this, [this] { ui->pgcBrowser->setCurrentWidget(FLayers); });
    ui->pgcBrowser->addAction(layersPage);

    // Creation steps: options, names, recent folders, first pages, buttons, keys.
    ConfigRead();
    // "Como tocar uma pasta" acts when clicked: the next end of a media follows the new mode.
    connect(FOptions.get(), &TWorkspaceOptions::changed, this, [this, mode = FOptions->PlayerTocar()]() mutable {
        if (FOptions->PlayerTocar() == mode)
            return;
        mode = FOptions->PlayerTocar();
        if (FPlayer)
            FPlayer->SetFolderMode(mode);
    });
    FOldName = QStringLiteral("Projetos");
    ui->pgcBrowser->setCurrentIndex(0);
    ui->pgcEdit->setCurrentIndex(0);
    FMarks->ShowFirstPages();
    FPointNote->ShowFirstPages();
    FAcompanha->ShowFirstPages();
    FConfig->ShowFirstPages();
    RetranslateUi();
    ProjectButtons(QStringLiteral("None"));
    MarkButtons(QStringLiteral("None"));
    PointNoteButtons(QStringLiteral("None"));

    connect(ui->pgcBrowser, &QTabWidget::currentChanged, this, &TfrmProjetos::pgcBrowserChange);
    connect(ui->pgcEdit, &QTabWidget::currentChanged, this, &TfrmProjetos::pgcEditChange);
    connect(FProject, &TProjectPanel::CreateClicked, this, &TfrmProjetos::ProjectCreate);
    connect(FProject, &TProjectPanel::SaveClicked, this, &TfrmProjetos::ProjectSave);
    connect(FProject, &TProjectPanel::CloseSaveClicked, this, &TfrmProjetos::ProjectCloseSave);
    connect(FProject, &TProjectPanel::CloseNoSaveClicked, this, &TfrmProjetos::ProjectCloseNoSave);
    connect(FProject, &TProjectPanel::DeleteClicked, this, &TfrmProjetos::ProjectDelete);
    connect(FProject, &TProjectPanel::FoundProjectChosen, this, &TfrmProjetos::OpenFoundProject);
    connect(FProject, &TProjectPanel::RestoreBackupClicked, this,
            [this] { RestoreStaleBackup(FOpen->MarkFileName()); });
    connect(FProject, &TProjectPanel::DiscardBackupClicked, this,
            [this] { DiscardStaleBackup(FOpen->MarkFileName()); });
    // Exchange and link health of the open project, each in a dialog of its own.
    auto show = [](QDialog *aDialog) {
        aDialog->setAttribute(Qt::WA_DeleteOnClose);
        aDialog->open();
    };
    connect(FProject, &TProjectPanel::ExportClicked, this, [this, show] { show(new TfrmExportMarks(this)); });
    connect(FProject, &TProjectPanel::ImportClicked, this, [this, show] { show(new TfrmImportMarks(this)); });
    connect(FProject, &TProjectPanel::CheckLinksClicked, this, [this, show] { show(new TfrmCheckLinks(this)); });
    connect(FProject, &TProjectPanel::SuggestClicked, this, [this, show] { show(new TfrmSuggestMarks(this)); });
    SetupKeys();
    // Working copies left by a reader of a run that did not end normally: told, then removed.
    const QStringList leftovers = Reader::LeftoverReaderCopies();
    if (!leftovers.isEmpty()) {
        ShowMessage(tr("O leitor de projetos não terminou normalmente da última vez. As cópias de trabalho que "
                       "ele deixou serão removidas (os projetos não foram alterados):\n%1")
                        .arg(leftovers.join(u'\n')));
        Reader::RemoveLeftoverReaderCopies();
    }
    // The panes as this user left them.
    RestorePaneSizes(this);
    frmProjetos() = this;
}

TfrmProjetos::~TfrmProjetos()
{
    // The reader goes with the workspace, its working copies deleted.
    CloseReader();
    // A loaded project is saved and closed before anything of the window goes.
    if (FOpen->Project())
        ProjectCloseSave();
    if (FPlayer && FPlayer->IsPlaying())
        FPlayer->Stop();
    ConfigWrite();
    SavePaneSizes(this);
    if (FHotKey)
        FHotKey->Unregister();
    // The player's engine goes before the video surface it renders on.
    FAcompanha->SetPlayer(nullptr);
    FMarks->SetPlayer(nullptr);
    FPointNote->SetPlayer(nullptr);
    if (FTimeline)
        FTimeline->ForgetPlayer();
    delete FPlayer;
    FPlayer = nullptr;
}

void TfrmProjetos::ClosePontosValidos(const QString &aForm)
{
    FAcompanha->ClosePontosValidos(aForm);
}

void TfrmProjetos::closeEvent(QCloseEvent *aEvent)
{
    if (FOpen->Project())
        ProjectCloseSave();
    if (FPlayer && FPlayer->IsPlaying())
        FPlayer->Stop();
    TfrmBasic::closeEvent(aEvent);
}

void TfrmProjetos::SetupPlayer()
{
    FPlayer = TWorkspacePlayer::Create(this);
    FAcompanha->SetPlayer(FPlayer);
    FMarks->SetPlayer(FPlayer);
    FPointNote->SetPlayer(FPlayer);
    auto *layout = static_cast<QVBoxLayout *>(ui->pnlPlayer->layout());
    if (FPlayer) {
        FPlayer->setParent(this);
        if (QWidget *panel = FPlayer->PlayerPanel())
            layout->addWidget(panel);
    }
    // The timeline under the player, over the player area's width, in a pane of its own between
    // the player and the editors (it stays when the video goes to a window of its own).
    FTimeline = new TTimelinePanel(*FOpen, *FUndo, FPlayer, *FMarks, *FPointNote, this);
    ui->jvspltrPlayer->insertWidget(1, FTimeline);
    ui->jvspltrPlayer->setStretchFactor(0, 2);
    ui->jvspltrPlayer->setStretchFactor(1, 0);
    ui->jvspltrPlayer->setStretchFactor(2, 3);
    ui->jvspltrPlayer->setSizes({400, FTimeline->sizeHint().height(), 600});
}

void TfrmProjetos::RetranslateUi()
{
    // Controls that show data keep it through a change of language.
    static const char *const dataControls[] = {"lblTrackMarkInicio",
                                               "lblTrackMarkFim", "lblTrackMarkDif", "lblTrackPointNotePosition",
                                               "edtFileName", "lblStaleBackup"};
    QHash<QString, QString> kept;
    for (const char *name : dataControls) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name)))
            kept.insert(QLatin1String(name), label->text());
        else if (auto *edit = findChild<QLineEdit *>(QLatin1String(name)))
            kept.insert(QLatin1String(name), edit->text());
    }
    TfrmBasic::RetranslateUi();
    ui->retranslateUi(ui->splWorkspace->parentWidget());
    for (QAction *action : ui->pgcBrowser->actions()) {
        const int index = ui->pgcBrowser->actions().indexOf(action);
        action->setText(ui->pgcBrowser->tabText(index));
    }
    FFolderBrowser->Retranslate();
    FFiles->Retranslate();
    FProject->Retranslate();
    FMarks->Retranslate();
    FPointNote->Retranslate();
    FAcompanha->Retranslate();
    FConfig->Retranslate();
    FSearch->Retranslate();
    if (FTimeline)
        FTimeline->Retranslate();
    if (FLayers) {
        FLayers->Retranslate();
        ui->pgcBrowser->setTabText(ui->pgcBrowser->indexOf(FLayers), tr("Camadas"));
        ui->pgcBrowser->actions().constLast()->setText(tr("Camadas"));
    }
    if (FPlayer)
        FPlayer->Retranslate();
    // The first call comes from the constructor: the design texts are then the right ones.
    static const char *const kRetranslated = "quorvelRetranslated";
    if (property(kRetranslated).toBool()) {
        // The project's folder and extension from the open project that keeps them.
        if (!FOpen->Folder().isEmpty())
            FProject->ShowFolder(FOpen->Folder());
        if (!FOpen->MediaExt().isEmpty())
            FProject->ShowMediaExt(FOpen->MediaExt());
        for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
            if (auto *label = findChild<QLabel *>(it.key()))
                label->setText(it.value());
            else if (auto *edit = findChild<QLineEdit *>(it.key()))
                edit->setText(it.value());
        }
    }
    setProperty(kRetranslated, true);
}

void TfrmProjetos::ProjectButtons(const QString &aMode)
{
    FProject->Buttons(aMode);
}

void TfrmProjetos::MarkButtons(const QString &aMode)
{
    FMarks->Buttons(aMode);
}

void TfrmProjetos::PointNoteButtons(const QString &aMode)
{
    FPointNote->Buttons(aMode);
}

void TfrmProjetos::ClearControls(const QString &aCommand)
{
    const QString c = aCommand.toUpper();
    if (c == QLatin1String("PROJECT") || c == QLatin1String("PROJECTALL")) {
        FProject->ClearProjectText();
        ShowMediaExt(QStringLiteral(".EXT"));
        return;
    }
    if (c == QLatin1String("PROJECTGRID")) {
        FProject->ClearFoundProjects();
        return;
    }
    auto any = [&c](std::initializer_list<const char *> aNames) {
        for (const char *name : aNames)
            if (c == QLatin1String(name))
                return true;
        return false;
    };
    if (any({"MARK", "MARKALL"}))
        FMarks->ClearMarkEditor(FOptions->MarkTrechoAnterior());
    if (any({"MARKGROUPINS", "MARKALL"}))
        FMarks->ClearGroupEditor();
    if (any({"MARKGROUPS", "MARKALL"}))
        FMarks->GroupsModel()->Clear();
    if (any({"MARKGROUPITENS", "MARKALL"}))
        FMarks->GroupItemsModel()->SetGroup(nullptr);
    if (any({"MARKMARKS", "MARKALL"}))
        FMarks->MarksModel()->Clear();
    if (any({"POINTNOTE", "POINTNOTEALL", "POINTNOTEINS"}))
        FPointNote->ClearNoteEditor(FOptions->PointNoteTrechoAnterior(), c == QLatin1String("POINTNOTEINS"));
    if (any({"POINTNOTELINKS", "POINTNOTEALL"}))
        FPointNote->ClearLinks();
    if (any({"POINTNOTEALL"}))
        FPointNote->ClearNotes();
    if (any({"POINTNOTELINKSACOMPANHA", "POINTNOTEALLACOMPANHA"}))
        FAcompanha->LinksModel()->Clear();
    if (any({"MARKSACOMPANHA", "POINTNOTEALLACOMPANHA"}))
        FAcompanha->MarksModel()->Clear();
}

// This handler and pgcEditChange set each other's page. That ends by itself, because
// setCurrentIndex emits currentChanged only when the page really changes: left page 0 sets editor
// page 0, whose handler finds the left pane already there.
void TfrmProjetos::pgcBrowserChange(int aIndex)
{
    if (aIndex == 0)
        ui->pgcEdit->setCurrentIndex(0);
}

void TfrmProjetos::pgcEditChange(int aIndex)
{
    if (aIndex == 0) {
        ui->pgcBrowser->setCurrentIndex(0);
        FFiles->ShowAllFiles();
    } else if (aIndex == 1 && FOptions->ArquivoFindFile() && !FOpen->ChosenFile().isEmpty()) {
        FFiles->FindFileAgain();
    }
}
