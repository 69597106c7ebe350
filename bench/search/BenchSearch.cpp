// Search over 1,000 mark files of 100 marks and 10 point notes each (100,000 marks), generated
// once in a temporary folder. "Cold" builds a new index for every search (every file is read and
// parsed; the operating system's file cache stays warm); "Warm" keeps the index, so a search
// walks the folder, compares sizes and modification times and matches in memory. The counters
// give the hits, the index's own estimate of its memory and the growth of the resident set.
#include <cstdio>

#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "project/uMarkExchange.h"
#include "project/uMarkSearch.h"
#include "project/uMarks.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kMarks = 100;
constexpr int kNotes = 10;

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

// The generated tree: in a temporary folder, or in QUORVEL_BENCH_SEARCH_FOLDER when set (made there
// when that folder is empty, reused otherwise), so that a run can begin with a search.
QString Folder()
{
    static QTemporaryDir temporary;
    static const QString fixed = qEnvironmentVariable("QUORVEL_BENCH_SEARCH_FOLDER");
    struct TDir { QString Path; QString filePath(const QString &aName) const { return Path + u'/' + aName; } };
    static const TDir dir{fixed.isEmpty() ? temporary.path() : fixed};
    static bool made = false;
    if (made)
        return dir.Path;
    made = true;
    if (!fixed.isEmpty() && !QDir(fixed).isEmpty())
        return dir.Path;
    QDir().mkpath(dir.Path);
    quint32 seed = 7;
    for (int f = 0; f < kFiles; ++f) {
        const QString folder = dir.filePath(QStringLiteral("curso%1/modulo%2").arg(f / 100).arg(f / 10 % 10));
        QDir().mkpath(folder);
        const QString media = QStringLiteral("Aula %1").arg(f, 4, 10, QLatin1Char('0'));
        TMarkProject p(folder + u'/' + media + QStringLiteral(" @ ana.mmrk"), TMarkProject::paExplicitSave);
        p.setiMediaFileName(media + u' ');
        p.setiMediaFileExt(QStringLiteral("mp4"));
        p.setiMediaFilePath(folder + u'/');
        p.PutText({Sentence(seed, 8)});
        for (int m = 0; m < kMarks; ++m) {
            TMark *mark = p.InsertMark(QStringLiteral("Trecho %1 %2").arg(m).arg(QString::fromUtf8(kWords[Next(seed) % kWordCount])));
            const qint32 ini = m * 15000;
            mark->setiPointIni(ini);
            mark->setiPointFim(ini + 12000);
            mark->setiTimeIni(ExchangeTimeText(ini));
            mark->setiTimeFim(ExchangeTimeText(ini + 12000));
            mark->setiDuration(ExchangeDurationText(ini, ini + 12000));
            mark->putText({Sentence(seed, 9), Sentence(seed, 7)});
        }
        p.InsertMarkGroup(QStringLiteral("Favoritas"))->PutMarks({QStringLiteral("Trecho 1"), QStringLiteral("Trecho 2")});
        for (int n = 0; n < kNotes; ++n) {
            const QString name = QStringLiteral("Nota %1").arg(n);
            TPointNote *note = p.InsertPointNote(name);
            note->setiPointIni(n * 60000);
            note->setiPointFim(n * 60000 + 5);
            note->putText({Sentence(seed, 10)});
            TPointNoteLink *link = p.InsertPointNoteLink(name, QStringLiteral("Apoio"));
            link->SetType(QStringLiteral("URL"));
            link->setiLink(QStringLiteral("https://exemplo.com.br/apoio?id=%1").arg(f * 100 + n));
        }
        p.MFWrite();
    }
    return dir.Path;
}

qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

TSearchOptions Query(int aWhich)
{
    TSearchOptions o;
    switch (aWhich) {
    case 0: o.Terms = {QStringLiteral("metronomo"), QStringLiteral("POSTURA")}; break; // two words
    case 1: o.Terms = {QStringLiteral("cadencia tonica")}; break;                     // a phrase
    default: o.Terms = {QStringLiteral("id=99905")}; break;                          // one link
    }
    return o;
}

void BM_SearchCold(benchmark::State &aState)
{
    const QString folder = Folder();
    const TSearchOptions options = Query(int(aState.range(0)));
    const int threads = int(aState.range(1));
    qint64 hits = 0, memory = 0, resident = 0;
    // The first search of the process (heap and fold table still to be made), once.
    static bool first = true;
    double firstMs = -1;
    for (auto _ : aState) {
        const qint64 rssBefore = ResidentBytes();
        TMarkSearchIndex index;
        QElapsedTimer timer;
        timer.start();
        const TSearchResult r = index.Search(folder, options, threads);
        if (first) {
            first = false;
            firstMs = double(timer.nsecsElapsed()) / 1e6;
        }
        hits = r.Hits.size();
        memory = index.MemoryBytes();
        resident = ResidentBytes() - rssBefore;
        benchmark::DoNotOptimize(r);
    }
    aState.counters["hits"] = double(hits);
    aState.counters["indexMB"] = double(memory) / 1e6;
    aState.counters["rssGrowthMB"] = double(resident) / 1e6;
    if (firstMs >= 0)
        aState.counters["firstRunMs"] = firstMs;
}
BENCHMARK(BM_SearchCold)->ArgsProduct({{0, 1, 2}, {1, 2}})->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchWarm(benchmark::State &aState)
{
    const QString folder = Folder();
    const TSearchOptions options = Query(int(aState.range(0)));
    TMarkSearchIndex index;
    const qint64 rssBefore = ResidentBytes();
    index.Refresh(folder, nullptr, 2);
    const qint64 resident = ResidentBytes() - rssBefore;
    qint64 hits = 0, read = 0;
    for (auto _ : aState) {
        const TSearchResult r = index.Search(folder, options);
        hits = r.Hits.size();
        read = r.FilesRead;
        benchmark::DoNotOptimize(r);
    }
    aState.counters["hits"] = double(hits);
    aState.counters["filesRead"] = double(read);
    aState.counters["indexMB"] = double(index.MemoryBytes()) / 1e6;
    aState.counters["rssGrowthMB"] = double(resident) / 1e6;
}
BENCHMARK(BM_SearchWarm)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
