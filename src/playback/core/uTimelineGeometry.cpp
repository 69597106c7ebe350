#include "uTimelineGeometry.h"

#include <cmath>
#include <functional>
#include <queue>

// ---------------------------------------------------------------------------------------------
// TTimelineScale

void TTimelineScale::SetDuration(qint64 aMs)
{
    const bool wasFit = IsFit();
    FDuration = std::max<qint64>(0, aMs);
    if (wasFit)
        Fit();
    else
        Clamp();
}

void TTimelineScale::SetWidth(int aPixels)
{
    // The same time per pixel: a wider strip shows more (as far as the media goes).
    const double msPerPixel = MsPerPixel();
    const bool wasFit = IsFit();
    FWidth = std::max(1, aPixels);
    if (wasFit)
        Fit();
    else
        Show(FFirst, msPerPixel * FWidth);
}

qint64 TTimelineScale::MsAt(double aX) const
{
    const double ms = FFirst + aX * MsPerPixel();
    return std::clamp<qint64>(std::llround(ms), 0, FDuration);
}

void TTimelineScale::Fit()
{
    FFirst = 0;
    FSpan = double(std::max<qint64>(1, FDuration));
}

void TTimelineScale::ZoomAround(double aX, double aFactor)
{
    if (aFactor <= 0)
        return;
    const double at = FFirst + aX * MsPerPixel();
    const double span = FSpan / aFactor;
    Show(at - aX * span / FWidth, span);
}

void TTimelineScale::Show(double aFirstMs, double aSpanMs)
{
    FFirst = aFirstMs;
    FSpan = aSpanMs;
    Clamp();
}

void TTimelineScale::Clamp()
{
    const double whole = double(std::max<qint64>(1, FDuration));
    FSpan = std::clamp(FSpan, std::min(whole, kMinMsPerPixel * FWidth), whole);
    FFirst = std::clamp(FFirst, 0.0, whole - FSpan);
}

bool TTimelineScale::Follow(qint64 aMs, int aMarginPx)
{
    const double x = XOf(double(aMs));
    if (x >= 0 && x <= FWidth - aMarginPx)
        return false;
    const double before = FFirst;
    Show(double(aMs) - aMarginPx * MsPerPixel(), FSpan);
    return FFirst != before;
}

// ---------------------------------------------------------------------------------------------
// Ruler

QString TimelineTimeText(qint64 aMs, bool aFrames, double aFps)
{
    const qint64 ms = std::max<qint64>(0, aMs);
    const qint64 s = ms / 1000;
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(s / 3600, 2, 10, QChar(u'0'))
                       .arg(s / 60 % 60, 2, 10, QChar(u'0'))
                       .arg(s % 60, 2, 10, QChar(u'0'));
    if (aFrames) {
        // The frame shown at the time (rounded against the rounding of the step that made it).
        const int frame = int(std::floor((ms % 1000) * aFps / 1000.0 + 1e-6));
        text += QStringLiteral(":%1").arg(frame, 2, 10, QChar(u'0'));
    }
    return text;
}

QList<TTimelineTick> TimelineTicks(const TTimelineScale &aScale, int aLabelPx, double aFps)
{
    QList<TTimelineTick> ticks;
    if (aFps <= 0)
        aFps = 25;
    const double frameMs = 1000.0 / aFps;
    // Steps that read well, each with the number of minor ticks it is cut into.
    struct TStep
    {
        double Ms;
        int Minor;
        bool Frames;
    };
    std::vector<TStep> steps;
    for (int f : {1, 2, 5, 10})
        if (f * frameMs < 1000)
            steps.push_back({f * frameMs, f == 1 ? 1 : (f == 2 ? 2 : 5), true});
    for (double s : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0, 900.0, 1800.0, 3600.0, 7200.0,
                     18000.0, 36000.0, 86400.0})
        steps.push_back({s * 1000, s == 15 || s == 900 ? 3 : (s == 2 || s == 120 || s == 7200 ? 2 : 5), false});
    const double msPerPixel = aScale.MsPerPixel();
    TStep step = steps.back();
    for (const TStep &s : steps)
        if (s.Ms / msPerPixel >= aLabelPx) {
            step = s;
            break;
        }
    const double minor = step.Ms / step.Minor;
    const double from = aScale.First(), to = aScale.First() + aScale.Span();
    const qint64 firstMinor = qint64(std::floor(from / minor));
    const qint64 lastMinor = qint64(std::ceil(to / minor));
    for (qint64 n = firstMinor; n <= lastMinor; ++n) {
        const qint64 ms = std::llround(n * minor);
        if (ms < 0 || ms > aScale.Duration())
            continue;
        TTimelineTick t;
        t.Ms = ms;
        t.Major = n % step.Minor == 0;
        if (t.Major)
            t.Label = TimelineTimeText(ms, step.Frames, aFps);
        ticks.append(t);
    }
    return ticks;
}

