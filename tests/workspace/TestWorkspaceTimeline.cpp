// The timeline under the workspace's player, offscreen, with the full player over the scripted
// media engine: a click seeks the player, the playhead follows the player, a click on a mark loads
// it into the editor, dragging an edge or the body changes the mark (through the open project:
// grid and file follow) and Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y undo and redo it, Shift-drag proposes
// a new mark in the editor, a deleted mark is hidden and shown again by undo, undoing back to the
// saved state clears the modified state, the history outlives "Salvar" (a mark or note saved
// deleted comes back by undo with its groups and links), and closing the project empties the
// undo stack.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include "AnalysisFixtures.h"
#include "TestSupport.h"
#include "TestSupportWidgets.h"
#include "uLayoutCheck.h"
#include "playback/uTimelineView.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uWorkspaceRoad.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosNotes.h"
#include "workspace/ufrmProjetosProject.h"
#include "workspace/ufrmProjetosTimeline.h"

namespace {

constexpr qint32 kLength = 600000; // ten minutes of media


} // namespace

class TestWorkspaceTimeline : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickSeeksAndPlayheadFollows();
    void clickLoadsTheMarkIntoTheEditor();
    void dragEdgeUndoRedo();
    void moveBodySavedToTheFile();
    void shiftDragProposesANewMark();
    void deletedMarkHiddenAndShownByUndo();
    void undoToTheSavedStateClearsModified();
    void historyOutlivesSave();
    void markSavedDeletedComesBackIntoItsGroups();
    void noteSavedDeletedComesBackWithItsLinks();
    void closingEmptiesTheStack();
    void coloursFromTheMarkMenu();
    void coloursFromTheEditorAndGroupList();
    void selectedGroupStandsOutAndItsPlayingExcerpt();
    void groupMadeInTheGridIsUndone();
    void layoutWithWaveform_data();
    void layoutWithWaveform();

private:
    // Marks aName from aIni to aFim through the editor (bars, "Nova", the name, "Inserir").
    void Mark(const QString &aName, qint32 aIni, qint32 aFim);
    TTimelineView *View() const { return FWindow->TimelinePanel()->View(); }
    QUndoStack *Stack() const { return FWindow->TimelinePanel()->UndoStack(); }
    TMark *MarkAt(int aIndex) const { return FWindow->iMarkProject()->MarkAt(aIndex); }
    bool Modified() const { return FWindow->iStatusProject().Has(mmrkModificado); }
    int X(qint64 aMs) const { return int(View()->Scale().XOf(double(aMs))); }
    void Key(int aKey, Qt::KeyboardModifiers aModifiers) { QTest::keyClick(View(), Qt::Key(aKey), aModifiers); }
    // The button "Salvar".
    void Save() const { Named<QPushButton>(FWindow->ProjectPanel(), "btnadvglassProjectSave")->click(); }
    // The end of the mark aName in the project's file.
    qint32 SavedEnd(const QString &aName) const;
    template <class T> T *M(const char *aName) const { return Named<T>(FWindow->MarksPanel(), aName); }

    std::unique_ptr<TTempAppFolder> FApp;
    std::unique_ptr<TScriptedDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FMediaDir;
    TFakeMediaEngine *FEngine = nullptr;
    TfrmProjetos *FWindow = nullptr;
    QString FMedia;
};

void TestWorkspaceTimeline::init()
{
    FApp = std::make_unique<TTempAppFolder>();
    FDialogs = std::make_unique<TScriptedDialogs>();
    FMediaDir = std::make_unique<QTemporaryDir>();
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
    QCOMPARE(View()->Duration(), qint64(kLength));
    QVERIFY(View()->isVisible());
    QVERIFY(View()->width() > 600);
    QVERIFY(!View()->IsReadOnly());
    Mark(QStringLiteral("Abertura"), 60000, 120000);
    Mark(QStringLiteral("Meio"), 200000, 300000);
    QCOMPARE(View()->LaneCount(), 1);
    QVERIFY(!View()->MarkPoint(1, thMarkBody).isNull());
}

