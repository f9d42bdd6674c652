// Date-time and number text: what the user sees, what the settings file stores, and the decimal
// text of the alarm file. All of it follows the default QLocale, which tests can pin.
#pragma once

#include "DateTime.h"

#include <QString>

namespace qv {

// The locale's short date format, always with a four-digit year so text reads back to the
// same year.
QString ShortDateFormat();
// The locale's long time format without a time-zone part.
QString LongTimeFormat();

// Short date, a blank, long time; the time is left out at exactly midnight.
QString DateTimeToText(TDateTime value);
// A span of whole minutes as menus show it, in the user's language: "5 min", "1 hour",
// "2 hours"; a span of hours and minutes in minutes ("90 min").
QString DurationCaption(int minutes);
QString DateToText(TDateTime value);
QString TimeToText(TDateTime value);
// Reads text written by DateTimeToText (or a bare date). False when it is not such text.
bool TextToDateTime(const QString& text, TDateTime& result);

// A decimal number written with either "," or "." as the decimal separator, whatever the
// locale. Leading and trailing blanks are allowed; anything else that is not a finite number
// gives false.
bool TryStrToFloatAny(const QString& text, double& result);
// As above; text that is not a number throws std::invalid_argument naming it.
double StrToFloatAny(const QString& text);

// A double in general format with at most 15 significant digits, no digit grouping and the
// locale's decimal separator where that is a comma (a point otherwise); magnitudes below 0.00001 in exponent form ("1.5E-6").
QString FloatToIniText(double value);

} // namespace qv
