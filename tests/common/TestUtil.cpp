#include <climits>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uException.h"
#include "common/uMyIniFile.h"
#include "common/uNativeNames.h"

class TestUtil : public QObject
{
    Q_OBJECT

private slots:
    // A name's bytes as messages give them: valid text as it is, every byte that is not as \xHH.
    void escapedNativeNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << QByteArray("Aula 1.mp4") << true << QStringLiteral("Aula 1.mp4");
        QTest::newRow("accents in UTF-8") << QByteArray("A\xc3\xa7\xc3\xa3o.mp4") << true << QStringLiteral("Ação.mp4");
        QTest::newRow("Latin-1") << QByteArray("Aula\xe9.mp4") << false << QStringLiteral("Aula\\xE9.mp4");
        QTest::newRow("UTF-8 beside a bad byte") << QByteArray("A\xc3\xa7\xff") << false << QStringLiteral("Aç\\xFF");
        QTest::newRow("sequence cut short") << QByteArray("x\xc3") << false << QStringLiteral("x\\xC3");
        QTest::newRow("backslash in a bad name") << QByteArray("a\\b\xe9") << false << QStringLiteral("a\\\\b\\xE9");
        QTest::newRow("backslash in a good name") << QByteArray("a\\b") << true << QStringLiteral("a\\b");
    }
    void escapedNativeNames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(QString, escaped);
        QCOMPARE(IsValidNativeName(bytes), valid);
        QCOMPARE(EscapedNativeName(bytes), escaped);
        // The text shown stands for every byte, a bad one as U+FFFD.
        if (!valid)
            QVERIFY(NativeNameText(bytes).contains(QChar(0xFFFD)));
    }

    void init();
    void cleanup();

    void Fields_data();
    void Fields();
    void CountFields_data();
    void CountFields();
    void TrailingChar_data();
    void TrailingChar();
    void FirstWordTest_data();
    void FirstWordTest();
    void Digits_data();
    void Digits();
    void Padding_data();
    void Padding();
    void Rating_data();
    void Rating();

    void MediaTypes_data();
    void MediaTypes();
    void PathKinds();
    void CreatesEveryMissingLevel();
    void CreateFolderPathStopsAtFirstFailure();

    void ShellMapping_data();
    void ShellMapping();

    void VersionTableLayout();
    void VersionLookups_data();
    void VersionLookups();

    void CipherRoundTripsEveryCode_data();
    void CipherRoundTripsEveryCode();
    void CipherKnownValues();
    void CipherStartsAtRandom();
    void CipherEmptyAndUnknownMode();
    void CipherRejectsNonHex_data();
    void CipherRejectsNonHex();
    void CipherKeyComesFromSettings();
};

// Runs before every test and every data row. A key set in the environment of whoever starts the
// tests would otherwise replace the built-in or file key and change the cipher results.
void TestUtil::init()
{
    qunsetenv("QUORVEL_CRYPT_KEY");
}

// Runs even when a check has failed and left the test early, so a key set with qputenv never
// reaches the next test. CipherKnownValues relies on this, as it does not clear the key itself.
void TestUtil::cleanup()
{
    qunsetenv("QUORVEL_CRYPT_KEY");
}

// ---------------------------------------------------------------------------------------------

