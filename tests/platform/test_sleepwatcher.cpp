// Waking from sleep is heard from logind on the system bus, and only from logind. The test runs
// a private bus with a logind stand-in (python3-dbusmock) and stops both at the end.
#include "platform/SleepWatcher.h"
#include "support/PrivateBus.h"
#include "support/ServiceStandIn.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

using namespace qv;

class SleepWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void wakeUpFromLogindOnly()
    {
        if (!test::ServiceStandIn::CanRun()) {
            QSKIP("dbus-daemon or Debian's python3 is missing: no logind stand-in can run");
        }
        test::PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        test::ServiceStandIn logind(bus.Address(), QStringLiteral("logind"), {});
        QVERIFY(logind.Started());
        QDBusConnection connection =
            QDBusConnection::connectToBus(bus.Address(), QStringLiteral("sleepwatcher-test"));
        QVERIFY(connection.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(
            connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")),
            15000);

        SleepWatcher watcher(nullptr, connection);
        QVERIFY(watcher.IsWatching());
        QSignalSpy resumed(&watcher, &SleepWatcher::Resumed);

        // Anyone else on the bus claiming a wake-up is not listened to.
        QDBusMessage forged = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        forged << false;
        QVERIFY(connection.send(forged));

        QDBusInterface mock(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.DBus.Mock"), connection);
        const auto emitSleep = [&](bool sleeping) {
            const QDBusMessage reply = mock.call(
                QStringLiteral("EmitSignal"), QStringLiteral("org.freedesktop.login1.Manager"),
                QStringLiteral("PrepareForSleep"), QStringLiteral("b"),
                QVariantList{QVariant::fromValue(QDBusVariant(sleeping))});
            return reply.type() == QDBusMessage::ReplyMessage;
        };
        QVERIFY(emitSleep(true));
        QVERIFY(emitSleep(false));
        QTRY_COMPARE_WITH_TIMEOUT(resumed.count(), 1, 5000);
        // Nothing more arrives: the going-to-sleep signal and the forged one were ignored.
        QTest::qWait(200);
        QCOMPARE(resumed.count(), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("sleepwatcher-test"));
    }

    void silentWithoutABus()
    {
        SleepWatcher watcher(nullptr, QDBusConnection(QStringLiteral("not-connected")));
        QVERIFY(!watcher.IsWatching());
    }
};

QTEST_GUILESS_MAIN(SleepWatcherTest)
#include "test_sleepwatcher.moc"
