// The full-screen check against a real X server: the test starts its own Xvfb and plays the
// window manager's part by setting the EWMH properties itself.

#include "platform/FullScreenWindow.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace qv;

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    const auto cookie = xcb_intern_atom(Connection(), 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// Waits until the server has done what was sent.
void Sync()
{
    std::free(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
}

void SetActive(xcb_window_t window)
{
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, Root(), Atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    Sync();
}

void SetStates(xcb_window_t window, const std::vector<xcb_atom_t>& states)
{
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, uint32_t(states.size()), states.data());
    Sync();
}

} // namespace

class TestFullScreenWindow : public QObject
{
    Q_OBJECT

private slots:
    void followsActiveWindowState();
    void watchFollowsWithoutAsking();
};

void TestFullScreenWindow::followsActiveWindowState()
{
    // No window manager has said anything yet.
    QVERIFY(!ActiveWindowIsFullScreen());

    QWindow film;
    film.resize(200, 100);
    film.create();
    const auto id = xcb_window_t(film.winId());

    SetActive(id);
    QVERIFY(!ActiveWindowIsFullScreen());

    SetStates(id, {Atom("_NET_WM_STATE_ABOVE"), Atom("_NET_WM_STATE_FULLSCREEN")});
    QVERIFY(ActiveWindowIsFullScreen());

    SetStates(id, {Atom("_NET_WM_STATE_ABOVE")});
    QVERIFY(!ActiveWindowIsFullScreen());

    // Another window is full-screen, but it is not the active one.
    QWindow other;
    other.create();
    SetStates(xcb_window_t(other.winId()), {Atom("_NET_WM_STATE_FULLSCREEN")});
    QVERIFY(!ActiveWindowIsFullScreen());

    // The active window named by the root is gone: no answer, so not full-screen.
    SetStates(id, {Atom("_NET_WM_STATE_FULLSCREEN")});
    film.destroy();
    QVERIFY(!ActiveWindowIsFullScreen());

    SetActive(XCB_WINDOW_NONE);
    QVERIFY(!ActiveWindowIsFullScreen());
}

void TestFullScreenWindow::watchFollowsWithoutAsking()
{
    QWindow film;
    film.resize(200, 100);
    film.create();
    const auto id = xcb_window_t(film.winId());
    SetActive(id);
    SetStates(id, {Atom("_NET_WM_STATE_FULLSCREEN")});

    // The state at creation is read at once.
    TX11FullScreenWatch watch;
    QVERIFY(watch.IsFullScreen());
    QSignalSpy changed(&watch, &TFullScreenWatch::Changed);

    SetStates(id, {});
    QTRY_VERIFY(!watch.IsFullScreen());
    QVERIFY(changed.count() >= 1);

    // Another window becomes active and goes full-screen: the watch moves over to it.
    QWindow game;
    game.create();
    const auto gameId = xcb_window_t(game.winId());
    SetActive(gameId);
    SetStates(gameId, {Atom("_NET_WM_STATE_FULLSCREEN")});
    QTRY_VERIFY(watch.IsFullScreen());

    // The one before no longer counts.
    SetStates(id, {Atom("_NET_WM_STATE_FULLSCREEN")});
    SetStates(gameId, {});
    QTRY_VERIFY(!watch.IsFullScreen());

    SetActive(XCB_WINDOW_NONE);
    QTRY_COMPARE(watch.IsFullScreen(), false);
}

int main(int argc, char** argv)
{
    // A private X server; the test needs a real one to ask. -displayfd lets the server pick a
    // free display and tell us its number.
    QProcess server;
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                         QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    server.start();
    QByteArray display;
    QDeadlineTimer deadline(10000);
    while (server.waitForStarted(5000) && !display.contains('\n') && !deadline.hasExpired()) {
        server.waitForReadyRead(200);
        display += server.readAllStandardOutput();
    }
    display = display.trimmed();
    if (display.isEmpty()) {
        qWarning("Xvfb could not be started");
        return 1;
    }
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");

    int result = 0;
    {
        QGuiApplication app(argc, argv);
        TestFullScreenWindow test;
        result = QTest::qExec(&test, argc, argv);
    }
    server.terminate();
    server.waitForFinished(5000);
    return result;
}

#include "test_fullscreenwindow.moc"
