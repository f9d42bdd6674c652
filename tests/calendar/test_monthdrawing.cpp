// The month layout: what is drawn where and in which colour, recorded call by call.
#include "calendar/MonthDrawing.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace qv;

// Registers the style type with the meta-type system, so it can serve as a data column and be read
// back with QFETCH in layout.
Q_DECLARE_METATYPE(qv::TCalendarStyle)

namespace {

// Text is 7 pixels a character wide, a title (the only text with a blank) 61 pixels.
class RecordingCanvas : public TMonthCanvas
{
public:
    // Every drawing call in order, as "text@x,y:colour" or "marker@x,y wxh:fill/border"; the tests
    // match these strings whole or by substring.
    QStringList calls;
    // The font most recently set, kept so that a subclass can record which font each text was
    // drawn in.
    TSkinFont font;

    void SetFont(const TSkinFont& f) override { font = f; }
    int TextWidth(const QString& text) override
    {
        // "Sun" measures 21 and "13" measures 14, while any string containing a blank measures 61
        // whatever its length.
        return text.contains(u' ') ? 61 : 7 * static_cast<int>(text.size());
    }
    void DrawText(int x, int y, const QString& text, TSkinColour colour) override
    {
        calls << QStringLiteral("%1@%2,%3:%4").arg(text).arg(x).arg(y).arg(colour);
    }
    void DrawMarker(const QRect& r, TSkinColour fill, TSkinColour border) override
    {
        calls << QStringLiteral("marker@%1,%2 %3x%4:%5/%6")
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(fill)
                     .arg(border);
    }
};

// Every layer in a colour of its own, so each call says what it drew.
TCalendarStyle NumberedStyle()
{
    // Each layer's second colour is one more than its first and is even: a text's shadow is drawn
    // one pixel right and down in it, as in "1@103,200:1" and "1@104,201:2". The cell count in
    // layout relies on days being the only layers in colours 1, 3 and 5.
    TCalendarStyle s;
    s.ColorDay = 1;
    s.ColorDay2 = 2;
    s.ColorDisDay = 3;
    s.ColorDisDay2 = 4;
    s.ColorToday = 5;
    s.ColorToday2 = 6;
    s.ColorNWeek = 7;
    s.ColorNWeek2 = 8;
    s.ColorWeek = 9;
    s.ColorWeek2 = 10;
    s.ColorMonth = 11;
    s.ColorMonth2 = 12;
    s.CurColor = 13;
    s.CurBorderColor = 14;
    // "r" ends the title MonthX pixels from the canvas's right edge: with width 300, MonthX 10 and
    // a 61-pixel title it starts at 300 − 10 − 61 = 229.
    s.MonthAlign = QStringLiteral("r");
    s.MonthX = 10;
    s.MonthY = 5;
    s.WeekX = 100;
    s.WeekY = 180;
    s.WeekInc = 30;
    s.WeekNX = 10;
    s.WeekNY = 200;
    s.WeekNInc = 20;
    // A cell at row r and column c starts at (100 + 30c, 200 + 20r). A one-digit number stands 3
    // pixels right of a two-digit one in the same column, as "1@163" shows against "30@130".
    s.DayX = 100;
    s.DayY = 200;
    s.DayIncX = 30;
    s.DayIncY = 20;
    s.CurWidth = 24;
    s.CurHeight = 22;
    s.CurHorOff = -4;
    s.CurVerOff = -3;
    return s;
}

// A date that falls in none of the grids drawn here, so no day counts as today unless a row passes
// its own date.
const QDate kElsewhere(2026, 12, 13);

} // namespace

class MonthDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // Weekday names and titles come out in English wherever a test sets no locale of its own, so
    // "Sun" and "February 2009" can be written out.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    void layout_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("monFirst");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<TCalendarStyle>("style");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const TCalendarStyle s = NumberedStyle();

        // 1 February 2009 is a Sunday and the month has 28 days, so it fills rows 0 to 3 exactly.
        // Rows 4 and 5 (y 280 and 300) hold 1 to 14 March in colours 3 and 4 and get no week
        // number. The row of 1 to 7 February is week 6 and the row of 22 to 28 February is week 9.
        QTest::addRow("February 2009, Sunday first")
            << 2009 << 2 << false << kElsewhere << s
            << QStringList{"1@103,200:1",  "1@104,201:2",  "28@280,260:1",  "1@103,280:3",
                           "1@104,281:4",  "14@280,300:3", "6@10,200:7",    "6@11,201:8",
                           "7@10,220:7",   "9@10,260:7",   "Sun@100,180:9", "Sun@101,181:10",
                           "Sat@280,180:9"}
            << QStringList{"@10,280:", "@10,300:", "marker", ":5"};
        // October 2025 begins on a Wednesday, so with Monday first the first row opens with 29 and
        // 30 September. 31 must not appear because September has 30 days. That row is week 40, and
        // Monday heads the names.
        QTest::addRow("Wednesday first day after a 30-day month, Monday first")
            << 2025 << 10 << true << kElsewhere << s
            << QStringList{"29@100,200:3", "30@130,200:3",  "1@163,200:1",
                           "40@10,200:7",  "Mon@100,180:9", "Sun@280,180:9"}
            << QStringList{"31@100,200"};
        // 31 March 2025 is a Monday, so it opens the last row (y 300) by itself, followed by 1 to
        // 6 April. That row still carries week 14 because it holds a day of the month.
        QTest::addRow("the last day opens a row")
            << 2025 << 3 << true << kElsewhere << s
            << QStringList{"24@100,200:3", "28@220,200:3", "1@253,200:1", "31@100,300:1",
                           "1@133,300:3",  "6@283,300:3",  "14@10,300:7", "13@10,280:7"}
            << QStringList{};
        // 1 November 2025 is a Saturday and closes the first row at column 6 (x 280 + 3), after 26
        // to 31 October; the first two rows are weeks 44 and 45.
        QTest::addRow("day 1 a Saturday, Sunday first")
            << 2025 << 11 << false << kElsewhere << s
            << QStringList{"26@100,200:3", "31@250,200:3", "1@283,200:1", "44@10,200:7",
                           "45@10,220:7"}
            << QStringList{};
        // The first row reaches back to 28 December 2025 yet is numbered week 1; the right-aligned
        // title stands at 229 with its shadow at 230,6.
        QTest::addRow("January after December")
            << 2026 << 1 << false << kElsewhere << s
            << QStringList{"28@100,200:3", "31@190,200:3",          "1@223,200:1",
                           "1@10,200:7",   "January 2026@229,5:11", "January 2026@230,6:12"}
            << QStringList{};

        TCalendarStyle centred = s;
        centred.MonthAlign = QStringLiteral("c");
        centred.MonthX = 100;
        // "c" centres the title on MonthX: 100 − 61 / 2 = 70 with integer division.
        QTest::addRow("title centred")
            << 2009 << 2 << false << kElsewhere << centred
            << QStringList{"February 2009@70,5:11", "February 2009@71,6:12"}
            << QStringList{"February 2009@229"};
        TCalendarStyle left = s;
        left.MonthAlign = QStringLiteral("l");
        // "l" starts the title at MonthX itself, x 10.
        QTest::addRow("title from the left")
            << 2009 << 2 << false << kElsewhere << left << QStringList{"February 2009@10,5:11"}
            << QStringList{};
        TCalendarStyle noTitle = s;
        noTitle.MonthAlign = QStringLiteral("R");
        // Alignment letters are compared as written, so an upper-case "R" matches none of them.
        // The title is left out, but the rest of the month is still drawn.
        QTest::addRow("unknown alignment draws no title")
            << 2009 << 2 << false << kElsewhere << noTitle << QStringList{"Sun@100,180:9"}
            << QStringList{"February"};

        // 13 February 2009 is a Friday in row 1, column 5, so its number stands at 250,220 in
        // today's colours 5 and 6 instead of 1. The marker starts at y 217 = 220 + CurVerOff, is
        // CurHeight 22 high, and uses fill 13 and border 14.
        QTest::addRow("today marked in its month")
            << 2009 << 2 << false << QDate(2009, 2, 13) << s
            << QStringList{"marker@244,217 26x22:13/14", "13@250,220:5", "13@251,221:6",
                           "12@220,220:1"}
            << QStringList{"13@250,220:1"};
        // The same day number among March's trailing days stays in colour 3: only a day of the
        // drawn month counts as today, so there is no marker and no colour 5.
        QTest::addRow("today in the next month's trailing days")
            << 2009 << 2 << false << QDate(2009, 3, 13) << s
            << QStringList{"13@250,220:1", "13@250,300:3"} << QStringList{"marker", ":5"};
        // The year must match too, so February 2010 marks nothing.
        QTest::addRow("today in the same month of another year")
            << 2010 << 2 << false << QDate(2009, 2, 13) << s << QStringList{}
            << QStringList{"marker", ":5"};
        TCalendarStyle noMarker = s;
        noMarker.CurColor = kNoLayer;
        // Without a fill colour the marker is dropped, but today's number keeps its own colour 5.
        QTest::addRow("no marker with CurColor -1")
            << 2009 << 2 << false << QDate(2009, 2, 13) << noMarker << QStringList{"13@250,220:5"}
            << QStringList{"marker"};
        TCalendarStyle noBorder = s;
        noBorder.CurBorderColor = kNoLayer;
        // A missing border colour also drops the whole marker.
        QTest::addRow("no marker with CurBorderColor -1")
            << 2009 << 2 << false << QDate(2009, 2, 13) << noBorder << QStringList{}
            << QStringList{"marker"};
        TCalendarStyle noShadow = s;
        noShadow.ColorDay2 = kNoLayer;
        noShadow.ColorNWeek = kNoLayer;
        // Leaving out a layer removes just that layer: day numbers lose their shadow 2, and week
        // numbers keep their shadow 8 though their main colour 7 is gone.
        QTest::addRow("layers of colour -1 are left out")
            << 2009 << 2 << false << kElsewhere << noShadow
            << QStringList{"1@103,200:1", "6@11,201:8"} << QStringList{":2", ":7"};
    }

    void layout()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, monFirst);
        QFETCH(QDate, today);
        QFETCH(TCalendarStyle, style);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);

        RecordingCanvas canvas;
        // 300 is the canvas width, which the right-aligned title is measured from.
        DrawMonth(canvas, 300, year, month, monFirst, style, today);
        const QString all = canvas.calls.join(u'\n');
        for (const QString& item : present) {
            // A present item must equal a whole call. An absent item must not occur anywhere in
            // the joined log, so a short piece such as ":5" or "marker" rules out a whole kind of
            // call. A failure prints the item and the full log.
            QVERIFY2(canvas.calls.contains(item), qPrintable(item + u'\n' + all));
        }
        for (const QString& item : absent) {
            QVERIFY2(!all.contains(item), qPrintable(item + u'\n' + all));
        }
        // 42 day cells.
        int cells = 0;
        for (const QString& call : canvas.calls) {
            const QString colour = call.section(u':', -1);
            // Colours 1, 3 and 5 are the main layers of this month's days, other months' days and
            // today. Shadows are even and so not counted, so each of the 6 × 7 cells counts once,
            // also when ColorDay2 is -1.
            if (QStringList{"1", "3", "5"}.contains(colour)) {
                ++cells;
            }
        }
        QCOMPARE(cells, 42);
        // The marker lies under the numbers.
        const int marker = canvas.calls.indexOf(QRegularExpression(QStringLiteral("^marker")));
        if (marker >= 0) {
            const int firstDay =
                canvas.calls.indexOf(QRegularExpression(QStringLiteral(":[1-6]$")));
            QVERIFY(marker < firstDay);
        }
    }

    // Right to left, the month is the mirror image of the left-to-right one: each text stands
    // where the mirror puts its box (its shadow still one pixel right and down), the marker
    // likewise, and the week starts in the rightmost column. The texts themselves are the same.
    void mirroredRightToLeft_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("monFirst");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("firstDay");
        QTest::addRow("February 2009, Sunday first, today marked")
            << 2009 << 2 << false << QDate(2009, 2, 13) << "Sun";
        QTest::addRow("October 2025, Monday first") << 2025 << 10 << true << kElsewhere << "Mon";
    }

    void mirroredRightToLeft()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, monFirst);
        QFETCH(QDate, today);
        QFETCH(QString, firstDay);
        const int width = 300;
        TCalendarStyle style = NumberedStyle();
        style.MonthAlign = QStringLiteral("l");
        RecordingCanvas ltr;
        DrawMonth(ltr, width, year, month, monFirst, style, today, Qt::LeftToRight);
        RecordingCanvas rtl;
        DrawMonth(rtl, width, year, month, monFirst, style, today, Qt::RightToLeft);

        // "text@x,y:colour" or "marker@x,y wxh:fill/border"; shadows have the even colours.
        static const QRegularExpression call(QStringLiteral("^(.*)@(-?\\d+),(.*)$"));
        QStringList mirrored;
        for (const QString& drawn : ltr.calls) {
            // Group 1 is the text or "marker", group 2 the x, and group 3 everything after the
            // comma, which is carried over unchanged.
            const QRegularExpressionMatch parts = call.match(drawn);
            QVERIFY2(parts.hasMatch(), qPrintable(drawn));
            const QString what = parts.captured(1);
            const int x = parts.captured(2).toInt();
            const QString rest = parts.captured(3);
            int mirroredX = 0;
            if (what == QLatin1String("marker")) {
                // A marker's box is mirrored whole, with its width read from the "wxh" part: a
                // marker at x with width w moves to 300 − x − w.
                mirroredX = width - x - rest.section(u' ', 1).section(u'x', 0, 0).toInt();
            } else {
                // Shadows are told apart by their even colour. The mirrored box is that of the
                // main text, one pixel to the left, and the shadow is put back one pixel right
                // afterwards: "Sun@100,180:9" becomes 300 − 100 − 21 = 179 and its shadow at 101
                // becomes 180.
                const bool shadow = rest.section(u':', -1).toInt() % 2 == 0;
                const int boxX = shadow ? x - 1 : x;
                mirroredX = width - boxX - rtl.TextWidth(what) + (shadow ? 1 : 0);
            }
            mirrored << QStringLiteral("%1@%2,%3").arg(what).arg(mirroredX).arg(rest);
        }
        // The comparison includes order, so right to left must issue the same calls in the same
        // sequence, with only the x values changed.
        QCOMPARE(rtl.calls, mirrored);

        int rightmost = -1;
        QString rightmostName;
        for (const QString& drawn : rtl.calls) {
            const QRegularExpressionMatch parts = call.match(drawn);
            // Colour 9 is the main layer of the weekday names; the one with the greatest x stands
            // in the rightmost column.
            if (drawn.endsWith(QLatin1String(":9")) && parts.captured(2).toInt() > rightmost) {
                rightmost = parts.captured(2).toInt();
                rightmostName = parts.captured(1);
            }
        }
        QCOMPARE(rightmostName, firstDay);
    }

    // Where the short weekday names of a language are words too wide for their column, the
    // narrow ones are drawn; short names that fit stay.
    void dayNamesFitTheirColumns_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("format");
        QTest::addRow("English") << "en_US" << int(QLocale::ShortFormat);
        QTest::addRow("German") << "de_DE" << int(QLocale::ShortFormat);
        QTest::addRow("Arabic") << "ar" << int(QLocale::NarrowFormat);
    }

    void dayNamesFitTheirColumns()
    {
        QFETCH(QString, locale);
        QFETCH(int, format);
        // Set just before drawing and restored right after, before any check can end the test
        // early, so later tests keep English names.
        QLocale::setDefault(QLocale(locale));
        RecordingCanvas canvas;
        DrawMonth(canvas, 300, 2009, 2, false, NumberedStyle(), kElsewhere);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QStringList names;
        for (const QString& drawn : canvas.calls) {
            if (drawn.endsWith(QLatin1String(":9"))) {
                names << drawn.section(u'@', 0, 0);
            }
        }
        QStringList expected;
        // Sunday comes first because the month was drawn with monFirst false; dayName numbers the
        // days 1 for Monday to 7 for Sunday.
        for (int isoDay : {7, 1, 2, 3, 4, 5, 6}) {
            expected << QLocale(locale).dayName(isoDay, QLocale::FormatType(format));
        }
        QCOMPARE(names, expected);
        for (const QString& name : names) {
            // At 7 pixels a character and a column pitch of 30, a name fits only with at most four
            // characters (28 pixels); a name containing a blank measures 61 and never fits.
            QVERIFY2(canvas.TextWidth(name) < NumberedStyle().WeekInc, qPrintable(name));
        }
    }

    // Fonts follow the layer being drawn.
    void fontsPerLayer()
    {
        TCalendarStyle s = NumberedStyle();
        s.FontDay = QStringLiteral("Day");
        s.SizeDay = 10;
        s.StyleDay = TFontStyle::Bold;
        s.FontNWeek = QStringLiteral("Week");
        // Records each text's colour together with the font in effect at that moment, then
        // forwards to the base, so the call log still grows.
        struct : RecordingCanvas
        {
            QStringList fonts;
            void DrawText(int x, int y, const QString& text, TSkinColour colour) override
            {
                fonts << QStringLiteral("%1:%2/%3/%4")
                             .arg(colour)
                             .arg(font.family)
                             .arg(font.size)
                             .arg(font.style.toInt());
                RecordingCanvas::DrawText(x, y, text, colour);
            }
        } canvas;
        DrawMonth(canvas, 300, 2009, 2, false, s, kElsewhere);
        // Day numbers (colour 1) are drawn in the day font, family "Day", size 10, with Bold
        // recorded as style 1.
        QVERIFY(canvas.fonts.contains(QStringLiteral("1:Day/10/1")));
        // Week numbers get the week family with size and style left at 0, and the day font must
        // never reach them, so the font is set anew for each layer.
        QVERIFY(canvas.fonts.contains(QStringLiteral("7:Week/0/0")));
        QVERIFY(!canvas.fonts.contains(QStringLiteral("1:Week/0/0")));
    }
};

QTEST_GUILESS_MAIN(MonthDrawingTest)
#include "test_monthdrawing.moc"
