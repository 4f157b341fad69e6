#pragma once
// Hexagon nuts, group 0 of the nuts window: dimension labels, designation
// and mass of the chosen standard, execution, pitch and size.
#include "fasteners/nuts/nut_types.h"

// The group's procedure (its labels named in fasteners/nuts/nut_hex.cpp).
// The labels show the countersink, bearing-face and corner diameters, the
// height, the thread and the width across flats; execution 3 of "5915-70"
// adds the washer face and its height, execution 2 of the high nuts the
// bearing face, execution 3 of "15526-70" its bearing face with the height
// as a maximum in place of the bearing face's minimum. A size without a
// held row shows only what the size alone gives: the countersink, the
// thread, the width across flats and the designation.
void computeHexNut(const NutsInput& input, NutsOutcome& out);
// Where the group's sketches place their labels.
NutLabelPlaces hexNutLabelPlaces();
