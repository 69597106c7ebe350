// The marks page and the follow-up page of the workspace offscreen, with the full player over the
// scripted media engine and scripted dialogs: the mark editor (names, insert, overwrite, rename
// and copy, bars and labels), delete and recover, groups and their items, the selection for
// groups, reordering by dragging, keyboard marking, the tracking pass while a group plays, the
// follow-up double-clicks and the "Pontos válidos" windows.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "TestSupport.h"
#include "common/uMyIniFile.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "workspace/uWorkspaceHost.h"
#include "platform/uMediaEngine.h"
#include "playback/uPlayerControl.h"
#include "playback/uWorkspacePlayerFull.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uLayoutCheck.h"
#include "uWorkspaceRoad.h"
#include "uWorkspaceTestUser.h"
#include "uModalDialog.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/ufrmPontosValidos.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/core/uWorkspaceOptions.h"
#include "playback/core/uTrackingPass.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosConfig.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosPlayer.h"
#include "workspace/ufrmProjetosTracking.h"
#include "workspace/ufrmSelectSome.h"

namespace {
// The controls the tests use, found by their object names.
#define QUORVEL_FIELD(aType, aName) aType *aName = nullptr;
#define QUORVEL_FIND(aType, aName) aName = aRoot->findChild<aType *>(QStringLiteral(#aName));
#define QUORVEL_MARKS_CONTROLS(X)                                                                  \
    X(QSlider, advtrckbrMarkInicio) X(QSlider, advtrckbrMarkFim) X(QLabel, lblTrackMarkInicio)     \
    X(QLabel, lblTrackMarkFim) X(QLabel, lblTrackMarkDif) X(QLineEdit, edtMarkName)                \
    X(QPlainTextEdit, mmoMarkText) X(QPushButton, btnMarkAdd) X(QPushButton, btnMarkDel)           \
    X(QPushButton, btn3) X(QToolButton, jvImgMarkPlay) X(QLabel, jvImgMarkDeleted)                 \
    X(QLineEdit, edtMarkGroupName) X(QCheckBox, chkGrupoDefault) X(QPushButton, btnMarkGroupAdd)   \
    X(QTableView, jvstrngrdMarkGroupGroups) X(QTabWidget, pgcMarcasEGrupos)                        \
    X(QTabWidget, pgcMarkGroupItens) X(QTableView, jvstrngrdMarkMarks)                             \
    X(QLabel, lblAcompanhaMarkName) X(QPlainTextEdit, mmoAcompanhaMarkText)                       \
    X(QTableView, jvstrngrdAcompanhaMark) X(QTabWidget, pgcAcompanha) X(QLabel, lblAcompanhaPNName) \
    X(QPlainTextEdit, mmoAcompanhaPNText) X(QTabWidget, pgcEdit) X(QTabWidget, pgcBrowser)           \
    X(QTableView, jvstrngrdAcompanhaPNLinks) X(QLabel, lbl6) X(QLabel, lblFinalAnterior)
// Borrowed pointers into the window's widget tree. They dangle once cleanup deletes the window,
// until the next init runs Find on the new one.
struct TControls {
    QUORVEL_MARKS_CONTROLS(QUORVEL_FIELD)
    void Find(QWidget *aRoot) { QUORVEL_MARKS_CONTROLS(QUORVEL_FIND) }
};

// In milliseconds. It becomes the maximum of both bars, so it is also the value expected wherever
// the end bar jumps to the end of the media.
constexpr qint32 kLength = 600000; // ten minutes of media
// Compared whole with the last dialog text, line break and accents included, so rewording the
// question in the window means changing it here too.
const QString kRenameQuestion = QStringLiteral(
    "Se você está mudando o nome da marca clique em sim.\nCaso esteja criando uma marca baseada em outra clique em não.");
} // namespace

class TestWorkspaceMarks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void repeatCountsAndKeyL();
    void invalidNames_data();
    void invalidNames();
    void insertOverwriteAndCase();
    void rename_data();
    void rename();
    void cancelThenNewAsks();
    void bars();
    void deleteAndRecover();
    void deleteShownMarkWhileGroupPlays();
    void renameSeenEverywhere();
    void deleteShownNoteWhileTracking();
    void languageChangeKeepsData();
    void groups();
    void selectSomeAndRemoveItems();
    void dragReorders();
    void keyboardMarking();
    void trackingWhileGroupPlays();
    void trackingPausesAfterLastUnlessMarksPage();
    void trackingPointNote();
    void followUpDoubleClick();
    void pontosValidos();
    void layoutFits_data();
    void layoutFits();

private:
    // Marks aName from aIni to aFim (ms) through the editor: positions from the player, "Nova",
    // the name, "Inserir".
    void Mark(const QString &aName, qint32 aIni, qint32 aFim, const QString &aText = QString());
    bool SaveAndReopen();
    // The user picks the menu item aName of a grid's context menu.
    void MenuItem(const char *aName) const;
    QStringList MarkNames() const; // the project's marks, deleted ones too, in order
    QStringList GridNames() const;  // column 2 of the marks grid
    const TControls &M() const { return FControls; }
    const TControls &A() const { return FControls; }
    TMarksModel *Marks() const { return FWindow->MarksPanel()->MarksModel(); }
    TPlayerControl *Control() const { return qobject_cast<TWorkspacePlayerFull *>(FWindow->Player())->Control(); }
    // Groups A and B as "G" through the grids' menu, the name box and "Inserir grupo".
    void GroupOfAll(const QString &aName);
    QWidget *Page(const char *aName) const { return FWindow->findChild<QWidget *>(QLatin1String(aName)); }
    // Loads the mark of marks-grid row aRow (from 1) into the editor as the user does: the list's
    // page, a double-click on the row's name, back to the editor's page.
    void LoadMark(int aRow)
    {
        M().pgcMarcasEGrupos->setCurrentWidget(Page("tsListaMarcasGrupos"));
        DoubleClickCell(M().jvstrngrdMarkMarks, aRow - 1, TMarksModel::kName);
        M().pgcMarcasEGrupos->setCurrentWidget(Page("tsMarcasEditor"));
    }
    // A position event of the engine while playing, and the queued steps of the pass run.
    void PlayAt(qint32 aMs);

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FMediaDir;
    // Filled in through the address given to SetUpWorkspaceUser; nothing here deletes it, and it
    // is used only while the window of the current test exists.
    TFakeMediaEngine *FEngine = nullptr;
    // Owned by the test through a plain pointer: made in init, deleted in cleanup.
    TfrmProjetos *FWindow = nullptr;
    TControls FControls;
    QString FMedia;
};

