// The clock's lines of text over its options, read from a real settings file, with the time
// pinned; and when the clock next has something new to show.

#include "support/TestSupport.h"

#include "ClockLines.h"
#include "ClockSettings.h"
#include "common/Folders.h"
#include "common/IniFile.h"

#include <QLocale>
#include <QTest>

using namespace qv;
using namespace qv::clocklib;

namespace {

using Options = QMap<QString, QString>;

constexpr qint64 kDay = 86400000;
constexpr qint64 kHour = 3600000;

QDateTime Local(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// Writes each option into the "Options" section of the settings file under DataFolder(), then
// reads it back through ReadClockSettings(), so every test goes through the same parsing the clock
// uses. Keys missing from the map are not written and get whatever ReadClockSettings() gives an
// absent key.
ClockSettings SettingsFrom(const Options& options)
{
    IniFile file(DataFolder() + QLatin1String(kSettingsFileName));
    file.Update([&](IniDocument& doc) {
        for (auto it = options.begin(); it != options.end(); ++it) {
            doc.SetValue(QStringLiteral("Options"), it.key(), it.value());
        }
    });
    return ReadClockSettings();
}

} // namespace

// Data-driven tests: each row of a *_data slot runs the matching slot once, with init() before it
// and cleanup() after it.
class TestClockLines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lines_data();
    void lines();
    void blinkingSeparator();
    void damagedValuesReadAsFreshFile();
    void nextChange_data();
    void nextChange();

private:
    // Recreated for every test function and every data row, so options written by one row never
    // reach the next.
    std::unique_ptr<test::TempConfigHome> m_home;
    // The default locale saved in init(). The tests change the process-wide default with
    // QLocale::setDefault, so cleanup() puts it back to keep that change out of later tests.
    QLocale m_originalLocale;
};

void TestClockLines::init()
{
    m_originalLocale = QLocale();
    m_home = std::make_unique<test::TempConfigHome>();
}

void TestClockLines::cleanup()
{
    m_home.reset();
    QLocale::setDefault(m_originalLocale);
}

