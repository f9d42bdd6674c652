// The tray clock on a real X server: the test starts Xvfb, plays the window manager's part by
// setting the EWMH properties itself, and moves the real pointer with xdotool.

#include "support/ProgramProcess.h"
#include "support/TestSupport.h"
#include "support/X11Properties.h"

#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/ClockLibrary.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace qv;
using namespace qv::test::x11;

namespace {

// A panel of this height along the bottom of the screen, as a window manager reports it.
void SetBottomPanel(int height)
{
    // _NET_WORKAREA holds x, y, width and height of the free area; leaving height pixels off the
    // bottom is how the panel reaches Qt's availableGeometry.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    SetProperty(Root(), "_NET_WORKAREA", XCB_ATOM_CARDINAL,
                {0, 0, uint32_t(screen.width()), uint32_t(screen.height() - height)});
}

bool Xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False if xdotool cannot start, runs longer than 10 seconds or exits with a non-zero code.
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QWidget* Clock()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The first top-level widget with this object name is taken as the clock.
        if (widget->objectName() == QLatin1String("trayClock")) {
            return widget;
        }
    }
    return nullptr;
}

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestClockDesktop : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void docksInFreeAreaAndFollowsIt();
    void dragThenRestartKeepsPlace();
    void stepsAsideForFullScreenWindow();

private:
    void Install();

    // A fresh settings folder per test, so no saved place or option carries over to the next test.
    std::unique_ptr<test::TempConfigHome> m_home;
    std::unique_ptr<QLibrary> m_library;
    // Given to the library as its message target; nothing posted to it is inspected in these
    // tests.
    QObject m_receiver;
    QByteArray m_skinsFolder;
    QByteArray m_colored = "0";
    ClockLibrary::SetClockTray30Fn m_setClockTray30 = nullptr;
    ClockLibrary::KillHooksFn m_killHooks = nullptr;
};

void TestClockDesktop::init()
{
    m_home = std::make_unique<test::TempConfigHome>();
    // The shipped skins beside the binary; with empty settings the clock shows the skin named Gold
    // from here, as checked below.
    m_skinsFolder = QFile::encodeName(test::BinDir() + QStringLiteral("/skins/"));
    // The shipped library, not the variant with the clock hook, since these tests never pin the
    // time.
    m_library = std::make_unique<QLibrary>(test::BinDir() + QStringLiteral("/libClock.so"));
    QVERIFY2(m_library->load(), qPrintable(m_library->errorString()));
    m_setClockTray30 =
        reinterpret_cast<ClockLibrary::SetClockTray30Fn>(m_library->resolve("SetClockTray30"));
    m_killHooks = reinterpret_cast<ClockLibrary::KillHooksFn>(m_library->resolve("KillHooks"));
    QVERIFY(m_setClockTray30 && m_killHooks);
    // Undoes any panel or active window left by the previous test, then waits until Qt again
    // reports the whole screen as free, so Install never docks against a stale area.
    SetBottomPanel(0);
    SetProperty(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {XCB_WINDOW_NONE});
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry(),
                              QGuiApplication::primaryScreen()->geometry(), 10000);
}

void TestClockDesktop::cleanup()
{
    if (m_library && m_library->isLoaded()) {
        // The clock is removed before the library's code is unloaded, and the unload must succeed.
        m_killHooks(&m_receiver);
        QVERIFY(m_library->unload());
    }
    m_library.reset();
    m_home.reset();
}

void TestClockDesktop::Install()
{
    m_setClockTray30(&m_receiver, -1, m_skinsFolder.constData(), m_colored.constData());
}

void TestClockDesktop::docksInFreeAreaAndFollowsIt()
{
    // Installs only once Qt reports the 40-pixel panel; otherwise the clock could dock in the old
    // area, and the checks below would depend on timing.
    SetBottomPanel(40);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::primaryScreen()->availableGeometry().height(),
                              QGuiApplication::primaryScreen()->geometry().height() - 40, 10000);
    Install();
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(clock->frameGeometry()), qPrintable(Describe(clock->frameGeometry())));
    // Docked within 8 pixels of the free area's bottom-right corner.
    QVERIFY(area.right() - clock->frameGeometry().right() <= 8);
    QVERIFY(area.bottom() - clock->frameGeometry().bottom() <= 8);
    QCOMPARE(clock->property("skinName").toString(), QStringLiteral("Gold"));

    // On every desktop, in no task bar or pager.
    const auto id = xcb_window_t(clock->winId());
    // 0xFFFFFFFF is the EWMH value for all desktops.
    QCOMPARE(Property(id, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL), std::vector<uint32_t>{0xFFFFFFFF});
    const auto states = Property(id, "_NET_WM_STATE", XCB_ATOM_ATOM);
    for (const char* state : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                              "_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE"}) {
        QVERIFY2(std::find(states.begin(), states.end(), Atom(state)) != states.end(), state);
    }

    // The panel grows: the clock moves up with the free area's edge.
    SetBottomPanel(100);
    // The clock must first leave the strip the larger panel now covers, and then lie wholly inside
    // the new free area.
    QTRY_VERIFY_WITH_TIMEOUT(clock->frameGeometry().bottom() <
                                 QGuiApplication::primaryScreen()->geometry().height() - 100,
                             10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        QGuiApplication::primaryScreen()->availableGeometry().contains(clock->frameGeometry()),
        10000);

    // Saved for people to look at; nothing checks the picture.
    const QString screenshots = test::BinDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(screenshots);
    QGuiApplication::primaryScreen()->grabWindow(0).save(screenshots +
                                                         QStringLiteral("/trayclock-desktop.png"));
}

