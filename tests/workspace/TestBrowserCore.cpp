// Rules of the file list and the recent lists without windows: naming rules and base names, the
// rename target and the refusal to overwrite, the masks file, the search for a media file's
// projects, "Recent.inx" and the recent projects.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"
#include "common/uTextFile.h"
#include "store/UMyIniExInx.h"
#include "workspace/core/uBrowserRules.h"
#include "workspace/core/uFolderFiles.h"
#include "workspace/core/uRecentFolders.h"

namespace {
// The file is opened for writing only, which empties one that already exists, and it closes when
// the function returns, so its bytes are on disk before the test goes on. A failed open is
// recorded as a test failure, but QVERIFY only leaves this function and the calling test runs on.
void Touch(const QString &aFile, const QByteArray &aData = "x")
{
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(aData);
}
}

// QTest runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name without that ending. The class has no fields, and the tests that need files make their
// own temporary folder, so no test depends on what another left behind.
class TestBrowserCore : public QObject
{
    Q_OBJECT
private slots:
    void namingRules_data();
    void namingRules();
    void baseName_data();
    void baseName();
    void renameTarget_data();
    void renameTarget();
    void renameNeverOverwrites();
    void masksFile();
    void maskPatterns_data();
    void maskPatterns();
    void nameMask_data();
    void nameMask();
    void readFolderFiles();
    void projectFilesByPrefix();
    void recentStoreRoundTrip();
    void recentLastEntryRemoved();
    void recentProjects();
};

void TestBrowserCore::namingRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("breaks");
    QTest::newRow("plain") << "Filme.avi" << false;
    QTest::newRow("two dots") << "Filme.parte2.avi" << true;
    // The name has a single dot, so the at sign alone breaks the rule here.
    QTest::newRow("at sign") << "user@example.com" << true;
    QTest::newRow("mark file") << "Filme @ ana.mmrk" << false;
    // The exemption for mark files compares the extension with its letter case: with .MMRK the
    // name counts as an ordinary one, and its at sign breaks the rules.
    QTest::newRow("mark file upper case") << "Filme @ ana.MMRK" << true;
    QTest::newRow("no extension") << "LEIAME" << false;
    // The mark file form excuses the at sign but not a second dot.
    QTest::newRow("mark file with dot") << "Filme.x @ ana.mmrk" << true;
}

void TestBrowserCore::namingRules()
{
    QFETCH(QString, name);
    QFETCH(bool, breaks);
    QCOMPARE(BreaksNamingRules(name), breaks);
}

void TestBrowserCore::baseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("ext");
    QTest::newRow("one dot") << "Filme.avi" << "Filme" << "avi";
    QTest::newRow("two dots") << "Filme.parte2.avi" << "Filme.parte2" << "avi";
    // Without a dot both functions return the whole name, so LastNamePart giving some text does
    // not prove that the name has an extension.
    QTest::newRow("no dot") << "Filme" << "Filme" << "Filme";
    QTest::newRow("mark file") << "Filme @ ana.mmrk" << "Filme @ ana" << "mmrk";
}

void TestBrowserCore::baseName()
{
    QFETCH(QString, name);
    QFETCH(QString, base);
    QFETCH(QString, ext);
    QCOMPARE(MarkFileBaseName(name), base);
    QCOMPARE(LastNamePart(name), ext);
}

void TestBrowserCore::renameTarget_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");
    QTest::newRow("without extension") << "Filme_parte2" << "/v/Filme_parte2.avi";
    QTest::newRow("same extension") << "Filme_parte2.avi" << "/v/Filme_parte2.avi";
    // The extension of the file is kept whatever is typed: .mp4 is taken as part of the new name
    // and .avi is added after it. Only a typed ending equal to the present extension is not
    // doubled.
    QTest::newRow("other extension") << "Filme_parte2.mp4" << "/v/Filme_parte2.mp4.avi";
}

void TestBrowserCore::renameTarget()
{
    QFETCH(QString, typed);
    QFETCH(QString, target);
    // The folder is passed with its closing slash and the extension without its dot.
    QCOMPARE(RenameTarget(QStringLiteral("/v/"), QStringLiteral("avi"), typed), target);
}

