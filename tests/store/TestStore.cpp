// The structured store: text form, reading, typed operations, placement, statuses, saving.
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/uException.h"
#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"

namespace {

// The name holds a blank and an "@", so the tests that use it also show that both survive writing
// and reading.
const QString kSec = QStringLiteral("Mark@Minhas Marcas");

// Gives the exact bytes expected on disk: each line, the last one too, ends in CR LF, and the
// whole text is encoded as Windows-1252 with no byte order mark.
QByteArray Ansi(const QStringList &aLines)
{
    QString text;
    for (const QString &l : aLines)
        text += l + QLatin1String("\r\n");
    QStringEncoder enc("windows-1252");
    return enc(text);
}

// The lines of a store file as the store decodes them.
QStringList ReadStoreLines(const QString &aFile)
{
    return SplitTextLines(DecodeTextBytes(ReadBytes(aFile)));
}

// Replaces whatever the file held. QVERIFY inside a helper leaves only the helper: a failed open
// is recorded as a failure, but the calling test goes on.
void WriteBytes(const QString &aFile, const QByteArray &aBytes)
{
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(aBytes);
}

// A manager for aFile that reads aLines as the file's lines and never saves on its own.
std::unique_ptr<TManager> FromLines(const QString &aFile, const QStringList &aLines)
{
    // The false keeps the constructor from loading aFile, so leftovers on disk cannot mix with
    // aLines. "Self" then loads the lines while the manager keeps aFile as its name, so a later
    // Save() writes there. With saving on free off, a test must call Save() itself.
    auto m = std::make_unique<TManager>(aFile, false);
    m->setiSaveOnFree(false);
    m->Load(QStringLiteral("Self"), &aLines);
    return m;
}

// The full text of a small document: 12 lines of advertisement, 14 lines for one section with one
// header, and the closing banner line, 27 in all. Keys take three lines each; a mult takes its
// lines plus two.
QStringList WorkedExample()
{
    QStringList l = TManager::AdvertiseLines();
    l << QStringLiteral("<Section=Mark@Minhas Marcas>") << QStringLiteral("<Header=Grupo@Favoritas>")
      << QStringLiteral("<Key=Nome>") << QStringLiteral("S|Favoritas") << QStringLiteral("</Key>")
      << QStringLiteral("<Key=Default>") << QStringLiteral("B|1") << QStringLiteral("</Key>")
      << QStringLiteral("<Mult=Texto>") << QStringLiteral("Abertura") << QStringLiteral("Final")
      << QStringLiteral("</Mult>") << QStringLiteral("</Header>") << QStringLiteral("</Section>")
      << TManager::BannerLine();
    return l;
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleByteForByte();
    void emptySectionDocument();
    void readingLines_data();
    void readingLines();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void duplicateSectionsMerge();
    void caseVariantsKeptApart();
    void bomFileSavedAsAnsi();
    void unencodableTextSavedAsUtf8();
    void readsCreateWhatTheyName();
    void existingKeyNotChangedByRead();
    void writesConvertToKeyType_data();
    void writesConvertToKeyType();
    void conversionFailureThrows_data();
    void conversionFailureThrows();
    void refusedNames_data();
    void refusedNames();
    void keyPlacementAndPositions();
    void multUpdateMovesLaterNodes();
    void commentOnceOnly();
    void multsAndAddInMult_data();
    void multsAndAddInMult();
    void encipheredMult();
    void closingTextEndsValue();
    void headerRemovalAndRecreation();
    void removeSection();
    void getHeadersExactCase();
    void statusInclusionRules_data();
    void statusInclusionRules();
    void managerStatuses();
    void saveWithoutSectionsLeavesFile();
    void failedSaveKeepsOldFile();
    void loadSelfAndOtherFile();
    void unreadableFileFailsLoad();
    void progressCallbacks();
    void realFormat_data();
    void realFormat();
    void fuzzRegressions_data();
    void fuzzRegressions();

private:
    // One folder serves the whole class, so a file written by one test or row is still there for
    // the next. Tests that need a missing file remove it first.
    TTempAppFolder FApp;
};

void TestStore::workedExampleByteForByte()
{
    const QString file = FApp.File(QStringLiteral("worked.mmrk"));
    {
        TManager m(file);
        // Writing creates the section and header on the way. The order of these calls is the order
        // of the keys in the file.
        QVERIFY(m.WriteStr(kSec, QStringLiteral("Nome"), QStringLiteral("Favoritas"), ipEnd, QStringLiteral("Grupo@Favoritas")));
        QVERIFY(m.WriteBool(kSec, QStringLiteral("Default"), true, ipEnd, QStringLiteral("Grupo@Favoritas")));
        QVERIFY(m.WriteMult({QStringLiteral("Abertura"), QStringLiteral("Final")}, QStringLiteral("Texto"), kSec,
                            QStringLiteral("Grupo@Favoritas")));
    } // saved on free
    const QByteArray expected = Ansi(WorkedExample());
    const QByteArray written = ReadBytes(file);
    QCOMPARE(written, expected);
    // The text fits in Windows-1252, so the file has no UTF-8 byte order mark.
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    QVERIFY(written.contains("N\xE3o edite")); // Windows-1252 "ã"
    QCOMPARE(ReadStoreLines(file).size(), 27);

    // Reading it back gives the two sections, and saving again writes the same bytes.
    TManager back(file);
    // The advertisement block is read back as an ordinary section, placed before the test's own.
    QCOMPARE(back.GetSections(), QStringList({QStringLiteral("Brivo.Advertise"), kSec}));
    QStringList adv;
    QVERIFY(back.ReadMult(adv, QStringLiteral("PT-BR"), QStringLiteral("Brivo.Advertise")));
    QCOMPARE(adv.size(), 8);
    const TSectionIndex *s = back.MySections().SectionExists(kSec);
    QVERIFY(s);
    QCOMPARE(s->CountHeaders(), 1);
    const TCommon &h = s->Headers().front()->Elements();
    // KeyMax() is the number of keys, and Keys() is indexed from 0 in creation order.
    QCOMPARE(h.KeyMax(), 2);
    QCOMPARE(h.Keys()[0].KeyType(), kStr);
    QCOMPARE(h.Keys()[1].KeyType(), kBool);
    QCOMPARE(h.Mults()[0].Conteudo().size(), 2);
    // The advertisement and banner are already in the loaded file. Equal bytes show that saving
    // does not add them a second time.
    QVERIFY(back.Save());
    QCOMPARE(ReadBytes(file), expected);
}

void TestStore::emptySectionDocument()
{
    const QString file = FApp.File(QStringLiteral("empty-section.inx"));
    // The lines hold no advertisement or banner, so the expected text shows that Save() adds both.
    // The second manager then loads a file that has them and must write it unchanged.
    auto m = FromLines(file, {QStringLiteral("<Section=Vazia>"), QStringLiteral("</Section>")});
    QVERIFY(m->Save());
    QStringList expected = TManager::AdvertiseLines();
    expected << QStringLiteral("<Section=Vazia>") << QStringLiteral("</Section>") << TManager::BannerLine();
    QCOMPARE(ReadBytes(file), Ansi(expected));
    TManager back(file);
    back.setiSaveOnFree(false);
    QVERIFY(back.Save());
    QCOMPARE(ReadBytes(file), Ansi(expected));
}

// Lines of a hand-made document, and what the reader makes of them: "S/H/K" addresses a key
// (header "None" for the section), "type" is the key's type letter after reading ("-" absent).
void TestStore::readingLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");

