#include "platform/uVideoSurface.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

TVideoSurface::TVideoSurface(QWidget *aParent)
    : QWidget(aParent)
{
    setObjectName(QStringLiteral("TVideoSurface"));
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(32, 24);
    if (HasNativeOutput()) {
        // The engine draws into a child of this window; Qt must not paint over it.
        setAttribute(Qt::WA_NativeWindow);
        // Without this, a native child would make its parent widgets native too.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NoSystemBackground);
    }
}

bool TVideoSurface::HasNativeOutput()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool TVideoSurface::PreferNativeOutputPlatform(int aArgc, char **aArgv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (!wayland)
        return false;
    for (int i = 1; i < aArgc; ++i) {
        const QByteArray arg(aArgv[i]);
        if (arg == "--")
            break;
        if (arg == "-platform" || arg == "--platform" || arg.startsWith("-platform=") || arg.startsWith("--platform="))
            return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    return true;
}

quint32 TVideoSurface::NativeWindowId()
{
    // winId() creates the native window if there is none yet, so asking has a side effect.
    return HasNativeOutput() ? quint32(winId()) : 0;
}

void TVideoSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void TVideoSurface::mousePressEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() == Qt::LeftButton) {
        FPressed = true;
        FInDoubleClick = false;
    }
    QWidget::mousePressEvent(aEvent);
}

void TVideoSurface::mouseReleaseEvent(QMouseEvent *aEvent)
{
    if (aEvent->button() == Qt::LeftButton) {
        // Qt keeps sending the mouse to the pressed widget, so a release can lie outside: at
        // 32x24, one at (40, 10) gives no click.
        const bool click = FPressed && !FInDoubleClick && rect().contains(aEvent->position().toPoint());
        FPressed = false;
        FInDoubleClick = false;
        if (click)
            emit Clicked();
    }
    QWidget::mouseReleaseEvent(aEvent);
}

void TVideoSurface::mouseDoubleClickEvent(QMouseEvent *aEvent)
{
    // Not passed on: the base class would treat it as another press.
    if (aEvent->button() == Qt::LeftButton) {
        // A double-click arrives as press, release, double-click, release: Clicked, then
        // DoubleClicked, and the last release emits nothing.
        FPressed = true;
        FInDoubleClick = true;
        emit DoubleClicked();
    }
    aEvent->accept();
}
