#include "uTimelineView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/analysis/uThumbnails.h"
#include "playback/core/uTimelineSource.h"

namespace {

// How far (pixels) the pointer moves before a press becomes a drag.
constexpr int kDragStartPx = 3;
// How near (pixels) a dragged edge snaps to a target.
constexpr int kSnapPx = 6;
// The zoom of one wheel notch or one +/- key.
constexpr double kZoomStep = 1.5;
// Marks narrower than this (pixels) carry no name.
constexpr int kNameMinPx = 36;
const QColor kDefaultMarkColour(0x4a, 0x86, 0xc8);
const QColor kPlayheadColour(0xd0, 0x20, 0x20);
// A layer's band: a row with the owner's name and the notes' pins, then its lanes.
constexpr int kLayerTitlePx = 15;
constexpr int kLayerLanePx = 10;
constexpr int kLayerGapPx = 2;

QColor ParseColour(const QString &aText)
{
    QColor c;
    if (aText.size() == 7 && aText.startsWith(u'#'))
        c = QColor::fromString(aText);
    return c.isValid() ? c : kDefaultMarkColour;
}

// aFront laid over aBack at aAlpha (0..255), as an opaque colour. Opaque fills take the raster
// engine's plain memory fill; translucent ones of many lines are handed to worker threads, which
// costs far more than the fill itself for thin shapes.
QColor Over(const QColor &aFront, const QColor &aBack, int aAlpha)
{
    auto mix = [aAlpha](int f, int b) { return (f * aAlpha + b * (255 - aAlpha) + 127) / 255; };
    return QColor(mix(aFront.red(), aBack.red()), mix(aFront.green(), aBack.green()), mix(aFront.blue(), aBack.blue()));
}

// A rectangle's outline aWidth pixels wide inside it, by fills (no stroking).
void Outline(QPainter &aPainter, const QRect &aRect, const QColor &aColour, int aWidth)
{
    const int w = std::min(aWidth, std::max(1, aRect.width() / 2));
    aPainter.fillRect(QRect(aRect.left(), aRect.top(), aRect.width(), aWidth), aColour);
    aPainter.fillRect(QRect(aRect.left(), aRect.bottom() - aWidth + 1, aRect.width(), aWidth), aColour);
    aPainter.fillRect(QRect(aRect.left(), aRect.top(), w, aRect.height()), aColour);
    aPainter.fillRect(QRect(aRect.right() - w + 1, aRect.top(), w, aRect.height()), aColour);
}

} // namespace

struct TTimelineView::TCached
{
    TTimelineSpan Span;
    QRgb Colour = 0;
    QRgb Edge = 0; // the outline: the colour darker
    bool Hidden = false;
    bool Emphasised = false;
};

struct TTimelineView::TLayerCache
{
    TTimelineLayer Info;
    QColor Colour;
    std::vector<TTimelineSpan> Spans;
    TTimelineLanes Lanes;
    std::vector<std::pair<qint32, int>> Notes; // (position, note), by position
};

TTimelineView::TTimelineView(QWidget *aParent) : QWidget(aParent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    FScroll = new QScrollBar(Qt::Horizontal, this);
    FScroll->setFocusPolicy(Qt::NoFocus);
    connect(FScroll, &QScrollBar::valueChanged, this, [this](int aValue) {
        if (FSyncingScroll)
            return;
        FScale.Show(aValue, FScale.Span());
        ScaleChanged(true);
    });
    setAccessibleName(tr("Linha do tempo"));
    UpdateAccessibleDescription();
}

TTimelineView::~TTimelineView() = default;

// ---------------------------------------------------------------------------------------------
// What is shown

void TTimelineView::SetSource(const TTimelineSource *aSource)
{
    FSource = aSource;
    MarksReset();
    NotesChanged();
}

void TTimelineView::ReadMark(int aIndex)
{
    const TTimelineMark m = FSource->Mark(aIndex);
    TCached &c = FMarks[size_t(aIndex)];
    c.Span = {std::min(m.Start, m.End), std::max(m.Start, m.End)};
    c.Hidden = m.Hidden;
    c.Emphasised = m.Emphasised;
    const QColor colour = ParseColour(FSource->MarkColour(aIndex));
    c.Colour = colour.rgb();
    c.Edge = colour.darker(140).rgb();
}

void TTimelineView::RebuildLanes()
{
    std::vector<TTimelineSpan> spans(FMarks.size());
    std::vector<bool> hidden(FMarks.size());
    for (size_t i = 0; i < FMarks.size(); ++i) {
        spans[i] = FMarks[i].Span;
        hidden[i] = FMarks[i].Hidden;
    }
    FLanes.Rebuild(spans, &hidden);
    Relayout();
}

void TTimelineView::MarksReset()
{
    FMarks.assign(size_t(FSource ? FSource->MarkCount() : 0), TCached());
    for (int i = 0; i < int(FMarks.size()); ++i)
        ReadMark(i);
    if (FSelected >= int(FMarks.size()))
        FSelected = -1;
    if (FExcerpt >= int(FMarks.size()))
        FExcerpt = -1;
    RebuildLanes();
    FAccessibleMark = -2;
    UpdateAccessibleDescription();
    update(Canvas());
}

void TTimelineView::MarkChanged(int aIndex)
{
    if (!FSource || aIndex < 0 || aIndex >= int(FMarks.size()) || aIndex >= FSource->MarkCount()) {
        MarksReset();
        return;
    }
    const TCached before = FMarks[size_t(aIndex)];
    ReadMark(aIndex);
    const TCached &now = FMarks[size_t(aIndex)];
    if (now.Span.Start != before.Span.Start || now.Span.End != before.Span.End || now.Hidden != before.Hidden)
        RebuildLanes();
    FAccessibleMark = -2;
    UpdateAccessibleDescription();
    update(Canvas());
}

void TTimelineView::NotesChanged()
{
    FNotes.clear();
    const int n = FSource ? FSource->NoteCount() : 0;
    for (int i = 0; i < n; ++i)
        if (const qint32 pos = FSource->NotePosition(i); pos >= 0)
            FNotes.push_back({pos, i});
    std::sort(FNotes.begin(), FNotes.end());
    ++FNotesVersion;
    update(Canvas());
}

int TTimelineView::LayerCount() const
{
    return int(FLayers.size());
}

void TTimelineView::SetLayers(const QList<TTimelineLayer> &aLayers)
{
    FLayers.assign(size_t(aLayers.size()), TLayerCache());
    for (int i = 0; i < aLayers.size(); ++i) {
        FLayers[size_t(i)].Info = aLayers.at(i);
        ReadLayer(i);
    }
    if (FLayerSelected.first >= int(FLayers.size()))
        FLayerSelected = {-1, -1};
    Relayout();
    updateGeometry();
    update();
}

