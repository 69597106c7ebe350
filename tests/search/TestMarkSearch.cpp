// Search across mark projects: folding, terms, every kind of hit, problems on the way, folder
// loops, the in-memory index, and quorvel-cli search.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "SearchTestUtil.h"
#include "project/uMarkSearch.h"

class TestMarkSearch : public QObject
{
    Q_OBJECT

private:
    // One folder tree serves the whole class: initTestCase() fills it once and the tests read it.
    // A test that has to change or add files makes a temporary folder of its own, so the order of
    // the tests does not matter.
    QTemporaryDir FDir;
    QString FRoot, FViolao, FEntrevista;

    // "kind:name" of every hit, in order.
    static QStringList Found(const TSearchResult &aResult)
    {
        QStringList out;
        for (const TSearchHit &h : aResult.Hits)
            out.append(SearchHitKindWord(h.Kind) + u':' + h.Name);
        return out;
    }

    // Uses a new index for each call, so no result depends on an earlier search. The query is
    // split into words and phrases here and replaces the terms in aOptions; a caller sets just the
    // filters.
    TSearchResult Search(const QString &aQuery, TSearchOptions aOptions = {})
    {
        TMarkSearchIndex index;
        aOptions.Terms = ParseSearchTerms({aQuery});
        return index.Search(FRoot, aOptions);
    }

private slots:
    // Qt Test runs this slot once before the others, and a failure in it keeps them from running.
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("raiz"));
        // The texts are chosen for the queries below: "AULA" in capitals, words with accents, and
        // words that occur in one place alone, such as "Postura" or "amarelo". The two marks run
        // from 0 to 15000 and from 15000 to 60000, which gives the group its range.
        FViolao = WriteTestProject(
            FRoot + QStringLiteral("/cursos"), QStringLiteral("Aula de Violão"), QStringLiteral("ana"),
            {{QStringLiteral("Abertura"), 0, 15000, {QStringLiteral("Acordes de AULA inicial"), QStringLiteral("Postura da mão direita")}},
             {QStringLiteral("Escala maior"), 15000, 60000, {QStringLiteral("Exercício com metrônomo")}}},
            {{QStringLiteral("Favoritas"), {QStringLiteral("Abertura"), QStringLiteral("Escala maior")}}},
            {{QStringLiteral("Dica"), 5000, {QStringLiteral("Ver o caderno amarelo")},
              {{QStringLiteral("Cifra"), QStringLiteral("URL"), QStringLiteral("https://exemplo.com.br/cifra"), {}},
               {QStringLiteral("Partitura"), QStringLiteral("FILE"), QStringLiteral("/tmp/sem-uso/solo.pdf"), {}}}}});
        // "Começo" has both words "aula" and "violão" in one line, while "Outra" has them in
        // separate lines, so the two tell a phrase from loose words. "Aulá extra" has an accent
        // where the query has none, and starts past one hour.
        FEntrevista = WriteTestProject(
            FRoot + QStringLiteral("/cursos/sub"), QStringLiteral("Entrevista"), QStringLiteral("bia"),
            {{QStringLiteral("Começo"), 1000, 2000, {QStringLiteral("aula de violão para iniciantes")}},
             {QStringLiteral("Outra"), 3000, 4000, {QStringLiteral("violão"), QStringLiteral("aula")}},
             {QStringLiteral("Aulá extra"), 3723000, 3724000, {}}});
        // Companion files and other files are not searched.
        QVERIFY(QFile::copy(FViolao, FViolao + QStringLiteral(".jBKP")));
        // Holds words that the tests search for, so it would add a hit if files were chosen by
        // content and not by name.
        QVERIFY(WriteAll(FRoot + QStringLiteral("/cursos/notas.txt"), "Abertura aula"));
        // A loop back to the root and a second way into a folder already searched.
        QVERIFY(QFile::link(FRoot, FRoot + QStringLiteral("/cursos/sub/volta")));
        // "atalho" comes before "cursos" in name order, so a walk that followed links as it met
        // them would list the interview under the link. findMarkFilesOnceEach() expects the real
        // path.
        QVERIFY(QFile::link(FRoot + QStringLiteral("/cursos/sub"), FRoot + QStringLiteral("/atalho")));
    }

    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("found");
        QTest::newRow("case") << QStringLiteral("AULA") << QStringLiteral("aula") << true;
        QTest::newRow("accent in text") << QStringLiteral("Aulá") << QStringLiteral("aula") << true;
        QTest::newRow("accent in term") << QStringLiteral("aula") << QStringLiteral("AULÁ") << true;
        QTest::newRow("cedilla and tilde") << QStringLiteral("Ação") << QStringLiteral("acao") << true;
        // Here the accent is a separate character (U+0301) after the letter, and it must match
        // like the single character "á".
        QTest::newRow("decomposed accent") << QStringLiteral("a\u0301ula") << QStringLiteral("aula") << true;
        // The sharp s becomes "ss", so folded text can be longer than its source: 6 letters become
        // 7. Positions in folded text therefore need mapping back before they are used in the
        // line.
        QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("STRASSE") << true;
        // Two blanks and a tab both count as one blank, so spacing in the text does not break a
        // phrase.
        QTest::newRow("blank runs") << QStringLiteral("aula  de\tviolão") << QStringLiteral("aula de violao") << true;
        QTest::newRow("other letter") << QStringLiteral("aula") << QStringLiteral("aulo") << false;
        // A line break is not treated as a blank, which keeps a phrase from matching across two
        // lines.
        QTest::newRow("not across lines") << QStringLiteral("aula\nde") << QStringLiteral("aula de") << false;
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(bool, found);
        // The same folding is applied to both sides; folding just one of them would fail the rows
        // with an accent or capitals on the other.
        QCOMPARE(FoldSearchText(text).contains(FoldSearchText(term)), found);
    }

    void terms_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("words") << QStringList{QStringLiteral("aula"), QStringLiteral("violão")}
                               << QStringList{QStringLiteral("aula"), QStringLiteral("violão")};
        QTest::newRow("words in one argument") << QStringList{QStringLiteral(" aula  violão ")}
                                               << QStringList{QStringLiteral("aula"), QStringLiteral("violão")};
        // Inside quotes the blanks shrink to one, but the accents stay: parsing does not fold the
        // terms.
        QTest::newRow("phrase") << QStringList{QStringLiteral("\"aula  de violão\""), QStringLiteral("mão")}
                                << QStringList{QStringLiteral("aula de violão"), QStringLiteral("mão")};
        // Arguments are read as one text with a blank between them, so a quote may open in one and
        // close in the next.
        QTest::newRow("phrase across arguments") << QStringList{QStringLiteral("\"aula"), QStringLiteral("de\"")}
                                                 << QStringList{QStringLiteral("aula de")};
        // A quote that is not closed runs to the end of the input instead of being an error.
        QTest::newRow("open quote") << QStringList{QStringLiteral("x \"a b")}
                                    << QStringList{QStringLiteral("x"), QStringLiteral("a b")};
        // Empty phrases and blank arguments give no term at all, so the list is empty and holds no
        // empty string, which would match any text.
        QTest::newRow("empty") << QStringList{QStringLiteral("\"\""), QStringLiteral(" ")} << QStringList{};
    }
    void terms()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, terms);
        QCOMPARE(ParseSearchTerms(args), terms);
    }

    // Each kind of hit and each place a match can be, with the entity's positions.
    void kinds_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("hit");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // One hit is expected, although the group "Favoritas" lists this mark too: the members of
        // a group are not searched as its text.
        QTest::newRow("mark name") << "abertura" << "mark:Abertura" << "name" << "Abertura" << 0 << 15000;
        QTest::newRow("mark text") << "POSTURA" << "mark:Abertura" << "text" << "Postura da mão direita" << 0 << 15000;
        // A group has no position of its own. It takes the earliest start and the latest end of
        // its members: 0 from "Abertura" and 60000 from "Escala maior".
        QTest::newRow("group name") << "favoritas" << "group:Favoritas" << "name" << "Favoritas" << 0 << 60000;
        QTest::newRow("note name") << "dica" << "note:Dica" << "name" << "Dica" << 5000 << 5005;
        QTest::newRow("note text") << "amarelo" << "note:Dica" << "text" << "Ver o caderno amarelo" << 5000 << 5005;
        // A link has no position either and takes that of its note, 5000 to 5005.
        QTest::newRow("link name") << "partitura" << "link:Partitura" << "name" << "Partitura" << 5000 << 5005;
        QTest::newRow("link target") << "exemplo.com" << "link:Cifra" << "target"
                                     << "https://exemplo.com.br/cifra" << 5000 << 5005;
    }
    void kinds()
    {
        QFETCH(QString, query);
        QFETCH(QString, hit);
        QFETCH(QString, field);
        QFETCH(QString, line);
        QFETCH(int, start);
        QFETCH(int, end);
        const TSearchResult r = Search(query);
        // Comparing the whole list comes before Hits.first(). A failed QCOMPARE returns from the
        // test, so first() is not called on an empty list.
        QCOMPARE(Found(r), QStringList{hit});
        const TSearchHit &h = r.Hits.first();
        QCOMPARE(h.MarkFile, FViolao);
        // The media path leaves out the blank before the @, although the stored media name ends
        // with it.
        QCOMPARE(h.MediaFile, FRoot + QStringLiteral("/cursos/Aula de Violão.mp4"));
        // The owner is the part of the mark file's name between the @ and the extension.
        QCOMPARE(h.Owner, QStringLiteral("ana"));
        QCOMPARE(h.Field, field);
        QCOMPARE(h.Line, line);
        QCOMPARE(h.Start, start);
        QCOMPARE(h.End, end);
        // Each query is a single term that occurs once in its line, so one highlighted span is
        // expected.
        QCOMPARE(h.Spans.size(), 1);
        if (h.Kind == shkLink)
            QCOMPARE(h.NoteName, QStringLiteral("Dica"));
    }

    void accentsCaseWordsAndPhrase_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("hits");
        // "Abertura" is found through its text and the other three through text or name. The media
        // name "Aula de Violão" gives no hit of its own. Hits follow the order of the files, and
        // inside a file that of its marks.
        QTest::newRow("case and accents") << "aula"
            << QStringList{"mark:Abertura", "mark:Começo", "mark:Outra", "mark:Aulá extra"};
        QTest::newRow("accent in the query") << "COMECO" << QStringList{"mark:Começo"};
        // The words may stand in any order and on different lines, as in "Outra", as long as one
        // entity has them all.
        QTest::newRow("all words in one entity") << "violão aula" << QStringList{"mark:Começo", "mark:Outra"};
        // "Abertura" has the first word and "Escala maior" the second. They are in the same
        // project, but words are not added up over entities.
        QTest::newRow("words in two entities") << "abertura metrônomo" << QStringList{};
        // "Outra" drops out here, since its two words are on separate lines.
        QTest::newRow("phrase") << "\"aula de violao\"" << QStringList{"mark:Começo"};
        QTest::newRow("phrase in another order") << "\"violão de aula\"" << QStringList{};
        QTest::newRow("phrase and word") << "\"aula de\" iniciantes" << QStringList{"mark:Começo"};
    }
    void accentsCaseWordsAndPhrase()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, hits);
        const TSearchResult r = Search(query);
        QCOMPARE(Found(r), hits);
        // Both projects searched once each, in spite of the loop and the second way in.
        QCOMPARE(r.FilesSearched, 2);
        QVERIFY(r.Problems.isEmpty());
    }

    void highlight()
    {
        // "inic" matches the start of "iniciantes", so terms are found inside words. "Abertura"
        // has "inicial" but not "violao", and is no hit.
        TSearchResult r = Search(QStringLiteral("violao inic"));
        QCOMPARE(Found(r), QStringList{"mark:Começo"});
        TSearchHit h = r.Hits.first();
        QCOMPARE(h.Line, QStringLiteral("aula de violão para iniciantes"));
        // The spans index the original line, not its folded form, and come in line order: "violão"
        // at 8 with length 6, "inic" at 20 with length 4.
        QCOMPARE(h.Spans.size(), 2);
        QCOMPARE(h.Line.mid(h.Spans[0].Start, h.Spans[0].Length), QStringLiteral("violão"));
        QCOMPARE(h.Line.mid(h.Spans[1].Start, h.Spans[1].Length), QStringLiteral("inic"));

        // A decomposed accent belongs to its letter.
        QTemporaryDir dir;
        // In this text the last letter of "aulá" is an "a" followed by U+0301, so the word takes
        // five characters.
        WriteTestProject(dir.path(), QStringLiteral("D"), QStringLiteral("ana"),
                         {{QStringLiteral("Nota"), 0, 1, {QStringLiteral("uma aula\u0301 boa")}}});
        TMarkSearchIndex index;
        TSearchOptions o;
        // The term is given directly, without ParseSearchTerms(), so it is used as one term just
        // as it stands.
        o.Terms = {QStringLiteral("aulá")};
        r = index.Search(dir.path(), o);
        QCOMPARE(r.Hits.size(), 1);
        h = r.Hits.first();
        // The span must be five characters long although the term shows four letters. A span of
        // four would cut the accent off its letter when the line is drawn.
        QCOMPARE(h.Line.mid(h.Spans[0].Start, h.Spans[0].Length), QStringLiteral("aula\u0301"));
    }

    void kindsAndOwnerFilter()
    {
        TSearchOptions o;
        // With the other three kinds off, notes alone are left. The query "a" would otherwise
        // match names and texts of nearly everything.
        o.Marks = o.Groups = o.Links = false;
        QCOMPARE(Found(Search(QStringLiteral("a"), o)), QStringList{"note:Dica"});
        // Starts again from the defaults. Without this the kinds switched off above would hide the
        // marks expected next.
        o = TSearchOptions();
        o.Owner = QStringLiteral("bia");
        QCOMPARE(Found(Search(QStringLiteral("aula"), o)), (QStringList{"mark:Começo", "mark:Outra", "mark:Aulá extra"}));
        // The owner is compared exactly, with case, unlike the search terms: "Bia" finds nothing
        // of "bia".
        o.Owner = QStringLiteral("Bia");
        QCOMPARE(Found(Search(QStringLiteral("aula"), o)), QStringList{});
    }

    // A file that is not a mark file and one that cannot be read are reported; the rest is
    // searched.
    void problemsDoNotStopTheSearch()
    {
        QTemporaryDir dir;
        const QString good = WriteTestProject(dir.filePath(QStringLiteral("b")), QStringLiteral("Boa"), QStringLiteral("ana"),
                                              {{QStringLiteral("Aula um"), 0, 1, {}}});
        // The name has the form of a mark file, so the walk picks it up, and the content is what
        // makes it fail. Both bad files are in "a", before the good one in "b", so a search that
        // stopped at the first problem would miss the hit.
        QVERIFY(WriteAll(dir.filePath(QStringLiteral("a/Lixo @ ana.mmrk")), "isto não é\num projeto\n\x01\x02"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nada")), dir.filePath(QStringLiteral("a/Perdido @ ana.mmrk"))));
        TMarkSearchIndex index;
        TSearchOptions o;
        o.Terms = {QStringLiteral("aula")};
        const TSearchResult r = index.Search(dir.path(), o);
        QCOMPARE(Found(r), QStringList{"mark:Aula um"});
        QCOMPARE(r.Hits.first().MarkFile, good);
        QCOMPARE(r.Problems.size(), 2);
        // Problems are expected in path order, "Lixo" before "Perdido", so each message can be
        // checked against its own file.
        QCOMPARE(r.Problems[0].File, dir.filePath(QStringLiteral("a/Lixo @ ana.mmrk")));
        QVERIFY2(r.Problems[0].Message.contains(QStringLiteral("não é um documento do Quorvel")), qPrintable(r.Problems[0].Message));
        QCOMPARE(r.Problems[1].File, dir.filePath(QStringLiteral("a/Perdido @ ana.mmrk")));
        QVERIFY2(r.Problems[1].Message.contains(QStringLiteral("não foi possível ler")), qPrintable(r.Problems[1].Message));
        // Nothing was written: the file that is not a mark file is as it was.
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("a/Lixo @ ana.mmrk"))), QByteArray("isto não é\num projeto\n\x01\x02"));
    }

    // The index reads a file again only when it changed, forgets files that are gone, and never
    // writes.
    void warmIndex()
    {
        QTemporaryDir dir;
        const QString a = WriteTestProject(dir.path(), QStringLiteral("A"), QStringLiteral("ana"),
                                           {{QStringLiteral("Aula um"), 0, 1, {}}});
        const QString b = WriteTestProject(dir.filePath(QStringLiteral("s")), QStringLiteral("B"), QStringLiteral("ana"),
                                           {{QStringLiteral("Aula dois"), 0, 1, {}}});
        // Bytes and time of the file that the test itself leaves alone, compared at the end to
        // show that four searches wrote nothing to it.
        const QByteArray before = ReadAll(a);
        const QDateTime modified = QFileInfo(a).lastModified();
        TMarkSearchIndex index;
        TSearchOptions o;
        o.Terms = {QStringLiteral("aula")};
        TSearchResult r = index.Search(dir.path(), o, 2);
        // The first search has to read both files, which is the base for the lower counts that
        // follow.
        QCOMPARE(r.FilesRead, 2);
        QCOMPARE(r.Hits.size(), 2);
        QVERIFY(index.MemoryBytes() > 0);

        r = index.Search(dir.path(), o);
        // Nothing changed on disk, so no file is read, yet both hits are still found from what the
        // index keeps in memory.
        QCOMPARE(r.FilesRead, 0);
        QCOMPARE(Found(r), (QStringList{"mark:Aula um", "mark:Aula dois"}));

        // Writes the same path again with one more mark, so the new version differs in size as
        // well, even if both were written within one tick of the file clock.
        WriteTestProject(dir.filePath(QStringLiteral("s")), QStringLiteral("B"), QStringLiteral("ana"),
                         {{QStringLiteral("Aula dois"), 0, 1, {}}, {QStringLiteral("Aula três"), 5, 9, {}}});
        r = index.Search(dir.path(), o);
        // Just the rewritten file is read again; the hit from the other one comes from memory.
        QCOMPARE(r.FilesRead, 1);
        QCOMPARE(Found(r), (QStringList{"mark:Aula um", "mark:Aula dois", "mark:Aula três"}));

        QVERIFY(QFile::remove(b));
        r = index.Search(dir.path(), o);
        QCOMPARE(Found(r), QStringList{"mark:Aula um"});
        // The removed file must leave the index itself, not merely the hits, or the index would
        // grow with files long gone.
        QCOMPARE(index.FileCount(), 1);

        QCOMPARE(ReadAll(a), before);
        QCOMPARE(QFileInfo(a).lastModified(), modified);
    }

    // Told to stop, the walk lists no further folder and the search ends without hits; the
    // next search, not stopped, does the whole work.
    void cancelStopsTheWalk()
    {
        int asked = 0;
        // The callback says no the first time and yes from the second, so the walk begins and is
        // then stopped. The root holds no mark file directly, so the list is still empty at that
        // point.
        const QStringList files = FindMarkFiles(FRoot, nullptr, [&asked] { return ++asked > 1; });
        QCOMPARE(files, QStringList());
        // Leaves room for a question or two while the walk winds down, but fails if it goes on
        // asking through the rest of the tree.
        QVERIFY2(asked <= 3, qPrintable(QString::number(asked)));

        TMarkSearchIndex index;
        TSearchOptions o;
        o.Terms = {QStringLiteral("aula")};
        // Cancelled from the start, so the search must end before it reads a file, and it says so
        // in the result.
        o.Cancelled = [] { return true; };
        TSearchResult r = index.Search(FRoot, o);
        QVERIFY(r.Cancelled);
        QVERIFY(r.Hits.isEmpty());
        QCOMPARE(r.FilesRead, 0);
        // Takes the callback away and searches again with the same index, which shows that a
        // stopped search leaves it fit for use.
        o.Cancelled = {};
        r = index.Search(FRoot, o);
        QVERIFY(!r.Cancelled);
        // Compared with a search on a new index, so anything lost through the cancelled run would
        // show up as a difference.
        QCOMPARE(Found(r), Found(Search(QStringLiteral("aula"))));
        QVERIFY(!r.Hits.isEmpty());
    }

    void findMarkFilesOnceEach()
    {
        const QStringList files = FindMarkFiles(FRoot);
        // The folder reached both directly and through a link is listed under its own path.
        QCOMPARE(files, (QStringList{FViolao, FRoot + QStringLiteral("/cursos/sub/Entrevista @ bia.mmrk")}));
    }

    void cliText()
    {
        const TCliRun r = RunCliTool({QStringLiteral("search"), FRoot, QStringLiteral("postura")});
        QCOMPARE(r.Code, 0);
        const QString out = QString::fromUtf8(r.Out);
        QVERIFY2(out.contains(FViolao), qPrintable(out));
        // The mark's 0 and 15000 ms are printed as whole seconds.
        QVERIFY2(out.contains(QStringLiteral("00:00:00 a 00:00:15  marca \"Abertura\"")), qPrintable(out));
        // On the terminal the marks « and » stand around the matched part, taken from the original
        // text with its capital P.
        QVERIFY2(out.contains(QStringLiteral("«Postura» da mão direita")), qPrintable(out));
        // The project count is the number searched, not the number with hits: the match is in one
        // of the two.
        QVERIFY2(out.contains(QStringLiteral("1 resultado(s) em 2 projeto(s)")), qPrintable(out));
    }

    void cliJson()
    {
        // Of the four marks that match "aula", "Abertura" belongs to "ana", so the owner filter
        // leaves three.
        const TCliRun r = RunCliTool({QStringLiteral("search"), FRoot, QStringLiteral("aula"), QStringLiteral("--json"),
                                  QStringLiteral("--in"), QStringLiteral("marks"), QStringLiteral("--owner"), QStringLiteral("bia")});
        QCOMPARE(r.Code, 0);
        const QJsonObject root = QJsonDocument::fromJson(r.Out).object();
        QCOMPARE(root.value(QStringLiteral("hitCount")).toInt(), 3);
        const QJsonArray projects = root.value(QStringLiteral("projects")).toArray();
        // The list names just the projects with hits, unlike the count in the text output.
        QCOMPARE(projects.size(), 1);
        const QJsonObject p = projects.first().toObject();
        QVERIFY(p.value(QStringLiteral("markFile")).toString().endsWith(QStringLiteral("Entrevista @ bia.mmrk")));
        QCOMPARE(p.value(QStringLiteral("owner")).toString(), QStringLiteral("bia"));
        const QJsonArray hits = p.value(QStringLiteral("hits")).toArray();
        QCOMPARE(hits.size(), 3);
        const QJsonObject last = hits.at(2).toObject();
        QCOMPARE(last.value(QStringLiteral("kind")).toString(), QStringLiteral("mark"));
        QCOMPARE(last.value(QStringLiteral("name")).toString(), QStringLiteral("Aulá extra"));
        // 3723000 ms are 3723 s, that is 3600 + 120 + 3, so the text is 01:02:03. This is the case
        // that checks the hours and minutes.
        QCOMPARE(last.value(QStringLiteral("start")).toInt(), 3723000);
        QCOMPARE(last.value(QStringLiteral("timeStart")).toString(), QStringLiteral("01:02:03"));
        QCOMPARE(last.value(QStringLiteral("field")).toString(), QStringLiteral("name"));
        const QJsonObject span = last.value(QStringLiteral("highlights")).toArray().first().toObject();
        QCOMPARE(span.value(QStringLiteral("start")).toInt(), 0);
        // The query "aula" has no accent, but the span covers the four letters of "Aulá" at the
        // start of the name.
        QCOMPARE(span.value(QStringLiteral("length")).toInt(), 4);
    }

    // The copies that sync tools leave beside a mark file belong to its owner, as everywhere in
    // the program, and are told apart: in the hits, in the text and in JSON; "--owner" leaves
    // them out unless they are asked for.
    void conflictCopiesKeepTheirOwner()
    {
        QTemporaryDir dir;
        const QString ana = WriteTestProject(dir.path(), QStringLiteral("Aula1"), QStringLiteral("ana"),
                                             {{QStringLiteral("Ritmo"), 0, 1000, {}}});
        WriteTestProject(dir.path(), QStringLiteral("Aula1"), QStringLiteral("bia"), {{QStringLiteral("Ritmo"), 0, 1000, {}}});
        const QString syncthing = dir.filePath(QStringLiteral("Aula1 @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk"));
        const QString nextcloud = dir.filePath(QStringLiteral("Aula1 @ ana (conflicted copy 2026-01-02 101112).mmrk"));
        QVERIFY(QFile::copy(ana, syncthing));
        QVERIFY(QFile::copy(ana, nextcloud));
        const QStringList copies{nextcloud, syncthing}; // in path order

        TSearchOptions o;
        o.Terms = {QStringLiteral("ritmo")};
        TMarkSearchIndex index;
        for (const TSearchResult &r : {index.Search(dir.path(), o), SearchMarkFolder(dir.path(), o)}) {
            QCOMPARE(r.Hits.size(), 4);
            for (const TSearchHit &h : r.Hits) {
                QCOMPARE(h.Owner, h.MarkFile.contains(QStringLiteral("bia")) ? QStringLiteral("bia") : QStringLiteral("ana"));
                QCOMPARE(h.ConflictCopy, copies.contains(h.MarkFile));
            }
        }
        o.Owner = QStringLiteral("ana");
        for (const TSearchResult &r : {index.Search(dir.path(), o), SearchMarkFolder(dir.path(), o)}) {
            QCOMPARE(r.Hits.size(), 1);
            QCOMPARE(r.Hits.first().MarkFile, ana);
            QCOMPARE(r.FilesSearched, 1);
        }
        o.OwnerConflictCopies = true;
        for (const TSearchResult &r : {index.Search(dir.path(), o), SearchMarkFolder(dir.path(), o)})
            QCOMPARE(r.Hits.size(), 3);

        TCliRun run = RunCliTool({QStringLiteral("search"), dir.path(), QStringLiteral("ritmo")});
        QCOMPARE(run.Code, 0);
        const QString out = QString::fromUtf8(run.Out);
        for (const QString &copy : copies)
            QVERIFY2(out.contains(copy + QStringLiteral("\n  mídia: ") + dir.filePath(QStringLiteral("Aula1.mp4"))
                                  + QStringLiteral("\n  cópia em conflito de ana\n")),
                     qPrintable(out));
        QCOMPARE(out.count(QStringLiteral("cópia em conflito")), 2);
        QVERIFY2(out.contains(QStringLiteral("4 resultado(s) em 4 projeto(s)")), qPrintable(out));

        run = RunCliTool({QStringLiteral("search"), dir.path(), QStringLiteral("ritmo"), QStringLiteral("--json"),
                          QStringLiteral("--owner"), QStringLiteral("ana"), QStringLiteral("--conflict-copies")});
        QCOMPARE(run.Code, 0);
        const QJsonArray projects = QJsonDocument::fromJson(run.Out).object().value(QStringLiteral("projects")).toArray();
        QCOMPARE(projects.size(), 3);
        for (const QJsonValue &v : projects) {
            const QJsonObject p = v.toObject();
            QCOMPARE(p.value(QStringLiteral("owner")).toString(), QStringLiteral("ana"));
            const bool copy = copies.contains(p.value(QStringLiteral("markFile")).toString());
            // Only a copy carries the member: an ordinary project's output is as it always was.
            QCOMPARE(p.contains(QStringLiteral("conflictCopy")), copy);
            QCOMPARE(p.value(QStringLiteral("conflictCopy")).toBool(), copy);
        }
        run = RunCliTool({QStringLiteral("search"), dir.path(), QStringLiteral("ritmo"), QStringLiteral("--conflict-copies")});
        QCOMPARE(run.Code, 2);
    }

    void cliErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // The codes follow the same split as the project command: 2 for a wrong command line, 1
        // for a folder that does not exist.
        QTest::addColumn<int>("code");
        QTest::newRow("no query") << QStringList{QStringLiteral("search"), QStringLiteral("/tmp")} << 2;
        QTest::newRow("unknown kind") << QStringList{QStringLiteral("search"), QStringLiteral("/tmp"), QStringLiteral("x"),
                                                     QStringLiteral("--in"), QStringLiteral("tudo")} << 2;
        QTest::newRow("missing folder") << QStringList{QStringLiteral("search"), QStringLiteral("/nao/existe/mesmo"),
                                                       QStringLiteral("x")} << 1;
    }
    void cliErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const TCliRun r = RunCliTool(args);
        QCOMPARE(r.Code, code);
        // The wording is left open here; the test asks just that a failure is explained on
        // standard error.
        QVERIFY(!r.Err.isEmpty());
    }
};

// Needs no display: the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TestMarkSearch)
#include "TestMarkSearch.moc"
