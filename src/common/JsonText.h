// JSON text written by hand where a document object would cost more than the text itself (long
// lists, a line appended to a log).
#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// Appends text as a JSON string, as QJsonDocument writes one: UTF-8, with quotes, backslashes
// and control characters escaped.
void AppendJsonString(QByteArray& out, const QString& text);

} // namespace qv