// ---------------------------------------------------------------------------------------------
// TTimelineLanes

void TTimelineLanes::Rebuild(const std::vector<TTimelineSpan> &aSpans, const std::vector<bool> *aHidden)
{
    FSpans = aSpans;
    const int n = int(FSpans.size());
    FLaneOf.assign(size_t(n), -1);
    FLanes.clear();
    std::vector<int> order;
    order.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        if (!aHidden || i >= int(aHidden->size()) || !(*aHidden)[size_t(i)])
            order.push_back(i);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        const TTimelineSpan &x = FSpans[size_t(a)], &y = FSpans[size_t(b)];
        return x.Start != y.Start ? x.Start < y.Start : (x.End != y.End ? x.End > y.End : a < b);
    });
    // Busy lanes by the end of their last mark; free lanes by number, so the lowest is reused.
    using TBusy = std::pair<qint32, int>;
    std::priority_queue<TBusy, std::vector<TBusy>, std::greater<>> busy;
    std::priority_queue<int, std::vector<int>, std::greater<>> free;
    for (int i : order) {
        const TTimelineSpan &s = FSpans[size_t(i)];
        while (!busy.empty() && busy.top().first <= s.Start) {
            free.push(busy.top().second);
            busy.pop();
        }
        int lane;
        if (!free.empty()) {
            lane = free.top();
            free.pop();
        } else {
            lane = int(FLanes.size());
            FLanes.emplace_back();
        }
        FLaneOf[size_t(i)] = lane;
        FLanes[size_t(lane)].push_back(i);
        // A mark of no length still holds its place against a mark starting at the same time.
        busy.push({std::max(s.End, s.Start + 1), lane});
    }
}

void TTimelineLanes::Visible(int aLane, double aFromMs, double aToMs, int &aFirst, int &aLast) const
{
    const std::vector<int> &lane = FLanes[size_t(aLane)];
    // Within a lane both starts and ends increase, so the ends can be searched too.
    const auto first = std::partition_point(lane.begin(), lane.end(),
                                            [&](int i) { return FSpans[size_t(i)].End < aFromMs; });
    const auto last = std::partition_point(first, lane.end(), [&](int i) { return FSpans[size_t(i)].Start <= aToMs; });
    aFirst = int(first - lane.begin());
    aLast = int(last - lane.begin());
}

// ---------------------------------------------------------------------------------------------
// Hit-testing

int TTimelineBands::LaneAt(int aY, int aLanes) const
{
    if (aY < LanesTop() || aY >= NotesTop(aLanes))
        return -1;
    const int lane = (aY - LanesTop()) / (LaneHeight + LaneGap);
    return lane < aLanes ? lane : -1;
}

