/*
 * Translates a Qt key with modifiers into an X key code and modifier mask, grabs that pair on the
 * root window and emits Activated when the matching key press passes the application's native
 * event filter. FKeyCode and FModifiers describe the current grab, and Unregister needs the same
 * values to undo it. Register starts with Unregister, so one object holds at most one combination,
 * and a failed Register leaves none.
 */
#include "uGlobalHotKey.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {
xcb_connection_t *Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t *aConnection)
{
    const xcb_setup_t *setup = xcb_get_setup(aConnection);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    return it.data ? it.data->root : 0;
}

// X key symbols of the keys a hot key may use.
xcb_keysym_t KeySymOf(int aKey)
{
    // Function key symbols are consecutive: Qt::Key_F12 lies 11 after Key_F1 and gives 0xffbe + 11
    // = 0xffc9.
    if (aKey >= Qt::Key_F1 && aKey <= Qt::Key_F35)
        return 0xffbe + xcb_keysym_t(aKey - Qt::Key_F1); // XK_F1 ...
    // For digits and letters the key symbol equals the character code; letters use the lower-case
    // one, so Qt::Key_A (0x41) gives 0x61.
    if ((aKey >= Qt::Key_0 && aKey <= Qt::Key_9) || (aKey >= Qt::Key_A && aKey <= Qt::Key_Z))
        return xcb_keysym_t(QChar(aKey).toLower().unicode());
    return 0;
}

constexpr unsigned kNumLock = XCB_MOD_MASK_2;
constexpr unsigned kCapsLock = XCB_MOD_MASK_LOCK;
// X matches a grab's modifiers exactly, so each lock state needs its own grab: Ctrl (4) pressed
// with Num Lock (16) on arrives as 20.
const unsigned kLockVariants[] = {0, kNumLock, kCapsLock, kNumLock | kCapsLock};
}

TGlobalHotKey::TGlobalHotKey(QObject *aParent) : QObject(aParent) {}

TGlobalHotKey::~TGlobalHotKey()
{
    Unregister();
}

bool TGlobalHotKey::Register(int aKey, Qt::KeyboardModifiers aModifiers)
{
    Unregister();
    xcb_connection_t *c = Connection();
    const xcb_keysym_t sym = KeySymOf(aKey);
    if (!c || !sym)
        return false;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    if (!symbols)
        return false;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, sym);
    xcb_key_symbols_free(symbols);
    // The list ends with XCB_NO_SYMBOL, so finding it first means that no key of the current
    // layout gives this symbol. The caller owns the list and frees it on both paths.
    if (!codes || codes[0] == XCB_NO_SYMBOL) {
        free(codes);
        return false;
    }
    const xcb_keycode_t code = codes[0];
    free(codes);

    unsigned mods = 0;
    if (aModifiers & Qt::ControlModifier)
        mods |= XCB_MOD_MASK_CONTROL;
    if (aModifiers & Qt::AltModifier)
        mods |= XCB_MOD_MASK_1;
    if (aModifiers & Qt::ShiftModifier)
        mods |= XCB_MOD_MASK_SHIFT;
    if (aModifiers & Qt::MetaModifier)
        mods |= XCB_MOD_MASK_4;

    const xcb_window_t root = RootWindow(c);
    bool refused = false;
    for (unsigned lock : kLockVariants) {
        xcb_void_cookie_t cookie = xcb_grab_key_checked(c, 1, root, uint16_t(mods | lock), code,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's verdict on this grab, so a combination held by another client is
        // noticed here and not later in the event loop.
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            refused = true;
            free(error);
        }
    }
    // One refused variant gives up all four; otherwise the hot key would work only in some lock
    // states.
    if (refused) {
        for (unsigned lock : kLockVariants)
            xcb_ungrab_key(c, code, root, uint16_t(mods | lock));
        xcb_flush(c);
        return false;
    }
    xcb_flush(c);
    FKeyCode = code;
    FModifiers = mods;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

void TGlobalHotKey::Unregister()
{
    if (!FKeyCode)
        return;
    // The application object may already be gone when the destructor gets here; the fields are
    // still cleared below.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (xcb_connection_t *c = Connection()) {
        const xcb_window_t root = RootWindow(c);
        for (unsigned lock : kLockVariants)
            xcb_ungrab_key(c, xcb_keycode_t(FKeyCode), root, uint16_t(FModifiers | lock));
        xcb_flush(c);
    }
    FKeyCode = 0;
    FModifiers = 0;
}

bool TGlobalHotKey::nativeEventFilter(const QByteArray &aEventType, void *aMessage, qintptr *)
{
    if (!FKeyCode || aEventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(aMessage);
    // The top bit only marks events sent through SendEvent, so it is masked off before the type is
    // compared.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    // Drops lock and mouse button bits from the state: Ctrl with Num Lock is 20, and 20 & 77
    // leaves 4, the stored mask.
    const unsigned relevant = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;
    if (key->detail != FKeyCode || (key->state & relevant) != FModifiers)
        return false;
    emit Activated();
    return true;
}
