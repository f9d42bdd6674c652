// The time format the clock shows, derived from the locale's short time format.
#pragma once

#include <QString>

#include <optional>

namespace qv::clocklib {

// Adapts a QLocale time format (e.g. "h:mm AP", "HH:mm"): seconds are added after the minutes
// with the locale's own hour-minute separator, or taken out; twelveHour, when set, switches
// to "h ... AP" or to "HH ..." without AM/PM; leadingZero, when set, writes the hour with two
// digits or with as few as it needs. Quoted literal text is kept as it is.
QString ClockTimeFormat(const QString& localeFormat, bool withSeconds,
                        std::optional<bool> twelveHour,
                        std::optional<bool> leadingZero = std::nullopt);

} // namespace qv::clocklib
