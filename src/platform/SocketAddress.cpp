/*
 * Keeps one IPv4 or IPv6 socket address by value in a sockaddr_storage, with m_size as both its
 * length and its null mark when it is 0. The constructor accepts only those two families and
 * copies just their own structure. FromNumeric parses text through getaddrinfo without any lookup,
 * and the accessors read or write the port and host by casting the storage to the family's
 * structure.
 */
#include "SocketAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

namespace qv {
namespace {

// The host as IPv4 when it is one or an IPv4-mapped IPv6 address; false otherwise.
bool AsIPv4(const sockaddr_storage& storage, in_addr& out)
{
    if (storage.ss_family == AF_INET) {
        out = reinterpret_cast<const sockaddr_in&>(storage).sin_addr;
        return true;
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(storage);
    if (storage.ss_family == AF_INET6 && IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
        // The IPv4 address is the last four of the sixteen bytes of ::ffff:a.b.c.d, starting at
        // offset 12.
        std::memcpy(&out, v6.sin6_addr.s6_addr + 12, sizeof out);
        return true;
    }
    return false;
}

} // namespace

TSocketAddress::TSocketAddress(const sockaddr* address, socklen_t size)
{
    if (!address) {
        return;
    }
    // A size shorter than the family's structure would leave part of it unread, so such an address
    // stays null.
    if ((address->sa_family == AF_INET && size >= socklen_t(sizeof(sockaddr_in))) ||
        (address->sa_family == AF_INET6 && size >= socklen_t(sizeof(sockaddr_in6)))) {
        // m_size is the family's own structure size, not the size passed in.
        m_size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        std::memcpy(&m_storage, address, m_size);
    }
}

std::optional<TSocketAddress> TSocketAddress::FromNumeric(const QString& text)
{
    const QByteArray host = text.toLatin1();
    // toLatin1 turns characters outside Latin-1 into others, and comparing back catches that. A
    // NUL would cut the C string short, so both cases give nothing.
    if (host.isEmpty() || host.contains('\0') || text != QLatin1String(host)) {
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // SOCK_DGRAM gives one entry per address rather than one per socket type, and only the first
    // entry is used.
    hints.ai_socktype = SOCK_DGRAM;
    // A host name fails here instead of being looked up.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found) {
        return std::nullopt;
    }
    // No service was given, so the port is 0 until SetPort sets it.
    TSocketAddress address(found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    if (address.IsNull()) {
        return std::nullopt;
    }
    return address;
}

int TSocketAddress::Family() const
{
    return m_size == 0 ? AF_UNSPEC : m_storage.ss_family;
}

quint16 TSocketAddress::Port() const
{
    if (Family() == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(m_storage).sin_port);
    }
    if (Family() == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(m_storage).sin6_port);
    }
    return 0;
}

void TSocketAddress::SetPort(quint16 port)
{
    if (Family() == AF_INET) {
        reinterpret_cast<sockaddr_in&>(m_storage).sin_port = htons(port);
    } else if (Family() == AF_INET6) {
        reinterpret_cast<sockaddr_in6&>(m_storage).sin6_port = htons(port);
    }
}

bool TSocketAddress::SameEndpoint(const TSocketAddress& other) const
{
    // Unequal ports, or a null side, settle the answer before the hosts are looked at.
    if (IsNull() || other.IsNull() || Port() != other.Port()) {
        return false;
    }
    in_addr mine{};
    in_addr theirs{};
    const bool mineV4 = AsIPv4(m_storage, mine);
    const bool theirsV4 = AsIPv4(other.m_storage, theirs);
    if (mineV4 || theirsV4) {
        return mineV4 && theirsV4 && mine.s_addr == theirs.s_addr;
    }
    const auto& a = reinterpret_cast<const sockaddr_in6&>(m_storage);
    const auto& b = reinterpret_cast<const sockaddr_in6&>(other.m_storage);
    // A link-local address means something only with its interface; where both name one, it
    // has to be the same.
    if (a.sin6_scope_id != 0 && b.sin6_scope_id != 0 && a.sin6_scope_id != b.sin6_scope_id) {
        return false;
    }
    // A scope of 0 on one side passes the check above, so fe80::1 and fe80::1%2 match when their
    // ports agree.
    return std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
}

QString TSocketAddress::ToString() const
{
    // Zero-filled, so a failing inet_ntop leaves an empty string.
    char text[INET6_ADDRSTRLEN + IF_NAMESIZE + 2] = {};
    if (Family() == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(m_storage);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return QString::fromLatin1(text);
    }
    if (Family() != AF_INET6) {
        return QString();
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(m_storage);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    QString result = QString::fromLatin1(text);
    if (v6.sin6_scope_id != 0) {
        char name[IF_NAMESIZE] = {};
        // When no interface has that index, the number stands in, so scope 3 gives "%3".
        result +=
            u'%' + (::if_indextoname(v6.sin6_scope_id, name) ? QString::fromLatin1(name)
                                                             : QString::number(v6.sin6_scope_id));
    }
    return result;
}

} // namespace qv
