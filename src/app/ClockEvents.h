// What the program does when the wall clock jumps or the computer wakes.
#pragma once

namespace qv {

class ClockChangeWatcher;
class SleepWatcher;
class TAlarms;
class TfrmClock;

// A clock set recalculates the alarms (unless it was the program's own or only a few seconds);
// a new time zone recalculates them; waking from sleep runs the ordinary check at once, so an
// alarm that came due while the computer slept is handled as a late one, never recalculated
// away. sleep may be null.
void ConnectClockEvents(ClockChangeWatcher& clock, SleepWatcher* sleep, TfrmClock& main,
                        TAlarms& store);

} // namespace qv
