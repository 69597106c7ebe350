// The workspace window offscreen, with the scripted media engine and dialogs: its first state,
// the project's life (create, save, close with and without saving, delete), the naming and owner
// rules, the companion files, the save keys and the destruction order.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "common/uTextFile.h"
#include "playback/uWorkspacePlayerFull.h"
#include "workspace/ufrmProjetosPlayer.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/core/uReaderProjects.h"

namespace {
// A file that cannot be opened gives an empty array, the same as an empty file, so tests that
// depend on the difference ask QFileInfo::exists as well.
QByteArray ReadAll(const QString &aFile)
{
    QFile f(aFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the file or cuts an existing one to aData. The data reaches the disk when f is destroyed
// on return, so callers can read it at once. A failed QVERIFY leaves only this function; the
// calling test goes on.
void Touch(const QString &aFile, const QByteArray &aData = "x")
{
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(aData);
}
}

class TestWorkspace : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newWindow();
    void clearControls();
    void createSaveTwice();
    void closeNoSaveRestoresBackup();
    void closeNoSaveEmptyDeletes();
    void deleteNoAndYes();
    void ownerAndConsistency_data();
    void ownerAndConsistency();
    void inUseMarker();
    void staleBackup_data();
    void staleBackup();
    void hotKeyOnlyWhileSaveEnabled();
    void destroySavesBeforeOptions();
    void closingWindowSaves();
    void mediaMissing();
    void saveFailsKeepsBackup();
    void readerLeftoversRemovedAfterTelling();

private:
    TfrmProjetos *NewWindow();
    // A media file in the temporary folder and its mark file for "ana".
    QString Media(const QString &aName = QStringLiteral("Filme.avi"));
    // Chooses aMedia as the file list would for a media file without project, then creates it.
    bool Create(const QString &aMedia);
    QPushButton *Button(const char *aName) { return FWindow->findChild<QPushButton *>(QLatin1String(aName)); }
    TGridRowsModel *Grid(const char *aName)
    {
        auto *view = FWindow->findChild<QTableView *>(QLatin1String(aName));
        return view ? qobject_cast<TGridRowsModel *>(view->model()) : nullptr;
    }

    // Must outlive FWindow, because the window writes ConfigMark.ini into this folder while it is
    // being destroyed.
    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    QTemporaryDir *FMediaDir = nullptr;
    // Set by the player factory, so it points to the engine of the player made last. The engine is
    // handed to that player and is not deleted here.
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    // One entry per caption change as "session|old|new", for example "Principal|Projetos|Filme".
    QStringList FCaptions;
};

void TestWorkspace::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = new QTemporaryDir;
    LoggedUser() = QStringLiteral("ana");
    TWorkspaceHost &host = TWorkspaceHost::Instance();
    UserFolder() = FApp->Path() + QStringLiteral("ana");
    FCaptions.clear();
    host.ChangeButtonCaption = [this](const QString &aSession, const QString &aOld, const QString &aNew,
                                      const QString &) { FCaptions << aSession + u'|' + aOld + u'|' + aNew; };
    TWorkspacePlayer::SetFactory([this](QWidget *aParent) -> TWorkspacePlayer * {
        FEngine = new TFakeMediaEngine;
        return new TWorkspacePlayerFull(FEngine, nullptr, NewWorkspacePlayerHost(aParent), aParent);
    });
    FWindow = NewWindow();
}

void TestWorkspace::cleanup()
{
    // The window goes first: its destructor saves an open project into the media folder and the
    // options into the application folder, so both folders must still exist.
    delete FWindow;
    FWindow = nullptr;
    delete FMediaDir;
    FMediaDir = nullptr;
    // The factory's lambda captures this test object, so it is taken out once the window that used
    // it is gone.
    TWorkspacePlayer::SetFactory({});
    FDialogs.reset();
    FApp.reset();
}

TfrmProjetos *TestWorkspace::NewWindow()
{
    auto *w = new TfrmProjetos;
    w->resize(1280, 800);
    return w;
}