void TestUtil::Fields_data()
{
    // Fields are numbered from 1. An index of 0 or past the last field gives the word "None", not
    // an empty text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QChar>("sep");
    QTest::addColumn<QString>("field");
    // A data row stores a value under its own type, which must match the column exactly, so the
    // separators are made QChar here. Plain string literals are turned into QString by Qt Test.
    const QChar sc(u';');
    const QChar at(u'@');
    QTest::newRow("middle") << "a;b;c" << 2 << sc << "b";
    QTest::newRow("first") << "a;b;c" << 1 << sc << "a";
    QTest::newRow("last") << "a;b;c" << 3 << sc << "c";
    // An empty field followed by a separator reads as "None", but an empty last field reads as
    // empty: field 2 of "a;;c" is "None", field 3 of "a;b;" is "".
    QTest::newRow("empty middle is None") << "a;;c" << 2 << sc << "None";
    QTest::newRow("empty first is None") << ";a" << 1 << sc << "None";
    QTest::newRow("empty last is empty") << "a;b;" << 3 << sc << "";
    QTest::newRow("past the end") << "a;b" << 3 << sc << "None";
    QTest::newRow("index zero") << "a;b" << 0 << sc << "None";
    // Text without the separator comes back whole for whatever index is asked. That is why
    // "Abertura" is also returned for field 1 when split at "@", although it has no prefix.
    QTest::newRow("no separator, any index") << "abc" << 5 << sc << "abc";
    QTest::newRow("empty text") << "" << 1 << sc << "";
    QTest::newRow("mark name") << "Mark@Abertura" << 2 << at << "Abertura";
    QTest::newRow("name without prefix") << "Abertura" << 1 << at << "Abertura";
    QTest::newRow("prefix only") << "Mark@" << 2 << at << "";
    QTest::newRow("prefix field") << "Mark@" << 1 << at << "Mark";
}

void TestUtil::Fields()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QChar, sep);
    QFETCH(QString, field);
    QCOMPARE(GetField(text, index, sep), field);
}

void TestUtil::CountFields_data()
{
    // The count is the number of separators plus one, except that empty text has no fields. "a;b;"
    // has two separators and so three fields, which agrees with its empty field 3 in Fields_data.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one") << "abc" << 1;
    QTest::newRow("trailing separator") << "a;b;" << 3;
    QTest::newRow("separator only") << ";" << 2;
}

void TestUtil::CountFields()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::CountFields(text, u';'), count);
}

void TestUtil::TrailingChar_data()
{
    // Appending is idempotent, so a path can be passed through more than once. Removing takes off
    // a single character: "a//" becomes "a/".
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("append");
    QTest::addColumn<QString>("result");
    QTest::newRow("append") << "/home/Cursos" << true << "/home/Cursos/";
    QTest::newRow("append again adds nothing") << "/home/Cursos/" << true << "/home/Cursos/";
    QTest::newRow("remove") << "/home/Cursos/" << false << "/home/Cursos";
    QTest::newRow("remove only one") << "a//" << false << "a/";
    QTest::newRow("remove when absent") << "a" << false << "a";
    // Empty text stays empty, so an unset folder does not turn into "/", the root.
    QTest::newRow("empty, append") << "" << true << "";
    QTest::newRow("empty, remove") << "" << false << "";
    QTest::newRow("the char alone, remove") << "/" << false << "";
}

void TestUtil::TrailingChar()
{
    QFETCH(QString, text);
    QFETCH(bool, append);
    QFETCH(QString, result);
    QCOMPARE(AdjustTrailingChar(text, u'/', append), result);
}

void TestUtil::FirstWordTest_data()
{
    // The word keeps the blank that ends it, and a leading blank is a word of its own. The cipher
    // tests use extra keys in this form, such as "José ", so dropping the blank would change the
    // key.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("blank kept") << "Aula 1" << "Aula ";
    QTest::newRow("one word") << "Aula" << "Aula";
    QTest::newRow("three words") << "José da Silva" << "José ";
    QTest::newRow("leading blank") << " x" << " ";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("tab is no blank") << "a\tb" << "a\tb";
}

void TestUtil::FirstWordTest()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(FirstWord(text), word);
}

void TestUtil::Digits_data()
{
    // The rows sit on both sides of the powers of ten, where a digit is gained. Negative numbers
    // count as one digit whatever their size.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("digits");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -12345 << 1;
    QTest::newRow("INT_MIN") << INT_MIN << 1;
    QTest::newRow("9") << 9 << 1;
    QTest::newRow("10") << 10 << 2;
    QTest::newRow("99") << 99 << 2;
    QTest::newRow("100") << 100 << 3;
    QTest::newRow("999999999") << 999999999 << 9;
    QTest::newRow("1000000000") << 1000000000 << 10;
    QTest::newRow("INT_MAX") << INT_MAX << 10;
}

