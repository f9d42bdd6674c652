/*
 * Formats what the running program reports about alarms and past rings, as aligned text tables for
 * people and as JSON text for scripts. Times arrive as ISO 8601 strings; the tables pass them
 * through LocalText into the user's locale, while the JSON keeps them as they came and writes
 * empty ones as null. HistoryTable lays its rows out with the shared Columns helper; AlarmTable
 * sizes its columns the same way itself, right-aligns the ids and puts a wake-up line above the
 * header. The JSON writers build the bytes by hand in a fixed key order, with AppendJsonString
 * writing each string value.
 */
#include "CtlOutput.h"

#include "alarmstore/AlarmTypeNames.h"
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/JsonText.h"
#include "history/RingEndNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace qv::ctl {

QString LocalText(const QString& iso)
{
    // Empty means the program has no time for this field, such as an alarm with no next due time;
    // the tables show it as "-".
    if (iso.isEmpty()) {
        return QStringLiteral("-");
    }
    // In the user's locale, as the alarms page writes it; --json keeps the ISO form.
    const QDateTime when = QDateTime::fromString(iso, Qt::ISODate);
    // Text that does not parse as ISO 8601 is shown as it came rather than dropped.
    return when.isValid() ? DateTimeToText(FromQDateTime(when.toLocalTime())) : iso;
}

namespace {

// Rows under a header, each column as wide as its widest cell, the first right-aligned (ids)
// where it is a number column, the last left as it is.
QString Columns(const QList<QStringList>& rows, bool firstRight)
{
    // The column count comes from the first row, the header. Example: a header "ID" and ids "7"
    // and "123" give width 3, so with firstRight the ids print as "  7" and "123".
    QList<qsizetype> widths(rows.value(0).size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            // The last cell is never padded (leftJustified(0) leaves it unchanged), so lines carry
            // no trailing spaces and long messages are not cut.
            const bool last = c + 1 == row.size();
            line += c == 0 && firstRight ? row[c].rightJustified(widths[c])
                                         : row[c].leftJustified(last ? 0 : widths[c]);
            if (!last) {
                line += QStringLiteral("  ");
            }
        }
        out += line + u'\n';
    }
    return out;
}

} // namespace

QString HistoryTable(const control::HistoryInfoList& entries)
{
    const QStringList header = {QCoreApplication::translate("quorvel-ctl", "DUE"),
                                QCoreApplication::translate("quorvel-ctl", "ID"),
                                QCoreApplication::translate("quorvel-ctl", "OUTCOME"),
                                QCoreApplication::translate("quorvel-ctl", "MESSAGE")};
    QList<QStringList> rows{header};
    for (const control::HistoryInfo& h : entries) {
        QString message = h.message;
        // A newline would split the row over several lines, so each becomes a space.
        message.replace(u'\n', u' ');
        // The outcome text is built by RingEndCaption from the end kind, the minutes and the
        // missed flag.
        rows.append({LocalText(h.due), QString::number(h.id),
                     RingEndCaption(h.end, h.minutes, h.missed), message});
    }
    // firstRight is false because the first column here is a time, so every column is
    // left-aligned.
    return Columns(rows, false);
}

QString AlarmTable(const control::AlarmInfoList& alarms, const WakeUp& wake)
{
    // Column headings in capitals, as command-line tables have them.
    const QStringList header = {QCoreApplication::translate("quorvel-ctl", "ID"),
                                QCoreApplication::translate("quorvel-ctl", "ON"),
                                QCoreApplication::translate("quorvel-ctl", "TYPE"),
                                QCoreApplication::translate("quorvel-ctl", "NEXT DUE"),
                                QCoreApplication::translate("quorvel-ctl", "REMINDER"),
                                QCoreApplication::translate("quorvel-ctl", "MESSAGE")};
    const QString on = QCoreApplication::translate("quorvel-ctl", "on", "an alarm switched on");
    const QString off = QCoreApplication::translate("quorvel-ctl", "off", "an alarm switched off");
    QList<QStringList> rows{header};
    for (const control::AlarmInfo& a : alarms) {
        QString message = a.message;
        message.replace(u'\n', u' ');
        rows.append({QString::number(a.id), a.enabled ? on : off, AlarmTypeCaption(a.type),
                     LocalText(a.next), LocalText(a.reminder), message});
    }
    // The same width pass as in Columns, with the column count taken from the six-column header.
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString out;
    // The wake-up line appears only when the program named a wake time; an empty at leaves the
    // table alone.
    if (!wake.at.isEmpty()) {
        out += QCoreApplication::translate("quorvel-ctl",
                                           "Wakes the computer at %1 for alarm %2, due %3")
                   .arg(LocalText(wake.at))
                   .arg(wake.alarm)
                   .arg(LocalText(wake.dueAt)) +
               u'\n';
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool last = c + 1 == row.size();
            // Column 0 holds the ids and is always right-aligned, so ids of different lengths line
            // up on their last digit.
            line += c == 0 ? row[c].rightJustified(widths[c])
                           : row[c].leftJustified(last ? 0 : widths[c]);
            if (!last) {
                line += QStringLiteral("  ");
            }
        }
        out += line + u'\n';
    }
    return out;
}

