#include "uWorkspacePlayerFull.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStackedLayout>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "common/uDialogService.h"
#include "common/Util.h"
#include "common/uException.h"
#include "platform/SSVolumeController.h"
#include "platform/analysis/uWaveform.h"
#include "platform/uMediaEngine.h"
#include "playback/uFrameDecoder.h"
#include "platform/uWidgetsUtil.h"
#include "playback/uPlayerControl.h"
#include "playback/uSpeedControl.h"
#include "playback/uPlayerHost.h"
#include "playback/ufrmPlayer.h"

namespace {
// The smallest height of the docked picture, in pixels.
constexpr int kMinVideoHeight = 90;

// A track bar whose thumb goes straight to where it is clicked.
class TClickSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    // A left click sets the value before the base class sees the press, so valueChanged fires and
    // the connected seek happens at once. While the range is empty, as before a length is known,
    // there is nothing to map and QSlider alone gets the press.
    void mousePressEvent(QMouseEvent *aEvent) override
    {
        if (aEvent->button() == Qt::LeftButton && maximum() > minimum()) {
            // Maps pixels to the range in proportion: for a range of 0 to 100000 and a width of
            // 500, a click at x = 125 gives 25000.
            const int value = QStyle::sliderValueFromPosition(minimum(), maximum(), int(aEvent->position().x()),
                                                              width());
            setValue(value);
            aEvent->accept();
        }
        QSlider::mousePressEvent(aEvent);
    }
};

QPushButton *MakeButton(QWidget *aParent, const char *aName)
{
    auto *button = new QPushButton(aParent);
    button->setObjectName(QString::fromLatin1(aName));
    return button;
}

void SetAreaHeight(QWidget *aArea, int aHeight)
{
    if (!aArea)
        return;
    auto *splitter = qobject_cast<QSplitter *>(aArea->parentWidget());
    if (!splitter) {
        aArea->resize(aArea->width(), aHeight);
        return;
    }
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(aArea);
    if (index < 0 || sizes.size() < 2)
        return;
    // The room the area gives or takes goes to the panes that stretch (the editors), shared as
    // they share the room now; a pane that does not stretch (the timeline) keeps its height.
    int delta = sizes.at(index) - aHeight;
    sizes[index] = aHeight;
    QList<int> takers;
    int takersSize = 0;
    for (int i = 0; i < sizes.size(); ++i)
        if (i != index && splitter->widget(i)->sizePolicy().verticalStretch() > 0) {
            takers.append(i);
            takersSize += sizes.at(i);
        }
    if (takers.isEmpty())
        for (int i = 0; i < sizes.size(); ++i)
            if (i != index) {
                takers.append(i);
                takersSize += sizes.at(i);
            }
    for (int k = 0; k < takers.size(); ++k) {
        const int i = takers.at(k);
        const int share = k == takers.size() - 1
                              ? delta
                              : (takersSize > 0 ? int(qint64(delta) * sizes.at(i) / takersSize) : delta / int(takers.size()));
        sizes[i] = qMax(0, sizes.at(i) + share);
        delta -= share;
    }
    splitter->setSizes(sizes);
    splitter->update();
}

// Reads the height from the same place SetAreaHeight writes it, so a value taken here can be
// handed back later to restore the layout.
int AreaHeight(QWidget *aArea)
{
    if (!aArea)
        return 0;
    if (auto *splitter = qobject_cast<QSplitter *>(aArea->parentWidget())) {
        const int index = splitter->indexOf(aArea);
        if (index >= 0)
            return splitter->sizes().value(index);
    }
    return aArea->height();
}
} // namespace

