#pragma once
// The decimals the plane figures round their rows to; the rows themselves
// are written by common/angle_text.
#include "common/angle_text.h"

#include <QString>
#include <optional>

// The decimals of the results from the text of the decimals list: 0 to 12,
// none for any other text.
std::optional<int> decimalsFromText(const QString& text);