void TestWorkspaceMarks::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = std::make_unique<QTemporaryDir>();
    SetUpWorkspaceUser(*FApp, &FEngine);
    FWindow = new TfrmProjetos;
    FWindow->resize(1280, 800);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
    FControls.Find(FWindow);
    QVERIFY(FControls.pgcBrowser && FControls.jvstrngrdMarkMarks && FControls.mmoAcompanhaPNText);

    FMedia = FMediaDir->filePath(QStringLiteral("Filme.mp4"));
    QFile media(FMedia);
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("media");
    media.close();
    QVERIFY(CreateProjectFor(*FWindow, FMedia));
    FEngine->EmitLength(kLength);
    QCOMPARE(M().advtrckbrMarkFim->maximum(), kLength);
    M().pgcEdit->setCurrentIndex(2);
}

// The window goes first, while the folders, the dialogs and the player factory it may still use
// are in place; the rest follows in the reverse order of init.
void TestWorkspaceMarks::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    TWorkspacePlayer::SetFactory({});
    FMediaDir.reset();
    FDialogs.reset();
    FApp.reset();
}

void TestWorkspaceMarks::Mark(const QString &aName, qint32 aIni, qint32 aFim, const QString &aText)
{
    MarkByEditor(FWindow, FEngine, aName, aIni, aFim, aText);
}

// The mark editor and the group editor set the repeat counts, which reach the file; key L makes
// the excerpt playing repeat until stopped; the configuration page sets the context.
void TestWorkspaceMarks::repeatCountsAndKeyL()
{
    auto *markCount = FWindow->findChild<QSpinBox *>(QStringLiteral("seMarkRepetir"));
    auto *groupCount = FWindow->findChild<QSpinBox *>(QStringLiteral("seGrupoRepetir"));
    QVERIFY(markCount && groupCount);
    QCOMPARE(markCount->value(), 1);
    FEngine->SetTime(1000);
    QTest::mouseDClick(M().lblTrackMarkInicio, Qt::LeftButton);
    FEngine->SetTime(3000);
    QTest::mouseDClick(M().lblTrackMarkFim, Qt::LeftButton);
    QVERIFY(FWindow->findChild<QPushButton *>(QStringLiteral("btnMarkNew"))->isEnabled());
    FWindow->findChild<QPushButton *>(QStringLiteral("btnMarkNew"))->click();
    M().edtMarkName->setText(QStringLiteral("Riff"));
    markCount->setFocus();
    markCount->selectAll();
    QTest::keyClicks(markCount, QStringLiteral("3"));
    QCOMPARE(markCount->value(), 3);
    M().btnMarkAdd->click();
    QCOMPARE(FWindow->iMarkProject()->MarkAt(0)->iRepetir(), 3);
    QCOMPARE(markCount->value(), 1); // a new mark starts at once

    Marks()->SetSelected(1, true);
    M().edtMarkGroupName->setText(QStringLiteral("Estudo"));
    groupCount->setValue(0); // "até parar"
    QCOMPARE(groupCount->text(), QStringLiteral("até parar"));
    M().btnMarkGroupAdd->click();
    QVERIFY(SaveAndReopen());
    TMarkProject *project = FWindow->iMarkProject();
    QCOMPARE(project->MarkAt(0)->iRepetir(), 3);
    QCOMPARE(project->MarkGroupAt(0)->iRepetir(), 0);
    const QString file = project->MarkFileName();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("<Key=Repetir>"));

    // Key L while the excerpt plays: it repeats past its count, then (again) back to it.
    Control()->PreviewMark(QStringLiteral("Riff"));
    QVERIFY(FEngine->IsPlaying());
    QWidget *focus = M().jvstrngrdMarkMarks;
    focus->setFocus();
    // From a grid the marking keys need Alt: the grid's own keys jump between rows.
    QTest::keyClick(focus, Qt::Key_L, Qt::AltModifier);
    QVERIFY(Control()->Loop().Forever());
    QCOMPARE(Control()->RepeatText(), QStringLiteral("repetição 1 (até parar)"));
    QTest::keyClick(focus, Qt::Key_L, Qt::AltModifier);
    QVERIFY(!Control()->Loop().Forever());

    // "antes" and "depois" on the configuration page are the workspace's options.
    auto *antes = FWindow->findChild<QSpinBox *>(QStringLiteral("seContextoAntes"));
    auto *depois = FWindow->findChild<QSpinBox *>(QStringLiteral("seContextoDepois"));
    QVERIFY(antes && depois);
    antes->setValue(500);
    depois->setValue(250);
    QCOMPARE(FWindow->Options().ContextoAntes(), 500);
    QCOMPARE(FWindow->Options().ContextoDepois(), 250);
    TTrackingActions rules;
    Control()->FillRules(rules);
    QCOMPARE(rules.Antes, 500);
    QCOMPARE(rules.Depois, 250);
}

void TestWorkspaceMarks::MenuItem(const char *aName) const
{
    auto *action = FWindow->findChild<QAction *>(QLatin1String(aName));
    QVERIFY2(action, aName);
    action->trigger();
}

bool TestWorkspaceMarks::SaveAndReopen()
{
    // Saving reads the project in again, so pointers to the project, its marks or its groups taken
    // before this call must be fetched anew afterwards.
    return FWindow->ProjectSave() && FWindow->iMarkProject();
}

QStringList TestWorkspaceMarks::MarkNames() const
{
    QStringList names;
    for (int i = 0; i < FWindow->iMarkProject()->iCountMarks(); ++i)
        names << FWindow->iMarkProject()->MarkAt(i)->iNome();
    return names;
}

QStringList TestWorkspaceMarks::GridNames() const
{
    QStringList names;
    // Row 0 is the heading and the last row is always empty, so both are left out: with one mark
    // RowCount is 3 and only row 1 is read, and with none it is 2 and the list is empty.
    for (int row = 1; row < Marks()->RowCount() - 1; ++row)
        names << Marks()->Cell(2, row);
    return names;
}

void TestWorkspaceMarks::PlayAt(qint32 aMs)
{
    // The event alone only queues the work of the pass; results may be checked only after the
    // event loop has run.
    FEngine->EmitTime(aMs);
    // The three steps of the pass are queued: let them run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------

void TestWorkspaceMarks::invalidNames_data()
{
    // Three ways to be refused: the reserved name, no name at all, and a name holding the @ that
    // the mark file puts between "Mark" and the name in its headers.
    QTest::addColumn<QString>("name");
    QTest::newRow("Sem nome") << QStringLiteral("Sem nome");
    QTest::newRow("empty") << QString();
    QTest::newRow("with @") << QStringLiteral("A@B");
}

void TestWorkspaceMarks::invalidNames()
{
    QFETCH(QString, name);
    QTest::mouseClick(Named<QPushButton>(FWindow, "btnMarkNew"), Qt::LeftButton);
    M().edtMarkName->setText(name);
    M().btnMarkAdd->click();
    QCOMPARE(FDialogs->Texts().last(), QStringLiteral("Nome da marca de trecho incorreto"));
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), 0);
    QCOMPARE(Marks()->RowCount(), 2);
}

