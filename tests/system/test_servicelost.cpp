// The real program when what it stands on goes away: the X server killed under it, the session
// bus restarted under it, and a start after a copy was killed in the middle of a write.
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/IniFile.h"
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <csignal>

using namespace qv::test;

namespace {

// A one-off alarm with a message, due a few seconds after the program starts.
void WriteAlarmDueSoon(const QString& alarmsFile, const QDateTime& due)
{
    QDir().mkpath(QFileInfo(alarmsFile).absolutePath());
    qv::IniFile alarms(alarmsFile);
    alarms.Update([&](qv::IniDocument& doc) {
        const QString section = QStringLiteral("Alarm1");
        doc.SetValue(section, QStringLiteral("DateTime"),
                     qv::FloatToIniText(qv::FromQDateTime(due)));
        doc.SetValue(section, QStringLiteral("Type"), QStringLiteral("Once"));
        doc.SetValue(section, QStringLiteral("Message"), QStringLiteral("Tea"));
        doc.SetInteger(section, QStringLiteral("id"), 1);
        doc.SetBool(section, QStringLiteral("Enabled"), true);
        doc.SetBool(section, QStringLiteral("MessageEn"), true);
    });
}

} // namespace

class ServiceLostTest : public QObject
{
    Q_OBJECT

private slots:
    void xServerGoneEndsTheProgramCleanly_data()
    {
        QTest::addColumn<bool>("alarmShowing");
        QTest::addRow("clock shown") << false;
        QTest::addRow("alarm window up") << true;
    }
    void xServerGoneEndsTheProgramCleanly()
    {
        QFETCH(bool, alarmShowing);
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp, display.Display());
        const QString alarmsFile = tmp.filePath(QStringLiteral("config/Quorvel/alarms.ini"));
        if (alarmShowing) {
            WriteAlarmDueSoon(alarmsFile, QDateTime::currentDateTime().addSecs(3));
        }
        ChildProgram program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QVERIFY2(
            !WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel clock$")).isEmpty(),
            "the tray clock did not appear");
        if (alarmShowing) {
            QVERIFY2(
                !WaitForNamedWindow(display.Display(), QStringLiteral("^Alarm "), 20000).isEmpty(),
                "the alarm window did not appear");
            // The one-off alarm is marked done once it has rung; that write is over before the
            // display goes.
            QTRY_VERIFY_WITH_TIMEOUT(
                !qv::IniFile(alarmsFile)
                     .ReadBool(QStringLiteral("Alarm1"), QStringLiteral("Enabled"), true),
                15000);
        }
        if (!alarmShowing) {
            // A first start's own write (the hourly chime it adds) is over too.
            QTRY_VERIFY_WITH_TIMEOUT(ReadFile(alarmsFile).contains("Message=Chimes"), 15000);
        }
        const QByteArray alarmsBefore = ReadFile(alarmsFile);

        ::kill(static_cast<pid_t>(display.ProcessId()), SIGKILL);
        QVERIFY2(program.waitForFinished(20000), "the program outlived its display");
        const QString output = QString::fromLocal8Bit(program.readAll());
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("Sanitizer")), qPrintable(output));
        QCOMPARE(ReadFile(alarmsFile), alarmsBefore);
        QCOMPARE(QDir(QFileInfo(alarmsFile).absolutePath())
                     .entryList({QStringLiteral(".*.??????")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // The bus's daemon dies and a new one starts at the same address, as a session's service
    // manager restarts it: quorvel-ctl reaches the program on the new bus, and a second start
    // still brings up the main window.
    void busRestartedUnderTheProgram()
    {
        QTemporaryDir busDir;
        PrivateBus bus(busDir.filePath(QStringLiteral("bus")));
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp, display.Display());
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        WriteFile(tmp.filePath(QStringLiteral("config/Quorvel/Quorvel.ini")),
                  "[Options]\nTrayClock=0\n");
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QVERIFY(AnswersOnTheBus(run.env, 15000));

        QVERIFY2(bus.Restart(), qPrintable(bus.Error()));
        // The program keeps the address it was given, with the old daemon's guid in it, as
        // sessions started with an address string do; new clients get the new one.
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        QVERIFY2(AnswersOnTheBus(run.env, 30000),
                 qPrintable(QStringLiteral("quorvel-ctl did not reach it on the new bus: ") +
                            RunCtl(run.env, {QStringLiteral("list")}).err));
        QString output;
        QCOMPARE(RunToEnd(run, 15000, &output), 255);
        QVERIFY(!WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel$")).isEmpty());
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }

    // A copy killed in the middle of a write leaves a temporary file beside the alarm file; the
    // next start removes it, and only what is the writes' own.
    void leftoverOfAKilledWriteIsRemovedAtStart()
    {
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp);
        const QString folder = DataFolderOf(run);
        QVERIFY(QDir().mkpath(folder));
        const QString alarms = folder + QStringLiteral("/alarms.ini");
        WriteFile(alarms, "[Alarm1]\nid=1\nType=Once\nMessage=Tea\nEnabled=0\n");
        const QStringList leftovers = {QStringLiteral(".alarms.ini.q7Xk2P"),
                                       QStringLiteral(".Quorvel.ini.Ab12Cd")};
        const QStringList others = {QStringLiteral(".alarms.ini.bak"),
                                    QStringLiteral("alarms.ini.q7Xk2P"),
                                    QStringLiteral(".notes.txt.Ab12Cd")};
        for (const QString& name : leftovers + others) {
            WriteFile(folder + u'/' + name, QByteArray(4096, 'x'));
        }
        QVERIFY(QFile::link(folder + QStringLiteral("/.notes.txt.Ab12Cd"),
                            folder + QStringLiteral("/.alarms.ini.LnK123")));

        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QCOMPARE(StopWith(program, SIGTERM), 0);
        for (const QString& name : leftovers) {
            QVERIFY2(!QFileInfo::exists(folder + u'/' + name), qPrintable(name));
        }
        for (const QString& name : others) {
            QVERIFY2(QFileInfo::exists(folder + u'/' + name), qPrintable(name));
        }
        QVERIFY(QFileInfo(folder + QStringLiteral("/.alarms.ini.LnK123")).isSymLink());
        QVERIFY(qv::IniFile(alarms).ReadString(QStringLiteral("Alarm1"), QStringLiteral("Message"),
                                               {}) == QStringLiteral("Tea"));
    }
};

QTEST_GUILESS_MAIN(ServiceLostTest)
#include "test_servicelost.moc"
