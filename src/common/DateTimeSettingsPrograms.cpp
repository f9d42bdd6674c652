/*
 * Picks the first date and time settings program from a fixed list that can be found as an
 * executable.
 */
#include "DateTimeSettingsPrograms.h"

#include <QStandardPaths>

namespace qv {

const std::vector<TSettingsProgram>& DateTimeSettingsPrograms()
{
    // Built once on the first call; the order is the order in which they are tried.
    static const std::vector<TSettingsProgram> kPrograms = {
        {QStringLiteral("gnome-control-center"), {QStringLiteral("datetime")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_clock")}},
        {QStringLiteral("systemsettings5"), {QStringLiteral("clock")}},
        {QStringLiteral("cinnamon-settings"), {QStringLiteral("calendar")}},
        {QStringLiteral("xfce4-datetime-settings"), {}},
        {QStringLiteral("time-admin"), {}},
        {QStringLiteral("lxqt-config-datetime"), {}},
    };
    return kPrograms;
}

std::optional<TSettingsProgram> InstalledDateTimeSettingsProgram()
{
    for (const TSettingsProgram& candidate : DateTimeSettingsPrograms()) {
        // An empty result means the program was not found.
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (!path.isEmpty()) {
            // The arguments stay as listed, and only the name becomes the full path.
            return TSettingsProgram{path, candidate.arguments};
        }
    }
    return std::nullopt;
}

} // namespace qv
