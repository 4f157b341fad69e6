#pragma once
// The base triangle ABC of the solids on an arbitrary triangle (the right
// prism, the pyramid with equal angles between base and faces): completed
// from three sides, from two sides and the angle between them, or from a
// side and the two angles on it. Angles are in radians.
#include "geometry/solids/solid_math.h"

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
// than the sum of the other two (BC, then AC, then AB), with the input it
// stands in.
std::optional<Refusal> refuseSides(double ab, double bc, double ac);

// The triangle from its three sides; a side of 0 fails the run.
BaseTriangle triangleFromSides(double ab, double bc, double ac, SolidContext& c);
// From AB, BC and the angle B between them.
BaseTriangle triangleFromTwoSides(double ab, double bc, double b, SolidContext& c);
// From AB and the angles A and B on it; angles that leave no angle C fail
// the run.
BaseTriangle triangleFromSideAndAngles(double ab, double a, double b, SolidContext& c);
