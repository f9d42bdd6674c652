// The alarm check: finds alarms and reminders whose time has passed and hands them on.
#include "Alarms.h"

#include "common/Now.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>

namespace qv {
namespace {

// Never wait longer than this on one timer: a long wait would only drift with clock changes.
constexpr qint64 kLongestWaitMs = 60 * 60 * 1000;

} // namespace

void TAlarms::SetAlarmsEnabled(bool enabled)
{
    m_alarmsEnabled = enabled;
    ArmPreciseTimer();
}

bool TAlarms::IsStuck(const TAlScheduleItem& entry) const
{
    return std::find(m_stuck.begin(), m_stuck.end(), entry) != m_stuck.end();
}

void TAlarms::ForgetUnstuck()
{
    // An entry that changed in any way is worth another try.
    std::erase_if(m_stuck, [this](const TAlScheduleItem& stuck) {
        return std::find(m_schedule.begin(), m_schedule.end(), stuck) == m_schedule.end();
    });
}

void TAlarms::CheckAlarms()
{
    if (!m_alarmsEnabled || m_checking) {
        return;
    }
    // A message box shown from a handler would run this again from its own event loop.
    QScopedValueRollback<bool> checking(m_checking, true);
    // However the pass ends (a handler may throw), the timer is aimed at what is left.
    const auto rearm = qScopeGuard([this] { ArmPreciseTimer(); });

    // One moment for the whole pass: alarms due together are judged together, however long the
    // earlier ones take to handle.
    const Instant passStart = CurrentMSecsSinceEpoch();
    const auto alarmDue = [&](const TAlScheduleItem& entry) {
        return entry.Enabled && passStart > entry.due && !IsStuck(entry);
    };
    const auto reminderDue = [&](const TAlScheduleItem& entry) {
        return passStart > entry.reminderDue && !IsStuck(entry);
    };
    // Each ring rebuilds the table, and may delete its own alarm or others: what is due is
    // noted first, in file order, and each is looked up afresh when its turn comes. No alarm has
    // an id of 0 or below: such a section is somebody's hand-edit, and the alarms after it still
    // ring.
    std::vector<int> due;
    for (const TAlScheduleItem& entry : m_schedule) {
        if (entry.id > 0 && (alarmDue(entry) || reminderDue(entry))) {
            due.push_back(entry.id);
        }
    }
    const auto current = [this](int id) -> const TAlScheduleItem* {
        const auto found = std::find_if(m_schedule.begin(), m_schedule.end(),
                                        [id](const TAlScheduleItem& e) { return e.id == id; });
        return found != m_schedule.end() ? &*found : nullptr;
    };
    // The entry is left alone until it changes; the alarm is judged late against the due time
    // it was taken up for. A reminder that came due while the computer slept or the program was
    // closed is reported like a missed alarm: it must not open files or power the computer down
    // hours late.
    const auto takeUp = [&](const TAlScheduleItem& entry, Instant dueAt) {
        m_stuck.push_back(entry);
        TAlRecord alarm = ReadAlarm(entry.id);
        alarm.id = entry.id;
        alarm.Missed = passStart - dueAt > kMissedAfterMs;
        return alarm;
    };
    for (const int id : due) {
        const TAlScheduleItem* entry = current(id);
        if (entry && alarmDue(*entry)) {
            ProcessDueAlarm(takeUp(*entry, entry->due));
        }
        entry = current(id);
        if (entry && reminderDue(*entry)) {
            ProcessDueReminder(takeUp(*entry, entry->reminderDue));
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
        SetNextDue(kNeverInstant, 0);
        return;
    }
    // Due times are real instants, so a daylight-saving change in between does not shift them.
    Instant earliest = kNeverInstant;
    int earliestAlarm = 0;
    for (const TAlScheduleItem& entry : m_schedule) {
        if (entry.id <= 0 || IsStuck(entry)) {
            continue;
        }
        const Instant due =
            entry.Enabled ? std::min(entry.due, entry.reminderDue) : entry.reminderDue;
        if (due < earliest) {
            earliest = due;
            earliestAlarm = entry.id;
        }
    }
    SetNextDue(earliest, earliestAlarm);
    if (earliest >= kNeverInstant) {
        m_alarmTimer.stop();
        return;
    }
    // One millisecond after it, as an alarm is due only once its time has passed.
    const qint64 wait = earliest - CurrentMSecsSinceEpoch() + 1;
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

void TAlarms::SetNextDue(qint64 instant, int alarm)
{
    m_nextDueAlarm = instant < kNeverInstant ? alarm : 0;
    if (instant != m_nextDue) {
        m_nextDue = instant;
        emit NextDueChanged(instant);
    }
}

} // namespace qv
