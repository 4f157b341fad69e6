/*
 * Delegates to parseDecimals, with 12 as the largest number of decimals allowed.
 */
#include "geometry/figures/figure_text.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

std::optional<int> decimalsFromText(const QString& text)
{
    return parseDecimals(text, 12);
}
