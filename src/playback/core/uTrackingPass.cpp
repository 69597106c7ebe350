#include "uTrackingPass.h"

#include <limits>

#include "project/uMarks.h"

namespace {
// The mark a play-list line names (the project's selection follows), or nullptr.
TMark *MarkOfLine(TMarkProject &aProject, const QStringList &aPlayList, int aLine)
{
    if (aLine < 0 || aLine >= aPlayList.size() || !aProject.GetMark(aPlayList.at(aLine)))
        return nullptr;
    return aProject.iMark();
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
        if (note->iPointIni() <= aPoint && qint64(aPoint) <= qint64(note->iPointFim()) + kPointNoteTail) {
            note->setisShowing(false);
            if (aActions.PointNoteShow)
                aActions.PointNoteShow(i);
            return i;
        }
    }
    return -1;
}

TMarksStepResult MarksStep(TMarkProject &aProject, const QStringList &aPlayList, qint32 aPoint,
                           const TTrackingActions &aActions)
{
    TMarksStepResult result;
    const int count = int(aPlayList.size());
    for (int i = 0; i < count; ++i) {
        TMark *mark = MarkOfLine(aProject, aPlayList, i);
        if (!mark)
            continue;
        if (mark->iPointIni() <= aPoint && aPoint <= mark->iPointFim()) {
            if (!mark->isShowing() && aActions.MarkShow)
                aActions.MarkShow(i);
            return {mseInside, i};
        }
        if (aPoint < mark->iPointIni())
            continue;
        // Past this excerpt.
        if (i + 1 < count) {
            TMark *next = MarkOfLine(aProject, aPlayList, i + 1);
            if (next && !next->isShowing()) {
                if (aActions.Seek)
                    aActions.Seek(qint32(qMin<qint64>(qint64(next->iPointIni()) + kNextTrechoOffset,
                                                      std::numeric_limits<qint32>::max())));
                if (aActions.MarkShow)
                    aActions.MarkShow(i + 1);
                if (aActions.EndAfterJump)
                    return {mseJumped, i + 1};
            }
            continue;
        }
        if (aActions.AfterLast)
            aActions.AfterLast();
        return {mseAfterLast, i};
    }
    return result;
}

qint32 RewindShownTo(TMarkProject &aProject, const QStringList &aPlayList, int aLine)
{
    if (aLine < 0 || aLine >= aPlayList.size())
        return -1;
    for (int i = 0; i < aPlayList.size(); ++i)
        if (TMark *mark = MarkOfLine(aProject, aPlayList, i))
            mark->setisShowing(i < aLine);
    TMark *chosen = MarkOfLine(aProject, aPlayList, aLine);
    return chosen ? chosen->iPointIni() + 1 : -1;
}
