#include "UMySort.h"

#include <QSet>

TMySort::TMySort(QObject *aParent)
    : QObject(aParent)
    , FParent(aParent)
    , FSorted(QStringLiteral("None"))
    , FRandom(QRandomGenerator::global()->generate())
{
}

void TMySort::SetList(const QStringList &aList)
{
    FStrings = aList;
    FInserted.clear();
    UpdateLimite();
    FStopSort = false;
}

void TMySort::SetPercent(int aPercent)
{
    FPercent = aPercent >= 90 ? 90 : aPercent;
    UpdateLimite();
}

void TMySort::UpdateLimite()
{
    FMax = qint32(FStrings.size());
    FLimite = FPercent * FMax / 100;
}

qint32 TMySort::RandomIndex()
{
    return qint32(FRandom.bounded(quint32(FMax)));
}

QString TMySort::Sorteie()
{
    if (FMax <= 0 || FStrings.isEmpty()) {
        FIndex = -1;
        return QStringLiteral("None");
    }
    FIndex = RandomIndex();
    if (InLastIndexes(FIndex)) {
        if (FInserted.size() >= FCount - 1 && QueueHoldsEveryIndex()) {
            // The queue outlives SetList, so after a longer list it can hold every index of this
            // one while the early way out below does not apply: the loop could never leave.
            FIndex = FallbackIndex();
        } else {
            while (InLastIndexes(FIndex)) {
                FIndex = RandomIndex();
                if (FInserted.size() < FCount - 1)
                    break; // keeps this second value even when it is recent too
            }
        }
    }
    PushLastIndex(FIndex);
    FSorted = FStrings.at(FIndex);
    AddInserted(FSorted);
    return FSorted;
}

bool TMySort::QueueHoldsEveryIndex() const
{
    QSet<qint32> recent;
    for (qint32 i = 0; i < FCount; ++i)
        if (FLastIndexes.at(i) >= 0 && FLastIndexes.at(i) < FMax)
            recent.insert(FLastIndexes.at(i));
    return recent.size() == FMax;
}

// An index whose line has not been drawn yet, at random; any index when all have been.
qint32 TMySort::FallbackIndex()
{
    const QSet<QString> drawn(FInserted.cbegin(), FInserted.cend());
    TArrayInt fresh;
    for (qint32 i = 0; i < FMax; ++i)
        if (!drawn.contains(FStrings.at(i)))
            fresh.append(i);
    if (fresh.isEmpty())
        return RandomIndex();
    return fresh.at(qint32(FRandom.bounded(quint32(fresh.size()))));
}

void TMySort::AddInFila(qint32 aIndex)
{
    PushLastIndex(aIndex);
}

bool TMySort::InLastIndexes(qint32 aIndex) const
{
    for (qint32 i = 0; i < FCount; ++i)
        if (FLastIndexes.at(i) == aIndex)
            return true;
    return false;
}

void TMySort::PushLastIndex(qint32 aIndex)
{
    if (FCount + 1 <= FLimite) {
        ++FCount;
        FLastIndexes.resize(FCount);
    }
    if (FCount == 0)
        return;
    for (qint32 i = FCount - 1; i > 0; --i)
        FLastIndexes[i] = FLastIndexes.at(i - 1);
    FLastIndexes[0] = aIndex;
}

void TMySort::AddInserted(const QString &aLine)
{
    if (FInserted.contains(aLine))
        return;
    FInserted.append(aLine);
    if (FInserted.size() == FStrings.size())
        FStopSort = true;
}
