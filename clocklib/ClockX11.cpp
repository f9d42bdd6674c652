/*
 * Provides X11 helpers for the clock window over the xcb connection Qt opened: setting
 * window-manager hints, asking whether a compositing manager runs, and telling whether the display
 * connection broke. Connection gives null off X11 or when the connection has an error.
 * MarkAsDesktopAccessory then does nothing, and CompositorRunning answers true. Replies from xcb
 * are owned by XcbReply, which releases them with free().
 */
#include "ClockX11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv::clocklib {
namespace {

struct FreeDeleter
{
    // xcb allocates its replies with malloc, so they must be released with free.
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// The connection as the toolkit opened it, broken or not; null on other platforms.
xcb_connection_t* AnyConnection()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_connection_t* Connection()
{
    xcb_connection_t* connection = AnyConnection();
    return (connection && !xcb_connection_has_error(connection)) ? connection : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false)
{
    const auto cookie =
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    // A failed request gives XCB_ATOM_NONE, and so does an unknown name when onlyIfExists is set.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

void MarkAsDesktopAccessory(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window) {
        return;
    }
    const auto id = xcb_window_t(window->winId());
    // In _NET_WM_DESKTOP, 0xFFFFFFFF asks for the window to appear on all desktops.
    const uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
    // The window is not mapped yet; the toolkit merges its own states in when it maps it.
    const xcb_atom_t states[] = {
        Atom(connection, "_NET_WM_STATE_STICKY"), Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        Atom(connection, "_NET_WM_STATE_SKIP_PAGER"), Atom(connection, "_NET_WM_STATE_ABOVE")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, 4, states);
    xcb_flush(connection);
}

bool CompositorRunning()
{
    xcb_connection_t* connection = Connection();
    if (!connection) {
        // Without an X11 connection a compositor is assumed, so the window keeps its translucency
        // and gets no mask.
        return true;
    }
    const auto cookie = xcb_get_selection_owner(connection, Atom(connection, "_NET_WM_CM_S0"));
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, cookie, nullptr));
    // An owner of the _NET_WM_CM_S0 selection means a compositing manager runs for screen 0.
    return reply && reply->owner != XCB_WINDOW_NONE;
}

bool DisplayConnectionLost()
{
    xcb_connection_t* connection = AnyConnection();
    // This uses the raw connection, because Connection() returns null in exactly the broken case
    // this asks about.
    return connection && xcb_connection_has_error(connection);
}

} // namespace qv::clocklib
