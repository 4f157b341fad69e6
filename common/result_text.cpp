/*
 * Writes result values as plain decimal text, or no text when the value has no shown form or
 * reaches kLargestShown.
 */
#include "common/result_text.h"

#include "common/number_text.h"

#include <cmath>

namespace {

// A value already as shown (15 significant digits) in plain decimals; none
// from 1e15 up.
std::optional<QString> plainText(std::optional<double> shown)
{
    // The limit is checked on the magnitude, so -1e15 fails just as 1e15 does.
    if (!shown || std::fabs(*shown) >= kLargestShown)
        return std::nullopt;
    return formatWithoutExponent(*shown);
}

} // namespace

std::optional<QString> plainNumberText(double value)
{
    return plainText(asShownNumber(value));
}

std::optional<QString> roundedResultText(double value, int decimals)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    // The rounded value passes through asShownNumber again, so the text is built from its shown
    // form and not from roundTo's raw double.
    return plainText(asShownNumber(roundTo(*shown, decimals)));
}

std::optional<QString> roundedResultText(double value, const RoundingBands& bands)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return plainText(asShownNumber(roundByBands(*shown, bands)));
}

std::optional<QString> significantText(double value)
{
    return roundedResultText(value, kSignificantRounding);
}
