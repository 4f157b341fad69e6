#include "common/angle_text.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// Values from here up take the exponent form in number text.
constexpr double kPlainLimit = 1e15;

QString twoDigits(double whole)
{
    const QString digits = QString::number(static_cast<long long>(whole));
    return whole < 10 ? u'0' + digits : digits;
}

QString degreesMinutesSeconds(double radians)
{
    const double degrees = radians * 180 / kPi;
    if (!std::isfinite(degrees) || std::fabs(degrees) >= kPlainLimit)
        return QString();
    double wholeDegrees = std::trunc(degrees);
    double minutes = 60 * (degrees - wholeDegrees);
    // The seconds go on from their 15-digit text, so that 44.28 seconds of
    // 0.0123 degrees do not become 44.27999... and round the wrong way.
    const double seconds = asShownNumber(60 * (minutes - std::trunc(minutes))).value_or(0.0);
    double wholeSeconds = std::trunc(seconds + 0.5);
    if (wholeSeconds == 60) {
        minutes += 1;
        wholeSeconds = 0;
    }
    double wholeMinutes = std::trunc(minutes);
    if (wholeMinutes == 60) {
        wholeDegrees += 1;
        wholeMinutes = 0;
    }
    return QString::number(static_cast<long long>(wholeDegrees)) + u'°' + twoDigits(wholeMinutes) + u'\''
        + twoDigits(wholeSeconds) + QStringLiteral("''");
}

} // namespace

std::optional<QString> roundedResultText(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundTo(value, decimals);
    if (std::fabs(rounded) >= kPlainLimit)
        return std::nullopt;
    return formatPlain(rounded, decimals);
}

QString Ugol(double radians, std::optional<AngleUnit> unit, int decimals)
{
    if (!unit)
        return QString();
    switch (*unit) {
    case AngleUnit::Degrees:
        return roundedResultText(radians * 180 / kPi, decimals).value_or(QString());
    case AngleUnit::Radians:
        return roundedResultText(radians, decimals).value_or(QString());
    case AngleUnit::DegreesMinutesSeconds:
        return degreesMinutesSeconds(radians);
    }
    return QString();
}
