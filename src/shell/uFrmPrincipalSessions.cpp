// Window sessions of the bottom window bar: sessions are tabs, their windows are tool buttons.
#include "uFrmPrincipalSessions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "common/uDialogService.h"
#include "widgets/ufrmBasic.h"

namespace {

// Showing, hiding and closing a window never lets a failure of the window escape.
template <typename F>
void Guarded(F &&aStep)
{
    // The catch-all also takes exceptions not derived from std::exception. A throw skips the rest
    // of the step, so a failed show() also skips the raise() after it, while button state set
    // outside the step is still updated.
    try {
        aStep();
    } catch (...) {
    }
}

// Blocks the tab bar's signals while the manager changes tabs itself.
class TQuietTabs
{
public:
    // blockSignals returns the previous setting and the destructor puts that back instead of plain
    // false, so a guard made while signals are already blocked does not unblock them early.
    explicit TQuietTabs(QTabBar *aTabBar) : FTabBar(aTabBar), FOld(aTabBar->blockSignals(true)) {}
    ~TQuietTabs() { FTabBar->blockSignals(FOld); }

private:
    QTabBar *FTabBar;
    bool FOld;
};

// The names of the program's own sessions and windows are shown in the chosen language; they stay
// the names the program finds them by. Other names (file names) are shown as they are.
const char *const kKnownNames[] = {
    QT_TRANSLATE_NOOP("TWinSessions", "Principal"),
    QT_TRANSLATE_NOOP("TWinSessions", "Sessão Principal"),
    QT_TRANSLATE_NOOP("TWinSessions", "Apresentação"),
    QT_TRANSLATE_NOOP("TWinSessions", "Tela de Boas Vindas"),
    QT_TRANSLATE_NOOP("TWinSessions", "Projetos"),
    QT_TRANSLATE_NOOP("TWinSessions", "Projetos de marcas"),
    QT_TRANSLATE_NOOP("TWinSessions", "Painel de Controle"),
    QT_TRANSLATE_NOOP("TWinSessions", "Sessão de configuração"),
    QT_TRANSLATE_NOOP("TWinSessions", "Alertas"),
    QT_TRANSLATE_NOOP("TWinSessions", "Configuração de alertas"),
    QT_TRANSLATE_NOOP("TWinSessions", "Crash"),
    QT_TRANSLATE_NOOP("TWinSessions", "Configuração de Crash"),
    QT_TRANSLATE_NOOP("TWinSessions", "Conexão"),
    QT_TRANSLATE_NOOP("TWinSessions", "Configuração Conexão"),
};

} // namespace

// translate() hands back its source text when the context has no entry, which is how file names
// pass through unchanged. The table above only lets the translation tools collect the literals, so
// a new built-in name has to be added there too.
QString SessionText(const QString &aText)
{
    Q_UNUSED(kKnownNames);
    return aText.isEmpty() ? aText : QCoreApplication::translate("TWinSessions", aText.toUtf8().constData());
}

// ---------------------------------------------------------------------------------------------
// TWinButton

TWinButton::TWinButton(TWinSessionManager *aManager, QToolBar *aToolBar, QMenu *aMenu, int aIndex)
    : QObject(nullptr), FManager(aManager), FToolBar(aToolBar), FMenu(aMenu), FIndex(aIndex)
{
}

// The toolbar and the menu drop their actions before these are deleted. Once the button has gone
// with its action, its guarded pointer is null and the second delete does nothing; that delete
// matters when no action was made. The window is closed here, not deleted.
TWinButton::~TWinButton()
{
    if (FButtonAction) {
        if (FToolBar)
            FToolBar->removeAction(FButtonAction);
        delete FButtonAction.data(); // deletes FButton with it
    }
    delete FButton.data();
    if (FMenuItem) {
        if (FMenu)
            FMenu->removeAction(FMenuItem);
        delete FMenuItem.data();
    }
    if (FWinControl)
        Guarded([&] { FWinControl->close(); });
}

