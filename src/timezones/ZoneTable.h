// The zones the tray clock can show beside the local time, read from TimeZones.ini beside the
// program. Each section is one zone, named as the user sees it:
//   GMT        text shown in the list, e.g. "GMT+03:00"
//   GmtSummer  offset in hours while daylight-saving time is in force, "." or "," decimals
//   GmtWinter  offset in hours otherwise
//   Zone       optional tz database name (e.g. "Australia/Sydney"); when present the zone's
//              own current offset is used and the two values above are only a fallback
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

inline constexpr const char* kTimeZonesFileName = "TimeZones.ini";

// ProgramFolder() + "/TimeZones.ini".
QString TimeZonesFileName();

// A decimal number in the locale's format; the first "." or "," is taken as the decimal
// separator whichever of the two the text uses. Text that is not a number gives 0 and *ok false.
double TextToFloat(const QString& text, bool* ok = nullptr);

class TZoneTable
{
public:
    // The section names of the file in file order; a missing file gives none. Names are taken
    // while they fit a 16384-byte block (each name and its terminating zero).
    void Load(const QString& fileName);

    const QStringList& Names() const { return m_names; }
    // "(" + GMT + ") " + name, one per zone; "00:00" stands in for a missing GMT.
    QStringList EntryTexts() const;

    // Offset from GMT in hours of zone i at the given moment. With a usable Zone key it is
    // that zone's own offset; otherwise GmtSummer while this computer observes daylight-saving
    // time at that moment, else GmtWinter. Unknown entries and values that are not numbers
    // give 0.
    double Offset(int entry, const QDateTime& at) const;
    // The tz database name of zone i, empty when it has none that this system knows.
    QString ZoneId(int entry) const;

private:
    QString m_fileName;
    QStringList m_names;
};

} // namespace qv
