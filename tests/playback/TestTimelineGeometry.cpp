// The timeline's geometry without a window: time and pixels under zoom and scroll, the ruler's
// ticks, the lanes of overlapping marks, what lies under a point, snapping and dragging.
#include <random>

#include <QtTest>

#include "playback/core/uTimelineGeometry.h"

Q_DECLARE_METATYPE(TTimelineHitKind)

namespace {

TTimelineScale Scale(qint64 aDuration, int aWidth)
{
    TTimelineScale s;
    s.SetWidth(aWidth);
    s.SetDuration(aDuration);
    return s;
}

// The greatest number of spans that overlap at one time: the fewest lanes they can take.
int Depth(const std::vector<TTimelineSpan> &aSpans)
{
    std::vector<std::pair<qint32, int>> events;
    for (const TTimelineSpan &s : aSpans) {
        events.push_back({s.Start, +1});
        events.push_back({std::max(s.End, s.Start + 1), -1});
    }
    std::sort(events.begin(), events.end()); // an end (-1) before a start at the same time
    int depth = 0, most = 0;
    for (const auto &e : events)
        most = std::max(most, depth += e.second);
    return most;
}

} // namespace

class TestTimelineGeometry : public QObject
{
    Q_OBJECT

private slots:
    void mapping();
    void zoomAroundPointer_data();
    void zoomAroundPointer();
    void zoomLimitsAndScroll();
    void widthKeepsTimePerPixel();
    void follow_data();
    void follow();
    void ticks_data();
    void ticks();
    void lanes_data();
    void lanes();
    void manyLanesAreFewestAndDisjoint();
    void visibleRange();
    void hitTest_data();
    void hitTest();
    void snap_data();
    void snap();
    void drag_data();
    void drag();
};

void TestTimelineGeometry::mapping()
{
    const TTimelineScale s = Scale(60000, 600); // 100 ms a pixel
    QVERIFY(s.IsFit());
    QCOMPARE(s.MsPerPixel(), 100.0);
    QCOMPARE(s.XOf(30000), 300.0);
    QCOMPARE(s.MsAt(300), qint64(30000));
    QCOMPARE(s.MsAt(-50), qint64(0));
    QCOMPARE(s.MsAt(10000), qint64(60000));
}

void TestTimelineGeometry::zoomAroundPointer_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("span");
    QTest::newRow("in at the middle") << 300 << 2.0 << 15000.0;
    QTest::newRow("in at the left") << 0 << 4.0 << 7500.0;
    QTest::newRow("in near the right") << 550 << 10.0 << 3000.0;
    QTest::newRow("out beyond the whole") << 200 << 0.25 << 60000.0;
}

void TestTimelineGeometry::zoomAroundPointer()
{
    QFETCH(int, x);
    QFETCH(double, factor);
    QFETCH(double, span);
    TTimelineScale s = Scale(60000, 600);
    s.ZoomAround(300, 2); // from a stretch that has room on both sides
    const qint64 under = s.MsAt(x);
    s.ZoomAround(x, factor);
    QCOMPARE(s.Span(), span);
    if (!s.IsFit()) // the time under the pointer stays under it
        QVERIFY2(qAbs(s.MsAt(x) - under) <= 1, qPrintable(QString::number(s.MsAt(x) - under)));
    QVERIFY(s.First() >= 0 && s.First() + s.Span() <= 60000);
}

void TestTimelineGeometry::zoomLimitsAndScroll()
{
    TTimelineScale s = Scale(3600000, 1000);
    s.ZoomAround(500, 1e9);
    QCOMPARE(s.MsPerPixel(), TTimelineScale::kMinMsPerPixel);
    s.Fit();
    s.ZoomAround(0, 10);
    s.ScrollByPixels(500);
    QCOMPARE(s.First(), 180000.0);
    s.ScrollByPixels(1e9);
    QCOMPARE(s.First() + s.Span(), 3600000.0);
    s.ScrollByPixels(-1e9);
    QCOMPARE(s.First(), 0.0);
    // A media shorter than the narrowest stretch is shown whole.
    TTimelineScale tiny = Scale(40, 1000);
    tiny.ZoomAround(10, 8);
    QCOMPARE(tiny.Span(), 40.0);
}

