/*
 * Wraps a non-blocking datagram descriptor in m_fd and a QSocketNotifier, owned by this object,
 * that turns readability into ReadyRead. Open replaces any earlier socket. SendTo and Receive need
 * an open one and report failure by returning false, SendTo also through m_error. Close, also run
 * by the destructor, disables the notifier, frees it later and closes the descriptor.
 */
#include "UdpSocket.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace qv {

TUdpSocket::TUdpSocket(QObject* parent) : QObject(parent) {}

TUdpSocket::~TUdpSocket()
{
    Close();
}

bool TUdpSocket::Open(int family)
{
    Close();
    m_error.clear();
    // SOCK_NONBLOCK lets Receive return false at once when nothing waits, instead of stalling the
    // event loop.
    m_fd = ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TUdpSocket::ReadyRead);
    return true;
}

bool TUdpSocket::SendTo(const QByteArray& data, const TSocketAddress& to)
{
    if (m_fd < 0) {
        m_error = QCoreApplication::translate("qv::TIdSNTP", "the socket is not open");
        return false;
    }
    ssize_t sent = -1;
    do {
        // MSG_NOSIGNAL asks that no SIGPIPE be raised. A call cut short by a signal (EINTR) is
        // retried.
        sent = ::sendto(m_fd, data.constData(), size_t(data.size()), MSG_NOSIGNAL, to.Data(),
                        to.Size());
    } while (sent < 0 && errno == EINTR);
    if (sent != data.size()) {
        m_error = sent < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                           : QCoreApplication::translate("qv::TIdSNTP",
                                                         "the datagram went out incomplete");
        return false;
    }
    return true;
}

bool TUdpSocket::Receive(QByteArray& data, TSocketAddress& sender, int maxSize)
{
    if (m_fd < 0) {
        return false;
    }
    // The buffer is sized up front, and a longer datagram is cut to maxSize with its rest lost.
    data.resize(maxSize);
    sockaddr_storage from{};
    socklen_t fromSize = sizeof from;
    ssize_t received = -1;
    do {
        received = ::recvfrom(m_fd, data.data(), size_t(maxSize), 0,
                              reinterpret_cast<sockaddr*>(&from), &fromSize);
    } while (received < 0 && errno == EINTR);
    if (received < 0) {
        data.clear();
        return false;
    }
    // A received count of 0 is an empty datagram, which still counts as one.
    data.resize(qsizetype(received));
    // fromSize now holds the length recvfrom wrote, which the constructor checks against the
    // family.
    sender = TSocketAddress(reinterpret_cast<const sockaddr*>(&from), fromSize);
    return true;
}

void TUdpSocket::Close()
{
    if (m_notifier) {
        m_notifier->setEnabled(false);
        // Possibly called from the notifier's own signal, so it goes once that has returned.
        m_notifier->deleteLater();
        m_notifier = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace qv
