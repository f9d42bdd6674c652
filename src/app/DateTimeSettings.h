// The desktop's own date and time settings.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qv {

class TLauncher;

struct TSettingsProgram
{
    QString program;
    QStringList arguments;
};

// The programs tried, in order; the first one installed is started.
const std::vector<TSettingsProgram>& DateTimeSettingsPrograms();

// Starts the first installed one on its own; false when none is installed or it fails to start.
bool OpenDateTimeSettings(TLauncher& launcher);

} // namespace qv
