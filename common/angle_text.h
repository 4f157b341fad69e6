#pragma once
// Text of a computed angle in the unit the user chose for results (the
// geometry windows' angle rows), and the text of a rounded result row.
#include <QString>
#include <optional>

enum class AngleUnit { Degrees, Radians, DegreesMinutesSeconds };

// Ugol: the angle (radians) as text. Degrees and radians are rounded to
// `decimals`; degrees, minutes and seconds ignore them ("30°30'00''", the
// degrees never padded). No unit chosen, or an angle that cannot be shown
// plainly, gives an empty text.
QString Ugol(double radians, std::optional<AngleUnit> unit, int decimals);

// A result rounded to `decimals` in plain decimals (0,000012 with 12
// decimals); none when the value is not finite or would need an exponent.
std::optional<QString> roundedResultText(double value, int decimals);
