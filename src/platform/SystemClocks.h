// The kernel's three clocks, read together. Across a suspend the real-time clock and the
// boot-time clock move on together while the monotonic clock stands still; setting the clock
// moves the real-time clock alone. Comparing two readings tells the two apart.
#pragma once

#include <QtGlobal>

#include <optional>

namespace qv {

struct ClockReadings
{
    qint64 realtimeNs = 0;  // CLOCK_REALTIME: the wall clock, set by users and NTP
    qint64 monotonicNs = 0; // CLOCK_MONOTONIC: stands still while the computer sleeps
    qint64 boottimeNs = 0;  // CLOCK_BOOTTIME: the monotonic clock plus the time slept

    // The readings from what the kernel answered; a clock it could not read is nullopt. Without
    // the boot-time clock (a kernel without it) sleep cannot be told from a clock set, and the
    // monotonic clock stands in: a clock set is still told right, rather than every notice
    // looking like a set of all the time since the program started. Without the monotonic clock
    // the boot-time clock stands in the other way.
    static ClockReadings Of(std::optional<qint64> realtimeNs, std::optional<qint64> monotonicNs,
                            std::optional<qint64> boottimeNs)
    {
        ClockReadings readings;
        readings.realtimeNs = realtimeNs.value_or(0);
        readings.monotonicNs = monotonicNs.value_or(boottimeNs.value_or(0));
        readings.boottimeNs = boottimeNs.value_or(readings.monotonicNs);
        return readings;
    }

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
