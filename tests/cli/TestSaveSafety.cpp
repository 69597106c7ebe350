// Saving and importing without losing anything, in process: the atomic-write helper under
// injected faults (the same as a full disk, as root and as a user), saves whose failure reaches
// the caller with the system's reason, files that are not store documents, and imports that stay
// linear on hostile input (bounds far above the linear time, far below the old quadratic one).
#include <algorithm>
#include <cerrno>
#include <tuple>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "common/uTextFile.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

namespace {

// Writes directly and not through SaveFileAtomic, so a test can prepare a file without relying on
// the helper it checks.
bool WriteBytes(const QString &aFile, const QByteArray &aData)
{
    QFile f(aFile);
    return f.open(QIODevice::WriteOnly) && f.write(aData) == aData.size();
}

// Turns the injected fault off whatever happens in the test.
struct TFaultOff
{
    // A failed QVERIFY or QCOMPARE returns from the test at once, so a call at its end could be
    // skipped. The fault applies to the whole process and would then break the saves of later
    // tests.
    ~TFaultOff() { SetSaveFaultForTesting(0); }
};

} // namespace

// The tests call the library directly, so they can see the error texts and status flags that the
// command line turns into messages and exit codes.
class TestSaveSafety : public QObject
{
    Q_OBJECT

private slots:
    void atomicWriteFaults_data();
    void atomicWriteFaults();
    void atomicWriteKeepsModeAndFollowsLinks();
    void failedSaveReachesCaller();
    void onlyStoreDocumentsLoad_data();
    void onlyStoreDocumentsLoad();
    void hostileImportsLinear_data();
    void hostileImportsLinear();
    void uniqueNamesAsBefore();
    void importFuzzFindingsRoundTrip_data();
    void importFuzzFindingsRoundTrip();
};

void TestSaveSafety::atomicWriteFaults_data()
{
    QTest::addColumn<int>("error");
    // Number of bytes accepted before the error. The test saves 20000 bytes, so each value strikes
    // during the write: 0 at the first byte, 19999 at the very last.
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full at once") << ENOSPC << qint64(0) << QStringLiteral("No space left on device");
    QTest::newRow("short write") << ENOSPC << qint64(8192) << QStringLiteral("No space left on device");
    QTest::newRow("device error") << EIO << qint64(19999) << QStringLiteral("Input/output error");
    QTest::newRow("quota") << EDQUOT << qint64(100) << QStringLiteral("Disk quota exceeded");
}

// Checks under a fault that the old file stays whole, then that the name filter and the byte limit
// work as set, and last that the same save succeeds once the fault is off.
void TestSaveSafety::atomicWriteFaults()
{
    QFETCH(int, error);
    QFETCH(qint64, after);
    QFETCH(QString, reason);
    TFaultOff off;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dados.txt"));
    // Old and new content differ in both letter and length, so a file overwritten in part or cut
    // short could not pass for the old one.
    const QByteArray old(14000, 'o');
    QVERIFY(SaveFileAtomic(file, old));
    SetSaveFaultForTesting(error, after);
    QString why;
    QVERIFY(!SaveFileAtomic(file, QByteArray(20000, 'n'), &why));
    QCOMPARE(why, reason);
    QCOMPARE(ReadBytes(file), old);
    // Hidden files are included, so a temporary file left beside the target would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dados.txt")});
    // Only names holding the given part fail.
    SetSaveFaultForTesting(error, after, QStringLiteral(".bak"));
    // This name does not hold ".bak" and is saved under the same fault that stops the next call.
    QVERIFY(SaveFileAtomic(file, QByteArray(20000, 'x'), &why));
    QVERIFY(!SaveFileAtomic(file + QStringLiteral(".bak"), QByteArray(20000, 'x'), &why));
    // A file that fits in the room left is saved.
    SetSaveFaultForTesting(error, after);
    // The limit itself still fits: with 8192 a save of exactly 8192 bytes succeeds. The row with 0
    // leaves no room for a file with content and is left out.
    if (after > 0)
        QVERIFY(SaveFileAtomic(file, QByteArray(int(after), 'f'), &why));
    // An error of 0 switches the fault off.
    SetSaveFaultForTesting(0);
    QVERIFY(SaveFileAtomic(file, QByteArray(20000, 'n'), &why));
    QCOMPARE(ReadBytes(file), QByteArray(20000, 'n'));
}

