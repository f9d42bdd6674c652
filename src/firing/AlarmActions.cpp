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

TAlarmActions& AlarmActions()
{
    static TAlarmActions none;
    return Installed() ? *Installed() : none;
}

void SetAlarmActions(TAlarmActions* actions)
{
    Installed() = actions;
}

} // namespace qv
