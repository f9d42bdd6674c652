// Tells when the wall clock jumps, and why: the system time was set, the time zone changed, or
// the computer woke from sleep. The kernel reports all three the same way; the clocks tell them
// apart.
#pragma once

#include "SystemClocks.h"

#include <QFileSystemWatcher>
#include <QObject>

class QSocketNotifier;

namespace qv {

// The clock step the program is making itself, so that it is not taken for a foreign one. It
// recognises only a step of the size asked for, made while the request is under way or soon
// after it succeeded; anything else is somebody else's change.
class TOwnTimeChange
{
public:
    // The program is about to move the clock by stepMs.
    void Expect(qint64 stepMs);
    // The request was answered: refused means no step of ours is coming.
    void Settled(bool set);
    // Whether a step that has just happened is the expected one; if so it is used up.
    bool Claim(qint64 stepMs);
    bool Pending() const;
    void Reset() { m_pending = false; }

    // How far the step seen may differ from the one asked for.
    static constexpr qint64 kToleranceMs = 1000;
    // Longest wait for the answer (a password prompt included), and for the kernel's notice
    // once the answer came.
    static constexpr qint64 kRequestWindowMs = 6 * 60 * 1000;
    static constexpr qint64 kNoticeWindowMs = 10 * 1000;

private:
    bool m_pending = false;
    qint64 m_expectedMs = 0;
    qint64 m_deadlineNs = 0; // on the monotonic clock
};

extern TOwnTimeChange OwnTimeChange;

class ClockChangeWatcher : public QObject
{
    Q_OBJECT
public:
    // zoneFile: the file that names the system time zone (watched for replacement).
    explicit ClockChangeWatcher(QObject* parent = nullptr,
                                const QString& zoneFile = QStringLiteral("/etc/localtime"));
    ~ClockChangeWatcher() override;

    // Makes the C library read the time-zone rules afresh.
    static void ReloadTimeZone();

    // The kernel said the real-time clock jumped: works out from the clocks whether it was set,
    // the computer slept, or both. Tests call it after moving their clocks.
    void ClockNotice();

    // Changes below this are reading noise, not news.
    static constexpr qint64 kNoticeThresholdNs = 10 * 1000 * 1000;

signals:
    // The wall clock was set by stepMs (positive: later), by whoever did it.
    void ClockSet(qint64 stepMs);
    // The computer woke after sleeping sleptMs.
    void Resumed(qint64 sleptMs);
    void ZoneChanged();
    // Any of the three: what the wall clock shows has jumped.
    void ClockChanged();

private:
    void ArmTimer();
    void OnTimerReadable();
    void OnZoneFileChanged();

    int m_timerFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QFileSystemWatcher m_zoneWatcher;
    QString m_zoneFile;
    ClockReadings m_last;
};

} // namespace qv
