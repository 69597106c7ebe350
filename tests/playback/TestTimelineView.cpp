// The timeline driven with the mouse and the keys (offscreen) over a mark project: seeking,
// selecting, previewing, dragging edges and bodies (snapping unless Shift is held), proposing a
// range with Shift, zooming around the pointer, following the playhead, hidden deleted marks,
// colours as drawn, the reader's read-only strip.
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "TestSupportWidgets.h"

#include "AnalysisFixtures.h"
#include "platform/analysis/uThumbnails.h"
#include "playback/core/uTimelineSource.h"
#include "playback/uTimelineView.h"
#include "project/uMarks.h"

Q_DECLARE_METATYPE(TTimelineHitKind)

namespace {

// A one-minute media over 600 pixels (100 ms a pixel): marks A [10 s, 20 s], B [15 s, 30 s]
// (overlapping: a second lane), C [40 s, 45 s] in a red group; notes N1 at 5 s, N2 at 50 s.
struct TFixture
{
    TMarkProject Project{QStringLiteral("/nonexistent/Linha @ teste.mmrk"), TMarkProject::paReadOnly};
    TMarkProjectTimelineSource Source;
    TTimelineView View;

    TFixture()
    {
        const struct
        {
            const char *Name;
            int Start, End;
        } marks[] = {{"A", 10000, 20000}, {"B", 15000, 30000}, {"C", 40000, 45000}};
        for (const auto &m : marks) {
            TMark *mark = Project.InsertMark(QLatin1String(m.Name));
            mark->setiPointIni(m.Start);
            mark->setiPointFim(m.End);
        }
        TMarkGroup *g = Project.InsertMarkGroup(QStringLiteral("Vermelhas"));
        g->PutMarks({QStringLiteral("C")});
        g->setiCor(QStringLiteral("#ff0000"));
        Project.InsertPointNote(QStringLiteral("N1"))->setiPointIni(5000);
        Project.InsertPointNote(QStringLiteral("N2"))->setiPointIni(50000);
        Source.SetProject(&Project);
        View.resize(600, 160);
        View.SetSource(&Source);
        View.SetDuration(60000);
        View.show();
        QVERIFY(QTest::qWaitForWindowExposed(&View));
    }

    int X(qint64 aMs) const { return int(View.Scale().XOf(double(aMs))); }
    // A point on empty ground of the first lane at aMs.
    QPoint Ground(qint64 aMs) const { return QPoint(X(aMs), View.MarkPoint(0, thMarkBody).y()); }
};


} // namespace

class TestTimelineView : public QObject
{
    Q_OBJECT

private slots:
    void lanesAndHits();
    void clickOnGroundSeeks();
    void clickOnMarkSelectsAndDoubleClickPreviews();
    void clickOnPinSelectsTheNote();
    void drag_data();
    void drag();
    void shiftDragOnGroundProposesARange();
    void ctrlWheelZoomsAroundThePointer();
    void wheelAndKeysZoomAndScroll();
    void followsThePlayheadUnlessScrolledAway();
    void deletedMarkHiddenAndShownAgain();
    void keys_data();
    void keys();
    void tabMovesThroughTheMarks();
    void accessibleDescriptionNamesTheMarkAtThePlayhead();
    void coloursAsDrawn();
    void waveformDrawnAndSilencesSnap();
    void readOnlyStripDoesNotChangeMarks();
    void tooltipsShowThePictureThere();
};

void TestTimelineView::lanesAndHits()
{
    TFixture f;
    QCOMPARE(f.View.LaneCount(), 2);
    QCOMPARE(f.View.LaneOf(0), 0);
    QCOMPARE(f.View.LaneOf(1), 1);
    QCOMPARE(f.View.LaneOf(2), 0);
    QCOMPARE(f.View.HitAt(f.View.MarkPoint(1, thMarkEnd)).Kind, thMarkEnd);
    QCOMPARE(f.View.HitAt(f.View.NotePoint(1)), (TTimelineHit{thNote, 1}));
}

