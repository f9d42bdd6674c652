// Setting the system clock. systemd-timedated does it on the system bus, where polkit decides
// whether the user may; without timedated the clock is stepped directly, which needs the right
// to set the time (CAP_SYS_TIME). Any refusal means the clock stays as it was.
#pragma once

#include <QDBusConnection>
#include <QtGlobal>

#include <functional>

namespace qv {

class TClockSetter
{
public:
    using Done = std::function<void(bool set)>;
    virtual ~TClockSetter() = default;
    // Moves the clock by offsetUsec microseconds (positive: later), counted from the moment
    // the step is made. interactive: the user may be asked for authorisation. done runs once
    // with the outcome, possibly later, from the event loop.
    virtual void StepClock(qint64 offsetUsec, bool interactive, Done done) = 0;
};

// Steps CLOCK_REALTIME by the offset right away; false when the system refuses.
bool StepRealtimeClock(qint64 offsetUsec);

class TSystemClockSetter : public TClockSetter
{
public:
    // directStep: what steps the clock when timedated is not there.
    explicit TSystemClockSetter(QDBusConnection bus = QDBusConnection::systemBus(),
                                std::function<bool(qint64)> directStep = StepRealtimeClock);
    void StepClock(qint64 offsetUsec, bool interactive, Done done) override;

private:
    QDBusConnection m_bus;
    std::function<bool(qint64)> m_directStep;
};

} // namespace qv
