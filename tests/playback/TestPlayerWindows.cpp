#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

#include "PlayerTestHost.h"
#include "TestSupport.h"
#include "playback/uPlayerControl.h"
#include "playback/uWorkspacePlayerFull.h"
#include "playback/ufrmPlayer.h"
#include "uFakeMediaEngine.h"
#include "uLayoutCheck.h"
#include "uModalDialog.h"

// The player panel docked in a splitter as the workspace docks it (pnlPlayer above the editors).
class TestPlayerWindows : public QObject
{
    Q_OBJECT

    struct TRig {
        QWidget window;
        QSplitter *splitter;
        QWidget *pnlPlayer;
        // The engine and the host are created by their initializers, before the constructor body
        // runs, because the player takes both as constructor arguments. Tests keep these pointers
        // to emit events and to change the host's answers.
        TFakeMediaEngine *engine = new TFakeMediaEngine;
        TPlayerTestHost *host = new TPlayerTestHost;
        TWorkspacePlayerFull *player;
        TRig()
        {
            player = new TWorkspacePlayerFull(engine, nullptr, host, &window);
            auto *layout = new QVBoxLayout(&window);
            splitter = new QSplitter(Qt::Vertical, &window);
            pnlPlayer = new QWidget(splitter);
            pnlPlayer->setObjectName(QStringLiteral("pnlPlayer"));
            auto *inner = new QVBoxLayout(pnlPlayer);
            // Without margins the player panel fills pnlPlayer completely, so the size of the pane
            // is the size of the panel.
            inner->setContentsMargins(0, 0, 0, 0);
            inner->addWidget(player->PlayerPanel());
            splitter->addWidget(pnlPlayer);
            splitter->addWidget(new QLabel(QStringLiteral("editors"), splitter));
            splitter->setChildrenCollapsible(false);
            layout->addWidget(splitter);
            window.resize(900, 700);
            window.show();
            // Set after show(), when the splitter has its real height. QSplitter treats the
            // numbers as proportions if they do not add up to that height, so the upper pane gets
            // about 300/650 of the room rather than exactly 300 pixels.
            splitter->setSizes({300, 350});
            // ExpandDocked changes the heights only while this is true.
            host->FExpand = true;
        }
        // Searches all descendants of the panel for both the object name and the type T, and gives
        // null if none matches. Because it starts at the panel and not at the window, it also
        // works while the panel is detached.
        template <class T> T *Find(const char *aName) const
        {
            return player->PlayerPanel()->findChild<T *>(QString::fromLatin1(aName));
        }
    };

private slots:
    void PanelCarriesItsControls()
    {
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // The name doubles as the failure message, so a missing control is reported by its name.
        for (const char *name : {"pnlFileName", "vlcMP1", "jvGifAnim1", "advtrckbrMediaTrack", "lblTrackPositionTime",
                                 "lblTrackFinalTime", "lblTrackBeginTime", "btnPlayPrinc", "btnPause", "btnStop",
                                 "btnPositionZero", "btnPrevFrame", "btnNext", "btnPlayNext", "jvImgFullScreen",
                                 "btnDestacar", "btnNota", "advtrckbrVolume"})
            QVERIFY2(rig.player->PlayerPanel()->findChild<QWidget *>(QString::fromLatin1(name)), name);
        QCOMPARE(rig.player->PlayerPanel()->objectName(), QStringLiteral("pnlBaseDisplay"));
        // Length and position reach the slider and the labels.
        rig.player->PlayAndPause(QStringLiteral("/m/a.mp4"));
        // The length must come before the position, because a slider limits its value to its
        // maximum. 3723000 ms is 3600000 + 120000 + 3000, shown as 01:02:03.
        rig.engine->EmitLength(3723000);
        rig.engine->EmitTime(61000);
        QCOMPARE(rig.Find<QLabel>("lblTrackFinalTime")->text(), QStringLiteral("01:02:03"));
        QCOMPARE(rig.Find<QLabel>("lblTrackPositionTime")->text(), QStringLiteral("00:01:01"));
        QCOMPARE(rig.Find<QSlider>("advtrckbrMediaTrack")->maximum(), 3723000);
        QCOMPARE(rig.Find<QSlider>("advtrckbrMediaTrack")->value(), 61000);
        QCOMPARE(rig.host->FLength, 3723000);
        // Moving the media slider seeks.
        rig.engine->Calls.clear();
        // The value has to differ from the present 61000, since a slider emits no change for an
        // equal value and no seek would follow.
        rig.Find<QSlider>("advtrckbrMediaTrack")->setValue(90000);
        QCOMPARE(rig.engine->Calls, QStringList{"SetTime 90000"});
    }