void TestTimelineView::clickOnGroundSeeks()
{
    TFixture f;
    QSignalSpy seek(&f.View, &TTimelineView::seekRequested);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, f.Ground(35000));
    QCOMPARE(seek.size(), 1);
    QVERIFY(qAbs(seek.at(0).at(0).toLongLong() - 35000) <= 100);
    // The ruler too.
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, QPoint(f.X(52000), 5));
    QCOMPARE(seek.size(), 2);
    QVERIFY(qAbs(seek.at(1).at(0).toLongLong() - 52000) <= 100);
}

void TestTimelineView::clickOnMarkSelectsAndDoubleClickPreviews()
{
    TFixture f;
    QSignalSpy selected(&f.View, &TTimelineView::markSelected);
    QSignalSpy preview(&f.View, &TTimelineView::markPreviewRequested);
    QSignalSpy seek(&f.View, &TTimelineView::seekRequested);
    const QPoint b = f.View.MarkPoint(1, thMarkBody);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, b);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 1);
    QCOMPARE(f.View.SelectedMark(), 1);
    QTest::mouseDClick(&f.View, Qt::LeftButton, Qt::NoModifier, b);
    QCOMPARE(preview.size(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 1);
    QCOMPARE(seek.size(), 0);
}

void TestTimelineView::clickOnPinSelectsTheNote()
{
    TFixture f;
    QSignalSpy note(&f.View, &TTimelineView::noteSelected);
    QSignalSpy seek(&f.View, &TTimelineView::seekRequested);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, f.View.NotePoint(0));
    QCOMPARE(note.size(), 1);
    QCOMPARE(note.at(0).at(0).toInt(), 0);
    QCOMPARE(seek.size(), 0);
}

void TestTimelineView::drag_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<TTimelineHitKind>("part");
    QTest::addColumn<int>("toMs");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // C's start next to A's end (20 s): snaps onto it, unless Shift is held.
    QTest::newRow("start snaps to another mark's edge") << 2 << thMarkStart << 20300 << false << 20000 << 45000;
    QTest::newRow("Shift: no snapping") << 2 << thMarkStart << 20300 << true << 20300 << 45000;
    QTest::newRow("end later") << 0 << thMarkEnd << 25000 << false << 10000 << 25000;
    QTest::newRow("end snaps to the playhead") << 2 << thMarkEnd << 54700 << false << 40000 << 55000;
    QTest::newRow("body moves") << 2 << thMarkBody << 50000 << true << 47500 << 52500;
}

void TestTimelineView::drag()
{
    QFETCH(int, mark);
    QFETCH(TTimelineHitKind, part);
    QFETCH(int, toMs);
    QFETCH(bool, shift);
    QFETCH(int, start);
    QFETCH(int, end);
    TFixture f;
    f.View.SetPosition(55000);
    QSignalSpy changed(&f.View, &TTimelineView::markRangeChanged);
    QSignalSpy selected(&f.View, &TTimelineView::markSelected);
    const QPoint from = f.View.MarkPoint(mark, part);
    QCOMPARE(f.View.HitAt(from).Kind, part);
    // An edge goes where the pointer goes; the body, grabbed at its middle, moves as the pointer.
    MouseDrag(&f.View, from, QPoint(f.X(toMs), from.y()), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), mark);
    QVERIFY2(qAbs(changed.at(0).at(1).toInt() - start) <= 100, qPrintable(changed.at(0).at(1).toString()));
    QVERIFY2(qAbs(changed.at(0).at(2).toInt() - end) <= 100, qPrintable(changed.at(0).at(2).toString()));
    if (!shift && part != thMarkBody) // snapped: exact
        QCOMPARE(part == thMarkStart ? changed.at(0).at(1).toInt() : changed.at(0).at(2).toInt(),
                 part == thMarkStart ? start : end);
    QCOMPARE(selected.size(), 0); // a drag is not a click
    // Until the owner changes the mark, it stays where it was.
    QCOMPARE(f.View.HitAt(from).Index, mark);
}

