// Mark projects: the entities, the project's operations and the mark file it reads and writes.
#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include "TestSupport.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"

namespace {

// Marks and groups share this one section and differ by their header prefix, "Mark@" or "Grupo@".
const QString kMarks = QStringLiteral("Mark@Minhas Marcas");
// The fixture and the files written in the tests bear the same name, because the project section
// inside the file is derived from it.
const QString kWorkedName = QStringLiteral("Aula1 @ usuario.mmrk");

bool CopyFixture(const QString &aName, const QString &aTarget)
{
    // QFile::copy refuses to replace an existing file, so one left by another test is removed
    // first.
    QFile::remove(aTarget);
    if (!QFile::copy(TestData(QStringLiteral("project/") + aName), aTarget))
        return false;
    // The copy takes over the fixture's permissions. A read-only source tree would otherwise give
    // a file that the project cannot write.
    return QFile::setPermissions(aTarget, QFile::ReadOwner | QFile::WriteOwner);
}

// A small complete project: media "Aula1" of type "mp4", one mark, one default group, one note
// with one web link.
void FillWorkedExample(TMarkProject &p)
{
    // The blank at the end is deliberate: it is the one before "@" in the file name, and it must
    // survive writing and reading.
    p.setiMediaFileName(QStringLiteral("Aula1 "));
    p.setiMediaFileExt(QStringLiteral("mp4"));
    p.setiMediaFilePath(QStringLiteral("/home/usuario/Vídeos/Cursos/"));
    p.PutText({QStringLiteral("Aula de violão, primeira parte."), QStringLiteral("Professora: Ana")});

    TMark *m = p.InsertMark(QStringLiteral("Abertura"));
    m->setiPointIni(0);
    m->setiPointFim(15000);
    m->setiTimeIni(QStringLiteral("00:00:00"));
    m->setiTimeFim(QStringLiteral("00:00:15"));
    m->setiDuration(QStringLiteral("00:00:15"));
    m->putText({QStringLiteral("Afinação e postura.")});

    TMarkGroup *g = p.InsertMarkGroup(QStringLiteral("Favoritas"));
    // Groups refer to marks by name and hold no pointers, which is why a group can also list a
    // mark that the project lacks.
    g->PutMarks({QStringLiteral("Abertura")});
    p.SetMarkGroupDefault(QStringLiteral("Favoritas"));

    TPointNote *n = p.InsertPointNote(QStringLiteral("Nota1"));
    n->setiPointIni(5000);
    n->setiPointFim(5005);
    n->setiTimeIni(QStringLiteral("00:00:05"));
    n->setiTimeFim(QStringLiteral("00:00:05"));
    n->putText({QStringLiteral("Ver a cifra no site.")});
    // The note has to exist already: without one the insertion returns null, as nameLists checks.
    TPointNoteLink *l = p.InsertPointNoteLink(QStringLiteral("Nota1"), QStringLiteral("Site"));
    l->setiLink(QStringLiteral("https://www.exemplo.com.br/cifras?aula=1&parte=2"));
    l->SetType(QStringLiteral("URL"));
}

// Field-by-field comparison of two projects' entities, in order.
void CompareProjects(const TMarkProject &a, const TMarkProject &b)
{
    QCOMPARE(b.iMediaFileName(), a.iMediaFileName());
    QCOMPARE(b.iMediaFileExt(), a.iMediaFileExt());
    QCOMPARE(b.iMediaFilePath(), a.iMediaFilePath());
    QCOMPARE(b.iText(), a.iText());
    QCOMPARE(b.iCountMarks(), a.iCountMarks());
    for (int i = 0; i < a.iCountMarks(); ++i) {
        const TMark *x = a.MarkAt(i), *y = b.MarkAt(i);
        QCOMPARE(y->iNome(), x->iNome());
        QCOMPARE(y->iTrack(), x->iTrack());
        QCOMPARE(y->iPointIni(), x->iPointIni());
        QCOMPARE(y->iPointFim(), x->iPointFim());
        QCOMPARE(y->iTimeIni(), x->iTimeIni());
        QCOMPARE(y->iTimeFim(), x->iTimeFim());
        QCOMPARE(y->iDuration(), x->iDuration());
        QCOMPARE(y->iText(), x->iText());
        QCOMPARE(y->isDeleted(), x->isDeleted());
        QCOMPARE(y->iCor(), x->iCor());
        QCOMPARE(y->iRepetir(), x->iRepetir());
    }
    QCOMPARE(b.iCountGroups(), a.iCountGroups());
    for (int i = 0; i < a.iCountGroups(); ++i) {
        const TMarkGroup *x = a.MarkGroupAt(i), *y = b.MarkGroupAt(i);
        QCOMPARE(y->iName(), x->iName());
        QCOMPARE(y->iDefault(), x->iDefault());
        QCOMPARE(y->iMarks(), x->iMarks());
        QCOMPARE(y->iCor(), x->iCor());
        QCOMPARE(y->iRepetir(), x->iRepetir());
    }
    QCOMPARE(b.iCountNotes(), a.iCountNotes());
    for (int i = 0; i < a.iCountNotes(); ++i) {
        const TPointNote *x = a.PointNoteAt(i), *y = b.PointNoteAt(i);
        QCOMPARE(y->iName(), x->iName());
        QCOMPARE(y->iPointIni(), x->iPointIni());
        QCOMPARE(y->iPointFim(), x->iPointFim());
        QCOMPARE(y->iTimeIni(), x->iTimeIni());
        QCOMPARE(y->iTimeFim(), x->iTimeFim());
        QCOMPARE(y->iText(), x->iText());
        QCOMPARE(y->iLinkCount(), x->iLinkCount());
        for (int k = 0; k < x->iLinkCount(); ++k) {
            const TPointNoteLink *p = x->LinkAt(k), *q = y->LinkAt(k);
            QCOMPARE(q->iNomeExibicao(), p->iNomeExibicao());
            QCOMPARE(q->iLink(), p->iLink());
            QCOMPARE(q->iType(), p->iType());
            QCOMPARE(q->iMarkName(), p->iMarkName());
            QCOMPARE(q->iAutoOpen(), p->iAutoOpen());
        }
    }
}

// A saved project with marks A, B, C; groups G1 (A, B) and G2 (B, C, B); notes N1 (links L1, L2)
// and N2.
void MakeSmallProject(const QString &aFile)
{
    // Opened read-write, the default, so the file is written when p is freed at the end of this
    // function; there is no explicit MFWrite.
    TMarkProject p(aFile);
    for (const char *name : {"A", "B", "C"}) {
        TMark *m = p.InsertMark(QLatin1String(name));
        // The track is the insertion index, so the marks get 0 to 500, 1000 to 1500 and 2000 to
        // 2500.
        m->setiPointIni(1000 * m->iTrack());
        m->setiPointFim(1000 * m->iTrack() + 500);
        m->putText({QStringLiteral("texto de ") + QLatin1String(name)});
    }
    p.InsertMarkGroup(QStringLiteral("G1"))->PutMarks({"A", "B"});
    // "B" is listed twice so that the deletion test can tell removing one listing from removing
    // them all.
    p.InsertMarkGroup(QStringLiteral("G2"))->PutMarks({"B", "C", "B"});
    p.InsertPointNote(QStringLiteral("N1"))->setiPointIni(100);
    p.InsertPointNoteLink(QStringLiteral("N1"), QStringLiteral("L1"))->SetType(QStringLiteral("URL"));
    p.InsertPointNoteLink(QStringLiteral("N1"), QStringLiteral("L2"))->SetType(QStringLiteral("FILE"));
    p.InsertPointNote(QStringLiteral("N2"))->setiPointIni(200);
}

// Reads the "Texto" block below a header straight from the document, without going through a
// project.
QStringList Mult(TManager &m, const QString &aSection, const QString &aHeader)
{
    QStringList content;
    m.ReadMult(content, QStringLiteral("Texto"), aSection, aHeader);
    return content;
}

} // namespace

class TestProject : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleByteForByte();
    void workedExampleReadBack();
    void emptyProjectFile();
    void roundTripEveryEntity();
    void deletionsInTheFile_data();
    void deletionsInTheFile();
    void repeatCountsInTheFile_data();
    void repeatCountsInTheFile();
    void trackOfInsertedMark();
    void selection_data();
    void selection();
    void nameIndexFollowsInsertsAndRenames();
    void groupDefault_data();
    void groupDefault();
    void removeMark_data();
    void removeMark();
    void setType_data();
    void setType();
    void markClearAndRecovery();
    void noteClearAndLinks();
    void jump_data();
    void jump();
    void sectionAndFileNames_data();
    void sectionAndFileNames();
    void nameLists();
    void badInputLoadsAndSurvives();
    void renamedEntityKeepsOldBlock();
    void caseVariantNamesKeptApart();
    void destroyWritesUnlessTold();
    void destroyLogsFailedWrite();
    void unreadableFileNeverOverwritten();
    void openModes_data();
    void openModes();
    void colours_data();
    void colours();
    void fileWithoutColoursUnchanged();

private:
    // One folder serves the whole class, so tests that expect a fresh file remove it before they
    // start.
    TTempAppFolder FApp;
};