void TTimelineView::LayerChanged(int aLayer)
{
    if (aLayer < 0 || aLayer >= int(FLayers.size()))
        return;
    const int before = FLayers[size_t(aLayer)].Lanes.LaneCount();
    ReadLayer(aLayer);
    if (FLayerSelected.first == aLayer && FLayerSelected.second >= int(FLayers[size_t(aLayer)].Spans.size()))
        FLayerSelected = {-1, -1};
    if (FLayers[size_t(aLayer)].Lanes.LaneCount() != before) {
        Relayout();
        updateGeometry();
    }
    update();
}

void TTimelineView::ReadLayer(int aLayer)
{
    TLayerCache &layer = FLayers[size_t(aLayer)];
    const TTimelineSource *source = layer.Info.Source;
    layer.Colour = ParseColour(layer.Info.Colour);
    const int marks = source ? source->MarkCount() : 0;
    layer.Spans.assign(size_t(marks), TTimelineSpan());
    std::vector<bool> hidden(static_cast<size_t>(marks));
    for (int i = 0; i < marks; ++i) {
        const TTimelineMark m = source->Mark(i);
        layer.Spans[size_t(i)] = {std::min(m.Start, m.End), std::max(m.Start, m.End)};
        hidden[size_t(i)] = m.Hidden;
    }
    layer.Lanes.Rebuild(layer.Spans, &hidden);
    layer.Notes.clear();
    const int notes = source ? source->NoteCount() : 0;
    for (int i = 0; i < notes; ++i)
        if (const qint32 pos = source->NotePosition(i); pos >= 0)
            layer.Notes.push_back({pos, i});
    std::sort(layer.Notes.begin(), layer.Notes.end());
}

int TTimelineView::LayerHeight(int aLayer) const
{
    return FLayerTitle + std::max(1, FLayers[size_t(aLayer)].Lanes.LaneCount()) * (FLayerLane + FLayerGap);
}

int TTimelineView::NaturalLayersHeight() const
{
    int h = 0;
    for (const TLayerCache &layer : FLayers)
        h += kLayerTitlePx + std::max(1, layer.Lanes.LaneCount()) * (kLayerLanePx + kLayerGapPx);
    return h;
}

int TTimelineView::LayersHeight() const
{
    int h = 0;
    for (int i = 0; i < int(FLayers.size()); ++i)
        h += LayerHeight(i);
    return h;
}

int TTimelineView::LayersTop() const
{
    return FBands.NotesTop(FLanes.LaneCount()) + FBands.NotesHeight;
}

QRect TTimelineView::LayerRect(int aLayer) const
{
    if (aLayer < 0 || aLayer >= int(FLayers.size()))
        return QRect();
    int top = LayersTop();
    for (int i = 0; i < aLayer; ++i)
        top += LayerHeight(i);
    return QRect(0, top, width(), LayerHeight(aLayer));
}

TTimelineBands TTimelineView::LayerBands(int aLayer) const
{
    TTimelineBands bands;
    bands.RulerHeight = LayerRect(aLayer).top() + FLayerTitle;
    bands.LaneHeight = FLayerLane;
    bands.LaneGap = FLayerGap;
    bands.NotesHeight = 0;
    bands.MinLanesHeight = 0;
    return bands;
}

QPoint TTimelineView::LayerMarkPoint(int aLayer, int aIndex) const
{
    if (aLayer < 0 || aLayer >= int(FLayers.size()))
        return QPoint();
    const TLayerCache &layer = FLayers[size_t(aLayer)];
    const int lane = layer.Lanes.LaneOf(aIndex);
    if (lane < 0)
        return QPoint();
    const TTimelineSpan &s = layer.Spans[size_t(aIndex)];
    const double x = (FScale.XOf(s.Start) + FScale.XOf(s.End)) / 2;
    if (x < 0 || x >= width())
        return QPoint();
    const TTimelineBands bands = LayerBands(aLayer);
    return QPoint(int(std::lround(x)), bands.LaneTop(lane) + bands.LaneHeight / 2);
}

QPoint TTimelineView::LayerNotePoint(int aLayer, int aIndex) const
{
    if (aLayer < 0 || aLayer >= int(FLayers.size()))
        return QPoint();
    for (const auto &n : FLayers[size_t(aLayer)].Notes)
        if (n.second == aIndex) {
            const double x = FScale.XOf(n.first);
            if (x < 0 || x >= width())
                return QPoint();
            return QPoint(int(std::lround(x)), LayerRect(aLayer).top() + FLayerTitle / 2);
        }
    return QPoint();
}

void TTimelineView::SetSelectedLayerMark(int aLayer, int aIndex)
{
    const bool valid = aLayer >= 0 && aLayer < int(FLayers.size()) && aIndex >= 0
                       && aIndex < int(FLayers[size_t(aLayer)].Spans.size());
    FLayerSelected = valid ? std::pair<int, int>{aLayer, aIndex} : std::pair<int, int>{-1, -1};
    update(Canvas());
}

TTimelineHit TTimelineView::LayerHitAt(const QPoint &aPoint) const
{
    for (int l = 0; l < int(FLayers.size()); ++l) {
        const QRect band = LayerRect(l);
        if (aPoint.y() < band.top() || aPoint.y() > band.bottom())
            continue;
        const TLayerCache &layer = FLayers[size_t(l)];
        TTimelineHit hit;
        if (aPoint.y() < band.top() + FLayerTitle) {
            // The pins of the notes, in the title row.
            double best = 4.5;
            for (const auto &n : layer.Notes) {
                const double d = std::abs(FScale.XOf(n.first) - aPoint.x());
                if (d < best) {
                    best = d;
                    hit = {thNote, n.second};
                }
            }
            if (hit.Kind == thNone)
                hit.Kind = thEmpty;
        } else {
            hit = TimelineHitTest(FScale, LayerBands(l), layer.Lanes, {}, aPoint.x(), aPoint.y());
            if (hit.Kind == thNone || hit.Kind == thRuler)
                hit = {thEmpty, -1};
        }
        hit.Layer = l;
        return hit;
    }
    return {};
}

void TTimelineView::SetDuration(qint64 aMs)
{
    FScale.SetDuration(aMs);
    ScaleChanged(false);
}

void TTimelineView::SetPosition(qint64 aMs)
{
    const qint64 pos = std::clamp<qint64>(aMs, 0, std::max<qint64>(0, FScale.Duration()));
    if (pos == FPosition)
        return;
    const double oldX = FScale.XOf(double(FPosition));
    FPosition = pos;
    if (FPlaying && FFollow && FScale.Follow(FPosition)) {
        ScaleChanged(false);
    } else {
        // Only the columns of the old and the new playhead.
        const double x = FScale.XOf(double(FPosition));
        update(QRect(int(oldX) - 2, 0, 5, height()));
        update(QRect(int(x) - 2, 0, 5, height()));
    }
    UpdateAccessibleDescription();
}

