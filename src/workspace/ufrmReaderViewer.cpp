// The reader's viewer: its player, the position slider and times, the navigation buttons, and
// the tracking pass that follows the excerpts of the project in front.
#include "ufrmReader.h"

#include <exception>

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStackedLayout>
#include <QTimer>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Util.h"
#include "common/uException.h"
#include "common/uShellService.h"
#include "platform/uMediaEngine.h"
#include "platform/uVideoSurface.h"
#include "platform/uVlcMediaEngine.h"
#include "playback/core/uPlayerLogic.h"
#include "playback/core/uTrackingPass.h"
#include "playback/uSpeedControl.h"
#include "playback/core/uTimelineSource.h"
#include "playback/uTimelineView.h"
#include "playback/ufrmPlayer.h"
#include "project/uMarks.h"
#include "workspace/core/uWindowPlaces.h"
#include "workspace/core/uGridModel.h"
#include "workspace/uFollowUpView.h"

using namespace Reader;

// Returns a reference to the stored function, so assigning to the result replaces the factory for
// the whole program. The TfrmViewer constructor calls it once, so a replacement must be in place
// before the viewer is created; a viewer already open keeps its engine.
std::function<TMediaEngine *(TVideoSurface *aSurface)> &ReaderEngineFactory()
{
    static std::function<TMediaEngine *(TVideoSurface *)> factory = [](TVideoSurface *aSurface) -> TMediaEngine * {
        return new TVlcMediaEngine(aSurface);
    };
    return factory;
}

// Starts empty. DoJumpFolder tests it at each jump, so it can be set or cleared while a reader is
// open.
std::function<void(const QString &aFolder)> &ReaderFolderJump()
{
    static std::function<void(const QString &)> jump;
    return jump;
}

