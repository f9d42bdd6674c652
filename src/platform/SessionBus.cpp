#include "SessionBus.h"

#include <QFileInfo>

namespace qv {

std::optional<QDBusConnection> SessionBusIfPresent()
{
    // The address the session hands down, or the per-user bus a service manager keeps in the
    // runtime folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool announced =
        !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
        (!runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists());
    if (!announced) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return std::nullopt;
    }
    return bus;
}

} // namespace qv