void TestTimelineView::shiftDragOnGroundProposesARange()
{
    TFixture f;
    QSignalSpy proposed(&f.View, &TTimelineView::rangeProposed);
    QSignalSpy seek(&f.View, &TTimelineView::seekRequested);
    MouseDrag(&f.View, f.Ground(52000), f.Ground(47000), Qt::ShiftModifier);
    QCOMPARE(proposed.size(), 1);
    QVERIFY(qAbs(proposed.at(0).at(0).toInt() - 47000) <= 100);
    QVERIFY(qAbs(proposed.at(0).at(1).toInt() - 52000) <= 100);
    QCOMPARE(seek.size(), 0);
    // Without Shift a drag on the ground is only a click where it was pressed.
    MouseDrag(&f.View, f.Ground(52000), f.Ground(47000));
    QCOMPARE(proposed.size(), 1);
    QCOMPARE(seek.size(), 1);
}

void TestTimelineView::ctrlWheelZoomsAroundThePointer()
{
    TFixture f;
    const QPoint at(f.X(42000), 50);
    const qint64 under = f.View.Scale().MsAt(at.x());
    QWheelEvent in(at, f.View.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.View, &in);
    QCOMPARE(f.View.Scale().Span(), 60000 / 2.25);
    QVERIFY(qAbs(f.View.Scale().MsAt(at.x()) - under) <= 100);
    QWheelEvent out(at, f.View.mapToGlobal(at), QPoint(), QPoint(0, -960), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.View, &out);
    QVERIFY(f.View.Scale().IsFit());
}

void TestTimelineView::wheelAndKeysZoomAndScroll()
{
    TFixture f;
    f.View.setFocus();
    QTest::keyClick(&f.View, Qt::Key_Plus);
    QTest::keyClick(&f.View, Qt::Key_Plus);
    QCOMPARE(f.View.Scale().Span(), 60000 / 2.25);
    QCOMPARE(f.View.Scale().First(), 0.0); // around the playhead at 0
    const QPoint at(300, 50);
    QWheelEvent down(at, f.View.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&f.View, &down);
    QVERIFY(f.View.Scale().First() > 0);
    QTest::keyClick(&f.View, Qt::Key_Minus);
    QVERIFY(f.View.Scale().Span() > 60000 / 2.25);
    QTest::keyClick(&f.View, Qt::Key_0);
    QVERIFY(f.View.Scale().IsFit());
}

void TestTimelineView::followsThePlayheadUnlessScrolledAway()
{
    TFixture f;
    f.View.ShowRange(0, 10000);
    f.View.SetPlaying(true);
    f.View.SetPosition(5000);
    QCOMPARE(f.View.Scale().First(), 0.0);
    f.View.SetPosition(12000); // past the right edge: a page on
    QVERIFY(f.View.Scale().First() > 9000 && f.View.Scale().First() <= 12000);
    QVERIFY(f.View.IsFollowing());
    // The user looks elsewhere: the strip stays there while the media plays on.
    f.View.ShowRange(40000, 10000);
    QVERIFY(!f.View.IsFollowing());
    f.View.SetPosition(25000);
    QCOMPARE(f.View.Scale().First(), 40000.0);
    // A seek by a click brings the following back.
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, f.Ground(47000));
    QVERIFY(f.View.IsFollowing());
    f.View.SetPosition(51000);
    QVERIFY(f.View.Scale().First() > 45000);
}

void TestTimelineView::deletedMarkHiddenAndShownAgain()
{
    TFixture f;
    const QPoint c = f.View.MarkPoint(2, thMarkBody);
    f.Project.DelMark(QStringLiteral("C"), true);
    f.View.MarkChanged(2);
    QCOMPARE(f.View.LaneOf(2), -1);
    QSignalSpy selected(&f.View, &TTimelineView::markSelected);
    QSignalSpy seek(&f.View, &TTimelineView::seekRequested);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, c);
    QCOMPARE(selected.size(), 0);
    QCOMPARE(seek.size(), 1);
    f.Project.DelMark(QStringLiteral("C"), false);
    f.View.MarkChanged(2);
    QCOMPARE(f.View.LaneOf(2), 0);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, c);
    QCOMPARE(selected.size(), 1);
}

