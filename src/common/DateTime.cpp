/*
 * Converts between the program's day-count doubles and calendar fields or Qt dates. Every decoder
 * first goes through Split, which rounds to the whole millisecond and separates days from the time
 * of day. The Qt conversions go through Julian day numbers offset by kJulianDayOfZero, and Combine
 * keeps the rule that before day 0 the time of day counts forwards from midnight.
 */
#include "DateTime.h"

#include <cmath>
#include <stdexcept>

namespace qv {
namespace {

// Julian day number of 30 December 1899, day 0 of the date-time value.
constexpr qint64 kJulianDayOfZero = 2415019;
// Integer twin of kMsPerDay, so that Split can use integer division and remainder.
constexpr qint64 kMsPerDayInt = 86400000;

qint64 RoundedMsecs(TDateTime value)
{
    // Rounds half away from zero: 0.99999999999 days is 86399999.999 ms and becomes 86400000.
    return static_cast<qint64>(std::llround(value * kMsPerDay));
}

// Splits a value into whole days and milliseconds of the day, rounding to the millisecond.
void Split(TDateTime value, qint64& days, qint64& msOfDay)
{
    const qint64 total = RoundedMsecs(value);
    // Integer division truncates towards zero: -1.25 gives a total of -108000000, so days is -1
    // and the remainder is -21600000.
    days = total / kMsPerDayInt;
    msOfDay = total % kMsPerDayInt;
    if (msOfDay < 0) {
        // Before day 0 the fraction still counts forwards from midnight.
        msOfDay = -msOfDay;
    }
}

// Joins a date and a time of day. Before day zero the whole days count backwards while the time
// of day still counts forwards from midnight (-1.25 is 29 December 1899 06:00), so there the
// time is subtracted.
TDateTime Combine(TDateTime date, TDateTime time)
{
    return date < 0 ? date - time : date + time;
}

} // namespace

bool IsLeapYear(int year)
{
    // Gregorian rule: 1900 is no leap year, 2000 is one.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0, so IsValidDate then rejects every day.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    // The year range is checked here; DaysInMonth checks the month and the day.
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result)
{
    if (!IsValidDate(year, month, day)) {
        return false;
    }
    // 1 January 1900 has Julian day 2415021, which gives 2.0.
    result = static_cast<double>(QDate(year, month, day).toJulianDay() - kJulianDayOfZero);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999) {
        return false;
    }
    // The fraction of a day in milliseconds: 06:00 is 21600000 / 86400000, which is 0.25.
    result = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / kMsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime result = 0;
    if (!TryEncodeDate(year, month, day, result)) {
        throw std::invalid_argument("Invalid argument to date encode");
    }
    return result;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    TDateTime result = 0;
    if (!TryEncodeTime(hour, minute, second, msec, result)) {
        throw std::invalid_argument("Invalid argument to time encode");
    }
    return result;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec)
{
    return Combine(EncodeDate(year, month, day), EncodeTime(hour, minute, second, msec));
}

QDate ToQDate(TDateTime value)
{
    qint64 days = 0;
    qint64 ms = 0;
    Split(value, days, ms);
    // The time of day is dropped, but it still decides the date by rounding: 0.99999999999 is 31
    // December 1899.
    return QDate::fromJulianDay(days + kJulianDayOfZero);
}

TDateTime FromQDate(QDate date)
{
    return static_cast<double>(date.toJulianDay() - kJulianDayOfZero);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day)
{
    const QDate date = ToQDate(value);
    year = date.year();
    month = date.month();
    day = date.day();
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec)
{
    qint64 days = 0;
    qint64 ms = 0;
    Split(value, days, ms);
    // ms is always in 0..86399999 after Split, so hour is in 0..23.
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int YearOf(TDateTime value)
{
    return ToQDate(value).year();
}

int MonthOf(TDateTime value)
{
    return ToQDate(value).month();
}

int DayOf(TDateTime value)
{
    return ToQDate(value).day();
}

int HourOf(TDateTime value)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    return h;
}

int MinuteOf(TDateTime value)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(value, h, m, s, ms);
    return m;
}

int DayOfWeek(TDateTime value)
{
    // Qt counts Monday = 1 ... Sunday = 7.
    return ToQDate(value).dayOfWeek() % 7 + 1;
}

TDateTime DateOf(TDateTime value)
{
    // Truncation towards zero, so -1.25 gives -1, which matches Split's day.
    return std::trunc(value);
}

TDateTime TimeOf(TDateTime value)
{
    // The absolute value keeps the time positive before day 0: -1.25 gives 0.25.
    return std::fabs(value - std::trunc(value));
}

QDateTime ToQDateTime(TDateTime value)
{
    qint64 days = 0;
    qint64 ms = 0;
    Split(value, days, ms);
    const QDate date = QDate::fromJulianDay(days + kJulianDayOfZero);
    // ms is below 86400000, so it fits an int.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

TDateTime FromQDateTime(const QDateTime& dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    // The value is local time, so a date-time in another zone is converted to local time before it
    // is split.
    return Combine(FromQDate(local.date()), local.time().msecsSinceStartOfDay() / kMsPerDay);
}

} // namespace qv
