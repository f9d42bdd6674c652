#include "CalendarStyle.h"

#include "common/Folders.h"
#include "common/IniFile.h"

#include <algorithm>

namespace qv {
namespace {

const QString kSection = QStringLiteral("calendar");

bool AllDigits(QStringView digits, int base)
{
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [base](QChar c) {
        if (c.isDigit()) {
            return c.unicode() < 128;
        }
        const QChar lower = c.toLower();
        return base == 16 && lower >= u'a' && lower <= u'f';
    });
}

class StyleReader
{
public:
    explicit StyleReader(const QString& file) : m_doc(IniFile(file).Read()) {}

    QString Text(const char* key, const QString& def) const
    {
        return m_doc->ReadString(kSection, QLatin1String(key), def);
    }
    int Int(const char* key) const
    {
        const auto text = m_doc->Value(kSection, QLatin1String(key));
        return text ? ParseSkinInteger(*text).value_or(0) : 0;
    }
    TFontStyles Style(const char* key) const { return ParseFontStyle(Text(key, QString())); }
    QRect Area(const char* name) const
    {
        const QString base = QLatin1String(name);
        auto part = [&](const char* suffix) {
            return Int(qPrintable(base + QLatin1String(suffix)));
        };
        return QRect(part(".Left"), part(".Top"), part(".Right"), part(".Bottom"));
    }

private:
    std::shared_ptr<const IniDocument> m_doc;
};

} // namespace

TFontStyles ParseFontStyle(const QString& text)
{
    TFontStyles styles;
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
        if (!AllDigits(hex, 16)) {
            return std::nullopt;
        }
        const uint bits = hex.toUInt(&ok, 16);
        value = static_cast<qint32>(bits);
    } else {
        if (!AllDigits(s, 10)) {
            return std::nullopt;
        }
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
    s.SizeDay = r.Int("SizeDay");
    s.SizeMonth = r.Int("SizeMonth");
    s.SizeWeek = r.Int("SizeWeek");
    s.SizeNWeek = r.Int("SizeNWeek");
    s.StyleDay = r.Style("StyleDay");
    s.StyleMonth = r.Style("StyleMonth");
    s.StyleWeek = r.Style("StyleWeek");
    s.StyleNWeek = r.Style("StyleNWeek");
    s.ColorDay = r.Int("ColorDay");
    s.ColorDay2 = r.Int("ColorDay2");
    s.ColorDisDay = r.Int("ColorDisDay");
    s.ColorDisDay2 = r.Int("ColorDisDay2");
    s.ColorMonth = r.Int("ColorMonth");
    s.ColorMonth2 = r.Int("ColorMonth2");
    s.ColorToday = r.Int("ColorToday");
    s.ColorToday2 = r.Int("ColorToday2");
    s.ColorWeek = r.Int("ColorWeek");
    s.ColorWeek2 = r.Int("ColorWeek2");
    s.ColorNWeek = r.Int("ColorNWeek");
    s.ColorNWeek2 = r.Int("ColorNWeek2");
    s.CurBorderColor = r.Int("CurBorderColor");
    s.CurColor = r.Int("CurColor");
    s.CurWidth = r.Int("CurWidth");
    s.CurHeight = r.Int("CurHeight");
    s.CurHorOff = r.Int("CurHorOff");
    s.CurVerOff = r.Int("CurVerOff");
    s.MonthX = r.Int("MonthX");
    s.MonthY = r.Int("MonthY");
    s.WeekX = r.Int("WeekX");
    s.WeekY = r.Int("WeekY");
    s.WeekNX = r.Int("WeekNX");
    s.WeekNY = r.Int("WeekNY");
    s.DayX = r.Int("DayX");
    s.DayY = r.Int("DayY");
    s.ButBack = r.Area("ButBack");
    s.ButForw = r.Area("ButForw");
    s.ButCenter = r.Area("ButCenter");
    s.ButClose = r.Area("ButClose");
    s.DayIncX = r.Int("DayIncX");
    s.DayIncY = r.Int("DayIncY");
    s.WeekInc = r.Int("WeekInc");
    s.WeekNInc = r.Int("WeekNInc");
    return s;
}

QString SkinPicturePath(const QString& name)
{
    return CalendarsFolder() + name + QStringLiteral("/calendar.png");
}

QString SkinConfigPath(const QString& name)
{
    return CalendarsFolder() + name + QStringLiteral("/config.ini");
}

} // namespace qv
