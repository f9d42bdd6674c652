// Options that take effect the moment the user changes them: they are saved at once and the
// tray clock is told to take them up. The other options wait for the next save.
#pragma once

#include "SettingsWindows.h"

#include <functional>

namespace qv {

// Connects the user-change signals of the controls that exist now; missing ones are skipped.
// refreshTrayClock runs after each successful save. within: where to look for the controls,
// the main window when not given (a page built later is connected on its own).
void ConnectImmediateApply(const TSettingsWindows& windows,
                           const std::function<void()>& refreshTrayClock,
                           QWidget* within = nullptr);

} // namespace qv
