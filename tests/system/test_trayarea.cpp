// The program on a real X server with a panel tray of the test's own: the tray clock and the
// notification-area icon follow the TrayClock option at start and when the tray comes back.
#include "support/FakeTrayManager.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QTest>

#include <csignal>

using namespace qv::test;

namespace {

// Ids of the visible windows whose name matches exactly.
QString FindWindows(const QString& display, const QString& name)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                u'^' + name + u'$'});
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

ProgramRun PrepareTrayRun(const QTemporaryDir& tmp, const QString& display, bool trayClock)
{
    ProgramRun run = PrepareRun(tmp, display);
    // No bus host: the icon goes to the X11 tray.
    run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + tmp.filePath(QStringLiteral("no-bus")));
    WriteFile(tmp.filePath(QStringLiteral("config/Quorvel/Quorvel.ini")),
              QByteArray("[Options]\nTrayClock=") + (trayClock ? "1" : "0") + "\n");
    return run;
}

} // namespace

class TrayAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void clockOffShowsTheIconAgainWhenTheTrayComesBack()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        FakeTrayManager tray(display.Display());
        QVERIFY(tray.IsOpen());
        QVERIFY(tray.TakeOver());
        QTemporaryDir tmp;
        const ProgramRun run = PrepareTrayRun(tmp, display.Display(), false);
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));

        QTRY_VERIFY2_WITH_TIMEOUT(tray.DockRequests() >= 1, "the icon did not dock", 20000);
        // Start-up switches the clock before the icon appears: with the clock off there is none.
        QVERIFY(FindWindows(display.Display(), QStringLiteral("Quorvel clock")).isEmpty());

        tray.Leave();
        QVERIFY(tray.TakeOver());
        QTRY_VERIFY2_WITH_TIMEOUT(tray.DockRequests() >= 1, "the icon did not come back", 20000);
        QVERIFY(FindWindows(display.Display(), QStringLiteral("Quorvel clock")).isEmpty());
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }

    void clockOnStaysWhenTheTrayComesBack()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        FakeTrayManager tray(display.Display());
        QVERIFY(tray.TakeOver());
        QTemporaryDir tmp;
        const ProgramRun run = PrepareTrayRun(tmp, display.Display(), true);
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        QTRY_VERIFY2_WITH_TIMEOUT(
            !FindWindows(display.Display(), QStringLiteral("Quorvel clock")).isEmpty(),
            "the tray clock did not appear", 20000);
        tray.Leave();
        QVERIFY(tray.TakeOver());
        // The clock is put back in place, never replaced by the icon.
        QTRY_VERIFY2_WITH_TIMEOUT(
            !FindWindows(display.Display(), QStringLiteral("Quorvel clock")).isEmpty(),
            "the tray clock went away", 20000);
        QCOMPARE(tray.DockRequests(), 0);
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_MAIN(TrayAreaTest)
#include "test_trayarea.moc"