// Builds the toolbar button and, when a menu was given, a matching menu item that runs the same
// ButtonClick. The toolbar must exist, the menu may be null. FName starts equal to the caption and
// is what ShowWindow searches for, so it stays untranslated.
void TWinButton::Add(const QString &aCaption, const QString &aHint, const QString &aTagIndex)
{
    FName = aCaption;
    FCaption = aCaption;
    FHint = aHint;
    FMenuCaption = aCaption;
    FMenuHint = aHint;
    FButton = new QToolButton;
    FButton->setObjectName(QStringLiteral("btnWindow_") + aTagIndex);
    FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FButton->setMinimumSize(100, 21);
    FButton->setCheckable(false);
    FButtonAction = FToolBar->addWidget(FButton);
    connect(FButton, &QToolButton::clicked, this, &TWinButton::ButtonClick);
    FTagIndex = aTagIndex;
    if (FMenu) {
        FMenuItem = new QAction(FMenu);
        FMenu->addAction(FMenuItem);
        connect(FMenuItem, &QAction::triggered, this, &TWinButton::ButtonClick);
    }
    // The widgets get their texts here, so both must already exist. No window is assigned yet at
    // this point, so the Show below only sets visibility and state.
    Retranslate();
    Show(true, true);
}

// Texts are derived again from the stored untranslated strings, not from what the widgets display,
// so this can run after each language change.
void TWinButton::Retranslate()
{
    if (FButton) {
        FButton->setText(SessionText(FCaption));
        FButton->setToolTip(SessionText(FHint));
        FButton->setAccessibleName(FButton->text());
    }
    if (FMenuItem) {
        FMenuItem->setText(SessionText(FMenuCaption));
        FMenuItem->setToolTip(SessionText(FMenuHint));
    }
}

// The two flags are independent: aShow governs the button and menu item, aWindowShow the window.
// Show(true, false) therefore leaves a visible button over a hidden window. It also clears
// FRemoved, so a caller that wants a button to stay removed must skip it, as ShowButtons does, or
// set the mark again afterwards, as ButtonRemove does.
void TWinButton::Show(bool aShow, bool aWindowShow)
{
    if (FButtonAction)
        FButtonAction->setVisible(aShow);
    if (FMenuItem)
        FMenuItem->setVisible(aShow);
    FRemoved = false;
    if (aWindowShow) {
        FWinState = winMaximized;
        if (FWinControl)
            Guarded([&] {
                FWinControl->show();
                FWinControl->raise();
            });
    } else {
        Minimize();
    }
}

// The window is hidden rather than iconified, and the button stays where it is so that the next
// click can restore it.
void TWinButton::Minimize()
{
    if (FWinControl)
        Guarded([&] { FWinControl->hide(); });
    FWinState = winMinimized;
}

// From any state but winMaximized the window is shown and raised and becomes winMaximized; from
// winMaximized it is only raised and becomes winFront. ButtonClick treats both results as open.
void TWinButton::Restore()
{
    if (FWinState != winMaximized) {
        if (FWinControl)
            Guarded([&] {
                FWinControl->show();
                FWinControl->raise();
            });
        FWinState = winMaximized;
    } else {
        if (FWinControl)
            Guarded([&] { FWinControl->raise(); });
        FWinState = winFront;
    }
}

// Unlike CloseThis, this clears the removed mark, so a later ShowButtons(true, ...) brings the
// button back.
void TWinButton::Hide()
{
    if (FButtonAction)
        FButtonAction->setVisible(false);
    if (FWinControl)
        Guarded([&] { FWinControl->hide(); });
    FWinState = winHided;
    FRemoved = false;
}

// The object stays in the session's list, marked as removed, so the positions and tags of the
// other buttons do not shift. ShowButtons passes over it from then on.
void TWinButton::CloseThis()
{
    if (!FCanClose)
        return;
    if (FButtonAction)
        FButtonAction->setVisible(false);
    if (FMenuItem)
        FMenuItem->setVisible(false);
    FWinState = winClosed;
    FRemoved = true;
    if (FWinControl)
        Guarded([&] {
            FWinControl->hide();
            FWinControl->close();
        });
}

// An empty hint keeps the old one. FName is not touched here; ButtonChangeCaption updates it
// separately.
void TWinButton::ChangeCaption(const QString &aNewCaption, const QString &aNewHint)
{
    FCaption = aNewCaption;
    if (!aNewHint.isEmpty())
        FHint = aNewHint;
    Retranslate();
}

