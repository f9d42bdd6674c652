#include "Alarms.h"

#include "common/DateTimeText.h"
#include "common/Now.h"
#include "platform/FreedMemory.h"

#include <QHash>
#include <QList>
#include <QLocale>

#include <limits>
#include <optional>

namespace qv {
namespace {

const QString kMessageBreak = QStringLiteral("#13");

// Texts the list shows for keys that are missing. They differ on purpose from the record's
// defaults, so a damaged section is visible in the list.
const QString kListNoMessage = QStringLiteral("NOT FOUND");
const QString kListNoType = QStringLiteral("none");

// The record's defaults for the time window of an hourly alarm: 09:00 and 22:00, each a little
// over half a second late, exactly as these values have always been read.
const QString kDefaultAfterTime = QStringLiteral("0.3750065046");
const QString kDefaultBeforeTime = QStringLiteral("0.9166731713");
const QString kTextNotFound = QStringLiteral("NOTFOUND");
constexpr int kDefaultIcon = 5;

std::optional<double> DateTimeValue(const std::optional<QString>& text)
{
    double value = 0;
    if (!text || !TryStrToFloatAny(*text, value)) {
        return std::nullopt;
    }
    return value;
}

double DateTimeOr(const IniDocument::SectionView& values, const QString& key, const QString& def)
{
    return DateTimeValue(values.Value(key)).value_or(StrToFloatAny(def));
}

const QString kDateTimeInstant = QStringLiteral("DateTimeInstant");
const QString kSkipped = QStringLiteral("Skipped");
const QString kRDateTimeInstant = QStringLiteral("RDateTimeInstant");

Instant PinOf(const IniDocument::SectionView& values, const QString& key, TDateTime wall)
{
    const std::optional<QString> text = values.Value(key);
    return text ? PinFromText(*text, wall) : kNoPin;
}

// The pin goes in only where it is needed; one left from before is emptied, so that it cannot
// name a time the wall time no longer means.
void WritePin(IniDocument& doc, const QString& section, const QString& key, TDateTime wall,
              Instant pin)
{
    const QString text = InstantOf(wall, pin) == pin ? PinText(pin) : QString();
    if (!text.isEmpty() || doc.Value(section, key).value_or(QString()) != text) {
        doc.SetValue(section, key, text);
    }
}

// The keys go out in this order; other readers of the file have always found them so.
void WriteDue(IniDocument& doc, const QString& section, const TAlRecord& r)
{
    doc.SetValue(section, QStringLiteral("DateTime"), FloatToIniText(r.DateTime));
    WritePin(doc, section, kDateTimeInstant, r.DateTime, r.DateTimePin);
}

void WriteRecord(IniDocument& doc, const QString& section, const TAlRecord& r)
{
    WriteDue(doc, section, r);
    doc.SetValue(section, QStringLiteral("AfterTime"), FloatToIniText(r.AfterTime));
    doc.SetValue(section, QStringLiteral("BeforeTime"), FloatToIniText(r.BeforeTime));
    doc.SetValue(section, QStringLiteral("Type"), r.Type);
    doc.SetValue(section, QStringLiteral("Weeks"), r.Weeks);
    doc.SetValue(section, QStringLiteral("Message"), TAlarms::EncodeMessage(r.Message));
    doc.SetValue(section, QStringLiteral("SoundFile"), r.SoundFile);
    doc.SetValue(section, QStringLiteral("OpenFile"), r.OpenFile);
    doc.SetValue(section, QStringLiteral("ParamFile"), r.ParamFile);
    doc.SetValue(section, QStringLiteral("ShutDown"), r.ShutDown);
    doc.SetInteger(section, QStringLiteral("id"), r.id);
    doc.SetInteger(section, QStringLiteral("Week"), r.Week);
    doc.SetInteger(section, QStringLiteral("DayOfMonth"), r.DayOfMonth);
    doc.SetInteger(section, QStringLiteral("Day"), r.Day);
    doc.SetInteger(section, QStringLiteral("Month"), r.Month);
    doc.SetInteger(section, QStringLiteral("Min"), r.Min);
    doc.SetInteger(section, QStringLiteral("Icon"), r.Icon);
    doc.SetInteger(section, QStringLiteral("WindowStyle"), r.WindowStyle);
    doc.SetInteger(section, QStringLiteral("SoundPause"), r.SoundPause);
    doc.SetInteger(section, QStringLiteral("SoundTimes"), r.SoundTimes);
    doc.SetInteger(section, QStringLiteral("SoundVolume"), r.SoundVolume);
    doc.SetInteger(section, QStringLiteral("SoundFadeIn"), r.SoundFadeIn);
    doc.SetBool(section, QStringLiteral("Enabled"), r.Enabled);
    doc.SetBool(section, QStringLiteral("MessageEn"), r.MessageEn);
    doc.SetBool(section, QStringLiteral("SoundEn"), r.SoundEn);
    doc.SetBool(section, QStringLiteral("SoundLoop"), r.SoundLoop);
    doc.SetBool(section, QStringLiteral("SoundChimes"), r.SoundChimes);
    doc.SetBool(section, QStringLiteral("SoundCustVol"), r.SoundCustVol);
    doc.SetBool(section, QStringLiteral("OpenfileEn"), r.OpenfileEn);
    doc.SetBool(section, QStringLiteral("ShutdownEn"), r.ShutdownEn);
    doc.SetBool(section, QStringLiteral("ForceClose"), r.ForceClose);
    doc.SetBool(section, QStringLiteral("AutoDelete"), r.AutoDelete);
    doc.SetBool(section, QStringLiteral("ActiveTime"), r.ActiveTime);
}

void PutReminder(IniDocument& doc, const QString& section, TDateTime wall, Instant pin)
{
    doc.SetValue(section, QStringLiteral("RDateTime"),
                 wall == 0 ? QStringLiteral("0") : FloatToIniText(wall));
    WritePin(doc, section, kRDateTimeInstant, wall, pin);
}

// A date or time format without one of its fields (the year, the seconds) and the separator
// that joined it to the rest: "dd.MM.yyyy" gives "dd.MM", "h:mm:ss AP" gives "h:mm AP".
QString WithoutField(QString format, char16_t field)
{
    const qsizetype start = format.indexOf(QChar(field));
    if (start < 0) {
        return format;
    }
    qsizetype end = start;
    while (end < format.size() && format.at(end) == QChar(field)) {
        ++end;
    }
    if (start > 0 && !format.at(start - 1).isLetter() && format.at(start - 1) != u'\'') {
        return format.remove(start - 1, end - start + 1);
    }
    if (end < format.size() && !format.at(end).isLetter() && format.at(end) != u'\'') {
        return format.remove(start, end - start + 1);
    }
    return format.remove(start, end - start);
}

// Lowest N >= 1 whose section holds no key. A bare header left behind counts as free; its
// keys then go under that header.
int FreeSectionNumber(const IniDocument& doc)
{
    int n = 1;
    while (doc.SectionExists(TAlarms::SectionName(n))) {
        ++n;
    }
    return n;
}

} // namespace

TAlarms::TAlarms(IniFile* alarmFile, QObject* parent)
    : QObject(parent), m_file(alarmFile), m_startedAt(CurrentMSecsSinceEpoch())
{
    m_model.SetHeaders({tr("Alarm"), tr("Date / Time"), tr("Frequency")});
    m_alarmTimer.setInterval(900);
    connect(&m_alarmTimer, &QTimer::timeout, this, &TAlarms::CheckAlarms);
    m_alarmTimer.start();
    m_preciseTimer.setSingleShot(true);
    m_preciseTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_preciseTimer, &QTimer::timeout, this, &TAlarms::CheckAlarms);
    m_passWake.setSingleShot(true);
    // Never early: an early wake would only find the pass still a little too far off.
    m_passWake.setTimerType(Qt::PreciseTimer);
    connect(&m_passWake, &QTimer::timeout, this, &TAlarms::ArmPreciseTimer);
    RefreshList();
}

