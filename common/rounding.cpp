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
