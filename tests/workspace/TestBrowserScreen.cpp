// The whole program under Xvfb: a user logs in and a media file is handed to the program (as a
// later start passes it on); the workspace opens from the welcome screen, browses to the file's
// folder, selects it and prepares its project as a double-click does. The picture of the page
// "Arquivos" at 1280x800 is written to QUORVEL_SCREENSHOT (when set) for the README.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <QTest>

#include "../accounts/AccountsTestHelpers.h"
#include "TestSupportWidgets.h"
#include "common/uTextFile.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "shell/ufrmPrincipalQuorvel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosFiles.h"
#include "ui_ufrmProjetosFiles.h"

class TestBrowserScreen : public QObject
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

    void fileHandedToProgram()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        const QString docs = app.File(QStringLiteral("docs"));
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + docs}));
        // A folder of lessons: videos, an audio file, a name that breaks the rules, a project.
        const QString folder = FHome.path() + QStringLiteral("/Vídeos/Curso de violão");
        QVERIFY(QDir().mkpath(folder));
        const QString fixtures = QStringLiteral(QUORVEL_TEST_DATA "/media/");
        const QList<QPair<QString, QString>> files = {
            {QStringLiteral("video.mp4"), QStringLiteral("Aula 1 - Afinação.mp4")},
            {QStringLiteral("video.mp4"), QStringLiteral("Aula 2 - Acordes.mp4")},
            {QStringLiteral("video.webm"), QStringLiteral("Aula 3 - Ritmo.webm")},
            {QStringLiteral("video.mp4"), QStringLiteral("Aula 4.parte2.mp4")},
            {QStringLiteral("tone.mp3"), QStringLiteral("Exercício de escuta.mp3")},
            {QStringLiteral("tone.ogg"), QStringLiteral("Metrônomo.ogg")}};
        for (const auto &[from, to] : files)
            QVERIFY(QFile::copy(fixtures + from, folder + u'/' + to));
        QVERIFY(WriteTextFile(folder + QStringLiteral("/Aula 2 - Acordes @ bob.mmrk"), {QStringLiteral("x")}));

        TfrmPrincipalQuorvel main;
        main.Start();
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY(frmLogin);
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

        const auto &open = TShellRegistry::Instance().OpenFile;
        QVERIFY(open);
        QVERIFY(!frmProjetos());
        const QString video = folder + QStringLiteral("/Aula 2 - Acordes.mp4");
        open(video);
        QPointer<TfrmProjetos> workspace = frmProjetos();
        QVERIFY(workspace);
        QTRY_VERIFY(workspace->isVisible());
        auto *projectName = workspace->findChild<QLineEdit *>(QStringLiteral("edtProjectName"));
        QTRY_COMPARE_WITH_TIMEOUT(projectName->text(), QStringLiteral("Aula 2 - Acordes @ ana.mmrk"), 10000);
        QCOMPARE(workspace->FilesPanel()->SelectedName(), QStringLiteral("Aula 2 - Acordes.mp4"));
        QCOMPARE(workspace->ChosenFile(), video);

        const QString shot = qEnvironmentVariable("QUORVEL_SCREENSHOT");
        if (!shot.isEmpty()) {
            workspace->findChild<QTabWidget *>(QStringLiteral("pgcEdit"))->setCurrentIndex(0);
            main.setGeometry(main.screen()->geometry());
            QTRY_COMPARE(main.size(), main.screen()->size());
            QTest::qWait(1500); // the video's first picture and the file icons
            // No start-up alert or tooltip over the page; the file list shows its icons.
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top != &main && top->isVisible() && top->inherits("TDesktopAlert"))
                    top->close();
            QCursor::setPos(main.screen()->geometry().topRight());
            QTRY_VERIFY(!QToolTip::isVisible());
            auto *list = workspace->FilesPanel()->ui->lstFileFiles;
            QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            main.repaint();
            QCoreApplication::processEvents();
            const QPixmap picture = main.screen()->grabWindow(0);
            QVERIFY(picture.save(shot));
        }

        // Enter in the mask combo adds the mask: the main window's Enter-as-Tab leaves it alone.
        auto *masks = workspace->FilesPanel()->ui->cbbFileMask;
        masks->setFocus();
        masks->setEditText(QStringLiteral("*.mkv"));
        QTest::keyClick(masks, Qt::Key_Return);
        QVERIFY(workspace->FilesPanel()->MaskItems().contains(QStringLiteral("*.mkv")));
    }
};

QUORVEL_X11_TEST_MAIN(TestBrowserScreen)
#include "TestBrowserScreen.moc"
