#pragma once
// Bolt length calculator: the window reads its lists (standard, thread,
// material group, washers, nut), the chosen joint and the thickness A, and
// writes back every caption of the outcome. Joint 1 screws the bolt into a
// part (s = h + W1); joint 2 passes it through and takes a nut
// (s = W2 + W1 + H + 3P). The rest is chooseLength (fasteners/length/fastener_length.h).
#include "fasteners/length/bolt_length_table.h"
#include "fasteners/length/fastener_length.h"
#include "fasteners/length/length_types.h"

#include <QString>

BoltLengthOutcome computeBoltLength(const BoltLengthInput& input);
