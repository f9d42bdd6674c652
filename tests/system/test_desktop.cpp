// The program on a real X server: the tray clock appears docked in a corner, ticks, and a click
// on it opens the main window.
#include "ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace qv::test;

namespace {

QString RunTool(const QString& display, const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The id of the first visible window whose name matches, waiting up to timeoutMs.
QString WaitForWindow(const QString& display, const QString& namePattern, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString ids = RunTool(
            display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), namePattern});
        if (!ids.isEmpty()) {
            return ids.split(u'\n').first();
        }
        QTest::qWait(100);
    }
    return {};
}

} // namespace

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void trayClockDocksAndOpensTheMainWindow()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp, display.Display());
        QProcess program;
        QVERIFY(StartAndWaitUntilRunning(program, run));

        const QString clock = WaitForWindow(display.Display(), QStringLiteral("^Quorvel clock$"));
        QVERIFY2(!clock.isEmpty(), "the tray clock window did not appear");
        // "Position: X,Y (screen: 0)" and "Geometry: WxH"
        const QString geometry =
            RunTool(display.Display(), {QStringLiteral("getwindowgeometry"), clock});
        const QRegularExpression re(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                                    QRegularExpression::DotMatchesEverythingOption);
        const auto match = re.match(geometry);
        QVERIFY2(match.hasMatch(), qPrintable(geometry));
        const int right = match.captured(1).toInt() + match.captured(3).toInt();
        const int bottom = match.captured(2).toInt() + match.captured(4).toInt();
        QVERIFY2(right > 1280 - 40 && right <= 1280, qPrintable(geometry));
        QVERIFY2(bottom > 1024 - 40 && bottom <= 1024, qPrintable(geometry));

        QVERIFY(WaitForWindow(display.Display(), QStringLiteral("^Quorvel$"), 500).isEmpty());
        RunTool(display.Display(), {QStringLiteral("mousemove"), QStringLiteral("--window"), clock,
                                    QStringLiteral("5"), QStringLiteral("5"),
                                    QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(!WaitForWindow(display.Display(), QStringLiteral("^Quorvel$")).isEmpty(),
                 "a click on the clock did not open the main window");

        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "test_desktop.moc"
