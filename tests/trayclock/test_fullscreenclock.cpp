// The clock timer on a real X server: while the active window is full-screen the clock is not
// repainted, and the short uptime display still runs out. The test plays the window manager's
// part by setting the EWMH properties itself.
#include "system/ProgramProcess.h"
#include "trayclock/TrayClockFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

using namespace qv;
using qv::test::TrayClockFixture;

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    const auto cookie = xcb_intern_atom(Connection(), 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(Connection(), cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void SetProperty(xcb_window_t window, const char* property, xcb_atom_t type, uint32_t value)
{
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, Atom(property), type, 32, 1,
                        &value);
    // Done once the server has answered a later request.
    std::free(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
}

} // namespace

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
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
        SetProperty(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, id);
        SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, Atom("_NET_WM_STATE_FULLSCREEN"));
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
        SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, Atom("_NET_WM_STATE_ABOVE"));
        QTRY_VERIFY(!f.fullScreen.IsFullScreen());
        f.library.calls.clear();
        f.tray->ClockTimerTick();
        QCOMPARE(f.library.calls, QStringList({"RepainClock"}));
    }
};

int main(int argc, char** argv)
{
    // The X server comes first: the application connects to it as it starts.
    auto display = std::make_unique<test::VirtualDisplay>();
    if (!display->IsRunning()) {
        qWarning("%s", qPrintable(display->Error()));
        return 1;
    }
    qputenv("DISPLAY", display->Display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QApplication app(argc, argv);
        FullScreenClockTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    display.reset();
    return result;
}

#include "test_fullscreenclock.moc"