void TestWorkspaceMarks::insertOverwriteAndCase()
{
    Mark(QStringLiteral("Abertura"), 10000, 20000, QStringLiteral("primeira"));
    QCOMPARE(GridNames(), QStringList{"Abertura"});
    QCOMPARE(Marks()->Row(1).mid(1, 7), (QStringList{"0", "Abertura", "10000", "20000", "00:00:10", "00:00:20", "00:00:10"}));
    QVERIFY(!M().btnMarkAdd->isEnabled()); // back to "None"
    QVERIFY(M().edtMarkName->text().isEmpty());

    // The same name again (it is in the grid) overwrites the mark.
    Mark(QStringLiteral("Abertura"), 30000, 45000, QStringLiteral("segunda"));
    QCOMPARE(GridNames(), QStringList{"Abertura"});
    QCOMPARE(MarkNames(), QStringList{"Abertura"});
    const TMark *mark = FWindow->iMarkProject()->MarkAt(0);
    QCOMPARE(mark->iPointIni(), 30000);
    QCOMPARE(mark->iPointFim(), 45000);
    QCOMPARE(mark->iText(), QStringList{"segunda"});
    QCOMPARE(Marks()->Cell(3, 1), QStringLiteral("30000"));

    // A name that differs only in letter case would take that mark's place in the file (names are
    // told apart without case there): it is refused, and the mark stays as it was.
    Mark(QStringLiteral("abertura"), 50000, 60000);
    QCOMPARE(FDialogs->Texts().last(), QStringLiteral("Já existe uma marca de trecho com o nome Abertura."));
    QCOMPARE(MarkNames(), (QStringList{"Abertura"}));
    QCOMPARE(GridNames(), (QStringList{"Abertura"}));
    QCOMPARE(FWindow->iMarkProject()->MarkAt(0)->iPointIni(), 30000);
    QVERIFY(!FDialogs->Texts().contains(kRenameQuestion));
}

void TestWorkspaceMarks::rename_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("saved"); // a renamed mark is written after the others
    // The grid shows the renamed mark in its old place until the save; reading the file again puts
    // it last, hence the two different lists.
    QTest::newRow("Yes renames") << true << QStringList{"Abertura 2", "Fim"} << QStringList{"Fim", "Abertura 2"};
    QTest::newRow("No copies") << false << QStringList{"Abertura", "Fim", "Abertura 2"}
                               << QStringList{"Abertura", "Fim", "Abertura 2"};
}

void TestWorkspaceMarks::rename()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, saved);
    Mark(QStringLiteral("Abertura"), 10000, 20000);
    Mark(QStringLiteral("Fim"), 30000, 40000);
    TMarkGroup *group = FWindow->iMarkProject()->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("Abertura"), QStringLiteral("Fim")});
    QVERIFY(SaveAndReopen());

    LoadMark(1);
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("Abertura"));
    QCOMPARE(FWindow->Open().OldMarkName(), QStringLiteral("Abertura"));
    QVERIFY(M().jvImgMarkPlay->isVisible());
    M().edtMarkName->setText(QStringLiteral("Abertura 2"));
    M().advtrckbrMarkInicio->setValue(12000);
    FDialogs->SetNextAnswer(yes);
    M().btnMarkAdd->click();
    QCOMPARE(FDialogs->Texts().last(), kRenameQuestion);
    QCOMPARE(GridNames(), names);
    QVERIFY(SaveAndReopen());
    QCOMPARE(MarkNames(), saved);
    QCOMPARE(GridNames(), saved);
    TMarkProject *project = FWindow->iMarkProject();
    QVERIFY(project->GetMark(QStringLiteral("Abertura 2")));
    QCOMPARE(project->iMark()->iPointIni(), 12000);
    QVERIFY(project->GetMarkGroup(QStringLiteral("G")));
    // With Yes the group follows the new name; with No it keeps the old mark.
    QCOMPARE(project->iMarkGroup()->iMarks(),
             (QStringList{yes ? QStringLiteral("Abertura 2") : QStringLiteral("Abertura"), QStringLiteral("Fim")}));
    const QStringList lines = ReadLines(project->MarkFileName());
    QCOMPARE(lines.contains(QStringLiteral("<Header=Mark@Abertura>")), !yes);
}

void TestWorkspaceMarks::cancelThenNewAsks()
{
    Mark(QStringLiteral("Abertura"), 10000, 20000);
    LoadMark(1);
    M().btn3->click();
    QVERIFY(M().edtMarkName->text().isEmpty());
    QCOMPARE(FWindow->Open().OldMarkName(), QStringLiteral("Abertura")); // "Cancelar" keeps it
    FDialogs->SetNextAnswer(false);
    Mark(QStringLiteral("Refrão"), 30000, 40000);
    QCOMPARE(FDialogs->Texts().last(), kRenameQuestion);
    QCOMPARE(MarkNames(), (QStringList{"Abertura", "Refrão"}));
}

