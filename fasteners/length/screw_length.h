#pragma once
// Screw length calculator: the window reads the chosen screw, its lists
// (thread, material group, washer) and the thickness A, and writes back
// every caption of the outcome. The screw goes into a threaded part as the
// bolt of joint 1: s = h + W, W the washer under the head (0 for screws
// without one). The rest is chooseLength (fasteners/length/fastener_length.h).
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/screw_length_table.h"
#include "fasteners/length/length_types.h"

#include <QString>

ScrewLengthOutcome computeScrewLength(const ScrewLengthInput& input);
