#include "common/rounding.h"

#include <cmath>

double roundTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(x) * scale;
    if (!std::isfinite(scaled) || scaled >= 9.0e15)
        return x;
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
