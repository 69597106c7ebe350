// The one-shot search (a pass over each file's lines, TMarkFileScan) against the index of the
// "Busca" page (the store document and the project, as the workspace reads them): on the program's
// own files and on hand-edited ones that try each rule of the store's reader, both must give the
// same hits, in the same order, with the same fields, and the same problems and counts.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "SearchTestUtil.h"
#include "project/uMarkFileScan.h"
#include "project/uMarkSearch.h"
#include "project/uProjectJson.h"

namespace {

const QByteArray kAdvertise = "<Section=Brivo.Advertise>\r\n<Mult=PT-BR>\r\nx\r\n</Mult>\r\n</Section>\r\n";

QByteArray Key(const QByteArray &aName, const QByteArray &aValue)
{
    return "<Key=" + aName + ">\r\n" + aValue + "\r\n</Key>\r\n";
}

QByteArray Mult(const QByteArray &aName, const QList<QByteArray> &aLines)
{
    QByteArray out = "<Mult=" + aName + ">\r\n";
    for (const QByteArray &l : aLines)
        out += l + "\r\n";
    return out + "</Mult>\r\n";
}

QByteArray Mark(const QByteArray &aName, int aStart, int aEnd, const QList<QByteArray> &aText)
{
    return "<Header=Mark@" + aName + ">\r\n" + Key("Track", "I|0") + Key("PointIni", "I|" + QByteArray::number(aStart))
        + Key("PointFim", "I|" + QByteArray::number(aEnd)) + Key("TimeIni", "S|00:00:01") + Mult("Texto", aText)
        + "</Header>\r\n";
}

QByteArray Project(const QByteArray &aBase)
{
    return "<Section=Project@" + aBase + " >\r\n" + Key("MediaFileName", "S|" + aBase + " ") + Key("MediaFileExt", "S|mp4")
        + Mult("Texto", {"Descrição do violão"}) + "</Section>\r\n";
}

// Hand-made files, each with something of the reader's rules in it. Windows-1252 unless said.
QList<std::pair<QString, QByteArray>> HandMadeFiles()
{
    const QByteArray marks = "<Section=Mark@Minhas Marcas>\r\n";
    QList<std::pair<QString, QByteArray>> files;
    files.append({"Plain @ ana", kAdvertise + Project("Plain") + marks
                  + Mark("Abertura do viol\xE3o", 0, 15000, {"Postura da m\xE3o", "  VIOL\xC3O   tr\xEAs\tvezes"})
                  + Mark("Escala", 20000, 30000, {}) + Mark("Outra", 1, 2, {""})
                  + Mark("Longa", 3, 4, {"ABCDEFGHIJKLMNOP QRSTUVWXYZ abcdefghij  KLMNOPQRSTUVWXYZ0123456789 {|}~ @[` Z",
                                         " 0123456789ABCDE  FGHIJ", "0123456789abcdef 0123456789ABCDE\tFGHIJ"})
                  + "<Header=Grupo@Favoritas>\r\n" + Key("Nome", "S|Viol\xE3o favorito") + Key("Default", "B|1")
                  + Mult("Texto", {"abertura do VIOL\xC3O", "escala", "ninguem"}) + "</Header>\r\n</Section>\r\n"
                  + "<Section=PointNote@Nota1>\r\n<Header=Link@Site>\r\n" + Key("Nome", "S|Site do viol\xE3o")
                  + Key("Link", "S|https://exemplo.com/?a=1|b=viol\xE3o") + Key("MarkName", "S|") + Key("Tipo", "S|URL")
                  + "</Header>\r\n<Header=Info>\r\n" + Key("Nome", "S|Nota do viol\xE3o") + Key("PointIni", "I|5000")
                  + Key("PointFim", "I|5005") + Mult("Texto", {"tocar viol\xE3o \x85 devagar"}) + "</Header>\r\n"
                  + "<Header=Link@Outro>\r\n" + Key("Nome", "S|Marca") + Key("Link", "S|Outra @ ana.mmrk")
                  + Key("MarkName", "S|Viol\xE3o") + "</Header>\r\n<Header=Link@Nada>\r\n" + Key("Nome", "S|nOnE")
                  + Key("Link", "S|viol\xE3o") + "</Header>\r\n</Section>\r\nbanner\r\n"});
    // LF and CR line ends, lower-case type letters, repeated keys and values, a comment, marker
    // texts inside a text, keys missing, a mark file without the project section.
    QByteArray odd = kAdvertise + marks + "<Comment=c>\r\n<Key=PointIni>\r\n</Comment>\r\n"
        + "<Header=Mark@Primeira>\n<Key=PointIni>\ni|7\n</Key>\n<Key=pointini>\rI|9\r</Key>\r"
        + "<Mult=Texto>\r\nviol\xE3o velho\r\n</Mult>\r\n<Mult=TEXTO>\r\n<Section=Falsa> viol\xE3o\r\n<Key=x>\r\n</Mult>\r\n"
        + "</Header>\r\n<Header=Mark@Sem chaves>\r\n</Header>\r\n<Header=Mark>\r\n<Mult=Texto>\r\nviol\xE3o sem arroba\r\n</Mult>\r\n"
        + "</Header>\r\n<Header=Mark@@x>\r\n" + Mult("Texto", {"viol\xE3o sem nome"}) + "</Header>\r\n"
        + "<Header=Outra@coisa>\r\n" + Mult("Texto", {"viol\xE3o de outra coisa"}) + "</Header>\r\n"
        + Key("Solta", "S|viol\xE3o") + "</Section>\r\n"
        + "<Section=PointNote@Sem info>\r\n<Header=Link@L>\r\n" + Key("Link", "S|viol\xE3o") + "</Header>\r\n</Section>\r\n"
        + "<Section=PointNote>\r\n<Header=Info>\r\n" + Mult("Texto", {"viol\xE3o sem nome de nota"}) + "</Header>\r\n</Section>\r\n"
        + "<Section=Outra@viol\xE3o>\r\n<Header=Mark@viol\xE3o>\r\n</Header>\r\n</Section>\r\n";
    files.append({"Odd @ bia", odd});
    // UTF-8 with a byte-order mark: letters outside Windows-1252, a name that folds to a key's.
    files.append({"Utf8 @ ana", "\xEF\xBB\xBF" + kAdvertise + Project("Utf8") + marks
                  + Mark("Viol\xC3\xA3o \xE2\x9C\x93", 0, 1, {"\xE6\x97\xA5\xE6\x9C\xAC viol\xC3\xA3o", "\xEF\xAC\x81m"})
                  + "<Header=Mark@Kelvin>\r\n<Key=PointIn\xC4\xB1>\r\nI|5\r\n</Key>\r\n" + Key("PointFim", "I|77")
                  + Mult("Texto", {"viol\xC3\xA3o"}) + "</Header>\r\n</Section>\r\n"});
    // Files the pass leaves to the store's reader: the results must still be the same.
    // Texts that JSON escapes, every byte of Windows-1252, and UTF-8 with bytes that are not.
    QByteArray every;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            every.append(char(b));
    files.append({"Strings @ ana", kAdvertise + Project("Strings") + marks
                  + Mark("Aspas \"e\" barra \\ e\ttab\x01\x1f\x7f", -5, 2147483647, {every, "", "  "})
                  + "</Section>\r\n<Section=PointNote@N\xE3o>\r\n<Header=Link@X>\r\n" + Key("Nome", "S|x")
                  + Key("Tipo", "S|folder") + Key("AutoOpen", "B|1") + "</Header>\r\n<Header=Link@Y>\r\n"
                  + Key("Nome", "S|y") + Key("Tipo", "S|NONE") + "</Header>\r\n</Section>\r\n"});
    files.append({"Utf8 bad @ ana", "\xEF\xBB\xBF" + kAdvertise + marks
                  + Mark("Ruim \xC3 \xED\xA0\x80 \xF0\x9F\x8E\xB8 \xE2\x80\xA8", 0, 1, {"\xFF\xFE"}) + "</Section>\r\n"});
    files.append({"Twice @ ana", kAdvertise + marks + Mark("Viol\xE3o um", 0, 1, {}) + "</Section>\r\n" + marks
                  + Mark("Viol\xE3o dois", 0, 1, {}) + "</Section>\r\n"});
    files.append({"Header twice @ ana", kAdvertise + marks + Mark("Viol\xE3o", 0, 1, {"a"}) + Mark("VIOL\xC3O", 3, 4, {"b"})
                  + "</Section>\r\n"});
    files.append({"Bad number @ ana", kAdvertise + marks + "<Header=Mark@Viol\xE3o>\r\n" + Key("PointIni", "I|12x")
                  + Key("PointFim", "S|9") + "</Header>\r\n</Section>\r\n"});
    files.append({"Point line @ ana", kAdvertise + marks + "<Point=1>\r\nx\r\n" + Mark("Viol\xE3o", 0, 1, {}) + "</Section>\r\n"});
    files.append({"None header @ ana", kAdvertise + "<Section=PointNote@N>\r\n" + Key("Nome", "S|viol\xE3o")
                  + "<Header=None>\r\n" + Key("Link", "S|viol\xE3o") + "</Header>\r\n</Section>\r\n"});
    files.append({"Utf16 @ ana", QByteArray("\xFF\xFE") + QByteArray::fromRawData(reinterpret_cast<const char *>(u"<Section=Mark@Minhas Marcas>\r\n"), 60)});
    files.append({"Binary @ ana", kAdvertise + marks + QByteArray("\0viol\xE3o", 7) + "</Section>\r\n"});
    files.append({"Not ours @ ana", kAdvertise + "<Section=Alheia>\r\n" + Key("x", "S|viol\xE3o") + "</Section>\r\n"});
    files.append({"No section @ ana", QByteArray("viol\xE3o\r\n")});
    files.append({"Empty @ ana", QByteArray()});
    return files;
}

void Write(const QString &aFile, const QByteArray &aBytes)
{
    QDir().mkpath(QFileInfo(aFile).absolutePath());
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(aBytes);
}

void CompareResults(const TSearchResult &aScan, const TSearchResult &aIndex)
{
    QCOMPARE(aScan.FilesSearched, aIndex.FilesSearched);
    QCOMPARE(aScan.Problems.size(), aIndex.Problems.size());
    for (qsizetype i = 0; i < aScan.Problems.size(); ++i) {
        QCOMPARE(aScan.Problems.at(i).File, aIndex.Problems.at(i).File);
        QCOMPARE(aScan.Problems.at(i).Message, aIndex.Problems.at(i).Message);
    }
    QCOMPARE(aScan.Hits.size(), aIndex.Hits.size());
    for (qsizetype i = 0; i < aScan.Hits.size(); ++i) {
        const TSearchHit &a = aScan.Hits.at(i), &b = aIndex.Hits.at(i);
        const QString where = QStringLiteral("hit %1: %2 / %3").arg(i).arg(a.Name, b.Name);
        QVERIFY2(a.MarkFile == b.MarkFile && a.MediaFile == b.MediaFile && a.Owner == b.Owner, qPrintable(where));
        QVERIFY2(a.Kind == b.Kind && a.Name == b.Name && a.NoteName == b.NoteName, qPrintable(where));
        QVERIFY2(a.Start == b.Start && a.End == b.End, qPrintable(where + QStringLiteral(" %1-%2 / %3-%4").arg(a.Start).arg(a.End).arg(b.Start).arg(b.End)));
        QVERIFY2(a.Field == b.Field && a.Line == b.Line, qPrintable(where + u' ' + a.Line + QStringLiteral(" / ") + b.Line));
        QCOMPARE(a.Spans.size(), b.Spans.size());
        for (qsizetype k = 0; k < a.Spans.size(); ++k) {
            QCOMPARE(a.Spans.at(k).Start, b.Spans.at(k).Start);
            QCOMPARE(a.Spans.at(k).Length, b.Spans.at(k).Length);
        }
    }
}

} // namespace