void TestWorkspaceTimeline::cleanup()
{
    delete FWindow;
    FWindow = nullptr;
    TWorkspacePlayer::SetFactory({});
    FMediaDir.reset();
    FDialogs.reset();
    FApp.reset();
}

void TestWorkspaceTimeline::Mark(const QString &aName, qint32 aIni, qint32 aFim)
{
    MarkByEditor(FWindow, FEngine, aName, aIni, aFim);
}

void TestWorkspaceTimeline::clickSeeksAndPlayheadFollows()
{
    const QPoint ground(X(400000), View()->MarkPoint(0, thMarkBody).y());
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, ground);
    QVERIFY2(qAbs(FEngine->GetTime() - 400000) <= 1000, qPrintable(QString::number(FEngine->GetTime())));
    FEngine->EmitTime(450000);
    QCOMPARE(View()->Position(), qint64(450000));
}

void TestWorkspaceTimeline::clickLoadsTheMarkIntoTheEditor()
{
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->MarkPoint(1, thMarkBody));
    QCOMPARE(M<QLineEdit>("edtMarkName")->text(), QStringLiteral("Meio"));
    QCOMPARE(M<QSlider>("advtrckbrMarkInicio")->value(), 200000);
    QCOMPARE(M<QSlider>("advtrckbrMarkFim")->value(), 300000);
    QCOMPARE(FWindow->MarksPanel()->EditedMark(), MarkAt(1));
}

void TestWorkspaceTimeline::dragEdgeUndoRedo()
{
    QVERIFY(Modified()); // the two marks inserted since the project was made
    const QPoint end = View()->MarkPoint(0, thMarkEnd);
    MouseDrag(View(), end, QPoint(X(150000), end.y()), Qt::ShiftModifier);
    QVERIFY2(qAbs(MarkAt(0)->iPointFim() - 150000) <= 1000, qPrintable(QString::number(MarkAt(0)->iPointFim())));
    const qint32 moved = MarkAt(0)->iPointFim();
    QCOMPARE(MarkAt(0)->iTimeFim(), TMediaEngine::TimeText(moved));
    QCOMPARE(FWindow->MarksPanel()->MarksModel()->Cell(4, 1), QString::number(moved)); // the grid's end column follows
    QVERIFY(Modified());
    QCOMPARE(Stack()->count(), 3); // two insertions and the drag

    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkAt(0)->iPointFim(), 120000);
    QCOMPARE(MarkAt(0)->iTimeFim(), QStringLiteral("00:02:00"));
    QCOMPARE(View()->HitAt(View()->MarkPoint(0, thMarkEnd)).Kind, thMarkEnd);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(MarkAt(0)->iPointFim(), moved);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(MarkAt(0)->iPointFim(), moved);
    // The buttons carry what they undo.
    QVERIFY2(FWindow->TimelinePanel()->UndoAction()->text().contains(QStringLiteral("Abertura")),
             qPrintable(FWindow->TimelinePanel()->UndoAction()->text()));
}

void TestWorkspaceTimeline::moveBodySavedToTheFile()
{
    const QPoint body = View()->MarkPoint(1, thMarkBody);
    // Grabbed at its middle (250 s), let go at 400 s: [350 s, 450 s].
    MouseDrag(View(), body, QPoint(X(400000), body.y()), Qt::ShiftModifier);
    QVERIFY2(qAbs(MarkAt(1)->iPointIni() - 350000) <= 1000, qPrintable(QString::number(MarkAt(1)->iPointIni())));
    QCOMPARE(MarkAt(1)->iPointFim() - MarkAt(1)->iPointIni(), 100000);
    const qint32 start = MarkAt(1)->iPointIni();
    QVERIFY(FWindow->ProjectSave());
    TMarkProject saved(FWindow->Open().MarkFileName(), TMarkProject::paReadOnly);
    saved.MFread();
    QVERIFY(saved.GetMark(QStringLiteral("Meio")));
    QCOMPARE(saved.iMark()->iPointIni(), start);
    QCOMPARE(saved.iMark()->iPointFim(), start + 100000);
}

