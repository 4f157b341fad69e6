#pragma once
// Number text: how every window shows and reads numbers.
// Display and typed input follow the locale's decimal separator; numbers in
// the program's own tables are read with either separator. It stands on the
// rounding of common/rounding.h; result boxes are written through
// common/result_text.h on top of it.
#include "common/rounding.h"

#include <QChar>
#include <QString>
#include <optional>

class QLocale;

// The locale whose number format the program uses: the system's, except
// that an unconfigured system (the C or POSIX locale, as on a fresh machine)
// and a locale whose decimal sign is neither the comma nor the point (ar_EG,
// fa_IR: U+066B) get the Russian format of the program's interface.
QLocale programLocale(const QLocale& system);
// Makes programLocale(system locale) the default of every QLocale().
void useProgramLocale();

// The locale's decimal separator (QLocale() default: the program's locale
// once useProgramLocale ran, or one the tests set).
QChar decimalSeparator();

// General text of a number: at most 15 significant digits, trailing zeros of
// the fraction dropped, no group separators, the exponent form
// ("1,23456789012346E+15", "1E-05") when the decimal exponent is 15 or more
// or below -4. A value that is not finite has no text: callers must treat it
// as a failure (see isUsableNumber).
QString formatNumber(double x);
QString formatNumber(double x, QChar separator);

// The general text written out without the exponent form: the same 15
// significant digits with the zeros that stand for the exponent, so 1E+23 is
// "100000000000000000000000", 2^60 is "1152921504606850000" and 1,2E-05 is
// "0,000012". A value that is not finite has no text.
QString formatWithoutExponent(double x);
QString formatWithoutExponent(double x, QChar separator);

// Plain decimal text with at most the given number of decimals (the value
// rounded to them by roundTo, trailing zeros of the fraction dropped), never
// the exponent form: 0.00000694 with 8 decimals is "0,00000694". A value
// that is not finite has no text.
QString formatPlain(double x, int decimals);

// Reads number text: optional blanks, an optional sign, digits with the given
// separator (a trailing separator is allowed: "5," is 5), an optional
// exponent ("E+15"). Empty text, a lone sign, a second separator, group
// separators, letters and values beyond the range of a double are no number.
std::optional<double> parseNumber(const QString& text);
std::optional<double> parseNumber(const QString& text, QChar separator);

// A typed length, mass or count: number text that is not negative (a minus
// sign can only arrive by pasting).
std::optional<double> parseNonNegative(const QString& text);

// The text of a decimals list, which the user may edit: a whole number from
// 0 to `most`, none for any other text.
std::optional<int> parseDecimals(const QString& text, int most);

// Reads a number written in one of the program's own tables: either "," or
// "." as separator, blanks around it ignored.
std::optional<double> parseTableNumber(const QString& text);

// A number text written with either separator, as the settings file keeps
// what was typed under another locale, written with the locale's separator
// and its digits as they stand ("7,85" under a point locale is "7.85"); a text
// that reads as no number stays as it is.
QString numberTextInLocale(const QString& text);

// A value that may be shown: finite (not NaN, not infinite).
bool isUsableNumber(double x);
