#include "Settings.h"

#include "CalendarPlacement.h"
#include "LocaleClock.h"
#include "SettingsBinding.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "firing/OnAlarmWindow.h"
#include "platform/Autostart.h"
#include "platform/MessageBox.h"

#include <QWidget>

#include <cstdio>

namespace qv {
namespace {

void ReportRefusedWrite(const TSettingsWindows& windows, const IniError& error)
{
    ShowMessage(windows.main, QString::fromUtf8(error.what()), QStringLiteral("Quorvel"),
                QMessageBox::Critical);
}

// A notification window larger than the desktop, or too small to show its buttons, came
// from a damaged file; it opens at its usual size instead. Any other size is the one it opens
// at and saves, whether or not an alarm has rung since the start.
void KeepNotificationUsable(TOptionValues& v, const QRect& desktop)
{
    const int widest = desktop.isEmpty() ? 10000 : desktop.width();
    const int highest = desktop.isEmpty() ? 10000 : desktop.height();
    if (v.AlarmWidth < TfrmOnAlarm::kMinimumWidth || v.AlarmWidth > widest) {
        v.AlarmWidth = TOptionValues().AlarmWidth;
    }
    if (v.AlarmHeight < TfrmOnAlarm::kMinimumHeight || v.AlarmHeight > highest) {
        v.AlarmHeight = TOptionValues().AlarmHeight;
    }
}

} // namespace

QString SettingsFileName()
{
    return DataFolder() + QLatin1String(kSettingsFileName);
}

TOptionValues& SettingsMemory()
{
    static TOptionValues memory;
    return memory;
}

QString RunAtLoginExecutable()
{
    // The executable itself: installed, the data and the program live in different folders.
    return ExecutablePath();
}

void WriteMissingSettings(IniFile& file, const TOptionValues& memory)
{
    const bool twelveHour = IsTwelveHourLocale();
    file.Update([&](IniDocument& doc) { WriteMissingOptions(doc, memory, twelveHour); });
}

void LoadSettings(const TSettingsWindows& windows)
{
    IniFile file(SettingsFileName(), FileLimit::kSettings);
    // The first values of some keys are what the windows hold now.
    const TOptionValues memory = CollectFromWindows(windows, SettingsMemory());
    try {
        WriteMissingSettings(file, memory);
    } catch (const IniError& error) {
        ReportRefusedWrite(windows, error);
    }
    TOptionValues values = ReadOptions(*file.Read());
    const QRect desktop = DesktopGeometry();
    const QPoint calendar =
        ReachableCalendarPosition(QPoint(values.CalendarX, values.CalendarY), desktop);
    values.CalendarX = calendar.x();
    values.CalendarY = calendar.y();
    KeepNotificationUsable(values, desktop);
    SettingsMemory() = values;
    ApplyToWindows(values, windows);
}

bool SaveSettings(const TSettingsWindows& windows)
{
    ChooseDefaultClickAction(windows);
    const TOptionValues values = CollectFromWindows(windows, SettingsMemory());
    IniFile file(SettingsFileName(), FileLimit::kSettings);
    try {
        file.Update([&](IniDocument& doc) { WriteOptions(doc, values); });
    } catch (const IniError& error) {
        ReportRefusedWrite(windows, error);
        return false;
    }
    SettingsMemory() = values;
    QString error;
    if (!Autostart::SetRunAtLogin(values.Startup, RunAtLoginExecutable(), &error)) {
        // The options are safe; only starting at login is affected, and a box at every
        // option click would be worse than a note -- which is given once, not at every save.
        static QString lastReported;
        if (error != lastReported) {
            lastReported = error;
            std::fprintf(stderr, "Quorvel: %s\n", qPrintable(error));
        }
    }
    return true;
}

} // namespace qv
