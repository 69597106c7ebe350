// The folder browser and the page "Arquivos" offscreen, in temporary folders, with the scripted
// media engine and dialogs: the rename alert and renaming, the masks, the double-click on media
// and mark files (with and without projects, auto-open, nothing while a project is open), the
// recent folders, "Meus Projetos", files handed over by the shell, and the mount table.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <optional>
#include <unistd.h>

#include "TestFaults.h"
#include "TestSupport.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "platform/uMountList.h"
#include "playback/uPlayerControl.h"
#include "uWorkspaceTestUser.h"
#include "project/uMarks.h"
#include "store/UMyIniExInx.h"
#include "uFakeMediaEngine.h"
#include "uModalDialog.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uRecentFolders.h"
#include "workspace/uFileListModel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmEditMasksIni.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosBrowser.h"
#include "workspace/ufrmProjetosFiles.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmRecentFolder.h"

namespace {
// A failed QVERIFY returns from this helper only; the calling test goes on with the failure
// recorded. Opening with WriteOnly empties an existing file first, and the QFile closes as it
// leaves scope, so the bytes are written out before the caller looks at the folder.
void Touch(const QString &aFile, const QByteArray &aData = "media")
{
    QFile f(aFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(aData);
}
}

class TestBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstState();
    void blinkTable_data();
    void blinkTable();
    void rename_data();
    void rename();
    void renameRefusesOverwrite();
    void maskEnter();
    void maskEditorRoundTrip();
    void filterByMask();
    void filterKeepsSelection();
    void companionFilesHidden();
    void staleReadDropped();
    void folderGone_data();
    void folderGone();
    void followsTheDisk();
    void manyChangesOnDisk();
    void doubleClickWithoutProject();
    void doubleClickFoundProjects();
    void doubleClickAutoOpen();
    void doubleClickMarkFile();
    void nothingWhileProjectOpen();
    void baseNameWithDots();
    void findFileAgain();
    void recentInsertAndDuplicate();
    void recentDeleteLast();
    void meusProjetos();
    void openFileFromShell();
    void mountInfo();

private:
    void ShowFolder(const QString &aFolder);
    void DoubleClick(const QString &aName);
    // The user clicks an option's box on the page "Configurações" when it is not as wanted.
    void SetOption(const char *aBox, bool aOn);
    QString Media(const QString &aName);
    TFilesPanel *Files() const { return FWindow->FilesPanel(); }
    TFolderBrowserPanel *Browser() const { return FWindow->FolderBrowserPanel(); }
    template <class T> T *Project(const char *aName) const { return Named<T>(FWindow->ProjectPanel(), aName); }

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FMediaDir;
    // Set by the factory from init() whenever a player is made, so it refers to the engine made
    // last. The engine is handed to the player and is not deleted here.
    TFakeMediaEngine *FEngine = nullptr;
    // A plain pointer because some tests replace the window halfway and cleanup() has to delete it
    // before the folders and dialogs it works with.
    TfrmProjetos *FWindow = nullptr;
    // One entry for each caption change, as "session|old|new"; for example
    // "Principal|Projetos|Filme" after a double-click on Filme.avi.
    QStringList FCaptions;
};

void TestBrowser::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = std::make_unique<QTemporaryDir>();
    LoggedUser() = QStringLiteral("ana");
    UserFolder() = FApp->Path() + QStringLiteral("ana");
    QDir().mkpath(UserFolder());
    // The full player on the fake engine, as the program builds it; a video's wait is short.
    SetUpWorkspaceUser(*FApp, &FEngine);
    TPlayerControl::SetWaitUnitMs(5);
    FCaptions.clear();
    TWorkspaceHost::Instance().ChangeButtonCaption = [this](const QString &aSession, const QString &aOld,
                                                           const QString &aNew, const QString &) {
        FCaptions << aSession + u'|' + aOld + u'|' + aNew;
    };
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    FDialogs->Shown.clear(); // the global key cannot be registered offscreen
}

void TestBrowser::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    FMediaDir.reset();
    TWorkspacePlayer::SetFactory({});
    TPlayerControl::SetWaitUnitMs(1000);
    FDialogs.reset();
    FApp.reset();
}

// Writes the file only when it is missing, so a test can call this again for the path without
// changing the contents or the time of an existing file.
QString TestBrowser::Media(const QString &aName)
{
    const QString path = FMediaDir->filePath(aName);
    if (!QFileInfo::exists(path))
        Touch(path);
    return path;
}

// Moves the tree and waits until the list has caught up. Both conditions are needed:
// FolderLoaded() alone could still be true for the folder shown before.
void TestBrowser::ShowFolder(const QString &aFolder)
{
    QVERIFY(Browser()->SetFolder(aFolder));
    // Qt's file-system model reads on its own thread; a loaded machine can take seconds.
    QTRY_VERIFY_WITH_TIMEOUT(Files()->FolderLoaded() && Files()->Folder() == QDir::cleanPath(aFolder), 30000);
}

void TestBrowser::DoubleClick(const QString &aName)
{
    QVERIFY2(Files()->SelectFile(aName), qPrintable(aName + QStringLiteral(" not listed: ") + Files()->FileNames().join(u',')));
    // The user double-clicks the file's row.
    auto *list = Named<QListView>(Files(), "lstFileFiles");
    DoubleClickCell(list, list->currentIndex().row());
    // The project side follows the player side (a video's wait).
    QTRY_VERIFY(!FWindow->Player()->PlayChosenFileBusy());
}