void TestWorkspaceMarks::bars()
{
    TMarksPanel *panel = FWindow->MarksPanel();
    // The end taken before the start: both there, no negative duration.
    FEngine->SetTime(50000);
    QTest::mouseDClick(M().lblTrackMarkInicio, Qt::LeftButton);
    FEngine->Resume();
    FEngine->SetTime(30000);
    QTest::mouseDClick(M().lblTrackMarkFim, Qt::LeftButton);
    QVERIFY(FEngine->IsPaused());
    QCOMPARE(M().advtrckbrMarkInicio->value(), 30000);
    QCOMPARE(M().advtrckbrMarkFim->value(), 30000);
    QCOMPARE(M().lblTrackMarkInicio->text(), QStringLiteral("00:00:30"));
    QCOMPARE(M().lblTrackMarkDif->text(), QStringLiteral("00:00:00"));
    // Dragging the end bar before the start: the duration stays at zero.
    M().advtrckbrMarkFim->setValue(10000);
    QCOMPARE(M().lblTrackMarkFim->text(), QStringLiteral("00:00:10"));
    QCOMPARE(M().lblTrackMarkDif->text(), QStringLiteral("00:00:00"));
    QCOMPARE(FWindow->Open().LastMarkFim(), 10000);

    // "Alternar para Marca Final" twice.
    M().advtrckbrMarkInicio->setValue(10000);
    M().advtrckbrMarkFim->setValue(20000);
    QCOMPARE(M().lblTrackMarkDif->text(), QStringLiteral("00:00:10"));
    QTest::mouseDClick(M().lbl6, Qt::LeftButton);
    QCOMPARE(M().advtrckbrMarkInicio->value(), 20000);
    QCOMPARE(M().advtrckbrMarkFim->value(), kLength);
    M().advtrckbrMarkFim->setValue(20000);
    QTest::mouseDClick(M().lbl6, Qt::LeftButton);
    QCOMPARE(M().advtrckbrMarkInicio->value(), 10000);

    // "Ultimo final": nothing with an empty grid; then after the last row's end.
    QTest::mouseDClick(M().lblFinalAnterior, Qt::LeftButton);
    QCOMPARE(M().advtrckbrMarkInicio->value(), 10000);
    QCOMPARE(M().advtrckbrMarkFim->value(), 20000);
    Mark(QStringLiteral("A"), 1000, 70000);
    QTest::mouseDClick(M().lblFinalAnterior, Qt::LeftButton);
    QCOMPARE(M().advtrckbrMarkInicio->value(), 70000);
    QCOMPARE(M().advtrckbrMarkFim->value(), kLength);

    // Bars put back after a save.
    FWindow->Open().SetLastMarkIni(4000);
    FWindow->Open().SetLastMarkFim(8000);
    panel->RestoreMarkBars();
    QCOMPARE(M().advtrckbrMarkInicio->value(), 4000);
    QCOMPARE(M().advtrckbrMarkFim->value(), 8000);
}

void TestWorkspaceMarks::deleteAndRecover()
{
    Mark(QStringLiteral("A"), 1000, 2000);
    Mark(QStringLiteral("B"), 3000, 4000);
    TMarkGroup *group = FWindow->iMarkProject()->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a")});

    LoadMark(1);
    QVERIFY(M().btnMarkDel->isEnabled());
    M().btnMarkDel->click();
    QVERIFY(M().jvImgMarkDeleted->isVisible());
    M().btnMarkDel->click();
    QVERIFY(!M().jvImgMarkDeleted->isVisible());
    M().btnMarkDel->click();
    QCOMPARE(GridNames(), (QStringList{"A", "B"})); // the row stays until the grid is filled again
    QVERIFY(SaveAndReopen());
    QCOMPARE(MarkNames(), QStringList{"B"});
    QCOMPARE(GridNames(), QStringList{"B"});
    // The group loses every listing of the deleted mark at once.
    QVERIFY(FWindow->iMarkProject()->GetMarkGroup(QStringLiteral("G")));
    QCOMPARE(FWindow->iMarkProject()->iMarkGroup()->iMarks(), QStringList{"B"});
}

void TestWorkspaceMarks::GroupOfAll(const QString &aName)
{
    M().pgcMarcasEGrupos->setCurrentWidget(Page("tsListaMarcasGrupos"));
    QVERIFY(PickMenuItem(M().jvstrngrdMarkMarks, "Selecionartodas1"));
    QTest::keyClicks(M().edtMarkGroupName, aName);
    QTest::mouseClick(M().btnMarkGroupAdd, Qt::LeftButton);
    QCOMPARE(FWindow->MarksPanel()->GroupsModel()->Cell(TGroupsModel::kName, 1), aName);
}

// The user loads mark A, plays a group (the player and the tracking move on to B), then presses
// "Apagar/Recuperar" of the editor: A, the mark shown, is deleted, and "Salvar" keeps B.
void TestWorkspaceMarks::deleteShownMarkWhileGroupPlays()
{
    Mark(QStringLiteral("A"), 10000, 20000);
    Mark(QStringLiteral("B"), 40000, 50000);
    GroupOfAll(QStringLiteral("G"));
    DoubleClickCell(M().jvstrngrdMarkMarks, 0, TMarksModel::kName);
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("A"));
    M().pgcMarcasEGrupos->setCurrentWidget(Page("tsListaMarcasGrupos"));
    DoubleClickCell(M().jvstrngrdMarkGroupGroups, 0, TGroupsModel::kName);
    QVERIFY(FEngine->IsPlaying());
    PlayAt(20500); // past A: on to B
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("B"));
    QCOMPARE(FWindow->iMarkProject()->iMark()->iNome(), QStringLiteral("B"));

    M().pgcMarcasEGrupos->setCurrentWidget(Page("tsMarcasEditor"));
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("A"));
    QTest::mouseClick(M().btnMarkDel, Qt::LeftButton);
    QVERIFY(M().jvImgMarkDeleted->isVisible());
    QVERIFY(FWindow->Open().FindMark(QStringLiteral("A"))->isDeleted());
    QVERIFY(!FWindow->Open().FindMark(QStringLiteral("B"))->isDeleted());
    QTest::mouseClick(FWindow->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectSave")), Qt::LeftButton);
    QCOMPARE(MarkNames(), QStringList{"B"});
    QFile file(FWindow->iMarkProject()->MarkFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("Mark@B"));
    QVERIFY(!saved.contains("Mark@A"));
}

