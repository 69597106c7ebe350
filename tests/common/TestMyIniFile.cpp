/*
 * Tests TMyIniFile, which reads an ini file, holds changes in memory and writes them on
 * UpdateFile. Most tests write values or prepare a file byte by byte, then compare either what the
 * object returns or the exact bytes saved, so layout, encoding and line ends are checked along
 * with the values. Reading back through a second object shows what really reached the disk. The
 * last tests cover missing, unreadable and unwritable files, where reads fall back to the caller's
 * default and a failed save leaves both the old file and the pending changes.
 */
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"

namespace {

// Writes the bytes as given, where WriteTextFile would choose encoding and line ends. A short
// write counts as failure, and the file is closed when the function returns, ready to be read by
// the test.
bool WriteBytes(const QString &aName, const QByteArray &aBytes)
{
    QFile f(aName);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(aBytes) == aBytes.size();
}

} // namespace

class TestMyIniFile : public QObject
{
    Q_OBJECT

private slots:
    void RoundTripKeepsOrderAccentsAndBooleans();
    void EditsKeepTheFileLayout();
    void NamesIgnoreLetterCase();
    void Numbers_data();
    void Numbers();
    void Floats();
    void ListsAndErases();
    void LineBreaksCannotChangeTheStructure();
    void KeepsTheEncodingRead();
    void MissingFileReadsAsEmpty();
    void FailedSaveKeepsTheOldFile();
    void UnreadableFileReadsAsEmptyAndIsReplaced();
};

void TestMyIniFile::RoundTripKeepsOrderAccentsAndBooleans()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ConfigMark.ini"));
    {
        TMyIniFile ini(name);
        ini.WriteString(QStringLiteral("Projetos"), QStringLiteral("Zeta"), QStringLiteral("Ação é já"));
        ini.WriteBool(QStringLiteral("Projetos"), QStringLiteral("AutoAbrir"), true);
        ini.WriteString(QStringLiteral("Janela"), QStringLiteral("Título"), QStringLiteral("Olá, você"));
        // Goes back to the first section after another one was added. The key must join its own
        // section and not land at the end of the file.
        ini.WriteBool(QStringLiteral("Projetos"), QStringLiteral("Backup"), false);
        ini.WriteInteger(QStringLiteral("Janela"), QStringLiteral("Left"), -12);
        // An empty value is still a key, saved as "Alfa=", which is not the same as a missing key.
        ini.WriteString(QStringLiteral("Projetos"), QStringLiteral("Alfa"), QString());
        // True from the first change until a save succeeds.
        QVERIFY(ini.Modified());
        QString error;
        QVERIFY2(ini.UpdateFile(&error), qPrintable(error));
        QVERIFY(!ini.Modified());
    }
    // Sections and keys stand in the order they were first written, booleans are 1 and 0, and text
    // that fits is stored as Windows-1252.
    QCOMPARE(ReadBytes(name), QByteArray("[Projetos]\r\n"
                                         "Zeta=A\xe7\xe3o \xe9 j\xe1\r\n"
                                         "AutoAbrir=1\r\n"
                                         "Backup=0\r\n"
                                         "Alfa=\r\n"
                                         "[Janela]\r\n"
                                         "T\xedtulo=Ol\xe1, voc\xea\r\n"
                                         "Left=-12\r\n"));

    // A fresh object, so these values can come from the file alone.
    TMyIniFile back(name);
    QCOMPARE(back.ReadSections(), (QStringList{"Projetos", "Janela"}));
    QCOMPARE(back.ReadSection(QStringLiteral("Projetos")), (QStringList{"Zeta", "AutoAbrir", "Backup", "Alfa"}));
    QCOMPARE(back.ReadString(QStringLiteral("Projetos"), QStringLiteral("Zeta"), QString()), QStringLiteral("Ação é já"));
    QCOMPARE(back.ReadString(QStringLiteral("Janela"), QStringLiteral("Título"), QString()), QStringLiteral("Olá, você"));
    // The default is the opposite of the stored value here and in the next check, so falling back
    // to it would fail.
    QCOMPARE(back.ReadBool(QStringLiteral("Projetos"), QStringLiteral("AutoAbrir"), false), true);
    QCOMPARE(back.ReadBool(QStringLiteral("Projetos"), QStringLiteral("Backup"), true), false);
    QCOMPARE(back.ReadInteger(QStringLiteral("Janela"), QStringLiteral("Left"), 0), -12);
    // The key exists with an empty value, so the default "d" must not be used.
    QCOMPARE(back.ReadString(QStringLiteral("Projetos"), QStringLiteral("Alfa"), QStringLiteral("d")), QString());
    QVERIFY(back.ValueExists(QStringLiteral("Projetos"), QStringLiteral("Alfa")));
}

