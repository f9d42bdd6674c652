// Whether the user is busy with a full-screen window (a film, a game, a presentation), so that
// windows of ours that float above everything can step aside.
#pragma once

namespace qv {

// True when the desktop's active window asks to cover the whole screen (on X11, the
// _NET_ACTIVE_WINDOW of the root window carries _NET_WM_STATE_FULLSCREEN). False whenever that
// cannot be told: no X11 display, no window manager that publishes these, a window that is gone.
bool ActiveWindowIsFullScreen();

} // namespace qv
