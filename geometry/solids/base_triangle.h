#pragma once
// The base triangle ABC of the solids on an arbitrary triangle (the right
// prism, the pyramid with equal angles between base and faces): completed
// from three sides, from two sides and the angle between them, or from a
// side and the two angles on it. Angles are in radians.
#include "geometry/solids/solid_math.h"

#include <QString>
#include <optional>

struct BaseTriangle {
    double ab = 0;
    double bc = 0;
    double ac = 0;
    double a = 0;
    double b = 0;
    double c = 0;
};

// Three sides AB, BC, AC: the refusal of the first side that is not shorter
// than the sum of the other two (BC, then AC, then AB), with the side it
// speaks of, which the solver's run focuses by its own quantity
// (sideQuantity).
enum class TriangleSide { Ab, Bc, Ac };
struct SideRefusal {
    QString message;
    TriangleSide side;
};
std::optional<SideRefusal> refuseSides(double ab, double bc, double ac);

// A side of the base as the quantity of a solver that names the sides
// SideAb, SideBc and SideAc.
template <class Quantity>
constexpr Quantity sideQuantity(TriangleSide side)
{
    switch (side) {
    case TriangleSide::Ab:
        return Quantity::SideAb;
    case TriangleSide::Bc:
        return Quantity::SideBc;
    case TriangleSide::Ac:
        return Quantity::SideAc;
    }
    return Quantity::SideAb;
}

// The triangle from its three sides; a side of 0 fails the run.
BaseTriangle triangleFromSides(double ab, double bc, double ac, SolidContext& c);
// From AB, BC and the angle B between them.
BaseTriangle triangleFromTwoSides(double ab, double bc, double b, SolidContext& c);
// From AB and the angles A and B on it; angles that leave no angle C fail
// the run.
BaseTriangle triangleFromSideAndAngles(double ab, double a, double b, SolidContext& c);
