#include "ClockLines.h"

#include "ClockTimeFormat.h"
#include "common/DateTimeText.h"

#include <QLocale>
#include <QMutex>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

namespace qv::clocklib {
namespace {

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kMinuteMs = 60 * kSecondMs;
// Offsets beyond a day are no zone on Earth; such a value counts as damaged.
constexpr double kMaxOffsetHours = 24.0;

bool TicksEverySecond(const ClockSettings& settings)
{
    return settings.showSeconds || settings.blink;
}

QString TimeFormat(const ClockSettings& settings, bool withSeconds)
{
    // Asking the locale for its pattern and rewriting it was most of the work of making the
    // lines; the clock asks every second, with the same few answers.
    struct Known
    {
        QLocale locale;
        bool withSeconds;
        std::optional<bool> twelveHour;
        bool leadingZero;
        QString format;
    };
    // Not thread_local: that would keep the clock library from being unloaded.
    static QMutex mutex;
    static std::vector<Known> known;
    const QMutexLocker lock(&mutex);
    const QLocale locale;
    for (const Known& k : known) {
        if (k.withSeconds == withSeconds && k.twelveHour == settings.twelveHour &&
            k.leadingZero == settings.showZero && k.locale == locale) {
            return k.format;
        }
    }
    constexpr std::size_t kKept = 4; // with and without seconds, for a setting changed or two
    if (known.size() == kKept) {
        known.erase(known.begin());
    }
    known.push_back({locale, withSeconds, settings.twelveHour, settings.showZero,
                     ClockTimeFormat(locale.timeFormat(QLocale::ShortFormat), withSeconds,
                                     settings.twelveHour, settings.showZero)});
    return known.back().format;
}

QString WeekText(const QDate& date, bool name)
{
    if (name) {
        return QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat);
    }
    // ISO 8601 week, which at a year's edge may belong to the neighbouring year.
    return QStringLiteral("W%1").arg(date.weekNumber(), 2, 10, QLatin1Char('0'));
}

QString MakeDateLine(const ClockSettings& settings, const QDate& date)
{
    QStringList parts;
    if (settings.weekShow) {
        parts << WeekText(date, settings.nameWeek);
    }
    if (settings.showDate) {
        parts << QLocale().toString(date, ShortDateFormat());
    }
    return parts.join(QLatin1Char(' '));
}

// The date line changes once a day; the clock asks every second.
QString DateLine(const ClockSettings& settings, const QDate& date)
{
    struct Known
    {
        QDate date;
        QLocale locale;
        bool weekShow = false;
        bool nameWeek = false;
        bool showDate = false;
        QString text;
    };
    static QMutex mutex;
    static std::optional<Known> known;
    const QMutexLocker lock(&mutex);
    const QLocale locale;
    if (!known || known->date != date || known->weekShow != settings.weekShow ||
        known->nameWeek != settings.nameWeek || known->showDate != settings.showDate ||
        !(known->locale == locale)) {
        known = Known{date,
                      locale,
                      settings.weekShow,
                      settings.nameWeek,
                      settings.showDate,
                      MakeDateLine(settings, date)};
    }
    return known->text;
}

QString UptimeLine(const ClockSettings& settings, qint64 uptimeMs)
{
    const qint64 totalSeconds = std::max<qint64>(0, uptimeMs / kSecondMs);
    const qint64 days = totalSeconds / 86400;
    const int hours = int(totalSeconds / 3600 % 24);
    const int minutes = int(totalSeconds / 60 % 60);
    const int seconds = int(totalSeconds % 60);
    QString text = QStringLiteral("%1:%2")
                       .arg(hours, 2, 10, QLatin1Char('0'))
                       .arg(minutes, 2, 10, QLatin1Char('0'));
    if (settings.showSeconds) {
        text += QStringLiteral(":%1").arg(seconds, 2, 10, QLatin1Char('0'));
    }
    return days > 0 ? QStringLiteral("%1d %2").arg(days).arg(text) : text;
}

// The wall time in the second zone: from the tz database when the settings name a zone it
// knows, so that zone's own daylight-saving changes show; else the fixed offset in hours.
QDateTime ZoneTime(const ClockSettings& settings, const QDateTime& now)
{
    if (!settings.zoneId.isEmpty()) {
        const QTimeZone zone(settings.zoneId.toUtf8());
        if (zone.isValid()) {
            return now.toTimeZone(zone);
        }
    }
    double hours = 0;
    if (!TryStrToFloatAny(settings.gmt, hours) || std::abs(hours) > kMaxOffsetHours) {
        hours = 0;
    }
    const int offsetSeconds = int(std::lround(hours * 60)) * 60;
    return now.toUTC().addSecs(offsetSeconds);
}

QString ZoneLine(const ClockSettings& settings, const QDateTime& now)
{
    const QDateTime there = ZoneTime(settings, now);
    const QLocale locale;
    QString text = locale.toString(there.time(), TimeFormat(settings, false));
    if (!settings.prefix.isEmpty()) {
        text = settings.prefix + QLatin1Char(' ') + text;
    }
    if (settings.showZoneDate) {
        text += QLatin1Char(' ') + locale.toString(there.date(), ShortDateFormat());
    }
    return text;
}

} // namespace

qint64 SystemUptimeMs()
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) {
        return 0;
    }
    return qint64(ts.tv_sec) * kSecondMs + ts.tv_nsec / 1000000;
}

bool IsSeparator(QChar c)
{
    return c.isPunct();
}

ClockLines MakeClockLines(const ClockSettings& settings, const QDateTime& now, qint64 uptimeMs)
{
    ClockLines lines;
    if (settings.uptime) {
        lines.time = UptimeLine(settings, uptimeMs);
        if (settings.blink) {
            lines.separatorsShown = (uptimeMs / kSecondMs) % 2 == 0;
        }
    } else {
        lines.time = QLocale().toString(now.time(), TimeFormat(settings, settings.showSeconds));
        lines.date = DateLine(settings, now.date());
        lines.dateLarge = settings.bigDate && !lines.date.isEmpty();
        if (settings.blink) {
            lines.separatorsShown = now.time().second() % 2 == 0;
        }
    }
    if (settings.showZone) {
        lines.zone = ZoneLine(settings, now);
    }
    return lines;
}

qint64 MsToNextChange(const ClockSettings& settings, const QDateTime& now, qint64 uptimeMs)
{
    const qint64 period = TicksEverySecond(settings) ? kSecondMs : kMinuteMs;
    const qint64 wallMs = qint64(now.time().msecsSinceStartOfDay());
    const qint64 toNextWall = period - wallMs % period;
    if (!settings.uptime) {
        return toNextWall;
    }
    const qint64 toNextUptime = period - std::max<qint64>(0, uptimeMs) % period;
    // The zone line still follows the wall clock's minutes.
    return settings.showZone ? std::min(toNextUptime, kMinuteMs - wallMs % kMinuteMs)
                             : toNextUptime;
}

} // namespace qv::clocklib
