/*
 * Reads a calendar skin's config.ini into a TCalendarStyle. StyleReader parses the file once and
 * sends each numeric key through ParseSkinInteger, then clamps the result by its kind: position,
 * extent or font size. Colours pass through unclamped. Font names and MonthAlign keep the struct's
 * defaults when missing, while any numeric key that is missing or unreadable becomes 0.
 */
#include "CalendarStyle.h"

#include "CalendarSkins.h"
#include "common/IniFile.h"

#include <algorithm>

namespace qv {
namespace {

const QString kSection = QStringLiteral("calendar");

bool AllDigits(QStringView digits, int base)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [base](QChar c) {
        if (c.isDigit()) {
            // QChar::isDigit also accepts digits from other scripts; only ASCII ones are let
            // through, so the numeric conversions see plain digits.
            return c.unicode() < 128;
        }
        const QChar lower = c.toLower();
        // Hex letters are accepted in either case, and only in base 16.
        return base == 16 && lower >= u'a' && lower <= u'f';
    });
}

class StyleReader
{
public:
    // The file is parsed once, here; every lookup reads from the same document.
    explicit StyleReader(const QString& file) : m_doc(IniFile(file).Read()) {}

    QString Text(const char* key, const QString& def) const
    {
        return m_doc->ReadString(kSection, QLatin1String(key), def);
    }
    int Int(const char* key) const
    {
        const auto text = m_doc->Value(kSection, QLatin1String(key));
        // A missing key and an unreadable value both give 0, which every clamp below accepts.
        return text ? ParseSkinInteger(*text).value_or(0) : 0;
    }
    // Any 32-bit value is a colour (only its low three bytes count) or -1: nothing to bound.
    TSkinColour Colour(const char* key) const { return Int(key); }
    int Position(const char* key) const
    {
        // For example, MonthX=-20000 becomes -10000 and 20000 becomes 10000.
        return std::clamp(Int(key), -kMaxSkinCoordinate, kMaxSkinCoordinate);
    }
    int Extent(const char* key) const { return std::clamp(Int(key), 0, kMaxSkinCoordinate); }
    int FontSize(const char* key) const { return std::clamp(Int(key), 0, kMaxSkinFontSize); }
    TFontStyles Style(const char* key) const { return ParseFontStyle(Text(key, QString())); }
    QRect Area(const char* name) const
    {
        const QString base = QLatin1String(name);
        // Builds keys such as "ButBack.Left". ".Right" and ".Bottom" are read as width and height,
        // so they are clamped as extents and never go negative.
        auto key = [&](const char* suffix) { return (base + QLatin1String(suffix)).toLatin1(); };
        return QRect(Position(key(".Left").constData()), Position(key(".Top").constData()),
                     Extent(key(".Right").constData()), Extent(key(".Bottom").constData()));
    }

private:
    std::shared_ptr<const IniDocument> m_doc;
};

} // namespace

TFontStyles ParseFontStyle(const QString& text)
{
    TFontStyles styles;
    // Letters are matched anywhere in the text and case-sensitively, so "bold" sets only Bold and
    // "B" sets nothing.
    if (text.contains(u'b')) {
        styles |= TFontStyle::Bold;
    }
    if (text.contains(u'i')) {
        styles |= TFontStyle::Italic;
    }
    if (text.contains(u'u')) {
        styles |= TFontStyle::Underline;
    }
    if (text.contains(u's')) {
        styles |= TFontStyle::StrikeOut;
    }
    return styles;
}