// Finds the window's own close button by object name: a button containing "btnCloseForm" somewhere
// inside a child containing "FrameTop". The first match is connected and the search ends, so
// renaming either object in a window cuts its close button off from CloseButtonClick.
void TWinButton::AssignControl(QWidget *aWinControl)
{
    FWinControl = aWinControl;
    if (!aWinControl)
        return;
    const auto children = aWinControl->findChildren<QWidget *>();
    for (QWidget *frame : children) {
        if (!frame->objectName().contains(QStringLiteral("FrameTop")))
            continue;
        const auto buttons = frame->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (button->objectName().contains(QStringLiteral("btnCloseForm"))) {
                connect(button, &QAbstractButton::clicked, this, &TWinButton::CloseButtonClick);
                return;
            }
        }
    }
}

// Toggles the window. The other windows are minimized first, but this button is skipped by its
// tag, so the state tested below is still its own. Example: clicking "2.1" while it is
// winMinimized restores it and reports index 1, which the session keeps as its last opened window.
void TWinButton::ButtonClick()
{
    FManager->MinimizeOthers(FTagIndex);
    switch (FWinState) {
    case winMaximized:
    case winFront:
        Minimize();
        break;
    case winMinimized:
    case winHided:
        Restore();
        if (FOnButtonOpen)
            FOnButtonOpen(FIndex);
        break;
    case winClosed:
        break;
    }
}

// A window that may not be closed is minimized instead. One that is not a TfrmBasic, is already
// gone, or reports aOK closes without a question; otherwise the user must confirm, and a refusal
// leaves everything as it was.
void TWinButton::CloseButtonClick()
{
    if (!FCanClose) {
        Minimize();
        return;
    }
    auto *basic = qobject_cast<TfrmBasic *>(FWinControl.data());
    if (!basic || basic->iBasicFrmStatus() == aOK) {
        CloseThis();
        return;
    }
    if (TDialogService::Instance().Ask(FWinControl, tr("Confirmação"),
                                       tr("Esta janela ainda não foi salva. Fechar assim mesmo?")))
        CloseThis();
}

// ---------------------------------------------------------------------------------------------
// TWinSession

TWinSession::TWinSession(TWinSessionManager *aManager, QTabBar *aTabBar, QToolBar *aToolBar, QMenu *aMenu,
                         int aTagIndex, QMenu *aDropDownHiden, QMenu *aWinOpened)
    : QObject(aManager), FManager(aManager), FTabBar(aTabBar), FToolBar(aToolBar), FMenu(aMenu),
      FTagIndex(aTagIndex), FDropDownHiden(aDropDownHiden), FWinOpened(aWinOpened)
{
    // ssEmpty and ssContent are kept as opposites: wherever one is included, the other is
    // excluded.
    Include(ssEmpty);
    Exclude(ssContent);
}

// The buttons are created without a QObject parent, so the session has to delete them, and
// deleting each one also closes its window.
TWinSession::~TWinSession()
{
    qDeleteAll(FSessionButtons);
    FSessionButtons.clear();
    if (FMenuItem) {
        if (FDropDownHiden)
            FDropDownHiden->removeAction(FMenuItem);
        delete FMenuItem.data();
    }
}

// Tabs can be dragged, so a stored position would go stale. The tab is found by the tag in its
// data: if the tab with tag 3 is moved from position 2 to 0, this returns 0. The result is -1
// while the session has no tab.
int TWinSession::iTabIndex() const
{
    if (!FHasTab || !FTabBar)
        return -1;
    for (int i = 0; i < FTabBar->count(); ++i)
        if (FTabBar->tabData(i).toInt() == FTagIndex)
            return i;
    return -1;
}

