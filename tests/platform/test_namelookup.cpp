// Addresses as the socket calls take them, and host names resolved off the event loop: results
// come back on the asking object's thread, and a dropped lookup never reports.
#include "platform/NameLookup.h"
#include "platform/SocketAddress.h"
#include "support/ResolverFakes.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <memory>
#include <sys/socket.h>

using namespace qv;
using qv::test::HeldResolver;
using qv::test::ResolverScope;

namespace {

// Waits for the worker threads without running the event loop, so that what they handed back
// stays queued.
bool WorkersFinished()
{
    // Twenty seconds bound the wait; false tells the caller that a worker is still busy, for
    // instance one whose held resolver was never released.
    const QDeadlineTimer deadline(20000);
    while (TNameLookup::Unfinished() != 0) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Sleeping blocks this thread outright, where QTest::qWait would run the event loop and
        // deliver the results that must stay queued.
        QThread::msleep(5);
    }
    return true;
}

TSocketAddress Endpoint(const char* host, quint16 port)
{
    // The dereference needs text that parses as a numeric address; a name such as "localhost"
    // yields no address (as numericAddress checks), so only literals may be passed here.
    TSocketAddress address = *TSocketAddress::FromNumeric(QString::fromLatin1(host));
    address.SetPort(port);
    return address;
}

} // namespace

class NameLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void numericAddress_data()
    {
        QTest::addColumn<QString>("text");
        // Rows with AF_UNSPEC expect no address at all, so their written column goes unchecked.
        QTest::addColumn<int>("family"); // AF_UNSPEC: a name, not an address
        QTest::addColumn<QString>("written");
        QTest::addRow("IPv4") << "192.0.2.7" << AF_INET << "192.0.2.7";
        // The written form is lower case and compressed: "2001:DB8:0:0::1" comes back as
        // "2001:db8::1".
        QTest::addRow("IPv6") << "2001:DB8:0:0::1" << AF_INET6 << "2001:db8::1";
        QTest::addRow("IPv6 loopback") << "::1" << AF_INET6 << "::1";
        QTest::addRow("IPv4 mapped") << "::ffff:127.0.0.1" << AF_INET6 << "::ffff:127.0.0.1";
        // The interface after "%" survives the round trip into text.
        QTest::addRow("link-local with interface") << "fe80::1%lo" << AF_INET6 << "fe80::1%lo";
        QTest::addRow("name") << "localhost" << AF_UNSPEC << "";
        QTest::addRow("dotted name") << "ntp.example.org" << AF_UNSPEC << "";
        QTest::addRow("empty") << "" << AF_UNSPEC << "";
        // Text beyond Latin-1 is rejected like a name.
        QTest::addRow("beyond Latin-1") << "\u65e5\u672c" << AF_UNSPEC << "";
    }
    void numericAddress()
    {
        QFETCH(QString, text);
        QFETCH(int, family);
        QFETCH(QString, written);
        const auto address = TSocketAddress::FromNumeric(text);
        // Names, empty text and text beyond Latin-1 all end the row here, with nothing parsed.
        if (family == AF_UNSPEC) {
            QVERIFY(!address);
            return;
        }
        QVERIFY(address);
        QCOMPARE(address->Family(), family);
        QCOMPARE(address->ToString(), written);
        // Parsing never sets a port; Endpoint sets one afterwards.
        QCOMPARE(address->Port(), quint16(0));
    }

    void sameEndpoint_data()
    {
        QTest::addColumn<TSocketAddress>("a");
        QTest::addColumn<TSocketAddress>("b");
        QTest::addColumn<bool>("same");
        QTest::addRow("same IPv4")
            << Endpoint("127.0.0.1", 123) << Endpoint("127.0.0.1", 123) << true;
        QTest::addRow("other port")
            << Endpoint("127.0.0.1", 123) << Endpoint("127.0.0.1", 124) << false;
        QTest::addRow("other host")
            << Endpoint("127.0.0.1", 123) << Endpoint("127.0.0.2", 123) << false;
        // An IPv4 address mapped into IPv6 counts as the same endpoint as the plain IPv4 one with
        // the same port, although the families differ.
        QTest::addRow("IPv4 mapped into IPv6")
            << Endpoint("::ffff:127.0.0.1", 123) << Endpoint("127.0.0.1", 123) << true;
        QTest::addRow("other IPv4 mapped")
            << Endpoint("::ffff:127.0.0.2", 123) << Endpoint("127.0.0.1", 123) << false;
        // The address value is compared, not its text: "::1" and "0::1" match.
        QTest::addRow("IPv6") << Endpoint("::1", 123) << Endpoint("0::1", 123) << true;
        QTest::addRow("IPv6 is not IPv4")
            << Endpoint("::1", 123) << Endpoint("127.0.0.1", 123) << false;
        QTest::addRow("IPv6 other host")
            << Endpoint("2001:db8::1", 123) << Endpoint("2001:db8::2", 123) << false;
        // Two empty addresses are never the same endpoint, not even as each other.
        QTest::addRow("null") << TSocketAddress() << TSocketAddress() << false;
    }
    void sameEndpoint()
    {
        QFETCH(TSocketAddress, a);
        QFETCH(TSocketAddress, b);
        QFETCH(bool, same);
        QCOMPARE(a.SameEndpoint(b), same);
        // Each row is checked both ways round, so the comparison must be symmetric.
        QCOMPARE(b.SameEndpoint(a), same);
    }

    void resultComesOnTheAskingThread()
    {
        QObject receiver;
        TNameLookup lookup(&receiver);
        bool done = false;
        TLookupResult result;
        lookup.Start(QStringLiteral("localhost"), [&](const TLookupResult& r) {
            QCOMPARE(QThread::currentThread(), receiver.thread());
            result = r;
            done = true;
        });
        QVERIFY(lookup.Running());
        // Start must not report synchronously, however fast the answer; done can only turn true
        // once QTRY runs the event loop.
        QVERIFY(!done); // never before the caller has returned
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // Localhost may resolve to IPv4, IPv6 or both; either loopback address is enough.
        const auto loopback = std::find_if(result.addresses.cbegin(), result.addresses.cend(),
                                           [](const TSocketAddress& a) {
                                               return a.ToString() == QLatin1String("127.0.0.1") ||
                                                      a.ToString() == QLatin1String("::1");
                                           });
        QVERIFY(loopback != result.addresses.cend());
    }

    void unknownNameGivesAReason()
    {
        // This resolves directly and blocks; names under the .invalid domain never resolve, so an
        // error text is required.
        const TLookupResult result = ResolveHostName(QStringLiteral("no-such-host.invalid"));
        QVERIFY(result.addresses.isEmpty());
        QVERIFY(!result.error.isEmpty());
    }

    void droppedLookupNeverReports_data()
    {
        QTest::addColumn<bool>("deleteReceiver");
        QTest::addColumn<bool>("resultWaiting"); // the result is already on its way back
        QTest::addRow("cancelled") << false << false;
        QTest::addRow("receiver deleted") << true << false;
        QTest::addRow("cancelled, result waiting") << false << true;
        QTest::addRow("receiver deleted, result waiting") << true << true;
    }
    void droppedLookupNeverReports()
    {
        QFETCH(bool, deleteReceiver);
        QFETCH(bool, resultWaiting);
        // Each lookup blocks in the held resolver until release is given; the scope installs it
        // only for this test.
        HeldResolver held;
        const ResolverScope scope(held.Function());
        auto receiver = std::make_unique<QObject>();
        auto lookup = std::make_unique<TNameLookup>(receiver.get());
        // The callback holds a copy of a shared pointer, so the flag stays valid however long the
        // callback is kept.
        auto reported = std::make_shared<bool>(false);
        lookup->Start(QStringLiteral("held.example"),
                      [reported](const TLookupResult&) { *reported = true; });
        // The drop happens only once the worker has really entered the resolver, so the lookup is
        // truly running.
        QVERIFY(held.entered.tryAcquire(1, 20000));
        if (resultWaiting) {
            held.release.release();
            QVERIFY(WorkersFinished());
        }
        if (deleteReceiver) {
            // The lookup goes before the receiver it was given, so it never outlives that object.
            lookup.reset();
            receiver.reset();
        } else {
            lookup->Cancel();
            QVERIFY(!lookup->Running());
        }
        // Otherwise the worker is freed only after the drop, and the wait on Unfinished makes sure
        // it has finished and posted whatever it posts.
        if (!resultWaiting) {
            held.release.release();
            QTRY_COMPARE_WITH_TIMEOUT(TNameLookup::Unfinished(), 0, 20000);
        }
        // Delivering every posted event shows a result queued for the dropped lookup is discarded,
        // not merely still pending.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!*reported);
    }

    void newLookupDropsTheRunningOne()
    {
        HeldResolver held;
        const ResolverScope scope(held.Function());
        QObject receiver;
        TNameLookup lookup(&receiver);
        QStringList reports;
        lookup.Start(QStringLiteral("first.example"),
                     [&](const TLookupResult&) { reports << QStringLiteral("first"); });
        // The first worker sits in the resolver before the second Start, so it is still running
        // when replaced.
        QVERIFY(held.entered.tryAcquire(1, 20000));
        lookup.Start(QStringLiteral("second.example"),
                     [&](const TLookupResult&) { reports << QStringLiteral("second"); });
        QVERIFY(held.entered.tryAcquire(1, 20000));
        // Both held workers go free; only the second one's result may arrive.
        held.release.release(2);
        QTRY_COMPARE_WITH_TIMEOUT(reports, QStringList{QStringLiteral("second")}, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(TNameLookup::Unfinished(), 0, 20000);
        // One more event pass after all workers ended would catch a late "first" report.
        QCoreApplication::processEvents();
        QCOMPARE(reports, QStringList{QStringLiteral("second")});
        QVERIFY(!lookup.Running());
    }
};

QTEST_GUILESS_MAIN(NameLookupTest)
#include "test_namelookup.moc"
