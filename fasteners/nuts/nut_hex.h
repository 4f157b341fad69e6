#pragma once
// Hexagon nuts, group 0 of the nuts window: dimension labels, designation
// and mass of the chosen standard, execution, pitch and size.
#include "fasteners/nuts/nut_types.h"

// The group's procedure. Labels 0 to 5 show the countersink, bearing-face
// and corner diameters, the height, the thread and the width across flats;
// execution 3 of "5915-70" adds the washer face (labels 7 and 8), execution
// 2 of the high nuts the bearing face (label 6), execution 3 of "15526-70"
// its bearing face (label 8) with the height as a maximum (label 0). A size
// without a held row shows only what the size alone gives: labels 1, 3 and
// 5 and the designation.
void computeHexNut(const NutsInput& input, NutsOutcome& out);
