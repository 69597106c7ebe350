// Exchange of marks: time texts, the writers of every format, the readers and their bad input,
// round trips through a mark file, and import into mark files (names, companion files, backups,
// failed saves).
#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "ExchangeTestUtil.h"
#include "TestFaults.h"
#include "TestSupport.h"
#include "common/uClock.h"

namespace {

// Marks and notes of a mark file as the exporter sees them, in a stable order.
QStringList ProjectEntries(const QString &aMarkFile, bool aTexts = true)
{
    TMarkProject p(aMarkFile, TMarkProject::paReadOnly);
    p.MFread();
    TExportOptions o;
    // Notes are left out under default options, as exportSelection shows, so they must be asked
    // for here.
    o.Notes = true;
    QList<TExchangeEntry> entries;
    CollectExportEntries(p, o, entries);
    QStringList out;
    for (TExchangeEntry e : entries) {
        e.Track = 0;
        // Set to false for formats that cannot carry descriptions, so that both sides of the
        // comparison lose them.
        if (!aTexts)
            e.Text.clear();
        out.append(Describe({e}));
    }
    // Import appends entries in the order of the exchanged file, and the WebVTT writer orders cues
    // by start time. Sorting the rendered lines makes source and target comparable whatever the
    // order.
    out.sort();
    return out;
}

// Bare names sorted by name, so two listings can be compared directly to show that no backup or
// companion file appeared or vanished. Hidden files are not listed.
QStringList FilesIn(const QString &aFolder)
{
    return QDir(aFolder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs the slots in the order declared here, and a slot with a _data partner once per
// table row. Slots that write files make their own temporary folder, removed when the slot or row
// ends, so no test depends on what another left behind.
class TestMarkExchange : public QObject
{
    Q_OBJECT

private slots:
    void timeTexts_data();
    void timeTexts();
    void formatNames();
    void write_data();
    void write();
    void parse_data();
    void parse();
    void fixtures_data();
    void fixtures();
    void exportSelection();
    void roundTrip_data();
    void roundTrip();
    void importNames_data();
    void importNames();
    void importRefused_data();
    void importRefused();
    void importBackupAndAppend();
    void importNewProjectFindsMedia();
    void importNothingToDo_data();
    void importNothingToDo();
    void importSaveFails_data();
    void importSaveFails();
    void importHugeAndMany();
};

void TestMarkExchange::timeTexts_data()
{
    // One position in milliseconds and its four renderings: clock text with a dot, clock text with
    // a comma, seconds with six decimals, and the whole-second text that the project stores for
    // display.
    QTest::addColumn<qint32>("ms");
    QTest::addColumn<QString>("vtt");
    QTest::addColumn<QString>("srt");
    QTest::addColumn<QString>("seconds6");
    QTest::addColumn<QString>("shown");

    QTest::newRow("zero") << 0 << "00:00:00.000" << "00:00:00,000" << "0.000000" << "00:00:00";
    QTest::newRow("one ms") << 1 << "00:00:00.001" << "00:00:00,001" << "0.001000" << "00:00:00";
    // The display text drops the milliseconds, so 999 ms still shows second 0.
    QTest::newRow("999 ms is cut, not rounded") << 999 << "00:00:00.999" << "00:00:00,999" << "0.999000" << "00:00:00";
    QTest::newRow("a minute less a ms") << 59999 << "00:00:59.999" << "00:00:59,999" << "59.999000" << "00:00:59";
    QTest::newRow("an hour") << 3600000 << "01:00:00.000" << "01:00:00,000" << "3600.000000" << "01:00:00";
    QTest::newRow("99 hours 59 59.999") << 359999999 << "99:59:59.999" << "99:59:59,999" << "359999.999000" << "99:59:59";
    // The hours field has at least two digits and grows when needed: 360000000 / 3600000 gives 100
    // and must not wrap or be cut.
    QTest::newRow("100 hours") << 360000000 << "100:00:00.000" << "100:00:00,000" << "360000.000000" << "100:00:00";
    // The top of the qint32 range. 596 hours take 2145600000 ms, 31 minutes take 1860000, and
    // 23647 ms remain, hence 596:31:23.647.
    QTest::newRow("largest position") << 2147483647 << "596:31:23.647" << "596:31:23,647" << "2147483.647000" << "596:31:23";
    // Negative positions are clamped, so no text carries a minus sign.
    QTest::newRow("negative counts as zero") << -5 << "00:00:00.000" << "00:00:00,000" << "0.000000" << "00:00:00";
}

void TestMarkExchange::timeTexts()
{
    QFETCH(qint32, ms);
    QFETCH(QString, vtt);
    QFETCH(QString, srt);
    QFETCH(QString, seconds6);
    QFETCH(QString, shown);
    QCOMPARE(ExchangeClockText(ms, u'.'), vtt);
    QCOMPARE(ExchangeClockText(ms, u','), srt);
    QCOMPARE(ExchangeSecondsText(ms, 6), seconds6);
    // Positions are whole milliseconds, so the last three of six decimals are zeros. The
    // three-decimal text is therefore the same text cut short: "59.999000" becomes "59.999".
    QCOMPARE(ExchangeSecondsText(ms, 3), seconds6.left(seconds6.size() - 3));
    QCOMPARE(ExchangeTimeText(ms), shown);
}

void TestMarkExchange::formatNames()
{
    // The word of each format must lead back to that same format, so a new format needs a word
    // that no other one uses.
    for (TExchangeFormat f : {efWebVTT, efSubRip, efAudacity, efFFMetadata, efCSV, efEDL, efXSPF})
        QCOMPARE(ExchangeFormatFromWord(ExchangeFormatWord(f)), f);
    // Letter case is ignored in format words, and a word that names no format gives efNone instead
    // of a default.
    QCOMPARE(ExchangeFormatFromWord(QStringLiteral("SRT")), efSubRip);
    QCOMPARE(ExchangeFormatFromWord(QStringLiteral("vtt")), efWebVTT);
    QCOMPARE(ExchangeFormatFromWord(QStringLiteral("mp4")), efNone);
    QCOMPARE(ExchangeFormatFromFileName(QStringLiteral("/a/b.VTT")), efWebVTT);
    // A plain .txt file is taken for Audacity labels. ImportIntoMarkFile depends on this when it
    // is given efNone and a file name.
    QCOMPARE(ExchangeFormatFromFileName(QStringLiteral("rotulos.txt")), efAudacity);
    QCOMPARE(ExchangeFormatFromFileName(QStringLiteral("cap.ffmeta")), efFFMetadata);
    QCOMPARE(ExchangeFormatFromFileName(QStringLiteral("semextensao")), efNone);
    QVERIFY(ExchangeFormatImports(efAudacity) && ExchangeFormatImports(efSubRip) && ExchangeFormatImports(efWebVTT));
    // CSV can be written but not read; the export-only row of importNothingToDo rests on this.
    QVERIFY(!ExchangeFormatImports(efCSV) && !ExchangeFormatImports(efNone));
}

void TestMarkExchange::write_data()
{
    QTest::addColumn<TExchangeFormat>("format");
    QTest::addColumn<QList<TExchangeEntry>>("entries");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QByteArray>("expected");

    const QList<TExchangeEntry> none;
    QTest::newRow("webvtt escaping, blank description lines left out")
        << efWebVTT << QList<TExchangeEntry>{Mark(QStringLiteral("A & B <c> --> d"), 0, 1500, {QStringLiteral("x<y"), QString(), QStringLiteral("  "), QStringLiteral("z")})}
        << QString() << QByteArray("WEBVTT\n\n00:00:00.000 --> 00:00:01.500\nA &amp; B &lt;c&gt; --&gt; d\nx&lt;y\nz\n");
    QTest::newRow("webvtt by start time, hours above 99, note window")
        << efWebVTT << QList<TExchangeEntry>{Mark(QStringLiteral("B"), 360000000, 360000999), Mark(QStringLiteral("A"), 1, 2), Note(QStringLiteral("N"), 5000)}
        << QString() << QByteArray("WEBVTT\n\n00:00:00.001 --> 00:00:00.002\nA\n\n00:00:05.000 --> 00:00:05.005\nN\n\n100:00:00.000 --> 100:00:00.999\nB\n");
    QTest::newRow("webvtt empty range still ends after it starts")
        << efWebVTT << QList<TExchangeEntry>{Mark(QStringLiteral("Z"), 1000, 1000)}
        << QString() << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:01.001\nZ\n");
    QTest::newRow("webvtt empty") << efWebVTT << none << QString() << QByteArray("WEBVTT\n");
    QTest::newRow("srt numbered, CR LF, multi-line, empty description")
        << efSubRip << QList<TExchangeEntry>{Mark(QStringLiteral("Um"), 1000, 2500, {QStringLiteral("linha 1"), QStringLiteral("linha 2")}), Mark(QStringLiteral("Dois"), 3723004, 3723999)}
        << QString() << QByteArray("1\r\n00:00:01,000 --> 00:00:02,500\r\nUm\r\nlinha 1\r\nlinha 2\r\n\r\n2\r\n01:02:03,004 --> 01:02:03,999\r\nDois\r\n");
    QTest::newRow("srt utf-8") << efSubRip << QList<TExchangeEntry>{Mark(QStringLiteral("Ação"), 0, 1)}
        << QString() << QByteArray("1\r\n00:00:00,000 --> 00:00:00,001\r\nA\xc3\xa7\xc3\xa3o\r\n");
    QTest::newRow("srt empty") << efSubRip << none << QString() << QByteArray();
    QTest::newRow("audacity six decimals, point label, tab in name")
        << efAudacity << QList<TExchangeEntry>{Mark(QStringLiteral("Um\tdois"), 1, 2147483647), Note(QStringLiteral("P"), 1500)}
        << QString() << QByteArray("0.001000\t2147483.647000\tUm dois\n1.500000\t1.500000\tP\n");
    QTest::newRow("audacity empty") << efAudacity << none << QString() << QByteArray();
    QTest::newRow("ffmetadata escaping")
        << efFFMetadata << QList<TExchangeEntry>{Mark(QStringLiteral("a=b;c#d\\e"), 0, 10), Mark(QStringLiteral("antes"), 0, 5)}
        << QString() << QByteArray(";FFMETADATA1\n\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=10\ntitle=a\\=b\\;c\\#d\\\\e\n"
                                   "\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=5\ntitle=antes\n");
    QTest::newRow("ffmetadata empty") << efFFMetadata << none << QString() << QByteArray(";FFMETADATA1\n");
    QTest::newRow("csv quoting, multi-line description, note without track")
        << efCSV << QList<TExchangeEntry>{Mark(QStringLiteral("Fim, \"o\""), 61000, 3661500, {QStringLiteral("l1"), QStringLiteral("l2")}, 7), Note(QStringLiteral("n"), 0), Mark(QStringLiteral(" b"), 1999, 2001, {}, 8)}
        << QString() << QByteArray("Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n"
                                   "7,\"Fim, \"\"o\"\"\",61000,3661500,00:01:01,01:01:01,01:00:00,\"l1\nl2\"\r\n"
                                   ",n,0,5,00:00:00,00:00:00,00:00:00,\r\n"
                                   "8,\" b\",1999,2001,00:00:01,00:00:02,00:00:01,\r\n");
    QTest::newRow("csv empty") << efCSV << none << QString() << QByteArray("Track,Nome,PointIni,PointFim,TimeIni,TimeFim,Duration,Texto\r\n");
    QTest::newRow("edl: byte-counted path, notes and empty ranges left out")
        << efEDL << QList<TExchangeEntry>{Mark(QStringLiteral("x"), 1500, 4000), Note(QStringLiteral("n"), 10), Mark(QStringLiteral("vazia"), 5000, 5000), Mark(QStringLiteral("y"), 0, 1)}
        << QStringLiteral("/m/a,b ç.mp4") << QByteArray("# mpv EDL v0\n%13%/m/a,b \xc3\xa7.mp4,1.500,2.500,title=%1%x\n%13%/m/a,b \xc3\xa7.mp4,0.000,0.001,title=%1%y\n");
    QTest::newRow("edl empty") << efEDL << none << QStringLiteral("/m/a.mp4") << QByteArray("# mpv EDL v0\n");
}

void TestMarkExchange::write()
{
    QFETCH(TExchangeFormat, format);
    QFETCH(QList<TExchangeEntry>, entries);
    QFETCH(QString, media);
    QFETCH(QByteArray, expected);
    // Compared byte for byte, so line ends, the final newline and the lack of a byte order mark
    // are checked as well.
    QCOMPARE(WriteExchange(format, entries, media), expected);
}

void TestMarkExchange::parse_data()
{
    QTest::addColumn<TExchangeFormat>("format");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("expected");
    // How many pieces of input were reported and left out; lines ignored on purpose do not count.
    QTest::addColumn<int>("skipped");

    // SubRip
    const QByteArray twoCues = "1\r\n00:00:01,000 --> 00:00:02,000\r\nUm\r\nd1\r\nd2\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nDois\r\n";
    // The first text line of a cue becomes the name and the others the description. The cue
    // numbers are not kept.
    const QString twoCuesText = QStringLiteral("M|Um|1000|2000|d1/d2 ; M|Dois|3000|4000|");
    QTest::newRow("srt CR LF") << efSubRip << twoCues << twoCuesText << 0;
    // The same two cues with other line ends must parse to exactly the same entries.
    QByteArray lf = twoCues;
    lf.replace("\r\n", "\n");
    // Dropping the last byte leaves the final cue without a line end, so it must be closed by the
    // end of the input.
    QTest::newRow("srt LF, no final line end") << efSubRip << lf.chopped(1) << twoCuesText << 0;
    QByteArray cr = twoCues;
    cr.replace("\r\n", "\r");
    QTest::newRow("srt CR") << efSubRip << cr << twoCuesText << 0;
    QTest::newRow("srt UTF-8 BOM") << efSubRip << QByteArray("\xEF\xBB\xBF") + twoCues << twoCuesText << 0;
    // Each Latin-1 character becomes one 16-bit unit, hence twice the size. The units are in the
    // byte order of the host, which agrees with the FF FE mark on little-endian machines.
    QTest::newRow("srt UTF-16 BOM") << efSubRip
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(QString::fromLatin1(twoCues).utf16()), twoCues.size() * 2)
        << twoCuesText << 0;
    // The bytes E7 and E3 are not valid UTF-8 in these places, so the reader has to fall back to
    // Windows-1252.
    QTest::newRow("srt Windows-1252") << efSubRip << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nAten\xe7\xe3o\n")
        << QStringLiteral("M|Atenção|1000|2000|") << 0;
    // The "2" stands directly before a timing line, so it is the number of the next cue and must
    // not end up in the description of "Um".
    QTest::newRow("srt missing blank line between cues") << efSubRip
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nUm\n2\n00:00:03,000 --> 00:00:04,000\nDois\n") << QStringLiteral("M|Um|1000|2000| ; M|Dois|3000|4000|") << 0;
    // Second 61 is out of range, and the third cue has no milliseconds in its start. Each bad cue
    // counts once; its text lines go with it and are not reported again as stray text.
    QTest::newRow("srt malformed timing skipped, rest kept") << efSubRip
        << QByteArray("1\n00:00:61,000 --> 00:00:02,000\nUm\nmais\n\n2\n00:00:03,000 --> 00:00:04,000\nDois\n\n3\n00:00:05 --> 00:00:06,000\nTres\n")
        << QStringLiteral("M|Dois|3000|4000|") << 2;
    // Two lines with an arrow are told apart. The broken timing after "2" ends the first cue and
    // is skipped with its text, while "A --> B" inside the last cue stays as description.
    QTest::newRow("srt malformed cue right after a cue") << efSubRip
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nUm\n2\n00:00:0x,000 --> 00:00:04,000\nDois\n\n3\n00:00:05,000 --> 00:00:06,000\nTres\nA --> B\n")
        << QStringLiteral("M|Um|1000|2000| ; M|Tres|5000|6000|A --> B") << 1;
    // A cue that ends before it starts is skipped, not swapped. One that ends where it starts is
    // accepted as a point note, as a later row shows.
    QTest::newRow("srt reversed range") << efSubRip << QByteArray("1\n00:00:05,000 --> 00:00:02,000\nUm\n\n2\n00:00:06,000 --> 00:00:07,000\nOk\n")
        << QStringLiteral("M|Ok|6000|7000|") << 1;
    // Cues may overlap; neither is shortened or dropped.
    QTest::newRow("srt overlapping cues both kept") << efSubRip << QByteArray("1\n00:00:01,000 --> 00:00:05,000\nA\n\n2\n00:00:02,000 --> 00:00:03,000\nB\n")
        << QStringLiteral("M|A|1000|5000| ; M|B|2000|3000|") << 0;
    // 123 h is 442800000 ms, 4 min is 240000 and 5.678 s is 5678, which add up to 443045678.
    QTest::newRow("srt hours above 99") << efSubRip << QByteArray("1\n123:04:05,678 --> 123:04:06,000\nLonga\n")
        << QStringLiteral("M|Longa|443045678|443046000|") << 0;
    // 999999 hours are about 3.6e12 ms, far above 2147483647. The cue is skipped; the value must
    // neither wrap nor be clamped to the limit.
    QTest::newRow("srt beyond the largest position") << efSubRip << QByteArray("1\n999999:00:00,000 --> 999999:00:01,000\nX\n")
        << QString() << 1;
    // Both sides of the boundary: 5 ms is still a note and 6 ms is a mark. A cue of no length
    // becomes a note too, and its end is widened from 2000 to 2005.
    QTest::newRow("srt cue of at most 5 ms is a point note") << efSubRip
        << QByteArray("1\n00:00:01,000 --> 00:00:01,005\nP\n\n2\n00:00:02,000 --> 00:00:02,000\nQ\n\n3\n00:00:03,000 --> 00:00:03,006\nR\n")
        << QStringLiteral("N|P|1000|1005| ; N|Q|2000|2005| ; M|R|3000|3006|") << 0;
    // A "<" that no ">" closes is ordinary text, so "a<b" survives. Position codes in braces are
    // dropped like the tags.
    QTest::newRow("srt formatting tags dropped") << efSubRip
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n<b>Negrito</b> <font color=\"red\">x</font> a<b\n{\\an8}topo\n")
        << QStringLiteral("M|Negrito x a<b|1000|2000|topo") << 0;
    // A cue without text is kept with an empty name; ImportEntries gives it a numbered name later.
    QTest::newRow("srt cue without text") << efSubRip << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n\n") << QStringLiteral("M||1000|2000|") << 0;
    // Two stray lines in one block give one problem, which keeps the report short for a file that
    // is not subtitles at all.
    QTest::newRow("srt stray text reported once per block") << efSubRip
        << QByteArray("lixo\nmais lixo\n\n1\n00:00:01,000 --> 00:00:02,000\nUm\n") << QStringLiteral("M|Um|1000|2000|") << 1;
    // Input without any content is no error and gives no problems, so an import can tell it from
    // input that cannot be read.
    QTest::newRow("srt empty file") << efSubRip << QByteArray() << QString() << 0;
    QTest::newRow("srt only blank lines") << efSubRip << QByteArray("\r\n \r\n") << QString() << 0;

    // WebVTT
    QTest::newRow("vtt cue, identifier, settings, NOTE and STYLE") << efWebVTT
        << QByteArray("WEBVTT - t\nKind: chapters\n\nNOTE x\ny\n\nSTYLE\n::cue {}\n\nid1\n00:01.000 --> 00:02.000 align:start\nUm\nd\n\n01:00:00.000 --> 01:00:00.500\nDois\n")
        << QStringLiteral("M|Um|1000|2000|d ; M|Dois|3600000|3600500|") << 0;
    // Hours are optional in WebVTT, so 00:01.000 is minute 0, second 1.
    QTest::newRow("vtt CR LF with BOM") << efWebVTT << QByteArray("\xEF\xBB\xBFWEBVTT\r\n\r\n00:01.000 --> 00:02.000\r\nUm\r\n")
        << QStringLiteral("M|Um|1000|2000|") << 0;
    // Without the signature no cue is looked at, so the whole file counts as one problem.
    QTest::newRow("vtt without signature is not read") << efWebVTT << QByteArray("00:01.000 --> 00:02.000\nUm\n") << QString() << 1;
    QTest::newRow("vtt signature must stand alone") << efWebVTT << QByteArray("WEBVTTX\n\n00:01.000 --> 00:02.000\nUm\n") << QString() << 1;
    // Four different faults: a two-digit fraction, minute 60, an arrow with one dash, and a
    // one-digit minute. Each costs only its own cue, and E is still read.
    QTest::newRow("vtt malformed timings skipped, rest kept") << efWebVTT
        << QByteArray("WEBVTT\n\n00:01.00 --> 00:02.000\nA\n\n00:60:00.000 --> 01:00:00.000\nB\n\n00:01.000 -> 00:02.000\nC\n\n1:00.000 --> 1:01.000\nD\n\n00:03.000 --> 00:04.000\nE\n")
        << QStringLiteral("M|E|3000|4000|") << 4;
    QTest::newRow("vtt reversed range") << efWebVTT << QByteArray("WEBVTT\n\n00:05.000 --> 00:02.000\nA\n") << QString() << 1;
    QTest::newRow("vtt hours above 99") << efWebVTT << QByteArray("WEBVTT\n\n100:00:00.000 --> 100:00:01.000\nH\n")
        << QStringLiteral("M|H|360000000|360001000|") << 0;
    // Tags go first and references are decoded after that, so "&lt;b&gt;" ends as a literal "<b>"
    // instead of being dropped as a tag. Unknown references, and those without a semicolon, stay
    // as they are written.
    QTest::newRow("vtt tags and character references") << efWebVTT
        << QByteArray("WEBVTT\n\n00:00.000 --> 00:01.000\n<c.red>a</c> &amp; &lt;b&gt; &#65;&#x42; &unknown; 5 &lt 6 <00:00.500>fim\n")
        << QStringLiteral("M|a & <b> AB &unknown; 5 &lt 6 fim|0|1000|") << 0;
    QTest::newRow("vtt cue right after a cue") << efWebVTT << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nA\n00:03.000 --> 00:04.000\nB\n")
        << QStringLiteral("M|A|1000|2000| ; M|B|3000|4000|") << 0;
    // A block of two lines without a timing is one problem, as with stray SubRip text.
    QTest::newRow("vtt block without timing") << efWebVTT << QByteArray("WEBVTT\n\nsolto\ntexto\n\n00:01.000 --> 00:02.000\nA\n")
        << QStringLiteral("M|A|1000|2000|") << 1;
    // The 5 ms rule holds for WebVTT as well, and a note keeps its description.
    QTest::newRow("vtt point") << efWebVTT << QByteArray("WEBVTT\n\n00:01.000 --> 00:01.005\nP\ntexto\n")
        << QStringLiteral("N|P|1000|1005|texto") << 0;
    QTest::newRow("vtt empty file") << efWebVTT << QByteArray() << QString() << 0;
    QTest::newRow("vtt signature only") << efWebVTT << QByteArray("WEBVTT\n") << QString() << 0;

    // Audacity labels
    QTest::newRow("labels range and point") << efAudacity << QByteArray("1.5\t2.5\tUm\n3\t3\tP\n")
        << QStringLiteral("M|Um|1500|2500| ; N|P|3000|3005|") << 0;
    // Seconds are rounded to the nearest millisecond: 0.0005 gives 1, 2.9999996 gives 3000 and
    // 8.9994999 gives 8999. Label A is only 1 ms long and is still a mark: labels do not follow
    // the 5 ms rule of the cue formats.
    QTest::newRow("labels millisecond rounding") << efAudacity << QByteArray("0.0004\t0.0005\tA\n2.9999996\t3.1\tB\n7.12345\t8.9994999\tC\n")
        << QStringLiteral("M|A|0|1| ; M|B|3000|3100| ; M|C|7123|8999|") << 0;
    // A comma is accepted as the decimal sign, because the fields are separated by tabs.
    QTest::newRow("labels decimal comma") << efAudacity << QByteArray("1,25\t2,5\tC\n") << QStringLiteral("M|C|1250|2500|") << 0;
    // Audacity writes a frequency range on a line of its own that starts with a backslash. It
    // belongs to the label above and is passed over without counting as a skip.
    QTest::newRow("labels frequency lines ignored") << efAudacity << QByteArray("1\t2\tA\n\\\t100.0\t200.0\n") << QStringLiteral("M|A|1000|2000|") << 0;
    // With only two fields the second one is the text, and the single time makes a point note.
    QTest::newRow("labels two fields: point label") << efAudacity << QByteArray("4.5\tPonto\n") << QStringLiteral("N|Ponto|4500|4505|") << 0;
    // Six faults in order: a start that is no number, an end that is no number, a reversed range,
    // a negative start, 3000000 s, which is 3000000000 ms and above the largest position, and a
    // line without tabs.
    QTest::newRow("labels bad lines skipped, rest kept") << efAudacity
        << QByteArray("abc\t1\tA\n1\txyz\tB\n2\t1\tR\n-1\t2\tNeg\n3000000\t3000001\tLonge\nsolto\n5\t6\tOk\n")
        << QStringLiteral("M|Ok|5000|6000|") << 6;
    // Just the first two tabs separate fields; a later one belongs to the text and becomes a
    // space.
    QTest::newRow("labels tab inside the text") << efAudacity << QByteArray("1\t2\ta\tb\n") << QStringLiteral("M|a b|1000|2000|") << 0;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the digits of 360000 would be read as part of it.
    QTest::newRow("labels CR LF with BOM, hours above 99") << efAudacity << QByteArray("\xEF\xBB\xBF" "360000\t360001.5\tA\r\n")
        << QStringLiteral("M|A|360000000|360001500|") << 0;
    QTest::newRow("labels empty file") << efAudacity << QByteArray() << QString() << 0;
}

void TestMarkExchange::parse()
{
    QFETCH(TExchangeFormat, format);
    QFETCH(QByteArray, input);
    QFETCH(QString, expected);
    QFETCH(int, skipped);
    QStringList problems;
    int count = 0;
    const QList<TExchangeEntry> entries = ParseExchange(format, input, problems, &count);
    QCOMPARE(Describe(entries), expected);
    QCOMPARE(count, skipped);
    // Every skip names its line.
    int withLine = 0;
    // The text before the number is fixed, so counting the messages that begin with it shows that
    // each skipped piece can be found in the input.
    for (const QString &p : problems)
        if (p.startsWith(QLatin1String("linha ")))
            ++withLine;
    QCOMPARE(withLine, skipped);
    // Lines count from 1, so an entry with 0 would have lost its place in the input.
    for (const TExchangeEntry &e : entries)
        QVERIFY(e.Line > 0);
}

void TestMarkExchange::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // These tables hold the full content of the sample files under the test data folder, so a
    // change to a sample must be repeated here.
    QTest::newRow("cues.srt") << "exchange/cues.srt"
        << QStringLiteral("M|Abertura|1000|4250|Apresentação do curso ; M|Parte 1|4250|9000| ; N|Ponto importante|6000|6005|");
    QTest::newRow("chapters.vtt") << "exchange/chapters.vtt"
        << QStringLiteral("M|Introdução & boas-vindas|0|2500|Primeira linha da descrição ; M|Desenvolvimento <parte 2>|2500|7000| ; N|Marco|8000|8005|");
    QTest::newRow("labels.txt") << "exchange/labels.txt"
        << QStringLiteral("M|Abertura|500|2000| ; N|Ponto|3250|3255| ; M|Segunda parte|4000|7125|");
}

