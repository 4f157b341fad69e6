#pragma once
// Results of the section windows that are written unrounded into their box,
// read back and rounded: the rounding acts on the 15-digit value that the
// text gives back.
#include <QString>
#include <optional>

// The value's Number text read back and rounded to the given decimals, as
// Number text; none when the value cannot be shown as a plain decimal
// (not finite, or too large to write without an exponent).
std::optional<QString> roundedThroughText(double value, int decimals);