void TestClockLines::lines_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Options>("options");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("uptimeMs");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("dateLarge");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Turns off the date, the weekday and English time, so each row only has to switch on what it
    // checks.
    const Options plain{{"ShowDate", "0"}, {"WeekShow", "0"}, {"EnglishTime", "0"}};
    const auto with = [&](Options base, const Options& more) {
        for (auto it = more.begin(); it != more.end(); ++it) {
            base[it.key()] = it.value();
        }
        return base;
    };
    // Both fall on Thursday, 14 March 2024. The morning hour has one digit, which the leading-zero
    // rows need.
    const QDateTime afternoon = Local(2024, 3, 14, 13, 5, 9);
    const QDateTime morning = Local(2024, 3, 14, 9, 5, 9);

    // Time line.
    QTest::addRow("seconds") << german << with(plain, {{"ShowSeconds", "1"}}) << afternoon << 0LL
                             << "13:05:09"
                             << ""
                             << "" << false;
    QTest::addRow("no seconds") << german << with(plain, {{"ShowSeconds", "0"}}) << afternoon << 0LL
                                << "13:05"
                                << ""
                                << "" << false;
    QTest::addRow("no leading zero")
        << german << with(plain, {{"ShowSeconds", "0"}}) << morning << 0LL << "9:05"
        << ""
        << "" << false;
    QTest::addRow("leading zero") << german
                                  << with(plain, {{"ShowSeconds", "0"}, {"ShowZero", "1"}})
                                  << morning << 0LL << "09:05"
                                  << ""
                                  << "" << false;
    // With EnglishTime, hour 0 reads as 12 AM and hour 12 as 12 PM, even under the German locale.
    QTest::addRow("12-hour at 0:xx")
        << german << with(plain, {{"ShowSeconds", "0"}, {"EnglishTime", "1"}})
        << Local(2024, 3, 14, 0, 5) << 0LL << "12:05 AM"
        << ""
        << "" << false;
    QTest::addRow("12-hour at 12:xx")
        << german << with(plain, {{"ShowSeconds", "0"}, {"EnglishTime", "1"}})
        << Local(2024, 3, 14, 12, 5) << 0LL << "12:05 PM"
        << ""
        << "" << false;
    QTest::addRow("12-hour at 13:xx, seconds")
        << german << with(plain, {{"ShowSeconds", "1"}, {"EnglishTime", "1"}}) << afternoon << 0LL
        << "1:05:09 PM"
        << ""
        << "" << false;
    QTest::addRow("12-hour with leading zero")
        << german << with(plain, {{"ShowSeconds", "0"}, {"EnglishTime", "1"}, {"ShowZero", "1"}})
        << afternoon << 0LL << "01:05 PM"
        << ""
        << "" << false;
    // No EnglishTime key, yet the US locale still gives a 12-hour time with AM/PM.
    QTest::addRow("12-hour locale, no key")
        << us << Options{{"ShowSeconds", "0"}, {"ShowDate", "0"}, {"WeekShow", "0"}} << afternoon
        << 0LL << "1:05 PM"
        << ""
        << "" << false;

    // Date line.
    const Options noSeconds = with(plain, {{"ShowSeconds", "0"}});
    // The date follows the locale's short date: German gives 14.03.2024 here, and US gives
    // 3/14/2024 in the weekday rows. BigDate changes only dateLarge, not the text.
    QTest::addRow("date small") << german << with(noSeconds, {{"ShowDate", "1"}}) << afternoon
                                << 0LL << "13:05"
                                << "14.03.2024"
                                << "" << false;
    QTest::addRow("date large") << german << with(noSeconds, {{"ShowDate", "1"}, {"BigDate", "1"}})
                                << afternoon << 0LL << "13:05"
                                << "14.03.2024"
                                << "" << true;
    QTest::addRow("weekday name") << us
                                  << with(noSeconds,
                                          {{"ShowDate", "1"}, {"WeekShow", "1"}, {"NameWeek", "1"}})
                                  << afternoon << 0LL << "13:05"
                                  << "Thu 3/14/2024"
                                  << "" << false;
    // WeekShow with NameWeek but without ShowDate gives the weekday name alone.
    QTest::addRow("weekday alone") << us << with(noSeconds, {{"WeekShow", "1"}, {"NameWeek", "1"}})
                                   << afternoon << 0LL << "13:05"
                                   << "Thu"
                                   << "" << false;
    // ISO weeks: Friday 1 Jan 2021 belongs to week 53 of 2020, while Monday 30 Dec 2024 is week 1
    // of 2025. The number is printed with two digits after "W".
    QTest::addRow("week number belongs to the old year")
        << german << with(noSeconds, {{"ShowDate", "1"}, {"WeekShow", "1"}, {"NameWeek", "0"}})
        << Local(2021, 1, 1, 10, 0) << 0LL << "10:00"
        << "W53 01.01.2021"
        << "" << false;
    QTest::addRow("week number belongs to the new year")
        << german << with(noSeconds, {{"ShowDate", "1"}, {"WeekShow", "1"}, {"NameWeek", "0"}})
        << Local(2024, 12, 30, 10, 0) << 0LL << "10:00"
        << "W01 30.12.2024"
        << "" << false;

    // Up-time in place of time and date.
    const qint64 uptime = 3 * kDay + 4 * kHour + 12 * 60000 + 9000 + 400;
    // The uptime is 3 days, 4 h, 12 min and 9.4 s. The 400 ms are dropped, giving "3d 04:12:09".
    // In Mode 1 the date line stays empty even though ShowDate is 1.
    QTest::addRow("up-time") << german
                             << with(plain,
                                     {{"ShowSeconds", "1"}, {"ShowDate", "1"}, {"Mode", "1"}})
                             << afternoon << uptime << "3d 04:12:09"
                             << ""
                             << "" << false;
    QTest::addRow("up-time, no seconds")
        << german << with(plain, {{"ShowSeconds", "0"}, {"Mode", "1"}}) << afternoon << uptime
        << "3d 04:12"
        << ""
        << "" << false;
    // Under a day there is no "d" part: 4 h 9 s shows as "04:00:09".
    QTest::addRow("up-time under a day")
        << german << with(plain, {{"ShowSeconds", "1"}, {"Mode", "1"}}) << afternoon
        << 4 * kHour + 9000 << "04:00:09"
        << ""
        << "" << false;
    // Mode 2 ignores the uptime and shows the wall time, as Mode 0 does.
    QTest::addRow("mode 2 is the time")
        << german << with(plain, {{"ShowSeconds", "0"}, {"Mode", "2"}}) << afternoon << uptime
        << "13:05"
        << ""
        << "" << false;

    // Second zone (the local zone is Berlin, one hour ahead of UTC in March before the change).
    const Options zone =
        with(noSeconds, {{"ShowZone", "1"}, {"Prefix", "DELHI"}, {"ShowZDate", "0"}});
    // 13:05 in Berlin is 12:05 UTC, and adding 5.5 h gives 17:35. The next row shows that a comma
    // is accepted as the decimal mark.
    QTest::addRow("zone 5.5") << german << with(zone, {{"GMT", "5.5"}}) << afternoon << 0LL
                              << "13:05"
                              << ""
                              << "DELHI 17:35" << false;
    QTest::addRow("zone 5,5") << german << with(zone, {{"GMT", "5,5"}}) << afternoon << 0LL
                              << "13:05"
                              << ""
                              << "DELHI 17:35" << false;
    // 2:00 in Berlin is 1:00 UTC, and taking off 3.5 h gives 21:30 on the day before. ShowZDate
    // appends that earlier date.
    QTest::addRow("zone -3.5 with its date")
        << german << with(zone, {{"GMT", "-3.5"}, {"Prefix", "ST. JOHN'S"}, {"ShowZDate", "1"}})
        << Local(2024, 3, 14, 2, 0) << 0LL << "2:00"
        << ""
        << "ST. JOHN'S 21:30 13.03.2024" << false;
    // An offset that cannot be read counts as zero, so the zone line shows UTC, 12:05.
    QTest::addRow("zone offset damaged")
        << german << with(zone, {{"GMT", "five"}}) << afternoon << 0LL << "13:05"
        << ""
        << "DELHI 12:05" << false;
    // ZoneId wins over GMT. 7:59 Berlin is 6:59 UTC, which is 1:59 EST. One minute later is 7:00
    // UTC, when New York moves its clocks from 2:00 to 3:00.
    QTest::addRow("zone id before its change")
        << german << with(zone, {{"GMT", "-5"}, {"ZoneId", "America/New_York"}, {"Prefix", "NY"}})
        << Local(2024, 3, 10, 7, 59) << 0LL << "7:59"
        << ""
        << "NY 1:59" << false;
    QTest::addRow("zone id after its change")
        << german << with(zone, {{"GMT", "-5"}, {"ZoneId", "America/New_York"}, {"Prefix", "NY"}})
        << Local(2024, 3, 10, 8, 0) << 0LL << "8:00"
        << ""
        << "NY 3:00" << false;
    // An id the time-zone database does not know falls back to the fixed GMT offset: 7:00 UTC
    // minus 5 h gives 2:00.
    QTest::addRow("unknown zone id uses the offset")
        << german << with(zone, {{"GMT", "-5"}, {"ZoneId", "Nowhere/Atlantis"}, {"Prefix", "NY"}})
        << Local(2024, 3, 10, 8, 0) << 0LL << "8:00"
        << ""
        << "NY 2:00" << false;
    // The zone line keeps the wall clock (12:05 UTC) while the main line shows the uptime without
    // seconds.
    QTest::addRow("zone beside up-time")
        << german << with(zone, {{"GMT", "0"}, {"Mode", "1"}, {"Prefix", "UTC"}}) << afternoon
        << uptime << "3d 04:12"
        << ""
        << "UTC 12:05" << false;
}