namespace {


// The button gets no text or tooltip here, because Retranslate sets both and runs again when the
// language changes.
QToolButton *NavButton(QWidget *aParent, const char *aName, QStyle::StandardPixmap aIcon)
{
    auto *button = new QToolButton(aParent);
    button->setObjectName(QString::fromLatin1(aName));
    button->setIcon(aParent->style()->standardIcon(aIcon));
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace

TfrmViewer::TfrmViewer(TfrmManager *aManager)
    : QWidget(aManager, Qt::Window), FManager(aManager), FTrackingLines(std::make_unique<TTrackingLines>()),
      FLoop(std::make_unique<TExcerptLoop>()), FNoteWatch(std::make_unique<TPointNoteWatch>())
{
    setObjectName(QStringLiteral("frmViewer"));
    resize(720, 480);
    setMinimumSize(420, 300);
    auto *display = new QWidget(this);
    display->setObjectName(QStringLiteral("pnlDisplay"));
    FDisplay = new QStackedLayout(display);
    vlcMP1 = new TVideoSurface(display);
    vlcMP1->setObjectName(QStringLiteral("vlcMP1"));
    jvGifAnim1 = new TAudioAnimation(display);
    jvGifAnim1->setObjectName(QStringLiteral("jvGifAnim1"));
    FDisplay->addWidget(vlcMP1);
    FDisplay->addWidget(jvGifAnim1);
    FHold = new QWidget(display);
    FHold->setObjectName(QStringLiteral("pnlPictureHeld"));
    FHold->setAutoFillBackground(true);
    FHold->setStyleSheet(QStringLiteral("background: black;"));
    FDisplay->addWidget(FHold);
    // A seek that never lands (a media shorter than the excerpt's start) uncovers the picture
    // after a while all the same.
    FHoldTimer = new QTimer(this);
    FHoldTimer->setSingleShot(true);
    FHoldTimer->setInterval(3000);
    connect(FHoldTimer, &QTimer::timeout, this, &TfrmViewer::ReleasePicture);
    FEngine = ReaderEngineFactory()(vlcMP1);
    FEngine->setParent(this);

    advTrckBrMediaTrack = new QSlider(Qt::Horizontal, this);
    advTrckBrMediaTrack->setObjectName(QStringLiteral("advTrckBrMediaTrack"));
    advTrckBrMediaTrack->setRange(0, 0);
    lblTrackBeginTime = new QLabel(QStringLiteral("00:00:00"), this);
    lblTrackBeginTime->setObjectName(QStringLiteral("lblTrackBeginTime"));
    lblTrackPositionTime = new QLabel(QStringLiteral("00:00:00"), this);
    lblTrackPositionTime->setObjectName(QStringLiteral("lblTrackPositionTime"));
    lblTrackFinalTime = new QLabel(QStringLiteral("00:00:00"), this);
    lblTrackFinalTime->setObjectName(QStringLiteral("lblTrackFinalTime"));
    jvImgFirst = NavButton(this, "jvImgFirst", QStyle::SP_MediaSkipBackward);
    jvImgPrior = NavButton(this, "jvImgPrior", QStyle::SP_MediaSeekBackward);
    jvImgPlay = NavButton(this, "jvImgPlay", QStyle::SP_MediaPlay);
    jvImgPause = NavButton(this, "jvImgPause", QStyle::SP_MediaPause);
    jvImgNext = NavButton(this, "jvImgNext", QStyle::SP_MediaSeekForward);
    jvImgLast = NavButton(this, "jvImgLast", QStyle::SP_MediaSkipForward);
    btnDetalhes = NavButton(this, "btnDetalhes", QStyle::SP_FileDialogDetailedView);
    btnDetalhes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto *times = new QHBoxLayout;
    times->addWidget(lblTrackBeginTime);
    times->addStretch(1);
    times->addWidget(lblTrackPositionTime);
    times->addStretch(1);
    times->addWidget(lblTrackFinalTime);
    auto *buttons = new QHBoxLayout;
    for (QToolButton *b : {jvImgFirst, jvImgPrior, jvImgPlay, jvImgPause, jvImgNext, jvImgLast})
        buttons->addWidget(b);
    buttons->addStretch(1);
    FSpeed = new TSpeedControl(this, [this](double aRate) { FEngine->SetRate(aRate); });
    FSpeed->ShowRate(FEngine->GetRate());
    buttons->addWidget(FSpeed->Box());
    buttons->addWidget(btnDetalhes);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(display, 1);
    // The project's marks and notes along the media, to look at only (no dragging, no undo).
    FTimelineSource = std::make_unique<TMarkProjectTimelineSource>();
    FTimeline = new TTimelineView(this);
    FTimeline->setObjectName(QStringLiteral("tlTimeline"));
    FTimeline->SetReadOnly(true);
    FTimeline->SetSource(FTimelineSource.get());
    layout->addWidget(FTimeline);
    layout->addWidget(advTrckBrMediaTrack);
    layout->addLayout(times);
    layout->addLayout(buttons);

    connect(jvImgFirst, &QToolButton::clicked, this, [this] { Navigate(0); });
    connect(jvImgPrior, &QToolButton::clicked, this, [this] { Navigate(FManager->iProjectIndex() - 1); });
    connect(jvImgNext, &QToolButton::clicked, this, [this] { Navigate(FManager->iProjectIndex() + 1); });
    connect(jvImgLast, &QToolButton::clicked, this, [this] { Navigate(FManager->iProjectCount() - 1); });
    connect(jvImgPlay, &QToolButton::clicked, this, [this] {
        if (!FEngine->IsPlaying()) {
            FEngine->Resume();
            jvGifAnim1->SetAnimated(true);
        }
    });
    connect(jvImgPause, &QToolButton::clicked, this, [this] {
        if (FEngine->IsPlaying()) {
            FEngine->Pause();
            jvGifAnim1->SetAnimated(false);
        }
    });
    connect(btnDetalhes, &QToolButton::clicked, this, [this] {
        if (TfrmAuxProject *aux = FManager->AuxProject()) {
            aux->show();
            aux->raise();
        }
    });
    connect(FEngine, &TMediaEngine::Clicked, this, &TfrmViewer::TogglePlay);
    connect(jvGifAnim1, &TAudioAnimation::Clicked, this, [this] {
        TogglePlay();
        jvGifAnim1->SetAnimated(FEngine->IsPlaying());
    });
    // A click or a drag of the slider seeks there; the position events move it otherwise.
    connect(advTrckBrMediaTrack, &QSlider::sliderReleased, this,
            [this] { FEngine->SetTime(advTrckBrMediaTrack->value()); });
    connect(advTrckBrMediaTrack, &QSlider::actionTriggered, this, [this](int aAction) {
        if (aAction != QAbstractSlider::SliderMove)
            QMetaObject::invokeMethod(
                this, [this] { FEngine->SetTime(advTrckBrMediaTrack->value()); }, Qt::QueuedConnection);
    });
    connect(FTimeline, &TTimelineView::seekRequested, this, [this](qint64 aMs) { FEngine->SetTime(qint32(aMs)); });
    connect(FTimeline, &TTimelineView::markPreviewRequested, this, [this](int aIndex) {
        // Plays from the mark's start.
        if (const TMarkProject *project = FTimelineSource->Project(); project && aIndex < project->iCountMarks()) {
            FEngine->SetTime(project->MarkAt(aIndex)->iPointIni());
            if (!FEngine->IsPlaying())
                FEngine->Resume();
        }
    });
    connect(FEngine, &TMediaEngine::TimeChanged, this, &TfrmViewer::OnTime);
    connect(FEngine, &TMediaEngine::LengthChanged, this, &TfrmViewer::OnLength);
    connect(FEngine, &TMediaEngine::Stopped, this, &TfrmViewer::OnStopped);

    FPlaced = LoadReaderPlacement(this, TWindowPlace::Viewer(AppFolder()));
    Retranslate();
}

TfrmViewer::~TfrmViewer()
{
    // Written when the window goes, however the reader closes (the follow-up's close takes it too).
    SaveReaderPlacement(this, TWindowPlace::Viewer(AppFolder()));
    // No engine event reaches a half-destroyed window.
    if (FEngine)
        FEngine->disconnect(this);
}

void TfrmViewer::Retranslate()
{
    setWindowTitle(tr("Reader Viewer"));
    advTrckBrMediaTrack->setToolTip(tr("Controle do ponto de execução"));
    advTrckBrMediaTrack->setAccessibleName(tr("Controle do ponto de execução"));
    jvImgFirst->setToolTip(tr("Primeiro projeto"));
    jvImgPrior->setToolTip(tr("Projeto anterior"));
    jvImgPlay->setToolTip(tr("Tocar"));
    jvImgPause->setToolTip(tr("Pausar"));
    jvImgNext->setToolTip(tr("Próximo projeto"));
    jvImgLast->setToolTip(tr("Último projeto"));
    for (QToolButton *b : {jvImgFirst, jvImgPrior, jvImgPlay, jvImgPause, jvImgNext, jvImgLast})
        b->setAccessibleName(b->toolTip());
    FSpeed->Retranslate();
    btnDetalhes->setText(tr("Detalhes"));
    btnDetalhes->setToolTip(tr("Descrição, marcas, grupos e notas do projeto"));
}

void TfrmViewer::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(aEvent);
}

void TfrmViewer::closeEvent(QCloseEvent *aEvent)
{
    if (FEngine->IsPlaying())
        FEngine->Stop();
    QWidget::closeEvent(aEvent);
    QMetaObject::invokeMethod(FManager, &QWidget::close, Qt::QueuedConnection);
}

void TfrmViewer::PlayMedia(const QString &aMedia)
{
    const bool video = IsVideoFile(aMedia);
    FDisplay->setCurrentWidget(video ? static_cast<QWidget *>(vlcMP1) : jvGifAnim1);
    jvGifAnim1->SetAnimated(!video);
    FTrackingLines->Invalidate();
    // The excerpts play their counts; a default group its own count too.
    int listCount = 1;
    TMarkProjectLista *entry = FManager->iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (project && entry->iMarkInfo().iPlayerWhat() == Reader::pwGrupo)
        for (int i = 0; i < project->iCountGroups(); ++i)
            if (const TMarkGroup *group = project->MarkGroupAt(i); group && !group->isDeleted() && group->iDefault()) {
                listCount = group->iRepetir();
                break;
            }
    FLoop->Start(entry ? int(entry->iMarkInfo().iPlayList().size()) : 0, listCount);
    FLoopPoint = -1;
    FNoteWatch->Restart();
    FHoldUntil = -1;
    FHoldTimer->stop();
    FEngine->Play(aMedia);
}

void TfrmViewer::PlayMediaFrom(const QString &aMedia, qint32 aFromMs)
{
    PlayMedia(aMedia);
    if (aFromMs <= 0)
        return;
    if (FDisplay->currentWidget() == vlcMP1) {
        FHoldUntil = aFromMs;
        FDisplay->setCurrentWidget(FHold);
        FHoldTimer->start();
    }
    FEngine->SetTime(aFromMs);
}

void TfrmViewer::ReleasePicture()
{
    FHoldTimer->stop();
    if (FHoldUntil < 0)
        return;
    FHoldUntil = -1;
    if (FDisplay->currentWidget() == FHold)
        FDisplay->setCurrentWidget(vlcMP1);
}

void TfrmViewer::TogglePlay()
{
    if (FEngine->IsPlaying())
        FEngine->Pause();
    else
        FEngine->Resume();
}

// The playing flag is cleared before ProjectShow, because afterwards iMarkProject() may return
// another entry and the flag of the project being left would stay set.
void TfrmViewer::Navigate(int aIndex)
{
    if (TMarkProjectLista *entry = FManager->iMarkProject())
        entry->iMarkInfo().setiPlaying(false);
    FManager->ProjectShow(aIndex, true);
}

void TfrmViewer::OnTime(qint32 aMs)
{
    // Positions reported before the seek landed are those of the media's start; a quarter of a
    // second before the target counts as there (time reports are that coarse).
    if (FHoldUntil >= 0 && aMs >= FHoldUntil - 250)
        ReleasePicture();
    FSliderMove = true;
    if (!advTrckBrMediaTrack->isSliderDown())
        advTrckBrMediaTrack->setValue(aMs);
    FSliderMove = false;
    lblTrackPositionTime->setText(TMediaEngine::TimeText(aMs));
    FTimeline->SetPlaying(FEngine->IsPlaying());
    FTimeline->SetPosition(aMs);
    if (TMarkProjectLista *entry = FManager->iMarkProject())
        entry->iMarkInfo().setiLastPoint(aMs);
    StartTrackingPass();
}

void TfrmViewer::OnLength(qint32 aMs)
{
    advTrckBrMediaTrack->setMaximum(qMax(0, aMs));
    lblTrackFinalTime->setText(TMediaEngine::TimeText(aMs));
    FTimeline->SetDuration(aMs);
    FTimeline->Fit();
}

void TfrmViewer::ShowOnTimeline(const TMarkProject *aProject)
{
    FTimelineSource->SetProject(aProject);
    FTimeline->MarksReset();
    FTimeline->NotesChanged();
}

// A stop drops the project in front only when its playing flag is already off; with the flag still
// on, the list stays as it is. ProjectDec takes the entry's ID, not its index in the list as
// ProjectShow does.
void TfrmViewer::OnStopped()
{
    TMarkProjectLista *entry = FManager->iMarkProject();
    if (entry && !entry->iMarkInfo().iPlaying())
        FManager->ProjectDec(entry->iID());
}

// ---------------------------------------------------------------------------------------------
// Tracking

void TfrmViewer::StartTrackingPass()
{
    // Queued on this window: when the reader closes, the steps still waiting go with it.
    auto point = std::make_shared<qint32>(-1);
    // The three steps share one point through the shared_ptr, since this method returns before
    // they run. Calls queued to the same object run in order, so the point is read first. Playing
    // at 5200 ms, both later steps get 5200; when not playing, it stays -1 and both are skipped.
    QMetaObject::invokeMethod(
        this, [this, point] { *point = FEngine->IsPlaying() ? FEngine->GetTime() : -1; }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this, point] { if (*point >= 0) PointNotesStep(*point); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this, point] { if (*point >= 0) MarksStep(*point); }, Qt::QueuedConnection);
}

