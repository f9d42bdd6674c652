// Local wall times and the real instants they stand for. The alarm file keeps wall times; every
// comparison and wait is worked out on instants, so a daylight-saving change neither makes an
// alarm late nor rings it twice.
#pragma once

#include "DateTime.h"

#include <QtGlobal>

#include <limits>

namespace qv {

// Milliseconds since 1970-01-01 00:00 UTC.
using Instant = qint64;

// What no finite wall time reaches: a damaged or absent value never comes due.
inline constexpr Instant kNeverInstant = std::numeric_limits<qint64>::max() / 2;

// The instant a local wall time stands for. A wall time that a spring-forward change skips means
// the instant one gap-length later (02:30 on the night clocks go from 02:00 to 03:00 is 03:30);
// one that an autumn change repeats means its first occurrence.
Instant InstantOf(TDateTime wall);
// The local wall time of an instant.
TDateTime WallOf(Instant instant);
// The earliest wall time whose instant is not before the given one. Only the first pass of a
// repeated autumn hour can be named by a wall time; an instant in the second pass is named by
// the end of that hour, so whatever is stored for it can never be already past.
TDateTime WallNotBefore(Instant instant);
// A stored wall time that the wall time alone would read as another instant: one in the second
// pass of a repeated autumn hour. What counts real time from an instant (a reminder, a regular
// interval, "in 25 minutes") keeps that instant beside the wall time; elsewhere there is no pin.
inline constexpr Instant kNoPin = kNeverInstant;
// The pin to keep beside WallOf(at): at itself where the wall time alone would not name it.
Instant PinOf(Instant at);
// The instant a stored wall time stands for: the pin kept beside it, where the pin still names
// that wall time (a hand-edit or a changed zone leaves it naming another, and it is ignored),
// otherwise the wall time's own instant.
Instant InstantOf(TDateTime wall, Instant pin);
// A pin as text for a file ("2027-10-31T02:10:00.000+01:00"), empty for none; and back, kept
// only where it names the wall time it is stored beside.
QString PinText(Instant pin);
Instant PinFromText(const QString& text, TDateTime wall);

// The instant as ISO 8601 local date and time with the offset then in force
// ("2026-12-14T08:00:00+01:00"); empty for one that never comes and outside the years 1 to 9999.
// Asks the C library only for what it already holds, so a list of thousands stays quick.
QString LocalIsoText(Instant instant);

} // namespace qv