void TestBrowser::SetOption(const char *aBox, bool aOn)
{
    auto *box = FWindow->findChild<QCheckBox *>(QLatin1String(aBox));
    QVERIFY(box);
    if (box->isChecked() != aOn)
        box->click();
    QCOMPARE(box->isChecked(), aOn);
}

void TestBrowser::firstState()
{
    // The tree starts at the home folder; the drive combo holds the root at least.
    QCOMPARE(Browser()->Folder(), QDir::cleanPath(QDir::homePath()));
    QVERIFY(Named<QComboBox>(Browser(), "cbbDrive")->count() >= 1);
    QCOMPARE(Files()->MaskItems(), (QStringList{"*.*", "*.mmrk", "*.avi", "*.flv", "*.mp3", "*.wav", "*.mp4", "*.mkv",
                                                "*.webm", "*.m4a", "*.ogg", "*.flac"}));
    QCOMPARE(Named<QTimer>(Files(), "tmrBlinkRename")->interval(), 1000);
    QVERIFY(!Named<QTimer>(Files(), "tmrBlinkRename")->isActive());
    QCOMPARE(Browser()->RecentName(), UserFolder() + QStringLiteral("/Recent.inx"));
    QVERIFY(Browser()->RecentOpened());
    QCOMPARE(Named<QComboBox>(Browser(), "cbbRecentFolders")->count(), 0);
}

// The rule in numbers: "Filme.avi" has one dot and is fine, "Filme.parte2.avi" has two and blinks.
// An "@" blinks as well, except in a mark file. That exception compares the extension with its
// case, so ".mmrk" is spared and ".MMRK" is not.
void TestBrowser::blinkTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blinks");
    QTest::newRow("plain") << "Filme.avi" << false;
    QTest::newRow("two dots") << "Filme.parte2.avi" << true;
    QTest::newRow("at sign") << "user@example.com" << true;
    QTest::newRow("mark file") << "Filme @ ana.mmrk" << false;
    QTest::newRow("mark file upper case") << "Filme @ ana.MMRK" << true;
}

void TestBrowser::blinkTable()
{
    QFETCH(QString, name);
    QFETCH(bool, blinks);
    Media(QStringLiteral("Outro.avi"));
    Media(name);
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(name));
    QCOMPARE(Named<QLineEdit>(Files(), "edtFileName")->text(), name);
    QCOMPARE(Files()->OldFileName(), name);
    QCOMPARE(Files()->OldFilePath(), FMediaDir->path() + u'/');
    QCOMPARE(Named<QTimer>(Files(), "tmrBlinkRename")->isActive(), blinks);
    if (blinks) {
        // The timer alternates red and black.
        QSignalSpy tick(Named<QTimer>(Files(), "tmrBlinkRename"), &QTimer::timeout);
        const bool red = Files()->BlinkRed();
        QVERIFY(tick.wait(3000));
        QCOMPARE(Files()->BlinkRed(), !red);
    }
    // Another file that keeps the rules stops it and paints it back.
    QVERIFY(Files()->SelectFile(QStringLiteral("Outro.avi")));
    QVERIFY(!Named<QTimer>(Files(), "tmrBlinkRename")->isActive());
    QVERIFY(!Files()->BlinkRed());
}

// The file keeps its extension ".avi" whatever is typed. It is added unless the typed name already
// ends in it, so "Filme_parte2.mp4" becomes "Filme_parte2.mp4.avi" and the media type cannot be
// changed by renaming.
void TestBrowser::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("without extension") << "Filme_parte2" << "Filme_parte2.avi";
    QTest::newRow("same extension") << "Filme_parte2.avi" << "Filme_parte2.avi";
    QTest::newRow("other extension") << "Filme_parte2.mp4" << "Filme_parte2.mp4.avi";
}

void TestBrowser::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Media(QStringLiteral("Filme.parte2.avi"));
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(QStringLiteral("Filme.parte2.avi")));
    QVERIFY(Named<QTimer>(Files(), "tmrBlinkRename")->isActive());
    Named<QLineEdit>(Files(), "edtFileName")->setText(typed);
    FDialogs->SetNextAnswer(false);
    QTest::mouseClick(Named<QPushButton>(Files(), "btnRenameFile"), Qt::LeftButton);
    QVERIFY2(FDialogs->Shown.size() == 1, qPrintable(FDialogs->Texts().join(u'|')));
    QCOMPARE(FDialogs->Shown.at(0).Kind, QStringLiteral("Ask"));
    QVERIFY(FDialogs->Shown.at(0).Text.startsWith(QStringLiteral("Tem certeza que deseja Renomear\n")));
    QVERIFY(FDialogs->Shown.at(0).Text.endsWith(FMediaDir->filePath(result)));
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(QStringLiteral("Filme.parte2.avi"))));

    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(Named<QPushButton>(Files(), "btnRenameFile"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(result)));
    QVERIFY(!QFileInfo::exists(FMediaDir->filePath(QStringLiteral("Filme.parte2.avi"))));
    QVERIFY(!Named<QTimer>(Files(), "tmrBlinkRename")->isActive());
    QCOMPARE(FDialogs->Shown.size(), 2);
    // The list is read again and shows the new name selected.
    QTRY_COMPARE(Files()->SelectedName(), result);
}

