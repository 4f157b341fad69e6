#pragma once
// Text of a computed result row of the geometry windows: a plain row rounded
// to the chosen decimals, and an angle row in the unit the user chose.
#include <QString>
#include <optional>

// The unit of the angle rows, as the angle lists offer it; None when the
// list's text names none of its entries.
enum class AngleUnit { Degrees, Radians, DegreesMinutesSeconds, None };

// A plain row: the value rounded to `decimals` (half away from zero), as
// number text, never in the exponent form (0,000012 with 12 decimals). None
// when the value is not finite or its rounded value reaches 1e15, which no
// row shows.
std::optional<QString> roundedResultText(double value, int decimals);

// Ugol: an angle row of an angle in radians: degrees or radians rounded as a
// plain row, or whole degrees, minutes and seconds such as 45°30'30'' (the
// degrees never padded, a negative angle with a leading minus). None when the
// unit is None or the angle cannot be shown.
std::optional<QString> Ugol(double radians, AngleUnit unit, int decimals);
