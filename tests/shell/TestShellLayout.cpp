// Every window of the shell laid out at the smallest and the largest size a user gives it, in both
// languages: no widget of a layout overlaps another, no text is cut.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTabWidget>
#include <QTest>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/Util.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmSobre.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmCrashSystem.h"
#include "shell/ufrmLeftBar.h"
#include "shell/ufrmPrincipalQuorvel.h"

class TestShellLayout : public QObject
{
    Q_OBJECT

private:
    static void UseLanguages(const TTempAppFolder &aApp)
    {
        QDir().mkpath(aApp.File(QStringLiteral("Langs/Quorvel")));
        for (const QString &lang : {QStringLiteral("pt-br"), QStringLiteral("en-us")}) {
            const QString qm = QStringLiteral(QUORVEL_BIN_DIR "/Langs/Quorvel/") + lang + QStringLiteral(".qm");
            QVERIFY2(QFile::copy(qm, aApp.File(QStringLiteral("Langs/Quorvel/") + lang + QStringLiteral(".qm"))),
                     qPrintable(qm));
        }
    }
    // With QUORVEL_SCREENSHOTS set to a folder, the window as it is now, named by what it shows,
    // the language and the size ("shell-login-en-800x600.png").
    static void Shot(QWidget *aWindow, const QString &aWhat, int aLang, const QSize &aSize)
    {
        const QString shots = qEnvironmentVariable("QUORVEL_SCREENSHOTS");
        if (shots.isEmpty())
            return;
        aWindow->grab().save(QStringLiteral("%1/shell-%2-%3-%4x%5.png")
                                 .arg(shots, aWhat, aLang ? QStringLiteral("en") : QStringLiteral("pt"))
                                 .arg(aSize.width())
                                 .arg(aSize.height()));
    }
    static void Fit(QWidget *aWindow, const QSize &aSize)
    {
        aWindow->resize(aSize);
        QApplication::processEvents();
        if (QLayout *layout = aWindow->layout())
            layout->activate();
        QApplication::processEvents();
    }

private slots:
    void windows_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QSize>("size");
        for (int lang : {0, 1})
            for (const QSize &size : {QSize(800, 600), QSize(1920, 1080)})
                QTest::addRow("%s %dx%d", lang ? "en" : "pt", size.width(), size.height()) << lang << size;
    }

    void windows()
    {
        QFETCH(int, lang);
        QFETCH(QSize, size);
        TTempAppFolder app;
        TScriptedDialogs dialogs;
        UseLanguages(app);
        TShellRegistry saved = TShellRegistry::Instance();
        TShellRegistry::Instance().CrashDialog = nullptr;
        {
            TfrmPrincipalQuorvel main;
            main.Start();
            main.setiLangIndex(lang);
            main.SetLanguages();
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            // The main window with its welcome screen and the side bar's account tabs.
            main.DockPanelUtils->Reveal();
            const QStringList shotNames{QStringLiteral("login"), QStringLiteral("register"), QStringLiteral("password"),
                                        QStringLiteral("settings")};
            int tabIndex = 0;
            for (const QString &tab : {QStringLiteral("Login"), QStringLiteral("Registro de usuário"),
                                       QStringLiteral("Recuperação de senha"), QStringLiteral("Configurações")}) {
                main.LeftBar()->Docar(tab, QString());
                Fit(&main, size);
                QVERIFY2(main.width() <= size.width() && main.height() <= size.height(),
                         qPrintable(QStringLiteral("main window does not shrink to %1x%2: %3x%4")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(main.width())
                                        .arg(main.height())));
                Shot(&main, shotNames.at(tabIndex++), lang, size);
                const QStringList problems = LayoutProblems(&main);
                QVERIFY2(problems.isEmpty(), qPrintable(tab + QStringLiteral(":\n") + problems.join(u'\n')));
            }
            // The about box and the crash dialog, at their own sizes.
            TFrmSobre1 about(&main);
            about.show();
            QApplication::processEvents();
            Shot(&about, QStringLiteral("about"), lang, size);
            QStringList problems = LayoutProblems(&about);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            TfrmCrashSystem crash(&main);
            crash.show();
            QApplication::processEvents();
            Shot(&crash, QStringLiteral("crash"), lang, size);
            problems = LayoutProblems(&crash);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            main.close();
        }
        TShellRegistry::Instance() = saved;
    }
};

QTEST_MAIN(TestShellLayout)
#include "TestShellLayout.moc"
