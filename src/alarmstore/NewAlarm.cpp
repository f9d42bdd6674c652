/*
 * Builds the record a new alarm starts from, the instant its schedule is counted from, and the
 * checks a filled-in alarm must pass before it is stored. A refusal is returned as an AlarmRefusal
 * value, and the caller turns that value into the text and caption it shows. Before storing, a
 * recurring alarm has its first due time computed from its seed, while a one-off alarm keeps the
 * time it was given.
 */
#include "NewAlarm.h"

#include "Alarms.h"

#include <algorithm>

namespace qv {

QString NewAlarmDefaults::Message()
{
    return TAlarms::tr("Don't forget about ");
}

QString NewAlarmDefaults::Weeks()
{
    return QStringLiteral("1111111");
}

QString NewAlarmDefaults::ShutDown()
{
    return QStringLiteral("shutdown");
}

TAlRecord NewAlarmRecord()
{
    TAlRecord r;
    r.Type = QStringLiteral("Once");
    r.Message = NewAlarmDefaults::Message();
    r.MessageEn = true;
    r.Enabled = true;
    r.AfterTime = NewAlarmDefaults::AfterTime;
    r.BeforeTime = NewAlarmDefaults::BeforeTime;
    r.Icon = NewAlarmDefaults::Icon;
    r.SoundTimes = NewAlarmDefaults::SoundTimes;
    r.SoundPause = NewAlarmDefaults::SoundPause;
    r.SoundVolume = NewAlarmDefaults::SoundVolume;
    r.SoundFadeIn = NewAlarmDefaults::SoundFadeIn;
    r.ShutDown = NewAlarmDefaults::ShutDown();
    return r;
}

QTime NewAlarmTimeOfDay(const QDateTime& now)
{
    // At 14:59 the next minute would be 60, which QTime rejects as invalid; the min keeps 14:59,
    // so the time never rolls into the next hour.
    return QTime(now.time().hour(), std::min(now.time().minute() + 1, 59));
}

TDateTime RecurringSeed(const QString& type, TDateTime timeOfDay, TDateTime now)
{
    // A regular interval counts real time from now; a wall time now + interval would be an hour
    // off when a daylight-saving change falls inside it.
    if (type == QLatin1String("Hourly") || type == QLatin1String("Regular")) {
        return now - 1;
    }
    // DateOf drops now's time part, so the seed is today at timeOfDay even when that time has
    // already passed; NextAlarmTime then moves it on.
    return DateOf(now) + timeOfDay;
}

AlarmRefusal CheckAlarmRecord(const TAlRecord& r, Instant now)
{
    if (r.Type == QLatin1String("Once")) {
        // Only a due instant strictly before now is refused; one equal to now passes.
        return now > r.DueInstant() ? AlarmRefusal::TimeInPast : AlarmRefusal::None;
    }
    if (r.Type == QLatin1String("Hourly") || r.Type == QLatin1String("Regular")) {
        // Equal bounds are refused too, since >= holds when AfterTime equals BeforeTime; without
        // ActiveTime the window is never checked.
        return r.ActiveTime && r.AfterTime >= r.BeforeTime ? AlarmRefusal::ActivePeriod
                                                           : AlarmRefusal::None;
    }
    if (r.Type == QLatin1String("Daily")) {
        // A pattern with no '1' at all, such as "0000000", is refused.
        return r.Weeks.contains(u'1') ? AlarmRefusal::None : AlarmRefusal::NoWeekday;
    }
    // Any other type passes unchecked.
    return AlarmRefusal::None;
}

QString RefusalText(AlarmRefusal refusal)
{
    switch (refusal) {
    case AlarmRefusal::TimeInPast:
        return TAlarms::tr("The time you've set up for this alarm is in the past. Please "
                           "check your settings.");
    case AlarmRefusal::ActivePeriod:
        return TAlarms::tr("The end of activity period is earlier than start. Please verify "
                           "your settings.");
    case AlarmRefusal::NoWeekday:
        return TAlarms::tr("Please, select day of week");
    case AlarmRefusal::None:
        break;
    }
    // None yields an empty text.
    return {};
}

QString RefusalCaption(AlarmRefusal refusal)
{
    // Only the weekday refusal uses the program's plain caption; both time refusals share the
    // "Incorrect time" caption.
    return refusal == AlarmRefusal::NoWeekday ? QStringLiteral("Quorvel")
                                              : TAlarms::tr("Incorrect time");
}

TAlRecord WithFirstDueTime(const TAlRecord& record)
{
    // NextAlarmTime would retire a one-off alarm; it is stored as set, switched on or off as
    // the user chose.
    if (record.Type == QLatin1String("Once")) {
        return record;
    }
    return TAlarms::NextAlarmTime(record);
}

} // namespace qv
