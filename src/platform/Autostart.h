// Starting the program at login: an XDG autostart entry, "Tarnwick.desktop", in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).
#pragma once

#include <QString>

namespace qv::Autostart {

// The autostart folder, without a trailing slash; empty when there is no configuration folder
// (ConfigHome()), and then no entry is ever written.
QString Folder();
QString EntryFileName();     // Folder() + "/Tarnwick.desktop"
QString LiteEntryFileName(); // Folder() + "/TarnwickLite.desktop", an older variant's entry

// The Exec value that starts the executable with no arguments: quoted and escaped as the
// freedesktop Desktop Entry rules require, so any path (blanks, quotes, "$", "%") starts as one
// argument.
QString ExecValue(const QString& executable);

// On: writes the entry for the executable (creating the folder when missing) and removes the
// older variant's entry; off: removes the entry. Without a configuration folder, on fails and
// off has nothing to do. An entry that is a symbolic link is replaced
// or removed as a link, never written through. Returns false, with the reason in error, when
// the folder or file cannot be changed.
bool SetRunAtLogin(bool on, const QString& executable, QString* error = nullptr);

} // namespace qv::Autostart