void TestTimelineGeometry::widthKeepsTimePerPixel()
{
    TTimelineScale s = Scale(600000, 1000);
    s.SetWidth(500);
    QVERIFY(s.IsFit()); // a fitted strip stays fitted
    s.ZoomAround(0, 10);
    const double perPixel = s.MsPerPixel();
    s.SetWidth(800);
    QCOMPARE(s.MsPerPixel(), perPixel);
    QCOMPARE(s.First(), 0.0);
}

void TestTimelineGeometry::follow_data()
{
    QTest::addColumn<qint64>("at");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<double>("first");
    QTest::newRow("inside") << qint64(5000) << false << 0.0;
    QTest::newRow("near the right edge") << qint64(9900) << true << 9900.0 - 24 * 10;
    QTest::newRow("far ahead") << qint64(40000) << true << 40000.0 - 240;
}

void TestTimelineGeometry::follow()
{
    QFETCH(qint64, at);
    QFETCH(bool, moved);
    QFETCH(double, first);
    TTimelineScale s = Scale(60000, 1000);
    s.Show(0, 10000); // 10 ms a pixel
    QCOMPARE(s.Follow(at), moved);
    QCOMPARE(s.First(), first);
}

void TestTimelineGeometry::ticks_data()
{
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("span");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("secondLabel");
    // 1920 pixels, labels at least 90 pixels apart.
    QTest::newRow("an hour") << qint64(3600000) << 0.0 << 3600000.0 << "00:00:00" << "00:05:00";
    QTest::newRow("a minute") << qint64(3600000) << 60000.0 << 60000.0 << "00:01:00" << "00:01:05";
    QTest::newRow("two seconds: frames") << qint64(3600000) << 10000.0 << 2000.0 << "00:00:10:00" << "00:00:10:05";
    QTest::newRow("a fifth of a second: each frame") << qint64(3600000) << 10000.0 << 200.0 << "00:00:10:00"
                                                     << "00:00:10:01";
}

void TestTimelineGeometry::ticks()
{
    QFETCH(qint64, duration);
    QFETCH(double, first);
    QFETCH(double, span);
    QFETCH(QString, firstLabel);
    QFETCH(QString, secondLabel);
    TTimelineScale s = Scale(duration, 1920);
    s.Show(first, span);
    const QList<TTimelineTick> ticks = TimelineTicks(s, 90, 25);
    QStringList labels;
    qint64 previous = -1;
    double previousMajorX = -1e9;
    for (const TTimelineTick &t : ticks) {
        QVERIFY(t.Ms > previous);
        previous = t.Ms;
        if (t.Major) {
            labels << t.Label;
            QVERIFY(s.XOf(t.Ms) - previousMajorX >= 89.9);
            previousMajorX = s.XOf(t.Ms);
        } else {
            QVERIFY(t.Label.isEmpty());
        }
    }
    QVERIFY(labels.size() >= 2);
    QVERIFY(labels.size() <= 1920 / 90 + 2);
    QCOMPARE(labels.at(0), firstLabel);
    QCOMPARE(labels.at(1), secondLabel);
}

void TestTimelineGeometry::lanes_data()
{
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<int>>("lanes");
    QTest::newRow("apart") << QList<int>{0, 200, 400} << QList<int>{100, 300, 500} << QList<int>{0, 0, 0};
    QTest::newRow("touching share a lane") << QList<int>{0, 100} << QList<int>{100, 200} << QList<int>{0, 0};
    QTest::newRow("overlapping stack") << QList<int>{0, 50, 60} << QList<int>{100, 150, 70} << QList<int>{0, 1, 2};
    QTest::newRow("a freed lane is reused, the lowest first")
        << QList<int>{0, 10, 20, 120, 130} << QList<int>{100, 110, 200, 300, 140} << QList<int>{0, 1, 2, 0, 1};
    QTest::newRow("same start: the longer below") << QList<int>{0, 0} << QList<int>{50, 100} << QList<int>{1, 0};
    QTest::newRow("points at one time stack") << QList<int>{10, 10} << QList<int>{10, 10} << QList<int>{0, 1};
}