void TestProject::workedExampleByteForByte()
{
    const QString file = FApp.File(kWorkedName);
    // The project must start from a missing file, since anything already in it would be kept and
    // change the bytes.
    QFile::remove(file);
    const QByteArray expected = ReadBytes(TestData(QStringLiteral("project/") + kWorkedName));
    QVERIFY(!expected.isEmpty());
    {
        TMarkProject p(file);
        // The section is known as soon as the project is constructed, from the file name alone,
        // and keeps the blank before "@".
        QCOMPARE(p.Section(), QStringLiteral("Project@Aula1 "));
        FillWorkedExample(p);
        p.MFWrite();
        QVERIFY(p.LastWriteOk());
        QCOMPARE(ReadBytes(file), expected);
        QVERIFY(p.iHasContent());
        // Writing again changes nothing.
        p.MFWrite();
        QCOMPARE(ReadBytes(file), expected);
    } // freeing writes once more
    QCOMPARE(ReadBytes(file), expected);
    QCOMPARE(ReadLines(file).size(), 12 + 93 + 1);
}

void TestProject::workedExampleReadBack()
{
    const QString file = FApp.File(kWorkedName);
    QVERIFY(CopyFixture(kWorkedName, file));
    // Read-only, so this reference project is compared in memory and leaves no file when freed.
    TMarkProject expected(FApp.File(QStringLiteral("nunca gravado.mmrk")), TMarkProject::paReadOnly);
    FillWorkedExample(expected);
    {
        TMarkProject p(file);
        // The constructor opens the document; the entities appear only when MFread turns it into
        // marks, groups and notes.
        p.MFread();
        CompareProjects(expected, p);
        QCOMPARE(p.MarkGroupAt(0)->iDefault(), true);
        QCOMPARE(p.PointNoteAt(0)->LinkAt(0)->iType(), pnltURL);
        // MFread has already filled the name and point lists, so no GetMarcas or
        // GetPointNotesIniFim call is needed first.
        QCOMPARE(p.iMarcas(), QStringList({QStringLiteral("Abertura")}));
        QCOMPARE(p.iPNInis(), QStringList({QStringLiteral("5000")}));
        QCOMPARE(p.iPNFins(), QStringList({QStringLiteral("5005")}));
        QVERIFY(p.iHasContent());
        // Nothing is selected after reading.
        QVERIFY(!p.iMark() && !p.iMarkGroup() && !p.iPointNote());
    } // written again on free: nothing was missing, so nothing changes
    // Compared after the inner block has ended, because freeing p writes the file again.
    QCOMPARE(ReadBytes(file), ReadBytes(TestData(QStringLiteral("project/") + kWorkedName)));
}

void TestProject::emptyProjectFile()
{
    const QString file = FApp.File(QStringLiteral("Vazio.x @ ana.mmrk"));
    QFile::remove(file);
    {
        TMarkProject p(file);
        // A missing file is no error: it reads as an empty project.
        p.MFread();
        QVERIFY(!p.iHasContent());
        QCOMPARE(p.iCountMarks(), 0);
        QVERIFY(!QFile::exists(file)); // reading never creates the file
        p.MFWrite();
        // Writing puts the project section into the document, yet with its values empty this still
        // does not count as content.
        QVERIFY(!p.iHasContent());
    }
    // "Vazio.x @ ana.mmrk" gives the section "Project@Vazio", cut at the dot. With no marks,
    // groups or notes, no section for them is written.
    QStringList expected = TManager::AdvertiseLines();
    expected << QStringLiteral("<Section=Project@Vazio>") << QStringLiteral("<Key=MediaFileName>") << QStringLiteral("S|")
             << QStringLiteral("</Key>") << QStringLiteral("<Key=MediaFileExt>") << QStringLiteral("S|") << QStringLiteral("</Key>")
             << QStringLiteral("<Key=MediaFilePath>") << QStringLiteral("S|") << QStringLiteral("</Key>")
             << QStringLiteral("<Mult=Texto>") << QStringLiteral("</Mult>") << QStringLiteral("</Section>")
             << TManager::BannerLine();
    QCOMPARE(ReadLines(file), expected);
}

void TestProject::roundTripEveryEntity()
{
    const QString file = FApp.File(QStringLiteral("Ida e volta @ ana.mmrk"));
    const QString again = FApp.File(QStringLiteral("Ida e volta @ ana.copia.mmrk"));
    QFile::remove(file);
    TMarkProject a(file);
    // Keeps the destructor from writing the entities again, so the explicit MFWrite below is the
    // write under test.
    a.setiSave(false);
    a.setiMediaFileName(QStringLiteral("Ida e volta "));
    a.setiMediaFileExt(QStringLiteral("mkv"));
    a.setiMediaFilePath(QStringLiteral("/mídia/séries/"));
    // Covers what a line-based format could lose: an empty line, leading blanks, the bar that also
    // follows the type letter in "S|", and characters outside ASCII.
    a.PutText({QStringLiteral("linha 1"), QString(), QStringLiteral("  recuada | com barra"), QStringLiteral("€ e ção")});
    const QStringList names = {QStringLiteral("Início"), QStringLiteral("meio com blanks"), QStringLiteral("Fim.final"),
                               QStringLiteral("vazio"), QStringLiteral("extremos")};
    for (int i = 0; i < names.size(); ++i) {
        TMark *m = a.InsertMark(names[i]);
        // Start and end are derived from the index, so swapped marks would be noticed: mark 2 runs
        // from 122000 to 181999.
        m->setiPointIni(i * 61000);
        m->setiPointFim(i * 61000 + 59999);
        m->setiTimeIni(QStringLiteral("00:0%1:00").arg(i));
        m->setiTimeFim(QStringLiteral("00:0%1:59").arg(i));
        m->setiDuration(QStringLiteral("00:00:59"));
        // Mark 3 gets no text, so an empty text block makes the trip too.
        if (i != 3)
            m->putText({QStringLiteral("texto %1").arg(i), QStringLiteral("segunda linha")});
    }
    // The two ends of the 32-bit range, minus sign included, have to come back exactly.
    a.MarkAt(4)->setiPointIni(std::numeric_limits<qint32>::min());
    a.MarkAt(4)->setiPointFim(std::numeric_limits<qint32>::max());
    a.MarkAt(2)->setiTrack(42); // a stored number other than the index
    a.InsertMarkGroup(QStringLiteral("Todas"))->PutMarks(names);
    a.InsertMarkGroup(QStringLiteral("Vazio"));
    a.InsertMarkGroup(QStringLiteral("Padrão"))->PutMarks({names[2], names[0]});
    // Found despite the lower-case first letter; the check after reading expects the name as it
    // was inserted.
    a.SetMarkGroupDefault(QStringLiteral("padrão"));
    TPointNote *n = a.InsertPointNote(QStringLiteral("Nota com tudo"));
    n->setiPointIni(1234);
    n->setiPointFim(1239);
    n->setiTimeIni(QStringLiteral("00:00:01"));
    n->setiTimeFim(QStringLiteral("00:00:01"));
    // The text ends in an empty line, which a reader that trims the end of a block would drop.
    n->putText({QStringLiteral("nota"), QString()});
    struct TL { const char *Name, *Target, *Type, *Mark; bool Auto; };
    // One link for each type word, the last without a type. Names and targets include blanks, "@",
    // "?", "&" and "=".
    const TL links[] = {{"Web", "https://exemplo.org/a?b=c&d=e", "URL", "", true},
                        {"Arquivo", "/home/ana/Documentos/cifra 1.pdf", "FILE", "", false},
                        {"Outra marca", "/videos/Outro @ ana.mmrk", "MARK", "Abertura", true},
                        {"Fotos", "/home/ana/Imagens/Viagem", "FOLDER", "", false},
                        {"Sem tipo", "", "NONE", "", false}};
    for (const TL &l : links) {
        TPointNoteLink *k = a.InsertPointNoteLink(QStringLiteral("Nota com tudo"), QString::fromUtf8(l.Name));
        k->setiLink(QString::fromUtf8(l.Target));
        k->SetType(QLatin1String(l.Type));
        k->setiMarkName(QString::fromUtf8(l.Mark));
        k->setiAutoOpen(l.Auto);
    }
    a.InsertPointNote(QStringLiteral("Nota simples"))->setiPointIni(99);
    a.MFWrite();
    QVERIFY(a.LastWriteOk());

    QVERIFY(QFile::copy(file, again));
    // The copy's name differs after "@" only, so both files lead to the section "Project@Ida e
    // volta ". With another base name the project's own data would not be found.
    TMarkProject b(again);
    b.MFread();
    CompareProjects(a, b);
    QCOMPARE(b.PointNoteAt(0)->LinkAt(4)->GetTypeStr(), QStringLiteral("NONE"));
    QCOMPARE(b.GetMarkGroupDefault(), QStringLiteral("Padrão"));
    // The file read back is written back unchanged.
    b.MFWrite();
    // Stronger than the comparison of entities: order, headers and empty values must match as
    // well.
    QCOMPARE(ReadBytes(again), ReadBytes(file));
}

