#include "common/rounding.h"

#include "common/number_text.h"

#include <cmath>

namespace {

// The integer part of |x|·10^d + 0.5, divided by 10^d, with the sign of x.
// `asShown` first takes the scaled value to its 15 significant digits, which
// puts back the decimal half that the binary value of x just misses.
double roundScaled(double x, int decimals, bool asShown)
{
    const double scale = std::pow(10.0, decimals);
    double scaled = std::fabs(x) * scale;
    if (!std::isfinite(scaled) || scaled >= 9.0e15)
        return x;
    if (asShown)
        scaled = asShownNumber(scaled).value_or(scaled);
    return std::copysign(std::floor(scaled + 0.5) / scale, x);
}

} // namespace

double roundTo(double x, int decimals)
{
    return roundScaled(x, decimals, false);
}

double roundShownTo(double x, int decimals)
{
    return roundScaled(x, decimals, true);
}

double RoundSignificant(double& x)
{
    static constexpr double limits[] = {0.0001, 0.001, 0.01, 0.1, 1, 10, 100, 1000};
    int decimals = 0;
    for (int band = 0; band < 8; ++band) {
        if (x < limits[band]) {
            decimals = 8 - band;
            break;
        }
    }
    x = roundTo(x, decimals);
    return x;
}
