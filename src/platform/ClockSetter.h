// Setting the system clock. systemd-timedated does it on the system bus, where polkit decides
// whether the user may; without timedated the clock is stepped directly, which needs the right
// to set the time (CAP_SYS_TIME). Any refusal means the clock stays as it was.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace qv {

class TClockSetter
{
public:
    // reason: why the clock was not set, in a few words for the user; empty when it was.
    using Done = std::function<void(bool set, const QString& reason)>;
    virtual ~TClockSetter() = default;
    // Moves the clock by offsetUsec microseconds (positive: later), counted from the moment
    // the step is made. interactive: the user may be asked for authorisation. done runs once
    // with the outcome, possibly later, from the event loop.
    virtual void StepClock(qint64 offsetUsec, bool interactive, Done done) = 0;
    // Whether the system keeps the clock synchronised itself (automatic network time), and so
    // refuses to have it set by hand. answer runs once, possibly later.
    virtual void QueryAutomaticTime(std::function<void(bool on)> answer) { answer(false); }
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
    // timedated's NTP property; off where there is no timedated.
    void QueryAutomaticTime(std::function<void(bool on)> answer) override;

private:
    QDBusConnection m_bus;
    std::function<bool(qint64)> m_directStep;
};

} // namespace qv
