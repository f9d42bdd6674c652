// Where the program's files are: the folder of the executable with its read-only data beside
// it, and the per-user data folder with the settings and alarm files.
#pragma once

#include <QString>

namespace qv {

// Folder of the running executable, without a trailing slash (from /proc/self/exe).
QString ExecutableFolder();
// The running executable's real path (links resolved).
QString ExecutablePath();

// Where an installed copy keeps its read-only data and its tray-clock library, relative to the
// folder of the executable (bin/quorvel, share/quorvel/, lib/quorvel/).
inline constexpr const char* kInstalledDataFolder = "../share/quorvel";
inline constexpr const char* kInstalledLibraryFolder = "../lib/quorvel";

// The folder that holds the program's read-only data for an executable in executableFolder:
// the executable's own folder when the data lies beside it (the build folder, a portable copy),
// else the installed data folder when it exists, else the executable's folder. Cleaned, without
// a trailing slash.
QString FindProgramFolder(const QString& executableFolder);

// Set once at start-up; empty before.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
QString SkinsFolder();     // ProgramFolder + "/skins/"
QString CalendarsFolder(); // ProgramFolder + "/Calendars/"

// The user's configuration folder, without a trailing slash: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config. Empty when $XDG_CONFIG_HOME names a folder that does not exist
// (or there is no home folder): such a folder is never created behind the user's back, so nothing
// may be written under it.
QString ConfigHome();

// The folder of the settings and alarm files, always ending in "/", computed anew on every
// call: "$XDG_CONFIG_HOME/Quorvel/" (or "~/.config/Quorvel/" when the variable is unset or not
// an absolute path), created when missing. When $XDG_CONFIG_HOME names a folder that does not
// exist, or the folder cannot be created, the executable's folder is used instead -- except by
// an installed copy (its data is not beside it), which never writes below the prefix and goes
// on to "~/.config/Quorvel/" in the first case.
QString DataFolder();

inline constexpr const char* kSettingsFileName = "Quorvel.ini";
inline constexpr const char* kAlarmFileName = "alarms.ini";
// The history of rings: appended to, one line per ring (src/history).
inline constexpr const char* kHistoryFileName = "history.log";

} // namespace qv
