#include "common/result_text.h"

#include "common/number_text.h"

#include <algorithm>
#include <cmath>

std::optional<QString> plainNumberText(double value)
{
    if (!isUsableNumber(value))
        return std::nullopt;
    QString text = formatNumber(value);
    if (text.contains(u'E'))
        return std::nullopt;
    return text;
}

std::optional<QString> roundedThroughText(double value, int decimals)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return plainNumberText(roundTo(*shown, decimals));
}

std::optional<QString> roundedThroughText(double value, const RoundingBands& bands)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown)
        return std::nullopt;
    return plainNumberText(roundByBands(*shown, bands));
}

std::optional<QString> significantText(double value)
{
    if (!isUsableNumber(value))
        return std::nullopt;
    // Eight decimals are the finest band of RoundSignificant.
    constexpr int kFinestDecimals = 8;
    double rounded = value;
    RoundSignificant(rounded);
    if (std::fabs(rounded) >= kLargestShown)
        return std::nullopt;
    return formatPlain(rounded, kFinestDecimals);
}

std::optional<QString> bandedPlainText(double value, const RoundingBands& bands)
{
    const std::optional<double> shown = asShownNumber(value);
    if (!shown || std::fabs(*shown) >= kLargestShown)
        return std::nullopt;
    int finest = bands.beyond;
    for (const RoundingBand& band : bands.bands)
        finest = std::max(finest, band.decimals);
    return formatPlain(roundByBands(*shown, bands), finest);
}
