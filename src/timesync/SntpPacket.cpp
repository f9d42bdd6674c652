/*
 * Builds the SNTP request, reads the fields of a reply, converts between NTP time stamps and Unix
 * milliseconds, and splits a typed server text into host and port. Stamps are written and read
 * big-endian, 8 bytes each, at offsets 24, 32 and 40 of the 48-byte packet. The local date-time
 * converters go through the millisecond forms, so all of them share one era rule. Checking a reply
 * and parsing an address give a translated reason text on failure; they do not throw.
 */
#include "SntpPacket.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtEndian>

#include <algorithm>

namespace qv {
namespace {

// Milliseconds from 1 January 1900 to 1 January 1970.
constexpr qint64 kNtpToUnixMs = 2208988800LL * 1000;
// One NTP era of 2^32 seconds, and also the scale of the fraction field.
constexpr quint64 kEra = quint64(1) << 32;

void PutStamp(QByteArray& packet, int offset, TNtpTimestamp stamp)
{
    // The 8 bytes from offset must lie inside the packet: BuildSntpRequest sizes it, and Parse
    // checks the length before reading.
    auto* bytes = reinterpret_cast<uchar*>(packet.data() + offset);
    qToBigEndian<quint32>(stamp.seconds, bytes);
    qToBigEndian<quint32>(stamp.fraction, bytes + 4);
}

TNtpTimestamp GetStamp(const QByteArray& packet, int offset)
{
    const auto* bytes = reinterpret_cast<const uchar*>(packet.constData() + offset);
    return {qFromBigEndian<quint32>(bytes), qFromBigEndian<quint32>(bytes + 4)};
}

} // namespace

TNtpTimestamp NtpTimestampFromUnixMs(qint64 msecsSinceEpoch)
{
    const qint64 ntpMs = msecsSinceEpoch + kNtpToUnixMs;
    qint64 seconds = ntpMs / 1000;
    // Division truncates toward zero, so an instant before 1900 leaves ms negative. That case
    // borrows a second: -1500 gives seconds -1 and ms -500, which become -2 and 500.
    qint64 ms = ntpMs % 1000;
    if (ms < 0) {
        ms += 1000;
        --seconds;
    }
    TNtpTimestamp stamp;
    // Wrapping modulo 2^32 keeps only the seconds within the current era.
    stamp.seconds = static_cast<quint32>(static_cast<quint64>(seconds) % kEra);
    // Rounding up is what makes the millisecond survive the return trip. For 1 ms, rounding down
    // gives 4294967, and 4294967000 >> 32 reads back as 0. Rounding up gives 4294968, which reads
    // back as 1.
    stamp.fraction = static_cast<quint32>((static_cast<quint64>(ms) * kEra + 999) / 1000);
    return stamp;
}

qint64 UnixMsFromNtpTimestamp(TNtpTimestamp stamp)
{
    quint64 seconds = stamp.seconds;
    // A seconds field below 2^31 is taken as the era after 2036.
    if (seconds < 0x80000000u) {
        seconds += kEra;
    }
    // The fraction times 1000 fits in 64 bits. Shifting by 32 cuts the result to whole
    // milliseconds.
    const qint64 ms = static_cast<qint64>((static_cast<quint64>(stamp.fraction) * 1000) >> 32);
    return static_cast<qint64>(seconds) * 1000 + ms - kNtpToUnixMs;
}

TNtpTimestamp ToNtpTimestamp(TDateTime value)
{
    return NtpTimestampFromUnixMs(ToQDateTime(value).toMSecsSinceEpoch());
}

TDateTime FromNtpTimestamp(TNtpTimestamp stamp)
{
    return FromQDateTime(
        QDateTime::fromMSecsSinceEpoch(UnixMsFromNtpTimestamp(stamp), Qt::LocalTime));
}

double UtcBias(TDateTime local)
{
    // The bias is in days, and its sign is opposite to the zone's. For UTC+2, offsetFromUtc is
    // 7200, so the bias is -1/12 day.
    return -ToQDateTime(local).offsetFromUtc() / kSecondsPerDay;
}

QByteArray BuildSntpRequest(TNtpTimestamp transmit)
{
    QByteArray packet(kSntpPacketSize, '\0');
    // 0x1B is 00 011 011 in binary: leap indicator 0, version 3, mode 3.
    packet[0] = char(0x1B);
    PutStamp(packet, 40, transmit);
    return packet;
}

bool TSntpReply::Parse(const QByteArray& datagram, TSntpReply& reply)
{
    if (datagram.size() < kSntpPacketSize) {
        return false;
    }
    const auto first = static_cast<uchar>(datagram[0]);
    reply.leap = first >> 6;
    reply.version = (first >> 3) & 7;
    reply.mode = first & 7;
    reply.stratum = static_cast<uchar>(datagram[1]);
    reply.originate = GetStamp(datagram, 24);
    reply.receive = GetStamp(datagram, 32);
    reply.transmit = GetStamp(datagram, 40);
    return true;
}

QString ReplyUnusableReason(const TSntpReply& reply, bool rejectBadStratum)
{
    if (reply.leap == 3) {
        return QCoreApplication::translate(
            "qv::TIdSNTP", "the server's clock is not synchronised (leap indicator 3)");
    }
    if (reply.transmit == TNtpTimestamp{}) {
        return QCoreApplication::translate("qv::TIdSNTP", "the reply carries no transmit time");
    }
    if (rejectBadStratum && (reply.stratum == 0 || reply.stratum > 15)) {
        return QCoreApplication::translate("qv::TIdSNTP", "the server reports stratum %1")
            .arg(reply.stratum);
    }
    return {};
}

TServerAddress TServerAddress::Parse(const QString& text, quint16 defaultPort)
{
    TServerAddress result;
    result.port = defaultPort;
    const QString trimmed = text.trimmed();
    QString portText;
    bool hasPort = false;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0) {
            result.error =
                QCoreApplication::translate("qv::TIdSNTP", "no closing bracket in \"%1\"")
                    .arg(trimmed);
            return result;
        }
        result.host = trimmed.mid(1, close - 1);
        const QString rest = trimmed.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':')) {
                result.error = QCoreApplication::translate("qv::TIdSNTP",
                                                           "unexpected text after \"]\" in \"%1\"")
                                   .arg(trimmed);
                return result;
            }
            portText = rest.mid(1);
            hasPort = true;
        }
    } else if (trimmed.count(u':') == 1) {
        const qsizetype colon = trimmed.indexOf(u':');
        result.host = trimmed.left(colon);
        portText = trimmed.mid(colon + 1);
        hasPort = true;
    } else {
        // No colon, or several: a host name or a bare IPv6 address.
        result.host = trimmed;
    }
    if (result.host.isEmpty()) {
        result.error = QCoreApplication::translate("qv::TIdSNTP", "no server given");
        return result;
    }
    for (const QChar c : result.host) {
        // Spaces or control characters in the host are refused before any lookup is tried.
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            result.error = QCoreApplication::translate("qv::TIdSNTP", "\"%1\" is no host name")
                               .arg(result.host);
            return result;
        }
    }
    if (hasPort) {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        // Digits only are accepted, so a sign or spaces are refused even where toUInt would accept
        // them. Port 0 is refused as well.
        const bool digitsOnly =
            !portText.isEmpty() &&
            std::all_of(portText.begin(), portText.end(), [](QChar c) { return c.isDigit(); });
        if (!ok || !digitsOnly || port == 0 || port > 65535) {
            result.error = QCoreApplication::translate("qv::TIdSNTP", "\"%1\" is no port number")
                               .arg(portText);
            return result;
        }
        result.port = static_cast<quint16>(port);
    }
    return result;
}

} // namespace qv
