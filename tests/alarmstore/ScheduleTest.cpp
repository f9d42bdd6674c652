// Due-time arithmetic, ring rules and reminders, with the clock pinned.
#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

namespace {

// Parses local wall times with milliseconds, so rows can pin a clock and state due times to the
// millisecond; text in any other layout gives an invalid QDateTime.
QDateTime At(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text),
                                 QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

TDateTime Value(const char* text)
{
    return FromQDateTime(At(text));
}

// Turns a result back into the same layout, so expectations compare exactly to the millisecond and
// a failure prints a readable date.
QString Text(TDateTime value)
{
    return ToQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// Builds an enabled alarm with every rule field filled with a valid value, so each row overrides
// only the fields it tests; Week 2 is Monday, as the weekly rows below use it, and the period
// bounds are the ones the rings rows rely on.
TAlRecord Alarm(const QString& type, const char* due)
{
    TAlRecord r;
    r.Type = type;
    r.DateTime = Value(due);
    r.Enabled = true;
    r.Weeks = QStringLiteral("1111111");
    r.Week = 2;
    r.DayOfMonth = 1;
    r.Day = 1;
    r.Month = 1;
    r.Min = 30;
    r.AfterTime = 0.3750065046;
    r.BeforeTime = 0.9166731713;
    r.Message = QStringLiteral("Wake up");
    r.MessageEn = true;
    return r;
}

// Every store, raw write and raw read in a test uses this one path, so ReadFile and WriteFile see
// exactly the bytes the IniFile holds.
QString AlarmFileName()
{
    return DataFolder() + QLatin1String(kAlarmFileName);
}

} // namespace

// Covers due-time arithmetic, the rules deciding whether a due alarm sounds, processing a due
// alarm, crash recovery, postponing and recalculation, each with the clock pinned.
class ScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    // The enabled column is the Enabled flag expected after the call; false with an unchanged
    // DateTime marks an alarm that was retired or switched off.
    void nextAlarmTime_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("due");
        QTest::addColumn<int>("min");
        QTest::addColumn<QString>("weeks");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("dayOfMonth");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("enabled");

