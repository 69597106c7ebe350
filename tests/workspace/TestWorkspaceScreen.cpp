// The whole program's window under Xvfb: a user registers and logs in, opens the workspace from
// the welcome screen and creates the project of a video; the picture of the window at 1280x800 is
// written to QUORVEL_SCREENSHOT (when set) for the README.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "../accounts/AccountsTestHelpers.h"
#include "TestSupportWidgets.h"
#include "common/uTextFile.h"
#include "platform/uMediaEngine.h"
#include "playback/uWorkspacePlayer.h"
#include "project/uMarks.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "shell/ufrmPrincipalQuorvel.h"
#include "workspace/core/uMarkFileRules.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"

// Takes one user through the real main window in a single test where each step rests on the one
// before. Registration and login give the user name, the welcome screen's button then opens the
// workspace, and the mark file name is worked out from the video's path and that same user. The
// project is filled, saved and closed, with its backup file checked on both sides of closing.
// Settings, documents and the video are placed in temporary folders that go away with the test.
class TestWorkspaceScreen : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir FHome;

private slots:
    void initTestCase()
    {
        // Set before the test builds a window, so that what is looked up through these variables
        // lands under FHome.
        qputenv("HOME", FHome.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (FHome.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (FHome.path() + QStringLiteral("/Documents")).toLocal8Bit());
    }

    void openFromWelcomeScreen()
    {
        // Stops at once on another platform plugin, such as offscreen: the picture at the end is
        // read from a real X11 screen.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        const QString docs = app.File(QStringLiteral("docs"));
        // Written before the main window is built, so DocPath is in place for whatever reads the
        // settings at start.
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + docs}));
        QTemporaryDir media;
        const QString video = media.filePath(QStringLiteral("Aula de violão.mp4"));
        // The project is created in the video's folder, so a copy keeps the test data clear of
        // mark and backup files. The name also takes a space and an accent through the file
        // handling.
        QVERIFY(QFile::copy(QStringLiteral(QUORVEL_TEST_DATA "/media/video.mp4"), video));

        TfrmPrincipalQuorvel main;
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.LeftBar()->ShowTab(QStringLiteral("Login"), true);
        frmLogin->lnkNaoRegistrado->click();
        // This name is typed again at login and passed to MarkFileNameFor; all three have to
        // agree.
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
        // A failed registration or login ends the test here, not later at a missing workspace.
        QVERIFY(IsLogged());

        frmApresenta2->btnProjetos->click();
        QPointer<TfrmProjetos> workspace = frmProjetos();
        QVERIFY(workspace);
        QTRY_VERIFY(workspace->isVisible());
        // mapTo needs main to be an ancestor of the workspace, so this checks an embedded form
        // whose bottom right corner is not cut off by the window.
        QVERIFY(main.rect().contains(workspace->mapTo(&main, workspace->rect().bottomRight())));

        // The file list chose the video: the project is created and the video loaded.
        const QString mark = MarkFileNameFor(video, QStringLiteral("ana"));
        workspace->SetChosenFile(video);
        workspace->SetProjectFileFields(media.path(), QFileInfo(mark).fileName(), QStringLiteral("mp4"));
        workspace->ProjectButtons(QStringLiteral("Create"));
        // The button is found by object name: renaming it in the form makes findChild return null
        // here.
        workspace->findChild<QPushButton *>(QStringLiteral("btnadvglassProjectCreate"))->click();
        QVERIFY(workspace->iMarkProject());
        TMarkProject *project = workspace->iMarkProject();
        project->PutText({QStringLiteral("Primeira aula: acordes básicos.")});
        const QStringList names = {QStringLiteral("Afinação"), QStringLiteral("Acorde de Dó"),
                                   QStringLiteral("Acorde de Sol"), QStringLiteral("Ritmo")};
        for (int i = 0; i < names.size(); ++i) {
            // Gives marks at 0-1500, 2000-3500, 4000-5500 and 6000-7500, so none overlap. The time
            // texts come from the same numbers as the points, which keeps both forms in agreement.
            TMark *m = project->InsertMark(names[i]);
            m->setiPointIni(i * 2000);
            m->setiPointFim(i * 2000 + 1500);
            m->setiTimeIni(TMediaEngine::TimeText(i * 2000));
            m->setiTimeFim(TMediaEngine::TimeText(i * 2000 + 1500));
            m->setiDuration(TMediaEngine::TimeText(1500));
        }
        // mid(1, 2) picks the two "Acorde" names; taking them from the list used above keeps the
        // group's names equal to the marks' names.
        project->InsertMarkGroup(QStringLiteral("Acordes"))->PutMarks(names.mid(1, 2));
        QVERIFY(workspace->ProjectSave());
        // The backup file is expected while the project is open; the last check of the test wants
        // it gone after closing.
        QVERIFY(QFileInfo::exists(BackupFileName(mark)));
        auto *edit = workspace->findChild<QTabWidget *>(QStringLiteral("pgcEdit"));
        edit->setCurrentIndex(1);
        // The video is loaded and paused on its first picture.
        TMediaEngine *engine = workspace->Player()->Engine();
        // Loading goes on while this wait runs the event loop. A known length alone is not enough,
        // as the engine could still be playing when the picture is taken.
        QTRY_VERIFY_WITH_TIMEOUT(engine->GetLength() > 0 && engine->IsPaused(), 10000);

        const QString shot = qEnvironmentVariable("QUORVEL_SCREENSHOT");
        if (!shot.isEmpty()) {
            // Grabs the pixels from the screen, so what is drawn by native windows inside the main
            // window can be included.
            const QPixmap picture = main.screen()->grabWindow(main.winId());
            QVERIFY(picture.save(shot));
        }
        workspace->ProjectCloseSave();
        QVERIFY(!QFileInfo::exists(BackupFileName(mark)));
    }
};

QUORVEL_X11_TEST_MAIN(TestWorkspaceScreen)
#include "TestWorkspaceScreen.moc"
