/*
 * Keeps one process-wide pointer to the installed sound engine. AlarmSound() returns that engine,
 * or a local TAlarmSound whose four methods do nothing while none is installed.
 */
#include "AlarmSound.h"

namespace qv {
namespace {

TAlarmSound*& Installed()
{
    static TAlarmSound* engine = nullptr;
    return engine;
}

} // namespace

void TAlarmSound::PlayAlarmSound(const TAlRecord&) {}
void TAlarmSound::PrepareAlarmSound(const TAlRecord&) {}
void TAlarmSound::StopAlarmSound() {}
void TAlarmSound::RestoreAlarmVolume() {}

TAlarmSound& AlarmSound()
{
    static TAlarmSound silent;
    return Installed() ? *Installed() : silent;
}

void SetAlarmSound(TAlarmSound* engine)
{
    Installed() = engine;
}

} // namespace qv
