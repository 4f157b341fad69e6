#pragma once
// How the plane figures show their results: a plain row rounded to the
// chosen decimals, an angle row in degrees, radians or degrees, minutes and
// seconds.
#include <QString>
#include <optional>

// The unit of the angle rows, as the angle list offers it; None when the
// list's text names none of its entries.
enum class AngleUnit { Degrees, Radians, DegreesMinutesSeconds, None };

// The decimals of the results from the text of the decimals list: 0 to 12,
// none for any other text.
std::optional<int> decimalsFromText(const QString& text);

// A plain row: the value rounded to `decimals` (half away from zero), as
// number text. None when the value is not finite or its rounded value reaches
// 1e15, which no row shows.
std::optional<QString> rowText(double value, int decimals);

// An angle row of an angle in radians: degrees or radians rounded as a plain
// row, or whole degrees, minutes and seconds such as 45°30'30''. None when
// the unit is None or the angle cannot be shown.
std::optional<QString> Ugol(double radians, AngleUnit unit, int decimals);
