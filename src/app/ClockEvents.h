// What the program does when the wall clock jumps or the computer wakes.
#pragma once

namespace qv {

class ClockChangeWatcher;
class SleepWatcher;
class TAlarms;
class TfrmClock;

// A clock set recalculates the alarms (the program's own keeps those of the day rules, and a
// step of a few seconds only runs the check); a new time zone recalculates them; reminders and
// regular intervals keep the real time they had left. Waking from sleep runs the ordinary check
// at once, before any step that came with it, so an alarm that came due while the computer slept
// is handled as a late one, never recalculated away. sleep may be null.
void ConnectClockEvents(ClockChangeWatcher& clock, SleepWatcher* sleep, TfrmClock& main,
                        TAlarms& store);

} // namespace qv
