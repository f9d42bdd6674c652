#include "AlarmFields.h"

#include "ControlInterface.h"
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTime.h"
#include "common/LocalInstant.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QStringList>

#include <limits>
#include <optional>

namespace qv::control {
namespace {

// Values longer than this are cut when the file is read back.
constexpr qsizetype kMaxValueLength = 2047;
// The editor's limits.
constexpr int kMaxIcon = 32;
constexpr int kMaxSoundTimes = 10000000;
constexpr int kMaxSoundPause = 10000000;
// The years a due time can have: the file's dates read back with four-digit years only.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

const QStringList kTypes = {QStringLiteral("Once"),    QStringLiteral("Hourly"),
                            QStringLiteral("Daily"),   QStringLiteral("Weekly"),
                            QStringLiteral("Monthly"), QStringLiteral("Annualy"),
                            QStringLiteral("Regular")};
const QStringList kPowerActions = {QStringLiteral("shutdown"), QStringLiteral("restart"),
                                   QStringLiteral("standby"),  QStringLiteral("hibernate"),
                                   QStringLiteral("logon"),    QStringLiteral("monitor")};

// Keys of the schedule and the one type each belongs to; every other key is common.
struct TypedKey
{
    const char* key;
    const char* types; // space-separated
};
const TypedKey kTypedKeys[] = {
    {"Weeks", "Daily"},
    {"Week", "Weekly"},
    {"DayOfMonth", "Monthly"},
    {"Day", "Annualy"},
    {"Month", "Annualy"},
    {"Min", "Hourly Regular"},
    {"DateTime", "Once Daily Weekly Monthly Annualy"},
};

const QStringList kKnownKeys = {
    QStringLiteral("Type"),        QStringLiteral("DateTime"),    QStringLiteral("Weeks"),
    QStringLiteral("Week"),        QStringLiteral("DayOfMonth"),  QStringLiteral("Day"),
    QStringLiteral("Month"),       QStringLiteral("Min"),         QStringLiteral("Message"),
    QStringLiteral("MessageEn"),   QStringLiteral("Enabled"),     QStringLiteral("SoundEn"),
    QStringLiteral("ActiveTime"),  QStringLiteral("AfterTime"),   QStringLiteral("BeforeTime"),
    QStringLiteral("Icon"),        QStringLiteral("SoundFile"),   QStringLiteral("SoundLoop"),
    QStringLiteral("SoundChimes"), QStringLiteral("SoundTimes"),  QStringLiteral("SoundPause"),
    QStringLiteral("SoundVolume"), QStringLiteral("SoundFadeIn"), QStringLiteral("SoundCustVol"),
    QStringLiteral("OpenfileEn"),  QStringLiteral("ShutdownEn"),  QStringLiteral("OpenFile"),
    QStringLiteral("ParamFile"),   QStringLiteral("WindowStyle"), QStringLiteral("ShutDown"),
    QStringLiteral("ForceClose"),  QStringLiteral("AutoDelete"),
};
// Kept by the program itself.
const QStringList kOwnKeys = {QStringLiteral("id"), QStringLiteral("RDateTime"),
                              QStringLiteral("Missed")};

// What the caller is told, in the program's language. Key and type names in the texts are the
// file's own and stay as they are.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(qv::control::AlarmFields)
};

struct Invalid
{
    QString text;
};

bool IsSeparatorOfLines(QChar c)
{
    return c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
}

// The editor's text box hands a line or paragraph separator over as a line break, so a message
// from a script gets the same: stored raw, it would end the line for every reader of the file
// that honours it.
QString SeparatorsAsLineBreaks(QString text)
{
    for (QChar& c : text) {
        if (IsSeparatorOfLines(c)) {
            c = u'\n';
        }
    }
    return text;
}

QString Canonical(const QStringList& names, const QString& given)
{
    for (const QString& name : names) {
        if (name.compare(given, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return {};
}

// The dictionary with the file's spelling of each key; keys match without regard to case, as
// they do in the file.
QVariantMap CanonicalKeys(const QVariantMap& fields)
{
    QVariantMap out;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!Canonical(kOwnKeys, it.key()).isEmpty()) {
            throw Invalid{Text::tr("%1 is kept by Quorvel and cannot be set")
                              .arg(Canonical(kOwnKeys, it.key()))};
        }
        const QString key = Canonical(kKnownKeys, it.key());
        if (key.isEmpty()) {
            throw Invalid{Text::tr("Unknown key \"%1\"").arg(it.key())};
        }
        if (out.contains(key)) {
            throw Invalid{Text::tr("%1 is given twice").arg(key)};
        }
        QVariant value = it.value();
        // A variant may arrive wrapped once more.
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
        }
        out.insert(key, value);
    }
    return out;
}

QString TextValue(const QString& key, const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QString) {
        throw Invalid{Text::tr("%1 must be text").arg(key)};
    }
    return value.toString();
}

