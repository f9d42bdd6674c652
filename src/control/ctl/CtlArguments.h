// Turns the words of "quorvel-ctl add ..." into the fields of a new alarm.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace qv::ctl {

// "mon-fri", "sat,sun", "mon,wed,fri", "all": seven "0"/"1", Sunday first.
std::optional<QString> WeekdaysFromText(const QString& text);
// "25m", "1h30m", "90s", "2d", a bare number counting minutes: seconds. A delay too long to
// count comes back as the largest qint64, so that it is refused as too long.
std::optional<qint64> DurationFromText(const QString& text);

// The fields for AddAlarm, or an error text for the user; also when two words of the command
// line set the same field.
struct AddRequest
{
    QVariantMap fields;
    QString error;
};
AddRequest ParseAdd(const QStringList& words);

} // namespace qv::ctl
