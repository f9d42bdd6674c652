// How quorvel-ctl shows the alarms: a table for people, JSON for scripts.
#pragma once

#include "control/ControlInterface.h"

#include <QByteArray>
#include <QString>

namespace qv::ctl {

QString AlarmTable(const control::AlarmInfoList& alarms);
QByteArray AlarmJson(const control::AlarmInfoList& alarms);
// An ISO 8601 time from the program as local "yyyy-MM-dd HH:mm:ss"; "-" for none.
QString LocalText(const QString& iso);

} // namespace qv::ctl