TAlarms::~TAlarms() = default;

void TAlarms::RefreshList()
{
    // One snapshot for the whole pass: the list and the schedule always describe the same file.
    const std::shared_ptr<const IniDocument> doc = m_file->Read();
    const QStringList sections = doc->SectionNames();

    // Most refreshes show the same dates again; formatting each anew would cost more than the
    // rest of the row. Only this refresh's dates are kept for the next.
    const QString dateFormats = QLocale().name() + ShortDateFormat() + LongTimeFormat();
    if (dateFormats != m_dateFormats) {
        m_dateTexts.clear();
        m_dateFormats = dateFormats;
    }
    QHash<double, QString> dateTexts;
    dateTexts.reserve(sections.size());
    const auto DateText = [this](double value, QHash<double, QString>& texts) {
        const auto known = m_dateTexts.constFind(value);
        const QString text = known != m_dateTexts.constEnd() ? *known : DateTimeToText(value);
        texts.insert(value, text);
        return text;
    };

    std::vector<TAlScheduleItem> schedule;
    schedule.reserve(sections.size());
    std::vector<TAlarmListRow> rows;
    rows.reserve(size_t(sections.size()));

    for (const QString& section : sections) {
        const IniDocument::SectionView values = doc->View(section);
        const bool enabled = values.ReadBool(QStringLiteral("Enabled"), false);
        // The number in the section name is the alarm's id; the "id" key may be missing or
        // hand-edited, and trusting it would make writes land in another alarm's section.
        const int id = SectionNumber(section);

        // A DateTime that is there but is no number cannot be shown or scheduled: its row shows
        // no date and it never comes due, so a damaged alarm stays visible and silent until it
        // is edited. A missing one counts as 0 like any other missing key. A damaged RDateTime
        // means no reminder.
        const auto dateText = values.Value(QStringLiteral("DateTime"));
        const auto due = DateTimeValue(dateText);
        TAlScheduleItem entry;
        entry.Enabled = enabled;
        entry.id = id;
        entry.DateTime = due ? *due : (dateText ? std::numeric_limits<double>::infinity() : 0.0);
        entry.RDateTime = DateTimeValue(values.Value(QStringLiteral("RDateTime"))).value_or(0.0);
        entry.due = InstantOf(entry.DateTime, PinOf(values, kDateTimeInstant, entry.DateTime));
        entry.reminderDue =
            ReminderInstantOf(entry.RDateTime, PinOf(values, kRDateTimeInstant, entry.RDateTime));
        schedule.push_back(entry);

        TAlarmListRow& row = rows.emplace_back();
        row.id = id;
        row.icon = values.ReadInteger(QStringLiteral("Icon"), -1);
        row.enabled = enabled;
        row.caption = MessageCaption(values.ReadString(QStringLiteral("Message"), kListNoMessage));
        row.due = due ? *due : -std::numeric_limits<double>::infinity();
        row.dateText = due ? DateText(*due, dateTexts) : QString();
        // A skip shows until its time has come; one the file holds for another time is over.
        if (const std::optional<QString> skipped = values.Value(kSkipped);
            due && skipped && !skipped->isEmpty()) {
            const std::optional<TSkip> skip = TSkip::FromText(*skipped);
            if (skip && skip->until == entry.due &&
                values.ReadString(QStringLiteral("Type"), QString()) != QLatin1String("Once")) {
                // Cut in a narrow column, the short text is whole in the tip, with the date.
                const QString full = row.dateText;
                row.dateText = SkippedDateText(*skip);
                row.dateTip = row.dateText + u'\n' + full;
                row.skipped = true;
            }
        }
        row.type = values.ReadString(QStringLiteral("Type"), kListNoType);
    }

    // The rows are complete before the model sees them, so a view never gets a change signal
    // for a half-filled row (a check mark set during a refresh is not the user's).
    m_model.ReplaceRows(std::move(rows));
    m_schedule = std::move(schedule);
    m_dateTexts = std::move(dateTexts);
    ForgetUnstuck();
    ArmPreciseTimer();
    emit ListRefreshed();
    // The old list, the file's parse and the rows built here were a passing peak.
    ReturnFreedMemorySoon();
}

