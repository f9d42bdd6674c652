#include "Now.h"

#include <QMutex>
#include <optional>

namespace qv {
namespace {

QMutex pinnedMutex;
std::optional<QDateTime> pinned;

} // namespace

QDateTime CurrentDateTime()
{
    {
        QMutexLocker lock(&pinnedMutex);
        if (pinned) {
            return *pinned;
        }
    }
    return QDateTime::currentDateTime();
}

TDateTime Now()
{
    return FromQDateTime(CurrentDateTime());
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
