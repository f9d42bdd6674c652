// Switching the screens off, and on again as a ringing alarm does, on an X server the test
// starts itself. The X server must offer
// display power management for the result to be seen; where it does not, the test says so.
#include "platform/MonitorPower.h"
#include "support/ProgramProcess.h"

#include <QApplication>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

using namespace qv;

class MonitorPowerTest : public QObject
{
    Q_OBJECT

private slots:
    void screensGoOffAndOnAgain()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Display* display = XOpenDisplay(qgetenv("DISPLAY").constData());
        QVERIFY(display);
        int eventBase = 0;
        int errorBase = 0;
        const bool hasDpms = DPMSQueryExtension(display, &eventBase, &errorBase);

        TDpmsMonitorPower screens;
        screens.MonitorOff(); // without the extension it must simply do nothing

        if (!hasDpms) {
            XCloseDisplay(display);
            QSKIP("this X server has no display power management (DPMS): whether the screens "
                  "went off cannot be seen here");
        }
        CARD16 level = 0;
        BOOL enabled = False;
        QVERIFY(DPMSInfo(display, &level, &enabled));
        QVERIFY(enabled);
        QCOMPARE(int(level), int(DPMSModeOff));

        screens.MonitorOn();
        QVERIFY(DPMSInfo(display, &level, &enabled));
        XCloseDisplay(display);
        QCOMPARE(int(level), int(DPMSModeOn));
    }
};

int main(int argc, char** argv)
{
    return test::RunOnVirtualDisplay<MonitorPowerTest>(argc, argv);
}

#include "test_monitorpower.moc"
