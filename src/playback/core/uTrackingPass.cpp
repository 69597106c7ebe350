#include "uTrackingPass.h"

#include <limits>

#include "playback/core/uPlayerLogic.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

namespace {
// The mark a play-list line names (the project's selection follows), or nullptr.
TMark *MarkOfLine(TMarkProject &aProject, const QStringList &aPlayList, int aLine)
{
    if (aLine < 0 || aLine >= aPlayList.size() || !aProject.GetMark(aPlayList.at(aLine)))
        return nullptr;
    return aProject.iMark();
}
// An excerpt with the pass's context around it.
TPlayStretch Stretch(const TMark &aMark, const TTrackingActions &aActions)
{
    return ContextStretch(aMark.iPointIni(), aMark.iPointFim(), aActions.Antes, aActions.Depois, aActions.Length);
}

// Where a jump to aMark lands: the start of its context, or 250 ms into it without one.
qint32 JumpTarget(const TMark &aMark, const TTrackingActions &aActions)
{
    if (aActions.Antes > 0)
        return Stretch(aMark, aActions).Ini;
    return qint32(qMin<qint64>(qint64(aMark.iPointIni()) + kNextTrechoOffset, std::numeric_limits<qint32>::max()));
}
} // namespace

int PointNotesStep(TMarkProject &aProject, qint32 aPoint, const TTrackingActions &aActions)
{
    const int count = aProject.iCountNotes();
    for (int i = 0; i < count; ++i) {
        TPointNote *note = aProject.PointNoteAt(i);
        if (!note)
            continue;
        // 64-bit sum: a note ending near the top of the range must not wrap.
        if (note->iPointIni() <= aPoint
            && qint64(aPoint) <= qint64(note->iPointFim()) + WindowAtRate(kPointNoteTail, aActions.Rate)) {
            note->setisShowing(false);
            if (aActions.PointNoteShow)
                aActions.PointNoteShow(i);
            return i;
        }
    }
    return -1;
}

int TPointNoteWatch::Step(TMarkProject &aProject, qint32 aPoint, const TTrackingActions &aActions)
{
    const qint32 previous = FProject == &aProject ? FPrevious : -1;
    FProject = &aProject;
    FPrevious = aPoint;
    const bool back = previous >= 0 && aPoint < previous;
    // Faster than normal speed the reports lie farther apart, and the tail grows with the rate.
    const double rate = aActions.Rate > 1.0 ? aActions.Rate : 1.0;
    const bool played = previous >= 0 && !back && double(qint64(aPoint) - previous) <= kMaxPassStep * rate;
    const qint32 tail = WindowAtRate(kPointNoteTail, aActions.Rate);
    int shown = -1;
    const int count = aProject.iCountNotes();
    for (int i = 0; i < count; ++i) {
        TPointNote *note = aProject.PointNoteAt(i);
        if (!note)
            continue;
        const qint32 start = note->iPointIni();
        // 64-bit sum: a note ending near the top of the range must not wrap.
        const bool inside = start <= aPoint && qint64(aPoint) <= qint64(note->iPointFim()) + tail;
        const bool passed = played && previous < start && start <= aPoint;
        // Before its start, or moved back into its window: the next pass through it shows it.
        if (aPoint < start || (back && inside))
            note->setisShowing(false);
        if (shown >= 0 || !(inside || passed) || note->isShowing())
            continue;
        shown = i;
        if (aActions.PointNoteShow)
            aActions.PointNoteShow(i);
        note->setisShowing(true);
    }
    return shown;
}

void TTrackingLines::Sync(const TMarkProject &aProject, const QStringList &aPlayList)
{
    if (FProject == &aProject && FCount == aProject.iCountMarks()
        && (FLines.isSharedWith(aPlayList) || FLines == aPlayList))
        return;
    FProject = &aProject;
    FCount = aProject.iCountMarks();
    FLines = aPlayList;
    // A slot of -2 means not looked up yet, -1 no such mark, and 0 or more the mark's index.
    FSlots.assign(size_t(aPlayList.size()), -2);
}

// A remembered index is checked against the line's name, since marks can change places while their
// count stays the same. A mismatch leads to a new search; a -1 stands until Sync starts over.
TMark *TTrackingLines::MarkOfLine(TMarkProject &aProject, int aLine)
{
    if (aLine < 0 || aLine >= FLines.size())
        return nullptr;
    int &slot = FSlots[size_t(aLine)];
    if (slot >= 0) {
        TMark *mark = aProject.MarkAt(slot);
        if (mark && SameName(mark->iNome(), FLines.at(aLine)))
            return mark;
        slot = -2;
    }
    if (slot == -2) {
        slot = aProject.GetMark(FLines.at(aLine)) ? aProject.iMarkIndex() : -1;
        if (slot >= 0)
            return aProject.MarkAt(slot);
    }
    return nullptr;
}

TMarksStepResult MarksStep(TMarkProject &aProject, const QStringList &aPlayList, qint32 aPoint,
                           const TTrackingActions &aActions)
{
    TTrackingLines lines;
    return MarksStep(aProject, lines, aPlayList, aPoint, aActions);
}