void TestMarkExchange::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    const QString path = TestData(file);
    QStringList problems;
    // The format comes from the file extension, as it would for a user's file. The skip counter is
    // optional and left out, since the samples must parse without problems.
    const QList<TExchangeEntry> entries = ParseExchange(ExchangeFormatFromFileName(path), ReadBytes(path), problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QCOMPARE(Describe(entries), expected);
}

void TestMarkExchange::exportSelection()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Aula @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("A"), 0, 1000), Mark(QStringLiteral("B"), 1000, 2000),
                       Mark(QStringLiteral("C"), 2000, 3000), Note(QStringLiteral("N1"), 500, {QStringLiteral("t")})});
    {
        TMarkProject p(file);
        p.MFread();
        p.DelMark(QStringLiteral("B"), true);
        TMarkGroup *g = p.InsertMarkGroup(QStringLiteral("Favoritas"));
        g->PutMarks({QStringLiteral("c"), QStringLiteral("Fantasma"), QStringLiteral("a")});
        p.InsertMarkGroup(QStringLiteral("Apagado"))->Delete(true);
        // Deleting B removes it at this write; keep it in memory for the checks below instead.
        p.setiSave(false);
        p.iMarkFile()->setiSaveOnFree(false);

        QList<TExchangeEntry> entries;
        QStringList warnings;
        QString error;
        QVERIFY(CollectExportEntries(p, TExportOptions(), entries, &warnings, &error));
        QCOMPARE(Describe(entries), QStringLiteral("M|A|0|1000| ; M|C|2000|3000|")); // deleted B left out
        // Times come from the positions: the stored texts say 99:99:99.
        QVERIFY(!WriteExchange(efCSV, entries).contains("99:99:99"));

        TExportOptions group;
        group.Group = QStringLiteral("FAVORITAS");
        group.Notes = true;
        QVERIFY(CollectExportEntries(p, group, entries, &warnings, &error));
        QCOMPARE(Describe(entries), QStringLiteral("M|C|2000|3000| ; M|A|0|1000| ; N|N1|500|505|t"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QLatin1String("Fantasma")));
        // Play lists keep the group's order.
        QByteArray edl;
        QVERIFY(ExportMarks(p, efEDL, group, edl));
        QVERIFY(edl.indexOf(",2.000,1.000") < edl.indexOf(",0.000,1.000"));
        QVERIFY(edl.endsWith("/Aula.mp4,0.000,1.000,title=%1%A\n"));

        TExportOptions missing;
        missing.Group = QStringLiteral("Apagado");
        QVERIFY(!CollectExportEntries(p, missing, entries, &warnings, &error));
        QVERIFY(error.contains(QLatin1String("Apagado")));
        QVERIFY(!ExportMarks(p, efNone, TExportOptions(), edl, nullptr, &error));
        QVERIFY(ProjectMediaFile(p).endsWith(QLatin1String("/Aula.mp4")));
    }
}