void TestTimelineView::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<qint64>("seek");
    // From 30 s, at 25 frames a second.
    QTest::newRow("Right: a frame") << int(Qt::Key_Right) << false << qint64(30040);
    QTest::newRow("Left: a frame") << int(Qt::Key_Left) << false << qint64(29960);
    QTest::newRow("Shift+Right: a second") << int(Qt::Key_Right) << true << qint64(31000);
    QTest::newRow("Shift+Left: a second") << int(Qt::Key_Left) << true << qint64(29000);
    QTest::newRow("Home") << int(Qt::Key_Home) << false << qint64(0);
    QTest::newRow("End") << int(Qt::Key_End) << false << qint64(60000);
}

void TestTimelineView::keys()
{
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(qint64, seek);
    TFixture f;
    f.View.SetPosition(30000);
    f.View.setFocus();
    QSignalSpy spy(&f.View, &TTimelineView::seekRequested);
    QTest::keyClick(&f.View, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), seek);
}

void TestTimelineView::tabMovesThroughTheMarks()
{
    TFixture f;
    f.View.activateWindow();
    f.View.setFocus();
    QTRY_VERIFY(f.View.hasFocus());
    QSignalSpy selected(&f.View, &TTimelineView::markSelected);
    QSignalSpy preview(&f.View, &TTimelineView::markPreviewRequested);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&f.View, Qt::Key_Tab);
    QTest::keyClick(&f.View, Qt::Key_Backtab);
    QCOMPARE(selected.size(), 4);
    QCOMPARE(selected.at(0).at(0).toInt(), 0);
    QCOMPARE(selected.at(1).at(0).toInt(), 1);
    QCOMPARE(selected.at(2).at(0).toInt(), 2);
    QCOMPARE(selected.at(3).at(0).toInt(), 1);
    QTest::keyClick(&f.View, Qt::Key_Return);
    QCOMPARE(preview.size(), 1);
    QCOMPARE(preview.at(0).at(0).toInt(), 1);
}

void TestTimelineView::accessibleDescriptionNamesTheMarkAtThePlayhead()
{
    TFixture f;
    QCOMPARE(f.View.accessibleName(), QStringLiteral("Linha do tempo"));
    f.View.SetPosition(42000);
    QVERIFY2(f.View.accessibleDescription().contains(QStringLiteral("C")), qPrintable(f.View.accessibleDescription()));
    QVERIFY(f.View.accessibleDescription().contains(QStringLiteral("00:00:40")));
    f.View.SetPosition(17000); // in A and B: the shorter one
    QVERIFY2(f.View.accessibleDescription().contains(QStringLiteral(": A,")), qPrintable(f.View.accessibleDescription()));
    f.View.SetPosition(35000);
    QCOMPARE(f.View.accessibleDescription(), QStringLiteral("Nenhuma marca na posição atual"));
}

void TestTimelineView::coloursAsDrawn()
{
    TFixture f;
    const QImage shot = f.View.grab().toImage();
    const QColor c = shot.pixelColor(f.View.MarkPoint(2, thMarkBody) + QPoint(0, -3));
    QVERIFY2(c.red() > 200 && c.green() < 110 && c.blue() < 110, qPrintable(c.name()));
    // A colour of its own wins over the group's.
    f.Project.MarkAt(2)->setiCor(QStringLiteral("#00c000"));
    f.View.MarkChanged(2);
    const QColor own = f.View.grab().toImage().pixelColor(f.View.MarkPoint(2, thMarkBody) + QPoint(0, -3));
    QVERIFY2(own.green() > 150 && own.red() < 110, qPrintable(own.name()));
}

