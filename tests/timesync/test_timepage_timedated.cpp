// The Atomic Clock tab with the real clock setter, on a private bus standing in for the system
// bus with a timedated stand-in (python3-dbusmock) that has automatic network time on or off:
// the line on the page, what "Adjust" does, and the automatic run.
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/ClockSetter.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "support/FakeSntpServer.h"
#include "support/PrivateBus.h"
#include "support/ServiceStandIn.h"
#include "support/TestSupport.h"
#include "timesync/TimePage.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace qv;

namespace {

const QString kTimedated = QStringLiteral("org.freedesktop.timedate1");

// The server's clock two seconds ahead of this computer's.
test::FakeReply TwoSecondsAhead()
{
    test::FakeReply reply;
    reply.offsetMs = 2000;
    return reply;
}

} // namespace

class TimePageTimedatedTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::PrivateBus> m_bus;

private slots:
    void initTestCase()
    {
        if (!test::ServiceStandIn::CanRun()) {
            QSKIP("Debian's python3 is missing: no timedated stand-in can run");
        }
        m_bus = std::make_unique<test::PrivateBus>();
        QVERIFY2(m_bus->IsRunning(), qPrintable(m_bus->Error()));
        MessageBoxHook::AnswerAutomatically(true);
    }

    void followsAutomaticNetworkTime_data()
    {
        QTest::addColumn<bool>("ntp");
        QTest::addRow("NTP on") << true;
        QTest::addRow("NTP off") << false;
    }
    void followsAutomaticNetworkTime()
    {
        QFETCH(bool, ntp);
        test::TempConfigHome home;
        test::PinnedClock clock(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        SetProgramFolder(home.Path());
        SettingsMemory() = TOptionValues();
        OwnTimeChange.Reset();
        const QString log = home.FilePath(QStringLiteral("timedated.log"));
        test::ServiceStandIn timedated(m_bus->Address(), QStringLiteral("timedated"), log,
                                       ntp ? QStringLiteral("{\"NTP\": true}")
                                           : QStringLiteral("{\"NTP\": false}"));
        QDBusConnection bus =
            QDBusConnection::connectToBus(m_bus->Address(), QStringLiteral("timedated-test"));
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(kTimedated), 15000);

        TSystemClockSetter setter(bus, [](qint64) { return false; });
        test::FakeSntpServer server;
        server.replies = {TwoSecondsAhead()};
        TfrmClock main;
        TTimePage* page = main.TimePage();
        page->SetClockSetter(&setter);
        main.findChild<QComboBox*>(QStringLiteral("cbServer"))->setEditText(server.Address());
        main.ShowTimeTab();
        main.show();
        auto* line = main.findChild<QLabel*>(QStringLiteral("lbAutoSync"));
        QTRY_COMPARE_WITH_TIMEOUT(line->isVisible(), ntp, 10000);

        main.findChild<QPushButton*>(QStringLiteral("bUpdate"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page->SNTP()->Busy(), 15000);
        const QString reason = main.findChild<QLabel*>(QStringLiteral("lbSyncReason"))->text();
        const QByteArray calls = [&log] {
            QFile file(log);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        if (ntp) {
            // Compared, explained, and no request that timedated would refuse.
            QCOMPARE(reason, QStringLiteral("not adjusted: automatic network time is on"));
            QVERIFY(!calls.contains("SetTime"));
        } else {
            QVERIFY2(reason.isEmpty(), qPrintable(reason));
            QVERIFY2(calls.contains("SetTime 2000000 True True"), calls.constData());
        }

        // The automatic run: skipped while the system synchronises the clock.
        main.findChild<QComboBox*>(QStringLiteral("cbEvery"))->setCurrentIndex(1);
        server.replies = {TwoSecondsAhead()};
        const int requests = server.requests;
        QMetaObject::invokeMethod(page->TimerSync(), "timeout", Qt::DirectConnection);
        if (ntp) {
            // A question asked after the page's own is answered after it: once that answer is
            // here and the page's has been delivered, nothing has gone to the server.
            bus.call(QDBusMessage::createMethodCall(
                kTimedated, QStringLiteral("/org/freedesktop/timedate1"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll")));
            QCoreApplication::processEvents();
            QVERIFY(!page->SNTP()->Busy());
            QCOMPARE(server.requests, requests);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(server.requests, requests + 1, 15000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page->SNTP()->Busy(), 15000);
        OwnTimeChange.Reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("timedated-test"));
    }
};

QTEST_MAIN(TimePageTimedatedTest)
#include "test_timepage_timedated.moc"
