// A received project and its folder through the workspace offscreen, on the full player over the
// scripted media engine, with the desktop's real shell and scripted dialogs: files that are
// programs are never run from the follow-up links grid, by a note's AutoOpen or from the file
// list (a run would make a marker file); documents still reach the desktop's handler.
#include <cerrno>
#include <cstring>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/Util.h"
#include "common/uException.h"
#include "platform/uDesktopShell.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"
#include "workspace/ufrmProjetosTracking.h"

namespace {
// Receives what QDesktopServices::openUrl would hand to the desktop's handler.
class TUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl &aUrl) { Urls.append(aUrl); }
};

// The desktop's real shell installed for one test.
class TInstalledDesktopShell
{
public:
    TInstalledDesktopShell() : FPrevious(TShellService::Instance()) { TShellService::SetInstance(&FShell); }
    ~TInstalledDesktopShell() { TShellService::SetInstance(FPrevious); }

private:
    TDesktopShell FShell;
    TShellService *FPrevious;
};

constexpr qint32 kLength = 600000;
const char *const kRefusal = "é um programa e não foi aberto";

// A double-click on the row of aView that shows aIndex, as a user makes it.
void DoubleClickIndex(QAbstractItemView *aView, const QModelIndex &aIndex)
{
    aView->scrollTo(aIndex);
    const QPoint at = aView->visualRect(aIndex).center();
    QTest::mouseClick(aView->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(aView->viewport(), Qt::LeftButton, {}, at);
}
} // namespace

class TestWorkspaceTrust : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void linksGridRunsNoProgram_data();
    void linksGridRunsNoProgram();
    void autoOpenAsksForFiles_data();
    void autoOpenAsksForFiles();
    void fileListRunsNoProgram_data();
    void fileListRunsNoProgram();
    void changeOnDiskIsAsked_data();
    void changeOnDiskIsAsked();
    void liveBackupOfAnotherWindow();
    void longDescriptionKeepsTheWindowAnswering();
    void failedSaveGivesTheReason_data();
    void failedSaveGivesTheReason();

private:
    // A file of the media folder: a program that would make the marker file when run (a script
    // with "#!", executable unless told), or a document.
    QString Target(const QString &aKind, const QString &aName);
    QString Marker() const { return FMediaDir->filePath(QStringLiteral("ran.txt")); }
    // True when the marker appears within a second (a run is started detached).
    bool Ran() const;
    // The note "Nota" at 12 s with one link to aTarget, inside mark "A" of group "G", shown in the
    // follow-up while the group plays.
    void PlayNoteWithLink(const QString &aType, const QString &aTarget, bool aAutoOpen);
    bool Refused() const { return FDialogs->Texts().join(u'\n').contains(QString::fromUtf8(kRefusal)); }

    TUrlRecorder FRecorder;
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FMediaDir;
    std::unique_ptr<TInstalledDesktopShell> FShell;
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    QString FMedia;
};

void TestWorkspaceTrust::initTestCase()
{
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &FRecorder, "Open");
}

void TestWorkspaceTrust::cleanupTestCase()
{
    for (const char *scheme : {"file", "http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestWorkspaceTrust::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = std::make_unique<QTemporaryDir>();
    FShell = std::make_unique<TInstalledDesktopShell>();
    FRecorder.Urls.clear();
    SetUpWorkspaceUser(*FApp, &FEngine);
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));

    FMedia = FMediaDir->filePath(QStringLiteral("Filme.mp4"));
    QFile media(FMedia);
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("media");
    media.close();
    QVERIFY(CreateProjectFor(*FWindow, FMedia));
    FEngine->EmitLength(kLength);
    FDialogs->Shown.clear();
}

void TestWorkspaceTrust::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    TWorkspacePlayer::SetFactory({});
    FShell.reset();
    FMediaDir.reset();
    FDialogs.reset();
    FApp.reset();
}

