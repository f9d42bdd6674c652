// The full-screen check against a real X server: the test starts its own Xvfb and plays the
// window manager's part by setting the EWMH properties itself.

#include "platform/FullScreenWindow.h"
#include "support/ProgramProcess.h"
#include "support/X11Properties.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <vector>

using namespace qv;
using namespace qv::test::x11;

namespace {

void SetActive(xcb_window_t window)
{
    SetProperty(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {window});
}

void SetStates(xcb_window_t window, const std::vector<xcb_atom_t>& states)
{
    SetProperty(window, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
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
    // The test needs a real X server to ask.
    return test::RunOnVirtualDisplay<TestFullScreenWindow>(argc, argv);
}

#include "test_fullscreenwindow.moc"
