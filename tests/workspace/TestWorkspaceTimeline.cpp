// The timeline under the workspace's player, offscreen, with the full player over the scripted
// media engine: a click seeks the player, the playhead follows the player, a click on a mark loads
// it into the editor, dragging an edge or the body changes the mark (through the open project:
// grid and file follow) and Ctrl+Z / Ctrl+Shift+Z / Ctrl+Y undo and redo it, Shift-drag proposes
// a new mark in the editor, a deleted mark is hidden and shown again by undo, undoing back to the
// saved state clears the modified state, and closing the project empties the undo stack.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include "TestSupport.h"
#include "playback/uTimelineView.h"
#include "project/uMarks.h"
#include "uFakeMediaEngine.h"
#include "uWorkspaceTestUser.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/core/uOpenProject.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosTimeline.h"
#include "ui_ufrmProjetosMarks.h"

namespace {

constexpr qint32 kLength = 600000; // ten minutes of media

void Move(QWidget *aWidget, const QPoint &aTo, Qt::MouseButtons aButtons, Qt::KeyboardModifiers aModifiers)
{
    QMouseEvent move(QEvent::MouseMove, aTo, aWidget->mapToGlobal(aTo), Qt::NoButton, aButtons, aModifiers);
    QApplication::sendEvent(aWidget, &move);
}

void Drag(QWidget *aWidget, const QPoint &aFrom, const QPoint &aTo, Qt::KeyboardModifiers aModifiers = Qt::NoModifier)
{
    QTest::mousePress(aWidget, Qt::LeftButton, aModifiers, aFrom);
    for (int i = 1; i <= 4; ++i)
        Move(aWidget, aFrom + (aTo - aFrom) * i / 4, Qt::LeftButton, aModifiers);
    QTest::mouseRelease(aWidget, Qt::LeftButton, aModifiers, aTo);
}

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
    void closingEmptiesTheStack();

private:
    // Marks aName from aIni to aFim through the editor (bars, "Nova", the name, "Inserir").
    void Mark(const QString &aName, qint32 aIni, qint32 aFim);
    TTimelineView *View() const { return FWindow->TimelinePanel()->View(); }
    QUndoStack *Stack() const { return FWindow->TimelinePanel()->UndoStack(); }
    TMark *MarkAt(int aIndex) const { return FWindow->iMarkProject()->MarkAt(aIndex); }
    bool Modified() const { return FWindow->iStatusProject().Has(mmrkModificado); }
    int X(qint64 aMs) const { return int(View()->Scale().XOf(double(aMs))); }
    void Key(int aKey, Qt::KeyboardModifiers aModifiers) { QTest::keyClick(View(), Qt::Key(aKey), aModifiers); }
    const Ui::TMarksPanel &M() const { return *FWindow->MarksPanel()->ui; }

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
    const QFileInfo info(FMedia);
    FWindow->SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(FMedia, LoggedUser())).fileName(),
                                  info.suffix());
    FWindow->SetChosenFile(FMedia);
    FWindow->ProjectButtons(QStringLiteral("Create"));
    FWindow->ProjectCreate();
    QVERIFY(FWindow->iMarkProject());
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
    TMarksPanel *panel = FWindow->MarksPanel();
    FEngine->SetTime(aIni);
    panel->lblTrackMarkInicioDblClick();
    FEngine->SetTime(aFim);
    panel->lblTrackMarkFimDblClick();
    panel->btnMarkNewClick();
    M().edtMarkName->setText(aName);
    QVERIFY(M().btnMarkAdd->isEnabled());
    M().btnMarkAdd->click();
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
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("Meio"));
    QCOMPARE(M().advtrckbrMarkInicio->value(), 200000);
    QCOMPARE(M().advtrckbrMarkFim->value(), 300000);
    QCOMPARE(FWindow->MarksPanel()->EditedMark(), MarkAt(1));
}

void TestWorkspaceTimeline::dragEdgeUndoRedo()
{
    QVERIFY(Modified()); // the two marks inserted since the project was made
    const QPoint end = View()->MarkPoint(0, thMarkEnd);
    Drag(View(), end, QPoint(X(150000), end.y()), Qt::ShiftModifier);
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
    Drag(View(), body, QPoint(X(400000), body.y()), Qt::ShiftModifier);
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
    Drag(View(), QPoint(X(500000), y), QPoint(X(450000), y), Qt::ShiftModifier);
    QVERIFY(qAbs(M().advtrckbrMarkInicio->value() - 450000) <= 1000);
    QVERIFY(qAbs(M().advtrckbrMarkFim->value() - 500000) <= 1000);
    QTRY_VERIFY(M().edtMarkName->hasFocus());
    QTest::keyClicks(M().edtMarkName, QStringLiteral("Final"));
    QCOMPARE(M().edtMarkName->text(), QStringLiteral("Final"));
    M().btnMarkAdd->click();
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
    QVERIFY(M().btnMarkDel->isEnabled());
    M().btnMarkDel->click();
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
    QCOMPARE(Stack()->count(), 0); // the project was read again: a new history
    const QPoint end = View()->MarkPoint(1, thMarkEnd);
    Drag(View(), end, QPoint(X(320000), end.y()), Qt::ShiftModifier);
    QVERIFY(Modified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(MarkAt(1)->iPointFim(), 300000);
    QVERIFY(!Modified());
    Key(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Modified());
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

QTEST_MAIN(TestWorkspaceTimeline)
#include "TestWorkspaceTimeline.moc"
