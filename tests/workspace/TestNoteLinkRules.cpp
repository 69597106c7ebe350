// Window-free rules of point-note links: picture folders, the kinds of dropped and typed targets,
// what desktop drops carry, the addresses a link may open, and link names.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "project/uMarks.h"
#include "workspace/core/uNoteLinkRules.h"

namespace {
// Checks the link rules as plain functions, without a window or a saved project. Each slot ending
// in _data fills a table, and Qt Test runs the slot of the same name once per row. Cases that need
// real files build them in a temporary folder that goes away when the test function returns. Touch
// writes one byte into each file, so the expected results rest on names and folder structure and
// not on file content.
void Touch(const QString &aFile)
{
    QFile f(aFile);
    // On failure QVERIFY leaves Touch alone: the failure is recorded, but the calling test runs on
    // without the file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
}

class TestNoteLinkRules : public QObject
{
    Q_OBJECT
private slots:
    void pictureFolder_data();
    void pictureFolder();
    void picturesInNameOrder();
    void kindOfPath();
    void kindOfTypedTarget_data();
    void kindOfTypedTarget();
    void droppedItems_data();
    void droppedItems();
    void openableAddresses_data();
    void openableAddresses();
    void viewProjectMedia();
    void linkNames();
};

void TestNoteLinkRules::pictureFolder_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QStringList() << false;
    QTest::newRow("only text") << QStringList{"a.txt", "b.doc"} << false;
    QTest::newRow("one jpg") << QStringList{"a.txt", "foto.jpg"} << true;
    QTest::newRow("upper case JPEG") << QStringList{"FOTO.JPEG"} << true;
    QTest::newRow("wmf") << QStringList{"desenho.wmf"} << true;
    QTest::newRow("cpx") << QStringList{"x.cpx"} << true;
    // Only the folder's own files count, so a picture one level down does not make it a slide
    // folder.
    QTest::newRow("jpg in a subfolder only") << QStringList{"sub/foto.jpg"} << false;
    // The slash at the end tells the test to make a folder, which must not pass for a picture
    // despite its name.
    QTest::newRow("jpg as folder name") << QStringList{"pasta.jpg/"} << false;
}