qint64 IntegerValue(const QString& key, const QVariant& value, qint64 low, qint64 high)
{
    std::optional<qint64> number;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
        number = value.toLongLong();
        break;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        number = u > qulonglong(std::numeric_limits<qint64>::max())
                     ? std::numeric_limits<qint64>::max()
                     : qint64(u);
        break;
    }
    case QMetaType::QString: {
        static const QRegularExpression decimal(
            QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]{1,18}")));
        const QString text = value.toString().trimmed();
        if (decimal.match(text).hasMatch()) {
            number = text.toLongLong();
        }
        break;
    }
    default:
        break;
    }
    if (!number) {
        throw Invalid{Text::tr("%1 must be a whole number").arg(key)};
    }
    if (*number < low || *number > high) {
        throw Invalid{Text::tr("%1 must be from %2 to %3").arg(key).arg(low).arg(high)};
    }
    return *number;
}

bool BoolValue(const QString& key, const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0")) {
            return false;
        }
        break;
    }
    default:
        if (value.canConvert<qlonglong>() && value.metaType().id() != QMetaType::Double) {
            const qlonglong n = value.toLongLong();
            if (n == 0 || n == 1) {
                return n == 1;
            }
        }
        break;
    }
    throw Invalid{Text::tr("%1 must be true or false").arg(key)};
}

// hh:mm, hh:mm:ss or hh:mm:ss.fff (or ,fff), as four captures.
const QString kTimeOfDayPattern =
    QStringLiteral("([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,]([0-9]{1,3}))?)?");

// The time of day from the captures of kTimeOfDayPattern starting at first. Qt reads 24:00 as
// the next midnight, which would quietly move the time to another day; every time of day here
// lies within its own day, so a value outside it is refused with the range it must be in.
QTime TimeOfDayFromCaptures(const QRegularExpressionMatch& m, int first, const QString& key,
                            const QString& text)
{
    const int hour = m.capturedView(first).toInt();
    const int minute = m.capturedView(first + 1).toInt();
    const int second = m.capturedView(first + 2).toInt();
    // A fraction of a second: ".5" is 500 ms.
    const int ms = m.captured(first + 3).leftJustified(3, u'0').toInt();
    if (hour > 23 || minute > 59 || second > 59) {
        throw Invalid{Text::tr("%1 \"%2\" is out of range: a time of day is from 00:00 to "
                               "23:59:59.999")
                          .arg(key, text)};
    }
    return QTime(hour, minute, second, ms);
}

// A time of day on its own; nothing when the text has another form.
std::optional<QTime> IsoTimeOfDay(const QString& key, const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(kTimeOfDayPattern));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return TimeOfDayFromCaptures(m, 1, key, text);
}

TDateTime DayFraction(QTime time)
{
    return time.msecsSinceStartOfDay() / kMsPerDay;
}

// A count of units as typed, however many digits: one too large for a qint64 (there are no
// leading zeros to count) comes back as the largest, which is beyond every limit.
qint64 CountOf(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.sliced(1);
    }
    return digits.size() > 18 ? std::numeric_limits<qint64>::max() : digits.toLongLong();
}