void TestProject::deletionsInTheFile_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("mark leaves the file and every group") << "mark";
    QTest::newRow("recovered mark stays") << "markRecovered";
    QTest::newRow("group header leaves") << "group";
    QTest::newRow("link header leaves") << "link";
    QTest::newRow("note section leaves") << "note";
    QTest::newRow("link with empty display name not written") << "emptyLink";
}

void TestProject::deletionsInTheFile()
{
    QFETCH(QString, what);
    const QString file = FApp.File(QStringLiteral("Apagar @ ana.mmrk"));
    QFile::remove(file);
    // The project is saved and read again first, so each deletion has a block in the file to take
    // away.
    MakeSmallProject(file);
    {
        TMarkProject p(file);
        p.MFread();
        if (what == QLatin1String("mark")) {
            // The name is matched without letter case, and the deleted mark becomes the selected
            // one, which the next line relies on.
            p.DelMark(QStringLiteral("b"), true);
            QVERIFY(p.iMark()->isDeleted());
        } else if (what == QLatin1String("markRecovered")) {
            // Deletion is only a flag until the file is written, so taking it back before MFWrite
            // leaves no trace.
            p.DelMark(QStringLiteral("B"), true);
            p.DelMark(QStringLiteral("B"), false);
        } else if (what == QLatin1String("group")) {
            // Groups are deleted in two steps: select by name, then set the flag on the selection.
            p.GetMarkGroup(QStringLiteral("g2"));
            p.iMarkGroup()->Delete(true);
        } else if (what == QLatin1String("link")) {
            p.DelPointNoteLink(QStringLiteral("n1"), QStringLiteral("l2"), true);
            QVERIFY(p.iPointNote()->iLink()->isDeleted());
        } else if (what == QLatin1String("note")) {
            p.DelPointNote(QStringLiteral("N1"), true);
        } else if (what == QLatin1String("emptyLink")) {
            p.InsertPointNoteLink(QStringLiteral("N2"), QString())->setiLink(QStringLiteral("x"));
        }
        p.MFWrite();
        QCOMPARE(p.iCountMarks(), 3); // deleted entities stay in memory
        p.setiSave(false); // one write: it takes every listing of a deleted mark out of a group
    }
    TManager m(file, true);
    // This manager is for inspection; without this it could write the file when freed.
    m.setiSaveOnFree(false);
    const QStringList markHeaders = m.GetHeaders(kMarks);
    const QStringList n1Headers = m.GetHeaders(QStringLiteral("PointNote@N1"));
    if (what == QLatin1String("mark")) {
        // The groups stay although they listed the deleted mark; only the listings go.
        QCOMPARE(markHeaders, QStringList({"Mark@A", "Mark@C", "Grupo@G1", "Grupo@G2"}));
        QCOMPARE(Mult(m, kMarks, QStringLiteral("Grupo@G1")), QStringList({"A"}));
        QCOMPARE(Mult(m, kMarks, QStringLiteral("Grupo@G2")), QStringList({"C"})); // both listings of "B"
    } else if (what == QLatin1String("group")) {
        QCOMPARE(markHeaders, QStringList({"Mark@A", "Mark@B", "Mark@C", "Grupo@G1"}));
    } else {
        // The remaining cases leave the marks section as it was, including the order and the
        // double "B" in G2.
        QCOMPARE(markHeaders, QStringList({"Mark@A", "Mark@B", "Mark@C", "Grupo@G1", "Grupo@G2"}));
        QCOMPARE(Mult(m, kMarks, QStringLiteral("Grupo@G2")), QStringList({"B", "C", "B"}));
    }
    if (what == QLatin1String("link"))
        QCOMPARE(n1Headers, QStringList({"Info", "Link@L1"}));
    else if (what == QLatin1String("note"))
        QVERIFY(!m.GetSections().contains(QStringLiteral("PointNote@N1")));
    else
        QCOMPARE(n1Headers, QStringList({"Info", "Link@L1", "Link@L2"}));
    // N2 has no link in any of the cases. After "emptyLink" this shows that the link without a
    // display name was left out.
    QCOMPARE(m.GetHeaders(QStringLiteral("PointNote@N2")), QStringList({"Info"}));
    QCOMPARE(m.GetSections().first(), QStringLiteral("Brivo.Advertise"));
    // The advertising section comes first and the project section right after it, whatever was
    // deleted.
    QCOMPARE(m.GetSections().at(1), QStringLiteral("Project@Apagar "));
}

void TestProject::repeatCountsInTheFile_data()
{
    QTest::addColumn<int>("markCount");
    QTest::addColumn<int>("groupCount");
    QTest::newRow("once each: the file as before") << 1 << 1;
    QTest::newRow("mark three times") << 3 << 1;
    QTest::newRow("group until stopped") << 1 << 0;
    QTest::newRow("both") << 5 << 2;
}

// "Repetir" is written only when a count is not 1; it is read back, and a count set back to 1 in
// a file that has the key is written as 1. An absent key reads as 1 and is not created.
void TestProject::repeatCountsInTheFile()
{
    QFETCH(int, markCount);
    QFETCH(int, groupCount);
    const QString file = FApp.File(kWorkedName);
    QVERIFY(CopyFixture(kWorkedName, file));
    const QByteArray original = ReadBytes(file);
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        QCOMPARE(p.MarkAt(0)->iRepetir(), 1);
        QCOMPARE(p.MarkGroupAt(0)->iRepetir(), 1);
        p.MarkAt(0)->setiRepetir(markCount);
        p.MarkGroupAt(0)->setiRepetir(groupCount);
        QVERIFY(bool(p.MFWrite()));
    }
    const QStringList lines = ReadLines(file);
    const int keys = int(lines.count(QStringLiteral("<Key=Repetir>")));
    QCOMPARE(keys, int(markCount != 1) + int(groupCount != 1));
    if (markCount == 1 && groupCount == 1)
        QCOMPARE(ReadBytes(file), original);
    if (markCount != 1) {
        // Among the mark's keys, before its text.
        const int at = int(lines.indexOf(QStringLiteral("<Key=Repetir>")));
        QVERIFY(at > lines.indexOf(QStringLiteral("<Key=Duration>")));
        QCOMPARE(lines.at(at + 1), QStringLiteral("I|%1").arg(markCount));
    }
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        QCOMPARE(p.MarkAt(0)->iRepetir(), markCount);
        QCOMPARE(p.MarkGroupAt(0)->iRepetir(), groupCount);
        p.MarkAt(0)->setiRepetir(1);
        p.MarkGroupAt(0)->setiRepetir(1);
        QVERIFY(bool(p.MFWrite()));
    }
    TMarkProject back(file, TMarkProject::paReadOnly);
    back.MFread();
    QCOMPARE(back.MarkAt(0)->iRepetir(), 1);
    QCOMPARE(back.MarkGroupAt(0)->iRepetir(), 1);
}

void TestProject::trackOfInsertedMark()
{
    const QString file = FApp.File(QStringLiteral("Faixas @ ana.mmrk"));
    QFile::remove(file);
    {
        TMarkProject p(file);
        // The new mark's track is the number of marks there were before it: 0, 1, 2.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.InsertMark(QStringLiteral("M%1").arg(i))->iTrack(), i);
        p.MarkAt(0)->setiTrack(7); // a loaded mark keeps its stored number
    }
    TMarkProject p(file);
    p.MFread();
    QCOMPARE(p.MarkAt(0)->iTrack(), 7);
    QCOMPARE(p.MarkAt(1)->iTrack(), 1);
    TMark *m = p.InsertMark(QStringLiteral("Nova"));
    // The count of marks, 3, decides the number; the 7 stored on the first mark does not push it
    // to 8.
    QCOMPARE(m->iTrack(), 3);
    // Inserting also selects the new mark.
    QCOMPARE(p.iMarkIndex(), 3);
    QCOMPARE(p.iMark(), m);
}

// Rows name the kind of lookup, its argument and the index expected afterwards. Where a lookup
// misses, the expected index is the one selected beforehand, since a miss must not move the
// selection.
void TestProject::selection_data()
{
    // Marks "Abertura", "Meio", "abertura"; groups "G", "g"; note "N" with links "X", "x", "Y".
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("arg");
    // index selected afterwards; selected before: mark 1 ("Meio"), group 0, link 2 ("Y")
    QTest::addColumn<int>("expected");
    // "Abertura" and "abertura" both match, at 0 and 2, and the later one wins.
    QTest::newRow("mark by name: last match, case ignored") << "mark" << "ABERTURA" << 2;
    QTest::newRow("mark by name: single") << "mark" << "MEIO" << 1;
    QTest::newRow("mark miss keeps selection") << "mark" << "nada" << 1;
    QTest::newRow("mark empty name misses") << "mark" << "" << 1;
    QTest::newRow("mark index") << "markIndex" << "0" << 0;
    // With three marks the valid indexes are 0 to 2, so 3 is the first one out of range.
    QTest::newRow("mark index = count keeps") << "markIndex" << "3" << 1;
    QTest::newRow("mark index -1 keeps") << "markIndex" << "-1" << 1;
    QTest::newRow("group by name: last match") << "group" << "G" << 1;
    QTest::newRow("group miss keeps") << "group" << "H" << 0;
    QTest::newRow("group index") << "groupIndex" << "1" << 1;
    QTest::newRow("group index = count keeps") << "groupIndex" << "2" << 0;
    // Links "X" and "x" are at 0 and 1; a lookup through the project gives 1.
    QTest::newRow("note link: project takes the last") << "noteLink" << "X" << 1;
    QTest::newRow("note link miss keeps") << "noteLink" << "Z" << 2;
    QTest::newRow("note link index") << "noteLinkIndex" << "0" << 0;
    QTest::newRow("note link index = count keeps") << "noteLinkIndex" << "3" << 2;
    // The same two links, asked of the note itself, give 0. The two lookups differ on purpose in
    // this table, so one cannot simply stand in for the other.
    QTest::newRow("note: GetLink takes the first") << "linkFirst" << "x" << 0;
    QTest::newRow("note: GetLink miss keeps") << "linkFirst" << "w" << 2;
    QTest::newRow("note: GetLink index = count keeps") << "linkIndex" << "3" << 2;
}

