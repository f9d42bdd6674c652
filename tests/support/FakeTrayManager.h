// A stand-in for a panel's system tray on a real X server: it owns the tray selection of screen
// 0, announces itself the way tray managers do, and counts the icons that ask to be docked.
// Header-only; a test using it links Xlib.
#pragma once

#include <QString>

#include <X11/Xlib.h>

namespace qv::test {

class FakeTrayManager
{
public:
    explicit FakeTrayManager(const QString& display)
        : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
    {
        if (m_display) {
            m_selection = XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False);
            m_manager = XInternAtom(m_display, "MANAGER", False);
            m_opcode = XInternAtom(m_display, "_NET_SYSTEM_TRAY_OPCODE", False);
        }
    }
    ~FakeTrayManager()
    {
        if (m_display) {
            XCloseDisplay(m_display);
        }
    }
    FakeTrayManager(const FakeTrayManager&) = delete;
    FakeTrayManager& operator=(const FakeTrayManager&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // A (new) tray takes over: a fresh window owns the selection and tells every client.
    bool TakeOver()
    {
        Leave();
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(m_display, m_selection, m_window, CurrentTime);
        if (XGetSelectionOwner(m_display, m_selection) != m_window) {
            return false;
        }
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = root;
        event.xclient.message_type = m_manager;
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = long(m_selection);
        event.xclient.data.l[2] = long(m_window);
        XSendEvent(m_display, root, False, StructureNotifyMask, &event);
        XFlush(m_display);
        m_docks = 0;
        return true;
    }

    // The tray goes away, as when its panel ends.
    void Leave()
    {
        if (m_window) {
            XDestroyWindow(m_display, m_window);
            XFlush(m_display);
            m_window = 0;
        }
    }

    // Dock requests the current tray has received so far.
    int DockRequests()
    {
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            constexpr long kRequestDock = 0;
            if (event.type == ClientMessage && event.xclient.message_type == m_opcode &&
                event.xclient.window == m_window && event.xclient.data.l[1] == kRequestDock) {
                ++m_docks;
            }
        }
        return m_docks;
    }

private:
    Display* m_display;
    Atom m_selection = 0;
    Atom m_manager = 0;
    Atom m_opcode = 0;
    Window m_window = 0;
    int m_docks = 0;
};

} // namespace qv::test
