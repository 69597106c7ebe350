#include "uQuorvelApp.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "common/Util.h"
#include "common/uDialogService.h"
#include "common/uException.h"
#include "platform/uDesktopShell.h"
#include "platform/uProgramUpdate.h"
#include "platform/uInstanceMessenger.h"
#include "platform/uSingleInstance.h"
#include "platform/uTermSignals.h"
#include "platform/uVideoSurface.h"
#include "ufrmPrincipalQuorvel.h"
#include "uShellRegistry.h"
#include "uShellTrace.h"

namespace {

// The widget that now has the keyboard focus, traced by its name, with a button's text or a tab
// bar's current tab ("focus: pgcUtilities tab \"Login\""; a change of tab while the bar has the
// focus is traced too), so that a test that drives the program with keys knows where it stands.
void TraceFocus(QWidget *aNow)
{
    if (!aNow)
        return;
    QString what = aNow->objectName();
    if (auto *bar = qobject_cast<QTabBar *>(aNow)) {
        if (auto *tabs = qobject_cast<QTabWidget *>(bar->parentWidget()); tabs && !tabs->objectName().isEmpty())
            what = tabs->objectName();
        what += QStringLiteral(" tab \"") + bar->tabText(bar->currentIndex()) + u'"';
        if (!bar->property("quorvelFocusTraced").toBool()) {
            bar->setProperty("quorvelFocusTraced", true);
            QObject::connect(bar, &QTabBar::currentChanged, bar, [bar] {
                if (bar->hasFocus())
                    TraceFocus(bar);
            });
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(aNow)) {
        what += QStringLiteral(" \"") + button->text() + u'"';
    }
    if (what.isEmpty())
        what = QString::fromLatin1(aNow->metaObject()->className());
    ShellTrace(QStringLiteral("focus: ") + what);
}


// With QUORVEL_DIALOGS=stderr every message goes to standard error and every question is answered
// No, so the program can run unattended (tests, scripted runs).
class TStderrDialogs : public TDialogService
{
public:
    void Message(QWidget *, const QString &aCaption, const QString &aText, TIcon aIcon) override
    {
        static const char *const kIcons[] = {"information", "warning", "error", "none"};
        Write(QStringLiteral("message [%1] %2: %3").arg(QString::fromLatin1(kIcons[aIcon]), aCaption, aText));
    }
    bool Ask(QWidget *, const QString &aCaption, const QString &aText) override
    {
        Write(QStringLiteral("question %1: %2 -> No").arg(aCaption, aText));
        return false;
    }
    QString OpenFileName(QWidget *, const QString &aCaption, const QString &, const QString &) override
    {
        Write(QStringLiteral("file picker %1 -> cancelled").arg(aCaption));
        return QString();
    }
    QString ExistingFolder(QWidget *, const QString &aCaption, const QString &) override
    {
        Write(QStringLiteral("folder picker %1 -> cancelled").arg(aCaption));
        return QString();
    }
    int Choose(QWidget *, const QString &aCaption, const QString &aText, const QStringList &aButtons) override
    {
        Write(QStringLiteral("choice %1: %2 [%3] -> none").arg(aCaption, aText, aButtons.join(QStringLiteral(", "))));
        return -1;
    }
    bool ShowsWindows() const override { return false; }

private:
    static void Write(const QString &aText)
    {
        const QByteArray line = "quorvel: " + aText.toUtf8() + '\n';
        std::fwrite(line.constData(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
};

// The first match wins. "--app-folder=/tmp/q" gives "/tmp/q", as the prefix is 13 characters long.
// A final "--app-folder" without a value is passed over and the environment variable decides,
// while "--app-folder=" returns an empty string at once and leads to the default folder.
QString AppFolderArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--app-folder") && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (arg.startsWith(QStringLiteral("--app-folder=")))
            return arg.mid(13);
    }
    return qEnvironmentVariable("QUORVEL_APP_FOLDER");
}

void InstallDialogs()
{
    InstallDesktopServices();
    if (qEnvironmentVariable("QUORVEL_DIALOGS") == QStringLiteral("stderr")) {
        // Static because SetInstance receives its address, which must stay valid after this
        // function returns.
        static TStderrDialogs dialogs;
        TDialogService::SetInstance(&dialogs);
    }
}

} // namespace

TQuorvelApplication::TQuorvelApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TQuorvelApplication::notify(QObject *aReceiver, QEvent *aEvent)
{
    try {
        return QApplication::notify(aReceiver, aEvent);
    } catch (...) {
        const QString sender = aReceiver ? QString::fromLatin1(aReceiver->metaObject()->className()) : QString();
        try {
            ShellTrace(QStringLiteral("unhandled failure in ") + sender + QStringLiteral(": ")
                       + TMyException::MessageFor(std::current_exception()));
            // Still the original exception: the inner try does not change the one being handled. A
            // failure of the logging itself is dropped, since nothing may be thrown out of notify
            // into Qt's event loop.
            MyException().AppException(sender, std::current_exception());
        } catch (...) {
        }
        return false;
    }
}

int RunQuorvel(int argc, char **argv, const QStringList &aFiles)
{
    const bool onXWayland = TVideoSurface::PreferNativeOutputPlatform(argc, argv);
    TQuorvelApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brivo"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    InstallDialogs();
    ShellTrace(QStringLiteral("platform: ") + QGuiApplication::platformName()
               + (onXWayland ? QStringLiteral(" (XWayland in a Wayland session)") : QString())
               + (TVideoSurface::HasNativeOutput() ? QStringLiteral(", video embedded") : QStringLiteral(", no embedded video")));

    WaitForUpdatedProcess(argc, argv);
    TSingleInstance instance(QStringLiteral("QuorvelIniciado"));
    TInstanceMessenger messenger(instance.LockFileName());
    if (!instance.TryLock()) {
        if (instance.HeldElsewhere()) {
            ShellTrace(QStringLiteral("another instance runs"));
            // Files of this start go to the running instance; the message only when that fails.
            if (!aFiles.isEmpty()) {
                QString error;
                if (TInstanceMessenger::Send(instance.LockFileName(), aFiles, 5000, &error)) {
                    ShellTrace(QStringLiteral("files handed to the running instance: %1").arg(aFiles.size()));
                    return 0;
                }
                ShellTrace(QStringLiteral("files not handed over: ") + error);
            }
            TDialogService::Instance().Message(nullptr, QCoreApplication::translate("TfrmPrincipal", "Atenção"),
                                               QCoreApplication::translate("TfrmPrincipal",
                                                                           "Atenção o programa já está aberto."),
                                               TDialogService::diInformation);
            return 0;
        }
        // The lock file cannot be made (no runtime folder): run without the guard.
        ShellTrace(QStringLiteral("single-instance lock unavailable: ") + instance.Error());
    } else if (!messenger.Listen()) {
        ShellTrace(QStringLiteral("files of later starts cannot be received: ") + messenger.Error());
    }

    const QString folder = AppFolderArgument(argc, argv);
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        SetAppFolder(QDir(folder).absolutePath());
    } else {
        SetAppFolder(DefaultAppFolder());
    }
    SetAppTitle(QStringLiteral(QUORVEL_PRODUCT));
    RunPendingUpdateAtStart(argc, argv);

    // A termination signal closes the program through its close sequence; one that arrives while
    // the window is still being built (a dialog of the start-up open) closes it once it exists.
    TTermSignals signalsWatch;
    bool terminate = false;
    QPointer<TfrmPrincipal> built;
    QObject::connect(&signalsWatch, &TTermSignals::Terminate, &app, [&](int aSignal) {
        ShellTrace(QStringLiteral("signal %1: closing").arg(aSignal));
        terminate = true;
        while (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
            if (QApplication::activeModalWidget() == modal)
                break;
        }
        if (built)
            built->close();
    });
    // Files of this start and those that later starts hand over (also while the window is still
    // being built) wait until the window is up.
    QStringList pending = aFiles;
    bool ready = false;
    std::function<void(const QStringList &)> openFiles;
    QObject::connect(&messenger, &TInstanceMessenger::FilesReceived, &app, [&](const QStringList &aList) {
        if (!ready) {
            pending += aList;
            return;
        }
        if (built) {
            built->setWindowState(built->windowState() & ~Qt::WindowMinimized);
            built->raise();
            built->activateWindow();
        }
        openFiles(aList);
    });
    auto *window = new TfrmPrincipalQuorvel;
    built = window;
    // The start-up sequence runs on the finished window; a termination signal that comes while
    // it waits (the crash dialog is modal) closes the dialog and ends the program here.
    window->Start();
    if (terminate) {
        window->close();
        delete window;
        return 0;
    }
    if (ShellTraceOn())
        QObject::connect(&app, &QApplication::focusChanged, &app, [](QWidget *, QWidget *aNow) { TraceFocus(aNow); });
    window->show();
    ShellTrace(QStringLiteral("main window shown"));
    QTimer::singleShot(0, &app, [] { ConfirmUpdatedStart(); });

    // Each file goes to the workspace's hook.
    openFiles = [](const QStringList &aList) {
        for (const QString &file : aList) {
            const QFileInfo info(file);
            if (!info.isAbsolute() || !info.isFile()) {
                ShellTrace(QStringLiteral("open file: not a file: ") + file);
                continue;
            }
            const auto &open = TShellRegistry::Instance().OpenFile;
            ShellTrace(QStringLiteral("open file: ") + file + (open ? QString() : QStringLiteral(" (no workspace)")));
            if (open)
                open(file);
        }
    };
    ready = true;
    if (!pending.isEmpty())
        QTimer::singleShot(0, &app, [&] { openFiles(std::exchange(pending, {})); });
    const int code = app.exec();
    delete window;
    return code;
}
