#include "ClockChangeWatcher.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace qv {

bool OwnTimeChange = false;

ClockChangeWatcher::ClockChangeWatcher(QObject* parent, const QString& zoneFile)
    : QObject(parent), m_zoneFile(zoneFile)
{
    // A timer on the real-time clock that is cancelled whenever that clock is set: the kernel's
    // own notice of a clock change.
    m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFd >= 0) {
        ArmTimer();
        m_notifier = new QSocketNotifier(m_timerFd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this,
                &ClockChangeWatcher::OnTimerReadable);
    }
    // The zone file is usually replaced rather than written, so the folder is watched too.
    m_zoneWatcher.addPath(m_zoneFile);
    m_zoneWatcher.addPath(QFileInfo(m_zoneFile).absolutePath());
    connect(&m_zoneWatcher, &QFileSystemWatcher::fileChanged, this,
            &ClockChangeWatcher::OnZoneFileChanged);
    connect(&m_zoneWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_zoneWatcher.files().contains(m_zoneFile) && QFileInfo::exists(m_zoneFile)) {
            OnZoneFileChanged();
        }
    });
}

ClockChangeWatcher::~ClockChangeWatcher()
{
    if (m_timerFd >= 0) {
        ::close(m_timerFd);
    }
}

void ClockChangeWatcher::ArmTimer()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec spec{};
    // Far enough away never to expire; only a clock change wakes it.
    spec.it_value.tv_sec = now.tv_sec + 10LL * 365 * 24 * 3600;
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

void ClockChangeWatcher::OnTimerReadable()
{
    uint64_t expirations = 0;
    const ssize_t n = ::read(m_timerFd, &expirations, sizeof expirations);
    if (n < 0 && errno == ECANCELED) {
        ArmTimer();
        emit ClockChanged();
        return;
    }
    ArmTimer();
}

void ClockChangeWatcher::OnZoneFileChanged()
{
    if (!m_zoneWatcher.files().contains(m_zoneFile) && QFileInfo::exists(m_zoneFile)) {
        m_zoneWatcher.addPath(m_zoneFile);
    }
    ReloadTimeZone();
    emit ClockChanged();
}

void ClockChangeWatcher::ReloadTimeZone()
{
    // The C library re-reads its zone file only when the zone's name changes; naming it in two
    // spellings in turn forces the re-read. A zone set through TZ is left alone.
    if (qEnvironmentVariableIsSet("TZ")) {
        tzset();
        return;
    }
    ::setenv("TZ", ":/etc/localtime", 1);
    tzset();
    ::unsetenv("TZ");
    tzset();
}

} // namespace qv