void TestMyIniFile::EditsKeepTheFileLayout()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    // Holds what an edit could easily lose: comments, blanks around name and value, and an empty
    // line between sections.
    QVERIFY(WriteBytes(name, "; settings of the window\r\n"
                             "[A]\r\n"
                             "  Um = 1  \r\n"
                             "; comment=not a key\r\n"
                             "Dois=2\r\n"
                             "\r\n"
                             "[B]\r\n"
                             "Tres=3\r\n"));
    TMyIniFile ini(name);
    // The line "; comment=not a key" has an equals sign but is not listed, and the blanks around
    // "Um" are not part of the name.
    QCOMPARE(ini.ReadSection(QStringLiteral("A")), (QStringList{"Um", "Dois"}));
    QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("Um"), 0), 1);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("dois"), QStringLiteral("22")); // same key, other case
    // A new key goes right after the last key of its section, before the empty line that parts it
    // from [B].
    ini.WriteString(QStringLiteral("A"), QStringLiteral("Novo"), QStringLiteral("n"));
    ini.WriteString(QStringLiteral("C"), QStringLiteral("K"), QStringLiteral("v"));
    QVERIFY(ini.UpdateFile());
    // Lines that were not written to come back byte for byte, such as "  Um = 1  ". The changed
    // key keeps its old spelling, and the new section goes to the end.
    QCOMPARE(ReadBytes(name), QByteArray("; settings of the window\r\n"
                                         "[A]\r\n"
                                         "  Um = 1  \r\n"
                                         "; comment=not a key\r\n"
                                         "Dois=22\r\n"
                                         "Novo=n\r\n"
                                         "\r\n"
                                         "[B]\r\n"
                                         "Tres=3\r\n"
                                         "[C]\r\n"
                                         "K=v\r\n"));
}

void TestMyIniFile::NamesIgnoreLetterCase()
{
    QTemporaryDir dir;
    TMyIniFile ini(dir.filePath(QStringLiteral("x.ini")));
    ini.WriteString(QStringLiteral("Seção"), QStringLiteral("Chave"), QStringLiteral("1"));
    // Ignoring case has to work for accented letters too, so Ç matches ç and Ã matches ã.
    QVERIFY(ini.SectionExists(QStringLiteral("SEÇÃO")));
    QVERIFY(ini.ValueExists(QStringLiteral("seção"), QStringLiteral("CHAVE")));
    QCOMPARE(ini.ReadString(QStringLiteral("SEÇÃO"), QStringLiteral("chave"), QString()), QStringLiteral("1"));
    // Finds the existing key and changes its value. The lists below show that the first spelling
    // stays and no second section or key appears.
    ini.WriteString(QStringLiteral("SEÇÃO"), QStringLiteral("CHAVE"), QStringLiteral("2"));
    QCOMPARE(ini.ReadSections(), QStringList{QStringLiteral("Seção")});
    QCOMPARE(ini.ReadSectionValues(QStringLiteral("seção")), QStringList{QStringLiteral("Chave=2")});
}

void TestMyIniFile::Numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer"); // with default -7
    QTest::addColumn<bool>("boolFalse"); // ReadBool with default false
    QTest::addColumn<bool>("boolTrue");  // ReadBool with default true
    QTest::newRow("1") << "1" << 1 << true << true;
    QTest::newRow("0") << "0" << 0 << false << false;
    QTest::newRow("2 is true") << "2" << 2 << true << true;
    QTest::newRow("-1 is true") << "-1" << -1 << true << true;
    QTest::newRow("blanks around") << " 42 " << 42 << true << true;
    QTest::newRow("hexadecimal 0x") << "0x10" << 16 << true << true;
    // A leading $ also marks hexadecimal: FF is 15 * 16 + 15 = 255.
    QTest::newRow("hexadecimal $") << "$FF" << 255 << true << true;
    // For text that is not a number each read gives back its own default, so the two boolean
    // columns differ; for numbers they agree.
    QTest::newRow("word true is no number") << "True" << -7 << false << true;
    QTest::newRow("text") << "abc" << -7 << false << true;
    QTest::newRow("empty") << "" << -7 << false << true;
    // Not cut to 4: a value that is not wholly an integer counts as no number.
    QTest::newRow("real") << "4.5" << -7 << false << true;
    // Above 2147483647, the largest 32-bit int, so the default is returned and not a wrapped or
    // clipped value.
    QTest::newRow("too big") << "99999999999" << -7 << false << true;
}