class TestMarkScan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameResultsAsTheIndex_data();
    void sameResultsAsTheIndex();
    void streamsHitsInPathOrder();
    void passLeavesOddFilesToTheReader();
    void showJsonSameAsTheProject();

private:
    QTemporaryDir FDir;
};

void TestMarkScan::initTestCase()
{
    QVERIFY(FDir.isValid());
    const QString root = FDir.filePath(QStringLiteral("raiz"));
    for (const auto &[name, bytes] : HandMadeFiles())
        Write(root + QStringLiteral("/feitos/") + name + QStringLiteral(".mmrk"), bytes);
    // The program's own files, in several folders.
    for (int f = 0; f < 12; ++f)
        WriteTestProject(root + QStringLiteral("/curso%1").arg(f % 3), QStringLiteral("Aula %1").arg(f),
                         f % 2 ? QStringLiteral("ana") : QStringLiteral("bia"),
                         {{QStringLiteral("Abertura %1").arg(f), f * 1000, f * 1000 + 500, {QStringLiteral("Postura e violão"), QStringLiteral("ritmo")}},
                          {QStringLiteral("Violão solo"), 5, 90000, {}}},
                         {{QStringLiteral("Grupo do violão"), {QStringLiteral("violão SOLO"), QStringLiteral("abertura %1").arg(f)}}},
                         {{QStringLiteral("Nota %1").arg(f), f * 10, {QStringLiteral("ver o violão")},
                           {{QStringLiteral("Site"), QStringLiteral("URL"), QStringLiteral("https://x/violao"), QString()},
                            {QStringLiteral("Ir"), QStringLiteral("MARK"), QStringLiteral("Aula 1 @ ana.mmrk"), QStringLiteral("Violão solo")}}}});
}

