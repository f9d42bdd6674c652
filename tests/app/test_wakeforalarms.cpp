// Waking the computer for alarms: what the wake helper is told as alarms are added, snoozed,
// switched off and deleted, and the Options page's box, with the helper standing in.
#include "alarmstore/Alarms.h"
#include "app/LatePages.h"
#include "app/MainWindow.h"
#include "app/WakeForAlarms.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "settings/Settings.h"
#include "support/TestSupport.h"
#include "support/WakeFakes.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace qv;
using qv::test::FakeWakeHelper;
using qv::test::PinnedClock;
using qv::test::TempConfigHome;

namespace {

const QDate kToday(2026, 12, 14);

qint64 At(int hour, int minute)
{
    return QDateTime(kToday, QTime(hour, minute)).toMSecsSinceEpoch();
}

QString Wake(qint64 instant)
{
    return QStringLiteral("wake %1").arg(instant);
}

struct Fixture
{
    test::TimeZone zone{"Europe/Berlin"};
    TempConfigHome home;
    PinnedClock clock{QDateTime(kToday, QTime(8, 0))};
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};
    FakeWakeHelper helper;
    TWakeForAlarms wake{store, helper};

    int Add(const QString& type, int hour, int minute)
    {
        TAlRecord r;
        r.Type = type;
        r.DateTime = FromQDateTime(QDateTime(kToday, QTime(hour, minute)));
        r.Enabled = true;
        r.MessageEn = true;
        r.Message = type;
        r.Weeks = QStringLiteral("1111111");
        store.AddAlarm(r);
        return r.id;
    }
    // The helper's answers arrive on the event loop.
    void Settle() { QCoreApplication::processEvents(); }
};

// The main window with its Options page, its wake box taken up as the program does.
struct OptionsWindow
{
    TfrmClock main{nullptr, TfrmClock::PageBuild::Now};
    TSettingsWindows windows;
    QCheckBox* box = nullptr;
    QLabel* why = nullptr;

    explicit OptionsWindow(Fixture& f)
    {
        windows.main = &main;
        windows.setWakeUp = [&f](bool on) { f.wake.SetEnabled(on); };
        TakeUpWakeOption(&main, f.wake, windows);
        box = main.findChild<QCheckBox*>(QStringLiteral("chbWakeUp"));
        why = main.findChild<QLabel*>(QStringLiteral("lbWakeUp"));
    }
};

} // namespace

class WakeForAlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void helperFollowsTheNextAlarm()
    {
        Fixture f;
        f.wake.SetEnabled(true);
        f.Settle();
        QCOMPARE(f.helper.calls, QStringList({"start", "wake none"}));

        const int nine = f.Add(QStringLiteral("Once"), 9, 0);
        QCOMPARE(f.helper.LastCall(), Wake(At(9, 0)));
        const int halfPast = f.Add(QStringLiteral("Daily"), 8, 30);
        QCOMPARE(f.helper.LastCall(), Wake(At(8, 30)));
        f.Settle();
        // Confirmed by the helper: what quorvel-ctl reports.
        QCOMPARE(f.wake.WakeAt(), At(8, 30) - 30000);
        QCOMPARE(f.wake.WakeFor(), At(8, 30));
        QCOMPARE(f.wake.WakeForAlarm(), halfPast);

        f.store.SetAlarmEnabled(halfPast, false);
        QCOMPARE(f.helper.LastCall(), Wake(At(9, 0)));

        // A snooze is due before either.
        f.store.PostponeAlarm(nine, 10, false);
        QCOMPARE(f.helper.LastCall(), Wake(At(8, 10)));

        // Refreshing without a change tells the helper nothing new.
        const qsizetype told = f.helper.calls.size();
        f.store.RefreshList();
        QCOMPARE(f.helper.calls.size(), told);

        f.store.DeleteAlarm(nine);
        f.store.RefreshList();
        QCOMPARE(f.helper.LastCall(), QStringLiteral("wake none"));
        f.Settle();
        QCOMPARE(f.wake.WakeAt(), 0);

        f.store.SetAlarmEnabled(halfPast, true);
        QCOMPARE(f.helper.LastCall(), Wake(At(8, 30)));
        // The master switch off: nothing will ring, nothing to wake for.
        f.store.SetAlarmsEnabled(false);
        QCOMPARE(f.helper.LastCall(), QStringLiteral("wake none"));
        f.store.SetAlarmsEnabled(true);
        QCOMPARE(f.helper.LastCall(), Wake(At(8, 30)));

        f.wake.SetEnabled(false);
        QCOMPARE(f.helper.LastCall(), QStringLiteral("stop"));
        QCOMPARE(f.wake.WakeAt(), 0);
        // Changes while it is off go nowhere.
        f.Add(QStringLiteral("Once"), 8, 5);
        QCOMPARE(f.helper.LastCall(), QStringLiteral("stop"));
        // On again, the helper starts from the alarms as they are now.
        f.wake.SetEnabled(true);
        f.Settle();
        QCOMPARE(f.helper.LastCall(), Wake(At(8, 5)));
    }

    void wokenEarlyItIsAimedAtTheDueTimeItself()
    {
        Fixture f;
        f.wake.SetEnabled(true);
        f.Settle();
        f.Add(QStringLiteral("Once"), 9, 0);
        f.Settle();
        QCOMPARE(f.helper.LastCall(), Wake(At(9, 0)));

        // Half a minute early the timer goes off; put to sleep again at once, the computer must
        // still wake for the alarm.
        f.clock.Advance(59 * 60 * 1000 + 30 * 1000);
        const qsizetype told = f.helper.calls.size();
        f.helper.Expire();
        QCOMPARE(f.wake.WakeAt(), 0);
        QCOMPARE(f.helper.calls.mid(told), QStringList{Wake(At(9, 0))});
        // Going off at the due time itself, it is not aimed there again.
        f.clock.Advance(30 * 1000 + 1);
        f.helper.Expire();
        QCOMPARE(f.helper.calls.size(), told + 1);
    }

    // Every reason, in the longest language shipped, fits beside the box too.
    void everyReasonFitsInGerman_data()
    {
        QTest::addColumn<int>("refusal");
        for (const auto refusal :
             {TWakeHelper::Refusal::NoPermission, TWakeHelper::Refusal::NoWakeClock,
              TWakeHelper::Refusal::Missing, TWakeHelper::Refusal::Stopped}) {
            QTest::addRow("%d", int(refusal)) << int(refusal);
        }
    }
    void everyReasonFitsInGerman()
    {
        QFETCH(int, refusal);
        QTranslator german;
        QVERIFY(german.load(QStringLiteral("quorvel_de"),
                            test::BinDir() + QStringLiteral("/translations")));
        QCoreApplication::installTranslator(&german);
        const auto removeGerman =
            qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        Fixture f;
        OptionsWindow w(f);
        w.main.show();
        f.helper.refusal = TWakeHelper::Refusal(refusal);
        LoadSettings(w.windows);
        f.Settle();
        QVERIFY(w.why->isVisible());
        QVERIFY2(!w.why->text().startsWith(QStringLiteral("the ")) &&
                     !w.why->text().startsWith(QStringLiteral("needs")),
                 qPrintable(w.why->text()));
        const int needed = w.why->fontMetrics().horizontalAdvance(w.why->text());
        QVERIFY2(needed <= w.why->width(), qPrintable(QStringLiteral("%1: %2 px of %3")
                                                          .arg(w.why->text())
                                                          .arg(needed)
                                                          .arg(w.why->width())));
    }

    void optionsBoxShowsWhyItCannotWake_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::addRow("no permission") << int(TWakeHelper::Refusal::NoPermission)
                                       << QStringLiteral("needs permission \u2014 see README");
        QTest::addRow("no wake clock") << int(TWakeHelper::Refusal::NoWakeClock)
                                       << QStringLiteral("no clock here can wake the computer");
        QTest::addRow("not installed") << int(TWakeHelper::Refusal::Missing)
                                       << QStringLiteral("the wake helper is not installed");
    }
    void optionsBoxShowsWhyItCannotWake()
    {
        QFETCH(int, refusal);
        QFETCH(QString, reason);
        Fixture f;
        OptionsWindow w(f);
        auto* box = w.box;
        auto* why = w.why;
        QVERIFY(box && why);
        w.main.show();
        QVERIFY(box->isEnabled());
        QVERIFY(!why->isVisible());

        f.helper.refusal = TWakeHelper::Refusal(refusal);
        LoadSettings(w.windows); // the option is on by default
        f.Settle();
        QVERIFY(box->isChecked());
        QVERIFY(!box->isEnabled());
        QVERIFY(why->isVisible());
        QCOMPARE(why->text(), reason);
        QVERIFY(!f.helper.running);
        // The reason fits beside the box, on the page.
        QVERIFY(why->geometry().right() <= why->parentWidget()->width());
        QVERIFY(why->fontMetrics().horizontalAdvance(reason) <= why->width());
        if (refusal == int(TWakeHelper::Refusal::NoPermission)) {
            const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
            QDir().mkpath(folder);
            w.main.grab().save(folder + QStringLiteral("/options-cannot-wake.png"));
        }

        // Permission granted meanwhile: loading the options again (a restore) tries again.
        f.helper.refusal.reset();
        LoadSettings(w.windows);
        f.Settle();
        QVERIFY(box->isEnabled());
        QVERIFY(!why->isVisible());
        QVERIFY(f.helper.running);
    }

    void clickingTheBoxAppliesAtOnce()
    {
        Fixture f;
        OptionsWindow w(f);
        LoadSettings(w.windows);
        f.Settle();
        QVERIFY(f.helper.running);
        w.main.show();
        auto* box = w.box;
        QVERIFY(box);

        box->click();
        QCOMPARE(f.helper.LastCall(), QStringLiteral("stop"));
        QVERIFY(!f.helper.running);
        const auto stored = [] {
            return IniFile(DataFolder() + QStringLiteral("Quorvel.ini"))
                .Read()
                ->ReadString(QStringLiteral("Options"), QStringLiteral("WakeUp"), QString());
        };
        QCOMPARE(stored(), QStringLiteral("0"));

        box->click();
        QCOMPARE(f.helper.LastCall(), QStringLiteral("start"));
        QCOMPARE(stored(), QStringLiteral("1"));
    }
};

QTEST_MAIN(WakeForAlarmsTest)
#include "test_wakeforalarms.moc"
