/*
 * Checks text decoding, encoding and atomic saving, on bytes in memory and on real files in
 * temporary folders. Qt Test calls a slot ending in _data first, then runs the slot of the same
 * name once per row, which picks up its values through QFETCH. The failure cases look at the disk
 * afterwards, since a failed write must leave the old content and no extra file behind.
 */
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/uTextFile.h"

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void AnsiDecodesEveryByteAsTheConverter();
    void WritesAnsiWithCrLf();
    void FallsBackToUtf8WithMark();
    void FailedSaveKeepsOldFile_data();
    void FailedSaveKeepsOldFile();
    void CopiesAFile();
};

void TestTextFile::Decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    const QStringList acc{QStringLiteral("ação"), QStringLiteral("b")};
    QTest::newRow("ansi crlf") << QByteArray("a\xe7\xe3o\r\nb\r\n") << acc << int(TTextEncoding::teAnsi);
    QTest::newRow("ansi lf, no final end") << QByteArray("a\xe7\xe3o\nb") << acc << int(TTextEncoding::teAnsi);
    QTest::newRow("ansi cr") << QByteArray("a\xe7\xe3o\rb\r") << acc << int(TTextEncoding::teAnsi);
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and "a" is one.
    QTest::newRow("utf8 mark") << QByteArray("\xEF\xBB\xBF" "a\xc3\xa7\xc3\xa3o\r\nb\r\n") << acc << int(TTextEncoding::teUtf8Bom);
    // The length is given because the text holds zero bytes; without it QByteArray would stop at
    // the first. Two mark bytes and six characters of two bytes make 14.
    QTest::newRow("utf16le mark") << QByteArray("\xFF\xFE" "a\0\xe7\0\xe3\0o\0\n\0b\0", 14) << acc << int(TTextEncoding::teUtf16LE);
    QTest::newRow("utf16be mark") << QByteArray("\xFE\xFF" "\0a\0\xe7\0\xe3\0o\0\n\0b", 14) << acc << int(TTextEncoding::teUtf16BE);
    // Two line ends before "x" give two empty lines. An end at the very end of the bytes adds no
    // further line, as the first row shows.
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx") << QStringList{QString(), QString(), QStringLiteral("x")} << int(TTextEncoding::teAnsi);
    QTest::newRow("empty file") << QByteArray() << QStringList() << int(TTextEncoding::teAnsi);
}

void TestTextFile::Decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    TTextEncoding found;
    QCOMPARE(SplitTextLines(DecodeTextBytes(bytes, &found)), lines);
    QCOMPARE(int(found), encoding);
}

void TestTextFile::WritesAnsiWithCrLf()
{
    TTextEncoding used;
    QCOMPARE(EncodeTextLines({QStringLiteral("ação"), QString()}, TTextEncoding::teAnsi, &used),
             QByteArray("a\xe7\xe3o\r\n\r\n"));
    QCOMPARE(used, TTextEncoding::teAnsi);
}

void TestTextFile::FallsBackToUtf8WithMark()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("sub/x.txt"));
    // The Japanese characters have no windows-1252 code, so the whole file, not just that line,
    // goes out as UTF-8 with a mark.
    const QStringList lines{QStringLiteral("ação"), QStringLiteral("日本")};
    QVERIFY(WriteTextFile(name, lines));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("ação\r\n日本\r\n").toUtf8());
    QStringList back;
    TTextEncoding enc;
    QVERIFY(ReadTextFile(name, back, &enc));
    QCOMPARE(back, lines);
    QCOMPARE(enc, TTextEncoding::teUtf8Bom);
}

void TestTextFile::AnsiDecodesEveryByteAsTheConverter()
{
    QByteArray all;
    // The bytes start with 00 01, so no mark is seen at the front, though FE FF occurs further on.
    for (int round = 0; round < 2; ++round)
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
    QStringDecoder converter("windows-1252");
    QVERIFY(converter.isValid());
    const QString expected = converter.decode(all);
    TTextEncoding enc;
    QCOMPARE(DecodeTextBytes(all, &enc), expected);
    QCOMPARE(enc, TTextEncoding::teAnsi);
    QCOMPARE(DecodeTextBytes("a\x80\x9f\xe7"), QStringLiteral("a\u20ac\u0178\u00e7"));
}

void TestTextFile::FailedSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("copy"); // the new text comes from another file, copied over
    for (const bool copy : {false, true}) {
        const char *how = copy ? "copy: " : "save: ";
        QTest::addRow("%sread-only folder", how) << EACCES << qint64(0) << true << copy;
        QTest::addRow("%sfull disk at once", how) << ENOSPC << qint64(0) << false << copy;
        QTest::addRow("%sfull disk midway", how) << ENOSPC << qint64(3) << false << copy;
        QTest::addRow("%sdevice error", how) << EIO << qint64(0) << false << copy;
    }
}

void TestTextFile::FailedSaveKeepsOldFile()
{
    QFETCH(int, error);
    QFETCH(qint64, after);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, copy);
    QTemporaryDir dir;
    // The source sits in its own folder, so the listing of "dir" at the end shows only what the
    // save left there.
    QTemporaryDir other;
    const QString name = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(WriteTextFile(name, {QStringLiteral("old")}));
    const QString source = other.filePath(QStringLiteral("new.txt"));
    QVERIFY(WriteTextFile(source, {QStringLiteral("new text")}));
    QString why;
    // Wrapped so that the call runs inside one of the two blocks below, after both files above
    // were written normally.
    auto save = [&]() {
        return copy ? CopyFileAtomic(source, name, &why)
                    : WriteTextFile(name, {QStringLiteral("new text")}, TTextEncoding::teAnsi, &why);
    };
    bool saved = true;
    if (readOnlyFolder) {
        TReadOnlyFolder folder(dir.path());
        QVERIFY(folder.Ok());
        TOrdinaryUser user;
        QVERIFY(user.Ok());
        saved = save();
    } else {
        TSaveFaultScope fault(error, after);
        saved = save();
    }
    QVERIFY(!saved);
    QCOMPARE(why, SystemReasonFor(error));
    QCOMPARE(ReadBytes(name), QByteArray("old\r\n"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot is caught.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.txt")});
}

void TestTextFile::CopiesAFile()
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("a"));
    const QString dst = dir.filePath(QStringLiteral("b"));
    // Larger than one step of the copy, with every byte value.
    QByteArray data;
    // Adding i / 256 shifts the pattern by one from each 256-byte block to the next: i = 0 gives
    // 0, i = 256 gives 1793, which is 1 as a byte. Swapped neighbouring blocks would show.
    for (int i = 0; i < (1 << 24) + 4099; ++i)
        data.append(char(i * 7 + i / 256));
    QVERIFY(SaveFileAtomic(src, data));
    QVERIFY(SaveFileAtomic(dst, "old"));
    QVERIFY(CopyFileAtomic(src, dst));
    QVERIFY(ReadBytes(dst) == data);
    QString error;
    QVERIFY(!CopyFileAtomic(dir.filePath(QStringLiteral("missing")), dst, &error));
    QCOMPARE(error, SystemReasonFor(ENOENT));
    QVERIFY(ReadBytes(dst) == data); // target untouched
    // The outer brackets keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
