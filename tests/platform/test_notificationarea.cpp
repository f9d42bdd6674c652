// The watcher that tells when a notification area comes back, on a real X server with a tray
// stand-in and on a private session bus. The test process itself runs on that X server.
#include "platform/NotificationAreaWatcher.h"
#include "support/FakeTrayManager.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace qv;

namespace {

QString g_display;
QString g_busAddress;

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
    test::PrivateBus bus;
    if (!bus.IsRunning()) {
        qWarning("%s", qPrintable(bus.Error()));
        return 1;
    }
    g_busAddress = bus.Address();
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());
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
