// The player panel on the libvlc engine in a real X11 window (Xvfb in the test run), playing the
// media fixtures copied into a folder as the file list shows them. With QUORVEL_PLAYER_SHOTS set
// to a folder, the screen is saved there docked, detached and in full screen.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include "PlayerTestHost.h"
#include "TestSupport.h"
#include "TestSupportWidgets.h"
#include "platform/uVideoSurface.h"
#include "platform/uVlcMediaEngine.h"
#include "playback/uPlayerControl.h"
#include "playback/uWorkspacePlayerFull.h"
#include "playback/ufrmPlayer.h"
#include "project/uMarks.h"
#include "uModalDialog.h"
#include "uScreenPixels.h"

namespace {
// The position in this list is the line number the tests use (0, 2 and 3), and initTestCase pairs
// its own source list with it by index, so the two must be reordered together.
const QStringList kLines{"01 video.mp4", "02 notas.txt", "03 video.webm", "04 garbage.mp4"};

// Does nothing unless the variable names a folder. The exit code of "import" is ignored, so a
// machine without that tool still gets through the tests.
void Shot(const QString &aName)
{
    const QString dir = qEnvironmentVariable("QUORVEL_PLAYER_SHOTS");
    if (dir.isEmpty())
        return;
    // Runs the event loop while the window and the video frame are painted; a plain sleep would
    // leave Qt's own painting undone.
    QTest::qWait(600);
    QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                 QDir(dir).filePath(aName)});
}
} // namespace

class TestPlayerX11 : public QObject
{
    Q_OBJECT

    struct TRig {
        // The splitter, its label and the player panel end up below this window, so Qt deletes
        // them together with it.
        QWidget window;
        QSplitter *splitter;
        TPlayerTestHost *host = new TPlayerTestHost;
        TVlcMediaEngine *engine;
        TWorkspacePlayerFull *player;
        explicit TRig(const QString &aFolder)
        {
            // Created first because the engine and the player are both built on this one surface.
            auto *surface = new TVideoSurface;
            engine = new TVlcMediaEngine(surface);
            player = new TWorkspacePlayerFull(engine, surface, host, &window);
            host->FFolder = aFolder;
            host->FExpand = false;
            window.setWindowTitle(QStringLiteral("Quorvel - Projetos"));
            auto *layout = new QVBoxLayout(&window);
            splitter = new QSplitter(Qt::Vertical, &window);
            auto *pnlPlayer = new QWidget(splitter);
            auto *inner = new QVBoxLayout(pnlPlayer);
            inner->setContentsMargins(0, 0, 0, 0);
            // Adding the panel to the layout moves it into pnlPlayer, the docked place in the
            // upper half of the splitter.
            inner->addWidget(player->PlayerPanel());
            splitter->addWidget(pnlPlayer);
            splitter->addWidget(new QLabel(QStringLiteral("Marcas de trechos do projeto"), splitter));
            layout->addWidget(splitter);
            window.resize(800, 600);
            window.show();
            // 420 and 150 make 570, a little under the 600 of the window; QSplitter spreads the
            // difference over the height it really has.
            splitter->setSizes({420, 150});
        }
    };

private slots:
    void initTestCase()
    {
        QUORVEL_REQUIRE_ENVIRONMENT(TVideoSurface::HasNativeOutput(), "no X11 display (scripts/test.sh starts Xvfb)");
        // A failure in initTestCase stops the whole run, so a missing engine is reported once here
        // and not as a timeout in every test.
        QVERIFY(TVlcMediaEngine::Instance());
        QVERIFY(FFolder.isValid());
        const QStringList sources{"media/video.mp4", "", "media/video.webm", "media/garbage.mp4"};
        for (int i = 0; i < kLines.size(); ++i) {
            const QString target = FFolder.filePath(kLines.at(i));
            if (sources.at(i).isEmpty()) {
                QFile text(target);
                QVERIFY(text.open(QIODevice::WriteOnly));
                text.write("notas\n");
            } else {
                QVERIFY(QFile::copy(TestData(sources.at(i)), target));
            }
        }
    }

    void ChosenVideoLoadsPausedAndResumes()
    {
        TRig rig(Folder());
        // The video is drawn into a native window, so playback starts only once that window is on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QVERIFY(rig.player->PlayChosenFile(Folder() + kLines.at(0), kLines));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.player->Control()->IsStartingVideo(), 5000);
        // A chosen file is loaded and left paused; playing it is the separate step taken with the
        // button below.
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 3000);
        QCOMPARE(rig.player->PlayerPanel()->findChild<QLabel *>(QStringLiteral("pnlFileName"))->text(),
                 Folder() + kLines.at(0));
        // Attached after the load, so the signals counted are those sent from here on.
        QSignalSpy positions(rig.player, &TWorkspacePlayer::PositionChanged);
        QTest::mouseClick(rig.player->PlayerPanel()->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 3000);
        // Two signals show that time is moving, where a single one could be a mere refresh.
        QTRY_VERIFY_WITH_TIMEOUT(positions.size() >= 2, 5000);
        Shot(QStringLiteral("player-docked.png"));

