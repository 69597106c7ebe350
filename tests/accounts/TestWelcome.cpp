// The welcome screen and the about box, without a main window.
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include "TestSupport.h"
#include "common/Util.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmSobre.h"
#include "shell/uShellRegistry.h"
#include "uModalDialog.h"
#include "shell/ufrmApresentaQuorvel.h"

// Builds the welcome screen by itself in a temporary application folder, clicks its controls and
// checks labels, ini files and messages. TScriptedDialogs and TRecordingShell catch messages and
// requests to open something outside, and the tests compare what they recorded. The workspace and
// the tutorial are reached through hooks in the shell registry, so a test that sets one must clear
// it again. Title and version table are filled once before the first test, because the version
// label and the about box show them.
class TestWelcome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetAppTitle(QStringLiteral("Quorvel Projects"));
        ReadVersionInfo(QString(), VersionTable);
    }

    // Qt Test calls this before each test and each data row, so a test that logs in cannot
    // influence the next one.
    void init() { IsLogged() = false; }

    void createdWithDefaults()
    {
        TTempAppFolder app;
        TfrmApresenta2 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Apresentação"));
        QCOMPARE(w.Header(), QStringLiteral("Brivo System BR - Buscando o futuro"));
        const QString version = GetVersionValue(QStringLiteral("FileVersion"), VersionTable);
        // Without this check an absent version could go unnoticed, because label and expected text
        // would both be built from the same empty value.
        QVERIFY(!version.isEmpty() && version != QLatin1String("None"));
        QCOMPARE(w.LblVersao->text(), QStringLiteral("Versão: ") + version);
        // There is no "Nota.ini" in the new folder, so the rating starts at its default of 100.
        QCOMPARE(w.trkNota->value(), 100);
        QCOMPARE(w.jvLblNota->text(), QStringLiteral("100"));
        QCOMPARE(w.jvLblElogio->text(), QStringLiteral("Excelente"));
        QCOMPARE(w.cbbLanguage->count(), 2);
        QCOMPARE(w.cbbLanguage->itemText(0), QStringLiteral("Português"));
        QCOMPARE(w.cbbLanguage->itemText(1), QStringLiteral("Inglês"));
        QCOMPARE(w.btnDoar->text(), QStringLiteral("D O A R"));
        QCOMPARE(w.iBasicFrmStatus(), aOK);
    }

    // The rows sit mostly on the edges of the ranges: 20 is still "Ruim" and 21 is "Bom", 80 is
    // still "Ótimo" and 81 is "Excelente". "Péssimo" belongs to 0, as 1 is already "Ruim".
    void ratingWords_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        QTest::newRow("0") << 0 << QStringLiteral("Péssimo");
        QTest::newRow("1") << 1 << QStringLiteral("Ruim");
        QTest::newRow("20") << 20 << QStringLiteral("Ruim");
        QTest::newRow("21") << 21 << QStringLiteral("Bom");
        QTest::newRow("55") << 55 << QStringLiteral("Muito bom");
        QTest::newRow("61") << 61 << QStringLiteral("Ótimo");
        QTest::newRow("80") << 80 << QStringLiteral("Ótimo");
        QTest::newRow("81") << 81 << QStringLiteral("Excelente");
    }

    void ratingWords()
    {
        QFETCH(int, position);
        QFETCH(QString, word);
        TTempAppFolder app;
        TfrmApresenta2 w;
        // A slider signals only a real change. No row uses the initial 100, so the labels are
        // updated in each of them.
        w.trkNota->setValue(position);
        QCOMPARE(w.jvLblElogio->text(), word);
        QCOMPARE(w.jvLblNota->text(), QString::number(position));
        // Moving the track bar never writes the rating.
        QVERIFY(!QFileInfo::exists(app.File(QStringLiteral("Nota.ini"))));
    }

    // Follows three values: 42 is set and stored by the button, 7 is set afterwards and never
    // stored, and a new screen therefore begins at 42, not at 7 or the default 100.
    void ratingIsStoredOnlyByDoar()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TRecordingShell shell;
        {
            TfrmApresenta2 w;
            w.trkNota->setValue(42);
            QVERIFY(!QFileInfo::exists(app.File(QStringLiteral("Nota.ini"))));
            w.btnDoar->click();
            // Read with a default of -1, so a missing entry cannot pass for a rating.
            QCOMPARE(TMyIniFile(app.File(QStringLiteral("Nota.ini"))).ReadInteger(QStringLiteral("Nota"),
                                                                                  QStringLiteral("Nota"), -1),
                     42);
            // No donation page configured: said plainly, nothing opened.
            QCOMPARE(dialogs.Shown.size(), 1);
            QVERIFY(dialogs.Shown.at(0).Text.contains(QStringLiteral("Nenhuma página de doação está configurada")));
            QVERIFY(shell.Calls.isEmpty());
            w.trkNota->setValue(7);
        }
        // Closing without "D O A R" keeps the stored rating; a new screen starts from it.
        TfrmApresenta2 again;
        QCOMPARE(again.trkNota->value(), 42);
        QCOMPARE(again.jvLblElogio->text(), QStringLiteral("Muito bom"));
    }

    // Only the web address may reach the shell. The file address and the program path must be
    // refused with a message.
    void donationPage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https page") << QStringLiteral("https://example.org/doar") << true;
        QTest::newRow("not a web page") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("program") << QStringLiteral("/usr/bin/xterm") << false;
    }

    void donationPage()
    {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TRecordingShell shell;
        QVERIFY(WriteTextFile(app.File(QStringLiteral("Doacao.ini")),
                              {QStringLiteral("[Doacao]"), QStringLiteral("URL=") + url}));
        TfrmApresenta2 w;
        w.btnDoar->click();
        // The rating is stored in every row, including those where the page is refused, so saving
        // does not depend on the page being opened.
        QCOMPARE(TMyIniFile(app.File(QStringLiteral("Nota.ini"))).ReadInteger(QStringLiteral("Nota"),
                                                                              QStringLiteral("Nota"), -1),
                 100);
        if (opened) {
            QCOMPARE(shell.Calls.size(), 1);
            // The address has to arrive unchanged, with nothing added or cut off.
            QCOMPARE(shell.Calls.at(0).Target, url);
            QVERIFY(dialogs.Shown.isEmpty());
        } else {
            QVERIFY(shell.Calls.isEmpty());
            QCOMPARE(dialogs.Shown.size(), 1);
            // The message quotes the refused address, which tells the user which setting is meant.
            QVERIFY(dialogs.Shown.at(0).Text.contains(url));
        }
    }

    void porqueDoarTogglesTheText()
    {
        TTempAppFolder app;
        TfrmApresenta2 w;
        // The screen is never shown in this test, so isVisible would be false for its children in
        // any state. isHidden reports the text's own setting and so can tell the two apart.
        QVERIFY(w.mmoDoacao->isHidden());
        QVERIFY(w.mmoDoacao->isReadOnly());
        w.lnkPorqueDoar->click();
        QVERIFY(!w.mmoDoacao->isHidden());
        const QStringList lines = w.mmoDoacao->toPlainText().split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("Porque doar?"));
        QVERIFY(lines.contains(QStringLiteral("Gratuidade!")));
        // The text ends with one more line after "Obrigado!", hence the last but one.
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("Obrigado!"));
        w.lnkPorqueDoar->click();
        QVERIFY(w.mmoDoacao->isHidden());
    }

    // Three clicks give two messages, in the order of the clicks: the control panel link stays
    // silent while the other two ask for a login, each with its own words.
    void linksWhenLoggedOut()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmApresenta2 w;
        w.btnProjetos->click();
        w.lnkComoCriar->click();
        w.lnkPainelControle->click(); // nothing happens
        QCOMPARE(dialogs.Texts(), (QStringList{QStringLiteral("Logar no sistema"),
                                               QStringLiteral("Logar no sistema antes de clicar aqui. Obrigado!")}));
    }

    // With the login out of the way, the missing hooks are the next obstacle, and each link must
    // say which part is absent instead of doing nothing.
    void linksWhenLoggedInWithoutWorkspaceOrTutorial()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmApresenta2 w;
        IsLogged() = true;
        w.btnProjetos->click();
        w.lnkComoCriar->click();
        QCOMPARE(dialogs.Shown.size(), 2);
        QVERIFY(dialogs.Shown.at(0).Text.contains(QStringLiteral("área de trabalho de projetos")));
        QVERIFY(dialogs.Shown.at(1).Text.contains(QStringLiteral("tutorial")));
    }

    // Unlike the workspace, which is kept and shown again, the tutorial is made anew on each
    // click: two clicks, two creations, and the last window is the visible one.
    void tutorialIsCreatedAnewEachTime()
    {
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        TfrmApresenta2 w;
        IsLogged() = true;
        int created = 0;
        QPointer<QWidget> last;
        TShellRegistry::Instance().CreateTutorial = [&](QWidget *aOwner) -> QWidget * {
            // The hook removes the previous window itself. On the first call the pointer is null,
            // and deleting null does nothing.
            delete last.data();
            ++created;
            // Qt::Window makes it a window of its own although it has a parent, which still
            // deletes it in the end.
            last = new QWidget(aOwner, Qt::Window);
            return last;
        };
        w.lnkComoCriar->click();
        w.lnkComoCriar->click();
        // The lambda refers to locals of this test, so it must not stay registered after the
        // return.
        TShellRegistry::Instance().CreateTutorial = nullptr;
        QCOMPARE(created, 2);
        QVERIFY(last && last->isVisible());
        QVERIFY(dialogs.Shown.isEmpty());
    }

    void aboutBox()
    {
        TTempAppFolder app;
        TfrmApresenta2 w;
        QString title, version, project;
        // This and checked start with the opposite of what is expected, so a handler that never
        // runs cannot pass the test.
        bool updateEnabled = true;
        QString text;
        bool checked = false;
        // The click on lnkSobre returns only when the modal box is closed, so the handler is set
        // up beforehand. It copies what it needs, as the box no longer exists afterwards, and ends
        // with reject to let the click return.
        TModalDialog about(std::function<void(TFrmSobre1 *)>([&](TFrmSobre1 *box) {
            title = box->windowTitle();
            version = box->jvLabelVersao->text();
            project = box->jvbLabelProject->text();
            updateEnabled = box->btnAtualizar->isEnabled();
            text = box->mmoSobre->toPlainText();
            checked = box->jvbLabelProject->Scrolling() && box->mmoSobre->isReadOnly()
                      && box->pgcSobre->tabText(0) == QLatin1String("Sobre");
            box->reject();
        }));
        w.lnkSobre->click();
        QUORVEL_VERIFY_MODAL(about);
        QCOMPARE(title, QStringLiteral("Sobre - Quorvel Projects"));
        QCOMPARE(version, GetVersionValue(QStringLiteral("FileVersion"), VersionTable));
        QCOMPARE(project, QStringLiteral("Quorvel Projects"));
        QVERIFY(checked);
        QVERIFY(!updateEnabled);
        QVERIFY(text.contains(QStringLiteral("ATENÇÃO!")));
        QVERIFY(text.contains(QStringLiteral("O processo de atualização deste software interrompe a execução atual, "
                                             "então é normal o sistema de crash ser acionado após a atualização.")));
        // The box lives only while it is shown.
        QVERIFY(!FrmSobre1);
    }
};

QTEST_MAIN(TestWelcome)
#include "TestWelcome.moc"
