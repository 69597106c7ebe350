// The window's thread while pictures and suggestions are made, on a one-hour video made at start
// with ffmpeg (320x240 at 25 fps, a cut every 10 s, a silence of 2 s every 30 s):
//   BM_ScrollMarksWithPictures  the marks grid of a 10,000-mark project scrolled from top to bottom
//                               (40 rows every 8 ms, a pause of 150 ms every 25 steps, when the rows
//                               in view get their pictures); the goal: no block of the event loop
//                               over 50 ms ("longest_block_ms").
//   BM_SuggestMarksDialog       "Sugerir marcas" analysing the video (silences and scene cuts) until
//                               it proposes the spans; the goal: longest block under 50 ms, and a
//                               time within 1.1 times that of
//   BM_CliMediaDetect           quorvel-cli media detect FILE --silence --scenes, the same analysis.
// The longest block is the longest gap between the ticks of a 1 ms timer on the window's thread.
// Run: build/bench/workspace/BenchSuggestMarks
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "AnalysisFixtures.h"
#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uProgramState.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayerBasic.h"
#include "project/uMarks.h"
#include "widgets/uPages.h"
#include "workspace/uMarkPictures.h"
#include "workspace/uThumbnailColumn.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmSuggestMarks.h"

namespace {

constexpr int kMarks = 10000;
constexpr qint32 kHourMs = 3600000;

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
    qint32 GetLength() const override { return kHourMs; }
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

// The longest time the event loop did not come round, while it runs.
class TBlockProbe
{
public:
    TBlockProbe()
    {
        FTick.setTimerType(Qt::PreciseTimer);
        FTick.setInterval(1);
        QObject::connect(&FTick, &QTimer::timeout, [this] {
            FLongest = std::max(FLongest, FClock.restart());
        });
    }
    void Start()
    {
        FLongest = 0;
        FClock.start();
        FTick.start();
    }
    qint64 Stop()
    {
        FTick.stop();
        return std::max(FLongest, FClock.elapsed());
    }

private:
    QTimer FTick;
    QElapsedTimer FClock;
    qint64 FLongest = 0;
};

QTemporaryDir *gDir = nullptr;

QString Video()
{
    return gDir->filePath(QStringLiteral("Aula.mp4"));
}

// The video is made once (a few minutes on a busy machine) into a folder beside the program and
// reused by later runs; each run links it into its own temporary folder.
bool MakeVideo()
{
    using AnalysisFixtures::Lavfi;
    const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/fixtures/Aula-1h-320x240.mp4");
    if (!QFileInfo::exists(kept)) {
        QDir().mkpath(QFileInfo(kept).absolutePath());
        const QString making = kept + QStringLiteral(".part.mp4");
        const QString e = AnalysisFixtures::RunFfmpeg(
            Lavfi(QStringLiteral("testsrc=s=320x240:r=25:d=3600"))
            + Lavfi(QStringLiteral("aevalsrc=exprs='0.5*sin(2*PI*440*t)*gt(mod(t,30),2)':s=22050:d=3600"))
            + QStringList{QStringLiteral("-vf"), QStringLiteral("negate=enable='mod(floor(t/10)\\,2)'"), QStringLiteral("-c:v"),
                          QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                          QStringLiteral("-g"), QStringLiteral("250"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                          QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("32k"),
                          QStringLiteral("-shortest"), making});
        if (!e.isEmpty() || !QFile::rename(making, kept)) {
            std::fprintf(stderr, "%s\n", qPrintable(e));
            QFile::remove(making);
            return false;
        }
    }
    return QFile::link(kept, Video());
}

// The project of the video: aMarks marks spread over the hour.
QString ProjectFile(int aMarks)
{
    const QString file = gDir->filePath(QStringLiteral("Aula @ ana.mmrk"));
    QFile::remove(file);
    TMarkProject p(file, TMarkProject::paExplicitSave);
    p.setiMediaFileName(QStringLiteral("Aula "));
    p.setiMediaFileExt(QStringLiteral("mp4"));
    p.setiMediaFilePath(gDir->path() + u'/');
    const qint32 step = aMarks > 0 ? kHourMs / aMarks : 0;
    for (int i = 0; i < aMarks; ++i) {
        TMark *mark = p.InsertMark(QStringLiteral("Trecho %1").arg(i, 5, 10, QLatin1Char('0')));
        mark->setiPointIni(i * step);
        mark->setiPointFim(i * step + step / 2);
    }
    p.MFWrite();
    return file;
}

void BM_ScrollMarksWithPictures(benchmark::State &aState)
{
    TfrmProjetos window;
    window.resize(1280, 800);
    window.show();
    if (!window.OpenProject(ProjectFile(kMarks))) {
        aState.SkipWithError("not opened");
        return;
    }
    auto *grid = window.MarksPanel()->findChild<QTableView *>(QStringLiteral("jvstrngrdMarkMarks"));
    ShowPage(grid);
    TThumbnailColumn *pictures = window.MarksPanel()->MarkPictures()->Column();
    if (!pictures->HasPictures()) {
        aState.SkipWithError("no picture column");
        return;
    }
    QCoreApplication::processEvents();
    TBlockProbe probe;
    qint64 longest = 0;
    for (auto _ : aState) {
        QScrollBar *bar = grid->verticalScrollBar();
        bar->setValue(0);
        QEventLoop loop;
        QTimer step;
        int steps = 0;
        QObject::connect(&step, &QTimer::timeout, &loop, [&] {
            if (bar->value() >= bar->maximum()) {
                loop.quit();
                return;
            }
            bar->setValue(bar->value() + 40); // rows: the bar counts rows (per-item scrolling)
            step.setInterval(++steps % 25 == 0 ? 150 : 8);
        });
        step.start(8);
        probe.Start();
        loop.exec();
        longest = std::max(longest, probe.Stop());
    }
    aState.counters["longest_block_ms"] = double(longest);
    aState.counters["pictures"] = pictures->PictureCount();
    aState.counters["marks"] = kMarks;
    window.ProjectCloseNoSave();
}
BENCHMARK(BM_ScrollMarksWithPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

void BM_SuggestMarksDialog(benchmark::State &aState)
{
    TfrmProjetos window;
    window.resize(1280, 800);
    window.show();
    if (!window.OpenProject(ProjectFile(0))) {
        aState.SkipWithError("not opened");
        return;
    }
    TBlockProbe probe;
    qint64 longest = 0;
    int spans = 0;
    for (auto _ : aState) {
        auto *dialog = new TfrmSuggestMarks(&window);
        dialog->chkBlack->setChecked(false); // as the command line below: silences and scene cuts
        dialog->show();
        QCoreApplication::processEvents();
        QEventLoop loop;
        QObject::connect(dialog, &TfrmSuggestMarks::analysisFinished, &loop, &QEventLoop::quit);
        probe.Start();
        dialog->btnAnalyse->click();
        loop.exec();
        longest = std::max(longest, probe.Stop());
        spans = int(dialog->Model()->Suggestions().size());
        aState.PauseTiming();
        delete dialog;
        aState.ResumeTiming();
    }
    aState.counters["longest_block_ms"] = double(longest);
    aState.counters["spans"] = spans;
    window.ProjectCloseNoSave();
}
BENCHMARK(BM_SuggestMarksDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

void BM_CliMediaDetect(benchmark::State &aState)
{
    for (auto _ : aState) {
        QProcess p;
        p.start(QStringLiteral(QUORVEL_CLI), {QStringLiteral("media"), QStringLiteral("detect"), Video(),
                                              QStringLiteral("--silence"), QStringLiteral("--scenes")});
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            aState.SkipWithError("quorvel-cli failed");
    }
}
BENCHMARK(BM_CliMediaDetect)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Every folder of the run beside the program, not in the busy shared temporary folder: the
    // window's folder browser follows the changes of the folders it shows, which is not what is
    // measured here.
    QTemporaryDir root(QCoreApplication::applicationDirPath() + QStringLiteral("/run-XXXXXX"));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QDir(root.path()).mkpath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    QTemporaryDir appFolder(root.filePath(QStringLiteral("app-XXXXXX")));
    QTemporaryDir media(root.filePath(QStringLiteral("media-XXXXXX")));
    gDir = &media;
    // The pictures' cache of this run only.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(appFolder.filePath(QStringLiteral("cache"))));
    SetAppFolder(appFolder.path());
    LoggedUser() = QStringLiteral("ana");
    UserFolder() = appFolder.path();
    TSilentDialogs dialogs;
    TDialogService::SetInstance(&dialogs);
    TWorkspacePlayer::SetFactory([](QWidget *aParent) -> TWorkspacePlayer * {
        return new TWorkspacePlayerBasic(new TSilentEngine, nullptr, aParent);
    });
    if (!MakeVideo())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