    const QString s = QStringLiteral("<Section=S>");
    // The type letter is accepted in either case and reported as a capital.
    QTest::newRow("lower-case letter") << QStringList{s, "<Key=k>", "s|abc", "</Key>"} << "None" << "k" << "S" << "abc";
    QTest::newRow("bool other text false") << QStringList{s, "<Key=k>", "B|yes", "</Key>"} << "None" << "k" << "B" << "0";
    QTest::newRow("bool one") << QStringList{s, "<Key=k>", "b|1", "</Key>"} << "None" << "k" << "B" << "1";
    // An unknown letter does not drop the key. It stays without a type, and reading it as text
    // gives "None", not the caller's default. A value line without a bar ends the same way.
    QTest::newRow("unknown letter") << QStringList{s, "<Key=k>", "X|abc", "</Key>"} << "None" << "k" << "N" << "None";
    QTest::newRow("no bar") << QStringList{s, "<Key=k>", "abc", "</Key>"} << "None" << "k" << "N" << "None";
    QTest::newRow("int negative") << QStringList{s, "<Key=k>", "I|-42", "</Key>"} << "None" << "k" << "I" << "-42";
    // A number that cannot be parsed drops the whole key, unlike an unknown type letter.
    QTest::newRow("int not a number dropped") << QStringList{s, "<Key=k>", "I|4x2", "</Key>"} << "None" << "k" << "-" << "";
    // 2147483648 is one more than the largest signed 32-bit integer, 2147483647.
    QTest::newRow("int out of range dropped") << QStringList{s, "<Key=k>", "I|2147483648", "</Key>"} << "None" << "k" << "-" << "";
    QTest::newRow("real not a number dropped") << QStringList{s, "<Key=k>", "R|dois", "</Key>"} << "None" << "k" << "-" << "";
    // Dropping a bad key must not close its header: "k" still lands in H and not in the section.
    QTest::newRow("key after dropped one stays in header")
        << QStringList{s, "<Header=H>", "<Key=bad>", "I|x", "</Key>", "<Key=k>", "S|ok", "</Key>", "</Header>"}
        << "H" << "k" << "S" << "ok";
    // Only the first bar separates type from value; later bars and equals signs belong to the
    // text.
    QTest::newRow("equals and bars in value") << QStringList{s, "<Key=url>", "S|http://a.b/?x=1|y=2", "</Key>"}
                                              << "None" << "url" << "S" << "http://a.b/?x=1|y=2";
    QTest::newRow("empty text") << QStringList{s, "<Key=k>", "S|", "</Key>"} << "None" << "k" << "S" << "";
    // A new key line ends the open key, and the end of the input ends the last one.
    QTest::newRow("missing </Key>") << QStringList{s, "<Key=a>", "S|1", "<Key=k>", "S|2"} << "None" << "k" << "S" << "2";
    // The line after a key line is its value whatever it looks like, so a section marker there
    // opens no section.
    QTest::newRow("value line holding a marker") << QStringList{s, "<Key=k>", "S|<Section=X>", "</Key>"}
                                                 << "None" << "k" << "S" << "<Section=X>";
    QTest::newRow("key without section ignored") << QStringList{"<Key=k>", "S|1", s} << "None" << "k" << "-" << "";
    // The header comes before any section and has nowhere to go, so "k" belongs to the section
    // itself.
    QTest::newRow("header without section ignored")
        << QStringList{"<Header=H>", "<Section=S>", "<Key=k>", "S|sec", "</Key>"} << "None" << "k" << "S" << "sec";
    QTest::newRow("after </Header> keys go to section")
        << QStringList{s, "<Header=H>", "</Header>", "<Key=k>", "S|x", "</Key>"} << "None" << "k" << "S" << "x";
    QTest::newRow("after </Section> keys are ignored")
        << QStringList{s, "</Section>", "<Key=k>", "S|x", "</Key>"} << "None" << "k" << "-" << "";
    // Lines such as "<--K " mark positions in the manager's line image. When read, the marker and
    // the line after it are skipped; here that is the key line, so the value that follows has no
    // key to belong to.
    QTest::newRow("point line skips next") << QStringList{s, "<--K ", "<Key=k>", "S|x", "</Key>"} << "None" << "k" << "-" << "";
    // Key names match in any letter case, so "K" replaces the value of "k".
    QTest::newRow("later duplicate key wins") << QStringList{s, "<Key=k>", "S|a", "</Key>", "<Key=K>", "S|b", "</Key>"}
                                              << "None" << "k" << "S" << "b";
    // The section is stored as " S " with its blanks. The test looks for "S", finds no section,
    // and so expects no key.
    QTest::newRow("names keep blanks") << QStringList{"<Section= S >", "<Key= k >", "S|v", "</Key>"} << "None" << " k " << "-" << "";
}

void TestStore::readingLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, header);
    QFETCH(QString, key);
    QFETCH(QString, type);
    QFETCH(QString, value);
    auto m = FromLines(FApp.File(QStringLiteral("r.inx")), lines);
    // Looks straight into the index. ReadStr would create a missing section or key with the
    // default value, and a dropped key would then seem to be present.
    const TSectionIndex *s = m->MySections().SectionExists(QStringLiteral("S"));
    const TKeyIndex *k = nullptr;
    if (s) {
        // "None" as the header stands for the keys that sit directly in the section.
        const TCommon *c = header == QLatin1String("None") ? &s->Elements()
                                                           : (s->HeaderExists(header) ? &s->HeaderExists(header)->Elements() : nullptr);
        if (c)
            k = c->FindKey(key);
    }
    if (type == QLatin1String("-")) {
        QVERIFY(!k);
        return;
    }
    QVERIFY(k);
    // The type's number is used as an index into these letters, so they must follow the order of
    // the type constants from text to real. Anything past kReal has no letter and is shown as N.
    const QString letters = QStringLiteral("SBIR");
    const QString got = k->KeyType() <= kReal ? QString(letters.at(k->KeyType())) : QStringLiteral("N");
    QCOMPARE(got, type);
    // The default "?" matches no expected value, so a read that fell back to it would be noticed.
    QCOMPARE(m->ReadStr(QStringLiteral("S"), key, QStringLiteral("?"), header), value);
}

// Values written through the API, saved and loaded again.
void TestStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("mult");
    QTest::newRow("plain") << "Favoritas" << QStringList{"a", "b"};
    QTest::newRow("equals and bars") << "http://x/?a=1&b=|2|" << QStringList{"x=1|2"};
    // Covers an empty text and a mult with no lines, both of which must come back as existing but
    // empty.
    QTest::newRow("empty") << "" << QStringList{};
    // Empty lines count as content: the first and last must not be trimmed.
    QTest::newRow("empty line inside mult") << " blank " << QStringList{"", "a", ""};
    // Inside a mult, opening markers are plain text. If one were obeyed, part of the value would
    // become sections or keys.
    QTest::newRow("markers inside mult") << "<Key=x>" << QStringList{"<Section=X>", "<Key=Y>", "S|1", "<Header=Z>", "<Comment=c>", "<Point"};
    QTest::newRow("accents") << "ação çé" << QStringList{"Não", "Você"};
}

void TestStore::valuesRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QStringList, mult);
    const QString file = FApp.File(QStringLiteral("rt.mmrk"));
    // The rows share one file and the constructor loads what it finds, so the previous row's
    // values would otherwise still be in the document.
    QFile::remove(file);
    {
        TManager m(file);
        QVERIFY(m.WriteStr(QStringLiteral("S"), QStringLiteral("k"), text, ipEnd, QStringLiteral("H")));
        QVERIFY(m.WriteMult(mult, QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("H")));
        // Written after the mult, so reading it back shows that nothing of the mult spilled over
        // into the rest of the header.
        QVERIFY(m.WriteInt(QStringLiteral("S"), QStringLiteral("after"), 5, ipEnd, QStringLiteral("H")));
    }
    TManager back(file);
    back.setiSaveOnFree(false);
    QCOMPARE(back.ReadStr(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("?"), QStringLiteral("H")), text);
    // ReadMult must replace what the list holds; the junk line would show up if it appended.
    QStringList got{QStringLiteral("junk")};
    QVERIFY(back.ReadMult(got, QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("H")));
    QCOMPARE(got, mult);
    QCOMPARE(back.ReadInt(QStringLiteral("S"), QStringLiteral("after"), 0, QStringLiteral("H")), 5);
    // The advertisement section and S. A "<Section=X>" line taken from the mult would make three.
    QCOMPARE(back.GetSections().size(), 2);
}

void TestStore::duplicateSectionsMerge()
{
    // The third section is named "a", which is the same section as "A". Its key and header join
    // the first one, which keeps its spelling and its place before B.
    const QStringList lines{
        "<Section=A>", "<Key=k1>", "S|1", "</Key>", "</Section>",
        "<Section=B>", "</Section>",
        "<Section=a>", "<Key=k2>", "S|2", "</Key>", "<Header=H>", "</Header>", "</Section>",
    };
    const QString file = FApp.File(QStringLiteral("dup.inx"));
    auto m = FromLines(file, lines);
    QCOMPARE(m->GetSections(), QStringList({"A", "B"}));
    QCOMPARE(m->GetHeaders(QStringLiteral("A")), QStringList({"H"}));
    QVERIFY(m->Save());
    QStringList expected = TManager::AdvertiseLines();
    expected << "<Section=A>" << "<Key=k1>" << "S|1" << "</Key>" << "<Key=k2>" << "S|2" << "</Key>"
             << "<Header=H>" << "</Header>" << "</Section>" << "<Section=B>" << "</Section>" << TManager::BannerLine();
    QCOMPARE(ReadStoreLines(file), expected);
}

