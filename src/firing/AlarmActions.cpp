/*
 * Keeps the installed alarm actions behind a function-local static pointer; AlarmActions returns
 * that set, or a static base set whose methods do nothing while none is installed.
 */
#include "AlarmActions.h"

namespace qv {
namespace {

TAlarmActions*& Installed()
{
    static TAlarmActions* actions = nullptr;
    return actions;
}

} // namespace

void TAlarmActions::OpenAlarmFile(const QString&, const QString&, int) {}
void TAlarmActions::DoPowerAction(int, bool, bool) {}
void TAlarmActions::MonitorOff() {}
void TAlarmActions::AlarmOnScreen() {}
void TAlarmActions::AlarmOffScreen() {}

TAlarmActions& AlarmActions()
{
    static TAlarmActions none;
    // Null at start or after SetAlarmActions(nullptr), so calls then reach the empty base set.
    return Installed() ? *Installed() : none;
}

void SetAlarmActions(TAlarmActions* actions)
{
    Installed() = actions;
}

} // namespace qv
