#pragma once
// Small pieces of arithmetic that the solvers of the solids share.
#include "geometry/solids/solids.h"

// The angle between the sides `near1` and `near2`, opposite the side `far`,
// by the law of cosines; a side of 0 next to it fails the run.
double angleOpposite(double near1, double near2, double far, SolidContext& c);

// The area of a triangle from its sides (Heron), the half perimeter added
// half by half; sides that make no triangle fail the run.
double heronArea(double x, double y, double z, SolidContext& c);
