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
    QTest::newRow("utf8 mark") << QByteArray("\xEF\xBB\xBF" "a\xc3\xa7\xc3\xa3o\r\nb\r\n") << acc << int(TTextEncoding::teUtf8Bom);
    QTest::newRow("utf16le mark") << QByteArray("\xFF\xFE" "a\0\xe7\0\xe3\0o\0\n\0b\0", 14) << acc << int(TTextEncoding::teUtf16LE);
    QTest::newRow("utf16be mark") << QByteArray("\xFE\xFF" "\0a\0\xe7\0\xe3\0o\0\n\0b", 14) << acc << int(TTextEncoding::teUtf16BE);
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
    QTest::newRow("read-only folder") << EACCES << qint64(0) << true;
    QTest::newRow("full disk at once") << ENOSPC << qint64(0) << false;
    QTest::newRow("full disk midway") << ENOSPC << qint64(3) << false;
    QTest::newRow("device error") << EIO << qint64(0) << false;
}

void TestTextFile::FailedSaveKeepsOldFile()
{
    QFETCH(int, error);
    QFETCH(qint64, after);
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(WriteTextFile(name, {QStringLiteral("old")}));
    QString why;
    bool saved = true;
    if (readOnlyFolder) {
        TReadOnlyFolder folder(dir.path());
        QVERIFY(folder.Ok());
        TOrdinaryUser user;
        QVERIFY(user.Ok());
        saved = WriteTextFile(name, {QStringLiteral("new text")}, TTextEncoding::teAnsi, &why);
    } else {
        TSaveFaultScope fault(error, after);
        saved = WriteTextFile(name, {QStringLiteral("new text")}, TTextEncoding::teAnsi, &why);
    }
    QVERIFY(!saved);
    QCOMPARE(why, SystemReasonFor(error));
    QCOMPARE(ReadBytes(name), QByteArray("old\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.txt")});
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
