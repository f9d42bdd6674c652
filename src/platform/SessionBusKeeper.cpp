#include "SessionBusKeeper.h"

#include "SessionBus.h"

#include <algorithm>
#include <cstdio>

namespace qv {
namespace {

// While the bus is away it is looked for again after a second, then less and less often: a
// restarted bus is back within seconds, a session without one costs a wake-up now and then.
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 30000;

// The session's bus address without the server's guid: a bus started again at the same address
// has a new guid, and with the old one in the address the bus library would refuse it. The
// address itself still names the user's own socket.
QString AddressWithoutGuid(const QString& address)
{
    QStringList entries = address.split(u';', Qt::SkipEmptyParts);
    for (QString& entry : entries) {
        QStringList parts = entry.split(u',');
        parts.removeIf([](const QString& part) { return part.startsWith(QLatin1String("guid=")); });
        entry = parts.join(u',');
    }
    return entries.join(u';');
}

QDBusConnection ConnectToSessionBus(const QString& name)
{
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // Without an address the bus library finds the per-user bus in the runtime folder.
    return address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                             : QDBusConnection::connectToBus(AddressWithoutGuid(address), name);
}

} // namespace

SessionBusKeeper::SessionBusKeeper(QObject* parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &SessionBusKeeper::TryConnect);
}

SessionBusKeeper::~SessionBusKeeper()
{
    Close();
}

void SessionBusKeeper::Start()
{
    if (SessionBusAnnounced()) {
        TryConnect();
    }
}

bool SessionBusKeeper::IsConnected() const
{
    return !m_name.isEmpty() && QDBusConnection(m_name).isConnected();
}

void SessionBusKeeper::TryConnect()
{
    Close();
    const QString name = QStringLiteral("quorvel-session-%1").arg(++m_connections);
    QDBusConnection bus = ConnectToSessionBus(name);
    // The bus library tells a connection's end with a signal of its own, on no bus at all.
    if (!bus.isConnected() ||
        !bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                     QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                     this, SLOT(BusDisconnected()))) {
        QDBusConnection::disconnectFromBus(name);
        const int waited = m_retry.interval();
        m_retry.start(waited < kFirstRetryMs ? kFirstRetryMs
                                             : std::min(2 * waited, kLongestRetryMs));
        return;
    }
    m_name = name;
    m_retry.setInterval(0);
    emit Connected(bus);
}

void SessionBusKeeper::BusDisconnected()
{
    std::fprintf(stderr, "Quorvel: the session bus has gone; connecting again once it is back\n");
    Close();
    emit Lost();
    m_retry.start(kFirstRetryMs);
}

void SessionBusKeeper::Close()
{
    if (!m_name.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_name);
        m_name.clear();
    }
}

} // namespace qv