TAlRecord TAlarms::ReadAlarm(int id) const
{
    return RecordOf(*m_file->Read(), id);
}

TAlRecord TAlarms::SummaryOf(const IniDocument& file, int id)
{
    const IniDocument::SectionView values = file.View(SectionName(id));
    TAlRecord r;
    r.id = values.Exists() ? id : -1;
    r.Type = values.ReadString(QStringLiteral("Type"), kTextNotFound);
    r.Enabled = values.ReadBool(QStringLiteral("Enabled"), false);
    r.DateTime = DateTimeOr(values, QStringLiteral("DateTime"), QStringLiteral("0"));
    r.RDateTime = DateTimeOr(values, QStringLiteral("RDateTime"), QStringLiteral("0"));
    r.DateTimePin = PinOf(values, kDateTimeInstant, r.DateTime);
    r.RDateTimePin = PinOf(values, kRDateTimeInstant, r.RDateTime);
    r.Message = DecodeMessage(values.ReadString(QStringLiteral("Message"), QString()));
    return r;
}

TAlRecord TAlarms::RecordOf(const IniDocument& file, int id)
{
    const IniDocument::SectionView values = file.View(SectionName(id));
    TAlRecord r = SummaryOf(file, id);
    r.AfterTime = DateTimeOr(values, QStringLiteral("AfterTime"), kDefaultAfterTime);
    r.BeforeTime = DateTimeOr(values, QStringLiteral("BeforeTime"), kDefaultBeforeTime);
    r.Weeks = values.ReadString(QStringLiteral("Weeks"), kTextNotFound);
    r.SoundFile = values.ReadString(QStringLiteral("SoundFile"), QString());
    r.OpenFile = values.ReadString(QStringLiteral("OpenFile"), QString());
    r.ParamFile = values.ReadString(QStringLiteral("ParamFile"), QString());
    r.ShutDown = values.ReadString(QStringLiteral("ShutDown"), kTextNotFound);
    r.Week = values.ReadInteger(QStringLiteral("Week"), 0);
    r.DayOfMonth = values.ReadInteger(QStringLiteral("DayOfMonth"), -1);
    r.Day = values.ReadInteger(QStringLiteral("Day"), -1);
    r.Month = values.ReadInteger(QStringLiteral("Month"), 0);
    r.Min = values.ReadInteger(QStringLiteral("Min"), 0);
    r.Icon = values.ReadInteger(QStringLiteral("Icon"), kDefaultIcon);
    r.WindowStyle = values.ReadInteger(QStringLiteral("WindowStyle"), 0);
    r.MessageEn = values.ReadBool(QStringLiteral("MessageEn"), false);
    r.SoundEn = values.ReadBool(QStringLiteral("SoundEn"), false);
    r.OpenfileEn = values.ReadBool(QStringLiteral("OpenfileEn"), false);
    r.ShutdownEn = values.ReadBool(QStringLiteral("ShutdownEn"), false);
    r.ActiveTime = values.ReadBool(QStringLiteral("ActiveTime"), false);
    r.ForceClose = values.ReadBool(QStringLiteral("ForceClose"), false);
    r.AutoDelete = values.ReadBool(QStringLiteral("AutoDelete"), false);
    r.SoundLoop = values.ReadBool(QStringLiteral("SoundLoop"), false);
    r.SoundChimes = values.ReadBool(QStringLiteral("SoundChimes"), false);
    r.SoundCustVol = values.ReadBool(QStringLiteral("SoundCustVol"), false);
    r.SoundPause = values.ReadInteger(QStringLiteral("SoundPause"), 1);
    r.SoundTimes = values.ReadInteger(QStringLiteral("SoundTimes"), 1);
    r.SoundVolume = values.ReadInteger(QStringLiteral("SoundVolume"), 1);
    r.SoundFadeIn = values.ReadInteger(QStringLiteral("SoundFadeIn"), 0);
    return r;
}

