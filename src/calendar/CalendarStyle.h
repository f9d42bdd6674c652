// What a calendar skin's config.ini says: fonts, colours, where the month title, weekday names,
// week numbers and day grid go, and where the four invisible buttons lie.
#pragma once

#include <QFlags>
#include <QRect>
#include <QString>

#include <optional>

namespace qv {

enum class TFontStyle
{
    Bold = 0x1,
    Italic = 0x2,
    Underline = 0x4,
    StrikeOut = 0x8,
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// A colour as the skins write it: 0x00BBGGRR; -1 means the layer it colours is not drawn.
using TSkinColour = int;
inline constexpr TSkinColour kNoLayer = -1;

struct TCalendarStyle
{
    QString FontDay = QStringLiteral("Arial");
    QString FontMonth = QStringLiteral("Arial");
    QString FontWeek = QStringLiteral("Arial");
    QString FontNWeek = QStringLiteral("Arial");
    QString MonthAlign = QStringLiteral("r");
    int SizeDay = 0;
    int SizeMonth = 0;
    int SizeWeek = 0;
    int SizeNWeek = 0;
    TFontStyles StyleDay;
    TFontStyles StyleMonth;
    TFontStyles StyleWeek;
    TFontStyles StyleNWeek;
    TSkinColour ColorDay = 0;
    TSkinColour ColorDay2 = 0;
    TSkinColour ColorDisDay = 0;
    TSkinColour ColorDisDay2 = 0;
    TSkinColour ColorMonth = 0;
    TSkinColour ColorMonth2 = 0;
    TSkinColour ColorToday = 0;
    TSkinColour ColorToday2 = 0;
    TSkinColour ColorWeek = 0;
    TSkinColour ColorWeek2 = 0;
    TSkinColour ColorNWeek = 0;
    TSkinColour ColorNWeek2 = 0;
    TSkinColour CurBorderColor = 0;
    TSkinColour CurColor = 0;
    int CurWidth = 0;
    int CurHeight = 0;
    int CurHorOff = 0;
    int CurVerOff = 0;
    int MonthX = 0;
    int MonthY = 0;
    int WeekX = 0;
    int WeekY = 0;
    int WeekNX = 0;
    int WeekNY = 0;
    int DayX = 0;
    int DayY = 0;
    // The file writes each area as left, top, width and height (".Right" and ".Bottom" hold
    // the size, not an edge).
    QRect ButBack{0, 0, 0, 0};
    QRect ButForw{0, 0, 0, 0};
    QRect ButCenter{0, 0, 0, 0};
    QRect ButClose{0, 0, 0, 0};
    int DayIncX = 0;
    int DayIncY = 0;
    int WeekInc = 0;
    int WeekNInc = 0;
};

// Skin files come from anywhere, so what they say is kept within bounds before anything is
// computed from it: positions and distances within +-kMaxSkinCoordinate pixels, widths and
// heights from 0 to kMaxSkinCoordinate, font sizes up to kMaxSkinFontSize points (0, or less,
// leaves the size to the default) and pictures up to kMaxSkinPictureSide pixels on a side.
inline constexpr int kMaxSkinCoordinate = 10000;
inline constexpr int kMaxSkinFontSize = 200;
inline constexpr int kMaxSkinPictureSide = 4096;

// Lower-case letters anywhere in the text: b bold, i italic, u underline, s strike-out.
TFontStyles ParseFontStyle(const QString& text);

// A signed 32-bit integer in decimal, or hexadecimal after "$" or "0x" (a 32-bit pattern, so
// "$FFFFFFFF" is -1). Anything else is unreadable.
std::optional<int> ParseSkinInteger(const QString& text);

// Reads the section "calendar" of a skin's configuration file. A missing file, key or unreadable
// value gives the default; numbers beyond the bounds above are brought to the nearest bound.
TCalendarStyle ReadCalendarStyle(const QString& configFile);

// The skin's files: calendar.png and config.ini in the folder drawn for the name (the user's
// own skin of that name first), or below <CalendarsFolder><name>/ when no skin has the name.
QString SkinPicturePath(const QString& name);
QString SkinConfigPath(const QString& name);

} // namespace qv