void TestBrowserCore::renameNeverOverwrites()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("Filme.parte2.avi"));
    const QString b = dir.filePath(QStringLiteral("Filme_parte2.avi"));
    // The two files differ in content, so the checks after the refused rename show that neither
    // was replaced or moved.
    Touch(a, "first");
    Touch(b, "second");
    QCOMPARE(RenameFileNoOverwrite(a, b), rrExists);
    QCOMPARE(ReadBytes(a), QByteArray("first"));
    QCOMPARE(ReadBytes(b), QByteArray("second"));

    // The target exists here too, since it is the source itself, yet the answer must be rrSameName
    // and not rrExists.
    QCOMPARE(RenameFileNoOverwrite(a, a), rrSameName);
    // A target in a subfolder is refused as an invalid name: the rename works within one folder.
    // The source stays in place, and the successful rename below starts from it.
    QCOMPARE(RenameFileNoOverwrite(a, dir.filePath(QStringLiteral("sub/x.avi"))), rrInvalidName);
    const QString c = dir.filePath(QStringLiteral("Filme3.avi"));
    QCOMPARE(RenameFileNoOverwrite(a, c), rrOk);
    QVERIFY(!QFileInfo::exists(a));
    QCOMPARE(ReadBytes(c), QByteArray("first"));
}

void TestBrowserCore::masksFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Masks.ini"));
    QStringList masks = DefaultMasks();
    // When there is no file, the function returns false and leaves the list it was given as it
    // was, so a caller can fill in the defaults first and read over them.
    QVERIFY(!ReadMasksFile(file, masks));
    QCOMPARE(masks, DefaultMasks());

    const QStringList written = DefaultMasks() << QStringLiteral("*.mkv") << QStringLiteral("Ação*.mp4");
    QVERIFY(WriteMasksFile(file, written));
    // The store's encoding: Windows-1252 with CR LF.
    const QByteArray bytes = ReadBytes(file);
    // The two letters "çã" take one byte each, E7 and E3, where UTF-8 would need two for each. The
    // match at the end of the file also shows that the last mask is closed by a line break.
    QVERIFY(bytes.endsWith("*.mkv\r\nA\xe7\xe3o*.mp4\r\n"));
    QStringList read;
    QVERIFY(ReadMasksFile(file, read));
    QCOMPARE(read, written);
    QCOMPARE(MaskIndex(read, QStringLiteral("*.*")), 0);
    // Looking up a mask in the list respects letter case, so "*.MKV" is not found although "*.mkv"
    // is there. Matching file names against a mask ignores case, as the rows of nameMask show.
    QCOMPARE(MaskIndex(read, QStringLiteral("*.MKV")), -1);
}

void TestBrowserCore::maskPatterns_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("patterns");
    // "*.*" has to become "*", because as a plain wildcard it would demand a dot and drop names
    // such as "LEIAME". An empty mask gives the same pattern, so it shows all files instead of
    // none.
    QTest::newRow("all files") << "*.*" << QStringList{"*"};
    QTest::newRow("one") << "*.avi" << QStringList{"*.avi"};
    QTest::newRow("several") << "*.avi; *.mp4" << QStringList{"*.avi", "*.mp4"};
    QTest::newRow("empty") << "" << QStringList{"*"};
}

void TestBrowserCore::maskPatterns()
{
    QFETCH(QString, mask);
    QFETCH(QStringList, patterns);
    QCOMPARE(MaskPatterns(mask), patterns);
}

void TestBrowserCore::nameMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("all files, no dot") << "*.*" << "LEIAME" << true;
    QTest::newRow("end, other case") << "*.mp3" << "Aula.MP3" << true;
    // A pattern must cover the whole name: "Aula.mp3.part" contains ".mp3" but does not end there.
    QTest::newRow("end, longer extension") << "*.mp3" << "Aula.mp3.part" << false;
    QTest::newRow("end, two dots") << "*.avi" << "Filme.parte2.avi" << true;
    QTest::newRow("start") << "aula*" << "Aula 10.mp4" << true;
    QTest::newRow("start, not there") << "aula*" << "Minha aula.mp4" << false;
    QTest::newRow("whole name") << "leiame" << "LEIAME" << true;
    QTest::newRow("whole name, longer") << "leiame" << "LEIAME.txt" << false;
    QTest::newRow("question mark") << "Aula ?.mp4" << "Aula 3.mp4" << true;
    QTest::newRow("question mark, two digits") << "Aula ?.mp4" << "Aula 13.mp4" << false;
    // The brackets stand for one character, either 1 or 3, and not for the number 13.
    QTest::newRow("set") << "*[13].mp4" << "Aula 3.MP4" << true;
    QTest::newRow("set, not in it") << "*[13].mp4" << "Aula 2.mp4" << false;
    QTest::newRow("several, second") << "*.avi; *.mkv" << "Filme.mkv" << true;
    QTest::newRow("several, none") << "*.avi; *.mkv" << "Filme.mp4" << false;
}

