// Exchange of marks checked by their readers: FFmpeg applies the exported chapters to a media
// file and ffprobe lists them; the XSPF play list is well-formed XML with the elements XSPF
// requires and the options VLC reads; the WebVTT file passes a validator written here after the
// W3C WebVTT syntax.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include "ExchangeTestUtil.h"
#include "TestSupport.h"

namespace {

// A WebVTT file as the W3C syntax allows it, with the authoring rules a writer must keep: the
// signature, blocks apart by blank lines, timestamps with two-digit minutes and seconds below
// 60 and three-digit milliseconds (hours, when present, two digits or more), cues ordered by
// start, each ending after it starts, payload lines without "-->", and "&" only as a character
// reference. Returns the problems; empty when the file is valid. aCues receives each cue as
// "start|end|payload lines joined by '/'".
QStringList ValidateWebVTT(const QByteArray &aData, QStringList *aCues = nullptr)
{
    // Problems are collected so that one run reports several. Bad encoding or a missing signature
    // returns at once, since the checks after them would mean nothing.
    QStringList errors;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder converts lazily: the bytes are decoded when the result is stored in a QString.
    // With auto here, hasError() would be asked before any decoding had happened.
    QString text = utf8(aData);
    if (utf8.hasError())
        return {QStringLiteral("not UTF-8")};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CRLF has to go first. Replacing single CRs first would turn each CRLF into two line feeds,
    // and the extra blank lines would split the cues.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A final newline leaves an empty piece after the split, which is not a line of the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    // Text may follow the signature only after a space or tab, so "WEBVTTx" is refused.
    static const QRegularExpression signature(QStringLiteral("^WEBVTT(?:[ \\t][^\\n]*)?$"));
    if (lines.isEmpty() || !signature.match(lines.first()).hasMatch())
        return {QStringLiteral("missing signature")};
    // Hours of two digits or more (optional), minutes and seconds below 60, three-digit ms.
    const QString stampPattern = QStringLiteral("(?:(\\d{2,}):)?([0-5]\\d):([0-5]\\d)\\.(\\d{3})");
    static const QRegularExpression stamp(QLatin1Char('^') + stampPattern + QLatin1Char('$'));
    QString plain = stampPattern;
    // The stamp goes twice into the timing pattern, which only tests the form of the line, so its
    // capturing groups become non-capturing: "([0-5]\d)" turns into "(?:[0-5]\d)". The captures
    // stay in "stamp", where ms() reads them.
    plain.replace(QLatin1String("(\\d"), QLatin1String("(?:\\d")).replace(QLatin1String("([0-5]"), QLatin1String("(?:[0-5]"));
    static const QRegularExpression timing(QStringLiteral("^%1[ \\t]+-->[ \\t]+%1(?:[ \\t]+[^\\n]*)?$").arg(plain));
    // The closing semicolon is required, so "&amp" without it still counts as a bare ampersand.
    static const QRegularExpression reference(QStringLiteral("&(?:amp|lt|gt|lrm|rlm|nbsp|#\\d+|#[xX][0-9a-fA-F]+);"));
    // Expects a stamp that the timing pattern has already accepted. Without hours the first
    // capture is empty and converts to 0: "01:00.000" gives ((0 * 60 + 1) * 60 + 0) * 1000 + 0 =
    // 60000.
    auto ms = [](const QString &aStamp) {
        const QRegularExpressionMatch m = stamp.match(aStamp);
        return ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 + m.captured(3).toLongLong()) * 1000
            + m.captured(4).toLongLong();
    };

