#pragma once
// Text of a computed angle row of the geometry windows, in the unit the user
// chose (a plain row is written by roundedResultText of result_text.h).
#include <QString>
#include <optional>

// The unit of the angle rows, as the angle lists offer it; None when the
// list's text names none of its entries.
enum class AngleUnit { Degrees, Radians, DegreesMinutesSeconds, None };

// An angle row of an angle in radians: degrees or radians rounded as a
// plain row, or whole degrees, minutes and seconds such as 45°30'30'' (the
// degrees never padded, a negative angle with a leading minus). None when the
// unit is None or the angle cannot be shown.
std::optional<QString> angleRowText(double radians, AngleUnit unit, int decimals);
