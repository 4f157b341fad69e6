/*
 * Defines the guard's operations. Each one checks its argument and computes with the standard
 * library where the argument is valid. Otherwise it calls fail(), which sets the run's failed flag
 * and gives NaN. The flag stays set, so later operations do not clear a failure.
 */
#include "geometry/frame/checked_arithmetic.h"

#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

double CheckedArithmetic::fail()
{
    m_failed = true;
    return std::numeric_limits<double>::quiet_NaN();
}

double CheckedArithmetic::root(double x)
{
    return x >= 0 ? std::sqrt(x) : fail();
}

double CheckedArithmetic::leg(double hypotenuse, double leg)
{
    const double square = hypotenuse * hypotenuse - leg * leg;
    // With hypotenuse and leg both 0 the square is 0, so this gives 0 without dividing by zero.
    if (square >= 0)
        return std::sqrt(square);
    // A negative square means the leg passes the hypotenuse. inverseCosine's tolerance at ±1
    // decides whether the ratio is rounding residue (giving leg 0) or a real fault.
    return inverseCosine(leg / hypotenuse) ? 0 : fail();
}

double CheckedArithmetic::quotient(double a, double b)
{
    // isfinite also rejects a NaN or infinite divisor, which floating point would otherwise turn
    // into NaN or 0.
    return b != 0 && std::isfinite(b) ? a / b : fail();
}

double CheckedArithmetic::arcCos(double x)
{
    const auto angle = inverseCosine(x);
    return angle ? *angle : fail();
}

double CheckedArithmetic::arcSin(double x)
{
    const auto angle = inverseSine(x);
    return angle ? *angle : fail();
}

bool CheckedArithmetic::finite(std::initializer_list<double> values)
{
    if (std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); }))
        return true;
    // fail()'s NaN is dropped here; only the failed flag matters to the caller.
    fail();
    return false;
}
