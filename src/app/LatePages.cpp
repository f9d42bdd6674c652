#include "LatePages.h"

#include "MainWindow.h"
#include "settings/ImmediateApply.h"
#include "settings/Settings.h"
#include "settings/SettingsBinding.h"
#include "timesync/TimePage.h"
#include "timezones/ZoneTab.h"
#include "trayclock/TrayClock.h"

namespace qv {

void DescribeLateOptionsPage(TSettingsWindows& windows, const TfrmClock& main,
                             const TZoneTab& zoneTab)
{
    windows.zoneCount = [&zoneTab] { return int(zoneTab.Table().Names().size()); };
    windows.optionsPending = [&main] { return !main.PagesBuilt(); };
    windows.timeServers = TimeServerNames();
    windows.syncIntervals = int(SyncIntervalTexts().size());
}

void TakeUpOptionsPage(QWidget* page, TfrmClock& main, TZoneTab& zoneTab, TTrayClock* trayClock,
                       const TSettingsWindows& windows,
                       const std::function<void()>& refreshTrayClock)
{
    zoneTab.AttachList(&main, SettingsMemory().ItemZone);
    TSettingsWindows pageOnly;
    pageOnly.main = page;
    ApplyToWindows(SettingsMemory(), pageOnly);
    if (trayClock) {
        trayClock->ControlsBuilt();
    }
    if (windows.updateDateOptions) {
        windows.updateDateOptions();
    }
    ConnectImmediateApply(windows, refreshTrayClock, page);
}

} // namespace qv