void TestProject::selection()
{
    QFETCH(QString, op);
    QFETCH(QString, arg);
    QFETCH(int, expected);
    TMarkProject p(FApp.File(QStringLiteral("Sel @ ana.mmrk")), TMarkProject::paReadOnly);
    p.InsertMark(QStringLiteral("Abertura"));
    p.InsertMark(QStringLiteral("Meio"));
    p.InsertMark(QStringLiteral("abertura"));
    p.InsertMarkGroup(QStringLiteral("G"));
    p.InsertMarkGroup(QStringLiteral("g"));
    p.InsertPointNote(QStringLiteral("N"));
    for (const char *l : {"X", "x", "Y"})
        p.InsertPointNoteLink(QStringLiteral("N"), QLatin1String(l));
    // Inserting selected the last entity of each kind, so the starting point is set here: mark 1,
    // group 0, link 2. Rows that expect a miss depend on these numbers.
    p.GetMark(1);
    p.GetMarkGroup(0);
    p.iPointNote()->GetLink(2);
    TMark *before = p.iMark();

    if (op == QLatin1String("mark")) {
        p.GetMark(arg);
        QCOMPARE(p.iMarkIndex(), expected);
        QCOMPARE(p.iMark(), p.MarkAt(expected));
        // Mark 1 was selected before, so in these rows the very same object must still be
        // selected.
        if (expected == 1)
            QCOMPARE(p.iMark(), before);
    } else if (op == QLatin1String("markIndex")) {
        p.GetMark(arg.toInt());
        QCOMPARE(p.iMarkIndex(), expected);
        QCOMPARE(p.iMark(), p.MarkAt(expected));
    } else if (op == QLatin1String("group")) {
        p.GetMarkGroup(arg);
        QCOMPARE(p.iMarkGroupIndex(), expected);
        QCOMPARE(p.iMarkGroup(), p.MarkGroupAt(expected));
    } else if (op == QLatin1String("groupIndex")) {
        p.GetMarkGroup(arg.toInt());
        QCOMPARE(p.iMarkGroupIndex(), expected);
    } else if (op == QLatin1String("noteLink")) {
        // The note is named in lower case, so its own lookup is exercised along with the link's.
        p.GetPointNoteLink(QStringLiteral("n"), arg);
        QCOMPARE(p.iPointNote()->iLinkIndex(), expected);
        QCOMPARE(p.iPointNote()->iLink(), p.iPointNote()->LinkAt(expected));
    } else if (op == QLatin1String("noteLinkIndex")) {
        p.GetPointNoteLink(QStringLiteral("N"), arg.toInt());
        QCOMPARE(p.iPointNote()->iLinkIndex(), expected);
    } else if (op == QLatin1String("linkFirst")) {
        p.iPointNote()->GetLink(arg);
        QCOMPARE(p.iPointNote()->iLinkIndex(), expected);
        QCOMPARE(p.iPointNote()->iLink(), p.iPointNote()->LinkAt(expected));
    } else if (op == QLatin1String("linkIndex")) {
        p.iPointNote()->GetLink(arg.toInt());
        QCOMPARE(p.iPointNote()->iLinkIndex(), expected);
    }
}

// The hash indexes against a plain scan of the lists, through random inserts and renames.
void TestProject::nameIndexFollowsInsertsAndRenames()
{
    // Read-only, so the thousands of entities made here are not written when the project is freed.
    TMarkProject p(FApp.File(QStringLiteral("Indice @ ana.mmrk")), TMarkProject::paReadOnly);
    TPointNote *note = p.InsertPointNote(QStringLiteral("Nota"));
    // A fixed seed repeats the same sequence on each run, so a failing step can be reproduced.
    QRandomGenerator rng(20240611);
    // A small pool with pairs that differ in letter case, accented ones among them, makes names
    // collide often. Renames then free a name, take over another's, or change nothing but the
    // case.
    const QStringList pool = {"a", "A", "b", "B", "ação", "AÇÃO", "c", "dd", "Dd", ""};
    auto name = [&] { return pool.at(int(rng.bounded(int(pool.size())))); };
    // Marks: the scan runs to the end, so the last match wins.
    auto lastByScan = [&](const QString &aName) {
        int found = -1;
        for (int i = 0; i < p.iCountMarks(); ++i)
            if (p.MarkAt(i)->iNome().compare(aName, Qt::CaseInsensitive) == 0)
                found = i;
        return found;
    };
    // Links: the scan stops at the first match, the opposite rule to the marks.
    auto firstLinkByScan = [&](const QString &aName) {
        for (int i = 0; i < note->iLinkCount(); ++i)
            if (note->LinkAt(i)->iNomeExibicao().compare(aName, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    for (int step = 0; step < 3000; ++step) {
        const int action = int(rng.bounded(4));
        // With no mark yet there is nothing to rename, so the step inserts one; the links below do
        // likewise.
        if (action == 0 || p.iCountMarks() == 0) {
            p.InsertMark(name());
        } else if (action == 1) {
            p.MarkAt(int(rng.bounded(p.iCountMarks())))->setiNome(name());
        } else if (action == 2 || note->iLinkCount() == 0) {
            note->LinkCreate(name());
        } else {
            note->LinkAt(int(rng.bounded(note->iLinkCount())))->setiNomeExibicao(name());
        }
        const QString probe = name();
        // Selecting index 0 first gives a miss a known outcome: the selection stays at 0, which is
        // what the comparison expects when the scan returns -1.
        p.GetMark(0);
        const int want = lastByScan(probe);
        p.GetMark(probe);
        QCOMPARE(p.iMarkIndex(), want < 0 ? 0 : want);
        // The same reset for the links, as their selection is kept by the note and not by the
        // project.
        note->GetLink(0);
        const int wantLink = firstLinkByScan(probe);
        note->GetLink(probe);
        QCOMPARE(note->iLinkIndex(), wantLink < 0 ? 0 : wantLink);
    }
    // After Clear the note's index is empty too.
    note->Clear();
    QVERIFY(!note->GetLink(QStringLiteral("a")));
    note->LinkCreate(QStringLiteral("a"));
    QVERIFY(note->GetLink(QStringLiteral("A")));
    // Numbering starts again at 0 once the links have been cleared.
    QCOMPARE(note->iLinkIndex(), 0);
}

// Each row gives a number of groups G0, G1 and so on, the names made default in order, and what is
// reported and selected at the end.
void TestProject::groupDefault_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<QStringList>("setDefaults"); // SetMarkGroupDefault calls, in order
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selectedAfter"); // after GetMarkGroupDefault; -1: none selected
    QTest::newRow("no groups") << 0 << QStringList() << "None" << -1;
    // With no default to find, the selection stays on G2, where the last insertion left it.
    QTest::newRow("none default: last selected") << 3 << QStringList() << "None" << 2;
    QTest::newRow("one default") << 3 << QStringList({"g1"}) << "G1" << 1;
    // G0 loses the flag when G2 receives it.
    QTest::newRow("second call moves it") << 3 << QStringList({"G0", "G2"}) << "G2" << 2;
    // "nada" names no group, so the selection remains on G0 from the call before, and that group
    // is made the default again.
    QTest::newRow("miss acts on the selected group") << 3 << QStringList({"G0", "nada"}) << "G0" << 0;
}

void TestProject::groupDefault()
{
    QFETCH(int, groups);
    QFETCH(QStringList, setDefaults);
    QFETCH(QString, expected);
    QFETCH(int, selectedAfter);
    TMarkProject p(FApp.File(QStringLiteral("Grupos @ ana.mmrk")), TMarkProject::paReadOnly);
    for (int i = 0; i < groups; ++i)
        p.InsertMarkGroup(QStringLiteral("G%1").arg(i));
    for (const QString &name : setDefaults)
        p.SetMarkGroupDefault(name);
    // Counts the flags directly, as the name alone would not reveal a second group still marked as
    // default.
    int defaults = 0;
    for (int i = 0; i < groups; ++i)
        defaults += p.MarkGroupAt(i)->iDefault() ? 1 : 0;
    QCOMPARE(defaults, setDefaults.isEmpty() ? 0 : 1);
    // Answers with the text "None" when no group is the default, so callers get a word and not an
    // empty name.
    QCOMPARE(p.GetMarkGroupDefault(), expected);
    if (selectedAfter < 0)
        QVERIFY(!p.iMarkGroup());
    else
        QCOMPARE(p.iMarkGroup(), p.MarkGroupAt(selectedAfter));
}

void TestProject::removeMark_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first member") << QStringList({"A", "B", "C"}) << "A" << QStringList({"B", "C"});
    QTest::newRow("last member, case ignored") << QStringList({"A", "B", "C"}) << "c" << QStringList({"A", "B"});
    QTest::newRow("absent") << QStringList({"A", "B"}) << "Z" << QStringList({"A", "B"});
    // One call removes one listing: "B, A, B" becomes "A, B". Writing a project with a deleted
    // mark is different and takes out each listing of it.
    QTest::newRow("listed twice: first only") << QStringList({"B", "A", "B"}) << "B" << QStringList({"A", "B"});
    QTest::newRow("empty list") << QStringList() << "A" << QStringList();
}

void TestProject::removeMark()
{
    QFETCH(QStringList, members);
    QFETCH(QString, name);
    QFETCH(QStringList, expected);
    // A group works without a project, since its members are plain names.
    TMarkGroup g(QStringLiteral("G"));
    g.PutMarks(members);
    g.RemoveMark(name);
    QCOMPARE(g.iMarks(), expected);
}

void TestProject::setType_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("word");
    QTest::newRow("new link") << QStringList() << int(pnltNone) << "NONE";
    QTest::newRow("url") << QStringList({"URL"}) << int(pnltURL) << "URL";
    QTest::newRow("file lower case") << QStringList({"file"}) << int(pnltFile) << "FILE";
    QTest::newRow("mark") << QStringList({"Mark"}) << int(pnltMarca) << "MARK";
    // "video" is no known word, so the type set before it stays.
    QTest::newRow("folder then unknown keeps folder") << QStringList({"folder", "video"}) << int(pnltFolder) << "FOLDER";
    // "NONE" is what GetTypeStr returns for a link without a type, but as input it does not reset
    // one.
    QTest::newRow("NONE leaves the type") << QStringList({"URL", "NONE"}) << int(pnltURL) << "URL";
    QTest::newRow("empty leaves the type") << QStringList({"MARK", ""}) << int(pnltMarca) << "MARK";
}