TMarksStepResult MarksStep(TMarkProject &aProject, TTrackingLines &aLines, const QStringList &aPlayList,
                           qint32 aPoint, const TTrackingActions &aActions)
{
    aLines.Sync(aProject, aPlayList);
    const int count = int(aPlayList.size());
    TMark *mark = aLines.MarkOfLine(aProject, 0);
    for (int i = 0; i < count; ++i) {
        // The next line's mark is looked up once: as "next" here and as "this" in the next turn.
        TMark *next = i + 1 < count ? aLines.MarkOfLine(aProject, i + 1) : nullptr;
        if (!mark) {
            mark = next;
            continue;
        }
        const TPlayStretch stretch = Stretch(*mark, aActions);
        if (stretch.Ini <= aPoint && aPoint <= stretch.Fim) {
            const bool inMark = mark->iPointIni() <= aPoint && aPoint <= mark->iPointFim();
            if (inMark && !mark->isShowing() && aActions.MarkShow)
                aActions.MarkShow(i);
            return {mseInside, i};
        }
        if (aPoint < stretch.Ini) {
            mark = next;
            continue;
        }
        // Past this excerpt.
        if (i + 1 < count) {
            // Play already inside the next stretch (a turn of a loop, a lead-in) needs no jump.
            const bool inNext = next && [&] {
                const TPlayStretch nextStretch = Stretch(*next, aActions);
                return nextStretch.Ini <= aPoint && aPoint <= nextStretch.Fim;
            }();
            if (next && !next->isShowing() && !inNext) {
                if (aActions.Seek)
                    aActions.Seek(JumpTarget(*next, aActions));
                // With context the jump lands before the excerpt: it is named when play reaches it.
                if (aActions.MarkShow && aActions.Antes <= 0)
                    aActions.MarkShow(i + 1);
                if (aActions.EndAfterJump)
                    return {mseJumped, i + 1};
            }
            mark = next;
            continue;
        }
        if (aActions.AfterLast)
            aActions.AfterLast();
        return {mseAfterLast, i};
    }
    return {};
}

bool LoopStep(TMarkProject &aProject, TTrackingLines &aLines, const QStringList &aPlayList, TExcerptLoop &aLoop,
              qint32 aPrevious, qint32 aPoint, const TTrackingActions &aActions)
{
    aLines.Sync(aProject, aPlayList);
    const QStringList &lines = aLines.Lines();
    auto turnTarget = [&](const TMark &aMark) {
        const TPlayStretch stretch = Stretch(aMark, aActions);
        return stretch.Ini < aMark.iPointIni() ? stretch.Ini : aMark.iPointIni() + 1;
    };
    if (TMark *mark = aLoop.Line() >= 0 ? aLines.MarkOfLine(aProject, aLoop.Line()) : nullptr) {
        const TPlayStretch stretch = Stretch(*mark, aActions);
        const bool passed = aPrevious >= stretch.Ini && aPrevious <= stretch.Fim && aPoint > stretch.Fim;
        if (passed) {
            switch (aLoop.Passed(aLoop.Line(), mark->iRepetir())) {
            case TExcerptLoop::ltLineAgain:
                mark->setisShowing(false);
                if (aActions.Seek)
                    aActions.Seek(turnTarget(*mark));
                return true;
            case TExcerptLoop::ltListAgain:
                for (int i = 0; i < lines.size(); ++i)
                    if (TMark *each = aLines.MarkOfLine(aProject, i))
                        each->setisShowing(false);
                if (TMark *first = aLines.MarkOfLine(aProject, 0); first && aActions.Seek)
                    aActions.Seek(turnTarget(*first));
                return true;
            case TExcerptLoop::ltNone:
                break;
            }
        }
    }
    auto holds = [&](int aLine) {
        const TMark *mark = aLines.MarkOfLine(aProject, aLine);
        const TPlayStretch stretch = mark ? Stretch(*mark, aActions) : TPlayStretch{0, -1};
        return stretch.Ini <= aPoint && aPoint <= stretch.Fim;
    };
    if (aLoop.Line() < 0 || !holds(aLoop.Line()))
        for (int i = 0; i < lines.size(); ++i)
            if (holds(i)) {
                aLoop.Enter(i);
                break;
            }
    return false;
}

qint32 RewindShownTo(TMarkProject &aProject, const QStringList &aPlayList, int aLine)
{
    if (aLine < 0 || aLine >= aPlayList.size())
        return -1;
    // Lines before the chosen one count as shown, so MarksStep will not jump to them; the chosen
    // and later ones can be shown again.
    for (int i = 0; i < aPlayList.size(); ++i)
        if (TMark *mark = MarkOfLine(aProject, aPlayList, i))
            mark->setisShowing(i < aLine);
    TMark *chosen = MarkOfLine(aProject, aPlayList, aLine);
    return chosen ? chosen->iPointIni() + 1 : -1;
}
