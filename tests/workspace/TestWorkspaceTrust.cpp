// A received project and its folder through the workspace offscreen, on the full player over the
// scripted media engine, with the desktop's real shell and scripted dialogs: files that are
// programs are never run from the follow-up links grid, by a note's AutoOpen or from the file
// list (a run would make a marker file); documents still reach the desktop's handler.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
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
#include "common/uMyIniFile.h"
#include "common/uNativeNames.h"
#include "common/uTextFile.h"
#include "platform/uProgramUpdate.h"
#include "playback/uPlayerControl.h"
#include "shell/core/uLogins.h"
#include "workspace/core/uBrowserRules.h"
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
    void longDescriptionKeepsTheWindowAnswering();
    void smallerHoles_data();
    void smallerHoles();

private:
    // The rows of smallerHoles, one function per hole; aVariant is the row's own input.
    void RollbackStaysInTheInstallFolder(const QString &aVariant);
    void HandMadeAccountNameDoesNotLogIn(const QString &aVariant);
    void FifoIsNotRead(const QString &aVariant);
    void NameNotValidTextIsListed(const QString &aVariant);
    void NameNotValidTextInTheWalks(const QString &aVariant);
    void FolderNameNotValidTextIsNamed(const QString &aVariant);
    void RenameToDotsRefused(const QString &aVariant);
    void FailedSaveGivesTheReason(const QString &aVariant);
    void MediaErrorWithoutWindows(const QString &aVariant);
    void MediaWithoutSoundIsSaid(const QString &aVariant);
    void LiveBackupOfAnotherWindow(const QString &aVariant);
    // The file list shows the media folder; the index of aName in it (invalid when not listed).
    QModelIndex ListedFile(const QString &aName);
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
    // Names that are not valid text are out of QTemporaryDir's reach: removed by their bytes.
    for (const TInvalidName &bad : InvalidNativeNames(FMediaDir->path())) {
        const QByteArray path = QFile::encodeName(FMediaDir->path()) + '/' + bad.Native;
        QVERIFY(bad.IsDir ? ::rmdir(path.constData()) == 0 : ::unlink(path.constData()) == 0);
    }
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