void TestWorkspaceTimeline::shiftDragProposesANewMark()
{
    const int y = View()->MarkPoint(0, thMarkBody).y();
    MouseDrag(View(), QPoint(X(500000), y), QPoint(X(450000), y), Qt::ShiftModifier);
    QVERIFY(qAbs(M<QSlider>("advtrckbrMarkInicio")->value() - 450000) <= 1000);
    QVERIFY(qAbs(M<QSlider>("advtrckbrMarkFim")->value() - 500000) <= 1000);
    QTRY_VERIFY(M<QLineEdit>("edtMarkName")->hasFocus());
    QTest::keyClicks(M<QLineEdit>("edtMarkName"), QStringLiteral("Final"));
    QCOMPARE(M<QLineEdit>("edtMarkName")->text(), QStringLiteral("Final"));
    M<QPushButton>("btnMarkAdd")->click();
    QCOMPARE(FWindow->iMarkProject()->iCountMarks(), 3);
    QVERIFY(qAbs(MarkAt(2)->iPointIni() - 450000) <= 1000);
    QVERIFY(View()->LaneOf(2) >= 0);
    // Undone, the new mark goes from the timeline; redone, it is back.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(MarkAt(2)->isDeleted());
    QCOMPARE(View()->LaneOf(2), -1);
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!MarkAt(2)->isDeleted());
    QVERIFY(View()->LaneOf(2) >= 0);
}

void TestWorkspaceTimeline::deletedMarkHiddenAndShownByUndo()
{
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->MarkPoint(0, thMarkBody));
    QCOMPARE(FWindow->MarksPanel()->EditedMark(), MarkAt(0));
    QVERIFY(M<QPushButton>("btnMarkDel")->isEnabled());
    M<QPushButton>("btnMarkDel")->click();
    QVERIFY(MarkAt(0)->isDeleted());
    QCOMPARE(View()->LaneOf(0), -1);
    QVERIFY(FWindow->TimelinePanel()->UndoAction()->isEnabled());
    FWindow->TimelinePanel()->UndoAction()->trigger(); // the button "Desfazer"
    QVERIFY(!MarkAt(0)->isDeleted());
    QCOMPARE(View()->LaneOf(0), 0);
}

void TestWorkspaceTimeline::undoToTheSavedStateClearsModified()
{
    QVERIFY(FWindow->ProjectSave());
    QVERIFY(!Modified());
    QCOMPARE(Stack()->count(), 2); // read again after the save, the history stays
    QVERIFY(Stack()->isClean());
    const QPoint end = View()->MarkPoint(1, thMarkEnd);
    MouseDrag(View(), end, QPoint(X(320000), end.y()), Qt::ShiftModifier);
    QVERIFY(Modified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkAt(1)->iPointFim(), 300000);
    QVERIFY(!Modified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Modified());
}

qint32 TestWorkspaceTimeline::SavedEnd(const QString &aName) const
{
    TMarkProject saved(FWindow->Open().MarkFileName(), TMarkProject::paReadOnly);
    saved.MFread();
    return saved.GetMark(aName) ? saved.iMark()->iPointFim() : -1;
}