TWorkspacePlayerFull::TWorkspacePlayerFull(TMediaEngine *aEngine, QWidget *aSurface, TPlayerHost *aHost,
                                           QObject *aParent)
    : TWorkspacePlayer(aParent), FEngine(aEngine), FHost(aHost), FSurface(aSurface)
{
    FEngine->setParent(this);
    FControl = new TPlayerControl(FEngine, FHost, this);
    // The speakers' mute and balance stay as the system has them: opening the workspace changes
    // neither (the user's first move of the volume slider unmutes, so that it is heard).
    FVolCtrl = new TssVolumeController(this, true);
    connect(FControl, &TPlayerControl::PositionChanged, this, &TWorkspacePlayer::PositionChanged);
    connect(FControl, &TPlayerControl::LengthChanged, this, &TWorkspacePlayer::LengthChanged);
    connect(FControl, &TPlayerControl::MediaEnded, this, &TWorkspacePlayer::MediaEnded);
    connect(FControl, &TPlayerControl::AnimationChanged, this, &TWorkspacePlayerFull::SetAnimation);
    connect(FControl, &TPlayerControl::VideoVisibleChanged, this, &TWorkspacePlayerFull::SetVideoVisible);
    connect(FControl, &TPlayerControl::FileShown, this, &TWorkspacePlayerFull::ShowFile);
    connect(FControl, &TPlayerControl::FileShown, this, &TWorkspacePlayerFull::CheckSound);
    connect(FControl, &TPlayerControl::PositionChanged, this, &TWorkspacePlayerFull::CheckSoundTracks);
    connect(FControl, &TPlayerControl::ExpandRequested, this, &TWorkspacePlayerFull::ApplyExpand);
    connect(FControl, &TPlayerControl::VideoStartFailed, this, &TWorkspacePlayerFull::ShowNoExecInfo);
    connect(FControl, &TPlayerControl::BalloonRequested, this, [this] {
        if (FPlayPrinc && FPlayPrinc->isVisible())
            QToolTip::showText(FPlayPrinc->mapToGlobal(QPoint(FPlayPrinc->width() / 2, 0)),
                               tr("Clique para iniciar"), FPlayPrinc, QRect(), 5000);
    });
    connect(FControl, &TPlayerControl::PositionShown, this, [this](qint32 aMs) {
        if (!FPositionTime)
            return;
        FPositionTime->setText(TMediaEngine::TimeText(aMs));
        const QSignalBlocker block(FMediaTrack);
        FMediaTrack->setValue(aMs);
    });
    connect(FControl, &TPlayerControl::LengthShown, this, [this](qint32 aMs) {
        if (!FFinalTime)
            return;
        FFinalTime->setText(TMediaEngine::TimeText(aMs));
        const QSignalBlocker block(FMediaTrack);
        FMediaTrack->setMaximum(qMax(0, aMs));
    });
    connect(FEngine, &TMediaEngine::DoubleClicked, this, [this] { FControl->Snapshot(SnapshotFileName()); });
    connect(FControl, &TPlayerControl::LoopChanged, this, &TWorkspacePlayer::LoopChanged);
    connect(FControl, &TPlayerControl::FrameBackShown, this, &TWorkspacePlayerFull::ShowFrameBack);
    connect(FControl, &TPlayerControl::FrameBackCleared, this, &TWorkspacePlayerFull::ClearFrameBack);
    connect(FControl, &TPlayerControl::RateChanged, this, [this](double aRate) {
        if (FSpeed)
            FSpeed->ShowRate(aRate);
        emit RateChanged(aRate);
    });
}

TWorkspacePlayerFull::~TWorkspacePlayerFull()
{
    StopSoundCheck();
    for (QThread *worker : std::as_const(FSoundThreads)) {
        worker->wait();
        delete worker;
    }
    FSoundThreads.clear();
    delete FControl;
    FControl = nullptr;
    delete FEngine;
    FEngine = nullptr;
    delete FHost;
    FHost = nullptr;
    if (FfrmPlayer && FPanel && FPanel->window() == FfrmPlayer)
        FPanel->setParent(nullptr), delete FPanel;
    delete FfrmPlayer;
}

QString TWorkspacePlayerFull::SnapshotFileName()
{
    return AppFolder() + AppTitle() + QStringLiteral(".png");
}

// FPanel is a QPointer, so it reads null both before the first call and after a parent has
// destroyed the panel; either way a new one is built.
QWidget *TWorkspacePlayerFull::PlayerPanel()
{
    if (!FPanel)
        BuildPanel();
    return FPanel;
}