void TestTimelineGeometry::lanes()
{
    QFETCH(QList<int>, starts);
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, lanes);
    std::vector<TTimelineSpan> spans;
    for (int i = 0; i < starts.size(); ++i)
        spans.push_back({starts[i], ends[i]});
    TTimelineLanes l;
    l.Rebuild(spans);
    for (int i = 0; i < starts.size(); ++i)
        QCOMPARE(l.LaneOf(i), lanes[i]);
    QCOMPARE(l.LaneCount(), Depth(spans));
    // Hidden marks take no lane.
    std::vector<bool> hidden(spans.size(), false);
    hidden[0] = true;
    l.Rebuild(spans, &hidden);
    QCOMPARE(l.LaneOf(0), -1);
}

void TestTimelineGeometry::manyLanesAreFewestAndDisjoint()
{
    std::mt19937 random(7);
    std::vector<TTimelineSpan> spans;
    for (int i = 0; i < 10000; ++i) {
        const int start = int(random() % 3600000);
        spans.push_back({start, start + int(random() % 60000)});
    }
    TTimelineLanes l;
    l.Rebuild(spans);
    QCOMPARE(l.LaneCount(), Depth(spans));
    int placed = 0;
    for (int lane = 0; lane < l.LaneCount(); ++lane) {
        const std::vector<int> &marks = l.Lane(lane);
        placed += int(marks.size());
        for (size_t k = 1; k < marks.size(); ++k)
            QVERIFY(l.Span(marks[k]).Start >= l.Span(marks[k - 1]).End);
    }
    QCOMPARE(placed, 10000);
}

void TestTimelineGeometry::visibleRange()
{
    std::vector<TTimelineSpan> spans;
    for (int i = 0; i < 100; ++i)
        spans.push_back({i * 1000, i * 1000 + 500});
    TTimelineLanes l;
    l.Rebuild(spans);
    QCOMPARE(l.LaneCount(), 1);
    int first = 0, last = 0;
    l.Visible(0, 10200, 12100, first, last);
    QCOMPARE(first, 10);
    QCOMPARE(last, 13);
    l.Visible(0, 10600, 10900, first, last);
    QCOMPARE(last - first, 0);
}

void TestTimelineGeometry::hitTest_data()
{
    // One second at 1000 pixels: a pixel is a millisecond. Marks: 0 [100, 300) lane 0,
    // 1 [200, 400) lane 1, 2 [500, 502) lane 0 (narrow); notes at 600 and 603.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<TTimelineHitKind>("kind");
    QTest::addColumn<int>("index");
    const TTimelineBands b;
    const int lane0 = b.LaneTop(0) + 5, lane1 = b.LaneTop(1) + 5, notes = b.NotesTop(2) + 5;
    QTest::newRow("ruler") << 150 << 3 << thRuler << -1;
    QTest::newRow("body") << 150 << lane0 << thMarkBody << 0;
    QTest::newRow("start edge") << 102 << lane0 << thMarkStart << 0;
    QTest::newRow("just outside the start") << 96 << lane0 << thMarkStart << 0;
    QTest::newRow("end edge") << 299 << lane0 << thMarkEnd << 0;
    QTest::newRow("empty lane ground") << 450 << lane0 << thEmpty << -1;
    QTest::newRow("second lane") << 350 << lane1 << thMarkBody << 1;
    QTest::newRow("below the second lane's mark") << 150 << lane1 << thEmpty << -1;
    QTest::newRow("narrow mark, left half: start") << 500 << lane0 << thMarkStart << 2;
    QTest::newRow("narrow mark, right half: end") << 502 << lane0 << thMarkEnd << 2;
    QTest::newRow("note") << 599 << notes << thNote << 0;
    QTest::newRow("the nearer note") << 602 << notes << thNote << 1;
    QTest::newRow("notes band, no note") << 700 << notes << thEmpty << -1;
    QTest::newRow("below everything") << 100 << b.TotalHeight(2) + 3 << thNone << -1;
}