QString TestWorkspaceTrust::Target(const QString &aKind, const QString &aName)
{
    const QString path = FMediaDir->filePath(aName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (aKind == QLatin1String("document")) {
        file.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n");
    } else if (aKind == QLatin1String("picture")) {
        file.close();
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "PNG");
        return path;
    } else {
        file.write("#!/bin/sh\necho ran > '" + QFile::encodeName(Marker()) + "'\n");
    }
    file.close();
    if (aKind == QLatin1String("script"))
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

bool TestWorkspaceTrust::Ran() const
{
    return QTest::qWaitFor([this] { return QFileInfo::exists(Marker()); }, 1000);
}

void TestWorkspaceTrust::PlayNoteWithLink(const QString &aType, const QString &aTarget, bool aAutoOpen)
{
    TMarkProject *project = FWindow->iMarkProject();
    TMark *mark = project->InsertMark(QStringLiteral("A"));
    mark->setiPointIni(10000);
    mark->setiPointFim(20000);
    TPointNote *note = project->InsertPointNote(QStringLiteral("Nota"));
    note->setiPointIni(12000);
    note->setiPointFim(12005);
    TPointNoteLink *link = note->LinkCreate(QStringLiteral("aula"));
    link->SetType(aType);
    link->setiLink(aTarget);
    link->setiAutoOpen(aAutoOpen);
    project->InsertMarkGroup(QStringLiteral("G"))->PutMarks({QStringLiteral("A")});
    FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(1);
    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    FEngine->EmitTime(12255);
    // The steps of the tracking pass are queued: let them run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------

void TestWorkspaceTrust::linksGridRunsNoProgram_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opened"); // handed to the desktop's handler
    QTest::newRow("FILE: script") << "FILE" << "script" << "curso.sh" << false;
    QTest::newRow("FILE: script named as a document") << "FILE" << "script" << "aula.pdf" << false;
    QTest::newRow("FILE: script without the executable bit") << "FILE" << "plain script" << "curso.sh" << false;
    QTest::newRow("URL: file address of a script") << "URL" << "script" << "curso.sh" << false;
    QTest::newRow("FILE: document") << "FILE" << "document" << "aula.pdf" << true;
}

void TestWorkspaceTrust::linksGridRunsNoProgram()
{
    QFETCH(QString, type);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, opened);
    const QString target = Target(kind, name);
    QVERIFY(!target.isEmpty());
    PlayNoteWithLink(type, type == QLatin1String("URL") ? QUrl::fromLocalFile(target).toString() : target, false);
    QTableView *grid = FWindow->findChild<QTableView *>(QStringLiteral("jvstrngrdAcompanhaPNLinks"));
    QVERIFY(grid);
    TGridModel *links = FWindow->AcompanhaPanel()->LinksModel();
    QCOMPARE(links->Cell(1, 1), QStringLiteral("aula"));

    FRecorder.Urls.clear();
    DoubleClickIndex(grid, grid->model()->index(0, 1)); // the title row is the view's header
    QCOMPARE(Ran(), false);
    QCOMPARE(FRecorder.Urls.contains(QUrl::fromLocalFile(target)), opened);
    QCOMPARE(Refused(), !opened);
    if (!opened) {
        // The refusal is logged and the folder is shown in the file manager.
        QCOMPARE(MyException().iLogString(), QStringLiteral("Programa não aberto - ") + target);
        QVERIFY(ReadLines(LogFileName()).join(u'\n').contains(QStringLiteral("Programa não aberto - ") + target));
        QVERIFY(FRecorder.Urls.contains(QUrl::fromLocalFile(FMediaDir->path())));
    }
}

