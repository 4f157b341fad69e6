#pragma once
// The torus, the fillet (a ball cut beyond its centre and a cylinder on the
// cut) and the conical sprocket (a truncated pyramid on a star of N teeth).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions torusCaptions(int variant, int choice);
SolverResult solveTorus(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions filletCaptions(int variant, int choice);
SolverResult solveFillet(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions sprocketCaptions(int variant, int choice);
SolverResult solveSprocket(const SolverInput& in, CheckedArithmetic& m);
