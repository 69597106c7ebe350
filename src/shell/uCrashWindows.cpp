// Plugs the crash handling and the connection monitor into the main window: both configuration
// windows are created hidden at start (the crash configuration trims the log, the monitor starts
// watching), the crash dialog opens at a start after a crashed run, and both windows are buttons
// of the control panel.
#include <QFileInfo>

#include "common/Util.h"
#include "uFrmPrincipal.h"
#include "uShellRegistry.h"
#include "uShellTrace.h"
#include "ufrmCrashConfig.h"
#include "ufrmCrashSystem.h"
#include "ufrmiNetConnection.h"

void RegisterCrashWindows(TShellRegistry &aRegistry)
{
    TShellRegistry::TServiceWindow crash;
    crash.Name = QStringLiteral("frmCrashConfig");
    crash.StartOrder = 30;
    crash.StopOrder = 30;
    crash.Create = [](TfrmPrincipal *aMain) -> QWidget * {
        frmCrashConfig = new TfrmCrashConfig(aMain);
        frmCrashConfig->hide();
        return frmCrashConfig;
    };
    crash.Stop = [](QWidget *aWindow) { aWindow->close(); };
    aRegistry.ServiceWindows.append(crash);

    TShellRegistry::TServiceWindow monitor;
    monitor.Name = QStringLiteral("frmiNetConnection");
    monitor.StartOrder = 40;
    monitor.StopOrder = 10;
    monitor.Create = [](TfrmPrincipal *aMain) -> QWidget * {
        frmiNetConnection = new TfrmiNetConnection(aMain);
        frmiNetConnection->hide();
        return frmiNetConnection;
    };
    // Waits only for tests still running, at most their connect time-out.
    monitor.Stop = [](QWidget *aWindow) {
        if (auto *window = qobject_cast<TfrmiNetConnection *>(aWindow))
            window->StopMonitor();
        aWindow->close();
    };
    aRegistry.ServiceWindows.append(monitor);

    TShellRegistry::TControlPanelEntry crashEntry;
    crashEntry.Caption = QStringLiteral("Crash");
    crashEntry.Hint = QStringLiteral("Configuração de Crash");
    crashEntry.Order = 20;
    crashEntry.Window = []() -> QWidget * { return frmCrashConfig; };
    aRegistry.ControlPanel.append(crashEntry);

    TShellRegistry::TControlPanelEntry monitorEntry;
    monitorEntry.Caption = QStringLiteral("Conexão");
    monitorEntry.Hint = QStringLiteral("Configuração Conexão");
    monitorEntry.Order = 30;
    monitorEntry.Window = []() -> QWidget * { return frmiNetConnection; };
    aRegistry.ControlPanel.append(monitorEntry);

    aRegistry.CrashDialog = [](TfrmPrincipal *aMain, const QStringList &aLogLines, bool aLogExists) {
        auto *dialog = new TfrmCrashSystem(aMain);
        frmCrashSystem = dialog;
        if (aLogExists)
            dialog->SetLines(aLogLines);
        else
            dialog->AddLine(TfrmCrashSystem::tr("Log inexistente."));
        dialog->set_iProject(AppTitle());
        dialog->set_iVersion(GetVersionValue(QStringLiteral("FileVersion"), VersionTable));
        dialog->set_iTitle(TfrmCrashSystem::tr("Sistema de tratamento de Crash"));
        ShellTrace(QStringLiteral("crash dialog: ") + dialog->Lines().join(QStringLiteral(" | ")));
        dialog->setVisible(true);
        dialog->MostraForm();
        delete dialog;
    };
}
