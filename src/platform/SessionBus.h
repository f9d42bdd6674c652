// The user's session bus, when the session has one. A session without a bus address would
// otherwise have the D-Bus library launch a bus of its own for the X display.
#pragma once

#include <QDBusConnection>

#include <optional>

namespace qv {

std::optional<QDBusConnection> SessionBusIfPresent();

// Whether the session says it has a bus, without connecting to it.
bool SessionBusAnnounced();

} // namespace qv
