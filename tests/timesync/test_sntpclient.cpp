// The SNTP client against a scripted server on loopback: which replies it takes, what it makes
// of them, and that it never waits on the event loop's time.
#include "common/Now.h"
#include "platform/NameLookup.h"
#include "support/FakeSntpServer.h"
#include "support/ResolverFakes.h"
#include "support/TestSupport.h"
#include "timesync/Sntp.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace qv;
using qv::test::FakeReply;
using qv::test::FakeSntpServer;
using qv::test::PinnedClock;
using qv::test::RecordingClockSetter;
using qv::test::TimeZone;

namespace {

// Winter in the test's zone (UTC+1), so local and UTC differ.
const QDateTime kNow(QDate(2026, 12, 14), QTime(8, 0, 0, 250));

// Serves as the client's receive timeout; the waits for QueryFinished allow five times this, so
// the client's own timeout always ends a silent exchange before the test gives up.
constexpr int kTimeoutMs = 2000;
// Marks, in the stepUsec column, that the clock setter must not be called; no row's real step can
// be qint64's minimum.
constexpr qint64 kNotAsked = std::numeric_limits<qint64>::min();

// The client's result is a local TDateTime, so expected UTC instants are turned into local time by
// the zone rules in force at that instant, and a row on either side of a daylight-saving change
// gets its own offset.
TDateTime LocalOf(const QDateTime& utc)
{
    return FromQDateTime(utc.toLocalTime());
}

// ClockOffset, DelayTerm and RoundTripDelay are in days; this gives milliseconds, so a ClockOffset
// of 1234 / kMsPerDay comes back as 1234.
double Ms(double days)
{
    return days * kMsPerDay;
}

// A reply that differs from the pinned clock by offsetMs and leaves every other FakeReply field at
// its default, so each row changes only what it tests.
FakeReply Reply(qint64 offsetMs)
{
    FakeReply r;
    r.offsetMs = offsetMs;
    return r;
}

// The parse result is dereferenced unchecked, so only literal addresses that parse may be passed.
TSocketAddress Numeric(const char* text)
{
    return *TSocketAddress::FromNumeric(QString::fromLatin1(text));
}

} // namespace

