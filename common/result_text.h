#pragma once
// The text of a result box. A box holds a number as its Number text of at
// most 15 significant digits, and a computation that goes on from a shown
// value goes on from what that text gives back. A result always shows in
// plain decimals, however small (0,00009, never 9E-05); only a value that is
// not finite or reaches 1e15 has no text, and the window treats it as a
// failed run. These are the writers of result boxes, on top of the rounding
// (common/rounding.h) and the number text (common/number_text.h) below them.
#include "common/rounding.h"

#include <QString>
#include <optional>

// The smallest magnitude no result box shows: from here up a number's text
// takes the exponent form.
inline constexpr double kLargestShown = 1e15;

// A value as it stands (already rounded where it should be): its 15
// significant digits in plain decimals (0,000012); none when it is not
// finite or its text reaches 1e15.
std::optional<QString> plainNumberText(double value);

// The writer of every rounded result: the value as its 15-digit text gives
// it back, rounded to `decimals` (half away from zero), in plain decimals
// (0,00009 at 5 decimals); none as plainNumberText.
std::optional<QString> roundedResultText(double value, int decimals);
// The same, the decimals chosen by the magnitude of the value given back.
std::optional<QString> roundedResultText(double value, const RoundingBands& bands);

// The value rounded by magnitude (kSignificantRounding: 8 decimals below
// 0.0001, one less per decade, whole from 1000 up: 0,00000694).
std::optional<QString> significantText(double value);
