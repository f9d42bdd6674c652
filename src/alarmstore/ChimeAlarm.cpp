/*
 * Adds an hourly chime alarm on a first run, only when the alarm file does not exist yet and the
 * chime sound is a file; the record is filled field by field, then given its first due time before
 * it is stored.
 */
#include "ChimeAlarm.h"

#include "Alarms.h"
#include "common/Folders.h"
#include "common/Now.h"

#include <QFileInfo>

namespace qv {

bool CreateChimeAlarm(TAlarms& store)
{
    const QString sound = ProgramFolder() + QStringLiteral("/Sounds/Chime.wav");
    if (QFileInfo::exists(store.AlarmFile().FileName()) || !QFileInfo(sound).isFile()) {
        return false;
    }
    TAlRecord chime;
    chime.Type = QStringLiteral("Hourly");
    chime.Min = 0;
    chime.Message = TAlarms::tr("Chimes");
    chime.MessageEn = false;
    chime.Enabled = true;
    chime.SoundEn = true;
    chime.SoundFile = sound;
    chime.SoundTimes = 1;
    chime.SoundPause = 1;
    chime.Icon = 5;
    // 09:00 and 22:00 as the time window has always been stored; unused while ActiveTime is off.
    chime.AfterTime = 0.3750065046;
    chime.BeforeTime = 0.9166731713;
    // A day back, so NextAlarmTime counts from this instant and lands on the coming full hour.
    chime.DateTime = Now() - 1;
    chime = TAlarms::NextAlarmTime(chime);
    store.AddAlarm(chime);
    return true;
}

} // namespace qv
