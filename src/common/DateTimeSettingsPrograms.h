// The desktop's own date and time settings: which program shows them on which desktop. Shared by
// the program's menu item and the tray clock's click, so both open the same thing.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qv {

struct TSettingsProgram
{
    QString program;
    QStringList arguments;
};

// The programs tried, in order; the first one installed is started.
const std::vector<TSettingsProgram>& DateTimeSettingsPrograms();

// The first of them found on PATH, with its full path in place of its name.
std::optional<TSettingsProgram> InstalledDateTimeSettingsProgram();

} // namespace qv