void TestWorkspaceTimeline::historyOutlivesSave()
{
    const QPoint end = View()->MarkPoint(1, thMarkEnd);
    MouseDrag(View(), end, QPoint(X(320000), end.y()), Qt::ShiftModifier);
    const qint32 moved = MarkAt(1)->iPointFim();
    QVERIFY(moved != 300000);
    Save();
    QVERIFY(!Modified());
    QCOMPARE(SavedEnd(QStringLiteral("Meio")), moved);
    QCOMPARE(Stack()->count(), 3);

    // Undone after the save: the window differs from the file.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkAt(1)->iPointFim(), 300000);
    QCOMPARE(View()->HitAt(View()->MarkPoint(1, thMarkEnd)).Kind, thMarkEnd);
    QCOMPARE(SavedEnd(QStringLiteral("Meio")), moved);
    QVERIFY(Modified());
    // Redone back to the state saved: nothing to save.
    Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(MarkAt(1)->iPointFim(), moved);
    QVERIFY(!Modified());

    // Undone and saved, then undone again: the history still works on the project read again.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Save();
    QCOMPARE(SavedEnd(QStringLiteral("Meio")), 300000);
    QVERIFY(!Modified());
    Key(Qt::Key_Z, Qt::ControlModifier); // the insertion of "Meio"
    QVERIFY(FWindow->Open().FindMark(QStringLiteral("Meio"))->isDeleted());
    QVERIFY(Modified());
    // Saved deleted, the mark leaves the file; redone, it is made again with its times.
    Save();
    QCOMPARE(SavedEnd(QStringLiteral("Meio")), -1);
    QVERIFY(!FWindow->Open().FindMark(QStringLiteral("Meio")));
    Key(Qt::Key_Y, Qt::ControlModifier);
    TMark *again = FWindow->Open().FindMark(QStringLiteral("Meio"));
    QVERIFY(again && !again->isDeleted());
    QCOMPARE(again->iPointIni(), 200000);
    QCOMPARE(again->iPointFim(), 300000);
    QVERIFY(Modified());
    Key(Qt::Key_Y, Qt::ControlModifier); // the drag, on the mark made again
    QCOMPARE(again->iPointFim(), moved);
    Save();
    QCOMPARE(SavedEnd(QStringLiteral("Meio")), moved);
}

// A mark saved, deleted and saved (the save takes it out of the file and out of its groups'
// members), then brought back by undo, stands again where it stood in each group, with its colour.
void TestWorkspaceTimeline::markSavedDeletedComesBackIntoItsGroups()
{
    TOpenProject &open = FWindow->Open();
    open.PutGroup(QStringLiteral("Todas"), {QStringLiteral("Abertura"), QStringLiteral("Meio")}, false);
    open.PutGroup(QStringLiteral("Fim"), {QStringLiteral("Meio"), QStringLiteral("Abertura")}, false);
    open.SetMarkColour(MarkAt(0), QStringLiteral("#5cb85c"));
    Save();
    auto savedMembers = [this](const QString &aGroup) {
        TMarkProject saved(FWindow->Open().MarkFileName(), TMarkProject::paReadOnly);
        saved.MFread();
        const TMarkGroup *group = saved.MarkGroupNamed(aGroup);
        return group ? group->iMarks() : QStringList{QStringLiteral("(none)")};
    };
    const QStringList todas{QStringLiteral("Abertura"), QStringLiteral("Meio")};
    const QStringList fim{QStringLiteral("Meio"), QStringLiteral("Abertura")};
    QCOMPARE(savedMembers(QStringLiteral("Todas")), todas);

    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->MarkPoint(0, thMarkBody));
    QCOMPARE(M<QLineEdit>("edtMarkName")->text(), QStringLiteral("Abertura"));
    M<QPushButton>("btnMarkDel")->click();
    Save();
    QVERIFY(!open.FindMark(QStringLiteral("Abertura")));
    QCOMPARE(savedMembers(QStringLiteral("Todas")), QStringList{QStringLiteral("Meio")});
    QCOMPARE(savedMembers(QStringLiteral("Fim")), QStringList{QStringLiteral("Meio")});

    Key(Qt::Key_Z, Qt::ControlModifier);
    TMark *back = open.FindMark(QStringLiteral("Abertura"));
    QVERIFY(back && !back->isDeleted());
    QCOMPARE(back->iPointIni(), 60000);
    QCOMPARE(back->iCor(), QStringLiteral("#5cb85c"));
    QCOMPARE(open.FindGroup(QStringLiteral("Todas"))->iMarks(), todas);
    QCOMPARE(open.FindGroup(QStringLiteral("Fim"))->iMarks(), fim);
    Save();
    QCOMPARE(savedMembers(QStringLiteral("Todas")), todas);
    QCOMPARE(savedMembers(QStringLiteral("Fim")), fim);
    // Deleted again by redo and saved, and back by undo once more.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Save();
    QCOMPARE(savedMembers(QStringLiteral("Fim")), QStringList{QStringLiteral("Meio")});
    FWindow->TimelinePanel()->UndoAction()->trigger();
    QCOMPARE(open.FindGroup(QStringLiteral("Fim"))->iMarks(), fim);
}

