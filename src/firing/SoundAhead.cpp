#include "SoundAhead.h"

#include "alarmstore/Alarms.h"
#include "common/Now.h"
#include "editor/AlarmSound.h"

#include <algorithm>

namespace qv {

TSoundAhead::TSoundAhead(TAlarms& store, TAlarmSound& sound, QObject* parent)
    : QObject(parent), m_store(store), m_sound(sound)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TSoundAhead::Reconsider);
    m_release.setSingleShot(true);
    m_release.setInterval(0);
    connect(&m_release, &QTimer::timeout, this, [this] {
        if (m_preparedAlarm == 0) {
            m_sound.PrepareAlarmSound(TAlRecord{});
        }
    });
    // Every change of the table, the clock or the master switch re-aims the store's timer, and a
    // new next alarm is announced there.
    connect(&m_store, &TAlarms::NextDueChanged, this, &TSoundAhead::Reconsider);
    // The alarm may also have been given another sound without a new due time.
    connect(&m_store, &TAlarms::ListRefreshed, this, &TSoundAhead::Reconsider);
    Reconsider();
}

void TSoundAhead::Reconsider()
{
    m_timer.stop();
    const qint64 due = m_store.NextDue();
    const int alarm = due < kNeverInstant ? m_store.NextDueAlarm() : 0;
    const qint64 wait = due - CurrentMSecsSinceEpoch() - kLeadMs;
    if (alarm <= 0 || wait > 0) {
        if (alarm > 0) {
            // Never longer than an hour on one timer: the wall clock may move meanwhile.
            m_timer.start(static_cast<int>(std::min<qint64>(wait, 60 * 60 * 1000)));
        }
        // What an alarm that has rung (or was changed) had prepared is no longer needed; the
        // play under way keeps its own copy.
        if (m_preparedAlarm != 0) {
            m_preparedAlarm = 0;
            m_release.start();
        }
        return;
    }
    m_release.stop();
    // The record is read now, so a sound file chosen since the last change is the one prepared.
    const TAlRecord record = m_store.ReadAlarm(alarm);
    m_preparedAlarm = alarm;
    m_sound.PrepareAlarmSound(record);
}

} // namespace qv