void TestWorkspaceTrust::autoOpenAsksForFiles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::newRow("script, Yes: asked, refused") << "FILE" << "script" << true << true << false;
    QTest::newRow("script, No: asked, nothing") << "FILE" << "script" << false << true << false;
    QTest::newRow("document, No: asked, not opened") << "FILE" << "document" << false << true << false;
    QTest::newRow("document, Yes: asked, opened") << "FILE" << "document" << true << true << true;
    QTest::newRow("picture: opened without asking") << "FILE" << "picture" << false << false << true;
    QTest::newRow("web address: opened without asking") << "URL" << "web" << false << false << true;
}

void TestWorkspaceTrust::autoOpenAsksForFiles()
{
    QFETCH(QString, type);
    QFETCH(QString, kind);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    const bool web = kind == QLatin1String("web");
    const QString target = web ? QStringLiteral("https://example.org/aula")
                               : Target(kind, kind == QLatin1String("picture") ? QStringLiteral("slide.png")
                                                                               : QStringLiteral("aula.pdf"));
    const QUrl url = web ? QUrl(target) : QUrl::fromLocalFile(target);
    FDialogs->SetNextAnswer(answer);
    PlayNoteWithLink(type, target, true);
    QCOMPARE(FDialogs->Texts().join(u'\n').contains(QStringLiteral("Abrir o arquivo?")), asked);
    QCOMPARE(Ran(), false);
    QCOMPARE(FRecorder.Urls.contains(url), opened);
    QCOMPARE(Refused(), kind == QLatin1String("script") && answer);
}

void TestWorkspaceTrust::fileListRunsNoProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("handedOver"); // as "quorvel FILE" rather than a double-click
    QTest::addColumn<bool>("opened");
    QTest::newRow("script, double-click") << "script" << "curso.sh" << false << false;
    QTest::newRow("script named as a document, double-click") << "script" << "aula.pdf" << false << false;
    QTest::newRow("script, handed over") << "script" << "curso.sh" << true << false;
    QTest::newRow("document, double-click") << "document" << "aula.pdf" << false << true;
}

void TestWorkspaceTrust::fileListRunsNoProgram()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, handedOver);
    QFETCH(bool, opened);
    const QString target = Target(kind, name);
    // The file list is reached with no project open.
    FWindow->ProjectCloseSave();
    QVERIFY(!FWindow->iMarkProject());
    FDialogs->Shown.clear();
    FRecorder.Urls.clear();
    TFilesPanel *files = FWindow->FilesPanel();
    if (handedOver) {
        FWindow->OpenFileFromShell(target);
    } else {
        QVERIFY(FWindow->FolderBrowserPanel()->SetFolder(FMediaDir->path()));
        QTRY_VERIFY_WITH_TIMEOUT(files->FolderLoaded() && files->FileNames().contains(name), 30000);
        QListView *list = FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles"));
        QVERIFY(list);
        QModelIndex index;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex at = list->model()->index(row, 0, list->rootIndex());
            if (at.data().toString() == name)
                index = at;
        }
        QVERIFY(index.isValid());
        DoubleClickIndex(list, index);
    }
    QTRY_VERIFY(opened ? FRecorder.Urls.contains(QUrl::fromLocalFile(target)) : Refused());
    QCOMPARE(Ran(), false);
    QCOMPARE(FRecorder.Urls.contains(QUrl::fromLocalFile(target)), opened);
}

// ---------------------------------------------------------------------------------------------

namespace {
// What a mark file holds: its description and its marks' names.
struct TOnDisk {
    QString Text;
    QStringList Marks;
};
TOnDisk ReadProject(const QString &aFile)
{
    TMarkProject project(aFile, TMarkProject::paReadOnly);
    project.MFread();
    TOnDisk disk{project.iText().join(u'\n'), {}};
    for (int i = 0; i < project.iCountMarks(); ++i)
        disk.Marks << project.MarkAt(i)->iNome();
    return disk;
}
} // namespace