// A point note saved, deleted and saved (its section, links and all, leaves the file), then
// brought back by undo, has its links again.
void TestWorkspaceTimeline::noteSavedDeletedComesBackWithItsLinks()
{
    TOpenProject &open = FWindow->Open();
    TPointNote *note = open.InsertPointNote(QStringLiteral("Roteiro"));
    QVERIFY(note);
    TPointNoteFields fields;
    fields.PointIni = 400000;
    fields.TimeText = TMediaEngine::TimeText(fields.PointIni);
    open.UpdatePointNote(note, fields);
    TPointNoteLink *link = open.InsertLink(note, QStringLiteral("Texto"));
    link->setiLink(QStringLiteral("/tmp/roteiro.txt"));
    link->setiType(pnltFile);
    link->setiMarkName(QStringLiteral("Meio"));
    open.LinkChanged(note);
    Save();
    note = open.FindPointNote(QStringLiteral("Roteiro"));
    QVERIFY(note && note->iLinkCount() == 1);

    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->NotePoint(0));
    auto *del = Named<QPushButton>(FWindow->PointNotePanel(), "btnPointNoteDel");
    QTRY_VERIFY(del->isEnabled());
    del->click();
    QVERIFY(note->isDeleted());
    Save();
    QVERIFY(!open.FindPointNote(QStringLiteral("Roteiro")));

    Key(Qt::Key_Z, Qt::ControlModifier);
    note = open.FindPointNote(QStringLiteral("Roteiro"));
    QVERIFY(note && !note->isDeleted());
    QCOMPARE(note->iPointIni(), 400000);
    QCOMPARE(note->iLinkCount(), 1);
    QCOMPARE(note->LinkAt(0)->iNomeExibicao(), QStringLiteral("Texto"));
    QCOMPARE(note->LinkAt(0)->iLink(), QStringLiteral("/tmp/roteiro.txt"));
    QCOMPARE(note->LinkAt(0)->iType(), pnltFile);
    QCOMPARE(note->LinkAt(0)->iMarkName(), QStringLiteral("Meio"));
    QVERIFY(FWindow->PointNotePanel()->NotesModel()->FindRow(1, QStringLiteral("Roteiro"), Qt::CaseSensitive) >= 1);
    Save();
    TMarkProject saved(open.MarkFileName(), TMarkProject::paReadOnly);
    saved.MFread();
    const TPointNote *inFile = saved.PointNoteNamed(QStringLiteral("Roteiro"));
    QVERIFY(inFile && inFile->iLinkCount() == 1);
    QCOMPARE(inFile->LinkAt(0)->iLink(), QStringLiteral("/tmp/roteiro.txt"));
}

void TestWorkspaceTimeline::closingEmptiesTheStack()
{
    QVERIFY(Stack()->count() > 0);
    FWindow->ProjectCloseSave();
    QVERIFY(!FWindow->iMarkProject());
    QCOMPARE(Stack()->count(), 0);
    QVERIFY(View()->IsReadOnly());
    QCOMPARE(View()->LaneCount(), 0);
    Key(Qt::Key_Z, Qt::ControlModifier); // nothing to undo, nothing happens
}

