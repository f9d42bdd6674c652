/*
 * Sets the system clock by a relative offset. It uses timedated's SetTime call on the system bus
 * when timedated answers, and steps CLOCK_REALTIME directly when the bus is not connected or
 * timedated is absent. Both paths report through the Done callback from the event loop. A refusal
 * from timedated is turned into a short reason and is not retried directly. QueryAutomaticTime
 * reads timedated's NTP property in the same asynchronous way.
 */
#include "ClockSetter.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include <ctime>

namespace qv {
namespace {

const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
const QString kInterface = QStringLiteral("org.freedesktop.timedate1");

// A user who is asked for a password may take a while; an automatic run may not.
constexpr int kInteractiveTimeoutMs = 5 * 60 * 1000;
constexpr int kTimeoutMs = 25 * 1000;

// These errors mean nobody serves the name, rather than a refusal; only these lead to the direct
// step.
bool TimedatedAbsent(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// What the user is told when timedated would not set the clock.
QString RefusalReason(const QDBusError& error)
{
    const QString name = error.name();
    if (name == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled")) {
        return QCoreApplication::translate("qv::TSystemClockSetter",
                                           "refused: automatic network time is on");
    }
    if (error.type() == QDBusError::AccessDenied ||
        name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        name == QLatin1String("org.freedesktop.PolicyKit1.Error.NotAuthorized")) {
        return QCoreApplication::translate("qv::TSystemClockSetter",
                                           "not authorised to set the clock");
    }
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout) {
        return QCoreApplication::translate("qv::TSystemClockSetter",
                                           "the system did not answer in time");
    }
    // Anything else falls back to the bus's own message, or to its error name when the message is
    // empty.
    return error.message().isEmpty() ? name : error.message();
}

} // namespace

bool StepRealtimeClock(qint64 offsetUsec)
{
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) {
        return false;
    }
    // Worked in nanoseconds. A step of -1 s from 0.5 s past the epoch gives targetNs -500000000.
    // Division truncates towards zero, so tv_sec is 0 and tv_nsec is -500000000, which the fix-up
    // below turns into tv_sec -1 and tv_nsec 500000000.
    const qint64 targetNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec + offsetUsec * 1000;
    timespec target{};
    target.tv_sec = static_cast<time_t>(targetNs / 1000000000);
    target.tv_nsec = static_cast<long>(targetNs % 1000000000);
    if (target.tv_nsec < 0) {
        target.tv_nsec += 1000000000;
        --target.tv_sec;
    }
    return clock_settime(CLOCK_REALTIME, &target) == 0;
}

TSystemClockSetter::TSystemClockSetter(QDBusConnection bus, std::function<bool(qint64)> directStep)
    : m_bus(std::move(bus)), m_directStep(std::move(directStep))
{
}

void TSystemClockSetter::StepClock(qint64 offsetUsec, bool interactive, Done done)
{
    // Holds its own copy of the direct stepper and of done, so it still works when it runs after
    // this call has returned; an empty stepper counts as refused.
    auto stepDirectly = [direct = m_directStep, offsetUsec, done] {
        const bool set = direct && direct(offsetUsec);
        done(set, set ? QString()
                      : QCoreApplication::translate("qv::TSystemClockSetter",
                                                    "not allowed to set the clock"));
    };
    if (!m_bus.isConnected()) {
        // Outcomes always arrive from the event loop, as they do over the bus.
        QTimer::singleShot(0, [stepDirectly] { stepDirectly(); });
        return;
    }
    // A relative step: timedated adds the offset to the clock when it makes the change, and
    // allows for the time an authorisation took.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SetTime"));
    // SetTime's arguments: the offset in microseconds, true for a relative step, and whether
    // polkit may ask the user.
    call << qint64(offsetUsec) << true << interactive;
    call.setInteractiveAuthorizationAllowed(interactive);
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(call, interactive ? kInteractiveTimeoutMs : kTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, done, stepDirectly] {
        const QDBusPendingReply<> reply = *watcher;
        // The watcher is deleted once control returns to the event loop, after this handler has
        // finished with the reply.
        watcher->deleteLater();
        if (!reply.isError()) {
            done(true, QString());
        } else if (TimedatedAbsent(reply.error())) {
            stepDirectly();
        } else {
            done(false, RefusalReason(reply.error()));
        }
    });
}

void TSystemClockSetter::QueryAutomaticTime(std::function<void(bool on)> answer)
{
    if (!m_bus.isConnected()) {
        // Answered from the event loop, as the bus path answers.
        QTimer::singleShot(0, [answer] { answer(false); });
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kInterface << QStringLiteral("NTP");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, kTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, answer] {
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        watcher->deleteLater();
        // Any error, including no timedated on the bus, answers off.
        answer(!reply.isError() && reply.value().variant().toBool());
    });
}

} // namespace qv
