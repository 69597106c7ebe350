#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// A key combination registered for the whole desktop: Activated comes while any program has the
// focus. On X11 the key is grabbed on the root window (with and without Num Lock and Caps Lock);
// on any other platform, or when the X server refuses the grab, Register answers false.
class TGlobalHotKey : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TGlobalHotKey(QObject *aParent = nullptr);
    ~TGlobalHotKey() override;

    // aKey is a Qt key (Qt::Key_F12), aModifiers Qt modifiers (Ctrl, Alt, Shift, Meta). A key
    // registered before is released first.
    bool Register(int aKey, Qt::KeyboardModifiers aModifiers);
    void Unregister();
    bool IsRegistered() const { return FKeyCode != 0; }

    bool nativeEventFilter(const QByteArray &aEventType, void *aMessage, qintptr *aResult) override;

signals:
    void Activated();

private:
    unsigned FKeyCode = 0;     // X key code, 0 when not registered
    unsigned FModifiers = 0;   // X modifier mask
};