// Creates the tab once. A repeated call just makes the existing tab visible and ignores the other
// arguments, which TabClosed relies on. Signals are blocked because the first tab added to an
// empty bar becomes current at once, before its tag is set.
void TWinSession::Add(const QString &aName, const QString &aHint, int aImageIndex, int aStatus, int aSIndex)
{
    TQuietTabs quiet(FTabBar);
    if (FHasTab) {
        FTabBar->setTabVisible(iTabIndex(), true);
        return;
    }
    FSIndex = aSIndex;
    FName = aName;
    FHint = aHint;
    FImageIndex = aImageIndex;
    FStatus = 0;
    Q_UNUSED(aStatus);
    const int index = FTabBar->addTab(SessionText(aName));
    FHasTab = true;
    FTabBar->setTabToolTip(index, SessionText(aHint));
    // This tag is the link between tab and session; iTabIndex and SessionOfTab both search by it.
    FTabBar->setTabData(index, FTagIndex);
    FTabBar->setTabVisible(index, false);
    Include(ssEmpty);
    Exclude(ssContent);
    // The entry that brings a closed session back. It stays invisible until TabClosed hides the
    // session.
    if (!FMenuItem && FDropDownHiden) {
        FMenuItem = new QAction(SessionText(aName), FDropDownHiden);
        FMenuItem->setToolTip(SessionText(aHint));
        FMenuItem->setVisible(false);
        FDropDownHiden->addAction(FMenuItem);
        connect(FMenuItem, &QAction::triggered, this, &TWinSession::HiddenMenuClick);
    }
}

// Changing a tab's visibility can move the current tab, so signals are blocked for that step. The
// inner scope ends the block before Select, which needs currentChanged to reach TabSelected.
// Hiding does not touch the state flags; CloseAll sets them itself.
void TWinSession::Show(bool aShow)
{
    {
        TQuietTabs quiet(FTabBar);
        FTabBar->setTabVisible(iTabIndex(), aShow);
    }
    if (!aShow) {
        ShowButtons(false, false);
        return;
    }
    Include(ssShowing);
    Exclude(ssHided);
    Exclude(ssClosed);
    Select();
}

// SelectTab runs TabSelected, which hides the other sessions' buttons and windows. ShowButtons
// then shows all of this session's windows that are not removed, in list order, so the last one is
// raised last.
void TWinSession::Select()
{
    FManager->SelectTab(iTabIndex());
    ShowButtons(true, true);
}

// Removed buttons are skipped because Show would clear their mark. The state flags change only
// when showing.
void TWinSession::ShowButtons(bool aShow, bool aWindowShow)
{
    for (TWinButton *button : std::as_const(FSessionButtons))
        if (!button->Removed())
            button->Show(aShow, aWindowShow);
    if (aShow) {
        Include(ssShowing);
        Exclude(ssHided);
        Exclude(ssClosed);
    }
}

// Matches the name exactly, with case, whereas HasButton and ShowButtonByCaption compare the
// caption.
void TWinSession::ShowWindow(const QString &aName)
{
    for (TWinButton *button : std::as_const(FSessionButtons))
        if (button->iName() == aName)
            button->Show(true, true);
}

// Show(true) raises the windows in list order, so the last opened one is raised again afterwards
// to end up in front. The range check covers a list that was emptied while FLastOpened kept its
// old value.
void TWinSession::HiddenMenuClick()
{
    Show(true);
    if (FSBCount > 0 && FLastOpened >= 0 && FLastOpened < FSessionButtons.size())
        ShowWindow(FSessionButtons.at(FLastOpened)->iName());
    if (FMenuItem)
        FMenuItem->setVisible(false);
}

bool TWinSession::HasButton(const QString &aCaption) const
{
    for (TWinButton *button : FSessionButtons)
        if (button->iCaption() == aCaption)
            return true;
    return false;
}

void TWinSession::ShowButtonByCaption(const QString &aCaption)
{
    for (TWinButton *button : std::as_const(FSessionButtons))
        if (button->iCaption() == aCaption) {
            button->Show(true, true);
            return;
        }
}

