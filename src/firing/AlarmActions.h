// What a ringing alarm does besides its message and sound: open a file or program, and power
// actions. The program has one set of actions; tests install a recording one.
#pragma once

#include <QString>

namespace qv {

class TAlarmActions
{
public:
    virtual ~TAlarmActions() = default;
    // windowStyle: 0 normal, 1 maximized, 2 minimized.
    virtual void OpenAlarmFile(const QString& file, const QString& parameters, int windowStyle);
    // powerAction: 0 log off, 1 restart, 2 shut down, 3 suspend, 4 hibernate.
    virtual void DoPowerAction(int powerAction, bool powerOff, bool forceAction);
    virtual void MonitorOff();
    // An alarm's window came on the screen: the screens go on, and the computer is kept from
    // going (back) to sleep until AlarmOffScreen. A computer woken for the alarm would
    // otherwise fall asleep again before anyone saw it.
    virtual void AlarmOnScreen();
    virtual void AlarmOffScreen();
};

TAlarmActions& AlarmActions();
// Installs actions (not owned); nullptr puts the do-nothing set back.
void SetAlarmActions(TAlarmActions* actions);

} // namespace qv
