// A UDP socket on the event loop: datagrams to and from any address, without a connection,
// so that the caller sees who each one came from.
#pragma once

#include "SocketAddress.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace qv {

class TUdpSocket : public QObject
{
    Q_OBJECT
public:
    explicit TUdpSocket(QObject* parent = nullptr);
    ~TUdpSocket() override;

    // A fresh socket for family (AF_INET or AF_INET6); the system picks the local port when
    // the first datagram goes out. False, with ErrorString(), when none can be had.
    bool Open(int family);
    bool IsOpen() const { return m_fd >= 0; }
    // The whole datagram or nothing; false with ErrorString().
    bool SendTo(const QByteArray& data, const TSocketAddress& to);
    // The next waiting datagram, cut to maxSize bytes, and its sender; false when none waits.
    bool Receive(QByteArray& data, TSocketAddress& sender, int maxSize);
    // No more datagrams in or out, and no more ReadyRead; safe from a ReadyRead handler.
    void Close();
    QString ErrorString() const { return m_error; }

signals:
    // At least one datagram waits; read until Receive says none does.
    void ReadyRead();

private:
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QString m_error;
};

} // namespace qv