void TWorkspacePlayerFull::BuildPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlBaseDisplay"));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    FFileName = new QLabel(panel);
    FFileName->setObjectName(QStringLiteral("pnlFileName"));
        FFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FFileName->setFrameShape(QFrame::StyledPanel);
    FFileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(FFileName, 1);
    FSoundNotice = new QLabel(panel);
    FSoundNotice->setObjectName(QStringLiteral("lblPlayerSom"));
    FSoundNotice->setFrameShape(QFrame::StyledPanel);
    FSoundNotice->hide();
    nameRow->addWidget(FSoundNotice);
    layout->addLayout(nameRow);

    FDisplayHost = new QWidget(panel);
    FDisplayHost->setObjectName(QStringLiteral("pnlDisplay"));
    // However small the window, the picture stays big enough to see what plays (the panes
    // around it give way first).
    FDisplayHost->setMinimumHeight(kMinVideoHeight);
    FDisplay = new QStackedLayout(FDisplayHost);
    if (!FSurface)
        FSurface = new QWidget;
    FSurface->setObjectName(QStringLiteral("vlcMP1"));
    FDisplay->addWidget(FSurface);
    FAnim = new TAudioAnimation(FDisplayHost);
    FDisplay->addWidget(FAnim);
    FFrameBack = new QLabel(FDisplayHost);
    FFrameBack->setObjectName(QStringLiteral("lblFrameBack"));
    FFrameBack->setAlignment(Qt::AlignCenter);
    FFrameBack->setStyleSheet(QStringLiteral("background: black;"));
    FFrameBack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    FDisplay->addWidget(FFrameBack);
    connect(FAnim, &TAudioAnimation::Clicked, FControl, &TPlayerControl::ToggleFromAnimation);
    layout->addWidget(FDisplayHost, 1);

    auto *track = new QHBoxLayout;
    auto *begin = new QLabel(QStringLiteral("00:00:00"), panel);
    begin->setObjectName(QStringLiteral("lblTrackBeginTime"));
    track->addWidget(begin);
    FMediaTrack = new TClickSlider(Qt::Horizontal, panel);
    FMediaTrack->setObjectName(QStringLiteral("advtrckbrMediaTrack"));
        FMediaTrack->setRange(0, 0);
    track->addWidget(FMediaTrack, 1);
    FPositionTime = new QLabel(QStringLiteral("00:00:00"), panel);
    FPositionTime->setObjectName(QStringLiteral("lblTrackPositionTime"));
    track->addWidget(FPositionTime);
    track->addWidget(new QLabel(QStringLiteral("/"), panel));
    FFinalTime = new QLabel(QStringLiteral("00:00:00"), panel);
    FFinalTime->setObjectName(QStringLiteral("lblTrackFinalTime"));
    track->addWidget(FFinalTime);
    layout->addLayout(track);
    connect(FMediaTrack, &QSlider::valueChanged, FControl, [this](int aValue) { FControl->SeekTo(aValue); });

    auto *bar = new QHBoxLayout;
    const QStyle *style = QApplication::style();
    FPlayPrinc = MakeButton(panel, "btnPlayPrinc");
    FPlayPrinc->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    auto *pause = MakeButton(panel, "btnPause");
    pause->setIcon(style->standardIcon(QStyle::SP_MediaPause));
    auto *stop = MakeButton(panel, "btnStop");
    stop->setIcon(style->standardIcon(QStyle::SP_MediaStop));
    auto *zero = MakeButton(panel, "btnPositionZero");
    zero->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
    auto *prev = MakeButton(panel, "btnPrevFrame");
    prev->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
    auto *next = MakeButton(panel, "btnNext");
    next->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    auto *playNext = MakeButton(panel, "btnPlayNext");
    playNext->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
    auto *full = new QToolButton(panel);
    full->setObjectName(QStringLiteral("jvImgFullScreen"));
    full->setIcon(style->standardIcon(QStyle::SP_TitleBarMaxButton));
    FDestacar = MakeButton(panel, "btnDestacar");
    auto *nota = MakeButton(panel, "btnNota");
    for (QWidget *w : {static_cast<QWidget *>(FPlayPrinc), static_cast<QWidget *>(pause),
                       static_cast<QWidget *>(stop), static_cast<QWidget *>(zero), static_cast<QWidget *>(prev),
                       static_cast<QWidget *>(next), static_cast<QWidget *>(playNext), static_cast<QWidget *>(full)})
        bar->addWidget(w);
    bar->addWidget(FDestacar);
    bar->addWidget(nota);
    bar->addStretch(1);
    auto *volIcon = new QLabel(panel);
    volIcon->setPixmap(style->standardIcon(QStyle::SP_MediaVolume).pixmap(16, 16));
    bar->addWidget(volIcon);
    FVolume = new QSlider(Qt::Horizontal, panel);
    FVolume->setObjectName(QStringLiteral("advtrckbrVolume"));
    FVolume->setRange(0, 100);
    FVolume->setMaximumWidth(120);
    FVolume->setMinimumWidth(60);
    {
        const QSignalBlocker block(FVolume);
        FVolume->setValue(FVolCtrl->Volume());
    }
    bar->addWidget(FVolume);
    // Speed beside the volume; keys - and + (= back to normal) outside text boxes.
    FSpeed = new TSpeedControl(panel, [this](double aRate) { FControl->SetRate(aRate); });
    FSpeed->ShowRate(FControl->Rate());
    bar->addWidget(FSpeed->Box());
    layout->addLayout(bar);

    connect(FPlayPrinc, &QPushButton::clicked, FControl, &TPlayerControl::Resume);
    connect(pause, &QPushButton::clicked, FControl, &TPlayerControl::PauseAction);
    connect(stop, &QPushButton::clicked, FControl, &TPlayerControl::StopAction);
    connect(zero, &QPushButton::clicked, FControl, &TPlayerControl::PositionZero);
    connect(prev, &QPushButton::clicked, FControl, &TPlayerControl::PrevFrame);
    connect(next, &QPushButton::clicked, FControl, &TPlayerControl::NextFrame);
    connect(playNext, &QPushButton::clicked, FControl, &TPlayerControl::PlayNext);
    connect(full, &QToolButton::clicked, this, &TWorkspacePlayerFull::FullScreen);
    connect(FDestacar, &QPushButton::clicked, this, &TWorkspacePlayerFull::ToggleDetach);
    connect(nota, &QPushButton::clicked, this, [this] { FHost->NewPointNote(); });
    connect(FVolume, &QSlider::valueChanged, FVolCtrl, [this](int aValue) {
        if (!FUserVolume) {
            FUserVolume = true;
            FVolCtrl->SetMute(false);
        }
        FVolCtrl->SetVolume(aValue);
    });

    FPanel = panel;
    Retranslate();
    SetVideoVisible(FVideoVisible);
}