// A mark renamed in the editor shows its new name at once in the marks grid, the items of its
// group, the follow-up list of the group playing and an open "Pontos válidos" window.
void TestWorkspaceMarks::renameSeenEverywhere()
{
    Mark(QStringLiteral("A"), 10000, 20000);
    Mark(QStringLiteral("B"), 40000, 50000);
    GroupOfAll(QStringLiteral("G"));
    DoubleClickCell(M().jvstrngrdMarkGroupGroups, 0, TGroupsModel::kName);
    TFollowUpMarksModel *follow = FWindow->AcompanhaPanel()->MarksModel();
    QCOMPARE(follow->Cell(0, 1), QStringLiteral("A"));
    TGroupItemsModel *items = FWindow->MarksPanel()->GroupItemsModel();
    QCOMPARE(items->Cell(0, 1), QStringLiteral("A"));
    M().pgcMarcasEGrupos->setCurrentWidget(Page("tsMarcasEditor"));
    ClickLink(FWindow->findChild<QLabel *>(QStringLiteral("lbl8")));
    TfrmPontosValidos *window = FWindow->AcompanhaPanel()->PontosValidos(QStringLiteral("MarkIni"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->List()->item(0)->text(), QStringLiteral("A"));

    M().pgcMarcasEGrupos->setCurrentWidget(Page("tsListaMarcasGrupos"));
    DoubleClickCell(M().jvstrngrdMarkMarks, 0, TMarksModel::kName);
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("A"));
    M().edtMarkName->selectAll();
    QTest::keyClicks(M().edtMarkName, QStringLiteral("Abertura"));
    FDialogs->SetNextAnswer(true);
    QTest::mouseClick(M().btnMarkAdd, Qt::LeftButton);
    QCOMPARE(FDialogs->Texts().last(), kRenameQuestion);
    QCOMPARE(Marks()->Cell(TMarksModel::kName, 1), QStringLiteral("Abertura"));
    QCOMPARE(items->Cell(0, 1), QStringLiteral("Abertura"));
    QCOMPARE(follow->Cell(0, 1), QStringLiteral("Abertura"));
    QCOMPARE(window->List()->item(0)->text(), QStringLiteral("Abertura"));
    QCOMPARE(window->List()->count(), 2);

    // Saved, then undone by "Desfazer": the old name is back everywhere, in its group too, and
    // the next save writes it; "Refazer" renames it again.
    QVERIFY(SaveAndReopen());
    auto *undo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo"));
    auto *redo = FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineRedo"));
    QVERIFY(undo && undo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(Marks()->Cell(TMarksModel::kName, 1), QStringLiteral("A"));
    QCOMPARE(FWindow->Open().FindGroup(QStringLiteral("G"))->iMarks(), (QStringList{"A", "B"}));
    QCOMPARE(window->List()->item(0)->text(), QStringLiteral("A"));
    QVERIFY(SaveAndReopen());
    QCOMPARE(MarkNames(), (QStringList{"B", "A"})); // a renamed mark is written after the others
    QCOMPARE(FWindow->Open().FindGroup(QStringLiteral("G"))->iMarks(), (QStringList{"A", "B"}));
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(Marks()->Cell(TMarksModel::kName, 2), QStringLiteral("Abertura"));
    QCOMPARE(FWindow->Open().FindGroup(QStringLiteral("G"))->iMarks(), (QStringList{"Abertura", "B"}));
}

// The user loads note N1; while a group plays the tracking shows N2; "Apagar/Recuperar" of the
// note editor flags N1, the note shown.
void TestWorkspaceMarks::deleteShownNoteWhileTracking()
{
    Mark(QStringLiteral("A"), 10000, 20000);
    GroupOfAll(QStringLiteral("G"));
    TOpenProject &open = FWindow->Open();
    for (const auto &[name, at] : {std::pair{QStringLiteral("N1"), 11000}, std::pair{QStringLiteral("N2"), 15000}}) {
        TPointNoteFields fields;
        fields.PointIni = at;
        open.UpdatePointNote(open.InsertPointNote(name), fields);
    }
    QVERIFY(SaveAndReopen());
    auto *notes = FWindow->findChild<QTableView *>(QStringLiteral("jvstrngrdPointNoteALL"));
    ShowTabsOf(notes);
    DoubleClickCell(notes, 0, 1);
    auto *name = FWindow->findChild<QLineEdit *>(QStringLiteral("edtPointNoteName"));
    QCOMPARE(name->text(), QStringLiteral("N1"));
    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    PlayAt(15255);
    QCOMPARE(A().lblAcompanhaPNName->text(), QStringLiteral("N2"));
    QCOMPARE(FWindow->iMarkProject()->iPointNote()->iName(), QStringLiteral("N2"));
    auto *del = FWindow->findChild<QPushButton *>(QStringLiteral("btnPointNoteDel"));
    ShowTabsOf(del);
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(open.FindPointNote(QStringLiteral("N1"))->isDeleted());
    QVERIFY(!open.FindPointNote(QStringLiteral("N2"))->isDeleted());
}

// A change of language while a mark is in the editor: every text of data stays, the grids keep
// their rows, the titles change.
void TestWorkspaceMarks::languageChangeKeepsData()
{
    Mark(QStringLiteral("A"), 10000, 20000, QStringLiteral("texto"));
    DoubleClickCell(M().jvstrngrdMarkMarks, 0, TMarksModel::kName);
    const QStringList controls = {"edtMarkName", "mmoMarkText", "lblTrackMarkInicio", "lblTrackMarkFim",
                                  "lblTrackMarkDif", "lblPastaDoProjeto", "lblProjectMidiaExt", "edtProjectName"};
    auto texts = [this, &controls] {
        QStringList all;
        for (const QString &name : controls) {
            QWidget *w = FWindow->findChild<QWidget *>(name);
            if (auto *label = qobject_cast<QLabel *>(w))
                all << label->text();
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                all << edit->text();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                all << memo->toPlainText();
        }
        return all;
    };
    const QStringList before = texts();
    QCOMPARE(before.size(), controls.size());
    QCOMPARE(before.mid(0, 5), (QStringList{"A", "texto", "00:00:10", "00:00:20", "00:00:10"}));
    QCOMPARE(before.at(6), QStringLiteral("mp4"));
    {
        const TLanguageScope english(QStringLiteral("en-us"));
        QVERIFY(english.Ok());
        QTRY_COMPARE(M().pgcEdit->tabText(2), QStringLiteral("Excerpt marks of the project"));
        QCOMPARE(texts(), before);
        QCOMPARE(Marks()->Cell(TMarksModel::kName, 1), QStringLiteral("A"));
        QCOMPARE(Marks()->Cell(TMarksModel::kName, 0), QStringLiteral("Name"));
    }
    QTRY_COMPARE(M().pgcEdit->tabText(2), QStringLiteral("Marcas de trechos do projeto"));
    QCOMPARE(texts(), before);
    QCOMPARE(FWindow->Open().OldMarkName(), QStringLiteral("A"));
}

void TestWorkspaceMarks::groups()
{
    TMarksPanel *panel = FWindow->MarksPanel();
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        Mark(name, 1000, 2000);
    // Without a name, or without a selected mark, nothing happens.
    M().btnMarkGroupAdd->click();
    M().edtMarkGroupName->setText(QStringLiteral("Abertura"));
    M().btnMarkGroupAdd->click();
    QCOMPARE(FWindow->iMarkProject()->iCountGroups(), 0);

    Marks()->SetSelected(1, true);
    Marks()->SetSelected(3, true);
    M().chkGrupoDefault->setChecked(true);
    M().btnMarkGroupAdd->click();
    TGroupsModel *groups = panel->GroupsModel();
    QCOMPARE(groups->RowCount(), 3);
    QCOMPARE(groups->Row(1), (QStringList{"", "Padrão", "Abertura"}));
    QVERIFY(M().edtMarkGroupName->text().isEmpty());
    QVERIFY(!M().chkGrupoDefault->isChecked());
    QVERIFY(FWindow->iMarkProject()->GetMarkGroup(QStringLiteral("Abertura")));
    QCOMPARE(FWindow->iMarkProject()->iMarkGroup()->iMarks(), (QStringList{"A", "C"}));

    // Again with one selected mark: the list is replaced, the default dropped.
    MenuItem("Desselecionartodas1");
    QVERIFY(!panel->AnyMarkSelected());
    Marks()->SetSelected(2, true);
    M().edtMarkGroupName->setText(QStringLiteral("Abertura"));
    M().btnMarkGroupAdd->click();
    QCOMPARE(FWindow->iMarkProject()->iCountGroups(), 1);
    QCOMPARE(FWindow->iMarkProject()->iMarkGroup()->iMarks(), QStringList{"B"});
    QCOMPARE(groups->Row(1), (QStringList{"", "", "Abertura"}));

    // A second group; clicking a row shows its items and its name.
    MenuItem("Selecionartodas1");
    M().edtMarkGroupName->setText(QStringLiteral("Tudo"));
    M().btnMarkGroupAdd->click();
    QCOMPARE(groups->RowCount(), 4);
    ClickCell(M().jvstrngrdMarkGroupGroups, 1, 2);
    QCOMPARE(M().edtMarkGroupName->text(), QStringLiteral("Tudo"));
    TGroupItemsModel *items = panel->GroupItemsModel();
    QCOMPARE(items->RowCount(), 5);
    QCOMPARE(items->Cell(0, 3), QStringLiteral("C"));

    // Default from the menu; delete and recover.
    MenuItem("Definirselecionadocomopadro1");
    QCOMPARE(groups->Cell(1, 1), QString());
    QCOMPARE(groups->Cell(1, 2), QStringLiteral("Padrão"));
    M().jvstrngrdMarkGroupGroups->setCurrentIndex(groups->index(1, 2));
    MenuItem("ApagarGrupo1");
    QCOMPARE(groups->Cell(0, 2), QStringLiteral("Deletado"));
    MenuItem("ApagarGrupo1");
    QCOMPARE(groups->Cell(0, 2), QString());
    // The empty last row names no group: nothing happens.
    M().jvstrngrdMarkGroupGroups->setCurrentIndex(groups->index(2, 2));
    MenuItem("ApagarGrupo1");
    QCOMPARE(groups->Cell(0, 3), QString());
}

void TestWorkspaceMarks::selectSomeAndRemoveItems()
{
    TMarksPanel *panel = FWindow->MarksPanel();
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        Mark(name, 1000, 2000);
    Marks()->SetSelected(1, true);
    {
        TModalDialog modal(std::function<void(TfrmSelectSome *)>([](TfrmSelectSome *aDialog) {
            QCOMPARE(aDialog->windowTitle(), QStringLiteral("Selecionar algumas"));
            QCOMPARE(aDialog->List()->count(), 3);
            aDialog->SetChecked(2, true);
            aDialog->CloseButton()->click();
        }));
        MenuItem("Selecionaralgumas1");
        QVERIFY2(modal.Handled(), qPrintable(modal.Failure()));
    }
    QCOMPARE(Marks()->Cell(0, 1), QStringLiteral("Selecionada")); // stays selected
    QCOMPARE(Marks()->Cell(0, 2), QString());
    QCOMPARE(Marks()->Cell(0, 3), QStringLiteral("Selecionada"));

    MenuItem("Selecionartodas1");
    M().edtMarkGroupName->setText(QStringLiteral("G"));
    M().btnMarkGroupAdd->click();
    ClickCell(M().jvstrngrdMarkGroupGroups, 0, 2);
    // Every item checked: the group is left empty.
    {
        TModalDialog modal(std::function<void(TfrmRemoveGroupItens *)>([](TfrmRemoveGroupItens *aDialog) {
            QCOMPARE(aDialog->windowTitle(), QStringLiteral("Marque os itens que serão removidos"));
            for (int i = 0; i < aDialog->List()->count(); ++i)
                aDialog->SetChecked(i, true);
            aDialog->CloseButton()->click();
        }));
        MenuItem("Removeritens1");
        QVERIFY2(modal.Handled(), qPrintable(modal.Failure()));
    }
    QVERIFY(FWindow->iMarkProject()->GetMarkGroup(QStringLiteral("G")));
    QVERIFY(FWindow->iMarkProject()->iMarkGroup()->iMarks().isEmpty());
    QCOMPARE(panel->GroupItemsModel()->RowCount(), 2);
}

void TestWorkspaceMarks::dragReorders()
{
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
        Mark(name, 1000, 2000);
    Marks()->SetSelected(1, true);
    FWindow->MarksPanel()->MoveMarkRow(1, 3);
    QCOMPARE(GridNames(), (QStringList{"B", "C", "A", "D"}));
    QCOMPARE(Marks()->Cell(0, 3), QStringLiteral("Selecionada")); // the selection travels with its row
    FWindow->MarksPanel()->MoveMarkRow(4, 1);
    QCOMPARE(GridNames(), (QStringList{"D", "B", "C", "A"}));

    // With the mouse: the first row dropped on the third.
    M().pgcMarcasEGrupos->setCurrentIndex(1);
    M().pgcMarkGroupItens->setCurrentIndex(0);
    QTableView *view = M().jvstrngrdMarkMarks;
    QTRY_VERIFY(view->isVisible());
    QWidget *port = view->viewport();
    const QPoint from = view->visualRect(Marks()->index(0, 2)).center();
    const QPoint to = view->visualRect(Marks()->index(2, 2)).center();
    QTest::mousePress(port, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), port->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, {}, to);
    QCOMPARE(GridNames(), (QStringList{"B", "C", "D", "A"}));
    // The project itself keeps its order.
    QCOMPARE(MarkNames(), (QStringList{"A", "B", "C", "D"}));
}

