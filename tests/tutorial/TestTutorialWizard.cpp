// The project-creation tutorial: page framework, buttons by role, language files, position,
// the workspace pages each step brings to the front, and the welcome screen's entry.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "playback/ufrmWizardProjetoCreate.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmApresentaQuorvel.h"

namespace {

// A stand-in for the workspace: its two page controls and the player's two buttons.
struct TFakeWorkspace
{
    // Declared first because the initializers below use it as parent. It owns the four controls
    // and deletes them in its destructor, so the struct needs none of its own.
    QWidget Window;
    QTabWidget *Browser = new QTabWidget(&Window);
    QTabWidget *Edit = new QTabWidget(&Window);
    QPushButton *Pause = new QPushButton(&Window);
    QPushButton *Zero = new QPushButton(&Window);
    int Pauses = 0;
    int Zeros = 0;
    TFakeWorkspace()
    {
        // The host hands the wizard a bare QWidget, so the object names are what tells the two tab
        // controls and the two buttons apart.
        Browser->setObjectName(QStringLiteral("pgcBrowser"));
        Edit->setObjectName(QStringLiteral("pgcEdit"));
        Pause->setObjectName(QStringLiteral("btnPause"));
        Zero->setObjectName(QStringLiteral("btnPositionZero"));
        for (const char *page : {"Folder Browser", "Meus Projetos", "Acompanhamento"})
            Browser->addTab(new QWidget, QString::fromLatin1(page));
        for (const char *page : {"Arquivos", "Projetos", "Marcas", "Notas", "Configurações"})
            Edit->addTab(new QWidget, QString::fromLatin1(page));
        // The lambdas capture this without a context object. That holds because the buttons die
        // with Window, a member of the same struct.
        QObject::connect(Pause, &QPushButton::clicked, [this] { ++Pauses; });
        QObject::connect(Zero, &QPushButton::clicked, [this] { ++Zeros; });
    }
};

// isHidden() looks at the widget's own state, while isVisible() also needs its ancestors to be
// visible. A button therefore counts as shown here even when something above it is not on screen.
bool Shown(QWidget *aWidget)
{
    return !aWidget->isHidden();
}

// Base names of the rich texts. The Portuguese file is the name plus ".rtf", the English one the
// name plus "EN.rtf".
const QStringList kRichFiles{QStringLiteral("ProjectCreation"), QStringLiteral("MarkCreation"),
                             QStringLiteral("PointNoteCreation"), QStringLiteral("FinalCreation")};

// Copies four texts in two languages, eight files, to where the wizard looks for them. Call it
// before the wizard is built, and once per folder, because QFile::copy() does not overwrite. It
// has to return void, since QVERIFY leaves the function with a plain return.
void CopyRichFiles(const TTempAppFolder &aApp)
{
    for (const QString &base : kRichFiles)
        for (const QString &suffix : {QStringLiteral(".rtf"), QStringLiteral("EN.rtf")})
            QVERIFY(QFile::copy(QStringLiteral(QUORVEL_DATA_DIR "/") + base + suffix, aApp.File(base + suffix)));
}

} // namespace

class TestTutorialWizard : public QObject
{
    Q_OBJECT

private:
    // The LangIndex hook reads this at the moment of the call, so a test sets it before it builds
    // the wizard.
    int FLang = 0;
    // Null means that no workspace is open. It points to a local of the running test and is not
    // owned; init() clears it so that the next test does not see a dead object.
    TFakeWorkspace *FWorkspace = nullptr;
    int FShowCalls = 0;
    int FOpenCalls = 0;

private slots:
    void initTestCase()
    {
        // The shell's areas register first, so each test's stand-ins below replace its hooks.
        TShellRegistry::Instance();
    }

    // Runs before each test function and before each data row. The host is a singleton that
    // outlives the tests, so its hooks and the counters behind them have to be set afresh here.
    void init()
    {
        FLang = 0;
        FWorkspace = nullptr;
        FShowCalls = FOpenCalls = 0;
        TTutorialHost &host = TTutorialHost::Instance();
        host.LangIndex = [this] { return FLang; };
        host.Workspace = [this]() -> QWidget * { return FWorkspace ? &FWorkspace->Window : nullptr; };
        host.ShowWorkspace = [this] { ++FShowCalls; };
        host.OpenWorkspace = [this] { ++FOpenCalls; };
    }

