// Power actions reach logind as the right requests, and a ringing alarm's lock against sleep is
// taken and given back. The test runs a private bus standing in for
// the system bus, with a logind stand-in (python3-dbusmock) that logs every call it gets.
#include "firing/AlarmActionsSystem.h"
#include "platform/MonitorPower.h"
#include "platform/PowerRequests.h"
#include "platform/SleepInhibitor.h"
#include "support/PrivateBus.h"
#include "support/ServiceStandIn.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kMock = QStringLiteral("org.freedesktop.DBus.Mock");
// Named so that cleanupTestCase can disconnect this connection by name.
const QString kBusName = QStringLiteral("powerrequests-test");

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    // A null value unsets the variable; a present but empty one sets it empty.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv()
    {
        // m_had tells an empty variable from an unset one, since qgetenv gives empty text for
        // both.
        if (m_had) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals are used
    // here.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// Records what the screens were asked to do.
class RecordingScreens : public TMonitorPower
{
public:
    void MonitorOff() override { calls << QStringLiteral("off"); }
    void MonitorOn() override { calls << QStringLiteral("on"); }
    // In call order, e.g. {"on"} after one AlarmOnScreen.
    QStringList calls;
};

} // namespace

class PowerRequestsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<test::PrivateBus> m_daemon;
    std::unique_ptr<test::ServiceStandIn> m_logind;
    // Unconnected until initTestCase, and reset again before the bus is taken down.
    QDBusConnection m_bus{QString()};
    // How many logged lines NewCalls has already handed out; each successful call moves it to the
    // end of the log.
    qsizetype m_callsSeen = 0;

    // The calls logged since the last look, without their time stamps; a harmless query goes
    // last over the same connection, so everything sent before it has arrived when it shows.
    QStringList NewCalls()
    {
        // The call is synchronous and messages on one connection arrive in order, so once its
        // marker is logged, every earlier request has been logged too.
        m_bus.call(QDBusMessage::createMethodCall(kLogind, kManagerPath,
                                                  QStringLiteral("org.freedesktop.login1.Manager"),
                                                  QStringLiteral("CanSuspend")));
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            const QStringList logged = m_logind->LoggedCalls();
            // Searching from m_callsSeen keeps an older marker from counting.
            if (logged.indexOf(QStringLiteral("CanSuspend"), m_callsSeen) >= 0) {
                QStringList calls = logged.mid(m_callsSeen);
                calls.removeAll(QStringLiteral("CanSuspend"));
                m_callsSeen = logged.size();
                return calls;
            }
            QTest::qWait(50);
        }
        // A line no expected list contains, so the comparison fails with a readable reason.
        return {QStringLiteral("(the stand-in did not answer)")};
    }

    // The locks logind holds, as "what|who|why|mode".
    QStringList Inhibitors()
    {
        const QDBusMessage reply = m_bus.call(QDBusMessage::createMethodCall(
            kLogind, kManagerPath, QStringLiteral("org.freedesktop.login1.Manager"),
            QStringLiteral("ListInhibitors")));
        QStringList locks;
        // Each entry is a structure of four strings and two numbers; user and process id are read
        // to get past them, but left out, since they vary from run to run.
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0;
            uint pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            locks << QStringList{what, who, why, mode}.join(u'|');
        }
        list.endArray();
        return locks;
    }

