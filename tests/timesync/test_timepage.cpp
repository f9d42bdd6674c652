// The Atomic Clock tab on the real main window, against a scripted time server on loopback,
// with the clock pinned and the clock setter recorded: its labels, the automatic adjustment,
// the marking of the program's own clock changes, the stored keys, and alarms that keep
// ringing while a server stays silent.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/LocalInstant.h"
#include "common/Now.h"
#include "firing/OnAlarmWindow.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/FakeSntpServer.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"
#include "timesync/TimePage.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qv;
using qv::test::FakeReply;
using qv::test::FakeSntpServer;
using qv::test::PinnedClock;
using qv::test::RecordingActions;
using qv::test::RecordingClockSetter;
using qv::test::RecordingSound;
using qv::test::TempConfigHome;
using qv::test::TimeZone;

namespace {

// Winter, on the hour; the Fixture pins the clock here and rows may pin it again.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));
const QString kOptions = QStringLiteral("Options");
// The exact texts lbDiff shows after a failed and after a successful adjustment.
const QString kFailed = QStringLiteral("Failed to get atomic time");
const QString kAdjusted = QStringLiteral("Local time was successfully adjusted");

// What the timer does when it runs out.
void Fire(QTimer* timer)
{
    // Emitting timeout directly runs the connected slots at once, so a check happens without
    // waiting out the interval, whether or not the timer is active.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Leap 3 marks an unsynchronised server, whose reply the client does not use.
FakeReply Reply(qint64 offsetMs, int leap = 0)
{
    FakeReply r;
    r.offsetMs = offsetMs;
    r.leap = leap;
    return r;
}

// Members are built in declaration order: the config home, pinned clock, server and setter exist
// before the main window, and page is read from main only after main is built.
struct Fixture
{
    TempConfigHome home;
    PinnedClock clock{kNow};
    FakeSntpServer server;
    RecordingClockSetter setter;
    TfrmClock main;
    TTimePage* page = main.TimePage();

    Fixture()
    {
        // The program is pointed at the temporary folder, and settings memory and the own-change
        // flag are cleared, so nothing carries over from an earlier row.
        SetProgramFolder(home.Path());
        SettingsMemory() = TOptionValues();
        OwnTimeChange.Reset();
        page->SetClockSetter(&setter);
        // 1.5 s keeps failures quick and is the figure the no-reply message quotes.
        page->SNTP()->ReceiveTimeout = 1500;
        Box("cbServer")->setEditText(server.Address());
        main.ShowTimeTab();
    }
    QLabel* Label(const char* name) { return main.findChild<QLabel*>(QLatin1String(name)); }
    QString Text(const char* name) { return Label(name)->text(); }
    QComboBox* Box(const char* name) { return main.findChild<QComboBox*>(QLatin1String(name)); }
    void Click(const char* name) { main.findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Reads a key from the Options section of the ini file in the data folder; "<absent>" tells a
    // missing key from an empty one.
    QString Stored(const char* key)
    {
        return IniFile(home.DataFolder() + QStringLiteral("Quorvel.ini"))
            .ReadString(kOptions, QLatin1String(key), QStringLiteral("<absent>"));
    }
};

} // namespace

class TimePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageBoxHook::AnswerAutomatically(true); }

