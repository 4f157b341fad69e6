#include "geometry/solids/base_triangle.h"

#include "common/geometry_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<Refusal> refuseSides(double ab, double bc, double ac)
{
    if (bc >= ab + ac)
        return refusal(u"сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !"_s, 1);
    if (ac >= ab + bc)
        return refusal(u"сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !"_s, 2);
    if (ab >= bc + ac)
        return refusal(u"сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !"_s, 0);
    return std::nullopt;
}

BaseTriangle triangleFromSides(double ab, double bc, double ac, SolidContext& c)
{
    const double a = angleOpposite(ab, ac, bc, c);
    const double b = angleOpposite(ab, bc, ac, c);
    return BaseTriangle { ab, bc, ac, a, b, kPi - a - b };
}

BaseTriangle triangleFromTwoSides(double ab, double bc, double b, SolidContext& c)
{
    const double ac = c.root(ab * ab + bc * bc - 2 * bc * ab * std::cos(b));
    const double a = angleOpposite(ab, ac, bc, c);
    return BaseTriangle { ab, bc, ac, a, b, kPi - a - b };
}

BaseTriangle triangleFromSideAndAngles(double ab, double a, double b, SolidContext& c)
{
    const double angleC = kPi - a - b;
    const double sinC = std::sin(angleC);
    return BaseTriangle { ab, c.quotient(ab * std::sin(a), sinC), c.quotient(ab * std::sin(b), sinC), a, b, angleC };
}
