// How a ring ended, in words for people, from the names the history file and the scripting
// interface use ("ok", "reminder", ...). Shared with quorvel-ctl, whose history table shows the
// same words as the program's history window.
#pragma once

#include "common/DateTimeText.h"

#include <QCoreApplication>
#include <QString>

namespace qv {

inline QString RingEndCaption(const QString& name, int minutes, bool missed)
{
    QString caption;
    if (name == QLatin1String("ok")) {
        caption = QCoreApplication::translate("qv::RingEnd", "OK");
    } else if (name == QLatin1String("reminder")) {
        caption = QCoreApplication::translate("qv::RingEnd", "Remind in %1")
                      .arg(DurationCaption(minutes));
    } else if (name == QLatin1String("closed")) {
        caption = QCoreApplication::translate("qv::RingEnd", "Closed");
    } else if (name == QLatin1String("autoclosed")) {
        caption = QCoreApplication::translate("qv::RingEnd", "Closed by Quorvel");
    } else if (name == QLatin1String("bus")) {
        caption = QCoreApplication::translate("qv::RingEnd", "Answered by a script");
    } else if (name == QLatin1String("nowindow")) {
        caption = QCoreApplication::translate("qv::RingEnd", "No message window");
    } else if (name == QLatin1String("skipped")) {
        return QCoreApplication::translate("qv::RingEnd", "Skipped");
    } else if (name == QLatin1String("notrunning")) {
        return QCoreApplication::translate("qv::RingEnd", "Quorvel was not running");
    } else if (name == QLatin1String("unseen")) {
        return QCoreApplication::translate("qv::RingEnd", "Computer asleep");
    } else {
        return name;
    }
    // Shown late: after a sleep, or at start-up for what came due before.
    return missed ? QCoreApplication::translate("qv::RingEnd", "%1, late").arg(caption) : caption;
}

} // namespace qv
