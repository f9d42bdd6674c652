// The kernel's clocks, moved by hand: time passing while awake, a suspend, a clock set. The
// program's pinned clock moves with the real-time clock, so what the program reads and what
// the clock-change watcher reads always agree.
#pragma once

#include "common/Now.h"
#include "platform/SystemClocks.h"

namespace qv::test {

class FakeClocks : public SystemClocks
{
public:
    // Takes the place of the system's clocks until destroyed; the program's clock must be
    // pinned (PinnedClock).
    FakeClocks()
    {
        m_readings.realtimeNs = CurrentMSecsSinceEpoch() * kNsPerMs;
        m_readings.monotonicNs = 1000 * 1000 * kNsPerMs;
        m_readings.boottimeNs = m_readings.monotonicNs;
        UseClocks(this);
    }
    ~FakeClocks() override { UseClocks(nullptr); }
    FakeClocks(const FakeClocks&) = delete;
    FakeClocks& operator=(const FakeClocks&) = delete;

    ClockReadings Read() const override { return m_readings; }

    // Awake time passes.
    void Pass(qint64 ms)
    {
        m_readings.monotonicNs += ms * kNsPerMs;
        m_readings.boottimeNs += ms * kNsPerMs;
        MoveWallClock(ms);
    }
    // The computer sleeps: the monotonic clock stands still.
    void Sleep(qint64 ms)
    {
        m_readings.boottimeNs += ms * kNsPerMs;
        MoveWallClock(ms);
    }
    // Somebody sets the wall clock.
    void Set(qint64 stepMs) { MoveWallClock(stepMs); }

private:
    static constexpr qint64 kNsPerMs = 1000 * 1000;
    void MoveWallClock(qint64 ms)
    {
        m_readings.realtimeNs += ms * kNsPerMs;
        TestClock::Advance(ms);
    }
    ClockReadings m_readings;
};

} // namespace qv::test