void TestBrowserCore::nameMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    // The mask goes through MaskPatterns first, so the filter gets the separate patterns, with
    // "*.*" already turned into "*".
    const TNameMask filter(MaskPatterns(mask));
    QCOMPARE(filter.Matches(name), matches);
    // The masks of the file list have always matched as Qt's wildcards do.
    bool wildcard = false;
    // One matching pattern is enough. The expression Qt builds is anchored at both ends, so this
    // second reading also tests the whole name, and both readings must agree with the row.
    for (const QString &pattern : MaskPatterns(mask))
        wildcard = wildcard
                   || QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                         QRegularExpression::CaseInsensitiveOption)
                          .match(name)
                          .hasMatch();
    QCOMPARE(wildcard, matches);
}

void TestBrowserCore::readFolderFiles()
{
    QTemporaryDir dir;
    // The names are created out of their sorted order, and the four bytes of content give the size
    // checked below.
    for (const char *name : {"Aula 10.mp4", "aula 2.mp3", "Aula 1.MP4", ".oculto", "LEIAME"})
        Touch(dir.filePath(QString::fromUtf8(name)), "1234");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Subpasta")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("LEIAME")), dir.filePath(QStringLiteral("Link"))));
    // A symbolic link can be made to a target that does not exist, which gives the broken link
    // that must be left out. The link above points to a real file and is listed.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nada")), dir.filePath(QStringLiteral("Quebrado"))));
    QList<TFileEntry> entries;
    QCOMPARE(ReadFolderFiles(dir.path(), entries), frOk);
    QStringList names;
    for (const TFileEntry &entry : entries)
        names << entry.Name;
    // Numbers by value, letter case ignored; no folders, hidden files or broken links.
    QCOMPARE(names, (QStringList{"Aula 1.MP4", "aula 2.mp3", "Aula 10.mp4", "LEIAME", "Link"}));
    QCOMPARE(entries.at(0).Size, 4);
    QVERIFY(entries.at(0).Modified.isValid());
    // The content "1234" is no video, so the type can only come from the name, and the upper case
    // .MP4 must still be recognised.
    QCOMPARE(entries.at(0).Type, QStringLiteral("video/mp4"));
    QCOMPARE(entries.at(1).Type, QStringLiteral("audio/mpeg"));
    QCOMPARE(entries.at(1).GenericIconName, QStringLiteral("audio-x-generic"));

    // A stale reading stops; a folder that is not there is told apart from an empty one.
    QCOMPARE(ReadFolderFiles(dir.path(), entries, [] { return true; }), frCancelled);
    QVERIFY(entries.isEmpty());
    QCOMPARE(ReadFolderFiles(dir.filePath(QStringLiteral("Nada")), entries), frMissing);
    // A path that leads to a file instead of a folder is also reported as missing.
    QCOMPARE(ReadFolderFiles(dir.filePath(QStringLiteral("LEIAME")), entries), frMissing);
    QCOMPARE(ReadFolderFiles(dir.filePath(QStringLiteral("Subpasta")), entries), frOk);
    QVERIFY(entries.isEmpty());
}

void TestBrowserCore::projectFilesByPrefix()
{
    QTemporaryDir dir;
    for (const char *name : {"Filme.avi", "Filme @ bob.mmrk", "Filme2 @ ana.mmrk", "Outro @ ana.mmrk",
                             "Filme @ ana.mmrk.jBKP", "filme @ carla.MMRK"})
        Touch(dir.filePath(QString::fromUtf8(name)));
    // The name is a prefix and letter case is ignored, so "Filme" also finds "Filme2 @ ana.mmrk"
    // and "filme @ carla.MMRK". The video and the .jBKP copy start alike but do not end in .mmrk.
    QCOMPARE(ProjectFilesFor(dir.path(), QStringLiteral("Filme")),
             (QStringList{"Filme @ bob.mmrk", "filme @ carla.MMRK", "Filme2 @ ana.mmrk"}));
    // A mark file's own base name finds itself.
    QCOMPARE(ProjectFilesFor(dir.path(), QStringLiteral("Outro @ ana")), QStringList{"Outro @ ana.mmrk"});
    // Wildcard characters in a name are plain characters.
    QVERIFY(ProjectFilesFor(dir.path(), QStringLiteral("F*")).isEmpty());
}