// aName may contain a subfolder, as in "a@b/Filme.avi", but that folder must already exist, since
// opening a file does not create it.
QString TestWorkspace::Media(const QString &aName)
{
    const QString path = FMediaDir->filePath(aName);
    // An existing media file keeps its content, so a test may ask for the same name again.
    if (!QFileInfo::exists(path))
        Touch(path, "media");
    return path;
}

bool TestWorkspace::Create(const QString &aMedia)
{
    const QFileInfo info(aMedia);
    // For Filme.avi the window gets the folder, "Filme @ ana.mmrk" without its path and "avi"
    // without the dot.
    FWindow->SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(aMedia, LoggedUser())).fileName(),
                                  info.suffix());
    FWindow->SetChosenFile(aMedia);
    // Switches the buttons to the state in which Create can be pressed. Without it the button
    // stays disabled, as in a new window, and click() on a disabled button does nothing.
    FWindow->ProjectButtons(QStringLiteral("Create"));
    QPushButton *create = Button("btnadvglassProjectCreate");
    if (!create || !create->isEnabled())
        return false;
    create->click();
    // The click is handled before click() returns, so an open project here means that the creation
    // succeeded.
    return FWindow->iMarkProject() != nullptr;
}

void TestWorkspace::newWindow()
{
    for (const char *name : {"btnadvglassProjectCreate", "btnadvglassProjectSave", "btnadvglassProjectCloseSave",
                             "btnadvglassProjectCloseNoSave", "btnadvglassProjectDel", "btnMarkAdd", "btnMarkDel",
                             "btnPointNoteAdd", "btnPointNoteDel", "btnPointNoteLinkIns"}) {
        QVERIFY2(Button(name), name);
        QVERIFY2(!Button(name)->isEnabled(), name);
    }
    QVERIFY(Button("btnMarkNew")->isEnabled());
    QVERIFY(Button("btnPointNoteNew")->isEnabled());
    QVERIFY(Button("btn3")->isEnabled());
    QVERIFY(Button("btnPointNoteClear")->isEnabled());

    const QList<QPair<const char *, QStringList>> grids = {
        {"jvstrngrdProjectNames", {"Nome do Projeto"}},
        {"jvstrngrdMarkGroupGroups", {"Status", "Default", "Nome do Grupo"}},
        {"jvstrngrdMarkMarks", {"Status", "Track", "Nome", "Pos INI", "Pos Fim", "Time INI", "Time Fim", "Duração", ""}},
        {"jvstrngrdMarkGroupItens", {"Nome da marca"}},
        {"jvstrngrdPointNoteLinks", {"Status", "AutoOpen", "Tipo", "Nome para exibição", "Link", "Marca"}},
        {"jvstrngrdPointNoteALL", {"Status", "Nome para exibição", "Pos INI", "Pos Fim", "Time INI", "Time Fim"}},
        {"jvstrngrdAcompanhaPNLinks", {"AutoOpen", "Link"}},
        {"jvstrngrdAcompanhaMark", {"Nome da marca"}}};
    for (const auto &[name, titles] : grids) {
        TGridRowsModel *grid = Grid(name);
        QVERIFY2(grid, name);
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(grid->Row(0), titles);
    }
    QCOMPARE(FWindow->iStatus().Byte(), quint8(0));
    QCOMPARE(FWindow->iStatusProject(), TStatusMMrk{mmrkNone});
    QCOMPARE(FWindow->iStatusMark(), TStatusMMrk{mmrkNone});
    QCOMPARE(FWindow->iStatusPointNote(), TStatusMMrk{mmrkNone});
    for (const char *tabs : {"pgcBrowser", "pgcEdit", "pgcMarcasEGrupos", "pgcPointNote", "pgcConfig"})
        QCOMPARE(FWindow->findChild<QTabWidget *>(QLatin1String(tabs))->currentIndex(), 0);
    QCOMPARE(FWindow->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->tabText(2),
             QStringLiteral("Marcas de trechos do projeto"));
    // Offscreen there is no X server to take the key: the window says so and goes on.
    QVERIFY(!FWindow->HotKeyRegistered());
    QVERIFY(FDialogs->Texts().contains(QStringLiteral("Erro ao programar Ctrl+Alt+F12")));
}