void TTimelineView::SetPlaying(bool aPlaying)
{
    if (aPlaying && !FPlaying)
        FFollow = true;
    FPlaying = aPlaying;
    if (FPlaying && FFollow && FScale.Follow(FPosition))
        ScaleChanged(false);
}

void TTimelineView::SetFps(double aFps)
{
    FFps = aFps > 0 ? aFps : 25;
    update(Canvas());
}

void TTimelineView::SetWaveform(const TWaveform &aWaveform, int aPermille)
{
    FWaveform = aWaveform;
    FCoarse = aWaveform.Reduced(10);
    FWaveformPermille = aPermille;
    ++FWaveformVersion;
    if (aPermille >= 1000)
        FQuiet = FWaveform.Quiet();
    update(Canvas());
}

void TTimelineView::ClearWaveform()
{
    FWaveform = TWaveform();
    FCoarse = TWaveform();
    ++FWaveformVersion;
    FQuiet.clear();
    FWaveformPermille = 1000;
    update(Canvas());
}

void TTimelineView::SetReadOnly(bool aReadOnly)
{
    FReadOnly = aReadOnly;
    FGesture = gNone;
    update(Canvas());
}

void TTimelineView::SetSelectedMark(int aIndex)
{
    FSelected = aIndex >= 0 && aIndex < int(FMarks.size()) ? aIndex : -1;
    update(Canvas());
}

void TTimelineView::SetPlayingExcerpt(int aIndex)
{
    FExcerpt = aIndex >= 0 && aIndex < int(FMarks.size()) ? aIndex : -1;
    update(Canvas());
}

// ---------------------------------------------------------------------------------------------
// Zoom and scroll

void TTimelineView::Fit()
{
    FScale.Fit();
    FFollow = true;
    ScaleChanged(false);
}

void TTimelineView::ShowRange(double aFirstMs, double aSpanMs)
{
    FScale.Show(aFirstMs, aSpanMs);
    ScaleChanged(true);
}

void TTimelineView::ZoomAt(double aX, double aFactor)
{
    FScale.ZoomAround(aX, aFactor);
    ScaleChanged(true);
}

void TTimelineView::ZoomIn()
{
    const double x = FScale.XOf(double(FPosition));
    ZoomAt(x >= 0 && x < StripWidth() ? x : StripWidth() / 2.0, kZoomStep);
}

void TTimelineView::ZoomOut()
{
    const double x = FScale.XOf(double(FPosition));
    ZoomAt(x >= 0 && x < StripWidth() ? x : StripWidth() / 2.0, 1 / kZoomStep);
}

void TTimelineView::ScaleChanged(bool aByUser)
{
    // A look elsewhere while playing stops the following until the playhead is shown again.
    if (aByUser && FPlaying) {
        const double x = FScale.XOf(double(FPosition));
        FFollow = x >= 0 && x <= StripWidth();
    }
    SyncScrollBar();
    update(Canvas());
}

void TTimelineView::SyncScrollBar()
{
    FSyncingScroll = true;
    const qint64 rest = std::max<qint64>(0, qint64(std::ceil(double(FScale.Duration()) - FScale.Span())));
    FScroll->setRange(0, int(std::min<qint64>(rest, INT_MAX)));
    FScroll->setPageStep(int(std::clamp<double>(FScale.Span(), 1, INT_MAX)));
    FScroll->setSingleStep(int(std::clamp<double>(FScale.Span() / 20, 1, INT_MAX)));
    FScroll->setValue(int(std::llround(FScale.First())));
    FSyncingScroll = false;
}

void TTimelineView::Relayout()
{
    const int bar = FScroll->sizeHint().height();
    FScroll->setGeometry(0, height() - bar, width(), bar);
    FScale.SetWidth(std::max(1, width()));
    // The lanes share the room between the ruler and the pins; each at most 18 pixels high.
    // The layers take their natural height while the project's own lanes keep room for one; when
    // the strip is lower, their lanes and titles get thinner.
    {
        int lanes = 0;
        for (const TLayerCache &layer : FLayers)
            lanes += std::max(1, layer.Lanes.LaneCount());
        const int avail = height() - bar - FBands.RulerHeight - FBands.NotesHeight - 20;
        FLayerTitle = kLayerTitlePx;
        FLayerLane = kLayerLanePx;
        FLayerGap = kLayerGapPx;
        if (!FLayers.empty() && NaturalLayersHeight() > avail) {
            const int count = int(FLayers.size());
            FLayerTitle = std::clamp(avail / count / 3, 0, kLayerTitlePx);
            const int pitch = std::clamp((avail - FLayerTitle * count) / std::max(1, lanes), 2, kLayerLanePx + kLayerGapPx);
            FLayerGap = pitch >= 8 ? 2 : 0;
            FLayerLane = pitch - FLayerGap;
        }
    }
    const int room = std::max(20, height() - bar - FBands.RulerHeight - FBands.NotesHeight - LayersHeight());
    const int lanes = std::max(1, FLanes.LaneCount());
    const int pitch = std::clamp(room / lanes, 3, 20);
    FBands.LaneGap = pitch >= 8 ? 2 : 0;
    FBands.LaneHeight = pitch - FBands.LaneGap;
    FBands.MinLanesHeight = room;
    SyncScrollBar();
}

QRect TTimelineView::Canvas() const
{
    return QRect(0, 0, width(), height() - FScroll->height());
}

void TTimelineView::resizeEvent(QResizeEvent *aEvent)
{
    QWidget::resizeEvent(aEvent);
    Relayout();
}

QSize TTimelineView::sizeHint() const
{
    return QSize(800, FBands.RulerHeight + 4 * 20 + FBands.NotesHeight + NaturalLayersHeight() + FScroll->sizeHint().height());
}

QSize TTimelineView::minimumSizeHint() const
{
    return QSize(200, FBands.RulerHeight + 16 + FBands.NotesHeight + FScroll->sizeHint().height());
}

// ---------------------------------------------------------------------------------------------
// Painting