void TestMyIniFile::Numbers()
{
    QFETCH(QString, text);
    QFETCH(int, integer);
    QFETCH(bool, boolFalse);
    QFETCH(bool, boolTrue);
    QTemporaryDir dir;
    TMyIniFile ini(dir.filePath(QStringLiteral("x.ini")));
    // There is no save in this test; the reads see the value held in memory.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), text);
    QCOMPARE(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("K"), -7), integer);
    QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), false), boolFalse);
    QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("K"), true), boolTrue);
    QCOMPARE(ini.ReadBool(QStringLiteral("S"), QStringLiteral("Missing"), true), true);
}

void TestMyIniFile::Floats()
{
    QTemporaryDir dir;
    TMyIniFile ini(dir.filePath(QStringLiteral("x.ini")));
    ini.WriteFloat(QStringLiteral("S"), QStringLiteral("F"), 0.1);
    // The short form is written, not the long tail of digits of the nearest binary value, and it
    // still reads back as the same double.
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("F"), QString()), QStringLiteral("0.1"));
    QCOMPARE(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("F"), 9), 0.1);
    // A comma is accepted as the decimal sign too. The default of 9 is far from 1.5, so a failed
    // read would show.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Comma"), QStringLiteral("1,5"));
    QCOMPARE(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Comma"), 9), 1.5);
    // One stray character spoils the whole value; the leading 1.5 is not used.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("Bad"), QStringLiteral("1.5x"));
    QCOMPARE(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Bad"), 9), 9.0);
    QCOMPARE(ini.ReadFloat(QStringLiteral("S"), QStringLiteral("Missing"), 2.5), 2.5);
}

void TestMyIniFile::ListsAndErases()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    // The key k1 appears twice in [A], and [B] stands between two sections so that erasing it
    // moves the one after it.
    QVERIFY(WriteBytes(name, "[A]\r\nk1=1\r\nk2=2\r\nk1=dup\r\n[B]\r\nx=1\r\n[C]\r\ny=1\r\n"));
    TMyIniFile ini(name);
    QCOMPARE(ini.ReadSection(QStringLiteral("A")), (QStringList{"k1", "k2"})); // the first of a repeated key
    QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("k1"), QString()), QStringLiteral("1"));
    QCOMPARE(ini.ReadSection(QStringLiteral("none")), QStringList());
    // Both lines of k1 have to go, whatever the case. If just the first went, the value "dup"
    // would come to light and the key would still exist.
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("K1"));
    QVERIFY(!ini.ValueExists(QStringLiteral("A"), QStringLiteral("k1")));
    QCOMPARE(ini.ReadSection(QStringLiteral("A")), QStringList{QStringLiteral("k2")});
    ini.EraseSection(QStringLiteral("b"));
    QVERIFY(!ini.SectionExists(QStringLiteral("B")));
    QCOMPARE(ini.ReadSections(), (QStringList{"A", "C"}));
    // Read after the erase to show that the section behind the removed one is still found with its
    // values.
    QCOMPARE(ini.ReadString(QStringLiteral("C"), QStringLiteral("y"), QString()), QStringLiteral("1"));
    QVERIFY(ini.UpdateFile());
    QCOMPARE(ReadBytes(name), QByteArray("[A]\r\nk2=2\r\n[C]\r\ny=1\r\n"));
}

void TestMyIniFile::LineBreaksCannotChangeTheStructure()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    TMyIniFile ini(name);
    // Written as they are, the breaks would create a section "Outra" with a key "b" on the next
    // read.
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[Outra]\nb=c"));
    QVERIFY(ini.UpdateFile());
    TMyIniFile back(name);
    QCOMPARE(back.ReadSections(), QStringList{QStringLiteral("S")});
    QCOMPARE(back.ReadSection(QStringLiteral("S")), QStringList{QStringLiteral("K")});
    // Each break character becomes one blank, so \r\n leaves two and \n leaves one. The value
    // keeps its own equals sign, since the first one in the line ends the key.
    QCOMPARE(back.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("a  [Outra] b=c"));
}

