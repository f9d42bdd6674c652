/*
 * Plays a time server: OnReadyRead drains each pending request, counts and keeps it, and sends one
 * reply per FakeReply, stamped by PutNtpStamp from the pinned clock plus that reply's offset. The
 * recording clock setter answers from a zero-delay timer, so its callbacks run later from the
 * event loop and never inside the call.
 */
#include "FakeSntpServer.h"

#include "common/Now.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QtEndian>

namespace qv::test {

void PutNtpStamp(QByteArray& packet, int offset, qint64 msecsSinceEpoch)
{
    const qint64 ntpMs = msecsSinceEpoch + 2208988800LL * 1000;
    const auto seconds = static_cast<quint32>(static_cast<quint64>(ntpMs / 1000) & 0xFFFFFFFFu);
    // Rounding up keeps the milliseconds: 1 ms gives (2^32 + 999) / 1000 = 4294968 rather than
    // 4294967, and 4294968 * 1000 / 2^32 cuts back to 1, where 4294967 would cut to 0.
    const auto fraction = static_cast<quint32>(
        (static_cast<quint64>(ntpMs % 1000) * (quint64(1) << 32) + 999) / 1000);
    auto* bytes = reinterpret_cast<uchar*>(packet.data() + offset);
    qToBigEndian(seconds, bytes);
    qToBigEndian(fraction, bytes + 4);
}

FakeSntpServer::FakeSntpServer(const QHostAddress& loopback)
{
    // Port 0 lets the system pick free ports; only the first socket listens, the second only sends
    // replies.
    m_socket.bind(loopback, 0);
    m_otherSocket.bind(loopback, 0);
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeSntpServer::OnReadyRead);
}

void FakeSntpServer::OnReadyRead()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram request = m_socket.receiveDatagram();
        ++requests;
        lastRequest = request.data();
        for (const FakeReply& r : replies) {
            // At least 48 bytes so every field can be written, then cut to the chosen length
            // below.
            QByteArray packet(std::max(r.length, 48), '\0');
            packet[0] = char((r.leap << 6) | (r.version << 3) | r.mode);
            packet[1] = char(r.stratum);
            QByteArray originate = lastRequest.mid(40, 8);
            if (r.wrongOriginate) {
                originate[7] = char(originate[7] ^ 0x55);
            }
            // Echoes the request's transmit stamp as the originate stamp; wrongOriginate flips
            // bits of its last byte so it no longer matches.
            packet.replace(24, 8, originate);
            const qint64 serverMs = CurrentDateTime().toMSecsSinceEpoch() + r.offsetMs;
            PutNtpStamp(packet, 32, serverMs);
            PutNtpStamp(packet, 40, serverMs);
            if (r.transmitSeconds) {
                qToBigEndian(*r.transmitSeconds, reinterpret_cast<uchar*>(packet.data() + 40));
                qToBigEndian(quint32(0), reinterpret_cast<uchar*>(packet.data() + 44));
            }
            // Checked last, so a zero transmit stamp wins over transmitSeconds.
            if (r.zeroTransmit) {
                packet.replace(40, 8, QByteArray(8, '\0'));
            }
            packet.truncate(r.length);
            QUdpSocket& from = r.fromOtherPort ? m_otherSocket : m_socket;
            from.writeDatagram(packet, request.senderAddress(), request.senderPort());
        }
    }
}

void RecordingClockSetter::StepClock(qint64 offsetUsec, bool interactive, Done done)
{
    calls.append({offsetUsec, interactive});
    QTimer::singleShot(0,
                       [done, set = answer, why = refusal] { done(set, set ? QString() : why); });
}

void RecordingClockSetter::QueryAutomaticTime(std::function<void(bool on)> answer)
{
    QTimer::singleShot(0, [answer, on = automaticTime] { answer(on); });
}

} // namespace qv::test
