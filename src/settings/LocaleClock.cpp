/*
 * Scans the default locale's short time format for an a or A placeholder, skipping text inside
 * single quotes, which is literal.
 */
#include "LocaleClock.h"

#include <QLocale>
#include <QString>

namespace qv {

bool IsTwelveHourLocale()
{
    const QString format = QLocale().timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && (c == u'a' || c == u'A')) {
            return true;
        }
    }
    return false;
}

} // namespace qv
