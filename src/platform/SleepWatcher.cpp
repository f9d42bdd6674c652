/*
 * Subscribes to logind's PrepareForSleep on a connected bus, records in m_watching whether that
 * worked, and turns the signal sent on waking into Resumed.
 */
#include "SleepWatcher.h"

namespace qv {

SleepWatcher::SleepWatcher(QObject* parent, QDBusConnection bus) : QObject(parent)
{
    if (!bus.isConnected()) {
        return;
    }
    // Only logind itself is listened to.
    m_watching = bus.connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(OnPrepareForSleep(bool)));
}

void SleepWatcher::OnPrepareForSleep(bool sleeping)
{
    // true arrives before sleeping and is ignored.
    if (!sleeping) {
        emit Resumed();
    }
}

} // namespace qv
