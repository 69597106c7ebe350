// Time from OpenProject to filled grids in the workspace window (offscreen), for a project of
// N marks, N / 100 groups of 100 marks and N / 10 point notes: N = 10,000 (the goal: under 1 s)
// and 100,000 (ten times the entities: within 11 times the time). And the memory an open project
// takes (the heap in use with it open, less the heap in use with none) against the size of its
// mark file: the goal under 4 times.
#include <malloc.h>
#include <map>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/Util.h"
#include "common/uProgramState.h"
#include "common/uDialogService.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayerBasic.h"
#include "project/uMarks.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"

namespace {

// An engine that plays nothing: the benchmark measures the window, not the media.
class TSilentEngine : public TMediaEngine
{
public:
    bool Play(const QString &) override { return true; }
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return true; }
    // Time, length and state are constants, so no playback progress can add work to the measured
    // opening.
    qint32 GetTime() const override { return 0; }
    void SetTime(qint32) override {}
    qint32 GetLength() const override { return 3600000; }
    void NextFrame() override {}
    bool TakeSnapshot(const QString &) override { return false; }
    QString GetMrl() const override { return QString(); }
    int GetAudioVolume() const override { return 100; }
    void SetAudioVolume(int) override {}
};

// Messages are not shown (the hot key cannot be registered offscreen).
class TSilentDialogs : public TDialogService
{
public:
    void Message(QWidget *, const QString &, const QString &, TIcon) override {}
    // A question is answered no and the file choices come back empty, so no step waits for a user.
    bool Ask(QWidget *, const QString &, const QString &) override { return false; }
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString ExistingFolder(QWidget *, const QString &, const QString &) override { return {}; }
};

// One folder for the projects of all sizes, deleted when the process ends. ProjectFile puts the
// mark count in the names to keep them apart.
QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString Time(int aMs)
{
    return TMediaEngine::TimeText(aMs);
}

// The mark file of a project with aMarks marks beside its (empty) media file.
QString ProjectFile(int aMarks)
{
    // The benchmark function runs again for each repetition; the map spares it from generating
    // 100,000 marks every time.
    static std::map<int, QString> files;
    if (auto it = files.find(aMarks); it != files.end())
        return it->second;
    const QString base = QStringLiteral("Aula %1").arg(aMarks);
    QFile media(Folder().filePath(base + QStringLiteral(".mp4")));
    media.open(QIODevice::WriteOnly);
    // The user in the file name is the one main logs in, and the text before the @, with its
    // trailing space, is what is stored as the media file name.
    const QString file = Folder().filePath(base + QStringLiteral(" @ ana.mmrk"));
    {
        // The inner block ends the project's life before the path is handed out, so the window
        // never opens the file while this object still holds it.
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.setiMediaFileName(base + u' ');
        p.setiMediaFileExt(QStringLiteral("mp4"));
        p.setiMediaFilePath(Folder().path() + u'/');
        QStringList names;
        for (int i = 0; i < aMarks; ++i) {
            const QString name = QStringLiteral("Trecho %1").arg(i, 6, 10, QLatin1Char('0'));
            names.append(name);
            TMark *m = p.InsertMark(name);
            // Fits in an int at the largest size: mark 99,999 ends at 1,499,997,000, below
            // 2,147,483,647. A much larger project would need wider arithmetic.
            m->setiPointIni(i * 15000);
            m->setiPointFim(i * 15000 + 12000);
            m->setiTimeIni(Time(i * 15000));
            m->setiTimeFim(Time(i * 15000 + 12000));
            m->setiDuration(Time(12000));
            m->setiText({QStringLiteral("Descrição do trecho %1").arg(i)});
        }
        // Each group takes the next 100 names, so group 3 holds marks 300 to 399 and no mark is in
        // two groups.
        for (int g = 0; g < aMarks / 100; ++g)
            p.InsertMarkGroup(QStringLiteral("Grupo %1").arg(g))->PutMarks(names.mid(g * 100, 100));
        for (int n = 0; n < aMarks / 10; ++n) {
            TPointNote *note = p.InsertPointNote(QStringLiteral("Nota %1").arg(n));
            // Start and end are equal, so a note is a single moment. Note n falls on the start of
            // mark 10n: note 2 and mark 20 are both at 300000.
            note->setiPointIni(n * 150000);
            note->setiPointFim(n * 150000);
            note->setiText({QStringLiteral("Texto da nota %1").arg(n)});
        }
        p.MFWrite();
    }
    // Recorded only after the file has been written, so a path found in the map belongs to a
    // finished project.
    files.emplace(aMarks, file);
    return file;
}

void BM_OpenProject(benchmark::State &aState)
{
    const int marks = int(aState.range(0));
    // The file is generated and the window built before the loop; neither is part of the measured
    // time.
    const QString file = ProjectFile(marks);
    TfrmProjetos window;
    for (auto _ : aState) {
        if (!window.OpenProject(file))
            aState.SkipWithError("not opened");
        // Closing is not timed but has to happen, so that the next pass opens the project into an
        // empty window instead of replacing an open one. Nothing is saved, so the file stays the
        // same for every pass.
        aState.PauseTiming();
        window.ProjectCloseNoSave();
        aState.ResumeTiming();
    }
    aState.counters["marks"] = marks;
    aState.counters["notes"] = marks / 10;
}
// The two sizes are ten times apart, so their times can be compared directly for the growth limit.
// Each repetition averages five openings, and only the statistics over the three repetitions are
// printed.
BENCHMARK(BM_OpenProject)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

size_t HeapInUse()
{
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void BM_OpenProjectMemory(benchmark::State &aState)
{
    const int marks = int(aState.range(0));
    const QString file = ProjectFile(marks);
    const double fileBytes = double(QFileInfo(file).size());
    TfrmProjetos window;
    // A first open and close warms what stays (caches, the grids' views).
    window.OpenProject(file);
    window.ProjectCloseNoSave();
    double ratio = 0;
    for (auto _ : aState) {
        const size_t before = HeapInUse();
        if (!window.OpenProject(file))
            aState.SkipWithError("not opened");
        const size_t open = HeapInUse();
        ratio = (double(open) - double(before)) / fileBytes;
        window.ProjectCloseNoSave();
    }
    aState.counters["file_MB"] = fileBytes / 1e6;
    aState.counters["open_over_file"] = ratio;
}
BENCHMARK(BM_OpenProjectMemory)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}

int main(int argc, char **argv)
{
    // Has to precede QApplication, which chooses the platform plugin in its constructor; a
    // platform already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir appFolder;
    SetAppFolder(appFolder.path());
    LoggedUser() = QStringLiteral("ana");
    // A local whose address is registered below: it must live until the benchmarks are done, as it
    // does here to the end of main.
    TSilentDialogs dialogs;
    TDialogService::SetInstance(&dialogs);
    UserFolder() = appFolder.path();
    // Registered before the benchmarks run, because the window gets its player through this
    // factory. Each player is given a silent engine of its own.
    TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
        return new TWorkspacePlayerBasic(new TSilentEngine, nullptr, aParent);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
