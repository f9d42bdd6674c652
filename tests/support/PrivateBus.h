// A D-Bus daemon of the test's own, so a test never meets the user's session or another test.
#pragma once

#include <QString>

namespace qv::test {

class PrivateBus
{
public:
    // socketPath: listen there (unix:path=...), so that a restarted daemon has the same address;
    // empty: wherever the session configuration puts it.
    explicit PrivateBus(const QString& socketPath = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool IsRunning() const { return m_pid > 0; }
    QString Address() const { return m_address; }
    QString Error() const { return m_error; }
    // Kills the daemon (as a crash would) and starts a new one at the same address; only with a
    // socket path of the test's own. False, with Error() set, when the new one does not start.
    bool Restart();

private:
    void Start();
    void Stop(int signalNumber);

    QString m_socketPath;
    QString m_address;
    qint64 m_pid = 0;
    QString m_error;
};

} // namespace qv::test