class SntpClientTest : public QObject
{
    Q_OBJECT

private slots:
    // Fraction 0x80000000 is half of 2^32, so half a second. 0xFFFFFFFF times 1000 shifted right
    // by 32 is 999, so the fraction is truncated rather than rounded into the next second. In the
    // last three rows 0x80000000 must read as a large unsigned count landing in 1968, while 0 and
    // 123010304 belong to the era that starts in 2036.
    void ntpTimestamps_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<quint32>("fraction");
        QTest::addColumn<QDateTime>("utc");
        QTest::addRow("this era") << quint32(3974685600u) << 0u
                                  << QDateTime(QDate(2025, 12, 14), QTime(7, 20), Qt::UTC);
        QTest::addRow("half a second")
            << quint32(3974685600u) << 0x80000000u
            << QDateTime(QDate(2025, 12, 14), QTime(7, 20, 0, 500), Qt::UTC);
        QTest::addRow("fraction cut to the millisecond")
            << quint32(3974685600u) << 0xFFFFFFFFu
            << QDateTime(QDate(2025, 12, 14), QTime(7, 20, 0, 999), Qt::UTC);
        QTest::addRow("0x80000000 is unsigned")
            << 0x80000000u << 0u << QDateTime(QDate(1968, 1, 20), QTime(3, 14, 8), Qt::UTC);
        QTest::addRow("zero starts the 2036 era")
            << 0u << 0u << QDateTime(QDate(2036, 2, 7), QTime(6, 28, 16), Qt::UTC);
        QTest::addRow("2040 in the new era")
            << quint32(123010304u) << 0u << QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC);
    }
    void ntpTimestamps()
    {
        QFETCH(quint32, seconds);
        QFETCH(quint32, fraction);
        QFETCH(QDateTime, utc);
        // FromNtpTimestamp yields a local TDateTime; comparing in UTC checks the instant rather
        // than the wall reading.
        const TDateTime local = FromNtpTimestamp({seconds, fraction});
        QCOMPARE(ToQDateTime(local).toUTC(), utc);
        // Back again: same seconds, and a fraction that reads as the same millisecond.
        const TNtpTimestamp stamp = ToNtpTimestamp(local);
        // Seconds must match exactly, but the fraction may differ below the millisecond, so the
        // second check decodes the stamp again rather than comparing stamp.fraction.
        QCOMPARE(stamp.seconds, seconds);
        QCOMPARE(FromNtpTimestamp(stamp), local);
    }

    void utcBiasFollowsTheZoneRulesOfTheInstant()
    {
        // UtcBias is in days and is UTC minus local, so times 24 gives hours: -1 in January and -2
        // in July, which holds only if the bias is taken for the given instant rather than for
        // now.
        QCOMPARE(UtcBias(EncodeDateTime(2026, 1, 10, 12, 0)) * 24, -1.0);
        QCOMPARE(UtcBias(EncodeDateTime(2026, 7, 10, 12, 0)) * 24, -2.0);
    }

    void serverAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port"); // -1: refused
        // Blanks around the text are trimmed and a missing port means 123. A bare IPv6 address
        // keeps all its colons as host, so a port after IPv6 needs brackets. A port must be plain
        // decimal in 1..65535, so 0, 65536, "ntp" and "+123" are refused, as is a blank inside the
        // host.
        QTest::addRow("name") << " pool.example.org "
                              << "pool.example.org" << 123;
        QTest::addRow("name and port") << "ntp.example.org:1123"
                                       << "ntp.example.org" << 1123;
        QTest::addRow("IPv4 and port") << "127.0.0.1:4000"
                                       << "127.0.0.1" << 4000;
        QTest::addRow("bare IPv6") << "2001:db8::1"
                                   << "2001:db8::1" << 123;
        QTest::addRow("IPv6 and port") << "[::1]:12300"
                                       << "::1" << 12300;
        QTest::addRow("IPv6 in brackets") << "[fe80::1]"
                                          << "fe80::1" << 123;
        QTest::addRow("empty") << "  "
                               << "" << -1;
        QTest::addRow("port 0") << "host:0"
                                << "host" << -1;
        QTest::addRow("port too big") << "host:65536"
                                      << "host" << -1;
        QTest::addRow("port not a number") << "host:ntp"
                                           << "host" << -1;
        QTest::addRow("signed port") << "host:+123"
                                     << "host" << -1;
        QTest::addRow("unclosed bracket") << "[::1:123"
                                          << "" << -1;
        QTest::addRow("blank inside") << "a b"
                                      << "a b" << -1;
    }
    void serverAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        const TServerAddress address = TServerAddress::Parse(text);
        // For refused rows only the presence of an error text is checked; the host column is not
        // compared.
        if (port < 0) {
            QVERIFY(!address.error.isEmpty());
            return;
        }
        // A good address must parse without error; if it does not, the error text is printed to
        // show why.
        QVERIFY2(address.error.isEmpty(), qPrintable(address.error));
        QCOMPARE(address.host, host);
        QCOMPARE(int(address.port), port);
    }

    void exchange_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<int>("status");
        QTest::addColumn<double>("offsetMs");     // expected ClockOffset; NaN: fields unchanged
        QTest::addColumn<QDateTime>("serverUtc"); // expected result; null: 0
        QTest::addColumn<QDateTime>("localUtc");  // the pinned clock

        // With the clock pinned, every expected result is this instant shifted by the reply's
        // offset.
        const QDateTime now = kNow.toUTC();
        const auto usable = int(TIdSNTP::Status::Usable);
        const auto unusable = int(TIdSNTP::Status::Unusable);
        const auto noReply = int(TIdSNTP::Status::NoReply);
        const double unchanged = std::nan("");

        QTest::addRow("good reply")
            << QList{Reply(1234)} << usable << 1234.0 << now.addMSecs(1234) << now;
        QTest::addRow("behind") << QList{Reply(-1500)} << usable << -1500.0 << now.addMSecs(-1500)
                                << now;
        // Leap indicator 3 makes the reply unusable, yet the offset is still worked out: the row
        // expects ClockOffset 300 ms alongside a zero result.
        FakeReply leap = Reply(300);
        leap.leap = 3;
        QTest::addRow("leap indicator 3") << QList{leap} << unusable << 300.0 << QDateTime() << now;
        // Stratum 15 is accepted while 0 and 16 are not; each row still expects a 300 ms
        // ClockOffset.
        for (int stratum : {0, 15, 16}) {
            FakeReply r = Reply(300);
            r.stratum = stratum;
            QTest::addRow("stratum %d", stratum)
                << QList{r} << (stratum == 15 ? usable : unusable) << 300.0
                << (stratum == 15 ? now.addMSecs(300) : QDateTime()) << now;
        }
        // NaN here skips the offset checks, so only the Unusable status, the zero result and the
        // error text are asserted.
        FakeReply zero = Reply(300);
        zero.zeroTransmit = true;
        QTest::addRow("zero transmit time")
            << QList{zero} << unusable << std::nan("") << QDateTime() << now;
        // Fewer than 48 bytes is not taken as a reply at all: the status is NoReply and the
        // earlier ClockOffset survives. A longer, 68-byte reply is accepted.
        FakeReply shortReply = Reply(300);
        shortReply.length = 47;
        QTest::addRow("short reply")
            << QList{shortReply} << noReply << unchanged << QDateTime() << now;
        FakeReply longReply = Reply(700);
        longReply.length = 68;
        QTest::addRow("68-byte reply")
            << QList{longReply} << usable << 700.0 << now.addMSecs(700) << now;
        QTest::addRow("silence") << QList<FakeReply>{} << noReply << unchanged << QDateTime()
                                 << now;

        // Each decoy carries a whole-day offset, so taking it instead of the following 250 ms
        // reply would be plain in the result. A packet from another port or with a wrong originate
        // time is passed over while the client keeps listening, and if only the forged one comes
        // the exchange ends as NoReply.
        FakeReply otherPort = Reply(-86400000);
        otherPort.fromOtherPort = true;
        QTest::addRow("other port first, then the server")
            << QList{otherPort, Reply(250)} << usable << 250.0 << now.addMSecs(250) << now;
        FakeReply forged = Reply(-86400000);
        forged.wrongOriginate = true;
        QTest::addRow("wrong originate first, then the right one")
            << QList{forged, Reply(250)} << usable << 250.0 << now.addMSecs(250) << now;
        QTest::addRow("only a forged reply")
            << QList{forged} << noReply << unchanged << QDateTime() << now;
        // Only server mode counts: a client-mode packet is passed over, and a broadcast alone
        // leaves NoReply.
        FakeReply clientMode = Reply(-86400000);
        clientMode.mode = 3;
        QTest::addRow("client mode, then server mode")
            << QList{clientMode, Reply(250)} << usable << 250.0 << now.addMSecs(250) << now;
        FakeReply broadcast = Reply(-86400000);
        broadcast.mode = 5;
        QTest::addRow("broadcast mode only")
            << QList{broadcast} << noReply << unchanged << QDateTime() << now;

        // The transmit seconds are set outright, so the result is that instant decoded by the era
        // rules of ntpTimestamps; it is decades from the pinned clock, so the offset is not
        // checked.
        FakeReply old = Reply(0);
        old.transmitSeconds = 0x80000000u;
        QTest::addRow("seconds 0x80000000")
            << QList{old} << usable << std::nan("")
            << QDateTime(QDate(1968, 1, 20), QTime(3, 14, 8), Qt::UTC) << now;
        FakeReply future = Reply(0);
        future.transmitSeconds = 123010304u;
        QTest::addRow("seconds in the 2036 era")
            << QList{future} << usable << std::nan("")
            << QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC) << now;

        // Across a daylight-saving change in Europe/Berlin: the local clock reads an hour
        // apart from where it did, yet the two clocks are only five minutes apart.
        const QDateTime autumn(QDate(2027, 10, 31), QTime(0, 57), Qt::UTC); // 02:57 CEST
        // 00:57 UTC is 02:57 CEST, and five minutes later is 01:02 UTC, 02:02 CET, so the wall
        // clocks read 55 minutes apart; in spring 01:57 CET and 03:02 CEST read 65 minutes apart.
        // ClockOffset must still be exactly plus or minus 300000 ms, so the offset comes from
        // instants, not local readings.
        const QDateTime spring(QDate(2027, 3, 28), QTime(0, 57), Qt::UTC);  // 01:57 CET
        QTest::addRow("autumn 02:57 CEST, server ahead in the repeated hour")
            << QList{Reply(300000)} << usable << 300000.0 << autumn.addSecs(300) << autumn;
        QTest::addRow("autumn 02:02 CET, server behind in the first pass")
            << QList{Reply(-300000)} << usable << -300000.0 << autumn << autumn.addSecs(300);
        QTest::addRow("spring 01:57 CET, server ahead past the gap")
            << QList{Reply(300000)} << usable << 300000.0 << spring.addSecs(300) << spring;
        QTest::addRow("spring 03:02 CEST, server behind before the gap")
            << QList{Reply(-300000)} << usable << -300000.0 << spring << spring.addSecs(300);
    }
    void exchange()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(int, status);
        QFETCH(double, offsetMs);
        QFETCH(QDateTime, serverUtc);
        QFETCH(QDateTime, localUtc);
        const TimeZone zone("Europe/Berlin");
        PinnedClock clock(localUtc);
        FakeSntpServer server;
        server.replies = replies;
        TIdSNTP sntp;
        sntp.Host = server.Address();
        sntp.ReceiveTimeout = kTimeoutMs;
        sntp.ClockOffset = 42; // what an earlier exchange left
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);

        QVERIFY(sntp.QueryServerTime());
        // One request even when the script holds several replies: the client sends once and keeps
        // reading until a valid reply or its timeout.
        QVERIFY(finished.wait(kTimeoutMs * 5));
        QCOMPARE(server.requests, 1);
        QCOMPARE(int(sntp.LastStatus()), status);
        // QueryFinished carries the server time as a local TDateTime, or 0 when no usable time
        // came, in which case LastError must explain why.
        const double result = finished.at(0).at(0).toDouble();
        if (serverUtc.isNull()) {
            QCOMPARE(result, 0.0);
            QVERIFY(!sntp.LastError().isEmpty());
        } else {
            QCOMPARE(result, LocalOf(serverUtc));
        }
        // NoReply must leave the earlier exchange's offset in place, whereas the leap and stratum
        // rows show an Unusable reply still overwriting it.
        if (status == int(TIdSNTP::Status::NoReply)) {
            QCOMPARE(sntp.ClockOffset, 42.0);
        } else if (!std::isnan(offsetMs)) {
            // With the clock pinned, request and arrival read the same Now(), so the delay terms
            // must be zero and the offset is the server's shift alone, to within 0.01 ms.
            QVERIFY2(std::fabs(Ms(sntp.ClockOffset) - offsetMs) < 0.01,
                     qPrintable(QString::number(Ms(sntp.ClockOffset))));
            QVERIFY2(std::fabs(Ms(sntp.DelayTerm)) < 0.01,
                     qPrintable(QString::number(Ms(sntp.DelayTerm))));
            QVERIFY2(std::fabs(Ms(sntp.RoundTripDelay())) < 0.01,
                     qPrintable(QString::number(Ms(sntp.RoundTripDelay()))));
            QCOMPARE(sntp.RequestTime, Now());
            QCOMPARE(sntp.ArrivalTime, Now());
        }
    }

    void requestIsTheClientPacket_data()
    {
        QTest::addColumn<QDateTime>("localUtc");
        QTest::addRow("winter") << kNow.toUTC();
        // 02:30 CEST, the first pass of the hour the autumn change repeats.
        QTest::addRow("first pass of the repeated hour")
            << QDateTime(QDate(2027, 10, 31), QTime(0, 30, 0, 125), Qt::UTC);
    }
    void requestIsTheClientPacket()
    {
        QFETCH(QDateTime, localUtc);
        const TimeZone zone("Europe/Berlin");
        PinnedClock clock(localUtc);
        FakeSntpServer server;
        server.replies = {Reply(0)};
        TIdSNTP sntp;
        sntp.Host = server.Address();
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(finished.wait(10000));
        // The request is checked byte for byte: 48 bytes, a fixed first byte, zeros up to byte 40,
        // then the transmit timestamp as big-endian seconds followed by the fraction.
        const QByteArray request = server.lastRequest;
        QCOMPARE(request.size(), 48);
        QCOMPARE(quint8(request[0]), quint8(0x1B));
        QCOMPARE(request.mid(1, 39), QByteArray(39, '\0'));
        const auto* stamp = reinterpret_cast<const uchar*>(request.constData() + 40);
        const TNtpTimestamp sent{qFromBigEndian<quint32>(stamp),
                                 qFromBigEndian<quint32>(stamp + 4)};
        // The program's own decoding must give back exactly the pinned Now().
        QCOMPARE(FromNtpTimestamp(sent), Now());
        // The instant itself, read without the program's conversion: the bits below the
        // millisecond are noise by design.
        const qint64 sentMs = (qint64(sent.seconds) - 2208988800LL) * 1000 +
                              qint64((quint64(sent.fraction) * 1000) >> 32);
        // The fraction times 1000 shifted right by 32 truncates to milliseconds: 125 ms is 2^29 =
        // 536870912, giving 125. In the repeated-hour row this must equal the first-pass instant,
        // 00:30:00.125 UTC, not the later instant with the same wall reading.
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(sentMs, Qt::UTC), localUtc);
    }

    void nameIsResolved()
    {
        PinnedClock clock(kNow);
        FakeSntpServer server;
        server.replies = {Reply(100)};
        TIdSNTP sntp;
        // A name with the port given separately goes through the real resolver, which must lead to
        // the loopback server.
        sntp.Host = QStringLiteral("localhost");
        sntp.Port = server.Port();
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(finished.wait(10000));
        QVERIFY2(sntp.LastStatus() == TIdSNTP::Status::Usable, qPrintable(sntp.LastError()));
    }

    void ipv6Server()
    {
        PinnedClock clock(kNow);
        FakeSntpServer server{QHostAddress(QHostAddress::LocalHostIPv6)};
        // Port 0 means the server could not bind to the IPv6 loopback, so the test is skipped
        // rather than failed.
        if (server.Port() == 0) {
            QSKIP("no IPv6 loopback here");
        }
        server.replies = {Reply(-800)};
        TIdSNTP sntp;
        sntp.Host = server.Address();
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(finished.wait(10000));
        QVERIFY2(sntp.LastStatus() == TIdSNTP::Status::Usable, qPrintable(sntp.LastError()));
        // The result is 800 ms behind the pinned clock, expressed in local time.
        QCOMPARE(finished.at(0).at(0).toDouble(), LocalOf(kNow.toUTC().addMSecs(-800)));
    }

    void unresolvableNameIsAnError_data()
    {
        QTest::addColumn<QString>("host");
        // A name under .invalid never resolves, and "ntp..example" has an empty label.
        QTest::addRow("unknown name") << "no-such-host.invalid";
        QTest::addRow("empty label") << "ntp..example";
    }
    void unresolvableNameIsAnError()
    {
        QFETCH(QString, host);
        TIdSNTP sntp;
        sntp.Host = host;
        // The long wait below allows for a resolver that is slow to fail; ClockOffset 42 must
        // survive the failure.
        sntp.ReceiveTimeout = 300;
        sntp.ClockOffset = 42;
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.at(0).at(0).toDouble(), 0.0);
        QCOMPARE(sntp.LastStatus(), TIdSNTP::Status::Error);
        // The message names the host as given, followed by a reason in parentheses.
        QVERIFY2(sntp.LastError().startsWith(QStringLiteral("unknown server name %1 (").arg(host)),
                 qPrintable(sntp.LastError()));
        QCOMPARE(sntp.ClockOffset, 42.0);
        // Not busy afterwards, so a failed lookup does not block the next query.
        QVERIFY(!sntp.Busy());
    }

    void nameWithBothFamiliesGoesToIPv4()
    {
        PinnedClock clock(kNow);
        FakeSntpServer server; // on 127.0.0.1 only
        server.replies = {Reply(100)};
        QStringList asked;
        // The hook records each name it is asked for and answers IPv6 first. The server listens on
        // IPv4 only, so one request and a Usable status show that the IPv4 address was chosen
        // though it came second. The recorded name has no port, so the port is split off before
        // lookup.
        const test::ResolverScope scope([&asked](const QString& host) {
            asked << host;
            return TLookupResult{{Numeric("::1"), Numeric("127.0.0.1")}, {}};
        });
        TIdSNTP sntp;
        sntp.Host = QStringLiteral("ntp.example.org:%1").arg(server.Port());
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(finished.wait(10000));
        QVERIFY2(sntp.LastStatus() == TIdSNTP::Status::Usable, qPrintable(sntp.LastError()));
        QCOMPARE(asked, QStringList{QStringLiteral("ntp.example.org")});
        QCOMPARE(server.requests, 1);
    }

    void destroyedWhileTheNameIsLookedUp()
    {
        test::HeldResolver held;
        const test::ResolverScope scope(held.Function());
        auto sntp = std::make_unique<TIdSNTP>();
        sntp->Host = QStringLiteral("slow.example.org");
        bool finished = false;
        connect(sntp.get(), &TIdSNTP::QueryFinished, this, [&finished] { finished = true; });
        QVERIFY(sntp->QueryServerTime());
        QTRY_VERIFY_WITH_TIMEOUT(held.entered.available() > 0, 20000); // it starts from the loop
        // The client is destroyed while its lookup is held, and only then is the lookup let go.
        // Once no lookup is unfinished and queued events are delivered, QueryFinished must not
        // have fired.
        sntp.reset();
        held.release.release();
        QTRY_COMPARE_WITH_TIMEOUT(TNameLookup::Unfinished(), 0, 20000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(!finished);
    }

    void secondRequestWhileOneRunsIsRefused()
    {
        FakeSntpServer server; // silent
        TIdSNTP sntp;
        sntp.Host = server.Address();
        sntp.ReceiveTimeout = 300;
        QSignalSpy finished(&sntp, &TIdSNTP::QueryFinished);
        // The server never answers, so the exchange stays busy until the 300 ms timeout.
        QVERIFY(sntp.QueryServerTime());
        QVERIFY(sntp.Busy());
        // While busy, both entry points return false and send nothing: after an extra 100 ms there
        // is still one finished signal and one request.
        QVERIFY(!sntp.QueryServerTime());
        QVERIFY(!sntp.AdjustClock(true));
        QVERIFY(finished.wait(10000));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(server.requests, 1);
        QVERIFY(!sntp.Busy());
        QVERIFY(sntp.QueryServerTime()); // and the next one may start
    }

    void adjust_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<bool>("setterAnswer");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("adjusted");
        QTest::addColumn<qint64>("stepUsec");    // kNotAsked: the clock setter is not asked
        QTest::addColumn<QDateTime>("localUtc"); // the pinned clock
        const QDateTime now = kNow.toUTC();
        FakeReply leap = Reply(300);
        leap.leap = 3;
        // stepUsec is the offset in microseconds, so 1234 ms is asked as 1234000. When the system
        // refuses, the setter is still asked once but the result is false; unusable and missing
        // replies never reach it.
        QTest::addRow("set by the user")
            << QList{Reply(1234)} << true << true << true << qint64(1234000) << now;
        QTest::addRow("set automatically")
            << QList{Reply(-1500)} << true << false << true << qint64(-1500000) << now;
        QTest::addRow("system refuses")
            << QList{Reply(1234)} << false << true << false << qint64(1234000) << now;
        QTest::addRow("unusable reply") << QList{leap} << true << true << false << kNotAsked << now;
        QTest::addRow("no reply") << QList<FakeReply>{} << true << true << false << kNotAsked
                                  << now;

        const QDateTime autumn(QDate(2027, 10, 31), QTime(0, 57), Qt::UTC); // 02:57 CEST
        const QDateTime spring(QDate(2027, 3, 28), QTime(0, 57), Qt::UTC);  // 01:57 CET
        // The step is the difference between instants, 300 s either way, although the wall clocks
        // across each change read 55 or 65 minutes apart.
        QTest::addRow("autumn 02:57 CEST, server 5 min ahead")
            << QList{Reply(300000)} << true << false << true << qint64(300000000) << autumn;
        QTest::addRow("autumn 02:02 CET, server 5 min behind")
            << QList{Reply(-300000)} << true << false << true << qint64(-300000000)
            << autumn.addSecs(300);
        QTest::addRow("spring 01:57 CET, server 5 min ahead")
            << QList{Reply(300000)} << true << true << true << qint64(300000000) << spring;
    }
    void adjust()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(bool, setterAnswer);
        QFETCH(bool, interactive);
        QFETCH(bool, adjusted);
        QFETCH(qint64, stepUsec);
        QFETCH(QDateTime, localUtc);
        const TimeZone zone("Europe/Berlin");
        PinnedClock clock(localUtc);
        FakeSntpServer server;
        server.replies = replies;
        RecordingClockSetter setter;
        setter.answer = setterAnswer;
        TIdSNTP sntp;
        sntp.ClockSetter = &setter;
        sntp.Host = server.Address();
        sntp.ReceiveTimeout = kTimeoutMs;
        QSignalSpy settingClock(&sntp, &TIdSNTP::SettingClock);
        QSignalSpy finished(&sntp, &TIdSNTP::AdjustFinished);
        // AdjustClock starts the exchange, and AdjustFinished reports whether the clock was set.
        QVERIFY(sntp.AdjustClock(interactive));
        QVERIFY(finished.wait(kTimeoutMs * 5));
        QCOMPARE(finished.at(0).at(0).toBool(), adjusted);
        if (stepUsec == kNotAsked) {
            QVERIFY(setter.calls.isEmpty());
            QCOMPARE(settingClock.count(), 0);
            return;
        }
        // Exactly one call, carrying the step and the interactive flag as passed, with
        // SettingClock emitted once alongside it.
        QCOMPARE(setter.calls.size(), 1);
        QCOMPARE(setter.calls[0].offsetUsec, stepUsec);
        QCOMPARE(setter.calls[0].interactive, interactive);
        QCOMPARE(settingClock.count(), 1);
    }

    void withoutAClockSetterNothingIsSet()
    {
        PinnedClock clock(kNow);
        FakeSntpServer server;
        server.replies = {Reply(1000)};
        TIdSNTP sntp;
        sntp.Host = server.Address();
        QSignalSpy finished(&sntp, &TIdSNTP::AdjustFinished);
        // Without a setter a usable reply is still fetched, but the adjustment reports false.
        QVERIFY(sntp.AdjustClock(true));
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(SntpClientTest)
#include "test_sntpclient.moc"