// With a keep-apart rule, a block whose name differs from an earlier one only in letter case
// keeps its own entries under the first free " (n)"; an exact repeat still merges, and blocks the
// rule refuses merge as before.
void TestStore::caseVariantsKeptApart()
{
    const QStringList lines{
        "<Section=A>", "<Key=k1>", "S|1", "</Key>",
        "<Header=H@x>", "<Key=v>", "S|x", "</Key>", "</Header>",
        "<Header=H@X>", "<Key=v>", "S|X", "</Key>", "</Header>",
        "<Header=H@x>", "<Key=w>", "S|again", "</Key>", "</Header>",
        "<Header=Other>", "<Key=v>", "S|o", "</Key>", "</Header>",
        "<Header=OTHER>", "<Key=v>", "S|O", "</Key>", "</Header>",
        "</Section>",
        "<Section=a>", "<Key=k2>", "S|2", "</Key>", "</Section>",
        "<Section=N@n>", "<Key=k>", "S|n", "</Key>", "</Section>",
        "<Section=N@N>", "<Key=k>", "S|N", "</Key>", "</Section>",
        "<Section=N@n (2)>", "<Key=k>", "S|n2", "</Key>", "</Section>",
    };
    const QString file = FApp.File(QStringLiteral("apart.inx"));
    QFile::remove(file);
    WriteBytes(file, lines.join(QStringLiteral("\r\n")).toUtf8());
    auto rule = [](const QString &aSection, const QString &aHeader) {
        return aHeader.isEmpty() ? aSection.startsWith(u'N') : aHeader.startsWith(QLatin1String("H@"));
    };
    {
        TManager m(file, true, rule);
        m.setiSaveOnFree(false);
        QCOMPARE(m.GetSections(), QStringList({"A", "N@n", "N@N (2)", "N@n (2) (2)"}));
        QCOMPARE(m.GetHeaders(QStringLiteral("A")), QStringList({"H@x", "H@X (2)", "Other"}));
        QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("v"), QString(), QStringLiteral("H@x")), QStringLiteral("x"));
        QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("w"), QString(), QStringLiteral("H@x")), QStringLiteral("again"));
        QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("v"), QString(), QStringLiteral("H@X (2)")), QStringLiteral("X"));
        QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("v"), QString(), QStringLiteral("other")), QStringLiteral("O"));
        QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("k2"), QString()), QStringLiteral("2"));
        QCOMPARE(m.ReadStr(QStringLiteral("N@N (2)"), QStringLiteral("k"), QString()), QStringLiteral("N"));
        QCOMPARE(m.ReadStr(QStringLiteral("N@n (2) (2)"), QStringLiteral("k"), QString()), QStringLiteral("n2"));
        QCOMPARE(m.RenamedBlocks().size(), 3);
        QCOMPARE(m.RenamedBlocks().at(0).Section, QStringLiteral("A"));
        QCOMPARE(m.RenamedBlocks().at(0).Header, QStringLiteral("H@X"));
        QCOMPARE(m.RenamedBlocks().at(0).NewName, QStringLiteral("H@X (2)"));
        QCOMPARE(m.RenamedBlocks().at(1).Section, QStringLiteral("N@N"));
        QVERIFY(m.RenamedBlocks().at(1).Header.isEmpty());
        QCOMPARE(m.RenamedBlocks().at(1).NewName, QStringLiteral("N@N (2)"));
        QVERIFY(m.Save());
        QVERIFY(m.RenamedBlocks().isEmpty());
    }
    // Saved, the file holds the new names: read again, nothing is renamed.
    TManager again(file, true, rule);
    again.setiSaveOnFree(false);
    QVERIFY(again.RenamedBlocks().isEmpty());
    // (after the advertise section every saved document starts with)
    QCOMPARE(again.GetSections().mid(1), QStringList({"A", "N@n", "N@N (2)", "N@n (2) (2)"}));
    // Without the rule the same names load as one block each, as every lookup sees them.
    auto merged = FromLines(FApp.File(QStringLiteral("merged.inx")), lines);
    QCOMPARE(merged->GetHeaders(QStringLiteral("A")), QStringList({"H@x", "Other"}));
    QVERIFY(merged->RenamedBlocks().isEmpty());
}

void TestStore::bomFileSavedAsAnsi()
{
    const QString file = FApp.File(QStringLiteral("bom.inx"));
    const QString text = QStringLiteral("<Section=Seção>\r\n<Key=Nome>\r\nS|Ação é über\r\n</Key>\r\n</Section>\r\n");
    // The same text is tried as UTF-8 and as UTF-16 little-endian, each behind its byte order
    // mark. QString holds 16-bit units, so the byte count is twice size(). The units are copied in
    // the machine's own order, so this fits the FF FE mark only on little-endian machines.
    for (const QByteArray &bytes : {QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
                                    QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)}) {
        WriteBytes(file, bytes);
        {
            TManager m(file);
            QCOMPARE(m.GetSections(), QStringList({QStringLiteral("Seção")}));
            // Letter case is ignored for accented letters too: "SEÇÃO" finds "Seção".
            QCOMPARE(m.ReadStr(QStringLiteral("SEÇÃO"), QStringLiteral("nome"), QString()), QStringLiteral("Ação é über"));
        }
        // Nothing was written, yet leaving the block saved the document, now in Windows-1252,
        // whatever encoding it came in.
        const QByteArray saved = ReadBytes(file);
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        // The literal is split before "ber" because a hex escape takes every hex digit that
        // follows: without the break, "b" and "e" would be read as part of the FC escape.
        QVERIFY(saved.contains("S|A\xE7\xE3o \xE9 \xFC" "ber\r\n"));
    }
}

void TestStore::unencodableTextSavedAsUtf8()
{
    const QString file = FApp.File(QStringLiteral("utf8.inx"));
    // Windows-1252 has neither Greek letters nor the check mark. The file is then written as UTF-8
    // with a byte order mark, which is how the reader knows not to decode it as Windows-1252.
    const QString value = QStringLiteral("Ωμέγα ✓");
    {
        TManager m(file);
        QVERIFY(m.WriteStr(QStringLiteral("S"), QStringLiteral("k"), value));
    }
    QVERIFY(ReadBytes(file).startsWith("\xEF\xBB\xBF"));
    TManager back(file);
    back.setiSaveOnFree(false);
    QCOMPARE(back.ReadStr(QStringLiteral("S"), QStringLiteral("k"), QString()), value);
}

void TestStore::readsCreateWhatTheyName()
{
    const QString file = FApp.File(QStringLiteral("create.mmrk"));
    QFile::remove(file);
    {
        TManager m(file);
        // Reading something that does not exist creates the section, header and key with the
        // default, and returns the default. Saving on free then writes them, as the expected lines
        // below show.
        QCOMPARE(m.ReadStr(QStringLiteral("Project@Aula"), QStringLiteral("MediaFileName"), QString(), QStringLiteral("None"), ipEnd), QString());
        QCOMPARE(m.ReadInt(kSec, QStringLiteral("Track"), 3, QStringLiteral("Mark@A")), 3);
        QCOMPARE(m.ReadBool(kSec, QStringLiteral("Default"), true, QStringLiteral("Grupo@G")), true);
        QCOMPARE(m.ReadReal(kSec, QStringLiteral("Rate"), 2.5, QStringLiteral("Grupo@G")), 2.5);
        // For a mult, the list passed in is the default: its two lines are stored because the mult
        // did not exist.
        QStringList two{QStringLiteral("l1"), QStringLiteral("l2")};
        QVERIFY(m.ReadMult(two, QStringLiteral("Texto"), kSec, QStringLiteral("Mark@A")));
        // "None" as a header always means the section itself.
        QVERIFY(m.WriteStr(kSec, QStringLiteral("Own"), QStringLiteral("sec"), ipEnd, QStringLiteral("None")));
        QCOMPARE(m.GetHeaders(kSec), QStringList({QStringLiteral("Mark@A"), QStringLiteral("Grupo@G")}));
    }
    const QStringList lines = ReadStoreLines(file);
    // "Own" was created last but comes before the headers, since a section's own keys are written
    // first. The sections and headers themselves follow creation order.
    const QStringList expectedTail{
        "<Section=Project@Aula>", "<Key=MediaFileName>", "S|", "</Key>", "</Section>",
        "<Section=Mark@Minhas Marcas>", "<Key=Own>", "S|sec", "</Key>",
        "<Header=Mark@A>", "<Key=Track>", "I|3", "</Key>", "<Mult=Texto>", "l1", "l2", "</Mult>", "</Header>",
        "<Header=Grupo@G>", "<Key=Default>", "B|1", "</Key>", "<Key=Rate>", "R|2.5", "</Key>", "</Header>",
        "</Section>", TManager::BannerLine()};
    // The first 12 lines are the advertisement.
    QCOMPARE(lines.mid(12), expectedTail);

    // A manager that neither reads nor writes creates no file.
    const QString none = FApp.File(QStringLiteral("never.mmrk"));
    { TManager m(none); }
    // A document without sections is not saved, so the manager leaves no file behind.
    QVERIFY(!QFile::exists(none));
}