    void forwardTwiceAndBackTwiceReturnsHome()
    {
        // Declared before the wizard and so destroyed after it: the wizard keeps its files in this
        // folder, such as the WizardProjectCreate.ini that positionRestored() reads.
        TTempAppFolder app;
        TfrmWizardProjetoCreate w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Ajudante de criação de projeto"));
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("Home"));
        QCOMPARE(w.lblInfo->text(), QStringLiteral("Apresentação"));
        QVERIFY(Shown(w.btnCancelar) && Shown(w.btnAvancar));
        QVERIFY(!Shown(w.btnRetroceder) && !Shown(w.btnFinaizar));

        w.btnAvancar->click();
        QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("FindFile"));
        QCOMPARE(w.lblInfo->text(), QStringLiteral("Procurando arquivo para criar um projeto"));
        // findChild() without a name returns the first child widget of the page, which ties the
        // tab page to its frame. The cast is there because QCOMPARE needs the same type on both
        // sides.
        QCOMPARE(w.pgcWizard->currentWidget()->findChild<QWidget *>(), static_cast<QWidget *>(w.frmFindFile));
        w.btnAvancar->click();
        QCOMPARE(w.iPaginas()->iNivel(), 2);
        QCOMPARE(w.lblInfo->text(), QStringLiteral("Criando um projeto"));
        QVERIFY(Shown(w.btnRetroceder) && Shown(w.btnAvancar));
        QVERIFY(!Shown(w.btnCancelar) && !Shown(w.btnFinaizar));

        w.btnRetroceder->click();
        QCOMPARE(w.iPaginas()->iNivel(), 1);
        w.btnRetroceder->click();
        QCOMPARE(w.iPaginas()->iNivel(), 0);
        QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("Home"));
        QCOMPARE(w.lblInfo->text(), QStringLiteral("Apresentação"));
        QVERIFY(Shown(w.btnCancelar) && Shown(w.btnAvancar));
        QVERIFY(!Shown(w.btnRetroceder));
        QCOMPARE(w.pgcWizard->currentIndex(), 0);

        // Going forward again re-uses the pages already added.
        w.btnAvancar->click();
        w.btnAvancar->click();
        // Pages are added on the first visit, so two steps forward leave three: Home, FindFile and
        // the project step. A fourth would mean that the second trip forward had built one again.
        QCOMPARE(w.iPaginas()->iCount(), 3);
        QCOMPARE(w.pgcWizard->count(), 3);
        QVERIFY(!w.pgcWizard->tabBar()->isVisible());
    }

    // The first step shows its text and its button, as the later ones show theirs.
    void homeShowsItsTextAndButton()
    {
        TTempAppFolder app;
        TfrmWizardProjetoCreate w;
        w.resize(720, 540);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *memo = w.frmPresentation->findChild<QPlainTextEdit *>(QStringLiteral("mmoPresentation"));
        QVERIFY(memo);
        QVERIFY(memo->isVisible());
        QVERIFY(memo->height() > 100);
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral("Olá!")));
        QVERIFY(w.frmPresentation->btnAbrirTelaProjetos->isVisible());
        // One text size on every step: the plain ones as the rich-text files' body.
        QCOMPARE(memo->font().pointSizeF(), w.frmFindFile->findChild<QPlainTextEdit *>()->font().pointSizeF());
        QCOMPARE(memo->font().pointSizeF(), 11.0);
        QVERIFY(w.frmPresentation->btnAbrirTelaProjetos->mapTo(&w, QPoint(0, 0)).y() < w.btnAvancar->mapTo(&w, QPoint(0, 0)).y());
    }

    // Never placed by the user, the wizard opens centred on the window in front.
    void firstOpenedCentredOnTheWindowInFront()
    {
        TTempAppFolder app;
        QWidget front;
        front.setGeometry(60, 20, 680, 560); // inside the 800x600 test screen
        front.show();
        front.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &front);
        TfrmWizardProjetoCreate w;
        w.show();
        const QPoint offset = w.frameGeometry().center() - front.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() < 40, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    void wholeTourAndItsButtons()
    {
        TTempAppFolder app;
        TfrmWizardProjetoCreate w;
        w.show();
        const QStringList headers{QStringLiteral("Procurando arquivo para criar um projeto"),
                                  QStringLiteral("Criando um projeto"), QStringLiteral("Criando uma marca de trecho"),
                                  QStringLiteral("Criando uma nota de posição"),
                                  QStringLiteral("Obrigado por utilizar este aplicativo")};
        // Starts at level 0 and clicks once per header, so the five headers belong to levels 1 to
        // 5.
        for (const QString &header : headers) {
            w.btnAvancar->click();
            QCOMPARE(w.lblInfo->text(), header);
        }
        QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("Final"));
        QVERIFY(Shown(w.btnRetroceder) && Shown(w.btnFinaizar));
        QVERIFY(!Shown(w.btnAvancar) && !Shown(w.btnCancelar));
        // Forward at the end goes nowhere.
        w.Avancar();
        // Levels count from 0 and pages from 1: level 5 with six pages is the last step, and the
        // extra call must change neither number.
        QCOMPARE(w.iPaginas()->iNivel(), 5);
        QCOMPARE(w.iPaginas()->iCount(), 6);

        // Back from the end: Finalizar stays on the middle steps until Home hides it.
        w.btnRetroceder->click();
        QCOMPARE(w.iPaginas()->iNivel(), 4);
        QVERIFY(Shown(w.btnAvancar) && Shown(w.btnFinaizar));
        for (int i = 0; i < 4; ++i)
            w.btnRetroceder->click();
        QCOMPARE(w.iPaginas()->iNivel(), 0);
        QVERIFY(!Shown(w.btnFinaizar) && !Shown(w.btnRetroceder));
        // The wizard is back at level 0 here, so this also shows that the later pages keep their
        // place: Home 0, FindFile 1, the project step 2, MarkCreate 3.
        QCOMPARE(w.iPaginas()->GetAliasNivel(3), QStringLiteral("MarkCreate"));

        // Finalizar and Cancelar only hide the wizard.
        for (int i = 0; i < 5; ++i)
            w.btnAvancar->click();
        w.btnFinaizar->click();
        QVERIFY(!w.isVisible());
        // The wizard reappears on the step where it was hidden, level 5. It takes five steps back
        // to reach Home, where Cancelar is shown.
        w.show();
        for (int i = 0; i < 5; ++i)
            w.btnRetroceder->click();
        w.btnCancelar->click();
        QVERIFY(!w.isVisible());
    }

    void missingRichTextFilesGiveEmptyBoxes()
    {
        TTempAppFolder app;
        TfrmWizardProjetoCreate w;
        w.show();
        for (int i = 0; i < 5; ++i)
            w.btnAvancar->click();
        // CopyRichFiles() is not called in this test, so the four rich steps find no file. They
        // must come up empty and still let the tour reach its end.
        for (TfrmWizardRichStep *step : std::initializer_list<TfrmWizardRichStep *>{
                 w.frmProjectCreate, w.frmMarkCreate, w.frmPointNoteCreate, w.frmFinal})
            QVERIFY(step->rchText->toPlainText().isEmpty());
        // The presentation text does not come from those files and has to be there even without
        // them.
        QVERIFY(w.frmPresentation->mmoPresentation->toPlainText().startsWith(QStringLiteral("Olá!")));
    }

    void textsByLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("presentation");
        QTest::addColumn<QString>("findFile");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Portuguese") << 0 << "Olá!" << "Procurar um arquivo para criar um projeto."
                                    << QStringList{"Criando um projeto", "Criando uma marca de trecho",
                                                   "Criando uma nota de posição", "Pronto!"};
        QTest::newRow("English") << 1 << "Hello!" << "Search for a file to create a project."
                                 << QStringList{"Creating a project", "Creating an excerpt mark",
                                                "Creating a point note", "Done!"};
        // An index with no language of its own, here 7, gets the Portuguese texts.
        QTest::newRow("other index") << 7 << "Olá!" << "Procurar um arquivo para criar um projeto."
                                     << QStringList{"Criando um projeto", "Criando uma marca de trecho",
                                                    "Criando uma nota de posição", "Pronto!"};
    }

    void textsByLanguage()
    {
        QFETCH(int, lang);
        QFETCH(QString, presentation);
        QFETCH(QString, findFile);
        QFETCH(QStringList, titles);
        TTempAppFolder app;
        CopyRichFiles(app);
        FLang = lang;
        // The wizard is neither shown nor moved forward, so the checks below need the constructor
        // to load the texts of every step, in the language set just before.
        TfrmWizardProjetoCreate w;
        const QStringList lines = w.frmPresentation->mmoPresentation->toPlainText().split(u'\n');
        // The line counts are exact: adding or removing a line in the wizard's texts means
        // changing 11 here or 18 below.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), presentation);
        const QStringList find = w.frmFindFile->mmoFindFile->toPlainText().split(u'\n');
        QCOMPARE(find.size(), 18);
        QCOMPARE(find.first(), findFile);
        const QList<TfrmWizardRichStep *> steps{w.frmProjectCreate, w.frmMarkCreate, w.frmPointNoteCreate, w.frmFinal};
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps.at(i)->rchText->toPlainText().section(u'\n', 0, 0), titles.at(i));
    }

    void webAddressesOpenInTheBrowser()
    {
        TTempAppFolder app;
        CopyRichFiles(app);
        TRecordingShell shell;
        TfrmWizardProjetoCreate w;
        QTextBrowser *text = w.frmMarkCreate->rchText;
        QVERIFY(text->toHtml().contains(QStringLiteral("https://pt.wikipedia.org/wiki/Atalho_de_teclado")));
        // Emitting the signal does what a click on the link would, without having to find its
        // place on the screen. The second address is a local file and must not reach the shell,
        // hence one call in total.
        emit text->anchorClicked(QUrl(QStringLiteral("https://pt.wikipedia.org/wiki/Atalho_de_teclado")));
        emit text->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(shell.Calls.size(), 1);
        QCOMPARE(shell.Calls.first().Target, QStringLiteral("https://pt.wikipedia.org/wiki/Atalho_de_teclado"));
        QCOMPARE(text->source(), QUrl()); // the box itself never navigates
    }

    void positionRestored()
    {
        TTempAppFolder app;
        {
            TfrmWizardProjetoCreate w;
            w.show();
            w.move(123, 77);
            QTRY_COMPARE(w.pos(), QPoint(123, 77));
            w.close();
            QVERIFY(!w.isVisible());
        }
        TMyIniFile ini(app.File(QStringLiteral("WizardProjectCreate.ini")));
        QCOMPARE(ini.ReadInteger(QStringLiteral("Position"), QStringLiteral("Top"), -1), 77);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Position"), QStringLiteral("Left"), -1), 123);
        TfrmWizardProjetoCreate again;
        QCOMPARE(again.pos(), QPoint(123, 77));
    }

    void stepsBringTheWorkspacePages()
    {
        TTempAppFolder app;
        TFakeWorkspace workspace;
        FWorkspace = &workspace;
        workspace.Browser->setCurrentIndex(2);
        workspace.Edit->setCurrentIndex(4);
        TfrmWizardProjetoCreate w;
        w.show();
        w.btnAvancar->click();
        QCOMPARE(workspace.Browser->currentIndex(), 0);
        QCOMPARE(workspace.Edit->currentIndex(), 0);
        QCOMPARE(FShowCalls, 1); // the workspace comes in front of the welcome screen
        w.frmFindFile->btnPause->click();
        w.frmFindFile->btnPositionZero->click();
        QCOMPARE(workspace.Pauses, 1);
        QCOMPARE(workspace.Zeros, 1);
        for (int page = 1; page <= 3; ++page) {
            w.btnAvancar->click();
            QCOMPARE(workspace.Edit->currentIndex(), page);
            QCOMPARE(FShowCalls, page + 1);
        }
        w.btnAvancar->click(); // Final changes no page
        QCOMPARE(workspace.Edit->currentIndex(), 3);
        w.btnRetroceder->click();
        QCOMPARE(workspace.Edit->currentIndex(), 3);
        w.btnRetroceder->click();
        QCOMPARE(workspace.Edit->currentIndex(), 2);
        workspace.Edit->setCurrentIndex(4);
        w.btnRetroceder->click();
        w.btnRetroceder->click();
        QCOMPARE(workspace.Edit->currentIndex(), 0);
        w.btnRetroceder->click(); // Home changes no page
        QCOMPARE(w.iPaginas()->iNivel(), 0);
    }

    void openProjectsScreen()
    {
        TTempAppFolder app;
        {
            // No workspace yet: the welcome screen's "Projetos" opens it, then the tour goes on.
            TfrmWizardProjetoCreate w;
            // A click works on a window that was never shown, so this test needs no show().
            w.frmPresentation->btnAbrirTelaProjetos->click();
            QCOMPARE(FOpenCalls, 1);
            QCOMPARE(FShowCalls, 0);
            QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("FindFile"));
        }
        TFakeWorkspace workspace;
        FWorkspace = &workspace;
        workspace.Browser->setCurrentIndex(1);
        workspace.Edit->setCurrentIndex(3);
        TfrmWizardProjetoCreate w;
        w.frmPresentation->btnAbrirTelaProjetos->click();
        QCOMPARE(FShowCalls, 1);
        // The counters run on from the block above: still 1 means that an open workspace is
        // brought forward and not opened a second time.
        QCOMPARE(FOpenCalls, 1);
        QCOMPARE(workspace.Browser->currentIndex(), 0);
        QCOMPARE(workspace.Edit->currentIndex(), 0);
        QCOMPARE(w.iPaginas()->iNivel(), 1);
    }

    // Pictures of the tour as a user sees it (saved into QUORVEL_SCREENSHOT_DIR when it is set).
    void screenshots()
    {
        TTempAppFolder app;
        CopyRichFiles(app);
        TfrmWizardProjetoCreate w;
        w.resize(720, 540);
        w.show();
        // Waits until the window is on screen, so that the grab below holds the painted page.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString dir = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
        const QImage home = w.grab().toImage();
        QVERIFY(!home.isNull());
        for (int i = 0; i < 3; ++i)
            w.btnAvancar->click();
        const QImage marks = w.grab().toImage();
        // Three steps on, the picture has to differ; equal images would mean that the page did not
        // change or that nothing was drawn.
        QVERIFY(marks != home);
        if (!dir.isEmpty()) {
            QVERIFY(home.save(dir + QStringLiteral("/tutorial-home.png")));
            QVERIFY(marks.save(dir + QStringLiteral("/tutorial-marks.png")));
        }
    }

    // Every step at the smallest size a user gives the tutorial and maximised, in both languages
    // with their own texts: nothing overlaps, no text is cut. With QUORVEL_SCREENSHOT_DIR set, a
    // picture of each step ("tutorial-MarkCreate-en-800x600.png").
    void everyStepFits_data()
    {
        AddLayoutRows();
    }
    void everyStepFits()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const TLanguageScope translation(language);
        QVERIFY(translation.Ok());
        FLang = language.isEmpty() ? 0 : 1;
        TTempAppFolder app;
        CopyRichFiles(app);
        TfrmWizardProjetoCreate w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(size);
        QTRY_COMPARE(w.size(), size);
        if (FLang)
            QCOMPARE(w.windowTitle(), QStringLiteral("Project creation helper"));
        const QString dir = qEnvironmentVariable("QUORVEL_SCREENSHOT_DIR");
        for (int step = 0; step < 6; ++step) {
            if (step > 0) {
                QVERIFY(Shown(w.btnAvancar) && w.btnAvancar->isEnabled());
                QTest::mouseClick(w.btnAvancar, Qt::LeftButton);
            }
            QApplication::processEvents();
            const QString alias = w.iPaginas()->iAlias();
            if (!dir.isEmpty())
                QVERIFY(w.grab().save(QStringLiteral("%1/tutorial-%2-%3-%4x%5.png")
                                          .arg(dir, alias, FLang ? QStringLiteral("en") : QStringLiteral("pt"))
                                          .arg(size.width())
                                          .arg(size.height())));
            const QStringList problems = LayoutProblems(&w);
            QVERIFY2(problems.isEmpty(), qPrintable(alias + u'\n' + problems.join(u'\n')));
        }
        QCOMPARE(w.iPaginas()->iAlias(), QStringLiteral("Final"));
    }

    void welcomeScreenStartsANewTourEachTime()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmApresenta2 welcome;
        // IsLogged() returns a reference to state shared by the whole program, so the test sets it
        // back before it ends.
        IsLogged() = true;
        QVERIFY(TShellRegistry::Instance().CreateTutorial);
        welcome.lnkComoCriar->click();
        // A QPointer turns null when its object is deleted. The check after the second click uses
        // that to see that the first wizard is gone, and not just hidden.
        QPointer<TfrmWizardProjetoCreate> first = frmWizardProjetoCreate;
        QVERIFY(first && first->isVisible());
        // Moves the first tour off Home, so that Home after the second click can only come from a
        // new wizard.
        first->btnAvancar->click();
        welcome.lnkComoCriar->click();
        QVERIFY(!first);
        QVERIFY(frmWizardProjetoCreate && frmWizardProjetoCreate->isVisible());
        QCOMPARE(frmWizardProjetoCreate->iPaginas()->iAlias(), QStringLiteral("Home"));
        QVERIFY(dialogs.Shown.isEmpty());
        IsLogged() = false;
        // The last wizard is still alive here, so the test deletes it while the temporary folder
        // exists.
        delete frmWizardProjetoCreate.data();
    }
};

QTEST_MAIN(TestTutorialWizard)
#include "TestTutorialWizard.moc"