void TfrmViewer::PointNotesStep(qint32 aPoint)
{
    TMarkProjectLista *entry = FManager->iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (!project || !FEngine->IsPlaying())
        return;
    TTrackingActions actions;
    actions.PointNoteShow = [this](int aIndex) { PointNoteShow(aIndex); };
    FNoteWatch->Step(*project, aPoint, actions);
}

void TfrmViewer::MarksStep(qint32 aPoint)
{
    TMarkProjectLista *entry = FManager->iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (!project || !FEngine->IsPlaying())
        return;
    TMarkInfo &info = entry->iMarkInfo();
    TTrackingActions actions;
    actions.EndAfterJump = true;
    actions.Seek = [this](qint32 aMs) {
        FNoteWatch->Restart();
        FEngine->SetTime(aMs);
    };
    actions.MarkShow = [this](int aLine) { MarkShow(aLine); };
    actions.AfterLast = [this, &info] {
        // The project's excerpts are over: it stops, and the stop drops it.
        info.setiStoped(true);
        FEngine->Stop();
    };
    const qint32 previous = FLoopPoint;
    FLoopPoint = aPoint;
    const bool turned = LoopStep(*project, *FTrackingLines, info.iPlayList(), *FLoop, previous, aPoint, actions);
    const TMark *playing = FLoop->Line() >= 0 ? FTrackingLines->MarkOfLine(*project, FLoop->Line()) : nullptr;
    if (FManager->Acompanhamento())
        FollowUp::ShowRepeat(FollowUpView(), RepeatText(*FLoop, playing ? playing->iRepetir() : 1));
    if (turned)
        return; // turned back to the excerpt's (or the list's) start
    ::MarksStep(*project, *FTrackingLines, info.iPlayList(), aPoint, actions);
}