void TestStore::existingKeyNotChangedByRead()
{
    const QString file = FApp.File(QStringLiteral("existing.inx"));
    auto m = FromLines(file, {"<Section=S>", "<Key=n>", "I|7", "</Key>", "<Key=t>", "S|007", "</Key>", "</Section>"});
    QCOMPARE(m->ReadInt(QStringLiteral("S"), QStringLiteral("n"), 0), 7);
    // Reading an integer key as text converts only the result. The key keeps its type, and the
    // file still has "I|7" afterwards.
    QCOMPARE(m->ReadStr(QStringLiteral("S"), QStringLiteral("n"), QStringLiteral("x")), QStringLiteral("7"));
    // The text "007" reads as the number 7, but the stored text keeps its zeros.
    QCOMPARE(m->ReadInt(QStringLiteral("S"), QStringLiteral("t"), 1), 7);
    QVERIFY(m->Save());
    const QStringList lines = ReadStoreLines(file);
    QVERIFY(lines.contains(QStringLiteral("I|7")));
    QVERIFY(lines.contains(QStringLiteral("S|007")));

    QVERIFY(m->WriteStr(QStringLiteral("S"), QStringLiteral("w"), QStringLiteral("a")));
    QVERIFY(m->WriteStr(QStringLiteral("S"), QStringLiteral("w"), QStringLiteral("b")));
    // The key exists by now, so the default "c" has no effect and the second write is what counts.
    QCOMPARE(m->ReadStr(QStringLiteral("S"), QStringLiteral("w"), QStringLiteral("c")), QStringLiteral("b"));
}

// A write keeps the key's type and converts the value to it.
void TestStore::writesConvertToKeyType_data()
{
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("written");
    // In each row, the key starts with fileLine, op names the write call used, and "written" is
    // the value line the key must have afterwards. When ok is false that is the old line.
    QTest::newRow("int into text") << "S|x" << "int" << "12" << true << "S|12";
    QTest::newRow("bool into text") << "S|x" << "bool" << "1" << true << "S|1";
    QTest::newRow("digits into int") << "I|1" << "str" << "-9" << true << "I|-9";
    QTest::newRow("letters into int refused") << "I|1" << "str" << "abc" << false << "I|1";
    // 2.5 becomes 2, so a half is not simply rounded up.
    QTest::newRow("real into int rounds") << "I|1" << "real" << "2.5" << true << "I|2";
    QTest::newRow("text true into bool") << "B|0" << "str" << "True" << true << "B|1";
    QTest::newRow("letters into bool refused") << "B|1" << "str" << "talvez" << false << "B|1";
    QTest::newRow("int into real") << "R|1.5" << "int" << "3" << true << "R|3";
    // "Q" is no known type, so the key has none and takes the type of the first value written to
    // it.
    QTest::newRow("untyped takes the writer's type") << "Q|?" << "int" << "4" << true << "I|4";
    // A value takes one line in the file. A line break inside it would push the rest onto a line
    // of its own, so the write returns false.
    QTest::newRow("line break refused") << "S|x" << "str" << "a\nb" << false << "S|x";
}

void TestStore::writesConvertToKeyType()
{
    QFETCH(QString, fileLine);
    QFETCH(QString, op);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    QFETCH(QString, written);
    auto m = FromLines(FApp.File(QStringLiteral("conv.inx")), {"<Section=S>", "<Key=k>", fileLine, "</Key>"});
    const QString S = QStringLiteral("S"), K = QStringLiteral("k");
    bool res = false;
    if (op == QLatin1String("str"))
        res = m->WriteStr(S, K, value);
    else if (op == QLatin1String("int"))
        res = m->WriteInt(S, K, value.toInt());
    else if (op == QLatin1String("bool"))
        res = m->WriteBool(S, K, value == QLatin1String("1"));
    else
        res = m->WriteReal(S, K, value.toDouble());
    // A value that does not fit the key's type is reported by the return value, and no exception
    // is thrown. Reads behave differently: they throw.
    QCOMPARE(res, ok);
    // ValueLine() is the type letter, a bar and the value as text, the same line the file holds.
    QCOMPARE(m->MySections().SectionExists(S)->Elements().FindKey(K)->ValueLine(), written);
}

void TestStore::conversionFailureThrows_data()
{
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("op");
    QTest::newRow("letters as int") << "S|abc" << "int";
    QTest::newRow("letters as real") << "S|abc" << "real";
    QTest::newRow("letters as bool") << "S|abc" << "bool";
    // The value is a valid number, but the unknown letter leaves the key without a type, and then
    // it cannot be read as an integer.
    QTest::newRow("untyped as int") << "?|1" << "int";
}

void TestStore::conversionFailureThrows()
{
    QFETCH(QString, fileLine);
    QFETCH(QString, op);
    const QString file = FApp.File(QStringLiteral("throw.inx"));
    auto m = FromLines(file, {"<Section=S>", "<Key=k>", fileLine, "</Key>"});
    const QString S = QStringLiteral("S"), K = QStringLiteral("k");
    // The key exists, so the default passed in is not used as a way out: a value that cannot be
    // converted throws TConvertError.
    if (op == QLatin1String("int"))
        QVERIFY_THROWS_EXCEPTION(TConvertError, m->ReadInt(S, K, 1));
    else if (op == QLatin1String("real"))
        QVERIFY_THROWS_EXCEPTION(TConvertError, m->ReadReal(S, K, 1));
    else
        QVERIFY_THROWS_EXCEPTION(TConvertError, m->ReadBool(S, K, true));
    // The key is unchanged.
    QCOMPARE(m->MySections().SectionExists(S)->Elements().FindKey(K)->ValueLine(),
             fileLine.startsWith(u'?') ? QString() : fileLine);
}

// Names that would not read back as written are refused and create nothing.
void TestStore::refusedNames_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("key");
    // A line break would split the name over two lines of the file.
    QTest::newRow("line break in key") << "S" << "None" << "a\nb";
    QTest::newRow("line break in section") << "S\r1" << "None" << "k";
    QTest::newRow("key marker in header") << "S" << "<Key=x" << "k";
    // This marker is refused without an equals sign, in sections and keys alike.
    QTest::newRow("point marker in section") << "<Point" << "None" << "k";
    QTest::newRow("point marker in key") << "S" << "None" << "<Point";
}

void TestStore::refusedNames()
{
    QFETCH(QString, section);
    QFETCH(QString, header);
    QFETCH(QString, key);
    auto m = FromLines(FApp.File(QStringLiteral("names.inx")), {});
    // A refused write returns false. The read returns its default but, unlike a read of an
    // acceptable name, creates nothing, so the section list stays empty.
    QVERIFY(!m->WriteStr(section, key, QStringLiteral("v"), ipEnd, header));
    QCOMPARE(m->ReadStr(section, key, QStringLiteral("dflt"), header), QStringLiteral("dflt"));
    QVERIFY(m->GetSections().isEmpty());
    // Names with blanks, "@", "=" and a final ">" are stored and read back.
    QVERIFY(m->WriteStr(QStringLiteral(" Mark@a=b> "), QStringLiteral("k>"), QStringLiteral("v"), ipEnd, QStringLiteral("H<Sec")));
    const QString file = FApp.File(QStringLiteral("names.inx"));
    QVERIFY(m->Save());
    TManager back(file);
    back.setiSaveOnFree(false);
    // The advertisement section comes first in the saved file, so the test's own section is the
    // last.
    QCOMPARE(back.GetSections().last(), QStringLiteral(" Mark@a=b> "));
    // "H<Sec" is allowed because it only begins like a marker and does not contain one.
    QCOMPARE(back.GetHeaders(QStringLiteral(" Mark@a=b> ")), QStringList({QStringLiteral("H<Sec")}));
    // All three names are given in another letter case, with the blanks unchanged. The blanks
    // count; the case does not.
    QCOMPARE(back.ReadStr(QStringLiteral(" mark@A=B> "), QStringLiteral("K>"), QString(), QStringLiteral("h<sec")), QStringLiteral("v"));
}

