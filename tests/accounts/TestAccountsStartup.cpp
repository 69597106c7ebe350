// The whole main window: it opens on the welcome screen with the side bar's "Login" tab, and a new
// user registers, logs in and out through the docked windows.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include "AccountsTestHelpers.h"
#include "shell/uShellRegistry.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "widgets/ufrmBasic.h"
#include "shell/ufrmBasicConfig.h"
#include "shell/ufrmPrincipalQuorvel.h"
#include "shell/ufrmAlertas.h"
#include "shell/ufrmCrashSystem.h"
#include "uModalDialog.h"

class TestAccountsStartup : public QObject
{
    Q_OBJECT

private:
    // Must outlive all the tests, since the environment variables set below point into it.
    // QTemporaryDir deletes the folder when the test object is destroyed.
    QTemporaryDir FHome;

    // Returns the caption the user sees on the front tab, so the expected text depends on the
    // language shown. With no tab open the index is -1 and the result is empty, which makes a
    // comparison fail without a crash.
    static QString Tab(TfrmPrincipal &aMain)
    {
        return aMain.LeftBar()->pgcUtilities->tabText(aMain.LeftBar()->pgcUtilities->currentIndex());
    }

private slots:
    void initTestCase()
    {
        // Nothing of a test may reach the real home folder.
        qputenv("HOME", FHome.path().toLocal8Bit());
        // On Linux Qt prefers XDG_CONFIG_HOME to HOME, so a value inherited from the session would
        // lead out of the temporary folder if only HOME were replaced.
        qputenv("XDG_CONFIG_HOME", (FHome.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (FHome.path() + QStringLiteral("/Documents")).toLocal8Bit());
    }

    void opensOnTheWelcomeScreenAndAccountsWork()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        const QString docs = app.File(QStringLiteral("docs"));
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + docs}));
        {
            TfrmPrincipalQuorvel main;
            main.Start();
            main.show();
            QCOMPARE(DocumentsFolder(), docs + QStringLiteral("/Brivo/Quorvel Projects/"));
            // The welcome screen is the window "Apresentação" of the session "Principal".
            QVERIFY(frmApresenta2);
            QCOMPARE(main.WelcomeWindow(), frmApresenta2.data());
            QCOMPARE(main.SessionManager()->FindButtonByID(QStringLiteral("Principal"), 0), QStringLiteral("Apresentação"));
            QTRY_VERIFY(frmApresenta2->isVisible());
            QVERIFY(!IsLogged());
            // The side bar: "Configurações" in front, "Login" behind it.
            QCOMPARE(main.LeftBar()->Tabs()->Names(), (QStringList{QStringLiteral("Configurações"), QStringLiteral("Login")}));
            QCOMPARE(Tab(main), QStringLiteral("Configurações"));
            QVERIFY(frmLogin);
            QCOMPARE(frmLogin->iLoginsFileName(), DocumentsFolder() + QStringLiteral("Logins.inx"));

            // "Projetos" before login.
            frmApresenta2->btnProjetos->click();
            QCOMPARE(dialogs.Texts().value(0), QStringLiteral("Logar no sistema"));
            frmApresenta2->lnkPainelControle->click();
            QCOMPARE(main.SessionManager()->SessionCount(), 1);

            // A new user registers, logs in and out.
            main.LeftBar()->ShowTab(QStringLiteral("Login"), true);
            frmLogin->lnkNaoRegistrado->click();
            QCOMPARE(Tab(main), QStringLiteral("Registro de usuário"));
            QVERIFY(frmRegLogin);
            TAccountsFixture::Type(frmRegLogin->edtRegNome, QStringLiteral("Rosa Lima"));
            TAccountsFixture::Type(frmRegLogin->edtRegEmpresa, QStringLiteral("Flores"));
            TAccountsFixture::Type(frmRegLogin->edtRegEMail, QStringLiteral("rosa@flores"));
            TAccountsFixture::Type(frmRegLogin->edtRegSenha, QStringLiteral("espinho"));
            TAccountsFixture::Type(frmRegLogin->edtRegRepitaSenha, QStringLiteral("espinho"));
            TAccountsFixture::Type(frmRegLogin->edtRegResposta, QStringLiteral("Titanic"));
            frmRegLogin->btnRegistrar->click();
            QCOMPARE(Tab(main), QStringLiteral("Login"));
            QVERIFY(QFileInfo::exists(DocumentsFolder() + QStringLiteral("Logins.inx")));
            TAccountsFixture::Type(frmLogin->edtLoginName, QStringLiteral("Rosa Lima"));
            TAccountsFixture::Type(frmLogin->edtLoginSenha, QStringLiteral("espinho"));
            frmLogin->btnLogar->click();
            QVERIFY(IsLogged());
            QCOMPARE(LoggedUser(), QStringLiteral("Rosa Lima"));
            QVERIFY(QFileInfo(DocumentsFolder() + QStringLiteral("Rosa Lima")).isDir());
            // Who is logged in shows on the welcome screen and in the window's title.
            QCOMPARE(frmApresenta2->lblUsuarioLogado->text(), QStringLiteral("Usuário conectado:\nRosa Lima"));
            QVERIFY(main.windowTitle().contains(QStringLiteral("Rosa Lima")));

            // Logged in, the control panel opens, and "Projetos" opens the workspace as the window
            // "Projetos" of the session "Principal" (shown again, not made again, on later clicks).
            frmApresenta2->lnkPainelControle->click();
            QVERIFY(main.SessionManager()->FindSessionByName(QStringLiteral("Painel de Controle")) > 0);
            frmApresenta2->btnProjetos->click();
            const TShellRegistry &registry = TShellRegistry::Instance();
            QVERIFY(registry.Workspace);
            QPointer<QWidget> workspace = registry.Workspace();
            QVERIFY(workspace);
            QCOMPARE(main.SessionManager()->FindButtonByID(QStringLiteral("Principal"), 1), QStringLiteral("Projetos"));
            QTRY_VERIFY(workspace->isVisible());
            frmApresenta2->btnProjetos->click();
            QCOMPARE(registry.Workspace(), workspace.data());

            frmLogin->btnLogar->click();
            QVERIFY(!IsLogged());
            QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Logar"));
            QVERIFY(!frmApresenta2->lblUsuarioLogado->text().contains(QStringLiteral("Rosa Lima")));
            QVERIFY(!main.windowTitle().contains(QStringLiteral("Rosa Lima")));

            // The welcome screen cannot be closed, only minimised.
            main.SessionManager()->FindSessionByName(QStringLiteral("Principal"));
            main.SessionManager()->SelectTab(0);
            frmApresenta2->FrameTop1->btnCloseForm->click();
            QVERIFY(frmApresenta2);

            // Choosing "Inglês" switches the language at once and stores it at once: a run that
            // ends in a crash starts in the language chosen (splash, crash dialog, alerts).
            QCOMPARE(frmApresenta2->cbbLanguage->currentIndex(), 0);
            frmApresenta2->cbbLanguage->setCurrentIndex(1);
            QCOMPARE(main.iLangIndex(), 1);
            QCOMPARE(TMyIniFile(app.File(QStringLiteral("PrinicpalPos.ini")))
                         .ReadInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), -1),
                     1);
        }
        QCOMPARE(TMyIniFile(app.File(QStringLiteral("PrinicpalPos.ini"))).ReadInteger(QStringLiteral("Lang"),
                                                                                      QStringLiteral("Lang"), -1),
                 1);
        {
            // The next start shows the stored language in the combo.
            TfrmPrincipalQuorvel main;
            main.Start();
            QVERIFY(frmApresenta2);
            QTRY_COMPARE(frmApresenta2->cbbLanguage->currentIndex(), 1);
            QCOMPARE(main.iLangIndex(), 1);
            // The accounts are still there; nobody is logged in at start.
            QVERIFY(!IsLogged());
            QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUsuario), QStringList{QStringLiteral("Rosa Lima")});
            QCOMPARE(TAccountsFixture::Items(frmLogin->cxLstBoxListaUltimosUsrs),
                     QStringList{QStringLiteral("Rosa Lima")});
        }
    }

    // A user who chose English meets English from the first window on: the splash, the crash
    // dialog after a run that did not end, and the start alert.
    void storedLanguageFromTheSplashOn()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QVERIFY2(CopyTranslations(app.Path()), "the translations (target quorvel_translations) are not built");
        QVERIFY(WriteTextFile(app.File(QStringLiteral("PrinicpalPos.ini")),
                              {QStringLiteral("[Lang]"), QStringLiteral("Lang=1")}));
        // Describes a previous run that was started and never finished, which is what makes Start
        // ask through the crash dialog.
        QVERIFY(WriteTextFile(app.File(QStringLiteral("Crash.ini")),
                              {QStringLiteral("[Crash]"), QStringLiteral("First=0"), QStringLiteral("Crashed=1")}));
        QVERIFY(WriteTextFile(app.File(QStringLiteral("frmCrashConfig.ini")),
                              {QStringLiteral("[frmCrashConfig]"), QStringLiteral("ReuseResp=0"),
                               QStringLiteral("AvisaSempre=0")}));
        TfrmPrincipalQuorvel main;
        QString splashTitle;
        QString crashCaption;
        // The dialog is modal and opens inside Start, so its handler has to be installed first.
        // Both captions are copied here because the dialog, and perhaps the splash, are gone when
        // Start returns. Clicking btnIgnorar closes the dialog and lets the start go on.
        TModalDialog modal(std::function<void(TfrmCrashSystem *)>([&](TfrmCrashSystem *aDialog) {
            // Without a splash the title stays empty and the comparison after Start fails. A
            // QVERIFY in here would leave only the lambda, not the test.
            if (auto *splash = main.findChild<TfrmSplash *>())
                splashTitle = splash->Titulo->text();
            crashCaption = aDialog->windowTitle();
            aDialog->btnIgnorar->click();
        }));
        main.Start();
        QVERIFY(modal.Handled());
        QCOMPARE(splashTitle, QStringLiteral("Application start-up"));
        QCOMPARE(crashCaption, QStringLiteral("Crash handling"));
        const QList<TDesktopAlert *> alerts = frmAlertas->AlertStack->Alerts();
        // Guards the calls of last() below, which are not allowed on an empty list.
        QVERIFY(!alerts.isEmpty());
        QCOMPARE(alerts.last()->MessageText(), QStringLiteral("Basic start-up finished!"));
        // Looks for the Portuguese word. An English header with "Alert" passes, as it lacks the
        // final "a".
        QVERIFY(!alerts.last()->Header().contains(QStringLiteral("Alerta")));
        QCOMPARE(main.iLangIndex(), 1);
    }

    // Switches from Portuguese to English and back with all windows open, which shows that
    // existing widgets are translated again and that the original texts return.
    void languageSwitchTranslatesTheWindowsAtOnce()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QVERIFY2(CopyTranslations(app.Path()), "the translations (target quorvel_translations) are not built");
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + app.File(QStringLiteral("d"))}));
        TfrmPrincipalQuorvel main;
        main.Start();
        // Creates the registration window before the switch. Otherwise frmRegLogin would not be
        // there to be translated, and the comparisons below would use a null pointer.
        main.LeftBar()->Docar(QStringLiteral("Registro de usuário"), QStringLiteral("Registro"));
        QCOMPARE(frmApresenta2->btnProjetos->text(), QStringLiteral("Projetos"));
        frmApresenta2->cbbLanguage->setCurrentIndex(1);
        // Only this first text is waited for. The others are compared directly, so they must have
        // changed by the time this one has.
        QTRY_COMPARE(frmApresenta2->btnProjetos->text(), QStringLiteral("Projects"));
        QCOMPARE(frmApresenta2->jvLblElogio->text(), QStringLiteral("Excellent"));
        QCOMPARE(frmApresenta2->cbbLanguage->itemText(1), QStringLiteral("English"));
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Log in"));
        QCOMPARE(frmRegLogin->btnRegistrar->text(), QStringLiteral("Register"));
        QCOMPARE(frmRegLogin->chkLstPerguntas->item(0)->text(), QStringLiteral("Favourite film"));
        // The question stored stays the Portuguese text whatever the language shown.
        QCOMPARE(frmRegLogin->chkLstPerguntas->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Filme predileto"));
        frmApresenta2->cbbLanguage->setCurrentIndex(0);
        QTRY_COMPARE(frmApresenta2->btnProjetos->text(), QStringLiteral("Projetos"));
        QCOMPARE(frmLogin->btnLogar->text(), QStringLiteral("Logar"));
    }

    // Replaces the registry's workspace hooks with a counter and a plain window, which separates
    // two cases on a click: no workspace yet, so create one, or one exists, so show it again.
    void projetosOpensTheWorkspaceOnceWhenItExists()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QVERIFY(WriteTextFile(app.File(QStringLiteral("BasicConfig.ini")),
                              {QStringLiteral("[BasicConfig]"), QStringLiteral("DocPath=") + app.File(QStringLiteral("d"))}));
        QPointer<QWidget> workspace;
        int created = 0;
        // The lambda holds references to locals of this test, so the hooks must be cleared before
        // the function ends. The owner passed in becomes the parent and deletes the window with
        // it; the QPointer then turns null.
        TShellRegistry::Instance().CreateWorkspace = [&](QWidget *aOwner) -> QWidget * {
            ++created;
            workspace = new TfrmBasic(aOwner);
            return workspace;
        };
        TShellRegistry::Instance().Workspace = [&]() -> QWidget * { return workspace; };
        {
            TfrmPrincipalQuorvel main;
            main.Start();
            main.show();
            // IsLogged returns a reference, so the flag can be set directly, with no account or
            // accounts file.
            IsLogged() = true;
            frmApresenta2->btnProjetos->click();
            QCOMPARE(created, 1);
            QVERIFY(workspace);
            QCOMPARE(main.SessionManager()->FindButtonByID(QStringLiteral("Principal"), 1), QStringLiteral("Projetos"));
            QTRY_VERIFY(workspace->isVisible());
            // Back to the welcome screen, then "Projetos" again shows the same workspace.
            main.SessionManager()->ButtonShow(QStringLiteral("Principal"), QStringLiteral("Apresentação"));
            // Hidden on purpose: if it were still visible, the last check could pass without the
            // click having done anything.
            workspace->hide();
            frmApresenta2->btnProjetos->click();
            QCOMPARE(created, 1);
            QTRY_VERIFY(workspace->isVisible());
            // An empty list shows that neither the request to log in nor a message about an absent
            // workspace came up.
            QVERIFY(dialogs.Shown.isEmpty());
            IsLogged() = false;
        }
        // Runs after the main window is gone, so nothing calls the hooks in between, and before
        // the captured locals die.
        TShellRegistry::Instance().CreateWorkspace = nullptr;
        TShellRegistry::Instance().Workspace = nullptr;
    }
};

QTEST_MAIN(TestAccountsStartup)
#include "TestAccountsStartup.moc"