void TestUtil::Digits()
{
    QFETCH(int, n);
    QFETCH(int, digits);
    QCOMPARE(DigitCount(n), digits);
}

void TestUtil::Padding_data()
{
    // "ref" only sets the width, through its number of digits: 100 has three, so 7 becomes "007".
    // A number that is already longer is left whole.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("ref");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 7 << 100 << "007";
    QTest::newRow("longer is not cut") << 1234 << 100 << "1234";
    QTest::newRow("same width") << 42 << 99 << "42";
    QTest::newRow("one digit ref") << 5 << 3 << "5";
    QTest::newRow("zero") << 0 << 1000 << "0000";
    // The sign is not counted in the width: 7 is padded to "007" first and the minus goes in
    // front, giving four characters.
    QTest::newRow("negative keeps sign in front") << -7 << 100 << "-007";
    // The magnitude 2147483648 does not fit in an int, so negating the number as a plain int would
    // overflow.
    QTest::newRow("INT_MIN") << INT_MIN << 0 << "-2147483648";
}

void TestUtil::Padding()
{
    QFETCH(int, n);
    QFETCH(int, ref);
    QFETCH(QString, text);
    QCOMPARE(ZeroPad(n, ref), text);
}

void TestUtil::Rating_data()
{
    // Zero has a word of its own, then each word covers twenty points: 1 to 20, 21 to 40 and so on
    // up to 100. Both ends of each band are tested, and values outside 0 to 100 give an empty
    // text.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("word");
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("0") << 0 << "Péssimo";
    QTest::newRow("1") << 1 << "Ruim";
    QTest::newRow("20") << 20 << "Ruim";
    QTest::newRow("21") << 21 << "Bom";
    QTest::newRow("40") << 40 << "Bom";
    QTest::newRow("41") << 41 << "Muito bom";
    QTest::newRow("60") << 60 << "Muito bom";
    QTest::newRow("61") << 61 << "Ótimo";
    QTest::newRow("80") << 80 << "Ótimo";
    QTest::newRow("81") << 81 << "Excelente";
    QTest::newRow("100") << 100 << "Excelente";
    QTest::newRow("101") << 101 << "";
}

void TestUtil::Rating()
{
    QFETCH(int, n);
    QFETCH(QString, word);
    QCOMPARE(RatingWord(n), word);
}

// ---------------------------------------------------------------------------------------------

void TestUtil::MediaTypes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("mark");
    // The extension comes back in the case it was written in, while the type checks ignore case.
    QTest::newRow("upper-case video") << "Aula.MP4" << ".MP4" << true << false << false;
    QTest::newRow("first video entry") << "/m/a.avi" << ".avi" << true << false << false;
    QTest::newRow("last video entry") << "a.vob" << ".vob" << true << false << false;
    // The video and audio lists overlap, so a file can be both. Code that takes "not video" to
    // mean audio, or the reverse, would be wrong for these names.
    QTest::newRow("in both lists: m4p") << "song.m4p" << ".m4p" << true << true << false;
    QTest::newRow("in both lists: 3ga") << "x.3GA" << ".3GA" << true << true << false;
    QTest::newRow("first audio entry") << "a.mp3" << ".mp3" << false << true << false;
    QTest::newRow("last audio entry") << "list.xspf" << ".xspf" << false << true << false;
    QTest::newRow("audio from the second text") << "a.wv" << ".wv" << false << true << false;
    QTest::newRow("webm is audio only") << "a.webm" << ".webm" << false << true << false;
    QTest::newRow("mark file") << "x.mmrk" << ".mmrk" << false << false << true;
    QTest::newRow("mark file, upper case") << "Aula @ ana.MMRK" << ".MMRK" << false << false << true;
    QTest::newRow("no dot") << "video" << "" << false << false << false;
    // Only the part after the last slash is searched for a dot, otherwise a folder named like a
    // video would give its files an extension.
    QTest::newRow("dot only in the folder") << "/m/aula.mp4/video" << "" << false << false << false;
    QTest::newRow("ends in a dot") << "a." << "." << false << false << false;
    QTest::newRow("name is the extension") << ".mp3" << ".mp3" << false << true << false;
    // The last dot decides, so this is a text file and not audio.
    QTest::newRow("double extension") << "a.mp3.txt" << ".txt" << false << false << false;
    QTest::newRow("empty") << "" << "" << false << false << false;
}

