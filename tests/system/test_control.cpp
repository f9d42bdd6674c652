// Scripting the running program: quorvel-ctl and the session-bus interface against the real
// program on a bus of the test's own.
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <csignal>
#include <memory>

using namespace qv::test;

namespace {

// The program's D-Bus name, object path and interface; the tests call and listen on these
// directly.
const QString kService = QStringLiteral("org.quorvel.Quorvel");
const QString kPath = QStringLiteral("/org/quorvel/Quorvel");
const QString kInterface = QStringLiteral("org.quorvel.Quorvel1");
// Prefix of the error names the program replies with; each test row appends its suffix, such as
// InvalidArgument.
const QString kErrors = QStringLiteral("org.quorvel.Quorvel1.Error.");

// Reads the new id from quorvel-ctl's "Alarm N added" line. It returns 0 when the output doesn't
// start that way, and every caller treats that as a failed add.
int AddedId(const QString& output)
{
    static const QRegularExpression added(QStringLiteral("^Alarm ([0-9]+) added"));
    const QRegularExpressionMatch m = added.match(output);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The first day from today whose weekday is Monday to Friday and whose time lies ahead.
QDateTime NextWorkdayAt(const QDateTime& now, QTime time)
{
    // Eight days cover today plus a whole week. Example: on a Friday after the time, Saturday and
    // Sunday are skipped and Monday (i = 3) is returned.
    for (int i = 0; i < 8; ++i) {
        const QDate day = now.date().addDays(i);
        const QDateTime candidate(day, time);
        if (day.dayOfWeek() <= 5 && candidate > now) {
            return candidate;
        }
    }
    return {};
}

} // namespace

// Receives the program's AlarmRang signal.
class RangRecorder : public QObject
{
    Q_OBJECT
signals:
    // Re-emitted by OnRang, which initTestCase connects to the bus signal AlarmRang, so QSignalSpy
    // can record rings with the alarm's id and whether it was missed.
    void Rang(int id, bool missed);
    void Changed();
public slots:
    // These slots are connected by their SLOT signatures, so changing a name or an argument type
    // makes the connects in initTestCase fail.
    void OnRang(int id, bool missed) { emit Rang(id, missed); }
    void OnChanged() { emit Changed(); }
};

// One program is started in initTestCase and serves every test, so the tests share its alarm file
// and its windows. Each test finds its own alarm by id and compares the file before and after,
// rather than assuming it is empty.
class ControlTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<VirtualDisplay> m_display;
    // Bound to a free local port and named as the program's time server; nothing reads from it, so
    // time requests go unanswered and stay pending.
    QUdpSocket m_silentServer;
    std::unique_ptr<ChildProgram> m_program;
    ProgramRun m_run;
    // Starts as a connection under a name that isn't connected. initTestCase replaces it with one
    // to the private bus named "test", which cleanupTestCase disconnects.
    QDBusConnection m_connection{QStringLiteral("none")};
    RangRecorder m_recorder;

