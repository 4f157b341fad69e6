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

std::optional<BaseTriangle> triangleFromSides(double ab, double bc, double ac)
{
    const std::optional<double> a = angleOpposite(ab, ac, bc);
    const std::optional<double> b = angleOpposite(ab, bc, ac);
    if (!a || !b)
        return std::nullopt;
    return BaseTriangle { ab, bc, ac, *a, *b, kPi - *a - *b };
}

std::optional<BaseTriangle> triangleFromTwoSides(double ab, double bc, double b, SolidContext& c)
{
    const double ac = c.root(ab * ab + bc * bc - 2 * bc * ab * std::cos(b));
    const std::optional<double> a = angleOpposite(ab, ac, bc);
    if (!a)
        return std::nullopt;
    return BaseTriangle { ab, bc, ac, *a, b, kPi - *a - b };
}

std::optional<BaseTriangle> triangleFromSideAndAngles(double ab, double a, double b)
{
    const double c = kPi - a - b;
    const double sinC = std::sin(c);
    if (sinC == 0)
        return std::nullopt;
    return BaseTriangle { ab, ab * std::sin(a) / sinC, ab * std::sin(b) / sinC, a, b, c };
}
