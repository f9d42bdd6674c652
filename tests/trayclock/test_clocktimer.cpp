// The one-second clock timer and the clock's messages, on the real main window with a
// recording library and the program's pinned clock.
#include "common/Now.h"
#include "trayclock/TrayClockFixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

using namespace qv;
using qv::test::TrayClockFixture;

namespace {

// A fixed day for the pinned clock; the midnight row steps to the day after it, so the clock still
// moves forward.
const QDate kDay(2026, 12, 14);

} // namespace

class ClockTimerTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function; the US English default locale keeps
    // locale-dependent formatting the same on every machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each row ticks at from, pins to and ticks again; refreshes is how many Restart calls that
    // last tick must make. In the 24-hour rows a change between one and two hour digits, as 9 to
    // 10 or 23 to 0, expects one, while 10 to 11 expects none.
    void hourDigits_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<QTime>("from"); // invalid: the first tick after start
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("refreshes");
        QTest::addRow("9:59 to 10:00") << false << QTime(9, 59, 59) << QTime(10, 0) << 1;
        QTest::addRow("23:59 to 0:00") << false << QTime(23, 59, 59) << QTime(0, 0) << 1;
        QTest::addRow("10:59 to 11:00") << false << QTime(10, 59, 59) << QTime(11, 0) << 0;
        QTest::addRow("12h 12:59 to 13:00") << true << QTime(12, 59, 59) << QTime(13, 0) << 1;
        QTest::addRow("12h 0:59 to 1:00") << true << QTime(0, 59, 59) << QTime(1, 0) << 0;
        QTest::addRow("12h 21:59 to 22:00") << true << QTime(21, 59, 59) << QTime(22, 0) << 1;
        // Of the first-tick rows, only the two-digit hour 14 expects a restart; 9 o'clock expects
        // none.
        QTest::addRow("first tick at 14:00") << false << QTime() << QTime(14, 0) << 1;
        QTest::addRow("first tick at 9:00") << false << QTime() << QTime(9, 0) << 0;
    }

    void hourDigits()
    {
        QFETCH(bool, twelveHour);
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, refreshes);
        // Starting at to when from is invalid lets the first-tick rows tick once at their only
        // time.
        TrayClockFixture f(QDateTime(kDay, from.isValid() ? from : to),
                           twelveHour ? "EnglishTime=1\n" : "EnglishTime=0\n");
        f.CompleteStartup();
        if (from.isValid()) {
            // One tick at from before the clock moves, so the counted tick is the one that crosses
            // the hour.
            f.tray->ClockTimerTick();
            // A to earlier than from, as 0:00 after 23:59:59, lies on the next day, so the pinned
            // clock goes forward by one second rather than back by a day.
            TestClock::Pin(QDateTime(to < from ? kDay.addDays(1) : kDay, to));
            // Calls from start-up and the first tick are dropped, so the count covers only the
            // tick under test.
            f.library.calls.clear();
            f.tray->ClockTimerTick();
        } else {
            f.library.calls.clear();
            f.tray->ClockTimerTick();
        }
        QCOMPARE(f.library.Count("Restart"), refreshes);
        // Whatever else the counted tick does, its first library call must be the repaint.
        QCOMPARE(f.library.calls.first(), QStringLiteral("RepainClock"));
    }

    // Before StartClockTimer the timer already has a one-second interval but is not running.
    void timerRunsEverySecondOnceStarted()
    {
        TrayClockFixture f;
        QCOMPARE(f.tray->ClockTimer()->interval(), 1000);
        QVERIFY(!f.tray->ClockTimer()->isActive());
    }

    // Ticking just before each full second only while the clock changes every second; otherwise
    // just after each full minute.
    void pace_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<bool>("everySecond");
        QTest::addRow("seconds") << QByteArray("ShowSeconds=1\n") << true;
        QTest::addRow("blinking separator") << QByteArray("ShowSeconds=0\nBlink=1\n") << true;
        QTest::addRow("uptime") << QByteArray("ShowSeconds=0\nMode=1\n") << true;
        QTest::addRow("minutes only") << QByteArray("ShowSeconds=0\n") << false;
        // With the tray clock off the timer keeps the minute pace even though seconds are switched
        // on.
        QTest::addRow("clock off") << QByteArray("ShowSeconds=1\nTrayClock=0\n") << false;
    }

    void pace()
    {
        QFETCH(QByteArray, options);
        QFETCH(bool, everySecond);
        // 9:59:20.250 is a quarter second into a second and 39.75 s before the full hour, so the
        // following tick also crosses into 10 o'clock.
        TrayClockFixture f(QDateTime(kDay, QTime(9, 59, 20, 250)), options);
        f.CompleteStartup();
        QTimer* timer = f.tray->ClockTimer();
        f.tray->StartClockTimer();
        QVERIFY(timer->isActive());
        // 0.75 s to the next second, 39.75 s to the full minute; 3 ms before, 5 ms after.
        QCOMPARE(timer->interval(), everySecond ? 747 : 39755);

        // The tick at the full hour still finds the wider hour.
        TestClock::Pin(QDateTime(kDay, QTime(10, 0, 0, 5)));
        f.library.calls.clear();
        f.tray->ClockTimerTick();
        // Only rows with the clock on expect the restart; with it off the tick makes no Restart
        // call.
        QCOMPARE(f.library.Count("Restart"), f.tray->IsOn() ? 1 : 0);
        // From 10:00:00.005 the next second is 995 ms away, less 3 gives 992; the next full minute
        // is 59995 ms away, plus 5 gives exactly 60000.
        QCOMPARE(timer->interval(), everySecond ? 992 : 60000);

        // A tick come late or a hair early still waits for the next second, never counting
        // one twice.
        if (everySecond) {
            // At 10:00:00.998 the next tick aims at 10:00:01.997, 999 ms on, rather than at
            // 10:00:00.997, which is already past.
            TestClock::Pin(QDateTime(kDay, QTime(10, 0, 0, 998)));
            f.tray->ClockTimerTick();
            QCOMPARE(timer->interval(), 999);
            // At 10:00:01.600 the aim is 10:00:02.997, 1397 ms on, and not 10:00:01.997.
            TestClock::Pin(QDateTime(kDay, QTime(10, 0, 1, 600)));
            f.tray->ClockTimerTick();
            QCOMPARE(timer->interval(), 1397);
        }
    }

    void briefUptimeTicksSecondsThenMinutesAgain()
    {
        // Minutes only: at 8:00:30 the first interval is the 30 s to the full minute plus 5 ms,
        // 30005.
        TrayClockFixture f(QDateTime(kDay, QTime(8, 0, 30)), "ShowSeconds=0\n");
        f.CompleteStartup();
        QTimer* timer = f.tray->ClockTimer();
        f.tray->StartClockTimer();
        QCOMPARE(timer->interval(), 30005);

        // 0x0469, the message the data rows below name uptime for five seconds, switches to the
        // per-second pace: 1 s to 8:00:31 less 3 ms.
        f.Send(0x0469);
        QCOMPARE(timer->interval(), 997);
        // Five one-second steps use up the uptime display and leave the clock at 8:00:35.
        for (int tick = 1; tick <= 5; ++tick) {
            f.clock.Advance(1000);
            f.tray->ClockTimerTick();
        }
        QCOMPARE(f.tray->UptimeCountdown(), 0);
        // Back at the minute pace: 25 s to 8:01:00 plus 5 ms.
        QCOMPARE(timer->interval(), 25005);

        // Seconds switched on from the clock's menu: the tick follows at once.
        f.Send(0x046C, 1);
        QCOMPARE(timer->interval(), 997);
    }

    void uptimeForFiveSeconds_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addRow("clock in view") << false;
        QTest::addRow("full-screen window") << true;
    }

    void uptimeForFiveSeconds()
    {
        QFETCH(bool, fullScreen);
        TrayClockFixture f;
        f.CompleteStartup();
        // Makes a full-screen window active in one row; the rows differ only in how many repaints
        // the last tick makes.
        f.fullScreen.Set(fullScreen);
        auto* upTime = f.Find<QAbstractButton>("chbUpTime");
        // The first tick after start-up is taken before the send, so it is not among the ticks
        // counted below.
        f.tray->ClockTimerTick();
        f.library.calls.clear();
        f.Send(0x0469);
        QVERIFY(upTime->isChecked());
        QCOMPARE(f.Value("Mode"), QStringLiteral("1"));
        // Turning uptime on restarts the clock and then repaints it.
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
        // The date options keep their enabled state on both edges.
        QVERIFY(f.Find<QWidget>("chbShowDate")->isEnabled());
        // Four ticks keep the display on; the fifth ends it.
        for (int tick = 1; tick <= 4; ++tick) {
            f.tray->ClockTimerTick();
            QVERIFY(upTime->isChecked());
        }
        f.library.calls.clear();
        f.tray->ClockTimerTick();
        QVERIFY(!upTime->isChecked());
        QCOMPARE(f.Value("Mode"), QStringLiteral("0"));
        QCOMPARE(f.library.Count("Restart"), 1);
        QCOMPARE(f.library.Count("RepainClock"), fullScreen ? 1 : 2); // one with the restart
        QCOMPARE(f.tray->UptimeCountdown(), 0);
    }

    void uptimeAlreadyShownDoesNothing()
    {
        // Uptime is already on from the settings.
        TrayClockFixture f({}, "Mode=1\n");
        f.CompleteStartup();
        f.library.calls.clear();
        const QByteArray before = test::ReadFile(f.SettingsFile());
        f.tray->ShowUptimeBriefly();
        // No countdown starts, the settings file stays byte for byte the same and the library is
        // not called.
        QCOMPARE(f.tray->UptimeCountdown(), 0);
        QCOMPARE(test::ReadFile(f.SettingsFile()), before);
        QVERIFY(f.library.calls.isEmpty());
    }

    void clockOffPausesTheCountdown()
    {
        TrayClockFixture f;
        f.CompleteStartup();
        auto* upTime = f.Find<QAbstractButton>("chbUpTime");
        f.tray->ShowUptimeBriefly();
        // One tick leaves four of the countdown's ticks, the 4 checked after the pause.
        f.tray->ClockTimerTick();
        f.tray->SetTrayClockEnabled(false);
        f.library.calls.clear();
        // Ten ticks with the clock off neither call the library nor count down.
        for (int tick = 0; tick < 10; ++tick) {
            f.tray->ClockTimerTick();
        }
        QVERIFY(f.library.calls.isEmpty());
        QVERIFY(upTime->isChecked());
        QCOMPARE(f.tray->UptimeCountdown(), 4);
        f.tray->SetTrayClockEnabled(true);
        // The four remaining ticks, with the box checked before each, end the display on the last.
        for (int tick = 1; tick <= 4; ++tick) {
            QVERIFY(upTime->isChecked());
            f.tray->ClockTimerTick();
        }
        QVERIFY(!upTime->isChecked());
        QCOMPARE(f.Value("Mode"), QStringLiteral("0"));
    }

    // Each row gives the message and wParam sent, the starting options, the control and settings
    // key they must change, the expected checked state and stored value, and the exact library
    // calls.
    void messages_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("wParam");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("calls");
        const QStringList refresh{"Restart", "RepainClock"};
        QTest::addRow("$046A 1 shows the date")
            << 0x046A << 1 << QByteArray("ShowDate=0\n") << "chbShowDate" << true << "ShowDate"
            << "1" << refresh;
        QTest::addRow("$046A 0 hides the date")
            << 0x046A << 0 << QByteArray("ShowDate=1\n") << "chbShowDate" << false << "ShowDate"
            << "0" << refresh;
        QTest::addRow("$046B 1 shows the weekday")
            << 0x046B << 1 << QByteArray("WeekShow=0\n") << "chbWeekShow" << true << "WeekShow"
            << "1" << refresh;
        QTest::addRow("$046C 1 shows seconds") << 0x046C << 1 << QByteArray("ShowSeconds=0\n")
                                               << "chbShowSeconds" << true << "ShowSeconds"
                                               << "1" << refresh;
        // For 0x046C, wParam 1 turns seconds on and 2 turns them off, unlike the 1 and 0 that
        // 0x046A and 0x046E take.
        QTest::addRow("$046C 2 hides seconds") << 0x046C << 2 << QByteArray("ShowSeconds=1\n")
                                               << "chbShowSeconds" << false << "ShowSeconds"
                                               << "0" << refresh;
        QTest::addRow("$046D 1 twelve hours") << 0x046D << 1 << QByteArray("EnglishTime=0\n")
                                              << "chbEnglishTime" << true << "EnglishTime"
                                              << "1" << refresh;
        QTest::addRow("$046E 1 transparent") << 0x046E << 1 << QByteArray("TransparentClock=0\n")
                                             << "chbTransparent" << true << "TransparentClock"
                                             << "1" << refresh;
        QTest::addRow("$046E 0 opaque") << 0x046E << 0 << QByteArray("TransparentClock=1\n")
                                        << "chbTransparent" << false << "TransparentClock"
                                        << "0" << refresh;
        QTest::addRow("$0468 uptime on")
            << 0x0468 << 0 << QByteArray("Mode=0\n") << "chbUpTime" << true << "Mode"
            << "1" << refresh;
        // 0x0468 takes wParam 0 in both rows and flips uptime from whatever was loaded.
        QTest::addRow("$0468 uptime off")
            << 0x0468 << 0 << QByteArray("Mode=1\n") << "chbUpTime" << false << "Mode"
            << "0" << refresh;
        QTest::addRow("$0469 uptime for five seconds")
            << 0x0469 << 0 << QByteArray("Mode=0\n") << "chbUpTime" << true << "Mode"
            << "1" << refresh;
        // Switching the clock off calls only KillHooks, with no restart or repaint.
        QTest::addRow("$0472 clock off")
            << 0x0472 << 0 << QByteArray("TrayClock=1\n") << "chbTrayClock" << false << "TrayClock"
            << "0" << QStringList{"KillHooks"};
        // 0x0474 flips the zone display, as the on and off rows from opposite starting values
        // show.
        QTest::addRow("$0474 zone on")
            << 0x0474 << 0 << QByteArray("ShowZone=0\n") << "chbShowTimeZone" << true << "ShowZone"
            << "1" << refresh;
        QTest::addRow("$0474 zone off")
            << 0x0474 << 0 << QByteArray("ShowZone=1\n") << "chbShowTimeZone" << false << "ShowZone"
            << "0" << refresh;
        // 0x0473 with wParam 1 leaves the date off and makes no library call.
        QTest::addRow("$0473 nothing")
            << 0x0473 << 1 << QByteArray("ShowDate=0\n") << "chbShowDate" << false << "ShowDate"
            << "0" << QStringList{};
    }

    void messages()
    {
        QFETCH(int, message);
        QFETCH(int, wParam);
        QFETCH(QByteArray, options);
        QFETCH(QString, control);
        QFETCH(bool, checked);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, calls);
        TrayClockFixture f({}, options);
        f.CompleteStartup();
        // Start-up calls are dropped, so each row's call list must match exactly.
        f.library.calls.clear();
        f.Send(message, wParam);
        QCOMPARE(f.Find<QAbstractButton>(control)->isChecked(), checked);
        QCOMPARE(f.Value(key), value);
        QCOMPARE(f.library.calls, calls);
    }

    void messagesUpdateTheEnabledStates()
    {
        // Uptime off, date and weekday shown and an opaque background, so every date option starts
        // enabled.
        TrayClockFixture f({}, "Mode=0\nShowDate=1\nWeekShow=1\nTransparentClock=0\n");
        f.CompleteStartup();
        QVERIFY(f.Find<QWidget>("rbLarge")->isEnabled());
        // Hiding the date disables both date sizes but not the weekday name, which follows
        // WeekShow.
        f.Send(0x046A, 0);
        QVERIFY(!f.Find<QWidget>("rbLarge")->isEnabled());
        QVERIFY(!f.Find<QWidget>("rbSmall")->isEnabled());
        QVERIFY(f.Find<QWidget>("rbWeekName")->isEnabled());
        // 0x0468 turns uptime on from Mode=0, which disables the date and hour options.
        f.Send(0x0468);
        for (const char* name : {"chbShowDate", "chbEnglishTime", "chbWeekShow", "chbShowZero",
                                 "rbWeekName", "rbWeekNumber"}) {
            QVERIFY2(!f.Find<QWidget>(QLatin1String(name))->isEnabled(), name);
        }
        // Seconds, blinking and the uptime box itself stay usable while uptime is shown.
        for (const char* name : {"chbShowSeconds", "chbBlink", "chbUpTime"}) {
            QVERIFY2(f.Find<QWidget>(QLatin1String(name))->isEnabled(), name);
        }
        // A transparent background disables the gradient and colour controls.
        f.Send(0x046E, 1);
        for (const char* name : {"chbGradient", "shpColor1", "shpColor2", "rbHorizontal",
                                 "rbVertical", "lbBackground1", "lbGradation"}) {
            QVERIFY2(!f.Find<QWidget>(QLatin1String(name))->isEnabled(), name);
        }
    }

    void refreshWaitsForTheClock()
    {
        // The clock is off from start-up.
        TrayClockFixture f({}, "TrayClock=0\n");
        f.CompleteStartup();
        f.library.calls.clear();
        f.tray->RefreshTrayClock();
        f.Find<QAbstractButton>("chbShowSeconds")->click();
        // With the clock off neither a refresh nor a changed option reaches the library.
        QVERIFY(f.library.calls.isEmpty());
    }
};

QTEST_MAIN(ClockTimerTest)
#include "test_clocktimer.moc"
