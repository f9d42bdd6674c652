/*
 * Starts the first installed desktop date-and-time settings program, detached, in the user's home
 * folder.
 */
#include "DateTimeSettings.h"

#include "platform/Launcher.h"

#include <QDir>

namespace qv {

bool OpenDateTimeSettings(TLauncher& launcher)
{
    const auto program = InstalledDateTimeSettingsProgram();
    return program &&
           launcher.StartDetached(program->program, program->arguments, QDir::homePath());
}

} // namespace qv
