// The display options the clock takes from the program's settings file.
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace qv::clocklib {

// What a left click on the clock does; the numbers are the stored values.
enum class ClickAction
{
    ShowMainWindow = 0,
    DateTimeSettings = 1,
    RandomSkin = 2,
    ToggleUptime = 3,
    UptimeBriefly = 4,
    Calendar = 5,
    ToggleZone = 6,
    FastMenu = 7,
};

struct ClockSettings
{
    QString skinName = QStringLiteral("Gold");

    // Time line.
    bool showSeconds = true;
    bool showZero = false; // leading zero of the hour
    // Set: 12-hour (true) or 24-hour (false) time. Unset: whatever the locale uses.
    std::optional<bool> twelveHour;
    bool blink = false;

    // Date line.
    bool showDate = true;
    bool bigDate = false;
    bool weekShow = true;
    bool nameWeek = true; // weekday name (true) or ISO week number (false)

    bool uptime = false; // the system's up-time in place of time and date

    // Second zone.
    bool showZone = false;
    bool showZoneDate = false;
    QString prefix = QStringLiteral("GMT");
    QString gmt = QStringLiteral("0"); // hours, "." or "," as decimal separator
    QString zoneId;                    // IANA name; wins over gmt when valid

    // Style.
    bool transparent = false;
    bool gradient = false;
    bool gradientHorizontal = true;
    QColor color1 = QColor(0x8D, 0x8D, 0x8D);
    QColor color2 = QColor(0, 0, 0);
    bool border = true;
    bool lowBorder = true;
    bool glassStyle = false;
    bool layered = false;
    QColor beginColor = QColor(0x01, 0x45, 0x05);
    QColor endColor = QColor(0x35, 0x79, 0x01);

    ClickAction click = ClickAction::ShowMainWindow;
};

// A Windows colour value ($00BBGGRR) as a colour; the top byte is ignored.
QColor ColorFromValue(int value);

// Reads the "Options" section of Quorvel.ini in the data folder, afresh on every call. Keys that
// are missing or cannot be read keep the values a fresh settings file has.
ClockSettings ReadClockSettings();

} // namespace qv::clocklib
