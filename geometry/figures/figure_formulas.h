#pragma once
// Small pieces of the plane-figure solvers' formulas.
#include "common/geometry_helpers.h"

// Squares are products.
inline double squared(double x)
{
    return x * x;
}

// A typed angle (degrees) in radians, the product with pi first.
inline double radians(double degrees)
{
    return degrees * kPi / 180;
}
