#pragma once

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>

using TArrayInt = QList<qint32>;

// Draws the lines of a list in random order for random folder play. An index drawn recently comes
// again only rarely (a queue of recent indexes sized as a percentage of the list), and the
// distinct lines drawn are kept, so the caller stops once every line has come out (iStopSort).
class TMySort : public QObject
{
    Q_OBJECT

public:
    explicit TMySort(QObject *aParent = nullptr);

    // The lines to draw from. Setting them starts a new round (no line drawn, stop flag cleared)
    // but keeps the queue of recent indexes.
    const QStringList &List() const { return FStrings; }
    void SetList(const QStringList &aList);
    int Percent() const { return FPercent; }
    void SetPercent(int aPercent); // 90 for anything above
    void UpdateLimite();

    // Draws one line; sets iIndex and Sorted. With an empty list it returns "None" and iIndex -1.
    QString Sorteie();
    void AddInFila(qint32 aIndex);

    const QStringList &iInserted() const { return FInserted; }
    QString Sorted() const { return FSorted; }
    qint32 iIndex() const { return FIndex; }
    bool iStopSort() const { return FStopSort; }
    void setiStopSort(bool aValue) { FStopSort = aValue; }

    // The recent-index queue, most recent first.
    const TArrayInt &LastIndexes() const { return FLastIndexes; }
    int Limite() const { return FLimite; }
    // Makes the draws repeatable (tests); by default each object is seeded from the system.
    void SetSeed(quint32 aSeed) { FRandom.seed(aSeed); }

private:
    bool InLastIndexes(qint32 aIndex) const;
    void PushLastIndex(qint32 aIndex);
    void AddInserted(const QString &aLine);
    qint32 RandomIndex();
    bool QueueHoldsEveryIndex() const;
    qint32 FallbackIndex();

    QObject *FParent = nullptr;
    QStringList FStrings;
    QStringList FInserted;
    QString FSorted;
    TArrayInt FLastIndexes;
    qint32 FCount = 0;
    qint32 FIndex = -1;
    qint32 FMax = 0;
    qint32 FLimite = 0;
    qint32 FPercent = 70;
    bool FStopSort = false;
    QRandomGenerator FRandom;
};
