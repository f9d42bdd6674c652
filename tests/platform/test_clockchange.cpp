// A replaced or rewritten zone file counts as a clock change, and the zone rules are re-read.
#include "common/Now.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/SystemClocks.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;

// Zone-file tests create files in a temporary folder and hand their path to the watcher, so the
// system's own zone file is never touched.
class ClockChangeTest : public QObject
{
    Q_OBJECT

private slots:
    void zoneFileChange_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addRow("rewritten") << false;
        QTest::addRow("replaced by rename") << true;
    }

    void zoneFileChange()
    {
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString zone = dir.filePath(QStringLiteral("localtime"));
        // The zone file must exist before the watcher is built, so that there is a file to watch
        // from the start.
        test::WriteFile(zone, "zone A");
        ClockChangeWatcher watcher(nullptr, zone);
        QSignalSpy changed(&watcher, &ClockChangeWatcher::ClockChanged);

        // A rename puts a new file in place of the watched one, while a rewrite changes the same
        // file, so the two rows take different paths through the watcher.
        if (replaced) {
            test::WriteFile(dir.filePath(QStringLiteral("new")), "zone B");
            QVERIFY(::rename(QFile::encodeName(dir.filePath(QStringLiteral("new"))).constData(),
                             QFile::encodeName(zone).constData()) == 0);
        } else {
            test::WriteFile(zone, "zone B");
        }
        // At least one signal rather than exactly one, because a single write or rename may be
        // reported more than once.
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);

        // Still watched after a replacement.
        const int before = changed.count();
        QTest::qWait(100);
        // This write checks that the watcher still follows the path after the file it first
        // watched was replaced.
        test::WriteFile(zone, "zone C");
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() > before, 5000);
    }

    void reloadKeepsAnExplicitZone()
    {
        // Both whether TZ was set and its value are kept, because an unset TZ and an empty one are
        // not the same; both are restored and the zone reloaded at the end for the tests that
        // follow.
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        const QByteArray previous = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        ClockChangeWatcher::ReloadTimeZone();
        // Tokyo keeps no summer time, so noon on any date is UTC+9, that is 32400 seconds.
        QCOMPARE(QDateTime(QDate(2026, 6, 1), QTime(12, 0)).offsetFromUtc(), 9 * 3600);
        // The program's own clock follows the reloaded zone too.
        const QDateTime tokyo = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
        // Now() and UTC plus nine hours, read as a local wall time, must agree to within five
        // seconds.
        QVERIFY(qAbs(Now() - FromQDateTime(QDateTime(tokyo.date(), tokyo.time()))) <
                5 * kOneSecond);
        const QDateTime local = CurrentLocalDateTime();
        QCOMPARE(local.offsetFromUtc(), 9 * 3600);
        QVERIFY(qAbs(local.secsTo(QDateTime::currentDateTimeUtc())) < 5);
        QVERIFY(qAbs(FromQDateTime(QDateTime(local.date(), local.time())) -
                     FromQDateTime(QDateTime(tokyo.date(), tokyo.time()))) < 5 * kOneSecond);
        if (wasSet) {
            qputenv("TZ", previous);
        } else {
            qunsetenv("TZ");
        }
        ClockChangeWatcher::ReloadTimeZone();
    }

    // Readings an hour of awake time apart, with the clock set 90 s later meanwhile, where the
    // kernel could not read one of the clocks: the step is still the step.
    void readingsWhereAClockCannotBeRead_data()
    {
        QTest::addColumn<bool>("boottime");
        QTest::addColumn<bool>("monotonic");
        QTest::addRow("all three") << true << true;
        QTest::addRow("no boot-time clock") << false << true;
        QTest::addRow("no monotonic clock") << true << false;
    }

    void readingsWhereAClockCannotBeRead()
    {
        QFETCH(bool, boottime);
        QFETCH(bool, monotonic);
        // Clock readings are in nanoseconds.
        constexpr qint64 kSecond = 1000 * 1000 * 1000;
        const auto reading = [&](qint64 realtime, qint64 awake) {
            return ClockReadings::Of(realtime,
                                     monotonic ? std::optional<qint64>(awake) : std::nullopt,
                                     boottime ? std::optional<qint64>(awake) : std::nullopt);
        };
        // Real time moves on 3690 s (3600 + 90) while awake time moves on 3600 s (4100 - 500), so
        // 90 s is left as the step; the same awake value feeds both clocks, so no time asleep
        // shows between them.
        const ClockReadings before = reading(1800000000 * kSecond, 500 * kSecond);
        const ClockReadings after = reading((1800000000 + 3600 + 90) * kSecond, 4100 * kSecond);
        QCOMPARE(after.StepSince(before), 90 * kSecond);
        QCOMPARE(after.SleepSince(before), 0);
    }
};

QTEST_GUILESS_MAIN(ClockChangeTest)
#include "test_clockchange.moc"
