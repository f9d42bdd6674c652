#include "SystemClocks.h"

#include <ctime>

namespace qv {
namespace {

qint64 ReadNs(clockid_t clock)
{
    timespec value{};
    clock_gettime(clock, &value);
    return qint64(value.tv_sec) * 1000000000 + value.tv_nsec;
}

const SystemClocks systemClocks;
const SystemClocks* current = &systemClocks;

} // namespace

ClockReadings SystemClocks::Read() const
{
    // Read back to back: the differences between them are what matter, to well under 1 ms.
    ClockReadings readings;
    readings.monotonicNs = ReadNs(CLOCK_MONOTONIC);
    readings.realtimeNs = ReadNs(CLOCK_REALTIME);
    readings.boottimeNs = ReadNs(CLOCK_BOOTTIME);
    return readings;
}

const SystemClocks& Clocks()
{
    return *current;
}

void UseClocks(const SystemClocks* clocks)
{
    current = clocks ? clocks : &systemClocks;
}

} // namespace qv
