// The date-time value (days since 1899-12-30) and the program's clock.
#include "common/DateTime.h"
#include "common/LocalInstant.h"
#include "common/Now.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimeZone>

#include <limits>
#include <stdexcept>

using namespace qv;

class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls cleanup after every test function, including one that stops early on a failed
    // check, so a clock pinned by one test can never carry over into the next.
    void cleanup() { TestClock::Release(); }

    // The expected values count whole days from day zero, 1899-12-30 at 00:00, plus the time of
    // day as a fraction of 24 hours.
    void encodeAndDecode_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("value");

        QTest::addRow("day zero") << QDate(1899, 12, 30) << QTime(0, 0) << 0.0;
        QTest::addRow("day one") << QDate(1899, 12, 31) << QTime(0, 0) << 1.0;
        QTest::addRow("noon of day zero") << QDate(1899, 12, 30) << QTime(12, 0) << 0.5;
        // Two days after day zero: 30 December is 0, 31 December is 1 and 1 January is 2.
        QTest::addRow("1900-01-01") << QDate(1900, 1, 1) << QTime(0, 0) << 2.0;
        // 1900 is not a leap year, so 1 March is 2 + 31 (January) + 28 (February) = 61; a calendar
        // with 29 February 1900 would give 62.
        QTest::addRow("1900-03-01, after no 29 February")
            << QDate(1900, 3, 1) << QTime(0, 0) << 61.0;
        // 06:00 is a quarter of a day, so 36526 whole days + 0.25.
        QTest::addRow("2000-01-01 06:00") << QDate(2000, 1, 1) << QTime(6, 0) << 36526.25;
        QTest::addRow("leap day 2024") << QDate(2024, 2, 29) << QTime(0, 0) << 45351.0;
        QTest::addRow("leap day 2024 18:00") << QDate(2024, 2, 29) << QTime(18, 0) << 45351.75;
        // A day has 24 × 60 = 1440 minutes, so one minute is 1/1440.
        QTest::addRow("one minute") << QDate(1899, 12, 30) << QTime(0, 1) << 1.0 / 1440;
        QTest::addRow("last day") << QDate(9999, 12, 31) << QTime(0, 0) << 2958465.0;
        // The fraction is milliseconds over 86,400,000 per day, and the last millisecond of a day
        // is number 86,399,999.
        QTest::addRow("last millisecond")
            << QDate(9999, 12, 31) << QTime(23, 59, 59, 999) << 2958465.0 + 86399999.0 / 86400000;
        QTest::addRow("first day") << QDate(1, 1, 1) << QTime(0, 0) << -693593.0;
        // Before day zero the date counts backwards but the time of day still forwards.
        QTest::addRow("1899-12-29 06:00") << QDate(1899, 12, 29) << QTime(6, 0) << -1.25;
        // The value is the negated sum of the day count and the time fraction: day -1 plus 18:00
        // (0.75) gives -1.75, not -0.25.
        QTest::addRow("1899-12-29 18:00") << QDate(1899, 12, 29) << QTime(18, 0) << -1.75;
        // 13:14:15.678 is 47,655,678 ms, and it is subtracted from -36357 by the same rule as
        // above.
        QTest::addRow("1800-06-15 13:14:15.678")
            << QDate(1800, 6, 15) << QTime(13, 14, 15, 678)
            << -36357.0 - (13 * 3600000.0 + 14 * 60000.0 + 15678.0) / 86400000.0;
    }

    // Each row is checked in both directions: encoding must give exactly the listed value, and
    // every decoder and accessor must give back the listed parts.
    void encodeAndDecode()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(double, value);

        const TDateTime encoded = EncodeDateTime(date.year(), date.month(), date.day(), time.hour(),
                                                 time.minute(), time.second(), time.msec());
        QCOMPARE(encoded, value);
        // std::trunc rounds toward zero, so the date part of -1.25 is -1, which matches the
        // backward count of dates before day zero.
        QCOMPARE(EncodeDate(date.year(), date.month(), date.day()), std::trunc(value));

        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDate(value, y, mo, d);
        DecodeTime(value, h, mi, s, ms);
        QCOMPARE(QDate(y, mo, d), date);
        QCOMPARE(QTime(h, mi, s, ms), time);
        QCOMPARE(YearOf(value), date.year());
        QCOMPARE(MonthOf(value), date.month());
        QCOMPARE(DayOf(value), date.day());
        QCOMPARE(HourOf(value), time.hour());
        QCOMPARE(MinuteOf(value), time.minute());
        QCOMPARE(ToQDate(value), date);
        QCOMPARE(FromQDate(date), std::trunc(value));
        QCOMPARE(DateOf(value), std::trunc(value));
    }

    // Each row puts at least one part out of its range, either in the date or in the time; the
    // other parts are valid.
    void impossibleValuesAreRefused_data()
    {
        QTest::addColumn<QList<int>>("parts"); // year, month, day, hour, minute, second, msec

        QTest::addRow("29 February of a common year") << QList<int>{2023, 2, 29, 0, 0, 0, 0};
        QTest::addRow("29 February 1900") << QList<int>{1900, 2, 29, 0, 0, 0, 0};
        QTest::addRow("31 April") << QList<int>{2024, 4, 31, 0, 0, 0, 0};
        QTest::addRow("month 13") << QList<int>{2024, 13, 1, 0, 0, 0, 0};
        QTest::addRow("month 0") << QList<int>{2024, 0, 1, 0, 0, 0, 0};
        QTest::addRow("day 0") << QList<int>{2024, 1, 0, 0, 0, 0, 0};
        QTest::addRow("year 0") << QList<int>{0, 1, 1, 0, 0, 0, 0};
        QTest::addRow("year 10000") << QList<int>{10000, 1, 1, 0, 0, 0, 0};
        QTest::addRow("hour 24") << QList<int>{2024, 1, 1, 24, 0, 0, 0};
        QTest::addRow("minute 60") << QList<int>{2024, 1, 1, 0, 60, 0, 0};
        QTest::addRow("second 60") << QList<int>{2024, 1, 1, 0, 0, 60, 0};
        QTest::addRow("millisecond 1000") << QList<int>{2024, 1, 1, 0, 0, 0, 1000};
        QTest::addRow("negative hour") << QList<int>{2024, 1, 1, -1, 0, 0, 0};
    }

    void impossibleValuesAreRefused()
    {
        QFETCH(QList<int>, parts);
        // The outputs start non-zero, but only the returned flags are checked below.
        TDateTime date = 7;
        TDateTime time = 7;
        const bool dateOk = TryEncodeDate(parts[0], parts[1], parts[2], date);
        const bool timeOk = TryEncodeTime(parts[3], parts[4], parts[5], parts[6], time);
        // The rows don't say whether the date or the time is the broken part, so the test only
        // requires that the two attempts do not both succeed.
        QVERIFY(!(dateOk && timeOk));
        // IsValidDate must agree with TryEncodeDate for the same three parts, including the
        // leap-year rows.
        QCOMPARE(IsValidDate(parts[0], parts[1], parts[2]), dateOk);
        // The combined encoder reports any bad part by throwing std::invalid_argument instead of
        // returning a flag.
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            EncodeDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]));
    }

    void daysInMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::addRow("January") << 2023 << 1 << 31;
        QTest::addRow("February 2023") << 2023 << 2 << 28;
        QTest::addRow("February 2024") << 2024 << 2 << 29;
        // 1900 is divisible by 100 but not by 400, so it has 28 days in February; 2000 is
        // divisible by 400, so it has 29.
        QTest::addRow("February 1900") << 1900 << 2 << 28;
        QTest::addRow("February 2000") << 2000 << 2 << 29;
        QTest::addRow("April") << 2024 << 4 << 30;
        QTest::addRow("December") << 2024 << 12 << 31;
        // A month outside 1..12 yields 0 days instead of throwing.
        QTest::addRow("no month 13") << 2024 << 13 << 0;
    }

    void daysInMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DaysInMonth(year, month), days);
        QCOMPARE(IsLeapYear(year), QDate::isLeapYear(year));
    }

    void dayOfWeek_data()
    {
        QTest::addColumn<QDate>("date");
        // Unlike QDate, the numbering runs from Sunday = 1 to Saturday = 7.
        QTest::addColumn<int>("weekday"); // 1 = Sunday

        QTest::addRow("day zero was a Saturday") << QDate(1899, 12, 30) << 7;
        QTest::addRow("day one was a Sunday") << QDate(1899, 12, 31) << 1;
        QTest::addRow("1899-12-25, a Monday") << QDate(1899, 12, 25) << 2;
        QTest::addRow("2024-02-29, a Thursday") << QDate(2024, 2, 29) << 5;
        QTest::addRow("2024-03-31, a Sunday") << QDate(2024, 3, 31) << 1;
        QTest::addRow("0001-01-01, a Monday") << QDate(1, 1, 1) << 2;
        QTest::addRow("9999-12-31, a Friday") << QDate(9999, 12, 31) << 6;
    }

    void dayOfWeek()
    {
        QFETCH(QDate, date);
        QFETCH(int, weekday);
        QCOMPARE(DayOfWeek(FromQDate(date)), weekday);
        // A time late in the day must not move the weekday, so 23:59:59 still counts as the same
        // date.
        QCOMPARE(DayOfWeek(EncodeDateTime(date.year(), date.month(), date.day(), 23, 59, 59)),
                 weekday);
    }

    void dayOfWeekAgreesWithQDate()
    {
        QRandomGenerator random(1899);
        for (int i = 0; i < 2000; ++i) {
            // bounded(int, int) excludes its upper bound, so 2958465, the last day, is the highest
            // whole part; adding a fraction in [0, 1) also draws times of day.
            const double value = random.bounded(-693593, 2958466) + random.bounded(1.0);
            const QDate date = ToQDate(value);
            // QDate numbers Monday = 1 through Sunday = 7; Sunday (7) maps to 1, and every other
            // day shifts up by one, so Thursday 4 becomes 5.
            const int expected = date.dayOfWeek() == 7 ? 1 : date.dayOfWeek() + 1;
            QCOMPARE(DayOfWeek(value), expected);
        }
    }

    void dateAndTimeParts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("date");
        QTest::addColumn<double>("time");

        QTest::addRow("afternoon") << 45351.75 << 45351.0 << 0.75;
        QTest::addRow("midnight") << 45351.0 << 45351.0 << 0.0;
        // TimeOf does not round to the millisecond, so the fraction stays as given and the date
        // part stays 0.
        QTest::addRow("just before midnight, not rounded up")
            << 0.99999999999 << 0.0 << 0.99999999999;
        // Before day zero the time part is the positive fraction: -1.25 splits into date -1 and
        // time 0.25 (06:00).
        QTest::addRow("before day zero") << -1.25 << -1.0 << 0.25;
    }

    void dateAndTimeParts()
    {
        QFETCH(double, value);
        QFETCH(double, date);
        QFETCH(double, time);
        QCOMPARE(DateOf(value), date);
        QCOMPARE(TimeOf(value), time);
    }

    // Decoding rounds to the millisecond first, so a value a hair before midnight is midnight
    // of the next day, never 23:59:59.999 of the same day.
    void decodingRoundsToTheMillisecond_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QDateTime>("expected");

        // 1e-11 of a day is 0.000864 ms, so rounding to the millisecond gives 86,400,000 ms, which
        // is 00:00 of the next day.
        QTest::addRow("0.99999999999")
            << 0.99999999999 << QDateTime(QDate(1899, 12, 31), QTime(0, 0));
        QTest::addRow("45351.9999999999")
            << 45351.9999999999 << QDateTime(QDate(2024, 3, 1), QTime(0, 0));
        // One third of a millisecond rounds down to 12:00:00.000; two thirds round up to
        // 12:00:00.001.
        QTest::addRow("a third of a millisecond past noon")
            << 45351.5 + 1.0 / 3 / 86400000 << QDateTime(QDate(2024, 2, 29), QTime(12, 0));
        QTest::addRow("two thirds of a millisecond past noon")
            << 45351.5 + 2.0 / 3 / 86400000 << QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0, 1));
        // 0.375 × 24 = 9 hours exactly.
        QTest::addRow("nine o'clock from its decimal text")
            << 0.375 << QDateTime(QDate(1899, 12, 30), QTime(9, 0));
    }

    void decodingRoundsToTheMillisecond()
    {
        QFETCH(double, value);
        QFETCH(QDateTime, expected);
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDate(value, y, mo, d);
        DecodeTime(value, h, mi, s, ms);
        QCOMPARE(QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms)), expected);
        // ToQDateTime must apply the same millisecond rounding as DecodeDate and DecodeTime.
        QCOMPARE(ToQDateTime(value), expected);
    }

    void qtConversionsRoundTripToTheMillisecond_data()
    {
        QTest::addColumn<QDateTime>("dateTime");

        QTest::addRow("winter") << QDateTime(QDate(2024, 1, 15), QTime(7, 30, 5, 123));
        QTest::addRow("summer") << QDateTime(QDate(2024, 7, 15), QTime(23, 59, 59, 999));
        QTest::addRow("leap day midnight") << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        // In Berlin the clocks jump from 02:00 to 03:00 on 2024-03-31; these two rows lie just on
        // either side of the skipped hour, so both exist as local times.
        QTest::addRow("hour before the clocks go forward")
            << QDateTime(QDate(2024, 3, 31), QTime(1, 59, 59, 999));
        QTest::addRow("hour after the clocks go forward")
            << QDateTime(QDate(2024, 3, 31), QTime(3, 0, 0, 1));
        QTest::addRow("last day") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
        QTest::addRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 1));
        QTest::addRow("before day zero") << QDateTime(QDate(1899, 12, 29), QTime(6, 0, 0, 7));
    }

    // The encoded value holds the local wall-clock parts, so decoding must give back the same date
    // and time, down to the millisecond.
    void qtConversionsRoundTripToTheMillisecond()
    {
        QFETCH(QDateTime, dateTime);
        const TDateTime value = FromQDateTime(dateTime);
        int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
        DecodeDate(value, y, mo, d);
        DecodeTime(value, h, mi, s, ms);
        QCOMPARE(QDate(y, mo, d), dateTime.date());
        QCOMPARE(QTime(h, mi, s, ms), dateTime.time());
        QCOMPARE(ToQDateTime(value), dateTime);
    }

    // UTC inputs are converted to local time before encoding: 22:30 UTC in January (+1) becomes
    // 23:30, and in July (+2) becomes 00:30 of the next day.
    void fromQDateTimeUsesLocalTime()
    {
        // The tests run in Europe/Berlin: UTC+1 in winter, UTC+2 in summer.
        const QDateTime winter(QDate(2024, 1, 15), QTime(22, 30), Qt::UTC);
        QCOMPARE(FromQDateTime(winter), EncodeDateTime(2024, 1, 15, 23, 30));
        const QDateTime summer(QDate(2024, 7, 15), QTime(22, 30), Qt::UTC);
        QCOMPARE(FromQDateTime(summer), EncodeDateTime(2024, 7, 16, 0, 30));
    }

    void randomValuesRoundTrip()
    {
        QRandomGenerator random(45351);
        for (int i = 0; i < 2000; ++i) {
            // Whole milliseconds between 1950 and 2100.
            const qint64 msecs =
                random.bounded(Q_INT64_C(18263) * 86400000, Q_INT64_C(73051) * 86400000);
            const TDateTime value = msecs / 86400000.0;
            const QDateTime dt = ToQDateTime(value);
            // A local time that does not exist gives an invalid QDateTime, and such draws are
            // skipped instead of being compared.
            if (!dt.isValid()) {
                continue; // a wall-clock time skipped when the clocks went forward
            }
            // Comparing whole milliseconds through llround absorbs the floating-point error of
            // dividing and multiplying by 86,400,000.
            QCOMPARE(qint64(std::llround(FromQDateTime(dt) * 86400000.0)), msecs);
        }
    }

    // ---- the program's clock ----------------------------------------------------------------

    void nowAgreesWithTheToolkit()
    {
        // Taken in between two readings of the toolkit's local time.
        const TDateTime before = FromQDateTime(QDateTime::currentDateTime());
        const TDateTime now = Now();
        const TDateTime after = FromQDateTime(QDateTime::currentDateTime());
        QVERIFY2(before <= now && now <= after, qPrintable(QStringLiteral("%1 %2 %3")
                                                               .arg(before, 0, 'f', 9)
                                                               .arg(now, 0, 'f', 9)
                                                               .arg(after, 0, 'f', 9)));
        const qint64 ms = CurrentMSecsSinceEpoch();
        // The epoch milliseconds need only agree within one second, because the two reads happen
        // at different moments.
        QVERIFY(qAbs(ms - QDateTime::currentMSecsSinceEpoch()) < 1000);
    }

    void pinnedClock()
    {
        // With no time spec given, the instant is in local time.
        const QDateTime instant(QDate(2024, 2, 29), QTime(8, 30));
        TestClock::Pin(instant);
        QVERIFY(TestClock::IsPinned());
        QCOMPARE(CurrentDateTime(), instant);
        QCOMPARE(Now(), EncodeDateTime(2024, 2, 29, 8, 30));

        // Advance takes milliseconds: 90,000 ms is 1 minute 30 seconds, so 08:30 becomes 08:31:30.
        TestClock::Advance(90 * 1000);
        QCOMPARE(Now(), EncodeDateTime(2024, 2, 29, 8, 31, 30));
        // Sixteen hours past 08:31:30 on 29 February crosses midnight into 1 March at 00:31:30.
        TestClock::Advance(16 * 3600 * 1000);
        QCOMPARE(Now(), EncodeDateTime(2024, 3, 1, 0, 31, 30));
        // A negative step moves the pinned clock back: 31 minutes and 30 seconds return it to
        // 00:00.
        TestClock::Advance(-31 * 60 * 1000 - 30 * 1000);
        QCOMPARE(Now(), EncodeDateTime(2024, 3, 1, 0, 0));

        // Pinning again replaces the earlier instant; 12:00 UTC in July is 14:00 in Berlin (+2).
        TestClock::Pin(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC));
        QCOMPARE(Now(), EncodeDateTime(2024, 7, 1, 14, 0)); // local time

        TestClock::Release();
        QVERIFY(!TestClock::IsPinned());
        const TDateTime system = FromQDateTime(QDateTime::currentDateTime());
        // After the clock is released, Now follows the system clock again, within one minute of
        // slack.
        QVERIFY2(std::fabs(Now() - system) < 60 * kOneSecond, "Now() does not follow the clock");
    }

    void advancingAnUnpinnedClockPinsIt()
    {
        const TDateTime before = FromQDateTime(QDateTime::currentDateTime());
        // One day is 86,400,000 ms, so the pinned value should be the current time + 1.0.
        TestClock::Advance(24 * 3600 * 1000);
        QVERIFY(TestClock::IsPinned());
        const TDateTime pinned = Now();
        // The ±60 s window around before + 1 allows for the time that passes between the first
        // read and the Advance call.
        QVERIFY(pinned > before + 1 - 60 * kOneSecond && pinned < before + 1 + 60 * kOneSecond);
        // Once pinned, the clock does not move on its own, so a second read gives exactly the same
        // value.
        QCOMPARE(Now(), pinned); // it no longer moves by itself
    }

    // In Europe/Berlin: wall times as the alarm list on the bus writes them, with the offset in
    // force when they come.
    void localIsoText_data()
    {
        QTest::addColumn<double>("wall");
        QTest::addColumn<qint64>("plusMs"); // added to the wall time's instant
        QTest::addColumn<QString>("text");
        QTest::addRow("winter") << EncodeDateTime(2026, 12, 14, 8, 0) << qint64(0)
                                << "2026-12-14T08:00:00+01:00";
        QTest::addRow("summer") << EncodeDateTime(2026, 7, 1, 23, 59, 59) << qint64(0)
                                << "2026-07-01T23:59:59+02:00";
        // 02:30 on the spring change day does not exist; it comes an hour later, at 03:30 in
        // summer time.
        QTest::addRow("skipped by the spring change: when it comes")
            << EncodeDateTime(2026, 3, 29, 2, 30) << qint64(0) << "2026-03-29T03:30:00+02:00";
        QTest::addRow("repeated autumn hour, first pass")
            << EncodeDateTime(2026, 10, 25, 2, 30) << qint64(0) << "2026-10-25T02:30:00+02:00";
        // The wall time 02:30 happens twice on the autumn change day; adding 3,600,000 ms to the
        // first instant (+02:00) reaches the second pass (+01:00).
        QTest::addRow("repeated autumn hour, second pass")
            << EncodeDateTime(2026, 10, 25, 2, 30) << qint64(3600000)
            << "2026-10-25T02:30:00+01:00";
        // NaN and values past the last day give empty text.
        QTest::addRow("never") << std::numeric_limits<double>::quiet_NaN() << qint64(0) << "";
        QTest::addRow("past the last day") << 3e6 << qint64(0) << "";
    }

    void localIsoText()
    {
        QFETCH(double, wall);
        QFETCH(qint64, plusMs);
        QFETCH(QString, text);
        const Instant instant = InstantOf(wall);
        // The offset is added only to instants below kNeverInstant, so that value is passed on
        // unchanged.
        QCOMPARE(LocalIsoText(instant < kNeverInstant ? instant + plusMs : instant), text);
    }
};

// QTEST_GUILESS_MAIN creates a main function with a QCoreApplication and runs every private slot
// of TestDateTime.
QTEST_GUILESS_MAIN(TestDateTime)

#include "test_datetime.moc"