// A save that writes a new file and renames it over the old one can lose two things: the
// permissions, and the link when the target is one. Both must survive.
void TestSaveSafety::atomicWriteKeepsModeAndFollowsLinks()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("alvo.txt"));
    QVERIFY(WriteBytes(file, "antigo"));
    // Owner may read and write, group may read: a mode that a newly created file would not usually
    // get by itself.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString link = dir.filePath(QStringLiteral("atalho.txt"));
    QVERIFY(QFile::link(file, link));
    QVERIFY(SaveFileAtomic(link, "novo"));
    // Renaming onto the link's own path would have put a regular file in its place and left the
    // real target with its old content.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(file), QByteArray("novo"));
    // Qt reports the rights of the current user next to those of the owner. The mask drops the
    // owner flags, which lie above 0x0FFF, and leaves user, group and others: here 0x0640.
    QCOMPARE(QFile::permissions(file) & 0x0FFF,
             QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup) & 0x0FFF);
    QString why;
    // A directory cannot be replaced by a file; the save must fail and pass on the system's
    // reason.
    QVERIFY(!SaveFileAtomic(dir.path(), "x", &why));
    QCOMPARE(why, QStringLiteral("Is a directory"));
}

// Follows one injected failure up through the layers: the project's two ways of saving, then the
// store manager's own Save. At each the caller must get a failure and the system's text.
void TestSaveSafety::failedSaveReachesCaller()
{
    TFaultOff off;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Cheio @ ana.mmrk"));
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        // 30 marks of 400 characters make at least 12000, more than the 8192 bytes that the fault
        // lets through, so the later save breaks off partway.
        for (int i = 0; i < 30; ++i)
            p.InsertMark(QStringLiteral("Marca %1").arg(i))->putText({QString(400, u'x')});
        QVERIFY(bool(p.MFWrite()));
    }
    const QByteArray before = ReadBytes(file);
    // Set after the first save, which has to succeed to give the file something to lose.
    SetSaveFaultForTesting(ENOSPC, 8192);
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        // Loads the stored marks first, so that the attempted save holds all of them plus the new
        // one.
        p.MFread();
        p.InsertMark(QStringLiteral("Nova"));
        const TSaveResult r = p.MFWrite();
        QVERIFY(!r);
        QVERIFY2(r.Error().contains(QStringLiteral("No space left on device")), qPrintable(r.Error()));
        QVERIFY(r.Error().contains(file));
        QVERIFY(!p.LastWriteOk());
        const TSaveResult locked = p.MFWriteLocked();
        QVERIFY(!locked);
        QVERIFY(locked.Error().contains(QStringLiteral("No space left on device")));
    }
    // Checked after the project is destroyed, so a write from its destructor would be noticed too.
    QCOMPARE(ReadBytes(file), before);
    TManager m(file, true);
    m.setiSaveOnFree(false);
    // Changes the value in memory; the disk is reached in the Save below.
    m.WriteStr(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QVERIFY(!m.Save());
    QVERIFY(m.Status().Contains(stFileSaveFail));
    QVERIFY(m.LastError().contains(QStringLiteral("No space left on device")));
    QCOMPARE(ReadBytes(file), before);
}

void TestSaveSafety::onlyStoreDocumentsLoad_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::newRow("empty") << QByteArray() << true;
    // A file of nothing but white space counts as an empty store, as there is no content in it to
    // lose.
    QTest::newRow("blank lines") << QByteArray("\r\n  \n\t\n") << true;
    QTest::newRow("document") << QByteArray("<Section=S>\r\n</Section>\r\n") << true;
    QTest::newRow("utf-16 document") << QByteArray::fromHex("fffe3c0053006500630074006900") + QByteArray::fromHex("6f006e003d0053003e000d000a00") << true;
    QTest::newRow("text without sections") << QByteArray("uma linha\nmais outra\n") << false;
    // It does hold a section line, but the control bytes before it make it binary. A section alone
    // is not enough to be accepted.
    QTest::newRow("binary with a section") << QByteArray::fromHex("00010203") + QByteArray("\n<Section=S>\n") << false;
}