// An ISO 8601 duration such as PT25M or P1DT2H, in seconds; one longer than a qint64 holds
// comes back as its largest value, which is beyond every limit.
std::optional<qint64> IsoDuration(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("P(?:([0-9]+)W)?(?:([0-9]+)D)?(?:T(?:([0-9]+)H)?(?:([0-9]+)M)?"
                       "(?:([0-9]+)S)?)?")));
    const QRegularExpressionMatch m = form.match(text.toUpper());
    if (!m.hasMatch() || text.size() < 3 || text.endsWith(u'T', Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    const qint64 factors[] = {7 * 86400, 86400, 3600, 60, 1};
    qint64 seconds = 0;
    for (int i = 0; i < 5; ++i) {
        const qint64 count = CountOf(m.capturedView(i + 1));
        if (count > (kLargest - seconds) / factors[i]) {
            return kLargest;
        }
        seconds += count * factors[i];
    }
    return seconds;
}

// A due time: an ISO 8601 date and time (local unless it names an offset), a time of day
// (today), or a duration from now. A duration and a time with its offset name an instant, which
// the record keeps as its pin: in the hour an autumn change repeats, the wall time alone would
// name the first pass.
TAlRecord DueTimeValue(const QVariant& value, const QDateTime& now)
{
    TAlRecord due;
    const QString key = QStringLiteral("DateTime");
    const QString text = TextValue(key, value).trimmed();
    // The file keeps any wall time, but reads back only four-digit years: a time beyond them
    // would be stored and then have no due time at all.
    const auto checkYear = [&text](qint64 msSinceEpoch) {
        const int year = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date().year();
        if (year < kFirstYear || year > kLastYear) {
            throw Invalid{Text::tr("DateTime \"%1\" falls outside the years %2 to %3 in local time")
                              .arg(text)
                              .arg(kFirstYear)
                              .arg(kLastYear)};
        }
    };
    if (text.startsWith(u'P', Qt::CaseInsensitive)) {
        const std::optional<qint64> seconds = IsoDuration(text);
        if (!seconds) {
            throw Invalid{
                Text::tr("DateTime \"%1\" is not an ISO 8601 duration such as PT25M").arg(text)};
        }
        if (*seconds > control::kMaxDelaySeconds) {
            throw Invalid{Text::tr("DateTime \"%1\" is too far ahead: a delay is at most %2 "
                                   "days (100 years)")
                              .arg(text)
                              .arg(control::kMaxDelayDays)};
        }
        const qint64 at = now.toMSecsSinceEpoch() + *seconds * 1000;
        checkYear(at);
        due.SetDue(at);
        return due;
    }
    if (const std::optional<QTime> time = IsoTimeOfDay(key, text)) {
        due.DateTime = DateOf(FromQDateTime(now)) + DayFraction(*time);
        return due;
    }
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}(?:[T ]%1(Z|[+-][0-9]{2}(?::?[0-9]{2})?)?)?")
            .arg(kTimeOfDayPattern)));
    QDateTime parsed;
    if (const QRegularExpressionMatch m = form.match(text); m.hasMatch()) {
        if (m.capturedLength(1) > 0) {
            TimeOfDayFromCaptures(m, 1, key, text);
        }
        QString normal = text;
        normal.replace(u',', u'.');
        parsed = QDateTime::fromString(normal, Qt::ISODateWithMs);
    }
    if (!parsed.isValid()) {
        throw Invalid{Text::tr("DateTime \"%1\" is not an ISO 8601 date and time such as "
                               "2026-12-24T07:30")
                          .arg(text)};
    }
    if (parsed.timeSpec() == Qt::LocalTime) {
        due.DateTime = FromQDateTime(parsed);
    } else {
        checkYear(parsed.toMSecsSinceEpoch());
        due.SetDue(parsed.toMSecsSinceEpoch());
    }
    return due;
}

TDateTime TimeOfDayValue(const QString& key, const QVariant& value)
{
    const QString text = TextValue(key, value).trimmed();
    const std::optional<QTime> time = IsoTimeOfDay(key, text);
    if (!time) {
        throw Invalid{
            Text::tr("%1 \"%2\" is not an ISO 8601 time of day such as 09:00").arg(key, text)};
    }
    return DayFraction(*time);
}

void CheckKeysFitType(const QVariantMap& fields, const QString& type)
{
    for (const TypedKey& typed : kTypedKeys) {
        const QString key = QLatin1String(typed.key);
        const QStringList types = QString::fromLatin1(typed.types).split(u' ');
        if (fields.contains(key) && !types.contains(type)) {
            throw Invalid{Text::tr("%1 does not apply to %2 alarms").arg(key, type)};
        }
    }
}