void TestBrowser::renameRefusesOverwrite()
{
    Media(QStringLiteral("Filme.parte2.avi"));
    Touch(FMediaDir->filePath(QStringLiteral("Filme_parte2.avi")), "keep me");
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(QStringLiteral("Filme.parte2.avi")));
    Named<QLineEdit>(Files(), "edtFileName")->setText(QStringLiteral("Filme_parte2"));
    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(Named<QPushButton>(Files(), "btnRenameFile"), Qt::LeftButton);
    QCOMPARE(ReadBytes(FMediaDir->filePath(QStringLiteral("Filme_parte2.avi"))), QByteArray("keep me"));
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(QStringLiteral("Filme.parte2.avi"))));
    QCOMPARE(FDialogs->Shown.last().Kind, QStringLiteral("Message"));
    QVERIFY(FDialogs->Shown.last().Text.contains(QStringLiteral("Nada foi renomeado")));
}

void TestBrowser::maskEnter()
{
    QComboBox *combo = Named<QComboBox>(Files(), "cbbFileMask");
    const QString masksFile = AppFolder() + QStringLiteral("Masks.ini");
    combo->setEditText(QStringLiteral("*.*"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 12);
    QVERIFY(!QFileInfo::exists(masksFile));

    combo->setEditText(QStringLiteral("*.opus"));
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->count(), 13);
    QCOMPARE(combo->itemText(12), QStringLiteral("*.opus"));
    QCOMPARE(ReadLines(masksFile), Files()->MaskItems());
    // Enter adds, it does not filter: the list's mask is applied by "Filtrar" only.
    QCOMPARE(combo->currentText(), QStringLiteral("*.opus"));

    // A new window reads the masks file.
    delete FWindow;
    FWindow = new TfrmProjetos;
    FDialogs->Shown.clear();
    QCOMPARE(FWindow->FilesPanel()->MaskItems().last(), QStringLiteral("*.opus"));
}

void TestBrowser::maskEditorRoundTrip()
{
    const QString masksFile = AppFolder() + QStringLiteral("Masks.ini");
    TModalDialog editor(std::function<void(TfrmEditMasksIni *)>([](TfrmEditMasksIni *aEditor) {
        aEditor->edtMascara->setText(QStringLiteral("*.opus"));
        aEditor->btnInserir->click();
        // The second and third items ("*.mmrk", "*.avi") go.
        aEditor->chklstMasks->item(1)->setCheckState(Qt::Checked);
        aEditor->chklstMasks->item(2)->setCheckState(Qt::Checked);
        aEditor->btnApagarSelecionados->click();
        aEditor->btnFechar->click();
    }));
    ClickLink(Named<QLabel>(Files(), "lblEditMasksIni"));
    QUORVEL_VERIFY_MODAL(editor);
    const QStringList expected{"*.*",    "*.flv", "*.mp3", "*.wav", "*.mp4",  "*.mkv",
                               "*.webm", "*.m4a", "*.ogg", "*.flac", "*.opus"};
    QCOMPARE(ReadLines(masksFile), expected);
    QCOMPARE(Files()->MaskItems(), expected);
}

void TestBrowser::filterByMask()
{
    Media(QStringLiteral("a.avi"));
    Media(QStringLiteral("b.MP3"));
    Media(QStringLiteral("LEIAME"));
    ShowFolder(FMediaDir->path());
    QCOMPARE(Files()->FileNames().size(), 3); // "*.*" lists files without a dot too
    Named<QComboBox>(Files(), "cbbFileMask")->setEditText(QStringLiteral("*.mp3"));
    QTest::mouseClick(Named<QPushButton>(Files(), "btnFiltrar"), Qt::LeftButton);
    QTRY_COMPARE(Files()->FileNames(), QStringList{"b.MP3"});
    // Showing the page "Arquivos" again lists every file; the combo keeps its text.
    Files()->ShowAllFiles();
    QTRY_COMPARE(Files()->FileNames().size(), 3);
    QCOMPARE(Named<QComboBox>(Files(), "cbbFileMask")->currentText(), QStringLiteral("*.mp3"));
}

// The program's own companions of a mark file (the workspace's backup, a reader's copies, the
// copies an import leaves) are not listed; files that only look alike are.
void TestBrowser::companionFilesHidden()
{
    for (const char *name : {"Aula.mp4", "Aula @ ana.mmrk", "Aula @ ana.mmrk.jBKP", "Aula @ ana.mmrk.jv001",
                             "Aula @ ana.mmrk.jv100", "Aula @ ana.mmrk.20260105-143000.bak",
                             "Aula @ ana.mmrk.20260105-143000-2.bak", "notas.bak", "Aula.jv001"})
        Media(QString::fromUtf8(name));
    ShowFolder(FMediaDir->path());
    QTRY_COMPARE(Files()->FileNames(), (QStringList{"Aula @ ana.mmrk", "Aula.jv001", "Aula.mp4", "notas.bak"}));
}

