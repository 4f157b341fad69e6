#include "rolled/section_result.h"

#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

std::optional<QString> roundedThroughText(double value, int decimals)
{
    // From 1e15 up a number's text takes the exponent form, which a result
    // box never shows.
    if (!isUsableNumber(value) || std::fabs(value) >= 1e15)
        return std::nullopt;
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return formatNumber(roundTo(*shown, decimals));
}
