// The scripting interface over a real bus, with the clock pinned: first due times by type, the
// alarms page following with its sort kept, snoozing or dismissing the ringing window, calls
// refused where they enter with nothing written, messages stored as the editor takes them, and
// quorvel-ctl telling when the computer will be woken or refusing its own words.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "control/ControlService.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "history/RingLog.h"
#include "platform/MessageBox.h"
#include "support/AlarmWindows.h"
#include "support/Fakes.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;
using qv::test::PrivateBus;

namespace {

// A Monday.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0));

// The exit code stays -1 when quorvel-ctl crashed or was killed, so no test can take that for a
// real exit code.
struct CtlResult
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// quorvel-ctl as a user runs it; the service answers on this thread meanwhile.
CtlResult RunCtl(const PrivateBus& bus, const QStringList& args)
{
    QProcess process;
    // The tool reaches the test's private bus and not the user's session bus, and it formats times
    // in the same zone the tests pin.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
    env.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    // Dates and messages as in the C locale, whatever the machine's.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_TIME", "LC_MESSAGES"}) {
        env.remove(QLatin1String(name));
    }
    // LANG=C together with the removed overrides makes the tool's dates and texts match the fixed
    // strings the tests compare.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.start(test::BinDir() + QStringLiteral("/quorvel-ctl"), args);
    // qWaitFor keeps the event loop running, which lets the service in this process answer the
    // tool's calls. After 20 seconds the tool is killed and given one second to end.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished(1000);
    }
    // A crash or kill counts as exit code -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The Message value of an alarm's section, as the file holds it.
QByteArray StoredMessage(const QByteArray& file, int id)
{
    // Each "[...]" header line sets inSection by an exact match, so id 1 looks for "[Alarm1]" and
    // never matches "[Alarm10]". The first Message= line found in that section is returned without
    // its key, and an empty array when there is none.
    bool inSection = false;
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith('[')) {
            inSection = line == "[Alarm" + QByteArray::number(id) + ']';
        } else if (inSection && line.startsWith("Message=")) {
            return line.mid(int(qstrlen("Message=")));
        }
    }
    return {};
}

// The store, window, main window, clock, file, sound and home folder used below come from
// test::AlarmWindows, which is built at the pinned time kNow.
struct Fixture : test::AlarmWindows
{
    std::unique_ptr<TControlService> service;
    // The named connection "none" is only a placeholder until the constructor connects the client.
    QDBusConnection client{QStringLiteral("none")};

    explicit Fixture(const PrivateBus& bus) : AlarmWindows(kNow)
    {
        // Message boxes answer on their own, with nothing queued from an earlier test.
        MessageBoxHook::AnswerAutomatically(true);
        MessageBoxHook::Clear();
        // The alarms page is shown, so the tests can read the page's captions after each call.
        main.SelectPage(TfrmClock::PageAlarms);
        service = std::make_unique<TControlService>(&store, &window);
        QString error;
        // The service gets its own connection named "service". Whether it registered is kept in
        // registered, and every test checks that before it makes calls.
        registered = service->Register(
            QDBusConnection::connectToBus(bus.Address(), QStringLiteral("service")), &error);
        // A second connection makes each call really travel over the bus, just as an outside
        // client's call would.
        client = QDBusConnection::connectToBus(bus.Address(), QStringLiteral("client"));
    }
    ~Fixture()
    {
        // The service is destroyed while the two bus connections still exist, and they are closed
        // only afterwards.
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        // Automatic answers are switched off again so they do not carry over into other tests.
        MessageBoxHook::AnswerAutomatically(false);
    }

    // Calls the service through the bus; the reply is awaited with the event loop running, as
    // the service lives on this thread.
    QDBusMessage Call(const QString& method, const QVariantList& args = {})
    {
        // The call is sent asynchronously with a ten-second bus timeout and waited for with the
        // event loop running, because the service answers on this thread. After 15 seconds a
        // default QDBusMessage is returned, and its type fails any compare against a reply or an
        // error.
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(control::kServiceName), QLatin1String(control::kObjectPath),
            QLatin1String(control::kInterfaceName), method);
        call.setArguments(args);
        QDBusPendingCall pending = client.asyncCall(call, 10000);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 15000)) {
            return {};
        }
        return pending.reply();
    }
    int Add(const QVariantMap& fields)
    {
        const QDBusMessage reply = Call(QStringLiteral("AddAlarm"), {fields});
        // An error reply or a timeout gives 0, and the tests check for an id above 0.
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toInt() : 0;
    }
    bool registered = false;
};

} // namespace

class ControlServiceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateBus> m_bus;

private slots:
    // One private bus serves every test, while each test builds its own Fixture and connections on
    // it.
    void initTestCase()
    {
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(m_bus->IsRunning(), qPrintable(m_bus->Error()));
    }

    void firstDueTimeByType_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QDateTime>("due");
        // kNow is Monday 14 Dec 2026 at 08:00, and each expected due time below is worked from
        // that instant.
        auto at = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min));
        };
        QTest::addRow("once") << QVariantMap{{"Type", "Once"}, {"DateTime", "2026-12-24T07:30"}}
                              << at(2026, 12, 24, 7, 30);
        QTest::addRow("once in 25 minutes")
            << QVariantMap{{"DateTime", "PT25M"}} << at(2026, 12, 14, 8, 25);
        // An alarm with no fields at all is due in the next minute, 08:01.
        QTest::addRow("once without a time: the next minute")
            << QVariantMap{} << at(2026, 12, 14, 8, 1);
        // It is already 08:00, so Monday's 07:00 has passed and the first day the mask allows is
        // Tuesday the 15th.
        QTest::addRow("daily, weekdays, time gone today")
            << QVariantMap{{"Type", "Daily"}, {"DateTime", "07:00"}, {"Weeks", "0111110"}}
            << at(2026, 12, 15, 7, 0);
        QTest::addRow("weekly on Monday, later today")
            << QVariantMap{{"Type", "Weekly"}, {"DateTime", "09:00"}, {"Week", 2}}
            << at(2026, 12, 14, 9, 0);
        // The 14th is today, but 07:00 has passed, so the first due time moves to 14 January.
        QTest::addRow("monthly on the 14th, time gone")
            << QVariantMap{{"Type", "Monthly"}, {"DateTime", "07:00"}, {"DayOfMonth", 14}}
            << at(2027, 1, 14, 7, 0);
        // 2027 has no 29 February, so the first due date is in 2028.
        QTest::addRow("annual on 29 February")
            << QVariantMap{{"Type", "Annualy"}, {"DateTime", "10:00"}, {"Day", 29}, {"Month", 2}}
            << at(2028, 2, 29, 10, 0);
        QTest::addRow("hourly at half past")
            << QVariantMap{{"Type", "Hourly"}, {"Min", "30"}} << at(2026, 12, 14, 8, 30);
        // With no other fields, a regular alarm takes the editor's 30 minutes and is first due at
        // 08:30.
        QTest::addRow("regular, editor's 30 minutes")
            << QVariantMap{{"Type", "Regular"}} << at(2026, 12, 14, 8, 30);
    }

    void firstDueTimeByType()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QDateTime, due);
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        const int id = f.Add(fields);
        QVERIFY(id > 0);
        // The alarm is read back from the store, so what is checked is what was written, not what
        // the call answered.
        const TAlRecord stored = f.store.ReadAlarm(id);
        QCOMPARE(ToQDateTime(stored.DateTime), due);
        QVERIFY(stored.Enabled);
        // What a new alarm in the editor starts with (the file keeps no trailing blank).
        QCOMPARE(stored.Message, QStringLiteral("Don't forget about"));
        QCOMPARE(stored.Icon, 5);
        QCOMPARE(stored.SoundVolume, 100);
    }

    void thePageFollowsWithItsSortKept()
    {
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        // Sorted by due time, as the settings can leave the page.
        f.main.AlarmsPage()->AColumn = TAlarms::ColumnDateTime;
        QVERIFY(f.Add({{"DateTime", "PT3H"}, {"Message", "Late"}}) > 0);
        QVERIFY(f.Add({{"DateTime", "PT1H"}, {"Message", "Early"}}) > 0);
        QVERIFY(f.Add({{"DateTime", "PT2H"}, {"Message", "Middle"}}) > 0);
        const QStringList sorted = f.Captions();
        QCOMPARE(sorted.size(), 3);
        // Either sort direction passes, but the row of each alarm must follow its due time and not
        // the order of adding.
        QVERIFY2(sorted == (QStringList{"Early", "Middle", "Late"}) ||
                     sorted == (QStringList{"Late", "Middle", "Early"}),
                 qPrintable(sorted.join(u',')));

        // Ids count from 1 in a fresh fixture, so id 2 is "Early", the second alarm added.
        QCOMPARE(f.Call(QStringLiteral("DeleteAlarm"), {2}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(f.Captions().size(), 2);
        QVERIFY(!f.Captions().contains(QStringLiteral("Early")));
    }

    void snoozeAndDismissActOnTheRingingWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("deleteTicked");
        QTest::addColumn<bool>("alarmKept");
        // 0 means no reminder is expected, so the stored reminder time must be 0.0.
        QTest::addColumn<double>("reminderMinutes");
        QTest::addRow("snooze 5") << "Snooze" << false << true << 5.0;
        QTest::addRow("dismiss with Delete ticked, answered Yes")
            << "Dismiss" << true << false << 0.0;
        QTest::addRow("dismiss") << "Dismiss" << false << true << 0.0;
    }

    void snoozeAndDismissActOnTheRingingWindow()
    {
        QFETCH(QString, command);
        QFETCH(bool, deleteTicked);
        QFETCH(bool, alarmKept);
        QFETCH(double, reminderMinutes);
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        QSignalSpy rang(f.service.get(), &TControlService::AlarmRang);
        // The alarm is due one minute after kNow. Moving the pinned clock 61 seconds ahead and
        // checking the store makes it ring at once.
        const int id = f.Add({{"DateTime", "PT1M"}, {"Message", "Tea"}});
        QVERIFY(id > 0);
        f.clock.Advance(61 * 1000);
        f.store.CheckAlarms();
        QCOMPARE(rang.size(), 1);
        QCOMPARE(rang.first().value(0).toInt(), id);
        // The AlarmRang signal carries the alarm's id first, and its second value is checked to be
        // false.
        QCOMPARE(rang.first().value(1).toBool(), false);
        QVERIFY(f.window.isVisible());
        f.window.DeleteCheckBox()->setChecked(deleteTicked);
        if (deleteTicked) {
            // A ticked Delete asks for confirmation, and the queued Yes lets the dismiss go on and
            // delete the alarm.
            MessageBoxHook::QueueAnswer(QMessageBox::Yes);
        }

        const QVariantList args =
            command == QLatin1String("Snooze") ? QVariantList{5} : QVariantList{};
        QCOMPARE(f.Call(command, args).type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY(!f.window.isVisible());
        QCOMPARE(f.file.SectionExists(TAlarms::SectionName(id)), alarmKept);
        if (alarmKept) {
            const TDateTime expected =
                reminderMinutes > 0 ? Now() + reminderMinutes * kOneMinute : 0.0;
            QCOMPARE(f.store.ReadAlarm(id).RDateTime, expected);
        }
        // Both commands must stop the sound as well as close the window.
        QVERIFY(f.sound.calls.contains(QStringLiteral("stop")));
    }

    void badCallsAreRefusedAndWriteNothing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        // "ringing, then deleted": an alarm rang and was deleted while its window shows.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("error");
        // What the error must name: the value as given and the range it must be in.
        QTest::addColumn<QStringList>("mentions");

        // Each AddAlarm row sends its fields as a single map argument and needs no special
        // situation.
        const auto add = [](const char* name, const QVariantMap& fields, const char* error,
                            const QStringList& mentions = {}) {
            QTest::addRow("%s", name)
                << QStringLiteral("AddAlarm") << QVariantList{QVariant::fromValue(fields)}
                << QString() << QString::fromLatin1(error) << mentions;
        };
        // A whole value is matched up to its very end, a final line break included.
        add("weeks with a final line break", {{"Type", "Daily"}, {"Weeks", "0111110\n"}},
            "InvalidArgument", {"Weeks"});
        // A delay is refused for its length, with the limit.
        add("delay beyond 100 years", {{"DateTime", "P99999D"}}, "InvalidArgument",
            {"\"P99999D\"", "36600 days"});
        // A delay longer than the field can count is refused in the same way as a long one.
        add("delay in more digits than the form had", {{"DateTime", "PT99999999999S"}},
            "InvalidArgument", {"\"PT99999999999S\"", "36600 days"});
        add("delay too long to count", {{"DateTime", "P99999999999999999999D"}}, "InvalidArgument",
            {"\"P99999999999999999999D\"", "36600 days"});
        // Dates the file cannot read back.
        add("local time in the year 10000", {{"DateTime", "9999-12-31T23:59-14:00"}},
            "InvalidArgument", {"\"9999-12-31T23:59-14:00\"", "to 9999"});
        add("local time before the year 1", {{"DateTime", "0001-01-01T00:00+14:00"}},
            "InvalidArgument", {"\"0001-01-01T00:00+14:00\"", "1 to 9999"});
        // Times of day outside their day, with the range.
        add("active period ending at 24:00",
            {{"Type", "Hourly"}, {"ActiveTime", true}, {"BeforeTime", "24:00"}}, "InvalidArgument",
            {"BeforeTime \"24:00\"", "00:00", "23:59:59"});
        add("active period starting at 24:00", {{"Type", "Hourly"}, {"AfterTime", "24:00"}},
            "InvalidArgument", {"AfterTime \"24:00\"", "23:59:59"});
        add("minute 60", {{"Type", "Hourly"}, {"AfterTime", "12:60"}}, "InvalidArgument",
            {"AfterTime \"12:60\"", "23:59:59"});
        add("due at 24:00 today", {{"DateTime", "24:00"}}, "InvalidArgument",
            {"DateTime \"24:00\"", "23:59:59"});
        add("due at 24:00 on a date", {{"DateTime", "2026-12-24T24:00"}}, "InvalidArgument",
            {"\"2026-12-24T24:00\"", "23:59:59"});
        add("daily at second 60", {{"Type", "Daily"}, {"DateTime", "07:00:60"}}, "InvalidArgument",
            {"\"07:00:60\"", "23:59:59"});
        // A file name is one line.
        add("line separator in a sound file name",
            {{"SoundFile", QStringLiteral("/tmp/a\u2028b.wav")}}, "InvalidArgument",
            {"SoundFile", "U+2028"});
        add("paragraph separator in a program's parameters",
            {{"ParamFile", QStringLiteral("--one\u2029--two")}}, "InvalidArgument",
            {"ParamFile", "U+2029"});

        // Skipping: the fixture's alarms ring only once.
        const auto call = [](const char* name, const char* method, const QVariantList& args,
                             const char* error, const QStringList& mentions = {}) {
            QTest::addRow("%s", name) << QString::fromLatin1(method) << args << QString()
                                      << QString::fromLatin1(error) << mentions;
        };
        // The body adds id 1 ("Tea") and id 2 ("Bread"), both one-off alarms, and no alarm 99. The
        // two range rows show that a skip count must lie from 1 to 1000.
        call("skip a one-off alarm", "Skip", {1, 1}, "Refused", {"1"});
        call("skip no times", "Skip", {1, 0}, "InvalidArgument", {"1000"});
        call("skip too many times", "Skip", {1, 1001}, "InvalidArgument", {"1000"});
        call("skip an alarm there is not", "Skip", {99, 1}, "UnknownAlarm", {"99"});
        call("undo a skip of a one-off alarm", "UndoSkip", {2}, "Refused", {"2"});
        call("history since no date", "History", {QStringLiteral("yesterday")}, "InvalidArgument",
             {"\"yesterday\""});

        // Only this row sets a situation, and that situation makes the body ring the alarm and
        // then delete it.
        QTest::addRow("snooze an alarm deleted after it rang")
            << QStringLiteral("Snooze") << QVariantList{5}
            << QStringLiteral("ringing, then deleted") << QStringLiteral("NoAlarmShowing")
            << QStringList{};
    }

    void badCallsAreRefusedAndWriteNothing()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QString, situation);
        QFETCH(QString, error);
        QFETCH(QStringList, mentions);
        // The time zone is pinned for the rows that give local dates and times.
        test::TimeZone zone("Europe/Berlin");
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        // A file with alarms in it, so that a write would show.
        const int first = f.Add({{"DateTime", "PT1M"}, {"Message", "Tea"}});
        QVERIFY(first > 0);
        QVERIFY(f.Add({{"DateTime", "PT3H"}, {"Message", "Bread"}}) > 0);
        // The first alarm rings, and is then deleted the way the alarms page does it, while its
        // window still shows.
        if (situation == QLatin1String("ringing, then deleted")) {
            f.clock.Advance(61 * 1000);
            f.store.CheckAlarms();
            QVERIFY(f.window.isVisible());
            QCOMPARE(f.window.Tag(), first);
            // From the alarms page, while its window still shows.
            f.store.DeleteAlarm(first);
            f.store.RefreshList();
        }
        // The file's bytes are taken before the call and compared after it, so any write at all,
        // even an identical rewrite of an alarm, would fail the test.
        const QByteArray before = test::ReadFile(f.file.FileName());
        QVERIFY(!before.isEmpty());

        const QDBusMessage reply = f.Call(method, args);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        // Every error name must start with this prefix and end in the row's word.
        QCOMPARE(reply.errorName(), QStringLiteral("org.quorvel.Quorvel1.Error.") + error);
        QVERIFY(!reply.errorMessage().isEmpty());
        // Each mention must appear in the error text, and a failure prints both the text and the
        // missing mention.
        for (const QString& mention : mentions) {
            QVERIFY2(
                reply.errorMessage().contains(mention),
                qPrintable(
                    QStringLiteral("\"%1\" does not name %2").arg(reply.errorMessage(), mention)));
        }
        QCOMPARE(test::ReadFile(f.file.FileName()), before);
    }

    void messagesAreStoredAsTheEditorTakesThem_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("stored"); // the Message value in the file
        QTest::addColumn<QString>("readBack");  // as GetAlarm gives it
        // The editor's text box hands line and paragraph separators over as line breaks.
        QTest::addRow("line separator") << QStringLiteral("Tea\u2028Milk")
                                        << QByteArray("Tea#13Milk") << QStringLiteral("Tea\nMilk");
        QTest::addRow("paragraph separator")
            << QStringLiteral("Tea\u2029Milk") << QByteArray("Tea#13Milk")
            << QStringLiteral("Tea\nMilk");
        QTest::addRow("separator first")
            << QStringLiteral("\u2028Tea") << QByteArray("#13Tea") << QStringLiteral("\nTea");
        QTest::addRow("separator last")
            << QStringLiteral("Tea\u2029") << QByteArray("Tea#13") << QStringLiteral("Tea\n");
        // The separator and the CR LF each become one line break, which gives two breaks in a row.
        QTest::addRow("separator beside a CR LF")
            << QStringLiteral("Tea\u2029\r\nMilk") << QByteArray("Tea#13#13Milk")
            << QStringLiteral("Tea\n\nMilk");
    }

    void messagesAreStoredAsTheEditorTakesThem()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        const int id = f.Add({{"Message", message}});
        QVERIFY(id > 0);

        const QByteArray file = test::ReadFile(f.file.FileName());
        // The stored value is compared byte for byte with the line as the file holds it.
        QCOMPARE(StoredMessage(file, id), stored);
        // No separator anywhere in the file (U+2028 and U+2029 in UTF-8).
        QVERIFY(!file.contains("\xE2\x80\xA8"));
        QVERIFY(!file.contains("\xE2\x80\xA9"));
        const QDBusMessage reply = f.Call(QStringLiteral("GetAlarm"), {id});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // The reply carries a structured argument, which is cast into the AlarmInfo type to read
        // its message.
        const auto info =
            qdbus_cast<control::AlarmInfo>(reply.arguments().value(0).value<QDBusArgument>());
        QCOMPARE(info.message, readBack);
    }

    void ctlRefusesBeforeAddingAnything_data()
    {
        QTest::addColumn<QStringList>("args");
        // What the error must name: the user's own words and the limit or the conflict.
        QTest::addColumn<QStringList>("mentions");
        // Each row must name the user's own words and the limit or the conflict.
        QTest::addRow("--set Type against add in")
            << QStringList{"add", "in", "5m", "--set", "Type=Daily"}
            << QStringList{"--set Type=Daily", "\"add in 5m\""};
        QTest::addRow("--set Message against the message")
            << QStringList{"add", "in", "5m", "Tea", "--set", "Message=Coffee"}
            << QStringList{"--set Message=Coffee", "\"Tea\""};
        QTest::addRow("delay beyond 100 years")
            << QStringList{"add", "in", "99999d"} << QStringList{"\"99999d\"", "36600 days"};
        QTest::addRow("skip no times")
            << QStringList{"skip", "1", "0"} << QStringList{"\"0\"", "1000"};
        QTest::addRow("skip without an id") << QStringList{"skip"} << QStringList{"skip"};
        QTest::addRow("unskip two") << QStringList{"unskip", "1", "2"} << QStringList{"unskip"};
        QTest::addRow("history since no date")
            << QStringList{"history", "--since", "banana"} << QStringList{"\"banana\""};
        QTest::addRow("history with a stray word")
            << QStringList{"history", "all"} << QStringList{"--since"};
    }

    void ctlRefusesBeforeAddingAnything()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, mentions);
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        // An alarm is added first, so a file exists whose bytes can be compared after quorvel-ctl
        // has run.
        QVERIFY(f.Add({{"DateTime", "PT1H"}, {"Message", "Tea"}}) > 0);
        const QByteArray before = test::ReadFile(f.file.FileName());

        const CtlResult result = RunCtl(*m_bus, args);
        // Exit code 1 with nothing on standard output, and an error on standard error that starts
        // with the tool's name.
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.out.isEmpty());
        const QString err = QString::fromLocal8Bit(result.err);
        QVERIFY2(err.startsWith(QStringLiteral("quorvel-ctl: ")), qPrintable(err));
        for (const QString& mention : mentions) {
            QVERIFY2(err.contains(mention),
                     qPrintable(err + QStringLiteral(" names no ") + mention));
        }
        // An unchanged file shows that quorvel-ctl refused before it called anything that writes.
        QCOMPARE(test::ReadFile(f.file.FileName()), before);
    }

    void listTellsWhenTheComputerWakes_data()
    {
        QTest::addColumn<bool>("wakes");
        QTest::addRow("woken for the alarm") << true;
        QTest::addRow("not woken") << false;
    }
    void listTellsWhenTheComputerWakes()
    {
        QFETCH(bool, wakes);
        test::TimeZone zone("Europe/Berlin");
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        const int id = f.Add({{"DateTime", "2026-12-14T09:00"}, {"Message", "Train"}});
        QVERIFY(id > 0);
        QVERIFY(f.Add({{"DateTime", "2026-12-14T10:00"}, {"Message", "Later"}}) > 0);
        // 09:00 is taken in the pinned Berlin zone, the same zone RunCtl gives the tool.
        const qint64 due = QDateTime(QDate(2026, 12, 14), QTime(9, 0)).toMSecsSinceEpoch();
        // The hook stands in for the service's wake-up query. When wakes is set, it wakes the
        // computer 30 seconds before alarm 1 is due, which is 08:59:30.
        f.service->WakeUpHook = [wakes, due, id]() -> std::optional<TControlService::WakeUp> {
            if (!wakes) {
                return std::nullopt;
            }
            return TControlService::WakeUp{due - 30000, due, id};
        };

        const auto ctl = [this](const QStringList& args) { return RunCtl(*m_bus, args).out; };
        const QList<QByteArray> lines = ctl({QStringLiteral("list")}).split('\n');
        // The wake-up line comes before the table header and appears only when the hook returns a
        // wake-up.
        QCOMPARE(lines.value(0).startsWith("Wakes the computer"), wakes);
        if (wakes) {
            // In the C locale of the test, as the alarms page would write it.
            QCOMPARE(lines.value(0), QByteArray("Wakes the computer at 14 Dec 2026 08:59:30 for "
                                                "alarm 1, due 14 Dec 2026 09:00:00"));
            QVERIFY(lines.value(1).startsWith("ID"));
        }

        // In JSON, only the woken alarm has a wakeAt, and it is written with Berlin's December
        // offset of +01:00. Every other alarm has null there.
        const QJsonArray alarms =
            QJsonDocument::fromJson(ctl({QStringLiteral("list"), QStringLiteral("--json")}))
                .array();
        QCOMPARE(alarms.size(), 2);
        for (const QJsonValue& alarm : alarms) {
            const QJsonValue wakeAt = alarm.toObject().value(QStringLiteral("wakeAt"));
            if (wakes && alarm.toObject().value(QStringLiteral("id")).toInt() == id) {
                QCOMPARE(wakeAt.toString(), QStringLiteral("2026-12-14T08:59:30+01:00"));
            } else {
                QVERIFY(wakeAt.isNull());
            }
        }
    }

    void skipAndUndoOverTheBusAndFromQuorvelCtl()
    {
        test::TimeZone zone("Europe/Berlin");
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        // Every day at 07:00: due tomorrow, Tuesday.
        const int id = f.Add({{"Type", "Daily"}, {"DateTime", "07:00"}, {"Message", "Get up"}});
        QVERIFY(id > 0);

        // Skipping two times passes over the 15th and the 16th, so the next due time is the 17th.
        QDBusMessage reply = f.Call(QStringLiteral("Skip"), {id, 2});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(reply.arguments().value(0).toString(),
                 QStringLiteral("2026-12-17T07:00:00+01:00"));
        // The skip is written to the file and shows on the page's first row at once.
        QVERIFY(TAlarms::SkipOf(*f.file.Read(), id));
        // The page shows it at once.
        QVERIFY(f.store.ListModel()->Row(0).skipped);
        // Undoing the skip brings the due time back to the 15th.
        reply = f.Call(QStringLiteral("UndoSkip"), {id});
        QCOMPARE(reply.arguments().value(0).toString(),
                 QStringLiteral("2026-12-15T07:00:00+01:00"));
        QVERIFY(!f.store.ListModel()->Row(0).skipped);

        // The same from the command line, in the user's words.
        const CtlResult skipped = RunCtl(*m_bus, {"skip", QString::number(id)});
        QCOMPARE(skipped.exitCode, 0);
        QCOMPARE(skipped.out, QByteArray("Alarm 1 skipped, next due 16 Dec 2026 07:00:00\n"));
        const CtlResult undone = RunCtl(*m_bus, {"unskip", QString::number(id)});
        QCOMPARE(undone.exitCode, 0);
        QCOMPARE(undone.out,
                 QByteArray("Alarm 1 no longer skipped, next due 15 Dec 2026 07:00:00\n"));
        // A second unskip finds nothing to undo, so it fails with exit code 1.
        const CtlResult again = RunCtl(*m_bus, {"unskip", QString::number(id)});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("no skipped time"), again.err.constData());

        // A one-off alarm has no next time to skip to.
        const int once = f.Add({{"DateTime", "PT1H"}, {"Message", "Tea"}});
        const CtlResult refused = RunCtl(*m_bus, {"skip", QString::number(once)});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("rings only once"), refused.err.constData());
    }

    void eachAnswerIsRecorded_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("messageWindow");
        // The end column holds the word the history gives for how the ring ended, and minutes
        // holds the reminder length it records.
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("minutes");
        QTest::addRow("OK") << "ok" << true << "ok" << 0;
        QTest::addRow("a reminder, then OK") << "remind" << true << "reminder" << 10;
        QTest::addRow("Esc") << "esc" << true << "closed" << 0;
        QTest::addRow("closed by the window manager") << "close" << true << "closed" << 0;
        QTest::addRow("snoozed over the bus") << "bus snooze" << true << "reminder" << 5;
        QTest::addRow("dismissed over the bus") << "bus dismiss" << true << "bus" << 0;
        QTest::addRow("still ringing when the program ends") << "end" << true << "autoclosed" << 0;
        QTest::addRow("no message window") << "" << false << "nowindow" << 0;
    }

    void eachAnswerIsRecorded()
    {
        QFETCH(QString, answer);
        QFETCH(bool, messageWindow);
        QFETCH(QString, end);
        QFETCH(int, minutes);
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        // The history file lies in the fixture's data folder. The recorder is the ring log the
        // alarm code reports to, and the scope guard removes it even when a check returns early.
        THistoryFile history(f.home.DataFolder() + QStringLiteral("history.log"));
        TRingRecorder recorder(&history);
        SetRingLog(&recorder);
        const auto uninstall = qScopeGuard([] { SetRingLog(nullptr); });
        // The service reads the history from this file instead of its usual source.
        f.service->HistoryHook = [&history] { return history.Load(); };

        QVariantMap fields{{"DateTime", "PT1M"}, {"Message", "Tea"}};
        // Without a message window the alarm plays a sound, so a ring still takes place and is
        // recorded as heard but not shown.
        if (!messageWindow) {
            fields.insert(QStringLiteral("MessageEn"), false);
            fields.insert(QStringLiteral("SoundEn"), true);
            fields.insert(QStringLiteral("SoundFile"), QStringLiteral("/tmp/tea.wav"));
        }
        const int id = f.Add(fields);
        QVERIFY(id > 0);
        // The due instant is read before the ring, for comparing with the recorded due time.
        const Instant due = f.store.ReadAlarm(id).DueInstant();
        f.clock.Advance(61 * 1000);
        f.store.CheckAlarms();
        QCOMPARE(f.window.isVisible(), messageWindow);
        // Seven more seconds pass before the answer, so the ring ends after it began.
        f.clock.Advance(7000);

        if (answer == QLatin1String("ok")) {
            f.window.PressOK();
        } else if (answer == QLatin1String("remind")) {
            f.window.ChooseReminder(10);
            f.window.PressOK();
        } else if (answer == QLatin1String("esc")) {
            QTest::keyClick(&f.window, Qt::Key_Escape);
        } else if (answer == QLatin1String("close")) {
            f.window.close();
        } else if (answer == QLatin1String("bus snooze")) {
            QCOMPARE(f.Call(QStringLiteral("Snooze"), {5}).type(), QDBusMessage::ReplyMessage);
        } else if (answer == QLatin1String("bus dismiss")) {
            QCOMPARE(f.Call(QStringLiteral("Dismiss")).type(), QDBusMessage::ReplyMessage);
        } else if (answer == QLatin1String("end")) {
            // Finish records the ring as ended while its window still shows, which is why the
            // visibility check below lets "end" through.
            recorder.Finish();
        }
        QTRY_VERIFY(!f.window.isVisible() || answer == QLatin1String("end"));

        // One entry, as the bus gives it.
        const QDBusMessage reply = f.Call(QStringLiteral("History"), {QString()});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const auto entries =
            qdbus_cast<control::HistoryInfoList>(reply.arguments().value(0).value<QDBusArgument>());
        QCOMPARE(entries.size(), 1);
        const control::HistoryInfo& e = entries[0];
        QCOMPARE(e.id, id);
        QCOMPARE(e.message, QStringLiteral("Tea"));
        QCOMPARE(e.end, end);
        QCOMPARE(e.minutes, minutes);
        QCOMPARE(e.missed, false);
        QCOMPARE(e.reminder, false);
        QCOMPARE(QDateTime::fromString(e.due, Qt::ISODateWithMs).toMSecsSinceEpoch(), due);
        // A ring has either a shown time or a sound time, never both, depending on whether the
        // message window was used.
        QCOMPARE(e.shown.isEmpty(), !messageWindow);
        QCOMPARE(e.sound.isEmpty(), messageWindow);
        QVERIFY(!e.ended.isEmpty());
    }

    void historyOverTheBusAndFromQuorvelCtl()
    {
        test::TimeZone zone("Europe/Berlin");
        Fixture f(*m_bus);
        QVERIFY(f.registered);
        const QString path = f.home.DataFolder() + QStringLiteral("history.log");
        THistoryFile history(path);
        // The pinned clock makes now 08:00 on 14 December in Berlin. One, two and three days back
        // fall on the 13th, 12th and 11th.
        const Instant now = CurrentMSecsSinceEpoch();
        const Instant day = 86400000;
        // Out of order, as rings end in another order than they came due.
        for (const auto& [id, due, end] : {std::tuple{2, now - day, TRingEnd::Ok},
                                           std::tuple{1, now - 3 * day, TRingEnd::NotRunning},
                                           std::tuple{1, now - 2 * day, TRingEnd::Skipped}}) {
            THistoryEntry e;
            e.id = id;
            // The second message has quotes and a line break, which the JSON must keep and the
            // table must flatten.
            e.message = id == 1 ? QStringLiteral("Get up") : QStringLiteral("Say \"hi\"\nto all");
            e.due = due;
            e.ended = due + 1000;
            e.end = end;
            QVERIFY(history.Append(e));
        }
        f.service->HistoryHook = [&history] { return history.Load(); };

        // Oldest first, from a day on.
        const auto dues = [](const control::HistoryInfoList& list) {
            QStringList out;
            for (const control::HistoryInfo& e : list) {
                out << e.due.left(10) + u' ' + e.end;
            }
            return out;
        };
        // The service sorts the entries by due time, oldest first, whatever order they were
        // appended in.
        QDBusMessage reply = f.Call(QStringLiteral("History"), {QString()});
        QCOMPARE(dues(qdbus_cast<control::HistoryInfoList>(
                     reply.arguments().value(0).value<QDBusArgument>())),
                 QStringList({"2026-12-11 notrunning", "2026-12-12 skipped", "2026-12-13 ok"}));
        // A since-date keeps the entries due on that day or later.
        reply = f.Call(QStringLiteral("History"), {QStringLiteral("2026-12-12")});
        QCOMPARE(dues(qdbus_cast<control::HistoryInfoList>(
                     reply.arguments().value(0).value<QDBusArgument>())),
                 QStringList({"2026-12-12 skipped", "2026-12-13 ok"}));

        const CtlResult json = RunCtl(*m_bus, {"history", "--json", "--since", "2026-12-12"});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error{};
        const QJsonArray array = QJsonDocument::fromJson(json.out, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(array.size(), 2);
        const QJsonObject last = array.last().toObject();
        // The keys come back in alphabetical order, because QJsonObject keeps them sorted. Entry 2
        // has no shown time, so its "shown" is null.
        QCOMPARE(last.keys(), QStringList({"due", "end", "ended", "id", "message", "minutes",
                                           "missed", "reminder", "shown", "sound"}));
        QCOMPARE(last.value(QStringLiteral("message")).toString(),
                 QStringLiteral("Say \"hi\"\nto all"));
        QCOMPARE(last.value(QStringLiteral("end")).toString(), QStringLiteral("ok"));
        QVERIFY(last.value(QStringLiteral("shown")).isNull());

        // For people: the words of the history window, one line each.
        const CtlResult table = RunCtl(*m_bus, {"history"});
        QCOMPARE(table.exitCode, 0);
        const QList<QByteArray> lines = table.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith("DUE"));
        // A ring recorded as NotRunning is described as the program not having been running.
        QVERIFY2(lines[1].contains("Quorvel was not running"), lines[1].constData());
        // The table prints the line break in the message as a space.
        QVERIFY2(lines[3].contains("Say \"hi\" to all"), lines[3].constData());
    }
};

// The full application object is needed because the alarm window and the main window are widgets.
QTEST_MAIN(ControlServiceTest)
#include "test_controlservice.moc"
