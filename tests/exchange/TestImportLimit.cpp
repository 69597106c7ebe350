// An import over the entry limit is refused as soon as the reading reaches the entry past it:
// nothing after that entry is read (a fault further on is never reported), the project is left
// as it was, and the message says so.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "project/uMarkExchange.h"

class TestImportLimit : public QObject
{
    Q_OBJECT
private slots:
    void readingStopsPastTheLimit_data();
    void readingStopsPastTheLimit();
    void importRefusedAndProjectUntouched();
};

void TestImportLimit::readingStopsPastTheLimit_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("audacity") << int(efAudacity) << QByteArray("1\t2\tA\n") << QByteArray();
    QTest::newRow("srt") << int(efSubRip) << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nA\n\n") << QByteArray();
    QTest::newRow("webvtt") << int(efWebVTT) << QByteArray("00:01.000 --> 00:02.000\nA\n\n") << QByteArray("WEBVTT\n\n");
}

void TestImportLimit::readingStopsPastTheLimit()
{
    QFETCH(int, format);
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, head);
    const int limit = 50;
    // Entries past the limit, then a line that cannot be read.
    const QByteArray data = head + entry.repeated(limit + 10) + "ilegível --> nada\n";
    QStringList problems;
    int skipped = 0;
    bool over = false;
    const QList<TExchangeEntry> read = ParseExchange(TExchangeFormat(format), data, problems, &skipped, limit, &over);
    QVERIFY(over);
    QCOMPARE(read.size(), limit + 1);
    QCOMPARE(skipped, 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Within the limit the same input reads whole, the fault reported.
    over = true;
    const QList<TExchangeEntry> all = ParseExchange(TExchangeFormat(format), data, problems, &skipped, limit + 10, &over);
    QVERIFY(!over);
    QCOMPARE(all.size(), limit + 10);
    QCOMPARE(skipped, 1);
}

void TestImportLimit::importRefusedAndProjectUntouched()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Aula @ ana.mmrk"));
    TImportResult first;
    QVERIFY(ImportIntoMarkFile(file, efAudacity, "0\t1\tPrimeira\n", first));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    TImportResult tooMany;
    QVERIFY(!ImportIntoMarkFile(file, efAudacity, QByteArray("0\t1\tA\n").repeated(kMaxImportEntries + 1) + "x\n",
                                tooMany));
    QVERIFY2(tooMany.Error.contains(QLatin1String("entradas demais")), qPrintable(tooMany.Error));
    QVERIFY2(tooMany.Error.contains(QString::number(kMaxImportEntries)), qPrintable(tooMany.Error));
    QCOMPARE(tooMany.Marks, 0);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

QTEST_GUILESS_MAIN(TestImportLimit)
#include "TestImportLimit.moc"
