#include "ufrmProjetosTracking.h"

#include <exception>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>

#include "common/uException.h"
#include "platform/uMediaEngine.h"
#include "playback/core/uTrackingPass.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "widgets/uPages.h"
#include "ui_ufrmProjetosTracking.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/uFollowUpView.h"
#include "workspace/uMarkPictures.h"

namespace {

// A seek of the pass: the player learns that the next position is no normal play.
void SeekPlayer(TWorkspacePlayer *aPlayer, qint32 aMs)
{
    if (aPlayer)
        aPlayer->SeekFromEditor(aMs);
}

// The project whose excerpts play: the open one, or another person's layer.
TMarkProject *PlayedProject(TWorkspacePlayer *aPlayer)
{
    return aPlayer ? aPlayer->PlayedProject() : nullptr;
}

// A name shown in the follow-up, with its owner when it is another person's.
QString WithOwner(const QString &aName, const TMarkProject &aProject, const TMarkProject *aOwn)
{
    if (&aProject == aOwn)
        return aName;
    return QCoreApplication::translate("TAcompanhaPanel", "%1 (de %2)").arg(aName, MarkFileOwner(aProject.MarkFileName()));
}
} // namespace

TAcompanhaPanel::TAcompanhaPanel(TOpenProject &aOpen, const TWorkspaceOptions &aOptions, TMarksPanel &aMarks,
                                 TPointNotePanel &aNotes, QWidget *aParent)
    : QWidget(aParent), ui(std::make_unique<Ui::TAcompanhaPanel>()), FOpen(aOpen), FOptions(aOptions), FMarks(aMarks),
      FNotes(aNotes)
{
    ui->setupUi(this);
    FAcompanhaMarkModel = new TFollowUpMarksModel(aOpen, this);
    ui->jvstrngrdAcompanhaMark->setModel(FAcompanhaMarkModel);
    ui->jvstrngrdAcompanhaMark->verticalHeader()->hide();
    ui->jvstrngrdAcompanhaMark->horizontalHeader()->setStretchLastSection(true);
    FAcompanhaPNLinksModel = new TGridModel(QStringList(), 2, this);
    ui->jvstrngrdAcompanhaPNLinks->setModel(FAcompanhaPNLinksModel);
    ui->jvstrngrdAcompanhaPNLinks->verticalHeader()->hide();
    ui->jvstrngrdAcompanhaPNLinks->horizontalHeader()->setStretchLastSection(true);
    connect(ui->jvstrngrdAcompanhaMark, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdAcompanhaMarkDblClick(TGridModel::GridRow(aIndex)); });
    connect(ui->jvstrngrdAcompanhaPNLinks, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &aIndex) { jvstrngrdAcompanhaPNLinksDblClick(TGridModel::GridRow(aIndex)); });
    FMarkPicture = new TMarkPicture(ui->tsAcompanhaMarcas);
    ui->lay46->insertWidget(ui->lay46->indexOf(ui->lblAcompanhaMarkName) + 1, FMarkPicture);
    connect(&FOpen, &TOpenProject::projectReset, FMarkPicture, &TMarkPicture::Clear);
    SetupPontosValidos();
    Retranslate();
}

// The installed pass holds the panel by a guarded pointer: once the panel is gone it does nothing.
TAcompanhaPanel::~TAcompanhaPanel() = default;

void TAcompanhaPanel::Retranslate()
{
    ui->retranslateUi(this);
    FAcompanhaMarkModel->SetTitles({tr("Nome da marca")});
    FAcompanhaPNLinksModel->SetTitles({tr("AutoOpen"), tr("Link")});
}

void TAcompanhaPanel::ShowFirstPages()
{
    ui->pgcAcompanha->setCurrentIndex(0);
}

void TAcompanhaPanel::FillAcompanhaMarks(const QStringList &aNames)
{
    FAcompanhaMarkModel->SetNames(aNames);
}

void TAcompanhaPanel::ShowFollowUpPage()
{
    ShowPage(this);
}

TFollowUpView TAcompanhaPanel::View() const
{
    TFollowUpView view;
    view.pgcAcompanha = ui->pgcAcompanha;
    view.jvstrngrdAcompanhaMark = ui->jvstrngrdAcompanhaMark;
    view.FMarkModel = FAcompanhaMarkModel;
    view.lblAcompanhaMarkName = ui->lblAcompanhaMarkName;
    view.lblAcompanhaRepeat = ui->lblAcompanhaRepeat;
    view.mmoAcompanhaMarkText = ui->mmoAcompanhaMarkText;
    view.lblAcompanhaPNName = ui->lblAcompanhaPNName;
    view.mmoAcompanhaPNText = ui->mmoAcompanhaPNText;
    view.FLinksModel = FAcompanhaPNLinksModel;
    return view;
}

void TAcompanhaPanel::MarkShow(int aLine)
{
    TWorkspacePlayer *player = FPlayer;
    TMarkProject *project = PlayedProject(player);
    if (!project || !player)
        return;
    if (const TMark *mark = FollowUp::ShowMark(View(), *project, player->PlayList(), aLine)) {
        ui->lblAcompanhaMarkName->setText(WithOwner(mark->iNome(), *project, FOpen.Project()));
        FMarkPicture->ShowAt(FOpen.ChosenFile(), mark->iPointIni());
        ShowFollowUpPage();
    }
    FollowUp::ShowRepeat(View(), player->RepeatText());
}

