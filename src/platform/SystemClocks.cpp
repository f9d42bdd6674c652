#include "SystemClocks.h"

#include <ctime>
#include <optional>

namespace qv {
namespace {

std::optional<qint64> ReadNs(clockid_t clock)
{
    timespec value{};
    if (clock_gettime(clock, &value) != 0) {
        return std::nullopt;
    }
    return qint64(value.tv_sec) * 1000000000 + value.tv_nsec;
}

const SystemClocks systemClocks;
const SystemClocks* current = &systemClocks;

} // namespace

ClockReadings SystemClocks::Read() const
{
    // Read back to back: the differences between them are what matter, to well under 1 ms.
    return ClockReadings::Of(ReadNs(CLOCK_REALTIME), ReadNs(CLOCK_MONOTONIC),
                             ReadNs(CLOCK_BOOTTIME));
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
