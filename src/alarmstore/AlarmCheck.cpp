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

// Never wait longer than this for the precise timer; the 900 ms pass covers every alarm anyway
// and a long wait would only drift with clock changes.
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
    if (!m_alarmsEnabled) {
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
        return;
    }
    // Local date-time to a real instant, so a daylight-saving change in between does not shift
    // the alarm; one millisecond after it, as an alarm is due only once its time has passed.
    const qint64 due = ToQDateTime(earliest).toMSecsSinceEpoch();
    const qint64 wait = due - CurrentMSecsSinceEpoch() + 1;
    m_preciseTimer.start(static_cast<int>(std::clamp<qint64>(wait, 0, kLongestWaitMs)));
}

} // namespace qv
