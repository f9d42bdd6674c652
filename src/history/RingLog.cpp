/*
 * Sends ring reports to the installed TRingLog, or to a base TRingLog that does nothing when none
 * is installed. TRingRecorder keeps each ring under way in a map keyed by the number Rang returns.
 * Shown and SoundStarted stamp times into the pending entry, while Ended, WindowAnswered and
 * Finish take entries out and pass them to Write. Passed appends at once, and Recorded is emitted
 * only for entries the file accepted.
 */
#include "RingLog.h"

#include "alarmstore/Alarms.h"
#include "common/Now.h"

#include <vector>

namespace qv {
namespace {

TRingLog*& Installed()
{
    static TRingLog* log = nullptr;
    return log;
}

} // namespace

// The base returns ring 0 and keeps nothing.
int TRingLog::Rang(const TAlRecord&)
{
    return 0;
}
void TRingLog::Shown(int) {}
void TRingLog::SoundStarted(int) {}
void TRingLog::Ended(int, TRingEnd) {}
void TRingLog::WindowAnswered(TRingEnd, int) {}
void TRingLog::Passed(const TAlRecord&, Instant, TRingEnd) {}

TRingLog& RingLog()
{
    static TRingLog none;
    return Installed() ? *Installed() : none;
}

void SetRingLog(TRingLog* log)
{
    Installed() = log;
}

TRingRecorder::TRingRecorder(THistoryFile* file, QObject* parent) : QObject(parent), m_file(file) {}

TRingRecorder::~TRingRecorder()
{
    // Uninstalls itself only if it is the installed log, so RingLog never returns a destroyed
    // recorder.
    if (Installed() == this) {
        Installed() = nullptr;
    }
}

int TRingRecorder::Rang(const TAlRecord& fired)
{
    Ring ring;
    ring.entry.id = fired.id;
    // The message as it was when it rang; the file keeps line breaks as LF.
    ring.entry.message = fired.Message;
    ring.entry.message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ring.entry.reminder = fired.Reminder;
    ring.entry.due = fired.DueInstant();
    ring.entry.missed = fired.Missed;
    // Numbers start at 1 and only grow, so none is reused while the recorder lives.
    const int number = m_nextRing++;
    m_rings.emplace(number, std::move(ring));
    return number;
}

void TRingRecorder::Shown(int ring)
{
    // Unknown numbers, such as 0 from the base log or a ring already ended, are ignored.
    if (const auto found = m_rings.find(ring); found != m_rings.end()) {
        found->second.entry.shown = CurrentMSecsSinceEpoch();
        found->second.onWindow = true;
    }
}

void TRingRecorder::SoundStarted(int ring)
{
    if (const auto found = m_rings.find(ring); found != m_rings.end()) {
        found->second.entry.sound = CurrentMSecsSinceEpoch();
    }
}

void TRingRecorder::Ended(int ring, TRingEnd how)
{
    if (const auto found = m_rings.find(ring); found != m_rings.end()) {
        THistoryEntry entry = std::move(found->second.entry);
        m_rings.erase(found);
        Write(std::move(entry), how, 0);
    }
}

void TRingRecorder::WindowAnswered(TRingEnd how, int minutes)
{
    // Every shown ring is taken out of the map before any of them is written.
    std::vector<THistoryEntry> answered;
    for (auto it = m_rings.begin(); it != m_rings.end();) {
        if (it->second.onWindow) {
            answered.push_back(std::move(it->second.entry));
            it = m_rings.erase(it);
        } else {
            ++it;
        }
    }
    for (THistoryEntry& entry : answered) {
        Write(std::move(entry), how, minutes);
    }
}

void TRingRecorder::Passed(const TAlRecord& alarm, Instant due, TRingEnd how)
{
    THistoryEntry entry;
    entry.id = alarm.id;
    entry.message = alarm.Message;
    entry.message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    entry.due = due;
    // It passed when it came due; for one skipped or missed there is no later moment.
    entry.ended = due;
    // A skipped occurrence is not marked missed; only NotRunning and Unseen are.
    entry.missed = how == TRingEnd::NotRunning || how == TRingEnd::Unseen;
    entry.end = how;
    if (m_file->Append(entry)) {
        emit Recorded(entry);
    }
}

void TRingRecorder::Finish()
{
    for (auto& [number, ring] : m_rings) {
        Write(std::move(ring.entry), TRingEnd::AutoClosed, 0);
    }
    m_rings.clear();
}

void TRingRecorder::Write(THistoryEntry entry, TRingEnd how, int minutes)
{
    entry.end = how;
    // Reminder delays are kept only for reminder endings and are 0 otherwise.
    entry.minutes = how == TRingEnd::Reminder ? minutes : 0;
    entry.ended = CurrentMSecsSinceEpoch();
    if (m_file->Append(entry)) {
        emit Recorded(entry);
    }
}

} // namespace qv