void TestMyIniFile::KeepsTheEncodingRead()
{
    QTemporaryDir dir;
    const QString utf16 = dir.filePath(QStringLiteral("u16.ini"));
    // An ini file in UTF-16 whose text would also fit Windows-1252, so a save that chose the
    // encoding by content alone would change it.
    QVERIFY(WriteTextFile(utf16, {QStringLiteral("[S]"), QStringLiteral("K=é")}, TTextEncoding::teUtf16LE));
    {
        TMyIniFile ini(utf16);
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), QStringLiteral("é"));
        ini.WriteString(QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("ü"));
        QVERIFY(ini.UpdateFile());
    }
    // The bytes FF FE are the mark of little-endian UTF-16.
    QVERIFY(ReadBytes(utf16).startsWith("\xFF\xFE"));

    // A character Windows-1252 cannot hold makes the file UTF-8 with a mark, and it stays so.
    const QString ansi = dir.filePath(QStringLiteral("ansi.ini"));
    // The byte e9 is é in Windows-1252, and the file starts without a mark.
    QVERIFY(WriteBytes(ansi, "[S]\r\nK=\xe9\r\n"));
    {
        TMyIniFile ini(ansi);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("Nome"), QStringLiteral("日本"));
        QVERIFY(ini.UpdateFile());
        // Removes the text that forced the change, then saves again: the file must not go back to
        // Windows-1252.
        ini.DeleteKey(QStringLiteral("S"), QStringLiteral("Nome"));
        QVERIFY(ini.UpdateFile());
    }
    // In UTF-8 é takes two bytes, c3 a9, so the old value was converted as well and not copied as
    // the single byte e9.
    QCOMPARE(ReadBytes(ansi), QByteArray("\xEF\xBB\xBF[S]\r\nK=\xc3\xa9\r\n"));
}

void TestMyIniFile::MissingFileReadsAsEmpty()
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the save further down has to create it along with
    // the file.
    const QString name = dir.filePath(QStringLiteral("sub/novo.ini"));
    TMyIniFile ini(name);
    QCOMPARE(ini.ReadSections(), QStringList());
    QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("d"));
    QVERIFY(!QFile::exists(name)); // reading creates nothing
    ini.WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 5);
    QVERIFY(ini.UpdateFile());
    QCOMPARE(ReadBytes(name), QByteArray("[S]\r\nK=5\r\n"));
}

void TestMyIniFile::FailedSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    QVERIFY(WriteBytes(name, "[S]\r\nK=old\r\n"));
    TMyIniFile ini(name);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new"));
    QString error;
    bool saved = true;
    {
        // Covers a single save, made to fail as on a full disk. The block ends the fault, so the
        // second UpdateFile below can succeed.
        TSaveFaultScope fault(ENOSPC);
        saved = ini.UpdateFile(&error);
    }
    QVERIFY(!saved);
    QCOMPARE(error, SystemReasonFor(ENOSPC));
    // A failed save must not mark the changes as saved, or they would be lost without notice.
    QVERIFY(ini.Modified());
    QCOMPARE(ReadBytes(name), QByteArray("[S]\r\nK=old\r\n"));
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.ini")});
    QVERIFY(ini.UpdateFile()); // the changes were kept in memory
    QCOMPARE(ReadBytes(name), QByteArray("[S]\r\nK=new\r\n"));
}

void TestMyIniFile::UnreadableFileReadsAsEmptyAndIsReplaced()
{
    QTemporaryDir dir;
    // QTemporaryDir gives access to its owner alone. The ordinary user used below has to enter
    // this folder and create files in it, so everyone gets full rights.
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString name = dir.filePath(QStringLiteral("x.ini"));
    QVERIFY(WriteBytes(name, "[S]\r\nK=secret\r\n"));
    // An empty set takes away every permission bit, the owner's included.
    QVERIFY(QFile::setPermissions(name, QFileDevice::Permissions()));

    // Root reads any file: act as an ordinary user for the read and the save.
    bool readable = true;
    // These are declared outside the block, so that the checks run once the change of user has
    // ended.
    QString value;
    bool saved = false;
    QStringList keys;
    {
        TOrdinaryUser user;
        QVERIFY(user.Ok());
        {
            QFile probe(name);
            // Confirms that the file cannot be opened by this user; otherwise the reads below
            // would prove nothing.
            readable = probe.open(QIODevice::ReadOnly);
            TMyIniFile ini(name);
            // The unreadable file counts as empty, so the default comes back instead of an error.
            value = ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("default"));
            ini.WriteString(QStringLiteral("S"), QStringLiteral("Novo"), QStringLiteral("1"));
            // The old file has no write permission either, so success here comes from replacing it
            // through the rights on the folder.
            saved = ini.UpdateFile();
        }
        // Loads the new file from disk as the same user, which shows that it did not inherit the
        // missing permissions.
        TMyIniFile after(name);
        keys = after.ReadSection(QStringLiteral("S"));
    }

    QVERIFY(!readable);
    QCOMPARE(value, QStringLiteral("default"));
    QVERIFY(saved);
    QCOMPARE(keys, QStringList{QStringLiteral("Novo")}); // replaced, and readable again
    // The old key is gone: content that could not be read is not carried over into the new file.
    QCOMPARE(ReadBytes(name), QByteArray("[S]\r\nNovo=1\r\n"));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMyIniFile)
#include "TestMyIniFile.moc"
