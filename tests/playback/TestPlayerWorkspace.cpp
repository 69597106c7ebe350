// The player in the whole program's workspace under Xvfb: a user logs in, opens the workspace and
// plays a folder of media fixtures as the file list hands them over. With QUORVEL_PLAYER_SHOTS set
// to a folder, the screen is saved there docked, detached and in full screen.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "../accounts/AccountsTestHelpers.h"
#include "TestSupportWidgets.h"
#include "common/uTextFile.h"
#include "platform/analysis/uThumbnails.h"
#include "platform/uMediaEngine.h"
#include "playback/ufrmPlayer.h"
#include "playback/uPlayerControl.h"
#include "playback/uWorkspacePlayerFull.h"
#include "project/uMarks.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "shell/ufrmPrincipalQuorvel.h"
#include "uModalDialog.h"
#include "uScreenPixels.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"

namespace {
void Shot(const QString &aName)
{
    const QString dir = qEnvironmentVariable("QUORVEL_PLAYER_SHOTS");
    if (dir.isEmpty())
        return;
    QTest::qWait(700);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), QDir(dir).filePath(aName)});
}
} // namespace

class TestPlayerWorkspace : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir FHome;

private slots:
    void initTestCase()
    {
        qputenv("HOME", FHome.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (FHome.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (FHome.path() + QStringLiteral("/Documents")).toLocal8Bit());
    }

    void playsTheFolderInTheWorkspace()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + app.File("docs")}));
        // Sequence play, two seconds to resolve a video.
        QVERIFY(WriteTextFile(app.File(QStringLiteral("ConfigMark.ini")),
                              {QStringLiteral("[Config]"), QStringLiteral("ArquivoPlayerTocar=1"),
                               QStringLiteral("WaitSetToResolve=2")}));
        QTemporaryDir media;
        const QStringList lines{"01 Aula de violão.mp4", "02 notas.txt", "03 Aula de violão.webm", "04 garbage.mp4"};
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4"), media.filePath(lines[0])));
        QVERIFY(WriteTextFile(media.filePath(lines[1]), {QStringLiteral("notas")}));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.webm"), media.filePath(lines[2])));
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/garbage.mp4"), media.filePath(lines[3])));
        const QString folder = media.path() + QLatin1Char('/');

        TfrmPrincipalQuorvel main;
        main.Start();
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.LeftBar()->ShowTab(QStringLiteral("Login"), true);
        frmLogin->lnkNaoRegistrado->click();
        TAccountsFixture::Type(frmRegLogin->edtRegNome, QStringLiteral("ana"));
        TAccountsFixture::Type(frmRegLogin->edtRegEmpresa, QStringLiteral("Escola"));
        TAccountsFixture::Type(frmRegLogin->edtRegEMail, QStringLiteral("ana@escola"));
        TAccountsFixture::Type(frmRegLogin->edtRegSenha, QStringLiteral("violao"));
        TAccountsFixture::Type(frmRegLogin->edtRegRepitaSenha, QStringLiteral("violao"));
        TAccountsFixture::Type(frmRegLogin->edtRegResposta, QStringLiteral("Lá"));
        frmRegLogin->btnRegistrar->click();
        TAccountsFixture::Type(frmLogin->edtLoginName, QStringLiteral("ana"));
        TAccountsFixture::Type(frmLogin->edtLoginSenha, QStringLiteral("violao"));
        frmLogin->btnLogar->click();
        QVERIFY(IsLogged());
        frmApresenta2->btnProjetos->click();
        QPointer<TfrmProjetos> workspace = frmProjetos();
        QVERIFY(workspace);
        QTRY_VERIFY(workspace->isVisible());
        auto *player = qobject_cast<TWorkspacePlayerFull *>(workspace->Player());
        QVERIFY(player);
        TMediaEngine *engine = player->Engine();
        TPlayerControl *control = player->Control();
        auto *fileName = player->PlayerPanel()->findChild<QLabel *>(QStringLiteral("pnlFileName"));

        // The file list hands over the chosen video: loaded and paused after the wait.
        const QString video = folder + lines[0];
        workspace->SetChosenFile(video);
        workspace->SetProjectFileFields(media.path(), QFileInfo(MarkFileNameFor(video, QStringLiteral("ana"))).fileName(),
                                        QStringLiteral("mp4"));
        QVERIFY(player->PlayChosenFile(video, lines));
        QCOMPARE(control->PlayerMode(), pmPlaySeq);
        QTRY_VERIFY_WITH_TIMEOUT(!control->IsStartingVideo(), 6000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 3000);
        QCOMPARE(fileName->text(), video);
        // The editors' sliders follow the length.
        auto *markFim = workspace->findChild<QSlider *>(QStringLiteral("advtrckbrMarkFim"));
        QTRY_COMPARE_WITH_TIMEOUT(markFim->maximum(), engine->GetLength(), 3000);
        QVERIFY(markFim->maximum() > 9000);

        // Resume plays.
        QTest::mouseClick(player->PlayerPanel()->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying() && engine->GetTime() > 1500, 6000);
        Shot(QStringLiteral("workspace-player-docked.png"));

        player->ToggleDetach();
        QVERIFY(player->PlayerWindowForm()->isVisible());
        player->PlayerWindowForm()->move(main.x() + 420, main.y() + 140);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 3000);
        Shot(QStringLiteral("workspace-player-detached.png"));
        TModalDialog full(std::function<void(TFullScreenForm *)>([&](TFullScreenForm *aForm) {
            Shot(QStringLiteral("workspace-player-fullscreen.png"));
            QTest::keyClick(aForm, Qt::Key_Escape);
        }), 15000);
        player->FullScreen();
        QUORVEL_VERIFY_MODAL(full);
        QCOMPARE(player->PlayerWindow(), pwinWindow);
        player->ToggleDetach();
        QCOMPARE(player->PlayerWindow(), pwinDocked);
        // Full screen from the docked player and back with the real engine: the video shows on
        // the whole screen, then again in the workspace (its native window survives the trip).
        QWidget *surface = player->PlayerPanel()->findChild<QWidget *>(QStringLiteral("vlcMP1"));
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying() && ColouredShare(GlobalRect(surface)) > 0.1, 5000);
        double fullShare = 0;
        TModalDialog dockedFull(std::function<void(TFullScreenForm *)>([&](TFullScreenForm *aForm) {
            QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(aForm->screen()->geometry()) > 0.2, 5000);
            fullShare = ColouredShare(aForm->screen()->geometry());
            QTest::keyClick(aForm, Qt::Key_Escape);
        }), 15000);
        QTest::mouseClick(player->PlayerPanel()->findChild<QToolButton *>(QStringLiteral("jvImgFullScreen")),
                          Qt::LeftButton);
        QUORVEL_VERIFY_MODAL(dockedFull);
        QVERIFY2(fullShare > 0.2, qPrintable(QString::number(fullShare)));
        QCOMPARE(surface->window(), workspace->window());
        QTRY_VERIFY_WITH_TIMEOUT(ColouredShare(GlobalRect(surface)) > 0.1, 5000);

        // At its end the next fixture plays (the text line is skipped).
        engine->SetTime(8800);
        QTRY_COMPARE_WITH_TIMEOUT(fileName->text(), folder + lines[2], 12000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 5000);

        // A garbage file chosen in the list: "Erro na execução da mídia".
        QString caption;
        TModalDialog error(std::function<void(TfrmNOExecInfo *)>([&](TfrmNOExecInfo *aDialog) {
            caption = aDialog->windowTitle();
            aDialog->accept();
        }), 12000);
        QVERIFY(player->PlayChosenFile(folder + lines[3], lines));
        QTRY_VERIFY_WITH_TIMEOUT(!control->IsStartingVideo(), 8000);
        QUORVEL_VERIFY_MODAL(error);
        QCOMPARE(caption, QStringLiteral("Erro na execução da mídia"));
        QVERIFY(!engine->IsPlaying());

        // A project of the video: the preview of a mark plays it and pauses at its end. Creating
        // the project loads the video again, paused; the end bar is set at once, so the engine's
        // report of the length is mostly handled after it. The preview runs from the marks page,
        // where nothing but the end bar pauses it.
        workspace->SetChosenFile(video);
        workspace->ProjectButtons(QStringLiteral("Create"));
        workspace->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectCreate"))->click();
        TMarkProject *project = workspace->iMarkProject();
        QVERIFY(project);
        TMark *mark = project->InsertMark(QStringLiteral("Acorde de Dó"));
        mark->setiPointIni(2000);
        mark->setiPointFim(3500);
        QTRY_VERIFY_WITH_TIMEOUT(engine->GetLength() > 0, 8000);
        workspace->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(2);
        workspace->findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->setText(QStringLiteral("Acorde de Dó"));
        markFim->setValue(3500);
        auto *preview = workspace->findChild<QToolButton *>(QStringLiteral("jvImgMarkPlay"));
        QVERIFY(preview);
        preview->click();
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 5000);
        auto *followed = workspace->findChild<QLabel *>(QStringLiteral("lblAcompanhaMarkName"));
        QTRY_COMPARE_WITH_TIMEOUT(followed->text(), QStringLiteral("Acorde de Dó"), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 8000);
        QCOMPARE(markFim->value(), 3500);
        QCOMPARE(workspace->findChild<QLabel *>(QStringLiteral("lblTrackMarkFim"))->text(), QStringLiteral("00:00:03"));
        // Paused by the first position at or past the end: the engine reports every 250-500 ms and
        // a pause holds the last report carried forward by at most 500 ms.
        QVERIFY2(engine->GetTime() >= 3500 && engine->GetTime() <= 4500, qPrintable(QString::number(engine->GetTime())));

        // A mark of 2 s with a count of 3 plays three times, then pauses within 300 ms of its end;
        // the follow-up counts the turns.
        TMark *riff = project->InsertMark(QStringLiteral("Riff"));
        riff->setiPointIni(4000);
        riff->setiPointFim(6000);
        riff->setiRepetir(3);
        workspace->findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->setText(QStringLiteral("Riff"));
        markFim->setValue(6000);
        int backJumps = 0;
        qint32 last = -1;
        QStringList repeats;
        auto *repeatLabel = workspace->findChild<QLabel *>(QStringLiteral("lblAcompanhaRepeat"));
        QVERIFY(repeatLabel);
        const auto positions = connect(player, &TWorkspacePlayer::PositionChanged, this, [&](qint32 aMs) {
            if (last >= 0 && aMs < last - 1000)
                ++backJumps;
            last = aMs;
            if (repeatLabel->isVisible() && !repeats.contains(repeatLabel->text()))
                repeats << repeatLabel->text();
        });
        preview->click();
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 15000);
        disconnect(positions);
        QCOMPARE(control->Loop().Turn(), 3);
        QCOMPARE(backJumps, 2);
        QVERIFY2(engine->GetTime() >= 5950 && engine->GetTime() <= 6300, qPrintable(QString::number(engine->GetTime())));
        QCOMPARE(repeats, QStringList({"repetição 1 de 3", "repetição 2 de 3", "repetição 3 de 3"}));

        // At 2x (three presses of "+", outside the text boxes) an excerpt still pauses at its end.
        riff->setiRepetir(1);
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        preview->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(preview, Qt::Key_Plus);
        QCOMPARE(player->Rate(), 2.0);
        QCOMPARE(engine->GetRate(), 2.0);
        auto *speed = player->PlayerPanel()->findChild<QComboBox *>(QStringLiteral("cmbVelocidade"));
        QVERIFY(speed);
        QCOMPARE(speed->currentText(), QStringLiteral("2x"));
        preview->click();
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 8000);
        QVERIFY2(engine->GetTime() >= 5950 && engine->GetTime() <= 6600, qPrintable(QString::number(engine->GetTime())));

        // At 0.5x ("=" back to normal, then "-" twice) the follow-up names the excerpt while it
        // plays, and it pauses at its end.
        QTest::keyClick(preview, Qt::Key_Equal);
        QTest::keyClick(preview, Qt::Key_Minus);
        QTest::keyClick(preview, Qt::Key_Minus);
        QCOMPARE(player->Rate(), 0.5);
        QCOMPARE(speed->currentText(), QStringLiteral("0,5x"));
        workspace->findChild<QLineEdit *>(QStringLiteral("edtMarkName"))->setText(QStringLiteral("Acorde de Dó"));
        markFim->setValue(3500);
        QCOMPARE(followed->text(), QStringLiteral("Riff"));
        preview->click();
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying() && followed->text() == QStringLiteral("Acorde de Dó"), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPaused(), 10000);
        QVERIFY2(engine->GetTime() >= 3450 && engine->GetTime() <= 3800, qPrintable(QString::number(engine->GetTime())));
        QTest::keyClick(preview, Qt::Key_Equal);
        QCOMPARE(engine->GetRate(), 1.0);

        // "," while paused: exactly one frame back each time, three times in a row. libvlc lands
        // near the frame, so the player shows the frame decoded from the file over the video; its
        // picture is told among the frames FFmpeg decodes around it (each carries its number).
        TThumbnailSource frames;
        QString openError;
        QVERIFY2(frames.Open(video, openError), qPrintable(openError));
        const double frameMs = 1000.0 / 15;
        auto frameShown = [&](int aAround) {
            const QImage shown = player->FrameBackPicture().convertToFormat(QImage::Format_RGB32);
            if (shown.isNull())
                return -1;
            int best = -1;
            double bestDiff = 1e9;
            for (int n = qMax(0, aAround - 3); n <= aAround + 3; ++n) {
                const QImage decoded = frames.Frame(qRound(n * frameMs + frameMs / 2), shown.size())
                                           .convertToFormat(QImage::Format_RGB32);
                double diff = 0;
                for (int y = 0; y < shown.height() && decoded.size() == shown.size(); y += 2)
                    for (int x = 0; x < shown.width(); x += 2)
                        diff += qAbs(qGray(shown.pixel(x, y)) - qGray(decoded.pixel(x, y)));
                if (decoded.size() == shown.size() && diff < bestDiff) {
                    bestDiff = diff;
                    best = n;
                }
            }
            return best;
        };
        QVERIFY(engine->IsPaused());
        // The keys are the workspace's: the focus on one of its buttons (the video fills the
        // docked area after the preview, the marks page is out of sight).
        auto *pause = player->PlayerPanel()->findChild<QPushButton *>(QStringLiteral("btnPause"));
        pause->setFocus();
        QTRY_VERIFY(pause->hasFocus());
        QTest::keyClick(pause, Qt::Key_Comma);
        int expected = qRound(engine->GetTime() / frameMs);
        QTRY_COMPARE_WITH_TIMEOUT(frameShown(expected), expected, 5000);
        for (int step = 1; step <= 3; ++step) {
            QTest::keyClick(pause, Qt::Key_Comma);
            --expected;
            QVERIFY(engine->IsPaused());
            QCOMPARE(qRound(engine->GetTime() / frameMs), expected);
            QTRY_COMPARE_WITH_TIMEOUT(frameShown(expected), expected, 5000);
        }
        Shot(QStringLiteral("workspace-frame-back.png"));
        // Play goes on from there and the decoded picture goes away.
        QTest::mouseClick(player->PlayerPanel()->findChild<QPushButton *>(QStringLiteral("btnPlayPrinc")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(engine->IsPlaying() && player->FrameBackPicture().isNull(), 5000);
        QVERIFY(engine->GetTime() < (expected + 20) * frameMs);
        workspace->ProjectCloseNoSave();
    }
};

QUORVEL_X11_TEST_MAIN(TestPlayerWorkspace)
#include "TestPlayerWorkspace.moc"
