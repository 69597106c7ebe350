// One tracking pass (point notes, then marks) over a play list of 10,000 lines against a project
// of 10,000 marks and 1,000 point notes. The goal: under 1 ms per pass at the median.
//   early: the position lies in the first excerpt (the usual case while a list plays in order)
//   late:  the position lies in the last excerpt, every earlier one shown (the whole list is read)
#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "playback/core/uTrackingPass.h"
#include "project/uMarks.h"

namespace {
constexpr int kMarks = 10000;
constexpr int kNotes = 1000;
constexpr qint32 kStep = 10000; // each excerpt 10 s, one after the other

struct TFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TMarkProject> Project;
    QStringList PlayList;
    TFixture()
    {
        Project = std::make_unique<TMarkProject>(Dir.filePath(QStringLiteral("Aula @ ana.mmrk")),
                                                 TMarkProject::paExplicitSave);
        for (int i = 0; i < kMarks; ++i) {
            const QString name = QStringLiteral("Trecho %1").arg(i, 6, 10, QLatin1Char('0'));
            TMark *mark = Project->InsertMark(name);
            mark->setiPointIni(i * kStep);
            mark->setiPointFim(i * kStep + kStep - 1000);
            PlayList << name;
        }
        // Notes between the excerpts' ends and the next starts: never under the position used.
        for (int n = 0; n < kNotes; ++n) {
            TPointNote *note = Project->InsertPointNote(QStringLiteral("Nota %1").arg(n));
            note->setiPointIni(n * 10 * kStep + kStep - 800);
            note->setiPointFim(note->iPointIni() + 5);
        }
    }
};

TFixture &Fixture()
{
    static TFixture fixture;
    return fixture;
}

void Pass(benchmark::State &aState, qint32 aPoint)
{
    TFixture &f = Fixture();
    for (int i = 0; i < kMarks; ++i)
        f.Project->MarkAt(i)->setisShowing(true);
    int shown = 0;
    TTrackingActions actions;
    actions.MarkShow = [&shown](int) { ++shown; };
    actions.PointNoteShow = [&shown](int) { ++shown; };
    actions.Seek = [](qint32) {};
    actions.AfterLast = [] {};
    // Kept between passes, as the workspace keeps it.
    TTrackingLines lines;
    for (auto _ : aState) {
        PointNotesStep(*f.Project, aPoint, actions);
        const TMarksStepResult result = MarksStep(*f.Project, lines, f.PlayList, aPoint, actions);
        benchmark::DoNotOptimize(result);
    }
    aState.counters["lines"] = double(f.PlayList.size());
    aState.counters["shown"] = shown;
}

void BM_TrackingPassEarly(benchmark::State &aState) { Pass(aState, 5000); }
void BM_TrackingPassLate(benchmark::State &aState) { Pass(aState, (kMarks - 1) * kStep + 5000); }
BENCHMARK(BM_TrackingPassEarly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TrackingPassLate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

BENCHMARK_MAIN();
