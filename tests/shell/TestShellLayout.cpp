// Every window of the shell laid out at the smallest and the largest size a user gives it, in both
// languages: no widget of a layout overlaps another, no text is cut.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "uLayoutCheck.h"
#include "common/Util.h"
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmSobre.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmAlertas.h"
#include "shell/ufrmApresentaQuorvel.h"
#include "shell/ufrmCrashConfig.h"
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
    // The about box in front: it shows the program's name beside "Projeto:" and its version
    // beside "Versão", the name is seen whole while it glides, nothing is cut. Closes the box;
    // returns what is wrong.
    static QStringList CheckAbout(int aLang, const QSize &aSize)
    {
        QStringList faults;
        auto *about = qobject_cast<TFrmSobre1 *>(QApplication::activeModalWidget());
        if (!about)
            return {QStringLiteral("the about box did not open")};
        QTest::qWaitForWindowExposed(about);
        const auto close = qScopeGuard([about] { about->reject(); });
        TScrollingLabel *name = about->jvbLabelProject;
        if (name->text() != AppTitle())
            faults << QStringLiteral("project \"%1\"").arg(name->text());
        const QString version = about->jvLabelVersao->text();
        if (version.isEmpty() || version != GetVersionValue(QStringLiteral("FileVersion"), VersionTable)
            || !version.contains(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+"))))
            faults << QStringLiteral("version \"%1\"").arg(version);
        if (!about->jvLabelVersao->isVisible() || !name->isVisible())
            faults << QStringLiteral("name or version hidden");
        // Each stands beside its caption, not across the box.
        const int nameWidth = name->fontMetrics().horizontalAdvance(name->text());
        if (name->x() - about->lblProjeto->geometry().right() > 16 || name->width() > qMax(220, nameWidth + 8) + 1)
            faults << QStringLiteral("name at %1, %2 px wide, caption ends at %3")
                          .arg(name->x())
                          .arg(name->width())
                          .arg(about->lblProjeto->geometry().right());
        if (about->jvLabelVersao->x() - about->lblVersaoCaption->geometry().right() > 16)
            faults << QStringLiteral("version far from its caption");
        const int firstLeft = name->TextLeft();
        if (!QTest::qWaitFor([&] { return name->TextLeft() != firstLeft; }, 3000))
            faults << QStringLiteral("the name does not glide");
        for (int left : {firstLeft, name->TextLeft()})
            if (left < 0 || left + nameWidth > name->width())
                faults << QStringLiteral("name from %1, %2 px wide, in %3 px").arg(left).arg(nameWidth).arg(name->width());
        // "Atualização" captions the update part of the page, not the page control.
        if (!about->tsSobre->isAncestorOf(about->lblAtualizacao) || !about->lblAtualizacao->isVisible())
            faults << QStringLiteral("\"Atualização\" not on the page");
        Shot(about, QStringLiteral("about"), aLang, aSize);
        faults << LayoutProblems(about);
        return faults;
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
        // Two languages by two sizes give four rows, named for example "en 800x600".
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
            // The strip that shows the hidden side bar covers no caption of the work area: the
            // pointer leaves the side bar, it hides itself.
            Fit(&main, size);
            main.DockPanelUtils->Reveal();
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(main.DockPanelUtils, &leave);
            QTRY_VERIFY(!main.DockPanelUtils->isVisible());
            auto *reveal = main.findChild<QWidget *>(QStringLiteral("btnRevealUtils"));
            QVERIFY(reveal);
            QTRY_VERIFY(reveal->isVisible());
            for (QWidget *content : main.DockPanelWorks->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (content != reveal && content != main.DockPanelWorks->IMGBasicBacgroud && content->isVisible())
                    QVERIFY2(!content->geometry().intersects(reveal->geometry()), qPrintable(content->objectName()));
            // The main window with its welcome screen and the side bar's account tabs.
            main.DockPanelUtils->Reveal();
            const QStringList shotNames{QStringLiteral("login"), QStringLiteral("register"), QStringLiteral("password"),
                                        QStringLiteral("settings")};
            int tabIndex = 0;
            for (const QString &tab : {QStringLiteral("Login"), QStringLiteral("Registro de usuário"),
                                       QStringLiteral("Recuperação de senha"), QStringLiteral("Configurações")}) {
                main.LeftBar()->Docar(tab, QString());
                Fit(&main, size);
                // The user brings the form to the front by its tab.
                QTabBar *tabs = main.LeftBar()->pgcUtilities->tabBar();
                int index = -1;
                for (int i = 0; i < tabs->count(); ++i)
                    if (main.LeftBar()->pgcUtilities->widget(i)->objectName() == QStringLiteral("ts_") + tab)
                        index = i;
                QVERIFY2(index >= 0 && tabs->isTabVisible(index), qPrintable(tab));
                QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
                QTRY_COMPARE(tabs->currentIndex(), index);
                QApplication::processEvents();
                QVERIFY2(main.width() <= size.width() && main.height() <= size.height(),
                         qPrintable(QStringLiteral("main window does not shrink to %1x%2: %3x%4")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(main.width())
                                        .arg(main.height())));
                Shot(&main, shotNames.at(tabIndex++), lang, size);
                // One scroll bar at most in the side bar; each field and button of the form in
                // front comes into view when it takes the focus.
                int bars = 0;
                for (const QScrollBar *bar : main.DockPanelUtils->findChildren<QScrollBar *>())
                    bars += bar->isVisible() ? 1 : 0;
                QVERIFY2(bars <= 1, qPrintable(tab + QStringLiteral(": %1 scroll bars").arg(bars)));
                QScrollArea *scroll = nullptr;
                for (QScrollArea *area : main.DockPanelUtils->findChildren<QScrollArea *>())
                    if (area->isVisible() && area->objectName().startsWith(QLatin1String("scroll_")))
                        scroll = area;
                QVERIFY2(scroll, qPrintable(tab));
                QList<QWidget *> reachable;
                for (QWidget *w : scroll->widget()->findChildren<QWidget *>())
                    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()
                        && !qobject_cast<QScrollBar *>(w))
                        reachable << w;
                QVERIFY2(!reachable.isEmpty(), qPrintable(tab));
                for (QWidget *w : std::as_const(reachable)) {
                    w->setFocus(Qt::TabFocusReason);
                    QApplication::processEvents();
                    // A widget taller than the view (a list) shows its top.
                    const QRect inView(w->mapTo(scroll->viewport(), QPoint(0, 0)),
                                       QSize(w->width(), qMin(w->height(), scroll->viewport()->height())));
                    QVERIFY2(scroll->viewport()->rect().contains(inView),
                             qPrintable(QStringLiteral("%1: %2 out of view").arg(tab, w->objectName())));
                }
                const QStringList problems = LayoutProblems(&main);
                QVERIFY2(problems.isEmpty(), qPrintable(tab + QStringLiteral(":\n") + problems.join(u'\n')));
            }
            // The rating's numbers, each centred under its tick: where the handle's middle is at that value.
            auto *rating = main.findChild<QSlider *>(QStringLiteral("trkNota"));
            QVERIFY(rating && rating->isVisible());
            for (int value = 0; value <= 100; value += 10) {
                auto *number = main.findChild<QLabel *>(QStringLiteral("lblNota%1").arg(value));
                QVERIFY(number && number->isVisible());
                QStyleOptionSlider option;
                option.initFrom(rating);
                option.orientation = Qt::Horizontal;
                option.minimum = rating->minimum();
                option.maximum = rating->maximum();
                option.sliderPosition = value;
                option.sliderValue = value;
                option.tickPosition = rating->tickPosition();
                option.subControls = QStyle::SC_SliderHandle;
                const QRect handle = rating->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, rating);
                const int tick = rating->mapToGlobal(handle.center()).x();
                const int under = number->mapToGlobal(number->rect().center()).x();
                QVERIFY2(qAbs(tick - under) <= 2 || value == 0 || value == 100,
                         qPrintable(QStringLiteral("%1: tick at %2, number at %3").arg(value).arg(tick).arg(under)));
                QVERIFY2(number->width() >= number->fontMetrics().horizontalAdvance(number->text()),
                         qPrintable(number->objectName()));
            }
            // The about box as the welcome screen's link opens it (it waits modally), then the
            // crash dialog.
            QStringList aboutFaults;
            QTimer::singleShot(0, &main, [&] { aboutFaults = CheckAbout(lang, size); });
            QVERIFY(frmApresenta2 && frmApresenta2->lnkSobre->isVisible());
            frmApresenta2->lnkSobre->click();
            QVERIFY2(aboutFaults.isEmpty(), qPrintable(aboutFaults.join(u'\n')));
            QStringList problems;
            TfrmCrashSystem crash(&main);
            crash.show();
            QApplication::processEvents();
            QVERIFY2(crash.width() >= 700 && crash.height() >= 431,
                     qPrintable(QStringLiteral("%1x%2").arg(crash.width()).arg(crash.height())));
            // The English run reads the dialog's own text in English.
            if (lang) {
                QCOMPARE(crash.Lines().first(), QStringLiteral("Fault control"));
                QVERIFY(!crash.Lines().join(u' ').contains(QStringLiteral("Ocorreu")));
            }
            // Enlarged to the whole screen, the log takes the room.
            Fit(&crash, size);
            QTRY_COMPARE(crash.size(), size);
            auto *log = crash.findChild<QWidget *>(QStringLiteral("MemoText"));
            QVERIFY(log);
            QVERIFY2(log->width() >= size.width() - 300 && log->height() >= size.height() - 250,
                     qPrintable(QStringLiteral("log %1x%2").arg(log->width()).arg(log->height())));
            Shot(&crash, QStringLiteral("crash"), lang, size);
            problems = LayoutProblems(&crash);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            // The crash configuration with its mail settings (the TLS choice among them), at the
            // size of the work area it is docked into. The built-in sender name and company are
            // words of the language in use.
            TfrmCrashConfig config;
            config.show();
            Fit(&config, size);
            QCOMPARE(config.UserName(), lang ? QStringLiteral("User") : QStringLiteral("Usuário"));
            QCOMPARE(config.Empresa(), lang ? QStringLiteral("Company") : QStringLiteral("Empresa"));
            Shot(&config, QStringLiteral("crash-config"), lang, size);
            problems = LayoutProblems(&config);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            // The alerts' settings at the size of the work area; the persistent alert of a crash
            // start in the user's language, every line in view, inside the screen.
            TfrmAlertas alerts;
            alerts.show();
            Fit(&alerts, size);
            Shot(&alerts, QStringLiteral("alerts"), lang, size);
            problems = LayoutProblems(&alerts);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            TDesktopAlert *alert = alerts.CreateAlerta(talWarning);
            alert->SetMessageText(QStringList{TfrmCrashSystem::tr("Alerta persistente configurado pelo usuário. "),
                                              TfrmCrashSystem::tr("   Se este alerta persistir, contacte o suporte... "),
                                              TfrmCrashSystem::tr("   Clicando nesta mensagem.")}
                                      .join(u'\n'));
            alert->Show(&main);
            QVERIFY(QTest::qWaitForWindowExposed(alert));
            QCOMPARE(alert->Header(), lang ? QStringLiteral("Type your name here - Red alert")
                                           : QStringLiteral("Digite seu nome aqui - Alerta vermelho"));
            QVERIFY(alert->screen()->availableGeometry().contains(alert->frameGeometry()));
            Shot(alert, QStringLiteral("alert"), lang, size);
            problems = LayoutProblems(alert);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            main.close();
        }
        TShellRegistry::Instance() = saved;
    }
};

QTEST_MAIN(TestShellLayout)
#include "TestShellLayout.moc"
