#include "ClockX11.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv::clocklib {
namespace {

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t* Connection()
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return (connection && !xcb_connection_has_error(connection)) ? connection : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists = false)
{
    const auto cookie =
        xcb_intern_atom(connection, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name);
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t ActiveWindow(xcb_connection_t* connection, xcb_atom_t activeAtom)
{
    const auto cookie =
        xcb_get_property(connection, 0, Root(connection), activeAtom, XCB_ATOM_WINDOW, 0, 1);
    xcb_generic_error_t* error = nullptr;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t))) {
        return XCB_WINDOW_NONE;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool IsOwnWindow(xcb_window_t window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (const QWindow* own : windows) {
        if (own->handle() && xcb_window_t(own->winId()) == window) {
            return true;
        }
    }
    return false;
}

} // namespace

void MarkAsDesktopAccessory(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window) {
        return;
    }
    const auto id = xcb_window_t(window->winId());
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
        return true;
    }
    const auto cookie = xcb_get_selection_owner(connection, Atom(connection, "_NET_WM_CM_S0"));
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, cookie, nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

ActiveWindowWatch::ActiveWindowWatch(QObject* parent) : QObject(parent)
{
    m_notify.setSingleShot(true);
    m_notify.setInterval(0);
    connect(&m_notify, &QTimer::timeout, this, &ActiveWindowWatch::Changed);

    xcb_connection_t* connection = Connection();
    if (!connection) {
        return;
    }
    m_activeAtom = Atom(connection, "_NET_ACTIVE_WINDOW");
    m_stateAtom = Atom(connection, "_NET_WM_STATE");
    // The toolkit already listens to the root window's properties; only the active window needs
    // asking for.
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_active = true;
    FollowActiveWindow();
}

ActiveWindowWatch::~ActiveWindowWatch()
{
    if (m_active && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        Watch(XCB_WINDOW_NONE);
    }
}

void ActiveWindowWatch::Watch(quint32 window)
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
    select(m_watched, 0);
    m_watched = window;
    select(m_watched, XCB_EVENT_MASK_PROPERTY_CHANGE);
    xcb_flush(connection);
}

void ActiveWindowWatch::FollowActiveWindow()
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

bool ActiveWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->atom == m_activeAtom) {
        FollowActiveWindow();
        m_notify.start();
    } else if (property->atom == m_stateAtom && property->window == m_watched) {
        m_notify.start();
    }
    return false;
}

} // namespace qv::clocklib