        // Detached: the video goes on in its own window from where it was.
        rig.player->ToggleDetach();
        QVERIFY(rig.player->PlayerWindowForm()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 3000);
        Shot(QStringLiteral("player-detached.png"));

        // Full screen from there, left with Escape.
        TModalDialog modal(std::function<void(TFullScreenForm *)>([&](TFullScreenForm *aForm) {
            QTest::qWait(300);
            Shot(QStringLiteral("player-fullscreen.png"));
            QTest::keyClick(aForm, Qt::Key_Escape);
        }), 15000);
        // The handler above is set up first, since it has to press Escape while the full-screen
        // form is open.
        rig.player->FullScreen();
        QUORVEL_VERIFY_MODAL(modal);
        // Leaving full screen returns to the detached window it was entered from; the second
        // toggle then docks the panel.
        QCOMPARE(rig.player->PlayerWindow(), pwinWindow);
        rig.player->ToggleDetach();
        QCOMPARE(rig.player->PlayerWindow(), pwinDocked);
        rig.player->Stop();
    }

    // Full screen shows the video over the whole screen; after Escape the docked video shows
    // again and the window around it still paints (a label changed afterwards is seen on screen,
    // also after the window changes size).
    void FullScreenAndBackKeepsPainting()
    {
        TRig rig(Folder());
        auto *label = rig.splitter->findChild<QLabel *>();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QVERIFY(rig.player->PlayChosenFile(Folder() + kLines.at(0), kLines));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.player->Control()->IsStartingVideo(), 5000);
        QTest::mouseClick(rig.player->PlayerPanel()->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 3000);
        QWidget *surface = rig.player->PlayerPanel()->findChild<QWidget *>(QStringLiteral("vlcMP1"));
        QVERIFY(surface);
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);

        double fullShare = 0;
        TModalDialog modal(std::function<void(TFullScreenForm *)>([&](TFullScreenForm *aForm) {
            QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(aForm->screen()->geometry()) > 0.2, 5000);
            fullShare = ColouredShare(aForm->screen()->geometry());
            QTest::keyClick(aForm, Qt::Key_Escape);
        }), 15000);
        QTest::mouseClick(rig.player->PlayerPanel()->findChild<QToolButton *>(QStringLiteral("jvImgFullScreen")),
                          Qt::LeftButton);
        QUORVEL_VERIFY_MODAL(modal);
        QVERIFY2(fullShare > 0.2, qPrintable(QString::number(fullShare)));
        QCOMPARE(rig.player->PlayerWindow(), pwinDocked);
        QCOMPARE(surface->window(), &rig.window);
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);

        label->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
        label->setAutoFillBackground(true);
        QTRY_VERIFY_WITH_TIMEOUT(RedShare(GlobalRect(label)) > 0.8, 3000);
        rig.window.resize(1000, 700);
        QTRY_VERIFY_WITH_TIMEOUT(RedShare(GlobalRect(label)) > 0.8, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);
        rig.player->Stop();
    }

    // A paused video moved into its own window and back shows there, paused at the point the
    // slider shows; docked again it takes back the room it had and the window around it paints.
    void DetachAndDockShowThePausedVideo()
    {
        TRig rig(Folder());
        auto *label = rig.splitter->findChild<QLabel *>();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QVERIFY(rig.player->PlayChosenFile(Folder() + kLines.at(0), kLines));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.player->Control()->IsStartingVideo(), 5000);
        QWidget *panel = rig.player->PlayerPanel();
        auto *slider = panel->findChild<QSlider *>(QStringLiteral("advtrckbrMediaTrack"));
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->GetTime() > 3000, 6000);
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnPause")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 3000);
        const qint32 paused = rig.engine->GetTime();
        // Positions come on a coarse tick: within one of them is the same point for a user.
        const auto near = [](qint64 a, qint64 b) { return qAbs(a - b) < 300; };
        QTRY_VERIFY(near(slider->value(), paused));
        QWidget *surface = panel->findChild<QWidget *>(QStringLiteral("vlcMP1"));
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);
        const int dockedHeight = rig.splitter->sizes().at(0);

        auto *destacar = panel->findChild<QPushButton *>(QStringLiteral("btnDestacar"));
        QTest::mouseClick(destacar, Qt::LeftButton);
        TfrmPlayer *own = rig.player->PlayerWindowForm();
        QVERIFY(own && own->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(own));
        QCOMPARE(surface->window(), own);
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 5000);
        QVERIFY2(near(rig.engine->GetTime(), paused) && near(slider->value(), paused),
                 qPrintable(QStringLiteral("%1 %2 / %3").arg(rig.engine->GetTime()).arg(slider->value()).arg(paused)));
        // The list under the player gets the room the video left.
        QTRY_VERIFY(rig.splitter->sizes().at(0) < 10);

        QTest::mouseClick(destacar, Qt::LeftButton);
        QTRY_VERIFY(!own->isVisible());
        QCOMPARE(surface->window(), &rig.window);
        QCOMPARE(rig.splitter->sizes().at(0), dockedHeight);
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 5000);
        QVERIFY2(near(rig.engine->GetTime(), paused) && near(slider->value(), paused),
                 qPrintable(QStringLiteral("%1 %2 / %3").arg(rig.engine->GetTime()).arg(slider->value()).arg(paused)));
        label->setStyleSheet(QStringLiteral("background-color: #ff0000;"));
        label->setAutoFillBackground(true);
        QTRY_VERIFY_WITH_TIMEOUT(RedShare(GlobalRect(label)) > 0.8, 3000);
        rig.player->Stop();
    }

    // The preview of a mark plays it and pauses at its end (the end slider on the mark's end).
    void MarkPreviewPausesAtItsEnd()
    {
        // Declared before the rig so that it is still alive when the rig, whose host points to it,
        // is torn down.
        TMarkProject project(Folder() + QStringLiteral("01 video @ ana.mmrk"), TMarkProject::paExplicitSave);
        TMark *mark = project.InsertMark(QStringLiteral("abertura"));
        mark->setiPointIni(2000);
        mark->setiPointFim(3500);
        TRig rig(Folder());
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.host->FProject = &project;
        rig.host->FOpen = true;
        rig.host->FEnd = 3500;
        QVERIFY(rig.player->PlayAndPause(Folder() + kLines.at(0)));
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 5000);
        rig.player->PreviewMark(QStringLiteral("abertura"));
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPaused(), 8000);
        // The mark ends at 3500 ms. The pause may be read from 500 ms before that to just under
        // 1300 ms after it, so the check does not hang on exact timing.
        QVERIFY2(rig.engine->GetTime() >= 3000 && rig.engine->GetTime() < 4800,
                 qPrintable(QString::number(rig.engine->GetTime())));
        QCOMPARE(rig.host->FFollowed, QStringList{"abertura"});
        rig.player->Stop();
    }

    // Sequence mode: at the end the next media line plays (the text line is skipped).
    void SequenceMovesToNextFixture()
    {
        TRig rig(Folder());
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.host->FModeIndex = 1;
        QVERIFY(rig.player->PlayChosenFile(Folder() + kLines.at(0), kLines));
        QTRY_VERIFY_WITH_TIMEOUT(!rig.player->Control()->IsStartingVideo(), 5000);
        // Skips ahead, so that just the rest of the clip has to play within the 10 seconds allowed
        // below.
        rig.engine->SetTime(8500);
        rig.engine->Resume();
        auto *name = rig.player->PlayerPanel()->findChild<QLabel *>(QStringLiteral("pnlFileName"));
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), Folder() + kLines.at(2), 10000);
        // The index counts the lines of kLines, text line included, so the second video is 2 and
        // not 1.
        QCOMPARE(rig.player->Control()->PlayerIndex(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(rig.engine->IsPlaying(), 5000);
        rig.player->Stop();
    }

    void GarbageShowsTheMediaErrorDialog()
    {
        TRig rig(Folder());
        TScriptedDialogs dialogs;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QString caption;
        // Prepared before the file is chosen, because the dialog can open while the load is still
        // being waited for.
        TModalDialog modal(std::function<void(TfrmNOExecInfo *)>([&](TfrmNOExecInfo *aDialog) {
            caption = aDialog->windowTitle();
            aDialog->accept();
        }), 10000);
        rig.player->PlayChosenFile(Folder() + kLines.at(3), kLines);
        QTRY_VERIFY_WITH_TIMEOUT(!rig.player->Control()->IsStartingVideo(), 6000);
        QUORVEL_VERIFY_MODAL(modal);
        QCOMPARE(caption, QStringLiteral("Erro na execução da mídia"));
        QVERIFY(!rig.engine->IsPlaying());
    }

private:
    // Ends in a slash so that a file name can be appended directly.
    QString Folder() const { return FFolder.path() + QLatin1Char('/'); }
    TTempAppFolder FAppFolder;
    QTemporaryDir FFolder;
};

QTEST_MAIN(TestPlayerX11)
#include "TestPlayerX11.moc"
