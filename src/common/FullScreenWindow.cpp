/*
 * Asks the X server, over Qt's own XCB connection, whether the window the window manager reports
 * as active carries the full-screen state. The three atom handles are cached in statics tied to
 * one connection, and Property wraps xcb_get_property so that each reply is owned by a unique_ptr
 * that releases it with free. The checks run in order: a usable connection, the first screen's
 * root, all three atoms, the root's _NET_ACTIVE_WINDOW, then that window's _NET_WM_STATE list; any
 * failure along the way gives false.
 */
#include "FullScreenWindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv {
namespace {

// XCB hands back replies allocated with malloc, which must be released with free, not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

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

// Looked up without creating them: a name nobody has used yet cannot be on any window. Once all
// exist they stay valid for the connection's life, so they are asked for only until then.
const Atoms& AtomsOf(xcb_connection_t* connection)
{
    static xcb_connection_t* cachedFor = nullptr;
    static Atoms atoms;
    // The cache is reused only when all three were found; otherwise they are asked for again, as a
    // window manager started later may have created them.
    if (cachedFor == connection && atoms.Complete()) {
        return atoms;
    }
    cachedFor = connection;
    const char* const names[] = {"_NET_ACTIVE_WINDOW", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"};
    xcb_intern_atom_cookie_t cookies[3];
    // The second argument, 1, is only_if_exists. All three requests are sent before any reply is
    // awaited, so the lookup costs a single round trip.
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
    // The offset is 0 and the length is maxItems 32-bit units; the 0 after the window leaves the
    // property in place.
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, maxItems);
    xcb_generic_error_t* error = nullptr;
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    // Requiring format 32 and the asked-for type is what lets the callers read the value as an
    // array of 32-bit items.
    if (!reply || reply->format != 32 || reply->type != type) {
        return nullptr;
    }
    return reply;
}

} // namespace

bool ActiveWindowIsFullScreen()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection)) {
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) {
        return false;
    }

    const Atoms atoms = AtomsOf(connection);
    if (!atoms.Complete()) {
        return false;
    }

    const auto active = Property(connection, screen->root, atoms.active, XCB_ATOM_WINDOW, 1);
    // The length is in bytes, so at least 4 are needed for one window id.
    if (!active || xcb_get_property_value_length(active.get()) < int(sizeof(xcb_window_t))) {
        return false;
    }
    const xcb_window_t window =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
    if (window == XCB_WINDOW_NONE) {
        return false;
    }

    // At most 64 atoms are fetched, so a full-screen state listed past the 64th is not seen.
    const auto state = Property(connection, window, atoms.state, XCB_ATOM_ATOM, 64);
    if (!state) {
        return false;
    }
    // For example, 12 bytes of value hold 3 atoms.
    const int count = xcb_get_property_value_length(state.get()) / int(sizeof(xcb_atom_t));
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    for (int i = 0; i < count; ++i) {
        if (states[i] == atoms.fullScreen) {
            return true;
        }
    }
    return false;
}

} // namespace qv
