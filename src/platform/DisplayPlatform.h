// Which windowing platform the program runs on. The tray clock, the calendar and the alarm
// window place themselves on the screen and stay on top of other windows; Wayland gives neither
// to ordinary clients, so in a Wayland session the program prefers the session's X server
// (XWayland) and runs on Wayland itself only when there is none.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace qv {

// What the choice depends on: the environment as the program found it, and whether an X server
// answered on DISPLAY.
struct DisplayEnvironment
{
    QByteArray qtQpaPlatform;  // QT_QPA_PLATFORM: the user's own choice, always kept
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    bool xServerReachable = false;
};

struct DisplayPlatformChoice
{
    QByteArray platform; // the platform to ask Qt for; empty: Qt's own choice
    QString notice;      // said once on stderr when not empty
};

DisplayPlatformChoice ChooseDisplayPlatform(const DisplayEnvironment& environment);

// The environment of this process; asks the X server on DISPLAY only when the answer matters.
DisplayEnvironment CurrentDisplayEnvironment();

// The program's arguments with the chosen platform added as "-platform NAME", so the choice
// applies to this process only and never reaches the programs it starts. Says the notice.
class DisplayPlatformArguments
{
public:
    DisplayPlatformArguments(int argc, char** argv);
    int& Count() { return m_count; }
    char** Values() { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_added;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

// While it lives, a new X connection sends window pictures through its socket instead of
// shared memory. With shared memory Qt must wait for the X server to have read a picture before
// it paints into the same place again: a round trip for every second the tray clock shows, for
// pictures of a few kilobytes. Set only while the application connects, so the programs that
// alarms start inherit nothing; a user's own setting is kept.
class WindowPicturesThroughSocket
{
public:
    WindowPicturesThroughSocket();
    ~WindowPicturesThroughSocket();
    WindowPicturesThroughSocket(const WindowPicturesThroughSocket&) = delete;
    WindowPicturesThroughSocket& operator=(const WindowPicturesThroughSocket&) = delete;

private:
    bool m_set = false;
};

} // namespace qv