void TestMarkScan::sameResultsAsTheIndex_data()
{
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("owner");
    QTest::newRow("one word") << QStringList{"violao"} << "" << "";
    QTest::newRow("two words") << QStringList{"VIOLÃO", "postura"} << "" << "";
    QTest::newRow("phrase over blanks") << QStringList{"violão três vezes"} << "" << "";
    QTest::newRow("ellipsis folds") << QStringList{"... devagar"} << "" << "";
    QTest::newRow("ligature folds") << QStringList{"fim"} << "" << "";
    QTest::newRow("link address") << QStringList{"a=1|b"} << "" << "";
    QTest::newRow("marks only") << QStringList{"violao"} << "marks" << "";
    QTest::newRow("groups and links") << QStringList{"violao"} << "groups,links" << "";
    QTest::newRow("notes of one owner") << QStringList{"violao"} << "notes" << "ana";
    QTest::newRow("long plain lines") << QStringList{"\"klmnop qrstu\"", "ghij klmn"} << "" << "";
    QTest::newRow("blanks across blocks") << QStringList{"\"cde fghij\""} << "" << "";
    QTest::newRow("no match") << QStringList{"xyzzy"} << "" << "";
}

void TestMarkScan::sameResultsAsTheIndex()
{
    QFETCH(QStringList, terms);
    QFETCH(QString, kinds);
    QFETCH(QString, owner);
    TSearchOptions options;
    options.Terms = ParseSearchTerms(terms);
    options.Owner = owner;
    if (!kinds.isEmpty()) {
        options.Marks = kinds.contains(QLatin1String("marks"));
        options.Groups = kinds.contains(QLatin1String("groups"));
        options.Notes = kinds.contains(QLatin1String("notes"));
        options.Links = kinds.contains(QLatin1String("links"));
    }
    const QString root = FDir.filePath(QStringLiteral("raiz"));
    TMarkSearchIndex index;
    const TSearchResult expected = index.Search(root, options, 1);
    for (int threads : {1, 4}) {
        const TSearchResult scanned = SearchMarkFolder(root, options, threads);
        CompareResults(scanned, expected);
        if (QTest::currentTestFailed())
            return;
    }
    if (QByteArray(QTest::currentDataTag()) == "one word")
        QVERIFY(expected.Hits.size() > 40);
}

