#pragma once

#include <QWidget>

// The widget a player shows its video in. Under X11 it owns a native window that the engine draws
// into; elsewhere (offscreen, tests) it stays an ordinary black widget and the engine renders
// nowhere. Mouse input is the widget's own: the engine's output window ignores the mouse, so
// clicks reach this widget.
class TVideoSurface : public QWidget
{
    Q_OBJECT

public:
    explicit TVideoSurface(QWidget *aParent = nullptr);

    // True when the engine can draw into this widget's native window (platform "xcb").
    static bool HasNativeOutput();
    // Called before the application object exists. In a Wayland session that also offers X11
    // (XWayland: DISPLAY set) the program runs on X11, where the video can be embedded, unless
    // the user chose a platform (QT_QPA_PLATFORM, -platform). Returns true when it chose X11.
    static bool PreferNativeOutputPlatform(int aArgc, char **aArgv);
    // The X11 window id to draw into; 0 when there is no native output.
    quint32 NativeWindowId();

signals:
    // Left button released inside the widget (not the release that ends a double-click).
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent *aEvent) override;
    void mousePressEvent(QMouseEvent *aEvent) override;
    void mouseReleaseEvent(QMouseEvent *aEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *aEvent) override;

private:
    bool FPressed = false;
    bool FInDoubleClick = false;
};
