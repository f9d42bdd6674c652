// Keeping the desktop from putting the computer to sleep (or blanking it) while an alarm
// rings: a "block" inhibitor lock of systemd-logind, held as an open file descriptor.
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

namespace qv {

class TSleepInhibitor
{
public:
    virtual ~TSleepInhibitor() = default;
    // Takes the lock unless it is held; why: shown by the desktop to whoever asks.
    virtual void Hold(const QString& why) = 0;
    // Gives it back; nothing when it is not held.
    virtual void Release() = 0;
};

class TLogindSleepInhibitor : public TSleepInhibitor
{
public:
    explicit TLogindSleepInhibitor(QDBusConnection bus = QDBusConnection::systemBus()) : m_bus(bus)
    {
    }
    ~TLogindSleepInhibitor() override;
    void Hold(const QString& why) override;
    void Release() override;
    // Whether logind has granted the lock and it is kept.
    bool Held() const { return m_lock.isValid(); }

private:
    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    // Counts Hold/Release, so that an answer arriving after a Release is dropped.
    quint64 m_request = 0;
    bool m_wanted = false;
    QObject m_answers;
};

} // namespace qv