void TestMarkExchange::roundTrip_data()
{
    QTest::addColumn<TExchangeFormat>("format");
    QTest::addColumn<bool>("texts");
    QTest::newRow("srt") << efSubRip << true;
    QTest::newRow("webvtt") << efWebVTT << true;
    // A label holds one line of text: descriptions do not travel.
    QTest::newRow("audacity") << efAudacity << false;
}

void TestMarkExchange::roundTrip()
{
    QFETCH(TExchangeFormat, format);
    QFETCH(bool, texts);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Origem @ ana.mmrk"));
    // The entries cover characters that are special in some format, an overlap, hours above 99 and
    // a note near the largest position: 2147483000 plus the 5 ms window still fits in a qint32.
    // The shortest mark lasts 500 ms, well above the 5 ms at which a cue would come back as a
    // note.
    MakeProject(source, {
        Mark(QStringLiteral("Abertura & <intro>"), 0, 15000, {QStringLiteral("Primeira linha"), QStringLiteral("Segunda: --> seta; a=b #c \\d")}),
        Mark(QStringLiteral("Açaí, café \"forte\""), 61001, 3723999),
        Mark(QStringLiteral("Longa"), 360000000, 360000999, {QStringLiteral("acima de 99 horas")}),
        Mark(QStringLiteral("Sobreposta"), 10000, 20000, {QStringLiteral("a")}),
        Mark(QStringLiteral("Instante"), 30000, 30500),
        Note(QStringLiteral("Nota 1"), 5000, {QStringLiteral("texto da nota")}),
        Note(QStringLiteral("Nota 2"), 2147483000),
    });
    TMarkProject project(source, TMarkProject::paReadOnly);
    project.MFread();
    TExportOptions options;
    options.Notes = true;
    QByteArray data;
    QVERIFY(ExportMarks(project, format, options, data));

    const QString target = dir.filePath(QStringLiteral("Destino @ ana.mmrk"));
    // The media file must be there before the import. Without it the new project would have no
    // media extension, the report would say so, and the check for an empty report would fail.
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Destino.mp4")), "media"));
    TImportResult result;
    // The target does not exist yet, so the import also has to create the project.
    QVERIFY2(ImportIntoMarkFile(target, format, data, result), qPrintable(result.Error));
    QCOMPARE(result.Skipped, 0);
    // The note positions must come back as notes: the counts would shift if a window were lost or
    // widened on the way.
    QCOMPARE(result.Marks, 5);
    QCOMPARE(result.Notes, 2);
    QVERIFY2(result.Report.isEmpty(), qPrintable(result.Report.join(u'\n')));
    QStringList expected = ProjectEntries(source, texts);
    // SubRip reads "-->" in a cue's text as a new cue: export writes it as "->".
    if (format == efSubRip)
        expected.replaceInStrings(QStringLiteral("-->"), QStringLiteral("->"));
    // Compared as the exporter sees both projects, so names, positions, kinds and, where the
    // format holds them, descriptions must all survive.
    QCOMPARE(ProjectEntries(target, texts), expected);
    // Time texts are made from the positions, as the workspace shows them.
    QVERIFY(DescribeProject(target).contains(QStringLiteral("M|Açaí, café \"forte\"|61001|3723999|00:01:01|01:02:03|01:01:02|")));
}

