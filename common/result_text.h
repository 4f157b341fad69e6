#pragma once
// The text of a result box. A box holds a number as its Number text of at
// most 15 significant digits, and a computation that goes on from a shown
// value goes on from what that text gives back. A result shows in plain
// decimals or not at all: a value that is not finite, or whose text would
// take the exponent form (from 1e15 up, or below 0.0001), has no text, and
// the window treats it as a failed run.
#include "common/rounding.h"

#include <QString>
#include <optional>

// The smallest magnitude no result box shows: from here up a number's text
// takes the exponent form.
inline constexpr double kLargestShown = 1e15;

// Number text of a value as it stands (already rounded where it should be);
// none when it cannot be shown plainly.
std::optional<QString> plainNumberText(double value);

// The value as its 15-digit text gives it back, rounded to `decimals`, as
// plainNumberText.
std::optional<QString> roundedThroughText(double value, int decimals);
// The same, the decimals chosen by the magnitude of the value given back.
std::optional<QString> roundedThroughText(double value, const RoundingBands& bands);

// The value rounded by RoundSignificant, in plain decimals also below 0.0001
// (8 decimals there: 0,00000694); none when it is not finite or its rounded
// value reaches 1e15.
std::optional<QString> significantText(double value);

// The value as its 15-digit text gives it back, rounded by the band of its
// magnitude and written in plain decimals however small (0,000004); none
// when it is not finite or reaches 1e15.
std::optional<QString> bandedPlainText(double value, const RoundingBands& bands);
