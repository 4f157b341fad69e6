#pragma once
// The rectangular parallelepiped (solid 11) and the oblique parallelepiped
// (solid 18): base ABCD, top face EFGH with E above A, F above B, G above C
// and H above D.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions rectangularBoxCaptions(int variant, int choice);
void solveRectangularBox(SolidContext& context);
// The message of a run of the box that cannot go on.
Refusal rectangularBoxFailure();

SolidCaptions obliqueBoxCaptions(int variant, int choice);
void solveObliqueBox(SolidContext& context);
// The message of a run of the oblique box that cannot go on.
Refusal obliqueBoxFailure();