void TestTimelineGeometry::hitTest()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(TTimelineHitKind, kind);
    QFETCH(int, index);
    const TTimelineScale s = Scale(1000, 1000);
    TTimelineLanes l;
    l.Rebuild({{100, 300}, {200, 400}, {500, 502}});
    const TTimelineHit hit = TimelineHitTest(s, TTimelineBands(), l, {600, 603}, x, y);
    QCOMPARE(hit.Kind, kind);
    QCOMPARE(hit.Index, index);
}

void TestTimelineGeometry::snap_data()
{
    QTest::addColumn<qint64>("at");
    QTest::addColumn<qint64>("snapped");
    QTest::newRow("near a target") << qint64(1040) << qint64(1000);
    QTest::newRow("the nearer of two") << qint64(1980) << qint64(2000);
    QTest::newRow("out of reach") << qint64(1500) << qint64(1500);
    QTest::newRow("before the first") << qint64(960) << qint64(1000);
    QTest::newRow("after the last") << qint64(3049) << qint64(3000);
}

void TestTimelineGeometry::snap()
{
    QFETCH(qint64, at);
    QFETCH(qint64, snapped);
    TTimelineSnap s;
    for (qint64 t : {3000, 1000, 2000, 1000})
        s.Add(t);
    s.Finish();
    QCOMPARE(s.Count(), 3);
    QCOMPARE(s.Snap(at, 50), snapped);
}

void TestTimelineGeometry::drag_data()
{
    // The mark [1000, 2000) of a 10 s media, pressed at 1500 (body) or on its edge.
    QTest::addColumn<TTimelineHitKind>("kind");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<bool>("snapping");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("end later") << thMarkEnd << qint64(2600) << false << 1000 << 2600;
    QTest::newRow("end never before the start") << thMarkEnd << qint64(200) << false << 1000 << 1000;
    QTest::newRow("end within the media") << thMarkEnd << qint64(20000) << false << 1000 << 10000;
    QTest::newRow("start earlier") << thMarkStart << qint64(400) << false << 400 << 2000;
    QTest::newRow("start never after the end") << thMarkStart << qint64(5000) << false << 2000 << 2000;
    QTest::newRow("start snaps") << thMarkStart << qint64(530) << true << 500 << 2000;
    QTest::newRow("end snaps to the playhead") << thMarkEnd << qint64(4030) << true << 1000 << 4000;
    QTest::newRow("body moves") << thMarkBody << qint64(4500) << false << 4000 << 5000;
    QTest::newRow("body stops at the start") << thMarkBody << qint64(0) << false << 0 << 1000;
    QTest::newRow("body stops at the end") << thMarkBody << qint64(30000) << false << 9000 << 10000;
    QTest::newRow("body snaps by its end") << thMarkBody << qint64(3470) << true << 3000 << 4000;
}

void TestTimelineGeometry::drag()
{
    QFETCH(TTimelineHitKind, kind);
    QFETCH(qint64, to);
    QFETCH(bool, snapping);
    QFETCH(int, start);
    QFETCH(int, end);
    TTimelineDrag d;
    d.Begin(kind, {1000, 2000}, kind == thMarkBody ? 1500 : (kind == thMarkStart ? 1000 : 2000), 10000);
    TTimelineSnap targets;
    targets.Add(500);
    targets.Add(4000); // the playhead
    targets.Add(6000);
    targets.Finish();
    const TTimelineSpan s = d.Move(to, snapping ? &targets : nullptr, 50);
    QCOMPARE(s.Start, start);
    QCOMPARE(s.End, end);
}

QTEST_GUILESS_MAIN(TestTimelineGeometry)
#include "TestTimelineGeometry.moc"
