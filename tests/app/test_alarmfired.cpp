// A due alarm from the file to what the user sees and what the system is asked to do, with
// the clock pinned and the sound and system actions recorded.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "editor/AlarmSound.h"
#include "editor/AlarmSoundEngine.h"
#include "firing/AlarmActions.h"
#include "firing/OnAlarmWindow.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/MessageBox.h"
#include "support/AlarmWindows.h"
#include "support/Fakes.h"
#include "support/SoundFakes.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace qv;
using qv::test::ReadFile;

namespace {

// The moment the fixture is built around; the clock-change test expects a recalculated daily alarm
// to land on this time one day later, 15 December 2026 at 08:00.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// The message field is found by its object name as either a plain or a rich text edit, plain tried
// first; with neither present the text is empty, so every comparison against it fails instead of
// crashing.
QString MemoText(TfrmOnAlarm& window)
{
    if (auto* plain = window.findChild<QPlainTextEdit*>(QStringLiteral("mmMessage"))) {
        return plain->toPlainText();
    }
    if (auto* rich = window.findChild<QTextEdit*>(QStringLiteral("mmMessage"))) {
        return rich->toPlainText();
    }
    return {};
}

// The store, window, sound, actions, file, main, home and clock members used below come from
// AlarmWindows, built here around kNow.
struct Fixture : test::AlarmWindows
{
    Fixture() : AlarmWindows(kNow) {}
    // A "Once" alarm with every action on: message, sound, opening "/usr/bin/true --flag" at
    // window style 2, and the "shutdown" power action, which the fakes record as "open
    // /usr/bin/true [--flag] 2" and "power 2 true false". A negative secondsLate puts it in the
    // future (-3600 is an hour ahead).
    TAlRecord Alarm(const QString& message, double secondsLate)
    {
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        // DateTime counts in days (Now() - 3 is three days back below), so the seconds are scaled
        // by kOneSecond.
        r.DateTime = Now() - secondsLate * kOneSecond;
        r.Enabled = true;
        r.Message = message;
        r.MessageEn = true;
        r.SoundEn = true;
        r.OpenfileEn = true;
        r.OpenFile = QStringLiteral("/usr/bin/true");
        r.ParamFile = QStringLiteral("--flag");
        r.WindowStyle = 2;
        r.ShutdownEn = true;
        r.ShutDown = QStringLiteral("shutdown");
        return r;
    }
    // r is a copy; the id returned is the one AddAlarm leaves in it, and the caller's record keeps
    // its own.
    int Add(TAlRecord r)
    {
        store.AddAlarm(r);
        return r.id;
    }
};

} // namespace