void TestWorkspace::clearControls()
{
    auto *found = qobject_cast<TGridModel *>(Grid("jvstrngrdProjectNames"));
    QVERIFY(found);
    found->AppendRow({QStringLiteral("Filme @ ana.mmrk")});
    auto *ext = FWindow->findChild<QLabel *>(QStringLiteral("lblProjectMidiaExt"));
    ext->setText(QStringLiteral("avi"));
    FWindow->ClearControls(QStringLiteral("ProjectAll"));
    QCOMPARE(ext->text(), QStringLiteral(".EXT"));
    QCOMPARE(found->RowCount(), 3); // the found projects stay
    FWindow->ClearControls(QStringLiteral("projectgrid"));
    QCOMPARE(found->RowCount(), 2);

    auto *name = FWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName"));
    auto *ini = FWindow->findChild<QLabel *>(QStringLiteral("lblTrackMarkInicio"));
    name->setText(QStringLiteral("m"));
    ini->setText(QStringLiteral("00:01:00"));
    // A project with one mark, which the marks grid shows.
    const QTemporaryDir dir;
    FWindow->Open().SetProject(std::make_unique<TMarkProject>(dir.filePath(QStringLiteral("Filme @ ana.mmrk")),
                                                              TMarkProject::paExplicitSave));
    QVERIFY(FWindow->Open().InsertMark(QStringLiteral("m")));
    FWindow->ClearControls(QStringLiteral("Mark")); // "deixar trecho anterior marcado" is on
    QVERIFY(name->text().isEmpty());
    QCOMPARE(ini->text(), QStringLiteral("00:01:00"));
    QCOMPARE(Grid("jvstrngrdMarkMarks")->RowCount(), 3);
    FWindow->findChild<QCheckBox *>(QStringLiteral("chkMarkTrechoAnterior"))->setChecked(false);
    FWindow->ClearControls(QStringLiteral("MarkAll"));
    QCOMPARE(ini->text(), QStringLiteral("00:00:00"));
    QCOMPARE(Grid("jvstrngrdMarkMarks")->RowCount(), 2);
    FWindow->Open().SetProject(nullptr);
}

void TestWorkspace::createSaveTwice()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    QVERIFY(QFileInfo::exists(mark));
    // The backup exists from the moment the project is created, not only after the first save.
    QVERIFY(QFileInfo::exists(BackupFileName(mark)));
    QVERIFY(FWindow->iStatusProject().Has(mmrkAberto));
    QVERIFY(Button("btnadvglassProjectSave")->isEnabled());
    QVERIFY(!Button("btnadvglassProjectDel")->isEnabled()); // mode "New"
    QVERIFY(FEngine->Calls.contains(QStringLiteral("Play ") + media));
    QVERIFY(FCaptions.contains(QStringLiteral("Principal|Projetos|Filme")));

    // The mark lives only in memory until a save writes it to the mark file.
    FWindow->iMarkProject()->InsertMark(QStringLiteral("Abertura"))->setiPointFim(1000);
    Button("btnadvglassProjectSave")->click();
    // The second click works only if the first save left the project open again with Save enabled.
    // It must also cope with the backup that the first one renewed.
    Button("btnadvglassProjectSave")->click();
    QVERIFY(FWindow->iMarkProject());
    QDir dir(FMediaDir->path());
    QCOMPARE(dir.entryList({QStringLiteral("*.jBKP")}, QDir::Files).size(), 1);
    // Each save ends with a fresh backup, so both files hold the same bytes: the state that
    // closing without saving would return to.
    QCOMPARE(ReadAll(BackupFileName(mark)), ReadAll(mark));
    // The title row, the one mark "Abertura" and the empty last row. Saving twice must not list
    // the mark twice.
    QCOMPARE(Grid("jvstrngrdMarkMarks")->RowCount(), 3);
    QVERIFY(FWindow->iStatusMark().Has(mmrkFechado) || FWindow->iStatusMark().Has(mmrkAberto));
    QVERIFY(FDialogs->Texts().filter(QStringLiteral("gravar")).isEmpty());
}

