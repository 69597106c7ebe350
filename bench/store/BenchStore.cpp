// Speed and memory of the store on a document shaped like a large mark file: N mark headers
// (7 keys and a two-line "Texto" each) and N/10 point-note sections ("Info" and two link
// headers each). Sizes: 1,000 and 10,000 marks (one tenth and the full document).
#include <malloc.h>

#include <cstdio>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {

// Section that holds the marks. Document writes it as raw text and the read, build and remove
// benchmarks address it through the manager, so both sides must use this one name.
const QString kMarks = QStringLiteral("Mark@Minhas Marcas");

// Whole seconds only: the milliseconds are cut off, not rounded, and the hours do not wrap at 24.
// 3,912,000 ms gives 3912 s, then 1 h, 65 % 60 = 5 min and 12 s: "01:05:12".
QString Time(int aMs)
{
    const int s = aMs / 1000;
    return QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QLatin1Char('0')).arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Writes the store's text format line by line, without the manager's write calls, so the load
// benchmarks get the same input whatever those calls do. A mark takes 27 lines and a note section
// 56, so 1,000 marks give 27,000 + 5,600 lines plus the project section and the manager's own
// lines.
QStringList Document(int aMarks)
{
    QStringList l = TManager::AdvertiseLines();
    // A key takes three lines. The caller puts the type letter in front of the value ("S|", "I|"
    // or "B|"); nothing here adds or checks it.
    auto key = [&l](const QString &aName, const QString &aValue) {
        l << QLatin1String("<Key=") + aName + u'>' << aValue << QStringLiteral("</Key>");
    };
    l << QStringLiteral("<Section=Project@Aula de violão 01>");
    key(QStringLiteral("MediaFileName"), QStringLiteral("S|Aula de violão 01"));
    key(QStringLiteral("MediaFileExt"), QStringLiteral("S|mp4"));
    key(QStringLiteral("MediaFilePath"), QStringLiteral("S|/home/ana/Vídeos/Cursos/Violão/"));
    l << QStringLiteral("<Mult=Texto>") << QStringLiteral("Curso de violão, primeira aula.") << QStringLiteral("</Mult>")
      << QStringLiteral("</Section>");
    l << QLatin1String("<Section=") + kMarks + u'>';
    for (int i = 0; i < aMarks; ++i) {
        const QString name = QStringLiteral("Trecho %1 da aula").arg(i, 5, 10, QLatin1Char('0'));
        // A mark starts every 15 s and lasts 12 s, so mark 2 runs from 30000 to 42000. The int
        // arithmetic holds up to 143,165 marks; the largest size registered below is 20,000.
        const int ini = i * 15000, fim = ini + 12000;
        l << QLatin1String("<Header=Mark@") + name + u'>';
        key(QStringLiteral("Track"), QStringLiteral("I|%1").arg(i % 12));
        key(QStringLiteral("Nome"), QLatin1String("S|") + name);
        key(QStringLiteral("PointIni"), QStringLiteral("I|%1").arg(ini));
        key(QStringLiteral("PointFim"), QStringLiteral("I|%1").arg(fim));
        key(QStringLiteral("TimeIni"), QLatin1String("S|") + Time(ini));
        key(QStringLiteral("TimeFim"), QLatin1String("S|") + Time(fim));
        key(QStringLiteral("Duration"), QLatin1String("S|") + Time(fim - ini));
        l << QStringLiteral("<Mult=Texto>") << QStringLiteral("Acordes de abertura e exercício %1 com a mão direita.").arg(i)
          << QStringLiteral("Repetir devagar até ficar limpo; observar a postura.") << QStringLiteral("</Mult>")
          << QStringLiteral("</Header>");
    }
    l << QStringLiteral("</Section>");
    // Integer division: a document of fewer than 10 marks gets no note sections.
    for (int n = 0; n < aMarks / 10; ++n) {
        const QString note = QStringLiteral("Nota %1").arg(n, 4, 10, QLatin1Char('0'));
        l << QLatin1String("<Section=PointNote@") + note + u'>' << QStringLiteral("<Header=Info>");
        key(QStringLiteral("Nome"), QLatin1String("S|") + note);
        key(QStringLiteral("PointIni"), QStringLiteral("I|%1").arg(n * 60000));
        key(QStringLiteral("PointFim"), QStringLiteral("I|%1").arg(n * 60000 + 5000));
        key(QStringLiteral("TimeIni"), QLatin1String("S|") + Time(n * 60000));
        key(QStringLiteral("TimeFim"), QLatin1String("S|") + Time(n * 60000 + 5000));
        l << QStringLiteral("<Mult=Texto>") << QStringLiteral("Ver também a cifra e o vídeo de apoio.") << QStringLiteral("</Mult>")
          << QStringLiteral("</Header>");
        for (int k = 0; k < 2; ++k) {
            l << QStringLiteral("<Header=Link@Apoio %1>").arg(k);
            key(QStringLiteral("Nome"), QStringLiteral("S|Apoio %1").arg(k));
            key(QStringLiteral("Link"), QStringLiteral("S|https://exemplo.com.br/cifras?id=%1&parte=%2").arg(n).arg(k));
            // Only the type prefix: the key is present with nothing after it, so the parser also
            // meets empty values.
            key(QStringLiteral("MarkName"), QStringLiteral("S|"));
            key(QStringLiteral("Tipo"), QStringLiteral("S|URL"));
            key(QStringLiteral("AutoOpen"), QStringLiteral("B|0"));
            l << QStringLiteral("</Header>");
        }
        l << QStringLiteral("</Section>");
    }
    l << TManager::BannerLine();
    return l;
}

