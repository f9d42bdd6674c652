// Lets time run for the alarm store as the event loop would: the pinned clock moves to the
// moment the store's precise timer comes due, the timer's work runs, and so on. Records every
// ring and how often the timer was aimed at "now" in a row, which is how a busy loop shows.
#pragma once

#include "alarmstore/Alarms.h"
#include "common/Now.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace qv::test {

struct Ring
{
    Instant at = 0;
    int id = 0;
    bool missed = false;
};

class AlarmTimeline
{
public:
    // Rings are recorded, then passed on to whatever handled them before.
    explicit AlarmTimeline(TAlarms& store, std::function<void(qint64)> advance = TestClock::Advance)
        : m_store(store), m_advance(std::move(advance))
    {
        auto previous = store.OnAlarm;
        store.OnAlarm = [this, previous](QObject* sender, const TAlRecord& alarm) {
            rings.push_back({CurrentMSecsSinceEpoch(), alarm.id, alarm.Missed});
            if (previous) {
                previous(sender, alarm);
            }
        };
    }

    // Runs the precise timer each time it comes due until the clock reaches `until`.
    // The timer's interval is its wait from the moment it was aimed, which is now: the clock
    // moves only here.
    void RunUntil(Instant until)
    {
        int zeroRun = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            const Instant now = CurrentMSecsSinceEpoch();
            QTimer* timer = m_store.PreciseTimer();
            if (!timer->isActive() || now + timer->interval() > until) {
                m_advance(std::max<qint64>(until - now, 0));
                return;
            }
            zeroRun = timer->interval() == 0 ? zeroRun + 1 : 0;
            longestZeroRun = std::max(longestZeroRun, zeroRun);
            m_advance(timer->interval());
            m_store.CheckAlarms();
        }
        ranOut = true;
    }

    std::vector<Ring> rings;
    int longestZeroRun = 0;
    // The timer came due more often than any real day needs: it must have been looping.
    bool ranOut = false;

private:
    static constexpr int kMostSteps = 5000;
    TAlarms& m_store;
    std::function<void(qint64)> m_advance;
};

} // namespace qv::test
