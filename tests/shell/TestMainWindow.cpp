// The main window in the test process: start-up and close sequences, crash flags, log entries,
// side bar, control panel, position and language.
#include <stdexcept>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/uEnterAsTab.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmAlertas.h"
#include "shell/ufrmBasicConfig.h"
#include "shell/ufrmLeftBar.h"
#include "shell/ufrmPrincipalQuorvel.h"

// Starts the main window in a temporary application folder with dialogs captured, then checks what
// start-up, use and closing leave on screen and on disk. The tests share the TShellRegistry
// singleton: initTestCase saves it, and init restores and trims it before each test, routing crash
// dialogs into FCrashCalls. The helpers read the log back from disk, so checks see what was really
// saved. Tests that start a window declare the folder and the dialogs first, so both outlive the
// window and are still there when it closes.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // One call of the registry's CrashDialog hook, kept as data so that a test can compare what
    // the main window handed over without a dialog opening.
    struct TCrashCall {
        QStringList Lines;
        bool LogExists = false;
    };
    // Filled by the hook that KeepOwnWindowsOnly installs and emptied by init, so its size is the
    // number of crash reports in the current test or data row.
    QList<TCrashCall> FCrashCalls;
    // The registry as it was before trimming. KeepOwnWindowsOnly erases entries for good, so each
    // test has to begin from this copy.
    TShellRegistry FSaved;
    // A member rather than a local, because HOME keeps pointing into this folder after
    // initTestCase returns and the folder is deleted with the object.
    QTemporaryDir FHome;

    // The read result is not checked. Callers index with value(), which gives an empty string past
    // the end, or compare the size first, so a short file fails a comparison instead of an index
    // assertion.
    static QStringList Lines(const QString &aFile)
    {
        QStringList lines;
        ReadTextFile(aFile, lines);
        return lines;
    }
    // Reduces the log to its entry headings without the time, which differs from run to run.
    // section('-', 1) keeps what follows the first dash: "10:00:00-OK=Inicialização de aplicativo"
    // becomes "OK=Inicialização de aplicativo". The order of the file is kept.
    static QStringList Entries(const QString &aLogFile)
    {
        QStringList entries;
        for (const QString &line : Lines(aLogFile))
            if (line.contains(QStringLiteral("=Inicialização de aplicativo")))
                entries << line.section(u'-', 1);
        return entries;
    }
    // Only the windows of this area take part: other areas' windows have their own tests.
    void KeepOwnWindowsOnly()
    {
        // A reference, not a copy: the edits below must reach the singleton that the window uses.
        TShellRegistry &registry = TShellRegistry::Instance();
        registry.ServiceWindows.erase(std::remove_if(registry.ServiceWindows.begin(), registry.ServiceWindows.end(),
                                                     [](const auto &w) { return w.Name != QStringLiteral("frmAlertas"); }),
                                      registry.ServiceWindows.end());
        // The hook holds a pointer to this test object, which outlives the windows because they
        // are locals of its test functions. The window argument is not needed and is ignored.
        registry.CrashDialog = [this](TfrmPrincipal *, const QStringList &aLines, bool aLogExists) {
            FCrashCalls.append({aLines, aLogExists});
        };
        registry.WelcomeWindow = nullptr;
        // The "Configurações" page is still docked with this list empty, as
        // firstStartAndNormalClose checks, so that page does not depend on these entries.
        registry.SideBar.clear();
        // One caption is kept, which is why controlPanelTwiceKeepsItsButtons expects exactly one
        // button in the panel's session.
        registry.ControlPanel.erase(std::remove_if(registry.ControlPanel.begin(), registry.ControlPanel.end(),
                                                   [](const auto &e) { return e.Caption != QStringLiteral("Alertas"); }),
                                    registry.ControlPanel.end());
    }