void TestMarkExchange::importNames_data()
{
    // Names of marks that are in the project before the import; they stay first and are never
    // renamed.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QList<TExchangeEntry>>("entries");
    QTest::addColumn<QStringList>("names");
    // One report line is expected for each entry whose name was changed, however many changes that
    // name needed.
    QTest::addColumn<int>("reported");

    // Marks and notes have separate sets of names, so the same name in both is no duplicate.
    QTest::newRow("valid names kept") << QStringList{} << QList<TExchangeEntry>{Mark(QStringLiteral("Abertura"), 0, 10), Note(QStringLiteral("Abertura"), 20)}
        << QStringList{QStringLiteral("M|Abertura"), QStringLiteral("N|Abertura")} << 0;
    // Both signs are replaced, but the entry is reported once.
    QTest::newRow("@ replaced") << QStringList{} << QList<TExchangeEntry>{Mark(QStringLiteral("a@b@c"), 0, 10)}
        << QStringList{QStringLiteral("M|a_b_c")} << 1;
    // "Sem nome" in any letter case and a name made of spaces count as no name. Marks and notes
    // are numbered separately, so the note gets number 1 again.
    QTest::newRow("empty and Sem nome get a number") << QStringList{}
        << QList<TExchangeEntry>{Mark(QString(), 0, 10), Mark(QStringLiteral("Sem nome"), 0, 10), Mark(QStringLiteral("sem NOME"), 0, 10), Note(QStringLiteral("  "), 5)}
        << QStringList{QStringLiteral("M|Marca 1"), QStringLiteral("M|Marca 2"), QStringLiteral("M|Marca 3"), QStringLiteral("N|Nota 1")} << 4;
    // ABERTURA meets both "Abertura" and "Abertura (2)", so it gets the first free number, 3, and
    // keeps its own letter case. X meets the x imported just before it, so names are also compared
    // within one import.
    QTest::newRow("duplicates made unique, letter case ignored") << QStringList{QStringLiteral("Abertura"), QStringLiteral("Abertura (2)")}
        << QList<TExchangeEntry>{Mark(QStringLiteral("ABERTURA"), 0, 10), Mark(QStringLiteral("x"), 0, 10), Mark(QStringLiteral("X"), 0, 10)}
        << QStringList{QStringLiteral("M|Abertura"), QStringLiteral("M|Abertura (2)"), QStringLiteral("M|ABERTURA (3)"), QStringLiteral("M|x"), QStringLiteral("M|X (2)")} << 2;
    // A generated name passes the same duplicate check as a given one: the result is "Marca 1 (2)"
    // and not "Marca 2", with one report line for both steps.
    QTest::newRow("generated name taken") << QStringList{QStringLiteral("Marca 1")} << QList<TExchangeEntry>{Mark(QString(), 0, 10)}
        << QStringList{QStringLiteral("M|Marca 1"), QStringLiteral("M|Marca 1 (2)")} << 1;
    // A "<" before "Key=" or "Section=" is replaced by a similar character, U+2039, and a tab by a
    // space. Other uses of "<" stay, as the name "Abertura & <intro>" in roundTrip shows.
    QTest::newRow("store markers and control characters") << QStringList{}
        << QList<TExchangeEntry>{Mark(QStringLiteral("a <Key=b"), 0, 10), Mark(QStringLiteral("tab\there"), 0, 10), Note(QStringLiteral("x<Section=y"), 0)}
        << QStringList{QStringLiteral("M|a \u2039Key=b"), QStringLiteral("M|tab here"), QStringLiteral("N|x\u2039Section=y")} << 3;
}

