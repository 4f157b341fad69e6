#pragma once
// Round nuts of the nuts window: with holes in the face (group 4), slotted
// (group 5) and with a slot in the face (group 6), one standard each.
#include "fasteners/nuts/nut_types.h"

// Round nuts with holes in the face, fine thread only: the labels show
// the height, the thread, the hole circle, the hole diameter and depth and
// the outer diameter.
void computeRoundNutWithFaceHoles(const NutsInput& input, NutsOutcome& out);
// Slotted round nuts, fine thread only, execution "1" or the lower "2":
// the labels show the slot depth, the end face, the outer
// diameter, the thread, the chamfer of the bore, the height, the slot width
// and the number of slots. A size whose row we do not hold shows what the
// size alone gives (all but the end face and the outer diameter), the
// designation and the notice, and no mass.
void computeSlottedRoundNut(const NutsInput& input, NutsOutcome& out);
// Round nuts with a slot in the face, coarse or fine thread: the labels
// show the height, the outer diameter, the slot depth and width, the chamfer,
// the countersink and the thread.
void computeRoundNutWithFaceSlot(const NutsInput& input, NutsOutcome& out);
// Where each group's sketch places its labels.
NutLabelPlaces roundHolesNutLabelPlaces();
NutLabelPlaces roundSlottedNutLabelPlaces();
NutLabelPlaces faceSlotNutLabelPlaces();
