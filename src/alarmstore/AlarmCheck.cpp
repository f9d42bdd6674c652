// The alarm check: finds alarms and reminders whose time has passed and hands them on.
#include "Alarms.h"

#include "common/Now.h"

#include <QScopedValueRollback>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Processed more than this after its due time (8.64 s), an alarm counts as missed.
constexpr double kMissedAfter = 0.0001;

// Never wait longer than this on one timer: a long wait would only drift with clock changes.
constexpr qint64 kLongestWaitMs = 60 * 60 * 1000;

} // namespace

void TAlarms::SetAlarmsEnabled(bool enabled)
{
    m_alarmsEnabled = enabled;
    ArmPreciseTimer();
}

void TAlarms::CheckAlarms()
{
    if (!m_alarmsEnabled || m_checking) {
        return;
    }
    // A message box shown from a handler would run this again from its own event loop.
    QScopedValueRollback<bool> checking(m_checking, true);

    // Each processed alarm rebuilds the table; the walk goes on in the rebuilt one.
    for (size_t i = 0; i < m_schedule.size(); ++i) {
        TAlScheduleItem entry = m_schedule[i];
        TDateTime now = Now();
        if (now > entry.DateTime && entry.Enabled && entry.id >= 0) {
            if (entry.id == 0) {
                return;
            }
            TAlRecord alarm = ReadAlarm(entry.id);
            alarm.id = entry.id;
            alarm.Missed = now - entry.DateTime > kMissedAfter;
            ProcessDueAlarm(alarm);
        }
        if (i >= m_schedule.size()) {
            break;
        }
        entry = m_schedule[i];
        now = Now();
        if (entry.RDateTime != 0 && now > entry.RDateTime && entry.id > 0) {
            PostponeAlarm(entry.id, 0, true);
            TAlRecord alarm = ReadAlarm(entry.id);
            alarm.id = entry.id;
            alarm.Missed = false;
            ProcessDueAlarm(alarm);
        }
    }
}

void TAlarms::ArmPreciseTimer()
{
    m_preciseTimer.stop();
    m_passWake.stop();
    // An alarm clock idles all day: with nothing due soon, the pass has nothing to find, and
    // every wake-up of the process costs power. Clock changes, waking from sleep and every
    // change of the table come back here, so the pass is never asleep when it is needed.
    if (!m_alarmsEnabled) {
        m_alarmTimer.stop();
        return;
    }
    TDateTime earliest = std::numeric_limits<double>::infinity();
    for (const TAlScheduleItem& entry : m_schedule) {
        if (entry.id <= 0) {
            continue;
        }
        if (entry.Enabled && entry.DateTime < earliest) {
            earliest = entry.DateTime;
        }
        if (entry.RDateTime != 0 && entry.RDateTime < earliest) {
            earliest = entry.RDateTime;
        }
    }
    if (!std::isfinite(earliest)) {
        m_alarmTimer.stop();
        return;
    }
    // Local date-time to a real instant, so a daylight-saving change in between does not shift
    // the alarm; one millisecond after it, as an alarm is due only once its time has passed.
    const qint64 due = ToQDateTime(earliest).toMSecsSinceEpoch();
    const qint64 wait = due - CurrentMSecsSinceEpoch() + 1;
    m_preciseTimer.start(static_cast<int>(std::clamp<qint64>(wait, 0, kLongestWaitMs)));
    if (wait <= kPassLeadMs) {
        // Started only when asleep: a restart would put the next pass off.
        if (!m_alarmTimer.isActive()) {
            m_alarmTimer.start();
        }
        return;
    }
    m_alarmTimer.stop();
    m_passWake.start(static_cast<int>(std::min<qint64>(wait - kPassLeadMs, kLongestWaitMs)));
}

} // namespace qv
