// Every option kept in the settings file, as plain values: what loading produces and saving
// consumes. The windows are filled from it and read back into it (SettingsBinding.h); keeping
// the values apart from the controls lets an option survive a save even while no control
// shows it.
#pragma once

#include "common/DateTime.h"

#include <QString>

#include <optional>

namespace qv {

class IniDocument;

inline constexpr const char* kOptionsSection = "Options";

struct TOptionValues
{
    // Main window.
    std::optional<int> ActivePage = 1; // empty: no menu button is highlighted, keep the file's
    bool OnTop = false;
    bool Startup = true;
    bool WakeUp = true; // wake a suspended computer for the next alarm
    bool AllUser = false;
    // Tray clock and its skin.
    bool TrayClock = true;
    QString SkinName = QStringLiteral("Gold");
    bool TransparentClock = false;
    bool GradientClock = false;
    bool GradientHoriz = true;
    bool BorderClock = true;
    bool LowBorder = true;
    int Color1 = 0x8D8D8D; // low byte red, then green, then blue
    int Color2 = 0;
    bool LClockStyle = false;
    // Clock display.
    bool ShowSeconds = true;
    bool ShowDate = true;
    bool BigDate = false;
    bool ShowZero = false;
    bool EnglishTime = false;
    bool WeekShow = true;
    bool NameWeek = true;
    bool Blink = false;
    int Mode = 0;
    int Click = 0;
    // Second time zone.
    bool ShowZone = false;
    bool ShowZDate = true;
    QString Prefix = QStringLiteral("unknown");
    int ItemZone = 0;
    bool ZoneSelected = false; // ItemZone and GMT are written only while a zone is selected
    std::optional<double> Gmt; // the selected zone's offset, when it is known
    // The selected zone's tz database name for the tray clock, empty when it has none; it is
    // written with GMT so that the clock never follows an earlier zone's rules.
    std::optional<QString> ZoneId;
    // Time synchronisation.
    int Server = 0;
    QString ServerName; // the typed server while Server is -1
    int Every = 0;
    TDateTime NextSync = 0;
    TDateTime LastSync = 0;
    // Alarms.
    bool EnAlarms = true;
    bool IsSortUp1 = true;
    bool IsSortUp2 = true;
    int AColumn = 0;
    int AlarmWidth = 371;
    int AlarmHeight = 287;
    // Calendar.
    QString CalendarSkin = QStringLiteral("Vista");
    int CalendarX = 200;
    int CalendarY = 200;
    bool CalendarOnTop = true;
    std::optional<int> CalendarTr = 0; // empty: no transparency item is checked
    bool IsMonFirst = false;
};

// Reads every key the program reads, each with its fallback; values that cannot be parsed
// take the fallback too. LastSync and NextSync are read as date-time text.
TOptionValues ReadOptions(const IniDocument& file);

// Writes the keys a save writes, in save order. ItemZone and GMT only while a zone is
// selected, CalendarTr only while an item is checked, ActivePage only while a menu button is
// highlighted. SkinName, NextSync and LastSync are written by their own commands.
void WriteOptions(IniDocument& file, const TOptionValues& values);

// Adds every absent key of the first-start table. Keys whose first value is "the value in
// memory" take it from memory; EnglishTime takes twelveHourLocale. Returns true when a key
// was added.
bool WriteMissingOptions(IniDocument& file, const TOptionValues& memory, bool twelveHourLocale);

} // namespace qv
