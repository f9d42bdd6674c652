// Asking the system to power down, restart, sleep or end the session. Requests go to
// systemd-logind on the system bus, which (through polkit) decides whether they are allowed;
// every request returns at once and its outcome is not awaited.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace qv {

class TPowerRequests
{
public:
    virtual ~TPowerRequests() = default;
    // interactive: the system may ask the user for authorisation first.
    virtual void PowerOff(bool interactive) = 0;
    virtual void Reboot(bool interactive) = 0;
    virtual void Suspend(bool interactive) = 0;
    virtual void Hibernate(bool interactive) = 0;
    // Ends the session this program runs in.
    virtual void LogOff() = 0;
};

class TLogindPower : public TPowerRequests
{
public:
    explicit TLogindPower(QDBusConnection bus = QDBusConnection::systemBus()) : m_bus(bus) {}
    void PowerOff(bool interactive) override;
    void Reboot(bool interactive) override;
    void Suspend(bool interactive) override;
    void Hibernate(bool interactive) override;
    void LogOff() override;

private:
    void CallManager(const QString& method, const QVariantList& arguments);

    QDBusConnection m_bus;
};

} // namespace qv
