#include <filesystem>
#include <system_error>
#include <typeinfo>

#include <QDir>
#include <QFile>
#include <QtTest>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/Util.h"
#include "common/uException.h"
#include "common/uTextFile.h"

// Lets a test data column hold an exception_ptr. The macro has to stand outside any namespace and
// ahead of the first use.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Takes the day first, as the log writes its dates, and reorders it for QDate: At(5, 1, 2027, 9,
// 0, 1) is 5 January 2027, 09:00:01.
QDateTime At(int aDay, int aMonth, int aYear, int aHour, int aMinute, int aSecond)
{
    return QDateTime(QDate(aYear, aMonth, aDay), QTime(aHour, aMinute, aSecond));
}

// Adds nothing to its base but a type of its own, to show that messages go by the exact type and
// not by a base class.
class TDerivedArgumentError : public std::invalid_argument
{
public:
    TDerivedArgumentError() : std::invalid_argument("x") {}
};

} // namespace

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void FirstEntryExample_data();
    void FirstEntryExample();
    void TwoEntriesOnOneDay();
    void NewDayGoesOnTop();
    void ForeignFirstLine();
    void KeepsTheEncodingRead();
    void UnwritableLogRaises();
    void UnreadableLogRaises();
    void ReadLogSectionYieldsNewestDay();

    void Messages_data();
    void Messages();
    void AppExceptionLogs();
    void LoggerNeverThrows();
};

void TestLog::init()
{
    // Buffer and default locale belong to the whole process. A line left by an earlier test would
    // turn up in the next entry written.
    LogBuffer().clear();
    QLocale::setDefault(QLocale::c());
}

void TestLog::cleanup()
{
    // Done again afterwards, since a failed check leaves a test at once, perhaps with a pending
    // line or the Brazilian locale still set.
    LogBuffer().clear();
    QLocale::setDefault(QLocale::c());
}

void TestLog::FirstEntryExample_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestLog::FirstEntryExample()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    // Created before the log is touched, because LogFileName has to lie inside this folder, as
    // checked below.
    TTempAppFolder folder;
    TFixedClock clock(At(14, 12, 2026, 14, 5, 9));
    AddLogLine(QStringLiteral("primeira linha"));
    AddLogLine(QStringLiteral("segunda linha"));
    // The last argument goes before the equals sign and the first one after it:
    // "14:05:09-Exception=Ocorreu uma exceção". The buffered lines follow in the order they were
    // added.
    WriteLogFile(QStringLiteral("Ocorreu uma exceção"), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
    QCOMPARE(LogFileName(), folder.File(QStringLiteral("Log.log")));
    // Compared as bytes to fix the line ends and the Windows-1252 encoding of a new log, where ç
    // is e7 and ã is e3.
    QCOMPARE(ReadBytes(LogFileName()), QByteArray("[LogBrivo]\r\n"
                                                  "[14/12/2026]\r\n"
                                                  "14:05:09-Exception=Ocorreu uma exce\xe7\xe3o\r\n"
                                                  "primeira linha\r\n"
                                                  "segunda linha\r\n"
                                                  "\r\n"
                                                  "\r\n"));
    QVERIFY(LogBuffer().isEmpty());
}

