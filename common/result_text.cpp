#include "common/result_text.h"

#include "common/number_text.h"

#include <cmath>

std::optional<QString> plainNumberText(double value)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown || std::fabs(*shown) >= kLargestShown)
        return std::nullopt;
    return formatWithoutExponent(*shown);
}

std::optional<QString> roundedResultText(double value, int decimals)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return plainNumberText(roundTo(*shown, decimals));
}

std::optional<QString> roundedResultText(double value, const RoundingBands& bands)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return plainNumberText(roundByBands(*shown, bands));
}

std::optional<QString> significantText(double value)
{
    return roundedResultText(value, kSignificantRounding);
}