void TestUtil::MediaTypes()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    QFETCH(bool, mark);
    QCOMPARE(FileExtension(name), extension);
    QCOMPARE(IsVideoFile(name), video);
    QCOMPARE(IsAudioFile(name), audio);
    QCOMPARE(IsMarkFile(name), mark);
}

void TestUtil::PathKinds()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f.txt"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Opening for writing has already created the file; it stays empty, as only its existence
    // matters here.
    f.close();
    QCOMPARE(PathKind(dir.path()), QStringLiteral("FOLDER"));
    QCOMPARE(PathKind(dir.path() + u'/'), QStringLiteral("FOLDER"));
    QCOMPARE(PathKind(file), QStringLiteral("ARQUIVO"));
    QCOMPARE(PathKind(dir.filePath(QStringLiteral("nada"))), QStringLiteral("None"));
    // An empty path must not be taken for the current folder, which does exist.
    QCOMPARE(PathKind(QString()), QStringLiteral("None"));
}

void TestUtil::CreatesEveryMissingLevel()
{
    QTemporaryDir dir;
    // One level is made beforehand, so the call has to pass over an existing folder and then
    // create three more, with a blank and accented letters in their names.
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("a"))));
    const QString deep = dir.filePath(QStringLiteral("a/b c/ção/d"));
    CreateFolderPath(deep);
    QVERIFY(QFileInfo(deep).isDir());
    CreateFolderPath(deep + u'/'); // existing levels and a trailing separator change nothing
    QVERIFY(QFileInfo(deep).isDir());
    // The second call must not have made anything below the last level, for instance from the
    // empty piece after the trailing slash.
    QCOMPARE(QDir(deep).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // Another separator splits the text; the folders are still made with "/".
    const QString other = dir.path() + QStringLiteral("|x|y");
    // The slashes of the temporary folder's own path are replaced as well, so the whole text is
    // split at "|": "/tmp/t|x|y" goes in as "|tmp|t|x|y". The copy is needed because replace
    // changes the string it is called on.
    CreateFolderPath(QString(other).replace(u'/', u'|'), u'|');
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("x/y"))).isDir());
}

void TestUtil::CreateFolderPathStopsAtFirstFailure()
{
    QTemporaryDir dir;
    // A plain file stands where a folder is needed, so no level below it can be made. The test
    // looks for the outcome on disk: the file must still be a file.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CreateFolderPath(dir.filePath(QStringLiteral("file/x/y")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("file"))).isFile());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("file/x"))));
}

// ---------------------------------------------------------------------------------------------

