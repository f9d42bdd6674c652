/*
 * Turns the words after "add" into the field map handed to the program, or into an error text.
 * Options are pulled out first wherever they stand. The first remaining word becomes the time,
 * delay, minute or interval the kind needs, and the rest becomes the message. Every field goes in
 * through one put step that records which words set it, so two different sources for the same key
 * become a conflict, reported only if no other error came first. WeekdaysFromText parses the
 * --days list and DurationFromText parses delays, with CountOf keeping long digit strings from
 * wrapping.
 */
#include "CtlArguments.h"

#include "control/ControlInterface.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>

namespace qv::ctl {
namespace {

// Index 0 is Sunday, so a weeks string from WeekdaysFromText begins with Sunday.
const QStringList kDayNames = {QStringLiteral("sunday"),   QStringLiteral("monday"),
                               QStringLiteral("tuesday"),  QStringLiteral("wednesday"),
                               QStringLiteral("thursday"), QStringLiteral("friday"),
                               QStringLiteral("saturday")};

// A day by its name or the start of it, at least two letters ("mo", "tue", "thursday").
int DayIndex(const QString& name)
{
    // The first name in week order that starts with the text wins. "t" is too short, "tu" is
    // Tuesday, "th" is Thursday, and "s" is refused while "sa" and "su" each name one day.
    const QString n = name.trimmed().toLower();
    if (n.size() < 2) {
        return -1;
    }
    for (int i = 0; i < kDayNames.size(); ++i) {
        if (kDayNames[i].startsWith(n)) {
            return i;
        }
    }
    return -1;
}

// The fields each word of the command line sets directly.
struct Flag
{
    // Each flag sets its key to this fixed text.
    const char* option;
    const char* key;
    const char* value;
};
const Flag kFlags[] = {
    {"--disabled", "Enabled", "false"},
    {"--no-message", "MessageEn", "false"},
    {"--auto-delete", "AutoDelete", "true"},
};

// A count of units as typed, however many digits: one too large for a qint64 (there are no
// leading zeros to count) comes back as the largest, which is beyond every limit.
qint64 CountOf(QStringView digits)
{
    // Leading zeros are dropped but one digit is always kept, so "0007" counts as 7 and "000" as
    // 0.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.sliced(1);
    }
    // Past 18 digits the value is taken as the largest qint64 instead of being parsed. An empty
    // view parses to 0, which is what an absent part of a duration gives.
    return digits.size() > 18 ? std::numeric_limits<qint64>::max() : digits.toLongLong();
}

} // namespace

std::optional<QString> WeekdaysFromText(const QString& text)
{
    // One character per day from Sunday, '1' where the alarm rings: "mon-fri" gives "0111110".
    QString weeks(7, u'0');
    const QString all = text.trimmed().toLower();
    // "all" and "every" work only on their own, not inside a list.
    if (all == QLatin1String("all") || all == QLatin1String("every")) {
        return QStringLiteral("1111111");
    }
    if (all.isEmpty()) {
        return std::nullopt;
    }
    // An empty part, as in "mon,,tue", or a part with two dashes makes the whole text invalid.
    for (const QString& part : all.split(u',')) {
        const QStringList range = part.split(u'-');
        if (range.size() == 1) {
            const int day = DayIndex(range[0]);
            if (day < 0) {
                return std::nullopt;
            }
            weeks[day] = u'1';
        } else if (range.size() == 2) {
            const int first = DayIndex(range[0]);
            const int last = DayIndex(range[1]);
            if (first < 0 || last < 0) {
                return std::nullopt;
            }
            // A range may run over the week's end: fri-mon.
            for (int day = first;; day = (day + 1) % 7) {
                weeks[day] = u'1';
                if (day == last) {
                    break;
                }
            }
        } else {
            return std::nullopt;
        }
    }
    return weeks;
}