void TestWorkspaceMarks::keyboardMarking()
{
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow));
    M().pgcMarcasEGrupos->setCurrentIndex(1);
    M().jvstrngrdMarkMarks->setFocus();
    QTRY_VERIFY(M().jvstrngrdMarkMarks->hasFocus());
    QWidget *focus = M().jvstrngrdMarkMarks;

    FEngine->SetTime(61000);
    QTest::keyClick(focus, Qt::Key_I, Qt::AltModifier); // in a grid the keys act with Alt
    QCOMPARE(M().advtrckbrMarkInicio->value(), 61000);
    FEngine->Resume();
    FEngine->SetTime(75000);
    QTest::keyClick(focus, Qt::Key_O, Qt::AltModifier);
    QCOMPARE(M().advtrckbrMarkFim->value(), 75000);
    QVERIFY(FEngine->IsPaused());
    QTest::keyClick(focus, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(GridNames(), QStringList{"Marca 1"});
    QCOMPARE(FWindow->iMarkProject()->MarkAt(0)->iPointIni(), 61000);
    QCOMPARE(FWindow->iMarkProject()->MarkAt(0)->iPointFim(), 75000);
    QTest::keyClick(focus, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(GridNames(), (QStringList{"Marca 1", "Marca 2"}));

    // Play and pause; the next and previous excerpt.
    QTest::keyClick(focus, Qt::Key_K, Qt::AltModifier);
    QVERIFY(FEngine->IsPlaying());
    QTest::keyClick(focus, Qt::Key_K, Qt::AltModifier);
    QVERIFY(FEngine->IsPaused());
    FEngine->SetTime(1000);
    QTest::keyClick(focus, Qt::Key_BracketRight, Qt::AltModifier);
    QCOMPARE(FEngine->GetTime(), 61000);
    FEngine->SetTime(90000);
    QTest::keyClick(focus, Qt::Key_BracketLeft, Qt::AltModifier);
    QCOMPARE(FEngine->GetTime(), 61000);
    QTest::keyClick(focus, Qt::Key_Period, Qt::AltModifier);
    QVERIFY(FEngine->Calls.contains(QStringLiteral("NextFrame")));
    // "," is one frame back (the scripted engine's frames are 40 ms).
    FEngine->SetTime(5000);
    QTest::keyClick(focus, Qt::Key_Comma, Qt::AltModifier);
    QCOMPARE(FEngine->GetTime(), 5000 - qRound(FEngine->FrameMs()));
    QVERIFY(FEngine->Calls.contains(QStringLiteral("PrevFrame")));

    // In a text box the keys are text.
    M().pgcMarcasEGrupos->setCurrentIndex(0);
    M().edtMarkName->setFocus();
    QTRY_VERIFY(M().edtMarkName->hasFocus());
    M().edtMarkName->clear();
    QTest::keyClicks(M().edtMarkName, QStringLiteral("mio"));
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("mio"));
    QCOMPARE(GridNames().size(), 2);
    QCOMPARE(M().advtrckbrMarkInicio->value(), 61000);
}