    // Starts after the signature line; the header lasts until the first blank line.
    qsizetype i = 1;
    while (i < lines.size() && !lines.at(i).isEmpty()) { // header
        if (lines.at(i).contains(QLatin1String("-->")))
            errors.append(QStringLiteral("line %1: cue in the header").arg(i + 1));
        ++i;
    }
    // Below any possible stamp, so a first cue at 0 passes. Cues with equal starts pass too, as
    // only a smaller start is an error.
    qint64 lastStart = -1;
    while (i < lines.size()) {
        if (lines.at(i).isEmpty()) {
            ++i;
            continue;
        }
        // A block: from here to the next blank line.
        qsizetype end = i;
        while (end < lines.size() && !lines.at(end).isEmpty())
            ++end;
        QStringList block = lines.mid(i, end - i);
        // Kept for the messages, because i moves past the block before the checks. Indexes count
        // from 0 and reported lines from 1, hence the + 1. Moving i first also lets each
        // "continue" below go on with the next block.
        const qsizetype first = i;
        i = end;
        if (block.first().startsWith(QLatin1String("NOTE")))
            continue;
        if (!block.first().contains(QLatin1String("-->")))
            block.removeFirst(); // identifier
        // The block can be empty here, when its only line was taken as an identifier; first() must
        // not be called then. This is how a blank line inside a cue is caught: in "A", blank,
        // "more", the last line forms a block of its own without timings.
        if (block.isEmpty() || !timing.match(block.first()).hasMatch()) {
            errors.append(QStringLiteral("line %1: no valid cue timings").arg(first + 1));
            continue;
        }
        const QStringList parts = block.first().split(QStringLiteral("-->"));
        const qint64 s = ms(parts.at(0).trimmed());
        // Cue settings may follow the end stamp: "00:00:02.000 align:start" is cut at the first
        // space.
        const qint64 e = ms(parts.at(1).trimmed().section(u' ', 0, 0));
        if (e <= s)
            errors.append(QStringLiteral("line %1: end not after start").arg(first + 1));
        if (s < lastStart)
            errors.append(QStringLiteral("line %1: cue starts before the cue above").arg(first + 1));
        lastStart = s;
        const QStringList payload = block.mid(1);
        for (const QString &line : payload) {
            if (line.contains(QLatin1String("-->")))
                errors.append(QStringLiteral("line %1: \"-->\" in a payload").arg(first + 1));
            QString rest = line;
            // Valid references are taken out first, so an "&" that remains is a bare one. "A &amp;
            // B" leaves none, "A & B" leaves one.
            rest.remove(reference);
            if (rest.contains(u'&') || rest.contains(u'<'))
                errors.append(QStringLiteral("line %1: bare \"&\" or \"<\" in cue text").arg(first + 1));
        }
        // A cue with valid timings is listed even if it has other problems, so callers should look
        // at the errors before they compare cues.
        if (aCues)
            aCues->append(QStringLiteral("%1|%2|%3").arg(s).arg(e).arg(payload.join(u'/')));
    }
    return errors;
}

// Searches the PATH and returns an empty string when the program isn't found, which
// ffmpegAppliesChapters() tests for.
QString Tool(const char *aName)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(aName));
}

} // namespace

// The validator is first tried on documents with known verdicts, since webvttExportIsValid() is
// worth no more than the validator's power to reject. The other tests rely on QUrl and Qt's XML
// reader, or on the FFmpeg programs.
class TestMarkExchangePeers : public QObject
{
    Q_OBJECT

private slots:
    void webvttValidatorRejects_data();
    void webvttValidatorRejects();
    void webvttExportIsValid_data();
    void webvttExportIsValid();
    void xspfIsValid();
    void ffmpegAppliesChapters_data();
    void ffmpegAppliesChapters();
};

