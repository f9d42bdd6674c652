// One SNTP exchange with a time server: how far the computer clock is from the server's, and
// setting the clock from it. The exchange runs in the background on the event loop, so timers
// (alarms above all) keep running while a server is slow or silent.
#pragma once

#include "SntpPacket.h"
#include "common/DateTime.h"
#include "common/LocalInstant.h"
#include "platform/NameLookup.h"
#include "platform/SocketAddress.h"

#include <QObject>
#include <QPointer>

class QTimer;

namespace qv {

class TClockSetter;
class TUdpSocket;

class TIdSNTP : public QObject
{
    Q_OBJECT
public:
    enum class Status
    {
        Usable,   // a usable reply came
        NoReply,  // nothing acceptable within the receive timeout
        Unusable, // the server answered, but its time cannot be trusted
        Error     // the server could not be named, resolved or reached
    };

    explicit TIdSNTP(QObject* parent = nullptr);
    ~TIdSNTP() override;

    // "host", "host:port", "[IPv6]:port" or a bare address; Port is used when none is given.
    QString Host;
    quint16 Port = kSntpPort;
    int ReceiveTimeout = 5000; // milliseconds
    bool RejectBadStratum = true;
    // Sets the clock for AdjustClock; without one no clock is ever set.
    TClockSetter* ClockSetter = nullptr;

    // The last complete reply, usable or not: the four times as local date-times, to show, and
    // as instants, which every difference is taken between (differences in days). Local times
    // jump by an hour when daylight saving starts or ends, the instants never do.
    TDateTime ArrivalTime = 0;         // T4
    double ClockOffset = 0;            // ((T2 - T1) + (T3 - T4)) / 2: server minus local
    TDateTime RequestTime = 0;         // T1, as the server echoed it
    TDateTime ServerReceiveTime = 0;   // T2
    double DelayTerm = 0;              // (T4 - T1) - (T2 - T3)
    TDateTime ServerTransmitTime = 0;  // T3
    Instant RequestInstant = 0;        // T1
    Instant ServerReceiveInstant = 0;  // T2
    Instant ServerTransmitInstant = 0; // T3
    Instant ArrivalInstant = 0;        // T4
    int Stratum = 0;
    // Round trip without the server's hold time: (T4 - T1) - (T3 - T2), in days.
    double RoundTripDelay() const;

    bool Busy() const { return m_busy; }
    Status LastStatus() const { return m_status; }
    // Why the last exchange gave no usable time, or the clock was not set; empty after a
    // usable one that did what was asked. In a few words for the user.
    QString LastError() const { return m_error; }
    // The last adjustment found the system synchronising the clock itself (automatic network
    // time), so it compared the clocks but did not set them: no failure.
    bool LeftToTheSystem() const { return m_leftToSystem; }

    // Starts an exchange with Host; QueryFinished follows. False, and nothing starts, while
    // another exchange runs.
    bool QueryServerTime();
    // Starts an exchange and, when its reply is usable, steps the clock by ClockOffset at the
    // moment of setting; AdjustFinished follows. False while another exchange runs.
    bool AdjustClock(bool interactive);

signals:
    // serverTime: T3 in local time, 0 when no usable reply came.
    void QueryFinished(double serverTime);
    // Right before the clock setter is asked to move the clock by offsetUsec.
    void SettingClock(qint64 offsetUsec);
    void AdjustFinished(bool adjusted);

private:
    bool Start(bool adjust, bool interactive);
    void Send(const TSocketAddress& address);
    void OnReadyRead();
    void Finish(Status status, const QString& error);
    void Cleanup();
    // (T2 - T1) + (T3 - T4) in milliseconds: twice the offset, so that it stays whole.
    qint64 OffsetMsTimesTwo() const;

    bool m_busy = false;
    bool m_adjust = false;
    bool m_interactive = false;
    bool m_leftToSystem = false;
    Status m_status = Status::NoReply;
    QString m_error;
    TNameLookup m_lookup{this};
    TSocketAddress m_server; // with the port asked
    quint16 m_serverPort = 0;
    QByteArray m_transmitStamp; // bytes 40-47 of the request as sent
    Instant m_sentInstant = 0;  // the same, to the millisecond
    TUdpSocket* m_socket = nullptr;
    QTimer* m_timeout = nullptr;
};

} // namespace qv
