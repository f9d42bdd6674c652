#include "Now.h"

#include "LocalInstant.h"

#include <QMutex>

#include <ctime>
#include <optional>

namespace qv {
namespace {

QMutex pinnedMutex;
std::optional<QDateTime> pinned;

std::optional<QDateTime> Pinned()
{
    QMutexLocker lock(&pinnedMutex);
    return pinned;
}

// The wall clock in local time. The toolkit's conversion has the C library check the zone file
// on every call; localtime_r uses the rules already read, which the clock-change watcher
// refreshes when the zone file is replaced.
bool ReadLocalTime(timespec& instant, tm& local)
{
    return clock_gettime(CLOCK_REALTIME, &instant) == 0 && localtime_r(&instant.tv_sec, &local);
}

// A leap second counts as the last moment of the minute before it.
int MsecOfDay(const timespec& instant, const tm& local)
{
    const int second = local.tm_sec < 60 ? local.tm_sec : 59;
    return ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000 +
           int(instant.tv_nsec / 1000000);
}

QDate DateOf(const tm& local)
{
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

QDateTime CurrentDateTime()
{
    if (const auto instant = Pinned()) {
        return *instant;
    }
    return QDateTime::currentDateTime();
}

TDateTime Now()
{
    // Asked several times a second all day long: the C library's zone rules, read once.
    return WallOf(CurrentMSecsSinceEpoch());
}

QDateTime CurrentLocalDateTime()
{
    if (const auto instant = Pinned()) {
        return *instant;
    }
    timespec instant{};
    tm local{};
    if (!ReadLocalTime(instant, local)) {
        return QDateTime::currentDateTime();
    }
    return QDateTime(DateOf(local), QTime::fromMSecsSinceStartOfDay(MsecOfDay(instant, local)),
                     Qt::OffsetFromUTC, int(local.tm_gmtoff));
}

qint64 CurrentMSecsSinceEpoch()
{
    if (const auto instant = Pinned()) {
        return instant->toMSecsSinceEpoch();
    }
    return QDateTime::currentMSecsSinceEpoch();
}

namespace TestClock {

void Pin(const QDateTime& instant)
{
    QMutexLocker lock(&pinnedMutex);
    pinned = instant;
}

void Advance(qint64 msecs)
{
    QMutexLocker lock(&pinnedMutex);
    if (!pinned) {
        pinned = QDateTime::currentDateTime();
    }
    pinned = pinned->addMSecs(msecs);
}

void Release()
{
    QMutexLocker lock(&pinnedMutex);
    pinned.reset();
}

bool IsPinned()
{
    QMutexLocker lock(&pinnedMutex);
    return pinned.has_value();
}

} // namespace TestClock
} // namespace qv
