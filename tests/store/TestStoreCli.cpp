// quorvel-cli store, run as an executable on real files.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {

// Code starts at -1, a value none of the tests expect, so an unfilled result cannot pass for one
// of the exit codes 0, 1 or 2 checked below.
struct TRun {
    int Code = -1;
    QString Out;
    QString Err;
};

// Puts "store" in front of the arguments, so callers list only the subcommand and what follows it.
// Output is decoded as UTF-8 for comparison with accented literals, and leaving out aInput passes
// empty input.
TRun Cli(const QStringList &aArgs, const QByteArray &aInput = QByteArray())
{
    const TCliRun r = RunCliTool(QStringList{QStringLiteral("store")} + aArgs, aInput);
    return {r.Code, QString::fromUtf8(r.Out), r.Err};
}

} // namespace

// Pins the command line's contract: exit code 0 for success, 1 when the file or its data stops the
// command, 2 for wrong usage. Calls share no state except the files they name, so a test builds up
// a document through successive Cli calls, and the order of those calls matters.
class TestStoreCli : public QObject
{
    Q_OBJECT

private slots:
    void usageErrors_data();
    void usageErrors();
    void writeReadTypes_data();
    void writeReadTypes();
    void readCreatesAndNoSave();
    void multsPlainAndEnciphered();
    void listingAndRemoval();
    void resaveAndOut();
    void failures();

private:
    // One directory serves all the slots, so each slot needs file names of its own. The name
    // none.inx must stay unused elsewhere, because failures() relies on it being absent.
    QTemporaryDir FDir;
    QString File(const QString &aName) const { return FDir.filePath(aName); }
};

void TestStoreCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"explode"};
    // A read takes file, type, section, header, key and default; this row stops after the type.
    QTest::newRow("missing args") << QStringList{"read", "f.inx", "str"};
    QTest::newRow("bad type") << QStringList{"read", "f.inx", "text", "S", "None", "k", "d"};
    QTest::newRow("int default not a number") << QStringList{"read", "f.inx", "int", "S", "None", "k", "x"};
    QTest::newRow("bool value not 0/1") << QStringList{"write", "f.inx", "bool", "S", "None", "k", "talvez"};
    QTest::newRow("unknown option") << QStringList{"sections", "f.inx", "--fast"};
    QTest::newRow("option without value") << QStringList{"resave", "f.inx", "--out"};
    QTest::newRow("no-save not for write") << QStringList{"write", "f.inx", "str", "S", "None", "k", "v", "--no-save"};
}

void TestStoreCli::usageErrors()
{
    QFETCH(QStringList, args);
    const TRun r = Cli(args);
    QCOMPARE(r.Code, 2);
    QVERIFY(r.Err.contains(QStringLiteral("uso:")));
    // The name is relative, so this looks in the working directory and not in FDir. A leftover
    // f.inx there would fail every row.
    QVERIFY(!QFile::exists(QStringLiteral("f.inx")));
}

void TestStoreCli::writeReadTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    // Only the first bar separates the type letter from the value; the later bar and the equals
    // sign belong to the text.
    QTest::newRow("str with = and |") << "str" << "http://x/?a=1|b" << "S|http://x/?a=1|b";
    QTest::newRow("str empty") << "str" << "" << "S|";
    QTest::newRow("str accents") << "str" << "Ação" << "S|Ação";
    QTest::newRow("bool") << "bool" << "1" << "B|1";
    QTest::newRow("int negative") << "int" << "-15000" << "I|-15000";
    QTest::newRow("real") << "real" << "2.5" << "R|2.5";
}