TAlRecord BuildRecord(const QVariantMap& f, const QDateTime& now)
{
    TAlRecord r = NewAlarmRecord();
    if (f.contains(QStringLiteral("Type"))) {
        const QString given = TextValue(QStringLiteral("Type"), f.value(QStringLiteral("Type")));
        r.Type = Canonical(kTypes, given.trimmed());
        if (r.Type.isEmpty()) {
            throw Invalid{Text::tr("Unknown Type \"%1\"; one of %2")
                              .arg(given, kTypes.join(QStringLiteral(", ")))};
        }
    }
    CheckKeysFitType(f, r.Type);

    auto text = [&](const char* key, QString& field, bool lineBreaks) {
        const QString k = QLatin1String(key);
        if (f.contains(k)) {
            field = TextValue(k, f.value(k));
            if (lineBreaks) {
                field = SeparatorsAsLineBreaks(field);
            }
            const QString problem = CheckedText(k, field, lineBreaks);
            if (!problem.isEmpty()) {
                throw Invalid{problem};
            }
        }
    };
    auto flag = [&](const char* key, bool& field) {
        const QString k = QLatin1String(key);
        if (f.contains(k)) {
            field = BoolValue(k, f.value(k));
        }
    };
    auto number = [&](const char* key, int& field, qint64 low, qint64 high) {
        const QString k = QLatin1String(key);
        if (f.contains(k)) {
            field = int(IntegerValue(k, f.value(k), low, high));
        }
    };

    text("Message", r.Message, true);
    text("SoundFile", r.SoundFile, false);
    text("OpenFile", r.OpenFile, false);
    text("ParamFile", r.ParamFile, false);
    if (f.contains(QStringLiteral("ShutDown"))) {
        const QString given =
            TextValue(QStringLiteral("ShutDown"), f.value(QStringLiteral("ShutDown")));
        r.ShutDown = Canonical(kPowerActions, given.trimmed());
        if (r.ShutDown.isEmpty()) {
            throw Invalid{Text::tr("Unknown ShutDown \"%1\"; one of %2")
                              .arg(given, kPowerActions.join(QStringLiteral(", ")))};
        }
    }
    flag("MessageEn", r.MessageEn);
    flag("Enabled", r.Enabled);
    flag("SoundEn", r.SoundEn);
    flag("ActiveTime", r.ActiveTime);
    flag("SoundLoop", r.SoundLoop);
    flag("SoundChimes", r.SoundChimes);
    flag("SoundCustVol", r.SoundCustVol);
    flag("OpenfileEn", r.OpenfileEn);
    flag("ShutdownEn", r.ShutdownEn);
    flag("ForceClose", r.ForceClose);
    flag("AutoDelete", r.AutoDelete);
    number("Icon", r.Icon, 0, kMaxIcon);
    number("SoundTimes", r.SoundTimes, 1, kMaxSoundTimes);
    number("SoundPause", r.SoundPause, 0, kMaxSoundPause);
    number("SoundVolume", r.SoundVolume, 0, 100);
    number("SoundFadeIn", r.SoundFadeIn, 0, 60);
    number("WindowStyle", r.WindowStyle, 0, 2);
    if (f.contains(QStringLiteral("AfterTime"))) {
        r.AfterTime =
            TimeOfDayValue(QStringLiteral("AfterTime"), f.value(QStringLiteral("AfterTime")));
    }
    if (f.contains(QStringLiteral("BeforeTime"))) {
        r.BeforeTime =
            TimeOfDayValue(QStringLiteral("BeforeTime"), f.value(QStringLiteral("BeforeTime")));
    }
    // The editor offers these as one choice each; the file has a flag for every option.
    if (r.SoundLoop && r.SoundChimes) {
        throw Invalid{Text::tr("SoundLoop and SoundChimes cannot both be set")};
    }
    if (r.OpenfileEn && r.ShutdownEn) {
        throw Invalid{Text::tr("OpenfileEn and ShutdownEn cannot both be set")};
    }

    // The schedule.
    const TDateTime nowValue = FromQDateTime(now);
    TAlRecord due;
    due.DateTime = DateOf(nowValue) + DayFraction(NewAlarmTimeOfDay(now));
    if (f.contains(QStringLiteral("DateTime"))) {
        due = DueTimeValue(f.value(QStringLiteral("DateTime")), now);
    }
    if (r.Type == QLatin1String("Daily")) {
        r.Weeks = NewAlarmDefaults::Weeks();
        if (f.contains(QStringLiteral("Weeks"))) {
            r.Weeks = TextValue(QStringLiteral("Weeks"), f.value(QStringLiteral("Weeks")));
            static const QRegularExpression form(
                QRegularExpression::anchoredPattern(QStringLiteral("[01]{7}")));
            if (!form.match(r.Weeks).hasMatch()) {
                throw Invalid{Text::tr("Weeks must be seven characters 0 or 1, Sunday first, "
                                       "such as 0111110")};
            }
        }
    } else if (r.Type == QLatin1String("Weekly")) {
        r.Week = NewAlarmDefaults::Week;
        number("Week", r.Week, 1, 7);
    } else if (r.Type == QLatin1String("Monthly")) {
        r.DayOfMonth = NewAlarmDefaults::DayOfMonth;
        number("DayOfMonth", r.DayOfMonth, 1, 31);
    } else if (r.Type == QLatin1String("Annualy")) {
        r.Day = NewAlarmDefaults::Day;
        r.Month = NewAlarmDefaults::Month;
        number("Day", r.Day, 1, 31);
        number("Month", r.Month, 1, 12);
        // A leap year has every day that any year has.
        if (!IsValidDate(2000, r.Month, r.Day)) {
            throw Invalid{Text::tr("Day %1 does not occur in month %2").arg(r.Day).arg(r.Month)};
        }
    } else if (r.Type == QLatin1String("Hourly")) {
        r.Min = NewAlarmDefaults::HourlyMinute;
        number("Min", r.Min, 0, 59);
    } else if (r.Type == QLatin1String("Regular")) {
        r.Min = NewAlarmDefaults::RegularMinutes;
        number("Min", r.Min, 1, control::kMaxIntervalMinutes);
    }
    if (r.Type == QLatin1String("Once")) {
        r.DateTime = due.DateTime;
        r.DateTimePin = due.DateTimePin;
    } else {
        r.DateTime = RecurringSeed(r.Type, TimeOf(due.DateTime), nowValue);
    }
    return r;
}

} // namespace

