// What a ringing alarm tells the history as it goes: that it rang, when its window showed and
// its sound started, and how it ended. The firing code reports through this; the program
// installs a recorder that writes the history file, and without one nothing is kept.
#pragma once

#include "RingHistory.h"
#include "alarmstore/AlRecord.h"

#include <QObject>

#include <map>
#include <memory>

namespace qv {

class TRingLog
{
public:
    virtual ~TRingLog() = default;
    // An alarm or one of its reminders rang (the record as the alarm check handed it over); the
    // number returned names this ring in the calls that follow.
    virtual int Rang(const TAlRecord& fired);
    // Its message window came on the screen (or it was added to the window showing).
    virtual void Shown(int ring);
    virtual void SoundStarted(int ring);
    // A ring with nothing to answer ended at once.
    virtual void Ended(int ring, TRingEnd how);
    // The message window went: every ring shown on it ended so (minutes: a reminder's delay).
    virtual void WindowAnswered(TRingEnd how, int minutes = 0);
    // An occurrence came due without ringing (skipped, or while the program was not running).
    virtual void Passed(const TAlRecord& alarm, Instant due, TRingEnd how);
};

TRingLog& RingLog();
// Installs log (not owned); nullptr puts the one that keeps nothing back.
void SetRingLog(TRingLog* log);

// The program's ring log: keeps the rings under way and appends each to the history file as
// it ends.
class TRingRecorder : public QObject, public TRingLog
{
    Q_OBJECT
public:
    explicit TRingRecorder(THistoryFile* file, QObject* parent = nullptr);
    ~TRingRecorder() override;

    THistoryFile* File() const { return m_file; }

    int Rang(const TAlRecord& fired) override;
    void Shown(int ring) override;
    void SoundStarted(int ring) override;
    void Ended(int ring, TRingEnd how) override;
    void WindowAnswered(TRingEnd how, int minutes = 0) override;
    void Passed(const TAlRecord& alarm, Instant due, TRingEnd how) override;
    // The program ends: what still rings was closed by it.
    void Finish();

signals:
    // An entry reached the file.
    void Recorded(const qv::THistoryEntry& entry);

private:
    struct Ring
    {
        THistoryEntry entry;
        bool onWindow = false;
    };
    void Write(THistoryEntry entry, TRingEnd how, int minutes);

    THistoryFile* m_file;
    int m_nextRing = 1;
    std::map<int, Ring> m_rings;
};

} // namespace qv