std::optional<qint64> DurationFromText(const QString& text)
{
    // However many digits are typed, the sum stops at the largest number, which is beyond every
    // limit: the caller then says the delay is too long rather than that it is no delay.
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    const QString t = text.trimmed().toLower();
    static const QRegularExpression bare(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    // Digits alone are minutes: "90" becomes 5400 seconds. A count above a sixtieth of the largest
    // value becomes the largest.
    if (bare.match(t).hasMatch()) {
        const qint64 minutes = CountOf(t);
        return minutes > kLargest / 60 ? kLargest : minutes * 60;
    }
    // Units must come in the order d, h, m, s, each at most once: "1h30m" matches, "30m1h" does
    // not.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:([0-9]+)d)?(?:([0-9]+)h)?(?:([0-9]+)m)?(?:([0-9]+)s)?")));
    const QRegularExpressionMatch m = form.match(t);
    // Every part of the pattern is optional, so the empty text would match; it is refused here.
    if (t.isEmpty() || !m.hasMatch()) {
        return std::nullopt;
    }
    const qint64 factors[] = {86400, 3600, 60, 1};
    qint64 seconds = 0;
    // A missing part counts 0. Before each addition, the count is checked against what is left
    // below the largest value, so the sum stops there instead of wrapping. "1d2h" gives 86400 +
    // 7200 = 93600.
    for (int i = 0; i < 4; ++i) {
        const qint64 count = CountOf(m.capturedView(i + 1));
        if (count > (kLargest - seconds) / factors[i]) {
            return kLargest;
        }
        seconds += count * factors[i];
    }
    return seconds;
}

AddRequest ParseAdd(const QStringList& words)
{
    AddRequest request;
    // Any failure empties the fields and returns a copy carrying the error, so a caller never gets
    // half a request.
    auto fail = [&request](const QString& text) {
        request.fields.clear();
        request.error = text;
        return request;
    };
    if (words.isEmpty()) {
        return fail(
            QCoreApplication::translate("quorvel-ctl", "add: say what kind of alarm (see --help)"));
    }
    const QString kind = words[0].toLower();
    QStringList rest = words.mid(1);

    // Each field is set by one word of the command line: where two set the same one, one of
    // them would be dropped without a word, so that is refused. Keys match without regard to
    // case, as the program reads them.
    QList<std::pair<QString, QString>> setBy; // key, the words that set it
    QString conflict;
    // A key already set by different words becomes a conflict, and only the first conflict is
    // kept. The same words setting it twice, as with a repeated --disabled, are not a conflict.
    auto put = [&](const QString& key, const QString& value, const QString& by) {
        for (const auto& [earlierKey, earlierBy] : setBy) {
            if (conflict.isEmpty() && earlierBy != by &&
                earlierKey.compare(key, Qt::CaseInsensitive) == 0) {
                conflict =
                    QCoreApplication::translate("quorvel-ctl", "%1 conflicts with %2: both set %3")
                        .arg(earlierBy, by, earlierKey);
            }
        }
        setBy.append({key, by});
        request.fields.insert(key, value);
    };

    // Options first, wherever they stand; what is left are the time and the message.
    QStringList positional;
    QString days;
    for (int i = 0; i < rest.size(); ++i) {
        const QString& word = rest[i];
        // Takes the next word as this option's argument by advancing i, so "--sound --days" takes
        // "--days" as the file name.
        auto value = [&](QString& out) {
            if (i + 1 >= rest.size()) {
                return false;
            }
            out = rest[++i];
            return true;
        };
        bool matched = false;
        for (const Flag& flag : kFlags) {
            if (word == QLatin1String(flag.option)) {
                put(QLatin1String(flag.key), QLatin1String(flag.value), word);
                matched = true;
            }
        }
        if (matched) {
            continue;
        }
        // --days is only remembered here and parsed later, once the kind is known. A different
        // second value is a conflict; the same value twice is not.
        if (word == QLatin1String("--days")) {
            const QString earlier = days;
            if (!value(days)) {
                return fail(QCoreApplication::translate("quorvel-ctl",
                                                        "--days needs the days, such as mon-fri"));
            }
            if (!earlier.isEmpty() && earlier != days && conflict.isEmpty()) {
                conflict =
                    QCoreApplication::translate("quorvel-ctl", "%1 conflicts with %2: both set %3")
                        .arg(word + u' ' + earlier, word + u' ' + days, QStringLiteral("Weeks"));
            }
        } else if (word == QLatin1String("--sound")) {
            QString file;
            if (!value(file)) {
                return fail(
                    QCoreApplication::translate("quorvel-ctl", "--sound needs a sound file"));
            }
            const QString by = word + u' ' + file;
            put(QStringLiteral("SoundFile"), file, by);
            put(QStringLiteral("SoundEn"), QStringLiteral("true"), by);
        } else if (word == QLatin1String("--set")) {
            QString pair;
            if (!value(pair) || !pair.contains(u'=')) {
                return fail(QCoreApplication::translate("quorvel-ctl", "--set needs KEY=VALUE"));
            }
            // Only the first '=' splits, so "--set Message=a=b" sets Message to "a=b"; the key is
            // passed on as typed.
            const qsizetype eq = pair.indexOf(u'=');
            put(pair.left(eq), pair.mid(eq + 1), word + u' ' + pair);
        } else if (word == QLatin1String("--")) {
            // After "--" every word is positional, even ones that begin with "--".
            positional += rest.mid(i + 1);
            break;
        } else if (word.startsWith(QLatin1String("--"))) {
            return fail(QCoreApplication::translate("quorvel-ctl", "Unknown option %1").arg(word));
        } else {
            // Single-dash words are not options, so they join the time and message words.
            positional.append(word);
        }
    }
    // Checked before the time is read, so "add weekly --days mon" fails on --days even without a
    // time.
    if (!days.isEmpty() && kind != QLatin1String("daily")) {
        return fail(QCoreApplication::translate("quorvel-ctl", "--days is for daily alarms"));
    }

    auto takeWhen = [&positional](QString& out) {
        if (positional.isEmpty()) {
            return false;
        }
        out = positional.takeFirst();
        return true;
    };
    QString when;
    // The words "add KIND WHEN", as typed, for what they set.
    const auto command = [&] { return QStringLiteral("\"add %1 %2\"").arg(words[0], when); };
    if (kind == QLatin1String("once")) {
        if (!takeWhen(when)) {
            return fail(QCoreApplication::translate(
                "quorvel-ctl", "add once needs a date and time, such as 2026-12-24T07:30"));
        }
        put(QStringLiteral("Type"), QStringLiteral("Once"), command());
        put(QStringLiteral("DateTime"), when, command());
    } else if (kind == QLatin1String("in")) {
        if (!takeWhen(when)) {
            return fail(QCoreApplication::translate("quorvel-ctl",
                                                    "add in needs a delay, such as 25m or 1h30m"));
        }
        const std::optional<qint64> seconds = DurationFromText(when);
        // Zero delays such as "0m" are refused along with text that is not a duration.
        if (!seconds || *seconds <= 0) {
            return fail(QCoreApplication::translate(
                            "quorvel-ctl", "\"%1\" is not a delay such as 25m, 1h30m or 90s")
                            .arg(when));
        }
        // Said here: the program is handed the delay in seconds, which the user never typed.
        if (*seconds > control::kMaxDelaySeconds) {
            return fail(QCoreApplication::translate(
                            "quorvel-ctl",
                            "\"%1\" is too far ahead: an alarm can be at most %2 days "
                            "(100 years) ahead")
                            .arg(when)
                            .arg(control::kMaxDelayDays));
        }
        put(QStringLiteral("Type"), QStringLiteral("Once"), command());
        // The delay goes out as an ISO 8601 duration in seconds: "1h30m" becomes "PT5400S".
        put(QStringLiteral("DateTime"), QStringLiteral("PT%1S").arg(*seconds), command());
    } else if (kind == QLatin1String("daily") || kind == QLatin1String("weekly") ||
               kind == QLatin1String("monthly") || kind == QLatin1String("annualy") ||
               kind == QLatin1String("annually")) {
        if (!takeWhen(when)) {
            return fail(QCoreApplication::translate("quorvel-ctl",
                                                    "add %1 needs a time of day, such as 07:00")
                            .arg(kind));
        }
        // "annualy" and "annually" both give "Annualy"; other kinds get a capital first letter, so
        // "daily" becomes "Daily".
        const QString type = kind == QLatin1String("annually")
                                 ? QStringLiteral("Annualy")
                                 : kind.left(1).toUpper() + kind.mid(1);
        put(QStringLiteral("Type"), type, command());
        put(QStringLiteral("DateTime"), when, command());
        if (!days.isEmpty()) {
            const std::optional<QString> weeks = WeekdaysFromText(days);
            if (!weeks) {
                return fail(QCoreApplication::translate(
                                "quorvel-ctl", "\"%1\" are not days such as mon-fri or sat,sun")
                                .arg(days));
            }
            // Recorded as set by the --days words, so a --set Weeks=... beside them is reported as
            // a conflict.
            put(QStringLiteral("Weeks"), *weeks, QStringLiteral("--days ") + days);
        }
    } else if (kind == QLatin1String("hourly")) {
        if (!takeWhen(when)) {
            return fail(QCoreApplication::translate(
                "quorvel-ctl", "add hourly needs the minute past the hour, such as 30"));
        }
        put(QStringLiteral("Type"), QStringLiteral("Hourly"), command());
        // The minute is passed on as typed and is not checked here.
        put(QStringLiteral("Min"), when, command());
    } else if (kind == QLatin1String("every")) {
        if (!takeWhen(when)) {
            return fail(QCoreApplication::translate(
                "quorvel-ctl", "add every needs an interval, such as 45m or 2h"));
        }
        const std::optional<qint64> seconds = DurationFromText(when);
        // The interval must be whole minutes, at least one. "90s" and "30s" are refused, while
        // "2h" passes as 7200 seconds and is sent as Min 120.
        if (!seconds || *seconds < 60 || *seconds % 60 != 0) {
            return fail(QCoreApplication::translate(
                            "quorvel-ctl", "\"%1\" is not an interval of whole minutes such as 45m")
                            .arg(when));
        }
        // Said here: the program is handed the interval in minutes.
        if (*seconds / 60 > control::kMaxIntervalMinutes) {
            return fail(QCoreApplication::translate(
                            "quorvel-ctl", "\"%1\" is too long: an interval is at most %2 minutes")
                            .arg(when)
                            .arg(control::kMaxIntervalMinutes));
        }
        put(QStringLiteral("Type"), QStringLiteral("Regular"), command());
        put(QStringLiteral("Min"), QString::number(*seconds / 60), command());
    } else {
        return fail(
            QCoreApplication::translate("quorvel-ctl", "Unknown kind of alarm \"%1\" (see --help)")
                .arg(words[0]));
    }
    // Words left after the time are joined with single spaces into the message. Because the
    // message has its own source text, a --set Message=... beside it is a conflict.
    if (!positional.isEmpty()) {
        const QString message = positional.join(u' ');
        put(QStringLiteral("Message"), message,
            QCoreApplication::translate("quorvel-ctl", "the message \"%1\"").arg(message));
    }
    // A conflict is reported only after every other check has passed, so an error in the kind or
    // time takes precedence.
    if (!conflict.isEmpty()) {
        return fail(conflict);
    }
    return request;
}

} // namespace qv::ctl