void TestLog::TwoEntriesOnOneDay()
{
    TTempAppFolder folder;
    TFixedClock clock(At(5, 1, 2027, 9, 0, 1));
    AddLogLine(QStringLiteral("a"));
    WriteLogFile(QStringLiteral("Inicialização de aplicativo"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    clock.Set(At(5, 1, 2027, 18, 30, 0));
    AddLogLine(QStringLiteral("b1"));
    AddLogLine(QStringLiteral("b2"));
    WriteLogFile(QStringLiteral("Ocorreu uma exceção"), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
    // The second entry goes under the date heading already there and above the older entry. Day
    // and month have no leading zero, but the hour does: 5/1/2027 and 09:00:01.
    QCOMPARE(ReadLines(LogFileName()), (QStringList{"[LogBrivo]", "[5/1/2027]",
                                                    "18:30:00-Exception=Ocorreu uma exceção", "b1", "b2",
                                                    "09:00:01-OK=Inicialização de aplicativo", "a", "", ""}));
}

void TestLog::NewDayGoesOnTop()
{
    TTempAppFolder folder;
    TFixedClock clock(At(31, 12, 2026, 23, 59, 59));
    // WriteLogFile empties the list it is given, so even an entry without detail lines needs a
    // named list.
    QStringList none;
    WriteLogFile(QStringLiteral("um"), none, LogFileName(), QStringLiteral("OK"));
    // One second later, yet another day, month and year, so the entry needs a heading of its own.
    clock.Set(At(1, 1, 2027, 0, 0, 0));
    AddLogLine(QStringLiteral("linha"));
    WriteLogFile(QStringLiteral("dois"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    QCOMPARE(ReadLines(LogFileName()), (QStringList{"[LogBrivo]", "[1/1/2027]", "00:00:00-OK=dois", "linha",
                                                    "[31/12/2026]", "23:59:59-OK=um", "", "", ""}));
}

void TestLog::ForeignFirstLine()
{
    TTempAppFolder folder;
    // A file that does not begin with the log title, as if another program had written it. Its
    // lines must be kept below the new entry.
    QVERIFY(WriteTextFile(LogFileName(), {QStringLiteral("outro programa"), QStringLiteral("texto")}));
    TFixedClock clock(At(2, 3, 2027, 10, 0, 0));
    QStringList none;
    WriteLogFile(QStringLiteral("t"), none, LogFileName(), QStringLiteral("OK"));
    QCOMPARE(ReadLines(LogFileName()),
             (QStringList{"[LogBrivo]", "[2/3/2027]", "10:00:00-OK=t", "outro programa", "texto", ""}));

    // A file of a single foreign line: an empty line is added before the title goes in front.
    QVERIFY(WriteTextFile(LogFileName(), {QStringLiteral("só isto")}));
    WriteLogFile(QStringLiteral("t"), none, LogFileName(), QStringLiteral("OK"));
    // Ends with one more empty line than the result above, where the file already had two lines.
    QCOMPARE(ReadLines(LogFileName()),
             (QStringList{"[LogBrivo]", "[2/3/2027]", "10:00:00-OK=t", "só isto", "", ""}));
}

void TestLog::KeepsTheEncodingRead()
{
    TTempAppFolder folder;
    TFixedClock clock(At(2, 3, 2027, 10, 0, 0));
    QVERIFY(WriteTextFile(LogFileName(), {QStringLiteral("[LogBrivo]"), QString()}, TTextEncoding::teUtf16LE));
    QStringList none;
    WriteLogFile(QStringLiteral("ação"), none, LogFileName(), QStringLiteral("OK"));
    // Starts as something other than the expected encoding, so the check shows that ReadTextFile
    // really set it.
    TTextEncoding encoding = TTextEncoding::teAnsi;
    QStringList lines;
    QVERIFY(ReadTextFile(LogFileName(), lines, &encoding));
    QCOMPARE(encoding, TTextEncoding::teUtf16LE);
    QCOMPARE(lines, (QStringList{"[LogBrivo]", "[2/3/2027]", "10:00:00-OK=ação", "", ""}));

    // A line that Windows-1252 cannot hold turns a new log into UTF-8 with a mark: nothing lost.
    QFile::remove(LogFileName());
    AddLogLine(QStringLiteral("日本"));
    WriteLogFile(QStringLiteral("t"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
    // The three bytes are the UTF-8 mark, and the title has to follow them directly.
    QVERIFY(ReadBytes(LogFileName()).startsWith("\xEF\xBB\xBF[LogBrivo]\r\n"));
    QVERIFY(ReadLines(LogFileName()).contains(QStringLiteral("日本")));
}

void TestLog::UnwritableLogRaises()
{
    TTempAppFolder folder;
    TFixedClock clock(At(2, 3, 2027, 10, 0, 0));
    QStringList none;
    WriteLogFile(QStringLiteral("antes"), none, LogFileName(), QStringLiteral("OK"));
    // Kept as bytes, so that a change of encoding or line ends would show as well as a change of
    // text.
    const QByteArray before = ReadBytes(LogFileName());
    AddLogLine(QStringLiteral("pendente"));
    QString message;
    {
        // Makes saving fail as on a full disk. The inner block ends the fault before the checks
        // read the file.
        TSaveFaultScope fault(ENOSPC);
        try {
            WriteLogFile(QStringLiteral("depois"), LogBuffer(), LogFileName(), QStringLiteral("OK"));
        } catch (const TFileError &e) {
            message = QString::fromUtf8(e.what());
        }
    }
    // The message has to carry both the system's reason and the name of the file.
    QVERIFY2(message.contains(SystemReasonFor(ENOSPC)), qPrintable(message));
    QVERIFY(message.contains(LogFileName()));
    QCOMPARE(ReadBytes(LogFileName()), before);
    QCOMPARE(LogBuffer(), QStringList{QStringLiteral("pendente")}); // kept for the next entry
}

void TestLog::UnreadableLogRaises()
{
    TTempAppFolder folder;
    QVERIFY(QDir().mkdir(LogFileName())); // a folder where the file should be cannot be read
    QStringList none;
    // A missing log is simply created, but one that exists and cannot be read must raise, or its
    // entries would be written over.
    QVERIFY_THROWS_EXCEPTION(TFileError, WriteLogFile(QStringLiteral("x"), none, LogFileName(), QStringLiteral("OK")));
}

void TestLog::ReadLogSectionYieldsNewestDay()
{
    TTempAppFolder folder;
    // Holds a line beforehand, so the check can tell an untouched list from one that was cleared.
    QStringList list{QStringLiteral("antes")};
    ReadLogSection(LogFileName(), list);
    QCOMPARE(list, QStringList{QStringLiteral("antes")}); // no file: unchanged

    TFixedClock clock(At(1, 3, 2027, 8, 0, 0));
    QStringList none;
    WriteLogFile(QStringLiteral("velho"), none, LogFileName(), QStringLiteral("OK"));
    clock.Set(At(2, 3, 2027, 9, 0, 0));
    // This bracket is inside the line. A day ends at a line that begins with a bracket, so the
    // detail must come back whole.
    AddLogLine(QStringLiteral("detalhe [com colchete]"));
    WriteLogFile(QStringLiteral("novo"), LogBuffer(), LogFileName(), QStringLiteral("Exception"));
    clock.Set(At(2, 3, 2027, 9, 30, 0));
    WriteLogFile(QStringLiteral("mais novo"), none, LogFileName(), QStringLiteral("OK"));
    list.clear();
    ReadLogSection(LogFileName(), list);
    // Both entries of 2 March come back, newest first, and reading stops before the heading of 1
    // March.
    QCOMPARE(list, (QStringList{"[LogBrivo]", "[2/3/2027]", "09:30:00-OK=mais novo", "09:00:00-Exception=novo",
                                "detalhe [com colchete]"}));

    // A foreign file: the first line and the lines up to the first "[".
    QVERIFY(WriteTextFile(LogFileName(), {"a", "b", "[x]", "c"}));
    list.clear();
    ReadLogSection(LogFileName(), list);
    QCOMPARE(list, (QStringList{"a", "b"}));
}

// ---------------------------------------------------------------------------------------------

void TestLog::Messages_data()
{
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<QString>("message");
    // Takes the error by value with its own type, so the pointer holds an object of exactly the
    // class named in the row.
    const auto e = [](auto aError) { return std::make_exception_ptr(aError); };
    QTest::newRow("bad_alloc") << e(std::bad_alloc()) << "Memória insuficiente.";
    QTest::newRow("invalid_argument") << e(std::invalid_argument("y")) << "Erro de argumento.";
    QTest::newRow("out_of_range") << e(std::out_of_range("y")) << "Erro de argumento Limite fora do permitido.";
    // Derives from std::system_error, so it has to be told apart from the next row to get its own
    // message.
    QTest::newRow("filesystem_error")
        << e(std::filesystem::filesystem_error("y", std::make_error_code(std::errc::io_error)))
        << "Erro de entrada e saída.";
    QTest::newRow("system_error") << e(std::system_error(std::make_error_code(std::errc::permission_denied)))
                                  << "Erro do Sistem Operacional.";
    QTest::newRow("conversion") << e(TConvertError(QStringLiteral("y"))) << "Erro de Conversão de tipos.";
    QTest::newRow("file") << e(TFileError(QStringLiteral("y"))) << "Erro de entrada e saída.";
    QTest::newRow("overflow_error") << e(std::overflow_error("y")) << "Overflow em inteiro.";
    QTest::newRow("bad_cast") << e(std::bad_cast()) << "TypeCast inválido.";
    QTest::newRow("abort") << e(TAbort()) << "Abort exception.";
    // The general text is followed directly by what(), here "x", even though the base class has a
    // message of its own.
    QTest::newRow("derived from a listed kind") << e(TDerivedArgumentError()) << "Exceção desconhecida.x";
    QTest::newRow("runtime_error") << e(std::runtime_error("x")) << "Exceção desconhecida.x";
    // An int has no what(), so the general text stands alone.
    QTest::newRow("not a std::exception") << std::make_exception_ptr(42) << "Exceção desconhecida.";
    // A null pointer must be answered without rethrowing it, which the standard leaves undefined.
    QTest::newRow("nothing") << std::exception_ptr() << "Exceção desconhecida.";
}

void TestLog::Messages()
{
    QFETCH(std::exception_ptr, error);
    QFETCH(QString, message);
    QCOMPARE(TMyException::MessageFor(error), message);
}

void TestLog::AppExceptionLogs()
{
    TTempAppFolder folder;
    TFixedClock clock(At(14, 12, 2026, 14, 5, 9));
    std::exception_ptr error;
    try {
        // Raises a genuine conversion error, since the text is not hexadecimal; the message
        // expected below depends on that type.
        CryptText(QStringLiteral("D"), QStringLiteral("não é hexadecimal"), QString());
    } catch (...) {
        error = std::current_exception();
    }
    QVERIFY(error);
    AddLogLine(QStringLiteral("antes da falha"));
    // The pending line comes first and the message for the error is added after it, both under one
    // heading.
    MyException().AppException(QStringLiteral("TestLog"), error);
    QCOMPARE(MyException().iLogString(), QStringLiteral("Erro de Conversão de tipos."));
    QCOMPARE(ReadLines(LogFileName()), (QStringList{"[LogBrivo]", "[14/12/2026]",
                                                    "14:05:09-Exception=Ocorreu uma exceção", "antes da falha",
                                                    "Erro de Conversão de tipos.", "", ""}));
    QVERIFY(LogBuffer().isEmpty());

    MyException().SetiLogString(QStringLiteral("Erro ao renomear"));
    QCOMPARE(MyException().iLogString(), QStringLiteral("Erro ao renomear"));
    // Setting a message writes an entry at once. Skipping the title and the date, the next two
    // lines are the newest entry, which shows that it went on top.
    QCOMPARE(ReadLines(LogFileName()).mid(2, 2),
             (QStringList{"14:05:09-Exception=Ocorreu uma exceção", "Erro ao renomear"}));
}

void TestLog::LoggerNeverThrows()
{
    TTempAppFolder folder;
    // A folder in place of the file makes WriteLogFile raise, as in UnreadableLogRaises; here the
    // error must not get out.
    QVERIFY(QDir().mkdir(LogFileName()));
    MyException().SetiLogString(QStringLiteral("sem log"));
    QCOMPARE(MyException().iLogString(), QStringLiteral("sem log"));
    // The line that could not be written stays in the buffer for a later entry.
    QCOMPARE(LogBuffer(), QStringList{QStringLiteral("sem log")});
}

// No widgets are used, so the tests run without a display.
QTEST_GUILESS_MAIN(TestLog)
#include "TestLog.moc"
