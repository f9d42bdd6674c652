// What a new alarm holds before anyone changes it, and the checks an alarm passes before it is
// stored. The alarm editor and the scripting interface both build alarms through these, so an
// alarm set from a script is refused exactly where the dialog would refuse it.
#pragma once

#include "AlRecord.h"

#include <QDateTime>
#include <QString>

namespace qv {

namespace NewAlarmDefaults {
// 09:00:00.562 and 22:00:00.562: the active period an alarm has until the user sets one.
inline constexpr TDateTime AfterTime = 0.3750065046;
inline constexpr TDateTime BeforeTime = 0.9166731713;
inline constexpr int Icon = 5;
inline constexpr int RegularMinutes = 30;
inline constexpr int HourlyMinute = 0;
inline constexpr int SoundTimes = 1;
inline constexpr int SoundPause = 1;
inline constexpr int SoundVolume = 100;
inline constexpr int SoundFadeIn = 0;
// The first entries of the weekday and month lists, and the lowest day.
inline constexpr int Week = 1;
inline constexpr int DayOfMonth = 1;
inline constexpr int Day = 1;
inline constexpr int Month = 1;
QString Message();
QString Weeks();
QString ShutDown();
} // namespace NewAlarmDefaults

// A one-off alarm with every field as a new alarm starts; the due time is left at 0.
TAlRecord NewAlarmRecord();
// The time of day a new alarm is set to: the next whole minute, but never past this hour's last.
QTime NewAlarmTimeOfDay(const QDateTime& now);
// The value a recurring alarm's first due time is computed from: for Hourly and Regular a day
// ago (so the schedule counts from this instant: the next hour, the interval from now), for the
// others today at the alarm's time of day.
TDateTime RecurringSeed(const QString& type, TDateTime timeOfDay, TDateTime now);

// Why an alarm cannot be stored as it is.
enum class AlarmRefusal
{
    None,
    TimeInPast,   // a one-off alarm set before now
    ActivePeriod, // hourly or regular: the active period ends before it starts
    NoWeekday,    // daily on no day
};

// Checks a record whose schedule fields are set (a one-off alarm with its due time, the others
// with their seeds), against the instant now. Each type is refused only for its own reason.
AlarmRefusal CheckAlarmRecord(const TAlRecord& record, Instant now);
// The message and caption the user is shown for a refusal.
QString RefusalText(AlarmRefusal refusal);
QString RefusalCaption(AlarmRefusal refusal);

// The record with its first due time: a one-off alarm keeps the time it was set to, every other
// type gets the next time its rule gives from the seed.
TAlRecord WithFirstDueTime(const TAlRecord& record);

} // namespace qv
