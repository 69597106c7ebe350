#pragma once

// The workspace player without its window: play modes and play list, the start of a chosen file,
// the end of the media, excerpt and group play, position and length events, transport actions and
// errors, on a media engine and a host (the workspace). What must be shown goes out as signals
// the player panel turns into controls.

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "playback/core/uPlayerLogic.h"
#include "playback/core/uTrackingPass.h"
#include "playback/uWorkspacePlayer.h"

class QTimer;
class TMark;
class TMediaEngine;
class TMySort;
class TPlayerHost;

class TPlayerControl : public QObject
{
    Q_OBJECT
public:
    // aEngine and aHost are not owned and must outlive the control.
    TPlayerControl(TMediaEngine *aEngine, TPlayerHost *aHost, QObject *aParent = nullptr);
    ~TPlayerControl() override;

    TMediaEngine *Engine() const { return FEngine; }
    // Length of one second of the wait after starting a video (1000 ms; tests that walk many
    // videos make it shorter).
    static void SetWaitUnitMs(int aMs);
    TMySort *MySort() const { return FMySort; }

    // State.
    TPlayerMode PlayerMode() const { return FPlayerMode; }
    TPlayerMode OldPlayerMode() const { return FOldPlayerMode; }
    TPlayerWindow PlayerWindow() const { return FPlayerWindow; }
    void SetPlayerWindow(TPlayerWindow aWindow) { FPlayerWindow = aWindow; }
    TPlayerWhatSet iPlayerWhatSet() const { return FPlayerWhatSet; }
    const QStringList &iPlayList() const { return FPlayerList; }
    int PlayerIndex() const { return FPlayerIndex; }
    int TrechoIndex() const { return FTrechoIndex; }
    qint32 LastPoint() const { return FLastPoint; }
    // The position events as the end-slider pause sees them.
    const TEndSliderWatch &EndWatch() const { return FEndWatch; }
    // Repeats of the excerpt list playing now.
    const TExcerptLoop &Loop() const { return FLoop; }
    // "repetição 2 de 5" for the follow-up while the excerpt playing repeats (empty when it plays
    // once); "repetição 3 (até parar)" for a count of 0 or key L.
    QString RepeatText() const;
    // Key L: the excerpt playing repeats until the user stops (again: back to its count). Only
    // while an excerpt list plays; false otherwise.
    bool ToggleLoopForever();
    // Play speed (kPlayRates); the engine keeps the pitch.
    double Rate() const { return FRate; }
    void SetRate(double aRate);
    // The tracking pass's context, media length and speed, as this player plays.
    void FillRules(TTrackingActions &aActions) const;
    // While a chosen video waits to resolve, no other file may start.
    bool IsStartingVideo() const { return FStartingVideo; }

    void SetPlayList(const QStringList &aLines);
    void SetPlayerMode(); // from the host's "Como tocar uma pasta"
    void SetPlayerModeIndex(int aIndex);
    void SetPlayerWhat(TPlayerWhat aSource, TPlayerWhat aContent);
    void PutModeAside();   // a project was created: one file until it closes
    void TakeBackMode();   // from the radio group again

    // A file double-clicked in the file list; aFileLines are the list's lines in order. False
    // while a video is still resolving (nothing happens then). aDone, when given, is called when
    // the player side has finished: for a video after its wait, with cfMediaLoaded whenever the
    // media played (also when the user paused or stopped it meanwhile).
    bool PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines, TChosenFileDone aDone = {});
    void PlayNextSeq();
    void PlayNextRandom();
    // Excerpts: one mark, the marks of a group, going to line aIndex of the excerpt list.
    // aFrom, when given, is the project whose marks play (a layer of another person's); without
    // it the host's project.
    void PreviewMark(const QString &aMarkName, TExcerptProject aFrom = {});
    void PlayGroup(const QString &aGroupName, TExcerptProject aFrom = {});
    // The project whose marks the excerpt list names now.
    TMarkProject *PlayedProject() const;
    void PlayNextTrecho(int aIndex);
    void SeekToTrecho(int aIndex);
    // Loads a project's (or any) media, plays and pauses it; a media the engine holds already
    // (playing or paused) is left as it is.
    bool PlayAndPause(const QString &aMediaFile);

    // Transport.
    void Resume();
    void PauseAction();
    void StopAction();
    void PositionZero();
    void PrevFrame();
    void NextFrame();
    // "," one frame back exactly (the button "Voltar 100 ms" stays as it is).
    void FrameBack();
    void PlayNext();
    void PlayFromMarkIni();
    // The user moved the media slider (seek) / the slider's value changed.
    void SeekTo(qint32 aMs);
    void SliderChanged(qint32 aValue);
    // A seek made from outside the control (the editors' sliders): the next position event is
    // not normal play.
    void NoteSeek();
    // Surface clicks.
    void ToggleFromSurface();
    void ToggleFromAnimation();
    // Snapshot of the picture to aFileName.
    bool Snapshot(const QString &aFileName);

    // Shows or collapses the docked video (acts only docked with "Expandir Docked Videos").
    void ExpandDocked(bool aExpand);
    // The file the player replays after a change of window: the project's media while one plays,
    // else the file shown.
    QString ReplayFile(const QString &aShownFile) const;

    // Engine events (public for the tests; connected in the constructor).
    void OnTime(qint32 aMs);
    void OnLength(qint32 aMs);
    void OnEndReached();
    void OnError();

