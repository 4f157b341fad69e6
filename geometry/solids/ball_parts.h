#pragma once
// Parts of a ball: the segment (7, and 107 for "Вариант Б"), the layer (19,
// and 119 for "Вариант Б") and the sector (20).
#include "geometry/solids/solids_catalogue.h"

SolidCaptions ballSegmentCaptions(int variant, int choice);
SolverResult solveBallSegment(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions ballLayerCaptions(int variant, int choice);
SolverResult solveBallLayer(const SolverInput& in, CheckedArithmetic& m);

SolidCaptions ballSectorCaptions(int variant, int choice);
SolverResult solveBallSector(const SolverInput& in, CheckedArithmetic& m);