    // Every button and slider of the panel has a name a screen reader says, in the language of
    // the program.
    void ControlsHaveAccessibleNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fullScreen");
        QTest::newRow("pt-br") << QString() << QStringLiteral("Tela cheia/Full screen");
        QTest::newRow("en-us") << QStringLiteral("en-us") << QStringLiteral("Full screen");
    }
    void ControlsHaveAccessibleNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, fullScreen);
        const TLanguageScope scope(language);
        QVERIFY(scope.Ok());
        TRig rig;
        QList<QWidget *> controls;
        for (QAbstractButton *b : rig.player->PlayerPanel()->findChildren<QAbstractButton *>())
            controls.append(b);
        for (QSlider *s : rig.player->PlayerPanel()->findChildren<QSlider *>())
            controls.append(s);
        QVERIFY(controls.size() >= 12);
        for (QWidget *w : std::as_const(controls)) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            QVERIFY2(!w->accessibleName().isEmpty() || (b && !b->text().isEmpty()), qPrintable(w->objectName()));
        }
        QCOMPARE(rig.Find<QWidget>("jvImgFullScreen")->accessibleName(), fullScreen);
        QCOMPARE(rig.Find<QWidget>("jvImgFullScreen")->toolTip(), fullScreen);
    }

    // The separate window opens centred on the workspace the first time, then where the user put it.
    void DetachedWindowOpensCentredThenWhereLeft()
    {
        TRig rig;
        rig.window.move(0, 0); // the window and the separate one both inside the 800x600 test screen
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        QTest::mouseClick(rig.Find<QPushButton>("btnDestacar"), Qt::LeftButton);
        TfrmPlayer *own = rig.player->PlayerWindowForm();
        QVERIFY(own && own->isVisible());
        const QPoint offset = own->frameGeometry().center() - rig.window.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() < 40, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        own->move(30, 40);
        QTest::mouseClick(rig.Find<QPushButton>("btnDestacar"), Qt::LeftButton);
        QTRY_VERIFY(!own->isVisible());
        QTest::mouseClick(rig.Find<QPushButton>("btnDestacar"), Qt::LeftButton);
        QTRY_VERIFY(own->isVisible());
        QCOMPARE(own->pos(), QPoint(30, 40));
        QTest::mouseClick(rig.Find<QPushButton>("btnDestacar"), Qt::LeftButton);
    }

    void PrevFrameBelow100GoesToZero()
    {
        TRig rig;
        rig.player->PlayAndPause(QStringLiteral("/m/a.mp4"));
        // A step back from 60 ms must end at 0 and not at a negative time. The whole call list is
        // compared afterwards, so the click may cause this one seek and nothing else.
        rig.engine->EmitTime(60);
        rig.engine->Calls.clear();
        QTest::mouseClick(rig.Find<QPushButton>("btnPrevFrame"), Qt::LeftButton);
        QCOMPARE(rig.engine->Calls, QStringList{"SetTime 0"});
    }

    void ExpandAndCollapseHeights()
    {
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // Read from the splitter rather than assumed to be 300, as the space was shared out by
        // proportion.
        const int before = rig.splitter->sizes().at(0);
        rig.player->ExpandDocked(true);
        // The remaining 30 pixels hold the splitter handle and the pane below.
        QCOMPARE(rig.splitter->sizes().at(0), rig.splitter->height() - 30);
        rig.player->ExpandDocked(false);
        QCOMPARE(rig.splitter->sizes().at(0), before);
        // Without "Expandir Docked Videos" nothing moves.
        rig.host->FExpand = false;
        rig.player->ExpandDocked(true);
        QCOMPARE(rig.splitter->sizes().at(0), before);
    }

    void DetachAndDockBackRestoreExactSize()
    {
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.player->PlayAndPause(QStringLiteral("/m/a.mp4"));
        // This position is the one the replay has to return to; it appears below as the last
        // engine call, after Stop and Play.
        rig.engine->EmitTime(4200);
        QCoreApplication::processEvents();
        // Taken after the pending events have run, so that it is the settled size which docking
        // back must restore to the pixel.
        const QSize docked = rig.pnlPlayer->size();
        // The button moves along with the panel, so the same pointer serves for detaching and for
        // docking back.
        auto *destacar = rig.Find<QPushButton>("btnDestacar");
        QTest::mouseClick(destacar, Qt::LeftButton);
        TfrmPlayer *form = rig.player->PlayerWindowForm();
        QVERIFY(form && form->isVisible());
        QCOMPARE(rig.player->PlayerPanel()->window(), form);
        QCOMPARE(destacar->text(), QStringLiteral("Acoplar"));
        QCOMPARE(rig.player->PlayerWindow(), pwinWindow);
        // pnlPlayer stays in the splitter as an emptied pane, shrunk to 2 pixels at most.
        QVERIFY(rig.splitter->sizes().at(0) <= 2);
        QCOMPARE(form->windowTitle(), QStringLiteral("Player /m/a.mp4"));
        // The video is replayed in its new window from where it was.
        QCOMPARE(rig.engine->Calls.mid(rig.engine->Calls.size() - 3),
                 QStringList({"Stop", "Play /m/a.mp4", "SetTime 4200"}));
        // Closing the separate window is refused while detached.
        form->close();
        QVERIFY(form->isVisible());

        QTest::mouseClick(destacar, Qt::LeftButton);
        // Lets the layout finish before the size of the pane is compared.
        QCoreApplication::processEvents();
        QCOMPARE(destacar->text(), QStringLiteral("Destacar"));
        QCOMPARE(rig.player->PlayerPanel()->window(), &rig.window);
        QVERIFY(!form->isVisible());
        QCOMPARE(rig.player->PlayerWindow(), pwinDocked);
        QCOMPARE(rig.pnlPlayer->size(), docked);
    }

    // With a pane that does not stretch between the player and the editors (the workspace's
    // timeline), the room the video leaves goes to the editors, and docking gives it back.
    void DetachGivesTheRoomToTheEditors()
    {
        TRig rig;
        auto *timeline = new QLabel(QStringLiteral("timeline"));
        rig.splitter->insertWidget(1, timeline);
        rig.splitter->setStretchFactor(0, 2);
        rig.splitter->setStretchFactor(1, 0);
        rig.splitter->setStretchFactor(2, 3);
        rig.splitter->setSizes({300, 80, 270});
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        const QList<int> before = rig.splitter->sizes();
        auto *destacar = rig.Find<QPushButton>("btnDestacar");
        QTest::mouseClick(destacar, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QList<int> detached = rig.splitter->sizes();
        QVERIFY2(detached.at(0) <= 2 && detached.at(1) == before.at(1) && detached.at(2) > before.at(2) + 250,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(detached.at(0)).arg(detached.at(1)).arg(detached.at(2))));
        QTest::mouseClick(destacar, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(rig.splitter->sizes(), before);
    }

    // A change of language while the player is in its own window: the texts follow, and the
    // button still docks the player back.
    void LanguageChangeWhileDetached()
    {
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.player->PlayAndPause(QStringLiteral("/m/a.mp4"));
        auto *destacar = rig.Find<QPushButton>("btnDestacar");
        QTest::mouseClick(destacar, Qt::LeftButton);
        QCOMPARE(rig.player->PlayerWindow(), pwinWindow);
        const TLanguageScope english(QStringLiteral("en-us"));
        QVERIFY(english.Ok());
        rig.player->Retranslate();
        // Retranslate has to choose the text by the current placement: "Dock" while detached, not
        // the "Detach" of a docked panel.
        QCOMPARE(destacar->text(), QStringLiteral("Dock"));
        QCOMPARE(rig.Find<QPushButton>("btnNota")->text(), QStringLiteral("Note"));
        QTest::mouseClick(destacar, Qt::LeftButton);
        QCOMPARE(rig.player->PlayerWindow(), pwinDocked);
        QCOMPARE(rig.player->PlayerPanel()->window(), &rig.window);
        // Docking back sets the text anew, and it must come from the language now in use.
        QCOMPARE(destacar->text(), QStringLiteral("Detach"));
    }

    void FullScreenReturnsToPlacementBefore_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::addColumn<int>("key");
        // The rows cover both placements to return to and two different keys, since a character
        // key leaves full screen just as Escape does.
        QTest::newRow("docked, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("separate window, a character") << true << int(Qt::Key_A);
    }
    void FullScreenReturnsToPlacementBefore()
    {
        QFETCH(bool, detached);
        QFETCH(int, key);
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        if (detached)
            rig.player->ToggleDetach();
        const TPlayerWindow before = rig.player->PlayerWindow();
        // Kept as a pointer because the surface changes windows: it belongs to the full screen
        // form for a while and must then be back under the same parent.
        QWidget *surface = rig.Find<QWidget>("vlcMP1");
        QWidget *surfaceParent = surface->parentWidget();
        // Starts with a value other than pwinFullScreen, so the comparison below fails if the
        // handler never runs.
        TPlayerWindow during = pwinDocked;
        QRect formBounds;
        // In place before the click, because it must act while the form is open. It stores what it
        // sees in locals, which are compared after the form has closed.
        TModalDialog modal(std::function<void(TFullScreenForm *)>([&](TFullScreenForm *aForm) {
            during = rig.player->PlayerWindow();
            formBounds = aForm->geometry();
            QVERIFY(surface->window() == aForm);
            QTest::keyClick(aForm, Qt::Key(key));
        }));
        QTest::mouseClick(rig.Find<QWidget>("jvImgFullScreen"), Qt::LeftButton);
        QUORVEL_VERIFY_MODAL(modal);
        QCOMPARE(during, pwinFullScreen);
        QCOMPARE(formBounds, rig.window.screen()->geometry());
        QCOMPARE(rig.player->PlayerWindow(), before);
        QCOMPARE(surface->parentWidget(), surfaceParent);
    }

    void FailedVideoShowsNoExecDialog()
    {
        TRig rig;
        rig.engine->FailingFiles << QStringLiteral("/m/bad.mp4");
        QString text;
        // Set up before the failing file is chosen. The title is copied before btnOK is clicked,
        // so that it can be compared once the dialog is gone.
        TModalDialog modal(std::function<void(TfrmNOExecInfo *)>([&](TfrmNOExecInfo *aDialog) {
            text = aDialog->windowTitle();
            QTest::mouseClick(aDialog->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        }));
        rig.player->PlayChosenFile(QStringLiteral("/m/bad.mp4"), {QStringLiteral("bad.mp4")});
        QUORVEL_VERIFY_MODAL(modal);
        QCOMPARE(text, QStringLiteral("Erro na execução da mídia"));
    }

    void AudioShowsTheAnimation()
    {
        TRig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // For this audio file the animation takes the place of the video surface, and it already
        // runs before the first click.
        rig.player->PlayChosenFile(QStringLiteral("/m/c.mp3"), {QStringLiteral("c.mp3")});
        auto *anim = rig.Find<TAudioAnimation>("jvGifAnim1");
        QVERIFY(anim->isVisible());
        QVERIFY(!rig.Find<QWidget>("vlcMP1")->isVisible());
        QVERIFY(anim->IsAnimated());
        QCOMPARE(rig.Find<QLabel>("pnlFileName")->text(), QStringLiteral("/m/c.mp3"));
        // Clicking the animation resumes and pauses with it.
        QTest::mouseClick(anim, Qt::LeftButton);
        QVERIFY(rig.engine->IsPlaying());
        QTest::mouseClick(anim, Qt::LeftButton);
        QVERIFY(rig.engine->IsPaused());
        QVERIFY(!anim->IsAnimated());
    }

    void SnapshotGoesToAppFolder()
    {
        TRig rig;
        rig.player->PlayAndPause(QStringLiteral("/m/a.mp4"));
        rig.engine->EmitDoubleClicked();
        // The name is asked for a second time here, so the comparison relies on SnapshotFileName
        // giving the same result for both calls.
        QCOMPARE(rig.engine->Calls.last(), QStringLiteral("TakeSnapshot ") + TWorkspacePlayerFull::SnapshotFileName());
        QVERIFY(TWorkspacePlayerFull::SnapshotFileName().startsWith(FAppFolder.Path()));
        QVERIFY(TWorkspacePlayerFull::SnapshotFileName().endsWith(QLatin1String(".png")));
    }

private:
    // A member and not a local, so the folder exists before the first rig is built and outlasts
    // every test.
    TTempAppFolder FAppFolder;
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestPlayerWindows)
#include "TestPlayerWindows.moc"
