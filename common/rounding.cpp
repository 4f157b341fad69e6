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

namespace {

constexpr RoundingBand kSignificantBands[] = {
    {0.0001, 8}, {0.001, 7}, {0.01, 6}, {0.1, 5}, {1, 4}, {10, 3}, {100, 2}, {1000, 1},
};

} // namespace

double RoundSignificant(double& x)
{
    x = roundByBands(x, {kSignificantBands, 0});
    return x;
}
