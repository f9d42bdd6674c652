// Whether the user's locale writes the time of day with a 12-hour clock.
#pragma once

namespace qv {

// True when the default locale's time format shows an AM/PM marker. The format, not the
// marker texts, decides: locales that never use the markers still carry "AM" and "PM" texts.
bool IsTwelveHourLocale();

} // namespace qv