void TestBrowser::filterKeepsSelection()
{
    for (const char *name : {"a.avi", "b.mp3", "c.avi"})
        Media(QString::fromLatin1(name));
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(QStringLiteral("c.avi")));
    Named<QLineEdit>(Files(), "edtFileName")->setText(QStringLiteral("c novo")); // a new name typed for "Renomear"

    // The mask works on the names read already: the rows are there at once, the disk is not read.
    Named<QComboBox>(Files(), "cbbFileMask")->setEditText(QStringLiteral("*.AVI"));
    QTest::mouseClick(Named<QPushButton>(Files(), "btnFiltrar"), Qt::LeftButton);
    QVERIFY(!Files()->FileModel()->IsReading());
    QCOMPARE(Files()->FileNames(), (QStringList{"a.avi", "c.avi"}));
    QCOMPARE(Files()->SelectedName(), QStringLiteral("c.avi"));
    QCOMPARE(Named<QLineEdit>(Files(), "edtFileName")->text(), QStringLiteral("c novo"));

    // A mask that hides the file: nothing is selected; the typed name and the file to rename stay.
    Named<QComboBox>(Files(), "cbbFileMask")->setEditText(QStringLiteral("*.mp3"));
    QTest::mouseClick(Named<QPushButton>(Files(), "btnFiltrar"), Qt::LeftButton);
    QCOMPARE(Files()->FileNames(), QStringList{"b.mp3"});
    QVERIFY(Files()->SelectedName().isEmpty());
    QCOMPARE(Named<QLineEdit>(Files(), "edtFileName")->text(), QStringLiteral("c novo"));
    QCOMPARE(Files()->OldFileName(), QStringLiteral("c.avi"));

    // Every file again: the file comes back selected, and renaming it still works.
    Files()->ShowAllFiles();
    QCOMPARE(Files()->FileNames().size(), 3);
    QCOMPARE(Files()->SelectedName(), QStringLiteral("c.avi"));
    QCOMPARE(Named<QLineEdit>(Files(), "edtFileName")->text(), QStringLiteral("c novo"));
    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(Named<QPushButton>(Files(), "btnRenameFile"), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(QStringLiteral("c novo.avi"))));
    QTRY_COMPARE_WITH_TIMEOUT(Files()->SelectedName(), QStringLiteral("c novo.avi"), 30000);
    QCOMPARE(Files()->FileNames(), (QStringList{"a.avi", "b.mp3", "c novo.avi"}));
}

// Guards against results of a read for an old folder being shown under the new one, which can
// happen because reading and showing run on different threads.
void TestBrowser::staleReadDropped()
{
    // A folder whose rows come in several batches, read completely before the list moves on:
    // everything it found waits in the event queue when the other folder is chosen.
    QTemporaryDir big;
    // Three times the batch size, so that the rows cannot fit in a single batch.
    for (int i = 0; i < 3 * TFileListModel::kReadBatch; ++i)
        Touch(big.filePath(QStringLiteral("Aula %1.mp4").arg(i)));
    Media(QStringLiteral("Filme.avi"));
    Media(QStringLiteral("Outro.mp3"));
    TFileListModel *model = Files()->FileModel();
    // Both spies have to exist before the first SetFolder(), or rows of the big folder that
    // slipped through would not be counted.
    QSignalSpy finished(model, &TFileListModel::ReadFinished);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QVERIFY(Browser()->SetFolder(big.path()));
    // Waits for the reader threads without letting their queued results be delivered. With an
    // ordinary QTRY wait the event loop would run, the big folder would be shown and the case
    // under test would not arise.
    QVERIFY(model->WaitForReaders(30000));
    QVERIFY(Browser()->SetFolder(FMediaDir->path()));
    QTRY_VERIFY_WITH_TIMEOUT(Files()->FolderLoaded(), 30000);
    QCOMPARE(Files()->FileNames(), (QStringList{"Filme.avi", "Outro.mp3"}));
    QCOMPARE(model->FileCount(), 2);
    // The dropped read sends no ReadFinished of its own; the one signal carries the folder and
    // whether it could be read.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), FMediaDir->path());
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    // No row of the big folder reached the list at any time.
    int rows = 0;
    // rowsInserted carries the parent, the first and the last row, with both ends included. Rows 0
    // to 1 therefore count as 1 - 0 + 1 = 2.
    for (const QList<QVariant> &range : std::as_const(inserted))
        rows += range.at(2).toInt() - range.at(1).toInt() + 1;
    QCOMPARE(rows, 2);
    QVERIFY(Files()->SelectFile(QStringLiteral("Outro.mp3")));
}

// The first two rows differ in who notices the loss: the user asking for a new read, or the
// program seeing the change by itself.
void TestBrowser::folderGone_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("refresh");
    QTest::newRow("removed, Atualizar") << true << true;
    QTest::newRow("removed, seen on the disk") << true << false;
    QTest::newRow("rights taken away, Atualizar") << false << true;
}

