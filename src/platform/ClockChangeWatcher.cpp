#include "ClockChangeWatcher.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace qv {

TOwnTimeChange OwnTimeChange;

namespace {

qint64 MonotonicNs()
{
    return Clocks().Read().monotonicNs;
}

} // namespace

void TOwnTimeChange::Expect(qint64 stepMs)
{
    m_pending = true;
    m_expectedMs = stepMs;
    m_deadlineNs = MonotonicNs() + kRequestWindowMs * 1000000;
}

void TOwnTimeChange::Settled(bool set)
{
    if (!m_pending) {
        return;
    }
    if (!set) {
        m_pending = false;
        return;
    }
    // The kernel's notice and the answer race each other; the notice is never far behind.
    m_deadlineNs = std::min(m_deadlineNs, MonotonicNs() + kNoticeWindowMs * 1000000);
}

bool TOwnTimeChange::Pending() const
{
    return m_pending && MonotonicNs() <= m_deadlineNs;
}

bool TOwnTimeChange::Claim(qint64 stepMs)
{
    if (!Pending()) {
        m_pending = false;
        return false;
    }
    if (std::abs(stepMs - m_expectedMs) > kToleranceMs) {
        return false;
    }
    m_pending = false;
    return true;
}

ClockChangeWatcher::ClockChangeWatcher(QObject* parent, const QString& zoneFile)
    : QObject(parent), m_zoneFile(zoneFile), m_last(Clocks().Read())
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
    itimerspec deadline{};
    // Far enough away never to expire; only a clock change wakes it.
    deadline.it_value.tv_sec = now.tv_sec + 10LL * 365 * 24 * 3600;
    ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr);
}

void ClockChangeWatcher::OnTimerReadable()
{
    uint64_t expirations = 0;
    const bool cancelled =
        ::read(m_timerFd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    ArmTimer();
    if (cancelled) {
        ClockNotice();
    }
}

void ClockChangeWatcher::ClockNotice()
{
    const ClockReadings now = Clocks().Read();
    const qint64 step = now.StepSince(m_last);
    const qint64 slept = now.SleepSince(m_last);
    m_last = now;
    const bool set = std::abs(step) >= kNoticeThresholdNs;
    const bool woke = slept >= kNoticeThresholdNs;
    // Waking is handled first: what came due while asleep is found against the schedule as it
    // stood, and reported late; only then is a step that came with it (an NTP correction right
    // after waking) judged as the step it is. The other way round, a recalculation would move the
    // missed alarms on before anyone saw them.
    if (woke) {
        emit Resumed(slept / 1000000);
    }
    if (set) {
        emit ClockSet(step / 1000000);
    }
    if (set || woke) {
        emit ClockChanged();
    }
}

void ClockChangeWatcher::OnZoneFileChanged()
{
    if (!m_zoneWatcher.files().contains(m_zoneFile) && QFileInfo::exists(m_zoneFile)) {
        m_zoneWatcher.addPath(m_zoneFile);
    }
    ReloadTimeZone();
    emit ZoneChanged();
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
