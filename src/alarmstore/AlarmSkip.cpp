// Skipping the next times of a repeating alarm, and the occurrences that pass without ringing.
// The occurrences are always those of the schedule's own rules (AlarmSchedule.cpp): a skip only
// moves the due time ahead and remembers how far, so that every later write of the alarm keeps
// it there until its time has come.
#include "Alarms.h"

#include "common/Now.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <deque>

namespace qv {
namespace {

const QString kSkipped = QStringLiteral("Skipped");

// An hourly alarm passes at most a day of hours outside its active period (25 on the night an
// hour repeats) before one rings; more means it never rings.
constexpr int kMostQuietOccurrences = 48;
// How far ReportPassed walks: some ten weeks of a one-minute alarm.
constexpr int kMostPassedSteps = 100000;

bool IsOneOff(const TAlRecord& alarm)
{
    return alarm.Type == QLatin1String("Once");
}

std::optional<Instant> InstantFromText(QStringView text)
{
    const QDateTime at = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    // Only a text with its offset names an instant.
    if (!at.isValid() || at.timeSpec() == Qt::LocalTime || at.timeSpec() == Qt::TimeZone) {
        return std::nullopt;
    }
    return at.toMSecsSinceEpoch();
}

// Whether a write keeps the alarm's schedule: the same type, and the same rule of that type.
bool SameSchedule(const TAlRecord& a, const TAlRecord& b)
{
    if (a.Type != b.Type) {
        return false;
    }
    const auto sameTimeOfDay = [](TDateTime x, TDateTime y) {
        return qRound64(TimeOf(x) * kMsPerDay) == qRound64(TimeOf(y) * kMsPerDay);
    };
    const QString& type = a.Type;
    if (type == QLatin1String("Hourly")) {
        return a.Min == b.Min && a.ActiveTime == b.ActiveTime &&
               (!a.ActiveTime || (sameTimeOfDay(a.AfterTime, b.AfterTime) &&
                                  sameTimeOfDay(a.BeforeTime, b.BeforeTime)));
    }
    if (type == QLatin1String("Regular")) {
        return a.Min == b.Min;
    }
    if (!sameTimeOfDay(a.DateTime, b.DateTime)) {
        return false;
    }
    if (type == QLatin1String("Daily")) {
        return a.Weeks == b.Weeks;
    }
    if (type == QLatin1String("Weekly")) {
        return a.Week == b.Week;
    }
    if (type == QLatin1String("Monthly")) {
        return a.DayOfMonth == b.DayOfMonth;
    }
    if (type == QLatin1String("Annualy")) {
        return a.Day == b.Day && a.Month == b.Month;
    }
    return false;
}

std::optional<TSkip> SkipIn(const IniDocument::SectionView& values)
{
    const std::optional<QString> text = values.Value(kSkipped);
    return text ? TSkip::FromText(*text) : std::nullopt;
}

} // namespace

QString TSkip::Text() const
{
    return QStringLiteral("%1,%2,%3").arg(count).arg(PinText(first), PinText(until));
}

std::optional<TSkip> TSkip::FromText(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    bool ok = false;
    TSkip skip;
    skip.count = parts[0].trimmed().toInt(&ok);
    const std::optional<Instant> first = InstantFromText(parts[1].trimmed());
    const std::optional<Instant> until = InstantFromText(parts[2].trimmed());
    if (!ok || skip.count < 1 || skip.count > TAlarms::kMaxSkipCount || !first || !until ||
        *first >= *until) {
        return std::nullopt;
    }
    skip.first = *first;
    skip.until = *until;
    return skip;
}

TAlRecord TAlarms::OccurrenceAfter(const TAlRecord& alarm)
{
    const Instant due = alarm.DueInstant();
    TAlRecord from = alarm;
    if (due >= kNeverInstant || due <= -kNeverInstant) {
        from.Enabled = false;
        return from;
    }
    // A regular alarm counts its interval from the moment it rang; taken as rung right at its
    // time, that moment is its due time.
    if (alarm.Type == QLatin1String("Regular")) {
        from.SetDue(due - 1);
    }
    return NextAlarmTime(from, due);
}

std::optional<TAlRecord> TAlarms::NextRingingOccurrence(const TAlRecord& alarm)
{
    TAlRecord at = alarm;
    at.Enabled = true;
    at.Missed = false;
    Instant previous = alarm.DueInstant();
    for (int step = 0; step < kMostQuietOccurrences; ++step) {
        at = OccurrenceAfter(at);
        const Instant due = at.DueInstant();
        if (!at.Enabled || due >= kNeverInstant || due <= previous) {
            return std::nullopt;
        }
        previous = due;
        if (AlarmRings(at)) {
            at.Enabled = alarm.Enabled;
            return at;
        }
    }
    return std::nullopt;
}

std::optional<TSkip> TAlarms::SkipOf(const IniDocument& file, int id)
{
    const IniDocument::SectionView values = file.View(SectionName(id));
    const std::optional<TSkip> skip = SkipIn(values);
    if (!skip) {
        return std::nullopt;
    }
    const TAlRecord alarm = SummaryOf(file, id);
    if (IsOneOff(alarm) || alarm.DueInstant() != skip->until) {
        return std::nullopt;
    }
    return skip;
}

void TAlarms::KeepSkip(IniDocument& doc, int id, TAlRecord& record)
{
    const QString section = SectionName(id);
    const std::optional<QString> text = doc.Value(section, kSkipped);
    if (!text || text->isEmpty()) {
        return;
    }
    // While the schedule stays as it was, no write may bring the alarm back before the skip's
    // end: the editor's OK, a new clock or zone, the store's own rewrites all compute the next
    // time afresh, which is the first skipped one again.
    const std::optional<TSkip> skip = TSkip::FromText(*text);
    if (skip && record.Type != QLatin1String("Once") && SameSchedule(RecordOf(doc, id), record) &&
        record.DueInstant() <= skip->until) {
        if (record.DueInstant() < skip->until) {
            record.SetDue(skip->until);
        }
        return;
    }
    // Over, or about another schedule: emptied, as a reader that does not know the key would
    // find nothing in it either.
    doc.SetValue(section, kSkipped, QString());
}

TAlarms::SkipResult TAlarms::SkipOccurrences(int id, int count, Instant* nextDue)
{
    if (id <= 0 || !m_file->SectionExists(SectionName(id))) {
        return SkipResult::UnknownAlarm;
    }
    count = std::clamp(count, 1, kMaxSkipCount);
    SkipResult result = SkipResult::Done;
    Instant moved = kNeverInstant;
    m_file->Update([&](IniDocument& doc) {
        const QString section = SectionName(id);
        if (!doc.SectionExists(section)) {
            result = SkipResult::UnknownAlarm;
            return;
        }
        const TAlRecord alarm = RecordOf(doc, id);
        if (IsOneOff(alarm)) {
            result = SkipResult::OneOff;
            return;
        }
        // A skip in force grows from where it ends; otherwise the first occurrence skipped is
        // the next one that would ring from now.
        std::optional<TSkip> skip = SkipOf(doc, id);
        TAlRecord at = alarm;
        at.Enabled = true;
        at.Missed = false;
        if (!skip) {
            // A switched-off alarm may hold a time long past: it is skipped from the next time
            // it would ring if switched on now.
            const Instant now = CurrentMSecsSinceEpoch();
            if (at.DueInstant() <= now) {
                at = NextAlarmTime(at, now);
            }
            if (!at.Enabled || at.DueInstant() >= kNeverInstant) {
                result = SkipResult::NoNextTime;
                return;
            }
            if (!AlarmRings(at)) {
                const std::optional<TAlRecord> ringing = NextRingingOccurrence(at);
                if (!ringing) {
                    result = SkipResult::NoNextTime;
                    return;
                }
                at = *ringing;
            }
            skip = TSkip{0, at.DueInstant(), at.DueInstant()};
        }
        const int total = std::min(skip->count + count, kMaxSkipCount);
        for (int n = skip->count; n < total; ++n) {
            const std::optional<TAlRecord> next = NextRingingOccurrence(at);
            if (!next) {
                result = SkipResult::NoNextTime;
                return;
            }
            at = *next;
        }
        skip->count = total;
        skip->until = at.DueInstant();
        TAlRecord stored = alarm;
        stored.SetDue(skip->until);
        doc.SetValue(section, kSkipped, skip->Text());
        WriteDueTime(doc, section, stored);
        moved = skip->until;
    });
    if (result == SkipResult::Done) {
        if (nextDue) {
            *nextDue = moved;
        }
        RefreshList();
    }
    return result;
}

TAlarms::SkipResult TAlarms::UndoSkip(int id, Instant* nextDue)
{
    if (id <= 0 || !m_file->SectionExists(SectionName(id))) {
        return SkipResult::UnknownAlarm;
    }
    SkipResult result = SkipResult::Done;
    Instant restored = kNeverInstant;
    TAlRecord passedAlarm;
    Instant passedUntil = kNeverInstant;
    std::optional<TSkip> undone;
    m_file->Update([&](IniDocument& doc) {
        const QString section = SectionName(id);
        if (!doc.SectionExists(section)) {
            result = SkipResult::UnknownAlarm;
            return;
        }
        const TAlRecord alarm = RecordOf(doc, id);
        if (IsOneOff(alarm)) {
            result = SkipResult::OneOff;
            return;
        }
        undone = SkipOf(doc, id);
        if (!undone) {
            result = SkipResult::NothingSkipped;
            return;
        }
        // Back to the first skipped occurrence that is still ahead; those already past stay
        // past, and once all are, the alarm keeps the time it has.
        const Instant now = CurrentMSecsSinceEpoch();
        TAlRecord at = alarm;
        at.SetDue(undone->first);
        // A skip the program wrote spans at most kMaxSkipCount times; one whose first time
        // lies further back was written by hand, and the rules find its next time at once.
        for (int step = 0; at.DueInstant() <= now && at.DueInstant() < undone->until; ++step) {
            const std::optional<TAlRecord> next =
                step <= kMaxSkipCount ? NextRingingOccurrence(at) : NextAlarmTime(at, now);
            if (!next || next->DueInstant() <= at.DueInstant()) {
                break;
            }
            at = *next;
        }
        const Instant due = std::min(at.DueInstant(), undone->until);
        TAlRecord stored = alarm;
        stored.SetDue(due);
        doc.SetValue(section, kSkipped, QString());
        WriteDueTime(doc, section, stored);
        restored = due;
        passedAlarm = alarm;
        passedUntil = std::min(due, now + 1);
    });
    if (result != SkipResult::Done) {
        return result;
    }
    if (nextDue) {
        *nextDue = restored;
    }
    RefreshList();
    // What passed while the skip was in force was skipped all the same.
    ReportPassed(passedAlarm, undone->first, passedUntil, true);
    return result;
}

void TAlarms::ReportPassed(const TAlRecord& alarm, Instant first, Instant end, bool skipped) const
{
    if (!OnPassed || first >= end) {
        return;
    }
    TAlRecord at = alarm;
    at.Enabled = true;
    at.Missed = false;
    at.Reminder = false;
    at.SetDue(first);
    // The last ones are kept: they are what the user remembers.
    std::deque<Instant> passed;
    for (int step = 0; step < kMostPassedSteps; ++step) {
        const Instant due = at.DueInstant();
        if (due >= end || due >= kNeverInstant) {
            break;
        }
        if (AlarmRings(at)) {
            passed.push_back(due);
            if (passed.size() > size_t(kMaxPassedReported)) {
                passed.pop_front();
            }
        }
        at = OccurrenceAfter(at);
        if (!at.Enabled || at.DueInstant() <= due) {
            break;
        }
    }
    for (const Instant due : passed) {
        const TPassedBy how = skipped             ? TPassedBy::Skipped
                              : due < m_startedAt ? TPassedBy::NotRunning
                                                  : TPassedBy::Unseen;
        OnPassed(alarm, due, how);
    }
}

} // namespace qv