void TestBrowser::folderGone()
{
    QFETCH(bool, removed);
    QFETCH(bool, refresh);
    QTemporaryDir base;
    // The user (not root, who reads every folder) must be able to enter the folder above.
    QVERIFY(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString folder = base.filePath(QStringLiteral("Aulas"));
    // Neighbours: the tree must not wander to one of them.
    for (const char *name : {"Aulas/Parte 1", "Aaa", "Bbb"})
        QVERIFY(QDir().mkpath(base.filePath(QString::fromUtf8(name))));
    Touch(folder + QStringLiteral("/Aula 1.mp4"));
    Touch(base.filePath(QStringLiteral("Programa.txt")));
    Media(QStringLiteral("Filme.avi"));
    ShowFolder(folder);
    QCOMPARE(Files()->FileNames(), QStringList{"Aula 1.mp4"});
    QVERIFY(Files()->SelectFile(QStringLiteral("Aula 1.mp4")));
    std::optional<TOrdinaryUser> user; // while the rights are away, as a user who is not root
    if (removed) {
        QVERIFY(QDir(folder).removeRecursively());
    } else {
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
        user.emplace();
        QVERIFY(user->Ok());
    }
    if (refresh)
        Named<QAction>(Files(), "Atualizar1")->trigger(); // the file list's menu
    // Said once; the tree goes up to the folder above, and the list with it.
    const QString message = QStringLiteral("A pasta %1 não existe ou não pode ser lida.").arg(folder);
    QTRY_VERIFY2_WITH_TIMEOUT(FDialogs->Texts().contains(message), qPrintable(FDialogs->Texts().join(u'|')), 30000);
    QCOMPARE(Browser()->Folder(), base.path());
    QTRY_VERIFY_WITH_TIMEOUT(Files()->FolderLoaded() && Files()->Folder() == base.path(), 30000);
    QCOMPARE(Files()->FileNames(), QStringList{"Programa.txt"});
    user.reset();
    if (!removed)
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(FDialogs->Texts().count(message), 1);
    // The tree and the list go on working.
    ShowFolder(FMediaDir->path());
    QCOMPARE(Files()->FileNames(), QStringList{"Filme.avi"});
    DoubleClick(QStringLiteral("Filme.avi"));
    QCOMPARE(Project<QLineEdit>("edtProjectName")->text(), QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(FDialogs->Texts().count(message), 1);
}

void TestBrowser::followsTheDisk()
{
    Media(QStringLiteral("b.avi"));
    Media(QStringLiteral("d.avi"));
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(QStringLiteral("d.avi")));
    QSignalSpy finished(Files()->FileModel(), &TFileListModel::ReadFinished);
    QSignalSpy reset(Files()->FileModel(), &QAbstractItemModel::modelReset);
    // Files added and removed by another program: the rows change in place, the selection stays.
    Media(QStringLiteral("a.avi"));
    Media(QStringLiteral("c.avi"));
    QVERIFY(QFile::remove(FMediaDir->filePath(QStringLiteral("b.avi"))));
    QTRY_COMPARE_WITH_TIMEOUT(Files()->FileNames(), (QStringList{"a.avi", "c.avi", "d.avi"}), 30000);
    QVERIFY(!finished.isEmpty());
    QCOMPARE(reset.size(), 0);
    QCOMPARE(Files()->SelectedName(), QStringLiteral("d.avi"));
    QVERIFY(Files()->FolderLoaded());
    // "Atualizar" reads it again and changes nothing that is the same.
    finished.clear();
    Named<QAction>(Files(), "Atualizar1")->trigger(); // the file list's menu
    QVERIFY(finished.wait(30000));
    QCOMPARE(Files()->FileNames(), (QStringList{"a.avi", "c.avi", "d.avi"}));
    QCOMPARE(Files()->SelectedName(), QStringLiteral("d.avi"));
}

void TestBrowser::manyChangesOnDisk()
{
    // Changes scattered all over the list (every other file removed, files added between the
    // rest): the rows are reset instead of changed run by run; the selection still stays.
    const auto name = [](int aNumber, const char *aExt) { return QStringLiteral("Aula %1.%2").arg(aNumber).arg(QLatin1String(aExt)); };
    for (int i = 0; i < 300; ++i)
        Media(name(i, "mp4"));
    ShowFolder(FMediaDir->path());
    QVERIFY(Files()->SelectFile(name(100, "mp4")));
    QSignalSpy reset(Files()->FileModel(), &QAbstractItemModel::modelReset);
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        if (i % 2) {
            QVERIFY(QFile::remove(FMediaDir->filePath(name(i, "mp4"))));
            continue;
        }
        Media(name(i, "mp3"));
        expected << name(i, "mp3") << name(i, "mp4");
    }
    Named<QAction>(Files(), "Atualizar1")->trigger(); // the file list's menu
    QTRY_COMPARE_WITH_TIMEOUT(Files()->FileNames(), expected, 30000);
    QVERIFY(!reset.isEmpty());
    QCOMPARE(Files()->SelectedName(), name(100, "mp4"));
}

