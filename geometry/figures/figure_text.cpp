#include "geometry/figures/figure_text.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

std::optional<int> decimalsFromText(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > 12 || *value != std::floor(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}
