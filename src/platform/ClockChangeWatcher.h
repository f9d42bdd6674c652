// Tells when the wall clock jumps: the system time was set, or the time zone changed.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>

class QSocketNotifier;

namespace qv {

// Set by the program right before it sets the system clock itself, so that the change it is
// about to cause is not treated as a foreign one. Cleared by the first change that follows.
extern bool OwnTimeChange;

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

signals:
    void ClockChanged();

private:
    void ArmTimer();
    void OnTimerReadable();
    void OnZoneFileChanged();

    int m_timerFd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QFileSystemWatcher m_zoneWatcher;
    QString m_zoneFile;
};

} // namespace qv