QModelIndex TestWorkspaceTrust::ListedFile(const QString &aName)
{
    TFilesPanel *files = FWindow->FilesPanel();
    if (!FWindow->FolderBrowserPanel()->SetFolder(FMediaDir->path()) && files->FileNames().isEmpty())
        return {};
    if (!QTest::qWaitFor([&] { return files->FolderLoaded() && files->FileNames().contains(aName); }, 30000))
        return {};
    QListView *list = FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles"));
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
        const QModelIndex at = list->model()->index(row, 0, list->rootIndex());
        if (at.data().toString() == aName)
            return at;
    }
    return {};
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
    if (handedOver) {
        FWindow->OpenFileFromShell(target);
    } else {
        const QModelIndex index = ListedFile(name);
        QVERIFY(index.isValid());
        DoubleClickIndex(FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles")), index);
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

// ---------------------------------------------------------------------------------------------
// The smaller holes, one row each (a hole with several inputs has a row per input): what a
// hand-made file, a name, a FIFO, a full disk or a second window could do, and what the program
// does instead.

void TestWorkspaceTrust::smallerHoles_data()
{
    QTest::addColumn<QString>("hole");
    QTest::addColumn<QString>("variant");
    // The update's state file names paths outside the install folder ({V}: the victim's path).
    QTest::newRow("rollback state: absolute path") << "rollback" << "{V}";
    QTest::newRow("rollback state: climbing out") << "rollback" << "../vitima.txt";
    QTest::newRow("rollback state: climbing out inside") << "rollback" << "share/../../vitima.txt";
    // Account names that registration refuses, written into "Logins.inx" by hand.
    QTest::newRow("account name: parent folders") << "account" << "../../fora";
    QTest::newRow("account name: absolute path") << "account" << "/tmp/fora";
    QTest::newRow("account name: dot dot") << "account" << "..";
    QTest::newRow("account name: blank around") << "account" << " Rita";
    // A FIFO named as a mark file, for each kind of store command.
    QTest::newRow("FIFO .mmrk: read") << "fifo" << "store read FILE str S None K d --no-save";
    QTest::newRow("FIFO .mmrk: sections") << "fifo" << "store sections FILE";
    QTest::newRow("FIFO .mmrk: read-mult") << "fifo" << "store read-mult FILE S None M --no-save";
    QTest::newRow("FIFO .mmrk: write") << "fifo" << "store write FILE str S None K v";
    QTest::newRow("name not valid text: file list") << "badname" << "";
    QTest::newRow("name not valid text: folder browser") << "badfolder" << "";
    QTest::newRow("name not valid text: search walk") << "badwalk" << "search";
    QTest::newRow("name not valid text: check walk") << "badwalk" << "check";
    QTest::newRow("rename to ..") << "dots" << "..";
    QTest::newRow("failed save: full disk") << "save" << QString::number(ENOSPC);
    QTest::newRow("failed save: device error") << "save" << QString::number(EIO);
    QTest::newRow("media error dialog without windows") << "mediaerror" << "";
    QTest::newRow("silent media: no sound track (engine)") << "silent" << "engine";
    QTest::newRow("silent media: no sound stream (FFmpeg)") << "silent" << "media/video-noaudio.mp4";
    QTest::newRow("silent media: sound of silence (FFmpeg)") << "silent" << "media/silence.mp3";
    QTest::newRow("second instance: live .jBKP") << "livebackup" << "";
}

void TestWorkspaceTrust::smallerHoles()
{
    QFETCH(QString, hole);
    QFETCH(QString, variant);
    using TCheck = void (TestWorkspaceTrust::*)(const QString &);
    static const QHash<QString, TCheck> checks = {
        {QStringLiteral("rollback"), &TestWorkspaceTrust::RollbackStaysInTheInstallFolder},
        {QStringLiteral("account"), &TestWorkspaceTrust::HandMadeAccountNameDoesNotLogIn},
        {QStringLiteral("fifo"), &TestWorkspaceTrust::FifoIsNotRead},
        {QStringLiteral("badname"), &TestWorkspaceTrust::NameNotValidTextIsListed},
        {QStringLiteral("badwalk"), &TestWorkspaceTrust::NameNotValidTextInTheWalks},
        {QStringLiteral("badfolder"), &TestWorkspaceTrust::FolderNameNotValidTextIsNamed},
        {QStringLiteral("dots"), &TestWorkspaceTrust::RenameToDotsRefused},
        {QStringLiteral("save"), &TestWorkspaceTrust::FailedSaveGivesTheReason},
        {QStringLiteral("mediaerror"), &TestWorkspaceTrust::MediaErrorWithoutWindows},
        {QStringLiteral("silent"), &TestWorkspaceTrust::MediaWithoutSoundIsSaid},
        {QStringLiteral("livebackup"), &TestWorkspaceTrust::LiveBackupOfAnotherWindow},
    };
    QVERIFY(checks.contains(hole));
    (this->*checks.value(hole))(variant);
}

namespace {
// Makes a file by its name's bytes (no text can name it).
bool MakeFileByBytes(const QByteArray &aPath, const QByteArray &aData)
{
    const int fd = ::open(aPath.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, aData.constData(), size_t(aData.size())) == aData.size();
    return ::close(fd) == 0 && written;
}
// With QUORVEL_SCREENSHOTS set to a folder, aWindow as it is now, as aName.png there.
void Shot(QWidget *aWindow, const QString &aName)
{
    if (const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS"); !shots.isEmpty())
        aWindow->grab().save(QStringLiteral("%1/%2.png").arg(shots, aName));
}
} // namespace

// The restore at the next start leaves alone what the state file names outside the install folder.
void TestWorkspaceTrust::RollbackStaysInTheInstallFolder(const QString &aVariant)
{
    QString name = aVariant;
    QTemporaryDir base;
    const QString install = base.filePath(QStringLiteral("programa"));
    QVERIFY(QDir().mkpath(install + QStringLiteral("/share")));
    const QString victim = base.filePath(QStringLiteral("vitima.txt"));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("guardado");
    file.close();
    name.replace(QStringLiteral("{V}"), victim);
    QVERIFY(QDir().mkpath(UpdateWorkFolder()));
    TMyIniFile state(UpdateWorkFolder() + QStringLiteral("estado.ini"));
    state.WriteString(QStringLiteral("Estado"), QStringLiteral("Fase"), QStringLiteral("teste"));
    state.WriteString(QStringLiteral("Estado"), QStringLiteral("Versao"), QStringLiteral("2.0.0"));
    state.WriteString(QStringLiteral("Arquivos"), name, QStringLiteral("0"));
    QVERIFY(state.UpdateFile());
    QCOMPARE(ApplyPendingUpdate(install, QString()), TApplyResult::arRestart);
    QCOMPARE(ReadBytes(victim), QByteArray("guardado"));
    QVERIFY(ReadBytes(UpdateLogFileName()).contains("Caminho recusado"));
}

// A name that registration refuses, written into the file by hand, does not log in: it would
// make the user's folder outside the documents folder.
void TestWorkspaceTrust::HandMadeAccountNameDoesNotLogIn(const QString &aVariant)
{
    const QString &name = aVariant;
    const QString file = FApp->File(QStringLiteral("Logins.inx"));
    const QString cipher = CryptText(QStringLiteral("C"), QStringLiteral("pw"), FirstWord(name));
    QVERIFY(WriteTextFile(file, {QStringLiteral("<Section=Logins>"), QStringLiteral("<Header=") + name + u'>',
                                 QStringLiteral("<Key=Senha>"), QStringLiteral("S|") + cipher,
                                 QStringLiteral("</Key>"), QStringLiteral("</Header>"), QStringLiteral("</Section>")}));
    TLogins logins(file);
    QVERIFY(logins.IsUser(name));
    QCOMPARE(logins.CheckPassword(name, QStringLiteral("pw")), lrDamaged);
}

// A FIFO named as a mark file: the command says so at once instead of waiting for a writer.
void TestWorkspaceTrust::FifoIsNotRead(const QString &aVariant)
{
    QStringList args = aVariant.split(u' ');
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (QString &a : args)
        a = a == QLatin1String("FILE") ? fifo : a;
    const TCliRun r = RunCliTool(args);
    QCOMPARE(r.Code, 1);
    QVERIFY2(r.Err.contains(QStringLiteral("not a file")), qPrintable(r.Err));
}

// A file whose name is not valid text (made by its bytes, as another system leaves it) is listed
// with a sign, is not opened under another name, and "Renomear" gives it a name by its bytes.
void TestWorkspaceTrust::NameNotValidTextIsListed(const QString &)
{
    FWindow->ProjectCloseSave();
    QVERIFY(!FWindow->iMarkProject());
    const QByteArray bad = QFile::encodeName(FMediaDir->path()) + "/Aula\xe9 1.mp4";
    QVERIFY(MakeFileByBytes(bad, "media"));
    const QString shown = QStringLiteral("Aula\uFFFD 1.mp4");
    const QModelIndex index = ListedFile(shown);
    QVERIFY(index.isValid());
    const QString tip = index.data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("não é um texto válido")) && tip.contains(QStringLiteral("Aula\\xE9 1.mp4")),
             qPrintable(tip));
    const QIcon sign = index.data(Qt::DecorationRole).value<QIcon>();
    QCOMPARE(sign.pixmap(16, 16).toImage(),
             QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16).toImage());
    Shot(FWindow, QStringLiteral("file-list-name-not-text"));

    // Opened: refused with the reason, nothing played, no project named after the wrong name.
    auto *list = FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles"));
    FEngine->Calls.clear();
    FDialogs->Shown.clear();
    DoubleClickIndex(list, index);
    QTRY_COMPARE(FDialogs->Shown.size(), 1);
    const QString told = FDialogs->Shown.first().Text;
    QVERIFY2(told.contains(QStringLiteral("Aula\\xE9 1.mp4")) && told.contains(QStringLiteral("Renomear")), qPrintable(told));
    QVERIFY(FEngine->Calls.filter(QStringLiteral("Play")).isEmpty());
    QVERIFY(!FWindow->iMarkProject());

    // "Renomear" with a name typed: the file gets it, found by its bytes.
    auto *edit = FWindow->findChild<QLineEdit *>(QStringLiteral("edtFileName"));
    auto *rename = FWindow->findChild<QPushButton *>(QStringLiteral("btnRenameFile"));
    QVERIFY(edit && rename && rename->isEnabled());
    QCOMPARE(edit->text(), shown);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Aula 1"));
    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(rename, Qt::LeftButton);
    QVERIFY2(FDialogs->Shown.last().Text.contains(QStringLiteral("Aula\\xE9 1.mp4")), qPrintable(FDialogs->Shown.last().Text));
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(QStringLiteral("Aula 1.mp4"))));
    QCOMPARE(::access(bad.constData(), F_OK), -1);
    TFilesPanel *files = FWindow->FilesPanel();
    QTRY_VERIFY(files->FileNames().contains(QStringLiteral("Aula 1.mp4")) && !files->FileNames().contains(shown));
}

