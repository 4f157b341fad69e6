/*
 * Completes a base triangle from three sides, two sides with the angle between them, or a side
 * with its two adjacent angles. It uses the law of cosines or the law of sines, taking roots and
 * quotients through the SolidContext. refuseSides is the check that three given sides must pass;
 * it computes nothing itself.
 */
#include "geometry/solids/base_triangle.h"

#include "common/geometry_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<SideRefusal> refuseSides(double ab, double bc, double ac)
{
    // A side equal to the sum of the other two is refused as well: sides 1, 1 and 2 fail on AC.
    if (bc >= ab + ac)
        return SideRefusal { u"сторона ''BC'' не может быть более суммы сторон ''AB''  и ''AC'' !"_s,
            TriangleSide::Bc };
    if (ac >= ab + bc)
        return SideRefusal { u"сторона ''AC'' не может быть более суммы сторон ''AB''  и ''BC'' !"_s,
            TriangleSide::Ac };
    if (ab >= bc + ac)
        return SideRefusal { u"сторона ''AB'' не может быть более суммы сторон ''BC''  и ''AC'' !"_s,
            TriangleSide::Ab };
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
    // This is the law of cosines: AB = 3, BC = 4 and a right angle at B give AC = 5.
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