void TestWorkspaceTrust::changeOnDiskIsAsked_data()
{
    QTest::addColumn<int>("choice"); // -1: the question closed
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QStringList>("fileMarks");
    QTest::addColumn<bool>("windowKept"); // the window still holds its own change, unsaved
    QTest::addColumn<bool>("sideCopy");   // the window's version beside the file
    QTest::newRow("reload") << 0 << "" << QStringList{"Externa"} << false << false;
    QTest::newRow("keep both") << 1 << "" << QStringList{"Externa"} << false << true;
    QTest::newRow("overwrite") << 2 << "minha aula" << QStringList{} << false << false;
    QTest::newRow("closed") << -1 << "" << QStringList{"Externa"} << true << false;
}

// A mark added to the file by another program while the project is open is never saved over by
// "Salvar" without a question; each answer does what it says.
void TestWorkspaceTrust::changeOnDiskIsAsked()
{
    QFETCH(int, choice);
    QFETCH(QString, fileText);
    QFETCH(QStringList, fileMarks);
    QFETCH(bool, windowKept);
    QFETCH(bool, sideCopy);
    const QString markFile = FWindow->iMarkProject()->MarkFileName();
    // A save with nothing changed on disk asks nothing.
    auto *save = FWindow->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectSave"));
    auto *text = FWindow->findChild<QPlainTextEdit *>(QStringLiteral("mmoProjectText"));
    QVERIFY(save && text);
    FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(0);
    QVERIFY(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(FDialogs->Shown.isEmpty());

    // The window's change, then another program's.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("minha aula"));
    QVERIFY(bool(UpdateMarkProject(markFile, [](TMarkProject &aProject, QString &) {
        aProject.InsertMark(QStringLiteral("Externa"))->setiPointFim(1000);
        return true;
    })));
    FDialogs->SetNextChoice(choice);
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(FDialogs->Shown.value(0).Kind, QStringLiteral("Choose"));
    QVERIFY(FDialogs->Shown.value(0).Text.contains(QStringLiteral("foi mudado por outro programa")));
    QVERIFY(FDialogs->Shown.value(0).Text.endsWith(QStringLiteral("Recarregar\nManter os dois\nSubstituir")));

    const TOnDisk disk = ReadProject(markFile);
    QCOMPARE(disk.Text, fileText);
    QCOMPARE(disk.Marks, fileMarks);
    QVERIFY(FWindow->iMarkProject());
    if (windowKept) {
        QCOMPARE(text->toPlainText(), QStringLiteral("minha aula"));
    } else {
        // The window holds the file's version.
        QCOMPARE(FWindow->iMarkProject()->iText().join(u'\n'), fileText);
        QCOMPARE(FWindow->iMarkProject()->iCountMarks(), int(fileMarks.size()));
    }
    const QString side = FMediaDir->filePath(QStringLiteral("Filme @ ana (2).mmrk"));
    QCOMPARE(QFileInfo::exists(side), sideCopy);
    if (sideCopy) {
        const TOnDisk copy = ReadProject(side);
        QCOMPARE(copy.Text, QStringLiteral("minha aula"));
        QCOMPARE(copy.Marks, QStringList());
    }
    // What the window shows now is what a later save writes, without another question.
    FDialogs->Shown.clear();
    QTest::mouseClick(save, Qt::LeftButton);
    if (choice >= 0) {
        QVERIFY(FDialogs->Texts().filter(QStringLiteral("foi mudado por outro programa")).isEmpty());
        QCOMPARE(ReadProject(markFile).Marks, fileMarks);
    }
}

// The backup of a project another window holds open is not taken for one left by a crash.
void TestWorkspaceTrust::liveBackupOfAnotherWindow()
{
    const QString markFile = FWindow->iMarkProject()->MarkFileName();
    FWindow->ProjectSave(); // the file exists now, and with it its backup
    QVERIFY(QFileInfo::exists(markFile + QStringLiteral(".jBKP")));
    TfrmProjetos second;
    FDialogs->Shown.clear();
    QVERIFY(!second.OpenProject(markFile));
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Este projeto está aberto para edição em outra janela do Quorvel.")});
    QVERIFY(second.findChild<QWidget *>(QStringLiteral("pnlStaleBackup"))->isHidden());
}

// A description of one unbroken line of 5 MB: the window shows it and keeps answering its event
// loop. A timer probe records the longest wait of the loop from the opening (a double-click on the
// mark file) until the text is shown, painted and scrolled to its end; it must stay within 100 ms
// of the wait for the same 5 MB in lines of 100 characters, which the file's reading and its backup
// copy take on any machine.
void TestWorkspaceTrust::longDescriptionKeepsTheWindowAnswering()
{
    const QString markFile = FWindow->iMarkProject()->MarkFileName();
    auto *pages = FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"));
    auto *text = FWindow->findChild<QPlainTextEdit *>(QStringLiteral("mmoProjectText"));
    QVERIFY(pages && text);
    pages->setCurrentIndex(0);
    const auto longestWait = [&](const QString &aDescription) -> qint64 {
        FWindow->ProjectCloseSave();
        if (FWindow->iMarkProject())
            return -1;
        if (!UpdateMarkProject(markFile, [&aDescription](TMarkProject &aProject, QString &) {
                aProject.PutText({aDescription});
                if (!aProject.GetMark(QStringLiteral("A")))
                    aProject.InsertMark(QStringLiteral("A"))->setiPointFim(1000);
                return true;
            }))
            return -1;
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        QTimer probe;
        probe.setInterval(10);
        QObject::connect(&probe, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
        sinceTick.start();
        probe.start();
        bool opened = false;
        QTimer::singleShot(0, FWindow, [&] { opened = FWindow->OpenProject(markFile); });
        if (!QTest::qWaitFor([&] { return opened && text->toPlainText().remove(u'\n') == QString(aDescription).remove(u'\n'); },
                             30000))
            return -1;
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        QTest::qWait(200); // painted and scrolled meanwhile
        return longest;
    };
    QString lines;
    for (int i = 0; i < 5 * 1024 * 1024 / 100; ++i)
        lines += QStringLiteral("abcdefghij").repeated(10) + u'\n';
    lines.chop(1);
    const qint64 baseline = longestWait(lines);
    QVERIFY(baseline >= 0);
    const QString line = QStringLiteral("abcdefghij").repeated(5 * 1024 * 1024 / 10);
    const qint64 wait = longestWait(line);
    QVERIFY(wait >= 0);
    QVERIFY2(wait < baseline + 100, qPrintable(QStringLiteral("the window waited %1 ms (%2 ms for short lines)")
                                                   .arg(wait)
                                                   .arg(baseline)));
    // Saved without an edit, the description stays one line.
    auto *save = FWindow->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectSave"));
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(ReadProject(markFile).Text, line);
}

void TestWorkspaceTrust::failedSaveGivesTheReason_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk") << int(ENOSPC) << QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTest::newRow("device error") << int(EIO) << QString::fromLocal8Bit(std::strerror(EIO));
}

// "Salvar" that cannot write says why, in the system's words, and the file stays as it was.
void TestWorkspaceTrust::failedSaveGivesTheReason()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    const QString markFile = FWindow->iMarkProject()->MarkFileName();
    const QByteArray before = ReadBytes(markFile);
    auto *text = FWindow->findChild<QPlainTextEdit *>(QStringLiteral("mmoProjectText"));
    FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(0);
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("nova"));
    {
        TSaveFaultScope fault(error);
        QTest::mouseClick(FWindow->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectSave")), Qt::LeftButton);
    }
    const QString shown = FDialogs->Texts().join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("Não foi possível gravar o projeto")) && shown.contains(reason),
             qPrintable(shown));
    QCOMPARE(ReadBytes(markFile), before);
    QVERIFY(FWindow->iMarkProject());
}

QTEST_MAIN(TestWorkspaceTrust)
#include "TestWorkspaceTrust.moc"
