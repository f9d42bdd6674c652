/*
 * Answers whether windows are composited. A test override is checked first, then any platform but
 * xcb answers true, else the answer is whether anyone owns the compositing-manager selection of
 * the default screen.
 */
#include "Compositing.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace qv {
namespace {

std::optional<bool>& Overridden()
{
    static std::optional<bool> value;
    return value;
}

} // namespace

bool CompositingActive()
{
    if (Overridden()) {
        return *Overridden();
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return true;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    // No X connection is reported as not blending.
    if (!display) {
        return false;
    }
    // For screen 0 the name is _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.constData(), False);
    return XGetSelectionOwner(display, selection) != None;
}

namespace CompositingHook {
void Override(std::optional<bool> active)
{
    Overridden() = active;
}
} // namespace CompositingHook

} // namespace qv
