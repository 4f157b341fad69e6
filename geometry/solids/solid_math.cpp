#include "geometry/solids/solid_math.h"

#include "common/geometry_helpers.h"

#include <cmath>

std::optional<double> angleOpposite(double near1, double near2, double far)
{
    if (near1 == 0 || near2 == 0)
        return std::nullopt;
    return inverseCosine((near1 * near1 + near2 * near2 - far * far) / 2 / near2 / near1);
}

double heronArea(double a, double b, double c)
{
    const double p = a / 2 + b / 2 + c / 2;
    return std::sqrt(p * (p - a) * (p - b) * (p - c));
}
