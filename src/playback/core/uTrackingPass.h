#pragma once

// One tracking pass while excerpts or a group play: which point note holds the play position,
// which excerpt of the play list it has reached, when to jump to the next excerpt and what to do
// after the last one. The workspace and the reader share it; each gives its own actions (seek,
// show, pause or stop) and runs the steps in order on the user-interface thread.

#include <functional>
#include <vector>

#include <QStringList>
#include <QtGlobal>

class TMark;
class TMarkProject;

// A point note stays shown this long past its end.
constexpr qint32 kPointNoteTail = 250;
// A jump to the next excerpt lands this far after its start.
constexpr qint32 kNextTrechoOffset = 250;

// What a pass does to the player and the displays.
struct TTrackingActions {
    std::function<void(qint32 aMs)> Seek;
    std::function<void(int aLine)> MarkShow;       // line of the play list
    std::function<void(int aIndex)> PointNoteShow; // index of the note in the project
    // The position passed the last line of the play list.
    std::function<void()> AfterLast;
    // The reader's pass ends right after a jump; the workspace's goes on with the position it read.
    bool EndAfterJump = false;
    // Context played around every excerpt (ms before its start, after its end), clamped to the
    // media's length (0: not known). With context the jump to the next excerpt lands at the start
    // of its context; without, 250 ms into it.
    qint32 Antes = 0;
    qint32 Depois = 0;
    qint32 Length = 0;
    // Play speed: a note's tail holds at least one position event (WindowAtRate).
    double Rate = 1.0;
};

// How a marks step ended.
enum TMarksStepEnd {
    mseNone,       // the position lies before the excerpts still to come (or the list is empty)
    mseInside,     // inside the excerpt of TMarksStepResult::Line (shown now or before)
    mseJumped,     // jumped to line Line and ended there (reader)
    mseAfterLast,  // the position passed the last line: AfterLast was called
};
struct TMarksStepResult {
    TMarksStepEnd End = mseNone;
    int Line = -1;
};

// The point-notes step: the first note (by index) whose window iPointIni .. iPointFim + 250 holds
// aPoint gets isShowing := false and is shown; -1 when none holds it. Faster than normal speed the
// tail grows with the rate.
int PointNotesStep(TMarkProject &aProject, qint32 aPoint, const TTrackingActions &aActions);

// The point notes along the play position, pass after pass. The engine reports the position
// every 250 to 500 ms (more at a faster rate), so a note is reached when play passes its start
// between two reports, or when a report lands in its window iPointIni .. iPointFim + 250. A
// note is shown once per pass through it (its isShowing flag holds it); a move back before its
// start, or back into its window, lets it be shown again. A forward jump longer than
// kMaxPassStep, or a Restart, is a seek: only a landing inside a window reaches a note then.
class TPointNoteWatch
{
public:
    // Longest step between two reports of normal play at normal speed (times the rate, faster).
    static constexpr qint32 kMaxPassStep = 4000;

    // A seek or a new media: the next report passes nothing (so does the first report on another
    // project).
    void Restart() { FPrevious = -1; }
    // One report at aPoint: the first note by index reached and not shown in this pass is shown
    // (PointNoteShow with its index, the flag cleared just before, as the showing sets it); its
    // index, or -1.
    int Step(TMarkProject &aProject, qint32 aPoint, const TTrackingActions &aActions);
    qint32 Previous() const { return FPrevious; }

private:
    const TMarkProject *FProject = nullptr;
    qint32 FPrevious = -1;
};

// The marks of a play list's lines, looked up once and reused by the passes that follow while
// the list and the project stay the same. Entries are positions in the project's mark list, each
// checked against its line's name before use, so a renamed, added or reloaded mark never gives a
// stale answer: it is looked up again.
class TTrackingLines
{
public:
    // The mark of line aLine (the last mark of that name, letter case ignored), nullptr when the
    // line names none. Call Sync first.
    TMark *MarkOfLine(TMarkProject &aProject, int aLine);
    // Makes the lines those of aPlayList on aProject (cheap when nothing changed).
    void Sync(const TMarkProject &aProject, const QStringList &aPlayList);
    // Forget every entry (the marks were edited).
    void Invalidate() { FProject = nullptr; }
    const QStringList &Lines() const { return FLines; }

private:
    const TMarkProject *FProject = nullptr;
    int FCount = -1;
    QStringList FLines;
    std::vector<int> FSlots; // -2: not looked up yet; -1: no such mark
};

// The marks step over aPlayList at aPoint. Going down the list: inside an excerpt's stretch (the
// excerpt with its context) ends, showing the excerpt once (its shown flag) when the position is in
// the excerpt itself; before it goes on; past it jumps to the next line (its start + 250 ms, or
// the start of its context) when that excerpt was not shown yet and the position is not in its
// stretch already, and past the last line calls
// AfterLast. A line naming no mark of the project is passed over.
TMarksStepResult MarksStep(TMarkProject &aProject, const QStringList &aPlayList, qint32 aPoint,
                           const TTrackingActions &aActions);
// The same with the lines' marks kept in aLines between passes.
TMarksStepResult MarksStep(TMarkProject &aProject, TTrackingLines &aLines, const QStringList &aPlayList,
                           qint32 aPoint, const TTrackingActions &aActions);

// The repeats of a pass that has no player control of its own (the reader): when play went from
// aPrevious, inside the stretch of the line aLoop plays, past its end at aPoint, the line turns back
// to its start (then the list to its first line) while it has turns left: the excerpt's shown flag
// is cleared, aActions.Seek is called, and true is returned (the marks step is not run then).
// Otherwise aLoop follows the line aPoint is in.
class TExcerptLoop;
bool LoopStep(TMarkProject &aProject, TTrackingLines &aLines, const QStringList &aPlayList, TExcerptLoop &aLoop,
              qint32 aPrevious, qint32 aPoint, const TTrackingActions &aActions);

// The follow-up list's row for line aLine was chosen: the lines before it count as shown, it and
// the later ones as not shown. The seek target (its start + 1 ms), or -1 when the line names no
// mark.
qint32 RewindShownTo(TMarkProject &aProject, const QStringList &aPlayList, int aLine);
