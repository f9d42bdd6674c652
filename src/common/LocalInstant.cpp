#include "LocalInstant.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qv {
namespace {

constexpr qint64 kMsPerDayInt = 86400000;
constexpr qint64 kSecondsPerDayInt = 86400;
// Day 0 of the date-time value (30 December 1899) counted from 1970-01-01.
constexpr qint64 kUnixDayOfZero = 25569;
// Dates the C library and the date-time value both handle: years 1 to 9999.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958466;

qint64 FloorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds east of UTC in force at an instant (seconds since 1970).
qint64 OffsetAt(qint64 seconds)
{
    const time_t t = static_cast<time_t>(seconds);
    tm local{};
    return localtime_r(&t, &local) ? local.tm_gmtoff : 0;
}

// A wall time as milliseconds since 1970-01-01 00:00 of the wall clock, as if it were UTC.
qint64 WallMs(TDateTime wall)
{
    const double days = std::trunc(wall);
    // Before day 0 the whole days count backwards while the time of day still counts forwards.
    const qint64 msOfDay = std::llround(std::fabs(wall - days) * kMsPerDayInt);
    return (static_cast<qint64>(days) - kUnixDayOfZero) * kMsPerDayInt + msOfDay;
}

TDateTime WallFromMs(qint64 wallMs)
{
    const qint64 day = FloorDiv(wallMs, kMsPerDayInt);
    const qint64 msOfDay = wallMs - day * kMsPerDayInt;
    const double date = static_cast<double>(day + kUnixDayOfZero);
    const double time = static_cast<double>(msOfDay) / kMsPerDay;
    return date < 0 ? date - time : date + time;
}

Instant InstantOfWallMs(qint64 wallMs)
{
    const qint64 wallSeconds = FloorDiv(wallMs, 1000);
    const qint64 ms = wallMs - wallSeconds * 1000;
    // The offsets in force a day either side bracket any change near this wall time.
    const qint64 before = OffsetAt(wallSeconds - kSecondsPerDayInt);
    const qint64 after = OffsetAt(wallSeconds + kSecondsPerDayInt);
    qint64 best = 0;
    bool found = false;
    for (const qint64 offset : {before, after}) {
        const qint64 candidate = wallSeconds - offset;
        if (OffsetAt(candidate) == offset && (!found || candidate < best)) {
            best = candidate;
            found = true;
        }
    }
    // Neither offset gives this wall time: it lies in a gap, and is read with the offset
    // before the change, which puts it one gap-length later.
    return (found ? best : wallSeconds - before) * 1000 + ms;
}

qint64 FloorMod(qint64 a, qint64 b)
{
    return a - FloorDiv(a, b) * b;
}

} // namespace

Instant InstantOf(TDateTime wall)
{
    if (std::isnan(wall)) {
        return kNeverInstant;
    }
    if (wall > kLastDay || wall < kFirstDay) {
        return wall > 0 ? kNeverInstant : -kNeverInstant;
    }
    return InstantOfWallMs(WallMs(wall));
}

TDateTime WallOf(Instant instant)
{
    const qint64 seconds = FloorDiv(instant, 1000);
    const time_t t = static_cast<time_t>(seconds);
    tm local{};
    if (!localtime_r(&t, &local)) {
        return WallFromMs(instant);
    }
    // A leap second counts as the last moment of the minute before it.
    const int second = local.tm_sec < 60 ? local.tm_sec : 59;
    const qint64 msOfDay =
        ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000LL + (instant - seconds * 1000);
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return WallFromMs((date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * kMsPerDayInt +
                      msOfDay);
}

TDateTime WallNotBefore(Instant instant)
{
    const TDateTime wall = WallOf(instant);
    const Instant named = InstantOf(wall);
    if (named >= instant) {
        return wall;
    }
    // The second pass of a repeated hour: the wall times up to its end name the first pass.
    // The smallest wall time that names an instant not before this one is that end.
    qint64 low = WallMs(wall);
    qint64 high = low + (instant - named);
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (InstantOfWallMs(middle) >= instant) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return WallFromMs(low);
}

Instant PinOf(Instant at)
{
    if (at >= kNeverInstant || at <= -kNeverInstant) {
        return kNoPin;
    }
    return InstantOf(WallOf(at)) == at ? kNoPin : at;
}

Instant InstantOf(TDateTime wall, Instant pin)
{
    // The two passes of a repeated hour lie at least half an hour apart; a second covers any
    // rounding of the stored wall time.
    if (pin != kNoPin && !std::isnan(wall) && wall <= kLastDay && wall >= kFirstDay &&
        std::llabs(WallMs(WallOf(pin)) - WallMs(wall)) < 1000) {
        return pin;
    }
    return InstantOf(wall);
}

QString PinText(Instant pin)
{
    const QString text = pin == kNoPin ? QString() : LocalIsoText(pin);
    if (text.isEmpty()) {
        return text;
    }
    // Milliseconds go in before the offset, so the pin names the instant exactly.
    return text.left(19) + QStringLiteral(".%1").arg(FloorMod(pin, 1000), 3, 10, QLatin1Char('0')) +
           text.mid(19);
}

Instant PinFromText(const QString& text, TDateTime wall)
{
    if (text.isEmpty()) {
        return kNoPin;
    }
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Only a text with its offset names an instant.
    if (!at.isValid() || at.timeSpec() == Qt::LocalTime || at.timeSpec() == Qt::TimeZone) {
        return kNoPin;
    }
    const Instant pin = at.toMSecsSinceEpoch();
    return InstantOf(wall, pin) == pin ? pin : kNoPin;
}

QString LocalIsoText(Instant instant)
{
    if (instant >= kNeverInstant || instant <= -kNeverInstant) {
        return {};
    }
    const time_t t = static_cast<time_t>(FloorDiv(instant, 1000));
    tm local{};
    if (!localtime_r(&t, &local) || local.tm_year + 1900 < 1 || local.tm_year + 1900 > 9999) {
        return {};
    }
    // A leap second counts as the last moment of the minute before it, as in WallOf.
    const int second = local.tm_sec < 60 ? local.tm_sec : 59;
    const int minutes = static_cast<int>(std::labs(local.tm_gmtoff) / 60);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, second, local.tm_gmtoff < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return QString::fromLatin1(text);
}

} // namespace qv
