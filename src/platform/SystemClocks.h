// The kernel's three clocks, read together. Across a suspend the real-time clock and the
// boot-time clock move on together while the monotonic clock stands still; setting the clock
// moves the real-time clock alone. Comparing two readings tells the two apart.
#pragma once

#include <QtGlobal>

namespace qv {

struct ClockReadings
{
    qint64 realtimeNs = 0;  // CLOCK_REALTIME: the wall clock, set by users and NTP
    qint64 monotonicNs = 0; // CLOCK_MONOTONIC: stands still while the computer sleeps
    qint64 boottimeNs = 0;  // CLOCK_BOOTTIME: the monotonic clock plus the time slept

    // How far the wall clock was set between two readings (positive: later).
    qint64 StepSince(const ClockReadings& earlier) const
    {
        return (realtimeNs - boottimeNs) - (earlier.realtimeNs - earlier.boottimeNs);
    }
    // How long the computer slept between two readings.
    qint64 SleepSince(const ClockReadings& earlier) const
    {
        return (boottimeNs - monotonicNs) - (earlier.boottimeNs - earlier.monotonicNs);
    }
};

class SystemClocks
{
public:
    virtual ~SystemClocks() = default;
    virtual ClockReadings Read() const;
};

// The clocks the program reads; the system's unless a test put its own in place.
const SystemClocks& Clocks();
// nullptr puts the system's clocks back.
void UseClocks(const SystemClocks* clocks);

} // namespace qv