void TestStore::keyPlacementAndPositions()
{
    auto m = FromLines(FApp.File(QStringLiteral("pos.inx")), {});
    const QString S = QStringLiteral("S");
    // ipBegin and ipEnd decide where a key or header goes in the line image returned by Lines().
    // The saved text does not follow them, as the end of this test shows.
    QVERIFY(m->WriteStr(S, QStringLiteral("a"), QStringLiteral("1"), ipEnd, QStringLiteral("H1")));
    QVERIFY(m->WriteStr(S, QStringLiteral("b"), QStringLiteral("2"), ipBegin, QStringLiteral("H1")));
    QVERIFY(m->WriteStr(S, QStringLiteral("c"), QStringLiteral("3"), ipEnd, QStringLiteral("H1")));
    QVERIFY(m->WriteStr(S, QStringLiteral("x"), QStringLiteral("0"), ipBegin, QStringLiteral("H0")));
    // Image: section line, "<--K ", "<--H ", H0 (ipBegin) ..., H1 ...
    const TSectionIndex *s = m->MySections().SectionExists(S);
    const THeaderIndex *h1 = s->HeaderExists(QStringLiteral("H1"));
    const THeaderIndex *h0 = s->HeaderExists(QStringLiteral("H0"));
    QVERIFY(h0 && h1);
    QCOMPARE(s->Position(), 0);
    // The section line is 0 and the key marker is 1, so the header marker is at 2 and the first
    // header follows at 3.
    QCOMPARE(s->HeaderPos(), 2);
    QCOMPARE(h0->Position(), 3); // ipBegin: first among the headers
    const QStringList image = m->Lines();
    QCOMPARE(image.at(h1->Position()), QStringLiteral("<Header=H1>"));
    // "b" was placed at the beginning and "c" at the end, which gives b, a, c. The key marker
    // comes after the last key, four lines below the header line, and the header's end marker is
    // one line further.
    QCOMPARE(image.mid(h1->Position(), 6),
             QStringList({"<Header=H1>", "b=S|2", "a=S|1", "c=S|3", "<--K ", "<--/H1"}));
    // The index is the creation number from 0, so 1 is "b", although its line is the first one
    // below the header.
    QCOMPARE(h1->Elements().KeyPosition(1), h1->Position() + 1); // "b" went first
    QCOMPARE(h1->KeyPos(), h1->Position() + 4);
    QCOMPARE(h1->EndPos(), h1->Position() + 5);

    // A new section key moves every header down by one; their entries still work.
    const int before = h1->Position();
    const int lines = int(image.size());
    // The new key adds one line above the headers. The position kept for each later entry must
    // grow by one, or the next write would hit the wrong line.
    QVERIFY(m->WriteInt(S, QStringLiteral("own"), 1));
    QCOMPARE(h1->Position(), before + 1);
    QCOMPARE(m->Lines().size(), lines + 1);
    // This write finds its line through the shifted positions, so it fails if they were not
    // updated.
    QVERIFY(m->WriteStr(S, QStringLiteral("a"), QStringLiteral("9"), ipEnd, QStringLiteral("H1")));
    QCOMPARE(m->ReadStr(S, QStringLiteral("a"), QString(), QStringLiteral("H1")), QStringLiteral("9"));

    // Updating a key replaces its line in place.
    QCOMPARE(m->Lines().size(), lines + 1);
    QCOMPARE(h1->Position(), before + 1);

    // The written text lists keys in creation order, whatever the placement.
    const QStringList script = m->Script();
    const int at = int(script.indexOf(QStringLiteral("<Header=H1>")));
    // Three keys at three lines each are nine lines: a, b, c as created, while the image has them
    // as b, a, c. H1 likewise comes before H0.
    QCOMPARE(script.mid(at + 1, 9), QStringList({"<Key=a>", "S|9", "</Key>", "<Key=b>", "S|2", "</Key>", "<Key=c>", "S|3", "</Key>"}));
    QVERIFY(script.indexOf(QStringLiteral("<Header=H1>")) < script.indexOf(QStringLiteral("<Header=H0>")));
}

void TestStore::multUpdateMovesLaterNodes()
{
    auto m = FromLines(FApp.File(QStringLiteral("mpos.inx")), {});
    const QString S = QStringLiteral("S");
    QVERIFY(m->WriteMult({"1", "2", "3"}, QStringLiteral("M"), S));
    QVERIFY(m->WriteStr(S, QStringLiteral("k"), QStringLiteral("v"), ipEnd, QStringLiteral("H")));
    // The pointer is kept across the update below, so the entry has to be changed in place and not
    // rebuilt.
    const THeaderIndex *h = m->MySections().SectionExists(S)->HeaderExists(QStringLiteral("H"));
    const int before = h->Position();
    // "m" is the same mult as "M". Three lines become one, so the header below it moves up by two.
    QVERIFY(m->WriteMult({"only"}, QStringLiteral("m"), S));
    QCOMPARE(h->Position(), before - 2);
    const TCommon &c = m->MySections().SectionExists(S)->Elements();
    // Positions of the opening and closing lines: 2 is the mult's own line, 3 its single line
    // "only", and 4 the closing line.
    QCOMPARE(c.MultPosIni(0), 2);
    QCOMPARE(c.MultPosFim(0), 4);
    QCOMPARE(m->Lines().at(c.MultPosFim(0)), QStringLiteral("</Mult>"));
}

void TestStore::commentOnceOnly()
{
    const QString file = FApp.File(QStringLiteral("comment.inx"));
    auto m = FromLines(file, {"<Section=S>", "<Comment=c1>", "first", "</Comment>", "<Comment=c2>", "second", "</Comment>",
                              "<Key=k>", "S|1", "</Key>", "</Section>"});
    QStringList got;
    // A block has at most one comment. The second in the file is dropped, and asking for any name
    // gives the first.
    QVERIFY(m->ReadComment(got, QStringLiteral("other"), QStringLiteral("S")));
    QCOMPARE(got, QStringList({"first"}));
    // Returns true although the existing comment is kept. SetComment on the block itself, checked
    // below, returns false in the same case.
    QVERIFY(m->WriteComment({"changed"}, QStringLiteral("c3"), QStringLiteral("S")));
    got.clear();
    QVERIFY(m->ReadComment(got, QString(), QStringLiteral("S")));
    QCOMPARE(got, QStringList({"first"}));
    QVERIFY(!m->MySections().SectionExists(QStringLiteral("S"))->Elements().SetComment(QStringLiteral("x"), {}));
    // A new comment of a header goes first in its block.
    QVERIFY(m->WriteStr(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), ipEnd, QStringLiteral("H")));
    QVERIFY(m->WriteComment({"hc"}, QStringLiteral("nota"), QStringLiteral("S"), QStringLiteral("H")));
    QVERIFY(m->Save());
    const QStringList lines = ReadStoreLines(file);
    // The header's comment was written after its key but stands before it. The section has lost
    // "c2" and never got "c3".
    const QStringList expected{"<Section=S>", "<Comment=c1>", "first", "</Comment>", "<Key=k>", "S|1", "</Key>",
                               "<Header=H>", "<Comment=nota>", "hc", "</Comment>", "<Key=k>", "S|v", "</Key>", "</Header>",
                               "</Section>"};
    QCOMPARE(lines.mid(12, expected.size()), expected);
}