void TestWorkspace::closeNoSaveRestoresBackup()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    // Moves the point of return: from here on the backup contains mark A, so closing without
    // saving goes back to A and not to the empty project.
    QVERIFY(FWindow->ProjectSave());
    const QByteArray opened = ReadAll(mark);
    QCOMPARE(ReadAll(BackupFileName(mark)), opened);
    FWindow->iMarkProject()->InsertMark(QStringLiteral("B"));
    FWindow->iMarkProject()->InsertPointNote(QStringLiteral("N"));
    // MFWrite changes the mark file without renewing the backup. The file now holds A, B and N,
    // the backup only A, so the check below can tell a real restore from a file that was never
    // changed.
    FWindow->iMarkProject()->MFWrite(); // written behind the window's back
    QVERIFY(ReadAll(mark) != opened);
    Button("btnadvglassProjectCloseNoSave")->click();
    QVERIFY(!FWindow->iMarkProject());
    QCOMPARE(ReadAll(mark), opened);
    // Once restored, the backup has to go, because a backup that is left over blocks the next
    // opening (see staleBackup()).
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    QVERIFY(FWindow->iStatusProject().Has(mmrkFechado));
    QVERIFY(!Button("btnadvglassProjectSave")->isEnabled());
}

void TestWorkspace::closeNoSaveEmptyDeletes()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    // Only the project in memory gets this mark. The file on disk is still the one written at
    // creation, so closing without saving removes it together with its backup instead of restoring
    // an empty project.
    FWindow->iMarkProject()->InsertMark(QStringLiteral("not kept"));
    Button("btnadvglassProjectCloseNoSave")->click();
    QVERIFY(!QFileInfo::exists(mark));
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
}

void TestWorkspace::deleteNoAndYes()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    // Delete is disabled in a project just created. The save reopens it, and only then can the
    // button be pressed.
    QVERIFY(FWindow->ProjectSave()); // reopened: mode "Edit"
    QVERIFY(Button("btnadvglassProjectDel")->isEnabled());
    const QByteArray before = ReadAll(mark);
    // The answer has to be set before the click, because the question is asked and answered inside
    // it.
    FDialogs->SetNextAnswer(false);
    Button("btnadvglassProjectDel")->click();
    QVERIFY(FDialogs->Texts().contains(QStringLiteral("Tem certeza que deseja apagar o projeto?")));
    QVERIFY(FWindow->iMarkProject());
    // Refusing leaves the project open and the file unchanged byte for byte.
    QCOMPARE(ReadAll(mark), before);
    FDialogs->SetNextAnswer(true);
    Button("btnadvglassProjectDel")->click();
    QVERIFY(!FWindow->iMarkProject());
    QVERIFY(!QFileInfo::exists(mark));
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    // Create is disabled too: after a deletion no file counts as chosen, so a new project needs a
    // new choice first.
    for (const char *name : {"btnadvglassProjectCreate", "btnadvglassProjectSave", "btnadvglassProjectCloseSave",
                             "btnadvglassProjectCloseNoSave", "btnadvglassProjectDel"})
        QVERIFY2(!Button(name)->isEnabled(), name);
}

// Each row gives a folder below the media folder, a mark file name and the one message expected.
// The first two rows break the owner rule, the last two the form of the path: a second @ in it, or
// more than one dot after the @.
void TestWorkspace::ownerAndConsistency_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("markName");
    QTest::addColumn<QString>("message");
    QTest::newRow("letter case of the owner") << "" << "Filme @ Ana.mmrk"
                                              << "Este arquivo não pertence ao usuário logado.";
    QTest::newRow("other owner") << "" << "Filme @ bia.mmrk" << "Este arquivo não pertence ao usuário logado.";
    QTest::newRow("folder with @") << "a@b" << "Filme @ ana.mmrk" << "Inconsistencia encontrada no nome do projeto.";
    QTest::newRow("two dots after @") << "" << "Filme @ ana.v2.mmrk"
                                      << "Inconsistencia encontrada no nome do projeto.";
}

