// Recording stand-ins for what a ringing alarm asks of the sound engine and of the system.
// Each installs itself for its lifetime and puts the default back afterwards.
#pragma once

#include "editor/AlarmSound.h"
#include "firing/AlarmActions.h"

#include <QStringList>

namespace qv::test {

class RecordingSound : public TAlarmSound
{
public:
    RecordingSound();
    ~RecordingSound() override;
    void PlayAlarmSound(const TAlRecord& alarm) override;
    void PrepareAlarmSound(const TAlRecord& alarm) override;
    void StopAlarmSound() override;
    void RestoreAlarmVolume() override;

    // "play <message>", "prepare <sound file>" ("prepare" alone for an alarm without sound),
    // "stop", "restore", in order.
    QStringList calls;
    // SavedVolume as it was when the last sound started.
    int savedVolumeAtPlay = 0;
};

class RecordingActions : public TAlarmActions
{
public:
    RecordingActions();
    ~RecordingActions() override;
    void OpenAlarmFile(const QString& file, const QString& parameters, int windowStyle) override;
    void DoPowerAction(int powerAction, bool powerOff, bool forceAction) override;
    void MonitorOff() override;
    void AlarmOnScreen() override;
    void AlarmOffScreen() override;

    // "open <file> [<parameters>] <style>", "power <action> <powerOff> <force>", "monitor off".
    QStringList calls;
    // "on screen", "off screen": the screens woken and the computer kept awake, and let go.
    QStringList awake;
};

} // namespace qv::test