void TestProject::setType()
{
    QFETCH(QStringList, words);
    QFETCH(int, expected);
    QFETCH(QString, word);
    TPointNoteLink l;
    // The words are applied to one link in turn, so a row can check what a later word does to an
    // earlier type.
    for (const QString &w : words)
        l.SetType(w);
    QCOMPARE(int(l.iType()), expected);
    QCOMPARE(l.GetTypeStr(), word);
}

void TestProject::markClearAndRecovery()
{
    TMark m(QStringLiteral("Abertura"));
    QCOMPARE(m.iTrack(), 0);
    QVERIFY(!m.isDeleted() && !m.isShowing());
    m.setiTrack(4);
    m.setiPointIni(10);
    m.setiPointFim(20);
    m.setiTimeIni(QStringLiteral("00:00:00"));
    m.putText({QStringLiteral("um"), QStringLiteral("dois")});
    // Delete sets a flag and leaves the contents alone, which is what makes the recovery below
    // possible.
    m.Delete(true);
    QVERIFY(m.isDeleted() && m.iDeleted());
    m.Delete(false);
    QVERIFY(!m.isDeleted());
    QCOMPARE(m.iPointFim(), 20);
    QCOMPARE(m.iText(), QStringList({"um", "dois"}));
    // Both flags are set before Clear so that the last check can tell whether it touches them.
    m.setisShowing(true);
    m.Delete(true);
    // Empties points, times and text, but keeps the name, the track and both flags, so the mark
    // keeps its identity and its place.
    m.Clear();
    QCOMPARE(m.iPointIni(), 0);
    QCOMPARE(m.iPointFim(), 0);
    QVERIFY(m.iTimeIni().isEmpty() && m.iText().isEmpty());
    QCOMPARE(m.iNome(), QStringLiteral("Abertura"));
    QCOMPARE(m.iTrack(), 4);
    QVERIFY(m.isDeleted() && m.isShowing());
}

void TestProject::noteClearAndLinks()
{
    TPointNote n(QStringLiteral("Nota"));
    QCOMPARE(n.Section(), QStringLiteral("PointNote@Nota"));
    QCOMPARE(n.iLinkCount(), 0);
    QVERIFY(!n.iLink());
    n.AddLink(QStringLiteral("nada")); // has no effect
    QCOMPARE(n.iLinkCount(), 0);
    for (const char *name : {"A", "B", "C"}) {
        TPointNoteLink *l = n.LinkCreate(QLatin1String(name));
        // Creating a link selects it.
        QCOMPARE(n.iLink(), l);
    }
    QCOMPARE(n.iLinkIndex(), 2);
    // Three links make 3 out of range: the call returns null while the selection stays on link 2.
    QVERIFY(!n.GetLink(3));
    QCOMPARE(n.iLinkIndex(), 2);
    // Selects the link and flags it; the link keeps its index, as the next checks show.
    n.DelLink(QStringLiteral("b"), true);
    QCOMPARE(n.iLinkIndex(), 1);
    QVERIFY(n.LinkAt(1)->isDeleted());
    n.RenameTO(QStringLiteral("Outra"));
    QCOMPARE(n.iName(), QStringLiteral("Outra"));
    // Renaming changes the name alone. The section was fixed when the note was created and still
    // carries the old name.
    QCOMPARE(n.Section(), QStringLiteral("PointNote@Nota"));
    n.setiPointIni(5);
    n.putText({QStringLiteral("x")});
    // Unlike a mark's Clear this also drops the children: the links go and the selection is back
    // to 0 with nothing selected. The new name stays.
    n.Clear();
    QCOMPARE(n.iLinkCount(), 0);
    QCOMPARE(n.iLinkIndex(), 0);
    QVERIFY(!n.iLink());
    QCOMPARE(n.iName(), QStringLiteral("Outra"));
    QCOMPARE(n.iPointIni(), 0);
    QVERIFY(n.iText().isEmpty());
}

void TestProject::jump_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("withHandler");
    QTest::addColumn<QString>("program");   // StartProgram's program; empty: none
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("opened");    // OpenTarget's target; empty: none
    QTest::addColumn<QString>("handled");   // what a handler received; empty: not called
    QTest::newRow("URL opens the address") << "URL" << "https://exemplo.com/x?a=1&b=2" << false << "" << ""
                                           << "https://exemplo.com/x?a=1&b=2" << "";
    // A file opens as a document (the desktop shell refuses one that is a program), never started.
    QTest::newRow("FILE opens as a document") << "FILE" << "/home/ana/Docs/cifra 1.pdf" << false << "" << ""
                                              << "/home/ana/Docs/cifra 1.pdf" << "";
    QTest::newRow("FILE with a leading dash") << "FILE" << "/tmp/-rf" << false << "" << "" << "/tmp/-rf" << "";
    QTest::newRow("MARK without handler") << "MARK" << "/v/Outro @ ana.mmrk" << false << "" << "" << "" << "";
    QTest::newRow("MARK with handler") << "MARK" << "/v/Outro @ ana.mmrk" << true << "" << "" << ""
                                       << "/v/Outro @ ana.mmrk|Abertura";
    QTest::newRow("FOLDER without handler") << "FOLDER" << "/fotos" << false << "" << "" << "" << "";
    QTest::newRow("FOLDER with handler") << "FOLDER" << "/fotos" << true << "" << "" << "" << "/fotos";
    QTest::newRow("NONE does nothing") << "NONE" << "/x" << true << "" << "" << "" << "";
}

void TestProject::jump()
{
    QFETCH(QString, type);
    QFETCH(QString, target);
    QFETCH(bool, withHandler);
    QFETCH(QString, program);
    QFETCH(QString, folder);
    QFETCH(QString, opened);
    QFETCH(QString, handled);
    // Stands ready before the jump so that the program and target calls are recorded in it.
    TRecordingShell shell;
    TPointNote n(QStringLiteral("N"));
    TPointNoteLink *l = n.LinkCreate(QStringLiteral("L"));
    l->SetType(type);
    l->setiLink(target);
    l->setiMarkName(QStringLiteral("Abertura"));
    QString got;
    if (withHandler) {
        // Link and mark name are joined with a bar, so one column can check both arguments.
        l->setiOnDelegaMarca([&got](const QString &aLink, const QString &aMarca) { got = aLink + u'|' + aMarca; });
        l->setiOnDelegaFolder([&got](const QString &aFolder) { got = aFolder; });
    }
    // The link is called "L"; the lower-case name shows that the jump finds it without regard to
    // case.
    n.JumpLink(QStringLiteral("l"));
    QCOMPARE(got, handled);
    // No start was expected, so the list of calls has to be empty, and there is no first call to
    // look at below.
    if (program.isEmpty() && opened.isEmpty()) {
        QCOMPARE(shell.Calls.size(), 0);
        return;
    }
    QCOMPARE(shell.Calls.size(), 1);
    const TRecordingShell::TCall &c = shell.Calls.first();
    if (!opened.isEmpty()) {
        // An opened target leaves Program empty, which tells it apart from a started program.
        QVERIFY(c.Program.isEmpty());
        QCOMPARE(c.Target, opened);
    } else {
        QCOMPARE(c.Program, program);
        QCOMPARE(c.Arguments, QStringList());
        QCOMPARE(c.Folder, folder);
    }
}

