#pragma once

// Rules of the workspace player that need no window: what is loaded, the folder play modes, the
// pause at the end slider and the shown flags of excerpts after a backward move.

#include <QtGlobal>

class TMarkProject;

// How a folder is played; the first three are the items of "Como tocar uma pasta".
enum TPlayerMode { pmPlayOne, pmPlaySeq, pmPlayRandom, pmTrecho };
// Where the video is shown.
enum TPlayerWindow { pwinDocked, pwinWindow, pwinFullScreen };
// What is loaded: the source (a media file chosen directly, or the media of an open project) and
// the content (video, audio, one excerpt list, the marks of a group).
enum TPlayerWhat { pwMedia, pwVideo, pwAudio, pwMarkFile, pwTrecho, pwGrupo };

// A set of TPlayerWhat in one byte, bit n for member n.
class TPlayerWhatSet
{
public:
    bool Has(TPlayerWhat aWhat) const { return FBits & Bit(aWhat); }
    void Include(TPlayerWhat aWhat) { FBits = quint8(FBits | Bit(aWhat)); }
    void Exclude(TPlayerWhat aWhat) { FBits = quint8(FBits & ~Bit(aWhat)); }
    quint8 Bits() const { return FBits; }
    bool operator==(const TPlayerWhatSet &aOther) const = default;

private:
    static quint8 Bit(TPlayerWhat aWhat) { return quint8(1u << int(aWhat)); }
    quint8 FBits = 0;
};

// A source kind drops the other source; a content kind drops the other contents; both are added.
void SetPlayerWhat(TPlayerWhatSet &aSet, TPlayerWhat aSource, TPlayerWhat aContent);

// Item index of "Como tocar uma pasta" to mode; anything else plays one file.
TPlayerMode PlayerModeFromIndex(int aIndex);

// The engine reports the position in steps of a few hundred milliseconds, so the pause at the
// end slider happens when normal play crosses its value: the previous position before it and
// this one at or past it. A seek in between (aSeekedSince) never pauses.
bool EndSliderCrossed(qint32 aPrevious, qint32 aNow, qint32 aEndValue, bool aSeekedSince);

// Follows the position events of one media run for the pause at the end slider. The engine
// delivers its events through a queue, so after a seek an event raised before it may still
// arrive: until an event lands near the seek's target, events are neither the previous position
// nor a crossing. Normal play moves by a few hundred milliseconds; a larger jump forward is a
// seek made elsewhere and never pauses.
class TEndSliderWatch
{
public:
    // An event from kSeekSlack before the target to kLandingWindow after it is the seek's own
    // (or the first of play from there).
    static constexpr qint32 kSeekSlack = 250;
    static constexpr qint32 kLandingWindow = 1500;
    // Longest step of normal play between two events (the engine sometimes skips one).
    static constexpr qint32 kMaxPlayStep = 1500;
    // A seek that never shows near its target (it landed elsewhere) is settled after this many
    // events: the last one becomes the position.
    static constexpr int kMaxStaleEvents = 4;

    // A seek to aTarget was asked for.
    void Seeked(qint32 aTarget);
    // A new media run, or a seek to a place not known here: the next event is the position.
    void Restarted();
    // Play resumes at aAt: an end value at aAt or before it lies behind the play.
    void Resumed(qint32 aAt);
    // A position event; true when normal play crossed aEnd (the pause is due).
    bool Position(qint32 aNow, qint32 aEnd);

    // Last position taken as played (-1 before the first), and whether a seek is still awaited.
    qint32 Previous() const { return FPrevious; }
    bool AwaitingSeek() const { return FTarget >= 0; }

private:
    qint32 FPrevious = -1;
    qint32 FTarget = -1;
    int FStale = 0;
};

// The editors' bars a new media length sets back to the whole media (start 0, end and note bar
// at the length), from the last positions chosen in them (-1: none yet). The length comes again
// with every run of the media and is refined while some media play, so it may arrive after the
// user has set the end bar: an end chosen stays, or the pause at the end bar would move to the
// end of the media.
struct TLengthResets {
    bool MarkStart = false;
    bool MarkEnd = false;
    bool PointNote = false;
};
TLengthResets BarsResetByLength(qint32 aLastMarkIni, qint32 aLastMarkFim, qint32 aLastPointNoteIni);

// Where to go for an excerpt starting at aMarkIni: its start + 1 ms when the position is still
// before it, else -1 (a position inside or past the excerpt stays).
qint32 TrechoSeekTarget(qint32 aPosition, qint32 aMarkIni);

// One step back for the "previous" button: 100 ms, never below 0.
qint32 PrevFrameTarget(qint32 aPosition);

// The position went back from aLastPoint to aNewPosition: the excerpts starting after the new
// position and the one that was playing are to be shown again. Nothing when it went forward.
// The number of marks whose flag was cleared.
int ResetShownAfterBackwardMove(TMarkProject *aProject, qint32 aNewPosition, qint32 aLastPoint);
