// Alarms across daylight-saving changes, in real zones, through the real store and check with
// time running as the event loop would run it: each alarm rings at the instant its wall time
// stands for, never as missed, never twice, and the timer never spins.
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/LocalInstant.h"
#include "common/Now.h"
#include "control/AlarmFields.h"
#include "support/AlarmTimeline.h"
#include "support/TestSupport.h"

#include <QTest>

#include <optional>

using namespace qv;
using qv::test::AlarmTimeline;
using qv::test::PinnedClock;
using qv::test::TempConfigHome;
using qv::test::TimeZone;

namespace {

QDateTime Utc(const QString& iso)
{
    QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    at.setTimeSpec(Qt::UTC);
    return at;
}

TDateTime Wall(const QString& iso)
{
    const QDateTime at = QDateTime::fromString(iso, Qt::ISODate);
    return FromQDate(at.date()) + at.time().msecsSinceStartOfDay() / kMsPerDay;
}

TAlRecord Alarm(const QString& type, TDateTime due, int minutes)
{
    TAlRecord r;
    r.Type = type;
    r.DateTime = due;
    r.Enabled = true;
    r.Weeks = QStringLiteral("1111111");
    r.Week = DayOfWeek(due);
    r.DayOfMonth = DayOf(due);
    r.Day = DayOf(due);
    r.Month = MonthOf(due);
    r.Min = minutes;
    r.MessageEn = true;
    if (type == QLatin1String("Reminder")) {
        // A retired one-off alarm with a reminder pending.
        r.Type = QStringLiteral("Once");
        r.Enabled = false;
        r.DateTime = due - 1;
        r.RDateTime = due;
    }
    return r;
}

} // namespace

class DaylightSavingTest : public QObject
{
    Q_OBJECT

private slots:
    void ringsAtItsInstant_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("due"); // wall time as stored
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("start"); // UTC
        QTest::addColumn<int>("windowMinutes");
        QTest::addColumn<QStringList>("rings"); // UTC

        // Europe/Berlin: 2027-03-28 02:00 CET -> 03:00 CEST (01:00Z);
        // 2027-10-31 03:00 CEST -> 02:00 CET (01:00Z).
        QTest::addRow("Berlin spring: Hourly :00 across the gap")
            << QByteArray("Europe/Berlin") << "Hourly"
            << "2027-03-28T01:00" << 0 << "2027-03-27T23:30:00" << 180
            << QStringList{"2027-03-28T00:00:00", "2027-03-28T01:00:00", "2027-03-28T02:00:00"};
        QTest::addRow("Berlin spring: Daily 02:30 rings at 03:30 CEST")
            << QByteArray("Europe/Berlin") << "Daily"
            << "2027-03-28T02:30" << 0 << "2027-03-28T00:00:00" << 180
            << QStringList{"2027-03-28T01:30:00"};
        QTest::addRow("Berlin spring: Daily 02:30, program started at 03:10 CEST")
            << QByteArray("Europe/Berlin") << "Daily"
            << "2027-03-28T02:30" << 0 << "2027-03-28T01:10:00" << 60
            << QStringList{"2027-03-28T01:30:00"};
        QTest::addRow("Berlin spring: Regular 15 min counts real minutes")
            << QByteArray("Europe/Berlin") << "Regular"
            << "2027-03-28T01:50" << 15 << "2027-03-28T00:40:00" << 41
            << QStringList{"2027-03-28T00:50:00", "2027-03-28T01:05:00", "2027-03-28T01:20:00"};
        QTest::addRow("Berlin spring: reminder for 02:40")
            << QByteArray("Europe/Berlin") << "Reminder"
            << "2027-03-28T02:40" << 0 << "2027-03-28T00:30:00" << 120
            << QStringList{"2027-03-28T01:40:00"};
        QTest::addRow("Berlin autumn: Daily 02:30 rings once, at the first 02:30")
            << QByteArray("Europe/Berlin") << "Daily"
            << "2027-10-31T02:30" << 0 << "2027-10-30T23:00:00" << 240
            << QStringList{"2027-10-31T00:30:00"};
        // The repeated hour's wall times name its first pass only: the hourly alarm rings at
        // 02:30 CEST, then at 03:30 CET.
        QTest::addRow("Berlin autumn: Hourly :30")
            << QByteArray("Europe/Berlin") << "Hourly"
            << "2027-10-31T01:30" << 30 << "2027-10-30T23:00:00" << 240
            << QStringList{"2027-10-30T23:30:00", "2027-10-31T00:30:00", "2027-10-31T02:30:00"};
        // The interval counts real minutes through both passes of the repeated hour.
        QTest::addRow("Berlin autumn: Regular 15 min through the repeated hour")
            << QByteArray("Europe/Berlin") << "Regular"
            << "2027-10-31T02:45" << 15 << "2027-10-31T00:40:00" << 81
            << QStringList{"2027-10-31T00:45:00", "2027-10-31T01:00:00", "2027-10-31T01:15:00",
                           "2027-10-31T01:30:00", "2027-10-31T01:45:00", "2027-10-31T02:00:00"};
        QTest::addRow("Berlin autumn: reminder in the repeated hour rings once")
            << QByteArray("Europe/Berlin") << "Reminder"
            << "2027-10-31T02:20" << 0 << "2027-10-30T23:00:00" << 240
            << QStringList{"2027-10-31T00:20:00"};

