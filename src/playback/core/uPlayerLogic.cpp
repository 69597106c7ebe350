#include "uPlayerLogic.h"

#include "project/uMarks.h"

void SetPlayerWhat(TPlayerWhatSet &aSet, TPlayerWhat aSource, TPlayerWhat aContent)
{
    if (aSource == pwMedia)
        aSet.Exclude(pwMarkFile);
    else if (aSource == pwMarkFile)
        aSet.Exclude(pwMedia);
    for (TPlayerWhat content : {pwVideo, pwAudio, pwTrecho, pwGrupo})
        if (content != aContent)
            aSet.Exclude(content);
    aSet.Include(aSource);
    aSet.Include(aContent);
}

TPlayerMode PlayerModeFromIndex(int aIndex)
{
    switch (aIndex) {
    case 1:
        return pmPlaySeq;
    case 2:
        return pmPlayRandom;
    default:
        return pmPlayOne;
    }
}

bool EndSliderCrossed(qint32 aPrevious, qint32 aNow, qint32 aEndValue, bool aSeekedSince)
{
    if (aSeekedSince)
        return false;
    return aPrevious < aEndValue && aNow >= aEndValue;
}

void TEndSliderWatch::Seeked(qint32 aTarget)
{
    FTarget = qMax(0, aTarget);
    FStale = 0;
}

void TEndSliderWatch::Restarted()
{
    FTarget = -1;
    FStale = 0;
    FPrevious = -1;
}

void TEndSliderWatch::Resumed(qint32 aAt)
{
    FTarget = -1;
    FStale = 0;
    FPrevious = qMax(0, aAt);
}

bool TEndSliderWatch::Position(qint32 aNow, qint32 aEnd)
{
    if (FTarget >= 0) {
        const bool landed = aNow >= FTarget - kSeekSlack && aNow <= FTarget + kLandingWindow;
        if (!landed && ++FStale <= kMaxStaleEvents)
            return false; // raised before the seek: neither previous nor crossing
        // Play from the target may already have passed the end slider; a target at or past it
        // (a seek over it) does not pause.
        const bool crossed = landed && EndSliderCrossed(FTarget, aNow, aEnd, false) && aNow > FTarget;
        FTarget = -1;
        FStale = 0;
        FPrevious = aNow;
        return crossed;
    }
    const qint32 previous = FPrevious;
    FPrevious = aNow;
    if (previous < 0 || aNow - previous > kMaxPlayStep)
        return false;
    return EndSliderCrossed(previous, aNow, aEnd, false);
}

TLengthResets BarsResetByLength(qint32 aLastMarkIni, qint32 aLastMarkFim, qint32 aLastPointNoteIni)
{
    TLengthResets resets;
    resets.MarkStart = aLastMarkIni == -1;
    resets.MarkEnd = aLastMarkIni == -1 && aLastMarkFim == -1;
    resets.PointNote = aLastPointNoteIni == -1;
    return resets;
}

qint32 TrechoSeekTarget(qint32 aPosition, qint32 aMarkIni)
{
    return aPosition < aMarkIni ? aMarkIni + 1 : -1;
}

qint32 PrevFrameTarget(qint32 aPosition)
{
    return aPosition < 100 ? 0 : aPosition - 100;
}

int ResetShownAfterBackwardMove(TMarkProject *aProject, qint32 aNewPosition, qint32 aLastPoint)
{
    if (!aProject || aNewPosition >= aLastPoint)
        return 0;
    int cleared = 0;
    for (int i = 0; i < aProject->iCountMarks(); ++i) {
        TMark *mark = aProject->MarkAt(i);
        if (!mark)
            continue;
        const bool later = mark->iPointIni() > aNewPosition;
        const bool wasPlaying = mark->iPointIni() <= aLastPoint && aLastPoint <= mark->iPointFim();
        if (later || wasPlaying) {
            mark->setisShowing(false);
            ++cleared;
        }
    }
    return cleared;
}