    QString AlarmFileName() const
    {
        return m_tmp->filePath(QStringLiteral("config/Quorvel/alarms.ini"));
    }
    // Runs quorvel-ctl with the run environment, whose session bus address is the private bus.
    CtlResult Ctl(const QStringList& args) const { return RunCtl(m_run.env, args); }
    QJsonObject Listed(int id) const
    {
        const CtlResult list = Ctl({QStringLiteral("list"), QStringLiteral("--json")});
        // An unknown id and unparsable output both yield an empty object; the deletion checks rely
        // on this.
        for (const QJsonValue& item : QJsonDocument::fromJson(list.out.toUtf8()).array()) {
            if (item.toObject().value(QStringLiteral("id")).toInt() == id) {
                return item.toObject();
            }
        }
        return {};
    }
    QDBusMessage Call(const QString& method, const QVariantList& args = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        call.setArguments(args);
        // Blocks for up to 20 seconds; an error or a timeout comes back as an ErrorMessage reply.
        return m_connection.call(call, QDBus::Block, 20000);
    }
    QString FileValue(int id, const char* key) const
    {
        // Reads the stored file itself, not the program's view, in the section "Alarm<id>"; a
        // missing key gives an empty string.
        return qv::IniFile(AlarmFileName())
            .ReadString(QStringLiteral("Alarm%1").arg(id), QLatin1String(key), QString());
    }
    // Adds a one-off alarm due in two seconds and waits until it has rung.
    int RingingAlarm(const QStringList& extra)
    {
        // Spying starts before the add, so a ring that arrives before the wait begins is still
        // recorded.
        QSignalSpy rang(&m_recorder, &RangRecorder::Rang);
        const CtlResult added = Ctl(QStringList{QStringLiteral("add"), QStringLiteral("in"),
                                                QStringLiteral("2s"), QStringLiteral("Tea")} +
                                    extra);
        const int id = AddedId(added.out);
        if (id == 0) {
            qWarning() << "add failed:" << added.err;
            return 0;
        }
        // Other alarms (an hourly chime) may ring meanwhile; only this one counts.
        bool missed = true;
        const bool heard = QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& signal : rang) {
                    if (signal.value(0).toInt() == id) {
                        // The second signal argument is the missed flag; a ring reported as missed
                        // makes this helper return 0.
                        missed = signal.value(1).toBool();
                        return true;
                    }
                }
                return false;
            },
            20000);
        // Returns 0 both after a 20-second timeout and after a missed ring.
        return heard && !missed ? id : 0;
    }

