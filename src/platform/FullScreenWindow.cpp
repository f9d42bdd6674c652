/*
 * Tells on X11 whether the desktop's active window is full screen, by reading _NET_ACTIVE_WINDOW
 * from the root window and then that window's _NET_WM_STATE. ActiveWindowIsFullScreen asks the X
 * server on every call. TX11FullScreenWatch keeps the answer instead: it subscribes to property
 * changes of the active window and filters the toolkit's native events, so it reads again only
 * after the active window or its state has changed. Both use the toolkit's own xcb connection, and
 * each reply is freed through XcbReply.
 */
#include "FullScreenWindow.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv {
namespace {

// xcb allocates replies with malloc and leaves freeing them to the caller.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// The atom ids of the three names; XCB_ATOM_NONE while the server does not know a name.
struct Atoms
{
    xcb_atom_t active = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t fullScreen = XCB_ATOM_NONE;
    bool Complete() const
    {
        return active != XCB_ATOM_NONE && state != XCB_ATOM_NONE && fullScreen != XCB_ATOM_NONE;
    }
};

xcb_connection_t* Connection()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // A connection in an error state counts as none, so every caller falls back to its false or
    // do-nothing case.
    return (connection && !xcb_connection_has_error(connection)) ? connection : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    // Only the first screen's root window is used.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Looked up without creating them: a name nobody has used yet cannot be on any window. Once all
// exist they stay valid for the connection's life, so they are asked for only until then.
const Atoms& AtomsOf(xcb_connection_t* connection)
{
    // The cache is kept per connection: a different connection pointer, or a set that is still
    // incomplete, asks the server again.
    static xcb_connection_t* cachedFor = nullptr;
    static Atoms atoms;
    if (cachedFor == connection && atoms.Complete()) {
        return atoms;
    }
    cachedFor = connection;
    const char* const names[] = {"_NET_ACTIVE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"};
    xcb_intern_atom_cookie_t cookies[3];
    // All three requests go out before any reply is awaited, so the lookup costs one round trip
    // instead of three; only_if_exists is 1, so an unknown name gives XCB_ATOM_NONE.
    for (int i = 0; i < 3; ++i) {
        cookies[i] = xcb_intern_atom(connection, 1, uint16_t(std::strlen(names[i])), names[i]);
    }
    xcb_atom_t* const targets[] = {&atoms.active, &atoms.state, &atoms.fullScreen};
    for (int i = 0; i < 3; ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        *targets[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return atoms;
}

// The property's 32-bit items; errors (a window destroyed meanwhile) come back as a null reply
// instead of reaching an error handler.
XcbReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property, xcb_atom_t type, uint32_t maxItems)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, maxItems);
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    // The error is freed and dropped; the null reply stands for it.
    std::free(error);
    // A property that is not set, or one of another type or format, also counts as absent.
    if (!reply || reply->format != 32 || reply->type != type) {
        return nullptr;
    }
    return reply;
}

xcb_window_t ActiveWindow(xcb_connection_t* connection, xcb_atom_t activeAtom)
{
    const auto active = Property(connection, Root(connection), activeAtom, XCB_ATOM_WINDOW, 1);
    // Fewer bytes than one window id means the property is empty.
    if (!active || xcb_get_property_value_length(active.get()) < int(sizeof(xcb_window_t))) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
}

bool IsOwnWindow(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* own : windows) {
        // Only windows with a native handle are compared, since asking winId of any other window
        // would create a native one.
        if (own->handle() && xcb_window_t(own->winId()) == window) {
            return true;
        }
    }
    return false;
}

} // namespace

bool ActiveWindowIsFullScreen()
{
    xcb_connection_t* connection = Connection();
    if (!connection || Root(connection) == XCB_WINDOW_NONE) {
        return false;
    }
    // A copy, so a later call that refreshes the cached atoms cannot change these.
    const Atoms atoms = AtomsOf(connection);
    if (!atoms.Complete()) {
        return false;
    }
    const xcb_window_t window = ActiveWindow(connection, atoms.active);
    if (window == XCB_WINDOW_NONE) {
        return false;
    }

    // At most 64 state atoms are read.
    const auto state = Property(connection, window, atoms.state, XCB_ATOM_ATOM, 64);
    if (!state) {
        return false;
    }
    // The value length is in bytes: 12 bytes of 4-byte atoms gives 3 states.
    const int count = xcb_get_property_value_length(state.get()) / int(sizeof(xcb_atom_t));
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    for (int i = 0; i < count; ++i) {
        if (states[i] == atoms.fullScreen) {
            return true;
        }
    }
    return false;
}

TX11FullScreenWatch::TX11FullScreenWatch(QObject* parent) : TFullScreenWatch(parent)
{
    // A single-shot timer with interval 0 merges all the property events of one event-loop pass
    // into one recheck and one Changed.
    m_recheck.setSingleShot(true);
    m_recheck.setInterval(0);
    connect(&m_recheck, &QTimer::timeout, this, &TX11FullScreenWatch::Recheck);

    xcb_connection_t* connection = Connection();
    // Without X11, no filter is installed and m_fullScreen stays false.
    if (!connection) {
        return;
    }
    // Created when missing: the window manager may set them only later, and their changes must
    // be recognised then.
    auto atom = [connection](const char* name) {
        const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    m_activeAtom = atom("_NET_ACTIVE_WINDOW");
    m_stateAtom = atom("_NET_WM_STATE");
    // The toolkit already listens to the root window's properties; only the active window needs
    // asking for.
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
    // Subscribes to the current active window before the first reading, so a change right after it
    // is not missed.
    FollowActiveWindow();
    m_fullScreen = ActiveWindowIsFullScreen();
}

TX11FullScreenWatch::~TX11FullScreenWatch()
{
    // Only when the filter went in and the application still exists; Watch with none clears the
    // subscription to the last window watched.
    if (m_filtering && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        Watch(XCB_WINDOW_NONE);
    }
}

void TX11FullScreenWatch::Recheck()
{
    m_fullScreen = ActiveWindowIsFullScreen();
    emit Changed();
}

void TX11FullScreenWatch::Watch(quint32 window)
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    // A window of this process has its events chosen by the toolkit; changing them would break
    // it, and its property changes reach us anyway.
    const auto select = [&](xcb_window_t id, uint32_t mask) {
        if (id != XCB_WINDOW_NONE && !IsOwnWindow(id)) {
            // The window may be gone already; that error is of no interest.
            const auto cookie =
                xcb_change_window_attributes_checked(connection, id, XCB_CW_EVENT_MASK, &mask);
            xcb_discard_reply(connection, cookie.sequence);
        }
    };
    // Clears the mask on the previous window first; select skips a window of our own and no window
    // at all.
    select(m_watched, 0);
    m_watched = window;
    select(m_watched, XCB_EVENT_MASK_PROPERTY_CHANGE);
    // No reply is awaited, so the flush is what sends the requests now.
    xcb_flush(connection);
}

void TX11FullScreenWatch::FollowActiveWindow()
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    const xcb_window_t active = ActiveWindow(connection, m_activeAtom);
    if (active != m_watched) {
        Watch(active);
    }
}

bool TX11FullScreenWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masking it off lets those count too.
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // The root window's active window changed: follow the new one, then read its state.
    if (property->atom == m_activeAtom) {
        FollowActiveWindow();
        m_recheck.start();
    } else if (property->atom == m_stateAtom && property->window == m_watched) {
        m_recheck.start();
    }
    // Always false, so the toolkit still receives every event.
    return false;
}

} // namespace qv