// A folder whose name is not valid text cannot be in the folder tree: the browser names it under
// the tree, and the label goes with a folder that has none.
void TestWorkspaceTrust::FolderNameNotValidTextIsNamed(const QString &)
{
    const QByteArray root = QFile::encodeName(FMediaDir->path());
    QCOMPARE(::mkdir((root + "/Curso\xff").constData(), 0700), 0);
    auto *label = FWindow->findChild<QLabel *>(QStringLiteral("lblPastasInvalidas"));
    QVERIFY(label);
    QVERIFY(ListedFile(QStringLiteral("Filme.mp4")).isValid());
    QTRY_VERIFY(label->isVisible());
    // Its lines all in view, however narrow the pane.
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    Shot(FWindow, QStringLiteral("folder-tree-name-not-text"));
    QVERIFY2(label->text().contains(QStringLiteral("Curso\\xFF")) && label->text().contains(QStringLiteral("não é um texto válido")),
             qPrintable(label->text()));
    QTemporaryDir other;
    QVERIFY(FWindow->FolderBrowserPanel()->SetFolder(other.path()));
    QTRY_VERIFY(FWindow->FilesPanel()->FolderLoaded());
    QVERIFY(label->isHidden());
}

// quorvel-cli's walks name what they cannot read, with the bytes escaped.
void TestWorkspaceTrust::NameNotValidTextInTheWalks(const QString &aVariant)
{
    const QByteArray root = QFile::encodeName(FMediaDir->path());
    QVERIFY(MakeFileByBytes(root + "/Aula\xe9 @ ana.mmrk", "x"));
    QCOMPARE(::mkdir((root + "/Curso\xff").constData(), 0700), 0);
    const QStringList args = aVariant == QLatin1String("search")
                                 ? QStringList{QStringLiteral("search"), FMediaDir->path(), QStringLiteral("palavra")}
                                 : QStringList{QStringLiteral("project"), QStringLiteral("check"), FMediaDir->path()};
    const TCliRun r = RunCliTool(args);
    QVERIFY2(r.Code >= 0, qPrintable(r.Err));
    const QString said = QString::fromUtf8(r.Out) + r.Err;
    QVERIFY2(said.contains(FMediaDir->filePath(QStringLiteral("Aula\\xE9 @ ana.mmrk")))
                 && said.contains(FMediaDir->filePath(QStringLiteral("Curso\\xFF"))),
             qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("não é um texto válido")));
}

