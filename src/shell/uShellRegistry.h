#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;
class TfrmPrincipal;
class TfrmPrincipalQuorvel;
class TfrmLeftBar1;

// The places where the shell's own windows plug into the main window. Each window area provides
// one registration function (void RegisterXxx(TShellRegistry &)) in its own source file and adds
// it with one line to the list in uShellPlugins.cpp. Until an area exists its steps are skipped.
struct TShellRegistry
{
    // A window created hidden while the main window starts (owned by it) and stopped first when
    // it closes. Lower orders come first: alerts 20, crash configuration 30, connection monitor
    // 40 at start; at shut-down the connection monitor stops with order 10, then alerts 20 and
    // crash configuration 30.
    struct TServiceWindow
    {
        QString Name;       // the window's global reference name, e.g. "frmCrashConfig"
        int StartOrder = 0;
        std::function<QWidget *(TfrmPrincipal *aMain)> Create;
        int StopOrder = 0;
        // Stops timers and closes the window; called only while the window exists.
        std::function<void(QWidget *aWindow)> Stop;
    };

    // A button of the control panel session "Painel de Controle" (after "Alertas", by order).
    struct TControlPanelEntry
    {
        QString Caption;    // "Crash", "Conexão"
        QString Hint;       // "Configuração de Crash", "Configuração Conexão"
        int Order = 0;      // "Alertas" 10, "Crash" 20, "Conexão" 30
        std::function<QWidget *()> Window; // the existing window (nullptr: the row is skipped)
    };

    // A tool window of the side bar opened by name through Docar ("Login", "Registro de usuário",
    // "Recuperação de senha").
    struct TSideBarWindow
    {
        QString Name;
        // Creates the window (owned by aBar, kept in its global reference); aParam as Docar got it.
        std::function<QWidget *(TfrmLeftBar1 *aBar, const QString &aParam)> Create;
        // The window exists already: apply aParam (may be empty). The bar then shows its tab.
        std::function<void(QWidget *aWindow, const QString &aParam)> Existing;
        // The existing window, or nullptr.
        std::function<QWidget *()> Window;
    };

    QList<TServiceWindow> ServiceWindows;
    QList<TControlPanelEntry> ControlPanel;
    QList<TSideBarWindow> SideBar;

    // At start-up, when the last run crashed: creates the crash dialog, gives it the log lines
    // (aLogExists false: it adds the line "Log inexistente." to its design text), sets project,
    // version and title, runs its MostraForm and frees it.
    std::function<void(TfrmPrincipal *aMain, const QStringList &aLogLines, bool aLogExists)> CrashDialog;

    // At the product's start-up: the welcome screen, created, docked into the work area and shown
    // (the main window then adds its button "Apresentação"). Empty: no welcome screen.
    std::function<QWidget *(TfrmPrincipalQuorvel *aMain)> WelcomeWindow;

    // The windows the welcome screen opens that later areas provide; an empty entry means the
    // window is not part of this build.
    // The project workspace "Projetos": creates it (owned by aOwner) / the existing one or null.
    std::function<QWidget *(QWidget *aOwner)> CreateWorkspace;
    std::function<QWidget *()> Workspace;
    // The project-creation tutorial's first window: frees an existing one, creates it anew
    // (owned by aOwner) and returns it unshown.
    std::function<QWidget *(QWidget *aOwner)> CreateTutorial;

    // Run when the user logs out, while LoggedUser still names the user (the workspace saves and
    // closes its project).
    QList<std::function<void()>> BeforeLogout;

    // The registry of the program, filled once on first use from uShellPlugins.cpp.
    static TShellRegistry &Instance();
};
