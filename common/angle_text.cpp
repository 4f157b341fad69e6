#include "common/angle_text.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Whole degrees, minutes and seconds of a non-negative angle in degrees;
// the seconds are rounded and carried into the minutes and degrees.
QString degreesMinutesSeconds(double degrees)
{
    double wholeDegrees = std::trunc(degrees);
    double minutes = (degrees - wholeDegrees) * 60;
    // The seconds are rounded as their 15-digit text shows them, so that
    // 44.28 seconds of 0.0123 degrees do not become 44.27999... and round
    // the wrong way.
    double wholeSeconds = roundTo((minutes - std::trunc(minutes)) * 60, 0);
    if (wholeSeconds == 60) {
        minutes += 1;
        wholeSeconds = 0;
    }
    minutes = std::trunc(minutes);
    if (minutes == 60) {
        wholeDegrees += 1;
        minutes = 0;
    }
    const auto twoDigits = [](double v) { return u"%1"_s.arg(static_cast<int>(v), 2, 10, QChar(u'0')); };
    return QString::number(static_cast<qint64>(wholeDegrees)) + u'°' + twoDigits(minutes) + u'\''
        + twoDigits(wholeSeconds) + u"''"_s;
}

} // namespace

std::optional<QString> angleRowText(double radians, AngleUnit unit, int decimals)
{
    if (!std::isfinite(radians))
        return std::nullopt;
    const double degrees = radians * 180 / kPi;
    switch (unit) {
    case AngleUnit::Degrees:
        return roundedResultText(degrees, decimals);
    case AngleUnit::Radians:
        return roundedResultText(radians, decimals);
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