// ".." typed as the new name: a hidden "...avi" would leave the list.
void TestWorkspaceTrust::RenameToDotsRefused(const QString &aVariant)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("Filme.parte2.avi"));
    QVERIFY(WriteTextFile(a, {QStringLiteral("x")}));
    QString why;
    QCOMPARE(RenameFileNoOverwrite(a, RenameTarget(dir.path() + u'/', QStringLiteral("avi"), aVariant), &why),
             rrInvalidName);
    QVERIFY(why.contains(QStringLiteral("não pode começar")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("...avi"))));
}

// "Salvar" that cannot write says why, in the system's words, and the file stays as it was.
void TestWorkspaceTrust::FailedSaveGivesTheReason(const QString &aVariant)
{
    const int error = aVariant.toInt();
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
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

// Without windows (QUORVEL_DIALOGS=stderr) a video that does not play is told through the dialog
// service and nothing stays on screen waiting for a click.
void TestWorkspaceTrust::MediaErrorWithoutWindows(const QString &)
{
    FWindow->ProjectCloseSave();
    const QString bad = FMediaDir->filePath(QStringLiteral("bad.mp4"));
    QVERIFY(WriteTextFile(bad, {QStringLiteral("x")}));
    FEngine->FailingFiles << bad;
    FDialogs->Windowless = true;
    FDialogs->Shown.clear();
    const QModelIndex index = ListedFile(QStringLiteral("bad.mp4"));
    QVERIFY(index.isValid());
    DoubleClickIndex(FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles")), index);
    QTRY_COMPARE(FDialogs->Shown.size(), 1);
    QCOMPARE(FDialogs->Shown[0].Caption, QStringLiteral("Erro na execução da mídia"));
    QVERIFY(FDialogs->Shown[0].Text.contains(QStringLiteral("Não foi possivel executar a mídia selecionada.")));
    QCOMPARE(FDialogs->Shown[0].Icon, TDialogService::diError);
    QVERIFY(!QApplication::activeModalWidget());
}

// A media file with nothing to hear says so once, beside its name, without a dialog: the
// engine's sound tracks once it plays ("engine"), or FFmpeg's look at the file (a fixture).
void TestWorkspaceTrust::MediaWithoutSoundIsSaid(const QString &aVariant)
{
    FWindow->ProjectCloseSave();
    TPlayerControl::SetWaitUnitMs(5);
    const auto restoreWait = qScopeGuard([] { TPlayerControl::SetWaitUnitMs(1000); });
    QString name = QStringLiteral("Filme.mp4"); // "media": FFmpeg cannot tell anything of it
    QString expected = QStringLiteral("A mídia não tem som");
    if (aVariant == QLatin1String("engine")) {
        FEngine->AudioTracks = 0;
    } else {
        name = QStringLiteral("Mudo.") + QFileInfo(aVariant).suffix();
        QVERIFY(QFile::copy(TestData(aVariant), FMediaDir->filePath(name)));
        if (aVariant.contains(QStringLiteral("silence")))
            expected = QStringLiteral("O som está em silêncio");
    }
    auto *notice = FWindow->findChild<QLabel *>(QStringLiteral("lblPlayerSom"));
    QVERIFY(notice && notice->isHidden());
    const QModelIndex index = ListedFile(name);
    QVERIFY(index.isValid());
    FDialogs->Shown.clear();
    DoubleClickIndex(FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles")), index);
    QTRY_VERIFY(FEngine->IsPaused());
    // The user starts it; it plays.
    auto *play = FWindow->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc"));
    QVERIFY(play && play->isEnabled());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(FEngine->IsPlaying());
    FEngine->EmitTime(500);
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 20000);
    QCOMPARE(notice->text(), expected);
    Shot(FWindow, QStringLiteral("player-") + QFileInfo(aVariant).baseName());
    FEngine->EmitTime(1000);
    QCOMPARE(notice->text(), expected);
    QVERIFY(FDialogs->Shown.isEmpty());
    // Another file without the fault: the notice goes.
    FEngine->AudioTracks = 1;
    QTest::mouseClick(FWindow->findChild<QPushButton *>(QStringLiteral("btnStop")), Qt::LeftButton);
    const QString other = FMediaDir->filePath(QStringLiteral("Outro.mp4"));
    QVERIFY(WriteTextFile(other, {QStringLiteral("x")}));
    const QModelIndex next = ListedFile(QStringLiteral("Outro.mp4"));
    QVERIFY(next.isValid());
    DoubleClickIndex(FWindow->findChild<QListView *>(QStringLiteral("lstFileFiles")), next);
    QTRY_VERIFY(FEngine->FileName() == other && FEngine->IsPaused());
    QVERIFY(notice->isHidden());
}

// The backup of a project another window holds open is not taken for one left by a crash.
void TestWorkspaceTrust::LiveBackupOfAnotherWindow(const QString &)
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

QTEST_MAIN(TestWorkspaceTrust)
#include "TestWorkspaceTrust.moc"
