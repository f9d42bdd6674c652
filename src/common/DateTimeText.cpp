#include "DateTimeText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace qv {
namespace {

// Removes the unquoted time-zone field ("t", "tt", ...) that some locales put into their long
// time format; a stored time must not carry a zone name.
QString WithoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (!quoted && c == u't') {
            continue;
        }
        out += c;
    }
    // Spanish writes the zone in brackets ("H:mm:ss (t)"): the brackets go with it.
    out.remove(QStringLiteral("()"));
    return out.simplified();
}

// The time of day of a value as a plain wall-clock time. It never goes through a local
// QDateTime, which has no valid value for a time skipped when the clocks go forward.
QTime TimeOfDay(TDateTime value)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    return QTime(hour, minute, second, msec);
}

// A two-digit year ("yy" alone, not part of a longer run of y) becomes four digits. Scanned
// by hand: a regular expression would bring its whole engine into memory for this.
QString WithFourDigitYear(const QString& format)
{
    QString result;
    result.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 0;
        while (i + run < format.size() && format[i + run] == u'y') {
            ++run;
        }
        if (run == 0) {
            result += format[i++];
            continue;
        }
        result += run == 2 ? QStringLiteral("yyyy") : format.mid(i, run);
        i += run;
    }
    return result;
}

} // namespace

QString ShortDateFormat()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The clock's date line asks every second; the answer changes only with the locale. (Not
    // thread_local: that would keep the clock library from being unloaded.)
    static QMutex mutex;
    static QString lastFormat;
    static QString lastAnswer;
    const QMutexLocker lock(&mutex);
    if (lastAnswer.isEmpty() || format != lastFormat) {
        lastFormat = format;
        lastAnswer = WithFourDigitYear(format);
    }
    return lastAnswer;
}

QString LongTimeFormat()
{
    return WithoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
}

QString DateToText(TDateTime value)
{
    return QLocale().toString(ToQDate(value), ShortDateFormat());
}

QString TimeToText(TDateTime value)
{
    return QLocale().toString(TimeOfDay(value), LongTimeFormat());
}

QString DurationCaption(int minutes)
{
    if (minutes < 60 || minutes % 60 != 0) {
        return QCoreApplication::translate("Duration", "%n min", nullptr, minutes);
    }
    const int hours = minutes / 60;
    // English reads "1 hour" but "2 hours" without a translation loaded; a language with other
    // plural rules fills in every form of the second text.
    return hours == 1 ? QCoreApplication::translate("Duration", "1 hour")
                      : QCoreApplication::translate("Duration", "%n hours", nullptr, hours);
}

QString DateTimeToText(TDateTime value)
{
    const QTime time = TimeOfDay(value);
    QString text = QLocale().toString(ToQDate(value), ShortDateFormat());
    if (time.msecsSinceStartOfDay() != 0) {
        text += u' ' + QLocale().toString(time, LongTimeFormat());
    }
    return text;
}

bool TextToDateTime(const QString& text, TDateTime& result)
{
    const QString trimmed = text.trimmed();
    const QLocale locale;
    // Read as UTC: the text is a wall-clock time, and in local time a time skipped when the
    // clocks go forward would not be read at all.
    const QDateTime dt =
        locale.toDateTime(trimmed + QStringLiteral(" UTC"),
                          ShortDateFormat() + u' ' + LongTimeFormat() + QStringLiteral(" t"));
    if (dt.isValid()) {
        const QTime time = dt.time();
        result = EncodeDateTime(dt.date().year(), dt.date().month(), dt.date().day(), time.hour(),
                                time.minute(), time.second(), time.msec());
        return true;
    }
    const QDate date = locale.toDate(trimmed, ShortDateFormat());
    if (date.isValid()) {
        result = FromQDate(date);
        return true;
    }
    return false;
}

bool TryStrToFloatAny(const QString& text, double& result)
{
    QString trimmed = text.trimmed();
    // Files written in an Arabic locale by earlier versions carry U+066B as the separator.
    trimmed.replace(QChar(0x066B), u'.');
    std::string s = trimmed.toStdString();
    if (const auto comma = s.find(','); comma != std::string::npos) {
        s[comma] = '.';
    }
    if (s.empty()) {
        return false;
    }
    const char* begin = s.data();
    if (*begin == '+') {
        ++begin;
        if (*begin == '-') {
            return false; // one sign only
        }
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return false;
    }
    result = value;
    return true;
}

double StrToFloatAny(const QString& text)
{
    double value = 0;
    if (!TryStrToFloatAny(text, value)) {
        throw std::invalid_argument(
            QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    }
    return value;
}

QString FloatToIniText(double value)
{
    if (value == 0 || !std::isfinite(value)) {
        return QStringLiteral("0");
    }
    // Fifteen significant digits, rounded once; the exponent decides the layout.
    char sci[64];
    auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
    std::string mantissaAndExp(sci, res.ptr);
    const auto ePos = mantissaAndExp.find('e');
    const int exponent = std::stoi(mantissaAndExp.substr(ePos + 1));

    auto trimZeros = [](std::string digits) {
        if (digits.find('.') != std::string::npos) {
            while (!digits.empty() && digits.back() == '0') {
                digits.pop_back();
            }
            if (!digits.empty() && digits.back() == '.') {
                digits.pop_back();
            }
        }
        return digits;
    };

    std::string text;
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        text = trimZeros(mantissaAndExp.substr(0, ePos)) + 'E' + std::to_string(exponent);
    } else {
        char fixed[64];
        const int decimals = 14 - exponent;
        res = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed,
                            decimals > 0 ? decimals : 0);
        text = trimZeros(std::string(fixed, res.ptr));
    }
    QString out = QString::fromStdString(text);
    // The file keeps the locale's separator where it is a comma; one of another script (the
    // Arabic U+066B) would make the number unreadable to every reader of the file.
    if (QLocale().decimalPoint() == QLatin1String(",")) {
        out.replace(u'.', u',');
    }
    return out;
}

} // namespace qv