// The section comes from the file name without its folder, cut at the first dot or "@", whichever
// comes first; blanks are kept.
void TestProject::sectionAndFileNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("blank before @ stays") << "/v/Aula1 @ usuario.mmrk" << "Project@Aula1 " << "Aula1 @ usuario.mmrk";
    // The dot comes before "@", so "Meu.Filme @ usuario" shrinks to "Meu", while the file name
    // itself stays whole.
    QTest::newRow("dot in the base name") << "/v/Meu.Filme @ usuario.mmrk" << "Project@Meu" << "Meu.Filme @ usuario.mmrk";
    // Dots and "@" in the folders play no part, because the folder is removed before the cut.
    QTest::newRow("dots and @ in folders") << "/a.b/c@d/Aula 2 @ ana.mmrk" << "Project@Aula 2 " << "Aula 2 @ ana.mmrk";
    QTest::newRow("no @") << "/v/SemDono.mmrk" << "Project@SemDono" << "SemDono.mmrk";
    QTest::newRow("no folder") << "Solto @ ana.mmrk" << "Project@Solto " << "Solto @ ana.mmrk";
}

void TestProject::sectionAndFileNames()
{
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, fileName);
    QCOMPARE(TMarkProject::ProjectSectionFor(file), section);
    TMarkProject p(FApp.File(QStringLiteral("nada/")) + file); // folder absent: empty document
    // Nothing should be written to the absent folder when p is freed.
    p.setiSave(false);
    QCOMPARE(p.GetMarkFileName(), fileName);
}

void TestProject::nameLists()
{
    TMarkProject p(FApp.File(QStringLiteral("Listas @ ana.mmrk")), TMarkProject::paReadOnly);
    QVERIFY(!p.InsertPointNoteLink(QStringLiteral("N0"), QStringLiteral("L"))); // no note yet
    for (const char *m : {"A", "B", "C"})
        p.InsertMark(QLatin1String(m));
    for (const char *g : {"G1", "G2"})
        p.InsertMarkGroup(QLatin1String(g));
    for (int i = 0; i < 3; ++i) {
        TPointNote *n = p.InsertPointNote(QStringLiteral("N%1").arg(i));
        n->setiPointIni(i * 10);
        n->setiPointFim(i * 10 + 5);
    }
    // A mark, a group and a note are flagged as deleted in turn, each with live neighbours, so the
    // lists must skip them without losing the order.
    p.DelMark(QStringLiteral("B"), true);
    p.GetMarkGroup(QStringLiteral("G1"));
    p.iMarkGroup()->Delete(true);
    p.DelPointNote(QStringLiteral("N1"), true);
    // The Get calls rebuild the lists that the accessors below return; without them the lists
    // would not reflect the deletions just made.
    p.GetMarcas();
    p.GetGroups();
    p.GetPointNotes();
    p.GetPointNotesIniFim();
    QCOMPARE(p.iMarcas(), QStringList({"A", "C"}));
    QCOMPARE(p.iGrupos(), QStringList({"G2"}));
    QCOMPARE(p.iPointNotesList(), QStringList({"N0", "N2"}));
    // The points are kept as text and in step with the note names: N1's 10 and 15 are gone
    // together with "N1".
    QCOMPARE(p.iPNInis(), QStringList({"0", "20"}));
    QCOMPARE(p.iFins(), QStringList({"5", "25"}));
    // The counts still include the deleted entities, so they may be larger than the lists and must
    // not be used to index them.
    QCOMPARE(p.iCountMarks(), 3);
    QCOMPARE(p.iCountNotes(), 3);
}

void TestProject::badInputLoadsAndSurvives()
{
    const QString name = QStringLiteral("Estranho @ ana.mmrk");
    const QString file = FApp.File(name);
    QVERIFY(CopyFixture(name, file));
    // Kept as lines, since the comparison afterwards allows new lines between the old ones.
    const QStringList before = ReadLines(file);
    {
        TMarkProject p(file);
        p.MFread();
        QCOMPARE(p.iMediaFileName(), QStringLiteral("Estranho "));
        // Marks: the header without "Track" and the one whose "Track" is text read as track 0.
        QCOMPARE(p.iCountMarks(), 3);
        QCOMPARE(p.MarkAt(0)->iNome(), QStringLiteral("SemTrack"));
        QCOMPARE(p.MarkAt(0)->iTrack(), 0);
        QCOMPARE(p.MarkAt(0)->iPointFim(), 2000);
        QCOMPARE(p.MarkAt(1)->iNome(), QStringLiteral("Dois"));
        QCOMPARE(p.MarkAt(1)->iTrack(), 5);
        QCOMPARE(p.MarkAt(2)->iNome(), QStringLiteral("Texto"));
        QCOMPARE(p.MarkAt(2)->iTrack(), 0);
        QCOMPARE(p.MarkAt(2)->iPointIni(), 3000);
        // The group keeps a member the project lacks.
        QCOMPARE(p.iCountGroups(), 1);
        // Reading does not check members against the marks, so "Fantasma" stays and is written
        // back too.
        QCOMPARE(p.MarkGroupAt(0)->iMarks(), QStringList({"SemTrack", "Fantasma", "Dois"}));
        QCOMPARE(p.GetMarkGroupDefault(), QStringLiteral("None"));
        // Notes: one without "Info", named by its section; a link whose "Nome" is "none" skipped.
        QCOMPARE(p.iCountNotes(), 2);
        const TPointNote *n = p.PointNoteAt(0);
        // With no "Info" header to supply a name, the part of the section name after "PointNote@"
        // is used.
        QCOMPARE(n->iName(), QStringLiteral("SemInfo"));
        QCOMPARE(n->iPointIni(), 0);
        QCOMPARE(n->iPointFim(), 0);
        QVERIFY(n->iTimeIni().isEmpty() && n->iText().isEmpty());
        QCOMPARE(n->iLinkCount(), 1);
        QCOMPARE(n->LinkAt(0)->iNomeExibicao(), QStringLiteral("L1"));
        QCOMPARE(n->LinkAt(0)->iType(), pnltFile);
        QVERIFY(n->LinkAt(0)->iAutoOpen());
        QCOMPARE(p.PointNoteAt(1)->iName(), QStringLiteral("Nota dois"));
        QCOMPARE(p.PointNoteAt(1)->iText(), QStringList({"texto"}));
        QCOMPARE(p.PointNoteAt(1)->iLinkCount(), 0);
        QCOMPARE(p.iMarcas(), QStringList({"SemTrack", "Dois", "Texto"}));
        // Written explicitly so that the result can be checked while p exists; freeing it writes
        // once more.
        p.MFWrite();
        QVERIFY(p.LastWriteOk());
    }
    const QStringList after = ReadLines(file);
    // Nothing unknown was dropped: every line of the old file is still there, in the same order.
    int at = 0;
    for (const QString &line : before) {
        // Each search starts after the previous hit, so a line that moved up is reported and
        // repeated lines are matched one by one.
        const int found = int(after.indexOf(line, at));
        if (found < 0 && line == QLatin1String("S|sete"))
            continue; // the text "Track" takes the number written for the mark
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("lost or moved: ") + line));
        at = found + 1;
    }
    TManager m(file, true);
    m.setiSaveOnFree(false);
    // Sections the project does not know, "Extra@Coisas" and "Vazia", keep their places among its
    // own.
    QCOMPARE(m.GetSections(), QStringList({"Brivo.Advertise", "Extra@Coisas", "Project@Estranho ", kMarks,
                                           "PointNote@SemInfo", "PointNote@Nota dois", "Vazia"}));
    QCOMPARE(m.GetHeaders(kMarks), QStringList({"Mark@SemTrack", "Outro@Coisa", "Mark@Dois", "Mark@Texto", "Grupo@G1"}));
    QCOMPARE(m.ReadStr(QStringLiteral("Project@Estranho "), QStringLiteral("Avaliacao"), QString()), QStringLiteral("5"));
    QCOMPARE(m.ReadStr(kMarks, QStringLiteral("Cor"), QString(), QStringLiteral("Outro@Coisa")), QStringLiteral("azul"));
    // The mark without "Track" now holds it, with 0, after its own keys.
    const TCommon &semTrack = m.MySections().SectionExists(kMarks)->HeaderExists(QStringLiteral("Mark@SemTrack"))->Elements();
    QCOMPARE(semTrack.Keys().front().Key(), QStringLiteral("Nome"));
    // The default of -1 tells a stored 0 from a key that is still missing.
    QCOMPARE(m.ReadInt(kMarks, QStringLiteral("Track"), -1, QStringLiteral("Mark@SemTrack")), 0);
    QCOMPARE(m.ReadStr(kMarks, QStringLiteral("Track"), QString(), QStringLiteral("Mark@Texto")), QStringLiteral("0"));
    QCOMPARE(Mult(m, kMarks, QStringLiteral("Grupo@G1")), QStringList({"SemTrack", "Fantasma", "Dois"}));
    // The "Info" header is new, so it comes after the links that were already there.
    QCOMPARE(m.GetHeaders(QStringLiteral("PointNote@SemInfo")), QStringList({"Link@L1", "Link@Nulo", "Info"}));
    QCOMPARE(m.ReadStr(QStringLiteral("PointNote@SemInfo"), QStringLiteral("Nome"), QString(), QStringLiteral("Info")),
             QStringLiteral("SemInfo"));
    // The link named "none" was skipped when reading, yet its block is not treated as deleted and
    // keeps its target.
    QCOMPARE(m.ReadStr(QStringLiteral("PointNote@SemInfo"), QStringLiteral("Link"), QString(), QStringLiteral("Link@Nulo")),
             QStringLiteral("/tmp/nulo"));
    QCOMPARE(m.ReadStr(QStringLiteral("PointNote@Nota dois"), QStringLiteral("Cor"), QString(), QStringLiteral("Info")),
             QStringLiteral("verde"));
}

