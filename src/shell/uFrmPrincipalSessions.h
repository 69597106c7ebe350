#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

class QAction;
class QMenu;
class QTabBar;
class QToolBar;
class QToolButton;

enum TWinState { winMaximized, winMinimized, winHided, winClosed, winFront };
enum TWinAction { winMaximize, winMinimize, winHide };
enum TSessionState { ssShowing = 0x1, ssClosed = 0x2, ssHided = 0x4, ssContent = 0x8, ssEmpty = 0x10 };
using TSessionStates = int; // a set of TSessionState flags
enum TCloseAction { acClose, acHide };
using TButtonOpen = std::function<void(int aIndex)>;

class TWinSessionManager;

// A session or window name as shown in the chosen language.
QString SessionText(const QString &aText);

// One window of a session: a button of the window toolbar plus an entry of "Janelas Abertas".
class TWinButton : public QObject
{
    Q_OBJECT
public:
    TWinButton(TWinSessionManager *aManager, QToolBar *aToolBar, QMenu *aMenu, int aIndex);
    ~TWinButton() override;

    void Add(const QString &aCaption, const QString &aHint, const QString &aTagIndex);
    void Show(bool aShow, bool aWindowShow);
    void Minimize();
    void Restore();
    void Hide();
    void CloseThis();
    void SetRemoved(bool aRemoved) { FRemoved = aRemoved; }
    void ChangeCaption(const QString &aNewCaption, const QString &aNewHint);
    void AssignControl(QWidget *aWinControl);
    void ButtonClick();
    void CloseButtonClick();
    // Shows caption and hint in the chosen language again.
    void Retranslate();
    // The caption the button is found by (the shown text is its translation).
    QString iCaption() const { return FCaption; }

    int ButtonIndex() const { return FIndex; }
    QString iTagIndex() const { return FTagIndex; }
    QToolButton *iButton() const { return FButton; }
    QAction *iMenuItem() const { return FMenuItem; }
    // The tool button is shown in the toolbar (it may still sit in the toolbar's overflow).
    bool iButtonVisible() const { return FButtonAction && FButtonAction->isVisible(); }
    bool Removed() const { return FRemoved; }
    QWidget *iForm() const { return FWinControl; }
    bool iCanClose() const { return FCanClose; }
    void setiCanClose(bool aValue) { FCanClose = aValue; }
    TWinState iWinState() const { return FWinState; }
    QString iName() const { return FName; }
    void setiName(const QString &aName) { FName = aName; }
    void setiDoOnButtonOpen(TButtonOpen aEvent) { FOnButtonOpen = std::move(aEvent); }

private:
    TWinSessionManager *FManager;
    QPointer<QToolBar> FToolBar;
    QPointer<QMenu> FMenu;
    QPointer<QToolButton> FButton;
    QPointer<QAction> FButtonAction; // the toolbar's action holding FButton
    QPointer<QAction> FMenuItem;
    QPointer<QWidget> FWinControl;
    TWinState FWinState = winMaximized;
    TWinAction FWinAction = winMaximize;
    QString FTagIndex;
    bool FRemoved = false;
    bool FCanClose = true;
    QString FName;
    QString FCaption;
    QString FHint;
    QString FMenuCaption; // the "Janelas Abertas" entry keeps its first caption
    QString FMenuHint;
    int FIndex;
    TButtonOpen FOnButtonOpen;
};

// One session: a tab of the session bar, an entry of "Sessões escondidas" and its window buttons.
class TWinSession : public QObject
{
    Q_OBJECT
public:
    TWinSession(TWinSessionManager *aManager, QTabBar *aTabBar, QToolBar *aToolBar, QMenu *aMenu, int aTagIndex,
                QMenu *aDropDownHiden, QMenu *aWinOpened);
    ~TWinSession() override;

