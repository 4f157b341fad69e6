/*
 * Comparisons for the geometry windows, and inverse trigonometry built from std::atan: each
 * inverse first pulls its argument into [-1, 1] through clampUnit, then chooses the quadrant by
 * the sign of x.
 */
#include "common/geometry_helpers.h"

#include <cmath>

double largerOf(double a, double b)
{
    return a > b ? a : b;
}

double smallerOf(double a, double b)
{
    return a > b ? b : a;
}

// Brings arguments that miss [-1, 1] only by rounding residue back inside.
static std::optional<double> clampUnit(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 1.0 + 1e-12)
        return std::nullopt;
    if (x > 1.0)
        return 1.0;
    if (x < -1.0)
        return -1.0;
    return x;
}

std::optional<double> inverseCosine(double x, double pi)
{
    const auto v = clampUnit(x);
    if (!v)
        return std::nullopt;
    x = *v;
    const double s = std::sqrt(1 - x * x);
    if (x == 0)
        return pi / 2;
    if (x > 0)
        return std::atan(s / x);
    // For x = -0.5, s is about 0.866 and atan(s / x) is -pi/3; adding the half turn gives 2pi/3.
    return std::atan(s / x) + pi;
}

std::optional<double> inverseSine(double x, double pi)
{
    const auto v = clampUnit(x);
    if (!v)
        return std::nullopt;
    x = *v;
    if (x == 1)
        return pi / 2;
    if (x == -1)
        return 3 * (pi / 2);
    const double s = std::sqrt(1 - x * x);
    if (x >= 0)
        return std::atan(x / s);
    // For x = -0.5, atan(x / s) is -pi/6; adding the full turn gives 11pi/6.
    return std::atan(x / s) + 2 * pi;
}
