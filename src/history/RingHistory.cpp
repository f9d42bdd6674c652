/*
 * Writes and reads the ring history as one JSON object per line. THistoryEntry::ToJson and
 * FromJson convert entries, using the kEndNames table for endings and HistoryInstantText and
 * HistoryInstantFromText for instants; reading tries a hand-written fast parser first and falls
 * back to QDateTime. THistoryFile::Append opens the file on each call and writes one line with a
 * single write. It then updates a cached line count and first due time, read in full through
 * Survey on the first call, and calls Trim once either passes its bound by a tenth. Load and Trim
 * read the whole file within kSizeLimit and both skip a last line that lacks its break, while
 * write failures are printed to stderr once per distinct reason.
 */
#include "RingHistory.h"

#include "common/AtomicFile.h"
#include "common/BoundedFile.h"
#include "common/JsonText.h"
#include "common/Now.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {
namespace {

struct EndName
{
    TRingEnd end;
    const char* name;
};
// One row per TRingEnd value, searched linearly in both directions, so each name must appear once;
// a value without a row is written as an empty name, and FromJson cannot read that back.
constexpr std::array<EndName, 9> kEndNames = {{
    {TRingEnd::Ok, "ok"},
    {TRingEnd::Reminder, "reminder"},
    {TRingEnd::Closed, "closed"},
    {TRingEnd::AutoClosed, "autoclosed"},
    {TRingEnd::Bus, "bus"},
    {TRingEnd::NoWindow, "nowindow"},
    {TRingEnd::Skipped, "skipped"},
    {TRingEnd::NotRunning, "notrunning"},
    {TRingEnd::Unseen, "unseen"},
}};

// Writes ,"key": followed by the quoted instant text, or null for kNeverInstant and anything
// later; InstantField reads null back as kNeverInstant for the optional fields.
void AppendInstant(QByteArray& out, const char* key, Instant at)
{
    out += ",\"";
    out += key;
    out += "\":";
    if (at >= kNeverInstant) {
        out += "null";
        return;
    }
    AppendJsonString(out, HistoryInstantText(at));
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
qint64 DaysFromCivil(qint64 y, int m, int d)
{
    // Years start in March here, so January and February count to the year before; for 1970-01-01,
    // y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and the result is 0.
    y -= m <= 2;
    // Rounds the era down for negative years, where plain division would round toward zero.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Digits at text[at, at + count) as a number; -1 where one is no digit.
int Digits(QStringView text, qsizetype at, int count)
{
    // Running past the end counts as a non-digit, so callers need no separate length check for
    // each field.
    if (at + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[at + i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The file's own form, "2026-03-02T07:00:00.000+01:00" (milliseconds and offset optional in
// part), read by hand: the history window reads thousands of them at once.
std::optional<Instant> FastInstant(QStringView t)
{
    // The shortest accepted text, with seconds and Z, is exactly 20 characters, which also keeps
    // t[19] below in range.
    if (t.size() < 20 || t[4] != u'-' || t[7] != u'-' || t[10] != u'T' || t[13] != u':' ||
        t[16] != u':') {
        return std::nullopt;
    }
    const int year = Digits(t, 0, 4);
    const int month = Digits(t, 5, 2);
    const int day = Digits(t, 8, 2);
    const int hour = Digits(t, 11, 2);
    const int minute = Digits(t, 14, 2);
    const int second = Digits(t, 17, 2);
    static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A bad digit gives -1, so the lower bounds also catch non-digits; the day is checked against
    // the month length, with 29 for a leap February, so 2025-02-29 is refused here and left to
    // QDateTime.
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 ||
        day > kMonthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0)) {
        return std::nullopt;
    }
    qsizetype at = 19;
    int ms = 0;
    // Exactly three fraction digits are accepted here; any other count sends the text to the
    // fallback.
    if (t[at] == u'.') {
        ms = Digits(t, at + 1, 3);
        if (ms < 0) {
            return std::nullopt;
        }
        at += 4;
    }
    qint64 offsetSeconds = 0;
    // After the optional fraction only Z or ±hh:mm may end the text; anything else left over goes
    // to the fallback.
    if (at + 1 == t.size() && t[at] == u'Z') {
        offsetSeconds = 0;
    } else if (at + 6 == t.size() && (t[at] == u'+' || t[at] == u'-') && t[at + 3] == u':') {
        const int oh = Digits(t, at + 1, 2);
        const int om = Digits(t, at + 4, 2);
        if (oh < 0 || oh > 23 || om < 0 || om > 59) {
            return std::nullopt;
        }
        // For "+01:00" this is 3600, and subtracting it below turns local 07:00 into 06:00 UTC.
        offsetSeconds = (oh * 3600 + om * 60) * (t[at] == u'-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    const qint64 seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 +
                           second - offsetSeconds;
    return seconds * 1000 + ms;
}

// Missing or null is allowed only for optional fields, where it means kNeverInstant. A missing
// required field, or any value that is not a readable instant string, gives nothing, and FromJson
// then rejects the whole line.
std::optional<Instant> InstantField(const QJsonObject& object, QLatin1String key, bool required)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return required ? std::nullopt : std::optional<Instant>(kNeverInstant);
    }
    if (!value.isString()) {
        return std::nullopt;
    }
    return HistoryInstantFromText(value.toString());
}

// The first line of bytes that ends in a line break, without it.
QByteArrayView FirstLine(QByteArrayView bytes)
{
    // Null when no line break remains, so a torn last line is never handed to FromJson.
    const qsizetype end = bytes.indexOf('\n');
    return end < 0 ? QByteArrayView() : bytes.first(end);
}

// Only the last message printed is remembered, so a repeated reason stays silent, while two
// reasons that alternate are printed every time.
void SayOnce(const QString& fileName, const QString& reason)
{
    // A history that cannot be written is news once, not at every alarm.
    static QString said;
    const QString text = fileName + u'\t' + reason;
    if (said != text) {
        said = text;
        std::fprintf(stderr, "Quorvel: the ring history %s cannot be written: %s\n",
                     qPrintable(fileName), qPrintable(reason));
    }
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Empty for a value that has no row in kEndNames.
QString RingEndName(TRingEnd end)
{
    for (const EndName& e : kEndNames) {
        if (e.end == end) {
            return QLatin1String(e.name);
        }
    }
    return {};
}

// Exact, case-sensitive match; an unknown name gives nothing, and FromJson then rejects the line.
std::optional<TRingEnd> RingEndFromName(QStringView name)
{
    for (const EndName& e : kEndNames) {
        if (name == QLatin1String(e.name)) {
            return e.end;
        }
    }
    return std::nullopt;
}

QString HistoryInstantText(Instant instant)
{
    // As the alarm file writes its pins, in one go: a history is thousands of these.
    if (instant >= kNeverInstant || instant <= -kNeverInstant) {
        return {};
    }
    // Splits the instant into whole seconds, rounded down, and a non-negative millisecond part,
    // also before 1970: -1 gives ms 999 and t -1.
    const qint64 ms = ((instant % 1000) + 1000) % 1000;
    const time_t t = static_cast<time_t>((instant - ms) / 1000);
    tm local{};
    // Years outside 1..9999 would not fit the four-digit year the parsers expect, so they give an
    // empty text.
    if (!localtime_r(&t, &local) || local.tm_year + 1900 < 1 || local.tm_year + 1900 > 9999) {
        return {};
    }
    // A leap second counts as the last moment of the minute before it.
    const int second = local.tm_sec < 60 ? local.tm_sec : 59;
    // tm_gmtoff is the offset in seconds east of UTC; -19800 gives 330 minutes, printed with its
    // sign as -05:30.
    const long minutes = std::labs(local.tm_gmtoff) / 60;
    char text[64];
    const int length = std::snprintf(
        text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02ld:%02ld", local.tm_year + 1900,
        local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second, int(ms),
        local.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return QString::fromLatin1(text, length);
}

std::optional<Instant> HistoryInstantFromText(QStringView text)
{
    // The program's own form is handled by FastInstant; other fraction lengths or hand-edited
    // forms go through QDateTime.
    if (const std::optional<Instant> fast = FastInstant(text)) {
        return fast;
    }
    // Text without an offset parses as local time, which would depend on the reader's zone, so it
    // is refused below.
    const QDateTime at = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    // Only a text with its offset names an instant.
    if (!at.isValid() || at.timeSpec() == Qt::LocalTime || at.timeSpec() == Qt::TimeZone) {
        return std::nullopt;
    }
    return at.toMSecsSinceEpoch();
}

QByteArray THistoryEntry::ToJson() const
{
    QByteArray out;
    // Leaves room for the fixed keys and instants plus the message, so building the line rarely
    // reallocates.
    out.reserve(256 + message.size());
    out += "{\"id\":";
    out += QByteArray::number(id);
    out += ",\"message\":";
    AppendJsonString(out, message);
    out += ",\"reminder\":";
    out += reminder ? "true" : "false";
    AppendInstant(out, "due", due);
    AppendInstant(out, "shown", shown);
    AppendInstant(out, "sound", sound);
    out += ",\"missed\":";
    out += missed ? "true" : "false";
    out += ",\"end\":";
    AppendJsonString(out, RingEndName(end));
    // minutes is written only for reminders; FromJson reads it only then and leaves 0 otherwise.
    if (end == TRingEnd::Reminder) {
        out += ",\"minutes\":";
        out += QByteArray::number(minutes);
    }
    AppendInstant(out, "ended", ended);
    out += '}';
    return out;
}

std::optional<THistoryEntry> THistoryEntry::FromJson(QByteArrayView line)
{
    // Over-long lines, or lines not starting with {, are refused before any JSON parsing.
    if (line.isEmpty() || line.size() > THistoryFile::kMaxLineLength || line.front() != '{') {
        return std::nullopt;
    }
    QJsonParseError error{};
    // Parsed in place: a window of thousands of entries reads each line once.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject o = document.object();
    THistoryEntry entry;
    const QJsonValue id = o.value(QLatin1String("id"));
    const QJsonValue end = o.value(QLatin1String("end"));
    // JSON numbers arrive as doubles; besides due, only id and end reject the line when they are
    // missing.
    if (!id.isDouble() || !end.isString()) {
        return std::nullopt;
    }
    const double idValue = id.toDouble();
    // Only whole numbers from 1 to 999999999 pass, so 0, 2.5 or 1e12 reject the line and the cast
    // to int cannot overflow.
    if (idValue < 1 || idValue > 999999999 || idValue != std::floor(idValue)) {
        return std::nullopt;
    }
    entry.id = static_cast<int>(idValue);
    const std::optional<TRingEnd> how = RingEndFromName(end.toString());
    const std::optional<Instant> due = InstantField(o, QLatin1String("due"), true);
    const std::optional<Instant> shown = InstantField(o, QLatin1String("shown"), false);
    const std::optional<Instant> sound = InstantField(o, QLatin1String("sound"), false);
    const std::optional<Instant> ended = InstantField(o, QLatin1String("ended"), false);
    if (!how || !due || !shown || !sound || !ended) {
        return std::nullopt;
    }
    entry.end = *how;
    entry.due = *due;
    entry.shown = *shown;
    entry.sound = *sound;
    entry.ended = *ended;
    // These fields are lenient: a missing or mistyped value becomes an empty string or false
    // instead of rejecting the entry.
    entry.message = o.value(QLatin1String("message")).toString();
    entry.reminder = o.value(QLatin1String("reminder")).toBool();
    entry.missed = o.value(QLatin1String("missed")).toBool();
    if (entry.end == TRingEnd::Reminder) {
        // toInt gives 0 for a missing or non-integer value, and the clamp bounds what a
        // hand-edited file can set.
        entry.minutes = std::clamp(o.value(QLatin1String("minutes")).toInt(), 0, 999999);
    }
    return entry;
}

THistoryFile::THistoryFile(QString fileName) : m_fileName(std::move(fileName)) {}

// On any read failure the cache becomes an empty file: 0 lines and kNeverInstant.
void THistoryFile::Survey()
{
    const BoundedRead read = ReadBoundedFile(m_fileName, kSizeLimit);
    m_lines = 0;
    m_firstDue = kNeverInstant;
    if (read.result != BoundedRead::Result::Read) {
        return;
    }
    // Counts every line break, so damaged lines also count toward the trim bound.
    m_lines = read.bytes.count('\n');
    // The entries go in about in the order they came due; the first one stands for the oldest.
    QByteArrayView rest(read.bytes);
    // Damaged lines before the first entry are stepped over.
    while (!rest.isEmpty()) {
        const QByteArrayView line = FirstLine(rest);
        if (line.isNull()) {
            break;
        }
        if (const std::optional<THistoryEntry> entry = THistoryEntry::FromJson(line)) {
            m_firstDue = entry->due;
            break;
        }
        rest = rest.sliced(line.size() + 1);
    }
}

bool THistoryFile::Append(const THistoryEntry& entry, QString* error)
{
    const auto fail = [&](const QString& reason) {
        SayOnce(m_fileName, reason);
        if (error) {
            *error = reason;
        }
        return false;
    };
    const QByteArray path = QFile::encodeName(m_fileName);
    // Without waiting on a FIFO, and only into a regular file of a size the program can still
    // read back and trim.
    const int fd = ::open(path.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        return fail(SystemReason(errno));
    }
    // Closes the descriptor on every return below, failures included.
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        return fail(SystemReason(errno));
    }
    // Refuses directories, devices or a FIFO before anything is written to them.
    if (!S_ISREG(status.st_mode)) {
        return fail(QCoreApplication::translate("qv::BoundedFile", "it is not a regular file"));
    }
    // A file already over kSizeLimit could not be read back by Load or Trim, so nothing is added
    // to it.
    if (status.st_size > kSizeLimit) {
        return fail(QCoreApplication::translate("qv::BoundedFile", "it is larger than %1")
                        .arg(LimitText(kSizeLimit)));
    }
    QByteArray line;
    // A line torn by a kill is closed first, so that it cannot swallow this entry.
    char last = '\n';
    // Reads the last byte. If the file ends mid-line, a break is written first so the torn text
    // stays a damaged line of its own. A failed read is treated as a line end.
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) != 1) {
        last = '\n';
    }
    if (last != '\n') {
        line += '\n';
    }
    line += entry.ToJson();
    line += '\n';
    // One write: the system appends it whole at the end.
    const ssize_t written = ::write(fd, line.constData(), size_t(line.size()));
    if (written != line.size()) {
        return fail(
            written < 0
                ? SystemReason(errno)
                : QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(line.size()));
    }
    // The first Append surveys the file, which already counts the line just written; later calls
    // add the 1 or 2 breaks they wrote.
    if (m_lines < 0) {
        Survey();
    } else {
        m_lines += line.count('\n');
        // An empty file takes its first due time from this entry.
        if (m_firstDue >= kNeverInstant) {
            m_firstDue = entry.due;
        }
    }
    // Rewritten rarely: only once the file has grown a tenth past what it keeps.
    const Instant now = CurrentMSecsSinceEpoch();
    // With kMaxEntries at 10000, trimming starts past 11000 lines, so after a count trim at least
    // 1001 more lines are needed before the next one. When a trim runs, its failure makes Append
    // return false even though the entry was written.
    if (m_lines > kMaxEntries + kMaxEntries / 10 ||
        (m_firstDue < kNeverInstant && m_firstDue < now - kMaxAgeMs - kMaxAgeMs / 10)) {
        return Trim(error);
    }
    return true;
}

// Reads the whole file afresh on every call and leaves the cache untouched.
THistoryLoad THistoryFile::Load() const
{
    THistoryLoad load;
    const BoundedRead read = ReadBoundedFile(m_fileName, kSizeLimit);
    // A missing file is an empty history with no error.
    if (read.result == BoundedRead::Result::Missing) {
        return load;
    }
    if (read.result != BoundedRead::Result::Read) {
        load.error = read.Reason(kSizeLimit);
        return load;
    }
    QByteArrayView rest(read.bytes);
    // One slot per line break is an upper bound on the number of entries.
    load.entries.reserve(size_t(read.bytes.count('\n')));
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        // A last line without its line break was being written when the program was killed.
        if (end < 0) {
            break;
        }
        const QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + 1);
        // Blank or whitespace-only lines are neither entries nor counted as damaged.
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (std::optional<THistoryEntry> entry = THistoryEntry::FromJson(line)) {
            load.entries.push_back(std::move(*entry));
        } else {
            ++load.damaged;
        }
    }
    return load;
}

bool THistoryFile::Trim(QString* error)
{
    const BoundedRead read = ReadBoundedFile(m_fileName, kSizeLimit);
    // A file removed since the last look leaves nothing to trim, so the cache is reset to empty.
    if (read.result == BoundedRead::Result::Missing) {
        m_lines = 0;
        m_firstDue = kNeverInstant;
        return true;
    }
    if (read.result != BoundedRead::Result::Read) {
        const QString reason = read.Reason(kSizeLimit);
        SayOnce(m_fileName, reason);
        if (error) {
            *error = reason;
        }
        return false;
    }
    // The lines kept go back as they were; only whole entries of the last year, the last
    // kMaxEntries of them.
    const Instant oldest = CurrentMSecsSinceEpoch() - kMaxAgeMs;
    std::vector<std::pair<QByteArrayView, Instant>> kept;
    QByteArrayView rest(read.bytes);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0) {
            break;
        }
        const QByteArrayView line = rest.first(end);
        rest = rest.sliced(end + 1);
        const std::optional<THistoryEntry> entry = THistoryEntry::FromJson(line);
        // An entry more than a year past due is dropped even if it is among the newest
        // kMaxEntries; damaged lines are dropped too.
        if (entry && entry->due >= oldest) {
            kept.emplace_back(line, entry->due);
        }
    }
    const size_t from = kept.size() > size_t(kMaxEntries) ? kept.size() - kMaxEntries : 0;
    QByteArray bytes;
    bytes.reserve(read.bytes.size());
    for (size_t i = from; i < kept.size(); ++i) {
        bytes += kept[i].first;
        bytes += '\n';
    }
    // Failure arrives as an exception and becomes the same once-printed reason and false result as
    // the other failures.
    try {
        WriteFileAtomically(m_fileName, bytes);
    } catch (const std::exception& e) {
        const QString reason = QString::fromLocal8Bit(e.what());
        SayOnce(m_fileName, reason);
        if (error) {
            *error = reason;
        }
        return false;
    }
    // The cache now matches what was written; kept[from] is the oldest remaining line, or there is
    // none when every line was dropped.
    m_lines = qint64(kept.size() - from);
    m_firstDue = from < kept.size() ? kept[from].second : kNeverInstant;
    return true;
}

} // namespace qv