    void Add(const QString &aName, const QString &aHint, int aImageIndex, int aStatus, int aSIndex);
    void Show(bool aShow);
    void CloseAll(TCloseAction aAction);
    void ShowButtons(bool aShow, bool aWindowShow);
    void ShowWindow(const QString &aName);
    void SetModified(bool aStatus);
    void Select();
    void Enable(bool aEnable);
    void ButtonAdd(const QString &aName, const QString &aHint, QWidget *aWinControl, QMenu *aMenu, bool aCanClose,
                   bool aMinimized);
    void ButtonRemove();
    void ButtonChangeCaption(const QString &aOldCaption, const QString &aNewCaption, const QString &aNewHint);
    bool HasButton(const QString &aCaption) const;
    void ShowButtonByCaption(const QString &aCaption);
    void Retranslate();
    void HiddenMenuClick();

    QString SessionName() const { return FName; }
    QString SessionHint() const { return FHint; }
    int SessionImageIndex() const { return FImageIndex; }
    int SessionStatus() const { return FStatus; }
    int SessionTagIndex() const { return FTagIndex; }
    TSessionStates iStates() const { return FSessionStates; }
    int iSIndex() const { return FSIndex; }
    void setiSIndex(int aValue) { FSIndex = aValue; }
    int iTabIndex() const; // -1 before the tab exists
    int iLastOpened() const { return FLastOpened; }
    QAction *iHiddenMenuItem() const { return FMenuItem; }
    QList<TWinButton *> Buttons() const { return FSessionButtons; }
    int ButtonCount() const { return FSBCount; }
    TCloseAction iAction() const { return FAction; }
    void setiAction(TCloseAction aAction) { FAction = aAction; }

private:
    void Include(TSessionState aState) { FSessionStates |= aState; }
    void Exclude(TSessionState aState) { FSessionStates &= ~aState; }

    TWinSessionManager *FManager;
    QPointer<QTabBar> FTabBar;
    bool FHasTab = false; // the tab carries the session tag as its data (tabs may be moved)
    QPointer<QToolBar> FToolBar;
    QPointer<QMenu> FMenu;
    QString FName;
    QString FHint;
    int FImageIndex = 1;
    int FStatus = 0;
    int FTagIndex;
    TSessionStates FSessionStates = ssEmpty;
    int FSIndex = 0;
    QPointer<QMenu> FDropDownHiden;
    QPointer<QMenu> FWinOpened;
    QPointer<QAction> FMenuItem;
    QList<TWinButton *> FSessionButtons;
    int FSBCount = 0;
    int FSBIndex = -1;
    TCloseAction FAction = acClose;
    int FLastOpened = 0;
    friend class TWinSessionManager;
};

// The sessions of the bottom window bar ("Controle de Janelas").
class TWinSessionManager : public QObject
{
    Q_OBJECT
public:
    TWinSessionManager(QTabBar *aTabBar, QToolBar *aToolBar, QMenu *aDropDownHiden, QMenu *aWinOpened,
                       QObject *aParent = nullptr);
    ~TWinSessionManager() override;

    void SessionAdd(const QString &aName, const QString &aHint, int aImageIndex);
    int FindSessionByName(const QString &aName);
    bool OthersClosed(const QString &aName) const;
    QString FindButtonByID(const QString &aSession, int aID);
    void ButtonShow(const QString &aSession, const QString &aButtonCaption);
    void SessionShowButtons(const QString &aSession, bool aShow);
    void ButtonRemove(const QString &aSession);
    void MinimizeOthers(const QString &aTag);
    void SelectNeighbour();
    void TabSelected(int aIndex);
    void TabClosed(int aIndex);
    // Makes the tab current and runs TabSelected for it (also when it is current already).
    void SelectTab(int aIndex);
    void Retranslate();

    TWinSession *Session() const { return FSession; }
    QList<TWinSession *> Sessions() const { return FSessions; }
    int SessionCount() const { return FSCount; }
    int iAnterior() const { return FAnterior; }
    QTabBar *TabBar() const { return FTabBar; }

private:
    TWinSession *SessionOfTab(int aIndex) const;
    void HideAllButtons();

    QPointer<QTabBar> FTabBar;
    QPointer<QToolBar> FToolBar;
    QPointer<QMenu> FDropDownHiden;
    QPointer<QMenu> FWinOpened;
    QList<TWinSession *> FSessions;
    int FSCount = 0;
    int FSIndex = -1;
    int FTagIndex = 0;
    TWinSession *FSession = nullptr;
    int FAnterior = 0;
};
