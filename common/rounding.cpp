#include "common/rounding.h"

#include "common/number_text.h"

#include <cmath>

// The integer part of |x|·10^d + 0.5, divided by 10^d, with the sign of x.
// The scaled value is first taken to its 15 significant digits, which puts
// back the decimal half that the binary value of x just misses.
double roundTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    double scaled = std::fabs(x) * scale;
    if (!std::isfinite(scaled) || scaled >= 9.0e15)
        return x;
    scaled = asShownNumber(scaled).value_or(scaled);
    return std::copysign(std::floor(scaled + 0.5) / scale, x);
}

double roundByBands(double x, const RoundingBands& bands)
{
    const double magnitude = std::fabs(x);
    int decimals = bands.beyond;
    for (const RoundingBand& band : bands.bands) {
        if (magnitude < band.limit) {
            decimals = band.decimals;
            break;
        }
    }
    return roundTo(x, decimals);
}

double RoundSignificant(double& x)
{
    x = roundByBands(x, kSignificantRounding);
    return x;
}
