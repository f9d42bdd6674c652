// A time server on 127.0.0.1 (or ::1) that answers each request as the test tells it: any number of
// datagrams (or none), each with its own header fields, time, length and sending port. Its
// clock is the program's pinned clock moved by a chosen offset.
#pragma once

#include "platform/ClockSetter.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QUdpSocket>

#include <optional>

namespace qv::test {

struct FakeReply
{
    int leap = 0;
    int version = 4;
    int mode = 4;
    int stratum = 2;
    qint64 offsetMs = 0; // the server's clock minus the program's
    bool zeroTransmit = false;
    bool wrongOriginate = false;
    bool fromOtherPort = false;
    int length = 48; // bytes sent; more than 48 adds zero-filled extension bytes
    std::optional<quint32> transmitSeconds; // a raw seconds field for the transmit stamp
};

class FakeSntpServer : public QObject
{
    Q_OBJECT
public:
    explicit FakeSntpServer(const QHostAddress& loopback = QHostAddress(QHostAddress::LocalHost));
    quint16 Port() const { return m_socket.localPort(); }
    // As the program's server field takes it.
    QString Address() const
    {
        return m_socket.localAddress().protocol() == QAbstractSocket::IPv6Protocol
                   ? QStringLiteral("[%1]:%2").arg(m_socket.localAddress().toString()).arg(Port())
                   : QStringLiteral("%1:%2").arg(m_socket.localAddress().toString()).arg(Port());
    }

    // Sent in order for every request; empty means silence.
    QList<FakeReply> replies;
    int requests = 0;
    QByteArray lastRequest;

private:
    void OnReadyRead();

    QUdpSocket m_socket;
    QUdpSocket m_otherSocket;
};

// Records each step it is asked for and answers as told, from the event loop.
class RecordingClockSetter : public TClockSetter
{
public:
    void StepClock(qint64 offsetUsec, bool interactive, Done done) override;
    void QueryAutomaticTime(std::function<void(bool on)> answer) override;

    bool answer = true;
    QString refusal = QStringLiteral("not authorised to set the clock");
    // Whether the system synchronises the clock itself.
    bool automaticTime = false;
    struct Call
    {
        qint64 offsetUsec;
        bool interactive;
    };
    QList<Call> calls;
};

// Independent of the program's conversion: the NTP stamp of a UTC instant in milliseconds,
// with the fraction rounded up so that cutting it to milliseconds gives the same instant.
void PutNtpStamp(QByteArray& packet, int offset, qint64 msecsSinceEpoch);

} // namespace qv::test

Q_DECLARE_METATYPE(qv::test::FakeReply)
Q_DECLARE_METATYPE(QList<qv::test::FakeReply>)