        // 2026-12-13 is a Sunday, 2026-12-18 a Friday.
        QTest::addRow("once retires") << "Once"
                                      << "2026-12-13 10:00:01.000"
                                      << "2026-12-13 10:00:00.000" << 0 << "" << 0 << 0 << 0 << 0
                                      << "2026-12-13 10:00:00.000" << false;
        // Five seconds past its minute, so the next ring is the same minute of the next hour.
        QTest::addRow("hourly just after its minute")
            << "Hourly"
            << "2026-12-13 10:30:05.000"
            << "2026-12-13 10:30:00.000" << 30 << "" << 0 << 0 << 0 << 0
            << "2026-12-13 11:30:00.000" << true;
        // Exactly at its minute counts as past, so the current hour is skipped.
        QTest::addRow("hourly at its minute takes the next hour")
            << "Hourly"
            << "2026-12-13 10:30:00.000"
            << "2026-12-13 09:30:00.000" << 30 << "" << 0 << 0 << 0 << 0
            << "2026-12-13 11:30:00.000" << true;
        // One second before the minute, a due time left an hour behind catches up to 10:30 of the
        // current hour rather than stepping from 09:30.
        QTest::addRow("hourly just before its minute")
            << "Hourly"
            << "2026-12-13 10:29:59.000"
            << "2026-12-13 09:30:00.000" << 30 << "" << 0 << 0 << 0 << 0
            << "2026-12-13 10:30:00.000" << true;
        // Stepping an hour from 23:45 past :30 rolls the date as well.
        QTest::addRow("hourly crosses midnight") << "Hourly"
                                                 << "2026-12-13 23:45:00.000"
                                                 << "2026-12-13 23:30:00.000" << 30 << "" << 0 << 0
                                                 << 0 << 0 << "2026-12-14 00:30:00.000" << true;
        // Weeks starts on Sunday, so 0000010 allows only Friday; half a second after Friday's
        // 07:00 the next allowed day is the Friday a week on.
        QTest::addRow("daily only friday, a week ahead")
            << "Daily"
            << "2026-12-18 07:00:00.500"
            << "2026-12-18 07:00:00.000" << 0 << "0000010" << 0 << 0 << 0 << 0
            << "2026-12-25 07:00:00.000" << true;
        // The stored due time is three days old and today's 07:00 is still ahead, so the result is
        // today, not one day after the old due time.
        QTest::addRow("daily every day, same day after a clock change")
            << "Daily"
            << "2026-12-13 06:00:00.000"
            << "2026-12-10 07:00:00.000" << 0 << "1111111" << 0 << 0 << 0 << 0
            << "2026-12-13 07:00:00.000" << true;
        // One second past Monday's time moves the alarm to the next Monday, 2026-12-21.
        QTest::addRow("weekly monday, one week on")
            << "Weekly"
            << "2026-12-14 08:00:01.000"
            << "2026-12-14 08:00:00.000" << 0 << "" << 2 << 0 << 0 << 0 << "2026-12-21 08:00:00.000"
            << true;
        QTest::addRow("weekly not yet due keeps today")
            << "Weekly"
            << "2026-12-14 07:00:00.000"
            << "2026-12-14 08:00:00.000" << 0 << "" << 2 << 0 << 0 << 0 << "2026-12-14 08:00:00.000"
            << true;
        // The last time passed long ago (the computer was off for a week, or the clock was set
        // forward past a period): today's time, still ahead, is the next one.
        QTest::addRow("weekly last rang a week ago, started before today's time")
            << "Weekly"
            << "2026-12-14 07:00:00.000"
            << "2026-12-07 08:00:00.000" << 0 << "" << 2 << 0 << 0 << 0 << "2026-12-14 08:00:00.000"
            << true;
        QTest::addRow("monthly last rang a month ago, started before today's time")
            << "Monthly"
            << "2026-12-14 07:00:00.000"
            << "2026-11-14 08:00:00.000" << 0 << "" << 0 << 14 << 0 << 0
            << "2026-12-14 08:00:00.000" << true;
        QTest::addRow("annual last rang a year ago, started before today's time")
            << "Annualy"
            << "2026-12-14 07:00:00.000"
            << "2025-12-14 08:00:00.000" << 0 << "" << 0 << 0 << 14 << 12
            << "2026-12-14 08:00:00.000" << true;
        // January 31 has passed and February 2026 has no 31st, so the next due day is March 31.
        QTest::addRow("monthly 31 skips february")
            << "Monthly"
            << "2026-01-31 09:00:01.000"
            << "2026-01-31 09:00:00.000" << 0 << "" << 0 << 31 << 0 << 0
            << "2026-03-31 09:00:00.000" << true;
        // 2025 to 2027 have no February 29, so the next leap day is in 2028.
        QTest::addRow("annual leap day waits four years")
            << "Annualy"
            << "2024-02-29 12:00:01.000"
            << "2024-02-29 12:00:00.000" << 0 << "" << 0 << 0 << 29 << 2
            << "2028-02-29 12:00:00.000" << true;
        // The next time counts from the moment of processing, not from the due time: 10:00:00.600
        // plus 15 minutes gives 10:15:00.600, keeping the 0.6 s lateness.
        QTest::addRow("regular counts from processing")
            << "Regular"
            << "2026-12-13 10:00:00.600"
            << "2026-12-13 10:00:00.000" << 15 << "" << 0 << 0 << 0 << 0
            << "2026-12-13 10:15:00.600" << true;
        // Still a minute ahead, so the due time stays as it is.
        QTest::addRow("regular not yet due unchanged")
            << "Regular"
            << "2026-12-13 09:59:00.000"
            << "2026-12-13 10:00:00.000" << 15 << "" << 0 << 0 << 0 << 0
            << "2026-12-13 10:00:00.000" << true;