void TestWorkspace::ownerAndConsistency()
{
    QFETCH(QString, folder);
    QFETCH(QString, markName);
    QFETCH(QString, message);
    QDir(FMediaDir->path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString path = QDir(FMediaDir->filePath(folder)).filePath(markName);
    // An empty file is enough, since these paths must be refused because of their names.
    Touch(path, "");
    // The media file is put beside the mark file so that a missing media file cannot be the reason
    // for the refusal.
    Media(folder.isEmpty() ? QStringLiteral("Filme.avi") : folder + QStringLiteral("/Filme.avi"));
    // Building the window has already recorded the hot key message, which would spoil the exact
    // comparison below.
    FDialogs->Shown.clear();
    QVERIFY(!FWindow->OpenProject(path));
    QCOMPARE(FDialogs->Texts(), QStringList{message});
    QVERIFY(!FWindow->iMarkProject());
    // The refusal must come before a backup is made, otherwise a foreign file would get a
    // companion.
    QVERIFY(!QFileInfo::exists(BackupFileName(path)));
}

void TestWorkspace::inUseMarker()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    // The project is saved and closed first, so that the marker made next is the only thing that
    // can stop the opening.
    FWindow->ProjectCloseSave();
    Touch(InUseMarkerName(mark, 1));
    FDialogs->Shown.clear();
    QVERIFY(!FWindow->OpenProject(mark));
    QCOMPARE(FDialogs->Texts(), QStringList{QStringLiteral("Este arquivo está sendo usado por outro programa.")});
    // The marker alone decides: once it is gone the same file opens, with nothing else changed.
    QFile::remove(InUseMarkerName(mark, 1));
    QVERIFY(FWindow->OpenProject(mark));
    QVERIFY(FWindow->iStatusProject().Has(mmrkAberto)); // it has a mark
    QCOMPARE(Grid("jvstrngrdMarkMarks")->Cell(2, 1), QStringLiteral("A"));
}

void TestWorkspace::staleBackup_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("restore") << true;
    QTest::newRow("discard") << false;
}

void TestWorkspace::staleBackup()
{
    QFETCH(bool, restore);
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    FWindow->ProjectCloseSave();
    const QByteArray current = ReadAll(mark);
    const QByteArray old = current + "\r\n[Extra]\r\n";
    Touch(BackupFileName(mark), old); // left behind by a run that ended abnormally
    FDialogs->Shown.clear();
    QVERIFY(!FWindow->OpenProject(mark));
    QVERIFY(FDialogs->Texts().isEmpty()); // not opened, no message box
    QVERIFY(!FWindow->findChild<QWidget *>(QStringLiteral("pnlStaleBackup"))->isHidden());

    // No leaves everything as it is.
    FDialogs->SetNextAnswer(false);
    QVERIFY(restore ? !FWindow->RestoreStaleBackup(mark) : !FWindow->DiscardStaleBackup(mark));
    QVERIFY(QFileInfo::exists(BackupFileName(mark)));
    FDialogs->SetNextAnswer(true);
    QPushButton *button = restore ? Button("btnStaleBackupRestore") : Button("btnStaleBackupDiscard");
    button->click();
    QCOMPARE(ReadAll(mark), restore ? old : current);
    QVERIFY(FWindow->findChild<QWidget *>(QStringLiteral("pnlStaleBackup"))->isHidden());
    // Either answer opens the project, with a fresh backup of what the file holds now.
    QVERIFY(FWindow->iMarkProject());
    QCOMPARE(ReadAll(BackupFileName(mark)), ReadAll(mark));
}

