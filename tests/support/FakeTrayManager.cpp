/*
 * Plays a system tray manager over its own Xlib connection, kept out of the header in Connection.
 * TakeOver claims the tray selection with a fresh window and announces it; DockRequests drains the
 * connection's queued events and counts dock messages sent to that window. TakeOver and
 * DockRequests use the display as is, so IsOpen must be true first.
 */
#include "FakeTrayManager.h"

#include <X11/Xlib.h>

namespace qv::test {

struct FakeTrayManager::Connection
{
    Display* display = nullptr;
    Atom selection = 0;
    Atom manager = 0;
    Atom opcode = 0;
    Window window = 0;
    int docks = 0;
};

FakeTrayManager::FakeTrayManager(const QString& display) : m(std::make_unique<Connection>())
{
    m->display = XOpenDisplay(display.toLocal8Bit().constData());
    if (m->display) {
        m->selection = XInternAtom(m->display, "_NET_SYSTEM_TRAY_S0", False);
        m->manager = XInternAtom(m->display, "MANAGER", False);
        m->opcode = XInternAtom(m->display, "_NET_SYSTEM_TRAY_OPCODE", False);
    }
}

FakeTrayManager::~FakeTrayManager()
{
    if (m->display) {
        XCloseDisplay(m->display);
    }
}

bool FakeTrayManager::IsOpen() const
{
    return m->display != nullptr;
}

bool FakeTrayManager::TakeOver()
{
    Leave();
    const Window root = DefaultRootWindow(m->display);
    m->window = XCreateSimpleWindow(m->display, root, 0, 0, 1, 1, 0, 0, 0);
    // Setting the owner reports nothing, so ownership is read back; on false the new window stays
    // in place.
    XSetSelectionOwner(m->display, m->selection, m->window, CurrentTime);
    if (XGetSelectionOwner(m->display, m->selection) != m->window) {
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = m->manager;
    event.xclient.format = 32;
    // The announcement carries a time, the selection atom and the owning window in that order,
    // sent to the root window for clients listening for structure changes.
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = long(m->selection);
    event.xclient.data.l[2] = long(m->window);
    XSendEvent(m->display, root, False, StructureNotifyMask, &event);
    XFlush(m->display);
    // Counting starts over for each new tray.
    m->docks = 0;
    return true;
}

void FakeTrayManager::Leave()
{
    if (m->window) {
        // Destroying the owner window also gives up the selection.
        XDestroyWindow(m->display, m->window);
        XFlush(m->display);
        m->window = 0;
    }
}

int FakeTrayManager::DockRequests()
{
    // Only messages to the current window with opcode kRequestDock count; every other event is
    // dropped.
    constexpr long kRequestDock = 0;
    while (XPending(m->display) > 0) {
        XEvent event;
        XNextEvent(m->display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == m->opcode &&
            event.xclient.window == m->window && event.xclient.data.l[1] == kRequestDock) {
            ++m->docks;
        }
    }
    return m->docks;
}

} // namespace qv::test
