// The history of rings: one entry for each time an alarm came due, with when it was shown and
// its sound started and how it ended. Kept in history.log in the data folder, one JSON object
// per line, only ever appended to, so that a program killed at any moment leaves every entry
// it had finished readable (a torn last line is passed over), and bounded: once it has grown a
// tenth past the last kMaxEntries entries or a year, whichever is less, it is rewritten
// atomically with only those.
#pragma once

#include "common/LocalInstant.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace qv {

// How a ring ended. The names are those of the file and of the scripting interface.
enum class TRingEnd
{
    Ok,         // "ok": the message window's OK
    Reminder,   // "reminder": a reminder was set ("minutes" says for when)
    Closed,     // "closed": the window was closed (its close box, Esc, the window manager)
    AutoClosed, // "autoclosed": the program closed the window itself (it ended meanwhile)
    Bus,        // "bus": answered over the session bus (quorvel-ctl dismiss)
    NoWindow,   // "nowindow": the alarm has no message window, nothing to answer
    Skipped,    // "skipped": the user skipped this time beforehand
    NotRunning, // "notrunning": it came due while the program was not running
    Unseen,     // "unseen": it came due while the program could not ring it (asleep)
};
QString RingEndName(TRingEnd end);
std::optional<TRingEnd> RingEndFromName(QStringView name);

struct THistoryEntry
{
    int id = 0;
    QString message;       // as it was then, line breaks as LF
    bool reminder = false; // a reminder rang, not one of the alarm's own times
    Instant due = kNeverInstant;
    Instant shown = kNeverInstant; // kNeverInstant: never shown
    Instant sound = kNeverInstant; // kNeverInstant: no sound started
    bool missed = false;           // handed over more than 8.64 s late
    TRingEnd end = TRingEnd::Ok;
    int minutes = 0; // for a reminder: how many minutes later it rings again
    Instant ended = kNeverInstant;

    bool operator==(const THistoryEntry&) const = default;

    // One line of the file, without the line break.
    QByteArray ToJson() const;
    // Nothing for a line that is not an entry (damaged, hand-edited, of another kind).
    static std::optional<THistoryEntry> FromJson(QByteArrayView line);
};

// An instant as the file writes it: ISO 8601 local time with milliseconds and the offset.
QString HistoryInstantText(Instant instant);
// Such text (or any ISO 8601 date-time with an offset or "Z") as an instant.
std::optional<Instant> HistoryInstantFromText(QStringView text);

struct THistoryLoad
{
    std::vector<THistoryEntry> entries; // in the file's order
    int damaged = 0; // lines left out: not entries (a torn last line is not counted)
    QString error;   // why the file could not be read; empty when it could
};

class THistoryFile
{
public:
    static constexpr int kMaxEntries = 10000;
    static constexpr qint64 kMaxAgeMs = 365LL * 24 * 60 * 60 * 1000;
    // Some 11,000 entries of the longest messages take 30 MB.
    static constexpr qint64 kSizeLimit = 64LL * 1024 * 1024;
    // Longer lines are not the program's own and are left unparsed.
    static constexpr qsizetype kMaxLineLength = 64 * 1024;

    explicit THistoryFile(QString fileName);
    const QString& FileName() const { return m_fileName; }

    // Appends the entry in one write to the end of the file (made when missing, private to the
    // user), and trims the file once it has grown a tenth past its bound. False, with the
    // reason, when it could not (no regular file, larger than the limit, the system refused).
    bool Append(const THistoryEntry& entry, QString* error = nullptr);
    THistoryLoad Load() const;
    // Rewrites the file atomically with the entries the bound keeps; damaged lines go.
    bool Trim(QString* error = nullptr);

private:
    QString m_fileName;
    // What the file held when last looked at: its lines and its first entry's due time; -1
    // until then.
    qint64 m_lines = -1;
    Instant m_firstDue = kNeverInstant;
    void Survey();
};

} // namespace qv
