#include "MonitorPower.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

#include <functional>

namespace qv {
namespace {

// Runs act on a connection of its own to the X server; nothing on any other display system.
// dpms: the server can switch its screens' power.
void OnXDisplay(const std::function<void(Display* display, bool dpms)>& act)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    act(display, DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display));
    XCloseDisplay(display);
}

} // namespace

void TDpmsMonitorPower::MonitorOff()
{
    OnXDisplay([](Display* display, bool dpms) {
        if (dpms) {
            // Forcing a level is refused while power management is switched off.
            DPMSEnable(display);
            DPMSForceLevel(display, DPMSModeOff);
        }
    });
}

void TDpmsMonitorPower::MonitorOn()
{
    OnXDisplay([](Display* display, bool dpms) {
        CARD16 level = DPMSModeOn;
        BOOL enabled = False;
        if (dpms && DPMSInfo(display, &level, &enabled) && enabled && level != DPMSModeOn) {
            DPMSForceLevel(display, DPMSModeOn);
        }
        XResetScreenSaver(display);
    });
}

} // namespace qv