// Made on first use and deleted with its contents when the process ends. The documents and the
// output files share it, so their names must differ.
QTemporaryDir &Dir()
{
    static QTemporaryDir dir;
    return dir;
}

// The document file of a size, written once.
QString DocFile(int aMarks)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, and several benchmarks use the same size. The map lets them all share one file, which
    // therefore must not be changed by any of them.
    static std::map<int, QString> files;
    auto it = files.find(aMarks);
    if (it != files.end())
        return it->second;
    const QString f = Dir().filePath(QStringLiteral("doc-%1.mmrk").arg(aMarks));
    WriteTextFile(f, Document(aMarks));
    files[aMarks] = f;
    return f;
}

// Called after the timed loop, since it reads and decodes the whole file again to count its lines.
void Counters(benchmark::State &aState, const QString &aFile)
{
    aState.counters["lines"] = double(SplitTextLines(DecodeTextBytes([&] {
                                          QFile f(aFile);
                                          f.open(QIODevice::ReadOnly);
                                          return f.readAll();
                                      }()))
                                          .size());
    aState.counters["file_bytes"] = double(QFileInfo(aFile).size());
}

// Reads, decodes, splits, encodes and writes the text with no manager involved: the figure to hold
// BM_LoadSave against, where the document is also built in memory.
void BM_Baseline(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    // The output goes to its own file, replaced on each pass, so the shared input stays as it was
    // generated.
    const QString out = Dir().filePath(QStringLiteral("baseline.out"));
    for (auto _ : aState) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QStringList lines = SplitTextLines(DecodeTextBytes(f.readAll()));
        SaveFileAtomic(out, EncodeTextLines(lines));
        benchmark::DoNotOptimize(lines.size());
    }
    Counters(aState, file);
}

// The manager is built and destroyed inside the loop, so the time covers freeing the document as
// well as loading it.
void BM_Load(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    for (auto _ : aState) {
        TManager m(file);
        // Set before the manager leaves its scope: a save at destruction would be timed as part of
        // the load and would write to the document the other benchmarks share.
        m.setiSaveOnFree(false);
        benchmark::DoNotOptimize(m.MySections().CountSections());
    }
}

// The document is loaded once, before the loop, so only the writing is timed. Each pass saves the
// same unmodified content over the same output file.
void BM_Save(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    const QString out = Dir().filePath(QStringLiteral("save.out"));
    TManager m(file);
    m.setiSaveOnFree(false);
    for (auto _ : aState)
        benchmark::DoNotOptimize(m.Save(out));
}

// The full round trip: each pass loads the document afresh, saves it to another file and frees it.
void BM_LoadSave(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    const QString out = Dir().filePath(QStringLiteral("loadsave.out"));
    for (auto _ : aState) {
        TManager m(file);
        m.setiSaveOnFree(false);
        benchmark::DoNotOptimize(m.Save(out));
    }
}

// ReadStr of every mark's "Nome".
void BM_ReadNome(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    TManager m(file);
    m.setiSaveOnFree(false);
    // The names are collected before the timing starts; the loop then pays only for finding each
    // header by name and reading its key.
    const QStringList headers = m.GetHeaders(kMarks);
    for (auto _ : aState) {
        qsizetype total = 0;
        for (const QString &h : headers)
            total += m.ReadStr(kMarks, QStringLiteral("Nome"), QString(), h).size();
        // The summed lengths depend on every read, so keeping the total keeps the compiler from
        // dropping any of them. The reported time is for the whole pass; divide it by the "reads"
        // counter for the cost of one.
        benchmark::DoNotOptimize(total);
    }
    aState.counters["reads"] = double(headers.size());
}

