/*
 * Turns a beam number into sketch labels and, together with a count and a length or mass, into a
 * mass in kg or a piece length in mm, plus the section area in cm2. Labels are filled as soon as
 * the number resolves, before the count and length are checked, so an empty or bad count still
 * shows the sketch sizes.
 */
#include "rolled/sections/ibeam.h"

#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "rolled/sections/ibeam_table.h"

#include <cmath>

using namespace Qt::StringLiterals;

double ibeamArea(double h, double b, double s, double t, double R, double r)
{
    // 4 - pi to 14 decimals: the fillets add a quarter of (4 - pi) R^2 each
    // and the tip roundings take away the same of r^2.
    constexpr double kFilletFactor = 0.85840734641021;
    // Worked example, number 10: 2·55·7.2 + 4.5·(100 − 14.4) + 0.8584·(49 − 6.25) = 792 + 385.2 +
    // 36.70 = 1213.90 mm2, and times 0.995 this gives 1207.83 mm2.
    return 0.995 * (2 * b * t + s * (h - 2 * t) + kFilletFactor * (R * R - r * r));
}

IBeamOutcome computeIBeam(const IBeamInput& input)
{
    IBeamOutcome out;
    const std::optional<IBeamSize> size = ibeamSize(input.number);
    if (!size)
        return out;

    out.b = formatNumber(size->b);
    out.h = formatNumber(size->h);
    out.s = formatNumber(size->s);
    out.t = formatNumber(size->t);
    out.quarter = roundedResultText((size->b - size->s) / 4, 1).value_or(QString());
    out.R = u"R"_s + formatNumber(size->R);
    out.r = u"R"_s + formatNumber(size->r);

    const double area = ibeamArea(size->h, size->b, size->s, size->t, size->R, size->r);

    if (input.count.isEmpty() || input.lengthOrMass.isEmpty()) {
        out.failure = IBeamFailure::EmptyInput;
        return out;
    }
    out.failure = IBeamFailure::BadNumber;
    // A minus can only arrive by pasting: no pieces, no result.
    const std::optional<double> K = parseNonNegative(input.count);
    const std::optional<double> L = parseNonNegative(input.lengthOrMass);
    if (!K || !L)
        return out;

    // In mass mode, K pieces of L mm with the area in mm2 give a volume of K·L·area mm3, which is
    // scaled by density over 1e6. Otherwise L is the total mass, and the quotient is the length of
    // one piece.
    const double value
        = input.massFromLength ? *K * (*L * area) * kSteelDensity / 1e6 : *L * 1e6 / (*K * area * kSteelDensity);
    const std::optional<QString> result = roundedResultText(value, input.massFromLength ? 2 : 0);
    if (!result)
        return out;

    out.result = *result;
    // The area is rounded to whole mm2 before dividing by 100 to get cm2: 1207.83 becomes 1208,
    // then 12.08.
    out.area = formatNumber(roundTo(area, 0) / 100);
    out.failure = IBeamFailure::None;
    return out;
}
