/*
 * Reports a notification area taking over through two separate channels: a session-bus watcher on
 * the owner of the StatusNotifierWatcher name, and, on X11, a native event filter that catches the
 * tray manager's MANAGER client message for this screen's tray selection. Both channels end in
 * Returned. AnyPresent checks the same two sources once, with no watcher. The constructor interns
 * the atoms and installs the filter only when an X display exists, so a zero m_managerAtom means
 * no filter was installed; the filter and the destructor both test for that.
 */
#include "NotificationAreaWatcher.h"

#include "SessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace qv {

NotificationAreaWatcher::NotificationAreaWatcher(QObject* parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        m_busWatcher = new QDBusServiceWatcher(QStringLiteral("org.kde.StatusNotifierWatcher"), bus,
                                               QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(m_busWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    // An empty new owner means the name was released, so only a gain of the name
                    // counts as a return.
                    if (!newOwner.isEmpty()) {
                        emit Returned();
                    }
                });
    }
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display()) {
        Display* display = x11->display();
        const QByteArray selection =
            "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
        // Interned once here, so each filtered event costs two integer comparisons and no server
        // round trip.
        m_managerAtom = quint32(XInternAtom(display, "MANAGER", False));
        m_traySelectionAtom = quint32(XInternAtom(display, selection.constData(), False));
        // The manager's message goes to the root window, where the toolkit already listens
        // for structure changes.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

bool NotificationAreaWatcher::AnyPresent()
{
    if (const auto bus = SessionBusIfPresent(); bus && bus->interface()) {
        const QDBusReply<bool> registered =
            bus->interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
        if (registered.isValid() && registered.value()) {
            return true;
        }
    }
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->display()) {
        Display* display = x11->display();
        const QByteArray selection =
            "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
        return XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False)) !=
               None;
    }
    return false;
}

NotificationAreaWatcher::~NotificationAreaWatcher()
{
    // The application check covers a watcher destroyed after the application object, when there is
    // no filter list to remove it from.
    if (m_managerAtom && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool NotificationAreaWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                                qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !m_managerAtom) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask clears the high bit that the server sets on events sent by another client, which is
    // how a MANAGER message arrives.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // In a MANAGER message the selection atom sits in the second 32-bit data slot, so a manager
    // taking over a different selection is ignored.
    if (client->format == 32 && client->type == m_managerAtom &&
        client->data.data32[1] == m_traySelectionAtom) {
        // Not from inside the event dispatch: what follows may create windows.
        QMetaObject::invokeMethod(this, &NotificationAreaWatcher::Returned, Qt::QueuedConnection);
    }
    // The event is always passed on, so the toolkit still handles it.
    return false;
}

} // namespace qv
