#pragma once

// The timeline: the media's length as a strip with a ruler, the playhead, the marks as ranges in
// lanes (overlapping marks stack), the point notes as pins, the waveform behind the marks. It
// reads what it shows through a TTimelineSource and asks for every change by a signal: the
// owner seeks, selects, previews and changes the marks, then tells the view what changed.
//
// Mouse: a click on empty ground seeks, on a mark selects it, on a pin selects the note; a
// double-click on a mark previews it; dragging a mark's edge changes its start or end, dragging
// its body moves it (snapping to the playhead, other marks' edges and silences unless Shift is
// held); Shift-dragging on empty ground proposes a new range. Wheel scrolls, Ctrl+wheel zooms
// around the pointer. Keys: Left/Right a frame (Shift: a second), Home/End, +/- zoom, 0 fits,
// Tab/Shift+Tab move through the marks.
//
// Under the notes, layers of other people's marks of the same media (SetLayers): each a band of
// its own with its owner's name, its marks in lanes and its notes as pins, in the layer's
// colour. They are only looked at: a click selects, a double-click previews, the menu key or a
// right-click asks for the layer's menu; nothing is dragged.

#include <memory>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/analysis/uWaveform.h"
#include "playback/core/uTimelineGeometry.h"

class QFrame;
class QLabel;
class QPainter;
class TThumbnailProducer;
class QScrollBar;
class TTimelineSource;

// One layer of another person's marks: what it shows, the owner's name and its colour.
struct TTimelineLayer
{
    const TTimelineSource *Source = nullptr;
    QString Label;
    QString Colour; // "#RRGGBB"
};

class TTimelineView : public QWidget
{
    Q_OBJECT
public:
    explicit TTimelineView(QWidget *aParent = nullptr);
    ~TTimelineView() override;

    // What is shown; nullptr shows nothing. The source must outlive the view or be replaced.
    void SetSource(const TTimelineSource *aSource);
    // The marks were added, removed or reordered (re-reads them all).
    void MarksReset();
    // Mark aIndex changed (its range, name, colour or deleted state).
    void MarkChanged(int aIndex);
    // The notes changed.
    void NotesChanged();

    // The layers under the project's own marks, top to bottom (their sources must outlive the
    // view or be replaced); layer aLayer's marks or notes changed (re-reads them).
    void SetLayers(const QList<TTimelineLayer> &aLayers);
    void LayerChanged(int aLayer);
    int LayerCount() const;
    // The band of layer aLayer (the view's coordinates; empty when there is no such layer).
    QRect LayerRect(int aLayer) const;
    // Where mark aIndex of layer aLayer is drawn (its middle) and where its note aIndex's pin is;
    // a null point when not on screen.
    QPoint LayerMarkPoint(int aLayer, int aIndex) const;
    QPoint LayerNotePoint(int aLayer, int aIndex) const;
    // The layer's mark shown selected (-1, -1: none).
    void SetSelectedLayerMark(int aLayer, int aIndex);
    int SelectedLayer() const { return FLayerSelected.first; }
    int SelectedLayerMark() const { return FLayerSelected.second; }

    void SetDuration(qint64 aMs);
    qint64 Duration() const { return FScale.Duration(); }
    // The playhead; while playing the strip follows it unless the user scrolled away.
    void SetPosition(qint64 aMs);
    qint64 Position() const { return FPosition; }
    void SetPlaying(bool aPlaying);
    // Frames per second of the media (ruler and frame steps); 25 when unknown.
    void SetFps(double aFps);

    // The waveform drawn behind the marks (partial ones too, as they come); its quiet stretches
    // become snapping targets. A permille below 1000 is shown as progress.
    void SetWaveform(const TWaveform &aWaveform, int aPermille = 1000);
    void ClearWaveform();
    const TWaveform &Waveform() const { return FWaveform; }

    // Pictures of the media in the tooltips of marks (at their start) and of the ruler (under the
    // pointer), from aProducer; nullptr: text only.
    void SetThumbnails(TThumbnailProducer *aProducer, const QString &aMediaFile);
    // The tooltip as shown (for those who look at it: its text and picture).
    bool IsTipShown() const;
    QString TipText() const;
    QPixmap TipPicture() const;

    // No dragging and no new ranges (the reader's view).
    void SetReadOnly(bool aReadOnly);
    bool IsReadOnly() const { return FReadOnly; }

    void SetSelectedMark(int aIndex);
    int SelectedMark() const { return FSelected; }
    // The excerpt playing during group play, drawn highlighted; -1 none.
    void SetPlayingExcerpt(int aIndex);
    int PlayingExcerpt() const { return FExcerpt; }

    void Fit();
    // Shows aSpanMs ms from aFirstMs (within the media and the zoom limits).
    void ShowRange(double aFirstMs, double aSpanMs);
    void ZoomIn();
    void ZoomOut();
    const TTimelineScale &Scale() const { return FScale; }
    bool IsFollowing() const { return FFollow; }

