#include "MonthDrawing.h"

#include <QLocale>

namespace qv {
namespace {

// Where the month's pieces go on a picture `width` pixels wide. Right to left, the month is the
// mirror image of the one the style describes: each piece of text stands where the mirror puts its
// box, its letters and digits read as always.
struct TPlacement
{
    int width = 0;
    bool mirrored = false;

    int TextX(TMonthCanvas& canvas, int x, const QString& text) const
    {
        return mirrored ? width - x - canvas.TextWidth(text) : x;
    }
    QRect Box(const QRect& box) const
    {
        return mirrored ? QRect(width - box.x() - box.width(), box.y(), box.width(), box.height())
                        : box;
    }
};

// Each shadow lies one pixel right and one down, under its text, in either direction; a -1
// colour drops a layer. x is where the style puts the text.
void Layered(TMonthCanvas& canvas, const TPlacement& place, int styleX, int y, const QString& text,
             TSkinColour colour, TSkinColour shadow)
{
    const int x = place.TextX(canvas, styleX, text);
    if (shadow != kNoLayer) {
        canvas.DrawText(x + 1, y + 1, text, shadow);
    }
    if (colour != kNoLayer) {
        canvas.DrawText(x, y, text, colour);
    }
}

// Weekdays counted 1 = Sunday ... 7 = Saturday, as the grid and the names use them.
int SundayBasedDay(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

QString DayName(int sundayBased, QLocale::FormatType format)
{
    const int isoDay = sundayBased == 1 ? 7 : sundayBased - 1;
    return QLocale().dayName(isoDay, format);
}

// The short names, or the narrow ones (a letter or two) where a short name would run into the
// next column: some languages' short names are whole words.
QLocale::FormatType DayNameFormat(TMonthCanvas& canvas, const TCalendarStyle& s)
{
    for (int d = 1; d <= 7; ++d) {
        if (s.WeekInc > 0 && canvas.TextWidth(DayName(d, QLocale::ShortFormat)) >= s.WeekInc) {
            return QLocale::NarrowFormat;
        }
    }
    return QLocale::ShortFormat;
}

void DrawTitle(TMonthCanvas& canvas, const TPlacement& place, int year, int month,
               const TCalendarStyle& s)
{
    const int width = place.width;
    canvas.SetFont({s.FontMonth, s.SizeMonth, s.StyleMonth});
    const QString title =
        QLocale().standaloneMonthName(month, QLocale::LongFormat) + u' ' + QString::number(year);
    const int tw = canvas.TextWidth(title);
    int x = 0;
    if (s.MonthAlign == QLatin1String("r")) {
        x = width - s.MonthX - tw;
    } else if (s.MonthAlign == QLatin1String("l")) {
        x = s.MonthX;
    } else if (s.MonthAlign == QLatin1String("c")) {
        x = s.MonthX - tw / 2;
    } else {
        return;
    }
    Layered(canvas, place, x, s.MonthY, title, s.ColorMonth, s.ColorMonth2);
}

void DrawWeekdayNames(TMonthCanvas& canvas, const TPlacement& place, bool monFirst,
                      const TCalendarStyle& s)
{
    canvas.SetFont({s.FontWeek, s.SizeWeek, s.StyleWeek});
    const QLocale::FormatType format = DayNameFormat(canvas, s);
    int d = monFirst ? 2 : 1;
    for (int c = 0; c < 7; ++c) {
        Layered(canvas, place, s.WeekX + c * s.WeekInc, s.WeekY, DayName(d, format), s.ColorWeek,
                s.ColorWeek2);
        d = d % 7 + 1;
    }
}

// Days of one digit stand half their width further right, so they line up on their centre.
int DigitShift(TMonthCanvas& canvas, int number, const QString& text)
{
    return number < 10 ? canvas.TextWidth(text) / 2 : 0;
}

} // namespace

void DrawMonth(TMonthCanvas& canvas, int width, int year, int month, bool monFirst,
               const TCalendarStyle& s, QDate today, Qt::LayoutDirection direction)
{
    const TPlacement place{width, direction == Qt::RightToLeft};
    DrawTitle(canvas, place, year, month, s);
    DrawWeekdayNames(canvas, place, monFirst, s);

    const QDate first(year, month, 1);
    const int n = first.daysInMonth();
    const int prev = first.addMonths(-1).daysInMonth();
    int f = SundayBasedDay(first);
    if (monFirst) {
        f = f == 1 ? 7 : f - 1;
    }
    const auto cellX = [&](int c) { return s.DayX + c * s.DayIncX; };
    const auto cellY = [&](int r) { return s.DayY + r * s.DayIncY; };

    const bool currentMonth = today.year() == year && today.month() == month;
    if (currentMonth && s.CurColor != kNoLayer && s.CurBorderColor != kNoLayer) {
        const int index = f - 1 + today.day() - 1;
        const int cx = cellX(index % 7);
        const int cy = cellY(index / 7);
        const QPoint topLeft(cx + s.CurHorOff - 2, cy + s.CurVerOff);
        const QPoint end(cx + s.CurHorOff + s.CurWidth, cy + s.CurVerOff + s.CurHeight);
        canvas.DrawMarker(
            place.Box(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()))),
            s.CurColor, s.CurBorderColor);
    }

    int day = 1;
    for (int r = 0; r < 6; ++r) {
        // Every row that holds a day of this month carries its week number, the last day's
        // row included.
        if (day <= n) {
            const QDate date(year, month, day);
            const int week = (monFirst ? date : date.addDays(1)).weekNumber();
            canvas.SetFont({s.FontNWeek, s.SizeNWeek, s.StyleNWeek});
            Layered(canvas, place, s.WeekNX, s.WeekNY + r * s.WeekNInc, QString::number(week),
                    s.ColorNWeek, s.ColorNWeek2);
        }
        canvas.SetFont({s.FontDay, s.SizeDay, s.StyleDay});
        for (int c = 0; c < 7; ++c) {
            const int cx = cellX(c);
            const int cy = cellY(r);
            if (r == 0 && c < f - 1) {
                const QString text = QString::number(prev - f + 2 + c);
                Layered(canvas, place, cx, cy, text, s.ColorDisDay, s.ColorDisDay2);
            } else if (day <= n) {
                const QString text = QString::number(day);
                const int dx = DigitShift(canvas, day, text);
                const bool isToday = currentMonth && today.day() == day;
                Layered(canvas, place, cx + dx, cy, text, isToday ? s.ColorToday : s.ColorDay,
                        isToday ? s.ColorToday2 : s.ColorDay2);
                ++day;
            } else {
                const int number = day - n;
                const QString text = QString::number(number);
                Layered(canvas, place, cx + DigitShift(canvas, number, text), cy, text,
                        s.ColorDisDay, s.ColorDisDay2);
                ++day;
            }
        }
    }
}

} // namespace qv