private slots:
    void initTestCase()
    {
        // The order matters. The bus and display come first, then the run environment is pointed
        // at the bus, and both D-Bus signals are connected before the program starts so no early
        // signal is lost.
        m_tmp = std::make_unique<QTemporaryDir>();
        m_bus = std::make_unique<PrivateBus>();
        QVERIFY2(m_bus->IsRunning(), qPrintable(m_bus->Error()));
        m_display = std::make_unique<VirtualDisplay>();
        QVERIFY2(m_display->IsRunning(), qPrintable(m_display->Error()));
        m_run = PrepareRun(*m_tmp, m_display->Display());
        m_run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->Address());

        m_connection = QDBusConnection::connectToBus(m_bus->Address(), QStringLiteral("test"));
        QVERIFY2(m_connection.isConnected(), qPrintable(m_connection.lastError().message()));
        // An empty service name matches the signal from any sender on the bus.
        QVERIFY(m_connection.connect(QString(), kPath, kInterface, QStringLiteral("AlarmRang"),
                                     &m_recorder, SLOT(OnRang(int, bool))));
        QVERIFY(m_connection.connect(QString(), kPath, kInterface, QStringLiteral("AlarmsChanged"),
                                     &m_recorder, SLOT(OnChanged())));

        // The time server is one of ours that never answers: asking it can never set this
        // machine's clock.
        QVERIFY(m_silentServer.bind(QHostAddress::LocalHost, 0));
        // Written before the program is started, so the options are already there when it starts;
        // %1 is the silent socket's port.
        WriteFile(m_tmp->filePath(QStringLiteral("config/Quorvel/Quorvel.ini")),
                  QStringLiteral("[Options]\nServer=-1\nServerName=127.0.0.1:%1\n")
                      .arg(m_silentServer.localPort())
                      .toUtf8());

        m_program = std::make_unique<ChildProgram>();
        QVERIFY(StartAndWaitUntilRunning(*m_program, m_run));
        // The process running does not mean its name is on the bus yet, so this waits up to 15
        // seconds for the registration.
        QTRY_VERIFY_WITH_TIMEOUT(m_connection.interface()->isServiceRegistered(kService).value(),
                                 15000);
    }

    void cleanupTestCase()
    {
        if (m_program) {
            // The program must exit with status 0 on SIGTERM.
            QCOMPARE(StopWith(*m_program, SIGTERM), 0);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
    }

    void addShowsTheNextDueTimeAndStoresTheAlarm_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QDateTime>("due");
        // The tolerance is 0 for rows given as clock times, which must match exactly. It is 30 for
        // rows relative to now, because now is read here a little before the add runs.
        QTest::addColumn<int>("toleranceSecs");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("weeks");

        const QDateTime now = QDateTime::currentDateTime();
        // Tomorrow at 07:30 is ahead whatever the current time.
        const QDateTime tomorrow(now.date().addDays(1), QTime(7, 30));
        QTest::addRow("once") << QStringList{QStringLiteral("once"),
                                             tomorrow.toString(
                                                 QStringLiteral("yyyy-MM-dd'T'HH:mm")),
                                             QStringLiteral("Presents")}
                              << tomorrow << 0 << "Once"
                              << "";
        // Two hours ahead, so the expected day cannot change while the test runs.
        const QTime at = QTime(now.time().hour(), now.time().minute()).addSecs(2 * 3600);
        // Seconds are dropped, so "at" is a whole minute. Late in the evening it passes midnight:
        // for example, 23:10 gives 01:10, and NextWorkdayAt skips today because that time is
        // already past.
        QTest::addRow("daily on workdays")
            << QStringList{QStringLiteral("daily"), at.toString(QStringLiteral("HH:mm")),
                           QStringLiteral("--days"), QStringLiteral("mon-fri"),
                           QStringLiteral("Get up")}
            << NextWorkdayAt(now, at) << 0 << "Daily"
            << "0111110";
        // Twenty minutes away from the hour's turn, so the expected hour holds.
        const int minute = (now.time().minute() + 20) % 60;
        // Example: at 10:50 the minute is 10, and since 50 ≥ 10 the due time moves to 11:10. At
        // 10:05 the minute is 25 and the due time stays at 10:25.
        QDateTime hourly(now.date(), QTime(now.time().hour(), minute));
        if (now.time().minute() >= minute) {
            hourly = hourly.addSecs(3600);
        }
        QTest::addRow("hourly") << QStringList{QStringLiteral("hourly"), QString::number(minute),
                                               QStringLiteral("Stretch")}
                                << hourly << 0 << "Hourly"
                                << "";
        QTest::addRow("every 45 minutes")
            << QStringList{QStringLiteral("every"), QStringLiteral("45m"), QStringLiteral("Water")}
            << now.addSecs(45 * 60) << 30 << "Regular"
            << "";
        QTest::addRow("in 25 minutes")
            << QStringList{QStringLiteral("in"), QStringLiteral("25m"), QStringLiteral("Tea")}
            << now.addSecs(25 * 60) << 30 << "Once"
            << "";
    }

    void addShowsTheNextDueTimeAndStoresTheAlarm()
    {
        QFETCH(QStringList, args);
        QFETCH(QDateTime, due);
        QFETCH(int, toleranceSecs);
        QFETCH(QString, type);
        QFETCH(QString, weeks);

        // Each row holds everything after "add", and its last argument is the message, which the
        // checks below compare.
        const CtlResult added = Ctl(QStringList{QStringLiteral("add")} + args);
        QCOMPARE(added.exitCode, 0);
        const int id = AddedId(added.out);
        QVERIFY2(id > 0, qPrintable(added.out + added.err));

        const QJsonObject listed = Listed(id);
        QCOMPARE(listed.value(QStringLiteral("type")).toString(), type);
        QCOMPARE(listed.value(QStringLiteral("enabled")).toBool(), true);
        QCOMPARE(listed.value(QStringLiteral("message")).toString(), args.last());
        // A freshly added alarm has no snooze reminder, so the field must be present and JSON
        // null.
        QVERIFY(listed.value(QStringLiteral("reminder")).isNull());
        const QString nextText = listed.value(QStringLiteral("next")).toString();
        // ISO 8601 with the offset spelled out.
        QVERIFY2(
            QRegularExpression(QStringLiteral("[+-][0-9]{2}:[0-9]{2}$")).match(nextText).hasMatch(),
            qPrintable(nextText));
        const QDateTime next = QDateTime::fromString(nextText, Qt::ISODate);
        QVERIFY2(std::abs(next.secsTo(due)) <= toleranceSecs,
                 qPrintable(nextText + QStringLiteral(" vs ") + due.toString(Qt::ISODate)));

        // The file holds it as the editor would have stored it.
        QCOMPARE(FileValue(id, "Type"), type);
        QCOMPARE(FileValue(id, "Weeks"), weeks);
        QCOMPARE(FileValue(id, "Message"), args.last());
        QCOMPARE(FileValue(id, "Enabled"), QStringLiteral("1"));
        QCOMPARE(FileValue(id, "MessageEn"), QStringLiteral("1"));
        // DateTime is stored as number text; converted back, it must lie within a second of the
        // listed time.
        const QDateTime stored = qv::ToQDateTime(qv::StrToFloatAny(FileValue(id, "DateTime")));
        QVERIFY(std::abs(stored.secsTo(next)) <= 1);
    }

    void switchingAndDeleting()
    {
        // Three hours ahead, so the alarm cannot ring while it is being switched.
        const int id = AddedId(Ctl({QStringLiteral("add"), QStringLiteral("in"),
                                    QStringLiteral("3h"), QStringLiteral("Switch me")})
                                   .out);
        QVERIFY(id > 0);
        const QString number = QString::number(id);
        // The spy is set before disabling, so the AlarmsChanged signal that follows isn't missed;
        // the test waits for it before reading the file.
        QSignalSpy changed(&m_recorder, &RangRecorder::Changed);
        QCOMPARE(Ctl({QStringLiteral("disable"), number}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 10000);
        QCOMPARE(FileValue(id, "Enabled"), QStringLiteral("0"));
        QCOMPARE(Listed(id).value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(Ctl({QStringLiteral("enable"), number}).exitCode, 0);
        QCOMPARE(FileValue(id, "Enabled"), QStringLiteral("1"));
        QCOMPARE(Ctl({QStringLiteral("delete"), number}).exitCode, 0);
        QVERIFY(Listed(id).isEmpty());
        // Deleting removes the whole section from the file, not just its keys.
        QVERIFY(!qv::IniFile(AlarmFileName()).SectionExists(QStringLiteral("Alarm") + number));
    }

    void aDueAlarmRingsAndSnoozeWritesTheReminder()
    {
        const int id = RingingAlarm({});
        QVERIFY(id > 0);
        // Taken before the snooze, so the reminder is bounded below by this time plus 5 minutes
        // and above by the time after the write plus 5 minutes, each with two seconds of slack.
        const qv::TDateTime before = qv::Now();
        const CtlResult snoozed = Ctl({QStringLiteral("snooze"), QStringLiteral("5")});
        QCOMPARE(snoozed.exitCode, 0);
        // RDateTime is the snooze reminder, read straight from the file.
        const qv::TDateTime reminder = qv::StrToFloatAny(FileValue(id, "RDateTime"));
        QVERIFY(reminder >= before + 5 * qv::kOneMinute - 2 * qv::kOneSecond);
        QVERIFY(reminder <= qv::Now() + 5 * qv::kOneMinute + 2 * qv::kOneSecond);
        QVERIFY(!Listed(id).value(QStringLiteral("reminder")).isNull());

        // The window went as with OK: there is nothing left to snooze.
        const CtlResult again = Ctl({QStringLiteral("snooze")});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains(QStringLiteral("No alarm is showing")), qPrintable(again.err));
    }

    void dismissDeletesAnAlarmThatAskedForIt()
    {
        // --auto-delete makes dismissing the ringing alarm delete it.
        const int id = RingingAlarm({QStringLiteral("--auto-delete")});
        QVERIFY(id > 0);
        QVERIFY(!Listed(id).isEmpty());
        QCOMPARE(Ctl({QStringLiteral("dismiss")}).exitCode, 0);
        QVERIFY(Listed(id).isEmpty());
    }

    void calendarAndClockAdjustmentAreReached()
    {
        QCOMPARE(Ctl({QStringLiteral("calendar")}).exitCode, 0);
        // The anchored pattern accepts only a window titled exactly Calendar.
        QVERIFY(!WaitForNamedWindow(m_display->Display(), QStringLiteral("^Calendar$")).isEmpty());

        // The answer comes when the exchange has ended: the request reached the server, which
        // stayed silent, so the clock was not set.
        const CtlResult sync = Ctl({QStringLiteral("sync")});
        QCOMPARE(sync.exitCode, 1);
        QVERIFY2(sync.err.contains(QStringLiteral("not set")), qPrintable(sync.err));
        // A datagram waiting on the silent socket shows the request was actually sent, so the
        // failure comes from the missing answer.
        QVERIFY(m_silentServer.hasPendingDatagrams());
    }

    void badCallsWriteNothing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");

        // Each AddAlarm row passes a single map of fields; text, when given, must equal the error
        // message exactly.
        auto add = [](const char* name, const QVariantMap& fields, const char* error,
                      const QString& text = {}) {
            QTest::addRow("%s", name)
                << QStringLiteral("AddAlarm") << QVariantList{QVariant::fromValue(fields)}
                << QString::fromLatin1(error) << text;
        };
        const QString once = QStringLiteral("Once");
        add("unknown type", {{"Type", "Fortnightly"}}, "InvalidArgument");
        add("date not ISO 8601", {{"Type", once}, {"DateTime", "24.12.2030 07:30"}},
            "InvalidArgument");
        add("date that does not exist", {{"Type", once}, {"DateTime", "2030-02-30T07:00"}},
            "InvalidArgument");
        // Refused rows, unlike InvalidArgument ones, carry the exact message expected in the
        // reply.
        add("time in the past", {{"Type", once}, {"DateTime", "2001-01-01T00:00"}}, "Refused",
            QStringLiteral("The time you've set up for this alarm is in the past. Please check "
                           "your settings."));
        add("daily on no day", {{"Type", "Daily"}, {"Weeks", "0000000"}}, "Refused",
            QStringLiteral("Please, select day of week"));
        add("active period backwards",
            {{"Type", "Hourly"},
             {"ActiveTime", true},
             {"AfterTime", "22:00"},
             {"BeforeTime", "06:00"}},
            "Refused",
            QStringLiteral("The end of activity period is earlier than start. Please verify "
                           "your settings."));
        add("weeks not seven days", {{"Type", "Daily"}, {"Weeks", "11111"}}, "InvalidArgument");
        add("minute past the hour 60", {{"Type", "Hourly"}, {"Min", 60}}, "InvalidArgument");
        add("volume 101", {{"SoundVolume", 101}}, "InvalidArgument");
        add("a day that never occurs", {{"Type", "Annualy"}, {"Day", 31}, {"Month", 4}},
            "InvalidArgument");
        add("key of another type", {{"Type", once}, {"Week", 2}}, "InvalidArgument");
        add("bell character in the message", {{"Message", QStringLiteral("a\u0007b")}},
            "InvalidArgument");
        add("tab in the message", {{"Message", QStringLiteral("a\tb")}}, "InvalidArgument");
        add("line break in a sound file name", {{"SoundFile", QStringLiteral("/tmp/a\nb.wav")}},
            "InvalidArgument");
        add("message longer than the file keeps", {{"Message", QString(3000, u'x')}},
            "InvalidArgument");
        add("unknown key", {{"Colour", 1}}, "InvalidArgument");
        add("id chosen by the caller", {{"id", 7}}, "InvalidArgument");
        add("flag that is not a flag", {{"Enabled", "maybe"}}, "InvalidArgument");
        add("fraction for a number", {{"Icon", 1.5}}, "InvalidArgument");
        add("both sound repeats", {{"SoundLoop", true}, {"SoundChimes", true}}, "InvalidArgument");
        QTest::addRow("enable an unknown alarm")
            << QStringLiteral("SetAlarmEnabled") << QVariantList{999, true}
            << QStringLiteral("UnknownAlarm") << QString();
        // Id 0 must be answered as UnknownAlarm, like an id that doesn't exist.
        QTest::addRow("delete alarm 0") << QStringLiteral("DeleteAlarm") << QVariantList{0}
                                        << QStringLiteral("UnknownAlarm") << QString();
        QTest::addRow("snooze 0 minutes") << QStringLiteral("Snooze") << QVariantList{0}
                                          << QStringLiteral("InvalidArgument") << QString();
        // Expects no alarm window at this point: the tests that rang alarms closed theirs with
        // snooze and dismiss, and test functions run in declaration order.
        QTest::addRow("snooze with no alarm showing")
            << QStringLiteral("Snooze") << QVariantList{5} << QStringLiteral("NoAlarmShowing")
            << QString();
    }

    void badCallsWriteNothing()
    {
        QFETCH(QString, method);
        QFETCH(QVariantList, args);
        QFETCH(QString, error);
        QFETCH(QString, text);

        // The file is compared as bytes before and after, so any change to it fails the row; a
        // missing file reads as empty both times.
        const QByteArray before = ReadFile(AlarmFileName());
        const QDBusMessage reply = Call(method, args);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), kErrors + error);
        // Every error must carry a message; the exact wording is checked only for rows that give
        // one.
        QVERIFY(!reply.errorMessage().isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(reply.errorMessage(), text);
        }
        QCOMPARE(ReadFile(AlarmFileName()), before);
    }

    void badCommandsExitWithOne_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no date") << QStringList{QStringLiteral("add"), QStringLiteral("once")};
        QTest::addRow("not a date") << QStringList{QStringLiteral("add"), QStringLiteral("once"),
                                                   QStringLiteral("next-tuesday")};
        QTest::addRow("no such days")
            << QStringList{QStringLiteral("add"), QStringLiteral("daily"), QStringLiteral("07:00"),
                           QStringLiteral("--days"), QStringLiteral("funday")};
        QTest::addRow("not a delay")
            << QStringList{QStringLiteral("add"), QStringLiteral("in"), QStringLiteral("soon")};
        QTest::addRow("unknown alarm")
            << QStringList{QStringLiteral("delete"), QStringLiteral("999")};
        QTest::addRow("not an id")
            << QStringList{QStringLiteral("enable"), QStringLiteral("first")};
        QTest::addRow("unknown command") << QStringList{QStringLiteral("ring")};
    }

    void badCommandsExitWithOne()
    {
        // Command-line errors must exit with 1, print nothing to standard output, begin the error
        // with the tool's name and leave the file untouched.
        QFETCH(QStringList, args);
        const QByteArray before = ReadFile(AlarmFileName());
        const CtlResult result = Ctl(args);
        QCOMPARE(result.exitCode, 1);
        QVERIFY(result.out.isEmpty());
        QVERIFY(result.err.startsWith(QStringLiteral("quorvel-ctl: ")));
        QCOMPARE(ReadFile(AlarmFileName()), before);
    }

    void notRunningExitsWithTwo_data()
    {
        QTest::addColumn<bool>("busRuns");
        QTest::addRow("bus without the program") << true;
        QTest::addRow("no bus at all") << false;
    }

    void notRunningExitsWithTwo()
    {
        QFETCH(bool, busRuns);
        // Started for both rows. It is the bus for the first row; for the second, the address
        // names a socket path in the temporary folder that is never created.
        PrivateBus emptyBus;
        QVERIFY2(emptyBus.IsRunning(), qPrintable(emptyBus.Error()));
        QProcessEnvironment env = m_run.env;
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   busRuns
                       ? emptyBus.Address()
                       : QStringLiteral("unix:path=") + m_tmp->filePath(QStringLiteral("nobus")));
        const CtlResult result = RunCtl(env, {QStringLiteral("list")});
        // Exit code 2 is kept apart from 1 and means the program could not be reached.
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.startsWith(QStringLiteral("Quorvel is not running")),
                 qPrintable(result.err));
        // It says how to start the program.
        QVERIFY(result.err.contains(QStringLiteral("/quorvel &")));
    }
};

// The test process needs no GUI of its own; the program under test runs on the virtual display.
QTEST_GUILESS_MAIN(ControlTest)
#include "test_control.moc"
