// What the clock shows, as text: the time (or the system's up-time), the date line and the
// second zone's line, worked out from the options and one instant.
#pragma once

#include "ClockSettings.h"

#include <QDateTime>
#include <QString>

namespace qv::clocklib {

struct ClockLines
{
    QString time;                // the time or up-time line
    QString date;                // empty: no date line
    QString zone;                // empty: no zone line
    bool dateLarge = false;      // the date line as large as the time
    bool separatorsShown = true; // false while a blinking separator is off

    bool operator==(const ClockLines&) const = default;
};

// The system's up-time in milliseconds, counting suspended time too.
qint64 SystemUptimeMs();

// The lines for the local time now and the given up-time, in the default locale.
ClockLines MakeClockLines(const ClockSettings& settings, const QDateTime& now, qint64 uptimeMs);

// How long until the lines may change next: the start of the next second when seconds or a
// blinking separator show, else of the next minute (of the up-time in up-time mode, which does
// not tick with the wall clock).
qint64 MsToNextChange(const ClockSettings& settings, const QDateTime& now, qint64 uptimeMs);

// A time line's separators: the marks between its digits that blink.
bool IsSeparator(QChar c);

} // namespace qv::clocklib
