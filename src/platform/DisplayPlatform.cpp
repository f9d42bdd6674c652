/*
 * Picks the Qt display platform before the application starts. ChooseDisplayPlatform decides from
 * the environment, CurrentDisplayEnvironment gathers it, and DisplayPlatformArguments builds the
 * argv passed on, adding -platform when a choice was made. WindowPicturesThroughSocket sets
 * QT_XCB_NO_MITSHM for its lifetime unless the user already set it.
 */
#include "DisplayPlatform.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace qv {

DisplayPlatformChoice ChooseDisplayPlatform(const DisplayEnvironment& environment)
{
    // A platform the user named, or no Wayland session, leaves the choice to Qt: empty platform,
    // no notice.
    if (!environment.qtQpaPlatform.isEmpty() || environment.waylandDisplay.isEmpty()) {
        return {};
    }
    if (!environment.display.isEmpty() && environment.xServerReachable) {
        return {QByteArrayLiteral("xcb"), {}};
    }
    return {QByteArrayLiteral("wayland"),
            QStringLiteral(
                "Quorvel: running on Wayland without an X server (XWayland): the tray clock, the "
                "calendar and the alarm window cannot choose their place on the screen or stay on "
                "top of other windows, and the screens cannot be switched off")};
}

DisplayEnvironment CurrentDisplayEnvironment()
{
    DisplayEnvironment environment;
    environment.qtQpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.display = qgetenv("DISPLAY");
    // The X server is opened only in the one case where its reachability changes the choice.
    if (environment.qtQpaPlatform.isEmpty() && !environment.waylandDisplay.isEmpty() &&
        !environment.display.isEmpty()) {
        if (Display* x = XOpenDisplay(environment.display.constData())) {
            XCloseDisplay(x);
            environment.xServerReachable = true;
        }
    }
    return environment;
}

DisplayPlatformArguments::DisplayPlatformArguments(int argc, char** argv)
{
    DisplayEnvironment environment = CurrentDisplayEnvironment();
    // A platform named on the command line is the user's choice as much as the variable.
    for (int i = 1; i < argc; ++i) {
        const QByteArray word(argv[i]);
        if ((word == "-platform" || word == "--platform") && i + 1 < argc) {
            environment.qtQpaPlatform = argv[i + 1];
        }
    }
    const DisplayPlatformChoice choice = ChooseDisplayPlatform(environment);
    if (!choice.notice.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(choice.notice));
    }
    // Example: {"quorvel"} on Wayland with a reachable X server becomes {"quorvel", "-platform",
    // "xcb", nullptr} with m_count 3.
    m_pointers.assign(argv, argv + argc);
    if (!choice.platform.isEmpty()) {
        m_added = {QByteArrayLiteral("-platform"), choice.platform};
        // These are pointers into m_added's own buffers, which stay valid while m_added is not
        // changed.
        for (QByteArray& word : m_added) {
            m_pointers.push_back(word.data());
        }
    }
    m_count = static_cast<int>(m_pointers.size());
    // argv is conventionally ended by a null pointer, which m_count does not include.
    m_pointers.push_back(nullptr);
}

namespace {
constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
} // namespace

WindowPicturesThroughSocket::WindowPicturesThroughSocket()
    : m_set(!qEnvironmentVariableIsSet(kNoSharedMemory))
{
    if (m_set) {
        qputenv(kNoSharedMemory, "1");
    }
}

WindowPicturesThroughSocket::~WindowPicturesThroughSocket()
{
    if (m_set) {
        qunsetenv(kNoSharedMemory);
    }
}

} // namespace qv