void TestWorkspace::hotKeyOnlyWhileSaveEnabled()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    FWindow->show();
    // Key events reach a shortcut only in a shown, active window, which the other tests mostly do
    // without.
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    // Without a project "Salvar" is disabled: the keys do nothing.
    FWindow->activateWindow();
    FWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->setFocus();
    QTest::keyClick(FWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName")), Qt::Key_S, Qt::ControlModifier);
    // Called directly because the system-wide key could not be registered offscreen. It has to
    // respect the disabled Save button just as Ctrl+S does.
    FWindow->HotKeySave();
    QVERIFY(!QFileInfo::exists(mark));

    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("por tecla"));
    // Shows that inserting the mark wrote nothing, so the text found below can only come from the
    // key.
    QVERIFY(!ReadAll(mark).contains("por tecla"));
    QTest::keyClick(FWindow->findChild<QLineEdit *>(QStringLiteral("edtMarkName")), Qt::Key_S, Qt::ControlModifier);
    // Repeats the check while events are processed, so a save that runs a little after the key
    // press still counts.
    QTRY_VERIFY(ReadAll(mark).contains("por tecla"));
}

void TestWorkspace::destroySavesBeforeOptions()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("ao fechar"));
    const QString ini = FApp->File(QStringLiteral("ConfigMark.ini"));
    QVERIFY(!QFileInfo::exists(ini));
    // The volume kept is the one the player's volume control shows (the sound server's).
    const int volume = FWindow->Player()->Volume();
    delete FWindow;
    FWindow = nullptr;
    QVERIFY(ReadAll(mark).contains("ao fechar"));
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    QVERIFY(QFileInfo::exists(ini));
    QVERIFY(QFileInfo(mark).lastModified() <= QFileInfo(ini).lastModified());
    const QStringList lines = QString::fromLatin1(ReadAll(ini)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"[Config]", "ArquivoPlayerTocar=0", "PlayerExpandVideo=0", "ArquivoFindFile=1",
                                 "ProjectAutoOpen=0", "ProjectSaveAlways=1", "MarkTrechoAnterior=1",
                                 "PointNoteTrechoAnterior=1", QStringLiteral("Volume=%1").arg(volume),
                                 "WaitSetToResolve=1"}));
    // Read back at the next creation.
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Config]\r\nArquivoPlayerTocar=2\r\nProjectAutoOpen=1\r\nWaitSetToResolve=4\r\n");
    f.close();
    FWindow = NewWindow();
    QVERIFY(FWindow->findChild<QCheckBox *>(QStringLiteral("chkProjectAutoOpen"))->isChecked());
    QVERIFY(FWindow->findChild<QCheckBox *>(QStringLiteral("chkProjectSaveAlways"))->isChecked());
}

void TestWorkspace::closingWindowSaves()
{
    // The main window's close sequence (also on a termination signal or a removed session
    // button) closes the workspace before anything else is freed.
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("ao sair"));
    FWindow->show();
    // close() returns true only if the window accepts being closed. The window object lives on, so
    // its state can still be asked below.
    QVERIFY(FWindow->close());
    QVERIFY(!FWindow->iMarkProject());
    // Each mark has an entry in the file named "Mark@" plus the name of the mark.
    QVERIFY(ReadAll(mark).contains("Mark@ao sair"));
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    QVERIFY(FWindow->iStatusProject().Has(mmrkFechado));
}

void TestWorkspace::mediaMissing()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    // Puts mark A on disk while the media file still exists, so the later check can show that the
    // failed save lost nothing.
    QVERIFY(FWindow->ProjectSave());
    QFile::remove(media); // deleted while the project is open
    FDialogs->Shown.clear();
    // Unlike a failed write (see saveFailsKeepsBackup()), a missing media file ends with the
    // project closed, its backup removed and Save disabled. The mark file itself stays.
    QVERIFY(!FWindow->ProjectSave());
    QVERIFY(FDialogs->Texts().contains(QStringLiteral("Arquivo de mídia correspondente não encontrado.")));
    QVERIFY(!FWindow->iMarkProject());
    QVERIFY(ReadAll(mark).contains("Mark@A"));
    QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    QVERIFY(!Button("btnadvglassProjectSave")->isEnabled());
    QVERIFY(FWindow->iStatusProject().Has(mmrkFechado));
}

