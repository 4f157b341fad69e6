#pragma once
// Fixed-width table rows: a standard's row held as text and cut into fields
// at fixed 1-based character columns, the values written with decimal commas.
#include <QString>
#include <optional>

// Characters first..last (1-based, inclusive) of the row, as they stand
// (blanks included); shorter when the row ends earlier, empty when it ends
// before the first column or the range is reversed.
QString cutColumns(const QString& row, int first, int last);

// The number in columns first..last, its blanks ignored and read with either
// decimal separator ("7,2 " is 7.2, "55 " is 55); no value when the columns
// hold no number or lie outside the row.
std::optional<double> readColumns(const QString& row, int first, int last);
