#pragma once
// Corner cutting of a square blank: the 45° chamfer whose faces touch the
// circle inscribed in the square, from the side of the square.
#include <QString>

struct CornerCuttingInput {
    QString side; // the side of the square as typed, mm
};

struct CornerCuttingOutcome {
    // The chamfer text ("5,9x45°"); empty for an empty side, a text that is
    // no number or a negative side.
    QString chamfer;
};

CornerCuttingOutcome computeCornerCutting(const CornerCuttingInput& input);