void TTimelineView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const int lanesTop = FBands.LanesTop();
    const int notesTop = FBands.NotesTop(FLanes.LaneCount());
    // The lanes' ground is the background image; the rest is filled here.
    p.fillRect(QRect(0, 0, width(), FBands.RulerHeight), pal.color(QPalette::Window));
    p.fillRect(QRect(0, notesTop, width(), FBands.NotesHeight), pal.color(QPalette::AlternateBase));
    p.fillRect(QRect(0, notesTop + FBands.NotesHeight, width(), height()), pal.color(QPalette::Base));
    PaintBackground(p, lanesTop, notesTop - lanesTop);
    PaintRuler(p);
    PaintMarks(p);
    PaintNotes(p, notesTop);
    PaintLayers(p);

    // The range being proposed.
    if (FGesture == gNewRange) {
        const double a = FScale.XOf(std::min(FRangeFrom, FRangeTo)), b = FScale.XOf(std::max(FRangeFrom, FRangeTo));
        QColor c = pal.color(QPalette::Highlight);
        c.setAlpha(90);
        p.fillRect(QRectF(a, lanesTop, std::max(1.0, b - a), notesTop - lanesTop), c);
    }
    // The playhead.
    const double x = FScale.XOf(double(FPosition));
    if (x >= -1 && x <= width() + 1) {
        p.fillRect(QRectF(std::floor(x) - 1, 0, 2, LayersTop() + LayersHeight()), kPlayheadColour);
        QPolygonF head;
        head << QPointF(x - 5, 0) << QPointF(x + 5, 0) << QPointF(x, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(kPlayheadColour);
        p.drawPolygon(head);
    }
    if (FWaveformPermille < 1000) {
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(QRect(4, lanesTop, width() - 8, notesTop - lanesTop), Qt::AlignRight | Qt::AlignBottom,
                   tr("Onda sonora: %1%").arg(FWaveformPermille / 10));
    }
    if (hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -FScroll->height() - 1));
    }
}

void TTimelineView::PaintRuler(QPainter &aPainter)
{
    const QList<TTimelineTick> ticks = TimelineTicks(FScale, 90, FFps);
    const int h = FBands.RulerHeight;
    QVector<QLineF> major, minor;
    major.reserve(ticks.size());
    minor.reserve(ticks.size());
    for (const TTimelineTick &t : ticks) {
        const double x = std::floor(FScale.XOf(double(t.Ms))) + 0.5;
        (t.Major ? major : minor).append(QLineF(x, t.Major ? h - 9 : h - 4, x, h));
    }
    const QPalette &pal = palette();
    aPainter.setPen(pal.color(QPalette::Mid));
    aPainter.drawLines(minor);
    aPainter.setPen(pal.color(QPalette::WindowText));
    aPainter.drawLines(major);
    aPainter.drawLine(QLineF(0, h - 0.5, width(), h - 0.5));
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.85));
    aPainter.setFont(f);
    for (const TTimelineTick &t : ticks)
        if (t.Major)
            aPainter.drawText(QPointF(std::floor(FScale.XOf(double(t.Ms))) + 3, h - 10), t.Label);
}

void TTimelineView::PaintBackground(QPainter &aPainter, int aTop, int aHeight)
{
    // The waveform and the notes' stems change far less often than frames are painted (a drag, the
    // playhead): they are drawn into an image of their own, written pixel by pixel, and reused
    // while the stretch shown, the size and what they show stay the same.
    if (aHeight <= 0)
        return;
    const TBackgroundKey key{FScale.First(), FScale.Span(), width(), aHeight, FWaveformVersion, FNotesVersion,
                             palette().cacheKey()};
    if (FBackground.isNull() || !(key == FBackgroundKey)) {
        FBackgroundKey = key;
        const QPalette &pal = palette();
        const QRgb base = pal.color(QPalette::Base).rgb();
        const QRgb wave = Over(pal.color(QPalette::Text), pal.color(QPalette::Base), 60).rgb();
        const QRgb stem = Over(QColor(0x2e, 0x8b, 0x57), pal.color(QPalette::Base), 90).rgb();
        if (FBackground.width() != width() || FBackground.height() != aHeight)
            FBackground = QImage(width(), aHeight, QImage::Format_RGB32);
        FBackground.fill(base);
        const int w = width();
        QRgb *bits = reinterpret_cast<QRgb *>(FBackground.bits());
        const qsizetype stride = FBackground.bytesPerLine() / qsizetype(sizeof(QRgb));
        auto column = [bits, stride, aHeight](int aX, int aFrom, int aTo, QRgb aColour) {
            QRgb *p = bits + qsizetype(std::max(0, aFrom)) * stride + aX;
            for (int y = std::max(0, aFrom); y < std::min(aHeight, aTo); ++y, p += stride)
                *p = aColour;
        };
        if (!FWaveform.IsNull() && aHeight > 4) {
            const double mid = aHeight / 2.0;
            const double scale = (aHeight / 2.0 - 2) / 127.0;
            const double perPixel = FScale.MsPerPixel();
            // Ten peaks or more a pixel: the coarse envelope gives the same columns.
            const TWaveform &peaks = perPixel >= 100 && !FCoarse.IsNull() ? FCoarse : FWaveform;
            for (int x = 0; x < w; ++x) {
                const double from = FScale.First() + x * perPixel;
                int lo = 0, hi = 0;
                if (!peaks.Range(from, from + perPixel, lo, hi))
                    continue;
                const int top = int(std::floor(mid - hi * scale));
                column(x, top, std::max(top + 1, int(std::ceil(mid - lo * scale))), wave);
            }
        }
        const double to = FScale.First() + FScale.Span();
        auto first = std::lower_bound(FNotes.begin(), FNotes.end(),
                                      std::pair<qint32, int>{qint32(std::floor(FScale.First())), INT_MIN});
        for (auto it = first; it != FNotes.end() && it->first <= to; ++it) {
            const int x = int(std::floor(FScale.XOf(it->first)));
            if (x >= 0 && x < w)
                column(x, 0, aHeight, stem);
        }
    }
    aPainter.drawImage(QPoint(0, aTop), FBackground);
}