TTimelineHit TimelineHitTest(const TTimelineScale &aScale, const TTimelineBands &aBands, const TTimelineLanes &aLanes,
                             const QList<qint32> &aNotes, int aX, int aY, int aEdgePx)
{
    const int lanes = aLanes.LaneCount();
    if (aY < 0 || aX < 0 || aX >= aScale.Width() || aY >= aBands.TotalHeight(lanes))
        return {};
    if (aY < aBands.RulerHeight)
        return {thRuler, -1};
    if (aY >= aBands.NotesTop(lanes)) {
        int best = -1;
        double bestDist = aEdgePx + 0.5;
        for (int i = 0; i < aNotes.size(); ++i) {
            const double d = std::abs(aScale.XOf(aNotes[i]) - aX);
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        return best >= 0 ? TTimelineHit{thNote, best} : TTimelineHit{thEmpty, -1};
    }
    const int lane = aBands.LaneAt(aY, lanes);
    if (lane < 0)
        return {thEmpty, -1};
    const double slack = aEdgePx * aScale.MsPerPixel();
    const double at = aScale.First() + aX * aScale.MsPerPixel();
    int first = 0, last = 0;
    aLanes.Visible(lane, at - slack, at + slack, first, last);
    TTimelineHit best{thEmpty, -1};
    double bestDist = 1e300;
    const std::vector<int> &marks = aLanes.Lane(lane);
    auto consider = [&](TTimelineHitKind aKind, int aMark, double aDist) {
        if (aDist < bestDist) {
            best = {aKind, aMark};
            bestDist = aDist;
        }
    };
    for (int k = first; k < last; ++k) {
        const int i = marks[size_t(k)];
        const TTimelineSpan &s = aLanes.Span(i);
        const double xs = aScale.XOf(s.Start), xe = aScale.XOf(s.End);
        const double ds = std::abs(aX - xs), de = std::abs(aX - xe);
        // The nearer edge; between the two edges of a narrow mark the side of its middle.
        if (std::min(ds, de) <= aEdgePx) {
            const bool end = de < ds || (de == ds && aX >= (xs + xe) / 2);
            consider(end ? thMarkEnd : thMarkStart, i, std::min(ds, de));
        }
        // The body counts behind any edge within reach.
        if (aX > xs && aX < xe)
            consider(thMarkBody, i, aEdgePx + 0.5);
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Snapping and dragging

void TTimelineSnap::Finish()
{
    std::sort(FTargets.begin(), FTargets.end());
    FTargets.erase(std::unique(FTargets.begin(), FTargets.end()), FTargets.end());
}

qint64 TTimelineSnap::Snap(qint64 aMs, double aToleranceMs) const
{
    const auto it = std::lower_bound(FTargets.begin(), FTargets.end(), aMs);
    qint64 best = aMs;
    double bestDist = aToleranceMs;
    if (it != FTargets.end() && double(*it - aMs) <= bestDist) {
        best = *it;
        bestDist = double(*it - aMs);
    }
    if (it != FTargets.begin() && double(aMs - *(it - 1)) <= bestDist)
        best = *(it - 1);
    return best;
}

void TTimelineDrag::Begin(TTimelineHitKind aKind, TTimelineSpan aSpan, qint64 aPressMs, qint64 aDurationMs)
{
    FKind = aKind;
    FSpan = aSpan;
    FPressMs = aPressMs;
    FDuration = std::max<qint64>(aDurationMs, aSpan.End);
}

TTimelineSpan TTimelineDrag::Move(qint64 aMs, const TTimelineSnap *aSnap, double aToleranceMs) const
{
    auto snap = [&](qint64 aAt) { return aSnap ? aSnap->Snap(aAt, aToleranceMs) : aAt; };
    const qint64 at = std::clamp<qint64>(aMs, 0, FDuration);
    TTimelineSpan s = FSpan;
    switch (FKind) {
    case thMarkStart:
        s.Start = qint32(std::clamp<qint64>(snap(at), 0, FSpan.End));
        break;
    case thMarkEnd:
        s.End = qint32(std::clamp<qint64>(snap(at), FSpan.Start, FDuration));
        break;
    case thMarkBody: {
        const qint64 length = qint64(FSpan.End) - FSpan.Start;
        qint64 start = std::clamp<qint64>(FSpan.Start + (aMs - FPressMs), 0, FDuration - length);
        if (aSnap) {
            const qint64 byStart = aSnap->Snap(start, aToleranceMs);
            const qint64 byEnd = aSnap->Snap(start + length, aToleranceMs) - length;
            if (byStart != start && (byEnd == start || std::abs(byStart - start) <= std::abs(byEnd - start)))
                start = byStart;
            else if (byEnd != start)
                start = byEnd;
            start = std::clamp<qint64>(start, 0, FDuration - length);
        }
        s.Start = qint32(start);
        s.End = qint32(start + length);
        break;
    }
    default:
        break;
    }
    return s;
}