void TestStore::multsAndAddInMult_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{"a", "b", "c"};
    // The site is passed as an int column and cast back to TMultSite in the test.
    QTest::newRow("begin") << abc << int(msBegin) << 0 << QStringList{"x", "a", "b", "c"};
    QTest::newRow("end") << abc << int(msEnd) << 0 << QStringList{"a", "b", "c", "x"};
    // The line goes in at half the line count, and a half goes to the even number: 3 lines give
    // 1.5 and so index 2, 5 lines give 2.5 and also index 2, and 1 line gives 0.5 and so index 0.
    QTest::newRow("middle of 3") << abc << int(msMidle) << 0 << QStringList{"a", "b", "x", "c"};
    QTest::newRow("middle of 5") << QStringList{"1", "2", "3", "4", "5"} << int(msMidle) << 0 << QStringList{"1", "2", "x", "3", "4", "5"};
    QTest::newRow("middle of 1") << QStringList{"a"} << int(msMidle) << 0 << QStringList{"x", "a"};
    // The count starts at 1 and names the line to insert before: 1 goes to the top, 3 goes before
    // "c". A number past the end appends, and 0 goes to the top.
    QTest::newRow("specific 1") << abc << int(msSpecific) << 1 << QStringList{"x", "a", "b", "c"};
    QTest::newRow("specific 3") << abc << int(msSpecific) << 3 << QStringList{"a", "b", "x", "c"};
    QTest::newRow("specific past end") << abc << int(msSpecific) << 9 << QStringList{"a", "b", "c", "x"};
    QTest::newRow("specific no count") << abc << int(msSpecific) << 0 << QStringList{"x", "a", "b", "c"};
    QTest::newRow("into empty") << QStringList{} << int(msMidle) << 0 << QStringList{"x"};
}

void TestStore::multsAndAddInMult()
{
    QFETCH(QStringList, start);
    QFETCH(int, site);
    QFETCH(int, n);
    QFETCH(QStringList, expected);
    auto m = FromLines(FApp.File(QStringLiteral("add.inx")), {});
    const QString S = QStringLiteral("S"), H = QStringLiteral("H"), M = QStringLiteral("M");
    // AddInMult only extends a mult that is already there, and returns false otherwise. WriteMult
    // has to come first.
    QVERIFY(!m->AddInMult({"x"}, M, S, H));
    QVERIFY(m->WriteMult(start, M, S, H));
    QVERIFY(m->AddInMult({"x"}, M, S, H, TMultSite(site), n));
    // The junk lines must be gone after the read, since the list is replaced. The names in the
    // read are in lower case to show that case does not matter.
    QStringList got{"junk", "junk"};
    QVERIFY(m->ReadMult(got, QStringLiteral("m"), S, QStringLiteral("h")));
    QCOMPARE(got, expected);
    // The caller's list is a copy: changing it does not change the store.
    got.append(QStringLiteral("more"));
    QStringList again;
    QVERIFY(m->ReadMult(again, M, S, H));
    QCOMPARE(again, expected);
}

void TestStore::encipheredMult()
{
    const QString file = FApp.File(QStringLiteral("cipher.inx"));
    QFile::remove(file);
    // The empty line in the middle and the accents must both survive enciphering and deciphering.
    const QStringList secret{QStringLiteral("senha secreta"), QString(), QStringLiteral("ação")};
    {
        TManager m(file);
        // The flag true asks for enciphered lines and the last argument is the key text. The read
        // below passes the same two values.
        QVERIFY(m.WriteMult(secret, QStringLiteral("Senha"), QStringLiteral("Login@ana"), QStringLiteral("None"), ipEnd, true,
                            QStringLiteral("ana ")));
    }
    const QStringList lines = ReadStoreLines(file);
    const int at = int(lines.indexOf(QStringLiteral("<Mult=Senha>")));
    // indexOf gives -1 when the line is missing, so this also guards the accesses that follow.
    QVERIFY(at > 0);
    // The closing line is four below the opening one: three lines went in and three came out, so
    // each line is enciphered on its own.
    QCOMPARE(lines.at(at + 4), QStringLiteral("</Mult>"));
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    // The pattern also accepts an empty line, so a separate check makes sure the first line, which
    // had text, did not become empty.
    for (int i = 1; i <= 3; ++i)
        QVERIFY2(hex.match(lines.at(at + i)).hasMatch(), qPrintable(lines.at(at + i)));
    QVERIFY(!lines.at(at + 1).isEmpty());

    TManager back(file);
    back.setiSaveOnFree(false);
    QStringList got;
    QVERIFY(back.ReadMult(got, QStringLiteral("Senha"), QStringLiteral("Login@ana"), QStringLiteral("None"), ipEnd, true,
                          QStringLiteral("ana ")));
    QCOMPARE(got, secret);
    // Plain lines read as enciphered cannot be deciphered: false, the caller's list untouched.
    QVERIFY(back.WriteMult({QStringLiteral("not hex!")}, QStringLiteral("Plain"), QStringLiteral("S")));
    // The list must be filled only after everything has been deciphered. "not hex!" fails, and the
    // caller still has its own line.
    QStringList keep{QStringLiteral("keep")};
    QVERIFY(!back.ReadMult(keep, QStringLiteral("Plain"), QStringLiteral("S"), QStringLiteral("None"), ipEnd, true, QString()));
    QCOMPARE(keep, QStringList({QStringLiteral("keep")}));
}