// Tries each content with the store manager and then with a mark project. Contents that load may
// be changed and saved; the others must keep their bytes through both.
void TestSaveSafety::onlyStoreDocumentsLoad()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.inx"));
    QVERIFY(WriteBytes(file, content));
    {
        TManager m(file, true); // saves when freed, unless the load failed to find a document
        QCOMPARE(m.Status().Contains(stFileLoadFail), !loads);
        if (!loads) {
            QVERIFY2(m.LastError().contains(QStringLiteral("não é um documento do Quorvel")), qPrintable(m.LastError()));
            m.setiSaveOnFree(false);
        }
        // For a content that loads, this value is saved when the manager is destroyed at the end
        // of the block, and the mark project below then opens that saved file.
        m.WriteStr(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    }
    if (!loads)
        QCOMPARE(ReadBytes(file), content);
    // A mark project never writes over such a file.
    TMarkProject p(file, TMarkProject::paExplicitSave);
    QCOMPARE(p.LoadFailed(), !loads);
    p.MFread();
    p.InsertMark(QStringLiteral("A"));
    // The save must succeed exactly for the contents that load: a project that failed to load
    // refuses to write.
    QCOMPARE(bool(p.MFWrite()), loads);
    if (!loads)
        QCOMPARE(ReadBytes(file), content);
}

// Each row repeats something that tempts a reader to start again from the beginning. With 100,000
// equal names, trying "(2)", "(3)" and so on afresh for each label would take about 5 billion
// attempts.
void TestSaveSafety::hostileImportsLinear_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("entries");
    // Each took minutes (quadratic) before; linear, each takes well under a second.
    QTest::newRow("100,000 Audacity labels named A") << int(efAudacity) << QByteArray("0\t1\tA\n").repeated(100000) << 100000;
    // Here and in the two rows below an opening sign comes again and again without its closing
    // one. Searching ahead for the end from each of them would read the rest of the text every
    // time. All of it belongs to one cue, hence one entry.
    QTest::newRow("WebVTT cue of 1.6 MB of &") << int(efWebVTT)
                                               << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n") + QByteArray(1600000, '&') + "\n"
                                               << 1;
    QTest::newRow("SubRip line of <font repeated (1.6 MB)")
        << int(efSubRip) << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n") + QByteArray("<font ").repeated(270000) + "\n" << 1;
    QTest::newRow("SubRip line of {\\ repeated (1.6 MB)")
        << int(efSubRip) << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n") + QByteArray("{\\").repeated(800000) + "\n" << 1;
}

