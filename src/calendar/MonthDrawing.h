// Drawing one month over a skin: the title, the weekday names, the week numbers and a 6 x 7 grid
// of day numbers with today's marker, placed as the skin's style says.
#pragma once

#include "CalendarStyle.h"

#include <QDate>
#include <QRect>
#include <QString>

namespace qv {

struct TSkinFont
{
    QString family;
    int size = 0; // points; 0 leaves the size to the default
    TFontStyles style;
    bool operator==(const TSkinFont&) const = default;
};

// Where the month goes. Text is placed by its top-left corner on a clear background.
class TMonthCanvas
{
public:
    virtual ~TMonthCanvas() = default;
    virtual void SetFont(const TSkinFont& font) = 0;
    virtual int TextWidth(const QString& text) = 0;
    virtual void DrawText(int x, int y, const QString& text, TSkinColour colour) = 0;
    // Filled with fill, with a one-pixel outline in border along the rectangle's inner edge.
    virtual void DrawMarker(const QRect& rect, TSkinColour fill, TSkinColour border) = 0;
};

// Draws month M of year Y on a picture `width` pixels wide. Weekday and month names come from
// the default locale; `today` picks the marked day. Right to left, the month is the mirror image
// of the left-to-right one (the week starts in the rightmost column), its text unmirrored.
void DrawMonth(TMonthCanvas& canvas, int width, int year, int month, bool monFirst,
               const TCalendarStyle& style, QDate today,
               Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace qv
