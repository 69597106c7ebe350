// The file list of the workspace (offscreen) on a folder of 20,000 files: the time until the
// list holds them all, and the longest time the user-interface thread was blocked meanwhile
// (measured by a 1 ms timer: the largest gap between two of its ticks); the same for filtering
// the listed folder by masks. Five repetitions each; read the medians. The goal: no block of
// 50 ms or more.
#include <algorithm>
#include <functional>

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
#include "workspace/uFileListModel.h"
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
    QListView *list = aFiles->findChild<QListView *>(QStringLiteral("lstFileFiles"));
    return list->model()->rowCount(list->rootIndex());
}

// Runs the event loop until aDone holds (or 60 s) and a further 200 ms (what the list does after
// the last rows came, its layout and painting, counts too). Answers the largest gap between two
// ticks of a 1 ms timer on this thread: the longest time the thread was blocked, in ms. aStart,
// when given, runs first, inside the measured time.
double RunUntil(const std::function<bool()> &aDone, const std::function<void()> &aStart = {})
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    tick.start();
    if (aStart)
        aStart();
    while (!aDone() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 settle = clock.elapsed() + 200;
    while (clock.elapsed() < settle)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 now = clock.nsecsElapsed();
    worst = std::max(worst, now - last);
    return worst / 1e6;
}

struct TWindow
{
    TWindow()
    {
        window.resize(1280, 800);
        window.show();
        files = window.FilesPanel();
    }
    void Open(const QString &aFolder, int aRows)
    {
        window.FolderBrowserPanel()->SetFolder(aFolder, true);
        RunUntil([&] { return files->FolderLoaded() && Rows(files) == aRows; });
    }
    TfrmProjetos window;
    TFilesPanel *files = nullptr;
};

// Opening the folder: from the moment the folder tree moves there until every row is listed.
void BM_ListFolder(benchmark::State &aState)
{
    const QString big = Big().path();
    TWindow w;
    double worst = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        w.Open(Small().path(), 0);
        aState.ResumeTiming();
        worst = std::max(worst, RunUntil([&] { return w.files->FolderLoaded() && Rows(w.files) == kFiles; },
                                         [&] { w.window.FolderBrowserPanel()->SetFolder(big, true); }));
    }
    aState.counters["files"] = kFiles;
    aState.counters["max_block_ms"] = worst;
}
BENCHMARK(BM_ListFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

// "Atualizar" on the listed folder with one file added meanwhile: the folder is read again and
// the rows change in place.
void BM_RefreshFolder(benchmark::State &aState)
{
    TWindow w;
    w.Open(Big().path(), kFiles);
    TFileListModel *model = w.files->FileModel();
    double worst = 0;
    int round = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        QFile extra(Big().filePath(QStringLiteral("Extra %1.mp4").arg(round++)));
        extra.open(QIODevice::WriteOnly);
        extra.close();
        aState.ResumeTiming();
        worst = std::max(worst, RunUntil([&] { return !model->IsReading() && model->FileCount() == kFiles + round; },
                                         [&] { w.files->Atualizar1Click(); }));
    }
    for (int i = 0; i < round; ++i)
        QFile::remove(Big().filePath(QStringLiteral("Extra %1.mp4").arg(i)));
    aState.counters["max_block_ms"] = worst;
}
BENCHMARK(BM_RefreshFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);

// Filtering the listed folder by a mask ("Filtrar"), then showing every file again (the page
// "Arquivos" shown again): the call itself and the longest block until the list has settled.
// Filtering works on the names read already, so the rows are there when the call returns.
const char *const kMasks[] = {"*.mp3", "Aula 1*", "*1?[05]*.mp4"};

void BM_FilterFolder(benchmark::State &aState)
{
    const QString mask = QString::fromLatin1(kMasks[aState.range(0)]);
    TWindow w;
    w.Open(Big().path(), kFiles);
    double worst = 0;
    double call = 0;
    double back = 0;
    int rows = 0;
    for (auto _ : aState) {
        w.files->findChild<QComboBox *>(QStringLiteral("cbbFileMask"))->setEditText(mask);
        worst = std::max(worst, RunUntil([] { return true; }, [&] {
            QElapsedTimer clock;
            clock.start();
            w.files->btnFiltrarClick();
            call = std::max(call, clock.nsecsElapsed() / 1e6);
            rows = Rows(w.files);
        }));
        aState.PauseTiming();
        back = std::max(back, RunUntil([&] { return Rows(w.files) == kFiles; }, [&] { w.files->ShowAllFiles(); }));
        aState.ResumeTiming();
    }
    aState.SetLabel(mask.toStdString());
    aState.counters["rows"] = rows;
    aState.counters["filter_call_ms"] = call;
    aState.counters["max_block_ms"] = worst;
    aState.counters["all_again_max_block_ms"] = back;
}
BENCHMARK(BM_FilterFolder)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);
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
