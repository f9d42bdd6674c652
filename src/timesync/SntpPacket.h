// The SNTP datagram and its time stamps: building a request, reading a reply, and converting
// between NTP time stamps and instants or local date-time values.
#pragma once

#include "common/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace qv {

inline constexpr int kSntpPacketSize = 48;
inline constexpr quint16 kSntpPort = 123;

// Seconds since 1 January 1900 00:00 UTC (modulo 2^32) and the fraction in units of 2^-32 s.
struct TNtpTimestamp
{
    quint32 seconds = 0;
    quint32 fraction = 0;
    bool operator==(const TNtpTimestamp&) const = default;
};

// Milliseconds since 1970-01-01 00:00 UTC to NTP time stamp. The fraction is rounded up just
// enough that reading the stamp back gives the same millisecond.
TNtpTimestamp NtpTimestampFromUnixMs(qint64 msecsSinceEpoch);
// NTP time stamp to milliseconds since 1970-01-01 00:00 UTC, cut to whole milliseconds. A
// seconds field below 2^31 belongs to the era that begins on 7 February 2036; the rest counts
// from 1900.
qint64 UnixMsFromNtpTimestamp(TNtpTimestamp stamp);
// Local date-time to NTP time stamp and back, for showing a stamp. A local time in the hour an
// autumn change repeats stands for two instants, and one in the spring gap for none, so
// offsets and delays are worked out on the instants above instead. The local time is read
// with the zone rules in force at that instant.
TNtpTimestamp ToNtpTimestamp(TDateTime value);
TDateTime FromNtpTimestamp(TNtpTimestamp stamp);
// Distance of UTC from local time at that instant, in days: UTC = local + bias.
double UtcBias(TDateTime local);

// The 48-byte client request: leap indicator 0, version 3, mode 3, transmit stamp as given.
QByteArray BuildSntpRequest(TNtpTimestamp transmit);

// Fields of a reply of at least 48 bytes (anything after them, such as extension fields or a
// message authentication code, is not looked at).
struct TSntpReply
{
    int leap = 0;
    int version = 0;
    int mode = 0;
    int stratum = 0;
    TNtpTimestamp originate;
    TNtpTimestamp receive;
    TNtpTimestamp transmit;

    // False when the datagram is shorter than a packet.
    static bool Parse(const QByteArray& datagram, TSntpReply& reply);
};

// Why a reply cannot be used: an empty text when it can. Leap indicator 3 (server clock not
// synchronised), an all-zero transmit stamp, or (while rejectBadStratum) stratum 0 or above 15.
QString ReplyUnusableReason(const TSntpReply& reply, bool rejectBadStratum);
inline bool IsReplyUnusable(const TSntpReply& reply, bool rejectBadStratum)
{
    return !ReplyUnusableReason(reply, rejectBadStratum).isEmpty();
}

// A server as typed: "host", "host:port", "[IPv6 address]:port" or a bare IPv6 address.
struct TServerAddress
{
    QString host;
    quint16 port = kSntpPort;
    QString error; // empty when the text names a server

    static TServerAddress Parse(const QString& text, quint16 defaultPort = kSntpPort);
};

} // namespace qv
