/*
 * Computes the mass of steel pipes from a length, or the length from a mass, and builds the welded
 * pipe designation. computeWeldedPipes picks the standard's mass factor and designation.
 * steelPipeOutcome then checks that both size items are set and hands all the texts to
 * steelPipeResult, which parses them and applies the formula.
 */
#include "rolled/pipes/welded_pipes.h"

#include "common/number_text.h"
#include "common/result_text.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> steelPipeResult(
    double diameter, double wall, double amount, double count, PipeMode mode, double massFactor)
{
    // A wall that leaves no bore is rejected, so D − S below is always positive.
    if (amount < 0 || count < 0 || wall <= 0 || diameter <= wall)
        return std::nullopt;

    // Each step hands its value on as the result box's 15-digit text did.
    if (mode == PipeMode::MassFromLength) {
        // A 21,3 x 2 pipe of 1000 mm, one piece: 2·0.02466·19.3·1000·1/1000 ≈ 0.9519 kg, shown as
        // 0.95. With the 10706 factor, 0.9519·1.01 ≈ 0.9614, shown as 0.96.
        double mass = wall * kSteelPipeMassPerMetre * (diameter - wall) * amount * count / 1000;
        // Plain standards skip the text round trip, since a factor of 1 would leave the value
        // unchanged.
        if (massFactor != 1.0) {
            const std::optional<double> shown = asShownNumber(mass);
            if (!shown)
                return std::nullopt;
            mass = *shown * massFactor;
        }
        return roundedResultText(mass, 2);
    }
    if (count == 0)
        return std::nullopt;
    // 1 kg of 21,3 x 2, one piece: 1000/0.02466/2/19.3 ≈ 1050.6, rounded to 1051 mm.
    double length = amount * 1000 / kSteelPipeMassPerMetre / wall / (diameter - wall) / count;
    if (massFactor != 1.0) {
        const std::optional<double> shown = asShownNumber(length);
        if (!shown)
            return std::nullopt;
        // The length divides by the factor where the mass multiplies, so both modes agree for
        // 10706.
        length = *shown / massFactor;
    }
    return roundedResultText(length, 0);
}

std::optional<QString> steelPipeResult(const QString& diameterItem, const QString& wallItem, const QString& amountText,
    const QString& countText, PipeMode mode, double massFactor)
{
    const auto diameter = parseTableNumber(diameterItem);
    const auto wall = parseTableNumber(wallItem);
    const auto amount = parseNumber(amountText);
    const auto count = parseNumber(countText);
    if (!diameter || !wall || !amount || !count)
        return std::nullopt;
    return steelPipeResult(*diameter, *wall, *amount, *count, mode, massFactor);
}

} // namespace

SteelPipeOutcome steelPipeOutcome(QString designation, const QString& diameterItem, const QString& wallItem,
    const QString& amountText, const QString& countText, PipeMode mode, double massFactor)
{
    SteelPipeOutcome out;
    // With no size the designation stays empty as well; with a size it stays even when the numbers
    // give no result.
    if (diameterItem.isEmpty() || wallItem.isEmpty()) {
        out.failure = SteelPipeFailure::NoSize;
        return out;
    }
    out.designation = std::move(designation);
    const auto result = steelPipeResult(diameterItem, wallItem, amountText, countText, mode, massFactor);
    if (!result) {
        out.failure = SteelPipeFailure::NoResult;
        return out;
    }
    out.result = *result;
    return out;
}

WeldedPipesOutcome computeWeldedPipes(const WeldedPipesInput& input)
{
    const double factor = input.standard == WeldedStandard::Gost10706 ? kGost10706MassFactor : 1.0;
    return steelPipeOutcome(weldedDesignation(input.standard, input.diameter, input.wall), input.diameter, input.wall,
        input.amount, input.count, input.mode, factor);
}

QString weldedDesignation(WeldedStandard standard, const QString& diameterItem, const QString& wallItem)
{
    QString diameter = diameterItem;
    QString wall = wallItem;
    // Only spiral-seam items are parsed again, since its walls carry leading blanks such as "  4".
    if (standard == WeldedStandard::Gost8696) {
        const auto d = parseTableNumber(diameterItem);
        const auto s = parseTableNumber(wallItem);
        if (!d || !s)
            return {};
        diameter = formatNumber(*d);
        wall = formatNumber(*s);
    }
    return u"Труба "_s + diameter + u" x "_s + wall + weldedStandardName(standard);
}