QString CheckedText(const QString& key, const QString& value, bool lineBreaksAllowed)
{
    for (const QChar c : value) {
        const bool lineBreak = c == u'\n' || c == u'\r';
        const auto code = [c] {
            return QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        };
        if (c.category() == QChar::Other_Control && !(lineBreak && lineBreaksAllowed)) {
            return Text::tr("%1 holds a control character (U+%2)").arg(key, code());
        }
        if (IsSeparatorOfLines(c) && !lineBreaksAllowed) {
            return Text::tr("%1 holds a line separator (U+%2)").arg(key, code());
        }
    }
    const qsizetype stored = lineBreaksAllowed
                                 ? TAlarms::EncodeMessage(SeparatorsAsLineBreaks(value)).size()
                                 : value.size();
    if (stored > kMaxValueLength) {
        return Text::tr("%1 is too long (at most %2 characters are kept)")
            .arg(key)
            .arg(kMaxValueLength);
    }
    return {};
}

FieldsResult AlarmFromFields(const QVariantMap& fields, const QDateTime& now)
{
    FieldsResult result;
    try {
        result.record = BuildRecord(CanonicalKeys(fields), now);
    } catch (const Invalid& invalid) {
        result.kind = FieldsResult::Invalid;
        result.text = invalid.text;
        return result;
    }
    const AlarmRefusal refusal = CheckAlarmRecord(result.record, now.toMSecsSinceEpoch());
    if (refusal != AlarmRefusal::None) {
        result.kind = FieldsResult::Refused;
        result.text = RefusalText(refusal);
        return result;
    }
    result.record = WithFirstDueTime(result.record);
    return result;
}

QString InstantIsoText(qint64 msSinceEpoch)
{
    // From the instant itself: in the hour an autumn change repeats, the wall time alone would
    // not tell which offset is meant.
    return LocalIsoText(msSinceEpoch);
}

} // namespace qv::control