class AlarmFiredTest : public QObject
{
    Q_OBJECT

private slots:
    // One second late counts as on time. The window shows the message with CR LF turned into LF,
    // while the sound fake gets the raw text; the saved volume of 7 is not handed to the player.
    void onTimeRingsInFull()
    {
        Fixture f;
        f.sound.SavedVolume = 7;
        const int id = f.Add(f.Alarm(QStringLiteral("Wake up\r\nNow"), 1));
        f.store.CheckAlarms();
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.window.Tag(), id);
        QCOMPARE(MemoText(f.window), QStringLiteral("Wake up\nNow"));
        QVERIFY(f.window.DeleteCheckBox()->isEnabled());
        QCOMPARE(f.sound.calls, QStringList{"play Wake up\r\nNow"});
        QCOMPARE(f.sound.savedVolumeAtPlay, kNoSavedVolume);
        QCOMPARE(f.actions.calls,
                 QStringList({"open /usr/bin/true [--flag] 2", "power 2 true false"}));
    }

    // The real engine and player, with a sound that cannot play: the alarm still shows its
    // message and does everything else, whatever the sound layer makes of the file.
    void aSoundThatCannotPlayTakesNothingElseAway_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addRow("missing") << QByteArray();
        // A file that exists but holds only 4096 copies of one filler byte.
        QTest::addRow("damaged") << QByteArray(4096, '\x5a');
    }
    void aSoundThatCannotPlayTakesNothingElseAway()
    {
        QFETCH(QByteArray, content);
        Fixture f;
        // History is cleared so that the wait below sees only this test's report, and boxes answer
        // themselves so nothing blocks the event loop.
        MessageBoxHook::Clear();
        MessageBoxHook::AnswerAutomatically(true);
        qv::test::FakeVolume volume;
        qv::test::FakeMute mute;
        // The real engine with fake volume and mute; it lives on the stack, so it is stopped
        // before the test returns.
        TAlarmSoundEngine engine{TSoundDevices{nullptr, &volume, &mute}};
        SetAlarmSound(&engine);
        const QString soundFile = f.home.Path() + QStringLiteral("/alarm.wav");
        if (!content.isEmpty()) {
            qv::test::WriteFile(soundFile, content);
        }
        TAlRecord alarm = f.Alarm(QStringLiteral("Wake up"), 1);
        alarm.SoundFile = soundFile;
        const int id = f.Add(alarm);
        engine.PrepareAlarmSound(alarm);
        f.store.CheckAlarms();
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.window.Tag(), id);
        QCOMPARE(MemoText(f.window), QStringLiteral("Wake up"));
        QCOMPARE(f.actions.calls,
                 QStringList({"open /usr/bin/true [--flag] 2", "power 2 true false"}));
        // For a missing file no report is awaited; for a damaged one the report must arrive
        // without closing the window.
        if (!content.isEmpty()) {
            // The sound layer's report comes through the event loop, once.
            QTRY_VERIFY_WITH_TIMEOUT(!MessageBoxHook::History().empty(), 10000);
            QVERIFY(f.window.isVisible());
        }
        engine.StopAlarmSound();
        // Switched back so later tests get no automatic answers.
        MessageBoxHook::AnswerAutomatically(false);
    }

    // Fifteen minutes late is missed: the memo is prefixed with "The missed alarm!", the sound
    // still plays, but neither the program nor the power action runs.
    void missedShowsAndSoundsButDoesNothingElse()
    {
        Fixture f;
        f.Add(f.Alarm(QStringLiteral("Meeting"), 15 * 60));
        f.store.CheckAlarms();
        QCOMPARE(MemoText(f.window), QStringLiteral("The missed alarm!\nMeeting"));
        QCOMPARE(f.sound.calls, QStringList{"play Meeting"});
        QVERIFY(f.actions.calls.isEmpty());
    }

    // Two alarms due at once share one window: Tag is 0 instead of an id, the delete box is off,
    // and the memo holds the first message, a blank line, 45 dashes, the second alarm's date and
    // time, then its message. value() yields an empty string past the end, so a short memo fails
    // the compare.
    void secondAlarmIsAppendedAndDisablesPerAlarmCommands()
    {
        Fixture f;
        f.Add(f.Alarm(QStringLiteral("first"), 1));
        f.Add(f.Alarm(QStringLiteral("second"), 1));
        f.store.CheckAlarms();
        QCOMPARE(f.window.Tag(), 0);
        QVERIFY(!f.window.DeleteCheckBox()->isEnabled());
        const QStringList lines = MemoText(f.window).split(u'\n');
        QCOMPARE(lines.value(0), QStringLiteral("first"));
        QCOMPARE(lines.value(1), QString());
        QCOMPARE(lines.value(2), QString(45, u'-'));
        QVERIFY(!lines.value(3).isEmpty()); // the second alarm's date and time
        QCOMPARE(lines.value(4), QStringLiteral("second"));
    }

    // The window woke the screens and keeps the computer awake for exactly as long as it is
    // up, however it goes.
    void keptAwakeWhileTheWindowIsUp_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("OK") << "ok";
        QTest::addRow("snoozed") << "snooze";
        QTest::addRow("Esc") << "esc";
    }
    // The awake fake records "on screen" when the window shows and "off screen" when it goes,
    // whether by OK, by choosing a five-minute reminder and OK, or by Escape.
    void keptAwakeWhileTheWindowIsUp()
    {
        QFETCH(QString, how);
        Fixture f;
        TAlRecord alarm = f.Alarm(QStringLiteral("Wake up"), 1);
        alarm.ShutdownEn = false;
        f.Add(alarm);
        f.store.CheckAlarms();
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.actions.awake, QStringList{"on screen"});
        if (how == QLatin1String("ok")) {
            f.window.PressOK();
        } else if (how == QLatin1String("snooze")) {
            f.window.ChooseReminder(5);
            f.window.PressOK();
        } else {
            QTest::keyClick(&f.window, Qt::Key_Escape);
        }
        QVERIFY(!f.window.isVisible());
        QCOMPARE(f.actions.awake, QStringList({"on screen", "off screen"}));
    }

    // With the message off there is no window: the sound plays, and nothing asks to keep the
    // computer awake.
    void withoutAWindowNothingIsKeptAwake()
    {
        Fixture f;
        TAlRecord alarm = f.Alarm(QStringLiteral("sound only"), 1);
        alarm.MessageEn = false;
        f.Add(alarm);
        f.store.CheckAlarms();
        QCOMPARE(f.sound.calls, QStringList{"play sound only"});
        QVERIFY(f.actions.awake.isEmpty());
    }

    void autoDelete_data()
    {
        QTest::addColumn<bool>("withMessage");
        QTest::addColumn<bool>("stays");
        QTest::addRow("without a window") << false << false;
        QTest::addRow("with a window until OK") << true << true;
    }

    // Without a window the alarm is removed at once, from the file's "Alarm1" section and from the
    // list; with one it stays, since OK is never pressed here.
    void autoDelete()
    {
        QFETCH(bool, withMessage);
        QFETCH(bool, stays);
        Fixture f;
        TAlRecord alarm = f.Alarm(QStringLiteral("Once only"), 1);
        alarm.AutoDelete = true;
        alarm.MessageEn = withMessage;
        f.Add(alarm);
        f.store.CheckAlarms();
        QCOMPARE(f.file.SectionExists(QStringLiteral("Alarm1")), stays);
        QCOMPARE(f.store.ListModel()->rowCount(), stays ? 1 : 0);
    }

    // Each ShutDown word maps to its recorded call; only "shutdown" sets the second flag,
    // ForceClose sets the last, "monitor" goes its own way, and an unknown word calls nothing.
    void powerActions_data()
    {
        QTest::addColumn<QString>("shutDown");
        QTest::addColumn<bool>("forceClose");
        QTest::addColumn<QString>("call");
        QTest::addRow("shutdown") << "shutdown" << false << "power 2 true false";
        QTest::addRow("restart") << "restart" << false << "power 1 false false";
        QTest::addRow("standby") << "standby" << false << "power 3 false false";
        QTest::addRow("hibernate") << "hibernate" << false << "power 4 false false";
        QTest::addRow("logon") << "logon" << false << "power 0 false false";
        QTest::addRow("monitor") << "monitor" << false << "monitor off";
        QTest::addRow("unknown") << "NOTFOUND" << false << "";
        QTest::addRow("forced restart") << "restart" << true << "power 1 false true";
    }

    // Program and window are off, so the power or monitor call is the only one recorded.
    void powerActions()
    {
        QFETCH(QString, shutDown);
        QFETCH(bool, forceClose);
        QFETCH(QString, call);
        Fixture f;
        TAlRecord alarm = f.Alarm(QStringLiteral("Bedtime"), 1);
        alarm.OpenfileEn = false;
        alarm.MessageEn = false;
        alarm.ShutDown = shutDown;
        alarm.ForceClose = forceClose;
        f.Add(alarm);
        f.store.CheckAlarms();
        QCOMPARE(f.actions.calls, call.isEmpty() ? QStringList() : QStringList{call});
    }

    // The caption tells when the alarm rang: a time that a spring-forward change skips rang
    // one gap-length later, and a reminder rang at its own time.
    void captionShowsTheTimeItRang_data()
    {
        QTest::addColumn<bool>("reminder");
        QTest::addColumn<QDateTime>("rings"); // local
        QTest::addRow("daily 02:30 in the spring gap")
            << false << QDateTime(QDate(2027, 3, 28), QTime(3, 30));
        QTest::addRow("a reminder of a weekly alarm")
            << true << QDateTime(QDate(2027, 3, 29), QTime(0, 5));
    }

    // Clocks in Berlin jump from 02:00 to 03:00 on Sunday 28 March 2027, so a daily 02:30 rings at
    // 03:30. In the reminder case the weekly Sunday alarm is moved to the next Sunday and at 23:55
    // put off by ten minutes, ringing at 00:05 on Monday. The clock is pinned one second past the
    // ring time before checking.
    void captionShowsTheTimeItRang()
    {
        QFETCH(bool, reminder);
        QFETCH(QDateTime, rings);
        test::TimeZone berlin("Europe/Berlin");
        Fixture f;
        TestClock::Pin(QDateTime(QDate(2027, 3, 28), QTime(0, 0)));
        TAlRecord alarm = f.Alarm(QStringLiteral("Tea"), 0);
        alarm.Type = QStringLiteral("Daily");
        alarm.Weeks = QStringLiteral("1111111");
        alarm.OpenfileEn = false;
        alarm.ShutdownEn = false;
        alarm.DateTime = FromQDateTime(QDateTime(QDate(2027, 3, 28), QTime(2, 30)));
        if (reminder) {
            alarm.Type = QStringLiteral("Weekly");
            alarm.Week = 1; // Sunday
            // Seven days on, so the weekly alarm itself is not due this Sunday.
            alarm.DateTime += 7;
        }
        const int id = f.Add(alarm);
        if (reminder) {
            TestClock::Pin(QDateTime(QDate(2027, 3, 28), QTime(23, 55)));
            f.store.PostponeAlarm(id, 10, false);
        }
        TestClock::Pin(rings.addSecs(1));
        f.store.CheckAlarms();
        QVERIFY(f.window.isVisible());
        const QLocale locale;
        QCOMPARE(f.window.CaptionText(),
                 QStringLiteral("Alarm %1 %2")
                     .arg(locale.toString(rings.date(), QLocale::LongFormat),
                          locale.toString(rings.time(), QLocale::ShortFormat)));
    }

    // A one-hour change announced through OwnTimeChange is consumed by the first TimeChanged and
    // leaves the file byte for byte as it was; the same change again is taken as a real one,
    // rewrites the file and moves the three-day-old daily alarm to tomorrow 08:00.
    void ownClockChangeIsSwallowedOnce()
    {
        Fixture f;
        TAlRecord daily = f.Alarm(QStringLiteral("Daily"), -3600);
        daily.Type = QStringLiteral("Daily");
        daily.Weeks = QStringLiteral("1111111");
        daily.DateTime = Now() - 3; // three days ago, 08:00: recalculation moves it
        f.Add(daily);
        const QByteArray before = ReadFile(f.file.FileName());

        const qint64 step = 3600 * 1000;
        OwnTimeChange.Expect(step);
        f.main.TimeChanged(step);
        QVERIFY(!OwnTimeChange.Pending());
        QCOMPARE(ReadFile(f.file.FileName()), before);

        f.main.TimeChanged(step);
        QVERIFY(ReadFile(f.file.FileName()) != before);
        QCOMPARE(ToQDateTime(f.store.ReadAlarm(1).DateTime), kNow.addDays(1));
    }
};

// Q_OBJECT in a .cpp needs its moc output included here.
QTEST_MAIN(AlarmFiredTest)
#include "test_alarmfired.moc"