void TestBrowserCore::recentStoreRoundTrip()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Recent.inx"));
    {
        TManager store(file, true);
        QVERIFY(ReadRecentEntries(store).isEmpty());
        const QList<TRecentEntry> entries = {{QStringLiteral("Filmes"), QStringLiteral("/m/filmes")},
                                             {QString(), QStringLiteral("/blank")},
                                             {QStringLiteral("Aulas"), QStringLiteral("/m/aulas")},
                                             {QStringLiteral("Filmes"), QStringLiteral("/m/novos")}};
        QVERIFY(WriteRecentEntries(store, entries));
        QVERIFY(store.Save());
        // In the list in memory the first entry of a name is found, here "/m/filmes", while the
        // store keeps the later "/m/novos".
        QCOMPARE(RecentFolderFor(entries, QStringLiteral("Filmes")), QStringLiteral("/m/filmes"));
        // The lookup respects letter case, and a name that is not found gives the text "None", not
        // an empty string. Callers must compare with that text.
        QCOMPARE(RecentFolderFor(entries, QStringLiteral("filmes")), QStringLiteral("None"));
    }
    // The first manager is gone by now, so this one can only know what reached the file.
    TManager again(file, true);
    QStringList headers;
    const QList<TRecentEntry> read = ReadRecentEntries(again, &headers);
    // A repeated name keeps the place of its first entry though it takes the folder of the last,
    // so "Filmes" still comes before "Aulas".
    QCOMPARE(headers, (QStringList{"Filmes", "Aulas"}));
    // The later entry of a name wins; a blank name is never written.
    QCOMPARE(read, (QList<TRecentEntry>{{"Filmes", "/m/novos"}, {"Aulas", "/m/aulas"}}));
    QVERIFY(!again.ScriptText().contains(QStringLiteral("/blank")));

    QList<TRecentEntry> blanked = read;
    // The entry stays in the list with an empty name, so the positions of the others do not shift.
    // Lookups by the old name no longer find it.
    BlankRecentName(blanked, QStringLiteral("Filmes"));
    QCOMPARE(blanked.size(), 2);
    QVERIFY(blanked.at(0).Name.isEmpty());
    QCOMPARE(RecentFolderFor(blanked, QStringLiteral("Filmes")), QStringLiteral("None"));
}

void TestBrowserCore::recentLastEntryRemoved()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Recent.inx"));
    {
        TManager store(file, true);
        // There is no call to Save() here or after the removal below; each change must have
        // reached the file by the end of its block, since the next manager reads it from there.
        QVERIFY(WriteRecentEntries(store, {{QStringLiteral("Única"), QStringLiteral("/m")}}));
    }
    {
        TManager store(file, true);
        QCOMPARE(store.GetHeaders(kRecentSection), QStringList{"Única"});
        store.RemoveHeader(kRecentSection, QStringLiteral("Única"));
    }
    TManager store(file, true);
    // Removing the last header leaves the section itself in place, empty.
    QCOMPARE(store.GetSections().contains(kRecentSection), true);
    QVERIFY(store.GetHeaders(kRecentSection).isEmpty());
}

void TestBrowserCore::recentProjects()
{
    QTemporaryDir dir;
    const QString file = RecentProjectsFileName(dir.path());
    QVERIFY(ReadRecentProjects(file).isEmpty());
    QVERIFY(AddRecentProject(file, QStringLiteral("/m/A @ ana.mmrk")));
    QVERIFY(AddRecentProject(file, QStringLiteral("/m/B @ ana.mmrk")));
    // Adding a project again moves it to the front without a duplicate: the list goes from B, A to
    // A, B.
    QVERIFY(AddRecentProject(file, QStringLiteral("/m/A @ ana.mmrk")));
    QCOMPARE(ReadRecentProjects(file), (QStringList{"/m/A @ ana.mmrk", "/m/B @ ana.mmrk"}));
    // The loop adds P0 up to P(max+4), five more than fit. With the newest first, A, B and P0 to
    // P4 drop off the end, and the list runs from P(max+4) down to P5.
    for (int i = 0; i < kRecentProjectsMax + 5; ++i)
        QVERIFY(AddRecentProject(file, QStringLiteral("/m/P%1 @ ana.mmrk").arg(i)));
    const QStringList list = ReadRecentProjects(file);
    QCOMPARE(list.size(), kRecentProjectsMax);
    QCOMPARE(list.first(), QStringLiteral("/m/P%1 @ ana.mmrk").arg(kRecentProjectsMax + 4));
    QVERIFY(RemoveRecentProject(file, list.first()));
    QCOMPARE(ReadRecentProjects(file).first(), QStringLiteral("/m/P%1 @ ana.mmrk").arg(kRecentProjectsMax + 3));
}

// This main creates a QCoreApplication without a GUI, so code under test here must not need
// widgets or pixmaps. The icon name checked above is plain text for that reason.
QTEST_GUILESS_MAIN(TestBrowserCore)
#include "TestBrowserCore.moc"
