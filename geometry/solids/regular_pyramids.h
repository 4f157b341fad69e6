#pragma once
// The regular pyramids (solids 0 to 3: triangular, quadrangular, hexagonal
// and N-gonal): two of side, height, lateral edge, edge angle and face angle
// given, the other three and the rest of the pyramid computed.
#include "geometry/solids/solids_catalogue.h"

// The number of base sides of the series triangular, quadrangular,
// hexagonal and N-gonal whose first solid is `triangular`; the last takes N
// from its list.
int regularSides(const SolverInput& in, Solid triangular);

SolidCaptions regularPyramidCaptions(int variant, int choice);
void solveRegularPyramid(SolidContext& context);
// The message of a run of a regular pyramid that cannot go on.
Refusal regularPyramidFailure();