void TestUtil::ShellMapping_data()
{
    QTest::addColumn<QString>("call"); // "open" or "run"
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("program"); // empty: OpenTarget
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workFolder");

    const QString doc = QStringLiteral("/m/Aula 1.pdf");
    // A working folder is passed on only along with parameters, so "/m" is dropped here and in the
    // row "run, no params".
    QTest::newRow("open, no params") << "open" << doc << "" << "/m" << "" << QStringList() << "";
    // The parameters travel as one argument, with blanks, semicolons, quotes and dollar signs
    // untouched. Splitting them or handing them to a command shell would break file names such as
    // "Aula 1.mp4".
    QTest::newRow("open, folder given") << "open" << "/usr/bin/vlc" << "a b; rm x" << "/m"
                                        << "/usr/bin/vlc" << QStringList{"a b; rm x"} << "/m";
    // For ShellOpen the words WWW, email and url, in upper or lower case, name the kind of target.
    // They are not arguments: the target is opened as it is and no program is named.
    QTest::newRow("open, web kind") << "open" << "www.exemplo.com.br" << "WWW" << "" << "" << QStringList() << "";
    QTest::newRow("open, mail kind, lower case") << "open" << "ana@exemplo.com" << "email" << "" << ""
                                                 << QStringList() << "";
    QTest::newRow("open, url kind") << "open" << "https://exemplo.com" << "Url" << "" << "" << QStringList() << "";
    QTest::newRow("open, other params") << "open" << "/usr/bin/vlc" << "$(x) 'y'" << ""
                                        << "/usr/bin/vlc" << QStringList{"$(x) 'y'"} << "";
    // ShellRun starts the target as a program even without parameters, where ShellOpen would only
    // open it.
    QTest::newRow("run, no params") << "run" << "/usr/bin/vlc" << "" << "/m" << "/usr/bin/vlc" << QStringList() << "";
    QTest::newRow("run, folder given") << "run" << "/usr/bin/vlc" << "Aula 1.mp4" << "/m" << "/usr/bin/vlc"
                                       << QStringList{"Aula 1.mp4"} << "/m";
    QTest::newRow("run, no folder") << "run" << "/usr/bin/vlc" << "Aula 1.mp4" << "" << "/usr/bin/vlc"
                                    << QStringList{"Aula 1.mp4"} << "";
}

void TestUtil::ShellMapping()
{
    QFETCH(QString, call);
    QFETCH(QString, target);
    QFETCH(QString, params);
    QFETCH(QString, folder);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, workFolder);

    // Has to exist before the call under test, so that it is there to record it.
    TRecordingShell shell;
    if (call == QLatin1String("open"))
        ShellOpen(target, params, folder);
    else
        ShellRun(target, params, QStringLiteral("Open"), folder);
    // Comes before first(), which must not be used on an empty list; a failed QCOMPARE leaves the
    // test at once.
    QCOMPARE(shell.Calls.size(), 1);
    const TRecordingShell::TCall &c = shell.Calls.first();
    QCOMPARE(c.Program, program);
    // A recorded call fills either the program or the target, never both.
    QCOMPARE(c.Target, program.isEmpty() ? target : QString());
    QCOMPARE(c.Arguments, arguments);
    QCOMPARE(c.Folder, workFolder);
}

// ---------------------------------------------------------------------------------------------

void TestUtil::VersionTableLayout()
{
    // The old entry shows that the table is replaced, not added to: with it left in, the size
    // would be 41.
    QStringList table{QStringLiteral("old")};
    ReadVersionInfo(QStringLiteral("/nowhere/quorvel"), table);
    QCOMPARE(table.size(), 40);
    QCOMPARE(table.at(0), QStringLiteral("VersionInfoSize = "));
    bool ok = false;
    // The value for entry 0 is a number kept as text. && evaluates the left side first, so "ok" is
    // already set when it is read.
    QVERIFY(table.at(20).toInt(&ok) > 0 && ok);
    const QStringList keys{"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
                           "LegalTradeMarks", "OriginalFileName", "ProductName", "ProductVersion", "Coments"};
    // A value stands 20 places after its key: "FileVersion = " is entry 3 and its value entry 23.
    // GetVersionValue depends on this distance.
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(table.at(i), keys.at(i - 1) + QStringLiteral(" = "));
        QVERIFY2(!table.at(20 + i).isEmpty(), qPrintable(keys.at(i - 1)));
    }
    // Entries 11 to 19 and their counterparts 31 to 39 stay empty but must be present, as they
    // hold the distance of 20.
    for (int i = 11; i <= 19; ++i) {
        QVERIFY(table.at(i).isEmpty());
        QVERIFY(table.at(20 + i).isEmpty());
    }
}

void TestUtil::VersionLookups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("file version, other case") << "fileversion" << QUORVEL_VERSION;
    QTest::newRow("product version") << "ProductVersion" << QUORVEL_VERSION;
    QTest::newRow("company") << "COMPANYNAME" << QUORVEL_COMPANY;
    QTest::newRow("accented description") << "FileDescription" << QString::fromUtf8(QUORVEL_DESCRIPTION);
    QTest::newRow("internal name") << "InternalName" << "quorvel";
    QTest::newRow("original file name") << "OriginalFileName" << "quorvel";
    // A key that is not in the table gives the word "None", while a known key whose value is not
    // there gives an empty text.
    QTest::newRow("unknown key") << "Comments" << "None";
    QTest::newRow("empty key") << "" << "None";
}