// Sets the locale before building the lines, because the time and date formats come from the
// default locale. No row sets Blink, so separators are expected to be shown every time.
void TestClockLines::lines()
{
    QFETCH(QLocale, locale);
    QFETCH(Options, options);
    QFETCH(QDateTime, now);
    QFETCH(qint64, uptimeMs);

    QLocale::setDefault(locale);
    const ClockLines lines = MakeClockLines(SettingsFrom(options), now, uptimeMs);

    QTEST(lines.time, "time");
    QTEST(lines.date, "date");
    QTEST(lines.zone, "zone");
    QTEST(lines.dateLarge, "dateLarge");
    QVERIFY(lines.separatorsShown);
}

// With Blink on, the text stays "13:05" every second; only separatorsShown changes, true on the
// even second and false on the odd one.
void TestClockLines::blinkingSeparator()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ClockSettings settings = SettingsFrom({{"Blink", "1"}, {"ShowSeconds", "0"}});
    const ClockLines even = MakeClockLines(settings, Local(2024, 3, 14, 13, 5, 8), 0);
    const ClockLines odd = MakeClockLines(settings, Local(2024, 3, 14, 13, 5, 9), 0);
    QCOMPARE(even.time, QStringLiteral("13:05"));
    QCOMPARE(odd.time, QStringLiteral("13:05"));
    QVERIFY(even.separatorsShown);
    QVERIFY(!odd.separatorsShown);
}

