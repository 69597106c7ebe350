#include <QSet>
#include <QtTest>

#include "playback/core/UMySort.h"

namespace {

QStringList Lines(int aCount, const QString &aPrefix = QStringLiteral("arquivo"))
{
    QStringList lines;
    for (int i = 0; i < aCount; ++i)
        lines.append(QStringLiteral("%1 %2.mp4").arg(aPrefix).arg(i));
    return lines;
}

// Random play as the workspace does it: draw while fewer lines have come out than the list holds
// and the stop flag is clear. Returns the number of draws; -1 when it did not stop in time.
int PlayRandom(TMySort &aSort, int aMaxDraws)
{
    int draws = 0;
    while (aSort.iInserted().size() < aSort.List().size() && !aSort.iStopSort()) {
        if (++draws > aMaxDraws)
            return -1;
        aSort.Sorteie();
    }
    return draws;
}

} // namespace

class TestMySort : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void capacity_data();
    void capacity();
    void oneLineList();
    void twoLineList();
    void percentCapped();
    void repeatedLineDoesNotAdvance();
    void setListKeepsRecentQueue();
    void queueHoldingEveryIndexStillDraws();
    void emptyList();
    void randomPlayStopsAfterEveryLine_data();
    void randomPlayStopsAfterEveryLine();
};

void TestMySort::initialState()
{
    TMySort sort;
    QCOMPARE(sort.Sorted(), QStringLiteral("None"));
    QCOMPARE(sort.Percent(), 70);
    QCOMPARE(sort.Limite(), 0);
    QVERIFY(sort.LastIndexes().isEmpty());
    QVERIFY(sort.iInserted().isEmpty());
    QVERIFY(!sort.iStopSort());
}

void TestMySort::capacity_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("limite");
    QTest::newRow("1 line, 70%") << 1 << 70 << 0;
    QTest::newRow("2 lines, 70%") << 2 << 70 << 1;
    QTest::newRow("3 lines, 70%") << 3 << 70 << 2;
    QTest::newRow("10 lines, 70%") << 10 << 70 << 7;
    QTest::newRow("10 lines, 95% is 90%") << 10 << 95 << 9;
    QTest::newRow("7 lines, 50% truncates") << 7 << 50 << 3;
    QTest::newRow("10 lines, 0%") << 10 << 0 << 0;
}

void TestMySort::capacity()
{
    QFETCH(int, lines);
    QFETCH(int, percent);
    QFETCH(int, limite);
    TMySort sort;
    sort.SetPercent(percent);
    sort.SetList(Lines(lines));
    QCOMPARE(sort.Limite(), limite);
    // The queue grows one entry per draw up to the capacity and never beyond.
    for (int i = 0; i < 3 * lines; ++i) {
        sort.Sorteie();
        QVERIFY(sort.LastIndexes().size() <= limite);
        QCOMPARE(sort.LastIndexes().size(), qMin(i + 1, limite));
        if (limite > 0)
            QCOMPARE(sort.LastIndexes().first(), sort.iIndex());
    }
}

void TestMySort::oneLineList()
{
    TMySort sort;
    sort.SetList({QStringLiteral("único.mp3")});
    QCOMPARE(sort.Sorteie(), QStringLiteral("único.mp3"));
    QCOMPARE(sort.iIndex(), 0);
    QCOMPARE(sort.Sorted(), QStringLiteral("único.mp3"));
    QVERIFY(sort.iStopSort());
    QVERIFY(sort.LastIndexes().isEmpty());
}

void TestMySort::twoLineList()
{
    // The first draw fills the queue; the second always gives the other line and stops.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        TMySort sort;
        sort.SetSeed(seed);
        sort.SetList({QStringLiteral("a.mp4"), QStringLiteral("b.mp4")});
        const QString first = sort.Sorteie();
        const int firstIndex = sort.iIndex();
        QCOMPARE(sort.LastIndexes(), TArrayInt{firstIndex});
        QVERIFY(!sort.iStopSort());
        const QString second = sort.Sorteie();
        QVERIFY2(second != first, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY(sort.iStopSort());
        QCOMPARE(sort.iInserted(), (QStringList{first, second}));
    }
}

void TestMySort::percentCapped()
{
    TMySort sort;
    sort.SetPercent(95);
    QCOMPARE(sort.Percent(), 90);
    sort.SetPercent(90);
    QCOMPARE(sort.Percent(), 90);
    sort.SetPercent(40);
    QCOMPARE(sort.Percent(), 40);
}

