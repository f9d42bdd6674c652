// The settings file, Quorvel.ini in the data folder, section "Options": loading it into the
// windows, saving the windows into it, and the login entry that follows the Startup option.
#pragma once

#include "OptionValues.h"
#include "SettingsWindows.h"

namespace qv {

class IniFile;

// DataFolder() + "Quorvel.ini", computed anew on each call.
QString SettingsFileName();

// The options as the last load or save left them: the values of options that no control
// holds (NextSync, CalendarSkin, the skin name, ...) and the first values of a fresh file.
TOptionValues& SettingsMemory();

// Adds every absent key with its first value. Throws IniError when the file cannot be written.
void WriteMissingSettings(IniFile& file, const TOptionValues& memory);

// Adds the missing keys, then reads every key into the windows. A file that cannot be read or
// written still loads: unreadable values take their fallbacks.
void LoadSettings(const TSettingsWindows& windows);

// Writes the windows' options as one replacement of the file, then writes or removes the login
// entry. A refused write is shown to the user, changes nothing and returns false: the caller
// skips the rest of its command (the tray clock is not told to restart).
bool SaveSettings(const TSettingsWindows& windows);

// The program the login entry starts.
QString RunAtLoginExecutable();

} // namespace qv