void TAlarms::AddAlarm(TAlRecord& record)
{
    // The free id is chosen on the content being edited, and all keys land in one replacement
    // of the file: a crash leaves the old file or the whole new alarm, never half of one.
    int id = 0;
    m_file->Update([&](IniDocument& doc) {
        id = FreeSectionNumber(doc);
        TAlRecord stored = record;
        stored.id = id;
        WriteRecord(doc, SectionName(id), stored);
    });
    record.id = id;
    RefreshList();
}

void TAlarms::UpdateAlarm(const TAlRecord& record)
{
    m_file->Update([&](IniDocument& doc) {
        TAlRecord stored = record;
        KeepSkip(doc, record.id, stored);
        WriteRecord(doc, SectionName(record.id), stored);
    });
}

void TAlarms::WriteDueTime(IniDocument& doc, const QString& section, const TAlRecord& record)
{
    WriteDue(doc, section, record);
}

void TAlarms::StoreRung(const TAlRecord& fired, const TAlRecord* next)
{
    m_file->Update([&](IniDocument& doc) {
        const QString s = SectionName(fired.id);
        // What the ring itself did wins: an alarm it deleted stays deleted, and a due time or
        // reminder changed meanwhile is not put back.
        if (!doc.SectionExists(s)) {
            return;
        }
        const QString key = next ? QStringLiteral("DateTime") : QStringLiteral("RDateTime");
        if (DateTimeOr(doc.View(s), key, QStringLiteral("0")) != fired.DateTime) {
            return;
        }
        if (next) {
            TAlRecord stored = *next;
            KeepSkip(doc, fired.id, stored);
            WriteRecord(doc, s, stored);
        } else {
            PutReminder(doc, s, 0, kNoPin);
        }
    });
}