void TestMySort::repeatedLineDoesNotAdvance()
{
    // With a 0 % queue nothing keeps an index from coming again; a line drawn twice is kept once.
    int repeats = 0;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        TMySort sort;
        sort.SetSeed(seed);
        sort.SetPercent(0);
        sort.SetList(Lines(3));
        QSet<QString> seen;
        for (int i = 0; i < 200 && !sort.iStopSort(); ++i) {
            const int before = int(sort.iInserted().size());
            const QString line = sort.Sorteie();
            if (seen.contains(line)) {
                ++repeats;
                QCOMPARE(sort.iInserted().size(), before);
                QVERIFY(!sort.iStopSort());
            }
            seen.insert(line);
            QCOMPARE(sort.iInserted().size(), seen.size());
        }
        QVERIFY(sort.iStopSort());
    }
    QVERIFY(repeats > 0);
}

void TestMySort::setListKeepsRecentQueue()
{
    TMySort sort;
    sort.SetSeed(3);
    sort.SetList(Lines(10));
    for (int i = 0; i < 5; ++i)
        sort.Sorteie();
    const TArrayInt queue = sort.LastIndexes();
    QCOMPARE(queue.size(), 5);

    sort.SetList(Lines(4, QStringLiteral("outro")));
    QVERIFY(sort.iInserted().isEmpty());
    QVERIFY(!sort.iStopSort());
    QCOMPARE(sort.Limite(), 2);
    QCOMPARE(sort.LastIndexes(), queue);
    // A full queue (longer than the new capacity) keeps its length and shifts.
    sort.Sorteie();
    QCOMPARE(sort.LastIndexes().size(), 5);
    QCOMPARE(sort.LastIndexes().mid(1), queue.mid(0, 4));

    sort.setiStopSort(true);
    QVERIFY(sort.iStopSort());
}

void TestMySort::queueHoldingEveryIndexStillDraws()
{
    // Two lines fill a queue of one; a one-line list whose only index is in that queue leaves the
    // loop no index to find and no early way out. The draw must still return the line.
    for (quint32 seed = 1; seed <= 50; ++seed) {
        TMySort sort;
        sort.SetSeed(seed);
        sort.SetList({QStringLiteral("a"), QStringLiteral("b")});
        sort.AddInFila(0);
        QCOMPARE(sort.LastIndexes(), TArrayInt{0});
        sort.SetList({QStringLiteral("só")});
        QCOMPARE(sort.Sorteie(), QStringLiteral("só"));
        QVERIFY(sort.iStopSort());
        // Drawing again after the stop returns too (any index once all lines are drawn).
        QCOMPARE(sort.Sorteie(), QStringLiteral("só"));
    }
    // A queue of three holding 0..2 over a three-line list: every draw is recent, yet three
    // draws still give the three lines.
    TMySort sort;
    sort.SetSeed(11);
    sort.SetPercent(90);
    sort.SetList(Lines(4));
    for (int i : {2, 1, 0})
        sort.AddInFila(i);
    QCOMPARE(sort.LastIndexes(), (TArrayInt{0, 1, 2}));
    sort.SetList({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    QStringList drawn;
    for (int i = 0; i < 3; ++i)
        drawn.append(sort.Sorteie());
    drawn.sort();
    QCOMPARE(drawn, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    QVERIFY(sort.iStopSort());
}

void TestMySort::emptyList()
{
    TMySort sort;
    QCOMPARE(sort.Sorteie(), QStringLiteral("None"));
    QCOMPARE(sort.iIndex(), -1);
    sort.SetList({});
    QCOMPARE(sort.Sorteie(), QStringLiteral("None"));
    QVERIFY(sort.iInserted().isEmpty());
}

void TestMySort::randomPlayStopsAfterEveryLine_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("70%") << 70;
    QTest::newRow("90%") << 90;
    QTest::newRow("0%") << 0;
}

// Random play over n lines ends after exactly n distinct lines, for many seeds and sizes, also
// when the recent queue is left over from earlier (longer or shorter) lists.
void TestMySort::randomPlayStopsAfterEveryLine()
{
    QFETCH(int, percent);
    const QList<int> sizes = {1, 2, 3, 4, 5, 7, 10, 23, 60};
    for (quint32 seed = 1; seed <= 150; ++seed) {
        TMySort sort;
        sort.SetSeed(seed);
        sort.SetPercent(percent);
        for (int round = 0; round < 6; ++round) {
            const int n = sizes.at((seed * 7 + round * 3) % sizes.size());
            const QStringList lines = Lines(n, QStringLiteral("r%1").arg(round));
            sort.SetList(lines);
            const int draws = PlayRandom(sort, 100000);
            const QString where = QStringLiteral("seed %1 round %2 n %3").arg(seed).arg(round).arg(n);
            QVERIFY2(draws >= n, qPrintable(where));
            QVERIFY2(sort.iStopSort(), qPrintable(where));
            QCOMPARE(sort.iInserted().size(), n);
            const QSet<QString> distinct(sort.iInserted().cbegin(), sort.iInserted().cend());
            QCOMPARE(distinct, QSet<QString>(lines.cbegin(), lines.cend()));
        }
    }
}

QTEST_GUILESS_MAIN(TestMySort)
#include "TestMySort.moc"