// The caption is the key within a session: adding one that exists shows the present window and
// ignores the remaining arguments. A new button takes the next list position, so the fourth button
// of the session with tag 2 gets index 3 and tag "2.3".
void TWinSession::ButtonAdd(const QString &aName, const QString &aHint, QWidget *aWinControl, QMenu *aMenu,
                            bool aCanClose, bool aMinimized)
{
    if (HasButton(aName)) {
        ShowButtonByCaption(aName);
        return;
    }
    const int index = FSessionButtons.size();
    FSBCount = index + 1;
    FSBIndex = index;
    auto *button = new TWinButton(FManager, FToolBar, aMenu, index);
    FSessionButtons.append(button);
    const QString tag = QString::number(FTagIndex) + u'.' + QString::number(index);
    button->Add(aName, aHint, tag);
    button->AssignControl(aWinControl);
    // Shown a second time because the call inside Add ran before a window was assigned.
    button->Show(true, true);
    button->setiCanClose(aCanClose);
    // Capturing this is sound because the session owns the button and deletes it in its own
    // destructor.
    button->setiDoOnButtonOpen([this](int aIndex) { FLastOpened = aIndex; });
    FLastOpened = index;
    // Must follow Show, which would otherwise open the window again and reset the state to
    // winMaximized.
    if (aMinimized)
        button->Minimize();
    Include(ssContent);
    Exclude(ssEmpty);
}

// Retires buttons whose window no longer exists but keeps them in the list, so indexes stay valid.
// The session counts as empty once all are removed: with two of three removed it still has
// content. An empty list also counts as empty.
void TWinSession::ButtonRemove()
{
    int removed = 0;
    for (TWinButton *button : std::as_const(FSessionButtons)) {
        if (!button->iForm()) {
            button->Show(false, true);
            // Set after Show, which clears the mark.
            button->SetRemoved(true);
        }
        if (button->Removed())
            ++removed;
    }
    if (removed == FSessionButtons.size()) {
        Include(ssEmpty);
        Exclude(ssContent);
    }
}

// The old caption is compared without case and only the first match is renamed. Name and caption
// change together so that ShowWindow still finds the window.
void TWinSession::ButtonChangeCaption(const QString &aOldCaption, const QString &aNewCaption, const QString &aNewHint)
{
    for (TWinButton *button : std::as_const(FSessionButtons)) {
        if (button->iCaption().compare(aOldCaption, Qt::CaseInsensitive) == 0) {
            button->ChangeCaption(aNewCaption, aNewHint);
            button->setiName(aNewCaption);
            return;
        }
    }
}

// acClose deletes the buttons and thereby closes their windows; any other action hides them, so
// the session can return with its windows. The flags are set last because Show(false) leaves them
// alone.
void TWinSession::CloseAll(TCloseAction aAction)
{
    FAction = aAction;
    if (aAction == acClose) {
        qDeleteAll(FSessionButtons);
        FSessionButtons.clear();
        FSBCount = 0;
        FSBIndex = 0;
        Include(ssEmpty);
        Exclude(ssContent);
    } else {
        for (TWinButton *button : std::as_const(FSessionButtons))
            button->Hide();
    }
    Show(false);
    Include(ssHided);
    Exclude(ssShowing);
}

void TWinSession::Retranslate()
{
    const int index = iTabIndex();
    if (index >= 0) {
        FTabBar->setTabText(index, SessionText(FName));
        FTabBar->setTabToolTip(index, SessionText(FHint));
    }
    if (FMenuItem) {
        FMenuItem->setText(SessionText(FName));
        FMenuItem->setToolTip(SessionText(FHint));
    }
    for (TWinButton *button : std::as_const(FSessionButtons))
        button->Retranslate();
}

void TWinSession::SetModified(bool aStatus)
{
    Q_UNUSED(aStatus);
    const int index = iTabIndex();
    if (index >= 0)
        FTabBar->setTabTextColor(index, QColor(0xb0, 0x30, 0x20));
}

void TWinSession::Enable(bool aEnable)
{
    const int index = iTabIndex();
    if (index >= 0)
        FTabBar->setTabEnabled(index, aEnable);
}

// ---------------------------------------------------------------------------------------------
// TWinSessionManager

TWinSessionManager::TWinSessionManager(QTabBar *aTabBar, QToolBar *aToolBar, QMenu *aDropDownHiden, QMenu *aWinOpened,
                                       QObject *aParent)
    : QObject(aParent), FTabBar(aTabBar), FToolBar(aToolBar), FDropDownHiden(aDropDownHiden), FWinOpened(aWinOpened)
{
    // Since tabs can be moved, a tab index never identifies a session by itself; use SessionOfTab.
    // The close button on a tab only emits a request, and TabClosed decides what happens.
    FTabBar->setMovable(true);
    FTabBar->setTabsClosable(true);
    FTabBar->setUsesScrollButtons(true);
    FTabBar->setExpanding(false);
    connect(FTabBar, &QTabBar::tabCloseRequested, this, &TWinSessionManager::TabClosed);
    connect(FTabBar, &QTabBar::currentChanged, this, &TWinSessionManager::TabSelected);
}