// The format has no escaping: a value line holding "</Mult" ends the value when the file is read
// again, and the lines after it are read as ordinary lines.
void TestStore::closingTextEndsValue()
{
    const QString file = FApp.File(QStringLiteral("closer.inx"));
    auto m = FromLines(file, {});
    QVERIFY(m->WriteMult({"a", "x </Mult> y", "b"}, QStringLiteral("M"), QStringLiteral("S")));
    QVERIFY(m->WriteStr(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(m->Save());
    TManager back(file);
    back.setiSaveOnFree(false);
    QStringList got;
    QVERIFY(back.ReadMult(got, QStringLiteral("M"), QStringLiteral("S")));
    // The line is lost from its start, not only from "</Mult" on, and "b" after it no longer
    // belongs to the value.
    QCOMPARE(got, QStringList({"a"}));
    QCOMPARE(back.ReadStr(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("v"));
}

void TestStore::headerRemovalAndRecreation()
{
    const QString file = FApp.File(QStringLiteral("remove.inx"));
    auto m = FromLines(file, {});
    QVERIFY(m->WriteStr(kSec, QStringLiteral("Nome"), QStringLiteral("A"), ipEnd, QStringLiteral("Mark@A")));
    QVERIFY(m->WriteStr(kSec, QStringLiteral("Nome"), QStringLiteral("B"), ipEnd, QStringLiteral("Mark@B")));
    QVERIFY(m->RemoveHeader(kSec, QStringLiteral("MARK@A")));
    QVERIFY(m->RemoveHeader(kSec, QStringLiteral("Mark@Nada"))); // absent: true, nothing changes
    // Removing a header from a section that does not exist also returns true, and the next check
    // shows that the section was not created on the way.
    QVERIFY(m->RemoveHeader(QStringLiteral("Sem seção"), QStringLiteral("X")));
    QVERIFY(m->GetSections().size() == 1);
    QCOMPARE(m->GetHeaders(kSec), QStringList({QStringLiteral("Mark@B")}));
    QVERIFY(!m->MySections().SectionExists(kSec)->HeaderExists(QStringLiteral("Mark@A")));
    QVERIFY(m->Save());
    // The removed header is gone from the saved text, not only from the lookups.
    QVERIFY(!ReadStoreLines(file).contains(QStringLiteral("<Header=Mark@A>")));
    // Re-created under the same name it is a new, empty header, placed last.
    QCOMPARE(m->ReadStr(kSec, QStringLiteral("Nome"), QStringLiteral("novo"), QStringLiteral("Mark@A")), QStringLiteral("novo"));
    QCOMPARE(m->GetHeaders(kSec), QStringList({QStringLiteral("Mark@B"), QStringLiteral("Mark@A")}));
    // Only the key just created is there. The old "Nome" with the value "A" did not come back.
    QCOMPARE(m->MySections().SectionExists(kSec)->HeaderExists(QStringLiteral("Mark@A"))->Elements().KeyMax(), 1);

    // Many headers removed one by one, and lookups stay right after the list is squeezed.
    for (int i = 0; i < 200; ++i)
        QVERIFY(m->WriteInt(kSec, QStringLiteral("n"), i, ipEnd, QStringLiteral("H%1").arg(i)));
    // Removes the even numbers, using lower-case names. The odd ones must then still be found
    // under the right number.
    for (int i = 0; i < 200; i += 2)
        QVERIFY(m->RemoveHeader(kSec, QStringLiteral("h%1").arg(i)));
    // The default -1 matches no stored value. A lookup that missed would return it, and would also
    // create a header that the count below would show.
    for (int i = 1; i < 200; i += 2)
        QCOMPARE(m->ReadInt(kSec, QStringLiteral("n"), -1, QStringLiteral("H%1").arg(i)), i);
    // The two Mark headers plus the 100 odd ones left of the 200.
    QCOMPARE(m->GetHeaders(kSec).size(), 2 + 100);
    QVERIFY(m->RemoveHeader(kSec, QStringLiteral("H199")));
    QCOMPARE(m->GetHeaders(kSec).last(), QStringLiteral("H197"));
}

void TestStore::removeSection()
{
    const QString file = FApp.File(QStringLiteral("rmsec.mmrk"));
    auto m = FromLines(file, {});
    QVERIFY(m->WriteStr(QStringLiteral("PointNote@A"), QStringLiteral("Nome"), QStringLiteral("A"), ipEnd, QStringLiteral("Info")));
    QVERIFY(m->WriteStr(QStringLiteral("PointNote@B"), QStringLiteral("Nome"), QStringLiteral("B"), ipEnd, QStringLiteral("Info")));
    QVERIFY(m->RemoveSection(QStringLiteral("pointnote@a")));
    // Removing a section that is not there returns false, whereas RemoveHeader returns true for a
    // missing header.
    QVERIFY(!m->RemoveSection(QStringLiteral("PointNote@A")));
    QCOMPARE(m->GetSections(), QStringList({QStringLiteral("PointNote@B")}));
    QVERIFY(m->Save());
    QVERIFY(!ReadStoreLines(file).contains(QStringLiteral("<Section=PointNote@A>")));
    // Re-created, it is new and goes last.
    QCOMPARE(m->ReadStr(QStringLiteral("PointNote@A"), QStringLiteral("Nome"), QStringLiteral("x"), QStringLiteral("Info")),
             QStringLiteral("x"));
    QCOMPARE(m->GetSections(), QStringList({QStringLiteral("PointNote@B"), QStringLiteral("PointNote@A")}));
}

void TestStore::getHeadersExactCase()
{
    auto m = FromLines(FApp.File(QStringLiteral("gh.inx")), {});
    QVERIFY(m->WriteStr(kSec, QStringLiteral("Nome"), QStringLiteral("A"), ipEnd, QStringLiteral("Mark@A")));
    // GetHeaders is the exception: it needs the section name exactly as stored. A wrong case gives
    // the same empty list as a section that does not exist.
    QCOMPARE(m->GetHeaders(kSec.toLower()), QStringList());
    QCOMPARE(m->GetHeaders(QStringLiteral("Nada")), QStringList());
    // The same lower-case name works for ReadStr, and the value "A" shows that it found the stored
    // key and made no new section.
    QCOMPARE(m->ReadStr(kSec.toLower(), QStringLiteral("nome"), QString(), QStringLiteral("mark@a")), QStringLiteral("A"));
    QCOMPARE(m->GetHeaders(kSec), QStringList({QStringLiteral("Mark@A")}));
}

void TestStore::statusInclusionRules_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("include");
    QTest::addColumn<QList<int>>("after");
    // Including a status removes those that contradict it. Being loaded clears an earlier load
    // failure, the changed mark and a save failure.
    QTest::newRow("loaded clears load fail") << QList<int>{stFileLoadFail, stFileChanged, stFileSaveFail} << int(stFileLoaded)
                                             << QList<int>{stFileLoaded};
    QTest::newRow("load fail clears loaded") << QList<int>{stFileLoaded} << int(stFileLoadFail) << QList<int>{stFileLoadFail};
    QTest::newRow("ok and invalid") << QList<int>{stInvalid} << int(stOK) << QList<int>{stOK};
    QTest::newRow("creation ok") << QList<int>{stCreating, stCreationFail} << int(stCreationOK) << QList<int>{stCreationOK};
    QTest::newRow("comment fail") << QList<int>{stUpdateOK} << int(stCommentFail) << QList<int>{stCommentFail};
    QTest::newRow("comment ok") << QList<int>{stUpdateFail} << int(stCommentOK) << QList<int>{stCommentOK};
    // Only the opposite of the same kind goes: keys now exist, but stNoMults stays.
    QTest::newRow("has keys") << QList<int>{stNoKeys, stNoMults} << int(stHasKeys) << QList<int>{stNoMults, stHasKeys};
    QTest::newRow("no headers") << QList<int>{stHasHeaders} << int(stNoHeaders) << QList<int>{stNoHeaders};
    // Cleaning swaps the five "has" statuses for their five "no" counterparts. stOK is not about
    // content and stays.
    QTest::newRow("cleaned") << QList<int>{stHasComment, stHasSections, stHasMults, stHasHeaders, stHasKeys, stOK}
                             << int(stCleaned)
                             << QList<int>{stCleaned, stOK, stNoSections, stNoHeaders, stNoComment, stNoMults, stNoKeys};
    // Removing something clears the results of its creation and its update, since they describe
    // something that is gone.
    QTest::newRow("mult removed") << QList<int>{stMultUpdateOK, stMultCreationOK} << int(stMultRemoved) << QList<int>{stMultRemoved};
    QTest::newRow("key removed") << QList<int>{stKeyUpdateFail, stKeyCreationOK} << int(stKeyRemoved) << QList<int>{stKeyRemoved};
    QTest::newRow("header removed") << QList<int>{stHeaderUpdateOK} << int(stHeaderRemoved) << QList<int>{stHeaderRemoved};
    QTest::newRow("section removed") << QList<int>{stSectionCreationOK} << int(stSectionRemoved) << QList<int>{stSectionRemoved};
    QTest::newRow("saved") << QList<int>{stFileSaveFail} << int(stFileSaved) << QList<int>{stFileSaved};
    QTest::newRow("changed") << QList<int>{stFileSaved} << int(stFileChanged) << QList<int>{stFileChanged};
    QTest::newRow("read only") << QList<int>{stCanSave} << int(stFileReadOnly) << QList<int>{stFileReadOnly};
    QTest::newRow("plain value") << QList<int>{stOK} << int(stCanSave) << QList<int>{stOK, stCanSave};
    QTest::newRow("key update pair") << QList<int>{stKeyUpdateOK} << int(stKeyUpdateFail) << QList<int>{stKeyUpdateFail};
}

void TestStore::statusInclusionRules()
{
    QFETCH(QList<int>, before);
    QFETCH(int, include);
    QFETCH(QList<int>, after);
    TStatusSet set;
    // The starting statuses go through Include as well, so their own rules apply while the set is
    // built. A row must list a combination that survives in the order given.
    for (int v : before)
        set.Include(TStatus(v));
    set.Include(TStatus(include));
    TStatusSet expected;
    for (int v : after)
        expected.Include(TStatus(v));
    // Comparing names makes a failure readable: it shows status names in place of a bare set.
    QCOMPARE(set.Names(), expected.Names());
    set.Exclude(TStatus(include));
    QVERIFY(!set.Contains(TStatus(include)));
}

void TestStore::managerStatuses()
{
    const QString file = FApp.File(QStringLiteral("status.inx"));
    QFile::remove(file);
    TManager m(file);
    m.setiSaveOnFree(false);
    QVERIFY(m.Status().Contains(stNoSections) && m.Status().Contains(stNoKeys) && !m.Status().Contains(stCreating));
    QVERIFY(!m.Status().Contains(stFileLoaded)); // a missing file is not a failure
    QVERIFY(!m.Status().Contains(stFileLoadFail));
    // The read creates section S and key k, which is enough to clear both "no" statuses.
    m.ReadStr(QStringLiteral("S"), QStringLiteral("k"), QString());
    QVERIFY(!m.Status().Contains(stNoSections) && !m.Status().Contains(stNoKeys));
    QVERIFY(m.Save());
    QVERIFY(m.Status().Contains(stFileSaved));
    // "Self" reads the manager's own file again, which now exists, so this time the load counts as
    // done.
    m.Load(QStringLiteral("Self"));
    QVERIFY(m.Status().Contains(stFileLoaded) && m.Status().Contains(stHasSections) && m.Status().Contains(stHasKeys));
    m.Clear();
    QVERIFY(m.Status().Contains(stCleaned) && m.Status().Contains(stNoKeys) && !m.Status().Contains(stHasKeys));
    QVERIFY(m.GetSections().isEmpty());
    // The file exists by now, but false leaves it unread. The manager is empty and still marked as
    // being created, a mark that the loading constructor has already cleared.
    TManager noLoad(file, false);
    noLoad.setiSaveOnFree(false);
    QVERIFY(noLoad.Status().Contains(stCreating));
    QVERIFY(noLoad.GetSections().isEmpty());
}

void TestStore::saveWithoutSectionsLeavesFile()
{
    const QString file = FApp.File(QStringLiteral("keep.inx"));
    WriteBytes(file, "<Section=Old>\r\n</Section>\r\n");
    {
        TManager m(file);
        m.Clear();
        // With no sections there is nothing to write. Save() returns false and records the
        // failure, and the old file is not overwritten with an empty document.
        QVERIFY(!m.Save());
        QVERIFY(m.Status().Contains(stFileSaveFail));
    } // save on free fails the same way
    QCOMPARE(ReadBytes(file), QByteArray("<Section=Old>\r\n</Section>\r\n"));
}

void TestStore::failedSaveKeepsOldFile()
{
    // A folder of its own lets the test list everything in it and so notice a temporary file left
    // behind.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("locked.mmrk"));
    WriteBytes(file, "<Section=Old>\r\n</Section>\r\n");
    TManager m(file);
    m.setiSaveOnFree(false);
    QVERIFY(m.WriteStr(QStringLiteral("New"), QStringLiteral("k"), QStringLiteral("v")));
    // Starts as true, so the check after the block can only pass if Save() really returned false.
    bool saved = true;
    {
        // Makes saving fail with the system's "no space" error while the scope lasts. The later
        // save runs after it has ended.
        TSaveFaultScope fault(ENOSPC);
        saved = m.Save();
    }
    QVERIFY(!saved);
    QVERIFY(m.Status().Contains(stFileSaveFail));
    // The message must carry the system's reason and the file name.
    QVERIFY2(m.LastError().contains(SystemReasonFor(ENOSPC)), qPrintable(m.LastError()));
    QVERIFY(m.LastError().contains(file));
    QCOMPARE(ReadBytes(file), QByteArray("<Section=Old>\r\n</Section>\r\n"));
    // One file in the folder, hidden ones included: the failed attempt has cleaned up after
    // itself.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("locked.mmrk")}));
    // The document is unchanged and can be saved once the disk has room.
    QVERIFY(m.Save());
    QVERIFY(m.Status().Contains(stFileSaved));
    QVERIFY(ReadStoreLines(file).contains(QStringLiteral("<Section=New>")));
}

void TestStore::loadSelfAndOtherFile()
{
    const QString a = FApp.File(QStringLiteral("a.inx"));
    const QString b = FApp.File(QStringLiteral("b.inx"));
    QFile::remove(a);
    QFile::remove(b);
    TManager m(a);
    m.setiSaveOnFree(false);
    QVERIFY(m.WriteStr(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1")));
    QVERIFY(m.Save());
    QVERIFY(m.WriteStr(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("changed")));
    // Loading "Self" drops the unsaved change and goes back to the file, so the value is "1"
    // again.
    QVERIFY(m.Load(QStringLiteral("Self")));
    QCOMPARE(m.ReadStr(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    // Another file: the current document is saved first.
    QVERIFY(m.WriteStr(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2")));
    // Changing to another file saves the current one under its old name first, even with saving on
    // free off. File b does not exist, which is no error: the load returns true and the document
    // is empty.
    QVERIFY(m.Load(b));
    QCOMPARE(m.FileName(), b);
    QVERIFY(m.GetSections().isEmpty());
    // A second manager reads file a from disk, which proves that the value "2" was saved before
    // the switch.
    TManager check(a);
    check.setiSaveOnFree(false);
    QCOMPARE(check.ReadStr(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("2"));
    // A list of lines reads like the file's lines.
    const QStringList lines{"<Section=L>", "<Key=k>", "I|3", "</Key>", "</Section>"};
    // With lines supplied, "Self" takes them in place of the file's content, and the file name
    // stays b.
    QVERIFY(m.Load(QStringLiteral("Self"), &lines));
    QCOMPARE(m.ReadInt(QStringLiteral("L"), QStringLiteral("k"), 0), 3);
    QCOMPARE(m.FileName(), b);
}

void TestStore::unreadableFileFailsLoad()
{
    QTemporaryDir dir;
    TManager m(dir.path()); // a folder cannot be read as a file
    m.setiSaveOnFree(false);
    // The constructor does not throw. The failure is kept as a status, unlike a missing file,
    // which sets none.
    QVERIFY(m.Status().Contains(stFileLoadFail));
    QVERIFY(m.GetSections().isEmpty());
    QVERIFY(m.WriteStr(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"))); // usable
}

void TestStore::progressCallbacks()
{
    const QString file = FApp.File(QStringLiteral("progress.inx"));
    auto m = FromLines(file, {});
    QStringList ids;
    // The lambda holds a reference to ids, which is destroyed before m. That works because
    // FromLines turned off saving on free; a save at that moment would call back into a list that
    // no longer exists.
    m->setOnProgress([&](int, int, const QString &aID) { ids.append(aID); });
    QVERIFY(m->WriteMult({"x", "y"}, QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("H")));
    // Writing reports names and also the lines of a mult one by one, so both "S" and "y" must
    // appear.
    QVERIFY(ids.contains(QStringLiteral("S")));
    QVERIFY(ids.contains(QStringLiteral("y")));
    ids.clear();
    QVERIFY(m->Save());
    QVERIFY(ids.contains(QStringLiteral("Seção --> S")));
    ids.clear();
    // The Save() above wrote the file, so this load has something to read. Clearing ids first
    // keeps the reports of the two steps apart.
    QVERIFY(m->Load(QStringLiteral("Self")));
    QVERIFY(ids.contains(QStringLiteral("INI")));
    QVERIFY(ids.contains(QStringLiteral("Wait, Please!")));
}

void TestStore::realFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("half") << 2.5 << "2.5";
    QTest::newRow("integer") << 3.0 << "3";
    QTest::newRow("negative") << -0.125 << "-0.125";
    QTest::newRow("zero") << 0.0 << "0";
    // 0.00001 is still written in full, while 0.0000015 changes to an exponent, with a capital E
    // and no padding zeros. Large numbers do the same: 15 digits stay in full and 1e20 becomes
    // "1E20".
    QTest::newRow("small fixed") << 0.00001 << "0.00001";
    QTest::newRow("small scientific") << 0.0000015 << "1.5E-6";
    QTest::newRow("large fixed") << 123456789012345.0 << "123456789012345";
    QTest::newRow("large scientific") << 1e20 << "1E20";
    // The sum is really 0.30000000000000004. Fifteen significant digits round that to "0.3".
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
}

void TestStore::realFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(StoreRealToText(value), text);
    double back = 0;
    QVERIFY(StoreTextToReal(text, back));
    // The texts are compared, not the numbers: 15 digits do not always restore the same double, as
    // with 1/3, but they must give the same text again.
    QCOMPARE(StoreRealToText(back), text);
    // The whole text has to be one decimal number. A comma mixed with a point is refused, and so
    // is hexadecimal.
    QVERIFY(!StoreTextToReal(QStringLiteral("1,5.2"), back));
    QVERIFY(!StoreTextToReal(QStringLiteral("0x10"), back));
}

// Inputs the fuzzer found troublesome: loading, saving, loading and saving again gives the same
// text, and nothing crashes.
void TestStore::fuzzRegressions_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(TestData(QStringLiteral("store-fuzz")));
    const QStringList files = dir.entryList(QDir::Files);
    // Adds a row with no file name, so a missing or empty input folder fails with a clear message
    // instead of testing nothing.
    if (files.isEmpty())
        QTest::newRow("inputs missing") << QString();
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestStore::fuzzRegressions()
{
    QFETCH(QString, file);
    QVERIFY2(!file.isEmpty(), qPrintable(QStringLiteral("no fuzz inputs in ") + TestData(QStringLiteral("store-fuzz"))));
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("1.inx"));
    const QString second = dir.filePath(QStringLiteral("2.inx"));
    // QFile::copy does not overwrite, so the targets must not exist yet; the new temporary folder
    // ensures that. The input itself is never changed.
    QVERIFY(QFile::copy(file, first));
    QByteArray saved1;
    {
        TManager m(first);
        m.setiSaveOnFree(false);
        // A failed save is acceptable only when the input held no section at all, and then there
        // is nothing more to compare.
        if (!m.Save()) {
            QVERIFY(m.GetSections().isEmpty());
            return;
        }
        // The first save may differ from the input, because it puts the text in the store's own
        // form. The result of the second save is therefore compared with this one.
        saved1 = ReadBytes(first);
    }
    QVERIFY(QFile::copy(first, second));
    TManager m2(second);
    m2.setiSaveOnFree(false);
    QVERIFY(m2.Save());
    QCOMPARE(ReadBytes(second), saved1);
}

// The store needs no widgets, so a plain QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestStore)
#include "TestStore.moc"