void TestWorkspaceMarks::trackingWhileGroupPlays()
{
    Mark(QStringLiteral("A"), 10000, 20000, QStringLiteral("texto de A"));
    Mark(QStringLiteral("B"), 40000, 50000);
    Mark(QStringLiteral("C"), 30000, 35000); // earlier in the media than B
    TMarkGroup *group = FWindow->iMarkProject()->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    M().pgcEdit->setCurrentIndex(1);

    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    QVERIFY(FEngine->IsPlaying());
    TFollowUpMarksModel *follow = FWindow->AcompanhaPanel()->MarksModel();
    QCOMPARE(follow->RowCount(), 5);
    QCOMPARE(M().pgcBrowser->currentIndex(), 2);
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("A"));
    QCOMPARE(A().mmoAcompanhaMarkText->toPlainText(), QStringLiteral("texto de A"));

    PlayAt(15000);
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("A"));
    // Past A: the pass jumps to B's start + 250 and shows it.
    FEngine->Calls.clear();
    PlayAt(20500);
    QVERIFY2(FEngine->Calls.contains(QStringLiteral("SetTime 40250")), qPrintable(FEngine->Calls.join(u',')));
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("B"));
    QCOMPARE(A().jvstrngrdAcompanhaMark->currentIndex().row(), 1);
    // Past B: back to C (shown once), playing on.
    FEngine->Calls.clear();
    PlayAt(50500);
    QVERIFY2(FEngine->Calls.contains(QStringLiteral("SetTime 30250")), qPrintable(FEngine->Calls.join(u',')));
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("C"));
    QVERIFY(FEngine->IsPaused()); // the position read was past C, the last line, as well
}

void TestWorkspaceMarks::trackingPausesAfterLastUnlessMarksPage()
{
    Mark(QStringLiteral("A"), 10000, 20000);
    TMarkGroup *group = FWindow->iMarkProject()->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("A")});

    // On the marks page: playing goes on past the last excerpt.
    M().pgcEdit->setCurrentIndex(2);
    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    PlayAt(15000);
    // 1000 ms past the only excerpt: with the marks page in front nothing stops the player.
    PlayAt(21000);
    QVERIFY(FEngine->IsPlaying());

    // Elsewhere it pauses.
    M().pgcEdit->setCurrentIndex(1);
    // The player is still running from the first half, so only the change of page explains the
    // pause.
    PlayAt(21500);
    QVERIFY(FEngine->IsPaused());
    // A paused player makes no pass act.
    FEngine->Calls.clear();
    PlayAt(22000);
    QVERIFY(!FEngine->Calls.contains(QStringLiteral("Pause")));
}

void TestWorkspaceMarks::trackingPointNote()
{
    TRecordingShell shell;
    Mark(QStringLiteral("A"), 10000, 20000);
    TMarkProject *project = FWindow->iMarkProject();
    TPointNote *note = project->InsertPointNote(QStringLiteral("Nota"));
    note->setiPointIni(12000);
    note->setiPointFim(12005);
    note->putText({QStringLiteral("olhe aqui")});
    TPointNoteLink *link = note->LinkCreate(QStringLiteral("site"));
    link->SetType(QStringLiteral("URL"));
    link->setiLink(QStringLiteral("https://example.org/"));
    link->setiAutoOpen(true);
    TPointNoteLink *other = note->LinkCreate(QStringLiteral("outro"));
    other->SetType(QStringLiteral("URL"));
    other->setiLink(QStringLiteral("https://example.org/2"));
    TMarkGroup *group = project->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("A")});
    M().pgcEdit->setCurrentIndex(1);

    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    PlayAt(12255);
    QCOMPARE(A().pgcAcompanha->currentIndex(), 1);
    QCOMPARE(A().lblAcompanhaPNName->text(), QStringLiteral("Nota"));
    QCOMPARE(A().mmoAcompanhaPNText->toPlainText(), QStringLiteral("olhe aqui"));
    QVERIFY(FEngine->IsPaused());
    TGridModel *links = FWindow->AcompanhaPanel()->LinksModel();
    QCOMPARE(links->Row(1), (QStringList{"Auto", "site"}));
    QCOMPARE(links->Row(2), (QStringList{"", "outro"}));
    QCOMPARE(shell.Calls.size(), 1);
    QCOMPARE(shell.Calls[0].Target, QStringLiteral("https://example.org/"));

    // Each pass in the note's window shows it (and pauses) again.
    FEngine->Resume();
    PlayAt(12100);
    QVERIFY(FEngine->IsPaused());
    QCOMPARE(shell.Calls.size(), 2);
    // Past p + 255 it is no longer shown.
    FEngine->Resume();
    PlayAt(12256);
    QVERIFY(FEngine->IsPlaying());

    // The links grid's double-click follows the link.
    DoubleClickCell(A().jvstrngrdAcompanhaPNLinks, 1, 1);
    QCOMPARE(shell.Calls.last().Target, QStringLiteral("https://example.org/2"));
}