void TestSaveSafety::hostileImportsLinear()
{
    QFETCH(int, format);
    QFETCH(QByteArray, data);
    QFETCH(int, entries);
    QElapsedTimer timer;
    // Started before the parsing, so the bound covers reading the data and adding the entries to
    // the project.
    timer.start();
    QStringList problems;
    const QList<TExchangeEntry> read = ParseExchange(TExchangeFormat(format), data, problems);
    QCOMPARE(read.size(), entries);
    // The directory does not exist and the project is read-only, so the import works in memory and
    // the time measured holds no saving.
    TMarkProject project(QStringLiteral("/nonexistent-quorvel/Hostil @ ana.mmrk"), TMarkProject::paReadOnly);
    TImportResult result;
    ImportEntries(project, read, result);
    // Counts marks and notes together, since imported entries may end up as either; none may be
    // lost or added.
    QCOMPARE(project.iCountMarks() + project.iCountNotes(), entries);
    // A generous bound: the quadratic versions took from 30 s to many minutes on these inputs.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

void TestSaveSafety::uniqueNamesAsBefore()
{
    // The smallest free " (n)" is still chosen, whatever names the input already holds.
    const QList<TExchangeEntry> in = [] {
        QList<TExchangeEntry> l;
        for (const char *name : {"A", "a (3)", "A", "A", "a", "A (2) ", "B"}) {
            TExchangeEntry e;
            e.Name = QString::fromLatin1(name);
            e.Start = 1000;
            e.End = 2000;
            l.append(e);
        }
        return l;
    }();
    TMarkProject project(QStringLiteral("/nonexistent-quorvel/Nomes @ ana.mmrk"), TMarkProject::paReadOnly);
    // Takes the number 4 before the import starts, so the search has to step over a name that did
    // not come from the input.
    project.InsertMark(QStringLiteral("A (4)"));
    TImportResult result;
    ImportEntries(project, in, result);
    QStringList names;
    // Starts at 1 because mark 0 is the "A (4)" inserted above.
    for (int i = 1; i < project.iCountMarks(); ++i)
        names << project.MarkAt(i)->iNome();
    // Names are compared without regard to case. The second "A" gets 2. The third finds 2, "a (3)"
    // and "A (4)" taken and gets 5. "a" then gets 6. "A (2) " loses its trailing space, is taken
    // already and gets a "(2)" of its own.
    QCOMPARE(names, QStringList({"A", "a (3)", "A (2)", "A (5)", "a (6)", "A (2) (2)", "B"}));
}

// What the import fuzz targets check: import, export in the same format, import again; both
// imports hold the same marks and notes (kind, start, end).
QList<std::tuple<bool, qint32, qint32>> ImportShapes(TExchangeFormat aFormat, const QByteArray &aData, QByteArray *aOut)
{
    QStringList problems;
    const QList<TExchangeEntry> entries = ParseExchange(aFormat, aData, problems);
    TMarkProject project(QStringLiteral("/nonexistent-quorvel/Fuzz @ f.mmrk"), TMarkProject::paReadOnly);
    TImportResult result;
    ImportEntries(project, entries, result);
    // Kind, start and end of each entry; names and texts are left out of the comparison.
    QList<std::tuple<bool, qint32, qint32>> shapes;
    for (int i = 0; i < project.iCountMarks(); ++i)
        shapes.append({false, project.MarkAt(i)->iPointIni(), project.MarkAt(i)->iPointFim()});
    for (int i = 0; i < project.iCountNotes(); ++i)
        shapes.append({true, project.PointNoteAt(i)->iPointIni(), project.PointNoteAt(i)->iPointFim()});
    // Sorted so that the comparison does not depend on the order in which the entries were written
    // or read. Marks come before notes, as false sorts before true.
    std::sort(shapes.begin(), shapes.end());
    // The second import passes a null pointer, as its result is not exported again.
    if (aOut) {
        TExportOptions options;
        // Without this the exported data could lack the notes, and the second import would then
        // hold fewer entries than the first.
        options.Notes = true;
        ExportMarks(project, aFormat, options, *aOut);
    }
    return shapes;
}

void TestSaveSafety::importFuzzFindingsRoundTrip_data()
{
    // Inputs the import fuzz targets found (kept as regression inputs): one folder per format.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("file");
    const QDir root(TestData(QStringLiteral("import-fuzz")));
    // Reports a missing data directory by its path.
    QVERIFY2(root.exists(), qPrintable(root.path()));
    int count = 0;
    for (const auto &[folder, format] : {std::pair{"srt", efSubRip}, std::pair{"vtt", efWebVTT}, std::pair{"audacity", efAudacity}}) {
        const QDir dir(root.filePath(QLatin1String(folder)));
        for (const QString &name : dir.entryList(QDir::Files)) {
            QTest::newRow(qPrintable(QLatin1String(folder) + u'/' + name)) << int(format) << dir.filePath(name);
            ++count;
        }
    }
    // Guards against folders without inputs, where the test would have nothing to check.
    QVERIFY(count > 0);
}

void TestSaveSafety::importFuzzFindingsRoundTrip()
{
    QFETCH(int, format);
    QFETCH(QString, file);
    const QByteArray data = ReadBytes(file);
    // An unreadable file would give empty data, and two empty imports would compare as equal.
    QVERIFY(!data.isEmpty());
    QByteArray exported;
    const auto first = ImportShapes(TExchangeFormat(format), data, &exported);
    // The second import reads what the program itself exported, so a difference means that the
    // export wrote something its own import understands in another way.
    QCOMPARE(ImportShapes(TExchangeFormat(format), exported, nullptr), first);
}

QTEST_GUILESS_MAIN(TestSaveSafety)
#include "TestSaveSafety.moc"
