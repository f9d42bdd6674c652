// Keeps the program on the user's session bus. A session bus can go away under a running
// program (its daemon crashed or the service manager restarted it) and come back at the same
// address; the keeper notices the loss, connects again once the bus is back, and announces each
// new connection so that the program's services register on it again.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

namespace qv {

class SessionBusKeeper : public QObject
{
    Q_OBJECT
public:
    explicit SessionBusKeeper(QObject* parent = nullptr);
    ~SessionBusKeeper() override;

    // Connects when the session has a bus; Connected() comes before this returns. Without a bus
    // now it keeps trying; without one announced at all it does nothing.
    void Start();
    bool IsConnected() const;

signals:
    // A new connection: the first one, or one made after the bus came back.
    void Connected(const QDBusConnection& bus);
    void Lost();

private slots:
    void BusDisconnected();

private:
    void TryConnect();
    void Close();

    QString m_name;
    int m_connections = 0;
    QTimer m_retry;
};

} // namespace qv
