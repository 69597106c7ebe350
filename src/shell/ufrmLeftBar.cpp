#include "ufrmLeftBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/Util.h"
#include "ufrmBasicConfig.h"
#include "uShellRegistry.h"

namespace {
// The side bar's own tab names are shown in the chosen language; the names stay what Docar and
// ShowTab find them by.
const char *const kTabNames[] = {
    QT_TRANSLATE_NOOP("TfrmLeftBar", "Configurações"),
    QT_TRANSLATE_NOOP("TfrmLeftBar", "Login"),
    QT_TRANSLATE_NOOP("TfrmLeftBar", "Registro de usuário"),
    QT_TRANSLATE_NOOP("TfrmLeftBar", "Recuperação de senha"),
};

// Looks the name up as source text in the context TfrmLeftBar. A name without a translation comes
// back unchanged and serves as its own caption.
QString TabText(const QString &aName)
{
    Q_UNUSED(kTabNames);
    return QCoreApplication::translate("TfrmLeftBar", aName.toUtf8().constData());
}

// Activates the first page whose caption equals aCaption without regard to case.
void SelectPageByCaption(QTabWidget *aPgc, const QString &aCaption)
{
    for (int i = 0; i < aPgc->count(); ++i) {
        if (aPgc->tabText(i).compare(aCaption, Qt::CaseInsensitive) == 0) {
            aPgc->setCurrentIndex(i);
            return;
        }
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// TcxTab

TcxTab::TcxTab(const QString &aName, QTabWidget *aPGC, QWidget *aForm) : FForm(aForm), FName(aName), FPgc(aPGC)
{
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("ts_") + aName);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    FTab = sheet;
    const int index = aPGC->addTab(sheet, TabText(aName));
    aPGC->setTabToolTip(index, TabText(aName));
    if (aForm) {
        // A window taller than the bar scrolls up and down (one scroll bar at most); the bar is
        // never narrower than the window, so nothing is cut on the right.
        auto *scroll = new QScrollArea(sheet);
        scroll->setObjectName(QStringLiteral("scroll_") + aName);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        aForm->setWindowFlags(Qt::Widget);
        scroll->setWidget(aForm);
        scroll->setMinimumWidth(aForm->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
        layout->addWidget(scroll);
        aForm->show();
        // The field or button that takes the focus (by Tab, a click or the program) is scrolled into
        // view; of one taller than the view (a list, a text) the top shows.
        QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *aNow) {
            if (!aNow || !scroll->widget() || !scroll->widget()->isAncestorOf(aNow))
                return;
            const int margin = 8;
            const int top = aNow->mapTo(scroll->widget(), QPoint(0, 0)).y();
            const int shown = qMin(aNow->height(), scroll->viewport()->height() - 2 * margin);
            scroll->ensureVisible(aNow->mapTo(scroll->widget(), QPoint(aNow->width() / 2, 0)).x(), top + shown / 2, 0,
                                  shown / 2 + margin);
        });
    }
}

TcxTab::~TcxTab()
{
    // The form gets its close event while its page still exists. It may delete itself on closing,
    // and the page may be gone already; the QPointers then read null, and deleting null does
    // nothing.
    if (FForm)
        FForm->close();
    delete FTab.data();
}

void TcxTab::Show(bool aShow)
{
    // The index is looked up at each call because it shifts when pages come and go. A page no
    // longer in the control gives -1.
    const int index = FPgc->indexOf(FTab);
    if (index < 0)
        return;
    FPgc->setTabVisible(index, aShow);
    if (aShow)
        SelectPageByCaption(FPgc, TabText(FName));
}

// ---------------------------------------------------------------------------------------------
// TcxTabManager

void TcxTab::Retranslate()
{
    const int index = FPgc->indexOf(FTab);
    if (index >= 0) {
        FPgc->setTabText(index, TabText(FName));
        FPgc->setTabToolTip(index, TabText(FName));
    }
}

TcxTabManager::TcxTabManager(QTabWidget *aPgc) : FPgc(aPgc)
{
}

TcxTabManager::~TcxTabManager()
{
    qDeleteAll(FTabs);
}

bool TcxTabManager::TabExists(const QString &aName) const
{
    for (const TcxTab *tab : FTabs)
        if (tab->iName() == aName)
            return true;
    return false;
}

void TcxTabManager::Docar(const QString &aName, QWidget *aForm)
{
    // For a known name aForm is left as it is: not docked, not shown, not taken over.
    if (TabExists(aName))
        return;
    const int current = FPgc->currentIndex();
    FTabs.append(new TcxTab(aName, FPgc, aForm));
    FCount = FTabs.size();
    FIndex = FCount - 1;
    // Adding a tab does not activate it (the first tab of an empty control is current anyway).
    if (current >= 0)
        FPgc->setCurrentIndex(current);
}

void TcxTabManager::Show(const QString &aName, bool aShow)
{
    for (TcxTab *tab : std::as_const(FTabs))
        if (tab->iName() == aName)
            tab->Show(aShow);
}

void TcxTabManager::Retranslate()
{
    for (TcxTab *tab : std::as_const(FTabs))
        tab->Retranslate();
}

QStringList TcxTabManager::Names() const
{
    QStringList names;
    for (const TcxTab *tab : FTabs)
        names << tab->iName();
    return names;
}

// ---------------------------------------------------------------------------------------------
// TfrmLeftBar

TfrmLeftBar::TfrmLeftBar(QWidget *aOwner) : QWidget(aOwner)
{
    setObjectName(QStringLiteral("frmLeftBar"));
    setWindowTitle(QStringLiteral("Left Bar"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont tahoma = font();
    tahoma.setFamilies({QStringLiteral("Tahoma"), tahoma.family()});
    setFont(tahoma);
    pgcUtilities = new QTabWidget(this);
    pgcUtilities->setObjectName(QStringLiteral("pgcUtilities"));
    // The tabs stand on the bar's right side, their captions written upwards: the bar's height
    // holds every form's caption whole, where its width would cut them. The strip never scrolls
    // behind arrows.
    pgcUtilities->setTabPosition(QTabWidget::East);
    pgcUtilities->setDocumentMode(true);
    pgcUtilities->setUsesScrollButtons(false);
    pgcUtilities->setElideMode(Qt::ElideRight);
    pgcUtilities->setAccessibleName(tr("Utilidades"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcUtilities);
    FTabs = new TcxTabManager(pgcUtilities);
}

TfrmLeftBar::~TfrmLeftBar()
{
    // Done here, before the QWidget destructor deletes pgcUtilities as a child, because the tabs
    // still use it.
    delete FTabs;
}

void TfrmLeftBar::MostraForm(QDockWidget *aDockPanel)
{
    FPanel = aDockPanel;
    // Without a panel the bar is shown where it stands. With one, it becomes the panel's child,
    // and a widget put into a dock that is already visible needs the explicit show().
    if (aDockPanel)
        aDockPanel->setWidget(this);
    show();
}

void TfrmLeftBar::Docar(const QString &aForm, const QString &aParam)
{
    Q_UNUSED(aForm);
    Q_UNUSED(aParam);
}

void TfrmLeftBar::ShowTab(const QString &aTab, bool aShow)
{
    FTabs->Show(aTab, aShow);
}

bool TfrmLeftBar::IsDocked(const QString &aTab) const
{
    return FTabs->TabExists(aTab);
}

void TfrmLeftBar::DockTab(const QString &aName, QWidget *aForm)
{
    FTabs->Docar(aName, aForm);
}

void TfrmLeftBar::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        pgcUtilities->setAccessibleName(tr("Utilidades"));
        if (FTabs)
            FTabs->Retranslate();
    }
    QWidget::changeEvent(aEvent);
}

void TfrmLeftBar::closeEvent(QCloseEvent *aEvent)
{
    // Closing the bar closes and deletes the docked forms. The fresh, empty manager on the same
    // control lets Docar fill the bar again afterwards.
    delete FTabs;
    FTabs = new TcxTabManager(pgcUtilities);
    QWidget::closeEvent(aEvent);
}

// ---------------------------------------------------------------------------------------------
// TfrmLeftBar1

TfrmLeftBar1::TfrmLeftBar1(QWidget *aOwner) : TfrmLeftBar(aOwner)
{
    setObjectName(QStringLiteral("frmLeftBar1"));
}

void TfrmLeftBar1::Docar(const QString &aForm, const QString &aParam)
{
    TfrmLeftBar::Docar(aForm, aParam);
    const QString configuracoes = QStringLiteral("Configurações");
    if (aForm == configuracoes) {
        // At start-up the main window has already made frmBasicConfig, so existed is true and its
        // tab is brought up; the login tab docked next is newly made and stays behind it.
        const bool existed = frmBasicConfig;
        if (!existed)
            frmBasicConfig = new TfrmBasicConfig(this);
        frmBasicConfig->setiSSenha(ssBasic);
        frmBasicConfig->rgSSenha->setEnabled(false);
        DockTab(configuracoes, frmBasicConfig);
        if (existed)
            ShowTab(configuracoes, true);
        return;
    }
    for (const TShellRegistry::TSideBarWindow &window : TShellRegistry::Instance().SideBar) {
        if (window.Name != aForm)
            continue;
        // A null answer from Window, for instance after the bar was closed and its forms deleted,
        // leads to Create.
        QWidget *existing = window.Window ? window.Window() : nullptr;
        if (existing) {
            if (window.Existing)
                window.Existing(existing, aParam);
            if (!IsDocked(aForm))
                DockTab(aForm, existing);
            ShowTab(aForm, true);
        } else if (window.Create) {
            if (QWidget *created = window.Create(this, aParam))
                DockTab(aForm, created);
        }
        return;
    }
}