void TestProject::renamedEntityKeepsOldBlock()
{
    const QString file = FApp.File(QStringLiteral("Renomear @ ana.mmrk"));
    QFile::remove(file);
    MakeSmallProject(file);
    {
        TMarkProject p(file);
        p.MFread();
        p.GetMark(QStringLiteral("A"));
        p.iMark()->setiNome(QStringLiteral("Novo"));
        // The lookup by the new name already works before any write, in lower case as well.
        QVERIFY(p.GetMark(QStringLiteral("novo")));
        const int before = p.iMarkIndex();
        // Moves the selection away from the renamed mark at 0, so the failed lookup of "A" can be
        // seen to leave it at 1.
        p.GetMark(1);
        QVERIFY(!p.GetMark(QStringLiteral("A")));
        QCOMPARE(p.iMarkIndex(), 1);
        QCOMPARE(before, 0);
    }
    TManager m(file, true);
    m.setiSaveOnFree(false);
    // Blocks are found by name when writing, so "Novo" gets a new one at the end. "Mark@A"
    // remains, because just the entities flagged as deleted are taken out.
    QCOMPARE(m.GetHeaders(kMarks), QStringList({"Mark@A", "Mark@B", "Mark@C", "Grupo@G1", "Grupo@G2", "Mark@Novo"}));
}

// A file that holds marks, groups, notes and links whose names differ only in letter case (the
// store compares names without case, so each pair would share one block): every entity is read
// with its own fields, the later ones under " (2)", " (3)"; the groups follow their marks; the
// repairs are listed; a save writes the new names and the next read repairs nothing.
void TestProject::caseVariantNamesKeptApart()
{
    const QString file = FApp.File(QStringLiteral("Casos @ ana.mmrk"));
    QVERIFY(CopyFixture(QStringLiteral("case-variants.mmrk"), file));
    auto check = [&](const TMarkProject &p) {
        QCOMPARE(p.iCountMarks(), 3);
        const QStringList marks{QStringLiteral("Abertura"), QStringLiteral("ABERTURA (2)"), QStringLiteral("abertura (3)")};
        const QStringList texts{QStringLiteral("primeira"), QStringLiteral("segunda"), QStringLiteral("terceira")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(p.MarkAt(i)->iNome(), marks[i]);
            QCOMPARE(p.MarkAt(i)->iPointIni(), 1000 * (i + 1));
            QCOMPARE(p.MarkAt(i)->iText(), QStringList{texts[i]});
        }
        QCOMPARE(p.iCountGroups(), 2);
        QCOMPARE(p.MarkGroupAt(0)->iName(), QStringLiteral("Grp"));
        QCOMPARE(p.MarkGroupAt(0)->iMarks(), marks.mid(0, 2));
        QCOMPARE(p.MarkGroupAt(1)->iName(), QStringLiteral("GRP (2)"));
        QCOMPARE(p.MarkGroupAt(1)->iMarks(), marks.mid(2));
        QCOMPARE(p.iCountNotes(), 2);
        QCOMPARE(p.PointNoteAt(0)->iName(), QStringLiteral("Nota"));
        QCOMPARE(p.PointNoteAt(0)->iPointIni(), 500);
        QCOMPARE(p.PointNoteAt(1)->iName(), QStringLiteral("NOTA (2)"));
        QCOMPARE(p.PointNoteAt(1)->iPointIni(), 700);
        const TPointNote *n = p.PointNoteAt(0);
        QCOMPARE(n->iLinkCount(), 2);
        QCOMPARE(n->LinkAt(0)->iNomeExibicao(), QStringLiteral("L"));
        QCOMPARE(n->LinkAt(0)->iLink(), QStringLiteral("https://a.example/"));
        QCOMPARE(n->LinkAt(1)->iNomeExibicao(), QStringLiteral("l (2)"));
        QCOMPARE(n->LinkAt(1)->iLink(), QStringLiteral("https://b.example/"));
    };
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        check(p);
        QStringList repairs;
        for (const TNameRepair &r : p.NameRepairs())
            repairs << QStringLiteral("%1 %2 %3>%4").arg(int(r.Kind)).arg(r.Note, r.OldName, r.NewName);
        QCOMPARE(repairs, (QStringList{"0  ABERTURA>ABERTURA (2)", "0  abertura>abertura (3)", "1  GRP>GRP (2)",
                                       "3 Nota l>l (2)", "2  NOTA>NOTA (2)"}));
        QVERIFY(p.MFWrite());
        QVERIFY(p.NameRepairs().isEmpty());
    }
    TMarkProject again(file, TMarkProject::paReadOnly);
    again.MFread();
    check(again);
    QVERIFY(again.NameRepairs().isEmpty());
}

void TestProject::destroyWritesUnlessTold()
{
    const QString file = FApp.File(QStringLiteral("Liberar @ ana.mmrk"));
    QFile::remove(file);
    {
        TMarkProject p(file);
        // Saving on free is the default, so the mark below reaches the file without any call to
        // MFWrite.
        QVERIFY(p.iSave());
        p.InsertMark(QStringLiteral("A"));
    }
    QVERIFY(ReadLines(file).contains(QStringLiteral("<Header=Mark@A>")));
    const QByteArray saved = ReadBytes(file);
    {
        TMarkProject p(file);
        p.MFread();
        p.InsertMark(QStringLiteral("B"));
        // Two switches control the destructor: iSave writes the entities into the document, and
        // the document's own save-on-free writes the file. Both are turned off here so that the
        // bytes stay the same.
        p.setiSave(false);
        p.iMarkFile()->setiSaveOnFree(false);
    }
    QCOMPARE(ReadBytes(file), saved);
    {
        // MFFree saves the document as it stands; without iSave the entities are not written.
        TMarkProject p(file);
        p.setiSave(false);
        p.InsertMark(QStringLiteral("C"));
        // Goes straight into the document, past the entities, so it is saved even with iSave off.
        p.iMarkFile()->WriteStr(QStringLiteral("Extra"), QStringLiteral("k"), QStringLiteral("v"));
        p.MFFree();
        // After MFFree the project has no document, so callers have to test this pointer before
        // using it.
        QVERIFY(!p.iMarkFile());
        p.MFWrite(); // no document: nothing happens
    }
    const QStringList lines = ReadLines(file);
    QVERIFY(lines.contains(QStringLiteral("<Section=Extra>")));
    QVERIFY(!lines.contains(QStringLiteral("<Header=Mark@C>")));
}

void TestProject::destroyLogsFailedWrite()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Trava @ ana.mmrk"));
    // Has to run before the fault is switched on, as it needs a write that works.
    MakeSmallProject(file);
    const QByteArray saved = ReadBytes(file);
    // A full disk, through the atomic-write helper's fault-injection point (the same as root and
    // as a user).
    SetSaveFaultForTesting(ENOSPC, 0);
    // A failing check returns from the test early. The destructor still clears the fault then,
    // which would otherwise spoil the saves of the tests that follow.
    struct TFaultOff {
        ~TFaultOff() { SetSaveFaultForTesting(0); }
    } off;
    // A known text in the log, so the check after the block proves that the destructor replaced
    // it.
    MyException().SetiLogString(QStringLiteral("antes"));
    {
        TMarkProject p(file);
        p.MFread();
        p.InsertMark(QStringLiteral("Nova"));
        // The explicit write reports its error through the result; the log text checked below is
        // the one left by the destructor.
        const TSaveResult r = p.MFWrite();
        QVERIFY(!p.LastWriteOk());
        QVERIFY2(r.Error().contains(QStringLiteral("No space left on device")), qPrintable(r.Error()));
    } // must not throw
    QCOMPARE(MyException().iLogString(), QStringLiteral("MarkProject - Destroy - erro ao Escrever"));
    // The failed writes must leave the earlier contents complete, with no half-written file.
    QCOMPARE(ReadBytes(file), saved);
}