namespace {

void AppendJsonStringOrNull(QByteArray& out, const QString& text)
{
    // Empty strings become JSON null, so scripts see absent times as null rather than as "".
    if (text.isEmpty()) {
        out += "null";
    } else {
        AppendJsonString(out, text);
    }
}

} // namespace

QByteArray AlarmJson(const control::AlarmInfoList& alarms, const WakeUp& wake)
{
    // Written out directly: with 10,000 alarms, building a document object by object cost as
    // much as fetching the list. The text is QJsonDocument's indented form, keys in its order.
    QByteArray out;
    // Reserving about 320 bytes per alarm up front keeps the buffer from growing again and again
    // on long lists.
    out.reserve(64 + alarms.size() * 320);
    out += "[\n";
    for (qsizetype i = 0; i < alarms.size(); ++i) {
        const control::AlarmInfo& a = alarms[i];
        out += "    {\n        \"enabled\": ";
        out += a.enabled ? "true" : "false";
        out += ",\n        \"id\": ";
        out += QByteArray::number(a.id);
        out += ",\n        \"message\": ";
        AppendJsonString(out, a.message);
        out += ",\n        \"next\": ";
        AppendJsonStringOrNull(out, a.next);
        out += ",\n        \"reminder\": ";
        AppendJsonStringOrNull(out, a.reminder);
        out += ",\n        \"type\": ";
        AppendJsonString(out, a.type);
        out += ",\n        \"wakeAt\": ";
        // Only the alarm whose id equals the wake-up's alarm gets the wake time; every other alarm
        // gets null.
        AppendJsonStringOrNull(out, wake.alarm == a.id ? wake.at : QString());
        // Every object but the last is followed by a comma, as JSON requires.
        out += i + 1 < alarms.size() ? "\n    },\n" : "\n    }\n";
    }
    out += "]\n";
    return out;
}

QByteArray HistoryJson(const control::HistoryInfoList& entries)
{
    // Written out directly, as the alarm list is: a year of rings is thousands of entries.
    QByteArray out;
    out.reserve(64 + entries.size() * 360);
    out += "[\n";
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const control::HistoryInfo& h = entries[i];
        out += "    {\n        \"due\": ";
        AppendJsonStringOrNull(out, h.due);
        out += ",\n        \"end\": ";
        AppendJsonString(out, h.end);
        out += ",\n        \"ended\": ";
        AppendJsonStringOrNull(out, h.ended);
        out += ",\n        \"id\": ";
        out += QByteArray::number(h.id);
        out += ",\n        \"message\": ";
        AppendJsonString(out, h.message);
        out += ",\n        \"minutes\": ";
        // Minutes carry meaning only for an end of "reminder"; any other end writes null.
        out += h.end == QLatin1String("reminder") ? QByteArray::number(h.minutes) : "null";
        out += ",\n        \"missed\": ";
        out += h.missed ? "true" : "false";
        out += ",\n        \"reminder\": ";
        out += h.reminder ? "true" : "false";
        out += ",\n        \"shown\": ";
        AppendJsonStringOrNull(out, h.shown);
        out += ",\n        \"sound\": ";
        AppendJsonStringOrNull(out, h.sound);
        out += i + 1 < entries.size() ? "\n    },\n" : "\n    }\n";
    }
    out += "]\n";
    return out;
}

} // namespace qv::ctl