void TestMarkExchangePeers::webvttValidatorRejects_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("valid");
    // Covers the optional parts in one document: settings after the timings, a character
    // reference, an identifier line and stamps without hours. Each row below breaks a rule and
    // must give at least one error.
    QTest::newRow("valid") << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000 align:start\nA &amp; B\n\nid\n01:00.000 --> 01:01.000\nC\n") << true;
    QTest::newRow("no signature") << QByteArray("00:00:01.000 --> 00:00:02.000\nA\n") << false;
    QTest::newRow("one-digit hours") << QByteArray("WEBVTT\n\n0:00:01.000 --> 0:00:02.000\nA\n") << false;
    QTest::newRow("comma before ms") << QByteArray("WEBVTT\n\n00:00:01,000 --> 00:00:02,000\nA\n") << false;
    QTest::newRow("seconds 60") << QByteArray("WEBVTT\n\n00:00:60.000 --> 00:01:02.000\nA\n") << false;
    QTest::newRow("arrow in payload") << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nA --> B\n") << false;
    QTest::newRow("bare ampersand") << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nA & B\n") << false;
    QTest::newRow("empty cue") << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:01.000\nA\n") << false;
    QTest::newRow("out of order") << QByteArray("WEBVTT\n\n00:00:05.000 --> 00:00:06.000\nA\n\n00:00:01.000 --> 00:00:02.000\nB\n") << false;
    QTest::newRow("blank line inside a cue") << QByteArray("WEBVTT\n\n00:00:01.000 --> 00:00:02.000\nA\n\nmore\n") << false;
}

void TestMarkExchangePeers::webvttValidatorRejects()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, valid);
    // Only the verdict is compared, not which message was given.
    QCOMPARE(ValidateWebVTT(document).isEmpty(), valid);
}

void TestMarkExchangePeers::webvttExportIsValid_data()
{
    QTest::addColumn<QList<TExchangeEntry>>("entries");
    QTest::addColumn<QStringList>("cues");
    QTest::newRow("no marks") << QList<TExchangeEntry>{} << QStringList{};
    // Entries are given out of order and must come out sorted by start. 360000000 ms is 100 hours,
    // so the hours need three digits. The empty text line must vanish, or it would end the cue
    // early. A zero-length mark gets 1 ms (2000 to 2001) and a note 5 ms (2000 to 2005), because a
    // cue has to end after it starts.
    QTest::newRow("escaping, blank lines, order, zero length, hours above 99")
        << QList<TExchangeEntry>{
               Mark(QStringLiteral("Fim --> <b>&</b>"), 360000000, 360001000, {QStringLiteral("a & b"), QString(), QStringLiteral("-->")}),
               Mark(QStringLiteral("Vazia"), 2000, 2000),
               Mark(QStringLiteral("Começo"), 0, 1500),
               Note(QStringLiteral("Nota; #1"), 2000, {QStringLiteral("texto")}),
           }
        << QStringList{QStringLiteral("0|1500|Começo"), QStringLiteral("2000|2001|Vazia"),
                       QStringLiteral("2000|2005|Nota; #1/texto"),
                       QStringLiteral("360000000|360001000|Fim --&gt; &lt;b&gt;&amp;&lt;/b&gt;/a &amp; b/--&gt;")};
}

void TestMarkExchangePeers::webvttExportIsValid()
{
    QFETCH(QList<TExchangeEntry>, entries);
    QFETCH(QStringList, cues);
    QStringList got;
    const QByteArray vtt = WriteExchange(efWebVTT, entries);
    const QStringList errors = ValidateWebVTT(vtt, &got);
    // Validity comes before the cue list, and the message carries the whole file, so a failure
    // shows the faulty text itself.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n') + u'\n' + QString::fromUtf8(vtt)));
    QCOMPARE(got, cues);
}

