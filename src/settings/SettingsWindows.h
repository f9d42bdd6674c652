// The windows whose controls hold the options, and the few routines of theirs that loading and
// saving call. Every part may be missing: an option without its control keeps the value it
// was loaded with and is saved back unchanged.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qv {

class TfrmOnAlarm;

struct TSettingsWindows
{
    QWidget* main = nullptr;     // controls found by object name
    QWidget* calendar = nullptr; // its position and its menu's check items
    TfrmOnAlarm* notification = nullptr;

    std::function<void(int page)> selectPage;
    // The page whose menu button is chosen (1 Options, 2 Skins, 3 Alarms), 0 when none is.
    std::function<int()> activePage;
    std::function<void(const QString& name)> setSkinName;
    // The calendar's skin name.
    std::function<void(const QString& name)> setCalendarSkin;
    std::function<QString()> calendarSkin;
    std::function<void()> updateDateOptions;
    std::function<void()> updateSkinOptions;
    // The alarm list's sort state.
    int* aColumn = nullptr;
    bool* isSortUp1 = nullptr;
    bool* isSortUp2 = nullptr;
    // Offset from GMT, in hours, of an entry of the time-zone list.
    std::function<double(int entry)> zoneOffset;
    // Its tz database name, empty when it has none.
    std::function<QString(int entry)> zoneId;
    // How many entries the time-zone list has (or will have once it is built).
    std::function<int()> zoneCount;
    // True while the Options page is not built: its options are then saved from the memory,
    // taken as its controls would hold them.
    std::function<bool()> optionsPending;
    // Switches the alarm check on or off while the "Enable alarms" box does not exist.
    std::function<void(bool on)> setAlarmsEnabled;
    // Starts or ends waking the computer for alarms, as the loaded option says.
    std::function<void(bool on)> setWakeUp;
    // The entries of the time-server and adjustment-interval lists.
    QStringList timeServers;
    int syncIntervals = 0;
};

} // namespace qv