// Signals are disconnected first so that no tab change can reach TabSelected while the sessions
// are being deleted.
TWinSessionManager::~TWinSessionManager()
{
    if (FTabBar)
        FTabBar->disconnect(this);
    qDeleteAll(FSessions);
    FSessions.clear();
}

void TWinSessionManager::Retranslate()
{
    for (TWinSession *session : std::as_const(FSessions))
        session->Retranslate();
}

void TWinSessionManager::HideAllButtons()
{
    for (TWinSession *session : std::as_const(FSessions))
        session->ShowButtons(false, false);
}

// A name already in use, compared without case, shows that session again; the lookup has left it
// in FSession.
void TWinSessionManager::SessionAdd(const QString &aName, const QString &aHint, int aImageIndex)
{
    if (FindSessionByName(aName) >= 1) {
        HideAllButtons();
        FSession->Show(true);
        return;
    }
    HideAllButtons();
    ++FTagIndex;
    auto *session = new TWinSession(this, FTabBar, FToolBar, FWinOpened, FTagIndex, FDropDownHiden, FWinOpened);
    // The session must be in the list before Show, because TabSelected finds it there through the
    // tab's tag.
    FSessions.append(session);
    FSCount = FSessions.size();
    FSIndex = FSCount - 1;
    session->Add(aName, aHint, aImageIndex, 0, 0);
    // Replaces the 0 passed to Add, and has to come before Show: selecting the tab copies this
    // index to FAnterior. The third session gets index 2.
    session->setiSIndex(FSIndex);
    FSession = session;
    session->Show(true);
}

// Besides returning the tag, a match makes that session the current FSession, and several callers
// use it only for this. Without a match it returns -1 and leaves FSession as it was.
int TWinSessionManager::FindSessionByName(const QString &aName)
{
    for (TWinSession *session : std::as_const(FSessions)) {
        if (session->SessionName().compare(aName, Qt::CaseInsensitive) == 0) {
            FSession = session;
            return session->SessionTagIndex();
        }
    }
    return -1;
}

// True when aName is the last session not hidden. With three sessions and the other two hidden, 2
// + 1 equals 3; a lone session gives 0 + 1 = 1. This assumes aName is in the list.
bool TWinSessionManager::OthersClosed(const QString &aName) const
{
    int hidden = 0;
    for (TWinSession *session : FSessions)
        if (session->SessionName().compare(aName, Qt::CaseInsensitive) != 0 && (session->iStates() & ssHided))
            ++hidden;
    return hidden + 1 == FSessions.size();
}

// aID is the button's position in the session's list; out of range gives an empty string.
QString TWinSessionManager::FindButtonByID(const QString &aSession, int aID)
{
    FindSessionByName(aSession);
    if (!FSession || aID < 0 || aID >= FSession->FSessionButtons.size())
        return QString();
    TWinButton *button = FSession->FSessionButtons.at(aID);
    return button->iCaption();
}

void TWinSessionManager::ButtonShow(const QString &aSession, const QString &aButtonCaption)
{
    FindSessionByName(aSession);
    if (FSession)
        FSession->ShowWindow(aButtonCaption);
}

void TWinSessionManager::SessionShowButtons(const QString &aSession, bool aShow)
{
    FindSessionByName(aSession);
    if (FSession)
        FSession->ShowButtons(aShow, true);
}

void TWinSessionManager::ButtonRemove(const QString &aSession)
{
    FindSessionByName(aSession);
    if (FSession)
        FSession->ButtonRemove();
}

// Covers all sessions, not just the current one. Tags are unique across them because each starts
// with its session's tag.
void TWinSessionManager::MinimizeOthers(const QString &aTag)
{
    for (TWinSession *session : std::as_const(FSessions))
        for (TWinButton *button : session->FSessionButtons)
            if (button->iTagIndex() != aTag)
                button->Minimize();
}

