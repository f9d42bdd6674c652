/*
 * Reads the clock's display options from the "Options" section of the settings file into a
 * ClockSettings. Every value starts from the struct's defaults and is replaced only by a key that
 * reads successfully. Colours are stored as Windows colour integers and decoded by ColorFromValue.
 */
#include "ClockSettings.h"

#include "common/Folders.h"
#include "common/IniFile.h"

namespace qv::clocklib {

QColor ColorFromValue(int value)
{
    // The low byte is red and the third byte is blue. Example: 0x336699 gives red 0x99, green 0x66
    // and blue 0x33.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ClockSettings ReadClockSettings()
{
    const QString section = QStringLiteral("Options");
    const auto file =
        IniFile(DataFolder() + QLatin1String(kSettingsFileName), FileLimit::kSettings).Read();
    const auto readBool = [&](const char* key, bool def) {
        return file->ReadBool(section, QLatin1String(key), def);
    };
    const auto readColor = [&](const char* key, const QColor& def) {
        // A stored -1 reads like a missing key and keeps the default. Other negative values are
        // masked into a colour like any other value.
        constexpr int kUnset = -1;
        const int value = file->ReadInteger(section, QLatin1String(key), kUnset);
        return value == kUnset ? def : ColorFromValue(value);
    };

    ClockSettings s;
    // The name is trimmed, and a blank one falls back to "Gold".
    s.skinName = file->ReadString(section, QStringLiteral("SkinName"), s.skinName).trimmed();
    if (s.skinName.isEmpty()) {
        s.skinName = QStringLiteral("Gold");
    }

    s.showSeconds = readBool("ShowSeconds", s.showSeconds);
    s.showZero = readBool("ShowZero", s.showZero);
    // A missing or unreadable value gives back the fallback, so only a real value reads the
    // same under both fallbacks; anything else leaves the choice to the locale.
    const bool readAsFalse = readBool("EnglishTime", false);
    const bool readAsTrue = readBool("EnglishTime", true);
    if (readAsFalse == readAsTrue) {
        // Otherwise twelveHour stays unset.
        s.twelveHour = readAsTrue;
    }
    s.blink = readBool("Blink", s.blink);

    s.showDate = readBool("ShowDate", s.showDate);
    s.bigDate = readBool("BigDate", s.bigDate);
    s.weekShow = readBool("WeekShow", s.weekShow);
    s.nameWeek = readBool("NameWeek", s.nameWeek);
    // Only Mode 1 selects up-time; every other value, or a missing key, shows the time.
    s.uptime = file->ReadInteger(section, QStringLiteral("Mode"), 0) == 1;

    s.showZone = readBool("ShowZone", s.showZone);
    s.showZoneDate = readBool("ShowZDate", s.showZoneDate);
    s.prefix = file->ReadString(section, QStringLiteral("Prefix"), s.prefix);
    s.gmt = file->ReadString(section, QStringLiteral("GMT"), s.gmt);
    // The zone id defaults to empty, not to the struct's value, and is trimmed.
    s.zoneId = file->ReadString(section, QStringLiteral("ZoneId"), QString()).trimmed();

    s.transparent = readBool("TransparentClock", s.transparent);
    s.gradient = readBool("GradientClock", s.gradient);
    s.gradientHorizontal = readBool("GradientHoriz", s.gradientHorizontal);
    s.color1 = readColor("Color1", s.color1);
    s.color2 = readColor("Color2", s.color2);
    s.border = readBool("BorderClock", s.border);
    s.lowBorder = readBool("LowBorder", s.lowBorder);
    s.glassStyle = readBool("LClockStyle", s.glassStyle);
    s.layered = readBool("LayeredTray", s.layered);
    s.beginColor = readColor("BeginColor", s.beginColor);
    s.endColor = readColor("EndColor", s.endColor);

    const int click = file->ReadInteger(section, QStringLiteral("Click"), 0);
    // Values 0 to 7 are exactly the ClickAction members; anything else falls back to showing the
    // main window.
    s.click = (click >= 0 && click <= 7) ? ClickAction(click) : ClickAction::ShowMainWindow;
    return s;
}

} // namespace qv::clocklib
