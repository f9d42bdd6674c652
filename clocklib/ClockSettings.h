// The display options the clock takes from the program's settings file.
#pragma once

#include <optional>

namespace qv::clocklib {

struct ClockSettings
{
    bool showSeconds = true;
    // Set: 12-hour (true) or 24-hour (false) time. Unset: whatever the locale uses.
    std::optional<bool> twelveHour;
};

// Reads the "Options" section of Quorvel.ini in the data folder, afresh on every call.
ClockSettings ReadClockSettings();

} // namespace qv::clocklib