void TestClockDesktop::dragThenRestartKeepsPlace()
{
    Install();
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);
    const QRect docked = clock->frameGeometry();

    const QPoint from = docked.center();
    const QPoint to = from - QPoint(500, 400);
    QVERIFY(Xdotool({"mousemove", QString::number(from.x()), QString::number(from.y())}));
    QVERIFY(Xdotool({"mousedown", "1"}));
    // The pointer is pressed on the clock and moved twice. The window's centre must then reach the
    // exact target, so the drag keeps the pointer's offset within the window.
    QVERIFY(Xdotool({"mousemove", QString::number(from.x() - 20), QString::number(from.y() - 20)}));
    QVERIFY(Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())}));
    QTRY_COMPARE_WITH_TIMEOUT(clock->frameGeometry().center(), to, 10000);
    QVERIFY(Xdotool({"mouseup", "1"}));
    const QString placeFile = DataFolder() + QStringLiteral("TrayClock.ini");
    // Waiting for the place file makes sure the dropped place is stored before the library is
    // removed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(placeFile), 10000);
    const QRect dragged = clock->frameGeometry();

    // Removed and installed again, as when the program restarts: the clock comes back there.
    m_killHooks(&m_receiver);
    QVERIFY(!Clock());
    // Installing after KillHooks stands for a restart: the saved place is read back, and the
    // geometry must match exactly.
    Install();
    clock = Clock();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);
    QCOMPARE(clock->frameGeometry(), dragged);

    // A saved place beyond the screen is brought back inside it.
    IniFile(placeFile).WriteInteger(QStringLiteral("Position"), QStringLiteral("X"), 99999);
    // With X beyond the screen, the clock is pulled back so that its right edge meets the free
    // area's right edge, while Y stays where it was dragged.
    m_killHooks(&m_receiver);
    Install();
    clock = Clock();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(clock->frameGeometry()), qPrintable(Describe(clock->frameGeometry())));
    QCOMPARE(clock->frameGeometry().right(), area.right());
    QCOMPARE(clock->frameGeometry().bottom(), dragged.bottom());
}

void TestClockDesktop::stepsAsideForFullScreenWindow()
{
    Install();
    QWidget* clock = Clock();
    QVERIFY(clock);
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);

    QWindow film;
    // A window covering the whole screen but without the full-screen state. After 50 ms the clock
    // must still be visible, so being covered or made active alone does not hide it.
    film.setGeometry(QGuiApplication::primaryScreen()->geometry());
    film.show();
    const auto id = xcb_window_t(film.winId());
    SetProperty(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {id});
    QTest::qWait(50);
    QVERIFY(clock->isVisible());

    // The full-screen state on the active window hides the clock.
    SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {Atom("_NET_WM_STATE_FULLSCREEN")});
    QTRY_VERIFY_WITH_TIMEOUT(!clock->isVisible(), 10000);

    // The film leaves full-screen: the clock is back.
    SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {});
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);

    // Full-screen again, then another window becomes active.
    SetProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM, {Atom("_NET_WM_STATE_FULLSCREEN")});
    QTRY_VERIFY_WITH_TIMEOUT(!clock->isVisible(), 10000);
    // With no active window the clock comes back although the film is still full-screen, so only
    // the active window's state counts.
    SetProperty(Root(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {XCB_WINDOW_NONE});
    QTRY_VERIFY_WITH_TIMEOUT(clock->isVisible(), 10000);
}

int main(int argc, char** argv)
{
    // Runs the test class on the virtual display the tests start for themselves.
    return test::RunOnVirtualDisplay<TestClockDesktop>(argc, argv);
}

#include "test_clockdesktop.moc"
