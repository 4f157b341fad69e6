/*
 * Turns a chosen size row into the window's texts. The row's sizes are looked up and parsed, then
 * made into a section area, and with the count and the length (or mass) into the result. The
 * failure field moves from NoRow to InputError once the row is found, and to None only when both
 * result texts are built.
 */
#include "rolled/sections/bent_channel.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "rolled/sections/bent_channel_table.h"

#include <cmath>

using namespace Qt::StringLiterals;

double bentChannelArea(double h, double b, double b1, double S, double R)
{
    // Example: h = b = b1 = 40, S = 2, R = 3 gives (1 + 3)π ≈ 12.57 of bends plus 120 − 20 = 100
    // straight, times 2 ≈ 225.1 mm².
    return S * ((S * 0.5 + R) * kPi + ((h + (b + b1)) - (S + R) * 4));
}

BentChannelOutcome computeBentChannel(const BentChannelInput& input)
{
    BentChannelOutcome out;
    const std::optional<BentChannelSizes> sizes = bentChannelSizes(input.equalFlange, input.row);
    if (!sizes)
        return out;

    out.h = sizes->h;
    out.b = sizes->b;
    out.b1 = sizes->b1;
    out.S = sizes->S;
    const std::optional<double> R = parseTableNumber(sizes->R);
    if (R)
        out.R1 = u"Rmax "_s + formatNumber(*R);

    // The sizes come back from the boxes as they stand; the rows carry
    // decimal commas whatever the locale.
    const std::optional<double> h = parseTableNumber(out.h);
    const std::optional<double> b = parseTableNumber(out.b);
    // The b1 box is empty for equal flanges, so the parsed b is used as b1.
    const std::optional<double> b1 = input.equalFlange ? b : parseTableNumber(out.b1);
    const std::optional<double> S = parseTableNumber(out.S);
    out.failure = BentChannelFailure::InputError;
    if (!h || !b || !b1 || !S || !R)
        return out;
    const double A = bentChannelArea(*h, *b, *b1, *S, *R);

    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(input.count);
    const std::optional<double> L = parseNonNegative(input.lengthOrMass);
    if (!K || !L)
        return out;
    // Mass is mm² × mm × g/cm³ / 1e6 = kg. Example with A ≈ 225.1, K = 1 and density 7.85: L =
    // 1000 gives 1.77 kg, and L = 1 kg gives 566 mm.
    const double result = input.massFromLength ? roundTo(*K * (*L * (A * kSteelDensity)) / 1e6, 2)
                                               : roundTo((1e6 * *L) / ((*K * kSteelDensity) * A), 0);
    const std::optional<QString> resultText = plainNumberText(result);
    const std::optional<QString> areaText = roundedResultText(A, 0);
    if (!resultText || !areaText)
        return out;

    out.result = *resultText;
    out.area = *areaText;
    out.failure = BentChannelFailure::None;
    return out;
}
