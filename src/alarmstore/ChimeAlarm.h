// The alarm a new user starts with: the chime sound at every full hour.
#pragma once

namespace qv {

class TAlarms;

// When the store's alarm file does not exist yet and the program's Sounds/Chime.wav does, adds
// an hourly alarm that plays the chime once at every full hour, without a window, due at the
// next full hour. Without the sound nothing is added and no file is made, so a later start
// tries again. Returns whether the alarm was added; throws IniError when it cannot be stored.
bool CreateChimeAlarm(TAlarms& store);

} // namespace qv
