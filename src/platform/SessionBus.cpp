#include "SessionBus.h"

#include <QFileInfo>

namespace qv {

bool SessionBusAnnounced()
{
    // The address the session hands down, or the per-user bus a service manager keeps in the
    // runtime folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists());
}

std::optional<QDBusConnection> SessionBusIfPresent()
{
    if (!SessionBusAnnounced()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    return bus;
}

} // namespace qv
