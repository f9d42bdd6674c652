// How quorvel-ctl shows the alarms: a table for people, JSON for scripts.
#pragma once

#include "control/ControlInterface.h"

#include <QByteArray>
#include <QString>

namespace qv::ctl {

// When the running program will wake the computer, as NextWakeUp reports it.
struct WakeUp
{
    QString at;    // ISO 8601; empty: the computer will not be woken
    QString dueAt; // the due time it is woken for
    int alarm = 0; // the alarm that is due then
};

// The table, under a line saying when the computer will be woken.
QString AlarmTable(const control::AlarmInfoList& alarms, const WakeUp& wake = {});
// The alarm list; the alarm the computer will be woken for carries "wakeAt".
QByteArray AlarmJson(const control::AlarmInfoList& alarms, const WakeUp& wake = {});
// An ISO 8601 time from the program as local "yyyy-MM-dd HH:mm:ss"; "-" for none.
QString LocalText(const QString& iso);

// The history of rings as a table for people, in the order given.
QString HistoryTable(const control::HistoryInfoList& entries);
// The same for scripts: an array of objects with the keys of HistoryInfo, absent times as null.
QByteArray HistoryJson(const control::HistoryInfoList& entries);

} // namespace qv::ctl
