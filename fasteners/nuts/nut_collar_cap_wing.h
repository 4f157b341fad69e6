#pragma once
// Hexagon nuts with a collar (group 2), cap nuts (group 3) and wing nuts
// (group 7) of the nuts window, one standard each.
#include "fasteners/nuts/nut_types.h"

// Collar nuts: the labels show the chamfer circle, the thread, the width
// across corners, the collar diameter and height, the height and the width
// across flats; the designation is the nut's catalogue number.
void computeCollarNut(const NutsInput& input, NutsOutcome& out);
// Cap nuts: the labels show the thread, the end thickness, the thread
// length, the height, the widths across corners and flats and the hexagon
// height (execution "1") or, on the same label moved, the end face radius
// (execution "2"); execution "1" adds the dome's diameter and radius.
void computeCapNut(const NutsInput& input, NutsOutcome& out);
// Wing nuts: the labels show the width, the boss diameters, the wing
// hole (execution "2" only), radius and thicknesses, the thread and the
// heights.
void computeWingNut(const NutsInput& input, NutsOutcome& out);
// Where each group's sketches place their labels.
NutLabelPlaces collarNutLabelPlaces();
NutLabelPlaces capNutLabelPlaces();
NutLabelPlaces wingNutLabelPlaces();