void TWorkspacePlayerFull::Retranslate()
{
    if (!FPanel)
        return;
    const QList<QPair<const char *, QString>> hints = {
        {"pnlFileName", tr("Pasta e Nome do arquivo de mídia sendo executado")},
        {"advtrckbrMediaTrack", tr("Controle do ponto de execução")},
        {"btnPlayPrinc", tr("Resumir a execução")},
        {"btnPause", tr("Pausar a execução")},
        {"btnStop", tr("Parar a execução")},
        {"btnPositionZero", tr("Posição zero")},
        {"btnPrevFrame", tr("Voltar 100 ms")},
        {"btnNext", tr("Avançar um quadro")},
        {"btnPlayNext", tr("Próximo arquivo da pasta")},
        {"jvImgFullScreen", tr("Tela cheia/Full screen")},
        {"btnDestacar", tr("Colocar o player em uma janela separada")},
        {"btnNota", tr("Nova nota de posição neste ponto")},
        {"advtrckbrVolume", tr("Controle de volume")}};
    for (const auto &[name, hint] : hints)
        if (auto *widget = FPanel->findChild<QWidget *>(QLatin1String(name))) {
            widget->setToolTip(hint);
            // Picture buttons and sliders have no text of their own: screen readers say the hint.
            auto *button = qobject_cast<QAbstractButton *>(widget);
            if ((button && button->text().isEmpty()) || qobject_cast<QSlider *>(widget))
                widget->setAccessibleName(hint);
        }
    FDestacar->setText(FDetached ? tr("Acoplar") : tr("Destacar"));
    FSpeed->Retranslate();
    if (auto *nota = FPanel->findChild<QPushButton *>(QStringLiteral("btnNota")))
        nota->setText(tr("Nota"));
    if (FDetached && FfrmPlayer)
        FfrmPlayer->setWindowTitle(tr("Player") + QLatin1Char(' ') + FFileName->text());
}