TWinSession *TWinSessionManager::SessionOfTab(int aIndex) const
{
    if (aIndex < 0 || aIndex >= FTabBar->count())
        return nullptr;
    const int tag = FTabBar->tabData(aIndex).toInt();
    for (TWinSession *session : FSessions)
        if (session->SessionTagIndex() == tag)
            return session;
    return nullptr;
}

// setCurrentIndex emits nothing when the index is already current, so TabSelected is called
// directly then. A negative index, from a session without a tab, is ignored.
void TWinSessionManager::SelectTab(int aIndex)
{
    if (aIndex < 0)
        return;
    if (FTabBar->currentIndex() == aIndex)
        TabSelected(aIndex);
    else
        FTabBar->setCurrentIndex(aIndex); // raises currentChanged, which runs TabSelected
}

// Switches the bar to the tab's session: everything is hidden, the session's buttons return with
// their windows minimized, and then just the last opened window is shown. Hidden tabs are ignored.
void TWinSessionManager::TabSelected(int aIndex)
{
    TWinSession *session = SessionOfTab(aIndex);
    if (!session || !FTabBar->isTabVisible(aIndex))
        return;
    try {
        HideAllButtons();
        FindSessionByName(session->SessionName());
        FSession = session;
        session->ShowButtons(true, false);
        if (session->ButtonCount() > 0 && session->iLastOpened() < session->FSessionButtons.size())
            session->ShowWindow(session->FSessionButtons.at(session->iLastOpened())->iName());
        // SelectNeighbour starts from this index after the tab is closed.
        FAnterior = session->iSIndex();
    } catch (...) {
    }
}

// Closing hides the session and offers it in the hidden sessions menu. The last session still
// visible cannot be closed, so the bar never loses its final tab this way.
void TWinSessionManager::TabClosed(int aIndex)
{
    TWinSession *session = SessionOfTab(aIndex);
    if (!session)
        return;
    FindSessionByName(session->SessionName());
    FSession = session;
    if (OthersClosed(session->SessionName()))
        return;
    // The tab is selected before it closes, so the neighbour is taken from it.
    SelectTab(aIndex);
    session->setiAction(acHide);
    session->Add(session->SessionName(), session->SessionHint(), session->SessionImageIndex(), 0, session->iSIndex());
    if (FSessions.size() == 1) {
        session->Show(true);
        return;
    }
    // acHide keeps the buttons and windows alive, so HiddenMenuClick can bring them back.
    session->CloseAll(acHide);
    session->ShowButtons(false, false);
    if (session->iHiddenMenuItem())
        session->iHiddenMenuItem()->setVisible(true);
    session->Include(ssHided);
    session->Exclude(ssShowing);
    // Runs after ssHided is set, so that the search for a neighbour passes over the session just
    // closed.
    SelectNeighbour();
}

// Works on list positions, which follow creation order and not the order of the tabs. Normally the
// previous session is taken: with four sessions, closing index 2 gives 1 and closing 3 gives 2,
// while closing 0 gives 1.
void TWinSessionManager::SelectNeighbour()
{
    const int count = FSessions.size();
    if (count == 0)
        return;
    int next = qMax(FAnterior - 1, 0);
    if (next >= count - 1)
        next = count - 2;
    if (FAnterior == 0)
        next = 1;
    if (FAnterior == count - 1)
        next = count - 2;
    // With a single session the steps above yield -1, which this brings back to 0.
    next = qBound(0, next, count - 1);
    // A neighbour that is itself hidden would show windows without a tab: take the nearest
    // visible session instead.
    if (FSessions.at(next)->iStates() & ssHided) {
        // Searches outwards from next, lower index first. With four sessions and next = 1 hidden,
        // it tries 0, 2 and then 3. If all are hidden, the selection stays unchanged.
        int found = -1;
        for (int distance = 1; distance < count && found < 0; ++distance) {
            for (int candidate : {next - distance, next + distance})
                if (found < 0 && candidate >= 0 && candidate < count && !(FSessions.at(candidate)->iStates() & ssHided))
                    found = candidate;
        }
        if (found < 0)
            return;
        next = found;
    }
    FSession = FSessions.at(next);
    // iTabIndex turns the list position into the tab's present place on the bar.
    SelectTab(FSession->iTabIndex());
}