    // Where mark aIndex's part aPart (start, end or body) is drawn, in the view's coordinates; a
    // null point when it is not on screen. Where note aIndex's pin is.
    QPoint MarkPoint(int aIndex, TTimelineHitKind aPart) const;
    QPoint NotePoint(int aIndex) const;
    // The lane of mark aIndex (-1 hidden) and the number of lanes.
    int LaneOf(int aIndex) const { return FLanes.LaneOf(aIndex); }
    int LaneCount() const { return FLanes.LaneCount(); }
    TTimelineHit HitAt(const QPoint &aPoint) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void seekRequested(qint64 aMs);
    void markSelected(int aIndex);
    void markPreviewRequested(int aIndex);
    // A drag of mark aIndex ended at [aStart, aEnd].
    void markRangeChanged(int aIndex, qint32 aStart, qint32 aEnd);
    // Shift-drag on empty ground: a new range.
    void rangeProposed(qint32 aStart, qint32 aEnd);
    void noteSelected(int aIndex);
    // A right-click (or the menu key) on mark aIndex, at aGlobal.
    void markMenuRequested(int aIndex, const QPoint &aGlobal);
    // The same on a layer's mark or note pin (aMark or aNote is -1).
    void layerMarkSelected(int aLayer, int aIndex);
    void layerMarkPreviewRequested(int aLayer, int aIndex);
    void layerNoteSelected(int aLayer, int aIndex);
    void layerMenuRequested(int aLayer, int aMark, int aNote, const QPoint &aGlobal);

protected:
    void paintEvent(QPaintEvent *aEvent) override;
    void resizeEvent(QResizeEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseMoveEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *aEvent) override;
    void wheelEvent(QWheelEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;
    bool event(QEvent *aEvent) override;
    bool focusNextPrevChild(bool aNext) override;
    void changeEvent(QEvent *aEvent) override;
    void contextMenuEvent(QContextMenuEvent *aEvent) override;
    void leaveEvent(QEvent *aEvent) override;

private:
    struct TCached; // what is drawn of one mark
    enum TGesture { gNone, gPressed, gDragMark, gNewRange };

    void ShowTip(const QPoint &aGlobal, const QPoint &aLocal, const QString &aText, qint64 aMs);
    void HideTip();
    void Relayout();
    void ScaleChanged(bool aByUser);
    void SyncScrollBar();
    void UpdateAccessibleDescription();
    void ReadMark(int aIndex);
    void RebuildLanes();
    void BuildSnapTargets(int aExcept);
    void SelectByTab(bool aNext, bool &aMoved);
    void StepPosition(qint64 aDeltaMs);
    void ZoomAt(double aX, double aFactor);
    int StripWidth() const { return width(); }
    // The strip without the scroll bar below it (which repaints only when it moves).
    QRect Canvas() const;
    int MarkAtPlayhead() const;

    void PaintRuler(QPainter &aPainter);
    void PaintBackground(QPainter &aPainter, int aTop, int aHeight);
    void PaintMarks(QPainter &aPainter);
    void PaintNotes(QPainter &aPainter, int aTop);
    void PaintLayers(QPainter &aPainter);
    void ReadLayer(int aLayer);
    // The top of the layers (under the notes) and the height of layer aLayer's band.
    int LayersTop() const;
    int LayerHeight(int aLayer) const;
    int LayersHeight() const;
    // The height of the layers with lanes of their full height.
    int NaturalLayersHeight() const;
    TTimelineHit LayerHitAt(const QPoint &aPoint) const;
    // The bands of layer aLayer as the hit test and the painting take them.
    TTimelineBands LayerBands(int aLayer) const;

    const TTimelineSource *FSource = nullptr;
    std::vector<TCached> FMarks;
    struct TLayerCache;
    std::vector<TLayerCache> FLayers;
    std::pair<int, int> FLayerSelected{-1, -1};
    // A layer's title row, lane and gap as the strip's height allows (Relayout).
    int FLayerTitle = 15, FLayerLane = 10, FLayerGap = 2;
    TTimelineLanes FLanes;
    std::vector<std::pair<qint32, int>> FNotes; // (position, note) of the shown notes, by position
    TTimelineScale FScale;
    TTimelineBands FBands;
    QScrollBar *FScroll = nullptr;
    TWaveform FWaveform;
    TWaveform FCoarse; // a peak for every ten of FWaveform
    QList<QPair<qint32, qint32>> FQuiet;
    int FWaveformPermille = 1000;
    qint64 FPosition = 0;
    double FFps = 25;
    bool FPlaying = false;
    bool FFollow = true;
    bool FReadOnly = false;
    int FSelected = -1;
    int FExcerpt = -1;
    int FAccessibleMark = -2;
    bool FSyncingScroll = false;

    // The gesture of the mouse button held down.
    TGesture FGesture = gNone;
    QPoint FPressAt;
    TTimelineHit FPressHit;
    TTimelineDrag FDrag;
    TTimelineSpan FDragSpan;
    TTimelineSnap FSnap;
    qint32 FRangeFrom = 0, FRangeTo = 0;

    // The waveform and the notes' stems as last drawn, and what they were drawn for.
    struct TBackgroundKey
    {
        double First, Span;
        int Width, Height, Waveform, Notes;
        qint64 Palette;
        bool operator==(const TBackgroundKey &) const = default;
    };
    QImage FBackground;
    TBackgroundKey FBackgroundKey{};
    int FWaveformVersion = 0;

    // The tooltip with the media's picture.
    TThumbnailProducer *FThumbs = nullptr;
    QString FThumbsFile;
    QFrame *FTip = nullptr;
    QLabel *FTipPicture = nullptr;
    QLabel *FTipText = nullptr;
    QPoint FTipAt;
    qint32 FTipMs = -1;
    int FNotesVersion = 0;
};