signals:
    void AnimationChanged(bool aOn);
    void VideoVisibleChanged(bool aVisible);
    // A media file now plays; aCaptionPrefix is what the separate window's caption starts with.
    void FileShown(const QString &aFullPath, const QString &aCaptionPrefix);
    void ExpandRequested(bool aExpand);
    void BalloonRequested();
    // A chosen video was not playing after the wait: the "Erro na execução da mídia" dialog.
    void VideoStartFailed();
    void PositionShown(qint32 aMs);
    void LengthShown(qint32 aMs);
    void PositionChanged(qint32 aMs);
    void LengthChanged(qint32 aMs);
    void MediaEnded();
    void RateChanged(double aRate);
    // A frame back the engine may not show exactly: the picture of position aMs is to be shown
    // over the video, until FrameBackCleared (play goes on, a seek, a step, a stop).
    void FrameBackShown(qint32 aMs);
    void FrameBackCleared();
    // The repeat of the excerpt list moved on (a turn, key L, a new list).
    void LoopChanged();

private:
    bool ExcerptPosition(qint32 aMs, bool aFromTimer);
    TMark *LineMark(int aLine);
    TPlayStretch LineStretch(const TMark &aMark) const;
    int LineAt(qint32 aMs);
    qint32 TurnTarget(const TMark &aMark) const;
    void StartList(int aListCount);
    bool PlaysExcerpts() const { return FPlayerWhatSet.Has(pwTrecho) || FPlayerWhatSet.Has(pwGrupo); }
    void FinishVideoStart();
    // Another media is loaded while a chosen video resolves: the wait ends, its caller is told.
    void SupersedeVideoStart();
    // While a project is loaded its media stays: folder play does not move on.
    bool FolderPlayAllowed() const;
    bool ShowNextFile(const QString &aName, const QString &aCaptionPrefix);
    void Seek(qint32 aMs);

    TMediaEngine *FEngine;
    TPlayerHost *FHost;
    TExcerptProject FExcerptProject; // empty: the host's project
    TMySort *FMySort;
    QTimer *FWaitTimer;
    TPlayerMode FPlayerMode = pmPlayOne;
    TPlayerMode FOldPlayerMode = pmPlayOne;
    TPlayerWindow FPlayerWindow = pwinDocked;
    TPlayerWhatSet FPlayerWhatSet;
    QStringList FPlayerList;
    int FPlayerIndex = -1;
    int FTrechoIndex = 0;
    qint32 FLastPoint = 0;
    TEndSliderWatch FEndWatch;
    // Excerpt play: the end of the stretch being played, its repeats, and a timer that meets the
    // end between two of the engine's coarse position events.
    TEndSliderWatch FExcerptWatch;
    TExcerptLoop FLoop;
    TTrackingLines FLines;
    QTimer *FExcerptTimer = nullptr;
    qint32 FTimerPosition = -1; // position the timer's end stands for, until an event passes it
    qint32 FTimerFrom = -1;     // event the timer was armed at
    qint32 FTimerEnd = -1;      // the end it meets
    double FRate = 1.0;
    qint32 FAppliedLength = -1; // length last applied to the editors in this media run
    bool FStartingVideo = false;
    bool FStartPlayed = false; // the video resolving showed that it plays (an event, a pause)
    TChosenFileDone FVideoDone; // the caller's step after the wait
    QString FChosenFile;
};