void TestTimelineView::waveformDrawnAndSilencesSnap()
{
    TFixture f;
    // Loud everywhere but a silence [33 s, 36 s).
    TWaveform w;
    w.Peaks.resize(6000 * 2);
    for (int i = 0; i < 6000; ++i) {
        const bool quiet = i >= 3300 && i < 3600;
        w.Peaks[2 * i] = char(quiet ? 0 : -100);
        w.Peaks[2 * i + 1] = char(quiet ? 0 : 100);
    }
    w.DurationMs = 60000;
    f.View.SetWaveform(w);
    const QImage shot = f.View.grab().toImage();
    const int y = f.View.MarkPoint(1, thMarkBody).y(); // the middle of the strip
    QVERIFY(shot.pixelColor(f.X(35000), y) != shot.pixelColor(f.X(36500), y)); // silence vs sound, no mark there
    QSignalSpy changed(&f.View, &TTimelineView::markRangeChanged);
    const QPoint end = f.View.MarkPoint(1, thMarkEnd);
    MouseDrag(&f.View, end, QPoint(f.X(32800), end.y()));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).toInt(), 33000);
}

void TestTimelineView::readOnlyStripDoesNotChangeMarks()
{
    TFixture f;
    f.View.SetReadOnly(true);
    QSignalSpy changed(&f.View, &TTimelineView::markRangeChanged);
    QSignalSpy proposed(&f.View, &TTimelineView::rangeProposed);
    QSignalSpy selected(&f.View, &TTimelineView::markSelected);
    QSignalSpy preview(&f.View, &TTimelineView::markPreviewRequested);
    const QPoint end = f.View.MarkPoint(0, thMarkEnd);
    MouseDrag(&f.View, end, end + QPoint(80, 0));
    MouseDrag(&f.View, f.Ground(52000), f.Ground(47000), Qt::ShiftModifier);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(proposed.size(), 0);
    QCOMPARE(selected.size(), 1); // the drag that did not happen is a click on the mark
    const QPoint body = f.View.MarkPoint(2, thMarkBody);
    QTest::mouseClick(&f.View, Qt::LeftButton, Qt::NoModifier, body);
    QTest::mouseDClick(&f.View, Qt::LeftButton, Qt::NoModifier, body);
    QCOMPARE(preview.size(), 1);
}

void TestTimelineView::tooltipsShowThePictureThere()
{
    TFixture f;
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("numbered.mp4"));
    const QString error = AnalysisFixtures::RunFfmpeg(AnalysisFixtures::Lavfi(QStringLiteral("testsrc=s=160x120:r=15:d=20"))
                                                      + QStringList{QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), video});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TThumbnailProducer producer(dir.filePath(QStringLiteral("cache")));
    f.View.SetThumbnails(&producer, video);
    auto hover = [&f](const QPoint &aAt) {
        QHelpEvent e(QEvent::ToolTip, aAt, f.View.mapToGlobal(aAt));
        QApplication::sendEvent(&f.View, &e);
    };
    // The ruler: the time under the pointer and the picture there.
    hover(QPoint(f.X(5000), 5));
    QVERIFY(f.View.IsTipShown());
    QCOMPARE(f.View.TipText(), QStringLiteral("00:00:05"));
    QTRY_VERIFY_WITH_TIMEOUT(!f.View.TipPicture().isNull(), 10000);
    QVERIFY(f.View.TipPicture().width() <= 160 && f.View.TipPicture().height() <= 90);
    // A mark: its name, its times and the picture at its start.
    hover(f.View.MarkPoint(0, thMarkBody));
    QCOMPARE(f.View.TipText(), QStringLiteral("A\n00:00:10 a 00:00:20"));
    QVERIFY(f.View.TipPicture().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!f.View.TipPicture().isNull(), 10000);
    // Moving on hides it.
    const QPoint away = f.View.MarkPoint(0, thMarkBody) + QPoint(30, 0);
    QMouseEvent move(QEvent::MouseMove, away, f.View.mapToGlobal(away), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f.View, &move);
    QVERIFY(!f.View.IsTipShown());
}

QTEST_MAIN(TestTimelineView)
#include "TestTimelineView.moc"