        // Australia/Sydney: 2027-10-03 02:00 AEST -> 03:00 AEDT (16:00Z the day before);
        // 2027-04-04 03:00 AEDT -> 02:00 AEST (16:00Z the day before).
        QTest::addRow("Sydney spring: Daily 02:30 rings at 03:30 AEDT")
            << QByteArray("Australia/Sydney") << "Daily"
            << "2027-10-03T02:30" << 0 << "2027-10-02T15:00:00" << 180
            << QStringList{"2027-10-02T16:30:00"};
        QTest::addRow("Sydney autumn: Daily 02:30 rings once")
            << QByteArray("Australia/Sydney") << "Daily"
            << "2027-04-04T02:30" << 0 << "2027-04-03T15:00:00" << 180
            << QStringList{"2027-04-03T15:30:00"};
        QTest::addRow("Sydney autumn: Hourly :00 in the repeated hour")
            << QByteArray("Australia/Sydney") << "Hourly"
            << "2027-04-04T02:00" << 0 << "2027-04-03T14:30:00" << 180
            << QStringList{"2027-04-03T15:00:00", "2027-04-03T17:00:00"};

        // Australia/Lord_Howe shifts by half an hour: 2027-10-03 02:00 -> 02:30 (15:30Z the day
        // before); 2027-04-04 02:00 -> 01:30 (15:00Z the day before).
        QTest::addRow("Lord Howe spring: Hourly :15 across the half-hour gap")
            << QByteArray("Australia/Lord_Howe") << "Hourly"
            << "2027-10-03T01:15" << 15 << "2027-10-02T14:30:00" << 180
            << QStringList{"2027-10-02T14:45:00", "2027-10-02T15:45:00", "2027-10-02T16:15:00",
                           "2027-10-02T17:15:00"};
        QTest::addRow("Lord Howe spring: Daily 02:15 rings at 02:45")
            << QByteArray("Australia/Lord_Howe") << "Daily"
            << "2027-10-03T02:15" << 0 << "2027-10-02T14:30:00" << 120
            << QStringList{"2027-10-02T15:45:00"};
        QTest::addRow("Lord Howe autumn: Daily 01:45 rings once")
            << QByteArray("Australia/Lord_Howe") << "Daily"
            << "2027-04-04T01:45" << 0 << "2027-04-03T14:00:00" << 120
            << QStringList{"2027-04-03T14:45:00"};
        QTest::addRow("Lord Howe autumn: Regular 20 min")
            << QByteArray("Australia/Lord_Howe") << "Regular"
            << "2027-04-04T01:50" << 20 << "2027-04-03T14:40:00" << 60
            << QStringList{"2027-04-03T14:50:00", "2027-04-03T15:10:00", "2027-04-03T15:30:00"};

