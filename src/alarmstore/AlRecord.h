// One alarm as the rest of the program sees it: a plain record copied by value. The stored
// fields carry the names of their keys in the alarm file.
#pragma once

#include "common/DateTime.h"
#include "common/LocalInstant.h"

#include <QString>

namespace qv {

// The instant a reminder comes due; kNeverInstant for none (0) and for one before any calendar,
// which is damage rather than a time.
inline Instant ReminderInstantOf(TDateTime wall, Instant pin)
{
    const Instant at = wall != 0 ? InstantOf(wall, pin) : kNeverInstant;
    return at <= -kNeverInstant ? kNeverInstant : at;
}

struct TAlRecord
{
    TDateTime DateTime = 0;  // next due time
    TDateTime RDateTime = 0; // pending reminder; 0 = none
    // The instants DateTime and RDateTime were worked out from, where the wall time alone names
    // another (see PinOf); kept in the keys "DateTimeInstant" and "RDateTimeInstant".
    Instant DateTimePin = kNoPin;
    Instant RDateTimePin = kNoPin;
    TDateTime AfterTime = 0;  // Hourly: start of the active period (time of day)
    TDateTime BeforeTime = 0; // Hourly: end of the active period (time of day)
    QString Type;    // "Once", "Hourly", "Daily", "Weekly", "Monthly", "Annualy", "Regular"
    QString Weeks;   // Daily: seven "0"/"1", Sunday first
    QString Message; // line breaks as CR LF
    QString SoundFile;
    QString OpenFile;
    QString ParamFile;
    QString ShutDown; // "shutdown", "restart", "standby", "hibernate", "logon", "monitor"
    int id = 0;
    int Week = 0;       // Weekly: 1 = Sunday ... 7 = Saturday
    int DayOfMonth = 0; // Monthly: 1..31
    int Day = 0;        // Annualy: 1..31
    int Month = 0;      // Annualy: 1..12
    int Min = 0;        // Hourly: minute past the hour; Regular: interval in minutes
    int Icon = 0;
    int WindowStyle = 0; // 0 normal, 1 maximized, 2 minimized
    bool Enabled = false;
    bool MessageEn = false;
    bool SoundEn = false;
    bool OpenfileEn = false;
    bool ShutdownEn = false;
    bool Missed = false;     // never stored: set by the alarm check for a late alarm
    bool Reminder = false;   // never stored: set by the alarm check for a reminder that rings
    bool ActiveTime = false; // Hourly: ring only between AfterTime and BeforeTime
    bool ForceClose = false;
    bool AutoDelete = false;
    bool SoundLoop = false;
    bool SoundChimes = false;
    bool SoundCustVol = false;
    int SoundPause = 0; // seconds between repetitions
    int SoundTimes = 0;
    int SoundVolume = 0; // percent
    int SoundFadeIn = 0; // seconds

    bool operator==(const TAlRecord&) const = default;

    // The instants the alarm and its reminder come due at.
    Instant DueInstant() const { return InstantOf(DateTime, DateTimePin); }
    Instant ReminderInstant() const { return ReminderInstantOf(RDateTime, RDateTimePin); }
    // Sets the due time or the reminder to an instant, as wall time and pin.
    void SetDue(Instant at)
    {
        DateTime = WallOf(at);
        DateTimePin = PinOf(at);
    }
    void SetReminder(Instant at)
    {
        RDateTime = WallOf(at);
        RDateTimePin = PinOf(at);
    }
};

// What the 900 ms alarm check needs of each alarm, kept in memory in file order.
struct TAlScheduleItem
{
    bool Enabled = false;
    int id = 0;
    TDateTime DateTime = 0;
    TDateTime RDateTime = 0;
    // The instants the two wall times stand for, worked out once when the table is built.
    Instant due = kNeverInstant;
    Instant reminderDue = kNeverInstant; // kNeverInstant when there is no reminder

    bool operator==(const TAlScheduleItem&) const = default;
};

} // namespace qv
