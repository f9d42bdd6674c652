// A D-Bus daemon of the test's own, so a test never meets the user's session or another test.
#pragma once

#include <QString>

namespace qv::test {

class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool IsRunning() const { return m_pid > 0; }
    QString Address() const { return m_address; }
    QString Error() const { return m_error; }

private:
    QString m_address;
    qint64 m_pid = 0;
    QString m_error;
};

} // namespace qv::test
