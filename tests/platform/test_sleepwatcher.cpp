// Waking from sleep is heard from logind on the system bus, and only from logind. The test runs
// a private bus with a logind stand-in (python3-dbusmock) and stops both at the end.
#include "platform/SleepWatcher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace qv;

namespace {

class PrivateBus
{
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000)) {
            return;
        }
        QDeadlineTimer deadline(10000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired()) {
            m_daemon.waitForReadyRead(200);
            out += m_daemon.readAllStandardOutput();
        }
        m_address = QString::fromLatin1(out.trimmed());
    }
    ~PrivateBus()
    {
        StopLogind();
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }
    QString Address() const { return m_address; }

    bool StartLogind()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The private bus stands in for the system bus, where logind lives.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
        m_logind.setProcessEnvironment(env);
        // Debian's own Python carries the dbusmock module.
        m_logind.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                        QStringLiteral("--system"), QStringLiteral("--template"),
                        QStringLiteral("logind")});
        return m_logind.waitForStarted(5000);
    }
    void StopLogind()
    {
        if (m_logind.state() != QProcess::NotRunning) {
            m_logind.terminate();
            if (!m_logind.waitForFinished(5000)) {
                m_logind.kill();
                m_logind.waitForFinished(2000);
            }
        }
    }

private:
    QProcess m_daemon;
    QProcess m_logind;
    QString m_address;
};

} // namespace

class SleepWatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void wakeUpFromLogindOnly()
    {
        PrivateBus bus;
        QVERIFY2(!bus.Address().isEmpty(), "dbus-daemon did not start");
        QVERIFY(bus.StartLogind());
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
