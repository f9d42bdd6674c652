/*
 * Converts between the options section of an INI document and the TOptionValues struct, and seeds
 * a fresh file with first values. Reader and Writer bind a document to the fixed section and
 * forward typed reads and writes. ReadOptions applies a fallback to each key and clamps indices
 * that would select no list entry. WriteOptions writes the keys in a fixed order and skips the
 * optional ones that are empty. WriteMissingOptions only adds keys that are absent and leaves
 * every present key untouched.
 */
#include "OptionValues.h"

#include "common/DateTimeText.h"
#include "common/IniFile.h"

#include <utility>
#include <vector>

namespace qv {
namespace {

// Built once on first use and shared by every read and write, so each call names the same section.
const QString& Section()
{
    static const QString name = QString::fromLatin1(kOptionsSection);
    return name;
}

// The click action list has eight entries; anything else would leave it with no selection.
constexpr int kClickActions = 8;

class Reader
{
public:
    // Holds a reference, so the document must outlive the Reader; both helpers are used only
    // within the calls that create them.
    explicit Reader(const IniDocument& file) : m_file(file) {}

    bool Bool(const char* key, bool fallback) const
    {
        return m_file.ReadBool(Section(), QLatin1String(key), fallback);
    }
    int Int(const char* key, int fallback) const
    {
        return m_file.ReadInteger(Section(), QLatin1String(key), fallback);
    }
    QString Text(const char* key, const QString& fallback) const
    {
        return m_file.ReadString(Section(), QLatin1String(key), fallback);
    }
    // Empty or unparsable text yields 0. The value is reset after a failed parse, so whatever
    // TextToDateTime left in it is not used.
    TDateTime DateTime(const char* key) const
    {
        TDateTime value = 0;
        if (!TextToDateTime(Text(key, QString()), value)) {
            value = 0;
        }
        return value;
    }

private:
    const IniDocument& m_file;
};

class Writer
{
public:
    explicit Writer(IniDocument& file) : m_file(file) {}

