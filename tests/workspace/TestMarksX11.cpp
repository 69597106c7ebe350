// Marking by keyboard with the real player under Xvfb: three excerpts of the numbered fixture are
// marked with I, O and M while it plays, saved, grouped, and played as a group while the
// follow-up page shows each in turn. With QUORVEL_MARKS_SHOTS set to a folder, the marks page and
// the follow-up page are saved there as PNG files.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "TestSupport.h"
#include "uScreenPixels.h"
#include "uWorkspaceTestUser.h"
#include "common/Util.h"
#include "common/uProgramState.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "workspace/core/uGridModel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/core/uProjectModels.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosMarks.h"
#include "workspace/ufrmProjetosPlayer.h"

class TestMarksX11 : public QObject
{
    Q_OBJECT
private slots:
    void marksByKeyboardAndPlaysThemAsAGroup();

private:
    // Plays until the position reaches aMs (a pause on the way is resumed).
    bool PlayTo(TMediaEngine *aEngine, qint32 aMs);
    void Shot(QWidget *aWindow, const QString &aName);
};

bool TestMarksX11::PlayTo(TMediaEngine *aEngine, qint32 aMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (aEngine->GetTime() >= aMs)
            return true;
        if (!aEngine->IsPlaying())
            aEngine->Resume();
        QTest::qWait(20);
    }
    return false;
}