void TestMarkScan::streamsHitsInPathOrder()
{
    TSearchOptions options;
    options.Terms = {QStringLiteral("violao")};
    const QString root = FDir.filePath(QStringLiteral("raiz"));
    QList<TSearchHit> streamed;
    QStringList order;
    const TSearchResult r = SearchMarkFolder(root, options, 3, [&](const QList<TSearchHit> &aHits) {
        streamed += aHits;
        order.append(aHits.first().MarkFile);
    });
    QVERIFY(r.Hits.isEmpty());
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(order, sorted);
    TSearchResult all = r;
    all.Hits = streamed;
    TMarkSearchIndex index;
    CompareResults(all, index.Search(root, options));
}

void TestMarkScan::passLeavesOddFilesToTheReader()
{
    const QString root = FDir.filePath(QStringLiteral("raiz/feitos/"));
    QStringList covered;
    for (const auto &[name, bytes] : HandMadeFiles()) {
        const QByteArray content = bytes;
        if (TMarkFileScan(root + name + QStringLiteral(".mmrk"), content).Ok())
            covered.append(name);
    }
    QCOMPARE(covered, (QStringList{"Plain @ ana", "Odd @ bia", "Utf8 @ ana", "Strings @ ana", "Utf8 bad @ ana"}));
    // Every file the program writes is covered.
    const QStringList own = FindMarkFiles(FDir.filePath(QStringLiteral("raiz")));
    int ownCovered = 0;
    for (const QString &file : own) {
        if (file.contains(QLatin1String("/feitos/")))
            continue;
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY2(TMarkFileScan(file, bytes).Ok(), qPrintable(file));
        ++ownCovered;
    }
    QCOMPARE(ownCovered, 12);
}

// "project show" streamed from the scan gives the bytes QJsonDocument gives for the project.
void TestMarkScan::showJsonSameAsTheProject()
{
    int compared = 0;
    for (const QString &file : FindMarkFiles(FDir.filePath(QStringLiteral("raiz")))) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const TMarkFileScan scan(file, bytes);
        if (!scan.Ok())
            continue;
        TMarkProject project(file, TMarkProject::paReadOnly);
        QVERIFY(!project.LoadFailed());
        project.MFread();
        const QByteArray expected = ProjectShowJson(project);
        QByteArray streamed;
        QVERIFY(WriteProjectShowJson(file, scan, [&](const char *aData, qsizetype aSize) {
            streamed.append(aData, aSize);
            return true;
        }));
        if (streamed != expected) {
            qsizetype at = 0;
            while (at < streamed.size() && at < expected.size() && streamed.at(at) == expected.at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("%1 differs at byte %2:\n%3\n---\n%4").arg(file).arg(at)
                                 .arg(QString::fromUtf8(streamed.mid(std::max<qsizetype>(0, at - 80), 200)),
                                      QString::fromUtf8(expected.mid(std::max<qsizetype>(0, at - 80), 200)))));
        }
        ++compared;
    }
    QCOMPARE(compared, 17);
}

QTEST_GUILESS_MAIN(TestMarkScan)
#include "TestMarkScan.moc"