private slots:
    void initTestCase()
    {
        // The system documents folder lives in a temporary home.
        qputenv("HOME", FHome.path().toLocal8Bit());
        // QStandardPaths looks up the documents folder in user-dirs.dirs below the configuration
        // folder. An inherited value could therefore lead out of the temporary home even with HOME
        // changed.
        qputenv("XDG_CONFIG_HOME", (FHome.path() + QStringLiteral("/.config")).toLocal8Bit());
        FSaved = TShellRegistry::Instance();
    }

    // Qt Test calls this before each test function and also before each data row, so the rows of
    // crashDetection do not see each other's crash calls.
    void init()
    {
        // Restoring has to come before trimming. The other way round, the removed windows and the
        // original crash dialog would come back.
        TShellRegistry::Instance() = FSaved;
        KeepOwnWindowsOnly();
        FCrashCalls.clear();
    }

    void firstStartAndNormalClose()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        {
            // The inner scope destroys the window before the last checks, which read its files and
            // expect the global frmPrincipal to be null again.
            TfrmPrincipalQuorvel main;
            main.Start();
            // Read while the window is still open. "Crashed" is already 1 here and goes to 0 when
            // the window closes, so a run that dies in between leaves the 1 for the next start to
            // find.
            TMyIniFile crash(app.File(QStringLiteral("Crash.ini")));
            QCOMPARE(crash.ReadString(QStringLiteral("Crash"), QStringLiteral("First"), QString()), QStringLiteral("1"));
            QCOMPARE(crash.ReadString(QStringLiteral("Crash"), QStringLiteral("Crashed"), QString()), QStringLiteral("1"));
            QVERIFY(FCrashCalls.isEmpty());
            QVERIFY(!main.iCrashDetected());
            // One "OK" entry holding the two buffered lines.
            const QStringList log = Lines(app.File(QStringLiteral("Log.log")));
            QCOMPARE(log.value(0), QStringLiteral("[LogBrivo]"));
            QVERIFY(log.value(1).startsWith(u'['));
            QVERIFY(log.value(2).endsWith(QStringLiteral("-OK=Inicialização de aplicativo")));
            QCOMPARE(log.value(3), QStringLiteral("Inicialização do procedimento"));
            QCOMPARE(log.value(4), QStringLiteral("Tratamento de Crash"));
            QCOMPARE(Entries(app.File(QStringLiteral("Log.log"))), QStringList{QStringLiteral("OK=Inicialização de aplicativo")});
            // The two buffered lines have moved into the entry. Anything left here would turn up
            // under the next entry written.
            QVERIFY(LogBuffer().isEmpty());
            // Service window, start alert, side bar, session, documents folder.
            QVERIFY(frmAlertas);
            QCOMPARE(frmAlertas->parent(), &main);
            const QList<TDesktopAlert *> alerts = frmAlertas->AlertStack->Alerts();
            QCOMPARE(alerts.size(), 1);
            QCOMPARE(alerts.at(0)->Header(), QStringLiteral("Digite seu nome aqui - Alerta Basico"));
            QCOMPARE(alerts.at(0)->MessageText(), QStringLiteral("Inicialização básica finalizada!"));
            QVERIFY(main.LeftBar());
            QVERIFY(main.LeftBar()->IsDocked(QStringLiteral("Configurações")));
            QCOMPARE(main.LeftBar()->pgcUtilities->tabText(main.LeftBar()->pgcUtilities->currentIndex()),
                     QStringLiteral("Configurações"));
            QVERIFY(frmBasicConfig);
            QVERIFY(!frmBasicConfig->rgSSenha->isEnabled());
            QCOMPARE(frmBasicConfig->iSSenha(), ssBasic);
            QCOMPARE(main.SessionManager()->SessionCount(), 1);
            QCOMPARE(main.SessionBar->tabText(0), QStringLiteral("Principal"));
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            QVERIFY(documents.startsWith(FHome.path()));
            // There was no BasicConfig.ini, so the folder field has been filled in from the
            // system's documents folder.
            QCOMPARE(frmBasicConfig->iFolder(), documents);
            QCOMPARE(DocumentsFolder(), documents + QStringLiteral("/Brivo/Quorvel Projects/"));
            QVERIFY(QFileInfo(DocumentsFolder()).isDir());
            QCOMPARE(main.iLangIndex(), 0);
            QVERIFY(main.DockPanelWorks->BackgroundFileName().isEmpty());
            // The design picture is shown.
            QVERIFY(!main.DockPanelWorks->IMGBasicBacgroud->property("picture").value<QPixmap>().isNull());
            // Closing runs the closing sequence but does not destroy the window, a local, so
            // iClosed can still be asked on the next line.
            QVERIFY(main.close());
            QVERIFY(main.iClosed());
        }
        TMyIniFile crash(app.File(QStringLiteral("Crash.ini")));
        QCOMPARE(crash.ReadString(QStringLiteral("Crash"), QStringLiteral("Crashed"), QString()), QStringLiteral("0"));
        // One entry comes from the start and one from the close, so a complete run leaves two
        // equal headings once the times are cut off.
        QCOMPARE(Entries(app.File(QStringLiteral("Log.log"))),
                 QStringList({QStringLiteral("OK=Inicialização de aplicativo"), QStringLiteral("OK=Inicialização de aplicativo")}));
        QStringList pos = Lines(app.File(QStringLiteral("PrinicpalPos.ini")));
        // Comes before the at() calls below, which assert on an index out of range. A failed
        // QCOMPARE leaves the function first.
        QCOMPARE(pos.size(), 5);
        QCOMPARE(pos.at(0), QStringLiteral("[Position]"));
        QVERIFY(pos.at(1).startsWith(QStringLiteral("Top=")));
        QVERIFY(pos.at(2).startsWith(QStringLiteral("Left=")));
        QCOMPARE(pos.mid(3), QStringList({QStringLiteral("[Lang]"), QStringLiteral("Lang=0")}));
        // The restart message follows the first start's filled-in folder; SSenha stored as 0.
        TMyIniFile basic(app.File(QStringLiteral("BasicConfig.ini")));
        QCOMPARE(basic.ReadString(QStringLiteral("BasicConfig"), QStringLiteral("DocPath"), QString()),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // The default of -1 tells a missing key from a stored 0.
        QCOMPARE(basic.ReadInteger(QStringLiteral("BasicConfig"), QStringLiteral("SSenha"), -1), 0);
        QVERIFY(!frmPrincipal);
    }

    // Each row gives the Crash.ini and log left by an earlier run and says whether the next start
    // must report a crash. No report is expected without a Crash.ini or with a readable
    // "Crashed=0".
    void crashDetection_data()
    {
        QTest::addColumn<QByteArray>("crashIni"); // "" : no file
        QTest::addColumn<bool>("logFile");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("first run") << QByteArray() << false << false;
        QTest::newRow("closed normally") << QByteArray("[Crash]\r\nFirst=1\r\nCrashed=0\r\n") << true << false;
        QTest::newRow("crashed") << QByteArray("[Crash]\r\nFirst=0\r\nCrashed=1\r\n") << true << true;
        QTest::newRow("crashed without a log") << QByteArray("[Crash]\r\nCrashed=1\r\n") << false << true;
        // A missing "Crashed" key counts as a crash, since nothing shows that the earlier run
        // closed normally.
        QTest::newRow("no Crashed key") << QByteArray("[Crash]\r\nFirst=0\r\n") << true << true;
        // Content that cannot be parsed must neither stop the start nor pass for a normal close.
        QTest::newRow("corrupt file") << QByteArray("\x01\xff garbage\n[[Crash\nCrashed==x") << true << true;
    }

    void crashDetection()
    {
        QFETCH(QByteArray, crashIni);
        QFETCH(bool, logFile);
        QFETCH(bool, dialog);
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        if (!crashIni.isEmpty())
            QVERIFY(SaveFileAtomic(app.File(QStringLiteral("Crash.ini")), crashIni));
        if (logFile)
            QVERIFY(WriteTextFile(app.File(QStringLiteral("Log.log")),
                                  {QStringLiteral("[LogBrivo]"), QStringLiteral("[1/12/2026]"),
                                   QStringLiteral("10:00:00-OK=Inicialização de aplicativo"), QString(), QString()}));
        QStringList expectedLines;
        // Read before the start, because the start puts its own entry into the same log. The hook
        // must receive the text as the crashed run left it.
        ReadLogSection(app.File(QStringLiteral("Log.log")), expectedLines);
        TfrmPrincipalQuorvel main;
        main.Start();
        QCOMPARE(main.iCrashDetected(), dialog);
        QCOMPARE(FCrashCalls.size(), dialog ? 1 : 0);
        if (dialog) {
            QCOMPARE(FCrashCalls.at(0).LogExists, logFile);
            QCOMPARE(FCrashCalls.at(0).Lines, expectedLines);
            QCOMPARE(FCrashCalls.at(0).Lines.value(0), logFile ? QStringLiteral("[LogBrivo]") : QString());
        }
        TMyIniFile crash(app.File(QStringLiteral("Crash.ini")));
        // "First" is true only if no Crash.ini existed before this start. The "closed normally"
        // row begins with First=1 and must read back as 0.
        QCOMPARE(crash.ReadBool(QStringLiteral("Crash"), QStringLiteral("First"), false), crashIni.isEmpty());
        // Holds for all rows, reported crash or not: while the window runs, the flag is set again.
        QCOMPARE(crash.ReadString(QStringLiteral("Crash"), QStringLiteral("Crashed"), QString()), QStringLiteral("1"));
        main.close();
        TMyIniFile after(app.File(QStringLiteral("Crash.ini")));
        QCOMPARE(after.ReadString(QStringLiteral("Crash"), QStringLiteral("Crashed"), QString()), QStringLiteral("0"));
    }

    // A registered window whose creation throws cuts the first part of the start short. The
    // failure must reach the log as an entry of its own, and the product's start-up must still
    // follow.
    void failingStartStepIsLoggedAndTheStartGoesOn()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TShellRegistry::TServiceWindow broken;
        broken.Name = QStringLiteral("frmBroken");
        broken.StartOrder = 25;
        broken.Create = [](TfrmPrincipal *) -> QWidget * {
            // Goes into the log buffer, not straight to the file, so the test can see that the
            // exception entry takes the waiting lines with it.
            AddLogLine(QStringLiteral("linha antes da falha"));
            throw std::runtime_error("falha de teste");
        };
        // Changes the shared registry. No clean-up is needed here, because init restores the saved
        // copy before the next test.
        TShellRegistry::Instance().ServiceWindows.append(broken);
        TfrmPrincipalQuorvel main;
        main.Start();
        const QStringList log = Lines(app.File(QStringLiteral("Log.log")));
        // Newest entry first: the "OK" without lines, then the "Exception" with the buffered line.
        QVERIFY(log.value(2).endsWith(QStringLiteral("-OK=Inicialização de aplicativo")));
        QVERIFY(log.value(3).endsWith(QStringLiteral("-Exception=Inicialização de aplicativo")));
        QCOMPARE(log.value(4), QStringLiteral("linha antes da falha"));
        // Crash detection was skipped, the product start-up ran.
        QVERIFY(!QFile::exists(app.File(QStringLiteral("Crash.ini"))));
        QVERIFY(main.LeftBar());
        QCOMPARE(main.SessionBar->count(), 1);
    }

    // Closing saves position and language; when that fails the user is told.
    void failedPositionSaveIsReported()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmPrincipalQuorvel main;
        main.Start();
        const QString file = app.File(QStringLiteral("PrinicpalPos.ini"));
        QFile::remove(file);
        // A folder in the file's place makes the write fail for any user. Removing write
        // permission would not stop a test run as root.
        QVERIFY(QDir().mkpath(file));
        // Forgets whatever was shown during start-up, so the count of 1 below covers the closing
        // sequence alone.
        dialogs.Shown.clear();
        main.CloseSequence();
        QCOMPARE(dialogs.Shown.size(), 1);
        // Only the beginning of the message is compared. The full text is printed if the check
        // fails.
        QVERIFY2(dialogs.Shown[0].Text.startsWith(QStringLiteral("A posição da janela e o idioma não puderam ser gravados.")),
                 qPrintable(dialogs.Shown[0].Text));
        QCOMPARE(dialogs.Shown[0].Icon, TDialogService::diError);
    }

    void positionAndLanguage()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        // The English texts come from translation files in the application folder, so these have
        // to be in place before the window starts.
        QVERIFY2(CopyTranslations(app.Path()), "the translations (target quorvel_translations) are not built");
        // The stored position lies far off screen, above the top (-9000) and beyond the right edge
        // (40000), and language 1 selects English.
        QVERIFY(WriteTextFile(app.File(QStringLiteral("PrinicpalPos.ini")),
                              {QStringLiteral("[Position]"), QStringLiteral("Top=-9000"), QStringLiteral("Left=40000"),
                               QStringLiteral("[Lang]"), QStringLiteral("Lang=1")}));
        TfrmPrincipalQuorvel main;
        main.Start();
        QCOMPARE(main.iLangIndex(), 1);
        QCOMPARE(main.btnOpenedWindows->text(), QStringLiteral("Open windows"));
        QCOMPARE(main.btnHidenSessions->text(), QStringLiteral("Hidden sessions"));
        QCOMPARE(frmAlertas->Header(), QStringLiteral("Brivo System BR - Alert system settings"));
        // Part of the window must be on the primary screen. The stored coordinates cannot have
        // been used as they stand, but no exact replacement position is required.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(QRect(main.pos(), main.size())));
        // Back to Portuguese at once.
        main.setiLangIndex(0);
        // Called after the index is set, it gives new texts to windows that already exist,
        // including frmBasicConfig, without a restart.
        main.SetLanguages();
        QCOMPARE(main.btnOpenedWindows->text(), QStringLiteral("Janelas Abertas"));
        QCOMPARE(frmBasicConfig->btnAceitar->text(), QStringLiteral("Aceitar"));
        main.setiLangIndex(1);
        main.SetLanguages();
        QCOMPARE(frmBasicConfig->btnAceitar->text(), QStringLiteral("Accept"));
        main.close();
        TMyIniFile pos(app.File(QStringLiteral("PrinicpalPos.ini")));
        QCOMPARE(pos.ReadInteger(QStringLiteral("Lang"), QStringLiteral("Lang"), -1), 1);
        // The default equals the bad stored value, so a missing key fails the check just as an
        // unchanged position would.
        QVERIFY(pos.ReadInteger(QStringLiteral("Position"), QStringLiteral("Top"), -9000) > -9000);
        // Goes back to Portuguese while the window still exists, so that no English texts carry
        // over into the tests that follow in this process.
        main.setiLangIndex(0);
        main.SetLanguages();
    }

    // With no BasicConfig.ini, a bg.jpg in the application folder must become the background,
    // appear in the settings window and have its path saved.
    void backgroundFromBgJpg()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(app.File(QStringLiteral("bg.jpg")), "JPG"));
        {
            TfrmPrincipalQuorvel main;
            main.Start();
            QCOMPARE(main.DockPanelWorks->BackgroundFileName(), app.File(QStringLiteral("bg.jpg")));
            QCOMPARE(frmBasicConfig->iImagem(), app.File(QStringLiteral("bg.jpg")));
            main.close();
        }
        TMyIniFile basic(app.File(QStringLiteral("BasicConfig.ini")));
        QCOMPARE(basic.ReadString(QStringLiteral("BasicConfig"), QStringLiteral("BGPath"), QString()),
                 app.File(QStringLiteral("bg.jpg")));
    }

    // Docking the control panel a second time must reuse its session and button, not add new ones.
    // The registry was trimmed to "Alertas", so the expected numbers are fixed.
    void controlPanelTwiceKeepsItsButtons()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmPrincipalQuorvel main;
        main.Start();
        main.dockControlPanel();
        TWinSessionManager *manager = main.SessionManager();
        QCOMPARE(manager->SessionCount(), 2);
        // The return value is not used: the call makes the named session the current one, and
        // Session() on the next line then returns it.
        manager->FindSessionByName(QStringLiteral("Painel de Controle"));
        TWinSession *panel = manager->Session();
        QCOMPARE(panel->ButtonCount(), 1);
        TWinButton *alertas = panel->Buttons().at(0);
        QCOMPARE(alertas->iButton()->text(), QStringLiteral("Alertas"));
        QCOMPARE(alertas->iButton()->toolTip(), QStringLiteral("Configuração de alertas"));
        QVERIFY(!alertas->iCanClose());
        QCOMPARE(alertas->iWinState(), winMinimized);
        // Docking moves the window from the main window, its parent after start-up, into the work
        // panel.
        QCOMPARE(frmAlertas->parentWidget(), main.DockPanelWorks);
        main.dockControlPanel();
        QCOMPARE(manager->SessionCount(), 2);
        QCOMPARE(panel->ButtonCount(), 1);
        // isHidden() tells the state of this widget alone, while isVisible() would also depend on
        // its parents being shown.
        QVERIFY(!frmAlertas->isHidden());
        // Its "X" only minimizes.
        frmAlertas->FrameTop1->btnCloseForm->click();
        // The global pointer is still set, so the close button has hidden the window and not
        // deleted it.
        QVERIFY(frmAlertas);
        QVERIFY(frmAlertas->isHidden());
        QCOMPARE(alertas->iWinState(), winMinimized);
    }

    void enterMovesTheFocusLikeTab()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        // Widgets of one window follow each other in the tab order as they are created, so second
        // comes after first.
        auto *second = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        TEnterAsTab enter;
        // Installed on the application object, the filter sees key events for all widgets, not
        // just those of one window.
        qApp->installEventFilter(&enter);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        // Window activation may arrive later through the event loop, so the focus is polled before
        // any key is sent.
        QTRY_VERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(second->hasFocus());
        // The keypad's Enter has a key code of its own, and Shift must turn the direction round as
        // Shift+Tab does.
        QTest::keyClick(second, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        QVERIFY(first->hasFocus());
        enter.SetEnabled(false);
        // With the filter switched off, the same key must leave the focus where it is.
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(first->hasFocus());
        qApp->removeEventFilter(&enter);
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
