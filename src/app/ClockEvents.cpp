#include "ClockEvents.h"

#include "MainWindow.h"
#include "alarmstore/Alarms.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/SleepWatcher.h"

namespace qv {

void ConnectClockEvents(ClockChangeWatcher& clock, SleepWatcher* sleep, TfrmClock& main,
                        TAlarms& store)
{
    QObject::connect(&clock, &ClockChangeWatcher::ClockSet, &main, &TfrmClock::TimeChanged);
    QObject::connect(&clock, &ClockChangeWatcher::ZoneChanged, &main, &TfrmClock::ZoneChanged);
    // The kernel and logind both tell of a wake-up; whichever comes first finds the late
    // alarms, the other finds nothing left. The precise timer counts only awake time, so it is
    // aimed anew either way.
    QObject::connect(&clock, &ClockChangeWatcher::Resumed, &store, &TAlarms::CheckAlarms);
    if (sleep) {
        QObject::connect(sleep, &SleepWatcher::Resumed, &store, &TAlarms::CheckAlarms);
    }
}

} // namespace qv