private slots:
    void initTestCase()
    {
        if (!test::ServiceStandIn::CanRun()) {
            QSKIP("dbus-daemon or Debian's python3 is missing: no logind stand-in can run");
        }
        QVERIFY(m_dir.isValid());
        m_daemon = std::make_unique<test::PrivateBus>();
        QVERIFY2(m_daemon->IsRunning(), qPrintable(m_daemon->Error()));
        m_logind =
            std::make_unique<test::ServiceStandIn>(m_daemon->Address(), QStringLiteral("logind"),
                                                   m_dir.filePath(QStringLiteral("logind.log")));
        QVERIFY(m_logind->Started());
        m_bus = QDBusConnection::connectToBus(m_daemon->Address(), kBusName);
        QVERIFY(m_bus.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.interface()->isServiceRegistered(kLogind), 15000);

        // A session of ours for logging off without a session id in the environment.
        QDBusInterface mock(kLogind, kManagerPath, kMock, m_bus);
        QVERIFY(mock.call(QStringLiteral("AddSession"), QStringLiteral("c1"),
                          QStringLiteral("seat0"), 1000u, QStringLiteral("alice"), true)
                    .type() == QDBusMessage::ReplyMessage);
        // GetSessionByPID answers with session c1's path whatever the process id, so logging off
        // without a session id has a session to end.
        QVERIFY(
            mock.call(QStringLiteral("AddMethod"), QStringLiteral("org.freedesktop.login1.Manager"),
                      QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"),
                      QStringLiteral("ret = '/org/freedesktop/login1/session/c1'"))
                .type() == QDBusMessage::ReplyMessage);
        // Swallows the set-up calls so the first test sees only its own.
        NewCalls();
    }

    void cleanupTestCase()
    {
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(kBusName);
        m_logind.reset();
        m_daemon.reset();
    }

    void eachChoiceAsksForItsRequest_data()
    {
        QTest::addColumn<int>("powerAction"); // as the alarm passes them; -1: monitor off
        QTest::addColumn<bool>("powerOff");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QStringList>("calls");
        // With XDG_SESSION_ID set to c7, that session is ended by its id, with no lookup first.
        QTest::addRow("logon") << 0 << false << false
                               << QStringList{QStringLiteral("TerminateSession \"c7\"")};
        QTest::addRow("restart") << 1 << false << false
                                 << QStringList{QStringLiteral("Reboot False")};
        QTest::addRow("shutdown") << 2 << true << false
                                  << QStringList{QStringLiteral("PowerOff False")};
        QTest::addRow("standby") << 3 << false << false
                                 << QStringList{QStringLiteral("Suspend False")};
        QTest::addRow("hibernate")
            << 4 << false << false << QStringList{QStringLiteral("Hibernate False")};
        // The force flag becomes the request's argument, logged as "True" or "False".
        QTest::addRow("shutdown, forced")
            << 2 << true << true << QStringList{QStringLiteral("PowerOff True")};
        QTest::addRow("hibernate, forced")
            << 4 << false << true << QStringList{QStringLiteral("Hibernate True")};
        // Turning the monitor off goes to the screens, so logind logs nothing.
        QTest::addRow("monitor") << -1 << false << false << QStringList{};
    }
    void eachChoiceAsksForItsRequest()
    {
        QFETCH(int, powerAction);
        QFETCH(bool, powerOff);
        QFETCH(bool, force);
        QFETCH(QStringList, calls);
        ScopedEnv session("XDG_SESSION_ID", "c7");
        TLogindPower logind(m_bus);
        TDpmsMonitorPower screens;
        TSystemAlarmActions actions(nullptr, &logind, &screens);
        if (powerAction < 0) {
            actions.MonitorOff();
        } else {
            actions.DoPowerAction(powerAction, powerOff, force);
        }
        QCOMPARE(NewCalls(), calls);
    }

    void loggingOffFindsTheSessionOfThisProcess()
    {
        // A null value unsets the session id, so the process's session has to be looked up.
        ScopedEnv session("XDG_SESSION_ID", QByteArray());
        TLogindPower logind(m_bus);
        TSystemAlarmActions actions(nullptr, &logind);
        actions.DoPowerAction(0, false, false);
        // The session is asked for first; the request to end it follows the answer.
        QStringList calls;
        QDeadlineTimer deadline(5000);
        // The second request follows the answer asynchronously, so the log is read repeatedly for
        // up to five seconds until Terminate shows.
        while (!calls.contains(QStringLiteral("Terminate")) && !deadline.hasExpired()) {
            QTest::qWait(50);
            calls += NewCalls();
        }
        const QStringList expected{
            QStringLiteral("GetSessionByPID %1").arg(QCoreApplication::applicationPid()),
            QStringLiteral("Terminate")};
        QCOMPARE(calls, expected);
    }

    void ringingAlarmKeepsTheComputerAwake()
    {
        TLogindPower logind(m_bus);
        RecordingScreens screens;
        TLogindSleepInhibitor lock(m_bus);
        TSystemAlarmActions actions(nullptr, &logind, &screens, &lock);
        // One lock on sleep and idle, in block mode, is expected.
        const QStringList held{QStringLiteral("sleep:idle|Quorvel|An alarm is ringing|block")};

        actions.AlarmOnScreen();
        // The screens are switched on at once, before any lock is granted.
        QCOMPARE(screens.calls, QStringList{"on"});
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors(), held, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(lock.Held(), 5000);
        // A second alarm on the same window takes no second lock.
        actions.AlarmOnScreen();
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors(), held, 5000);

        actions.AlarmOffScreen();
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors(), QStringList(), 5000);
        // Clears the log so the next test sees only its own calls.
        NewCalls();
    }

    void powerActionGivesTheLockBackFirst()
    {
        TLogindPower logind(m_bus);
        RecordingScreens screens;
        TLogindSleepInhibitor lock(m_bus);
        TSystemAlarmActions actions(nullptr, &logind, &screens, &lock);
        actions.AlarmOnScreen();
        QTRY_VERIFY_WITH_TIMEOUT(lock.Held(), 5000);
        NewCalls();

        // Action 3 is standby, as in the data rows above.
        actions.DoPowerAction(3, false, false);
        // Checked straight after the call: the lock is already let go before the suspend request
        // is sent.
        QVERIFY(!lock.Held());
        QCOMPARE(NewCalls(), QStringList{"Suspend False"});
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors(), QStringList(), 5000);
    }

    void lockGrantedAfterTheWindowClosedIsGivenBack()
    {
        TLogindSleepInhibitor lock(m_bus);
        // The lock is asked for asynchronously and given up before any answer can arrive.
        lock.Hold(QStringLiteral("An alarm is ringing"));
        lock.Release();
        // logind grants it all the same; the answer comes to a lock no longer wanted.
        QDeadlineTimer deadline(5000);
        // Each NewCalls waits for its own marker, so the loop ends as soon as the Inhibit request
        // is logged.
        while (!NewCalls().join(u' ').contains(QLatin1String("Inhibit")) &&
               !deadline.hasExpired()) {
        }
        QVERIFY2(!deadline.hasExpired(), "the lock was never asked for");
        // The lock granted late must be closed by the inhibitor itself, leaving logind with none.
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors(), QStringList(), 5000);
        QVERIFY(!lock.Held());
    }
};

QTEST_GUILESS_MAIN(PowerRequestsTest)
#include "test_powerrequests.moc"
