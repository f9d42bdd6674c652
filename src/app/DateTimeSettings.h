// The desktop's own date and time settings.
#pragma once

#include "common/DateTimeSettingsPrograms.h"

namespace qv {

class TLauncher;

// Starts the first installed one on its own; false when none is installed or it fails to start.
bool OpenDateTimeSettings(TLauncher& launcher);

} // namespace qv