void TestMarkExchangePeers::xspfIsValid()
{
    QTemporaryDir dir;
    // A media name that needs escaping both as a URI and as XML.
    const QString media = dir.filePath(QStringLiteral("Aula #1 & 100% ção.mp4"));
    QVERIFY(QFile::copy(TestData(QStringLiteral("media/video.mp4")), media));
    // Named after the media file, with " @ ana" added. The export options set below don't name a
    // media file, yet the locations must lead to this one.
    const QString file = dir.filePath(QStringLiteral("Aula #1 & 100% ção @ ana.mmrk"));
    MakeProject(file, {Mark(QStringLiteral("Início <&> \"aspas\""), 1500, 4000, {QStringLiteral("linha 1"), QStringLiteral("linha 2")}),
                       Mark(QStringLiteral("Vazia"), 5000, 5000), Mark(QStringLiteral("Fim"), 6000, 9999),
                       Note(QStringLiteral("Nota"), 100)});
    TMarkProject project(file, TMarkProject::paReadOnly);
    project.MFread();
    TExportOptions options;
    options.Notes = true; // play lists leave notes out anyway
    QByteArray data;
    QVERIFY(ExportMarks(project, efXSPF, options, data));

    const QString xspfNs = QStringLiteral("http://xspf.org/ns/0/");
    const QString vlcNs = QStringLiteral("http://www.videolan.org/vlc/playlist/ns/0/");
    // Each track is flattened into one string, its parts joined by "|", so that the content and
    // order of the tracks can be compared in one step.
    QXmlStreamReader xml(data);
    QStringList tracks;
    QString current;
    int trackLists = 0;
    bool sawPlaylist = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Copied into a string because readElementText() below moves the reader on, and a view of
        // the name would not survive that.
        const QString name = xml.name().toString();
        // The first element met must be the root; its namespace and version are checked once,
        // before anything else is accepted.
        if (!sawPlaylist) {
            QCOMPARE(name, QStringLiteral("playlist"));
            QCOMPARE(xml.namespaceUri().toString(), xspfNs);
            QCOMPARE(xml.attributes().value(QStringLiteral("version")).toString(), QStringLiteral("1"));
            sawPlaylist = true;
            continue;
        }
        if (name == QLatin1String("trackList")) {
            QCOMPARE(xml.namespaceUri().toString(), xspfNs);
            ++trackLists;
        } else if (name == QLatin1String("track")) {
            // A track is stored when the next one starts, so the last one has to be stored after
            // the loop.
            if (!current.isEmpty())
                tracks.append(current);
            // The fixed word makes "current" non-empty from the start of the track, which is how a
            // title of the play list itself, before any track, is told from a track's title and
            // left out.
            current = QStringLiteral("track");
        } else if (name == QLatin1String("location")) {
            // Strict mode refuses a badly escaped URL instead of repairing it, so an escaping
            // error can't slip through. toLocalFile() then decodes the path, which must equal the
            // real one.
            const QUrl url(xml.readElementText(), QUrl::StrictMode);
            QVERIFY(url.isValid());
            QCOMPARE(url.scheme(), QStringLiteral("file"));
            QCOMPARE(url.toLocalFile(), QFileInfo(media).absoluteFilePath());
        } else if (name == QLatin1String("title") && !current.isEmpty()) {
            current += u'|' + xml.readElementText();
        } else if (name == QLatin1String("annotation")) {
            current += u'|' + xml.readElementText().replace(u'\n', u'/');
        } else if (name == QLatin1String("option")) {
            QCOMPARE(xml.namespaceUri().toString(), vlcNs);
            current += u'|' + xml.readElementText();
        }
    }
    if (!current.isEmpty())
        tracks.append(current);
    // atEnd() is also true after a parse error, so malformed XML would end the loop quietly
    // without this check.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(sawPlaylist);
    QCOMPARE(trackLists, 1);
    // Three marks and a note give two tracks: "Vazia" starts and ends at 5000 and has nothing to
    // play, and the note is left out. Times become seconds with three decimals, 1500 to 1.500.
    QCOMPARE(tracks, (QStringList{
        QStringLiteral("track|Início <&> \"aspas\"|linha 1/linha 2|start-time=1.500|stop-time=4.000"),
        QStringLiteral("track|Fim|start-time=6.000|stop-time=9.999"),
    }));

    // No marks: still a play list with its track list.
    QXmlStreamReader empty(WriteExchange(efXSPF, {}, media));
    bool list = false;
    while (!empty.atEnd())
        if (empty.readNext() == QXmlStreamReader::StartElement && empty.name() == QLatin1String("trackList"))
            list = true;
    QVERIFY(!empty.hasError());
    QVERIFY(list);
}

