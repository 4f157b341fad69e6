#include "common/result_text.h"

#include "common/number_text.h"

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
    std::optional<double> shown = asShownNumber(value);
    if (!shown || !(std::fabs(*shown) < 1e15))
        return std::nullopt;
    RoundSignificant(*shown);
    // At most eight decimals; fixed notation keeps the exponent form away.
    QString text = QString::number(*shown, 'f', 8);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    if (text == u"-0")
        text = u"0"_qs;
    return text.replace(u'.', decimalSeparator());
}
