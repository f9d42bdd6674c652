// What the clock asks of an X11 desktop: to be on every virtual desktop, outside the task bar and
// pager, above other windows; and whether a compositor draws translucent windows. On other
// platforms these do nothing.
#pragma once

class QWidget;

namespace qv::clocklib {

// Call after the native window exists and before it is shown.
void MarkAsDesktopAccessory(QWidget* window);

// Whether a compositing manager runs (translucent pixels show as such). True where it cannot be
// asked, as on non-X11 platforms which compose everything.
bool CompositorRunning();

// Whether the program's connection to the X server has broken (the server went away). The
// toolkit then ends the process from inside its event handling; windows must not be torn down
// after that, since tearing down talks to the server that is gone.
bool DisplayConnectionLost();

} // namespace qv::clocklib
