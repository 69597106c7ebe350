#pragma once

// Rules of the workspace player that need no window: what is loaded, the folder play modes, the
// pause at the end slider and the shown flags of excerpts after a backward move.

#include <QChar>
#include <QString>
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

// Play speeds offered to the user, slowest first; 1 is normal speed.
inline constexpr double kPlayRates[] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
inline constexpr int kPlayRateCount = int(sizeof(kPlayRates) / sizeof(kPlayRates[0]));
// Index in kPlayRates of the speed nearest aRate.
int PlayRateIndex(double aRate);
// The speed aSteps places faster (negative: slower) than aRate, held at both ends of the list.
double StepPlayRate(double aRate, int aSteps);
// "0,5x", "1x", "1,25x" (Portuguese decimal comma) or with aDecimalPoint "0.5x".
QString PlayRateText(double aRate, QChar aDecimalPoint = QLatin1Char(','));

// A rule that reasons in milliseconds of media between two position events, at play speed aRate:
// the engine still reports about four times a second of wall time, so at 2x two events lie twice
// as far apart in the media and at 0.25x a quarter as far. Never below 1 ms.
qint32 ScaledByRate(qint32 aMs, double aRate);
// A window that must hold at least one position event (a note's tail): as long as at normal speed
// when slower, longer when faster.
qint32 WindowAtRate(qint32 aMs, double aRate);

// The stretch played for an excerpt aIni .. aFim with aAntes ms of context before it and aDepois
// after, clamped to the media 0 .. aLength (aLength <= 0: not known yet, no upper bound).
struct TPlayStretch {
    qint32 Ini = 0;
    qint32 Fim = 0;
    bool operator==(const TPlayStretch &) const = default;
};
TPlayStretch ContextStretch(qint32 aIni, qint32 aFim, qint32 aAntes, qint32 aDepois, qint32 aLength);

// Where excerpt play stands in its repeats: the play-list line being played, which turn of that
// line it is, and which turn of the whole list. A line's count comes from its mark, the list's
// from the group (1 for one excerpt); 0 repeats until the user stops.
class TExcerptLoop
{
public:
    // What to do when the position passes the end of the line being played.
    enum TTurn {
        ltNone,      // the line has had its turns: go on to the next line, or end after the last
        ltLineAgain, // play the same line again from its start
        ltListAgain, // the last line had its turns: the whole list again from its first line
    };

    // A new play list of aLines lines that plays aListCount times.
    void Start(int aLines, int aListCount);
    // The position is in line aLine's stretch: another line than before starts at its first turn.
    void Enter(int aLine);
    // The position passed the end of line aLine (whose mark plays aLineCount times).
    TTurn Passed(int aLine, int aLineCount);
    // "Repeat this excerpt until stopped" (key L): the line being played repeats whatever its count.
    void SetForever(bool aForever) { FForever = aForever; }
    bool Forever() const { return FForever; }

    int Line() const { return FLine; }
    int Turn() const { return FTurn; }         // from 1
    int ListTurn() const { return FListTurn; } // from 1
    int ListCount() const { return FListCount; }
    int Lines() const { return FLines; }

private:
    int FLines = 0;
    int FListCount = 1;
    int FLine = -1;
    int FTurn = 1;
    int FListTurn = 1;
    bool FForever = false;
};

// What the follow-up shows of aLoop while the line it plays has the count aLineCount:
// "repetição 2 de 5", "repetição 3 (até parar)" for a count of 0 or key L, and the group's turn
// ("grupo: vez 1 de 2") when the list repeats; empty when everything plays once.
QString RepeatText(const TExcerptLoop &aLoop, int aLineCount);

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

    // The play speed: the landing window and the longest play step are media milliseconds
    // between events, so they scale with it (ScaledByRate).
    void SetRate(double aRate) { FRate = aRate > 0 ? aRate : 1.0; }
    double Rate() const { return FRate; }
    qint32 LandingWindow() const { return ScaledByRate(kLandingWindow, FRate); }
    qint32 MaxPlayStep() const { return ScaledByRate(kMaxPlayStep, FRate); }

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
    double FRate = 1.0;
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

// Where excerpt play starts for a stretch: its start + 1 ms without context (as before), the
// stretch's own start with context before it; -1 when the position is already inside or past.
qint32 StretchSeekTarget(qint32 aPosition, qint32 aMarkIni, const TPlayStretch &aStretch);

// One step back for the "previous" button: 100 ms, never below 0.
qint32 PrevFrameTarget(qint32 aPosition);

// The position went back from aLastPoint to aNewPosition: the excerpts starting after the new
// position and the one that was playing are to be shown again. Nothing when it went forward.
// The number of marks whose flag was cleared.
int ResetShownAfterBackwardMove(TMarkProject *aProject, qint32 aNewPosition, qint32 aLastPoint);
