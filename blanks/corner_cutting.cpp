#include "blanks/corner_cutting.h"

#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

CornerCuttingOutcome computeCornerCutting(const CornerCuttingInput& input)
{
    const std::optional<double> side = parseNonNegative(input.side);
    if (!side)
        return {};
    // The cut faces touch the inscribed circle: the leg is a - a/√2.
    const double leg = *side * (1.0 - 1.0 / std::sqrt(2.0));
    // Whole millimetres from 10 mm up, tenths below.
    const std::optional<QString> text = roundedResultText(leg, leg >= 10.0 ? 0 : 1);
    if (!text)
        return {};
    return { *text + u"x45°"_s };
}