double TWorkspacePlayerFull::Rate() const
{
    return FControl->Rate();
}

void TWorkspacePlayerFull::SetRate(double aRate)
{
    FControl->SetRate(aRate);
}

bool TWorkspacePlayerFull::ToggleLoopForever()
{
    return FControl->ToggleLoopForever();
}

QString TWorkspacePlayerFull::RepeatText() const
{
    return FControl->RepeatText();
}

TfrmPlayer *TWorkspacePlayerFull::PlayerWindowForm() const
{
    return FfrmPlayer.data();
}

TPlayerWindow TWorkspacePlayerFull::PlayerWindow() const
{
    return FControl->PlayerWindow();
}

bool TWorkspacePlayerFull::PlayAndPause(const QString &aMediaFile)
{
    return FControl->PlayAndPause(aMediaFile);
}

void TWorkspacePlayerFull::SetVideoVisible(bool aVisible)
{
    FVideoVisible = aVisible;
    if (FDisplay)
        FDisplay->setCurrentIndex(aVisible ? 0 : 1);
}

void TWorkspacePlayerFull::PlayGroup(const QString &aGroupName)
{
    FControl->PlayGroup(aGroupName);
}

void TWorkspacePlayerFull::SeekToTrecho(int aIndex)
{
    FControl->SeekToTrecho(aIndex);
}

void TWorkspacePlayerFull::Stop()
{
    FControl->StopAction();
}

bool TWorkspacePlayerFull::IsPlaying() const
{
    return FEngine->IsPlaying();
}

void TWorkspacePlayerFull::PutFolderModeAside()
{
    FControl->PutModeAside();
}

void TWorkspacePlayerFull::TakeBackFolderMode()
{
    FControl->TakeBackMode();
}

void TWorkspacePlayerFull::SetFolderMode(int aItemIndex)
{
    FControl->SetPlayerModeIndex(aItemIndex);
}

int TWorkspacePlayerFull::Volume() const
{
    return FVolCtrl->Volume();
}

// Sets the level on the volume controller, then writes the engine's own level back to it
// unchanged; a reading outside 0 to 100 is not written.
void TWorkspacePlayerFull::SetVolume(int aVolume)
{
    FVolCtrl->SetVolume(aVolume);
    const int own = FEngine->GetAudioVolume();
    if (own >= 0 && own <= 100)
        FEngine->SetAudioVolume(own);
    if (FVolume) {
        // The slider shows what the controller reports, not aVolume. Unblocked, the change would
        // go back to the controller as another SetVolume.
        const QSignalBlocker block(FVolume);
        FVolume->setValue(FVolCtrl->Volume());
    }
}

bool TWorkspacePlayerFull::PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines,
                                          TChosenFileDone aDone)
{
    return FControl->PlayChosenFile(aFullPath, aFileLines, std::move(aDone));
}

bool TWorkspacePlayerFull::PlayChosenFileBusy() const
{
    return FControl->IsStartingVideo();
}

void TWorkspacePlayerFull::PreviewMark(const QString &aMarkName)
{
    FControl->PreviewMark(aMarkName);
}

void TWorkspacePlayerFull::PreviewMarkOf(const QString &aMarkName, TExcerptProject aFrom)
{
    FControl->PreviewMark(aMarkName, std::move(aFrom));
}

void TWorkspacePlayerFull::PlayGroupOf(const QString &aGroupName, TExcerptProject aFrom)
{
    FControl->PlayGroup(aGroupName, std::move(aFrom));
}

TMarkProject *TWorkspacePlayerFull::PlayedProject() const
{
    return FControl->PlayedProject();
}

void TWorkspacePlayerFull::PlayNextTrecho(int aIndex)
{
    FControl->PlayNextTrecho(aIndex);
}

void TWorkspacePlayerFull::SeekFromEditor(qint32 aMs)
{
    FControl->NoteSeek();
    FEngine->SetTime(aMs);
}

