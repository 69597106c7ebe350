#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "common/uTextFile.h"

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void Decode_data();
    void Decode();
    void WritesAnsiWithCrLf();
    void FallsBackToUtf8WithMark();
    void KeepsOldFileWhenFolderIsReadOnly();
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

void TestTextFile::KeepsOldFileWhenFolderIsReadOnly()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(WriteTextFile(name, {QStringLiteral("old")}));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    QString error;
    QVERIFY(!WriteTextFile(name, {QStringLiteral("new")}, TTextEncoding::teAnsi, &error));
    QVERIFY(!error.isEmpty());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList back;
    QVERIFY(ReadTextFile(name, back));
    QCOMPARE(back, QStringList{QStringLiteral("old")});
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "TestTextFile.moc"
