/*
 * Triangle helpers: an angle from three sides by the law of cosines, and an area by Heron's
 * formula, both through the context's operations.
 */
#include "geometry/solids/solid_math.h"

double angleOpposite(double near1, double near2, double far, SolidContext& c)
{
    return c.arcCos(c.quotient(c.quotient((near1 * near1 + near2 * near2 - far * far) / 2, near2), near1));
}

double heronArea(double x, double y, double z, SolidContext& c)
{
    const double p = x / 2 + y / 2 + z / 2;
    return c.root(p * (p - x) * (p - y) * (p - z));
}
