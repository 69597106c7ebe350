// Desktop alerts and their settings window.
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/uMyIniFile.h"
#include "common/uTextFile.h"
#include "shell/ufrmAlertas.h"

class TestAlertas : public QObject
{
    Q_OBJECT

private slots:
    void headerEndings_data()
    {
        // The alert type travels as an int and is cast back in headerEndings, so the table does
        // not depend on the enum being known to the metatype system.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ending");
        QTest::newRow("basic") << int(talBasic) << QStringLiteral(" - Alerta Basico");
        QTest::newRow("warning") << int(talWarning) << QStringLiteral(" - Alerta vermelho");
        QTest::newRow("help") << int(talHelp) << QStringLiteral(" - Alerta auxiliar");
        QTest::newRow("information") << int(talInformation) << QStringLiteral(" - Alerta informativo");
    }

    void headerEndings()
    {
        QFETCH(int, type);
        QFETCH(QString, ending);
        // Must stay declared before the form: locals are destroyed in reverse order, so the folder
        // outlives the form that uses it.
        TTempAppFolder folder;
        TfrmAlertas alertas;
        alertas.edtNome->setText(QStringLiteral("Meu título"));
        TDesktopAlert *alert = alertas.CreateAlerta(TAlertTypes(type));
        QCOMPARE(alert->Header(), QStringLiteral("Meu título") + ending);
        // CreateAlerta only builds the alert; the caller has to call Show() to put it on screen.
        QVERIFY(!alert->isVisible());
        // The form is the parent and deletes the alert with itself, which is why no test deletes
        // one by hand.
        QCOMPARE(alert->parent(), &alertas);
    }

    void defaultsWithoutFile()
    {
        TTempAppFolder folder;
        // Guards the starting point: with a file already present, the values below would not prove
        // the defaults.
        QVERIFY(!QFile::exists(folder.File(QStringLiteral("Alertas.ini"))));
        TfrmAlertas alertas;
        TDesktopAlert *alert = alertas.CreateAlerta(talBasic);
        QCOMPARE(alert->Header(), QStringLiteral("Digite seu nome aqui - Alerta Basico"));
        QCOMPARE(alert->DisplayTime(), 9400);
        QCOMPARE(alertas.Header(), QStringLiteral("Brivo System BR - Configuração do sistema de alertas"));
        // The file exists at once with the defaults.
        QStringList lines;
        QVERIFY(ReadTextFile(folder.File(QStringLiteral("Alertas.ini")), lines));
        // The comparison is exact, so the section line, the order of the keys and the lack of
        // blank lines are all part of the expected result.
        QCOMPARE(lines, QStringList({QStringLiteral("[Alerta]"), QStringLiteral("Duracao=9400"),
                                     QStringLiteral("Nome=Digite seu nome aqui")}));
    }

    // The English run shows the built-in title in English; the file keeps the built-in words.
    void defaultTitleInEnglish()
    {
        TTempAppFolder folder;
        TScriptedDialogs dialogs;
        const TLanguageScope english(QStringLiteral("en-us"));
        QVERIFY(english.Ok());
        TfrmAlertas alertas;
        QCOMPARE(alertas.edtNome->text(), QStringLiteral("Type your name here"));
        QCOMPARE(alertas.CreateAlerta(talWarning)->Header(), QStringLiteral("Type your name here - Red alert"));
        alertas.btnAceitar->click();
        QCOMPARE(TMyIniFile(folder.File(QStringLiteral("Alertas.ini"))).ReadString(QStringLiteral("Alerta"), QStringLiteral("Nome"), QString()),
                 QStringLiteral("Digite seu nome aqui"));
    }

