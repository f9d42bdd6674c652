// What the rest of the program asks of the alarm sound: start an alarm's sound, stop it, and
// put the volume back. The program has exactly one sound engine.
#pragma once

#include "alarmstore/AlRecord.h"

#include <QString>

#include <functional>

namespace qv {

// SavedVolume value meaning that no volume has been recorded yet.
inline constexpr int kNoSavedVolume = 99999;

class TAlarmSound
{
public:
    virtual ~TAlarmSound() = default;
    virtual void PlayAlarmSound(const TAlRecord& alarm);
    // Gets the alarm's sound ready to start at once when the alarm rings soon; an alarm without
    // a sound lets go of what was prepared.
    virtual void PrepareAlarmSound(const TAlRecord& alarm);
    virtual void StopAlarmSound();
    virtual void RestoreAlarmVolume();

    // The output volume recorded before an alarm changed it, or kNoSavedVolume.
    int SavedVolume = kNoSavedVolume;

    // Told once per ringing alarm, with a one-line notice, when its sound cannot be played (no
    // sound server, the server gone during the sound, a file the media layer cannot read). Unset,
    // the notice comes as a message box.
    std::function<void(const QString& notice)> OnAlarmSoundFailed;
};

// The program's sound engine; a silent one until a real engine is installed.
TAlarmSound& AlarmSound();
// Installs engine (not owned) as the program's sound engine; nullptr puts the silent one back.
void SetAlarmSound(TAlarmSound* engine);

} // namespace qv
