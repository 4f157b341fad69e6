#pragma once
// The right prisms on a triangle ABC (solid 34), on a parallelogram ABCD
// (solid 35) and on a trapezoid ABCD with the parallel sides AD and BC
// (solid 36); the upper base is DEF or EFGH, O the point where the base
// diagonals cross.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions trianglePrismCaptions(int variant, int choice);
void solveTrianglePrism(SolidContext& context);

SolidCaptions parallelogramPrismCaptions(int variant, int choice);
void solveParallelogramPrism(SolidContext& context);

SolidCaptions trapezoidPrismCaptions(int variant, int choice);
void solveTrapezoidPrism(SolidContext& context);
// The message of a run of the prism on a trapezoid that cannot go on.
Refusal trapezoidPrismFailure();