        // Pacific/Apia skipped Friday 2011-12-30 (from 23:59:59 on the 29th, -10:00, to the
        // 31st, +14:00). A weekly Friday alarm is due on the day that never was; it rings one
        // gap-length later, on Saturday morning, as that Friday's alarm.
        QTest::addRow("Apia: a weekly alarm on the day the zone skipped")
            << QByteArray("Pacific/Apia") << "Weekly"
            << "2011-12-30T08:00" << 0 << "2011-12-29T17:00:00" << 2 * 24 * 60
            << QStringList{"2011-12-30T18:00:00"};
    }

    void ringsAtItsInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, type);
        QFETCH(QString, due);
        QFETCH(int, minutes);
        QFETCH(QString, start);
        QFETCH(int, windowMinutes);
        QFETCH(QStringList, rings);

        TimeZone inZone(zone);
        TempConfigHome home;
        const QDateTime startAt = Utc(start);
        PinnedClock clock(startAt);
        IniFile file(DataFolder() + QLatin1String(kAlarmFileName));
        TAlarms store(&file);
        AlarmTimeline timeline(store);
        TAlRecord alarm = Alarm(type, Wall(due), minutes);
        store.AddAlarm(alarm);
        if (alarm.RDateTime != 0) {
            // Reminders are written on their own, as the notification window writes them.
            file.WriteString(TAlarms::SectionName(alarm.id), QStringLiteral("RDateTime"),
                             FloatToIniText(alarm.RDateTime));
            store.RefreshList();
        }

        timeline.RunUntil(startAt.toMSecsSinceEpoch() + windowMinutes * 60 * 1000LL);

        QVERIFY(!timeline.ranOut);
        QVERIFY2(timeline.longestZeroRun <= 1, "the timer was re-armed at 0 ms in a loop");
        QStringList rang;
        for (const auto& ring : timeline.rings) {
            QVERIFY2(!ring.missed, "an alarm that rang at its instant was taken as missed");
            // The timer fires a millisecond after the due instant, and a Regular alarm counts
            // on from there.
            rang << QDateTime::fromMSecsSinceEpoch(ring.at - 1, Qt::UTC).toString(Qt::ISODate);
        }
        QStringList expected;
        for (const QString& at : rings) {
            expected << Utc(at).toString(Qt::ISODate);
        }
        QCOMPARE(rang, expected);
    }

    // A snooze, a new regular alarm and "in N minutes" count real time from the instant they
    // are made, also when they end in the second pass of a repeated hour, which no wall time
    // names by itself; what is stored says so to the next start of the program too.
    void realTimeThroughTheRepeatedHour_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("made"); // "snooze", "regular", "in"
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("start"); // UTC
        QTest::addColumn<QString>("rings"); // UTC

        // Europe/Berlin: 2027-10-31 03:00 CEST -> 02:00 CET at 01:00Z.
        QTest::addRow("Berlin: snooze 10 min at 02:55 CEST")
            << QByteArray("Europe/Berlin") << "snooze" << 10 << "2027-10-31T00:55:00"
            << "2027-10-31T01:05:00";
        QTest::addRow("Berlin: a new Regular 30 min made at 02:50 CEST")
            << QByteArray("Europe/Berlin") << "regular" << 30 << "2027-10-31T00:50:00"
            << "2027-10-31T01:20:00";
        QTest::addRow("Berlin: in 25 minutes at 02:50 CEST")
            << QByteArray("Europe/Berlin") << "in" << 25 << "2027-10-31T00:50:00"
            << "2027-10-31T01:15:00";
        QTest::addRow("Berlin: in 25 minutes at 02:10 CET")
            << QByteArray("Europe/Berlin") << "in" << 25 << "2027-10-31T01:10:00"
            << "2027-10-31T01:35:00";
        // Australia/Lord_Howe: 2027-04-04 02:00 -> 01:30 at 15:00Z the day before.
        QTest::addRow("Lord Howe: snooze 10 min at 01:55, into the second pass")
            << QByteArray("Australia/Lord_Howe") << "snooze" << 10 << "2027-04-03T14:55:00"
            << "2027-04-03T15:05:00";
    }

    void realTimeThroughTheRepeatedHour()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, made);
        QFETCH(int, minutes);
        QFETCH(QString, start);
        QFETCH(QString, rings);

        TimeZone inZone(zone);
        TempConfigHome home;
        const QDateTime startAt = Utc(start);
        PinnedClock clock(startAt);
        const QString fileName = DataFolder() + QLatin1String(kAlarmFileName);
        {
            IniFile file(fileName);
            TAlarms store(&file);
            if (made == QLatin1String("snooze")) {
                // An alarm that has rung and is retired, snoozed from its window.
                TAlRecord rung = Alarm(QStringLiteral("Once"), Now() - kOneMinute, 0);
                rung.Enabled = false;
                store.AddAlarm(rung);
                store.PostponeAlarm(rung.id, minutes, false);
            } else if (made == QLatin1String("regular")) {
                // As the editor makes it.
                TAlRecord regular = NewAlarmRecord();
                regular.Type = QStringLiteral("Regular");
                regular.Min = minutes;
                regular.DateTime = RecurringSeed(regular.Type, 0, Now());
                QCOMPARE(CheckAlarmRecord(regular, CurrentMSecsSinceEpoch()), AlarmRefusal::None);
                regular = WithFirstDueTime(regular);
                store.AddAlarm(regular);
            } else {
                // As quorvel-ctl add in 25m makes it.
                const control::FieldsResult built = control::AlarmFromFields(
                    {{QStringLiteral("Type"), QStringLiteral("Once")},
                     {QStringLiteral("DateTime"), QStringLiteral("PT%1M").arg(minutes)}},
                    CurrentDateTime());
                QVERIFY2(built.kind == control::FieldsResult::Accepted, qPrintable(built.text));
                TAlRecord once = built.record;
                store.AddAlarm(once);
            }
        }

        // The next start of the program reads it back.
        IniFile file(fileName);
        TAlarms store(&file);
        AlarmTimeline timeline(store);
        timeline.RunUntil(startAt.toMSecsSinceEpoch() + (minutes + 10) * 60 * 1000LL);

        QCOMPARE(timeline.rings.size(), size_t(1));
        QVERIFY(!timeline.rings[0].missed);
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(timeline.rings[0].at - 1, Qt::UTC), Utc(rings));
    }

    void wallTimesAndInstants_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("instant");  // UTC
        QTest::addColumn<QString>("wallBack"); // what the instant reads as, as a wall time

        QTest::addRow("Berlin, ordinary winter time")
            << QByteArray("Europe/Berlin") << "2027-01-10T07:00"
            << "2027-01-10T06:00:00"
            << "2027-01-10T07:00";
        QTest::addRow("Berlin, in the spring gap: one gap-length later")
            << QByteArray("Europe/Berlin") << "2027-03-28T02:30"
            << "2027-03-28T01:30:00"
            << "2027-03-28T03:30";
        QTest::addRow("Berlin, repeated autumn hour: its first pass")
            << QByteArray("Europe/Berlin") << "2027-10-31T02:30"
            << "2027-10-31T00:30:00"
            << "2027-10-31T02:30";
        QTest::addRow("Lord Howe, in the half-hour gap")
            << QByteArray("Australia/Lord_Howe") << "2027-10-03T02:10"
            << "2027-10-02T15:40:00"
            << "2027-10-03T02:40";
        QTest::addRow("Sydney, repeated autumn hour")
            << QByteArray("Australia/Sydney") << "2027-04-04T02:59:59"
            << "2027-04-03T15:59:59"
            << "2027-04-04T02:59:59";
        QTest::addRow("no daylight saving") << QByteArray("Asia/Tokyo") << "2027-03-28T02:30"
                                            << "2027-03-27T17:30:00"
                                            << "2027-03-28T02:30";
    }

    void wallTimesAndInstants()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, wall);
        QFETCH(QString, instant);
        QFETCH(QString, wallBack);
        TimeZone inZone(zone);
        const Instant at = Utc(instant).toMSecsSinceEpoch();
        QCOMPARE(InstantOf(Wall(wall)), at);
        QCOMPARE(ToQDateTime(WallOf(at)), ToQDateTime(Wall(wallBack)));
        QCOMPARE(InstantOf(WallNotBefore(at)), at);
    }

    void wallNotBeforeNamesTheEndOfTheRepeatedHour()
    {
        TimeZone inZone("Europe/Berlin");
        // 01:20Z is 02:20 CET, in the second pass: the earliest wall time not before it is
        // 03:00 CET.
        const Instant second = Utc(QStringLiteral("2027-10-31T01:20:00")).toMSecsSinceEpoch();
        QCOMPARE(ToQDateTime(WallNotBefore(second)),
                 ToQDateTime(Wall(QStringLiteral("2027-10-31T03:00"))));
    }

    void damagedValuesNeverComeDue_data()
    {
        QTest::addColumn<double>("wall");
        QTest::addRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::addRow("beyond year 9999") << 1e300;
    }

    void damagedValuesNeverComeDue()
    {
        QFETCH(double, wall);
        QCOMPARE(InstantOf(wall), kNeverInstant);
    }
};

QTEST_GUILESS_MAIN(DaylightSavingTest)
#include "DaylightSavingTest.moc"