void TestWorkspace::saveFailsKeepsBackup()
{
    const QString media = Media();
    const QString mark = MarkFileNameFor(media, QStringLiteral("ana"));
    QVERIFY(Create(media));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("A"));
    QVERIFY(FWindow->ProjectSave());
    const QByteArray saved = ReadAll(mark);
    // The mark file's place is taken by a folder: no save can replace it (as with a full disk,
    // the write fails after the project was changed).
    const QString aside = mark + QStringLiteral(".aside");
    QVERIFY(QFile::rename(mark, aside));
    // A folder with the mark file's name lets the write fail on every system without needing a
    // full disk or changed rights.
    QVERIFY(QDir().mkdir(mark));
    FWindow->iMarkProject()->InsertMark(QStringLiteral("B"));
    FDialogs->Shown.clear();
    QVERIFY(!FWindow->ProjectSave());
    // Only part of the text is compared, so the message may carry further details.
    QVERIFY(!FDialogs->Texts().filter(QStringLiteral("Não foi possível gravar o projeto")).isEmpty());
    QVERIFY(FWindow->iMarkProject()); // still open, nothing lost
    QVERIFY(Button("btnadvglassProjectSave")->isEnabled());
    // The backup still holds the state with A alone. It must not be renewed before a write has
    // succeeded.
    QCOMPARE(ReadAll(BackupFileName(mark)), saved); // the backup stays
    // rmdir() removes only an empty folder, so this also shows that the failed save left nothing
    // inside it.
    QVERIFY(QDir().rmdir(mark));
    QVERIFY(QFile::rename(aside, mark));
    // The same open project is saved once the obstacle is gone, and B, added before the failure,
    // reaches the file.
    QVERIFY(FWindow->ProjectSave());
    QVERIFY(ReadAll(mark).contains("Mark@B"));
    QCOMPARE(QDir(FMediaDir->path()).entryList({QStringLiteral("*.jBKP")}, QDir::Files).size(), 1);
}

// Working copies on record from a reader of a killed run: the next workspace says so, then
// removes them; the project itself stays as it was.
void TestWorkspace::readerLeftoversRemovedAfterTelling()
{
    const QString markFile = MarkFileNameFor(Media(), QStringLiteral("ana"));
    QVERIFY(WriteTextFile(markFile, {QStringLiteral("<Section=Brivo.Advertise>")}));
    // The names follow the backup and in-use marker rules, so copies left lying there would block
    // the opening of the project.
    const QStringList copies{markFile + QStringLiteral(".jBKP"), markFile + QStringLiteral(".jv001")};
    for (const QString &copy : copies)
        QVERIFY(QFile::copy(markFile, copy));
    // Written after init() has built its window, so that window has not seen the record. The next
    // one finds it while it is being built.
    QVERIFY(WriteTextFile(Reader::ReaderCopiesFile(), copies));
    delete FWindow;
    // Cleared between the two windows, so that only what the new window tells is counted.
    FDialogs->Shown.clear();
    FWindow = NewWindow();
    const QStringList told = FDialogs->Texts().filter(QStringLiteral("leitor de projetos"));
    // Exactly one message for both copies. On failure all recorded texts are printed, joined with
    // "|".
    QVERIFY2(told.size() == 1, qPrintable(FDialogs->Texts().join(u'|')));
    QVERIFY(told.at(0).contains(copies.at(1)));
    for (const QString &copy : copies)
        QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(QFileInfo::exists(markFile));
    // The record must be empty as well, otherwise the next start would tell about files that are
    // already gone.
    QVERIFY(Reader::LeftoverReaderCopies().isEmpty());
}

// Runs the tests under a QApplication, which widgets need. The .moc file is included below because
// the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestWorkspace)
#include "TestWorkspace.moc"