void TestMarksX11::Shot(QWidget *aWindow, const QString &aName)
{
    const QString dir = qEnvironmentVariable("QUORVEL_MARKS_SHOTS");
    if (dir.isEmpty())
        return;
    QTest::qWait(500);
    // The screen, so the video (drawn by the media engine into its own window) is in the picture.
    const QString file = QDir(dir).filePath(aName);
    if (QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"), QStringLiteral("1280x800+0+0"), file}) != 0)
        QVERIFY(aWindow->grab().save(file));
}

void TestMarksX11::marksByKeyboardAndPlaysThemAsAGroup()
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
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QFileInfo info(video);
    window.SetProjectFileFields(info.absolutePath(), QFileInfo(MarkFileNameFor(video, LoggedUser())).fileName(),
                                info.suffix());
    window.SetChosenFile(video);
    window.ProjectButtons(QStringLiteral("Create"));
    window.ProjectCreate();
    QVERIFY(window.iMarkProject());
    TMediaEngine *engine = window.Player()->Engine();
    QTRY_VERIFY_WITH_TIMEOUT(engine->GetLength() > 9000, 8000);
    auto *markFim = window.findChild<QSlider *>(QStringLiteral("advtrckbrMarkFim"));
    QTRY_COMPARE_WITH_TIMEOUT(markFim->maximum(), engine->GetLength(), 5000);

    auto *pgcEdit = window.findChild<QTabWidget *>(QStringLiteral("pgcEdit"));
    pgcEdit->setCurrentIndex(2);
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("pgcMarcasEGrupos"));
    pages->setCurrentIndex(1);
    auto *grid = window.findChild<QTableView *>(QStringLiteral("jvstrngrdMarkMarks"));
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());

    // Three excerpts, by keyboard, while the fixture plays.
    const QList<QPair<qint32, qint32>> spans{{1000, 2500}, {4000, 5000}, {6500, 7500}};
    for (const auto &[ini, fim] : spans) {
        QVERIFY(PlayTo(engine, ini));
        // The focus is in a grid: the marking keys act with Alt there.
        QTest::keyClick(grid, Qt::Key_I, Qt::AltModifier);
        QVERIFY(PlayTo(engine, fim));
        QTest::keyClick(grid, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(grid, Qt::Key_M, Qt::AltModifier);
    }
    TMarksModel *marks = window.MarksPanel()->MarksModel();
    QCOMPARE(marks->RowCount(), 5);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(marks->Cell(2, i + 1), QStringLiteral("Marca %1").arg(i + 1));
        const qint32 ini = marks->Cell(3, i + 1).toInt();
        const qint32 fim = marks->Cell(4, i + 1).toInt();
        QVERIFY2(ini >= spans[i].first && ini < spans[i].first + 1000, qPrintable(QString::number(ini)));
        QVERIFY2(fim >= spans[i].second && fim < spans[i].second + 1000, qPrintable(QString::number(fim)));
    }
    QVERIFY(window.ProjectSave());
    QCOMPARE(window.iMarkProject()->iCountMarks(), 3);

    // A group of the three, saved, then played with the follow-up page showing each in turn.
    // "Selecionar todas" from the marks grid's menu.
    auto *selectAll = window.findChild<QAction *>(QStringLiteral("Selecionartodas1"));
    QVERIFY(selectAll);
    selectAll->trigger();
    window.findChild<QLineEdit *>(QStringLiteral("edtMarkGroupName"))->setText(QStringLiteral("Aula"));
    window.findChild<QPushButton *>(QStringLiteral("btnMarkGroupAdd"))->click();
    // Saving reads the project again; the media it plays stays loaded, where it was, with its
    // length (loaded again and paused at once, the video would show no picture).
    if (engine->IsPlaying())
        engine->Pause();
    QWidget *surface = window.findChild<QWidget *>(QStringLiteral("vlcMP1"));
    QVERIFY(surface);
    QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.1, 5000);
    const qint32 lengthBefore = engine->GetLength();
    const qint32 positionBefore = engine->GetTime();
    QVERIFY(window.ProjectSave());
    QCOMPARE(engine->GetLength(), lengthBefore);
    QTRY_COMPARE_WITH_TIMEOUT(markFim->maximum(), engine->GetLength(), 5000);
    QVERIFY2(qAbs(engine->GetTime() - positionBefore) < 1000, qPrintable(QString::number(engine->GetTime())));
    // The paused video still shows its picture, not a black surface.
    QTest::qWait(500);
    QVERIFY2(ColouredShare(GlobalRect(surface)) > 0.1, qPrintable(QString::number(ColouredShare(GlobalRect(surface)))));
    // The second mark loaded into the editor, its first picture on the screen.
    DoubleClickCell(grid, 1);
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->text(), QStringLiteral("Marca 2"));
    QCOMPARE(pages->currentIndex(), 0);
    engine->SetTime(marks->Cell(3, 2).toInt());
    engine->Resume();
    QVERIFY(PlayTo(engine, marks->Cell(3, 2).toInt() + 200));
    engine->Pause();
    Shot(&window, QStringLiteral("marks-page.png"));
    window.findChild<QPushButton *>(QStringLiteral("btn3"))->click();
    pages->setCurrentIndex(1);
    Shot(&window, QStringLiteral("marks-groups.png"));

    pgcEdit->setCurrentIndex(1);
    window.Player()->PlayGroup(QStringLiteral("Aula"));
    auto *followed = window.findChild<QLabel *>(QStringLiteral("lblAcompanhaMarkName"));
    auto *pgcBrowser = window.findChild<QTabWidget *>(QStringLiteral("pgcBrowser"));
    QTRY_COMPARE_WITH_TIMEOUT(followed->text(), QStringLiteral("Marca 1"), 5000);
    QCOMPARE(pgcBrowser->currentIndex(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(followed->text(), QStringLiteral("Marca 2"), 8000);
    QVERIFY(engine->GetTime() >= 4000);
    Shot(&window, QStringLiteral("marks-follow-up.png"));
    QTRY_COMPARE_WITH_TIMEOUT(followed->text(), QStringLiteral("Marca 3"), 8000);
    // After the last excerpt the player pauses.
    QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 8000);
    QVERIFY(engine->GetTime() < 9000);
    window.ProjectCloseSave();
}

QTEST_MAIN(TestMarksX11)
#include "TestMarksX11.moc"
