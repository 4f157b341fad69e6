/*
 * Shared helpers for every rivet kind. They look up material groups by their exact code text and
 * cut a length series to a row's range. They interpolate the mass of 1000 steel pieces and scale
 * it by count and density. They also read counts and list numbers and round the mass text.
 */
#include "fasteners/rivets/rivets.h"

#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// Each pair is an upper bound and the decimals kept below it: 0.05 kg falls under 1 and keeps 3.
// The 0 passed beside these bands in rivetMassText gives whole kg from 100 up.
constexpr RoundingBand kMassBands[] = { { 0.001, 5 }, { 0.01, 4 }, { 1, 3 }, { 10, 2 }, { 100, 1 } };

} // namespace

QStringList rivetGroupCodes(std::span<const RivetGroup> groups)
{
    QStringList codes;
    for (const RivetGroup& group : groups)
        codes << QString::fromUtf16(group.code);
    return codes;
}

const RivetGroup* findRivetGroup(std::span<const RivetGroup> groups, const QString& code)
{
    for (const RivetGroup& group : groups) {
        if (code == QStringView(group.code))
            return &group;
    }
    return nullptr;
}

QStringList rivetLengths(std::span<const double> series, double lmin, double lmax)
{
    QStringList lengths;
    for (double length : series) {
        if (lmin <= length && length <= lmax)
            lengths << formatNumber(length, u',');
    }
    return lengths;
}

double rivetMass1000(const RivetMassRow& row, double length)
{
    // Example with row {2, 6, 0.015, 0.039} at length 4: the slope is 0.024 / 4 = 0.006, and the
    // mass is 0.015 + 0.006 × 2 = 0.027 kg.
    const double slope = (row.m2 - row.m1) / (row.lmax - row.lmin);
    return row.m1 + slope * (length - row.lmin);
}

double rivetMassOfCount(double mass1000, double count, double density)
{
    // The table masses are for steel, so the mass is divided by the steel density and multiplied
    // by the group's. Example: 0.027 kg, 1000 pieces and density 2.65 give 0.027 × 2.65 / 7.85 ≈
    // 0.0091 kg.
    return mass1000 * count / 1000 / kSteelDensity * density;
}

std::optional<double> rivetCount(const QString& text)
{
    // Any sign, space or separator rejects the text. An empty text passes the loop, and its result
    // is left to parseNonNegative.
    for (QChar c : text) {
        if (!c.isDigit())
            return std::nullopt;
    }
    return parseNonNegative(text);
}

std::optional<QString> rivetMassText(double kg)
{
    // Negative and non-finite values are turned away here, before any rounding band is looked at.
    if (!isUsableNumber(kg) || kg < 0)
        return std::nullopt;
    return roundedResultText(kg, { kMassBands, 0 });
}

std::optional<double> rivetListNumber(const QString& text)
{
    // A blank or all-space text gives none without being parsed.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return parseTableNumber(text);
}