void TestMarkExchange::importNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QList<TExchangeEntry>, entries);
    QFETCH(QStringList, names);
    QFETCH(int, reported);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Nomes @ ana.mmrk"));
    QList<TExchangeEntry> before;
    for (const QString &n : existing)
        before.append(Mark(n, 0, 1));
    MakeProject(file, before);
    {
        // The inner block ends the life of this project before DescribeProject opens the same
        // file.
        TMarkProject p(file);
        p.MFread();
        TImportResult r;
        // ImportEntries changes only the project in memory, so the test has to save it itself;
        // ImportIntoMarkFile does both.
        ImportEntries(p, entries, r);
        QCOMPARE(r.Report.size(), reported);
        p.MFWrite();
        QVERIFY(p.LastWriteOk());
    }
    QStringList got;
    // The first two fields are the kind and the name; positions and times do not matter here.
    for (const QString &line : DescribeProject(file))
        got.append(line.section(u'|', 0, 1));
    QCOMPARE(got, names);
}

void TestMarkExchange::importRefused_data()
{
    QTest::addColumn<QString>("markFile");
    QTest::addColumn<QString>("companion");
    QTest::addColumn<QString>("message");

    const QString inUse = QStringLiteral("Este arquivo está sendo usado por outro programa.");
    QTest::newRow("open for editing (.jBKP)") << "Filme @ ana.mmrk" << "Filme @ ana.mmrk.jBKP" << inUse;
    QTest::newRow("in a reader (.jv001)") << "Filme @ ana.mmrk" << "Filme @ ana.mmrk.jv001" << inUse;
    QTest::newRow("in a reader (.jv100)") << "Filme @ ana.mmrk" << "Filme @ ana.mmrk.jv100" << inUse;
    QTest::newRow("two @ in the name") << "Filme @ ana @ bia.mmrk" << "" << QStringLiteral("Inconsistencia encontrada no nome do projeto.");
    QTest::newRow("two dots after the @") << "Filme @ ana.x.mmrk" << "" << QStringLiteral("Inconsistencia encontrada no nome do projeto.");
    QTest::newRow("not a mark file") << "Filme.srt" << "" << QStringLiteral("não é um arquivo de marcas");
    QTest::newRow("syncthing conflict copy") << "Filme @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk" << ""
                                             << QStringLiteral("\"Filme @ ana.sync-conflict-20260102-101112-ABCDEF7.mmrk\" é uma cópia em conflito");
    QTest::newRow("nextcloud conflict copy") << "Filme @ ana (conflicted copy 2026-01-02 101112).mmrk" << ""
                                             << QStringLiteral("\"Filme @ ana (conflicted copy 2026-01-02 101112).mmrk\" é uma cópia em conflito");
}