void TestWorkspaceMarks::followUpDoubleClick()
{
    for (int i = 0; i < 4; ++i)
        Mark(QStringLiteral("M%1").arg(i), 10000 * (i + 1), 10000 * (i + 1) + 5000);
    TMarkGroup *group = FWindow->iMarkProject()->InsertMarkGroup(QStringLiteral("G"));
    group->PutMarks({QStringLiteral("M0"), QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")});
    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    PlayAt(42000); // in M3: it was shown
    FEngine->Calls.clear();
    DoubleClickCell(A().jvstrngrdAcompanhaMark, 2);
    TMarkProject *project = FWindow->iMarkProject();
    const QList<bool> shown{true, true, true, false};
    // Lines 0 and 1 shown, line 2 shown again now by PlayNextTrecho, line 3 not shown.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(project->MarkAt(i)->isShowing(), shown[i]);
    QCOMPARE(FEngine->Calls.value(0), QStringLiteral("SetTime 30001"));
    QCOMPARE(A().lblAcompanhaMarkName->text(), QStringLiteral("M2"));
    QVERIFY(FEngine->IsPlaying());
    // The empty last row does nothing.
    FEngine->Calls.clear();
    DoubleClickCell(A().jvstrngrdAcompanhaMark, 4);
    QVERIFY(FEngine->Calls.isEmpty());
}

void TestWorkspaceMarks::pontosValidos()
{
    Mark(QStringLiteral("A"), 10000, 20000);
    Mark(QStringLiteral("B"), 30000, 40000);
    TAcompanhaPanel *panel = FWindow->AcompanhaPanel();
    FWindow->setGeometry(20, 10, 760, 580); // inside the 800x600 test screen
    panel->OpenPontosValidos(QStringLiteral("MarkFim"));
    TfrmPontosValidos *window = panel->PontosValidos(QStringLiteral("MarkFim"));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Pontos válidos - Marcas Fim"));
    QCOMPARE(window->iForm(), QStringLiteral("MarkFim"));
    QCOMPARE(window->List()->count(), 2);
    // Never placed: centred on the workspace's window, kept inside the screen.
    const QRect area = window->screen()->availableGeometry();
    QVERIFY(area.contains(window->frameGeometry()));
    const QPoint offset = window->frameGeometry().center() - FWindow->window()->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() < 40, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // A double-click with nothing selected: the slider goes to 0.
    M().advtrckbrMarkFim->setValue(5000);
    QCOMPARE(window->ChosenName(), QStringLiteral("None"));
    emit window->Chosen(window->ChosenName());
    QCOMPARE(M().advtrckbrMarkFim->value(), 0);
    window->List()->setCurrentRow(1);
    emit window->List()->itemDoubleClicked(window->List()->item(1));
    QCOMPARE(M().advtrckbrMarkFim->value(), 40000);
    // The other kind's window opens beside the first (put to the left by the user), not over it.
    window->move(area.topLeft());
    panel->OpenPontosValidos(QStringLiteral("MarkIni"));
    QVERIFY(!panel->PontosValidos(QStringLiteral("MarkIni"))->frameGeometry().intersects(window->frameGeometry()));
    QVERIFY(area.contains(panel->PontosValidos(QStringLiteral("MarkIni"))->frameGeometry()));
    panel->PontosValidos(QStringLiteral("MarkIni"))->List()->setCurrentRow(1);
    emit panel->PontosValidos(QStringLiteral("MarkIni"))->Chosen(QStringLiteral("B"));
    QCOMPARE(M().advtrckbrMarkInicio->value(), 30000);

    // "Barra" collapses and expands; "Minimizar/Retornar" twice comes back expanded.
    window->Barra();
    QVERIFY(window->iBarra());
    QVERIFY(!window->List()->isVisible());
    window->Barra();
    QVERIFY(!window->iBarra());
    window->move(100, 120);
    const QPoint before = window->pos();
    window->MinimizarRetornar();
    QVERIFY(window->iBarra());
    QCOMPARE(window->pos().x(), 0);
    window->MinimizarRetornar();
    QCOMPARE(window->pos(), before);
    QVERIFY(!window->iBarra());
    QCOMPARE(TMyIniFile(AppFolder() + QStringLiteral("PValidos.ini")).ReadInteger(QStringLiteral("Positions"), QStringLiteral("Top"), -1),
             before.y());

    FWindow->ClosePontosValidos(QStringLiteral("MarkFim"));
    QVERIFY(!window->isVisible());
    QCOMPARE(panel->PontosValidos(QStringLiteral("MarkFim")), window); // hidden, not destroyed
}

void TestWorkspaceMarks::layoutFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("page");
    // The page number picks the tab inside pgcMarcasEGrupos: 0 is the editor, 1 the lists.
    QTest::newRow("editor 800x600") << QSize(800, 600) << 0;
    QTest::newRow("lists 800x600") << QSize(800, 600) << 1;
    QTest::newRow("editor 1920x1080") << QSize(1920, 1080) << 0;
    QTest::newRow("lists 1920x1080") << QSize(1920, 1080) << 1;
}

void TestWorkspaceMarks::layoutFits()
{
    QFETCH(QSize, size);
    QFETCH(int, page);
    // One mark, so that the lists are checked with a filled row.
    Mark(QStringLiteral("Abertura"), 10000, 20000);
    FWindow->resize(size);
    M().pgcMarcasEGrupos->setCurrentIndex(page);
    // The new size and page are laid out through events; measuring before they run would check the
    // old geometry.
    QCoreApplication::processEvents();
    const QStringList problems = LayoutProblems(M().pgcMarcasEGrupos);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The label with the marking keys belongs to the editor page, so it is looked for only there.
    if (page == 0)
        QVERIFY(FWindow->findChild<QLabel *>(QStringLiteral("lblMarkKeys"))->isVisible());
}

QTEST_MAIN(TestWorkspaceMarks)
#include "TestWorkspaceMarks.moc"
