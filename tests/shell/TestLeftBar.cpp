// The side bar: tool windows as tabs opened by name.
#include <QApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "TestSupport.h"
#include "shell/uShellRegistry.h"
#include "shell/ufrmBasicConfig.h"
#include "shell/ufrmLeftBar.h"

// Checks that the side bar opens tool windows as tabs by name, reuses a tab that is already there,
// and hides or shows it on request. The bar finds windows through the shared shell registry, whose
// side bar list is replaced for the whole run by one fake entry and restored at the end. The
// fake's callbacks record their calls in members of this class, and the tests read these to tell
// creation from reuse.
class TestLeftBar : public QObject
{
    Q_OBJECT

private:
    // Copy of the registry taken before it is changed; cleanupTestCase puts it back, since the
    // instance is shared by the whole process.
    TShellRegistry FSaved;
    // Becomes null when the bar that owns the label is destroyed, so the next test's bar finds no
    // existing window and creates a new one.
    QPointer<QLabel> FRegistro;
    QStringList FModes;
    int FCreated = 0;

    static QString CurrentTab(TfrmLeftBar &aBar)
    {
        return aBar.pgcUtilities->tabText(aBar.pgcUtilities->currentIndex());
    }

private slots:
    void initTestCase()
    {
        FSaved = TShellRegistry::Instance();
        // A stand-in registration window that records the mode it is given.
        TShellRegistry::TSideBarWindow registro;
        registro.Name = QStringLiteral("Registro de usuário");
        registro.Create = [this](TfrmLeftBar1 *aBar, const QString &aParam) -> QWidget * {
            ++FCreated;
            FRegistro = new QLabel(aBar);
            FModes << aParam;
            return FRegistro;
        };
        // Called in place of Create when the window already exists, so FModes gains an entry while
        // FCreated stays the same.
        registro.Existing = [this](QWidget *, const QString &aParam) { FModes << aParam; };
        registro.Window = [this]() -> QWidget * { return FRegistro; };
        TShellRegistry::Instance().SideBar = {registro};
    }

    void cleanupTestCase() { TShellRegistry::Instance() = FSaved; }

    void docarTwiceAddsOneTab()
    {
        TTempAppFolder app;
        // The counters belong to the test object and outlive each test, so they are reset before
        // exact values are compared.
        FCreated = 0;
        FModes.clear();
        // Has to be declared before the bar. MostraForm makes the bar the dock's widget, so the
        // bar must be destroyed first and detach itself; otherwise the dock would delete an object
        // on the stack.
        QDockWidget dock;
        TfrmLeftBar1 bar;
        bar.MostraForm(&dock);
        QCOMPARE(dock.widget(), &bar);
        bar.Docar(QStringLiteral("Configurações"), QString());
        QVERIFY(frmBasicConfig);
        QVERIFY(!frmBasicConfig->rgSSenha->isEnabled());
        // With no ini file the form alone would start with ssNone, so this value and the disabled
        // group come from opening it through the bar.
        QCOMPARE(frmBasicConfig->iSSenha(), ssBasic);
        bar.Docar(QStringLiteral("Registro de usuário"), QStringLiteral("Novo"));
        QCOMPARE(bar.pgcUtilities->count(), 2);
        // Adding does not activate the new tab.
        QCOMPARE(CurrentTab(bar), QStringLiteral("Configurações"));
        // The second call for the same name passes "Editar" to the existing window and brings its
        // tab to the front, leaving two tabs and one creation.
        bar.Docar(QStringLiteral("Registro de usuário"), QStringLiteral("Editar"));
        QCOMPARE(bar.pgcUtilities->count(), 2);
        QCOMPARE(FCreated, 1);
        QCOMPARE(FModes, QStringList({QStringLiteral("Novo"), QStringLiteral("Editar")}));
        QCOMPARE(CurrentTab(bar), QStringLiteral("Registro de usuário"));
        bar.Docar(QStringLiteral("Configurações"), QString());
        QCOMPARE(bar.pgcUtilities->count(), 2);
        QCOMPARE(CurrentTab(bar), QStringLiteral("Configurações"));
        QVERIFY(bar.IsDocked(QStringLiteral("Registro de usuário")));
        QVERIFY(!bar.IsDocked(QStringLiteral("registro de usuário"))); // exact names
        // Unknown names and windows that do not exist do nothing.
        bar.Docar(QStringLiteral("Login"), QString());
        bar.Docar(QStringLiteral("Qualquer"), QString());
        QCOMPARE(bar.pgcUtilities->count(), 2);
    }

    void showTabHidesAndShows()
    {
        TTempAppFolder app;
        TfrmLeftBar1 bar;
        bar.Docar(QStringLiteral("Configurações"), QString());
        bar.Docar(QStringLiteral("Registro de usuário"), QString());
        bar.ShowTab(QStringLiteral("Registro de usuário"), false);
        // Index 1 is the registration tab, added second; hiding a tab keeps its index.
        QVERIFY(!bar.pgcUtilities->isTabVisible(1));
        bar.ShowTab(QStringLiteral("Registro de usuário"), true);
        QVERIFY(bar.pgcUtilities->isTabVisible(1));
        // Showing the tab also selects it: until now "Configurações" was current, because adding a
        // second tab does not activate it.
        QCOMPARE(CurrentTab(bar), QStringLiteral("Registro de usuário"));
        // The base side bar opens nothing by itself.
        TfrmLeftBar base;
        base.Docar(QStringLiteral("Configurações"), QString());
        QCOMPARE(base.pgcUtilities->count(), 0);
    }
};

QTEST_MAIN(TestLeftBar)
#include "TestLeftBar.moc"
