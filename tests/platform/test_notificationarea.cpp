// The watcher that tells when a notification area comes back, on a real X server with a tray
// stand-in and on a private session bus. The test process itself runs on that X server.
#include "platform/NotificationAreaWatcher.h"
#include "system/FakeTrayManager.h"
#include "system/ProgramProcess.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <memory>

using namespace qv;

namespace {

QString g_display;
QString g_busAddress;

// A private session bus, stopped by its PID when the test ends.
class PrivateBus
{
public:
    PrivateBus()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--fork"),
                      QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        if (!daemon.waitForFinished(10000)) {
            daemon.kill();
            daemon.waitForFinished(1000);
            return;
        }
        const QList<QByteArray> lines = daemon.readAllStandardOutput().trimmed().split('\n');
        if (lines.size() == 2) {
            address = QString::fromUtf8(lines[0].trimmed());
            pid = lines[1].trimmed().toLongLong();
        }
    }
    ~PrivateBus()
    {
        if (pid > 0) {
            ::kill(pid_t(pid), SIGTERM);
        }
    }
    QString address;
    qint64 pid = 0;
};

} // namespace

class NotificationAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void newX11TrayIsReported()
    {
        test::FakeTrayManager tray(g_display);
        QVERIFY(tray.IsOpen());
        NotificationAreaWatcher watcher;
        QSignalSpy returned(&watcher, &NotificationAreaWatcher::Returned);
        QVERIFY(tray.TakeOver());
        QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, 10000);
        // The panel restarts: its tray goes and a new one announces itself.
        tray.Leave();
        QVERIFY(tray.TakeOver());
        QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 2, 10000);
    }

    void newBusHostIsReported()
    {
        NotificationAreaWatcher watcher;
        QSignalSpy returned(&watcher, &NotificationAreaWatcher::Returned);
        {
            // The panel's host is another client of the same bus.
            QDBusConnection host = QDBusConnection::connectToBus(g_busAddress, "host");
            QVERIFY(host.isConnected());
            const QString name = QStringLiteral("org.kde.StatusNotifierWatcher");
            QVERIFY(host.registerService(name));
            QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, 10000);
            // It goes away (no report) and a new one comes.
            QVERIFY(host.unregisterService(name));
            QVERIFY(host.registerService(name));
            QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 2, 10000);
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("host"));
    }
};

int main(int argc, char** argv)
{
    // The X server comes first: the application connects to it as it starts.
    auto display = std::make_unique<test::VirtualDisplay>();
    if (!display->IsRunning()) {
        qWarning("%s", qPrintable(display->Error()));
        return 1;
    }
    g_display = display->Display();
    qputenv("DISPLAY", g_display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // A session bus of the test's own.
    PrivateBus bus;
    if (bus.address.isEmpty()) {
        qWarning("dbus-daemon did not start");
        return 1;
    }
    g_busAddress = bus.address;
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    int result = 0;
    {
        QApplication app(argc, argv);
        NotificationAreaTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    display.reset();
    return result;
}

#include "test_notificationarea.moc"
