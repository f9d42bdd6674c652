// Setting the clock goes to timedated as a relative step, on a private bus standing in for the
// system bus, with a timedated stand-in (python3-dbusmock) that logs each call and never
// touches the clock. Refusals are "not set"; only a missing timedated leads to the direct step,
// which is recorded here instead of being made.
#include "platform/ClockSetter.h"
#include "support/PrivateBus.h"
#include "support/ServiceStandIn.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace qv;

namespace {

const QString kTimedated = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
const QString kBusName = QStringLiteral("clocksetter-test");

// What the setter answered and which direct steps it asked for.
struct Outcome
{
    // Stays empty until the setter's answer callback runs; Step polls on it, so an empty value
    // after Step returns means no answer came within 30 seconds.
    std::optional<bool> set;
    QString reason;
    // Each offset, in microseconds, handed to the direct-step function in place of a change to the
    // clock; it stays empty whenever the step went to timedated.
    QList<qint64> directSteps;
};

} // namespace

class ClockSetterTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<test::PrivateBus> m_daemon;
    std::unique_ptr<test::ServiceStandIn> m_timedated;
    // Built from an empty name, so it is not connected until initTestCase connects it under
    // kBusName.
    QDBusConnection m_bus{QString()};

    // Dereferences m_timedated: call only after StartTimedated.
    QStringList LoggedCalls() const { return m_timedated->LoggedCalls(); }

    // A fresh setter per call whose direct-step function records the offset and reports success;
    // the callbacks capture outcome by reference, so Step keeps the event loop running until the
    // answer arrives or the deadline passes.
    Outcome Step(qint64 offsetUsec, bool interactive, QDBusConnection bus)
    {
        Outcome outcome;
        TSystemClockSetter setter(bus, [&outcome](qint64 usec) {
            outcome.directSteps.append(usec);
            return true;
        });
        setter.StepClock(offsetUsec, interactive, [&outcome](bool set, const QString& reason) {
            outcome.set = set;
            outcome.reason = reason;
        });
        QDeadlineTimer deadline(30000);
        while (!outcome.set && !deadline.hasExpired()) {
            // qWait processes events, which lets the asynchronous bus reply reach the setter's
            // callback.
            QTest::qWait(20);
        }
        return outcome;
    }

    void StartTimedated()
    {
        if (m_timedated) {
            return;
        }
        m_timedated =
            std::make_unique<test::ServiceStandIn>(m_daemon->Address(), QStringLiteral("timedated"),
                                                   m_dir.filePath(QStringLiteral("timedated.log")));
        QVERIFY(m_timedated->Started());
        // Waiting until the name shows on the test's own connection keeps the next Step from
        // taking the missing-timedated path.
        QTRY_VERIFY_WITH_TIMEOUT(m_bus.interface()->isServiceRegistered(kTimedated), 15000);
    }

