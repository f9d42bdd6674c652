// The one source of "now" for the whole program. Tests pin it and move it by hand; nothing else
// reads the system clock for the program's notion of the current time.
#pragma once

#include "DateTime.h"

#include <QDateTime>

namespace qv {

// Current local date-time as the program's date-time value.
TDateTime Now();
// The same instant as a QDateTime (local time).
QDateTime CurrentDateTime();
// The same as CurrentDateTime(), but carrying the zone's present offset from UTC rather than the
// zone itself, read without the toolkit's check of the zone file: for what runs every second.
QDateTime CurrentLocalDateTime();
// The same instant in milliseconds since 1970-01-01 00:00 UTC, without a time-zone conversion.
qint64 CurrentMSecsSinceEpoch();

namespace TestClock {
// From now on Now() returns this instant until it is advanced, pinned again or released.
void Pin(const QDateTime& instant);
void Advance(qint64 msecs);
void Release();
bool IsPinned();
} // namespace TestClock

} // namespace qv
