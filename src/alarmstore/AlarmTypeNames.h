// The alarm types: their names as the alarm file stores them (the same in every language), in
// the order the lists rank them, and their names as the user reads them. Header only, so that
// quorvel-ctl, which links nothing of the program, names them as the alarms page does.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <iterator>

namespace qv {

inline constexpr const char* kAlarmTypeNames[] = {
    QT_TRANSLATE_NOOP("AlarmType", "Once"),    QT_TRANSLATE_NOOP("AlarmType", "Hourly"),
    QT_TRANSLATE_NOOP("AlarmType", "Daily"),   QT_TRANSLATE_NOOP("AlarmType", "Weekly"),
    QT_TRANSLATE_NOOP("AlarmType", "Monthly"), QT_TRANSLATE_NOOP("AlarmType", "Annualy"),
    QT_TRANSLATE_NOOP("AlarmType", "Regular"),
};

// The type's place in the order above; a name that is no known type comes after all of them.
inline int AlarmTypeRank(const QString& stored)
{
    int rank = 0;
    for (const char* name : kAlarmTypeNames) {
        if (stored == QLatin1String(name)) {
            return rank;
        }
        ++rank;
    }
    return int(std::size(kAlarmTypeNames));
}

// The type as the user reads it; a name that is no known type is shown as it is.
inline QString AlarmTypeCaption(const QString& stored)
{
    for (const char* name : kAlarmTypeNames) {
        if (stored == QLatin1String(name)) {
            return QCoreApplication::translate("AlarmType", name);
        }
    }
    return stored;
}

} // namespace qv