    void corruptFileReadsAsDefaults()
    {
        TTempAppFolder folder;
        QFile file(folder.File(QStringLiteral("Alertas.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xff\xfe\x00garbage[[[\n=Duracao=abc\n[Alerta]\nDuracao=not a number\n");
        file.close();
        TfrmAlertas alertas;
        QCOMPARE(alertas.CreateAlerta(talHelp)->DisplayTime(), 9400);
        TMyIniFile ini(folder.File(QStringLiteral("Alertas.ini")));
        // The fallback of -1 differs from 9400, so a match means the number is really stored in
        // the file and is not just the reader's default.
        QCOMPARE(ini.ReadFloat(QStringLiteral("Alerta"), QStringLiteral("Duracao"), -1), 9400.0);
    }

    void changesApplyBeforeAceitarWhichStoresThem()
    {
        TTempAppFolder folder;
        TScriptedDialogs dialogs;
        TfrmAlertas alertas;
        alertas.edtNome->setText(QStringLiteral("Estúdio"));
        alertas.spnDuracao->setValue(1500);
        TDesktopAlert *alert = alertas.CreateAlerta(talWarning);
        QCOMPARE(alert->Header(), QStringLiteral("Estúdio - Alerta vermelho"));
        QCOMPARE(alert->DisplayTime(), 1500);
        // The form already holds "Estúdio" and 1500 here, yet the file still has the default name,
        // so editing alone saves nothing.
        TMyIniFile before(folder.File(QStringLiteral("Alertas.ini")));
        QCOMPARE(before.ReadString(QStringLiteral("Alerta"), QStringLiteral("Nome"), QString()),
                 QStringLiteral("Digite seu nome aqui"));
        // click() does nothing on a disabled button, so this check makes that case fail here and
        // not in the dialog comparison below.
        QVERIFY(alertas.btnAceitar->isEnabled());
        alertas.btnAceitar->click();
        QCOMPARE(dialogs.Texts(), QStringList{QStringLiteral("Gravado!")});
        // A new reader is opened after the save, so the result does not depend on whether the
        // earlier one would notice the change.
        TMyIniFile after(folder.File(QStringLiteral("Alertas.ini")));
        QCOMPARE(after.ReadString(QStringLiteral("Alerta"), QStringLiteral("Nome"), QString()), QStringLiteral("Estúdio"));
        QCOMPARE(after.ReadFloat(QStringLiteral("Alerta"), QStringLiteral("Duracao"), 0), 1500.0);
        // A second form built on the same folder must start with the stored name, which closes the
        // round trip.
        TfrmAlertas again;
        QCOMPARE(again.edtNome->text(), QStringLiteral("Estúdio"));
    }

    // Only a written file is "Gravado!"; a failed save says so.
    void failedSaveIsReported()
    {
        TTempAppFolder folder;
        TScriptedDialogs dialogs;
        TfrmAlertas alertas;
        const QString file = folder.File(QStringLiteral("Alertas.ini"));
        QFile::remove(file);
        // A directory with the file's own name makes the save fail without relying on access
        // rights. The file has to be removed first, since mkpath cannot create a directory where a
        // file exists.
        QVERIFY(QDir().mkpath(file));
        alertas.edtNome->setText(QStringLiteral("Estúdio"));
        alertas.btnAceitar->click();
        // One dialog means the error is not followed by "Gravado!". A failed comparison also
        // leaves the test, so Shown[0] is not read from an empty list.
        QCOMPARE(dialogs.Shown.size(), 1);
        // Only the start of the message is compared; whatever follows it may vary, and the full
        // text is printed on failure.
        QVERIFY2(dialogs.Shown[0].Text.startsWith(QStringLiteral("As configurações de alerta não puderam ser gravadas.")),
                 qPrintable(dialogs.Shown[0].Text));
        QCOMPARE(dialogs.Shown[0].Icon, TDialogService::diError);
    }

    void alertsStackAndVanish()
    {
        TTempAppFolder folder;
        TfrmAlertas alertas;
        alertas.spnDuracao->setValue(60000);
        QPointer<TDesktopAlert> first = alertas.CreateAlerta(talBasic);
        first->SetMessageText(QStringLiteral("Um"));
        first->Show();
        // A message of five lines makes its alert taller: every line in view, above the first.
        QPointer<TDesktopAlert> second = alertas.CreateAlerta(talInformation);
        second->SetMessageText(QStringLiteral("Alerta persistente configurado pelo usuário. \n"
                                              "   Se este alerta persistir, contacte o suporte... \n"
                                              "   Clicando nesta mensagem.\nDois\nTrês"));
        second->Show();
        QVERIFY(first->isVisible() && second->isVisible());
        QVERIFY2(second->height() > first->height(), qPrintable(QStringLiteral("%1 %2").arg(second->height()).arg(first->height())));
        const QStringList problems = LayoutProblems(second);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY(!first->geometry().intersects(second->geometry()));
        QCOMPARE(alertas.AlertStack->Alerts().size(), 2);
        // Both stay inside the screen's available area.
        const QRect area = first->screen()->availableGeometry();
        QVERIFY(area.contains(first->geometry()));
        QVERIFY(area.contains(second->geometry()));

        alertas.spnDuracao->setValue(50);
        QPointer<TDesktopAlert> quick = alertas.CreateAlerta(talHelp);
        quick->Show();
        QVERIFY(!quick->geometry().intersects(first->geometry()));
        QVERIFY(!quick->geometry().intersects(second->geometry()));
        QTRY_VERIFY(quick.isNull());
        QCOMPARE(alertas.AlertStack->Alerts().size(), 2);
        // Closing the lower alert lets the others move down.
        const QRect secondBefore = second->geometry();
        first->close();
        QTRY_VERIFY(first.isNull());
        QVERIFY(second->geometry().bottom() > secondBefore.bottom());
    }

    void messageClickIsReported()
    {
        TTempAppFolder folder;
        TfrmAlertas alertas;
        TDesktopAlert *alert = alertas.CreateAlerta(talInformation);
        alert->SetMessageText(QStringLiteral("Clique aqui"));
        alert->Show();
        QSignalSpy clicked(alert, &TDesktopAlert::MessageClicked);
        QLabel *message = alert->findChild<QLabel *>(QStringLiteral("lblAlertMessage"));
        QVERIFY(message);
        // The click goes to the alert itself, at the centre of the message label. Show() has to
        // come earlier so that the layout has placed the labels before their geometry is read.
        QTest::mouseClick(alert, Qt::LeftButton, {}, message->geometry().center());
        QCOMPARE(clicked.size(), 1);
        QLabel *header = alert->findChild<QLabel *>(QStringLiteral("lblAlertHeader"));
        QTest::mouseClick(alert, Qt::LeftButton, {}, header->geometry().center());
        // The count stays at 1, so a click on the header does not emit MessageClicked.
        QCOMPARE(clicked.size(), 1);
    }
};

QTEST_MAIN(TestAlertas)
#include "TestAlertas.moc"