    void Bool(const char* key, bool value) { m_file.SetBool(Section(), QLatin1String(key), value); }
    void Int(const char* key, int value)
    {
        m_file.SetInteger(Section(), QLatin1String(key), value);
    }
    void Text(const char* key, const QString& value)
    {
        // A line break would end the value early and turn its rest into a line of its own.
        QString flat = value;
        flat.replace(u'\r', u' ').replace(u'\n', u' ');
        m_file.SetValue(Section(), QLatin1String(key), flat);
    }

private:
    IniDocument& m_file;
};

// Gives the same 1/0 text that the first-start table uses for its literal boolean values.
QString BoolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The fallbacks here apply to keys absent from the file and sometimes differ from the first-start
// table and the struct defaults. For example, BigDate falls back to true here but starts as 0 in a
// fresh file.
TOptionValues ReadOptions(const IniDocument& file)
{
    const Reader r(file);
    TOptionValues v;
    v.LClockStyle = r.Bool("LClockStyle", false);
    v.ItemZone = r.Int("ItemZone", 0);
    v.Prefix = r.Text("Prefix", QStringLiteral("unknown"));
    v.ShowDate = r.Bool("ShowDate", true);
    v.ShowZero = r.Bool("ShowZero", false);
    v.BigDate = r.Bool("BigDate", true);
    v.WeekShow = r.Bool("WeekShow", true);
    v.NameWeek = r.Bool("NameWeek", true);
    v.ShowSeconds = r.Bool("ShowSeconds", true);
    v.EnglishTime = r.Bool("EnglishTime", false);
    v.TransparentClock = r.Bool("TransparentClock", false);
    v.Blink = r.Bool("Blink", true);
    v.GradientClock = r.Bool("GradientClock", false);
    v.GradientHoriz = r.Bool("GradientHoriz", true);
    v.BorderClock = r.Bool("BorderClock", true);
    v.LowBorder = r.Bool("LowBorder", true);
    v.Color1 = r.Int("Color1", 0);
    v.Color2 = r.Int("Color2", 0xFFFFFF);
    v.Startup = r.Bool("Startup", true);
    v.WakeUp = r.Bool("WakeUp", true);
    v.AllUser = r.Bool("AllUser", false);
    v.OnTop = r.Bool("OnTop", true);
    v.Click = r.Int("Click", 0);
    // Example: a stored Click of 8 or -1 becomes 0, the first action.
    if (v.Click < 0 || v.Click >= kClickActions) {
        v.Click = 0;
    }
    v.ShowZone = r.Bool("ShowZone", false);
    v.ShowZDate = r.Bool("ShowZDate", true);
    v.IsMonFirst = r.Bool("IsMonFirst", false);
    v.Server = r.Int("Server", 0);
    v.ServerName = r.Text("ServerName", QString());
    v.Every = r.Int("Every", 0);
    v.NextSync = r.DateTime("NextSync");
    v.EnAlarms = r.Bool("EnAlarms", true);
    v.ActivePage = r.Int("ActivePage", 1);
    v.TrayClock = r.Bool("TrayClock", true);
    v.IsSortUp1 = r.Bool("IsSortUp1", true);
    v.IsSortUp2 = r.Bool("IsSortUp2", true);
    v.AColumn = r.Int("AColumn", 0);
    v.CalendarOnTop = r.Bool("CalendarOnTop", false);
    v.CalendarX = r.Int("CalendarX", 200);
    v.CalendarY = r.Int("CalendarY", 200);
    v.CalendarSkin = r.Text("CalendarSkin", QStringLiteral("Vista"));
    v.AlarmWidth = r.Int("AlarmWidth", 371);
    v.AlarmHeight = r.Int("AlarmHeight", 287);
    // Five transparency items; any other value leaves the first one checked.
    const int transparency = r.Int("CalendarTr", 0);
    v.CalendarTr = transparency >= 0 && transparency < 5 ? transparency : 0;
    v.LastSync = r.DateTime("LastSync");
    v.SkinName = r.Text("SkinName", QStringLiteral("Gold"));
    // An empty stored name is replaced too, so the skin name is never empty after reading.
    if (v.SkinName.isEmpty()) {
        v.SkinName = QStringLiteral("Gold");
    }
    // Only exactly 1 means the uptime display; anything else is the clock, saved back as 0.
    v.Mode = r.Int("Mode", 0) == 1 ? 1 : 0;
    return v;
}

// Values are written as given; only ReadOptions clamps, so an out-of-range Click or CalendarTr in
// v reaches the file unchanged.
void WriteOptions(IniDocument& file, const TOptionValues& v)
{
    Writer w(file);
    // With no selected zone, the earlier ItemZone, GMT and ZoneId stay in the file as they were.
    if (v.ZoneSelected) {
        w.Int("ItemZone", v.ItemZone);
        if (v.Gmt) {
            // GMT and ZoneId are each written only when known, so an unknown offset or name leaves
            // the old entry in place.
            w.Text("GMT", FloatToIniText(*v.Gmt));
        }
        if (v.ZoneId) {
            w.Text("ZoneId", *v.ZoneId);
        }
    }
    w.Bool("LClockStyle", v.LClockStyle);
    w.Bool("TrayClock", v.TrayClock);
    w.Text("Prefix", v.Prefix);
    w.Bool("ShowDate", v.ShowDate);
    w.Bool("ShowZero", v.ShowZero);
    w.Bool("BigDate", v.BigDate);
    w.Bool("WeekShow", v.WeekShow);
    w.Bool("NameWeek", v.NameWeek);
    w.Bool("ShowSeconds", v.ShowSeconds);
    w.Bool("EnglishTime", v.EnglishTime);
    w.Bool("TransparentClock", v.TransparentClock);
    w.Bool("Blink", v.Blink);
    w.Bool("GradientClock", v.GradientClock);
    w.Bool("GradientHoriz", v.GradientHoriz);
    w.Bool("BorderClock", v.BorderClock);
    w.Bool("LowBorder", v.LowBorder);
    w.Int("Color1", v.Color1);
    w.Int("Color2", v.Color2);
    w.Bool("Startup", v.Startup);
    w.Bool("WakeUp", v.WakeUp);
    w.Bool("AllUser", v.AllUser);
    w.Bool("OnTop", v.OnTop);
    w.Bool("ShowZone", v.ShowZone);
    w.Bool("ShowZDate", v.ShowZDate);
    w.Bool("EnAlarms", v.EnAlarms);
    w.Int("Server", v.Server);
    // ServerName only matters for a typed server (index -1); for a listed server the stored name
    // is left as it was.
    if (v.Server == -1) {
        w.Text("ServerName", v.ServerName);
    }
    w.Int("Every", v.Every);
    w.Bool("IsSortUp1", v.IsSortUp1);
    w.Bool("IsSortUp2", v.IsSortUp2);
    w.Int("AColumn", v.AColumn);
    w.Bool("CalendarOnTop", v.CalendarOnTop);
    w.Bool("IsMonFirst", v.IsMonFirst);
    w.Int("CalendarX", v.CalendarX);
    w.Int("CalendarY", v.CalendarY);
    w.Text("CalendarSkin", v.CalendarSkin);
    w.Int("AlarmWidth", v.AlarmWidth);
    w.Int("AlarmHeight", v.AlarmHeight);
    // Empty means no item is checked; the file's earlier CalendarTr then stays.
    if (v.CalendarTr) {
        w.Int("CalendarTr", *v.CalendarTr);
    }
    w.Int("Click", v.Click);
    w.Int("Mode", v.Mode);
    // The week starts on Sunday exactly when it does not start on Monday.
    w.Bool("firstSunday", !v.IsMonFirst);
    // An empty ActivePage leaves the stored page number as it was.
    if (v.ActivePage) {
        w.Int("ActivePage", *v.ActivePage);
    }
}

// Builds the first-start table, then adds only the entries whose keys the section lacks. Existing
// values, even empty or damaged ones, are never overwritten.
bool WriteMissingOptions(IniDocument& file, const TOptionValues& memory, bool twelveHourLocale)
{
    // A vector keeps the table's order, which is the order in which absent keys are added.
    // LayeredTray, BeginColor and EndColor are seeded here even though ReadOptions does not read
    // them.
    const std::vector<std::pair<const char*, QString>> firstValues = {
        {"ActivePage", QStringLiteral("1")},
        {"OnTop", QStringLiteral("0")},
        {"Startup", QStringLiteral("1")},
        {"WakeUp", QStringLiteral("1")},
        {"AllUser", QStringLiteral("0")},
        {"TrayClock", QStringLiteral("1")},
        {"SkinName", QStringLiteral("Gold")},
        {"TransparentClock", QStringLiteral("0")},
        {"GradientClock", QStringLiteral("0")},
        {"GradientHoriz", QStringLiteral("1")},
        {"BorderClock", QStringLiteral("1")},
        {"LowBorder", QStringLiteral("1")},
        {"Color1", QStringLiteral("9276813")},
        {"Color2", QStringLiteral("0")},
        {"LClockStyle", QStringLiteral("0")},
        {"LayeredTray", QStringLiteral("0")},
        {"BeginColor", QStringLiteral("345345")},
        {"EndColor", QStringLiteral("96565")},
        {"ShowSeconds", QStringLiteral("1")},
        {"ShowDate", QStringLiteral("1")},
        {"BigDate", QStringLiteral("0")},
        {"ShowZero", QStringLiteral("0")},
        {"EnglishTime", BoolText(twelveHourLocale)},
        {"WeekShow", QStringLiteral("1")},
        {"NameWeek", QStringLiteral("1")},
        {"Blink", QStringLiteral("0")},
        {"Mode", QStringLiteral("0")},
        {"Click", QStringLiteral("0")},
        {"ShowZone", QStringLiteral("0")},
        {"ShowZDate", QStringLiteral("0")},
        {"Prefix", QStringLiteral("GMT")},
        {"ItemZone", QStringLiteral("26")},
        {"GMT", QStringLiteral("0")},
        {"Server", QStringLiteral("0")},
        {"Every", QStringLiteral("0")},
        {"EnAlarms", QStringLiteral("1")},
        {"IsSortUp1", BoolText(memory.IsSortUp1)},
        {"IsSortUp2", BoolText(memory.IsSortUp2)},
        {"AColumn", QString::number(memory.AColumn)},
        {"CalendarSkin", QStringLiteral("Vista")},
        {"CalendarOnTop", BoolText(memory.CalendarOnTop)},
        {"IsMonFirst", BoolText(memory.IsMonFirst)},
        {"firstSunday", QStringLiteral("1")},
    };
    // Present means listed, whatever the value: a damaged value is the reader's business.
    const QStringList present = file.Keys(Section());
    bool added = false;
    for (const auto& [key, value] : firstValues) {
        // The comparison ignores case, so a key stored as showdate counts as present and is not
        // added again under another case.
        if (!present.contains(QLatin1String(key), Qt::CaseInsensitive)) {
            file.SetValue(Section(), QLatin1String(key), value);
            added = true;
        }
    }
    // True as soon as one key was added; a file that already holds every key returns false.
    return added;
}

} // namespace qv