        // Broken hand-edited alarms: no next due time, switched off, DateTime kept.
        const char* now = "2026-12-13 10:00:01.000";
        // Each row below breaks one rule field; none of them can yield a next time, so the alarm
        // is switched off and keeps its old due time.
        const char* due = "2026-12-13 10:00:00.000";
        QTest::addRow("daily without a day")
            << "Daily" << now << due << 0 << "0000000" << 0 << 0 << 0 << 0 << due << false;
        QTest::addRow("daily with empty weeks")
            << "Daily" << now << due << 0 << "" << 0 << 0 << 0 << 0 << due << false;
        QTest::addRow("weekly week 0")
            << "Weekly" << now << due << 0 << "" << 0 << 0 << 0 << 0 << due << false;
        // Week values run from 1 for Sunday through 7 for Saturday, so 0 and 9 name no day.
        QTest::addRow("weekly week 9")
            << "Weekly" << now << due << 0 << "" << 9 << 0 << 0 << 0 << due << false;
        QTest::addRow("monthly day -1")
            << "Monthly" << now << due << 0 << "" << 0 << -1 << 0 << 0 << due << false;
        QTest::addRow("monthly day 32")
            << "Monthly" << now << due << 0 << "" << 0 << 32 << 0 << 0 << due << false;
        // A date that never exists, unlike the leap day above, which recurs.
        QTest::addRow("annual 30 february")
            << "Annualy" << now << due << 0 << "" << 0 << 0 << 30 << 2 << due << false;
        QTest::addRow("annual month 13")
            << "Annualy" << now << due << 0 << "" << 0 << 0 << 1 << 13 << due << false;
        QTest::addRow("unknown type")
            << "NOTFOUND" << now << due << 0 << "" << 0 << 0 << 0 << 0 << due << false;
        // A zero interval would never move the due time forward, so it is refused too.
        QTest::addRow("regular every 0 minutes")
            << "Regular" << now << due << 0 << "" << 0 << 0 << 0 << 0 << due << false;
        QTest::addRow("hourly minute 60")
            << "Hourly" << now << due << 60 << "" << 0 << 0 << 0 << 0 << due << false;
    }

    // Applies the row's rule fields over the default alarm and checks both the next due time and
    // the Enabled flag NextAlarmTime returns.
    void nextAlarmTime()
    {
        QFETCH(QString, type);
        QFETCH(QString, now);
        QFETCH(QString, due);
        QFETCH(int, min);
        QFETCH(QString, weeks);
        QFETCH(int, week);
        QFETCH(int, dayOfMonth);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, expected);
        QFETCH(bool, enabled);

        PinnedClock clock(At(now.toLatin1()));
        TAlRecord alarm = Alarm(type, due.toLatin1());
        alarm.Min = min;
        alarm.Weeks = weeks;
        alarm.Week = week;
        alarm.DayOfMonth = dayOfMonth;
        alarm.Day = day;
        alarm.Month = month;
        // Static: it reads only the record and the pinned clock, so no store or file is needed.
        const TAlRecord next = TAlarms::NextAlarmTime(alarm);
        QCOMPARE(Text(next.DateTime), expected);
        QCOMPARE(next.Enabled, enabled);
    }

    // The missed column is the record's own Missed flag, which marks an occurrence not handled at
    // its time.
    void rings_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("due");
        QTest::addColumn<bool>("activeTime");
        QTest::addColumn<bool>("missed");
        QTest::addColumn<bool>("rings");

        // Active period 09:00:00.562 to 22:00:00.562.
        QTest::addRow("hourly 09:00 before the period")
            << "Hourly"
            << "2026-12-13 09:00:00.100"
            << "2026-12-13 09:00:00.000" << true << false << false;
        QTest::addRow("hourly 10:00 inside") << "Hourly"
                                             << "2026-12-13 10:00:00.100"
                                             << "2026-12-13 10:00:00.000" << true << false << true;
        QTest::addRow("hourly 22:00 inside") << "Hourly"
                                             << "2026-12-13 22:00:00.100"
                                             << "2026-12-13 22:00:00.000" << true << false << true;
        // Same pattern as the three rows above: the ring depends on where the hour falls against
        // the active period.
        QTest::addRow("hourly 23:00 after") << "Hourly"
                                            << "2026-12-13 23:00:00.100"
                                            << "2026-12-13 23:00:00.000" << true << false << false;
        // With ActiveTime off the period is ignored, so a 03:00 ring sounds.
        QTest::addRow("hourly without period")
            << "Hourly"
            << "2026-12-13 03:00:00.100"
            << "2026-12-13 03:00:00.000" << false << false << true;
        // A missed hourly or regular ring is not worth sounding late, since another follows soon.
        QTest::addRow("hourly missed is silent")
            << "Hourly"
            << "2026-12-13 13:00:00.100"
            << "2026-12-13 10:00:00.000" << false << true << false;
        QTest::addRow("regular missed is silent")
            << "Regular"
            << "2026-12-13 13:00:00.100"
            << "2026-12-13 10:00:00.000" << false << true << false;
        // Weekly on Monday. The day rules are those of the occurrence that came due, whenever it
        // is handled: a reminder handled on Tuesday rings (the reminder table of the alarm check
        // follows it through the store), and so does Monday's alarm handled after midnight.
        QTest::addRow("weekly on its day") << "Weekly"
                                           << "2026-12-14 08:00:00.100"
                                           << "2026-12-14 08:00:00.000" << false << false << true;
        // The stored due time has already moved on to next Monday while the reminder is handled on
        // Tuesday, yet it still rings.
        QTest::addRow("weekly reminder next day")
            << "Weekly"
            << "2026-12-15 00:05:00.000"
            << "2026-12-21 08:00:00.000" << false << false << true;
        // Handled a few seconds after midnight, on Tuesday, but ringing under Monday's rule.
        QTest::addRow("weekly 23:59:58 handled after midnight, not missed")
            << "Weekly"
            << "2026-12-15 00:00:03.000"
            << "2026-12-14 23:59:58.000" << false << false << true;
        // Weeks is set to Monday through Friday for Daily rows below, so this one checks that
        // Friday's occurrence rings when handled on Saturday.
        QTest::addRow("Mon-Fri daily of Friday handled on Saturday")
            << "Daily"
            << "2026-12-19 00:00:02.000"
            << "2026-12-18 23:59:59.000" << false << false << true;
        // Unlike hourly and regular alarms, a missed weekly ring still sounds.
        QTest::addRow("weekly missed rings") << "Weekly"
                                             << "2026-12-15 09:00:00.000"
                                             << "2026-12-14 08:00:00.000" << false << true << true;
        // A one-off alarm sounds however late it is handled.
        QTest::addRow("once always") << "Once"
                                     << "2026-12-15 09:00:00.000"
                                     << "2026-12-14 08:00:00.000" << false << true << true;
        // An unknown type never sounds, missed or not.
        QTest::addRow("unknown never") << "Bogus"
                                       << "2026-12-15 09:00:00.000"
                                       << "2026-12-14 08:00:00.000" << false << true << false;
    }

    void rings()
    {
        QFETCH(QString, type);
        QFETCH(QString, now);
        QFETCH(QString, due);
        QFETCH(bool, activeTime);
        QFETCH(bool, missed);
        QFETCH(bool, rings);
        PinnedClock clock(At(now.toLatin1()));
        TAlRecord alarm = Alarm(type, due.toLatin1());
        alarm.ActiveTime = activeTime;
        alarm.Missed = missed;
        // Only Daily rows get a Monday-through-Friday mask, so the Saturday row is tested against
        // a day the mask leaves out; other types keep every day.
        if (type == QLatin1String("Daily")) {
            alarm.Weeks = QStringLiteral("0111110");
        }
        // Static, like NextAlarmTime: only the record and the pinned clock decide.
        QCOMPARE(TAlarms::AlarmRings(alarm), rings);
    }

    // Checks that processing a due weekly alarm raises it with its own due time and then stores
    // the following due time.
    void processDueAlarmStoresNextAndRaisesFiredRecord()
    {
        TempConfigHome home;
        PinnedClock clock(At("2026-12-14 08:00:01.000"));
        IniFile file(AlarmFileName());
        TAlarms store(&file);
        TAlRecord alarm = Alarm(QStringLiteral("Weekly"), "2026-12-14 08:00:00.000");
        store.AddAlarm(alarm);

        std::vector<TAlRecord> fired;
        std::vector<QString> storedWhileRinging;
        // Reads the store from inside the callback to see what was stored at the moment of
        // ringing.
        store.OnAlarm = [&](QObject*, const TAlRecord& r) {
            // The alarm rings before the file is written: the disk never delays it.
            storedWhileRinging.push_back(Text(store.ReadAlarm(r.id).DateTime));
            fired.push_back(r);
        };
        store.ProcessDueAlarm(store.ReadAlarm(alarm.id));
        QCOMPARE(fired.size(), size_t(1));
        // The raised record keeps the occurrence that came due, not the next one.
        QCOMPARE(Text(fired[0].DateTime), QStringLiteral("2026-12-14 08:00:00.000"));
        QCOMPARE(storedWhileRinging.front(), QStringLiteral("2026-12-14 08:00:00.000"));
        // After processing returns, the stored alarm has moved on a week.
        QCOMPARE(Text(store.ReadAlarm(alarm.id).DateTime),
                 QStringLiteral("2026-12-21 08:00:00.000"));
        // The in-memory schedule shows the same new time as the file.
        QCOMPARE(Text(store.AlarmSchedule().at(0).DateTime),
                 QStringLiteral("2026-12-21 08:00:00.000"));
    }

    // The file as a crash would leave it at any moment of a ring: the next start reports the
    // alarm (or reminder) once more rather than losing it.
    void aCrashWhileRingingLosesNothing_data()
    {
        QTest::addColumn<bool>("reminder");
        QTest::addRow("alarm") << false;
        QTest::addRow("reminder") << true;
    }
    // Snapshots the file at the moment of ringing, then restores that snapshot under a new store
    // to stand in for a restart.
    void aCrashWhileRingingLosesNothing()
    {
        QFETCH(bool, reminder);
        TempConfigHome home;
        PinnedClock clock(At("2026-12-14 08:00:01.000"));
        QByteArray onDiskWhileRinging;
        {
            IniFile file(AlarmFileName());
            TAlarms store(&file);
            // In the reminder case the alarm itself is due tomorrow and only its reminder, set one
            // second back below, is due now.
            TAlRecord alarm = Alarm(QStringLiteral("Once"), reminder ? "2026-12-15 08:00:00.000"
                                                                     : "2026-12-14 08:00:00.000");
            store.AddAlarm(alarm);
            if (reminder) {
                // Written straight into the file and reloaded with RefreshList, as another writer
                // would leave it.
                file.WriteString(TAlarms::SectionName(alarm.id), QStringLiteral("RDateTime"),
                                 FloatToIniText(Now() - kOneSecond));
                store.RefreshList();
            }
            int rang = 0;
            store.OnAlarm = [&](QObject*, const TAlRecord&) {
                ++rang;
                onDiskWhileRinging = ReadFile(AlarmFileName());
            };
            store.CheckAlarms();
            // The file already held the alarm when the callback ran.
            QVERIFY(!onDiskWhileRinging.isEmpty());
            // Once rung, the alarm is stored as done: a later pass, or a start, leaves it.
            clock.Advance(1000);
            store.CheckAlarms();
            TAlarms next(&file);
            next.OnAlarm = store.OnAlarm;
            next.CheckAlarms();
            QCOMPARE(rang, 1);
        }
        // Puts back the file exactly as it stood during the ring, before any done state was
        // written.
        WriteFile(AlarmFileName(), onDiskWhileRinging);
        IniFile file(AlarmFileName());
        TAlarms restarted(&file);
        int rang = 0;
        restarted.OnAlarm = [&](QObject*, const TAlRecord&) { ++rang; };
        // The restarted store rings the alarm or reminder once more instead of losing it.
        restarted.CheckAlarms();
        QCOMPARE(rang, 1);
    }

    void postponeAcrossMidnight()
    {
        TempConfigHome home;
        PinnedClock clock(At("2026-12-13 23:00:00.000"));
        IniFile file(AlarmFileName());
        TAlarms store(&file);
        TAlRecord alarm = Alarm(QStringLiteral("Once"), "2026-12-13 22:59:00.000");
        store.AddAlarm(alarm);
        // 90 minutes from 23:00 falls on the next day at 00:30; postponing sets the reminder time,
        // RDateTime, both in the file and in the schedule.
        store.PostponeAlarm(alarm.id, 90, false);
        QCOMPARE(Text(store.ReadAlarm(alarm.id).RDateTime),
                 QStringLiteral("2026-12-14 00:30:00.000"));
        QCOMPARE(Text(store.AlarmSchedule().at(0).RDateTime),
                 QStringLiteral("2026-12-14 00:30:00.000"));
        // With the flag set, the call clears the reminder: zero in memory and written as "0" in
        // the file.
        store.PostponeAlarm(alarm.id, 0, true);
        QCOMPARE(store.ReadAlarm(alarm.id).RDateTime, 0.0);
        QCOMPARE(file.ReadString(QStringLiteral("Alarm1"), QStringLiteral("RDateTime"), {}),
                 QStringLiteral("0"));
    }

    void postponeWritesOnlyIntoAnExistingAlarm_data()
    {
        QTest::addColumn<int>("id");
        QTest::addRow("id 0") << 0;
        // The store holds only alarm 1, so id 7 names no section at all.
        QTest::addRow("deleted alarm") << 7;
    }

    void postponeWritesOnlyIntoAnExistingAlarm()
    {
        QFETCH(int, id);
        TempConfigHome home;
        PinnedClock clock(At("2026-12-13 23:00:00.000"));
        IniFile file(AlarmFileName());
        TAlarms store(&file);
        TAlRecord alarm = Alarm(QStringLiteral("Once"), "2026-12-14 07:00:00.000");
        store.AddAlarm(alarm);
        // Snapshot of the file bytes; both a postpone and a cancel for a missing id must leave
        // them unchanged.
        const QByteArray before = ReadFile(AlarmFileName());
        store.PostponeAlarm(id, 5, false);
        store.PostponeAlarm(id, 0, true);
        QCOMPARE(ReadFile(AlarmFileName()), before);
    }

    // Recalculation moves only recurring alarms and writes into the section it read from, never
    // into the one its id key names.
    void recalculateLeavesOneOffAlarmsAndWritesOnlyTheirOwnSection()
    {
        TempConfigHome home;
        PinnedClock clock(At("2026-12-13 06:00:00.000"));
        // Alarm3's "id" key claims to be alarm 1; recalculating it must not touch Alarm1.
        WriteFile(AlarmFileName(),
                  "[Alarm1]\nDateTime=46370.5\nType=Once\nEnabled=1\nid=1\n"
                  "[Alarm3]\nDateTime=46000.2916666667\nType=Daily\nWeeks=1111111\n"
                  "Enabled=1\nid=1\n");
        IniFile file(AlarmFileName());
        TAlarms store(&file);
        // At 06:00, the daily alarm's next time is today's 07:00.
        store.RecalculateAlarms();
        QCOMPARE(file.ReadString(QStringLiteral("Alarm1"), QStringLiteral("DateTime"), {}),
                 QStringLiteral("46370.5"));
        QCOMPARE(file.ReadString(QStringLiteral("Alarm1"), QStringLiteral("Enabled"), {}),
                 QStringLiteral("1"));
        // Read by section number 3, not by the id key stored inside the section.
        QCOMPARE(Text(store.ReadAlarm(3).DateTime), QStringLiteral("2026-12-13 07:00:00.000"));
        // No section was added, including one that a write by the id key would have created.
        QCOMPARE(file.SectionNames(), QStringList({"Alarm1", "Alarm3"}));
    }
};

QTEST_GUILESS_MAIN(ScheduleTest)
#include "ScheduleTest.moc"