std::optional<int> ParseSkinInteger(const QString& text)
{
    // Surrounding spaces are ignored, and one sign is taken before any hex prefix: "-$10" becomes
    // "$10", hex "10" gives 16, and the result is -16.
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    qint64 value = 0;
    bool ok = false;
    QStringView hex;
    if (s.startsWith(u'$')) {
        hex = s.mid(1);
    } else if (s.startsWith(u"0x", Qt::CaseInsensitive)) {
        hex = s.mid(2);
    }
    if (!hex.isNull()) {
        // A prefix with nothing after it, such as "$", is rejected here because AllDigits refuses
        // an empty view.
        if (!AllDigits(hex, 16)) {
            return std::nullopt;
        }
        const uint bits = hex.toUInt(&ok, 16);
        // "0x80000000" gives INT32_MIN. With a leading minus it is negated to 2147483648 and then
        // fails the range check below. More than eight hex digits makes toUInt fail, so ok stays
        // false.
        value = static_cast<qint32>(bits);
    } else {
        if (!AllDigits(s, 10)) {
            return std::nullopt;
        }
        // Decimal text is read in 64 bits so that the sign can be applied afterwards:
        // "-2147483648" passes the range check, while "2147483648" fails it.
        value = s.toLongLong(&ok, 10);
    }
    if (!ok) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

TCalendarStyle ReadCalendarStyle(const QString& configFile)
{
    const StyleReader r(configFile);
    TCalendarStyle s;
    s.FontDay = r.Text("FontDay", s.FontDay);
    s.FontMonth = r.Text("FontMonth", s.FontMonth);
    s.FontWeek = r.Text("FontWeek", s.FontWeek);
    s.FontNWeek = r.Text("FontNWeek", s.FontNWeek);
    s.MonthAlign = r.Text("MonthAlign", s.MonthAlign);
    s.SizeDay = r.FontSize("SizeDay");
    s.SizeMonth = r.FontSize("SizeMonth");
    s.SizeWeek = r.FontSize("SizeWeek");
    s.SizeNWeek = r.FontSize("SizeNWeek");
    s.StyleDay = r.Style("StyleDay");
    s.StyleMonth = r.Style("StyleMonth");
    s.StyleWeek = r.Style("StyleWeek");
    s.StyleNWeek = r.Style("StyleNWeek");
    s.ColorDay = r.Colour("ColorDay");
    s.ColorDay2 = r.Colour("ColorDay2");
    s.ColorDisDay = r.Colour("ColorDisDay");
    s.ColorDisDay2 = r.Colour("ColorDisDay2");
    s.ColorMonth = r.Colour("ColorMonth");
    s.ColorMonth2 = r.Colour("ColorMonth2");
    s.ColorToday = r.Colour("ColorToday");
    s.ColorToday2 = r.Colour("ColorToday2");
    s.ColorWeek = r.Colour("ColorWeek");
    s.ColorWeek2 = r.Colour("ColorWeek2");
    s.ColorNWeek = r.Colour("ColorNWeek");
    s.ColorNWeek2 = r.Colour("ColorNWeek2");
    s.CurBorderColor = r.Colour("CurBorderColor");
    s.CurColor = r.Colour("CurColor");
    s.CurWidth = r.Position("CurWidth");
    s.CurHeight = r.Position("CurHeight");
    s.CurHorOff = r.Position("CurHorOff");
    s.CurVerOff = r.Position("CurVerOff");
    s.MonthX = r.Position("MonthX");
    s.MonthY = r.Position("MonthY");
    s.WeekX = r.Position("WeekX");
    s.WeekY = r.Position("WeekY");
    s.WeekNX = r.Position("WeekNX");
    s.WeekNY = r.Position("WeekNY");
    s.DayX = r.Position("DayX");
    s.DayY = r.Position("DayY");
    s.ButBack = r.Area("ButBack");
    s.ButForw = r.Area("ButForw");
    s.ButCenter = r.Area("ButCenter");
    s.ButClose = r.Area("ButClose");
    s.DayIncX = r.Position("DayIncX");
    s.DayIncY = r.Position("DayIncY");
    s.WeekInc = r.Position("WeekInc");
    s.WeekNInc = r.Position("WeekNInc");
    return s;
}

QString SkinPicturePath(const QString& name)
{
    return CalendarSkinFolder(name) + QStringLiteral("/calendar.png");
}

QString SkinConfigPath(const QString& name)
{
    return CalendarSkinFolder(name) + QStringLiteral("/config.ini");
}

} // namespace qv
