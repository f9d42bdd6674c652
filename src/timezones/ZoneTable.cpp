/*
 * Reads the zone file's section names once, then answers each query by opening the stored file
 * name again: EntryTexts, ZoneId and Offset read keys on demand rather than caching values. Load
 * must come first, because every entry is an index into m_names. Offset prefers a tz id that this
 * system knows and otherwise falls back to the summer or winter key, parsed by TextToFloat.
 */
#include "ZoneTable.h"

#include "common/Folders.h"
#include "common/IniFile.h"

#include <QLocale>
#include <QTimeZone>

namespace qv {
namespace {

// Byte budget for all zero-terminated section names together; Load stops at the first name that
// would overflow it.
constexpr int kSectionNameBlock = 16384;

} // namespace

QString TimeZonesFileName()
{
    return ProgramFolder() + u'/' + QLatin1String(kTimeZonesFileName);
}

double TextToFloat(const QString& text, bool* ok)
{
    const QLocale locale;
    QString number = text.trimmed();
    const QString separator = locale.decimalPoint();
    // Only the first foreign separator is swapped: with a "," locale, "5.5" becomes "5,5" and
    // gives 5.5. With a "." locale, "-3,5" becomes "-3.5". A locale using some other separator
    // leaves the text as it is.
    if (separator == QLatin1String(",")) {
        if (const qsizetype dot = number.indexOf(u'.'); dot >= 0) {
            number[dot] = u',';
        }
    } else if (separator == QLatin1String(".")) {
        if (const qsizetype comma = number.indexOf(u','); comma >= 0) {
            number[comma] = u'.';
        }
    }
    bool converted = false;
    const double value = locale.toDouble(number, &converted);
    if (ok) {
        *ok = converted;
    }
    return converted ? value : 0.0;
}

void TZoneTable::Load(const QString& fileName)
{
    m_fileName = fileName;
    m_names.clear();
    // The block ends with one more zero after the last name.
    int used = 1;
    for (const QString& name : IniFile(fileName).SectionNames()) {
        // Bytes in UTF-8, so a name with non-ASCII letters uses more of the block than its
        // character count.
        const int size = int(name.toUtf8().size()) + 1;
        if (used + size > kSectionNameBlock) {
            break;
        }
        used += size;
        m_names << name;
    }
}

QStringList TZoneTable::EntryTexts() const
{
    QStringList texts;
    if (m_names.isEmpty()) {
        return texts;
    }
    // Read once for all names instead of once per entry.
    const auto file = IniFile(m_fileName).Read();
    for (const QString& name : m_names) {
        texts << QStringLiteral("(%1) %2").arg(
            file->ReadString(name, QStringLiteral("GMT"), QStringLiteral("00:00")), name);
    }
    return texts;
}

QString TZoneTable::ZoneId(int entry) const
{
    if (entry < 0 || entry >= m_names.size()) {
        return {};
    }
    const QString id = IniFile(m_fileName).ReadString(m_names[entry], QStringLiteral("Zone"), {});
    // An id that this system's time zone database rejects counts as none, so Offset falls back to
    // the GmtSummer and GmtWinter keys.
    if (id.isEmpty() || !QTimeZone(id.toUtf8()).isValid()) {
        return {};
    }
    return id;
}

double TZoneTable::Offset(int entry, const QDateTime& at) const
{
    if (entry < 0 || entry >= m_names.size()) {
        return 0;
    }
    // The zone's own rules know when it changes to summer time, on either hemisphere.
    if (const QString id = ZoneId(entry); !id.isEmpty()) {
        // offsetFromUtc is in seconds, so 19800 s gives 5.5 hours.
        return QTimeZone(id.toUtf8()).offsetFromUtc(at) / 3600.0;
    }
    // The season comes from this computer's local clock at that moment, not from the listed zone,
    // so a zone with a different daylight season needs a Zone key to be right.
    const QString key = at.toLocalTime().isDaylightTime() ? QStringLiteral("GmtSummer")
                                                          : QStringLiteral("GmtWinter");
    // A missing key reads as "0", and text that is not a number also gives 0.
    return TextToFloat(IniFile(m_fileName).ReadString(m_names[entry], key, QStringLiteral("0")));
}

} // namespace qv
