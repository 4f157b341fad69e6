#pragma once
// Slotted and castle nuts, group 1 of the nuts window: six standards, the
// slotted nut (execution "1") and, in four of them, the castle nut
// (execution "2").
#include "fasteners/nuts/nut_types.h"

// The group's procedure. Its labels show the bearing-face diameter (the
// crown's with the castle nut), the countersink, the height, the thread, the
// width across corners and across flats, the slot width, the height to the
// slot bottom and the number of slots.
void computeSlottedNut(const NutsInput& input, NutsOutcome& out);
// Where the group's sketches place their labels.
NutLabelPlaces slottedNutLabelPlaces();
