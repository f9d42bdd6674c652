#include "Sntp.h"

#include "common/Now.h"
#include "platform/ClockSetter.h"
#include "platform/UdpSocket.h"

#include <QRandomGenerator>
#include <QTimer>

#include <sys/socket.h>

namespace qv {
namespace {

// Width of one millisecond in NTP fraction units, rounded down.
constexpr quint32 kFractionPerMs = 4294967;
// Room for a reply with extension fields; only the first 48 bytes are ever read, and a longer
// datagram is simply cut.
constexpr int kReceiveBufferSize = 1024;

TSocketAddress PreferredAddress(const QList<TSocketAddress>& addresses)
{
    for (const TSocketAddress& address : addresses) {
        if (address.Family() == AF_INET) {
            return address;
        }
    }
    return addresses.isEmpty() ? TSocketAddress() : addresses.first();
}

} // namespace

TIdSNTP::TIdSNTP(QObject* parent) : QObject(parent), m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        Finish(
            Status::NoReply,
            tr("no reply from %1 within %2 s").arg(Host, QString::number(ReceiveTimeout / 1000.0)));
    });
}

TIdSNTP::~TIdSNTP()
{
    // A lookup still running is dropped; its result is never delivered.
    m_lookup.Cancel();
}

qint64 TIdSNTP::OffsetMsTimesTwo() const
{
    return (ServerReceiveInstant - RequestInstant) + (ServerTransmitInstant - ArrivalInstant);
}

double TIdSNTP::RoundTripDelay() const
{
    return static_cast<double>((ArrivalInstant - RequestInstant) -
                               (ServerTransmitInstant - ServerReceiveInstant)) /
           kMsPerDay;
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
    m_leftToSystem = false;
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
        if (const auto literal = TSocketAddress::FromNumeric(server.host)) {
            Send(*literal);
            return;
        }
        m_lookup.Start(server.host, [this, server](const TLookupResult& result) {
            const TSocketAddress address = PreferredAddress(result.addresses);
            if (address.IsNull()) {
                Finish(Status::Error,
                       tr("unknown server name %1 (%2)").arg(server.host, result.error));
                return;
            }
            Send(address);
        });
    });
    return true;
}

void TIdSNTP::Send(const TSocketAddress& address)
{
    m_server = address;
    m_server.SetPort(m_serverPort);
    // A fresh socket on a random local port for every exchange: a late or forged datagram
    // meant for an earlier one cannot reach this one.
    m_socket = new TUdpSocket(this);
    if (!m_socket->Open(m_server.Family())) {
        Finish(Status::Error, m_socket->ErrorString());
        return;
    }
    connect(m_socket, &TUdpSocket::ReadyRead, this, &TIdSNTP::OnReadyRead);

    // The instant, not the local time: in the hour an autumn change repeats, a local time
    // would stand for two of them.
    m_sentInstant = CurrentMSecsSinceEpoch();
    TNtpTimestamp stamp = NtpTimestampFromUnixMs(m_sentInstant);
    // Bits below the millisecond carry no time here; random ones make the stamp that the
    // server has to echo impossible to guess from outside.
    stamp.fraction += QRandomGenerator::global()->bounded(kFractionPerMs);
    const QByteArray request = BuildSntpRequest(stamp);
    m_transmitStamp = request.mid(40, 8);
    if (!m_socket->SendTo(request, m_server)) {
        Finish(Status::Error,
               tr("cannot send to %1: %2").arg(m_server.ToString(), m_socket->ErrorString()));
        return;
    }
    m_timeout->start(ReceiveTimeout);
}

void TIdSNTP::OnReadyRead()
{
    QByteArray data;
    TSocketAddress sender;
    while (m_socket && m_socket->Receive(data, sender, kReceiveBufferSize)) {
        const Instant arrival = CurrentMSecsSinceEpoch();
        TSntpReply reply;
        // Only the server that was asked, answering as a server, to this very request.
        if (!sender.SameEndpoint(m_server) || !TSntpReply::Parse(data, reply) || reply.mode != 4 ||
            data.mid(24, 8) != m_transmitStamp) {
            continue;
        }
        // The echo is the very stamp sent, so the instant it stands for is the one kept.
        RequestInstant = m_sentInstant;
        ServerReceiveInstant = UnixMsFromNtpTimestamp(reply.receive);
        ServerTransmitInstant = UnixMsFromNtpTimestamp(reply.transmit);
        ArrivalInstant = arrival;
        ArrivalTime = WallOf(arrival);
        RequestTime = FromNtpTimestamp(reply.originate);
        ServerReceiveTime = FromNtpTimestamp(reply.receive);
        ServerTransmitTime = FromNtpTimestamp(reply.transmit);
        DelayTerm = static_cast<double>((ArrivalInstant - RequestInstant) -
                                        (ServerReceiveInstant - ServerTransmitInstant)) /
                    kMsPerDay;
        ClockOffset = static_cast<double>(OffsetMsTimesTwo()) / 2 / kMsPerDay;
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
        m_socket->Close();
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
            m_error = tr("there is no way to set the clock");
        }
        m_busy = false;
        emit AdjustFinished(false);
        return;
    }
    // From the instants themselves: whole microseconds, with no rounding through days.
    const qint64 offsetUsec = OffsetMsTimesTwo() * 500;
    // Where the system synchronises the clock itself, it refuses a step anyway; asking first
    // tells the user why nothing was set, without a request that must fail.
    ClockSetter->QueryAutomaticTime([self = QPointer<TIdSNTP>(this), offsetUsec](bool automatic) {
        if (!self) {
            return;
        }
        if (automatic) {
            self->m_busy = false;
            self->m_leftToSystem = true;
            self->m_error = tr("not adjusted: automatic network time is on");
            emit self->AdjustFinished(false);
            return;
        }
        emit self->SettingClock(offsetUsec);
        self->ClockSetter->StepClock(
            offsetUsec, self->m_interactive, [self](bool set, const QString& reason) {
                if (!self) {
                    return;
                }
                self->m_busy = false;
                if (!set) {
                    self->m_error =
                        reason.isEmpty() ? tr("the system did not set the clock") : reason;
                }
                emit self->AdjustFinished(set);
            });
    });
}

} // namespace qv
