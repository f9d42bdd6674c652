// The main window's pages that are made the first time it is shown: what they need from the
// rest of the program once they exist.
#pragma once

#include "settings/SettingsWindows.h"

#include <functional>

class QWidget;

namespace qv {

class TAlarms;
class TWakeForAlarms;
class TSkinsPage;
class TfrmClock;
class TTrayClock;
class TZoneTab;

// Lets the settings save the Options page's options from the memory while the page is not made,
// taken as its controls would hold them.
void DescribeLateOptionsPage(TSettingsWindows& windows, const TfrmClock& main,
                             const TZoneTab& zoneTab);

// The alarm check follows the loaded "Enable alarms" option while its box does not exist.
void DescribeLateAlarmSwitch(TSettingsWindows& windows, TAlarms* store);

// The pages just made (page: the window that holds them): the zone and skin lists filled,
// every control set from the options as they stand, the tray clock's boxes taken up and the
// immediate-apply handlers connected. trayClock and skinsPage may be null.
void TakeUpOptionsPage(QWidget* page, TfrmClock& main, TZoneTab& zoneTab, TTrayClock* trayClock,
                       TSkinsPage* skinsPage, const TSettingsWindows& windows,
                       const std::function<void()>& refreshTrayClock);

// The "Wake the computer for alarms" box: clicking it saves the option and starts or ends the
// waking at once; while the computer cannot be woken the box is disabled, with the reason
// beside it.
void TakeUpWakeOption(QWidget* page, TWakeForAlarms& wake, const TSettingsWindows& windows);

} // namespace qv
