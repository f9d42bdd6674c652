#include "DateTimeSettings.h"

#include "platform/Launcher.h"

#include <QDir>
#include <QStandardPaths>

namespace qv {

const std::vector<TSettingsProgram>& DateTimeSettingsPrograms()
{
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

bool OpenDateTimeSettings(TLauncher& launcher)
{
    for (const TSettingsProgram& candidate : DateTimeSettingsPrograms()) {
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (!path.isEmpty()) {
            return launcher.StartDetached(path, candidate.arguments, QDir::homePath());
        }
    }
    return false;
}

} // namespace qv
