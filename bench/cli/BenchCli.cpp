// quorvel-cli as a whole process, each run side by side with the tool people would compare it
// with, started by this benchmark in the same iteration (A, then B): the start ("--version" and
// "store sections" of a small file, against "rg --version"), a search of 1,000 and of 10,000
// generated mark files (against "rg -i -c" with the same two words on the same folder), "project
// show" of a project of 100,000 marks (against "jq ." of its own output) and an import over the
// entry limit (16 MiB of the shortest labels; no anchor, the goal is absolute). The counters are
// the children's own accounting (wait4): CPU (user + system) and wall milliseconds, peak resident
// megabytes, and the ratios A/B. An anchor that is not installed is skipped with a message.
//
// The generated files stay in QUORVEL_BENCH_CLI_FOLDER when it is set (made there once, reused
// afterwards), else in a temporary folder.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "project/uMarkExchange.h"
#include "project/uMarks.h"

extern char **environ;

namespace {

const char *const kWords[] = {
    "acorde", "escala", "postura", "metrônomo", "ritmo", "pestana", "dedilhado", "harmonia", "melodia",
    "improviso", "afinação", "andamento", "síncope", "arpejo", "cadência", "tônica", "dominante",
    "solo", "refrão", "introdução", "ponte", "batida", "palhetada", "vibrato", "ligado", "abafado",
    "entrevista", "pergunta", "resposta", "história", "memória", "infância", "trabalho", "família",
    "viagem", "cidade", "escola", "professor", "aluno", "exercício", "revisão", "prova", "leitura"};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

quint32 Next(quint32 &aSeed)
{
    aSeed = aSeed * 1664525u + 1013904223u;
    return aSeed >> 8;
}

QString Sentence(quint32 &aSeed, int aWords)
{
    QStringList words;
    for (int i = 0; i < aWords; ++i)
        words.append(QString::fromUtf8(kWords[Next(aSeed) % kWordCount]));
    QString s = words.join(u' ');
    s[0] = s[0].toUpper();
    return s + u'.';
}

// A project of aMarks marks (two lines of text each), one group and aNotes notes with a link.
void WriteProject(const QString &aFile, int aMarks, int aNotes, quint32 aSeed)
{
    TMarkProject p(aFile, TMarkProject::paExplicitSave);
    const QString media = QFileInfo(aFile).fileName().section(u'@', 0, 0).trimmed();
    p.setiMediaFileName(media + u' ');
    p.setiMediaFileExt(QStringLiteral("mp4"));
    p.setiMediaFilePath(QFileInfo(aFile).absolutePath() + u'/');
    p.PutText({Sentence(aSeed, 8)});
    for (int m = 0; m < aMarks; ++m) {
        TMark *mark = p.InsertMark(QStringLiteral("Trecho %1 %2").arg(m).arg(QString::fromUtf8(kWords[Next(aSeed) % kWordCount])));
        const qint32 ini = m * 15000;
        mark->setiPointIni(ini);
        mark->setiPointFim(ini + 12000);
        mark->setiTimeIni(ExchangeTimeText(ini));
        mark->setiTimeFim(ExchangeTimeText(ini + 12000));
        mark->setiDuration(ExchangeDurationText(ini, ini + 12000));
        mark->putText({Sentence(aSeed, 9), Sentence(aSeed, 7)});
    }
    p.InsertMarkGroup(QStringLiteral("Favoritas"))->PutMarks({QStringLiteral("Trecho 1"), QStringLiteral("Trecho 2")});
    for (int n = 0; n < aNotes; ++n) {
        const QString name = QStringLiteral("Nota %1").arg(n);
        TPointNote *note = p.InsertPointNote(name);
        note->setiPointIni(n * 60000);
        note->setiPointFim(n * 60000 + 5);
        note->putText({Sentence(aSeed, 10)});
        TPointNoteLink *link = p.InsertPointNoteLink(name, QStringLiteral("Apoio"));
        link->SetType(QStringLiteral("URL"));
        link->setiLink(QStringLiteral("https://exemplo.com.br/apoio?id=%1").arg(n));
    }
    p.MFWrite();
}

// Runs aWork in a child process: what making a fixture takes (a project of 100,000 marks is some
// hundred megabytes) never becomes the floor of the peaks measured later, which the children
// started by this process would inherit as their own.
void InChild(const std::function<void()> &aWork)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        aWork();
        _exit(0);
    }
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
}

QString Root()
{
    static QTemporaryDir temporary;
    static const QString fixed = qEnvironmentVariable("QUORVEL_BENCH_CLI_FOLDER");
    return fixed.isEmpty() ? temporary.path() : fixed;
}

// aFiles mark files of 100 marks and 10 notes (about 51 KB each), 10 to a folder, made once.
QString SearchTree(int aFiles)
{
    const QString folder = Root() + QStringLiteral("/busca%1").arg(aFiles);
    const QString done = folder + QStringLiteral("/.feito");
    if (QFile::exists(done))
        return folder;
    InChild([&] {
    std::atomic<int> next{0};
    auto work = [&] {
        for (int f = next++; f < aFiles; f = next++) {
            const QString dir = folder + QStringLiteral("/curso%1/modulo%2").arg(f / 100).arg(f / 10 % 10);
            QDir().mkpath(dir);
            WriteProject(dir + QStringLiteral("/Aula %1 @ ana.mmrk").arg(f, 5, 10, QLatin1Char('0')), 100, 10,
                         quint32(7 + f));
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(2, int(std::thread::hardware_concurrency()) / 2); ++t)
        pool.emplace_back(work);
    for (std::thread &t : pool)
        t.join();
    QFile(done).open(QIODevice::WriteOnly);
    });
    return folder;
}

QString BigProject()
{
    const QString file = Root() + QStringLiteral("/grande/Grande @ ana.mmrk");
    if (!QFile::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        InChild([&] { WriteProject(file, 100000, 100, 11); });
    }
    return file;
}

QString SmallProject()
{
    const QString file = Root() + QStringLiteral("/pequeno/Pequeno @ ana.mmrk");
    if (!QFile::exists(file)) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        WriteProject(file, 3, 1, 5);
    }
    return file;
}