void TestUtil::VersionLookups()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QStringList table;
    ReadVersionInfo(QString(), table);
    QCOMPARE(GetVersionValue(key, table), value);
    QCOMPARE(GetVersionValue(QStringLiteral("VersionInfoSize"), table), table.at(20));
    QCOMPARE(GetVersionValue(QStringLiteral("FileVersion"), QStringList{QStringLiteral("FileVersion = ")}),
             QStringLiteral("")); // a short table gives what it has, never a crash
}

// ---------------------------------------------------------------------------------------------

void TestUtil::CipherRoundTripsEveryCode_data()
{
    // The extra keys range from none to 302 characters, and include characters whose codes do not
    // fit in one byte.
    QTest::addColumn<QString>("addKey");
    QTest::newRow("no extra key") << "";
    QTest::newRow("first word of a login") << "José ";
    QTest::newRow("one character") << "x";
    QTest::newRow("long extra key") << QString(300, u'k') + QStringLiteral("ÿÀ");
    QTest::newRow("non-Latin extra key") << "Иван ";
}

void TestUtil::CipherRoundTripsEveryCode()
{
    QFETCH(QString, addKey);
    QString all;
    // Codes 0 and 255 are left out because sums are taken mod 255, where the two are the same and
    // could not be told apart when decoding.
    for (int code = 1; code <= 254; ++code)
        all += QChar(char16_t(code));
    // The last text has 762 characters, more than the longest extra key, so the cipher has to
    // carry on past the end of that key.
    const QStringList texts{all, QStringLiteral("a"), QStringLiteral("Senha çãé 123"), QString(all).repeated(3)};
    for (const QString &text : texts) {
        const QString cipher = CryptText(QStringLiteral("C"), text, addKey);
        // Two hex digits for the start value and two for each character: "a" gives four digits.
        QCOMPARE(cipher.size(), 2 + 2 * text.size());
        for (const QChar c : cipher)
            QVERIFY2(QStringLiteral("0123456789ABCDEF").contains(c), qPrintable(cipher));
        QCOMPARE(CryptText(QStringLiteral("D"), cipher, addKey), text);
        // Encoding writes capitals only, but decoding accepts small hex digits and a small mode
        // letter too.
        QCOMPARE(CryptText(QStringLiteral("d"), cipher.toLower(), addKey), text);
    }
}

void TestUtil::CipherKnownValues()
{
    // Key "K" (75): start 0x10; 'A' (65): ((16+65) mod 255) xor 75 = 0x1A; 'B' (66):
    // ((26+66) mod 255) xor 75 = 0x17. A sum past 254 wraps: start 0xF0, 'x' (120):
    // (360 mod 255) xor 75 = 105 xor 75 = 0x22.
    qputenv("QUORVEL_CRYPT_KEY", "K");
    // Only decoding can be checked against fixed texts, as encoding picks a random start. Going
    // back, 0x1A xor 75 = 81, and 81 - 16 = 65, which is "A"; 0x1A then takes the place of the
    // start value for the next pair.
    QCOMPARE(CryptText(QStringLiteral("D"), QStringLiteral("101A17"), QString()), QStringLiteral("AB"));
    // Here the difference is negative and needs 255 added: 0x22 xor 75 = 105, 105 - 240 = -135,
    // and -135 + 255 = 120, which is "x".
    QCOMPARE(CryptText(QStringLiteral("D"), QStringLiteral("F022"), QString()), QStringLiteral("x"));
    QCOMPARE(CryptText(QStringLiteral("D"), QStringLiteral("10"), QString()), QString());
}

void TestUtil::CipherStartsAtRandom()
{
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(CryptText(QStringLiteral("C"), QStringLiteral("senha"), QString()));
    // Two equal results are allowed, since a random start can repeat; only twenty equal ones fail.
    QVERIFY(seen.size() > 1);
}