void TTimelineView::PaintMarks(QPainter &aPainter)
{
    const double from = FScale.First(), to = FScale.First() + FScale.Span();
    const int lanes = FLanes.LaneCount();
    const bool anyEmphasis = std::any_of(FMarks.begin(), FMarks.end(), [](const TCached &c) { return c.Emphasised; });
    const QPalette &pal = palette();
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.85));
    aPainter.setFont(f);
    const QFontMetrics fm(f);
    const bool names = FBands.LaneHeight >= fm.height() - 2;
    aPainter.setRenderHint(QPainter::Antialiasing, false);

    auto draw = [&](int aIndex, const TTimelineSpan &aSpan, int aLane, bool aDragged) {
        const TCached &c = FMarks[size_t(aIndex)];
        const double xs = FScale.XOf(aSpan.Start), xe = FScale.XOf(aSpan.End);
        const int left = int(std::floor(xs)), right = std::max(left + 2, int(std::ceil(xe)));
        const QRect r(left, FBands.LaneTop(aLane), right - left, FBands.LaneHeight);
        QColor fill = QColor::fromRgb(c.Colour);
        const bool faint = anyEmphasis && !c.Emphasised;
        fill.setAlpha(faint ? 70 : 190);
        aPainter.fillRect(r, fill);
        const bool selected = aIndex == FSelected, excerpt = aIndex == FExcerpt;
        if (r.width() >= 4 || selected || excerpt || aDragged) {
            QColor edge = selected || aDragged ? pal.color(QPalette::Highlight) : QColor::fromRgb(c.Edge);
            if (excerpt)
                edge = QColor(0xff, 0xb0, 0x00);
            Outline(aPainter, r, edge, selected || excerpt || aDragged ? 2 : 1);
        }
        if (names && r.width() >= kNameMinPx) {
            const int textLeft = std::max(r.left(), 0) + 3;
            const int textRight = std::min(r.right(), width()) - 3;
            if (textRight - textLeft >= 12) {
                aPainter.setPen(faint ? pal.color(QPalette::Text) : (qGray(c.Colour) > 150 ? Qt::black : Qt::white));
                aPainter.drawText(QRect(textLeft, r.top(), textRight - textLeft, r.height()),
                                  Qt::AlignVCenter | Qt::AlignLeft,
                                  fm.elidedText(FSource->MarkName(aIndex), Qt::ElideRight, textRight - textLeft));
            }
        }
    };

    const int dragged = FGesture == gDragMark ? FPressHit.Index : -1;
    for (int lane = 0; lane < lanes; ++lane) {
        int first = 0, last = 0;
        FLanes.Visible(lane, from, to, first, last);
        const std::vector<int> &marks = FLanes.Lane(lane);
        // Marks smaller than a pixel: one fill per pixel column is enough.
        int paintedTo = INT_MIN;
        for (int k = first; k < last; ++k) {
            const int i = marks[size_t(k)];
            if (i == dragged)
                continue;
            const TCached &c = FMarks[size_t(i)];
            const int right = int(std::ceil(FScale.XOf(c.Span.End)));
            if (right <= paintedTo && i != FSelected && i != FExcerpt)
                continue;
            draw(i, c.Span, lane, false);
            paintedTo = std::max(paintedTo, std::max(right, int(std::floor(FScale.XOf(c.Span.Start))) + 2));
        }
    }
    if (dragged >= 0 && FLanes.LaneOf(dragged) >= 0)
        draw(dragged, FDragSpan, FLanes.LaneOf(dragged), true);
}

void TTimelineView::PaintNotes(QPainter &aPainter, int aTop)
{
    if (FNotes.empty())
        return;
    const double from = FScale.First() - 2 * FScale.MsPerPixel(), to = FScale.First() + FScale.Span();
    auto first = std::lower_bound(FNotes.begin(), FNotes.end(), std::pair<qint32, int>{qint32(std::floor(from)), INT_MIN});
    const QColor pin(0x2e, 0x8b, 0x57);
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.85));
    aPainter.setFont(f);
    const QFontMetrics fm(f);
    double labelsTo = -1e9;
    const int h = FBands.NotesHeight;
    aPainter.setPen(palette().color(QPalette::Text));
    for (auto it = first; it != FNotes.end() && it->first <= to; ++it) {
        const double x = std::floor(FScale.XOf(it->first)) + 0.5;
        if (x > labelsTo + 4) {
            const QString name = fm.elidedText(FSource->NoteName(it->second), Qt::ElideRight, 120);
            aPainter.drawText(QPointF(x + 5, aTop + (h + fm.ascent() - fm.descent()) / 2.0), name);
            labelsTo = x + 5 + fm.horizontalAdvance(name);
        }
    }
    aPainter.setPen(Qt::NoPen);
    aPainter.setBrush(pin);
    for (auto it = first; it != FNotes.end() && it->first <= to; ++it) {
        const double x = std::floor(FScale.XOf(it->first)) + 0.5;
        aPainter.drawEllipse(QPointF(x, aTop + h / 2.0), 3.5, 3.5);
    }
}