QString OverLimitLabels()
{
    const QString file = Root() + QStringLiteral("/rotulos.txt");
    if (!QFile::exists(file)) {
        const QByteArray line("0\t1\tA\n");
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(line.repeated(int(kMaxImportBytes / line.size())));
    }
    return file;
}

struct TRun
{
    bool Ok = false;
    int Code = -1;
    double CpuMs = 0;
    double WallMs = 0;
    double PeakMB = 0;
};

// Runs a program with standard output into aOut (/dev/null when empty); the child's own
// accounting.
TRun Run(const QStringList &aArgs, const QString &aOut = QString())
{
    std::vector<QByteArray> bytes;
    for (const QString &a : aArgs)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = aOut.isEmpty() ? QByteArray("/dev/null") : aOut.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    TRun r;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return r;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return r;
    r.WallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.Ok = WIFEXITED(status);
    r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.CpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    r.PeakMB = double(usage.ru_maxrss) / 1024.0;
    return r;
}

const QString kCli = QStringLiteral(QUORVEL_CLI);

bool Installed(const char *aTool)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(aTool)).isEmpty();
}

// Runs A (and B, when given) once per iteration; medians land in the counters as the mean of
// iterations. The iteration's time is A's wall time.
void SideBySide(benchmark::State &aState, const QStringList &aA, const QStringList &aB, const char *aAnchorTool,
                const QString &aOut = QString())
{
    const bool anchor = !aB.isEmpty() && Installed(aAnchorTool);
    if (!aB.isEmpty() && !anchor)
        std::fprintf(stderr, "%s is not installed: this benchmark runs without its anchor\n", aAnchorTool);
    double aCpu = 0, aWall = 0, aPeak = 0, bCpu = 0, bWall = 0, bPeak = 0;
    int runs = 0;
    for (auto _ : aState) {
        const TRun a = Run(aA, aOut);
        if (!a.Ok) {
            aState.SkipWithError("quorvel-cli did not run");
            return;
        }
        aState.SetIterationTime(a.WallMs / 1e3);
        aCpu += a.CpuMs;
        aWall += a.WallMs;
        aPeak = std::max(aPeak, a.PeakMB);
        if (anchor) {
            const TRun b = Run(aB);
            bCpu += b.CpuMs;
            bWall += b.WallMs;
            bPeak = std::max(bPeak, b.PeakMB);
        }
        ++runs;
    }
    if (runs == 0)
        return;
    aState.counters["cpuMs"] = aCpu / runs;
    aState.counters["wallMs"] = aWall / runs;
    aState.counters["peakMB"] = aPeak;
    if (anchor) {
        aState.counters["anchorCpuMs"] = bCpu / runs;
        aState.counters["anchorWallMs"] = bWall / runs;
        aState.counters["anchorPeakMB"] = bPeak;
        aState.counters["cpuRatio"] = bCpu > 0 ? aCpu / bCpu : 0;
        aState.counters["wallRatio"] = bWall > 0 ? aWall / bWall : 0;
    }
}

void BM_CliStart(benchmark::State &aState)
{
    const QStringList a = aState.range(0) == 0 ? QStringList{kCli, QStringLiteral("--version")}
                                               : QStringList{kCli, QStringLiteral("store"), QStringLiteral("sections"), SmallProject()};
    SideBySide(aState, a, {QStringLiteral("rg"), QStringLiteral("--version")}, "rg");
}
BENCHMARK(BM_CliStart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CliSearch(benchmark::State &aState)
{
    const QString folder = SearchTree(int(aState.range(0)));
    // Warm: the files are in the system's cache.
    Run({kCli, QStringLiteral("search"), folder, QStringLiteral("metronomo")});
    SideBySide(aState, {kCli, QStringLiteral("search"), folder, QStringLiteral("metronomo"), QStringLiteral("POSTURA")},
               {QStringLiteral("rg"), QStringLiteral("-i"), QStringLiteral("-c"), QStringLiteral("-e"),
                QStringLiteral("metronomo"), QStringLiteral("-e"), QStringLiteral("postura"), folder},
               "rg");
    aState.counters["files"] = double(aState.range(0));
}
BENCHMARK(BM_CliSearch)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CliProjectShow(benchmark::State &aState)
{
    const QString file = BigProject();
    const QString json = Root() + QStringLiteral("/grande.json");
    Run({kCli, QStringLiteral("project"), QStringLiteral("show"), file}, json);
    SideBySide(aState, {kCli, QStringLiteral("project"), QStringLiteral("show"), file},
               {QStringLiteral("jq"), QStringLiteral("."), json}, "jq");
    const double fileMB = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    aState.counters["fileMB"] = fileMB;
    aState.counters["peakPerFileSize"] = aState.counters["peakMB"] / fileMB;
}
BENCHMARK(BM_CliProjectShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CliImportOverLimit(benchmark::State &aState)
{
    const QString labels = OverLimitLabels();
    const QString project = Root() + QStringLiteral("/importa/Importa @ ana.mmrk");
    QDir().mkpath(QFileInfo(project).absolutePath());
    SideBySide(aState, {kCli, QStringLiteral("project"), QStringLiteral("import"), project, QStringLiteral("--from"), labels},
               {}, nullptr);
}
BENCHMARK(BM_CliImportOverLimit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