void TestProject::unreadableFileNeverOverwritten()
{
    // A folder in place of the mark file cannot be read; the project stays empty and writes
    // nothing, and freeing it reports the write it did not make.
    const QString file = FApp.File(QStringLiteral("Pasta @ ana.mmrk"));
    // A folder fails to open as a file for root too, where a file without read permission would
    // still be readable.
    QDir().mkpath(file);
    MyException().SetiLogString(QStringLiteral("antes"));
    {
        TMarkProject p(file);
        // Known right after construction, before MFread is called.
        QVERIFY(p.LoadFailed());
        p.MFread();
        QCOMPARE(p.iCountMarks(), 0);
        // Gives the project something to lose; the insertion works in memory, and it is the write
        // that is refused.
        p.InsertMark(QStringLiteral("A"));
        p.MFWrite();
        QVERIFY(!p.LastWriteOk());
    }
    QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(MyException().iLogString(), QStringLiteral("MarkProject - Destroy - erro ao Escrever"));
}

// The two flags split the modes: whether an explicit MFWrite succeeds, and whether freeing a
// changed project writes the file.
void TestProject::openModes_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("explicitWriteOk");
    QTest::addColumn<bool>("freeWrites");
    QTest::newRow("read-write") << int(TMarkProject::paReadWrite) << true << true;
    // Writes on request only, so a change that was not saved is dropped when the project is freed.
    QTest::newRow("explicit save") << int(TMarkProject::paExplicitSave) << true << false;
    QTest::newRow("read-only") << int(TMarkProject::paReadOnly) << false << false;
}

void TestProject::openModes()
{
    QFETCH(int, access);
    QFETCH(bool, explicitWriteOk);
    QFETCH(bool, freeWrites);
    const auto mode = TMarkProject::TProjectAccess(access);
    const QString file = FApp.File(QStringLiteral("Modos @ ana.mmrk"));
    QFile::remove(file);
    MakeSmallProject(file);
    const QByteArray saved = ReadBytes(file);
    // Should stay in place in all three modes: not writing on free is then the normal course and
    // not a failure to log.
    MyException().SetiLogString(QStringLiteral("antes"));

    // Freeing after a change: only the read-write project writes it.
    {
        TMarkProject p(file, mode);
        // In read-write mode both switches are on, the project's and the document's; the other two
        // modes start with both off.
        QCOMPARE(p.iSave(), mode == TMarkProject::paReadWrite);
        QCOMPARE(p.iMarkFile()->iSaveOnFree(), mode == TMarkProject::paReadWrite);
        QCOMPARE(p.IsReadOnly(), mode == TMarkProject::paReadOnly);
        p.MFread();
        p.InsertMark(QStringLiteral("Livre"));
    }
    QCOMPARE(ReadLines(file).contains(QStringLiteral("<Header=Mark@Livre>")), freeWrites);
    QCOMPARE(MyException().iLogString(), QStringLiteral("antes")); // nothing failed
    // The read-write row has just added "Livre", so the second half starts again from the same
    // small project.
    QVERIFY(QFile::remove(file));
    MakeSmallProject(file);

    // An explicit write: done, or refused with a reason and the file left byte for byte.
    {
        TMarkProject p(file, mode);
        p.MFread();
        p.InsertMark(QStringLiteral("Explícita"));
        const TSaveResult r = p.MFWrite();
        QCOMPARE(bool(r), explicitWriteOk);
        QCOMPARE(p.LastWriteOk(), explicitWriteOk);
        if (explicitWriteOk) {
            QVERIFY(r.Error().isEmpty());
            QVERIFY(ReadLines(file).contains(QStringLiteral("<Header=Mark@Explícita>")));
        } else {
            // The refusal carries a message that states the reason and names the file, so it can
            // be shown to the user as it is.
            QVERIFY2(r.Error().contains(QStringLiteral("somente para leitura")), qPrintable(r.Error()));
            QVERIFY(r.Error().contains(file));
            QCOMPARE(ReadBytes(file), saved);
        }
        // Changes the document after the explicit write, so whether "Extra" is in the file depends
        // on MFFree alone.
        p.iMarkFile()->WriteStr(QStringLiteral("Extra"), QStringLiteral("k"), QStringLiteral("v"));
        // MFFree reports the document's own save; the read-only project refuses it only when
        // the document was told to save itself.
        if (mode == TMarkProject::paReadOnly)
            p.iMarkFile()->setiSaveOnFree(true);
        const TSaveResult freed = p.MFFree();
        // In explicit-save mode MFFree reports success although it writes nothing, because no save
        // was asked of it.
        QCOMPARE(bool(freed), mode != TMarkProject::paReadOnly);
        QVERIFY(!p.iMarkFile());
    }
    // The line gets into the file in read-write mode only; the explicit-save project had already
    // written and did not do so again.
    QCOMPARE(ReadLines(file).contains(QStringLiteral("<Section=Extra>")), freeWrites);
    if (mode == TMarkProject::paReadOnly)
        QCOMPARE(ReadBytes(file), saved);
}

QTEST_GUILESS_MAIN(TestProject)
void TestProject::colours_data()
{
    // Colours given to the marks A, B, C and the groups G1 (A, B), G2 (B, C, B) of the small
    // project; what each mark is drawn in; whether the file holds the key "Cor".
    QTest::addColumn<QStringList>("markCores");
    QTest::addColumn<QStringList>("groupCores");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<bool>("keyInFile");
    QTest::newRow("none") << QStringList{"", "", ""} << QStringList{"", ""} << QStringList{"", "", ""} << false;
    QTest::newRow("own") << QStringList{"#FF0000", "", "#00ff00"} << QStringList{"", ""}
                         << QStringList{"#FF0000", "", "#00ff00"} << true;
    QTest::newRow("first group's") << QStringList{"", "", ""} << QStringList{"#112233", "#445566"}
                                   << QStringList{"#112233", "#112233", "#445566"} << true;
    QTest::newRow("own before group's") << QStringList{"", "#ABCDEF", ""} << QStringList{"#112233", ""}
                                        << QStringList{"#112233", "#ABCDEF", ""} << true;
    QTest::newRow("a group without colour is passed over")
        << QStringList{"", "", ""} << QStringList{"", "#445566"} << QStringList{"", "#445566", "#445566"} << true;
    // A text that is not a colour is kept as the file has it and drawn as none.
    QTest::newRow("not a colour") << QStringList{"vermelho", "#12345", ""} << QStringList{"#GG0000", ""}
                                  << QStringList{"", "", ""} << true;
}

void TestProject::colours()
{
    QFETCH(QStringList, markCores);
    QFETCH(QStringList, groupCores);
    QFETCH(QStringList, drawn);
    QFETCH(bool, keyInFile);
    const QString file = FApp.File(QStringLiteral("Cores @ ana.mmrk"));
    QFile::remove(file);
    MakeSmallProject(file);
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        for (int i = 0; i < 3; ++i)
            p.MarkAt(i)->setiCor(markCores[i]);
        for (int i = 0; i < 2; ++i)
            p.MarkGroupAt(i)->setiCor(groupCores[i]);
        QVERIFY(p.MFWrite());
    }
    const qsizetype keys = QString::fromUtf8(ReadBytes(file)).count(QStringLiteral("<Key=Cor>"));
    QCOMPARE(keys > 0, keyInFile);
    TMarkProject back(file, TMarkProject::paReadOnly);
    back.MFread();
    const TMarkColours colours(back);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(back.MarkAt(i)->iCor(), markCores[i]);
        QCOMPARE(MarkColour(back, *back.MarkAt(i)), drawn[i]);
        QCOMPARE(colours.For(*back.MarkAt(i)), drawn[i]);
    }
    for (int i = 0; i < 2; ++i)
        QCOMPARE(back.MarkGroupAt(i)->iCor(), groupCores[i]);

    // A colour taken away leaves an empty value (read as none); one never given adds nothing.
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        for (int i = 0; i < 3; ++i)
            p.MarkAt(i)->setiCor(QString());
        for (int i = 0; i < 2; ++i)
            p.MarkGroupAt(i)->setiCor(QString());
        QVERIFY(p.MFWrite());
    }
    TMarkProject cleared(file, TMarkProject::paReadOnly);
    cleared.MFread();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(MarkColour(cleared, *cleared.MarkAt(i)), QString());
    const QString text = QString::fromUtf8(ReadBytes(file));
    QCOMPARE(text.count(QStringLiteral("<Key=Cor>")), keys);
    QCOMPARE(text.count(QStringLiteral("<Key=Cor>\r\nS|\r\n")), keys);
}

void TestProject::fileWithoutColoursUnchanged()
{
    const QString file = FApp.File(kWorkedName);
    QVERIFY(CopyFixture(kWorkedName, file));
    const QByteArray before = ReadBytes(file);
    {
        TMarkProject p(file, TMarkProject::paExplicitSave);
        p.MFread();
        QCOMPARE(MarkColour(p, *p.MarkAt(0)), QString());
        QVERIFY(p.MFWrite());
    }
    QCOMPARE(ReadBytes(file), before);
}

#include "TestProject.moc"