void TWorkspacePlayerFull::Pause() { FControl->PauseAction(); }
void TWorkspacePlayerFull::Resume() { FControl->Resume(); }
void TWorkspacePlayerFull::NextFrame() { FControl->NextFrame(); }
void TWorkspacePlayerFull::PrevFrame() { FControl->PrevFrame(); }
void TWorkspacePlayerFull::FrameBack() { FControl->FrameBack(); }
void TWorkspacePlayerFull::FillRules(TTrackingActions &aActions) const { FControl->FillRules(aActions); }
void TWorkspacePlayerFull::SeekTo(qint32 aMs) { FControl->SeekTo(aMs); }

void TWorkspacePlayerFull::PlayFromMarkIni() { FControl->PlayFromMarkIni(); }

bool TWorkspacePlayerFull::PlaysMarkFile() const
{
    return FControl->iPlayerWhatSet().Has(pwMarkFile);
}

void TWorkspacePlayerFull::ExpandDocked(bool aExpand)
{
    FControl->ExpandDocked(aExpand);
}

QStringList TWorkspacePlayerFull::PlayList() const
{
    return FControl->iPlayList();
}

QString TWorkspacePlayerFull::PlayingExcerpt() const
{
    const TPlayerControl *control = FControl;
    if (control && (control->iPlayerWhatSet().Has(pwTrecho) || control->iPlayerWhatSet().Has(pwGrupo))
        && control->TrechoIndex() >= 0 && control->TrechoIndex() < control->iPlayList().size())
        return control->iPlayList().at(control->TrechoIndex());
    return QString();
}

// While detached, the panel's parent is a part of the separate window, so the dock remembered by
// ToggleDetach comes first. When docked, FDockParent is null and the panel's current parent is the
// answer.
QWidget *TWorkspacePlayerFull::PlayerArea() const
{
    if (FDockParent)
        return FDockParent;
    return FPanel ? FPanel->parentWidget() : nullptr;
}

void TWorkspacePlayerFull::ApplyExpand(bool aExpand)
{
    QWidget *area = PlayerArea();
    if (!area || !area->parentWidget())
        return;
    // Enlarged again before it collapsed (a preview or a group after the video's start): the
    // height to go back to stays the one before the first enlargement.
    // In a splitter every pane goes back to its size (the timeline under the player too).
    auto *splitter = qobject_cast<QSplitter *>(area->parentWidget());
    if (aExpand) {
        if (!FExpanded) {
            FOldDockHeight = AreaHeight(area);
            FOldSizes = splitter ? splitter->sizes() : QList<int>();
        }
        FExpanded = true;
        SetAreaHeight(area, area->parentWidget()->height() - 30);
    } else if (FExpanded) {
        FExpanded = false;
        if (splitter && FOldSizes.size() == splitter->count()) {
            splitter->setSizes(FOldSizes);
            splitter->update();
        } else if (FOldDockHeight > 0) {
            SetAreaHeight(area, FOldDockHeight);
        }
    }
}

// The label gets the path without the prefix, because Replay reads it back as the file name.
void TWorkspacePlayerFull::ShowFile(const QString &aFullPath, const QString &aCaptionPrefix)
{
    if (FFileName)
        FFileName->setText(aFullPath);
    if (FfrmPlayer)
        FfrmPlayer->setWindowTitle(aCaptionPrefix + aFullPath);
}