private slots:
    void initTestCase()
    {
        if (!test::ServiceStandIn::CanRun()) {
            QSKIP("dbus-daemon or Debian's python3 is missing: no timedated stand-in can run");
        }
        QVERIFY(m_dir.isValid());
        m_daemon = std::make_unique<test::PrivateBus>();
        QVERIFY2(m_daemon->IsRunning(), qPrintable(m_daemon->Error()));
        // Connected under a name so cleanupTestCase can drop it by that name.
        m_bus = QDBusConnection::connectToBus(m_daemon->Address(), kBusName);
        QVERIFY(m_bus.isConnected());
    }

    void cleanupTestCase()
    {
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(kBusName);
        m_timedated.reset();
        m_daemon.reset();
    }

    // Runs first, while the bus has no timedated yet.
    void withoutTimedatedTheClockIsSteppedDirectly()
    {
        // Timedated is absent, so the 1500000 µs step goes to the direct-step function and still
        // counts as set. A connection named "no-such-bus" was never opened and leads to the same
        // fallback.
        const Outcome onBus = Step(1500000, true, m_bus);
        QCOMPARE(onBus.set, std::optional<bool>(true));
        QCOMPARE(onBus.directSteps, QList<qint64>{1500000});
        const Outcome noBus = Step(-20000, false, QDBusConnection(QStringLiteral("no-such-bus")));
        QCOMPARE(noBus.set, std::optional<bool>(true));
        QCOMPARE(noBus.directSteps, QList<qint64>{-20000});
    }

    void stepGoesToTimedated_data()
    {
        QTest::addColumn<qint64>("offsetUsec");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("logged");
        QTest::addRow("user's adjustment")
            << qint64(1500000) << true << "SetTime 1500000 True True";
        QTest::addRow("automatic run") << qint64(-250000) << false << "SetTime -250000 True False";
    }
    void stepGoesToTimedated()
    {
        QFETCH(qint64, offsetUsec);
        QFETCH(bool, interactive);
        QFETCH(QString, logged);
        StartTimedated();
        const qsizetype before = LoggedCalls().size();
        const Outcome outcome = Step(offsetUsec, interactive, m_bus);
        QCOMPARE(outcome.set, std::optional<bool>(true));
        QVERIFY(outcome.directSteps.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(LoggedCalls().size(), before + 1, 5000);
        QCOMPARE(LoggedCalls().last(), logged);
    }

    // Each refusal says why, in the words the user reads under "Failed to get atomic time".
    void refusalIsNotSetAndSaysWhy_data()
    {
        QTest::addColumn<QString>("raised"); // the error timedated answers with
        QTest::addColumn<QString>("reason");
        QTest::addRow("automatic network time on")
            << "raise dbus.exceptions.DBusException('Automatic time synchronization is enabled', "
               "name='org.freedesktop.timedate1.AutomaticTimeSyncEnabled')"
            << "refused: automatic network time is on";
        QTest::addRow("polkit says no")
            << "raise dbus.exceptions.DBusException('Access denied', "
               "name='org.freedesktop.DBus.Error.AccessDenied')"
            << "not authorised to set the clock";
        QTest::addRow("no agent to ask")
            << "raise dbus.exceptions.DBusException('Interactive authentication required.', "
               "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')"
            << "not authorised to set the clock";
    }
    void refusalIsNotSetAndSaysWhy()
    {
        QFETCH(QString, raised);
        QFETCH(QString, reason);
        StartTimedated();
        QDBusInterface mock(kTimedated, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), m_bus);
        // Replaces SetTime with signature "xbb", no reply values and the raising body; the
        // replacement stays for the rest of the class. Two different errors lead to the same
        // reason.
        const QDBusMessage replaced =
            mock.call(QStringLiteral("AddMethod"), kTimedated, QStringLiteral("SetTime"),
                      QStringLiteral("xbb"), QString(), raised);
        QVERIFY2(replaced.type() == QDBusMessage::ReplyMessage,
                 qPrintable(replaced.errorMessage()));
        const Outcome outcome = Step(1500000, true, m_bus);
        QCOMPARE(outcome.set, std::optional<bool>(false));
        QCOMPARE(outcome.reason, reason);
        QVERIFY(outcome.directSteps.isEmpty());
    }

    void automaticTimeIsTimedatedsNtp_data()
    {
        QTest::addColumn<bool>("ntp");
        QTest::addRow("on") << true;
        QTest::addRow("off") << false;
    }
    void automaticTimeIsTimedatedsNtp()
    {
        QFETCH(bool, ntp);
        StartTimedated();
        QDBusInterface mock(kTimedated, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), m_bus);
        // Sets the NTP property that QueryAutomaticTime is expected to report.
        QVERIFY(mock.call(QStringLiteral("UpdateProperties"), kTimedated,
                          QVariantMap{{QStringLiteral("NTP"), ntp}})
                    .type() == QDBusMessage::ReplyMessage);
        // No direct-step function is passed; this setter is only queried.
        TSystemClockSetter setter(m_bus);
        std::optional<bool> answer;
        setter.QueryAutomaticTime([&answer](bool on) { answer = on; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(*answer, ntp);

        // No timedated at all: nothing synchronises the clock behind the program's back.
        TSystemClockSetter noBus(QDBusConnection(QStringLiteral("no-such-bus")));
        // Cleared so the next wait sees only the second setter's answer.
        answer.reset();
        noBus.QueryAutomaticTime([&answer](bool on) { answer = on; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        // With no timedated reachable, the answer is false.
        QCOMPARE(*answer, false);
    }
};

QTEST_GUILESS_MAIN(ClockSetterTest)
#include "test_clocksetter.moc"