void TAcompanhaPanel::PointNoteShow(int aIndex)
{
    TMarkProject *project = PlayedProject(FPlayer);
    TPointNote *note = project ? FollowUp::ShowPointNote(View(), *project, aIndex) : nullptr;
    if (!note)
        return;
    ui->lblAcompanhaPNName->setText(WithOwner(note->iName(), *project, FOpen.Project()));
    ShowFollowUpPage();
    FillAcompanhaLinks(*note);
    TWorkspacePlayer *player = FPlayer;
    if (player && player->IsPlaying())
        player->Pause();
    // Another person's links are theirs to follow: only the user's own open by themselves.
    if (project == FOpen.Project())
        FollowUp::OpenAutoOpenLinks(*note);
}

void TAcompanhaPanel::FillAcompanhaLinks(TPointNote &aNote)
{
    FollowUp::FillLinks(View(), aNote);
}

// ---------------------------------------------------------------------------------------------
// The tracking pass

bool TAcompanhaPanel::TrackingApplies() const
{
    TWorkspacePlayer *player = FPlayer;
    TMarkProject *played = PlayedProject(player);
    if (!player || !player->IsPlaying() || !played)
        return false;
    // The open project's excerpts while it is open for editing; another person's layer always.
    if (played == FOpen.Project() && !FOpen.Status(wssProject).Has(mmrkAberto))
        return false;
    return player->PlaysMarkFile();
}

// The lambdas share one value and read it when they run, not when they are queued. If the first
// step stores 12500, the two later ones both work with 12500, even if the player has moved on;
// passing the number while queuing would hand them 0.
void TAcompanhaPanel::StartTrackingPass()
{
    // The steps are queued on this panel: when the window goes, the steps still waiting go too.
    auto point = std::make_shared<qint32>(0);
    QMetaObject::invokeMethod(this, [this, point] { ReadPositionStep(point); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this, point] { PointNotesStep(*point); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, [this, point] { MarksStep(*point); }, Qt::QueuedConnection);
}

void TAcompanhaPanel::ReadPositionStep(const std::shared_ptr<qint32> &aPoint)
{
    TWorkspacePlayer *player = FPlayer;
    *aPoint = player && player->Engine() ? player->Engine()->GetTime() : 0;
}

void TAcompanhaPanel::PointNotesStep(qint32 aPoint)
{
    if (!TrackingApplies() || PlayedProject(FPlayer)->iCountNotes() == 0)
        return;
    TTrackingActions actions;
    if (const TWorkspacePlayer *player = FPlayer)
        player->FillRules(actions);
    actions.PointNoteShow = [this](int aIndex) { PointNoteShow(aIndex); };
    FNoteWatch.Step(*PlayedProject(FPlayer), aPoint, actions);
}

void TAcompanhaPanel::MarksStep(qint32 aPoint)
{
    if (!TrackingApplies())
        return;
    TWorkspacePlayer *player = FPlayer;
    TTrackingActions actions;
    if (player)
        player->FillRules(actions);
    FollowUp::ShowRepeat(View(), player->RepeatText());
    actions.Seek = [this, player](qint32 aMs) {
        FNoteWatch.Restart();
        SeekPlayer(player, aMs);
    };
    actions.MarkShow = [this](int aLine) { MarkShow(aLine); };
    actions.AfterLast = [this, player] {
        // In the mark editor the user is editing: playback goes on past the last excerpt. On
        // the page of groups and lists (where a group is started from its grid) it pauses.
        if (FMarks.EditorShown())
            return;
        player->Pause();
        if (FOptions.PlayerExpandVideo())
            player->ExpandDocked(false);
    };
    ::MarksStep(*PlayedProject(player), FTrackingLines, player->PlayList(), aPoint, actions);
}

// ---------------------------------------------------------------------------------------------
// Follow-up double-clicks

void TAcompanhaPanel::jvstrngrdAcompanhaMarkDblClick(int aRow)
{
    TWorkspacePlayer *player = FPlayer;
    TMarkProject *project = PlayedProject(player);
    if (!project || !player || aRow < 1 || FAcompanhaMarkModel->Cell(0, aRow).isEmpty())
        return;
    const QStringList list = player->PlayList();
    const qint32 target = RewindShownTo(*project, list, aRow - 1);
    if (target < 0)
        return;
    FNoteWatch.Restart();
    SeekPlayer(player, target);
    player->PlayNextTrecho(aRow - 1);
}

void TAcompanhaPanel::jvstrngrdAcompanhaPNLinksDblClick(int aRow)
{
    TMarkProject *project = PlayedProject(FPlayer);
    if (!project || aRow < 1)
        return;
    const QString name = FAcompanhaPNLinksModel->Cell(1, aRow);
    TPointNote *note = project->iPointNote();
    if (name.isEmpty() || !note || !note->GetLink(name))
        return;
    FollowUp::FollowLink(*note->iLink());
}
