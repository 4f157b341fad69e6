#pragma once
// The cone, the truncated cone and the cylinder: two or three of their
// lengths, areas, volume or angle given, the others computed.
#include "geometry/solids/solids_catalogue.h"

SolidCaptions coneCaptions(int variant, int choice);
SolverResult solveCone(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions truncatedConeCaptions(int variant, int choice);
SolverResult solveTruncatedCone(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions cylinderCaptions(int variant, int choice);
SolverResult solveCylinder(const SolverInput& in, CheckedArithmetic& m);