void TestUtil::CipherEmptyAndUnknownMode()
{
    // Empty text gets no start value, so the length rule of the round trip test does not hold for
    // it, and it decodes to empty again.
    QCOMPARE(CryptText(QStringLiteral("C"), QString(), QStringLiteral("x")), QString());
    QCOMPARE(CryptText(QStringLiteral("D"), QString(), QStringLiteral("x")), QString());
    QCOMPARE(CryptText(QStringLiteral("X"), QString(), QString()), QString());
    // An unknown mode gives an empty text before the input matters: "abc" has an odd length, which
    // mode "D" would answer with an exception.
    QCOMPARE(CryptText(QStringLiteral("X"), QStringLiteral("abc"), QString()), QString());
    QCOMPARE(CryptText(QString(), QStringLiteral("abc"), QString()), QString());
}

void TestUtil::CipherRejectsNonHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "ZZ";
    // The first pair is valid, so the error turns up only midway. The call must still throw rather
    // than return the part decoded so far.
    QTest::newRow("bad later pair") << "0A1G";
    // The length is even, so only a check of the digits catches it. QString's own number
    // conversion skips leading blanks and would read " 1" as 1.
    QTest::newRow("blank inside") << "0A 1";
    QTest::newRow("odd length") << "0A1";
    QTest::newRow("plain word") << "senha";
}

void TestUtil::CipherRejectsNonHex()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(TConvertError, CryptText(QStringLiteral("D"), text, QString()));
}

void TestUtil::CipherKeyComesFromSettings()
{
    TTempAppFolder folder;
    const QString text = QStringLiteral("segredo de conta");
    // Taken before a settings file is written, so this is the built-in key. CryptKey is asked
    // again after each change below and must answer with the new key at once, which a key
    // remembered from the first call would not do.
    const QString builtIn = CryptKey();
    QCOMPARE(builtIn.size(), 16);
    const QString underBuiltIn = CryptText(QStringLiteral("C"), text, QStringLiteral("ana "));

    // "Cipher.ini" in the program folder.
    TMyIniFile ini(folder.File(QStringLiteral("Cipher.ini")));
    ini.WriteString(QStringLiteral("Cipher"), QStringLiteral("Key"), QStringLiteral("ChaveDaInstalaçã"));
    // Checked first, so that a failed write shows up here and not as a wrong key on the next line.
    QVERIFY(ini.UpdateFile());
    QCOMPARE(CryptKey(), QStringLiteral("ChaveDaInstalaçã"));
    // Decoding with another key does not throw, it just gives a different text. Callers cannot
    // count on an exception to notice that the key has changed.
    QVERIFY(CryptText(QStringLiteral("D"), underBuiltIn, QStringLiteral("ana ")) != text);
    const QString underIni = CryptText(QStringLiteral("C"), text, QStringLiteral("ana "));
    QCOMPARE(CryptText(QStringLiteral("D"), underIni, QStringLiteral("ana ")), text);

    // The environment wins over the file.
    qputenv("QUORVEL_CRYPT_KEY", "OutraChave");
    QCOMPARE(CryptKey(), QStringLiteral("OutraChave"));
    QVERIFY(CryptText(QStringLiteral("D"), underIni, QStringLiteral("ana ")) != text);
    // Needed before the next step, because the variable would still win over the file and hide the
    // empty key.
    qunsetenv("QUORVEL_CRYPT_KEY");

    // An empty key in the file means the built-in key.
    ini.WriteString(QStringLiteral("Cipher"), QStringLiteral("Key"), QString());
    QVERIFY(ini.UpdateFile());
    QCOMPARE(CryptKey(), builtIn);
    // The text encoded at the start can be read again, so the settings in between left the
    // built-in key as it was.
    QCOMPARE(CryptText(QStringLiteral("D"), underBuiltIn, QStringLiteral("ana ")), text);
}

QTEST_GUILESS_MAIN(TestUtil)
#include "TestUtil.moc"