void TAlarms::StoreReminder(int id, Instant at)
{
    m_file->Update([&](IniDocument& doc) {
        const QString s = SectionName(id);
        if (!doc.SectionExists(s)) {
            return;
        }
        if (at == kNeverInstant) {
            PutReminder(doc, s, 0, kNoPin);
        } else {
            TAlRecord r;
            r.SetReminder(at);
            PutReminder(doc, s, r.RDateTime, r.RDateTimePin);
        }
    });
}

void TAlarms::StoreRecords(const std::vector<TAlRecord>& records)
{
    if (records.empty()) {
        return;
    }
    m_file->Update([&](IniDocument& doc) {
        for (const TAlRecord& r : records) {
            const QString s = SectionName(r.id);
            if (!doc.SectionExists(s)) {
                continue;
            }
            TAlRecord stored = r;
            KeepSkip(doc, r.id, stored);
            WriteRecord(doc, s, stored);
            const IniDocument::SectionView values = doc.View(s);
            const TDateTime reminder =
                DateTimeOr(values, QStringLiteral("RDateTime"), QStringLiteral("0"));
            if (reminder != r.RDateTime ||
                PinOf(values, kRDateTimeInstant, reminder) != r.RDateTimePin) {
                PutReminder(doc, s, r.RDateTime, r.RDateTimePin);
            }
        }
    });
}

void TAlarms::DeleteAlarm(int id)
{
    m_file->EraseSection(SectionName(id));
}

void TAlarms::SetAlarmEnabled(int id, bool enabled)
{
    // A row carries id 0 until it is filled; a check mark set before then is not the user's.
    if (id == 0) {
        return;
    }
    m_file->WriteBool(SectionName(id), QStringLiteral("Enabled"), enabled);
    RefreshList();
}

QString TAlarms::NewSectionName() const
{
    return SectionName(FreeSectionNumber(*m_file->Read()));
}

QString TAlarms::SkippedDateText(const TSkip& skip)
{
    // Short, as "Tue 07:00 (Mon skipped)": within the coming week a day is named by its weekday,
    // within the year ahead by its date without the year, further off in full; a skipped time
    // on the day the alarm next rings is named by its time. The tip has the next time in full.
    const QLocale locale;
    const QDate today = ToQDateTime(Now()).date();
    const QString timeFormat = WithoutField(locale.timeFormat(QLocale::ShortFormat), u's');
    const auto dayText = [&](const QDate& day) {
        if (day >= today && day < today.addDays(7)) {
            return locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
        }
        return locale.toString(day, day < today.addYears(1) ? WithoutField(ShortDateFormat(), u'y')
                                                            : ShortDateFormat());
    };
    const QDateTime until = ToQDateTime(WallOf(skip.until));
    const QDateTime first = ToQDateTime(WallOf(skip.first));
    const QString next = dayText(until.date()) + u' ' + locale.toString(until.time(), timeFormat);
    if (skip.count > 1) {
        return tr("%1 (%n skipped)", "the next time, then how many times are skipped", skip.count)
            .arg(next);
    }
    const QString skipped = first.date() == until.date() ? locale.toString(first.time(), timeFormat)
                                                         : dayText(first.date());
    return tr("%1 (%2 skipped)", "the next time, then the day or time skipped").arg(next, skipped);
}

QString TAlarms::SectionName(int id)
{
    return QStringLiteral("Alarm%1").arg(id);
}

QString TAlarms::EncodeMessage(const QString& text)
{
    // Text boxes here hand over bare LF, pasted text may carry CR LF or a lone CR: every kind of
    // line break becomes one marker, since a raw break would split the file's line.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') {
                ++i;
            }
            out += kMessageBreak;
        } else if (c == u'\n') {
            out += kMessageBreak;
        } else {
            out += c;
        }
    }
    return out;
}

QString TAlarms::DecodeMessage(const QString& text)
{
    // A marker the user typed by hand comes back as a line break too; the file cannot tell.
    QString out = text;
    return out.replace(kMessageBreak, QStringLiteral("\r\n"));
}

QString TAlarms::MessageCaption(const QString& text)
{
    QString out = text;
    return out.replace(kMessageBreak, QStringLiteral(" "));
}

} // namespace qv