void TestNoteLinkRules::pictureFolder()
{
    QFETCH(QStringList, files);
    QFETCH(bool, valid);
    QTemporaryDir dir;
    for (const QString &file : files) {
        const QString path = dir.filePath(file);
        if (file.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        // A row such as "sub/foto.jpg" needs its subfolder first, because opening a file for
        // writing creates no folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        Touch(path);
    }
    QCOMPARE(IsAFolderSlideValid(dir.path()), valid);
    // The yes or no answer and the picture list must agree: a valid folder gives at least one
    // picture, an invalid one none.
    QCOMPARE(SlidePictures(dir.path()).isEmpty(), !valid);
    QVERIFY(!IsAFolderSlideValid(dir.filePath(QStringLiteral("missing"))));
}

void TestNoteLinkRules::picturesInNameOrder()
{
    QTemporaryDir dir;
    for (const char *name : {"img10.png", "img2.png", "Img1.JPG", "notes.txt", "b.gif"})
        Touch(dir.filePath(QLatin1String(name)));
    QStringList names;
    for (const QString &path : SlidePictures(dir.path()))
        names << QFileInfo(path).fileName();
    // The order ignores case, or "Img1.JPG" would come before "b.gif". Digits are compared one by
    // one, not as numbers: "img10" precedes "img2" because 1 is less than 2.
    QCOMPARE(names, (QStringList{"b.gif", "Img1.JPG", "img10.png", "img2.png"}));
    QCOMPARE(kSlidePictureMask, QStringLiteral("*.jpg;*.png;*.gif;*.bmp;*.cpx;*.jpeg;*.wmf"));
}

void TestNoteLinkRules::kindOfPath()
{
    QTemporaryDir dir;
    Touch(dir.filePath(QStringLiteral("Filme @ ana.mmrk")));
    Touch(dir.filePath(QStringLiteral("doc.pdf")));
    // A folder given as a path is pnltFolder even with no picture in it, as here. A typed target
    // is judged more strictly, see the row "folder without pictures".
    QCOMPARE(LinkKindOfPath(dir.path()), pnltFolder);
    QCOMPARE(LinkKindOfPath(dir.filePath(QStringLiteral("Filme @ ana.mmrk"))), pnltMarca);
    QCOMPARE(LinkKindOfPath(dir.filePath(QStringLiteral("doc.pdf"))), pnltFile);
    QCOMPARE(LinkKindComboIndex(pnltFile), 0);
    QCOMPARE(LinkKindComboIndex(pnltURL), 1);
    QCOMPARE(LinkKindComboIndex(pnltMarca), 2);
    QCOMPARE(LinkKindComboIndex(pnltFolder), 3);
    // An index of -1 leaves a combo box with nothing selected.
    QCOMPARE(LinkKindComboIndex(pnltNone), -1);
}

void TestNoteLinkRules::kindOfTypedTarget_data()
{
    QTest::addColumn<QString>("text"); // "$" stands for the temporary folder
    QTest::addColumn<int>("kind");
    QTest::newRow("http") << "https://example.com/a?b=1" << int(pnltURL);
    QTest::newRow("mailto") << "mailto:ana@example.com" << int(pnltURL);
    QTest::newRow("bare host") << "www.example.com" << int(pnltURL);
    QTest::newRow("picture folder") << "$/fotos" << int(pnltFolder);
    // A typed folder becomes a slide folder only if it holds a picture; otherwise it falls back to
    // pnltFile.
    QTest::newRow("folder without pictures") << "$/docs" << int(pnltFile);
    QTest::newRow("mark file") << "$/Filme @ ana.mmrk" << int(pnltMarca);
    QTest::newRow("file") << "$/docs/a.txt" << int(pnltFile);
    // The target need not exist: a path that leads nowhere still counts as a file.
    QTest::newRow("missing path") << "$/nada/x.pdf" << int(pnltFile);
    QTest::newRow("blank") << "   " << int(pnltNone);
}

void TestNoteLinkRules::kindOfTypedTarget()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("fotos")));
    QDir().mkpath(dir.filePath(QStringLiteral("docs")));
    Touch(dir.filePath(QStringLiteral("fotos/a.png")));
    Touch(dir.filePath(QStringLiteral("docs/a.txt")));
    Touch(dir.filePath(QStringLiteral("Filme @ ana.mmrk")));
    // The rows are built before the temporary folder exists, so its path is put in here. Rows
    // without "$" stay as they are.
    text.replace(u'$', dir.path());
    QCOMPARE(int(LinkKindOfTypedTarget(text)), kind);
}

void TestNoteLinkRules::droppedItems_data()
{
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("urls");
    // A file manager: file URLs, percent-encoded, CR LF separated.
    QTest::newRow("file manager")
        << QByteArray("file:///home/ana/Fotos%20de%20F%C3%A9rias\r\nfile:///home/ana/doc.txt\r\n") << QString()
        << QStringList{"/home/ana/Fotos de Férias", "/home/ana/doc.txt"} << QStringList();
    // A web browser: the address as a URI list and as text.
    QTest::newRow("web browser") << QByteArray("https://example.com/p?q=1\r\n") << "https://example.com/p?q=1"
                                 << QStringList() << QStringList{"https://example.com/p?q=1"};
    // Lines that start with # are comments in the text/uri-list format and must not turn into
    // links.
    QTest::newRow("comment in uri list") << QByteArray("# from a browser\r\nhttp://a.example/\r\n") << QString()
                                         << QStringList() << QStringList{"http://a.example/"};
    // Without a URI list the text is used, with the blanks and the line break around it removed.
    QTest::newRow("plain text address") << QByteArray() << "  http://b.example/x  \n" << QStringList()
                                        << QStringList{"http://b.example/x"};
    // Text that is an absolute path goes to Paths, and the space inside the name is kept.
    QTest::newRow("plain text path") << QByteArray() << "/tmp/a b.txt" << QStringList{"/tmp/a b.txt"}
                                     << QStringList();
}