void TestMarkExchange::importRefused()
{
    QFETCH(QString, markFile);
    QFETCH(QString, companion);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString file = dir.filePath(markFile);
    // Just the bytes matter here: every row must be refused before anything is written, so they
    // have to come back unchanged.
    const QByteArray original = "1\n00:00:01,000 --> 00:00:02,000\noriginal\n";
    QVERIFY(WriteBytes(file, original));
    if (!companion.isEmpty())
        QVERIFY(WriteBytes(dir.filePath(companion), "x"));
    // Listed after the companion was made, so the later comparison also shows that a refused
    // import does not remove another program's file.
    const QStringList filesBefore = FilesIn(dir.path());

    TImportResult result;
    QVERIFY(!ImportIntoMarkFile(file, efSubRip, "1\n00:00:05,000 --> 00:00:06,000\nNova\n", result));
    QVERIFY2(result.Error.startsWith(message), qPrintable(result.Error));
    QCOMPARE(result.Marks, 0);
    QVERIFY(result.BackupFile.isEmpty());
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(FilesIn(dir.path()), filesBefore);
    // MarkFileRefusal covers files in use and bad project names but not a wrong kind of file. For
    // Filme.srt it must return an empty text, and the refusal comes from ImportIntoMarkFile
    // itself.
    QCOMPARE(MarkFileRefusal(file).isEmpty(), message.startsWith(QStringLiteral("não é")));
}