void TTimelineView::PaintLayers(QPainter &aPainter)
{
    if (FLayers.empty())
        return;
    const QPalette &pal = palette();
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.85));
    QFont bold = f;
    bold.setBold(true);
    const QFontMetrics fm(f);
    const double from = FScale.First(), to = FScale.First() + FScale.Span();
    aPainter.setRenderHint(QPainter::Antialiasing, false);
    for (int l = 0; l < int(FLayers.size()); ++l) {
        const TLayerCache &layer = FLayers[size_t(l)];
        const QRect band = LayerRect(l);
        aPainter.fillRect(band, Over(layer.Colour, pal.color(QPalette::Base), 28));
        aPainter.fillRect(QRect(0, band.top(), width(), 1), Over(layer.Colour, pal.color(QPalette::Base), 120));
        // The marks, lane by lane.
        const TTimelineBands bands = LayerBands(l);
        const QColor fill = Over(layer.Colour, pal.color(QPalette::Base), 190);
        const QColor edge = layer.Colour.darker(140);
        aPainter.setFont(f);
        for (int lane = 0; lane < layer.Lanes.LaneCount(); ++lane) {
            int first = 0, last = 0;
            layer.Lanes.Visible(lane, from, to, first, last);
            for (int k = first; k < last; ++k) {
                const int i = layer.Lanes.Lane(lane)[size_t(k)];
                const TTimelineSpan &s = layer.Spans[size_t(i)];
                const int left = int(std::floor(FScale.XOf(s.Start)));
                const int right = std::max(left + 2, int(std::ceil(FScale.XOf(s.End))));
                const QRect r(left, bands.LaneTop(lane), right - left, bands.LaneHeight);
                aPainter.fillRect(r, fill);
                const bool selected = FLayerSelected == std::pair<int, int>{l, i};
                Outline(aPainter, r, selected ? pal.color(QPalette::Highlight) : edge, selected ? 2 : 1);
                if (r.width() >= kNameMinPx && bands.LaneHeight >= fm.height() - 4) {
                    const int textLeft = std::max(r.left(), 0) + 3, textRight = std::min(r.right(), width()) - 3;
                    if (textRight - textLeft >= 12) {
                        aPainter.setPen(qGray(fill.rgb()) > 150 ? Qt::black : Qt::white);
                        aPainter.drawText(QRect(textLeft, r.top() - 2, textRight - textLeft, r.height() + 4),
                                          Qt::AlignVCenter | Qt::AlignLeft,
                                          fm.elidedText(layer.Info.Source->MarkName(i), Qt::ElideRight,
                                                        textRight - textLeft));
                    }
                }
            }
        }
        // The notes' pins in the title row.
        aPainter.setPen(Qt::NoPen);
        aPainter.setBrush(layer.Colour.darker(120));
        const double pinY = band.top() + FLayerTitle / 2.0;
        for (const auto &n : layer.Notes) {
            const double x = std::floor(FScale.XOf(n.first)) + 0.5;
            if (x >= -4 && x <= width() + 4)
                aPainter.drawEllipse(QPointF(x, pinY), 3.5, 3.5);
        }
        // The owner's name at the left, over what lies there.
        aPainter.setFont(bold);
        const QFontMetrics bm(bold);
        const QString label = bm.elidedText(layer.Info.Label, Qt::ElideRight, std::max(40, width() / 3));
        const QRect box(2, band.top() + 1, bm.horizontalAdvance(label) + 8,
                        std::max(FLayerTitle, std::min(band.height(), bm.height())) - 1);
        aPainter.fillRect(box, Over(layer.Colour, pal.color(QPalette::Base), 60));
        aPainter.setPen(pal.color(QPalette::Text));
        aPainter.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry queries

TTimelineHit TTimelineView::HitAt(const QPoint &aPoint) const
{
    if (aPoint.y() >= height() - FScroll->height())
        return {};
    if (aPoint.y() >= LayersTop() && aPoint.y() < LayersTop() + LayersHeight())
        return LayerHitAt(aPoint);
    QList<qint32> notes;
    notes.reserve(qsizetype(FNotes.size()));
    for (const auto &n : FNotes)
        notes.append(n.first);
    TTimelineHit hit = TimelineHitTest(FScale, FBands, FLanes, notes, aPoint.x(), aPoint.y());
    if (hit.Kind == thNote)
        hit.Index = FNotes[size_t(hit.Index)].second;
    // Below the pins and above the scroll bar is still ground.
    if (hit.Kind == thNone && aPoint.x() >= 0 && aPoint.x() < width() && aPoint.y() >= 0)
        hit.Kind = thEmpty;
    return hit;
}

QPoint TTimelineView::MarkPoint(int aIndex, TTimelineHitKind aPart) const
{
    const int lane = FLanes.LaneOf(aIndex);
    if (lane < 0)
        return QPoint();
    const TTimelineSpan &s = FMarks[size_t(aIndex)].Span;
    const double xs = FScale.XOf(s.Start), xe = FScale.XOf(s.End);
    const double x = aPart == thMarkStart ? xs + 1 : (aPart == thMarkEnd ? xe - 1 : (xs + xe) / 2);
    if (x < 0 || x >= width())
        return QPoint();
    return QPoint(int(std::lround(x)), FBands.LaneTop(lane) + FBands.LaneHeight / 2);
}

QPoint TTimelineView::NotePoint(int aIndex) const
{
    for (const auto &n : FNotes)
        if (n.second == aIndex) {
            const double x = FScale.XOf(n.first);
            if (x < 0 || x >= width())
                return QPoint();
            return QPoint(int(std::lround(x)), FBands.NotesTop(FLanes.LaneCount()) + FBands.NotesHeight / 2);
        }
    return QPoint();
}

int TTimelineView::MarkAtPlayhead() const
{
    // The shortest shown mark over the playhead.
    int best = -1;
    qint64 bestLength = LLONG_MAX;
    for (int lane = 0; lane < FLanes.LaneCount(); ++lane) {
        int first = 0, last = 0;
        FLanes.Visible(lane, double(FPosition), double(FPosition), first, last);
        for (int k = first; k < last; ++k) {
            const int i = FLanes.Lane(lane)[size_t(k)];
            const TTimelineSpan &s = FMarks[size_t(i)].Span;
            if (s.Start <= FPosition && FPosition <= s.End && s.End - s.Start < bestLength) {
                best = i;
                bestLength = s.End - s.Start;
            }
        }
    }
    return best;
}

void TTimelineView::UpdateAccessibleDescription()
{
    const int mark = FSource ? MarkAtPlayhead() : -1;
    if (mark == FAccessibleMark)
        return;
    FAccessibleMark = mark;
    if (mark < 0) {
        setAccessibleDescription(tr("Nenhuma marca na posição atual"));
        return;
    }
    const TTimelineSpan &s = FMarks[size_t(mark)].Span;
    setAccessibleDescription(tr("Marca na posição atual: %1, de %2 a %3")
                                 .arg(FSource->MarkName(mark), TimelineTimeText(s.Start), TimelineTimeText(s.End)));
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TTimelineView::BuildSnapTargets(int aExcept)
{
    FSnap.Clear();
    FSnap.Add(FPosition);
    for (int i = 0; i < int(FMarks.size()); ++i)
        if (i != aExcept && !FMarks[size_t(i)].Hidden) {
            FSnap.Add(FMarks[size_t(i)].Span.Start);
            FSnap.Add(FMarks[size_t(i)].Span.End);
        }
    for (const auto &q : std::as_const(FQuiet)) {
        FSnap.Add(q.first);
        FSnap.Add(q.second);
    }
    FSnap.Finish();
}

void TTimelineView::mousePressEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(aEvent);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    HideTip();
    FPressAt = aEvent->position().toPoint();
    FPressHit = HitAt(FPressAt);
    FGesture = gPressed;
    if (!FReadOnly && FPressHit.Layer < 0 && FPressHit.Kind != thMarkStart && FPressHit.Kind != thMarkEnd && FPressHit.Kind != thMarkBody
        && FPressHit.Kind != thNote && (aEvent->modifiers() & Qt::ShiftModifier)) {
        FGesture = gNewRange;
        FRangeFrom = FRangeTo = qint32(FScale.MsAt(FPressAt.x()));
        update(Canvas());
    }
    aEvent->accept();
}

void TTimelineView::mouseMoveEvent(QMouseEvent *aEvent)
{
    const QPoint at = aEvent->position().toPoint();
    if (IsTipShown() && (at - FTipAt).manhattanLength() > 6)
        HideTip();
    if (FGesture == gNone) {
        // The pointer's shape tells what a drag would do.
        TTimelineHit hit = FReadOnly ? TTimelineHit() : HitAt(at);
        if (hit.Layer >= 0)
            hit = {};
        setCursor(hit.Kind == thMarkStart || hit.Kind == thMarkEnd ? Qt::SizeHorCursor
                  : hit.Kind == thMarkBody                          ? Qt::OpenHandCursor
                                                                    : Qt::ArrowCursor);
        return;
    }
    if (FGesture == gPressed && !FReadOnly && FPressHit.Layer < 0 && (at - FPressAt).manhattanLength() >= kDragStartPx
        && (FPressHit.Kind == thMarkStart || FPressHit.Kind == thMarkEnd || FPressHit.Kind == thMarkBody)) {
        FGesture = gDragMark;
        const TTimelineSpan s = FMarks[size_t(FPressHit.Index)].Span;
        FDrag.Begin(FPressHit.Kind, s, FScale.MsAt(FPressAt.x()), FScale.Duration());
        FDragSpan = s;
        BuildSnapTargets(FPressHit.Index);
        if (FPressHit.Kind == thMarkBody)
            setCursor(Qt::ClosedHandCursor);
    }
    const auto repaintSpan = [this](const TTimelineSpan &aSpan, int aLane) {
        const int l = int(std::floor(FScale.XOf(aSpan.Start))) - 4, r = int(std::ceil(FScale.XOf(aSpan.End))) + 4;
        update(QRect(l, FBands.LaneTop(aLane) - 2, std::max(2, r - l), FBands.LaneHeight + 4));
    };
    if (FGesture == gDragMark) {
        const bool snap = !(aEvent->modifiers() & Qt::ShiftModifier);
        const TTimelineSpan before = FDragSpan;
        FDragSpan = FDrag.Move(FScale.MsAt(at.x()), snap ? &FSnap : nullptr, kSnapPx * FScale.MsPerPixel());
        const int lane = FLanes.LaneOf(FPressHit.Index);
        repaintSpan(before, lane);
        repaintSpan(FDragSpan, lane);
    } else if (FGesture == gNewRange) {
        FRangeTo = qint32(FScale.MsAt(at.x()));
        update(Canvas());
    }
}

void TTimelineView::mouseReleaseEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() != Qt::LeftButton || FGesture == gNone) {
        QWidget::mouseReleaseEvent(aEvent);
        return;
    }
    const TGesture gesture = FGesture;
    FGesture = gNone;
    setCursor(Qt::ArrowCursor);
    switch (gesture) {
    case gDragMark: {
        const TTimelineSpan original = FDrag.Original();
        update(Canvas());
        if (FDragSpan.Start != original.Start || FDragSpan.End != original.End)
            emit markRangeChanged(FPressHit.Index, FDragSpan.Start, FDragSpan.End);
        break;
    }
    case gNewRange: {
        update(Canvas());
        const qint32 a = std::min(FRangeFrom, FRangeTo), b = std::max(FRangeFrom, FRangeTo);
        if (b > a)
            emit rangeProposed(a, b);
        break;
    }
    case gPressed:
        if (FPressHit.Layer >= 0 && FPressHit.Kind != thEmpty) {
            if (FPressHit.Kind == thNote) {
                emit layerNoteSelected(FPressHit.Layer, FPressHit.Index);
            } else {
                FSelected = -1;
                FLayerSelected = {FPressHit.Layer, FPressHit.Index};
                update(Canvas());
                emit layerMarkSelected(FPressHit.Layer, FPressHit.Index);
            }
            break;
        }
        switch (FPressHit.Kind) {
        case thMarkStart:
        case thMarkEnd:
        case thMarkBody:
            FLayerSelected = {-1, -1};
            FSelected = FPressHit.Index;
            update(Canvas());
            emit markSelected(FPressHit.Index);
            break;
        case thNote:
            emit noteSelected(FPressHit.Index);
            break;
        case thRuler:
        case thEmpty:
            FFollow = true;
            emit seekRequested(FScale.MsAt(FPressAt.x()));
            break;
        case thNone:
            break;
        }
        break;
    case gNone:
        break;
    }
}

