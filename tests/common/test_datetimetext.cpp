// Date-time text and number text under pinned locales. The tests run in Europe/Berlin so that
// wall-clock times skipped by daylight saving time are covered.
#include "common/DateTime.h"
#include "common/DateTimeText.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace qv;

namespace {

// Locales for the read-back test: one month-first with slashes, one day-first with dots, and one
// day-first with slashes.
const char* const kLocales[] = {"en_US", "de_DE", "en_GB"};

// Text in the locale's separator: every "." becomes the locale's decimal point.
QString InLocale(QString text, const QString& locale)
{
    // Every dot is replaced, so expected texts may contain no dot other than the decimal point;
    // exponents such as "E-6" pass through unchanged.
    return text.replace(u'.', QLocale(locale).decimalPoint());
}

} // namespace

// Each test sets the default QLocale. init saves the current default before each test function and
// cleanup restores it afterwards, so a locale chosen in one test does not leak into the next. Rows
// in the _data slots are run by the slot of the same name.
class TestDateTimeText : public QObject
{
    Q_OBJECT

private:
    QLocale m_previous;

    void UseLocale(const QString& name)
    {
        QLocale::setDefault(QLocale(name));
        // If QLocale substitutes another locale for the requested name, the test stops here
        // instead of comparing text from the wrong locale.
        QCOMPARE(QLocale().name(), name);
    }

private slots:
    // init runs before every test function, so m_previous is whatever default was in force when
    // that test began.
    void init() { m_previous = QLocale(); }

