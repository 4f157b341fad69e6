/*
 * Converts between doubles and number text in the program's locale. Writing goes through
 * std::to_chars, which ignores the C library's locale, and then swaps the point for the wanted
 * separator. Reading rebuilds the text in C form with a point and hands it to std::from_chars.
 * formatWithoutExponent works from formatNumber's text.
 */
#include "common/number_text.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

QLocale programLocale(const QLocale& system)
{
    // Numbers are typed and read with a comma or a point; a locale whose
    // decimal sign is another one (the Arabic U+066B) gets the Russian
    // format as an unconfigured system does.
    const QString point = system.decimalPoint();
    if (system.language() == QLocale::C || (point != u","_s && point != u"."_s))
        return QLocale(QLocale::Russian, QLocale::Russia);
    return system;
}

void useProgramLocale()
{
    QLocale::setDefault(programLocale(QLocale::system()));
}

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // An empty decimal point falls back to the comma; otherwise only its first character counts.
    return point.isEmpty() ? QChar(u',') : point.at(0);
}

bool isUsableNumber(double x)
{
    return std::isfinite(x);
}

// The double's digits with a point, whatever the C library's locale: the
// program runs under the user's locale (a Russian desktop writes "1,5" from
// printf), and the texts below are cut at the point.
static std::string writtenC(double x, std::chars_format format, int precision)
{
    // A fixed text of a finite double is at most 309 digits before the point.
    char buf[512];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, format, precision);
    // A failed conversion yields empty text rather than a partial one.
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

static QString trimFraction(std::string s)
{
    // Zeros are cut only after a point, so "1.500" becomes "1.5" and "2.000" becomes "2", while
    // "100" keeps its zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return QString::fromStdString(s);
}

// Fixed decimals of the double (its exact binary value
// decides a half), trailing zeros of the fraction dropped.
static QString fixedDecimals(double x, int decimals, QChar separator)
{
    if (!std::isfinite(x))
        return QString();
    QString text = trimFraction(writtenC(x, std::chars_format::fixed, decimals));
    // A small negative value rounds to "-0.00", which trims to "-0" and is shown as plain 0.
    if (text == u"-0"_s)
        text = u"0"_s;
    text.replace(u'.', separator);
    return text;
}

QString formatPlain(double x, int decimals)
{
    if (!std::isfinite(x))
        return QString();
    return fixedDecimals(roundTo(x, decimals), decimals, decimalSeparator());
}

QString formatNumber(double x, QChar separator)
{
    if (!std::isfinite(x))
        return QString();
    if (x == 0.0)
        return u"0"_s;

    // Fourteen digits after the point give 15 significant digits; the exponent after 'e' decides
    // which form is written.
    const std::string sci = writtenC(x, std::chars_format::scientific, 14);
    const auto ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));

    QString text;
    if (exponent >= 15 || exponent < -4) {
        QString mantissa = trimFraction(sci.substr(0, ePos));
        const int absExp = std::abs(exponent);
        // The exponent gets a sign and at least two digits: 1e-5 comes out of to_chars as
        // "1.00000000000000e-05" and ends as "1E-05".
        text = mantissa + u"E"_s + (exponent < 0 ? u'-' : u'+')
            + u"%1"_s.arg(absExp, 2, 10, QChar(u'0'));
        text.replace(u'.', separator);
    } else {
        // Keeps 15 significant digits in fixed form: 1234.5 has exponent 3, so it gets 11
        // decimals, which trim back to "1234.5".
        text = fixedDecimals(x, 14 - exponent, separator);
    }
    return text;
}

QString formatNumber(double x)
{
    return formatNumber(x, decimalSeparator());
}

QString formatWithoutExponent(double x, QChar separator)
{
    const QString general = formatNumber(x, u'.');
    const qsizetype e = general.indexOf(u'E');
    if (e < 0)
        return QString(general).replace(u'.', separator);
    QString mantissa = general.left(e);
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    // The mantissa has one digit before its point: the point of the written
    // out number stands after 1 + exponent digits.
    const QString digits = mantissa.remove(u'.');
    // For 1.2E-05 the digits are "12" and point is -4, so four zeros follow "0," before the
    // digits, giving "0,000012".
    const int point = 1 + general.mid(e + 1).toInt();
    QString text;
    if (point <= 0)
        text = u"0"_s + separator + QString(-point, u'0') + digits;
    else if (point >= digits.size())
        text = digits + QString(point - digits.size(), u'0');
    else
        text = digits.left(point) + separator + digits.mid(point);
    return negative ? u'-' + text : text;
}

QString formatWithoutExponent(double x)
{
    return formatWithoutExponent(x, decimalSeparator());
}

static std::optional<double> convertC(const std::string& s)
{
    double value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // std::from_chars takes no leading plus sign, so it is skipped here.
    if (first != last && *first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Trailing characters, out-of-range values and infinities all give no value.
    if (ec != std::errc() || ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> parseNumber(const QString& text, QChar separator)
{
    const QString t = text.trimmed();
    std::string c;
    c.reserve(t.size());
    int i = 0;
    const int n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        c.push_back(char(t[i++].unicode()));
    // Digits of the whole and fractional parts count together, so ",5" and "5," read as numbers
    // while a lone separator does not.
    int digits = 0;
    while (i < n && t[i] >= u'0' && t[i] <= u'9') {
        c.push_back(char(t[i++].unicode()));
        ++digits;
    }
    // Only the given separator is taken; under a comma locale "1.5" stops at the point and fails
    // below.
    if (i < n && t[i] == separator) {
        ++i;
        c.push_back('.');
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            c.push_back(char(t[i++].unicode()));
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        c.push_back('e');
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            c.push_back(char(t[i++].unicode()));
        int expDigits = 0;
        while (i < n && t[i] >= u'0' && t[i] <= u'9') {
            c.push_back(char(t[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as inner blanks or a second separator, makes the text no number.
    if (i != n)
        return std::nullopt;
    if (!c.empty() && c.back() == '.')
        c.pop_back();
    return convertC(c);
}

std::optional<double> parseNumber(const QString& text)
{
    return parseNumber(text, decimalSeparator());
}

std::optional<double> parseNonNegative(const QString& text)
{
    const auto value = parseNumber(text);
    // "-0" reads as negative zero, which is not below 0 and so passes.
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

std::optional<int> parseDecimals(const QString& text, int most)
{
    const std::optional<double> value = parseNumber(text);
    // Under a comma locale "2,0" passes as 2, while "2,5" fails because it is not whole.
    if (!value || *value < 0 || *value > most || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> parseTableNumber(const QString& text)
{
    QString t = text.trimmed();
    // Every comma becomes a point, so "1,5" and "1.5" read alike, and "1,2.3" fails because it has
    // two separators.
    t.replace(u',', u'.');
    return parseNumber(t, u'.');
}

QString numberTextInLocale(const QString& text)
{
    if (!parseTableNumber(text))
        return text;
    const QChar separator = decimalSeparator();
    // Both separators are replaced; only a text that read as a number, and so holds at most one
    // separator, gets this far.
    return QString(text).replace(u',', separator).replace(u'.', separator);
}