void TestWorkspaceTimeline::coloursFromTheMarkMenu()
{
    FWindow->Open().PutGroup(QStringLiteral("Favoritas"), {QStringLiteral("Meio")}, false);
    auto menuOn = [this](int aMark) {
        const QPoint at = View()->MarkPoint(aMark, thMarkBody);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, View()->mapToGlobal(at));
        QApplication::sendEvent(View(), &e);
        return FWindow->TimelinePanel()->findChild<QMenu *>(QStringLiteral("mnuTimelineMark"));
    };
    auto colourAt = [this](int aMark) {
        return View()->grab().toImage().pixelColor(View()->MarkPoint(aMark, thMarkBody) + QPoint(0, -3));
    };
    // The mark's own colour.
    QMenu *menu = menuOn(0);
    QVERIFY(menu);
    QVERIFY(!menu->findChild<QMenu *>(QStringLiteral("mnuGroupColour0"))); // "Abertura" is in no group
    menu->findChild<QAction *>(QStringLiteral("actMarkColour#5cb85c"))->trigger();
    QCOMPARE(MarkAt(0)->iCor(), QStringLiteral("#5cb85c"));
    QVERIFY2(colourAt(0).green() > 180 && colourAt(0).red() < 150, qPrintable(colourAt(0).name()));
    // The group's colour, for its marks without one of their own.
    menu = menuOn(1);
    QMenu *group = menu->findChild<QMenu *>(QStringLiteral("mnuGroupColour0"));
    QVERIFY(group);
    group->findChild<QAction *>(QStringLiteral("actGroupColour0_#d9534f"))->trigger();
    QCOMPARE(FWindow->Open().FindGroup(QStringLiteral("Favoritas"))->iCor(), QStringLiteral("#d9534f"));
    QVERIFY2(colourAt(1).red() > 200 && colourAt(1).green() < 140, qPrintable(colourAt(1).name()));
    // Undone, then redone, then saved and read back from the file.
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(FWindow->Open().FindGroup(QStringLiteral("Favoritas"))->iCor(), QString());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(FWindow->ProjectSave());
    TMarkProject saved(FWindow->Open().MarkFileName(), TMarkProject::paReadOnly);
    saved.MFread();
    QVERIFY(saved.GetMark(QStringLiteral("Abertura")));
    QCOMPARE(saved.iMark()->iCor(), QStringLiteral("#5cb85c"));
    QVERIFY(saved.GetMark(QStringLiteral("Meio")));
    QCOMPARE(MarkColour(saved, *saved.iMark()), QStringLiteral("#d9534f"));
}

