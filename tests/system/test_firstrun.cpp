// A new user's first start of the real program: the hourly chime, when its sound is there.
#include "common/IniFile.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>

using namespace qv::test;

class FirstRunTest : public QObject
{
    Q_OBJECT

private slots:
    void chimeAlarm_data()
    {
        QTest::addColumn<bool>("chimeSound");
        QTest::addRow("with Sounds/Chime.wav") << true;
        QTest::addRow("without Sounds/Chime.wav") << false;
    }
    void chimeAlarm()
    {
        QFETCH(bool, chimeSound);
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp);
        // A copy of the program in a folder of its own, with or without the chime beside it.
        const QString folder = tmp.filePath(QStringLiteral("prog"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Sounds")));
        run.executable = folder + QStringLiteral("/quorvel");
        QVERIFY(QFile::copy(BinDir() + QStringLiteral("/quorvel"), run.executable));
        const QString sound = folder + QStringLiteral("/Sounds/Chime.wav");
        if (chimeSound) {
            QVERIFY(QFile::copy(BinDir() + QStringLiteral("/Sounds/Chime.wav"), sound));
        }
        const QString alarmFile = tmp.filePath(QStringLiteral("config/Quorvel/alarms.ini"));

        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        // The signal is taken up by the running message loop, so start-up was complete.
        QCOMPARE(StopWith(program, SIGTERM), 0);

        if (!chimeSound) {
            QVERIFY(!QFileInfo::exists(alarmFile));
            return;
        }
        const qv::IniFile alarms(alarmFile);
        QCOMPARE(alarms.SectionNames(), QStringList{"Alarm1"});
        QCOMPARE(alarms.ReadString("Alarm1", "Type", {}), QStringLiteral("Hourly"));
        QCOMPARE(alarms.ReadString("Alarm1", "Message", {}), QStringLiteral("Chimes"));
        QCOMPARE(alarms.ReadString("Alarm1", "SoundFile", {}), sound);
        QCOMPARE(alarms.ReadString("Alarm1", "Min", {}), QStringLiteral("0"));
    }
};

QTEST_MAIN(FirstRunTest)
#include "test_firstrun.moc"
