// Speed of MFread and MFWrite on a mark file of N marks, N / 100 groups of 100 marks and N / 10
// point notes with two links each, against TManager's own load and save of the same file.
// Sizes: N = 1,000 and 10,000 (one tenth and the full project).
#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <QStringList>
#include <QTemporaryDir>

#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

namespace {

// Times loading, reading, writing and searching a mark project, at the level of the bare TManager
// store and at that of TMarkProject on top of it. ProjectFile builds one fixture per size and
// hands its path to every benchmark, so none of them may write to that path; those that save use
// other names in the same folder. StoreLoad and StoreSave show the share of the store in what
// ProjectRead and ProjectWrite measure.
QString Time(int aMs)
{
    // Whole seconds only, the milliseconds are cut off: 3725999 gives 3725 s, so 01:02:05. Hours
    // do not wrap at 24; the last of 10,000 marks starts at 41:39:45.
    const int s = aMs / 1000;
    return QStringLiteral("%1:%2:%3").arg(s / 3600, 2, 10, QLatin1Char('0')).arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QTemporaryDir &Folder()
{
    // Made at the first call and removed when the program ends, so paths handed out stay valid for
    // all benchmarks.
    static QTemporaryDir dir;
    return dir;
}

// The mark file of a project of aMarks marks, written once per size through MFWrite.
QString ProjectFile(int aMarks)
{
    // Benchmark functions can be entered several times while the library settles the number of
    // iterations; the map keeps that from building the project again.
    static std::map<int, QString> files;
    auto it = files.find(aMarks);
    if (it != files.end())
        return it->second;
    const QString file = Folder().filePath(QStringLiteral("Aula de violão %1 @ ana.mmrk").arg(aMarks));
    {
        TMarkProject p(file);
        p.setiMediaFileName(QStringLiteral("Aula de violão %1 ").arg(aMarks));
        p.setiMediaFileExt(QStringLiteral("mp4"));
        p.setiMediaFilePath(QStringLiteral("/home/ana/Vídeos/Cursos/Violão/"));
        p.PutText({QStringLiteral("Curso de violão, primeira aula.")});
        QStringList names;
        for (int i = 0; i < aMarks; ++i) {
            const QString name = QStringLiteral("Trecho %1 da aula").arg(i, 5, 10, QLatin1Char('0'));
            names.append(name);
            TMark *m = p.InsertMark(name);
            // Each mark lasts 12 s and the next starts 3 s after its end. For 10,000 marks the
            // largest value is 149,997,000 ms, well within an int.
            const int ini = i * 15000, fim = ini + 12000;
            m->setiPointIni(ini);
            m->setiPointFim(fim);
            m->setiTimeIni(Time(ini));
            m->setiTimeFim(Time(fim));
            m->setiDuration(Time(fim - ini));
            m->putText({QStringLiteral("Acordes de abertura e exercício %1 com a mão direita.").arg(i),
                        QStringLiteral("Repetir devagar até ficar limpo; observar a postura.")});
        }
        // Group 1 takes names 100 to 199, and so on. With sizes that are multiples of 100 every
        // mark lands in exactly one group.
        for (int g = 0; g < aMarks / 100; ++g)
            p.InsertMarkGroup(QStringLiteral("Grupo %1").arg(g))->PutMarks(names.mid(g * 100, 100));
        p.SetMarkGroupDefault(QStringLiteral("Grupo 0"));
        // One note per minute, 5 ms long. Time() drops those 5 ms, so both time texts are made
        // from the start.
        for (int n = 0; n < aMarks / 10; ++n) {
            const QString note = QStringLiteral("Nota %1").arg(n, 4, 10, QLatin1Char('0'));
            TPointNote *pn = p.InsertPointNote(note);
            pn->setiPointIni(n * 60000);
            pn->setiPointFim(n * 60000 + 5);
            pn->setiTimeIni(Time(n * 60000));
            pn->setiTimeFim(Time(n * 60000));
            pn->putText({QStringLiteral("Ver também a cifra e o vídeo de apoio.")});
            for (int k = 0; k < 2; ++k) {
                // Links are attached by the note's name, so the note is inserted first.
                TPointNoteLink *l = p.InsertPointNoteLink(note, QStringLiteral("Apoio %1").arg(k));
                l->setiLink(QStringLiteral("https://exemplo.com.br/cifras?id=%1&parte=%2").arg(n).arg(k));
                l->SetType(QStringLiteral("URL"));
            }
        }
        p.MFWrite();
        p.setiSave(false);
    }
    // Entered only after the block above has written the file and destroyed the project, so a path
    // found in the map belongs to a finished file.
    files.emplace(aMarks, file);
    return file;
}

void StoreLoad(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    for (auto _ : state) {
        // Built and destroyed within the iteration, so releasing the document is timed along with
        // loading it.
        TManager m(file, true);
        m.setiSaveOnFree(false);
        benchmark::DoNotOptimize(m.MySections().CountSections());
    }
}

// Opening the project (which loads the document) and MFread.
void ProjectRead(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    int marks = 0;
    for (auto _ : state) {
        TMarkProject p(file);
        p.setiSave(false);
        p.iMarkFile()->setiSaveOnFree(false);
        p.MFread();
        marks = p.iCountMarks();
        benchmark::DoNotOptimize(marks);
    }
    state.counters["marks"] = marks;
}

// MFread alone, on a project whose document is already loaded.
void ProjectReadOnly(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<TMarkProject>(file);
        p->setiSave(false);
        p->iMarkFile()->setiSaveOnFree(false);
        state.ResumeTiming();
        p->MFread();
        benchmark::DoNotOptimize(p->iCountMarks());
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the loop body, the
        // destructor would run in measured time.
        p.reset();
        state.ResumeTiming();
    }
}

void StoreSave(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    const QString out = Folder().filePath(QStringLiteral("store-save.mmrk"));
    // Loaded once, outside the loop: each iteration saves the same document again, over the same
    // output file.
    TManager m(file, true);
    m.setiSaveOnFree(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.Save(out));
}

// MFWrite of a read project: every entity written into the document, then the save.
void ProjectWrite(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    const QString out = Folder().filePath(QStringLiteral("project-write.mmrk"));
    TMarkProject p(file);
    p.setiSave(false);
    p.MFread();
    // Switched after MFread and before the first MFWrite: the data comes from the shared fixture,
    // but the writes go to another file.
    p.iMarkFile()->setFileName(out);
    p.iMarkFile()->setiSaveOnFree(false);
    for (auto _ : state) {
        p.MFWrite();
        benchmark::DoNotOptimize(p.LastWriteOk());
    }
}

// Lookups by name (last match) over the whole mark list.
void ProjectGetMarkByName(benchmark::State &state)
{
    const QString file = ProjectFile(int(state.range(0)));
    TMarkProject p(file);
    p.setiSave(false);
    p.iMarkFile()->setiSaveOnFree(false);
    p.MFread();
    QStringList names;
    // Every 97th mark gives 11 names for 1,000 marks and 104 for 10,000, spread over the list.
    // They are asked for in upper case, unlike the stored spelling.
    for (int i = 0; i < p.iCountMarks(); i += 97)
        names.append(p.MarkAt(i)->iNome().toUpper());
    for (auto _ : state)
        for (const QString &n : names)
            benchmark::DoNotOptimize(p.GetMark(n));
    // One iteration looks up all the names, so the item rate is the figure per lookup, while the
    // time shown is for the whole batch.
    state.SetItemsProcessed(state.iterations() * names.size());
}

} // namespace

BENCHMARK(StoreLoad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectReadOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProjectGetMarkByName)->Arg(1000)->Arg(10000);

// This main creates no QCoreApplication, so what is measured here has to work without one.
BENCHMARK_MAIN();
