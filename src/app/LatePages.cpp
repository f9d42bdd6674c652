/*
 * Connects the Options page, which is built late, to the rest of the program. Before the page
 * exists, closures on the settings windows stand in for its controls. Once it is built, its
 * controls are filled from the remembered options and connected so that changes apply at once. The
 * wake-up box follows the waking service's availability.
 */
#include "LatePages.h"

#include "MainWindow.h"
#include "WakeForAlarms.h"
#include "alarmstore/Alarms.h"
#include "settings/ImmediateApply.h"
#include "settings/Settings.h"
#include "settings/SettingsBinding.h"
#include "timesync/TimePage.h"
#include "timezones/ZoneTab.h"
#include "trayclock/SkinsPage.h"
#include "trayclock/TrayClock.h"

#include <QCheckBox>
#include <QLabel>

namespace qv {

void DescribeLateOptionsPage(TSettingsWindows& windows, const TfrmClock& main,
                             const TZoneTab& zoneTab)
{
    // Both closures capture by reference, so zoneTab and main must outlive windows, which calls
    // them later.
    windows.zoneCount = [&zoneTab] { return int(zoneTab.Table().Names().size()); };
    windows.optionsPending = [&main] { return !main.PagesBuilt(); };
    windows.timeServers = TimeServerNames();
    windows.syncIntervals = int(SyncIntervalTexts().size());
}

void DescribeLateAlarmSwitch(TSettingsWindows& windows, TAlarms* store)
{
    // store is captured as a raw pointer and called on every switch, so it must not be null by the
    // time the settings apply.
    windows.setAlarmsEnabled = [store](bool on) { store->SetAlarmsEnabled(on); };
}

void TakeUpOptionsPage(QWidget* page, TfrmClock& main, TZoneTab& zoneTab, TTrayClock* trayClock,
                       TSkinsPage* skinsPage, const TSettingsWindows& windows,
                       const std::function<void()>& refreshTrayClock)
{
    zoneTab.AttachList(&main, SettingsMemory().ItemZone);
    if (skinsPage) {
        skinsPage->AttachControls();
    }
    // A window set naming only this page, so ApplyToWindows sets its controls and touches no other
    // window.
    TSettingsWindows pageOnly;
    pageOnly.main = page;
    TOptionValues values = SettingsMemory();
    // The skins header names the skin last chosen, which a choice writes to the file itself.
    values.SkinName = main.CurrentSkinName;
    ApplyToWindows(values, pageOnly);
    if (trayClock) {
        trayClock->ControlsBuilt();
    }
    if (windows.updateDateOptions) {
        windows.updateDateOptions();
    }
    if (windows.updateSkinOptions) {
        windows.updateSkinOptions();
    }
    ConnectImmediateApply(windows, refreshTrayClock, page);
}

void TakeUpWakeOption(QWidget* page, TWakeForAlarms& wake, const TSettingsWindows& windows)
{
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("chbWakeUp"));
    auto* reason = page->findChild<QLabel*>(QStringLiteral("lbWakeUp"));
    if (!box || !reason) {
        return;
    }
    // Run once now and again on every StateChanged, so the box and the reason keep up with the
    // service.
    const auto show = [box, reason, &wake] {
        box->setEnabled(wake.Available());
        reason->setText(wake.Reason());
        reason->setVisible(!wake.Available());
    };
    show();
    QObject::connect(&wake, &TWakeForAlarms::StateChanged, box, show);
    // windows is copied into the handler; the option is saved first, then waking starts or ends.
    QObject::connect(box, &QCheckBox::clicked, box, [windows, &wake](bool on) {
        SaveSettings(windows);
        wake.SetEnabled(on);
    });
}

} // namespace qv
