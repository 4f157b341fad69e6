#pragma once
// Small arithmetic the figure groups share: a square, an angle typed in
// degrees as radians (with the program's pi), and the bit of a sketch letter
// in a variant's set of computed letters.
#include "common/geometry_helpers.h"

namespace figure_math {

inline double squared(double x)
{
    return x * x;
}

inline double radians(double degrees)
{
    return degrees * kPi / 180;
}

constexpr unsigned letter(int j)
{
    return 1u << j;
}

} // namespace figure_math
