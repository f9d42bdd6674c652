// The program on a real X server: the tray clock appears docked in a corner, ticks, and a click
// on it opens the main window.
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/IniFile.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace qv::test;

class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test brings up its own virtual display and temporary folder and points the run at that
    // display, so the windows it looks for by title can come only from the program started here.
    void trayClockDocksAndOpensTheMainWindow()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp, display.Display());
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));

        const QString clock =
            WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel clock$"));
        QVERIFY2(!clock.isEmpty(), "the tray clock window did not appear");
        // "Position: X,Y (screen: 0)" and "Geometry: WxH"
        const QString geometry =
            XdoTool(display.Display(), {QStringLiteral("getwindowgeometry"), clock});
        // The tool's answer spans lines, so the dot must match newlines; the four captures are X,
        // Y, width and height in that order.
        const QRegularExpression re(
            QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
            QRegularExpression::DotMatchesEverythingOption);
        const auto match = re.match(geometry);
        QVERIFY2(match.hasMatch(), qPrintable(geometry));
        // The clock's right and bottom edges must lie within 40 pixels of a 1280 by 1024 screen's
        // corner, e.g. X 1200 and width 72 give 1272, inside (1240, 1280].
        const int right = match.captured(1).toInt() + match.captured(3).toInt();
        const int bottom = match.captured(2).toInt() + match.captured(4).toInt();
        QVERIFY2(right > 1280 - 40 && right <= 1280, qPrintable(geometry));
        QVERIFY2(bottom > 1024 - 40 && bottom <= 1024, qPrintable(geometry));

        // An empty result means no main window showed within 500 ms, so the one found after the
        // click was opened by the click and not by the start.
        QVERIFY(WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel$"), 500).isEmpty());
        // One call moves the pointer to 5,5 inside the clock window and then presses button 1
        // there.
        XdoTool(display.Display(), {QStringLiteral("mousemove"), QStringLiteral("--window"), clock,
                                    QStringLiteral("5"), QStringLiteral("5"),
                                    QStringLiteral("click"), QStringLiteral("1")});
        QVERIFY2(!WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel$")).isEmpty(),
                 "a click on the clock did not open the main window");

        // The program must end with 0 when sent SIGTERM.
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }

    // A skin of the user's own, chosen in the settings, is what the running program's tray
    // clock shows: its magenta panel is on the screen beside the time.
    void userSkinIsDrawnOnScreen()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        ProgramRun run = PrepareRun(tmp, display.Display());
        // The user's skin goes under XDG_DATA_HOME in quorvel/skins/Mine, and the settings below
        // pick it by that folder's name, with the border, transparency and gradient options off.
        const QString dataHome = tmp.filePath(QStringLiteral("data"));
        run.env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        QVERIFY(QDir().mkpath(dataHome + QStringLiteral("/quorvel/skins/Mine")));
        WriteFile(dataHome + QStringLiteral("/quorvel/skins/Mine/skin.ini"),
                  "[Background]\nPanelColor=16711935\nPanelAlpha=255\nEdgeColor=-1\nRadius=0\n");
        QVERIFY(QDir().mkpath(DataFolderOf(run)));
        WriteFile(DataFolderOf(run) + QStringLiteral("/Quorvel.ini"),
                  "[Options]\nTrayClock=1\nSkinName=Mine\nBorderClock=0\nTransparentClock=0\n"
                  "GradientClock=0\n");
        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        const QString clock =
            WaitForNamedWindow(display.Display(), QStringLiteral("^Quorvel clock$"));
        QVERIFY2(!clock.isEmpty(), "the tray clock window did not appear");

        const QString shot = tmp.filePath(QStringLiteral("clock.png"));
        QImage image;
        // Grabs repeat until the pixel three columns in from the left, halfway down, is exactly
        // 255,0,255. The deadline is checked only between grabs and each grab may wait 10 s, so
        // the loop can run close to 20 s.
        QDeadlineTimer deadline(10000);
        bool magenta = false;
        while (!magenta && !deadline.hasExpired()) {
            QProcess grab;
            grab.setProcessEnvironment(run.env);
            grab.start(QStringLiteral("import"),
                       {QStringLiteral("-window"), clock, QStringLiteral("png:") + shot});
            QVERIFY2(grab.waitForFinished(10000), "import did not finish");
            image = QImage(shot);
            magenta = !image.isNull() &&
                      QColor(image.pixel(3, image.height() / 2)) == QColor(255, 0, 255);
        }
        // On failure the message gives the colour last sampled, or says that no image could be
        // read.
        QVERIFY2(magenta,
                 qPrintable(image.isNull() ? QStringLiteral("no screenshot")
                                           : QColor(image.pixel(3, image.height() / 2)).name()));
        // The last screenshot is kept in a screenshots folder beside the binaries' folder.
        const QString folder = BinDir() + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        image.save(folder + QStringLiteral("/trayclock-user-skin.png"));
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }

    // Alarms of every kind, written to the file before start, ring at their time through the
    // real program and are rescheduled once.
    void everyKindRingsAndMovesOn()
    {
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        QTemporaryDir tmp;
        const ProgramRun run = PrepareRun(tmp, display.Display());
        const QString alarmsFile = tmp.filePath(QStringLiteral("config/Quorvel/alarms.ini"));
        QDir().mkpath(QFileInfo(alarmsFile).absolutePath());

        // Every alarm is due four seconds after this moment, converted to the program's own
        // date-time value for the file.
        const QDateTime dueAt = QDateTime::currentDateTime().addSecs(4);
        const qv::TDateTime due = qv::FromQDateTime(dueAt);
        const QStringList kinds = {"Once",    "Hourly",  "Daily",  "Weekly",
                                   "Monthly", "Annualy", "Regular"};
        qv::IniFile alarms(alarmsFile);
        // Each section gets every field that any kind reads, taken from the one due time. Weeks
        // lists all seven days. Min is the due minute only for Hourly and 10 for the others, e.g.
        // a due time of 14:37:20 gives an Hourly Min of 37.
        alarms.Update([&](qv::IniDocument& doc) {
            for (int i = 0; i < kinds.size(); ++i) {
                const QString section = QStringLiteral("Alarm%1").arg(i + 1);
                doc.SetValue(section, QStringLiteral("DateTime"), qv::FloatToIniText(due));
                doc.SetValue(section, QStringLiteral("Type"), kinds[i]);
                doc.SetValue(section, QStringLiteral("Weeks"), QStringLiteral("1111111"));
                doc.SetValue(section, QStringLiteral("Message"),
                             kinds[i] + QStringLiteral(" alarm"));
                doc.SetInteger(section, QStringLiteral("id"), i + 1);
                doc.SetInteger(section, QStringLiteral("Week"), qv::DayOfWeek(due));
                doc.SetInteger(section, QStringLiteral("DayOfMonth"), dueAt.date().day());
                doc.SetInteger(section, QStringLiteral("Day"), dueAt.date().day());
                doc.SetInteger(section, QStringLiteral("Month"), dueAt.date().month());
                doc.SetInteger(section, QStringLiteral("Min"),
                               kinds[i] == QLatin1String("Hourly") ? dueAt.time().minute() : 10);
                doc.SetBool(section, QStringLiteral("Enabled"), true);
                doc.SetBool(section, QStringLiteral("MessageEn"), true);
            }
        });

        ChildProgram program;
        QVERIFY(StartAndWaitUntilRunning(program, run));
        // The first alarm window must show within 20 s and not before the due time.
        const QString window =
            WaitForNamedWindow(display.Display(), QStringLiteral("^Alarm "), 20000);
        QVERIFY2(!window.isEmpty(), "no alarm window appeared");
        QVERIFY2(QDateTime::currentDateTime() >= dueAt, "the alarm window came before its time");

        // Each alarm is handled once: the one-off retires, the others are due again later. The
        // window shows with the first of them, so the rest may still be on their way.
        const auto handled = [&] {
            // An alarm counts as handled when its DateTime parses as a number and either it is the
            // one-off and has been disabled, or it is still enabled and its stored time has moved
            // past the original due time. Any alarm not yet in that state makes the check false.
            for (int i = 0; i < kinds.size(); ++i) {
                const QString section = QStringLiteral("Alarm%1").arg(i + 1);
                double next = 0;
                if (!qv::TryStrToFloatAny(
                        alarms.ReadString(section, QStringLiteral("DateTime"), {}), next)) {
                    return false;
                }
                const bool enabled = alarms.ReadBool(section, QStringLiteral("Enabled"), false);
                const bool once = kinds[i] == QLatin1String("Once");
                // For example, a Daily alarm still stored at the due value, or one turned off,
                // fails here until the program writes its next time.
                if (once ? enabled : (!enabled || next <= due)) {
                    return false;
                }
            }
            return true;
        };
        // The whole file is checked again and again for up to 15 s, because the alarms after the
        // first may still be ringing.
        QTRY_VERIFY_WITH_TIMEOUT(handled(), 15000);
        QCOMPARE(StopWith(program, SIGTERM), 0);
    }
};

QTEST_GUILESS_MAIN(DesktopTest)
#include "test_desktop.moc"