void TestNoteLinkRules::droppedItems()
{
    QFETCH(QByteArray, uriList);
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, urls);
    QMimeData mime;
    // An empty column leaves the format out altogether, so the row stands for a drag that does not
    // offer it.
    if (!uriList.isEmpty())
        mime.setData(QStringLiteral("text/uri-list"), uriList);
    if (!text.isEmpty())
        mime.setText(text);
    const TDroppedItems items = DroppedItems(mime);
    QCOMPARE(items.Paths, paths);
    // In the "web browser" row the same address arrives in both formats and must be listed once.
    QCOMPARE(items.Urls, urls);
}

void TestNoteLinkRules::openableAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("openable");
    QTest::newRow("http") << "http://example.com" << true;
    // The scheme is compared without regard to case.
    QTest::newRow("https upper") << "HTTPS://example.com" << true;
    QTest::newRow("mailto") << "mailto:ana@example.com" << true;
    QTest::newRow("file") << "file:///home/ana/a.pdf" << true;
    QTest::newRow("no scheme") << "www.example.com" << true;
    // A well-formed scheme is not enough: this one and the two below are refused, while http,
    // https, mailto and file pass.
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    QTest::newRow("custom handler") << "steam://run/1" << false;
    QTest::newRow("blank") << "  " << false;
}

void TestNoteLinkRules::openableAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, openable);
    QCOMPARE(IsOpenableLinkAddress(address), openable);
}

void TestNoteLinkRules::viewProjectMedia()
{
    QCOMPARE(ViewProjectMediaFile(QStringLiteral("/v/Filme @ bia.mmrk"), QStringLiteral("avi")),
             QStringLiteral("/v/Filme.avi"));
    // The owner part " @ bia.mmrk" is dropped first, then ".parte" is replaced like an extension,
    // which gives "Filme.mp4".
    QCOMPARE(ViewProjectMediaFile(QStringLiteral("/v/Filme.parte @ bia.mmrk"), QStringLiteral("mp4")),
             QStringLiteral("/v/Filme.mp4"));
    QCOMPARE(ViewProjectMediaFile(QStringLiteral("/v/Sem dono.mmrk"), QStringLiteral("mp3")),
             QStringLiteral("/v/Sem dono.mp3"));
}

void TestNoteLinkRules::linkNames()
{
    TPointNote note(QStringLiteral("n"));
    TPointNoteLink *first = note.LinkCreate(QStringLiteral("Site"));
    note.LinkCreate(QStringLiteral("site (2)"));
    QCOMPARE(UniqueLinkName(note, QStringLiteral("Outro")), QStringLiteral("Outro"));
    // Names clash regardless of case: "SITE" meets "Site" and "SITE (2)" meets "site (2)", so 3 is
    // the first free number.
    QCOMPARE(UniqueLinkName(note, QStringLiteral("SITE")), QStringLiteral("SITE (3)"));
    // The link passed as third argument is left out of the comparison, so a link being edited can
    // keep its own name.
    QCOMPARE(UniqueLinkName(note, QStringLiteral("Site"), first), QStringLiteral("Site"));
    // The slash at the end is ignored, or the last part of the path would be empty.
    QCOMPARE(DefaultLinkName(QStringLiteral("/home/ana/Fotos/")), QStringLiteral("Fotos"));
    QCOMPARE(DefaultLinkName(QStringLiteral("https://example.com")), QStringLiteral("https://example.com"));
}

// This main creates no GUI application, so code tested here must not need a screen, fonts or
// widgets.
QTEST_GUILESS_MAIN(TestNoteLinkRules)
#include "TestNoteLinkRules.moc"