// Values that cannot be read fall back to the defaults. A click code of 12 becomes ShowMainWindow,
// an empty SkinName becomes "Gold", and Mode "x" leaves uptime off.
void TestClockLines::damagedValuesReadAsFreshFile()
{
    const ClockSettings settings = SettingsFrom({{"ShowSeconds", "yes"},
                                                 {"Color1", "red"},
                                                 {"Click", "12"},
                                                 {"SkinName", ""},
                                                 {"Mode", "x"}});
    const ClockSettings fresh;
    QCOMPARE(settings.showSeconds, fresh.showSeconds);
    QCOMPARE(settings.color1, fresh.color1);
    QCOMPARE(settings.click, ClickAction::ShowMainWindow);
    QCOMPARE(settings.skinName, QStringLiteral("Gold"));
    QVERIFY(!settings.uptime);
    // Colours are stored as $00BBGGRR.
    QCOMPARE(SettingsFrom({{"Color2", "0x00336699"}}).color2, QColor(0x99, 0x66, 0x33));
}

// Now is 13:05:09.250. The next second comes in 750 ms and the next minute in 50 750 ms (13:06:00
// minus 13:05:09.250). Blinking needs a redraw every second even without seconds.
void TestClockLines::nextChange_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("uptimeMs");
    QTest::addColumn<qint64>("expected");

    const QDateTime now = Local(2024, 3, 14, 13, 5, 9, 250);
    QTest::addRow("seconds: next second") << Options{{"ShowSeconds", "1"}} << now << 0LL << 750LL;
    QTest::addRow("minutes: next minute") << Options{{"ShowSeconds", "0"}} << now << 0LL << 50750LL;
    QTest::addRow("blinking: next second")
        << Options{{"ShowSeconds", "0"}, {"Blink", "1"}} << now << 0LL << 750LL;
    // Up-time rows count from the uptime, not the wall clock: 10 100 ms is 900 ms before 11 000
    // and 49 900 ms before 60 000.
    QTest::addRow("up-time seconds follow the up-time")
        << Options{{"ShowSeconds", "1"}, {"Mode", "1"}} << now << 10100LL << 900LL;
    QTest::addRow("up-time minutes follow the up-time")
        << Options{{"ShowSeconds", "0"}, {"Mode", "1"}} << now << 10100LL << 49900LL;
    // At 13:05:50 the zone line changes in 10 000 ms, while the uptime minute is 50 000 ms away;
    // the shorter wait is expected.
    QTest::addRow("zone beside up-time minutes")
        << Options{{"ShowSeconds", "0"}, {"Mode", "1"}, {"ShowZone", "1"}}
        << Local(2024, 3, 14, 13, 5, 50) << 10000LL << 10000LL;
}

// Leaves the locale alone, since only the delay in milliseconds is compared.
void TestClockLines::nextChange()
{
    QFETCH(Options, options);
    QFETCH(QDateTime, now);
    QFETCH(qint64, uptimeMs);
    QFETCH(qint64, expected);
    QCOMPARE(MsToNextChange(SettingsFrom(options), now, uptimeMs), expected);
}

QTEST_MAIN(TestClockLines)
#include "test_clocklines.moc"
