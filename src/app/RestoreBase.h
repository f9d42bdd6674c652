// Bringing a backup of the alarm base back.
#pragma once

#include "settings/SettingsWindows.h"

#include <QString>

namespace qv {

class TAlarms;
class TfrmClock;

// Replaces the alarm and settings files with those of the backup, then lets everything take
// them up at once: the options of every window, the tray clock, the alarm list and its sort.
// A file that is no backup, or a file that cannot be read or written, is reported on the main
// window and changes nothing.
void RestoreBase(const QString& fileName, const TSettingsWindows& windows, TfrmClock& main,
                 TAlarms& store);

} // namespace qv
