// A new alarm from a dictionary keyed by the alarm file's own key names, as scripts hand it
// over. Every value is checked before anything is stored; what is left out gets the value a
// new alarm starts with in the editor, and the editor's refusals apply unchanged.
#pragma once

#include "alarmstore/AlRecord.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace qv::control {

struct FieldsResult
{
    enum Kind
    {
        Accepted,
        Invalid, // a key or value that cannot be an alarm's
        Refused  // a valid alarm that the editor would refuse too
    };
    Kind kind = Accepted;
    QString text;     // why, for the caller
    TAlRecord record; // with its first due time, when accepted
};

FieldsResult AlarmFromFields(const QVariantMap& fields, const QDateTime& now);

// Text checks shared by every value that reaches the file: no control characters and no line
// or paragraph separators (a message may hold line breaks, and takes a separator as one) and
// no more than the file reads back.
QString CheckedText(const QString& key, const QString& value, bool lineBreaksAllowed);

// The ISO 8601 form of an instant, as local time with the UTC offset then in force.
QString InstantIsoText(qint64 msSinceEpoch);

} // namespace qv::control
