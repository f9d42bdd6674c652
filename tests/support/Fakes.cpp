/*
 * Each recorder installs itself as the alarm sound or alarm actions for its lifetime and clears
 * the hook with nullptr when destroyed, so destroying one clears it even if another was installed
 * since. Every override appends one line of text to calls, or to awake for the screen hooks.
 */
#include "Fakes.h"

namespace qv::test {
namespace {

QString Flag(bool value)
{
    return QString::fromLatin1(value ? "true" : "false");
}

} // namespace

RecordingSound::RecordingSound()
{
    SetAlarmSound(this);
}

RecordingSound::~RecordingSound()
{
    SetAlarmSound(nullptr);
}

void RecordingSound::PlayAlarmSound(const TAlRecord& alarm)
{
    savedVolumeAtPlay = SavedVolume;
    calls << QStringLiteral("play ") + alarm.Message;
}

void RecordingSound::PrepareAlarmSound(const TAlRecord& alarm)
{
    // An alarm with sound off records just "prepare", ignoring SoundFile.
    calls << (alarm.SoundEn ? QStringLiteral("prepare ") + alarm.SoundFile
                            : QStringLiteral("prepare"));
}

void RecordingSound::StopAlarmSound()
{
    calls << QStringLiteral("stop");
}

void RecordingSound::RestoreAlarmVolume()
{
    calls << QStringLiteral("restore");
}

RecordingActions::RecordingActions()
{
    SetAlarmActions(this);
}

RecordingActions::~RecordingActions()
{
    SetAlarmActions(nullptr);
}

void RecordingActions::OpenAlarmFile(const QString& file, const QString& parameters,
                                     int windowStyle)
{
    // OpenAlarmFile("a.sh", "", 1) records "open a.sh [] 1", so empty parameters stay visible.
    calls << QStringLiteral("open %1 [%2] %3").arg(file, parameters).arg(windowStyle);
}

void RecordingActions::DoPowerAction(int powerAction, bool powerOff, bool forceAction)
{
    // DoPowerAction(2, true, false) records "power 2 true false".
    calls
        << QStringLiteral("power %1 %2 %3").arg(powerAction).arg(Flag(powerOff), Flag(forceAction));
}

void RecordingActions::MonitorOff()
{
    calls << QStringLiteral("monitor off");
}

void RecordingActions::AlarmOnScreen()
{
    awake << QStringLiteral("on screen");
}

void RecordingActions::AlarmOffScreen()
{
    awake << QStringLiteral("off screen");
}

} // namespace qv::test