void TestMarkExchange::importBackupAndAppend()
{
    // The backup name holds the date and time, so a fixed clock makes it predictable: this moment
    // gives 20260304-050607. It also puts all the imports of this test in the same second.
    TFixedClock clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Aula1 @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("Abertura"), 0, 15000, {QStringLiteral("d")}), Note(QStringLiteral("Nota"), 100)});
    const QByteArray original = ReadBytes(file);
    const QStringList before = DescribeProject(file);

    TImportResult result;
    // With efNone the format is worked out from the file name passed last, here a .txt and so
    // Audacity labels.
    QVERIFY2(ImportIntoMarkFile(file, efNone, ReadBytes(TestData(QStringLiteral("exchange/labels.txt"))), result,
                                QStringLiteral("rotulos.txt")),
             qPrintable(result.Error));
    QCOMPARE(result.Marks, 2);
    QCOMPARE(result.Notes, 1);
    QCOMPARE(result.BackupFile, file + QStringLiteral(".20260304-050607.bak"));
    // The copy must hold the bytes from before the import, not those of the saved result.
    QCOMPARE(ReadBytes(result.BackupFile), original);

    const QStringList after = DescribeProject(file);
    // Just the first line can be compared by position, because the new marks are listed between
    // the old mark and the old note.
    QCOMPARE(after.mid(0, 1), before.mid(0, 1)); // the old mark first, untouched
    // The range lasts 1500 ms, but the duration is taken from the whole seconds shown, 0 and 2, so
    // it reads 00:00:02. The name was taken and got a number.
    QVERIFY(after.contains(QStringLiteral("M|Abertura (2)|500|2000|00:00:00|00:00:02|00:00:02|")));
    QVERIFY(after.contains(QStringLiteral("M|Segunda parte|4000|7125|00:00:04|00:00:07|00:00:03|")));
    QVERIFY(after.contains(QStringLiteral("N|Nota|100|105|00:00:00|00:00:00|")));
    QVERIFY(after.contains(QStringLiteral("N|Ponto|3250|3255|00:00:03|00:00:03|")));
    {
        // New marks are numbered after the old ones.
        TMarkProject p(file, TMarkProject::paReadOnly);
        // Read again from disk, so the numbers checked are the saved ones.
        p.MFread();
        QCOMPARE(p.iCountMarks(), 3);
        QCOMPARE(p.MarkAt(1)->iTrack(), 1);
        QCOMPARE(p.MarkAt(2)->iTrack(), 2);
    }
    // A second import in the same second keeps the first copy.
    TImportResult again;
    // The plain name is taken, so the next copy gets "-2" before the extension.
    QVERIFY(ImportIntoMarkFile(file, efAudacity, "1\t2\tMais\n", again));
    QCOMPARE(again.BackupFile, file + QStringLiteral(".20260304-050607-2.bak"));
    QCOMPARE(ReadBytes(result.BackupFile), original);
    // This companion marks a file as open for editing; one left behind would make the next import
    // be refused.
    QVERIFY(!QFileInfo::exists(file + QStringLiteral(".jBKP")));

    // Five more in that second: the five newest copies are kept, and the newest (numbered
    // above the others, although the first copy's name has been freed) holds the file before
    // the last import.
    QByteArray beforeLast;
    // Together with the two copies made before, this makes seven: the plain name and -2 to -7.
    // Keeping five leaves -3 to -7.
    for (int i = 0; i < 5; ++i) {
        // Read before each import, so after the loop it holds the file as it was before the last
        // one.
        beforeLast = ReadBytes(file);
        QVERIFY(ImportIntoMarkFile(file, efAudacity, "1\t2\tMais\n", again));
    }
    QCOMPARE(again.BackupFile, file + QStringLiteral(".20260304-050607-7.bak"));
    QCOMPARE(ReadBytes(again.BackupFile), beforeLast);
    // Sorting by name equals sorting by age here only because all the numbers have one digit.
    const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("*.bak")}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 5);
    QCOMPARE(kept.first(), QFileInfo(file).fileName() + QStringLiteral(".20260304-050607-3.bak"));
}

void TestMarkExchange::importNewProjectFindsMedia()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(TestData(QStringLiteral("media/video.mp4")), dir.filePath(QStringLiteral("Filme.mp4"))));
    // A file with the same base name that is no media; its extension must not be taken.
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("Filme.txt")), "not media"));
    const QString file = dir.filePath(QStringLiteral("Filme @ ana.mmrk"));
    TImportResult result;
    QVERIFY(ImportIntoMarkFile(file, efAudacity, "1\t2\tUm\n", result));
    QVERIFY(result.BackupFile.isEmpty()); // there was nothing to copy
    TMarkProject p(file, TMarkProject::paReadOnly);
    p.MFread();
    // The media name is the part before the "@", so it keeps its trailing space; ProjectMediaFile
    // leaves the space out when it builds the path.
    QCOMPARE(p.iMediaFileName(), QStringLiteral("Filme "));
    QCOMPARE(p.iMediaFileExt(), QStringLiteral("mp4"));
    // The stored folder ends with a slash, so a file name can be added directly.
    QCOMPARE(p.iMediaFilePath(), QDir(dir.path()).absolutePath() + u'/');
    QCOMPARE(ProjectMediaFile(p), QDir(dir.path()).absolutePath() + QStringLiteral("/Filme.mp4"));

    // Without its media beside it the project is still made, and the user is told.
    const QString lonely = dir.filePath(QStringLiteral("Sozinho @ ana.mmrk"));
    TImportResult r2;
    QVERIFY(ImportIntoMarkFile(lonely, efAudacity, "1\t2\tUm\n", r2));
    // A missing media file is only reported; the import itself still succeeds.
    QVERIFY(r2.Report.join(u'\n').contains(QStringLiteral("extensão da mídia ficou vazia")));
}