// "Cor" of the mark editor and of the group list open the timeline's palette; a colour chosen
// is undone as the other changes.
void TestWorkspaceTimeline::coloursFromTheEditorAndGroupList()
{
    // The user clicks aButton; its menu opens and the user picks the action aAction.
    auto pick = [](QToolButton *aButton, const QString &aAction) {
        bool picked = false;
        QTimer::singleShot(0, aButton, [&picked, aButton, aAction] {
            QMenu *menu = aButton->menu();
            QTRY_VERIFY(menu->isVisible());
            if (QAction *a = menu->findChild<QAction *>(aAction)) {
                picked = true;
                a->trigger();
            }
            menu->close();
        });
        QTest::mouseClick(aButton, Qt::LeftButton);
        return picked;
    };
    auto *markColour = FWindow->findChild<QToolButton *>(QStringLiteral("btnMarkColour"));
    auto *groupColour = FWindow->findChild<QToolButton *>(QStringLiteral("btnMarkGroupColour"));
    QVERIFY(markColour && groupColour);
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, View()->MarkPoint(1, thMarkBody));
    QCOMPARE(FWindow->MarksPanel()->EditedMark(), MarkAt(1));
    M<QTabWidget>("pgcMarcasEGrupos")->setCurrentIndex(0);
    QVERIFY(pick(markColour, QStringLiteral("actMarkColour#5cb85c")));
    QCOMPARE(MarkAt(1)->iCor(), QStringLiteral("#5cb85c"));
    QTest::mouseClick(FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo")), Qt::LeftButton);
    QVERIFY(MarkAt(1)->iCor().isEmpty());

    // A group of both marks, selected in the group list, takes a colour; its marks show it.
    TMarksModel *marks = FWindow->MarksPanel()->MarksModel();
    marks->SetSelected(1, true);
    marks->SetSelected(2, true);
    M<QLineEdit>("edtMarkGroupName")->setText(QStringLiteral("Todas"));
    M<QPushButton>("btnMarkGroupAdd")->click();
    TMarkGroup *group = FWindow->Open().FindGroup(QStringLiteral("Todas"));
    QVERIFY(group);
    QTest::mouseClick(M<QTableView>("jvstrngrdMarkGroupGroups")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      M<QTableView>("jvstrngrdMarkGroupGroups")->visualRect(M<QTableView>("jvstrngrdMarkGroupGroups")->model()->index(0, 2)).center());
    QVERIFY(pick(groupColour, QStringLiteral("actGroupColour#4a86c8")));
    QCOMPARE(group->iCor(), QStringLiteral("#4a86c8"));
    QTest::mouseClick(FWindow->findChild<QToolButton *>(QStringLiteral("btnTimelineUndo")), Qt::LeftButton);
    QVERIFY(group->iCor().isEmpty());
}

void TestWorkspaceTimeline::selectedGroupStandsOutAndItsPlayingExcerpt()
{
    FWindow->Open().PutGroup(QStringLiteral("G"), {QStringLiteral("Meio")}, false);
    auto red = [this](int aMark) {
        return View()->grab().toImage().pixelColor(View()->MarkPoint(aMark, thMarkBody) + QPoint(0, -3)).red();
    };
    const int before = red(0);
    // A click on the group's row in the groups grid.
    QVERIFY(FWindow->MarksPanel()->ShowGroup(QStringLiteral("G")));
    QTableView *grid = M<QTableView>("jvstrngrdMarkGroupGroups");
    QTRY_VERIFY(grid->isVisible());
    const QModelIndex row = grid->currentIndex();
    QVERIFY(row.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(row).center());
    QVERIFY2(red(0) > before + 40, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(red(0)))); // faint
    QCOMPARE(red(1), before);                                                                       // as it was
    // The group plays: the excerpt playing is drawn as such.
    QCOMPARE(View()->PlayingExcerpt(), -1);
    FWindow->Player()->PlayGroup(QStringLiteral("G"));
    FEngine->EmitTime(250000);
    QCoreApplication::processEvents();
    QCOMPARE(View()->PlayingExcerpt(), 1);
}

