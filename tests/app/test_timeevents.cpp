// A day with a laptop in it: the computer sleeps across a due time, the clock is set by hand,
// NTP steps it by seconds, the program steps it itself. The kernel's clocks are a fake that
// moves the real-time, monotonic and boot-time clocks separately; the watcher, the main window
// and the alarm store are the program's own, wired as the program wires them.
#include "alarmstore/Alarms.h"
#include "app/ClockEvents.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/LocalInstant.h"
#include "common/Now.h"
#include "firing/OnAlarmWindow.h"
#include "platform/ClockChangeWatcher.h"
#include "support/AlarmTimeline.h"
#include "support/Fakes.h"
#include "support/SystemClocksFake.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace qv;
using namespace qv::test;

namespace {

const QDate kToday(2027, 1, 11); // a Monday
constexpr qint64 kHour = 3600 * 1000;

QDateTime At(QTime time, int days = 0)
{
    return QDateTime(kToday.addDays(days), time);
}

TDateTime Wall(QTime time, int days = 0)
{
    return FromQDate(kToday.addDays(days)) + time.msecsSinceStartOfDay() / kMsPerDay;
}

struct Fixture
{
    // Pinned as a UTC instant: a local one would move with the zone when a test changes it.
    explicit Fixture(QTime start) : clock(At(start).toUTC()) { Bind(); }

    TimeZone zone{"Europe/Berlin"};
    TempConfigHome home;
    PinnedClock clock;
    FakeClocks clocks;
    RecordingSound sound;
    RecordingActions actions;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};
    TfrmClock main;
    TfrmOnAlarm window;
    ClockChangeWatcher watcher{nullptr, home.FilePath(QStringLiteral("localtime"))};
    std::unique_ptr<AlarmTimeline> timeline;

    void Bind()
    {
        main.BindAlarmStore(&store, &window);
        ConnectClockEvents(watcher, nullptr, main, store);
        timeline = std::make_unique<AlarmTimeline>(store, [this](qint64 ms) { clocks.Pass(ms); });
    }
    int Add(const QString& type, TDateTime due)
    {
        TAlRecord r;
        r.Type = type;
        r.DateTime = due;
        r.Enabled = true;
        r.Weeks = QStringLiteral("1111111");
        r.Week = DayOfWeek(due);
        r.Min = 0;
        r.Message = type;
        r.MessageEn = true;
        store.AddAlarm(r);
        return r.id;
    }
    // What the timeline heard, as wall times of the day, late ones marked.
    QStringList Rings() const
    {
        QStringList rings;
        for (const Ring& ring : timeline->rings) {
            QString text = ToQDateTime(WallOf(ring.at)).time().toString(QStringLiteral("HH:mm:ss"));
            rings << (ring.missed ? text + QStringLiteral(" missed") : text);
        }
        return rings;
    }
};

} // namespace

class TimeEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void wakeAndClockSet_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QTime>("due");
        QTest::addColumn<int>("dueDay"); // 1: the alarm already rang today
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("event");
        QTest::addColumn<qint64>("amountMs");
        QTest::addColumn<QStringList>("rings"); // over the four hours after the event

        QTest::addRow("asleep 06:00-08:00 across a daily alarm: reported once as missed")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 0) << "sleep" << 2 * kHour
            << QStringList{"08:00:00 missed"};
        QTest::addRow("lid opened 06:59:58, resume done 07:00:03: rings, not missed")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 59, 58) << "sleep" << qint64(5000)
            << QStringList{"07:00:03"};
        QTest::addRow("asleep before the alarm: it rings on time after waking")
            << "Daily" << QTime(7, 0) << 0 << QTime(5, 0) << "sleep" << kHour
            << QStringList{"07:00:00"};
        QTest::addRow("asleep across an hourly alarm: it moves on silently")
            << "Hourly" << QTime(7, 0) << 0 << QTime(6, 30) << "sleep" << 3 * kHour / 2
            << QStringList{"09:00:00", "10:00:00", "11:00:00"};
        QTest::addRow("clock set 2 h forward by hand over the alarm: recalculated")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 0) << "set" << 2 * kHour << QStringList{};
        QTest::addRow("clock set 2 h back after the alarm rang: recalculated, rings again")
            << "Daily" << QTime(7, 0) << 1 << QTime(8, 0) << "set" << -2 * kHour
            << QStringList{"07:00:00"};
        QTest::addRow("NTP steps 4 s over the alarm: it rings, on time")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 59, 58) << "set" << qint64(4000)
            << QStringList{"07:00:02"};
        QTest::addRow("NTP steps 4 s back after an hourly rang: no second ring")
            << "Hourly" << QTime(8, 0) << 0 << QTime(7, 0, 1) << "set" << qint64(-4000)
            << QStringList{"08:00:00", "09:00:00", "10:00:00"};
        // A resume and a clock set in one notice (the clock corrected right after waking, or
        // sleep the boot-time clock did not count): the wake-up is handled first.
        QTest::addRow("asleep 06:00-08:00, then NTP steps +60 s: 07:00 reported as missed")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 0) << "sleep, set 60 s" << 2 * kHour
            << QStringList{"08:01:00 missed"};
        QTest::addRow("asleep 06:00-08:00, then NTP steps +9 s: 07:00 reported as missed")
            << "Daily" << QTime(7, 0) << 0 << QTime(6, 0) << "sleep, set 9 s" << 2 * kHour
            << QStringList{"08:00:09 missed"};
        QTest::addRow("weekly Monday 23:59:58, resume done Tuesday 00:00:03: rings")
            << "Weekly" << QTime(23, 59, 58) << 0 << QTime(23, 59, 56) << "sleep" << qint64(7000)
            << QStringList{"00:00:03"};
        QTest::addRow("clock set a week forward to before the weekly time: it rings today")
            << "Weekly" << QTime(7, 0) << 0 << QTime(6, 0) << "set" << 7 * 24 * kHour
            << QStringList{"07:00:00"};
    }

    void wakeAndClockSet()
    {
        QFETCH(QString, type);
        QFETCH(QTime, due);
        QFETCH(int, dueDay);
        QFETCH(QTime, start);
        QFETCH(QString, event);
        QFETCH(qint64, amountMs);
        QFETCH(QStringList, rings);
        Fixture f(start);
        f.Add(type, Wall(due, dueDay));

        if (event.startsWith(QLatin1String("sleep"))) {
            f.clocks.Sleep(amountMs);
            // "sleep, set N s": a step comes in the same notice.
            if (event.contains(QLatin1String("set"))) {
                f.clocks.Set(event.section(u' ', 2, 2).toLongLong() * 1000);
            }
        } else {
            f.clocks.Set(amountMs);
        }
        f.watcher.ClockNotice();
        f.timeline->RunUntil(CurrentMSecsSinceEpoch() + 4 * kHour);

        QCOMPARE(f.Rings(), rings);
        QVERIFY(f.timeline->longestZeroRun <= 1);
    }

    // A reminder and a regular interval count real time: set at 12:30 in Berlin, 10 and 30
    // minutes ahead, they keep what they had left through a new zone, a clock set by hand and the
    // program's own correction. An hourly alarm takes the next hour of the corrected clock.
    void realTimeKeepsThroughSetsAndZones_data()
    {
        QTest::addColumn<QString>("made");   // "reminder", "regular", "hourly"
        QTest::addColumn<QString>("change"); // "zone <name>", "set", "own"
        QTest::addColumn<qint64>("stepMs");
        QTest::addColumn<QStringList>("rings"); // within 45 minutes after the change

        QTest::addRow("snoozed, zone Berlin to New York")
            << "reminder"
            << "zone America/New_York" << qint64(0) << QStringList{"06:40:00"};
        QTest::addRow("snoozed, zone Berlin to Tokyo")
            << "reminder"
            << "zone Asia/Tokyo" << qint64(0) << QStringList{"20:40:00"};
        QTest::addRow("regular, zone Berlin to New York")
            << "regular"
            << "zone America/New_York" << qint64(0) << QStringList{"07:00:00"};
        QTest::addRow("snoozed, clock set back 3 h")
            << "reminder"
            << "set" << -3 * kHour << QStringList{"09:40:00"};
        QTest::addRow("regular, clock set back 3 h")
            << "regular"
            << "set" << -3 * kHour << QStringList{"10:00:00"};
        QTest::addRow("snoozed, clock set 3 h forward")
            << "reminder"
            << "set" << 3 * kHour << QStringList{"15:40:00"};
        QTest::addRow("snoozed, the program corrects the clock by -1 h")
            << "reminder"
            << "own" << -kHour << QStringList{"11:40:00"};
        QTest::addRow("regular, the program corrects the clock by -1 h")
            << "regular"
            << "own" << -kHour << QStringList{"12:00:00"};
        QTest::addRow("hourly, the program corrects the clock by -1 h")
            << "hourly"
            << "own" << -kHour << QStringList{"12:00:00"};
    }

    void realTimeKeepsThroughSetsAndZones()
    {
        QFETCH(QString, made);
        QFETCH(QString, change);
        QFETCH(qint64, stepMs);
        QFETCH(QStringList, rings);
        Fixture f(QTime(12, 30));
        OwnTimeChange.Reset();
        if (made == QLatin1String("reminder")) {
            const int id = f.Add(QStringLiteral("Once"), Wall(QTime(12, 0)));
            f.store.SetAlarmEnabled(id, false);
            f.store.PostponeAlarm(id, 10, false);
        } else if (made == QLatin1String("regular")) {
            const int id = f.Add(QStringLiteral("Regular"), Wall(QTime(13, 0)));
            TAlRecord regular = f.store.ReadAlarm(id);
            regular.Min = 30;
            f.store.UpdateAlarm(regular);
            f.store.RefreshList();
        } else {
            f.Add(QStringLiteral("Hourly"), Wall(QTime(13, 0)));
        }

        std::unique_ptr<TimeZone> newZone;
        if (change.startsWith(QLatin1String("zone "))) {
            newZone = std::make_unique<TimeZone>(change.mid(5).toLatin1());
            f.main.ZoneChanged();
        } else {
            if (change == QLatin1String("own")) {
                OwnTimeChange.Expect(stepMs);
            }
            f.clocks.Set(stepMs);
            f.watcher.ClockNotice();
        }
        f.timeline->RunUntil(CurrentMSecsSinceEpoch() + 45 * 60 * 1000);

        QCOMPARE(f.Rings(), rings);
    }

    // The computer slept through a reminder of an alarm that shuts it down: on waking the
    // reminder is reported as missed, and the computer is not shut down.
    void aReminderDueDuringSleepRunsNoPowerAction()
    {
        Fixture f(QTime(6, 0));
        const int id = f.Add(QStringLiteral("Once"), Wall(QTime(5, 55)));
        TAlRecord alarm = f.store.ReadAlarm(id);
        alarm.Enabled = false;
        alarm.ShutdownEn = true;
        alarm.ShutDown = QStringLiteral("shutdown");
        f.store.UpdateAlarm(alarm);
        f.store.PostponeAlarm(id, 10, false);

        f.clocks.Sleep(8 * kHour);
        f.watcher.ClockNotice();
        f.timeline->RunUntil(CurrentMSecsSinceEpoch() + kHour);

        QCOMPARE(f.Rings(), QStringList{"14:00:00 missed"});
        QCOMPARE(f.actions.calls, QStringList{});
    }

    void wakeIsNoClockSetAndViceVersa()
    {
        Fixture f(QTime(6, 0));
        QSignalSpy set(&f.watcher, &ClockChangeWatcher::ClockSet);
        QSignalSpy resumed(&f.watcher, &ClockChangeWatcher::Resumed);
        f.clocks.Pass(kHour);
        f.clocks.Sleep(2 * kHour);
        f.watcher.ClockNotice();
        QCOMPARE(set.count(), 0);
        QCOMPARE(resumed.count(), 1);
        QCOMPARE(resumed.at(0).at(0).toLongLong(), 2 * kHour);

        f.clocks.Set(-90 * 1000);
        f.watcher.ClockNotice();
        QCOMPARE(resumed.count(), 1);
        QCOMPARE(set.count(), 1);
        QCOMPARE(set.at(0).at(0).toLongLong(), qint64(-90 * 1000));

        // Nothing moved: a spurious notice is no news.
        f.watcher.ClockNotice();
        QCOMPARE(set.count() + resumed.count(), 2);
    }

    // The program sets the clock by +3 h. Its own step keeps the alarms as they are; any other
    // change, and its own once the request is over, recalculates them.
    void ownStepIsOnlyItsOwn_data()
    {
        QTest::addColumn<bool>("foreignInside"); // someone steps the clock by -2 h meanwhile
        QTest::addColumn<QString>("answer");     // "none" yet, "made", "refused"
        QTest::addColumn<qint64>("laterMs");     // awake time until the step comes
        QTest::addColumn<qint64>("stepMs");      // the step that comes
        QTest::addColumn<bool>("recognised");

        QTest::addRow("while the request runs")
            << false << "none" << qint64(0) << 3 * kHour << true;
        QTest::addRow("just after the answer")
            << false << "made" << qint64(2000) << 3 * kHour << true;
        QTest::addRow("another change inside the window first")
            << true << "none" << qint64(0) << 3 * kHour << true;
        QTest::addRow("a step of another size") << false << "none" << qint64(0) << kHour << false;
        QTest::addRow("after a refusal") << false << "refused" << qint64(0) << 3 * kHour << false;
        QTest::addRow("long after the answer")
            << false << "made" << qint64(11000) << 3 * kHour << false;
        QTest::addRow("no answer for seven minutes")
            << false << "none" << 7 * 60 * qint64(1000) << 3 * kHour << false;
    }

    void ownStepIsOnlyItsOwn()
    {
        QFETCH(bool, foreignInside);
        QFETCH(QString, answer);
        QFETCH(qint64, laterMs);
        QFETCH(qint64, stepMs);
        QFETCH(bool, recognised);
        Fixture f(QTime(12, 0));
        OwnTimeChange.Reset();
        // Three days ahead of its time: recalculation brings it to its next 07:00.
        const int id = f.Add(QStringLiteral("Daily"), Wall(QTime(7, 0), 3));
        const TAlRecord stale = f.store.ReadAlarm(id);
        auto recalculated = [&] {
            const bool moved = f.store.ReadAlarm(id).DateTime != stale.DateTime;
            f.store.UpdateAlarm(stale);
            f.store.RefreshList();
            return moved;
        };

        OwnTimeChange.Expect(3 * kHour);
        if (foreignInside) {
            f.clocks.Set(-2 * kHour);
            f.watcher.ClockNotice();
            QVERIFY(recalculated());
        }
        if (answer != QLatin1String("none")) {
            OwnTimeChange.Settled(answer == QLatin1String("made"));
        }
        f.clocks.Pass(laterMs);
        f.clocks.Set(stepMs);
        f.watcher.ClockNotice();
        QCOMPARE(!recalculated(), recognised);

        // Used up either way: the same step again is somebody else's.
        f.clocks.Set(stepMs);
        f.watcher.ClockNotice();
        QVERIFY(recalculated());
    }
};

QTEST_MAIN(TimeEventsTest)
#include "test_timeevents.moc"
