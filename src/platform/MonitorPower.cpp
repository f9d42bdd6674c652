#include "MonitorPower.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>

namespace qv {

void TDpmsMonitorPower::MonitorOff()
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
    if (DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display)) {
        // Forcing a level is refused while power management is switched off.
        DPMSEnable(display);
        DPMSForceLevel(display, DPMSModeOff);
    }
    XCloseDisplay(display);
}

void TDpmsMonitorPower::MonitorOn()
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
    if (DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display)) {
        CARD16 level = DPMSModeOn;
        BOOL enabled = False;
        if (DPMSInfo(display, &level, &enabled) && enabled && level != DPMSModeOn) {
            DPMSForceLevel(display, DPMSModeOn);
        }
    }
    XResetScreenSaver(display);
    XCloseDisplay(display);
}

} // namespace qv