void TWorkspacePlayerFull::CheckSound(const QString &aFullPath)
{
    if (aFullPath == FSoundFile)
        return; // the same file again (a replay after a detach): told once
    StopSoundCheck();
    FSoundFile = aFullPath;
    FSoundTold = false;
    FTracksAsked = false;
    if (FSoundNotice)
        FSoundNotice->hide();
    // FFmpeg reads the file on a worker: a file without a sound stream is answered at once, one
    // with sound at its first loud peak, a silent one after the whole file.
    FSoundCancel = std::make_shared<std::atomic_bool>(false);
    QThread *worker = QThread::create([this, aFullPath, cancel = FSoundCancel] {
        const TSoundCheck result = ::CheckSound(aFullPath, cancel.get());
        // The answer is dropped when it is no longer the file shown (this object waits for its
        // workers before it goes).
        QMetaObject::invokeMethod(this, [this, aFullPath, result] { SoundChecked(aFullPath, result); },
                                  Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, this, [this, worker] {
        FSoundThreads.removeOne(worker);
        worker->deleteLater();
    });
    FSoundThreads.append(worker);
    worker->start(QThread::LowPriority);
}

void TWorkspacePlayerFull::StopSoundCheck()
{
    // The worker is not waited for: it stops at its next look at the flag.
    if (FSoundCancel)
        FSoundCancel->store(true);
    FSoundCancel.reset();
}

void TWorkspacePlayerFull::SoundChecked(const QString &aFullPath, int aResult)
{
    if (aFullPath != FSoundFile)
        return;
    if (aResult == scNoAudio)
        TellSound(tr("A mídia não tem som"));
    else if (aResult == scSilent)
        TellSound(tr("O som está em silêncio"));
}

void TWorkspacePlayerFull::CheckSoundTracks()
{
    if (FTracksAsked || FSoundFile.isEmpty() || !FEngine->IsPlaying())
        return;
    const int tracks = FEngine->AudioTrackCount();
    if (tracks < 0)
        return; // not known yet
    FTracksAsked = true;
    if (tracks == 0)
        TellSound(tr("A mídia não tem som"));
}

void TWorkspacePlayerFull::TellSound(const QString &aText)
{
    if (FSoundTold || !FSoundNotice)
        return;
    FSoundTold = true;
    FSoundNotice->setText(aText);
    FSoundNotice->setToolTip(aText);
    FSoundNotice->setAccessibleName(aText);
    FSoundNotice->show();
}

void TWorkspacePlayerFull::ShowNoExecInfo()
{
    static QPointer<TfrmNOExecInfo> frmNOExecInfo;
    TDialogService &dialogs = TDialogService::Instance();
    if (!dialogs.ShowsWindows()) {
        // No windows (QUORVEL_DIALOGS=stderr): the text goes where the other messages go.
        TfrmNOExecInfo info;
        dialogs.Message(nullptr, info.windowTitle(), info.Text(), TDialogService::diError);
        return;
    }
    if (!frmNOExecInfo)
        frmNOExecInfo = new TfrmNOExecInfo(FPanel ? FPanel->window() : nullptr);
    frmNOExecInfo->exec();
}

// After "," the engine's position is the previous frame's own time but its picture may be another
// frame: the frame of that position is decoded from the file and shown over the video.
void TWorkspacePlayerFull::ShowFrameBack(qint32 aMs)
{
    if (!FFrameBack || !FVideoVisible)
        return;
    const QString file = FControl->ReplayFile(FFileName ? FFileName->text() : QString());
    if (file.isEmpty())
        return;
    if (!FFrameDecoder) {
        FFrameDecoder = new TFrameDecoder(this);
        connect(FFrameDecoder, &TFrameDecoder::Decoded, this, [this](const QImage &aImage, qint32) {
            if (!FFrameBackShown || aImage.isNull())
                return;
            FFrameBack->setPixmap(QPixmap::fromImage(aImage));
            FDisplay->setCurrentWidget(FFrameBack);
        });
    }
    FFrameBackShown = true;
    // Half a frame in: the frame that starts at the position, whatever the rounding of its time.
    const qint32 at = aMs + qRound(FEngine->FrameMs() / 2);
    const QSize box = FDisplayHost->size().isEmpty() ? QSize(160, 120) : FDisplayHost->size();
    FFrameDecoder->Request(file, at, box);
}

void TWorkspacePlayerFull::ClearFrameBack()
{
    if (!FFrameBackShown)
        return;
    FFrameBackShown = false;
    if (FFrameDecoder)
        FFrameDecoder->Cancel();
    if (FFrameBack)
        FFrameBack->clear();
    SetVideoVisible(FVideoVisible);
}

QImage TWorkspacePlayerFull::FrameBackPicture() const
{
    if (!FFrameBack || !FFrameBackShown || FDisplay->currentWidget() != FFrameBack)
        return {};
    return FFrameBack->pixmap().toImage();
}

void TWorkspacePlayerFull::SetAnimation(bool aOn)
{
    if (FAnim)
        FAnim->SetAnimated(aOn);
}

void TWorkspacePlayerFull::Replay(qint32 aPosition, bool aPaused)
{
    const QString file = FControl->ReplayFile(FFileName ? FFileName->text() : QString());
    if (file.isEmpty())
        return;
    if (!FEngine->Play(file))
        return;
    FEngine->SetTime(aPosition);
    if (!aPaused)
        return;
    // A video the user had paused stays paused, on the picture of its point: the pause waits for
    // the first position of the new run (the seek has landed then; paused before it, the picture
    // would be the first one of the file while the slider shows the point).
    auto *landed = new QObject(this);
    connect(FEngine, &TMediaEngine::TimeChanged, landed, [this, landed] {
        delete landed;
        FControl->PauseAction();
    });
    for (auto ended : {&TMediaEngine::Stopped, &TMediaEngine::EndReached, &TMediaEngine::EncounteredError})
        connect(FEngine, ended, landed, [landed] { delete landed; });
}

void TWorkspacePlayerFull::ToggleDetach()
{
    PlayerPanel();
    ClearFrameBack();
    FOldPoint = FEngine->GetTime();
    const bool paused = FEngine->IsPaused();
    if (!FDetached) {
        FEngine->Stop();
        const bool firstShow = !FfrmPlayer;
        if (!FfrmPlayer)
            FfrmPlayer = new TfrmPlayer(FPanel->window());
        FfrmPlayer->FCanClose = false;
        FDockParent = FPanel->parentWidget();
        oldW = FDockParent ? FDockParent->width() : FPanel->width();
        oldH = FDockParent ? AreaHeight(FDockParent) : FPanel->height();
        FfrmPlayer->layout()->addWidget(FPanel);
        FfrmPlayer->setWindowTitle(tr("Player") + QLatin1Char(' ') + FFileName->text());
        FFileName->hide();
        FDetached = true;
        FDestacar->setText(tr("Acoplar"));
        FfrmPlayer->show();
        // First shown centred on the workspace (once it has its size); afterwards where the
        // user left it.
        if (firstShow)
            CentreOnOwner(FfrmPlayer, FDockParent ? FDockParent->window() : nullptr);
        if (FDockParent)
            SetAreaHeight(FDockParent, 2);
        Replay(FOldPoint, paused);
        FControl->SetPlayerWindow(pwinWindow);
    } else {
        FEngine->Stop();
        if (FfrmPlayer)
            FfrmPlayer->FCanClose = true;
        if (FDockParent) {
            SetAreaHeight(FDockParent, oldH);
            if (FDockParent->layout())
                FDockParent->layout()->addWidget(FPanel);
            else
                FPanel->setParent(FDockParent);
        }
        FDetached = false;
        FDestacar->setText(tr("Destacar"));
        Replay(FOldPoint, paused);
        FFileName->show();
        if (FfrmPlayer)
            FfrmPlayer->close();
        FControl->SetPlayerWindow(pwinDocked);
        FDockParent = nullptr;
    }
}

void TWorkspacePlayerFull::FullScreen()
{
    PlayerPanel();
    ClearFrameBack();
    const TPlayerWindow before = FControl->PlayerWindow();
    FControl->SetPlayerWindow(pwinFullScreen);
    QWidget *surface = FSurface;
    QScreen *screen = FPanel->window()->screen();
    if (QWidget *owner = FPanel->window(); owner && owner->parentWidget())
        screen = owner->window()->screen();
    auto *form = new TFullScreenForm(FPanel->window());
    const QRect bounds = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    form->setGeometry(bounds);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    const bool wasVideo = FDisplay->currentIndex() == 0;
    // The engine draws into the surface's native window, so that window must stay the same one:
    // Qt keeps it when the surface moves between windows that have native windows of their own,
    // and destroys it with a window that closes. The surface goes back before the form closes.
    form->winId();
    if (surface) {
        FDisplay->removeWidget(surface);
        layout->addWidget(surface);
        surface->show();
        connect(form, &TFullScreenForm::Closing, this, [this, form, layout, surface, wasVideo] {
            if (!surface || surface->parentWidget() != form)
                return;
            layout->removeWidget(surface);
            FDisplay->insertWidget(0, surface);
            SetVideoVisible(wasVideo);
        });
    }
    form->exec();
    SetVideoVisible(wasVideo);
    FControl->SetPlayerWindow(before);
    delete form;
}
