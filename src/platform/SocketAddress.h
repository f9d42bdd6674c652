// An IPv4 or IPv6 address with a port, in the form the socket calls take.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <sys/socket.h>

namespace qv {

class TSocketAddress
{
public:
    TSocketAddress() = default;
    // Copies what a socket call or the resolver gave; anything but IPv4 or IPv6 stays null.
    TSocketAddress(const sockaddr* address, socklen_t size);

    // An address written out: dotted IPv4 or IPv6 (with "%interface" for a link-local one).
    // Nothing for a name, which needs a lookup; this never asks the network.
    static std::optional<TSocketAddress> FromNumeric(const QString& text);

    bool IsNull() const { return m_size == 0; }
    int Family() const; // AF_INET, AF_INET6, or AF_UNSPEC when null
    quint16 Port() const;
    void SetPort(quint16 port);

    // Same host and port. An IPv4 address mapped into IPv6 (::ffff:a.b.c.d) counts as that
    // IPv4 address, since a dual-stack socket reports IPv4 peers that way.
    bool SameEndpoint(const TSocketAddress& other) const;

    // The host part as usually written ("192.0.2.1", "2001:db8::1", "fe80::1%eth0").
    QString ToString() const;

    const sockaddr* Data() const { return reinterpret_cast<const sockaddr*>(&m_storage); }
    socklen_t Size() const { return m_size; }

private:
    sockaddr_storage m_storage{};
    socklen_t m_size = 0;
};

} // namespace qv
