#include "Sntp.h"

#include "common/Now.h"
#include "platform/ClockSetter.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>

#include <cmath>

namespace qv {
namespace {

// Width of one millisecond in NTP fraction units, rounded down.
constexpr quint32 kFractionPerMs = 4294967;

QHostAddress PreferredAddress(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            return address;
        }
    }
    return addresses.isEmpty() ? QHostAddress() : addresses.first();
}

} // namespace

TIdSNTP::TIdSNTP(QObject* parent) : QObject(parent), m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        Finish(Status::NoReply,
               QStringLiteral("no reply from %1 within %2 ms").arg(Host).arg(ReceiveTimeout));
    });
}

TIdSNTP::~TIdSNTP()
{
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
    }
}

double TIdSNTP::RoundTripDelay() const
{
    return (ArrivalTime - RequestTime) - (ServerTransmitTime - ServerReceiveTime);
}

bool TIdSNTP::QueryServerTime()
{
    return Start(false, false);
}

bool TIdSNTP::AdjustClock(bool interactive)
{
    return Start(true, interactive);
}

bool TIdSNTP::Start(bool adjust, bool interactive)
{
    if (m_busy) {
        return false;
    }
    m_busy = true;
    m_adjust = adjust;
    m_interactive = interactive;
    m_error.clear();
    const TServerAddress server = TServerAddress::Parse(Host, Port);
    // Everything from here on happens on the event loop, so the outcome never arrives before
    // the caller has returned.
    QTimer::singleShot(0, this, [this, server] {
        if (!server.error.isEmpty()) {
            Finish(Status::Error, server.error);
            return;
        }
        m_serverPort = server.port;
        QHostAddress literal;
        if (literal.setAddress(server.host)) {
            Send(literal);
            return;
        }
        m_lookupId =
            QHostInfo::lookupHost(server.host, this, [this, server](const QHostInfo& info) {
                m_lookupId = -1;
                const QHostAddress address = PreferredAddress(info.addresses());
                if (info.error() != QHostInfo::NoError || address.isNull()) {
                    Finish(Status::Error, QStringLiteral("cannot resolve %1: %2")
                                              .arg(server.host, info.errorString()));
                    return;
                }
                Send(address);
            });
    });
    return true;
}

void TIdSNTP::Send(const QHostAddress& address)
{
    m_server = address;
    // A fresh socket on a random local port for every exchange: a late or forged datagram
    // meant for an earlier one cannot reach this one.
    m_socket = new QUdpSocket(this);
    const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
    if (!m_socket->bind(
            v6 ? QHostAddress(QHostAddress::AnyIPv6) : QHostAddress(QHostAddress::AnyIPv4), 0)) {
        Finish(Status::Error, m_socket->errorString());
        return;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &TIdSNTP::OnReadyRead);

    TNtpTimestamp stamp = ToNtpTimestamp(Now());
    // Bits below the millisecond carry no time here; random ones make the stamp that the
    // server has to echo impossible to guess from outside.
    stamp.fraction += QRandomGenerator::global()->bounded(kFractionPerMs);
    const QByteArray request = BuildSntpRequest(stamp);
    m_transmitStamp = request.mid(40, 8);
    if (m_socket->writeDatagram(request, m_server, m_serverPort) != request.size()) {
        Finish(Status::Error, QStringLiteral("cannot send to %1: %2")
                                  .arg(m_server.toString(), m_socket->errorString()));
        return;
    }
    m_timeout->start(ReceiveTimeout);
}

void TIdSNTP::OnReadyRead()
{
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const TDateTime arrival = Now();
        if (!datagram.isValid()) {
            break;
        }
        const QByteArray data = datagram.data();
        TSntpReply reply;
        // Only the server that was asked, answering as a server, to this very request.
        if (!datagram.senderAddress().isEqual(m_server, QHostAddress::ConvertV4MappedToIPv4) ||
            datagram.senderPort() != m_serverPort || !TSntpReply::Parse(data, reply) ||
            reply.mode != 4 || data.mid(24, 8) != m_transmitStamp) {
            continue;
        }
        ArrivalTime = arrival;
        RequestTime = FromNtpTimestamp(reply.originate);
        ServerReceiveTime = FromNtpTimestamp(reply.receive);
        ServerTransmitTime = FromNtpTimestamp(reply.transmit);
        DelayTerm = (ArrivalTime - RequestTime) - (ServerReceiveTime - ServerTransmitTime);
        ClockOffset = ((ServerReceiveTime - RequestTime) + (ServerTransmitTime - ArrivalTime)) / 2;
        Stratum = reply.stratum;
        const QString unusable = ReplyUnusableReason(reply, RejectBadStratum);
        Finish(unusable.isEmpty() ? Status::Usable : Status::Unusable, unusable);
        return;
    }
}

void TIdSNTP::Cleanup()
{
    m_timeout->stop();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

void TIdSNTP::Finish(Status status, const QString& error)
{
    Cleanup();
    m_status = status;
    m_error = error;
    if (!m_adjust) {
        m_busy = false;
        emit QueryFinished(status == Status::Usable ? ServerTransmitTime : 0.0);
        return;
    }
    if (status != Status::Usable || !ClockSetter) {
        if (status == Status::Usable) {
            m_error = QStringLiteral("there is no way to set the clock");
        }
        m_busy = false;
        emit AdjustFinished(false);
        return;
    }
    const auto offsetUsec = static_cast<qint64>(std::llround(ClockOffset * kSecondsPerDay * 1e6));
    emit SettingClock();
    ClockSetter->StepClock(offsetUsec, m_interactive, [self = QPointer<TIdSNTP>(this)](bool set) {
        if (!self) {
            return;
        }
        self->m_busy = false;
        if (!set) {
            self->m_error = QStringLiteral("the system did not set the clock");
        }
        emit self->AdjustFinished(set);
    });
}

} // namespace qv