    void getShowsServerTimeAndDifference_data()
    {
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QDateTime>("localUtc"); // the clock when the answer comes
        const QDateTime now = kNow.toUTC();
        // lbDiff is local minus server, so a server behind shows "+". After the point comes the
        // millisecond count as a plain number: 500 ms shows ".500", 50 ms ".50", 5 ms ".5" and
        // whole seconds ".0". 3 h 25 min 7 s is 12307 s, and with 20 ms it shows "03:25:07.20".
        QTest::addRow("server 1.5 s behind") << qint64(-1500) << "+ 00:00:01.500" << now;
        QTest::addRow("50 ms") << qint64(-50) << "+ 00:00:00.50" << now;
        QTest::addRow("5 ms") << qint64(-5) << "+ 00:00:00.5" << now;
        QTest::addRow("server ahead") << qint64(2000) << "- 00:00:02.0" << now;
        QTest::addRow("hours apart")
            << qint64(-(3 * 3600 + 25 * 60 + 7) * 1000 - 20) << "+ 03:25:07.20" << now;
        // Europe/Berlin: the two clocks read an hour apart more than they are.
        const QDateTime autumn(QDate(2027, 10, 31), QTime(0, 57), Qt::UTC); // 02:57 CEST
        const QDateTime spring(QDate(2027, 3, 28), QTime(0, 57), Qt::UTC);  // 01:57 CET
        // Each difference is five minutes, although the wall clocks read 55 or 65 minutes apart
        // across the change.
        QTest::addRow("autumn 02:57 CEST, server ahead in the repeated hour")
            << qint64(300000) << "- 00:05:00.0" << autumn;
        QTest::addRow("autumn 02:02 CET, server behind in the first pass")
            << qint64(-300000) << "+ 00:05:00.0" << autumn.addSecs(300);
        QTest::addRow("spring 01:57 CET, server ahead past the gap")
            << qint64(300000) << "- 00:05:00.0" << spring;
    }
    void getShowsServerTimeAndDifference()
    {
        QFETCH(qint64, offsetMs);
        QFETCH(QString, difference);
        QFETCH(QDateTime, localUtc);
        const TimeZone zone("Europe/Berlin");
        Fixture f;
        // The clock is pinned again after the Fixture pinned kNow, so the exchange happens at this
        // row's instant.
        TestClock::Pin(localUtc);
        f.server.replies = {Reply(offsetMs)};
        f.Click("bGet");
        // Until the reply arrives, the server label names the server being asked and the
        // difference is empty.
        QCOMPARE(f.Text("lbServerTime"), "Processing server " + f.server.Address());
        QCOMPARE(f.Text("lbDiff"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->SNTP()->Busy(), 15000);

        // The server time shown is the current instant plus the offset, written as a wall time in
        // the zone, so it stays right across a change.
        QCOMPARE(f.Text("lbServerTime"),
                 DateTimeToText(WallOf(CurrentMSecsSinceEpoch() + offsetMs)));
        QCOMPARE(f.Text("lbDiff"), difference);
        QCOMPARE(f.Text("lbLocalTime"), DateTimeToText(Now()));

        // The server time ticks on with the local clock; the difference stays as computed.
        f.clock.Advance(61000);
        // TimerAtom refreshes the labels; after 61 s both clocks have moved together.
        Fire(f.main.TimerAtom());
        QCOMPARE(f.Text("lbLocalTime"), DateTimeToText(Now()));
        QCOMPARE(f.Text("lbServerTime"),
                 DateTimeToText(WallOf(CurrentMSecsSinceEpoch() + offsetMs)));
        QCOMPARE(f.Text("lbDiff"), difference);

        // Showing the tab again forgets the server time.
        f.main.ShowTimeTab();
        Fire(f.main.TimerAtom());
        QCOMPARE(f.Text("lbServerTime"), QString());
        QCOMPARE(f.Text("lbDiff"), QString());
    }

    void getFailure_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<QString>("server"); // empty: the fake server
        QTest::addRow("no reply") << QList<FakeReply>{} << QString();
        QTest::addRow("unsynchronised server") << QList{Reply(100, 3)} << QString();
        QTest::addRow("no such port") << QList<FakeReply>{} << "127.0.0.1:99999";
        QTest::addRow("no server") << QList<FakeReply>{} << " ";
    }
    void getFailure()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(QString, server);
        Fixture f;
        // A good answer first, so that the failure has something to clear.
        f.server.replies = {Reply(-1500)};
        f.Click("bGet");
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->SNTP()->Busy(), 15000);
        // A nonzero ServerTime confirms that the first answer was kept.
        QVERIFY(f.page->ServerTime != 0);

        f.server.replies = replies;
        // Port 99999 is out of range and a blank server is no server, so these two rows fail on
        // the address rather than on a reply.
        if (!server.isEmpty()) {
            f.Box("cbServer")->setEditText(server);
        }
        f.Click("bGet");
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->SNTP()->Busy(), 15000);
        QCOMPARE(f.Text("lbServerTime"), QString());
        QCOMPARE(f.Text("lbDiff"), kFailed);
        // The reason on the line below.
        QVERIFY(!f.Text("lbSyncReason").isEmpty());
        // The reason line shows the client's own error text.
        QCOMPARE(f.Text("lbSyncReason"), f.page->SNTP()->LastError());
        if (QByteArray(QTest::currentDataTag()) == "no reply") {
            // The timeout in the message comes from the 1.5 s set in the Fixture.
            QCOMPARE(f.Text("lbSyncReason"),
                     "no reply from " + f.server.Address() + " within 1.5 s");
        }
        // No server time comes back with the next tick.
        Fire(f.main.TimerAtom());
        QCOMPARE(f.Text("lbServerTime"), QString());
    }

    void adjust_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<bool>("systemSets");
        QTest::addColumn<bool>("adjusted");
        QTest::addColumn<int>("steps");
        QTest::addRow("clock set") << QList{Reply(1234)} << true << true << 1;
        QTest::addRow("system refuses") << QList{Reply(1234)} << false << false << 1;
        QTest::addRow("unsynchronised server") << QList{Reply(1234, 3)} << true << false << 0;
        QTest::addRow("no reply") << QList<FakeReply>{} << true << false << 0;
    }
    void adjust()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(bool, systemSets);
        QFETCH(bool, adjusted);
        QFETCH(int, steps);
        Fixture f;
        f.server.replies = replies;
        f.setter.answer = systemSets;
        const QString lastSyncBefore = f.Text("lbLastSync");

        // bUpdate adjusts interactively; steps counts the setter calls, one even when the system
        // refuses and none when no usable time arrived.
        f.Click("bUpdate");
        QCOMPARE(f.Text("lbServerTime"), "Processing server " + f.server.Address());
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->SNTP()->Busy(), 15000);

        QCOMPARE(f.setter.calls.size(), steps);
        if (steps) {
            QCOMPARE(f.setter.calls[0].offsetUsec, qint64(1234000));
            QVERIFY(f.setter.calls[0].interactive);
        }
        QCOMPARE(f.Text("lbServerTime"), QString());
        // Only a clock change that was made is the program's own.
        QCOMPARE(OwnTimeChange.Pending(), adjusted);
        if (adjusted) {
            QCOMPARE(f.Text("lbDiff"), kAdjusted);
            // A completed adjustment records the time in lbLastSync, stores LastSync and resets
            // ServerTime.
            QCOMPARE(f.Text("lbLastSync"), kAdjusted + ": " + DateTimeToText(Now()));
            QCOMPARE(f.Stored("LastSync"), DateTimeToText(Now()));
            QCOMPARE(f.page->ServerTime, 0.0);
        } else {
            QCOMPARE(f.Text("lbDiff"), kFailed);
            // Only the refusal has a fixed reason; every failure leaves lbLastSync as it was and
            // stores nothing.
            if (!systemSets) {
                QCOMPARE(f.Text("lbSyncReason"), QStringLiteral("not authorised to set the clock"));
            }
            QCOMPARE(f.Text("lbLastSync"), lastSyncBefore);
            QCOMPARE(f.Stored("LastSync"), QStringLiteral("<absent>"));
        }
    }

    void automaticAdjustment_data()
    {
        QTest::addColumn<QString>("every");
        QTest::addColumn<double>("interval");    // days; 0: never runs
        QTest::addColumn<QDateTime>("localUtc"); // the clock at the first run
        const QDateTime now = kNow.toUTC();
        // cbEvery must match a list entry exactly, so typed "2 hours" and "1 HOUR" mean no
        // automatic run. Intervals are in days: 1/24 for an hour, 0.125 for three.
        QTest::addRow("Never") << "Never" << 0.0 << now;
        QTest::addRow("1 hour") << "1 hour" << 1.0 / 24 << now;
        QTest::addRow("7 days") << "7 days" << 7.0 << now;
        QTest::addRow("typed text") << "2 hours" << 0.0 << now;
        QTest::addRow("typed in other case") << "1 HOUR" << 0.0 << now;
        // 01:45 CEST in Europe/Berlin: three hours on is 03:45 CET, not 04:45.
        QTest::addRow("3 hours across the autumn change")
            << "3 hours" << 0.125 << QDateTime(QDate(2027, 10, 30), QTime(23, 45), Qt::UTC);
        // 01:30 CET: three hours on is 05:30 CEST, not 04:30.
        QTest::addRow("3 hours across the spring change")
            << "3 hours" << 0.125 << QDateTime(QDate(2027, 3, 28), QTime(0, 30), Qt::UTC);
    }
    void automaticAdjustment()
    {
        QFETCH(QString, every);
        QFETCH(double, interval);
        QFETCH(QDateTime, localUtc);
        const TimeZone zone("Europe/Berlin");
        Fixture f;
        TestClock::Pin(localUtc);
        f.server.replies = {Reply(-2500)};
        // The sync check runs every 65 s, and each check decides whether a run is due.
        QVERIFY(f.page->TimerSync()->isActive());
        QCOMPARE(f.page->TimerSync()->interval(), 65000);
        f.Box("cbEvery")->setEditText(every);

        // First run: nothing stored yet, so the first check adjusts.
        Fire(f.page->TimerSync());
        // With no interval the check neither asks the server nor stores NextSync.
        if (interval == 0) {
            QVERIFY(!f.page->SNTP()->Busy());
            QCOMPARE(f.server.requests, 0);
            QCOMPARE(f.Stored("NextSync"), QStringLiteral("<absent>"));
            return;
        }
        // NextSync is stored as soon as the run starts: the wall time of the instant one interval
        // on. Across the autumn change, 23:45 UTC plus 3 h is 02:45 UTC, which reads 03:45 CET.
        const auto intervalMs = qint64(interval * kMsPerDay);
        const TDateTime next = WallOf(CurrentMSecsSinceEpoch() + intervalMs);
        QCOMPARE(f.Stored("NextSync"), DateTimeToText(next));
        // It first asks whether the system synchronises the clock itself.
        QTRY_VERIFY_WITH_TIMEOUT(f.setter.calls.size() == 1 && !f.page->SNTP()->Busy(), 15000);
        QCOMPARE(f.setter.calls[0].offsetUsec, qint64(-2500000));
        QVERIFY(!f.setter.calls[0].interactive);
        QCOMPARE(f.Text("lbDiff"), kAdjusted);

        // Not again before the interval has passed, then at the first check after it.
        f.clock.Advance(65000);
        Fire(f.page->TimerSync());
        QVERIFY(!f.page->SNTP()->Busy());
        // At exactly one interval after the first run nothing starts; one second later a run does.
        f.clock.Advance(intervalMs - 65000);
        Fire(f.page->TimerSync());
        QVERIFY(!f.page->SNTP()->Busy());
        f.clock.Advance(1000);
        Fire(f.page->TimerSync());
        // The second run stores NextSync from its own instant.
        QTRY_VERIFY_WITH_TIMEOUT(f.server.requests == 2 && !f.page->SNTP()->Busy(), 15000);
        QCOMPARE(f.Stored("NextSync"),
                 DateTimeToText(WallOf(CurrentMSecsSinceEpoch() + intervalMs)));
    }

    // What is stored is a wall time; whether it has come is a matter of instants, and the
    // next run is never named by a wall time that has already passed.
    void automaticAdjustmentInTheRepeatedHour_data()
    {
        QTest::addColumn<TDateTime>("stored"); // NextSync before the check; 0: none yet
        QTest::addColumn<QDateTime>("localUtc");
        QTest::addColumn<TDateTime>("next"); // NextSync after it
        const TDateTime day = EncodeDate(2027, 10, 31);
        const QDateTime secondPass(QDate(2027, 10, 31), QTime(1, 10), Qt::UTC); // 02:10 CET
        const QDateTime firstPass(QDate(2027, 10, 31), QTime(0, 40), Qt::UTC);  // 02:40 CEST
        // The stored 02:50 fell in the first pass, at 00:50 UTC, which has passed by 02:10 CET
        // (01:10 UTC), so the run is due, and the next comes an hour on, at 03:10 CET.
        QTest::addRow("due in the first pass, checked in the second")
            << day + EncodeTime(2, 50) << secondPass << day + EncodeTime(3, 10);
        // An hour on is in the second pass, which no wall time names: the end of that hour
        // does, rather than a wall time read as the first pass and so already due.
        QTest::addRow("an hour on lands in the second pass")
            << 0.0 << firstPass << day + EncodeTime(3, 0);
    }
    void automaticAdjustmentInTheRepeatedHour()
    {
        QFETCH(TDateTime, stored);
        QFETCH(QDateTime, localUtc);
        QFETCH(TDateTime, next);
        const TimeZone zone("Europe/Berlin");
        Fixture f;
        TestClock::Pin(localUtc);
        f.server.replies = {Reply(-2500)};
        f.Box("cbEvery")->setCurrentIndex(1); // 1 hour
        SettingsMemory().NextSync = stored;

        Fire(f.page->TimerSync());
        QCOMPARE(f.Stored("NextSync"), DateTimeToText(next));
        QTRY_VERIFY_WITH_TIMEOUT(f.setter.calls.size() == 1 && !f.page->SNTP()->Busy(), 15000);
        QCOMPARE(f.setter.calls[0].offsetUsec, qint64(-2500000));

        // The next check does not find it due again.
        f.clock.Advance(65000);
        Fire(f.page->TimerSync());
        QVERIFY(!f.page->SNTP()->Busy());
        // Still one request, and NextSync unchanged.
        QCOMPARE(f.server.requests, 1);
        QCOMPARE(f.Stored("NextSync"), DateTimeToText(next));
    }

    void failedAutomaticRunWaitsForTheNextInterval()
    {
        Fixture f;
        f.Box("cbEvery")->setCurrentIndex(1); // 1 hour; the server stays silent
        // With no replies scripted the run ends failed, but NextSync was moved on when it started,
        // so the check 65 s later does not retry.
        Fire(f.page->TimerSync());
        QTRY_COMPARE_WITH_TIMEOUT(f.Text("lbDiff"), kFailed, 15000);
        f.clock.Advance(65000);
        Fire(f.page->TimerSync());
        QVERIFY(!f.page->SNTP()->Busy());
        QCOMPARE(f.server.requests, 1);
    }

    // Where the system synchronises the clock itself: the page says so, "Adjust" compares and
    // explains, and the automatic run stays out of the way without failing.
    void automaticNetworkTime_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addRow("system synchronises") << true;
        QTest::addRow("system leaves it to us") << false;
    }
    void automaticNetworkTime()
    {
        QFETCH(bool, automatic);
        Fixture f;
        // The setter reports whether the system synchronises the clock; showing the tab asks again
        // and the answer comes later, hence the wait.
        f.setter.automaticTime = automatic;
        f.main.ShowTimeTab();
        QTRY_COMPARE(f.page->AutomaticTime(), automatic);
        // The window must be shown for isVisible to reflect the label.
        f.main.show();
        QCOMPARE(f.Label("lbAutoSync")->isVisible(), automatic);
        if (automatic) {
            QCOMPARE(f.Text("lbAutoSync"),
                     QStringLiteral("The system keeps this clock synchronised automatically."));
        }

        // Two replies: one for the button, and one for the automatic run in the row where the
        // system leaves setting to the program.
        f.server.replies = {Reply(1234), Reply(1234)};
        f.Click("bUpdate");
        QTRY_VERIFY_WITH_TIMEOUT(!f.page->SNTP()->Busy(), 15000);
        QCOMPARE(f.setter.calls.size(), automatic ? 0 : 1);
        QCOMPARE(OwnTimeChange.Pending(), !automatic);
        if (automatic) {
            // With the system synchronising, Adjust only compares: a server 1234 ms ahead shows
            // that difference and the reason, and nothing is set or stored.
            QCOMPARE(f.Text("lbDiff"), DifferenceText(-1234.0 / kMsPerDay));
            QCOMPARE(f.Text("lbSyncReason"),
                     QStringLiteral("not adjusted: automatic network time is on"));
            QCOMPARE(f.Stored("LastSync"), QStringLiteral("<absent>"));
            const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
            QDir().mkpath(folder);
            f.main.grab().save(folder + QStringLiteral("/main-options-atomicclock-automatic.png"));
        } else {
            QCOMPARE(f.Text("lbDiff"), kAdjusted);
        }
        // The flag is cleared so the automatic run below is judged on its own.
        OwnTimeChange.Reset();

        // The automatic run: skipped, not failed, while the system synchronises the clock.
        f.Box("cbEvery")->setCurrentIndex(1);
        const int requests = f.server.requests;
        Fire(f.page->TimerSync());
        // NextSync moves on even when the run is skipped; in winter an hour is 1/24 day of wall
        // time.
        QCOMPARE(f.Stored("NextSync"), DateTimeToText(Now() + 1.0 / 24));
        if (automatic) {
            // The stand-in answers the question from the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!f.page->SNTP()->Busy());
            QCOMPARE(f.server.requests, requests);
            QCOMPARE(f.setter.calls.size(), 0);
            // A skipped run is not reported as failed.
            QVERIFY(f.Text("lbDiff") != kFailed);
        } else {
            // Otherwise the run sets the clock, making the second setter call.
            QTRY_VERIFY_WITH_TIMEOUT(f.setter.calls.size() == 2 && !f.page->SNTP()->Busy(), 15000);
        }
    }

    void typedServerNameSurvivesARestart_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("serverName");
        // A typed server is saved as index -1 with its text in ServerName; a list entry saves its
        // index and no ServerName.
        QTest::addRow("typed name") << "time.example.org:1123"
                                    << "-1"
                                    << "time.example.org:1123";
        QTest::addRow("list entry") << ""
                                    << "2"
                                    << "<absent>";
    }
    void typedServerNameSurvivesARestart()
    {
        QFETCH(QString, typed);
        QFETCH(QString, server);
        QFETCH(QString, serverName);
        TempConfigHome home;
        SetProgramFolder(home.Path());
        QString shown;
        {
            TfrmClock main;
            TSettingsWindows w;
            w.main = &main;
            LoadSettings(w);
            auto* box = main.findChild<QComboBox*>(QStringLiteral("cbServer"));
            if (typed.isEmpty()) {
                box->setCurrentIndex(2);
            } else {
                box->setEditText(typed);
            }
            shown = box->currentText();
            QVERIFY(SaveSettings(w));
        }
        const IniFile file(home.DataFolder() + QStringLiteral("Quorvel.ini"));
        QCOMPARE(file.ReadString(kOptions, QStringLiteral("Server"), QString()), server);
        QCOMPARE(
            file.ReadString(kOptions, QStringLiteral("ServerName"), QStringLiteral("<absent>")),
            serverName);
        TfrmClock main;
        TSettingsWindows w;
        w.main = &main;
        LoadSettings(w);
        // After loading, the box shows the same text as before the save.
        QCOMPARE(main.findChild<QComboBox*>(QStringLiteral("cbServer"))->currentText(), shown);
    }

    void alarmRingsDuringASilentExchange()
    {
        Fixture f;
        RecordingSound sound;
        RecordingActions actions;
        IniFile alarms(DataFolder() + QLatin1String(kAlarmFileName));
        TAlarms store(&alarms);
        TfrmOnAlarm window;
        f.main.BindAlarmStore(&store, &window);
        TAlRecord alarm;
        alarm.Type = QStringLiteral("Once");
        // Due two seconds ahead, so the first CheckAlarms finds it not yet due.
        alarm.DateTime = Now() + 2 * kOneSecond;
        alarm.Enabled = true;
        alarm.Message = QStringLiteral("Tea");
        alarm.MessageEn = true;
        store.AddAlarm(alarm);
        store.CheckAlarms();
        QVERIFY(!window.isVisible());

        // A 20 s receive timeout keeps the silent exchange pending for the rest of the test.
        f.page->SNTP()->ReceiveTimeout = 20000;
        f.Click("bGet");
        QVERIFY(f.page->SNTP()->Busy());
        // Three seconds on, the alarm window must appear while the exchange is still busy and its
        // label unchanged, so waiting for the server does not stop alarms from being checked.
        f.clock.Advance(3000);
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), 10000);
        QVERIFY(f.page->SNTP()->Busy());
        QCOMPARE(f.Text("lbServerTime"), "Processing server " + f.server.Address());
    }
};

QTEST_MAIN(TimePageTest)
#include "test_timepage.moc"
