// The timeline's frame time at 1920 pixels (offscreen, into a QImage): 10,000 marks of up to a
// minute over an hour (stacked in lanes where they overlap) and 1,000 notes, with the hour's
// waveform behind them, zoomed out and at one minute a screen; and a drag of a mark's edge, from
// the mouse event to the new position painted. Goals: a frame under 8 ms, a drag step under 16.
// Run: build/bench/playback/BenchTimeline
#include <benchmark/benchmark.h>

#include <random>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "playback/core/uTimelineSource.h"
#include "playback/uTimelineView.h"
#include "project/uMarks.h"

namespace {

constexpr qint64 kHourMs = 3600000;

struct TFixture
{
    TMarkProject Project{QStringLiteral("/nonexistent/Bench @ bench.mmrk"), TMarkProject::paReadOnly};
    TMarkProjectTimelineSource Source;
    TTimelineView View;
    QImage Image{1920, 200, QImage::Format_ARGB32_Premultiplied};

    TFixture()
    {
        std::mt19937 random(11);
        const char *colours[] = {"#d9534f", "#5cb85c", "#f0ad4e"};
        for (int i = 0; i < 10000; ++i) {
            TMark *m = Project.InsertMark(QStringLiteral("Marca %1").arg(i));
            const int start = int(random() % (kHourMs - 60000));
            m->setiPointIni(start);
            m->setiPointFim(start + 2000 + int(random() % 58000));
        }
        for (int g = 0; g < 3; ++g) {
            TMarkGroup *group = Project.InsertMarkGroup(QStringLiteral("Grupo %1").arg(g));
            QStringList members;
            for (int i = g; i < 10000; i += 3)
                members << QStringLiteral("Marca %1").arg(i);
            group->PutMarks(members);
            group->setiCor(QLatin1String(colours[g]));
        }
        for (int i = 0; i < 1000; ++i)
            Project.InsertPointNote(QStringLiteral("Nota %1").arg(i))->setiPointIni(int(random() % kHourMs));
        Source.SetProject(&Project);
        TWaveform w;
        w.DurationMs = kHourMs;
        w.Peaks.resize(kHourMs / 10 * 2);
        for (qsizetype i = 0; i < w.Peaks.size(); i += 2) {
            const int a = int(random() % 120);
            w.Peaks[i] = char(-a);
            w.Peaks[i + 1] = char(a);
        }
        View.resize(1920, 200);
        View.SetSource(&Source);
        View.SetDuration(kHourMs);
        View.SetWaveform(w);
        View.SetPosition(kHourMs / 3);
    }

    // One frame of the strip. The stretch shown moves by a pixel each time, as while following
    // the playhead, so that nothing drawn before is reused. The scroll bar below the strip (a
    // standard widget, repainted only when it moves) is measured on its own.
    void Paint(bool aWithScrollBar = false, bool aScroll = true)
    {
        if (aScroll)
            View.ShowRange(View.Scale().First() + (FStep = -FStep) * View.Scale().MsPerPixel(), View.Scale().Span());
        View.render(&Image, QPoint(), QRegion(),
                    aWithScrollBar ? QWidget::RenderFlags(QWidget::DrawChildren) : QWidget::RenderFlags());
    }
    int FStep = 1;
};

TFixture *gFixture = nullptr;

// The whole hour but for four seconds, so that a pixel's scroll changes what is shown.
void ShowAlmostAll(TFixture &f)
{
    f.View.ShowRange(0, kHourMs - 4000);
}

void BM_PaintZoomedOut(benchmark::State &aState)
{
    TFixture &f = *gFixture;
    ShowAlmostAll(f);
    for (auto _ : aState)
        f.Paint();
    aState.counters["lanes"] = f.View.LaneCount();
}

void BM_PaintZoomedOutWithScrollBar(benchmark::State &aState)
{
    TFixture &f = *gFixture;
    ShowAlmostAll(f);
    for (auto _ : aState)
        f.Paint(true);
}

void BM_PaintOneMinute(benchmark::State &aState)
{
    TFixture &f = *gFixture;
    f.View.ShowRange(1200000, 60000);
    for (auto _ : aState)
        f.Paint();
}

// Presses on the end of a mark shown at one minute a screen and drags it right, one pixel
// column more each step: the mouse event and the frame it makes.
void BM_DragEdge(benchmark::State &aState)
{
    TFixture &f = *gFixture;
    f.View.ShowRange(1200000, 60000);
    int mark = -1;
    for (int i = 0; i < 10000 && mark < 0; ++i)
        if (!f.View.MarkPoint(i, thMarkEnd).isNull() && f.View.MarkPoint(i, thMarkEnd).x() < 900)
            mark = i;
    if (mark < 0) {
        aState.SkipWithError("no mark on screen");
        return;
    }
    const QPoint at = f.View.MarkPoint(mark, thMarkEnd);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.View.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&f.View, &press);
    int dx = 0;
    for (auto _ : aState) {
        dx = dx % 800 + 4;
        const QPoint to = at + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, to, f.View.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&f.View, &move);
        f.Paint(false, false);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, at, f.View.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&f.View, &release);
}

} // namespace

BENCHMARK(BM_PaintZoomedOut)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintZoomedOutWithScrollBar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PaintOneMinute)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DragEdge)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFixture fixture;
    gFixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