void TestWorkspaceTimeline::groupMadeInTheGridIsUndone()
{
    TMarksModel *marks = FWindow->MarksPanel()->MarksModel();
    marks->SetSelected(2, true);
    M<QLineEdit>("edtMarkGroupName")->setText(QStringLiteral("Centro"));
    QVERIFY(M<QPushButton>("btnMarkGroupAdd")->isEnabled());
    M<QPushButton>("btnMarkGroupAdd")->click();
    TMarkGroup *group = FWindow->Open().FindGroup(QStringLiteral("Centro"));
    QVERIFY(group && !group->isDeleted());
    QCOMPARE(group->iMarks(), QStringList{QStringLiteral("Meio")});
    QVERIFY2(FWindow->TimelinePanel()->UndoAction()->text().contains(QStringLiteral("Centro")),
             qPrintable(FWindow->TimelinePanel()->UndoAction()->text()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(group->isDeleted());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!group->isDeleted());
    QCOMPARE(group->iMarks(), QStringList{QStringLiteral("Meio")});
}

void TestWorkspaceTimeline::layoutWithWaveform_data()
{
    AddLayoutRows();
}

// A project of three dozen marks in three coloured groups and a few notes over ten minutes of
// sound with pauses: the waveform comes in, nothing of the window is cut, in both languages and
// both sizes. With QUORVEL_TIMELINE_SHOTS set to a folder the window is saved there as
// "timeline-<width>x<height>-<language>.png".
void TestWorkspaceTimeline::layoutWithWaveform()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    const TLanguageScope translation(language);
    QVERIFY(translation.Ok());
    QFile::remove(FMedia);
    const QString error = AnalysisFixtures::RunFfmpeg(
        AnalysisFixtures::Lavfi(QStringLiteral(
            "aevalsrc=exprs='0.7*sin(2*PI*220*t)*(0.55+0.45*sin(2*PI*t/9))*gt(mod(t,40),5)':s=8000:d=600"))
        + QStringList{QStringLiteral("-f"), QStringLiteral("wav"), FMedia});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const char *colours[] = {"#d9534f", "#5cb85c", "#f0ad4e"};
    const char *groups[] = {"Introdução", "Exercícios", "Revisão"};
    TOpenProject &open = FWindow->Open();
    for (int g = 0; g < 3; ++g) {
        QStringList members;
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(groups[g])).arg(i + 1);
            const qint32 start = 5000 + (i * 3 + g) * 16000 + (i % 4) * 2500;
            Mark(name, start, start + 11000 + (i % 3) * 9000);
            members << name;
        }
        open.PutGroup(QString::fromUtf8(groups[g]), members, g == 0);
        open.SetGroupColour(open.FindGroup(QString::fromUtf8(groups[g])), QLatin1String(colours[g]));
    }
    for (int i = 0; i < 6; ++i) {
        TPointNote *note = open.InsertPointNote(QStringLiteral("Nota %1").arg(i + 1));
        QVERIFY(note);
        TPointNoteFields fields;
        fields.PointIni = 30000 + i * 95000;
        fields.TimeText = TMediaEngine::TimeText(fields.PointIni);
        open.UpdatePointNote(note, fields);
    }
    FWindow->resize(size);
    // Saved, the project is read again: its media's waveform is read too.
    QVERIFY(FWindow->ProjectSave());
    QTRY_VERIFY_WITH_TIMEOUT(!View()->Waveform().IsNull() && View()->Waveform().Count() >= 59000, 20000);
    FEngine->SetTime(130000);
    FEngine->EmitTime(130000);
    QCoreApplication::processEvents();
    QCOMPARE(FWindow->size(), size);
    QVERIFY(View()->LaneCount() >= 2);
    QVERIFY2(View()->height() >= 70, qPrintable(QString::number(View()->height())));
    for (int i = 0; i < 36; ++i)
        QVERIFY2(View()->LaneOf(i) >= 0 && View()->LaneOf(i) < View()->LaneCount(), qPrintable(QString::number(i)));
    // Every lane and the pins lie within the strip.
    QVERIFY(View()->NotePoint(5).y() < View()->height());
    const QStringList problems = LayoutProblems(FWindow->TimelinePanel());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    const QString shots = qEnvironmentVariable("QUORVEL_TIMELINE_SHOTS");
    if (!shots.isEmpty()) {
        const QString name = QStringLiteral("%1/timeline-%2x%3-%4.png")
                                 .arg(shots).arg(size.width()).arg(size.height())
                                 .arg(language.isEmpty() ? QStringLiteral("pt") : language.left(2));
        QVERIFY(FWindow->grab().save(name));
    }
}

QTEST_MAIN(TestWorkspaceTimeline)
#include "TestWorkspaceTimeline.moc"
