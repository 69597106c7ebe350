#pragma once

// The workspace's player as the workspace window sees it. The window places PlayerPanel() in its
// player area and drives playback through these calls; the full player (play modes, play lists,
// marks and groups, detaching, full screen) implements them, and a basic one over the media engine
// only loads, plays and pauses a file.

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
class TMediaEngine;
struct TTrackingActions;

// How the player side of a chosen file ended.
enum TChosenFileResult {
    cfMediaLoaded,  // a video or audio file is loaded and paused
    cfMediaFailed,  // it could not be started (the player told the user)
    cfMarkOpened,   // a mark file: the player had the workspace open it as the project
    cfMarkToOpen,   // a mark file the caller opens
    cfOtherFile,    // handed to the desktop
    cfSuperseded,   // another media was loaded before the chosen video resolved
};
using TChosenFileDone = std::function<void(TChosenFileResult)>;
class TMarkProject;
// Another project whose marks play as excerpts (a layer of another person's marks of the same
// media), asked for at each step: it may have been read again meanwhile, or be gone (nullptr:
// nothing more of it plays).
using TExcerptProject = std::function<TMarkProject *()>;

class TWorkspacePlayer : public QObject
{
    Q_OBJECT
public:
    explicit TWorkspacePlayer(QObject *aParent = nullptr) : QObject(aParent) {}
    ~TWorkspacePlayer() override = default;

    // The controls of the player (video surface, file name, bars, buttons); the window puts this
    // widget into its player area and owns it from then on.
    virtual QWidget *PlayerPanel() = 0;
    // The engine behind the player (position, length, snapshots for the editors).
    virtual TMediaEngine *Engine() const = 0;

    // Loads aMediaFile, plays it and pauses at once, so its first picture and its length are
    // there; the media the player holds already stays where it is, with its picture. False when
    // the engine refused the file.
    virtual bool PlayAndPause(const QString &aMediaFile) = 0;
    // Shows (true) or hides the video surface (audio files show no video).
    virtual void SetVideoVisible(bool aVisible) = 0;
    // Plays the marks of a group of the open project as the play list.
    virtual void PlayGroup(const QString &aGroupName) = 0;
    // Moves to the start of excerpt aIndex of the play list.
    virtual void SeekToTrecho(int aIndex) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    // The folder play mode while a new project is made: put aside and set to one file; taken
    // back after a close; set from the configuration's item index ("Como tocar uma pasta").
    virtual void PutFolderModeAside() = 0;
    virtual void TakeBackFolderMode() = 0;
    virtual void SetFolderMode(int aItemIndex) = 0;

    // The volume kept in the workspace options (0..100); -1 when it cannot be told.
    virtual int Volume() const = 0;
    virtual void SetVolume(int aVolume) = 0;

    // The player side of a double-click in the file list: aFullPath with the list's lines in
    // order. False while a chosen video is still resolving (nothing happens then). Otherwise
    // aDone, when given, is called once the player side has finished, which for a video is after
    // its wait: the project side of the double-click runs there. The basic player plays and
    // pauses media, leaves a mark file to the caller and hands any other file to the desktop.
    virtual bool PlayChosenFile(const QString &aFullPath, const QStringList &aFileLines,
                                TChosenFileDone aDone = {});
    // A chosen video is still resolving: PlayChosenFile would do nothing now.
    virtual bool PlayChosenFileBusy() const { return false; }
    // Folder play and excerpts (the full player; the basic one ignores them).
    virtual void PreviewMark(const QString &) {}
    // A mark or a group of aFrom played as PreviewMark and PlayGroup play the open project's;
    // the next PreviewMark or PlayGroup plays the open project's again (the basic player ignores
    // them).
    virtual void PreviewMarkOf(const QString &, TExcerptProject) {}
    virtual void PlayGroupOf(const QString &, TExcerptProject) {}
    // The project whose marks the excerpt list names: the open project, or the one given to
    // PreviewMarkOf / PlayGroupOf.
    virtual TMarkProject *PlayedProject() const;
    virtual void PlayNextTrecho(int) {}
    virtual void ExpandDocked(bool) {}
    virtual QStringList PlayList() const { return {}; }
    // The excerpt playing now while marks play as excerpts (one mark, a group): its line of the
    // play list; empty otherwise.
    virtual QString PlayingExcerpt() const { return {}; }
    // A seek asked by the editors or the tracking pass rather than by the player's own controls:
    // the full player learns that the next position is no normal play.
    virtual void SeekFromEditor(qint32 aMs);
    // The player's texts again in the language now installed.
    virtual void Retranslate() {}
    // Play speed (1 normal; the pitch stays), shown on the player's speed control.
    virtual double Rate() const { return 1.0; }
    virtual void SetRate(double) {}
    // Key L: the excerpt playing repeats until stopped, or back to its count; false when no
    // excerpt plays.
    virtual bool ToggleLoopForever() { return false; }
    // "repetição 2 de 5" while the excerpt playing repeats; empty otherwise.
    virtual QString RepeatText() const { return {}; }

    // Transport as the editors' keys and the tracking pass use it: pause and resume as the
    // player's own buttons do, a frame forward or back, a seek of the play position. The basic
    // player does them on its engine.
    virtual void Pause();
    virtual void Resume();
    virtual void NextFrame();
    virtual void PrevFrame();
    // The tracking pass's windows and steps as the player plays now (its rate); the basic
    // player leaves the defaults.
    virtual void FillRules(TTrackingActions &aActions) const { (void)aActions; }
    // One video frame back, exactly (the key ","); PrevFrame is the button's fixed step.
    virtual void FrameBack();
    virtual void SeekTo(qint32 aMs);
    // Plays from the mark editor's start bar (the full player; the basic one ignores it).
    virtual void PlayFromMarkIni() {}
    // True when the media playing is the open project's (not a file of the list played alone).
    virtual bool PlaysMarkFile() const { return true; }

    // The player the workspace window creates (owned by aParent). A program build installs the
    // full player here; tests install one over a scripted engine. Without a factory: the basic
    // player over the program's media engine.
    using TFactory = std::function<TWorkspacePlayer *(QWidget *aParent)>;
    static void SetFactory(TFactory aFactory);
    static TWorkspacePlayer *Create(QWidget *aParent);

signals:
    void PositionChanged(qint32 aMs);
    void LengthChanged(qint32 aMs);
    void MediaEnded();
    void RateChanged(double aRate);
    // The repeat of the excerpts moved on (RepeatText changed).
    void LoopChanged();
};
