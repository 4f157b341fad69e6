#pragma once
// Fine-pitch correction of the nuts' masses: the tables give the mass of
// 1000 steel nuts with the coarse thread; a fine thread leaves a larger hole,
// and the correction is the steel taken away per millimetre of threaded
// length. The group computations subtract it times their length from the
// mass of 1000 before they scale it to the count and the material.
#include "fasteners/nuts/nut_types.h"

// kg per 1000 nuts per mm of threaded length for the diameter d and the fine
// pitch P (compared by value); 0 with the coarse pitch, for a size without
// a fine pitch and for a pair without an entry.
double finePitchMassCorrection(double d, std::optional<double> P, NutPitch pitch);
