// The process frame: one copy per user, the tray-clock library, the windows, the alarm store,
// start-up in its fixed order, the message loop and the way out.
#pragma once

namespace qv {

// Exit code of a copy that found another one running.
inline constexpr int kAlreadyRunningExitCode = 255;

int RunProgram(int argc, char** argv);

} // namespace qv
