#include <QFile>
#include <QtTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uTextFile.h"
#include "shell/core/uCrashLogTrim.h"

// Trimming of the activity log's date sections (window-free), with the program's clock fixed at
// 15 December 2026, 10:00.
class TestCrashLogTrim : public QObject
{
    Q_OBJECT

private:
    static QDateTime Now() { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); }

    static QStringList Sections(const QStringList &aLines)
    {
        QStringList names;
        for (const QString &line : aLines)
            if (line.startsWith(u'['))
                names << line.mid(1, line.indexOf(u']') - 1);
        return names;
    }

    // The lines under a section, up to the next section, without trailing empty lines.
    static QStringList SectionLines(const QStringList &aLines, const QString &aName)
    {
        QStringList result;
        qsizetype i = aLines.indexOf(u'[' + aName + u']');
        if (i < 0)
            return {QStringLiteral("<missing>")};
        for (++i; i < aLines.size() && !aLines[i].startsWith(u'['); ++i)
            result << aLines[i];
        while (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }

    static void CopyFixture(const QString &aTarget)
    {
        QFile::remove(aTarget);
        QVERIFY(QFile::copy(TestData(QStringLiteral("crash/LogAges.log")), aTarget));
        QFile::setPermissions(aTarget, QFile::ReadOwner | QFile::WriteOwner);
    }

private slots:
    void sectionDate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day first") << "8/12/2026" << QDate(2026, 12, 8);
        QTest::newRow("day first, both could be days") << "12/7/2026" << QDate(2026, 7, 12);
        QTest::newRow("month first when the day is above 12") << "11/25/2026" << QDate(2026, 11, 25);
        QTest::newRow("leading zeros") << "05/03/2026" << QDate(2026, 3, 5);
        QTest::newRow("no date in either order") << "31/31/2026" << QDate();
        QTest::newRow("two fields") << "12/2026" << QDate();
        QTest::newRow("words") << "LogBrivo" << QDate();
        QTest::newRow("letters in a field") << "1a/12/2026" << QDate();
    }
    void sectionDate()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QCOMPARE(LogSectionDate(name), date);
    }

    // Ages at 15/12/2026 10:00, from midnight of each date: 15/12 0.4 days, 12/13 (13 December,
    // month first) 2.4, 10/12 5.4, 8/12 7.4, 11/25 (25 November, month first) 20.4, 12/7 (12 July)
    // 156.4.
    void trimsByAge_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QStringList>("kept");
        const QString title = QStringLiteral("LogBrivo");
        QTest::newRow("7 days") << 7.0 << QStringList{title, "15/12/2026", "12/13/2026", "10/12/2026"};
        QTest::newRow("7.5 days keeps 8/12") << 7.5 << QStringList{title, "15/12/2026", "12/13/2026", "10/12/2026", "8/12/2026"};
        QTest::newRow("30 days") << 30.0
                                 << QStringList{title, "15/12/2026", "12/13/2026", "10/12/2026", "8/12/2026", "11/25/2026"};
        QTest::newRow("0 days keeps only the title") << 0.0 << QStringList{title};
    }
    void trimsByAge()
    {
        QFETCH(double, days);
        QFETCH(QStringList, kept);
        TTempAppFolder folder;
        const QString log = folder.File(QStringLiteral("Log.log"));
        CopyFixture(log);
        const QStringList before = ReadLines(log);
        QStringList erased;
        QCOMPARE(TrimLogSections(log, days, Now(), &erased), QString());
        const QStringList after = ReadLines(log);
        QCOMPARE(Sections(after), kept);
        // Every kept section keeps its lines exactly; erased ones lose all of theirs.
        for (const QString &name : kept)
            QCOMPARE(SectionLines(after, name), SectionLines(before, name));
        for (const QString &name : erased)
            QVERIFY(!kept.contains(name));
        QCOMPARE(erased.size() + kept.size(), Sections(before).size());
        // The file keeps its 8-bit encoding and line ends.
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (kept.size() > 1)
            QVERIFY(bytes.startsWith("[LogBrivo]\r\n[15/12/2026]\r\n09:12:01-OK=Inicializa\xe7\xe3o de aplicativo\r\n"));
        else
            QCOMPARE(bytes, QByteArray("[LogBrivo]\r\n"));
    }

    void trimmingSevenDaysGivesExactFile()
    {
        TTempAppFolder folder;
        const QString log = folder.File(QStringLiteral("Log.log"));
        CopyFixture(log);
        QCOMPARE(TrimLogSections(log, 7, Now()), QString());
        const QStringList expected{"[LogBrivo]",
                                   "[15/12/2026]",
                                   "09:12:01-OK=Inicialização de aplicativo",
                                   "Inicialização do procedimento",
                                   "Tratamento de Crash",
                                   "[12/13/2026]",
                                   "18:00:00-OK=Inicialização de aplicativo",
                                   "[10/12/2026]",
                                   "08:30:00-Exception=Ocorreu uma exceção",
                                   "Erro de Conversão de tipos."};
        QCOMPARE(ReadLines(log), expected);
    }

    void missingLogIsNoFailure()
    {
        TTempAppFolder folder;
        QCOMPARE(TrimLogSections(folder.File(QStringLiteral("Log.log")), 7, Now()), QString());
        QVERIFY(!QFile::exists(folder.File(QStringLiteral("Log.log"))));
    }
};

QTEST_MAIN(TestCrashLogTrim)
#include "TestCrashLogTrim.moc"