TFollowUpView TfrmViewer::FollowUpView() const
{
    TfrmAcompanhamento *follow = FManager->Acompanhamento();
    TFollowUpView view;
    if (!follow)
        return view;
    view.pgcAcompanha = follow->pgcAcompanha;
    view.jvstrngrdAcompanhaMark = follow->jvstrngrdAcompanhaMark;
    view.FMarkModel = follow->FMarkModel;
    view.lblAcompanhaMarkName = follow->lblAcompanhaMarkName;
    view.lblAcompanhaRepeat = follow->lblAcompanhaRepeat;
    view.mmoAcompanhaMarkText = follow->mmoAcompanhaMarkText;
    view.lblAcompanhaPNName = follow->lblAcompanhaPNName;
    view.mmoAcompanhaPNText = follow->mmoAcompanhaPNText;
    view.FLinksModel = follow->FLinksModel;
    return view;
}

// The line number counts in the entry's own play list, so project and play list are taken from the
// same entry.
void TfrmViewer::MarkShow(int aLine)
{
    TMarkProjectLista *entry = FManager->iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (project && FManager->Acompanhamento())
        FollowUp::ShowMark(FollowUpView(), *project, entry->iMarkInfo().iPlayList(), aLine);
}

void TfrmViewer::PointNoteShow(int aIndex)
{
    TMarkProjectLista *entry = FManager->iMarkProject();
    TMarkProject *project = entry ? entry->iMarkInfo().iProject() : nullptr;
    if (!project || !FManager->Acompanhamento())
        return;
    TPointNote *note = FollowUp::ShowPointNote(FollowUpView(), *project, aIndex);
    if (!note)
        return;
    // The order matters: filling the links also attaches their jump handlers, so they are in place
    // when OpenAutoOpenLinks runs. The pause comes before the opening so that the excerpt does not
    // run on behind what opens.
    FillAcompanhaLinks(*note);
    if (FEngine->IsPlaying())
        FEngine->Pause();
    FollowUp::OpenAutoOpenLinks(*note);
}

void TfrmViewer::FillAcompanhaLinks(TPointNote &aNote)
{
    if (!FManager->Acompanhamento())
        return;
    // The callback routes mark and folder links back to this viewer; links of other types get no
    // handler here. The handlers capture this, so they must not be called once the viewer is gone.
    FollowUp::FillLinks(FollowUpView(), aNote, [this](TPointNoteLink &aLink) {
        if (aLink.iType() == pnltMarca)
            aLink.setiOnDelegaMarca([this](const QString &aTarget, const QString &aMark) { DoJumpMark(aTarget, aMark); });
        else if (aLink.iType() == pnltFolder)
            aLink.setiOnDelegaFolder([this](const QString &aFolder) { DoJumpFolder(aFolder); });
    });
}

void TfrmViewer::DoJumpMark(const QString &aLink, const QString &aMark)
{
    // Pushed on the running reader; it comes to the front with the navigation buttons or when the
    // project playing now is dropped.
    if (FManager->ProjectInc(aLink, aMark))
        FManager->ProjectShow(0, true);
}

void TfrmViewer::DoJumpFolder(const QString &aFolder)
{
    if (ReaderFolderJump())
        ReaderFolderJump()(aFolder);
    else
        ShellOpen(aFolder);
}
