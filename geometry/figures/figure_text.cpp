#include "geometry/figures/figure_text.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

constexpr double kLargestShown = 1e15;

} // namespace

std::optional<int> decimalsFromText(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > 12 || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<QString> rowText(double value, int decimals)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundTo(value, decimals);
    if (!std::isfinite(rounded) || std::fabs(rounded) >= kLargestShown)
        return std::nullopt;
    if (rounded == 0.0)
        return QStringLiteral("0");
    // Below 0,0001 the general text would take the exponent form.
    if (std::fabs(rounded) < 1e-4)
        return formatPlain(rounded, decimals);
    return formatNumber(rounded);
}

namespace {

// Whole degrees, minutes and seconds of a non-negative angle in degrees;
// the seconds are rounded and carried into the minutes and degrees.
QString degreesMinutesSeconds(double degrees)
{
    double wholeDegrees = std::trunc(degrees);
    double minutes = (degrees - wholeDegrees) * 60;
    double seconds = (minutes - std::trunc(minutes)) * 60;
    seconds = asShownNumber(seconds).value_or(seconds);
    double wholeSeconds = std::trunc(seconds + 0.5);
    if (wholeSeconds == 60) {
        minutes += 1;
        wholeSeconds = 0;
    }
    minutes = std::trunc(minutes);
    if (minutes == 60) {
        wholeDegrees += 1;
        minutes = 0;
    }
    const auto twoDigits = [](double v) { return QStringLiteral("%1").arg(static_cast<int>(v), 2, 10, QChar(u'0')); };
    return QString::number(static_cast<qint64>(wholeDegrees)) + u'°' + twoDigits(minutes) + u'\''
        + twoDigits(wholeSeconds) + QStringLiteral("''");
}

} // namespace

std::optional<QString> Ugol(double radians, AngleUnit unit, int decimals)
{
    if (!std::isfinite(radians))
        return std::nullopt;
    const double degrees = radians * 180 / kPi;
    switch (unit) {
    case AngleUnit::Degrees:
        return rowText(degrees, decimals);
    case AngleUnit::Radians:
        return rowText(radians, decimals);
    case AngleUnit::DegreesMinutesSeconds:
        if (std::fabs(degrees) >= kLargestShown)
            return std::nullopt;
        // A negative angle shows as its magnitude with a sign, never as
        // negative minutes and seconds.
        return degrees < 0 ? u'-' + degreesMinutesSeconds(-degrees) : degreesMinutesSeconds(degrees);
    case AngleUnit::None:
        break;
    }
    return std::nullopt;
}
