#include "ImmediateApply.h"

#include "Settings.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWidget>

namespace qv {
namespace {

// The clock display options of the Date/Time and Timezone tabs, and the blinking separator.
const char* const kDateOptions[] = {
    "chbShowSeconds",  "chbShowDate",  "rbSmall",    "rbLarge",      "chbShowZero",
    "chbEnglishTime",  "chbWeekShow",  "rbWeekName", "rbWeekNumber", "chbUpTime",
    "chbShowTimeZone", "chbShowZDate", "chbBlink",
};

// The tray clock's style options on the Skins page.
const char* const kSkinOptions[] = {
    "chbTransparent", "chbGradient", "rbHorizontal", "rbVertical",
    "chbBorders",     "rbRaised",    "rbLowered",    "chbLonghorn",
};

} // namespace

void ConnectImmediateApply(const TSettingsWindows& windows,
                           const std::function<void()>& refreshTrayClock, QWidget* within)
{
    QWidget* const root = within ? within : windows.main;
    if (!root) {
        return;
    }
    auto saveAndRefresh = [windows, refreshTrayClock] {
        if (SaveSettings(windows) && refreshTrayClock) {
            refreshTrayClock();
        }
    };
    // "clicked" comes from the user only (mouse release or the keyboard), never from a load.
    for (const char* name : kDateOptions) {
        if (auto* button = root->findChild<QAbstractButton*>(QLatin1String(name))) {
            QObject::connect(button, &QAbstractButton::clicked, button, [windows, saveAndRefresh] {
                if (windows.updateDateOptions) {
                    windows.updateDateOptions();
                }
                saveAndRefresh();
            });
        }
    }
    for (const char* name : kSkinOptions) {
        if (auto* button = root->findChild<QAbstractButton*>(QLatin1String(name))) {
            QObject::connect(button, &QAbstractButton::clicked, button, [windows, saveAndRefresh] {
                if (windows.updateSkinOptions) {
                    windows.updateSkinOptions();
                }
                saveAndRefresh();
            });
        }
    }
    if (auto* zones = root->findChild<QListWidget*>(QStringLiteral("ListZones"))) {
        QObject::connect(zones, &QListWidget::itemClicked, zones, saveAndRefresh);
    }
}

} // namespace qv
