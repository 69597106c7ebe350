// The whole program under Xvfb: a user logs in and a media file is handed to the program (as a
// later start passes it on); the workspace opens from the welcome screen, browses to the file's
// folder, selects it and prepares its project as a double-click does; then the page "Busca" finds
// marks and notes of the folder's projects. The pictures of the page "Arquivos" and of the page
// "Busca" at 1280x800 are written to QUORVEL_SCREENSHOT and QUORVEL_SEARCH_SCREENSHOT (when set)
// for the README.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeView>
#include <QTest>

#include "../accounts/AccountsTestHelpers.h"
#include "TestSupportWidgets.h"
#include "uNamed.h"
#include "common/uTextFile.h"
#include "project/uMarkExchange.h"
#include "project/uMarks.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "shell/ufrmPrincipalQuorvel.h"
#include "workspace/uWorkspaceHost.h"
#include "workspace/ufrmProjetos.h"
#include "workspace/ufrmProjetosFiles.h"
#include "workspace/ufrmProjetosSearch.h"

class TestBrowserScreen : public QObject
{
    Q_OBJECT
private:
    // The temporary home is a field so that it lives as long as the test object; the environment
    // variables below and the folder of lessons point into it.
    QTemporaryDir FHome;

private slots:
    void initTestCase()
    {
        // These are set before the test creates any window, so that code asking for the home,
        // settings or documents folder is led to the temporary one and not to the real user's.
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
        // Two projects of ana's with marks and a note, for the search.
        struct TMarkDef { const char *Name; qint32 Start, End; const char *Text; };
        auto project = [&folder](const QString &aMedia, const QString &aExt, const QList<TMarkDef> &aMarks,
                                 const QString &aNote, const QString &aNoteText) {
            TMarkProject p(folder + u'/' + aMedia + QStringLiteral(" @ ana.mmrk"), TMarkProject::paExplicitSave);
            p.setiMediaFileName(aMedia + u' ');
            p.setiMediaFileExt(aExt);
            p.setiMediaFilePath(folder + u'/');
            for (const TMarkDef &d : aMarks) {
                TMark *mark = p.InsertMark(QString::fromUtf8(d.Name));
                mark->setiPointIni(d.Start);
                mark->setiPointFim(d.End);
                mark->setiTimeIni(ExchangeTimeText(d.Start));
                mark->setiTimeFim(ExchangeTimeText(d.End));
                mark->setiDuration(ExchangeDurationText(d.Start, d.End));
                mark->putText({QString::fromUtf8(d.Text)});
            }
            TPointNote *note = p.InsertPointNote(aNote);
            note->setiPointIni(42000);
            note->setiPointFim(42005);
            note->setiTimeIni(ExchangeTimeText(42000));
            note->setiTimeFim(ExchangeTimeText(42005));
            note->putText({aNoteText});
            return bool(p.MFWrite());
        };
        QVERIFY(project(QStringLiteral("Aula 1 - Afinação"), QStringLiteral("mp4"),
                        {{"Afinação em Mi", 5000, 70000, "Afinar a sexta corda pelo diapasão"},
                         {"Acorde de Lá menor", 71000, 125000, "Posição dos dedos no ACORDE, pestana leve"},
                         {"Troca de acordes", 126000, 250000, "Lá menor para Mi maior sem parar o ritmo"}},
                        QStringLiteral("Dica"), QStringLiteral("Praticar os acordes devagar, com metrônomo")));
        QVERIFY(project(QStringLiteral("Aula 3 - Ritmo"), QStringLiteral("webm"),
                        {{"Batida básica", 0, 45000, "Batida para baixo com acordes abertos"},
                         {"Contratempo", 46000, 98000, "Acentuar o tempo fraco"}},
                        QStringLiteral("Exercício"), QStringLiteral("Gravar a batida e ouvir de novo")));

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
            auto *list = Named<QListView>(workspace->FilesPanel(), "lstFileFiles");
            QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
            main.repaint();
            QCoreApplication::processEvents();
            const QPixmap picture = main.screen()->grabWindow(0);
            QVERIFY(picture.save(shot));
        }

        // The page "Busca": typing finds the marks and the note of both projects under the folder.
        auto *left = workspace->findChild<QTabWidget *>(QStringLiteral("pgcBrowser"));
        left->setCurrentIndex(3);
        TSearchPanel *search = workspace->SearchPanel();
        QCOMPARE(search->SearchFolder(), folder);
        const QString searchShot = qEnvironmentVariable("QUORVEL_SEARCH_SCREENSHOT");
        if (!searchShot.isEmpty()) {
            main.setGeometry(main.screen()->geometry());
            QTRY_COMPARE(main.size(), main.screen()->size());
            // The left pane wide enough for the results' columns.
            workspace->findChild<QSplitter *>(QStringLiteral("splWorkspace"))->setSizes({560, 720});
            QCoreApplication::processEvents();
        }
        Named<QLineEdit>(search, "edtSearchQuery")->setFocus();
        QTest::keyClicks(Named<QLineEdit>(search, "edtSearchQuery"), QStringLiteral("acorde"));
        QTRY_COMPARE_WITH_TIMEOUT(search->ShownHitCount(), 4, 20000);
        QCOMPARE(Named<QTreeView>(search, "trvSearchResults")->model()->rowCount(), 2);
        if (!searchShot.isEmpty()) {
            QTest::qWait(500);
            main.repaint();
            QCoreApplication::processEvents();
            QVERIFY(main.screen()->grabWindow(0).save(searchShot));
        }
        left->setCurrentIndex(0);

        // Enter in the mask combo adds the mask: the main window's Enter-as-Tab leaves it alone.
        auto *masks = Named<QComboBox>(workspace->FilesPanel(), "cbbFileMask");
        masks->setFocus();
        masks->setEditText(QStringLiteral("*.mkv"));
        QTest::keyClick(masks, Qt::Key_Return);
        QVERIFY(workspace->FilesPanel()->MaskItems().contains(QStringLiteral("*.mkv")));
    }
};

QUORVEL_X11_TEST_MAIN(TestBrowserScreen)
#include "TestBrowserScreen.moc"