// Building a document through the API: ensure-header over N new headers of one section, each
// with the 7 keys and the mult of a mark.
void BM_BuildMarks(benchmark::State &aState)
{
    const int n = int(aState.range(0));
    // The header names and the text are made outside the loop, so formatting them is not counted.
    QStringList headers;
    for (int i = 0; i < n; ++i)
        headers << QStringLiteral("Mark@Trecho %1").arg(i);
    const QStringList texto{QStringLiteral("Linha um do texto da marca."), QStringLiteral("Linha dois.")};
    for (auto _ : aState) {
        // A new manager per pass keeps the headers new; with a shared one, later passes would only
        // overwrite what the first had built.
        TManager m(QString(), false);
        m.setiSaveOnFree(false);
        for (const QString &h : headers) {
            // The first write for a header has to create it and the other seven calls must find it
            // again, so 10,000 marks mean 80,000 calls, 70,000 of them on an existing header.
            m.WriteInt(kMarks, QStringLiteral("Track"), 1, ipEnd, h);
            m.WriteStr(kMarks, QStringLiteral("Nome"), h, ipEnd, h);
            m.WriteInt(kMarks, QStringLiteral("PointIni"), 1000, ipEnd, h);
            m.WriteInt(kMarks, QStringLiteral("PointFim"), 2000, ipEnd, h);
            m.WriteStr(kMarks, QStringLiteral("TimeIni"), QStringLiteral("00:00:01"), ipEnd, h);
            m.WriteStr(kMarks, QStringLiteral("TimeFim"), QStringLiteral("00:00:02"), ipEnd, h);
            m.WriteStr(kMarks, QStringLiteral("Duration"), QStringLiteral("00:00:01"), ipEnd, h);
            m.WriteMult(texto, QStringLiteral("Texto"), kMarks, h);
        }
        benchmark::DoNotOptimize(m.GetHeaders(kMarks).size());
    }
}

// Removing every mark header one by one.
void BM_RemoveHeaders(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    for (auto _ : aState) {
        // Every pass needs a full document again, because the previous one emptied the section.
        // The loading is kept out of the time.
        aState.PauseTiming();
        auto m = std::make_unique<TManager>(file);
        m->setiSaveOnFree(false);
        // A separate list of names, so the loop does not walk the structure it is removing from.
        const QStringList headers = m->GetHeaders(kMarks);
        aState.ResumeTiming();
        for (const QString &h : headers)
            m->RemoveHeader(kMarks, h);
        aState.PauseTiming();
        // Freed by hand while the clock is stopped. Left to the end of the scope, the destruction
        // would come after ResumeTiming and be counted as removal.
        m.reset();
        aState.ResumeTiming();
    }
}

// malloc serves large blocks by mmap and counts them apart from the arenas, so both fields are
// needed; uordblks alone would miss the big buffers of a large document.
size_t HeapInUse()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// The second field of statm is the resident set in pages, turned into bytes for pages of 4096:
// 2,560 pages give 10,485,760. The result is 0 when the file cannot be opened or parsed.
size_t Resident()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return size_t(resident) * 4096;
}

// Heap bytes held by a loaded document (malloc's bytes in use, measured before and after the
// load with the manager alive), against the file's size.
void BM_Memory(benchmark::State &aState)
{
    const QString file = DocFile(int(aState.range(0)));
    const double fileBytes = double(QFileInfo(file).size());
    double heap = 0, rss = 0;
    for (auto _ : aState) {
        // Returns free heap pages to the system first. Otherwise the load could reuse pages left
        // by earlier benchmarks, and the resident set would grow by less than the document needs.
        malloc_trim(0);
        const size_t heap0 = HeapInUse();
        const size_t rss0 = Resident();
        auto m = std::make_unique<TManager>(file);
        m->setiSaveOnFree(false);
        // Gives back what the load used only for a while, so the second reading is closer to what
        // the live document holds.
        malloc_trim(0);
        heap = double(HeapInUse() - heap0);
        // Converted before subtracting: the resident set can shrink between the readings, and an
        // unsigned difference would wrap to a huge number instead of going negative.
        rss = double(Resident()) - double(rss0);
        benchmark::DoNotOptimize(m.get());
    }
    aState.counters["file_bytes"] = fileBytes;
    aState.counters["doc_heap_bytes"] = heap;
    aState.counters["doc_rss_bytes"] = rss;
    aState.counters["heap_per_file_byte"] = heap / fileBytes;
}

} // namespace

BENCHMARK(BM_Baseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNome)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildMarks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The extra size doubles the largest one: removal in linear time should take about twice as long
// at 20,000 as at 10,000, quadratic removal about four times.
BENCHMARK(BM_RemoveHeaders)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
// One iteration, since each pass overwrites the figures and the counters report just the last. The
// time shown includes the trims and measurements, so the counters are the result here.
BENCHMARK(BM_Memory)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
