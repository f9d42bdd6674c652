// Splitting a parameter line into arguments the way a POSIX shell splits words, without doing
// anything else a shell would: no variables, no globbing, no "~", no command separators.
#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// Blanks separate words; 'single quotes' keep everything literal; "double quotes" keep blanks
// and let a backslash escape only $ ` " \ and a line break; outside quotes a backslash takes
// the next character literally. An unclosed quote runs to the end of the line.
QStringList SplitShellWords(const QString& line);

} // namespace qv