void TestStoreCli::writeReadTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, line);
    // The row's tag becomes part of the name, giving each row a fresh file: "int negative" uses
    // types-int_negative.mmrk.
    const QString f = File(QStringLiteral("types-%1.mmrk").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    TRun r = Cli({"write", f, type, "Mark@Minhas Marcas", "Mark@A", "Valor", value});
    QCOMPARE(r.Code, 0);
    QVERIFY(r.Err.isEmpty());
    const QStringList lines = SplitTextLines(DecodeTextBytes(ReadBytes(f)));
    const int at = int(lines.indexOf(QStringLiteral("<Key=Valor>")));
    // A missing key gives -1. Index 0 is refused too, since a key line has to come after the line
    // opening its section.
    QVERIFY(at > 0);
    QCOMPARE(lines.at(at + 1), line);
    // Section, header and key are spelled in another case than when written, so this also proves
    // that lookup ignores case. The default differs from every row's value, so falling back to it
    // would show; for the empty string, "x" would be printed instead of a blank line.
    r = Cli({"read", f, type, "MARK@MINHAS MARCAS", "mark@a", "valor", type == QLatin1String("str") ? "x" : "0", "--no-save"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, value + u'\n');
    // A text read of a typed key prints the text the file holds.
    r = Cli({"read", f, "str", "Mark@Minhas Marcas", "Mark@A", "Valor", "", "--no-save"});
    QCOMPARE(r.Out, line.mid(2) + u'\n');
}

void TestStoreCli::readCreatesAndNoSave()
{
    const QString f = File(QStringLiteral("create.inx"));
    TRun r = Cli({"read", f, "int", "S", "None", "Track", "7", "--no-save"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, QStringLiteral("7\n"));
    // With --no-save the default is still printed, but the file is not created. The same read
    // without the option, next, stores 7.
    QVERIFY(!QFile::exists(f));
    r = Cli({"read", f, "int", "S", "None", "Track", "7"});
    QCOMPARE(r.Code, 0);
    QVERIFY(QFile::exists(f));
    // The stored value wins over a new default.
    r = Cli({"read", f, "int", "S", "None", "Track", "9"});
    QCOMPARE(r.Out, QStringLiteral("7\n"));
    // A text key holding letters cannot be read as an integer.
    QCOMPARE(Cli({"write", f, "str", "S", "None", "Nome", "abc"}).Code, 0);
    r = Cli({"read", f, "int", "S", "None", "Nome", "0"});
    // The default 0 does not stand in for an unreadable value: the read fails instead.
    QCOMPARE(r.Code, 1);
    QVERIFY(!r.Err.isEmpty());
    // Writing letters into an integer key fails and leaves the file.
    const QByteArray before = ReadBytes(f);
    // Track became an integer key when the earlier read stored its default, and asking for str
    // here does not change that.
    r = Cli({"write", f, "str", "S", "None", "Track", "abc"});
    QCOMPARE(r.Code, 1);
    QCOMPARE(ReadBytes(f), before);
}

void TestStoreCli::multsPlainAndEnciphered()
{
    const QString f = File(QStringLiteral("mult.inx"));
    // The text holds a blank line and a line that looks like a section tag. Both must come back as
    // plain text, and the section listing below must not show an X.
    TRun r = Cli({"write-mult", f, "S", "H", "Texto"}, QByteArray("linha 1\n\n<Section=X>\nação\n"));
    QCOMPARE(r.Code, 0);
    r = Cli({"read-mult", f, "s", "h", "texto", "--no-save"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, QStringLiteral("linha 1\n\n<Section=X>\nação\n"));
    QCOMPARE(Cli({"sections", f}).Out, QStringLiteral("Brivo.Advertise\nS\n"));

    r = Cli({"write-mult", f, "Login@ana", "None", "Senha", "--key", "ana "}, QByteArray("segredo\n"));
    QCOMPARE(r.Code, 0);
    const QString text = DecodeTextBytes(ReadBytes(f));
    QVERIFY(!text.contains(QStringLiteral("segredo")));
    const QStringList lines = SplitTextLines(text);
    // The value sits on the line after its opening tag. It is kept to compare with the read
    // without a key, which must print these hex digits unchanged.
    const QString stored = lines.at(lines.indexOf(QStringLiteral("<Mult=Senha>")) + 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Fa-f]+$")).match(stored).hasMatch());
    r = Cli({"read-mult", f, "Login@ana", "None", "Senha", "--key", "ana ", "--no-save"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, QStringLiteral("segredo\n"));
    r = Cli({"read-mult", f, "Login@ana", "None", "Senha", "--no-save"});
    QCOMPARE(r.Out, stored + u'\n');

    // Empty input gives an empty value.
    QCOMPARE(Cli({"write-mult", f, "S", "H", "Vazio"}).Code, 0);
    r = Cli({"read-mult", f, "S", "H", "Vazio", "--no-save"});
    QCOMPARE(r.Code, 0);
    // Nothing at all is printed, not even a line end, whereas reading an empty str value prints
    // one.
    QCOMPARE(r.Out, QString());
}

void TestStoreCli::listingAndRemoval()
{
    const QString f = File(QStringLiteral("list.mmrk"));
    for (const char *h : {"Mark@A", "Mark@B", "Grupo@G"})
        QCOMPARE(Cli({"write", f, "str", "Mark@Minhas Marcas", h, "Nome", h}).Code, 0);
    QCOMPARE(Cli({"write", f, "str", "PointNote@N", "Info", "Nome", "N"}).Code, 0);
    // Headers are listed in the order they were written, not sorted: Grupo@G stays last.
    QCOMPARE(Cli({"headers", f, "Mark@Minhas Marcas"}).Out, QStringLiteral("Mark@A\nMark@B\nGrupo@G\n"));
    TRun r = Cli({"headers", f, "mark@minhas marcas"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out, QString()); // exact case
    // Removal ignores case, unlike the listing above. Removing a header that does not exist, as in
    // the next call, also succeeds.
    QCOMPARE(Cli({"remove-header", f, "MARK@MINHAS MARCAS", "mark@b"}).Code, 0);
    QCOMPARE(Cli({"remove-header", f, "Mark@Minhas Marcas", "Mark@Nada"}).Code, 0);
    QCOMPARE(Cli({"headers", f, "Mark@Minhas Marcas"}).Out, QStringLiteral("Mark@A\nGrupo@G\n"));
    QCOMPARE(Cli({"remove-section", f, "pointnote@n"}).Code, 0);
    QCOMPARE(Cli({"sections", f}).Out, QStringLiteral("Brivo.Advertise\nMark@Minhas Marcas\n"));
    // The section went in the previous removal despite the different case, so this one finds
    // nothing. For sections that is an error, and the message names the section.
    r = Cli({"remove-section", f, "PointNote@N"});
    QCOMPARE(r.Code, 1);
    QVERIFY(r.Err.contains(QStringLiteral("PointNote@N")));
}

void TestStoreCli::resaveAndOut()
{
    const QString f = File(QStringLiteral("resave.inx"));
    {
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The input differs from the saved form in several ways: a UTF-8 byte order mark, a
        // two-byte é, bare line feeds, a lowercase type letter and leading zeros. Saving turns
        // i|007 into I|7, é into the single byte E9 and line ends into CR LF. In these literals a
        // hex escape must not be followed by another hex digit, which would be read as part of it.
        out.write("\xEF\xBB\xBF<Section=S\xC3\xA9>\n<Key=k>\ni|007\n</Key>\n</Section>\n");
    }
    const QString o = File(QStringLiteral("out.inx"));
    QCOMPARE(Cli({"resave", f, "--out", o}).Code, 0);
    QVERIFY(ReadBytes(f).startsWith("\xEF\xBB\xBF")); // source untouched
    const QByteArray saved = ReadBytes(o);
    QVERIFY(saved.contains("<Section=S\xE9>\r\n<Key=k>\r\nI|7\r\n</Key>\r\n</Section>\r\n"));
    QCOMPARE(Cli({"resave", o}).Code, 0);
    // Resaving a file already in saved form must not change a byte.
    QCOMPARE(ReadBytes(o), saved);
    QCOMPARE(Cli({"resave", f}).Code, 0);
    QCOMPARE(ReadBytes(f), saved);
}

void TestStoreCli::failures()
{
    // Missing files for commands that only inspect or remove.
    for (const QStringList &args : {QStringList{"sections", File("none.inx")}, QStringList{"headers", File("none.inx"), "S"},
                                    QStringList{"resave", File("none.inx")}, QStringList{"remove-section", File("none.inx"), "S"}}) {
        // Unlike read, which creates a missing file, these commands must fail on one.
        const TRun r = Cli(args);
        QCOMPARE(r.Code, 1);
        QVERIFY(!r.Err.isEmpty());
    }
    // A folder cannot be read as a document.
    TRun r = Cli({"read", FDir.path(), "str", "S", "None", "k", "d"});
    QCOMPARE(r.Code, 1);
    // Removing the only section would leave a document without sections: nothing is written.
    const QString f = File(QStringLiteral("only.inx"));
    {
        // The inner block closes the file, flushing its bytes to disk before the tool opens it.
        QFile out(f);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<Section=S>\r\n<Key=k>\r\nS|v\r\n</Key>\r\n</Section>\r\n");
    }
    const QByteArray before = ReadBytes(f);
    r = Cli({"remove-section", f, "S"});
    QCOMPARE(r.Code, 1);
    QCOMPARE(ReadBytes(f), before);
    // A save that fails (here a full disk) fails with the system's reason; the old file stays and
    // no temporary file is left.
    QTemporaryDir locked;
    // A directory of its own lets the final listing expect exactly one file.
    const QString g = locked.filePath(QStringLiteral("g.inx"));
    QCOMPARE(Cli({"write", g, "int", "S", "None", "k", "1"}).Code, 0);
    const QByteArray old = ReadBytes(g);
    {
        // The fault lasts only for this block, so the earlier write that creates the old file must
        // stay outside it.
        TSaveFaultEnvironment fault("ENOSPC:16");
        r = Cli({"write", g, "int", "S", "None", "k", "2"});
    }
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(SystemReasonFor(ENOSPC)), qPrintable(r.Err));
    QCOMPARE(ReadBytes(g), old);
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // caught.
    QCOMPARE(QDir(locked.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("g.inx")});
}

QTEST_GUILESS_MAIN(TestStoreCli)
#include "TestStoreCli.moc"
