// Built only into the tests' variant of the tray-clock library: that library has its own copy
// of the program's clock, which the tests cannot reach otherwise. The shipped library has no
// such entry point.

#include "common/Now.h"

#include <QDateTime>
#include <QtGlobal>

extern "C" {

// A negative value lets the library's clock run free again.
Q_DECL_EXPORT void ClockTestPinTime(long long msecsSinceEpoch)
{
    if (msecsSinceEpoch < 0) {
        qv::TestClock::Release();
    } else {
        qv::TestClock::Pin(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
    }
}

} // extern "C"
