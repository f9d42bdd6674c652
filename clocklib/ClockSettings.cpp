#include "ClockSettings.h"

#include "common/Folders.h"
#include "common/IniFile.h"

namespace qv::clocklib {

ClockSettings ReadClockSettings()
{
    const QString section = QStringLiteral("Options");
    const auto file = IniFile(DataFolder() + QLatin1String(kSettingsFileName)).Read();

    ClockSettings settings;
    settings.showSeconds = file->ReadBool(section, QStringLiteral("ShowSeconds"), true);

    // A missing or unreadable value gives back the fallback, so only a real value reads the
    // same under both fallbacks; anything else leaves the choice to the locale.
    const QString englishTime = QStringLiteral("EnglishTime");
    const bool readAsFalse = file->ReadBool(section, englishTime, false);
    const bool readAsTrue = file->ReadBool(section, englishTime, true);
    if (readAsFalse == readAsTrue) {
        settings.twelveHour = readAsTrue;
    }
    return settings;
}

} // namespace qv::clocklib
