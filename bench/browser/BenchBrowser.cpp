// The file list of the workspace (offscreen) on a folder of 20,000 files: the time until the
// list holds them all, and the longest time the user-interface thread was blocked meanwhile
// (measured by a 1 ms timer: the largest gap between two of its ticks); the same for filtering
// the listed folder by a mask. The goal: no block of 50 ms or more.
#include <algorithm>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uProgramState.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayerBasic.h"
#include "ui_ufrmProjetosFiles.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"

namespace {
constexpr int kFiles = 20000;

class TSilentEngine : public TMediaEngine
{
public:
    bool Play(const QString &) override { return true; }
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    bool IsPaused() const override { return true; }
    qint32 GetTime() const override { return 0; }
    void SetTime(qint32) override {}
    qint32 GetLength() const override { return 0; }
    void NextFrame() override {}
    bool TakeSnapshot(const QString &) override { return false; }
    QString GetMrl() const override { return QString(); }
    int GetAudioVolume() const override { return 100; }
    void SetAudioVolume(int) override {}
};

class TSilentDialogs : public TDialogService
{
public:
    void Message(QWidget *, const QString &, const QString &, TIcon) override {}
    bool Ask(QWidget *, const QString &, const QString &) override { return false; }
    QString OpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString ExistingFolder(QWidget *, const QString &, const QString &) override { return {}; }
};

QTemporaryDir &Big()
{
    static QTemporaryDir dir;
    static bool made = [] {
        for (int i = 0; i < kFiles; ++i) {
            QFile f(dir.filePath(QStringLiteral("Aula %1.%2").arg(i, 5, 10, QLatin1Char('0'))
                                     .arg(i % 2 ? QStringLiteral("mp4") : QStringLiteral("mp3"))));
            f.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    Q_UNUSED(made)
    return dir;
}

QTemporaryDir &Small()
{
    static QTemporaryDir dir;
    return dir;
}

int Rows(TFilesPanel *aFiles)
{
    QListView *list = aFiles->ui->lstFileFiles;
    return list->model()->rowCount(list->rootIndex());
}

// Runs the event loop until aDone holds (or 60 s), and answers the largest gap between two ticks
// of a 1 ms timer, in ms.
template <class F>
double RunUntil(F aDone)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    tick.start();
    while (!aDone() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // What the model does after the last rows came (the sort) counts too.
    const qint64 settle = clock.elapsed() + 200;
    while (clock.elapsed() < settle)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 now = clock.nsecsElapsed();
    worst = std::max(worst, now - last);
    return worst / 1e6;
}

void BM_ListFolder(benchmark::State &aState)
{
    const QString big = Big().path();
    TfrmProjetos window;
    window.resize(1280, 800);
    window.show();
    TFilesPanel *files = window.FilesPanel();
    double worst = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        window.FolderBrowserPanel()->SetFolder(Small().path(), true);
        RunUntil([&] { return files->FolderLoaded(); });
        aState.ResumeTiming();
        window.FolderBrowserPanel()->SetFolder(big, true);
        worst = std::max(worst, RunUntil([&] { return files->FolderLoaded() && Rows(files) == kFiles; }));
    }
    aState.counters["files"] = kFiles;
    aState.counters["max_block_ms"] = worst;
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FilterFolder(benchmark::State &aState)
{
    TfrmProjetos window;
    window.resize(1280, 800);
    window.show();
    TFilesPanel *files = window.FilesPanel();
    window.FolderBrowserPanel()->SetFolder(Big().path(), true);
    RunUntil([&] { return files->FolderLoaded() && Rows(files) == kFiles; });
    double worst = 0;
    for (auto _ : aState) {
        files->ui->cbbFileMask->setEditText(QStringLiteral("*.mp3"));
        worst = std::max(worst, RunUntil([&] {
            static bool once = false;
            if (!once) {
                once = true;
                QElapsedTimer call;
                call.start();
                files->btnFiltrarClick();
                worst = std::max(worst, call.nsecsElapsed() / 1e6);
            }
            return Rows(files) == kFiles / 2;
        }));
        aState.PauseTiming();
        files->ShowAllFiles();
        RunUntil([&] { return Rows(files) == kFiles; });
        aState.ResumeTiming();
    }
    aState.counters["max_block_ms"] = worst;
}
BENCHMARK(BM_FilterFolder)->Unit(benchmark::kMillisecond)->Iterations(1);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir appFolder;
    SetAppFolder(appFolder.path());
    LoggedUser() = QStringLiteral("ana");
    TSilentDialogs dialogs;
    TDialogService::SetInstance(&dialogs);
    UserFolder() = appFolder.path();
    TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
        return new TWorkspacePlayerBasic(new TSilentEngine, nullptr, aParent);
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
