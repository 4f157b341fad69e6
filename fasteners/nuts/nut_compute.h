#pragma once
// Nuts window computation. The window passes the texts its lists, count and
// material box hold and writes back every result control from the outcome.
// The group's procedure takes the row of the chosen standard and size
// (group 0: fasteners/nuts/nut_hex_table.h), cuts it into the nut's dimensions
// and the mass of 1000 steel nuts, takes the fine-pitch correction off that
// mass (fasteners/nuts/nut_correction.h), captions the dimension labels, writes
// the designation, and scales the mass to the count and the material's
// density. A run starts from the row every time: nothing carries over from
// the run before, so a failed run leaves empty what it did not compute.
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_types.h"

// The window's computation: the label places of the group, then the
// group's procedure.
NutsOutcome computeNuts(const NutsInput& input);
// Places of the dimension labels over the group's sketch, left and top in
// twips inside the sketch box, as each group's table of label names gives
// them; none where a label no name of the group shows keeps its place.
NutLabelPlaces nutLabelPlaces(NutGroup group);
