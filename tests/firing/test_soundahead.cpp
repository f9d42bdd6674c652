// The next alarm's sound is prepared a minute before it comes due, and let go of once no alarm
// is that near; with the clock pinned and the sound engine recorded.
#include "alarmstore/Alarms.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "firing/SoundAhead.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"

#include <QTest>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::RecordingSound;
using qv::test::TempConfigHome;

namespace {

// Every due time in these tests is an offset from this instant, at which the pinned clock starts.
const QDateTime kNow(QDate(2026, 12, 14), QTime(7, 0, 0));

// Members are built in declaration order: the config home, clock and recorder come first, then the
// alarm file is opened, and only then does the store take the file's address.
struct Fixture
{
    TempConfigHome home;
    PinnedClock clock{kNow};
    RecordingSound sound;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};

    // The due time is Now() on the pinned clock plus secondsAhead seconds; the id returned is the
    // one the record holds once AddAlarm has run.
    int Add(double secondsAhead, const QString& soundFile, bool soundOn = true)
    {
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        r.DateTime = Now() + secondsAhead * kOneSecond;
        r.Enabled = true;
        r.Message = QStringLiteral("Get up");
        r.SoundEn = soundOn;
        r.SoundFile = soundFile;
        store.AddAlarm(r);
        return r.id;
    }
};

} // namespace

class SoundAheadTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows put the bound at one minute, inclusive: 60 seconds ahead is prepared and 120 is
    // not; with the sound off, a bare "prepare" without a file is still recorded.
    void preparedOnlyWhenNear_data()
    {
        QTest::addColumn<double>("secondsAhead");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("calls");
        QTest::addRow("two minutes ahead") << 120.0 << true << QStringList{};
        QTest::addRow("half a minute ahead") << 30.0 << true << QStringList{"prepare /s/bell.wav"};
        QTest::addRow("a minute ahead") << 60.0 << true << QStringList{"prepare /s/bell.wav"};
        QTest::addRow("no sound") << 30.0 << false << QStringList{"prepare"};
    }
    void preparedOnlyWhenNear()
    {
        QFETCH(double, secondsAhead);
        QFETCH(bool, soundOn);
        QFETCH(QStringList, calls);
        Fixture f;
        const int id = f.Add(secondsAhead, QStringLiteral("/s/bell.wav"), soundOn);
        TSoundAhead ahead(f.store, f.sound);
        QCOMPARE(f.sound.calls, calls);
        // PreparedAlarm names the alarm whenever any call was recorded, the soundless row
        // included, and is 0 when none was.
        QCOMPARE(ahead.PreparedAlarm(), calls.isEmpty() ? 0 : id);
    }

    void theTimerComesBackWhenTheAlarmIsNear()
    {
        Fixture f;
        f.Add(90, QStringLiteral("/s/bell.wav"));
        TSoundAhead ahead(f.store, f.sound);
        QVERIFY(f.sound.calls.isEmpty());
        // At 90 seconds ahead nothing is prepared yet; after 31 seconds, 59 remain, which is
        // inside the minute.
        f.clock.Advance(31 * 1000);
        ahead.Reconsider(); // as its timer does
        QCOMPARE(f.sound.calls, QStringList{"prepare /s/bell.wav"});
    }

    void aChangedSoundIsPreparedAnew()
    {
        Fixture f;
        const int id = f.Add(30, QStringLiteral("/s/bell.wav"));
        TSoundAhead ahead(f.store, f.sound);
        TAlRecord changed = f.store.ReadAlarm(id);
        changed.SoundFile = QStringLiteral("/s/gong.mp3"); // the due time stays
        f.store.UpdateAlarm(changed);
        f.store.RefreshList();
        // The first prepare stays in the record, and the last one is for the new file even though
        // the due time did not move.
        QCOMPARE(f.sound.calls.first(), QStringLiteral("prepare /s/bell.wav"));
        QCOMPARE(f.sound.calls.last(), QStringLiteral("prepare /s/gong.mp3"));
    }

    void letGoOfOnlyAfterTheRing()
    {
        Fixture f;
        const int id = f.Add(30, QStringLiteral("/s/bell.wav"));
        TSoundAhead ahead(f.store, f.sound);
        f.store.OnAlarm = [&](QObject*, const TAlRecord& alarm) {
            TAlarmSound& sound = f.sound;
            sound.PlayAlarmSound(alarm);
        };
        // After 31 seconds the alarm, due 30 seconds ahead, is one second late, so CheckAlarms
        // fires it and OnAlarm plays it through the recorder's TAlarmSound interface.
        f.clock.Advance(31 * 1000);
        f.store.CheckAlarms();
        QCOMPARE(ahead.PreparedAlarm(), 0);
        // The ring came while the sound was still prepared; letting go waits for the event loop.
        QCOMPARE(f.sound.calls, QStringList({"prepare /s/bell.wav", "play Get up"}));
        // QTRY_COMPARE runs the event loop until the third call, a bare "prepare", arrives.
        QTRY_COMPARE(f.sound.calls.size(), 3);
        QCOMPARE(f.sound.calls.last(), QStringLiteral("prepare"));
        // A one-time alarm that has rung is either gone from the file or left disabled.
        QVERIFY(!f.file.SectionExists(TAlarms::SectionName(id)) || !f.store.ReadAlarm(id).Enabled);
    }
};

QTEST_MAIN(SoundAheadTest)
#include "test_soundahead.moc"
