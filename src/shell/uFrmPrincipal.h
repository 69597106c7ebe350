#pragma once

#include <memory>

#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "common/uProgramState.h"
#include "uFrmPrincipalSessions.h"

class QLabel;
class QMenu;
class QScrollArea;
class QTabBar;
class QToolBar;
class QToolButton;
class TEnterAsTab;
class TfrmLeftBar;
class TfrmSplash;
class TMyIniFile;

// A dock panel of the main window. Auto-hide panels hide when the mouse leaves them and show
// again when it comes near their edge (the main window watches the mouse).
class TDockPanel : public QDockWidget
{
    Q_OBJECT
public:
    TDockPanel(const QString &aCaption, QWidget *aParent);
    bool AutoHide() const { return FAutoHide; }
    void SetAutoHide(bool aAutoHide);
    // Shows an auto-hide panel (it hides itself again when the mouse leaves it).
    void Reveal();

protected:
    void leaveEvent(QEvent *aEvent) override;

private:
    bool FAutoHide = false;
};

// The work area "Área de Trabalho": the background picture with the docked content windows over
// it, every one client-aligned (each fills the whole panel).
class TWorkPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TWorkPanel(QWidget *aParent = nullptr);
    QLabel *IMGBasicBacgroud = nullptr;
    // Docks aWindow into the panel, client-aligned, normal state, shown.
    void Dock(QWidget *aWindow);
    // Loads a picture as the background; false (background unchanged) when it cannot be read.
    bool SetBackgroundPicture(const QString &aFileName);
    QString BackgroundFileName() const { return FBackgroundFile; }
    // The room of the content windows: the whole panel but the strip of the hidden side bar.
    QRect ContentRect() const;

protected:
    void resizeEvent(QResizeEvent *aEvent) override;
    void childEvent(QChildEvent *aEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void Arrange();
    QString FBackgroundFile;
};

// The generic shell window: docking layout, sessions, crash flags, control panel. The product
// window TfrmPrincipalQuorvel derives from it.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT
public:
    // Builds the window only; the owner runs the start-up sequence (Start()) once it is made, so
    // nothing modal runs inside construction.
    explicit TfrmPrincipal(QWidget *aParent = nullptr);
    ~TfrmPrincipal() override;

    // Sessions (forwarded to the session manager).
    void AddSession(const QString &aSession, const QString &aHint, int aImageIndex);
    void AddSessionButton(const QString &aSession, const QString &aCaption, const QString &aHint, QWidget *aWinControl,
                          QMenu *aMenu, bool aCanClose, bool aMinimized);
    void ChangeButtonCaption(const QString &aSession, const QString &aOldCaption, const QString &aNewCaption,
                             const QString &aNewHint);
    // Also shows the logged-in user in the window's title and tells the windows that show it.
    virtual void setLogado(bool aLogado);
    void SetCrash(bool aCrashed);
    // Opens the session "Painel de Controle" with the configuration windows that exist.
    virtual void dockControlPanel();
    // Docks a content window into the work area: client-aligned, normal state, shown.
    void DockIntoWorks(QWidget *aWindow);

    // "Can" from start-up; the connection monitor sets "Wait" when a test thread existed.
    QString iCanClose() const { return FCanClose; }
    void setiCanClose(const QString &aValue) { FCanClose = aValue; }
    bool iCrashDetected() const { return FCrashDetected; }
    // The close sequence ran (so a second close does nothing).
    bool iClosed() const { return FClosed; }

    TWinSessionManager *SessionManager() const { return FSessionManager.get(); }
    TfrmLeftBar *LeftBar() const { return FLeftBar; }
    QWidget *ServiceWindow(const QString &aName) const;

    // Docking site and its panels.
    TWorkPanel *DockPanelWorks = nullptr;
    TDockPanel *DockPanelUtils = nullptr;
    TDockPanel *DockPanelMenu = nullptr;
    TDockPanel *DockWinControl = nullptr;
    QTabBar *SessionBar = nullptr;
    QToolBar *ButtonBar = nullptr;
    QScrollArea *ButtonScroller = nullptr;
    QToolButton *btnOpenedWindows = nullptr; // "Janelas Abertas"
    QToolButton *btnHidenSessions = nullptr; // "Sessões escondidas"
    QMenu *popupOpenedWindows = nullptr;
    QMenu *popupHidenSessions = nullptr;
    TEnterAsTab *enterAsTab1 = nullptr;

    // Runs the start-up sequence once: splash, service windows, crash detection (which may show
    // the modal crash dialog), start-up alert and log entry.
    virtual void Start();
    // Runs the close sequence once (also on SIGTERM through close()).
    virtual void CloseSequence();

signals:
    void LogadoChanged(bool aLogado);

protected:
    void closeEvent(QCloseEvent *aEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;
    virtual void RetranslateUi();
    // Reveals an auto-hide side panel when the mouse comes near its edge.
    void CheckPanelReveal(const QPoint &aGlobalPos);

    std::unique_ptr<TMyIniFile> FIniCrash;
    std::unique_ptr<TWinSessionManager> FSessionManager;
    TfrmLeftBar *FLeftBar = nullptr;
    QString FCanClose = QStringLiteral("Can");
    QPointer<TfrmSplash> FSplash;

private:
    void BuildLayout();
    void CreateServiceWindows();
    void CrashDetection();
    QList<QPair<QString, QPointer<QWidget>>> FServiceWindows;
    bool FStarted = false;
    bool FClosed = false;
    bool FCrashDetected = false;
};

// The main window of the program (nullptr before it exists and after it is destroyed).
extern QPointer<TfrmPrincipal> frmPrincipal;