    // A two-digit year in the locale's short date becomes four digits; other runs of y stay.
    void shortDateFormatHasFourDigitYears_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "ja_JP", "fr_FR", "en_GB", "ko_KR"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name);
        }
    }
    void shortDateFormatHasFourDigitYears()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // The expected format starts from the locale's own short format and is rewritten by the
        // loop below.
        QString expected = QLocale().dateFormat(QLocale::ShortFormat);
        // An independent reading of the rule: exactly two y, not next to another y.
        for (qsizetype at = expected.indexOf(QStringLiteral("yy")); at >= 0;
             at = expected.indexOf(QStringLiteral("yy"), at + 2)) {
            // Example: in "d.M.yy" the "yy" at index 4 has no y beside it, so it becomes "yyyy".
            // In "yyyy", the match at 0 has a y after it, so the run is skipped.
            const bool before = at > 0 && expected[at - 1] == u'y';
            const bool after = at + 2 < expected.size() && expected[at + 2] == u'y';
            if (!before && !after) {
                expected.replace(at, 2, QStringLiteral("yyyy"));
                // The replacement is four characters long; moving on by 2 here, plus the loop's
                // own 2, resumes the search just past the new run.
                at += 2;
            } else {
                while (at < expected.size() && expected[at] == u'y') {
                    ++at;
                }
                // The inner loop leaves at just past the run of y, and subtracting 2 cancels the
                // loop step, so the next search starts right after the run, without overlapping
                // it.
                at -= 2;
            }
        }
        // ShortDateFormat must match this rewrite exactly, and every locale in the list must end
        // up with a four-digit year.
        QCOMPARE(ShortDateFormat(), expected);
        QVERIFY(ShortDateFormat().contains(QStringLiteral("yyyy")));
    }
    void cleanup() { QLocale::setDefault(m_previous); }

    // Asked every second, kept between calls: it still follows a change of locale.
    void shortDateFormatFollowsTheLocale()
    {
        // The second round switches back to en_US after de_DE, so anything kept from a previous
        // call must still follow the locale in force.
        for (int round = 0; round < 2; ++round) {
            UseLocale(QStringLiteral("en_US"));
            // The same call is repeated so that the second answer also comes after a first call
            // under the same locale.
            QCOMPARE(ShortDateFormat(), QStringLiteral("M/d/yyyy"));
            QCOMPARE(ShortDateFormat(), QStringLiteral("M/d/yyyy"));
            UseLocale(QStringLiteral("de_DE"));
            QCOMPARE(ShortDateFormat(), QStringLiteral("dd.MM.yyyy"));
        }
    }

    void dateTimeToText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");

        const double leapDay = EncodeDate(2024, 2, 29);
        const double afternoon = EncodeDateTime(2024, 2, 29, 13, 5, 9);
        const double oneSecond = EncodeDateTime(2024, 2, 29, 0, 0, 1);
        const double gap = EncodeDateTime(2024, 3, 31, 2, 30); // skipped in Berlin
        const double lastCentury = EncodeDateTime(1999, 12, 31, 23, 59, 59);

        // en_US writes a 12-hour clock with AM/PM; a value exactly at midnight shows the date
        // alone.
        QTest::addRow("en_US afternoon") << "en_US" << afternoon << "2/29/2024 1:05:09 PM";
        QTest::addRow("en_US midnight") << "en_US" << leapDay << "2/29/2024";
        QTest::addRow("en_US one second past midnight")
            << "en_US" << oneSecond << "2/29/2024 12:00:01 AM";
        // leapDay - 1e-11 is 28 February a hair before midnight; millisecond rounding turns it
        // into 29 February at 00:00, so only the date is shown.
        QTest::addRow("en_US a hair before midnight is midnight")
            << "en_US" << leapDay - 1e-11 << "2/29/2024";
        QTest::addRow("en_US four-digit year")
            << "en_US" << lastCentury << "12/31/1999 11:59:59 PM";
        // 02:30 on 2024-03-31 is skipped in Berlin, yet the text keeps 2:30 as written instead of
        // moving it to 3:30.
        QTest::addRow("en_US time skipped by daylight saving")
            << "en_US" << gap << "3/31/2024 2:30:00 AM";

        QTest::addRow("de_DE afternoon") << "de_DE" << afternoon << "29.02.2024 13:05:09";
        QTest::addRow("de_DE midnight") << "de_DE" << leapDay << "29.02.2024";
        QTest::addRow("de_DE one second past midnight")
            << "de_DE" << oneSecond << "29.02.2024 00:00:01";
        QTest::addRow("de_DE four-digit year") << "de_DE" << lastCentury << "31.12.1999 23:59:59";
        QTest::addRow("de_DE time skipped by daylight saving")
            << "de_DE" << gap << "31.03.2024 02:30:00";

        QTest::addRow("en_GB afternoon") << "en_GB" << afternoon << "29/02/2024 13:05:09";
        QTest::addRow("en_GB midnight") << "en_GB" << leapDay << "29/02/2024";
        QTest::addRow("en_GB one second past midnight")
            << "en_GB" << oneSecond << "29/02/2024 00:00:01";
        QTest::addRow("en_GB time skipped by daylight saving")
            << "en_GB" << gap << "31/03/2024 02:30:00";

        // Its long time format has the zone in brackets.
        QTest::addRow("es_ES afternoon") << "es_ES" << afternoon << "29/2/2024 13:05:09";
        // zh_CN puts the year first.
        QTest::addRow("zh_CN afternoon") << "zh_CN" << afternoon << "2024/2/29 13:05:09";
    }

    void dateTimeToText()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        UseLocale(locale);

        // DateToText must be the start of the full text; when a time is shown too, date + one
        // space + TimeToText must rebuild it exactly.
        QCOMPARE(DateTimeToText(value), expected);
        const QString date = DateToText(value);
        QVERIFY2(expected.startsWith(date), qPrintable(date));
        if (expected != date) {
            QCOMPARE(date + u' ' + TimeToText(value), expected);
        }
    }

    // What DateTimeToText writes reads back to the same second.
    void textReadsBack_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");

        const struct
        {
            const char* name;
            double value;
        } values[] = {
            {"midnight", EncodeDate(2024, 2, 29)},
            {"one second past midnight", EncodeDateTime(2024, 2, 29, 0, 0, 1)},
            {"noon", EncodeDateTime(2024, 2, 29, 12, 0)},
            {"afternoon", EncodeDateTime(2024, 2, 29, 13, 5, 9)},
            {"last second of the year", EncodeDateTime(2023, 12, 31, 23, 59, 59)},
            {"last century", EncodeDateTime(1999, 6, 1, 8, 0)},
            {"far future", EncodeDateTime(2150, 1, 2, 3, 4, 5)},
            {"time skipped by daylight saving", EncodeDateTime(2024, 3, 31, 2, 30)},
            {"time repeated by daylight saving", EncodeDateTime(2024, 10, 27, 2, 30)},
        };
        // Every value is crossed with every locale in kLocales.
        for (const char* locale : kLocales) {
            for (const auto& v : values) {
                QTest::addRow("%s, %s", locale, v.name) << QString::fromLatin1(locale) << v.value;
            }
        }
    }

    void textReadsBack()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        UseLocale(locale);

        const QString text = DateTimeToText(value);
        TDateTime read = -1;
        QVERIFY2(TextToDateTime(text, read), qPrintable(text));
        // The text carries only whole seconds, so both values are compared as rounded second
        // counts.
        QCOMPARE(std::llround(read * kSecondsPerDay), std::llround(value * kSecondsPerDay));

        read = -1;
        // Leading and trailing whitespace around the text is accepted.
        QVERIFY2(TextToDateTime(QStringLiteral("  ") + text + u' ', read), qPrintable(text));
        QCOMPARE(std::llround(read * kSecondsPerDay), std::llround(value * kSecondsPerDay));
    }

    void textToDateTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");

        const double leapDay = EncodeDate(2024, 2, 29);
        QTest::addRow("en_US date only") << "en_US"
                                         << "2/29/2024" << true << leapDay;
        QTest::addRow("de_DE date only") << "de_DE"
                                         << "29.02.2024" << true << leapDay;
        QTest::addRow("en_GB date only") << "en_GB"
                                         << "29/02/2024" << true << leapDay;
        QTest::addRow("de_DE date and time")
            << "de_DE"
            << "29.02.2024 06:07:08" << true << EncodeDateTime(2024, 2, 29, 6, 7, 8);
        QTest::addRow("en_US evening")
            << "en_US"
            << "2/29/2024 9:15:00 PM" << true << EncodeDateTime(2024, 2, 29, 21, 15);
        QTest::addRow("en_US no such day") << "en_US"
                                           << "2/30/2024" << false << 0.0;
        QTest::addRow("de_DE no such day") << "de_DE"
                                           << "29.02.2023" << false << 0.0;
        QTest::addRow("de_DE no such hour") << "de_DE"
                                            << "29.02.2024 25:00:00" << false << 0.0;
        // Text in the form of another locale is refused; the order of the fields is not guessed.
        QTest::addRow("de_DE text of another locale") << "de_DE"
                                                      << "2/29/2024" << false << 0.0;
        QTest::addRow("en_US word") << "en_US"
                                    << "tomorrow" << false << 0.0;
        QTest::addRow("en_US empty") << "en_US"
                                     << "" << false << 0.0;
    }

    void textToDateTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        UseLocale(locale);

        // -7 is a marker: on failure TextToDateTime must leave the output as it was.
        TDateTime read = -7;
        QCOMPARE(TextToDateTime(text, read), ok);
        if (ok) {
            QCOMPARE(read, value);
        } else {
            QCOMPARE(read, -7.0); // untouched
        }
    }

    // ---- decimal numbers --------------------------------------------------------------------

    void strToFloatAny_data()
    {
        // Both "." and "," are accepted as the decimal point whatever the locale, but only a
        // single separator with no digit grouping. Hexadecimal, infinities, NaN and values that
        // overflow a double are refused.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");

        const struct
        {
            const char* text;
            bool ok;
            double value;
        } cases[] = {
            {"45000.5", true, 45000.5},
            {"45000,5", true, 45000.5},
            {" 1.5 ", true, 1.5},
            {"\t1,5\t", true, 1.5},
            {"-2.25", true, -2.25},
            {"-2,25", true, -2.25},
            {"+3.5", true, 3.5},
            {"0", true, 0},
            {"45351", true, 45351},
            {"1E-6", true, 1e-6},
            {"1e-6", true, 1e-6},
            {"1.5E-7", true, 1.5e-7},
            {"1,5E-7", true, 1.5e-7},
            {"2.5E+3", true, 2500},
            {".5", true, 0.5},
            {"0.37500650462963", true, 0.37500650462963},
            {"46000\u066B5", true, 46000.5}, // as an Arabic locale once wrote it
            {"", false, 0},
            {"   ", false, 0},
            {"garbage", false, 0},
            {"12abc", false, 0},
            {"1.2.3", false, 0},
            {"1,2,3", false, 0},
            {"1,2.3", false, 0},
            {"1,000.5", false, 0},
            {"1 000", false, 0},
            {"+-1", false, 0},
            {"--1", false, 0},
            {"0x10", false, 0},
            {"1E", false, 0},
            {"inf", false, 0},
            {"-inf", false, 0},
            {"infinity", false, 0},
            {"nan", false, 0},
            {"NAN", false, 0},
            {"1e400", false, 0},
        };
        // Each case is run under both locales with the same expectation, so acceptance does not
        // depend on the locale's own separator.
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const auto& c : cases) {
                QTest::addRow("%s \"%s\"", locale, c.text)
                    << QString::fromLatin1(locale) << QString::fromUtf8(c.text) << c.ok
                    << c.value;
            }
        }
    }

    void strToFloatAny()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        UseLocale(locale);

        double result = -7;
        // The Try form reports failure by returning false; the other form throws
        // std::invalid_argument for the same text.
        QCOMPARE(TryStrToFloatAny(text, result), ok);
        if (ok) {
            QCOMPARE(result, value);
            QCOMPARE(StrToFloatAny(text), value);
        } else {
            QCOMPARE(result, -7.0); // untouched
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, StrToFloatAny(text));
        }
    }

    // The expected text has at most 15 significant digits, no digit grouping, and a fixed form
    // down to 0.00001. Below that it uses an exponent with a capital E and no padded exponent
    // digits.
    void floatToIniText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected"); // with "." standing for the locale's separator

        const struct
        {
            const char* name;
            double value;
            const char* text;
        } cases[] = {
            {"zero", 0.0, "0"},
            {"half", 0.5, "0.5"},
            {"one third", 1.0 / 3, "0.333333333333333"},
            {"two thirds, rounded", 2.0 / 3, "0.666666666666667"},
            {"whole day", 45351.0, "45351"},
            {"date and time", 45351.75, "45351.75"},
            {"date and seconds", EncodeDateTime(2024, 2, 29, 13, 5, 9), "45351.5452430556"},
            {"fifteen significant digits", 45678.123456789012345, "45678.123456789"},
            {"time of day with milliseconds", EncodeTime(9, 0, 0, 562), "0.37500650462963"},
            {"last day", 2958465.99998843, "2958465.99998843"},
            {"no digit grouping", 1234567.25, "1234567.25"},
            {"fifteen-digit integer", 123456789012345.0, "123456789012345"},
            {"negative", -2.25, "-2.25"},
            {"before day zero", -1.25, "-1.25"},
            {"0.00001 in fixed form", 0.00001, "0.00001"},
            {"0.0000123 in fixed form", 0.0000123, "0.0000123"},
            {"just below 0.00001", 0.000009999, "9.999E-6"},
            {"one millionth", 1e-6, "1E-6"},
            {"1.5E-7", 1.5e-7, "1.5E-7"},
            {"negative millionth", -1e-6, "-1E-6"},
            {"one millisecond of a day", 1.0 / 86400000, "1.15740740740741E-8"},
        };
        // The expected text is built once per locale, with its dots turned into that locale's
        // decimal point.
        for (const char* locale : {"en_US", "de_DE"}) {
            for (const auto& c : cases) {
                QTest::addRow("%s %s", locale, c.name)
                    << QString::fromLatin1(locale) << c.value
                    << InLocale(QString::fromLatin1(c.text), QString::fromLatin1(locale));
            }
        }
    }

    void floatToIniText()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        UseLocale(locale);
        // FloatToIniText writes with the decimal point of the current default locale.
        QCOMPARE(FloatToIniText(value), expected);
    }

    // Written under one locale, read under any: the value survives to 15 significant digits.
    void numbersReadBackUnderAnyLocale_data()
    {
        QTest::addColumn<QString>("writeLocale");
        QTest::addColumn<QString>("readLocale");
        // Arabic locales have a decimal separator of their own script (U+066B).
        for (const char* w : {"en_US", "de_DE", "ar_EG"}) {
            for (const char* r : {"en_US", "de_DE", "ar_EG"}) {
                QTest::addRow("written %s, read %s", w, r)
                    << QString::fromLatin1(w) << QString::fromLatin1(r);
            }
        }
    }

    void numbersReadBackUnderAnyLocale()
    {
        QFETCH(QString, writeLocale);
        QFETCH(QString, readLocale);
        // The fixed seed makes every run draw the same numbers.
        QRandomGenerator random(1440);
        for (int i = 0; i < 3000; ++i) {
            // Values from [0, 100000) cover the range of dates in the value.
            double value = random.bounded(100000.0);
            if (i % 10 == 0) {
                // ldexp scales the draw by 2 to the power of minus 0..39, reaching values far
                // below 0.00001, so the exponent form is exercised too.
                value = std::ldexp(random.bounded(1.0), -random.bounded(40)); // tiny values too
            }
            // The text is written under one locale and read under another.
            UseLocale(writeLocale);
            const QString text = FloatToIniText(value);
            UseLocale(readLocale);
            double read = 0;
            QVERIFY2(TryStrToFloatAny(text, read), qPrintable(text));
            // Fifteen significant digits leave a relative error of at most about 5e-15 (half a
            // unit in the fifteenth digit when the leading digit is 1); 6e-15 adds a little slack.
            QVERIFY2(std::fabs(read - value) <= std::fabs(value) * 6e-15,
                     qPrintable(QStringLiteral("%1 -> %2 -> %3")
                                    .arg(value, 0, 'g', 17)
                                    .arg(text)
                                    .arg(read, 0, 'g', 17)));
            UseLocale(writeLocale);
            // Writing the value read back under the writing locale must give the same text, so a
            // second round trip changes nothing.
            QCOMPARE(FloatToIniText(read), text);
        }
    }
};

// QTEST_GUILESS_MAIN creates a main function with a QCoreApplication and runs every private slot
// of TestDateTimeText.
QTEST_GUILESS_MAIN(TestDateTimeText)

#include "test_datetimetext.moc"
