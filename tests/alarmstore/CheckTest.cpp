// The alarm check with the clock pinned: what comes due, in which order, missed or not, and
// the precise timer that makes alarms ring on time.
#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "support/AlarmTimeline.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

namespace {

const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

TAlRecord Alarm(const QString& type, TDateTime due, const QString& message)
{
    TAlRecord r;
    r.Type = type;
    r.DateTime = due;
    r.Enabled = true;
    r.Weeks = QStringLiteral("1111111");
    r.Week = 2;
    r.DayOfMonth = 14;
    r.Day = 14;
    r.Month = 12;
    r.Min = 15;
    r.Message = message;
    r.MessageEn = true;
    return r;
}

struct Fixture
{
    TempConfigHome home;
    PinnedClock clock{kNow};
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};
    std::vector<TAlRecord> fired;

    Fixture()
    {
        store.OnAlarm = [this](QObject*, const TAlRecord& r) { fired.push_back(r); };
    }
    int Add(TAlRecord r)
    {
        store.AddAlarm(r);
        return r.id;
    }
    TDateTime now() const { return Now(); }
};

} // namespace

class CheckTest : public QObject
{
    Q_OBJECT

private slots:
    void onTimeOrMissed_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<bool>("missed");
        QTest::addRow("1 ms late") << 1 << false;
        QTest::addRow("8.6 s late") << 8600 << false;
        QTest::addRow("8.7 s late") << 8700 << true;
        QTest::addRow("an hour late") << 3600000 << true;
    }

    void onTimeOrMissed()
    {
        QFETCH(int, lateMs);
        QFETCH(bool, missed);
        Fixture f;
        const int id = f.Add(Alarm(QStringLiteral("Once"), f.now() - lateMs / kMsPerDay, "Tea"));
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        QCOMPARE(f.fired[0].id, id);
        QCOMPARE(f.fired[0].Missed, missed);
        QVERIFY(!f.store.ReadAlarm(id).Enabled);
        // Handled once: the next pass finds nothing.
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
    }

    void notYetDueJustBeforeItsTime()
    {
        Fixture f;
        f.Add(Alarm(QStringLiteral("Once"), f.now() + 1 / kMsPerDay, "In a millisecond"));
        f.store.CheckAlarms();
        QVERIFY(f.fired.empty());
    }

    void twoAlarmsInOnePassInFileOrder()
    {
        Fixture f;
        f.Add(Alarm(QStringLiteral("Once"), f.now() - kOneSecond, "first"));
        f.Add(Alarm(QStringLiteral("Daily"), f.now() - kOneSecond, "second"));
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(2));
        QCOMPARE(f.fired[0].Message, QStringLiteral("first"));
        QCOMPARE(f.fired[1].Message, QStringLiteral("second"));
    }

    void reminderRingsOnADisabledOneOffAlarm()
    {
        Fixture f;
        TAlRecord once = Alarm(QStringLiteral("Once"), f.now() - 1.0, "Call back");
        once.Enabled = false;
        const int id = f.Add(once);
        f.store.PostponeAlarm(id, 5, false);
        f.store.CheckAlarms();
        QVERIFY(f.fired.empty());

        f.clock.Advance(5 * 60 * 1000 + 1);
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        QCOMPARE(f.fired[0].Missed, false);
        QCOMPARE(f.store.ReadAlarm(id).RDateTime, 0.0);
    }

    // A reminder is the user's own "ring me again then": it rings at its instant whatever the
    // alarm's day or hour rules, and the alarm keeps its own schedule beside it.
    void aReminderAlwaysRings_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDateTime>("snoozed"); // local; the alarm rang just before
        QTest::addColumn<QDateTime>("next");    // the alarm's own next time, local
        QTest::addColumn<int>("minutes");

        // 2026-12-14 is a Monday, 2026-12-18 a Friday.
        QTest::addRow("weekly, from 23:55 into the next day")
            << "Weekly" << QDateTime(QDate(2026, 12, 14), QTime(23, 55, 5))
            << QDateTime(QDate(2026, 12, 21), QTime(23, 55)) << 10;
        QTest::addRow("Mon-Fri daily, from Friday into Saturday")
            << "Daily" << QDateTime(QDate(2026, 12, 18), QTime(23, 50, 2))
            << QDateTime(QDate(2026, 12, 21), QTime(23, 50)) << 15;
        QTest::addRow("monthly on the 31st, into the 1st")
            << "Monthly" << QDateTime(QDate(2026, 12, 31), QTime(23, 58, 1))
            << QDateTime(QDate(2027, 1, 31), QTime(23, 58)) << 5;
        QTest::addRow("hourly 09:00-22:00, from 22:00 to 22:10")
            << "Hourly" << QDateTime(QDate(2026, 12, 14), QTime(22, 0, 3))
            << QDateTime(QDate(2026, 12, 14), QTime(23, 0)) << 10;
    }

    void aReminderAlwaysRings()
    {
        QFETCH(QString, type);
        QFETCH(QDateTime, snoozed);
        QFETCH(QDateTime, next);
        QFETCH(int, minutes);
        Fixture f;
        TestClock::Pin(snoozed);
        TAlRecord alarm = Alarm(type, FromQDateTime(next), "Snoozed");
        alarm.Weeks = QStringLiteral("0111110");
        alarm.Week = 2;
        alarm.DayOfMonth = 31;
        alarm.Min = 0;
        alarm.ActiveTime = true;
        alarm.AfterTime = 0.3750065046;
        alarm.BeforeTime = 0.9166731713;
        const int id = f.Add(alarm);
        f.store.PostponeAlarm(id, minutes, false);
        qv::test::AlarmTimeline timeline(f.store);

        timeline.RunUntil(snoozed.addSecs((minutes + 5) * 60).toMSecsSinceEpoch());

        QCOMPARE(timeline.rings.size(), size_t(1));
        QCOMPARE(timeline.rings[0].at, snoozed.addSecs(minutes * 60).toMSecsSinceEpoch() + 1);
        QVERIFY(!timeline.rings[0].missed);
        // The fired record carries the reminder's time.
        QCOMPARE(ToQDateTime(f.fired[0].DateTime), snoozed.addSecs(minutes * 60));
        const TAlRecord after = f.store.ReadAlarm(id);
        QCOMPARE(after.RDateTime, 0.0);
        QCOMPARE(ToQDateTime(after.DateTime), next);
        QVERIFY(after.Enabled);
    }

    // A reminder that came due while the program was closed or the computer slept is reported
    // as missed, like an alarm: it must not open a file or power the computer down hours late.
    void aLateReminderIsMissed_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<bool>("missed");
        QTest::addRow("8.7 s late") << 8700 << true;
        QTest::addRow("eight hours late") << 8 * 3600 * 1000 << true;
    }

    void aLateReminderIsMissed()
    {
        QFETCH(int, lateMs);
        QFETCH(bool, missed);
        Fixture f;
        TAlRecord hourly = Alarm(QStringLiteral("Hourly"), f.now() + 1.0 / 24, "Stretch");
        hourly.Min = 0;
        const int id = f.Add(hourly);
        f.store.PostponeAlarm(id, 10, false);
        f.clock.Advance(10 * 60 * 1000 + lateMs);
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        QCOMPARE(f.fired[0].Missed, missed);
        QCOMPARE(f.store.ReadAlarm(id).RDateTime, 0.0);
    }

    // The computer was off for a period: the alarm is reported once as missed, and today's time,
    // still ahead, rings as usual.
    void afterAMissedPeriodTodayStillRings_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QDateTime>("last");
        QTest::addRow("weekly, a week ago") << "Weekly" << kNow.addDays(-7).addSecs(3600);
        QTest::addRow("monthly, a month ago") << "Monthly" << kNow.addMonths(-1).addSecs(3600);
        QTest::addRow("annual, a year ago") << "Annualy" << kNow.addYears(-1).addSecs(3600);
    }

    void afterAMissedPeriodTodayStillRings()
    {
        QFETCH(QString, type);
        QFETCH(QDateTime, last);
        Fixture f;
        // Started at 08:00 on Monday 14 December; the alarm's time is 09:00.
        f.Add(Alarm(type, FromQDateTime(last), "Weekly meeting"));
        qv::test::AlarmTimeline timeline(f.store);
        timeline.RunUntil(kNow.addSecs(3 * 3600).toMSecsSinceEpoch());
        QCOMPARE(timeline.rings.size(), size_t(2));
        QVERIFY(timeline.rings[0].missed);
        QCOMPARE(timeline.rings[1].at, kNow.addSecs(3600).toMSecsSinceEpoch() + 1);
        QVERIFY(!timeline.rings[1].missed);
    }

    // A one-off alarm without a message deletes itself as it rings; the alarm due with it, after
    // it in the file, still rings in the same pass, judged by the pass's start.
    void aRingThatDeletesItsAlarmSkipsNoOther()
    {
        Fixture f;
        TAlRecord once = Alarm(QStringLiteral("Once"), f.now() - kOneSecond, "gone");
        once.AutoDelete = true;
        f.Add(once);
        f.Add(Alarm(QStringLiteral("Daily"), f.now() - kOneSecond, "second"));
        f.Add(Alarm(QStringLiteral("Daily"), f.now() - kOneSecond, "third"));
        f.store.OnAlarm = [&f](QObject*, const TAlRecord& r) {
            f.fired.push_back(r);
            if (r.AutoDelete) {
                f.store.DeleteAlarm(r.id);
                f.store.RefreshList();
            }
            f.clock.Advance(5000);
        };
        f.store.CheckAlarms();
        QStringList rang;
        for (const TAlRecord& r : f.fired) {
            rang << r.Message + (r.Missed ? QStringLiteral(" missed") : QString());
        }
        QCOMPARE(rang, QStringList({"gone", "second", "third"}));
    }

    void masterSwitchStopsAndCatchesUpAsMissed()
    {
        Fixture f;
        f.Add(Alarm(QStringLiteral("Once"), f.now() + 5 * kOneMinute, "Meeting"));
        f.store.SetAlarmsEnabled(false);
        QVERIFY(!f.store.PreciseTimer()->isActive());
        f.clock.Advance(10 * 60 * 1000);
        f.store.CheckAlarms();
        QVERIFY(f.fired.empty());

        f.store.SetAlarmsEnabled(true);
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        QVERIFY(f.fired[0].Missed);
    }

    void missedHourlyMovesOnSilently()
    {
        Fixture f;
        TAlRecord hourly = Alarm(QStringLiteral("Hourly"), f.now() - 3.0 / 24, "Stretch");
        const int id = f.Add(hourly);
        f.store.CheckAlarms();
        QVERIFY(f.fired.empty());
        // 08:00:00 now, minute 15: next at 08:15.
        QCOMPARE(ToQDateTime(f.store.ReadAlarm(id).DateTime), QDateTime(kNow.date(), QTime(8, 15)));
    }

    // Hand-edited sections the pass cannot process: the alarms after them still ring on time,
    // and nothing makes the timer fire in a loop.
    void oddSectionsNeitherStopNorSpin_data()
    {
        QTest::addColumn<QByteArray>("odd");
        QTest::addRow("an enabled past-due [Alarm0]")
            << QByteArray("[Alarm0]\nDateTime=1\nType=Once\nEnabled=1\nRDateTime=2\n");
        QTest::addRow("a section without a number")
            << QByteArray("[AlarmX]\nDateTime=1\nType=Daily\nEnabled=1\n");
        QTest::addRow("a date that is no number")
            << QByteArray("[Alarm7]\nDateTime=soon\nType=Once\nEnabled=1\n");
        QTest::addRow("a date beyond any calendar")
            << QByteArray("[Alarm7]\nDateTime=1e300\nType=Daily\nEnabled=1\nRDateTime=-1e300\n");
        QTest::addRow("an unknown type, past due")
            << QByteArray("[Alarm7]\nDateTime=1\nType=Sometimes\nEnabled=1\n");
    }

    void oddSectionsNeitherStopNorSpin()
    {
        QFETCH(QByteArray, odd);
        Fixture f;
        qv::test::AlarmTimeline timeline(f.store);
        // Due a minute from now, after the odd section in the file.
        WriteFile(f.file.FileName(), odd +
                                         "[Alarm1]\nType=Once\nEnabled=1\nMessageEn=1\nDateTime=" +
                                         FloatToIniText(f.now() + kOneMinute).toLatin1() + "\n");
        f.store.RefreshList();

        timeline.RunUntil(CurrentMSecsSinceEpoch() + 10 * 60 * 1000);

        QVERIFY(!timeline.ranOut);
        QVERIFY2(timeline.longestZeroRun <= 1, "the timer was re-armed at 0 ms in a loop");
        QCOMPARE(timeline.rings.size(), size_t(1));
        QCOMPARE(timeline.rings[0].id, 1);
        QVERIFY(!timeline.rings[0].missed);
        QCOMPARE(timeline.rings[0].at, kNow.addSecs(60).toMSecsSinceEpoch() + 1);
    }

    // Handling an alarm takes time (disk writes, a window, a sound): the ones due with it are
    // still judged by when the pass began.
    void alarmsDueTogetherAreJudgedTogether()
    {
        Fixture f;
        for (const char* message : {"first", "second", "third"}) {
            f.Add(Alarm(QStringLiteral("Once"), f.now() - kOneSecond, message));
        }
        f.store.OnAlarm = [&f](QObject*, const TAlRecord& r) {
            f.fired.push_back(r);
            f.clock.Advance(5000);
        };
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(3));
        for (const TAlRecord& r : f.fired) {
            QVERIFY2(!r.Missed, qPrintable(r.Message));
        }
    }

    void sectionWithWrongIdIsProcessedUnderItsOwnName()
    {
        Fixture f;
        WriteFile(f.file.FileName(), "[Alarm1]\nDateTime=46370.5\nType=Once\nEnabled=1\nid=1\n"
                                     "[Alarm2]\nDateTime=1\nType=Once\nEnabled=1\nid=1\n"
                                     "[Notes]\nDateTime=1\nType=Once\nEnabled=1\nid=1\n");
        f.store.RefreshList();
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        QCOMPARE(f.fired[0].id, 2);
        QCOMPARE(f.file.ReadString(QStringLiteral("Alarm1"), QStringLiteral("Enabled"), {}),
                 QStringLiteral("1"));
        QCOMPARE(f.file.ReadString(QStringLiteral("Alarm2"), QStringLiteral("Enabled"), {}),
                 QStringLiteral("0"));
        QCOMPARE(f.file.ReadString(QStringLiteral("Notes"), QStringLiteral("Enabled"), {}),
                 QStringLiteral("1"));
    }

    // The pass runs through the last minute before a due time and sleeps otherwise; the wake
    // timer brings it back a minute early.
    void passRunsOnlyWhileSomethingIsDueSoon_data()
    {
        QTest::addColumn<int>("dueInSeconds"); // 0: no alarm at all
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("reminder"); // due at the same time as the alarm
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("wakeInMs"); // -1: no wake pending
        QTest::addRow("no alarm") << 0 << true << false << false << -1;
        QTest::addRow("overdue") << -30 << true << false << true << -1;
        QTest::addRow("in 30 s") << 30 << true << false << true << -1;
        QTest::addRow("in a minute and a millisecond") << 60 << true << false << false << 1;
        QTest::addRow("in 61 s") << 61 << true << false << false << 1001;
        QTest::addRow("in two hours, wake capped at an hour")
            << 7200 << true << false << false << 3600 * 1000;
        QTest::addRow("disabled, in 30 s") << 30 << false << false << false << -1;
        QTest::addRow("disabled, reminder in 30 s") << 30 << false << true << true << -1;
    }

    void passRunsOnlyWhileSomethingIsDueSoon()
    {
        QFETCH(int, dueInSeconds);
        QFETCH(bool, enabled);
        QFETCH(bool, reminder);
        QFETCH(bool, running);
        QFETCH(int, wakeInMs);
        Fixture f;
        if (dueInSeconds != 0) {
            const qint64 dueInMs = dueInSeconds * qint64(1000);
            TAlRecord alarm = Alarm(QStringLiteral("Once"), f.now() + dueInMs / kMsPerDay, "Tea");
            alarm.Enabled = enabled;
            const int id = f.Add(alarm);
            if (reminder) {
                // A reminder "now", seen from the alarm's own time earlier.
                f.clock.Advance(dueInMs);
                f.store.PostponeAlarm(id, 0, false);
                f.clock.Advance(-dueInMs);
                f.store.ArmPreciseTimer();
            }
        }
        QCOMPARE(f.store.AlarmTimer()->isActive(), running);
        QCOMPARE(f.store.AlarmTimer()->interval(), 900);
        QCOMPARE(f.store.PassWakeTimer()->isActive(), wakeInMs >= 0);
        if (wakeInMs >= 0) {
            QCOMPARE(f.store.PassWakeTimer()->interval(), wakeInMs);
        }
    }

    void passWakesAMinuteEarlyAndSleepsAfterTheAlarm()
    {
        Fixture f;
        f.Add(Alarm(QStringLiteral("Once"), f.now() + 5 * kOneMinute, "Meeting"));
        QVERIFY(!f.store.AlarmTimer()->isActive());
        QCOMPARE(f.store.PassWakeTimer()->interval(), 4 * 60 * 1000 + 1);

        f.clock.Advance(4 * 60 * 1000 + 1);
        QVERIFY(QMetaObject::invokeMethod(f.store.PassWakeTimer(), "timeout"));
        QVERIFY(f.store.AlarmTimer()->isActive());
        QVERIFY(!f.store.PassWakeTimer()->isActive());

        f.clock.Advance(60 * 1000);
        f.store.CheckAlarms();
        QCOMPARE(f.fired.size(), size_t(1));
        // Rung once and switched off: nothing is left to look for.
        QVERIFY(!f.store.AlarmTimer()->isActive());

        // The master switch puts the pass to sleep and back.
        f.Add(Alarm(QStringLiteral("Once"), f.now() + 10 * kOneSecond, "Tea"));
        QVERIFY(f.store.AlarmTimer()->isActive());
        f.store.SetAlarmsEnabled(false);
        QVERIFY(!f.store.AlarmTimer()->isActive());
        f.store.SetAlarmsEnabled(true);
        QVERIFY(f.store.AlarmTimer()->isActive());
    }

    void preciseTimerAimsJustPastTheEarliestDueTime()
    {
        Fixture f;
        f.Add(Alarm(QStringLiteral("Once"), f.now() + 90 * kOneSecond, "later"));
        TAlRecord soon = Alarm(QStringLiteral("Once"), f.now() + 2 * kOneSecond, "disabled");
        soon.Enabled = false;
        f.Add(soon);
        const int id = f.Add(Alarm(QStringLiteral("Once"), f.now() + 60 * kOneSecond, "sooner"));
        QTimer* timer = f.store.PreciseTimer();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60 * 1000 + 1);

        // A reminder counts whatever the alarm's state.
        f.store.PostponeAlarm(id, 0, false);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1);
    }
};

QTEST_GUILESS_MAIN(CheckTest)
#include "CheckTest.moc"
