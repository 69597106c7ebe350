#pragma once

// The workspace's full player: the player panel (video surface, animation for audio, file name,
// media and volume sliders, transport buttons), the play modes and excerpt play of TPlayerControl,
// the separate window, full screen and the enlarged docked video.

#include <atomic>
#include <memory>

#include <QPointer>

#include "playback/core/uPlayerLogic.h"
#include "playback/uWorkspacePlayer.h"

class QLabel;
class QPushButton;
class QSlider;
class QStackedLayout;
class QThread;
class QToolButton;
class QVBoxLayout;
class TAudioAnimation;
class TFrameDecoder;
class TSpeedControl;
class TfrmPlayer;
class TPlayerControl;
class TPlayerHost;
class TssVolumeController;

class TWorkspacePlayerFull : public TWorkspacePlayer
{
    Q_OBJECT
public:
    // aEngine (owned from now on) renders on aSurface (may be null; goes into the panel); aHost is
    // owned too.
    TWorkspacePlayerFull(TMediaEngine *aEngine, QWidget *aSurface, TPlayerHost *aHost, QObject *aParent = nullptr);
    ~TWorkspacePlayerFull() override;

    QWidget *PlayerPanel() override;
    TMediaEngine *Engine() const override { return FEngine; }
    bool PlayAndPause(const QString &aMediaFile) override;
    void SetVideoVisible(bool aVisible) override;
    void PlayGroup(const QString &aGroupName) override;
    void SeekToTrecho(int aIndex) override;
    void Stop() override;
    bool IsPlaying() const override;
    void PutFolderModeAside() override;
    void TakeBackFolderMode() override;
    void SetFolderMode(int aItemIndex) override;
    int Volume() const override;
    void SetVolume(int aVolume) override;
    bool PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines, TChosenFileDone aDone = {}) override;
    bool PlayChosenFileBusy() const override;
    void PreviewMark(const QString &aMarkName) override;
    void PreviewMarkOf(const QString &aMarkName, TExcerptProject aFrom) override;
    void PlayGroupOf(const QString &aGroupName, TExcerptProject aFrom) override;
    TMarkProject *PlayedProject() const override;
    void PlayNextTrecho(int aIndex) override;
    void ExpandDocked(bool aExpand) override;
    QStringList PlayList() const override;
    QString PlayingExcerpt() const override;
    void SeekFromEditor(qint32 aMs) override;
    void Pause() override;
    void Resume() override;
    void NextFrame() override;
    void PrevFrame() override;
    void FrameBack() override;
    void FillRules(TTrackingActions &aActions) const override;
    void SeekTo(qint32 aMs) override;
    bool PlaysMarkFile() const override;
    void PlayFromMarkIni() override;
    void Retranslate() override;
    double Rate() const override;
    void SetRate(double aRate) override;
    bool ToggleLoopForever() override;
    QString RepeatText() const override;

    TPlayerControl *Control() const { return FControl; }
    // The decoded picture shown over the video after a frame back; null when none is shown.
    QImage FrameBackPicture() const;
    TPlayerWindow PlayerWindow() const;
    // Separate window and full screen.
    void ToggleDetach();  // btnDestacar
    void FullScreen();    // jvImgFullScreen; returns when the full-screen form closes
    TfrmPlayer *PlayerWindowForm() const;
    // The snapshot file: AppFolder + the program's name + ".png".
    static QString SnapshotFileName();

private:
    void BuildPanel();
    void ApplyExpand(bool aExpand);
    void ShowFile(const QString &aFullPath, const QString &aCaptionPrefix);
    // The media shown has no sound to hear: said once per file, beside its name (lblPlayerSom),
    // from the engine's sound tracks once it plays and from FFmpeg's look at the file.
    void CheckSound(const QString &aFullPath);
    void SoundChecked(const QString &aFullPath, int aResult);
    void CheckSoundTracks();
    void TellSound(const QString &aText);
    void StopSoundCheck();
    void ShowNoExecInfo();
    void SetAnimation(bool aOn);
    void ShowFrameBack(qint32 aMs);
    void ClearFrameBack();
    void Replay(qint32 aPosition, bool aPaused);
    QWidget *PlayerArea() const; // pnlPlayer, the panel's docked parent

    TMediaEngine *FEngine = nullptr;
    TPlayerHost *FHost = nullptr;
    TPlayerControl *FControl = nullptr;
    TssVolumeController *FVolCtrl = nullptr;
    QPointer<QWidget> FPanel;
    bool FDetached = false; // the panel is in the separate window (btnDestacar says "Acoplar")
    QPointer<QWidget> FSurface;
    QPointer<TfrmPlayer> FfrmPlayer;
    QPointer<QWidget> FDockParent;
    QStackedLayout *FDisplay = nullptr;
    QWidget *FDisplayHost = nullptr;
    TAudioAnimation *FAnim = nullptr;
    QLabel *FFileName = nullptr;
    QLabel *FSoundNotice = nullptr; // lblPlayerSom
    QString FSoundFile;              // the file whose sound was looked at last
    bool FSoundTold = false;         // its notice is shown
    bool FTracksAsked = false;       // the engine has told its sound tracks
    // The workers reading files' sound: the last one's flag; the ones cancelled end by themselves
    // within a packet or two.
    QList<QThread *> FSoundThreads;
    std::shared_ptr<std::atomic_bool> FSoundCancel;
    QSlider *FMediaTrack = nullptr;
    QSlider *FVolume = nullptr;
    TSpeedControl *FSpeed = nullptr; // cmbVelocidade and the keys - + =
    // The exact frame after "," where the engine cannot land on it (lblFrameBack, over the video).
    QLabel *FFrameBack = nullptr;
    TFrameDecoder *FFrameDecoder = nullptr;
    bool FFrameBackShown = false;
    QLabel *FPositionTime = nullptr;
    QLabel *FFinalTime = nullptr;
    QPushButton *FPlayPrinc = nullptr;
    QPushButton *FDestacar = nullptr;
    bool FVideoVisible = true;
    int FOldDockHeight = 0;
    bool FExpanded = false; // enlarged: FOldDockHeight holds the height to go back to
    QList<int> FOldSizes;   // the splitter's panes before the enlargement
    bool FUserVolume = false; // the user moved the volume slider in this run
    int oldW = 0;
    int oldH = 0;
    qint32 FOldPoint = 0;
};
