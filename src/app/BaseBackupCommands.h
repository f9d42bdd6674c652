// The File menu's backup and restore of the alarm base.
#pragma once

#include "settings/SettingsWindows.h"

#include <QString>

class QWidget;

namespace qv {

class TAlarms;
class TfrmClock;

// Joins the alarm and settings files into one backup file that the user names in the save
// dialog. A file that cannot be read or written is reported on owner.
void BackupBase(QWidget* owner);

// Replaces the alarm and settings files with those of the backup, then lets everything take
// them up at once: the options of every window, the tray clock (switched on or off, with the
// icon, when the backup's TrayClock differs), the alarm list and its sort.
// A file that is no backup, or a file that cannot be read or written, is reported on the main
// window and changes nothing.
void RestoreBase(const QString& fileName, const TSettingsWindows& windows, TfrmClock& main,
                 TAlarms& store);

} // namespace qv
