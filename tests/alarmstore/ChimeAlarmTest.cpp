// The alarm a new user starts with, on a real data folder with the clock pinned.
#include "alarmstore/ChimeAlarm.h"
#include "alarmstore/Alarms.h"
#include "common/Folders.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QTest>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

// Runs CreateChimeAlarm against a fresh store and checks the call's result, the file it writes and
// the store's list model together.
class ChimeAlarmTest : public QObject
{
    Q_OBJECT

private slots:
    void firstRun_data()
    {
        QTest::addColumn<bool>("chimeSound");
        QTest::addColumn<bool>("alarmFileExists");
        QTest::addColumn<bool>("added");
        // Of the three rows only the first expects an alarm: an alarm file that already exists,
        // even an empty one, keeps the chime alarm out, and so does a missing sound.
        QTest::addRow("no alarm file, chime sound") << true << false << true;
        QTest::addRow("no alarm file, no chime sound") << false << false << false;
        QTest::addRow("empty alarm file, chime sound") << true << true << false;
    }
    void firstRun()
    {
        QFETCH(bool, chimeSound);
        QFETCH(bool, alarmFileExists);
        QFETCH(bool, added);
        TempConfigHome home;
        // Pinned at 10:20:30, so the next full hour checked at the end is 11:00 the same day.
        PinnedClock clock(QDateTime(QDate(2026, 12, 14), QTime(10, 20, 30)));
        SetProgramFolder(home.FilePath(QStringLiteral("program")));
        const QString sound = ProgramFolder() + QStringLiteral("/Sounds/Chime.wav");
        if (chimeSound) {
            // Only the file's existence matters here; its few bytes are not a playable sound.
            WriteFile(sound, "RIFF");
        }
        const QString alarmFileName = DataFolder() + QLatin1String(kAlarmFileName);
        if (alarmFileExists) {
            WriteFile(alarmFileName, QByteArray());
        }
        IniFile file(alarmFileName);
        TAlarms store(&file);

        QCOMPARE(CreateChimeAlarm(store), added);

        // When nothing is added, the call must neither create the alarm file nor write into an
        // existing one.
        if (!added) {
            QCOMPARE(store.ListModel()->rowCount(), 0);
            QCOMPARE(QFileInfo::exists(alarmFileName), alarmFileExists);
            QCOMPARE(ReadFile(alarmFileName), QByteArray());
            return;
        }
        // The first alarm in an empty store gets id 1 and the section named after it.
        QCOMPARE(file.SectionNames(), QStringList{"Alarm1"});
        QCOMPARE(store.ListModel()->rowCount(), 1);
        const TAlRecord r = store.ReadAlarm(1);
        QCOMPARE(r.id, 1);
        QCOMPARE(r.Type, QStringLiteral("Hourly"));
        QCOMPARE(r.Min, 0);
        QCOMPARE(r.Message, QStringLiteral("Chimes"));
        QVERIFY(!r.MessageEn);
        QVERIFY(r.Enabled);
        QVERIFY(r.SoundEn);
        QCOMPARE(r.SoundFile, sound);
        QCOMPARE(r.SoundTimes, 1);
        QCOMPARE(r.SoundPause, 1);
        QVERIFY(!r.SoundLoop && !r.SoundChimes && !r.SoundCustVol);
        QVERIFY(!r.OpenfileEn && !r.ShutdownEn && !r.ActiveTime && !r.AutoDelete);
        QCOMPARE(r.Icon, 5);
        // Compared as the text stored in the file, so a change in how these values are formatted
        // fails here.
        QCOMPARE(file.ReadString("Alarm1", "AfterTime", {}), QStringLiteral("0.3750065046"));
        QCOMPARE(file.ReadString("Alarm1", "BeforeTime", {}), QStringLiteral("0.9166731713"));
        // Due at the next full hour.
        const TDateTime eleven = FromQDateTime(QDateTime(QDate(2026, 12, 14), QTime(11, 0)));
        // Values count in days, so a tolerance of 1e-8 is under a millisecond; on failure the
        // message shows the stored time.
        QVERIFY2(qAbs(r.DateTime - eleven) < 1e-8, qPrintable(ToQDateTime(r.DateTime).toString()));
        // Zero means no reminder is pending on the new alarm.
        QCOMPARE(r.RDateTime, 0.0);
    }
};

QTEST_MAIN(ChimeAlarmTest)
#include "ChimeAlarmTest.moc"
