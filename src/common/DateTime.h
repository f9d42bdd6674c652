// The program's date-time value: days since 30 December 1899 00:00 as a double. The integer
// part is the date, the fraction the time of day (one minute is 1/1440). Local time throughout.
#pragma once

#include <QDateTime>

namespace qv {

using TDateTime = double;

inline constexpr double kHoursPerDay = 24.0;
inline constexpr double kMinutesPerDay = 1440.0;
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kMsPerDay = 86400000.0;
inline constexpr double kOneMinute = 1.0 / kMinutesPerDay;
inline constexpr double kOneSecond = 1.0 / kSecondsPerDay;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Encoding fails (returns false) on an impossible date or time.
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
// As above, but an impossible value throws std::invalid_argument.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second = 0, int msec = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second = 0,
                         int msec = 0);

// Decoding rounds the value to the nearest millisecond first, so 0.99999999999 is midnight of the
// next day rather than 23:59:59.999.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
int YearOf(TDateTime value);
int MonthOf(TDateTime value);
int DayOf(TDateTime value);
int HourOf(TDateTime value);
int MinuteOf(TDateTime value);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

// Whole-day part and time-of-day part (truncation, as the value is split everywhere).
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// Conversions to and from Qt's local date-time.
QDateTime ToQDateTime(TDateTime value);
TDateTime FromQDateTime(const QDateTime& dateTime);
TDateTime FromQDate(QDate date);
QDate ToQDate(TDateTime value);

} // namespace qv
