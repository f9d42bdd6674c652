// Switching the screens off, and on again as a ringing alarm does, on an X server the test
// starts itself. The X server must offer
// display power management for the result to be seen; where it does not, the test says so.
#include "platform/MonitorPower.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

using namespace qv;

namespace {
QString g_display; // empty when no X server could be started
}

class MonitorPowerTest : public QObject
{
    Q_OBJECT

private slots:
    void screensGoOffAndOnAgain()
    {
        if (g_display.isEmpty()) {
            QSKIP("Xvfb could not be started: no X server to switch off");
        }
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Display* display = XOpenDisplay(g_display.toLocal8Bit().constData());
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
    QProcess xvfb;
    if (!QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        // The server picks a free display and writes its number to standard output.
        xvfb.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
        QByteArray number;
        QDeadlineTimer deadline(10000);
        while (xvfb.waitForStarted(1000) && !number.contains('\n') && !deadline.hasExpired()) {
            xvfb.waitForReadyRead(200);
            number += xvfb.readAllStandardOutput();
        }
        if (number.contains('\n')) {
            g_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
            qputenv("DISPLAY", g_display.toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        MonitorPowerTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(5000)) {
            xvfb.kill();
            xvfb.waitForFinished(2000);
        }
    }
    return result;
}

#include "test_monitorpower.moc"
