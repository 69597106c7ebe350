#pragma once

// Window-free geometry of the timeline: which stretch of the media the strip shows (zoom and
// scroll), the ruler's ticks, the lanes of overlapping marks, what lies under a point, where a
// dragged edge snaps to and what a drag makes of a mark. Times are ms, x are pixels from the
// strip's left edge.

#include <algorithm>
#include <vector>

#include <QList>
#include <QString>
#include <QtGlobal>

// The visible stretch [First, First + Span) of a media of Duration ms over Width pixels.
class TTimelineScale
{
public:
    // The narrowest stretch a strip shows: a tenth of a millisecond per pixel.
    static constexpr double kMinMsPerPixel = 0.1;

    void SetDuration(qint64 aMs);
    void SetWidth(int aPixels);
    qint64 Duration() const { return FDuration; }
    int Width() const { return FWidth; }
    double First() const { return FFirst; }
    double Span() const { return FSpan; }
    double MsPerPixel() const { return FSpan / FWidth; }
    bool IsFit() const { return FFirst <= 0 && FSpan >= double(std::max<qint64>(1, FDuration)); }

    double XOf(double aMs) const { return (aMs - FFirst) / MsPerPixel(); }
    // The time under aX, within the media.
    qint64 MsAt(double aX) const;

    // Shows the whole media.
    void Fit();
    // aFactor > 1 zooms in, keeping the time under aX where it is.
    void ZoomAround(double aX, double aFactor);
    // Shows aSpanMs ms from aFirstMs (both kept within the media and the zoom limits).
    void Show(double aFirstMs, double aSpanMs);
    void ScrollByPixels(double aPixels) { Show(FFirst + aPixels * MsPerPixel(), FSpan); }
    // Scrolls so that aMs is shown: when it has left the stretch (or sits within aMarginPx of its
    // right edge) the stretch turns a page, aMs then aMarginPx from the left. True when it moved.
    bool Follow(qint64 aMs, int aMarginPx = 24);

private:
    void Clamp();
    qint64 FDuration = 0;
    int FWidth = 1;
    double FFirst = 0;
    double FSpan = 1;
};

// One tick of the ruler; labelled ticks carry their text.
struct TTimelineTick
{
    qint64 Ms = 0;
    bool Major = false;
    QString Label;
};

// "hh:mm:ss", or "hh:mm:ss:ff" (ff the frame within the second at aFps) when aFrames.
QString TimelineTimeText(qint64 aMs, bool aFrames = false, double aFps = 25);

// The ticks of the visible stretch: labelled ticks at least aLabelPx apart, at a step of frames,
// seconds, minutes or hours that reads well, with minor ticks between. Labels show frames when
// the step is below a second.
QList<TTimelineTick> TimelineTicks(const TTimelineScale &aScale, int aLabelPx = 90, double aFps = 25);

// A mark's range as the timeline draws it.
struct TTimelineSpan
{
    qint32 Start = 0;
    qint32 End = 0;
};

// The lanes of marks: overlapping marks stack in as few lanes as they need (marks sorted by
// start, each put in the lowest lane free at its start: O(n log n)). Within a lane marks do not
// overlap and are kept by start, so finding the marks of a stretch is a binary search.
class TTimelineLanes
{
public:
    // aSpans[i] is mark i; hidden marks (aHidden[i], when given) get lane -1.
    void Rebuild(const std::vector<TTimelineSpan> &aSpans, const std::vector<bool> *aHidden = nullptr);
    int LaneCount() const { return int(FLanes.size()); }
    int LaneOf(int aMark) const { return aMark >= 0 && aMark < int(FLaneOf.size()) ? FLaneOf[aMark] : -1; }
    // The marks of aLane, by start.
    const std::vector<int> &Lane(int aLane) const { return FLanes[aLane]; }
    // Range [aFirst, aLast) of Lane(aLane) that may touch [aFromMs, aToMs].
    void Visible(int aLane, double aFromMs, double aToMs, int &aFirst, int &aLast) const;
    const TTimelineSpan &Span(int aMark) const { return FSpans[aMark]; }
    int MarkCount() const { return int(FSpans.size()); }

private:
    std::vector<TTimelineSpan> FSpans;
    std::vector<int> FLaneOf;
    std::vector<std::vector<int>> FLanes;
};

// The bands of the strip, top to bottom: ruler, mark lanes (over the waveform), note pins.
struct TTimelineBands
{
    int RulerHeight = 22;
    int LaneHeight = 18;
    int LaneGap = 2;
    int NotesHeight = 20;
    int MinLanesHeight = 60; // the waveform's room when there are few lanes

    int LanesTop() const { return RulerHeight; }
    int LanesHeight(int aLanes) const { return std::max(MinLanesHeight, aLanes * (LaneHeight + LaneGap)); }
    int NotesTop(int aLanes) const { return LanesTop() + LanesHeight(aLanes); }
    int TotalHeight(int aLanes) const { return NotesTop(aLanes) + NotesHeight; }
    // The lane at aY, -1 outside the lanes.
    int LaneAt(int aY, int aLanes) const;
    int LaneTop(int aLane) const { return LanesTop() + aLane * (LaneHeight + LaneGap) + LaneGap / 2; }
};

enum TTimelineHitKind { thNone, thRuler, thEmpty, thMarkBody, thMarkStart, thMarkEnd, thNote };

struct TTimelineHit
{
    TTimelineHitKind Kind = thNone;
    int Index = -1; // the mark or note
    int Layer = -1; // the layer of another person the mark or note belongs to; -1: the project's own
    bool operator==(const TTimelineHit &aOther) const
    {
        return Kind == aOther.Kind && Index == aOther.Index && Layer == aOther.Layer;
    }
};

// What lies under (aX, aY). Edges are caught aEdgePx either side (the nearer edge of a narrow
// mark wins); a note pin aEdgePx either side of its position. aNotes are the notes' positions.
TTimelineHit TimelineHitTest(const TTimelineScale &aScale, const TTimelineBands &aBands,
                             const TTimelineLanes &aLanes, const QList<qint32> &aNotes, int aX, int aY,
                             int aEdgePx = 4);

// Times a dragged edge snaps to: the playhead, the edges of the other marks, the ends of
// silences. Kept sorted; the nearest within the tolerance wins.
class TTimelineSnap
{
public:
    void Clear() { FTargets.clear(); }
    void Add(qint64 aMs) { FTargets.push_back(aMs); }
    // Sorts what was added.
    void Finish();
    // The target nearest aMs within aToleranceMs, else aMs.
    qint64 Snap(qint64 aMs, double aToleranceMs) const;
    int Count() const { return int(FTargets.size()); }

private:
    std::vector<qint64> FTargets;
};

// A drag of a mark: an edge changes its start or end (never past the other edge), the body
// moves the mark keeping its length; both within [0, duration].
class TTimelineDrag
{
public:
    void Begin(TTimelineHitKind aKind, TTimelineSpan aSpan, qint64 aPressMs, qint64 aDurationMs);
    // The mark's range with the pointer at aMs; aSnap (optional) pulls the moving edge (the body:
    // the nearer of its edges) to a target within aToleranceMs.
    TTimelineSpan Move(qint64 aMs, const TTimelineSnap *aSnap = nullptr, double aToleranceMs = 0) const;
    TTimelineHitKind Kind() const { return FKind; }
    TTimelineSpan Original() const { return FSpan; }

private:
    TTimelineHitKind FKind = thNone;
    TTimelineSpan FSpan;
    qint64 FPressMs = 0;
    qint64 FDuration = 0;
};
