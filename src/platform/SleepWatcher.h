// Tells when the computer wakes from suspend or hibernation (logind's PrepareForSleep signal on
// the system bus). Without a system bus or logind it stays silent.
#pragma once

#include <QDBusConnection>
#include <QObject>

namespace qv {

class SleepWatcher : public QObject
{
    Q_OBJECT
public:
    explicit SleepWatcher(QObject* parent = nullptr,
                          QDBusConnection bus = QDBusConnection::systemBus());
    bool IsWatching() const { return m_watching; }

signals:
    void Resumed();

private slots:
    void OnPrepareForSleep(bool sleeping);

private:
    bool m_watching = false;
};

} // namespace qv
