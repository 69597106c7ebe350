// Marking by keyboard on a project of 10,000 marks: the start, the end and the insert keys at the
// playhead, until the new mark's row is in the marks grid. The goal: within 50 ms.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uProgramState.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayerBasic.h"
#include "project/uMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"

namespace {
constexpr int kMarks = 10000;

// A paused engine whose position the benchmark moves.
class TPlayheadEngine : public TMediaEngine
{
public:
    bool Play(const QString &) override { return true; }
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    // Paused and never playing, so the position changes only through SetTime and each key press
    // sees exactly the time the benchmark set.
    bool IsPaused() const override { return true; }
    qint32 GetTime() const override { return FTime; }
    void SetTime(qint32 aMs) override { FTime = aMs; }
    // Ten hours, which leaves room for the last generated mark, ending at 9,999 * 3000 + 2000 =
    // 29,999,000 ms.
    qint32 GetLength() const override { return 36000000; }
    void NextFrame() override {}
    bool TakeSnapshot(const QString &) override { return false; }
    QString GetMrl() const override { return QString(); }
    int GetAudioVolume() const override { return 100; }
    void SetAudioVolume(int) override {}
    qint32 FTime = 0;
};

// Answers at once in place of a window nobody could close: a question gets no, and a file or
// folder choice comes back empty, as if cancelled.
class TSilentDialogs : public TDialogService
{
public:
    void Message(QWidget *, const QString &, const QString &, TIcon) override {}
    bool Ask(QWidget *, const QString &, const QString &) override { return false; }
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString ExistingFolder(QWidget *, const QString &, const QString &) override { return {}; }
};

// Set by the player factory in main, so it is null until a window has made its player. It refers
// to the engine made last.
TPlayheadEngine *gEngine = nullptr;

QString ProjectFile(const QString &aFolder)
{
    const QString base = QStringLiteral("Aula");
    QFile media(aFolder + QStringLiteral("/Aula.mp4"));
    // Opening for writing is enough to create the media file, which stays empty.
    media.open(QIODevice::WriteOnly);
    const QString file = aFolder + QStringLiteral("/Aula @ ana.mmrk");
    TMarkProject p(file, TMarkProject::paExplicitSave);
    p.setiMediaFileName(base + u' ');
    p.setiMediaFileExt(QStringLiteral("mp4"));
    p.setiMediaFilePath(aFolder + u'/');
    for (int i = 0; i < kMarks; ++i) {
        TMark *mark = p.InsertMark(QStringLiteral("Trecho %1").arg(i, 6, 10, QLatin1Char('0')));
        mark->setiPointIni(i * 3000);
        mark->setiPointFim(i * 3000 + 2000);
    }
    // The project is opened for explicit saving, so the marks are written by this call.
    p.MFWrite();
    return file;
}

void BM_KeyboardMark(benchmark::State &aState)
{
    QTemporaryDir folder;
    TfrmProjetos window;
    if (!window.OpenProject(ProjectFile(folder.path()))) {
        aState.SkipWithError("not opened");
        return;
    }
    TMarksPanel *panel = window.MarksPanel();
    qint32 position = 1000;
    for (auto _ : aState) {
        const int rows = panel->MarksModel()->RowCount();
        gEngine->SetTime(position);
        panel->lblTrackMarkInicioDblClick(); // I
        gEngine->SetTime(position + 1500);
        panel->lblTrackMarkFimDblClick();    // O
        panel->KeyInsertMark();              // M
        if (panel->MarksModel()->RowCount() != rows + 1)
            aState.SkipWithError("no new row");
        position += 3000;
    }
    aState.counters["marks"] = kMarks;
    window.ProjectCloseNoSave();
}
BENCHMARK(BM_KeyboardMark)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. A value set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir appFolder;
    SetAppFolder(appFolder.path());
    LoggedUser() = QStringLiteral("ana");
    TSilentDialogs dialogs;
    TDialogService::SetInstance(&dialogs);
    UserFolder() = appFolder.path();
    // Must be in place before a benchmark creates a window, or gEngine would still be null at the
    // first SetTime.
    TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
        gEngine = new TPlayheadEngine;
        return new TWorkspacePlayerBasic(gEngine, nullptr, aParent);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
