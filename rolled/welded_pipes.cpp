/*
 * Computes the mass of steel pipes from a length, or the length from a mass, with 0.02466·S·(D−S)
 * kg per metre. Typed texts are parsed first. Each intermediate value passes through
 * asShownNumber, and the result is rounded and formatted. The welded wrappers add the ГОСТ
 * 10706-76 factor and build the designation from the item texts.
 */
#include "rolled/welded_pipes.h"

#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// Beyond this the general number text switches to the exponent form.
constexpr double kLargestPlain = 1e15;

} // namespace

std::optional<QString> steelPipeResult(
    double diameter, double wall, double amount, double count, PipeMode mode, double massFactor)
{
    // Since wall > 0 and diameter > wall, S·(D−S) is positive, so the length mode never divides by
    // zero through it.
    if (amount < 0 || count < 0 || wall <= 0 || diameter <= wall)
        return std::nullopt;

    // Each step hands its value on as the result box's 15-digit text did.
    std::optional<double> value;
    int decimals = 0;
    if (mode == PipeMode::MassFromLength) {
        // D 57, S 3, length 1000 mm, count 1: 3·0.02466·54·1000·1/1000 = 3.99492, which rounds to
        // 4.00 kg.
        value = asShownNumber(wall * kSteelPipeMassPerMetre * (diameter - wall) * amount * count / 1000);
        // The extra pass through asShownNumber happens only for a factor other than 1.
        if (value && massFactor != 1.0)
            value = asShownNumber(*value * massFactor);
        decimals = 2;
    } else {
        // A zero count would otherwise divide by zero.
        if (count == 0)
            return std::nullopt;
        // This is the inverse of the mass step: 3.99492 kg with D 57 and S 3 gives 1000 mm. A
        // heavier standard divides by its factor, so it gives a shorter length.
        value = asShownNumber(amount * 1000 / kSteelPipeMassPerMetre / wall / (diameter - wall) / count);
        if (value && massFactor != 1.0)
            value = asShownNumber(*value / massFactor);
        decimals = 0;
    }
    // asShownNumber can yield no value; this also covers a failed factor step.
    if (!value)
        return std::nullopt;
    const double rounded = roundTo(*value, decimals);
    // With kLargestPlain at 1e15, results at or beyond it would be shown in exponent form, so they
    // give no value.
    if (!isUsableNumber(rounded) || std::fabs(rounded) >= kLargestPlain)
        return std::nullopt;
    return formatNumber(rounded);
}

std::optional<QString> steelPipeResult(const QString& diameterItem, const QString& wallItem, const QString& amountText,
    const QString& countText, PipeMode mode, double massFactor)
{
    const auto diameter = parseTableNumber(diameterItem);
    const auto wall = parseTableNumber(wallItem);
    const auto amount = parseNumber(amountText);
    const auto count = parseNumber(countText);
    // Any text that fails to parse gives no value, before any arithmetic is done.
    if (!diameter || !wall || !amount || !count)
        return std::nullopt;
    return steelPipeResult(*diameter, *wall, *amount, *count, mode, massFactor);
}

std::optional<QString> weldedPipeResult(WeldedStandard standard, const QString& diameterItem, const QString& wallItem,
    const QString& amountText, const QString& countText, PipeMode mode)
{
    // Only ГОСТ 10706-76 gets the 1.01 factor; the other standards use the plain formula.
    const double factor = standard == WeldedStandard::Gost10706 ? kGost10706MassFactor : 1.0;
    return steelPipeResult(diameterItem, wallItem, amountText, countText, mode, factor);
}

QString weldedDesignation(WeldedStandard standard, const QString& diameterItem, const QString& wallItem)
{
    QString diameter = diameterItem;
    QString wall = wallItem;
    if (standard == WeldedStandard::Gost8696) {
        const auto d = parseTableNumber(diameterItem);
        const auto s = parseTableNumber(wallItem);
        // An unparsable item gives an empty designation, not a partial one.
        if (!d || !s)
            return {};
        diameter = formatNumber(*d);
        wall = formatNumber(*s);
    }
    return QStringLiteral("Труба ") + diameter + QStringLiteral(" x ") + wall + weldedStandardName(standard);
}
