#include "uPlayerLogic.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>

#include "project/uMarks.h"

int PlayRateIndex(double aRate)
{
    int best = 0;
    for (int i = 1; i < kPlayRateCount; ++i)
        if (std::abs(kPlayRates[i] - aRate) < std::abs(kPlayRates[best] - aRate))
            best = i;
    return best;
}

double StepPlayRate(double aRate, int aSteps)
{
    return kPlayRates[qBound(0, PlayRateIndex(aRate) + aSteps, kPlayRateCount - 1)];
}

QString PlayRateText(double aRate, QChar aDecimalPoint)
{
    QString number = QString::number(aRate, 'f', 2);
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    number.replace(QLatin1Char('.'), aDecimalPoint);
    return number + QLatin1Char('x');
}

qint32 ScaledByRate(qint32 aMs, double aRate)
{
    if (!(aRate > 0))
        aRate = 1.0;
    const double scaled = std::round(double(aMs) * aRate);
    return qint32(qBound(1.0, scaled, double(std::numeric_limits<qint32>::max())));
}

qint32 WindowAtRate(qint32 aMs, double aRate)
{
    return qMax(aMs, ScaledByRate(aMs, aRate));
}

TPlayStretch ContextStretch(qint32 aIni, qint32 aFim, qint32 aAntes, qint32 aDepois, qint32 aLength)
{
    qint64 ini = qint64(aIni) - qMax(0, aAntes);
    qint64 fim = qint64(aFim) + qMax(0, aDepois);
    ini = qMax<qint64>(ini, 0);
    if (aLength > 0)
        fim = qMin<qint64>(fim, aLength);
    fim = qMin<qint64>(fim, std::numeric_limits<qint32>::max());
    return {qint32(ini), qint32(qMax(ini, fim))};
}

qint32 StretchSeekTarget(qint32 aPosition, qint32 aMarkIni, const TPlayStretch &aStretch)
{
    if (aStretch.Ini >= aMarkIni)
        return TrechoSeekTarget(aPosition, aMarkIni);
    return aPosition < aStretch.Ini ? aStretch.Ini : -1;
}

QString RepeatText(const TExcerptLoop &aLoop, int aLineCount)
{
    // The player's texts: their translations are kept under its name.
    static const char *const kForever = QT_TRANSLATE_NOOP("TPlayerControl", "repetição %1 (até parar)");
    static const char *const kOf = QT_TRANSLATE_NOOP("TPlayerControl", "repetição %1 de %2");
    static const char *const kListForever = QT_TRANSLATE_NOOP("TPlayerControl", "grupo: vez %1 (até parar)");
    static const char *const kListOf = QT_TRANSLATE_NOOP("TPlayerControl", "grupo: vez %1 de %2");
    auto tr = [](const char *aText) { return QCoreApplication::translate("TPlayerControl", aText); };
    if (aLoop.Line() < 0)
        return {};
    QString text;
    if (aLoop.Forever() || aLineCount == 0)
        text = tr(kForever).arg(aLoop.Turn());
    else if (aLineCount != 1)
        text = tr(kOf).arg(aLoop.Turn()).arg(aLineCount);
    if (aLoop.ListCount() != 1) {
        const QString list = aLoop.ListCount() == 0 ? tr(kListForever).arg(aLoop.ListTurn())
                                                    : tr(kListOf).arg(aLoop.ListTurn()).arg(aLoop.ListCount());
        text = text.isEmpty() ? list : text + QStringLiteral(" · ") + list;
    }
    return text;
}

void TExcerptLoop::Start(int aLines, int aListCount)
{
    FLines = qMax(0, aLines);
    FListCount = qMax(0, aListCount);
    FLine = -1;
    FTurn = 1;
    FListTurn = 1;
    FForever = false;
}

void TExcerptLoop::Enter(int aLine)
{
    if (aLine == FLine)
        return;
    FLine = aLine;
    FTurn = 1;
}

TExcerptLoop::TTurn TExcerptLoop::Passed(int aLine, int aLineCount)
{
    Enter(aLine);
    if (FForever || aLineCount == 0 || FTurn < aLineCount) {
        ++FTurn;
        return ltLineAgain;
    }
    if (aLine == FLines - 1 && (FListCount == 0 || FListTurn < FListCount)) {
        ++FListTurn;
        FLine = 0;
        FTurn = 1;
        return ltListAgain;
    }
    return ltNone;
}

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
        const bool landed = aNow >= FTarget - kSeekSlack && aNow <= FTarget + LandingWindow();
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
    if (previous < 0 || aNow - previous > MaxPlayStep())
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
        // Going from 5000 back to 3000 clears an excerpt starting at 4000 and also one from 2000
        // to 6000, which held the old position.
        const bool later = mark->iPointIni() > aNewPosition;
        const bool wasPlaying = mark->iPointIni() <= aLastPoint && aLastPoint <= mark->iPointFim();
        if (later || wasPlaying) {
            mark->setisShowing(false);
            ++cleared;
        }
    }
    return cleared;
}
