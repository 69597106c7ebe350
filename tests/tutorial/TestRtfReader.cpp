// The rich-text reader on small cases, on the tutorial's eight files and on RTF saved by
// LibreOffice Writer.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "playback/core/uRtfReader.h"

namespace {
QString DataFile(const QString &aName)
{
    // The macro is joined to "/" as adjacent string literals, so the build has to define
    // QUORVEL_DATA_DIR as a quoted literal. Fixture() relies on QUORVEL_TEST_DATA in the same way.
    return QStringLiteral(QUORVEL_DATA_DIR "/") + aName;
}
QString Fixture(const QString &aName)
{
    return QStringLiteral(QUORVEL_TEST_DATA "/rtf/") + aName;
}
} // namespace

class TestRtfReader : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("plain");
        // Two \par give one newline: the second one ends the last paragraph and must not leave an
        // empty line at the end of PlainText.
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1\\ansi one\\par two\\par}") << QStringLiteral("one\ntwo");
        QTest::newRow("line break") << QByteArray("{\\rtf1 a\\line b}") << QStringLiteral("a\nb");
        // Byte 80 is the euro sign in code page 1252 but a control character in Latin-1, so this
        // row fails if the bytes are taken as Latin-1.
        QTest::newRow("hex in code page 1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 cora\\'e7\\'e3o \\'80}")
                                               << QStringLiteral("coração €");
        QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1\\uc1 \\u8594?x \\u-3913?}")
                                               << QStringLiteral("→x ") + QChar(0xF0B7);
        QTest::newRow("two fallback characters") << QByteArray("{\\rtf1\\uc2 \\u26085\\'93\\'fa!}")
                                                 << QStringLiteral("日!");
        QTest::newRow("fallback ends with the group") << QByteArray("{\\rtf1{\\uc3\\u233 e}x}")
                                                      << QStringLiteral("éx");
        QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{a\\}\\\\b}") << QStringLiteral("{a}\\b");
        QTest::newRow("symbols") << QByteArray("{\\rtf1 \\ldblquote x\\rdblquote \\emdash y\\~z}")
                                 << QStringLiteral("“x”—y") + QChar(0xA0) + QStringLiteral("z");
        QTest::newRow("tables and info skipped")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
                          "{\\info{\\title T}{\\author A}}{\\*\\generator X;}{\\*\\unknown junk}text}")
            << QStringLiteral("text");
        // \bin4 means that the next four bytes are raw data: 01, "}", "{" and 02. A reader that
        // took those braces as group marks would close the skipped group early and let byte 02
        // into the text.
        QTest::newRow("picture and binary skipped")
            << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}{\\*\\blob\\bin4 ") + QByteArray("\x01}{\x02", 4) +
                   QByteArray("}b}")
            << QStringLiteral("ab");
        QTest::newRow("field instruction hidden") << QByteArray("{\\rtf1{\\field{\\*\\fldinst{HYPERLINK \"http://a.b/\" }}{\\fldrslt{site}}}.}")
                                                  << QStringLiteral("site.");
    }

    void text()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, plain);
        const TRtfResult result = ReadRtf(rtf);
        QVERIFY(result.Ok);
        QCOMPARE(result.PlainText, plain);
    }

    void notRtf()
    {
        // Bad input is reported through Ok: text without the RTF header, empty data, a missing
        // file and an empty path.
        QVERIFY(!ReadRtf("plain text").Ok);
        QVERIFY(!ReadRtf(QByteArray()).Ok);
        QVERIFY(!ReadRtfFile(QStringLiteral("/nonexistent/file.rtf")).Ok);
        QVERIFY(!ReadRtfFile(QString()).Ok);
    }

    void formatting()
    {
        // \cf counts from the empty first entry of the colour table, so \cf1 is red and \cf2 is
        // blue. \fs is in half points, which turns \fs40 into 20pt. Of two spaces after a control
        // word, the first ends the word and the second is text.
        const TRtfResult r = ReadRtf("{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}"
                                     "\\pard\\qc\\b\\fs40 Big\\b0\\fs24  \\i it\\i0  \\ul under\\ulnone  \\cf1 red\\cf0  "
                                     "\\plain\\cf2 blue\\par\\pard plain\\par}");
        QVERIFY(r.Ok);
        QCOMPARE(r.PlainText, QStringLiteral("Big it under red blue\nplain"));
        QVERIFY(r.Html.contains(QStringLiteral("align=\"center\"")));
        // The style's closing quote and the text are part of the search, so font-weight has to be
        // the last property and belong to the run "Big". Changing the order in which the reader
        // writes properties breaks this check.
        QVERIFY(r.Html.contains(QStringLiteral("font-size:20pt;font-weight:700;\">Big")));
        QVERIFY(r.Html.contains(QStringLiteral("font-style:italic;\">it")));
        QVERIFY(r.Html.contains(QStringLiteral("text-decoration:underline;\">under")));
        QVERIFY(r.Html.contains(QStringLiteral("color:#ff0000;\">red")));
        QVERIFY(r.Html.contains(QStringLiteral("color:#0080ff;\">blue")));
        // The second paragraph is left aligned again after \pard.
        QCOMPARE(r.Html.count(QStringLiteral("align=")), 1);
        QVERIFY(!r.Html.contains(QStringLiteral("font-weight:700;\">plain")));
    }

    void bulletsAndSpacing()
    {
        // Byte B7 is a bullet in font f1, which has charset 2 (Symbol), and a middle dot in
        // Calibri, so decoding depends on the current font. The tab inside \pntext becomes a
        // space, while the one in the body stays a tab.
        const TRtfResult r = ReadRtf("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}}"
                                     "\\pard{\\pntext\\f1\\'b7\\tab}\\fi-360\\li720\\sa200 item\\par"
                                     "\\pard\\f0 x\\'b7y\\tab z\\par}");
        QCOMPARE(r.PlainText, QStringLiteral("\u2022 item\nx\u00b7y\tz"));
        // RTF measures in twips, twentieths of a point: \sa200 gives 10pt, \li720 gives 36pt and
        // \fi-360 gives -18pt.
        QVERIFY(r.Html.contains(QStringLiteral("margin-bottom:10pt;margin-left:36pt;text-indent:-18pt;")));
        // After \\pard the next paragraph has no spacing or indent.
        QVERIFY(r.Html.contains(QStringLiteral("margin-top:0pt;margin-bottom:0pt;margin-left:0pt;text-indent:0pt;")));
    }

    void hyperlinks()
    {
        // The first field has a quoted address in a nested group, the second a bare address
        // directly in \fldinst; both forms must give a link.
        const TRtfResult r = ReadRtf(
            "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"https://example.org/a?b=1&c=2\" }}{\\fldrslt{\\ul\\cf1 the <site>}}}"
            " and {\\field{\\*\\fldinst HYPERLINK http://x.y/ }{\\fldrslt x}} after\\par}");
        QCOMPARE(r.Links, (QStringList{QStringLiteral("https://example.org/a?b=1&c=2"), QStringLiteral("http://x.y/")}));
        QCOMPARE(r.PlainText, QStringLiteral("see the <site> and x after"));
        // Links keeps the address as written, but in Html its "&" has to be escaped inside the
        // attribute.
        QVERIFY(r.Html.contains(QStringLiteral("<a href=\"https://example.org/a?b=1&amp;c=2\">")));
        QVERIFY(r.Html.contains(QStringLiteral("the &lt;site&gt;")));
        // Text after the field is no longer part of the link.
        QVERIFY(!r.Html.contains(QRegularExpression(QStringLiteral("<a href=\"http://x.y/\">[^/]*after"))));
    }

    void tutorialFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("links");
        QTest::newRow("ProjectCreation") << "ProjectCreation.rtf" << "Criando um projeto" << 1;
        QTest::newRow("ProjectCreationEN") << "ProjectCreationEN.rtf" << "Creating a project" << 1;
        QTest::newRow("MarkCreation") << "MarkCreation.rtf" << "Criando uma marca de trecho" << 1;
        QTest::newRow("MarkCreationEN") << "MarkCreationEN.rtf" << "Creating an excerpt mark" << 1;
        QTest::newRow("PointNoteCreation") << "PointNoteCreation.rtf" << "Criando uma nota de posição" << 1;
        QTest::newRow("PointNoteCreationEN") << "PointNoteCreationEN.rtf" << "Creating a point note" << 1;
        QTest::newRow("FinalCreation") << "FinalCreation.rtf" << "Pronto!" << 0;
        QTest::newRow("FinalCreationEN") << "FinalCreationEN.rtf" << "Done!" << 0;
    }

    void tutorialFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(int, links);
        const TRtfResult r = ReadRtfFile(DataFile(file));
        QVERIFY(r.Ok);
        // The first line has to be the whole title, so a stray paragraph or leftover character
        // before it fails the row.
        QCOMPARE(r.PlainText.section(u'\n', 0, 0), title);
        QCOMPARE(r.Links.size(), links);
        for (const QString &link : r.Links)
            QVERIFY2(link.startsWith(QStringLiteral("https://")), qPrintable(link));
        // No control word, brace or table entry leaks into the text.
        QVERIFY2(!r.PlainText.contains(QRegularExpression(QStringLiteral("[\\\\{}]|Calibri|Riched|HYPERLINK"))),
                 qPrintable(r.PlainText));
        // In the rows that expect no links, a reader that stopped after the title would pass the
        // checks so far; the minimum length catches that.
        QVERIFY(r.PlainText.size() > 200);
        // U+FFFD is what a decoder puts in place of bytes it cannot convert.
        QVERIFY(!r.PlainText.contains(QChar(0xFFFD)));
    }

    // Files saved by LibreOffice Writer 7.4 ("soffice --headless --convert-to rtf") from a text
    // with accents, formatting, a colour and links.
    void libreOfficeFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("from odt") << "libreoffice-sample.rtf";
        QTest::newRow("from html") << "libreoffice-html.rtf";
    }

    void libreOfficeFiles()
    {
        QFETCH(QString, file);
        const TRtfResult r = ReadRtfFile(Fixture(file));
        QVERIFY(r.Ok);
        QVERIFY2(r.PlainText.contains(QStringLiteral("Criação de marcas")), qPrintable(r.PlainText));
        QVERIFY(r.PlainText.contains(QStringLiteral("ação à vista: €5 — “aspas”")));
        QVERIFY(r.Links.contains(QStringLiteral("https://www.videolan.org/")));
        QVERIFY(r.Html.contains(QStringLiteral("font-weight:700;\">negrito")));
        QVERIFY(r.Html.contains(QStringLiteral("font-style:italic;\">itálico")));
        QVERIFY(!r.PlainText.contains(QRegularExpression(QStringLiteral("[\\\\{}]|HYPERLINK|Liberation"))));
    }
};

// Runs with a QCoreApplication, so the reader has to work without a GUI application or a display.
QTEST_GUILESS_MAIN(TestRtfReader)
#include "TestRtfReader.moc"