void TTimelineView::mouseDoubleClickEvent(QMouseEvent *aEvent)
{
    const TTimelineHit hit = HitAt(aEvent->position().toPoint());
    if (aEvent->button() == Qt::LeftButton
        && (hit.Kind == thMarkBody || hit.Kind == thMarkStart || hit.Kind == thMarkEnd)) {
        FGesture = gNone;
        if (hit.Layer >= 0)
            emit layerMarkPreviewRequested(hit.Layer, hit.Index);
        else
            emit markPreviewRequested(hit.Index);
        return;
    }
    // Elsewhere a double-click is a second click.
    mousePressEvent(aEvent);
}

void TTimelineView::wheelEvent(QWheelEvent *aEvent)
{
    const QPoint delta = aEvent->angleDelta();
    const int steps = delta.y() != 0 ? delta.y() : delta.x();
    if (steps == 0)
        return;
    if (aEvent->modifiers() & Qt::ControlModifier) {
        ZoomAt(aEvent->position().x(), std::pow(kZoomStep, steps / 120.0));
    } else {
        FScale.ScrollByPixels(-steps / 120.0 * width() / 10.0);
        ScaleChanged(true);
    }
    aEvent->accept();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TTimelineView::StepPosition(qint64 aDeltaMs)
{
    FFollow = true;
    emit seekRequested(std::clamp<qint64>(FPosition + aDeltaMs, 0, FScale.Duration()));
}

void TTimelineView::keyPressEvent(QKeyEvent *aEvent)
{
    const bool shift = aEvent->modifiers() & Qt::ShiftModifier;
    switch (aEvent->key()) {
    case Qt::Key_Left:
        StepPosition(shift ? -1000 : -qint64(std::ceil(1000 / FFps)));
        break;
    case Qt::Key_Right:
        StepPosition(shift ? 1000 : qint64(std::ceil(1000 / FFps)));
        break;
    case Qt::Key_Home:
        FFollow = true;
        emit seekRequested(0);
        break;
    case Qt::Key_End:
        FFollow = true;
        emit seekRequested(FScale.Duration());
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    case Qt::Key_0:
        Fit();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (FSelected >= 0)
            emit markPreviewRequested(FSelected);
        break;
    default:
        QWidget::keyPressEvent(aEvent);
        return;
    }
    aEvent->accept();
}

void TTimelineView::SelectByTab(bool aNext, bool &aMoved)
{
    // The shown marks by start; the one after (before) the selected one.
    aMoved = false;
    int best = -1;
    auto before = [&](int a, int b) {
        const TTimelineSpan &x = FMarks[size_t(a)].Span, &y = FMarks[size_t(b)].Span;
        return x.Start != y.Start ? x.Start < y.Start : (x.End != y.End ? x.End < y.End : a < b);
    };
    for (int i = 0; i < int(FMarks.size()); ++i) {
        if (FMarks[size_t(i)].Hidden || i == FSelected)
            continue;
        const bool candidate = FSelected < 0 ? true : (aNext ? before(FSelected, i) : before(i, FSelected));
        if (!candidate)
            continue;
        if (best < 0 || (aNext ? before(i, best) : before(best, i)))
            best = i;
    }
    if (best < 0)
        return;
    aMoved = true;
    FSelected = best;
    const TTimelineSpan &s = FMarks[size_t(best)].Span;
    if (FScale.XOf(s.Start) < 0 || FScale.XOf(s.Start) > width() - 24) {
        FScale.Show(s.Start - 24 * FScale.MsPerPixel(), FScale.Span());
        ScaleChanged(true);
    }
    update(Canvas());
    emit markSelected(best);
}

bool TTimelineView::focusNextPrevChild(bool aNext)
{
    if (hasFocus()) {
        bool moved = false;
        SelectByTab(aNext, moved);
        if (moved)
            return true;
    }
    // Past the last (before the first) mark Tab leaves the timeline.
    return QWidget::focusNextPrevChild(aNext);
}

bool TTimelineView::event(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(aEvent);
        const TTimelineHit hit = HitAt(help->pos());
        QString text;
        if (hit.Layer >= 0 && hit.Kind != thEmpty) {
            const TLayerCache &layer = FLayers[size_t(hit.Layer)];
            if (hit.Kind == thNote) {
                text = tr("%1: nota %2\n%3").arg(layer.Info.Label, layer.Info.Source->NoteName(hit.Index),
                                                  TimelineTimeText(layer.Info.Source->NotePosition(hit.Index)));
            } else {
                const TTimelineSpan &s = layer.Spans[size_t(hit.Index)];
                text = tr("%1: %2\n%3 a %4").arg(layer.Info.Label, layer.Info.Source->MarkName(hit.Index),
                                                  TimelineTimeText(s.Start), TimelineTimeText(s.End));
            }
            ShowTip(help->globalPos(), help->pos(), text, hit.Kind == thNote ? -1 : layer.Spans[size_t(hit.Index)].Start);
            return true;
        }
        if (hit.Kind == thMarkBody || hit.Kind == thMarkStart || hit.Kind == thMarkEnd) {
            const TTimelineSpan &s = FMarks[size_t(hit.Index)].Span;
            text = tr("%1\n%2 a %3").arg(FSource->MarkName(hit.Index), TimelineTimeText(s.Start),
                                         TimelineTimeText(s.End));
        } else if (hit.Kind == thNote) {
            text = tr("Nota %1\n%2").arg(FSource->NoteName(hit.Index),
                                         TimelineTimeText(FSource->NotePosition(hit.Index)));
        } else if (hit.Kind == thRuler || hit.Kind == thEmpty) {
            text = TimelineTimeText(FScale.MsAt(help->pos().x()), FScale.MsPerPixel() < 1000 / FFps, FFps);
        }
        if (text.isEmpty()) {
            HideTip();
            return true;
        }
        // A mark's picture is the one at its start; elsewhere the one under the pointer.
        const qint64 at = hit.Kind == thNote ? -1
                          : hit.Kind == thRuler || hit.Kind == thEmpty
                              ? FScale.MsAt(help->pos().x()) / 100 * 100
                              : FMarks[size_t(hit.Index)].Span.Start;
        ShowTip(help->globalPos(), help->pos(), text, at);
        return true;
    }
    return QWidget::event(aEvent);
}

