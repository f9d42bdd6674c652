// Due-time arithmetic of the alarm store: the next due time of each alarm type, what happens
// to an alarm that came due, reminders, and recalculation after a clock change.
#include "Alarms.h"

#include "common/DateTimeText.h"
#include "common/Now.h"

#include <QHash>

#include <cmath>

namespace qv {
namespace {

// The longest real gap between two matching days is 29 February to 29 February eight years
// later (no leap day in 2100 and the like); nine years of days always suffice.
constexpr int kSearchDays = 9 * 366;

TAlRecord SwitchedOff(TAlRecord alarm)
{
    alarm.Enabled = false;
    return alarm;
}

bool WeeksHasDay(const QString& weeks, int weekday)
{
    return weekday >= 1 && weekday <= weeks.size() && weeks.at(weekday - 1) == u'1';
}

// Whether a wall time is still ahead of the instant now. Compared as instants, a wall time that
// a spring-forward change skips is ahead until one gap-length after it.
bool Ahead(TDateTime wall, Instant now)
{
    return InstantOf(wall) > now;
}

// Steps day by day from today until a day passes the test and the alarm's time of day on it is
// still ahead. Today counts too: after a week away, or a clock set forward past a period, the
// alarm's time later today is its next one.
template <typename DayTest>
TAlRecord SearchDay(TAlRecord alarm, TDateTime now, Instant nowInstant, DayTest matches)
{
    const TDateTime today = DateOf(now);
    const TDateTime timeOfDay = TimeOf(alarm.DateTime);
    for (int c = 0; c <= kSearchDays; ++c) {
        const TDateTime day = today + c;
        if (matches(day) && Ahead(day + timeOfDay, nowInstant)) {
            alarm.DateTime = day + timeOfDay;
            alarm.DateTimePin = kNoPin;
            return alarm;
        }
    }
    return SwitchedOff(alarm);
}

} // namespace

int TAlarms::SectionNumber(const QString& section)
{
    // "Alarm" in any case, then 0 or a number of up to nine digits without leading zeros.
    // Read by hand: a regular expression would load its whole engine into a program that idles
    // all day, for this alone.
    const QString name = section.trimmed();
    const QLatin1String prefix("Alarm");
    if (!name.startsWith(prefix, Qt::CaseInsensitive)) {
        return -1;
    }
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0')) {
        return -1;
    }
    int number = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

TAlRecord TAlarms::NextAlarmTime(const TAlRecord& alarm)
{
    return NextAlarmTime(alarm, CurrentMSecsSinceEpoch());
}

TAlRecord TAlarms::NextAlarmTime(const TAlRecord& alarm, Instant nowInstant)
{
    const TDateTime now = WallOf(nowInstant);
    TAlRecord next = alarm;
    const QString& type = alarm.Type;

    if (type == QLatin1String("Once")) {
        next.Enabled = false;
        return next;
    }
    if (type == QLatin1String("Hourly")) {
        if (alarm.Min < 0 || alarm.Min > 59) {
            return SwitchedOff(next);
        }
        int hour = 0, minute = 0, second = 0, msec = 0;
        DecodeTime(now, hour, minute, second, msec);
        next.DateTime = DateOf(now) + EncodeTime(hour, alarm.Min);
        next.DateTimePin = kNoPin;
        if (minute >= alarm.Min) {
            next.DateTime += 1.0 / kHoursPerDay;
        }
        // In the second pass of a repeated autumn hour this hour's wall time names the first
        // pass, which is over: the next hour is the next one that can still come.
        for (int extra = 0; extra < 3 && !Ahead(next.DateTime, nowInstant); ++extra) {
            next.DateTime += 1.0 / kHoursPerDay;
        }
        return next;
    }
    if (type == QLatin1String("Daily")) {
        const TDateTime first = DateOf(now) + TimeOf(alarm.DateTime);
        for (int i = 0; i <= 7; ++i) {
            if (WeeksHasDay(alarm.Weeks, DayOfWeek(now + i)) && Ahead(first + i, nowInstant)) {
                next.DateTime = first + i;
                next.DateTimePin = kNoPin;
                return next;
            }
        }
        return SwitchedOff(next);
    }
    if (type == QLatin1String("Weekly")) {
        if (alarm.Week < 1 || alarm.Week > 7) {
            return SwitchedOff(next);
        }
        return SearchDay(next, now, nowInstant,
                         [&](TDateTime day) { return DayOfWeek(day) == alarm.Week; });
    }
    if (type == QLatin1String("Monthly")) {
        if (alarm.DayOfMonth < 1 || alarm.DayOfMonth > 31) {
            return SwitchedOff(next);
        }
        return SearchDay(next, now, nowInstant,
                         [&](TDateTime day) { return DayOf(day) == alarm.DayOfMonth; });
    }
    if (type == QLatin1String("Annualy")) {
        // 29 February is a real date (of leap years); 30 February is not.
        if (!IsValidDate(2000, alarm.Month, alarm.Day)) {
            return SwitchedOff(next);
        }
        return SearchDay(next, now, nowInstant, [&](TDateTime day) {
            return MonthOf(day) == alarm.Month && DayOf(day) == alarm.Day;
        });
    }
    if (type == QLatin1String("Regular")) {
        // An interval below one minute would make the alarm due again at once, forever.
        if (alarm.Min < 1) {
            return SwitchedOff(next);
        }
        // The interval is real time, also across a daylight-saving change and through the
        // repeated autumn hour, whose second pass the pin names.
        if (nowInstant > alarm.DueInstant()) {
            next.SetDue(nowInstant + qint64(alarm.Min) * 60 * 1000);
        }
        return next;
    }
    return SwitchedOff(next);
}

bool TAlarms::AlarmRings(const TAlRecord& fired)
{
    // The day rules are those of the occurrence that came due, not of the moment it is handled:
    // an alarm due at 23:59:58 and handled after midnight, or due on a day that its zone skipped,
    // is still that day's alarm.
    const TDateTime day = fired.DateTime;
    const QString& type = fired.Type;
    if (type == QLatin1String("Once")) {
        return true;
    }
    if (type == QLatin1String("Daily")) {
        return WeeksHasDay(fired.Weeks, DayOfWeek(day)) || fired.Missed;
    }
    if (type == QLatin1String("Hourly")) {
        if (fired.Missed) {
            return false;
        }
        const TDateTime timeOfDay = TimeOf(fired.DateTime);
        return !fired.ActiveTime || (fired.AfterTime <= timeOfDay && timeOfDay <= fired.BeforeTime);
    }
    if (type == QLatin1String("Weekly")) {
        return DayOfWeek(day) == fired.Week || fired.Missed;
    }
    if (type == QLatin1String("Monthly")) {
        return DayOf(day) == fired.DayOfMonth || fired.Missed;
    }
    if (type == QLatin1String("Annualy")) {
        return (DayOf(day) == fired.Day && MonthOf(day) == fired.Month) || fired.Missed;
    }
    if (type == QLatin1String("Regular")) {
        return !fired.Missed;
    }
    return false;
}

void TAlarms::ProcessDueAlarm(const TAlRecord& alarm)
{
    RingThenStore(alarm, false);
}

void TAlarms::ProcessDueReminder(const TAlRecord& alarm)
{
    // The reminder is the user's own "ring me again then": it rings at its instant whatever the
    // alarm's day or hour rules, and leaves the alarm's schedule as it is. Its time is the time
    // that came due.
    TAlRecord fired = alarm;
    fired.DateTime = alarm.RDateTime;
    fired.DateTimePin = alarm.RDateTimePin;
    fired.Reminder = true;
    RingThenStore(fired, true);
}

void TAlarms::RingThenStore(const TAlRecord& fired, bool reminder)
{
    // The alarm rings first and its next due time is stored after, so that writing the file
    // never delays the sound. A crash in between leaves the old due time (and reminder) in the
    // file, and the next start reports the alarm once more: an alarm may be reported twice, but
    // never lost. Until the table changes, the pass leaves the entry alone (it is stuck), so
    // nothing rings twice meanwhile.
    const TAlRecord next = reminder ? fired : NextAlarmTime(fired);
    const bool rings = reminder || AlarmRings(fired);
    // A skip that ends with this occurrence is gone once the next time is stored.
    const std::optional<TSkip> skip =
        !reminder && OnPassed ? SkipOf(*m_file->Read(), fired.id) : std::nullopt;
    const auto store = [&] {
        StoreRung(fired, reminder ? nullptr : &next);
        RefreshList();
    };
    try {
        if (rings && OnAlarm) {
            OnAlarm(this, fired);
        }
    } catch (...) {
        // What went wrong while ringing must not make it ring again at every start.
        store();
        throw;
    }
    store();
    // Told after the ring and the write, which must not wait for it.
    if (skip) {
        ReportPassed(fired, skip->first, skip->until, true);
    }
    if (!reminder && fired.Missed) {
        // A late alarm is handed over once; what else came due behind it passed unheard, as did
        // the alarm itself where its rules leave a late one silent.
        const TAlRecord after = OccurrenceAfter(fired);
        const Instant from =
            !rings ? fired.DueInstant() : (after.Enabled ? after.DueInstant() : kNeverInstant);
        ReportPassed(fired, from, std::min(next.DueInstant(), CurrentMSecsSinceEpoch()), false);
    }
}

void TAlarms::PostponeAlarm(int id, int minutes, bool clear)
{
    // A reminder for an alarm deleted meanwhile would leave a stray section behind.
    if (id == 0 || !m_file->SectionExists(SectionName(id))) {
        return;
    }
    // Counted in real time from this instant, also through a repeated autumn hour.
    StoreReminder(id,
                  clear ? kNeverInstant : CurrentMSecsSinceEpoch() + qint64(minutes) * 60 * 1000);
    RefreshList();
}

void TAlarms::RecalculateAlarms(qint64 stepMs)
{
    Reschedule(stepMs, true);
}

void TAlarms::KeepAlarmsAcrossOwnStep(qint64 stepMs)
{
    Reschedule(stepMs, false);
}

void TAlarms::Reschedule(qint64 stepMs, bool dayRules)
{
    // The table still holds the instants as they were before the clock or the zone changed.
    QHash<int, const TAlScheduleItem*> before;
    before.reserve(qsizetype(m_schedule.size()));
    for (const TAlScheduleItem& entry : m_schedule) {
        before.insert(entry.id, &entry);
    }
    const std::shared_ptr<const IniDocument> doc = m_file->Read();
    std::vector<TAlRecord> changed;
    for (const QString& section : doc->SectionNames()) {
        const int id = SectionNumber(section);
        if (id <= 0) {
            continue;
        }
        const TAlRecord alarm = RecordOf(*doc, id);
        TAlRecord next = alarm;
        const TAlScheduleItem* was = before.value(id);
        // A reminder and a regular interval count real time: they keep what was left of it.
        if (was && alarm.RDateTime != 0 && was->reminderDue < kNeverInstant) {
            next.SetReminder(was->reminderDue + stepMs);
        }
        if (alarm.Type == QLatin1String("Regular") && was && was->due < kNeverInstant) {
            next.SetDue(was->due + stepMs);
        }
        // A one-off alarm that has not come due keeps waiting for its time. After the program's
        // own correction of the clock, the alarms of the day rules keep their times too: one
        // that rang by the old clock would otherwise ring again.
        const bool keepsItsTime = alarm.Type == QLatin1String("Once") ||
                                  (!dayRules && alarm.Type != QLatin1String("Hourly") &&
                                   alarm.Type != QLatin1String("Regular"));
        if (!keepsItsTime) {
            next = NextAlarmTime(next);
        }
        if (!(next == alarm)) {
            changed.push_back(next);
        }
    }
    StoreRecords(changed);
}

} // namespace qv