void TestMarkExchangePeers::ffmpegAppliesChapters_data()
{
    QTest::addColumn<QList<TExchangeEntry>>("entries");
    QTest::addColumn<QStringList>("chapters");
    // The names hold "=", ";", "#" and a backslash, which have a meaning in the metadata format
    // and must come back unchanged. The marks are given out of order, while the chapters are
    // expected by start time.
    QTest::newRow("marks with characters FFmpeg escapes")
        << QList<TExchangeEntry>{
               Mark(QStringLiteral("Parte 2; #fim"), 4000, 9500),
               Mark(QStringLiteral("Abertura = início \\ ação"), 0, 2500),
               Mark(QStringLiteral("Ponte"), 2500, 4000),
           }
        << QStringList{QStringLiteral("0|2500|Abertura = início \\ ação"), QStringLiteral("2500|4000|Ponte"),
                       QStringLiteral("4000|9500|Parte 2; #fim")};
    // Metadata without chapters must still be accepted by FFmpeg and give a file with none.
    QTest::newRow("no marks") << QList<TExchangeEntry>{} << QStringList{};
}

void TestMarkExchangePeers::ffmpegAppliesChapters()
{
    QFETCH(QList<TExchangeEntry>, entries);
    QFETCH(QStringList, chapters);
    const QString ffmpeg = Tool("ffmpeg");
    const QString ffprobe = Tool("ffprobe");
    QUORVEL_REQUIRE_ENVIRONMENT(!ffmpeg.isEmpty() && !ffprobe.isEmpty(), "ffmpeg/ffprobe not installed (package ffmpeg)");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("video @ ana.mmrk"));
    MakeProject(file, entries);
    TMarkProject project(file, TMarkProject::paReadOnly);
    project.MFread();
    QByteArray meta;
    QVERIFY(ExportMarks(project, efFFMetadata, TExportOptions(), meta));
    const QString metaFile = dir.filePath(QStringLiteral("chapters.txt"));
    QVERIFY(WriteBytes(metaFile, meta));
    const QString out = dir.filePath(QStringLiteral("out.mkv"));

    QProcess run;
    // The exported metadata is the second input, so "-map_metadata 1" selects it, counting from 0.
    // The streams are copied without encoding, and -nostdin keeps FFmpeg from waiting for keys.
    run.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                       QStringLiteral("-i"), TestData(QStringLiteral("media/video.mp4")), QStringLiteral("-i"), metaFile,
                       QStringLiteral("-map_metadata"), QStringLiteral("1"), QStringLiteral("-codec"), QStringLiteral("copy"), out});
    // Also false when the program can't be started, so the exit code below is read only after a
    // finished run.
    QVERIFY(run.waitForFinished(60000));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

    QProcess probe;
    probe.start(ffprobe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_chapters"),
                          QStringLiteral("-of"), QStringLiteral("json"), out});
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
    const QJsonArray list = QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(QStringLiteral("chapters")).toArray();
    QStringList got;
    for (const QJsonValue &v : list) {
        const QJsonObject c = v.toObject();
        const QStringList base = c.value(QStringLiteral("time_base")).toString().split(u'/');
        // Checked before the second part is read; a time base without "/" would otherwise be an
        // access out of range.
        QCOMPARE(base.size(), 2);
        const double unit = base.at(0).toDouble() / base.at(1).toDouble();
        // Chapter times are counts of the time base. With 1/1000, a start of 2500 is 2.5 s, or
        // 2500 ms. Rounding removes the small error of floating-point division, which could
        // otherwise cut a value to one millisecond less.
        const qint64 start = qRound64(c.value(QStringLiteral("start")).toDouble() * unit * 1000);
        const qint64 end = qRound64(c.value(QStringLiteral("end")).toDouble() * unit * 1000);
        got.append(QStringLiteral("%1|%2|%3").arg(start).arg(end)
                       .arg(c.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString()));
    }
    QCOMPARE(got, chapters);
}

QTEST_GUILESS_MAIN(TestMarkExchangePeers)
#include "TestMarkExchangePeers.moc"