void TTimelineView::SetThumbnails(TThumbnailProducer *aProducer, const QString &aMediaFile)
{
    if (FThumbs)
        FThumbs->disconnect(this);
    FThumbs = aProducer;
    FThumbsFile = aMediaFile;
    if (FThumbs)
        connect(FThumbs, &TThumbnailProducer::thumbnailReady, this,
                [this](const QString &aFile, qint32 aPosMs, const QImage &aImage) {
                    if (aFile == FThumbsFile && aPosMs == FTipMs && FTip && FTip->isVisible()) {
                        FTipPicture->setPixmap(QPixmap::fromImage(aImage));
                        FTipPicture->show();
                        FTip->adjustSize();
                    }
                });
}

void TTimelineView::ShowTip(const QPoint &aGlobal, const QPoint &aLocal, const QString &aText, qint64 aMs)
{
    if (!FTip) {
        // A tooltip of its own: the picture of the media above the text.
        FTip = new QFrame(this, Qt::ToolTip);
        FTip->setObjectName(QStringLiteral("frmTimelineTip"));
        FTip->setFrameShape(QFrame::Box);
        FTip->setPalette(QToolTip::palette());
        FTip->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(FTip);
        layout->setContentsMargins(4, 4, 4, 4);
        FTipPicture = new QLabel(FTip);
        FTipPicture->setObjectName(QStringLiteral("lblTimelineTipPicture"));
        FTipText = new QLabel(FTip);
        FTipText->setObjectName(QStringLiteral("lblTimelineTipText"));
        layout->addWidget(FTipPicture);
        layout->addWidget(FTipText);
    }
    FTipAt = aLocal;
    FTipText->setText(aText);
    FTipPicture->clear();
    FTipPicture->hide();
    FTipMs = aMs >= 0 && FThumbs && !FThumbsFile.isEmpty() ? qint32(aMs) : -1;
    if (FTipMs >= 0) {
        FThumbs->Clear(); // only the picture asked last is wanted
        FThumbs->Request(FThumbsFile, {FTipMs});
    }
    FTip->adjustSize();
    FTip->move(aGlobal + QPoint(12, 16));
    FTip->show();
}

void TTimelineView::HideTip()
{
    if (FTip)
        FTip->hide();
    FTipMs = -1;
}

bool TTimelineView::IsTipShown() const
{
    return FTip && FTip->isVisible();
}

QPixmap TTimelineView::TipPicture() const
{
    return FTip && !FTipPicture->pixmap().isNull() ? FTipPicture->pixmap() : QPixmap();
}

QString TTimelineView::TipText() const
{
    return FTip ? FTipText->text() : QString();
}

void TTimelineView::leaveEvent(QEvent *aEvent)
{
    HideTip();
    QWidget::leaveEvent(aEvent);
}

void TTimelineView::contextMenuEvent(QContextMenuEvent *aEvent)
{
    // With the keyboard: the selected mark.
    int mark = aEvent->reason() == QContextMenuEvent::Keyboard ? FSelected : -1;
    QPoint at = aEvent->globalPos();
    if (aEvent->reason() == QContextMenuEvent::Keyboard && mark < 0 && FLayerSelected.first >= 0) {
        const QPoint p = LayerMarkPoint(FLayerSelected.first, FLayerSelected.second);
        emit layerMenuRequested(FLayerSelected.first, FLayerSelected.second, -1, p.isNull() ? at : mapToGlobal(p));
        return;
    }
    if (aEvent->reason() != QContextMenuEvent::Keyboard) {
        const TTimelineHit hit = HitAt(aEvent->pos());
        if (hit.Layer >= 0) {
            if (hit.Kind == thNote) {
                emit layerMenuRequested(hit.Layer, -1, hit.Index, at);
            } else if (hit.Kind != thEmpty) {
                FLayerSelected = {hit.Layer, hit.Index};
                FSelected = -1;
                update(Canvas());
                emit layerMenuRequested(hit.Layer, hit.Index, -1, at);
            } else {
                aEvent->ignore();
            }
            return;
        }
        if (hit.Kind == thMarkBody || hit.Kind == thMarkStart || hit.Kind == thMarkEnd)
            mark = hit.Index;
    } else if (mark >= 0 && !MarkPoint(mark, thMarkBody).isNull()) {
        at = mapToGlobal(MarkPoint(mark, thMarkBody));
    }
    if (mark < 0 || FReadOnly) {
        aEvent->ignore();
        return;
    }
    FSelected = mark;
    update(Canvas());
    emit markMenuRequested(mark, at);
}

void TTimelineView::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Linha do tempo"));
        FAccessibleMark = -2;
        UpdateAccessibleDescription();
        update(Canvas());
    }
    QWidget::changeEvent(aEvent);
}