void TestBrowser::doubleClickWithoutProject()
{
    const QString media = Media(QStringLiteral("Filme.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    QVERIFY(FEngine->Calls.join(u' ').contains(media));
    QCOMPARE(Project<QLabel>("lblPastaDoProjeto")->text(), FMediaDir->path() + u'/');
    QCOMPARE(Project<QLineEdit>("edtProjectName")->text(), QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(Project<QLabel>("lblProjectMidiaExt")->text(), QStringLiteral("avi"));
    QVERIFY(Project<QPushButton>("btnadvglassProjectCreate")->isEnabled());
    QCOMPARE(Files()->NameToFind(), QStringLiteral("Filme.avi"));
    QCOMPARE(FWindow->ChosenFile(), media);
    QCOMPARE(FCaptions, QStringList{"Principal|Projetos|Filme"});
    QCOMPARE(FWindow->ButtonCaption(), QStringLiteral("Filme"));

    // "Criar para o arquivo atual" makes the prepared mark file.
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    QVERIFY(FWindow->iMarkProject());
    QVERIFY(QFileInfo::exists(FMediaDir->filePath(QStringLiteral("Filme @ ana.mmrk"))));
}

void TestBrowser::doubleClickFoundProjects()
{
    Media(QStringLiteral("Filme.avi"));
    Touch(FMediaDir->filePath(QStringLiteral("Filme @ bob.mmrk")), "x");
    Touch(FMediaDir->filePath(QStringLiteral("Filme2 @ ana.mmrk")), "x");
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    auto *found = qobject_cast<TGridModel *>(Project<QTableView>("jvstrngrdProjectNames")->model());
    QCOMPARE(found->RowCount(), 4);
    QCOMPARE(found->Cell(0, 1), QStringLiteral("Filme @ bob.mmrk"));
    QCOMPARE(found->Cell(0, 2), QStringLiteral("Filme2 @ ana.mmrk"));
    QVERIFY(!Project<QPushButton>("btnadvglassProjectCreate")->isEnabled());
    QCOMPARE(Files()->HiddenListNames(), (QStringList{"Filme @ bob.mmrk", "Filme2 @ ana.mmrk"}));
}

void TestBrowser::doubleClickAutoOpen()
{
    Media(QStringLiteral("Filme.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    QVERIFY(FWindow->iMarkProject());
    FWindow->ProjectCloseSave();
    QVERIFY(!FWindow->iMarkProject());

    // Without auto-open the project is listed, not opened.
    SetOption("chkProjectAutoOpen", false);
    QTRY_VERIFY(Files()->FileNames().contains(QStringLiteral("Filme @ ana.mmrk")));
    DoubleClick(QStringLiteral("Filme.avi"));
    QVERIFY(!FWindow->iMarkProject());
    QCOMPARE(FWindow->ProjectPanel()->FoundProjectName(1), QStringLiteral("Filme @ ana.mmrk"));

    SetOption("chkProjectAutoOpen", true);
    DoubleClick(QStringLiteral("Filme.avi"));
    QVERIFY(FWindow->iMarkProject());
    QVERIFY(Project<QPushButton>("btnadvglassProjectDel")->isEnabled());
    QVERIFY(FWindow->iStatus().Has(mmrkAberto));
}

void TestBrowser::doubleClickMarkFile()
{
    Media(QStringLiteral("Filme.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    FWindow->ProjectCloseSave();
    FWindow->ClearControls(QStringLiteral("ProjectGrid"));
    QTRY_VERIFY(Files()->FileNames().contains(QStringLiteral("Filme @ ana.mmrk")));
    DoubleClick(QStringLiteral("Filme @ ana.mmrk"));
    QVERIFY(FWindow->iMarkProject());
    QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FMediaDir->filePath(QStringLiteral("Filme @ ana.mmrk")));
    QCOMPARE(FWindow->ChosenFile(), FMediaDir->filePath(QStringLiteral("Filme.avi")));
    // The found projects are added to the grid.
    QCOMPARE(FWindow->ProjectPanel()->FoundProjectName(1), QStringLiteral("Filme @ ana.mmrk"));
}

void TestBrowser::nothingWhileProjectOpen()
{
    Media(QStringLiteral("Filme.avi"));
    Media(QStringLiteral("Outro.mp3"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    QVERIFY(FWindow->iStatusProject().Has(mmrkAberto));
    const QStringList calls = FEngine->Calls;
    const QString projectName = Project<QLineEdit>("edtProjectName")->text();
    const QStringList captions = FCaptions;
    DoubleClick(QStringLiteral("Outro.mp3"));
    QCOMPARE(FEngine->Calls, calls);
    QCOMPARE(Project<QLineEdit>("edtProjectName")->text(), projectName);
    QCOMPARE(FCaptions, captions);
    QCOMPARE(Files()->NameToFind(), QStringLiteral("Filme.avi"));
}

void TestBrowser::baseNameWithDots()
{
    Media(QStringLiteral("Filme.parte2.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.parte2.avi"));
    QVERIFY(Named<QTimer>(Files(), "tmrBlinkRename")->isActive());
    QCOMPARE(Project<QLineEdit>("edtProjectName")->text(), QStringLiteral("Filme.parte2 @ ana.mmrk"));
    QVERIFY(Project<QPushButton>("btnadvglassProjectCreate")->isEnabled());
    // The project passes the name checks; opening takes the media name up to the "@", so the
    // media file is found and the project opens.
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    QVERIFY2(FWindow->iMarkProject(), qPrintable(FDialogs->Texts().join(u'|')));
    QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FMediaDir->filePath(QStringLiteral("Filme.parte2 @ ana.mmrk")));
}

void TestBrowser::findFileAgain()
{
    Media(QStringLiteral("Filme.avi"));
    Media(QStringLiteral("Outro.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    QTemporaryDir elsewhere;
    Touch(elsewhere.filePath(QStringLiteral("Outra.avi")));
    ShowFolder(elsewhere.path());
    // "Projetos" shown: the browser goes back to the media file (no project file yet).
    Named<QTabWidget>(FWindow, "pgcEdit")->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(Files()->SelectedName(), QStringLiteral("Filme.avi"), 30000);
    QCOMPARE(Browser()->Folder(), FMediaDir->path());
    QCOMPARE(Files()->NameToFind(), QStringLiteral("Filme.avi"));
}

void TestBrowser::recentInsertAndDuplicate()
{
    QTemporaryDir other;
    ShowFolder(FMediaDir->path());
    TModalDialog insert(std::function<void(TfrmRecentFolder *)>([](TfrmRecentFolder *aDialog) {
        QVERIFY(aDialog->InsereFecha());
        aDialog->edtNome->setText(QStringLiteral("Filmes"));
        aDialog->btnInserir->click(); // inserting closes the window in this mode
    }));
    QTest::mouseClick(Named<QPushButton>(Browser(), "btnRecentFolder"), Qt::LeftButton);
    QUORVEL_VERIFY_MODAL(insert);
    QCOMPARE(Named<QComboBox>(Browser(), "cbbRecentFolders")->count(), 1);
    QCOMPARE(Browser()->FindFolderFor(QStringLiteral("Filmes")), FMediaDir->path());
    QCOMPARE(Browser()->FindFolderFor(QStringLiteral("Nada")), QStringLiteral("None"));
    {
        TManager store(Browser()->RecentName(), true);
        QCOMPARE(store.GetHeaders(kRecentSection), QStringList{"Filmes"});
        QCOMPARE(store.ReadStr(kRecentSection, QStringLiteral("Folder"), QString(), QStringLiteral("Filmes")),
                 FMediaDir->path());
    }

    // The same name again, for another folder: "Nome já está na lista" and the entry moves.
    ShowFolder(other.path());
    TModalDialog again(std::function<void(TfrmRecentFolder *)>([](TfrmRecentFolder *aDialog) {
        aDialog->edtNome->setText(QStringLiteral("Filmes"));
        aDialog->btnInserir->click();
        aDialog->btnFechar->click();
    }));
    QTest::mouseClick(Named<QPushButton>(Browser(), "btnRecentFolder"), Qt::LeftButton);
    QUORVEL_VERIFY_MODAL(again);
    QVERIFY(FDialogs->Texts().contains(QStringLiteral("Nome já está na lista")));
    QCOMPARE(Named<QComboBox>(Browser(), "cbbRecentFolders")->count(), 1);
    QCOMPARE(Browser()->FindFolderFor(QStringLiteral("Filmes")), other.path());

    // Choosing the name in the combo moves the folder browser there.
    ShowFolder(FMediaDir->path());
    Named<QComboBox>(Browser(), "cbbRecentFolders")->setCurrentIndex(0);
    emit Named<QComboBox>(Browser(), "cbbRecentFolders")->activated(0);
    QCOMPARE(Browser()->Folder(), other.path());
}

void TestBrowser::recentDeleteLast()
{
    {
        TManager store(Browser()->RecentName(), true);
        WriteRecentEntries(store, {{QStringLiteral("Aulas"), FMediaDir->path()}});
    }
    FWindow->FolderBrowserPanel()->RecentFree();
    FWindow->FolderBrowserPanel()->RecentOpen();
    FWindow->FolderBrowserPanel()->RecentRead();
    QCOMPARE(Named<QComboBox>(Browser(), "cbbRecentFolders")->count(), 1);

    TModalDialog edit(std::function<void(TfrmRecentFolder *)>([](TfrmRecentFolder *aDialog) {
        QVERIFY(!aDialog->InsereFecha());
        QVERIFY(aDialog->btnApagarSelecionados->isEnabled());
        QCOMPARE(aDialog->chklstNomes->count(), 1);
        // A double-click loads the entry.
        const QRect row = aDialog->chklstNomes->visualItemRect(aDialog->chklstNomes->item(0));
        QTest::mouseClick(aDialog->chklstNomes->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QTest::mouseDClick(aDialog->chklstNomes->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
        QCOMPARE(aDialog->edtNome->text(), QStringLiteral("Aulas"));
        aDialog->chklstNomes->item(0)->setCheckState(Qt::Checked);
        aDialog->btnApagarSelecionados->click();
        QCOMPARE(aDialog->chklstNomes->count(), 0);
        aDialog->btnFechar->click();
    }));
    QTest::mouseClick(Named<QPushButton>(Browser(), "btnRecentFolderEdit"), Qt::LeftButton);
    QUORVEL_VERIFY_MODAL(edit);
    QCOMPARE(Named<QComboBox>(Browser(), "cbbRecentFolders")->count(), 0);
    TManager store(Browser()->RecentName(), true);
    QVERIFY(store.GetHeaders(kRecentSection).isEmpty());
}

void TestBrowser::meusProjetos()
{
    Media(QStringLiteral("Filme.avi"));
    ShowFolder(FMediaDir->path());
    DoubleClick(QStringLiteral("Filme.avi"));
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    FWindow->ProjectCloseSave();
    auto *grid = qobject_cast<TGridModel *>(Named<QTableView>(FWindow, "stgMeusProjetos")->model());
    QVERIFY(grid);
    QCOMPARE(grid->Titles(), (QStringList{"Projeto", "Pasta"}));
    QCOMPARE(grid->Cell(0, 1), QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(grid->Cell(1, 1), FMediaDir->path());
    QCOMPARE(grid->RowCount(), 3);

    // A new window lists it too; a double-click opens the project.
    delete FWindow;
    FWindow = new TfrmProjetos;
    FDialogs->Shown.clear();
    grid = qobject_cast<TGridModel *>(Named<QTableView>(FWindow, "stgMeusProjetos")->model());
    Named<QTabWidget>(FWindow, "pgcBrowser")->setCurrentIndex(1);
    QTRY_COMPARE(grid->Cell(0, 1), QStringLiteral("Filme @ ana.mmrk"));
    QVERIFY(Browser()->MeusProjetosOpen(1));
    QVERIFY(FWindow->iMarkProject());
    QCOMPARE(FWindow->ChosenFile(), FMediaDir->filePath(QStringLiteral("Filme.avi")));
    FWindow->ProjectCloseSave();

    // A project gone from the disk leaves the list.
    QVERIFY(QFile::remove(FMediaDir->filePath(QStringLiteral("Filme @ ana.mmrk"))));
    QVERIFY(!Browser()->MeusProjetosOpen(1));
    QCOMPARE(grid->RowCount(), 2);
}

void TestBrowser::openFileFromShell()
{
    const QString media = Media(QStringLiteral("Filme.avi"));
    Media(QStringLiteral("Outro.avi"));
    FWindow->OpenFileFromShell(media);
    QTRY_COMPARE(Project<QLineEdit>("edtProjectName")->text(), QStringLiteral("Filme @ ana.mmrk"));
    QCOMPARE(Browser()->Folder(), FMediaDir->path());
    QCOMPARE(Files()->SelectedName(), QStringLiteral("Filme.avi"));
    QVERIFY(FEngine->Calls.join(u' ').contains(media));
    QVERIFY(Project<QPushButton>("btnadvglassProjectCreate")->isEnabled());

    // A mark file opens as the project.
    Project<QPushButton>("btnadvglassProjectCreate")->click();
    FWindow->ProjectCloseSave();
    FWindow->OpenFileFromShell(FMediaDir->filePath(QStringLiteral("Filme @ ana.mmrk")));
    QTRY_VERIFY(FWindow->iMarkProject());
    QCOMPARE(FWindow->iMarkProject()->MarkFileName(), FMediaDir->filePath(QStringLiteral("Filme @ ana.mmrk")));
    // While a project with content is open another file is refused with a message.
    FWindow->SetStatusOpen(wssProject);
    FWindow->OpenFileFromShell(FMediaDir->filePath(QStringLiteral("Outro.avi")));
    QVERIFY2(FDialogs->Texts().last().startsWith(QStringLiteral("Feche o projeto aberto")),
             qPrintable(FDialogs->Texts().join(u'|')));
}

// The text follows the mountinfo table of Linux: the fifth field is the mount point, and after the
// single "-" come the file system type and the source. System mounts such as /proc, /sys, /run,
// /boot/efi and the squashfs image are expected to be left out.
void TestBrowser::mountInfo()
{
    const QString table = QStringLiteral(
        "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
        "23 22 0:5 / /proc rw shared:2 - proc proc rw\n"
        "24 22 0:20 / /sys rw - sysfs sysfs rw\n"
        "25 22 0:21 / /run rw - tmpfs tmpfs rw\n"
        "26 22 8:1 / /boot/efi rw - vfat /dev/sda1 rw\n"
        "27 22 8:3 / /home rw - ext4 /dev/sda3 rw\n"
        "28 22 8:17 / /media/ana/Meu\\040Disco rw - exfat /dev/sdb1 rw\n"
        "29 22 0:40 / /mnt/rede rw - nfs4 server:/share rw\n"
        "30 22 11:0 / /media/ana/DVD ro - iso9660 /dev/sr0 ro\n"
        "31 22 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
        "32 27 8:4 / /home rw - xfs /dev/sda4 rw\n");
    const QList<TMountEntry> mounts = ParseMountInfo(table);
    QStringList paths;
    for (const TMountEntry &entry : mounts)
        paths << entry.Path;
    // "\040" is the octal code of a space and is decoded in the path. /home comes last because its
    // first mount is dropped for the later one, which keeps its own place in the table.
    QCOMPARE(paths, (QStringList{"/", "/media/ana/Meu Disco", "/mnt/rede", "/media/ana/DVD", "/home"}));
    QCOMPARE(mounts.at(1).Kind, mkRemovable);
    QCOMPARE(mounts.at(2).Kind, mkRemote);
    QCOMPARE(mounts.at(3).Kind, mkOptical);
    QCOMPARE(mounts.at(4).FsType, QStringLiteral("xfs")); // the later mount on a point wins
    // A container's overlay root is still offered; an unreadable table gives the root alone.
    QCOMPARE(ParseMountInfo(QStringLiteral("1 0 0:1 / / rw - overlay overlay rw\n")).size(), 1);
    // The caller can count on at least one entry even when the file cannot be opened.
    QCOMPARE(ReadMountList(QStringLiteral("/nonexistent/mountinfo")).size(), 1);
    // Reads the table of the machine running the test, so no more than a list with something in it
    // can be expected.
    QVERIFY(!ReadMountList().isEmpty());
}

// Makes the main function with an application object and runs the slots. The class with Q_OBJECT
// stands in a .cpp file, so the generated .moc has to be included here, after its definition.
QTEST_MAIN(TestBrowser)
#include "TestBrowser.moc"