void TestMarkExchange::importNothingToDo_data()
{
    QTest::addColumn<TExchangeFormat>("format");
    QTest::addColumn<QByteArray>("input");
    // Input that holds nothing is a success with a report line, while input that cannot be read is
    // an error. Neither may touch the project.
    QTest::addColumn<bool>("ok");
    QTest::newRow("empty srt") << efSubRip << QByteArray() << true;
    // A comment block is valid WebVTT but gives no entry, so the file counts as empty and not as
    // unreadable.
    QTest::newRow("vtt with no cues") << efWebVTT << QByteArray("WEBVTT\r\n\r\nNOTE nada\r\n") << true;
    QTest::newRow("empty labels") << efAudacity << QByteArray("\n\n") << true;
    // The length is given because the data begins with a zero byte, at which a plain literal would
    // end: three control bytes, a space, four letters and a line end make 9.
    QTest::newRow("nothing readable") << efSubRip << QByteArray("\x00\x01\x02 lixo\n", 9) << false;
    QTest::newRow("not webvtt") << efWebVTT << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nUm\n") << false;
    QTest::newRow("export-only format") << efCSV << QByteArray("Track,Nome\r\n") << false;
}

void TestMarkExchange::importNothingToDo()
{
    QFETCH(TExchangeFormat, format);
    QFETCH(QByteArray, input);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Aula @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("A"), 0, 1)});
    const QByteArray original = ReadBytes(file);
    TImportResult result;
    QCOMPARE(ImportIntoMarkFile(file, format, input, result), ok);
    // The error text is set exactly when the import fails, so callers may test either one.
    QCOMPARE(result.Error.isEmpty(), ok);
    if (ok)
        QVERIFY(!result.Report.isEmpty()); // says that nothing was imported
    QCOMPARE(result.Marks + result.Notes, 0);
    QCOMPARE(ReadBytes(file), original);
    // Even a successful import makes no backup when it adds nothing.
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("Aula @ ana.mmrk")});
}

void TestMarkExchange::importSaveFails_data()
{
    // A system error number, used both to cause the failure and to find the reason expected in the
    // message.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("readOnlyFolder");
    // The mark file cannot be replaced (full disk); the backup copy, made only after a good save,
    // is never attempted. A failing backup copy itself is covered by TestCliSafety.
    QTest::newRow("full disk") << ENOSPC << false;
    QTest::newRow("device error") << EIO << false;
    // A folder that takes no file at all, for an ordinary user.
    QTest::newRow("read-only folder") << EACCES << true;
}

void TestMarkExchange::importSaveFails()
{
    QFETCH(int, error);
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Trava @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("A"), 0, 1)});
    const QByteArray original = ReadBytes(file);
    TImportResult result;
    // Starts as true, so the check below passes only if the import really returned false.
    bool ok = true;
    if (readOnlyFolder) {
        // Folder permissions do not hold back a superuser, so the import runs under a second guard
        // for the user. Both guards end with this block, in reverse order, before the file is read
        // again.
        TReadOnlyFolder folder(dir.path());
        QVERIFY(folder.Ok());
        TOrdinaryUser user;
        QVERIFY(user.Ok());
        ok = ImportIntoMarkFile(file, efAudacity, "1\t2\tNova\n", result);
    } else {
        // The fault lasts only for this block, so the checks below read the folder under normal
        // conditions.
        TSaveFaultScope fault(error, 0, QStringLiteral(".mmrk"));
        ok = ImportIntoMarkFile(file, efAudacity, "1\t2\tNova\n", result);
    }
    QVERIFY(!ok);
    QVERIFY2(result.Error.contains(QLatin1String("ficou como estava")), qPrintable(result.Error));
    // The system's own reason must reach the user, not just the fact that saving failed.
    QVERIFY2(result.Error.contains(SystemReasonFor(error)), qPrintable(result.Error));
    QCOMPARE(ReadBytes(file), original);
    // Nothing changed, so no copy is left behind.
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("Trava @ ana.mmrk")});
}

void TestMarkExchange::importHugeAndMany()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Grande @ ana.mmrk"));
    MakeProject(file, {});
    const QByteArray original = ReadBytes(file);

    TImportResult huge;
    // One byte above the limit. The content would be unreadable as labels anyway, so the wording
    // of the error is what shows that the size was checked.
    QVERIFY(!ImportIntoMarkFile(file, efAudacity, QByteArray(kMaxImportBytes + 1, 'x'), huge));
    QVERIFY(huge.Error.contains(QLatin1String("grande demais")));
    QCOMPARE(ReadBytes(file), original);

    // Within the byte limit but more entries than one import takes: refused whole.
    TImportResult tooMany;
    // One entry above the limit, at 6 bytes each. The import is not cut at the limit: a part of
    // the marks would be hard to notice and to undo.
    QVERIFY(!ImportIntoMarkFile(file, efAudacity, QByteArray("0\t1\tA\n").repeated(kMaxImportEntries + 1), tooMany));
    QVERIFY2(tooMany.Error.contains(QLatin1String("entradas demais")), qPrintable(tooMany.Error));
    QCOMPARE(tooMany.Marks, 0);
    QCOMPARE(ReadBytes(file), original);
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("Grande @ ana.mmrk")});

    // Many cues with one bad one in the middle.
    QByteArray srt;
    const int count = 5000;
    // Cue i runs from i * 1000 to i * 1000 + 900 and takes four lines: number, timing, text and a
    // blank one.
    for (int i = 0; i < count; ++i) {
        const QByteArray timing = i == 2500 ? QByteArray("00:00:xx,000 --> 00:00:01,000")
                                            : (ExchangeClockText(i * 1000, u',') + QStringLiteral(" --> ")
                                               + ExchangeClockText(i * 1000 + 900, u',')).toLatin1();
        srt += QByteArray::number(i + 1) + "\r\n" + timing + "\r\nCue " + QByteArray::number(i) + "\r\n\r\n";
    }
    TImportResult many;
    QVERIFY2(ImportIntoMarkFile(file, efSubRip, srt, many), qPrintable(many.Error));
    // The broken cue costs only itself, also in the middle of a long file.
    QCOMPARE(many.Marks, count - 1);
    QCOMPARE(many.Skipped, 1);
    QVERIFY(many.Report.first().startsWith(QStringLiteral("linha %1:").arg(2500 * 4 + 2)));
    const QStringList described = DescribeProject(file);
    // The project was empty, so all the lines come from this import.
    QCOMPARE(described.size(), count - 1);
    // 4999 s is 1 h, 23 min and 19 s. Start and end fall in the same second, so the duration shown
    // is zero although the cue lasts 900 ms.
    QCOMPARE(described.last(), QStringLiteral("M|Cue 4999|4999000|4999900|01:23:19|01:23:19|00:00:00|"));
}

// Makes a main function without a GUI application, so no display is needed. The include after it
// brings in the moc code, which a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(TestMarkExchange)
#include "TestMarkExchange.moc"
