// The clock timer on a real X server: while the active window is full-screen the clock is not
// repainted, and the short uptime display still runs out. The test plays the window manager's
// part by setting the EWMH properties itself.
#include "support/ProgramProcess.h"
#include "support/X11Properties.h"
#include "trayclock/TrayClockFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace qv;
using namespace qv::test::x11;
using qv::test::TrayClockFixture;

class FullScreenClockTest : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenWindowStopsTheRepaint()
    {
        TrayClockFixture f;
        // The desktop as the program follows it, standing in for the fixture's.
        TX11FullScreenWatch desktop;
        QObject::connect(&desktop, &TFullScreenWatch::Changed,
                         [&] { f.fullScreen.Set(desktop.IsFullScreen()); });
        f.CompleteStartup();
        QWindow film;
        film.resize(200, 100);
        film.create();
        const auto id = xcb_window_t(film.winId());
        SetProperty(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {id});
        SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {Atom("_NET_WM_STATE_FULLSCREEN")});
        QTRY_VERIFY(f.fullScreen.IsFullScreen());

        f.tray->ShowUptimeBriefly();
        f.library.calls.clear();
        for (int tick = 0; tick < 5; ++tick) {
            f.tray->ClockTimerTick();
        }
        // Only the restart that ends the uptime display draws.
        QCOMPARE(f.library.calls, QStringList({"Restart", "RepainClock"}));
        QVERIFY(!f.Find<QAbstractButton>("chbUpTime")->isChecked());

        // The film leaves full screen: the clock is drawn every second again.
        SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {Atom("_NET_WM_STATE_ABOVE")});
        QTRY_VERIFY(!f.fullScreen.IsFullScreen());
        f.library.calls.clear();
        f.tray->ClockTimerTick();
        QCOMPARE(f.library.calls, QStringList({"RepainClock"}));
    }
};

int main(int argc, char** argv)
{
    return test::RunOnVirtualDisplay<FullScreenClockTest>(argc, argv);
}

#include "test_fullscreenclock.moc"
