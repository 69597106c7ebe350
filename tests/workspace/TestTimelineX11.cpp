// The timeline with the real player under Xvfb: its playhead follows the numbered fixture as it
// plays, its waveform comes from the fixture's sound, and a mark's end dragged later on the
// timeline is where "Pré-visualizar" then pauses.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "TestSupport.h"
#include "TestSupportWidgets.h"
#include "uWorkspaceTestUser.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "platform/uMediaEngine.h"
#include "playback/uTimelineView.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosPlayer.h"
#include "workspace/ufrmProjetosTimeline.h"

class TestTimelineX11 : public QObject
{
    Q_OBJECT
private slots:
    void playheadFollowsAndPreviewPausesAtTheDraggedEnd();
};

void TestTimelineX11::playheadFollowsAndPreviewPausesAtTheDraggedEnd()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    TTempAppFolder app;
    TScriptedDialogs dialogs;
    LoggedUser() = QStringLiteral("ana");
    UserFolder() = app.Path() + QStringLiteral("ana");
    TWorkspaceHost::Instance().ChangeButtonCaption = [](const QString &, const QString &, const QString &,
                                                         const QString &) {};
    QTemporaryDir media;
    const QString video = media.filePath(QStringLiteral("Aula de violão.mp4"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4"), video));

    InstallWorkspacePlayer();
    TfrmProjetos window;
    window.setGeometry(0, 0, 1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(CreateProjectFor(window, video));
    TMediaEngine *engine = window.Player()->Engine();
    TTimelineView *view = window.TimelinePanel()->View();
    QTRY_VERIFY_WITH_TIMEOUT(engine->GetLength() > 9000, 8000);
    QTRY_COMPARE_WITH_TIMEOUT(view->Duration(), qint64(engine->GetLength()), 5000);
    // The fixture's tone (an eighth of full scale), all along.
    QTRY_VERIFY_WITH_TIMEOUT(view->Waveform().Count() > 900, 10000);
    int lo = 0, hi = 0;
    QVERIFY(view->Waveform().Range(2000, 8000, lo, hi));
    QVERIFY2(hi >= 12 && lo <= -12, qPrintable(QStringLiteral("%1..%2").arg(lo).arg(hi)));

    // The playhead follows playback.
    engine->Resume();
    QTRY_VERIFY_WITH_TIMEOUT(engine->GetTime() > 2500, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(view->Position() - engine->GetTime()) < 600 && view->Position() > 2500, 3000);
    engine->Pause();
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 3000);

    // A mark [1 s, 3 s] through the editor.
    TMarksPanel *marks = window.MarksPanel();
    Named<QSlider>(marks, "advtrckbrMarkInicio")->setValue(1000);
    Named<QSlider>(marks, "advtrckbrMarkFim")->setValue(3000);
    QVERIFY(Named<QPushButton>(marks, "btnMarkNew")->isEnabled());
    Named<QPushButton>(marks, "btnMarkNew")->click();
    Named<QLineEdit>(marks, "edtMarkName")->setText(QStringLiteral("Trecho"));
    Named<QPushButton>(marks, "btnMarkAdd")->click();
    QCOMPARE(window.iMarkProject()->iCountMarks(), 1);
    QVERIFY(view->LaneOf(0) >= 0);

    // Its end dragged to about 6 s on the timeline (Shift: no snapping).
    const QPoint end = view->MarkPoint(0, thMarkEnd);
    QVERIFY(!end.isNull());
    const QPoint to(int(view->Scale().XOf(6000)), end.y());
    MouseDrag(view, end, to, Qt::ShiftModifier);
    const qint32 newEnd = window.iMarkProject()->MarkAt(0)->iPointFim();
    QVERIFY2(qAbs(newEnd - 6000) <= 50, qPrintable(QString::number(newEnd)));
    QCOMPARE(Named<QSlider>(marks, "advtrckbrMarkFim")->value(), newEnd); // the editor shows the mark as it is now

    // "Pré-visualizar" plays [1 s, 6 s] and pauses at the new end, not the old one.
    QVERIFY(Named<QToolButton>(marks, "jvImgMarkPlay")->isVisible());
    Named<QToolButton>(marks, "jvImgMarkPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused() && engine->GetTime() > 3500, 12000);
    QVERIFY2(qAbs(engine->GetTime() - newEnd) <= 700, qPrintable(QString::number(engine->GetTime())));
    QVERIFY(qAbs(view->Position() - engine->GetTime()) <= 700);
    engine->Stop();
}

QUORVEL_X11_TEST_MAIN(TestTimelineX11)
#include "TestTimelineX11.moc"
