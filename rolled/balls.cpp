/*
 * Computes grinding-ball results from number texts. ballMass gives the mass of one steel ball from
 * its diameter, and computeBalls turns a count or a mass into result texts, rounding them through
 * roundBallResult and naming the ball through ballDesignation. Every failure returns an outcome
 * with empty texts and status Failed, except an empty diameter, which gives NoDiameter.
 */
#include "rolled/balls.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// A result box holds at most 15 significant digits; what is rounded next is
// the value the box gives back.
double asShown(double x) { return asShownNumber(x).value_or(x); }

} // namespace

double ballMass(double diameter)
{
    // d³/8 is the cube of the radius, so this is the sphere's volume in mm³, scaled by 1e-3; the
    // product with kSteelDensity is then scaled by 1e-3 again. For d = 10 the volume term is about
    // 0.5236.
    const double volume = 4.0 / 3.0 * kPi * std::pow(diameter, 3) / 8 * 1e-3;
    return 1e-3 * (kSteelDensity * volume);
}

// Each bound is inclusive and is checked against the value as shown: 100 keeps two decimals, while
// 100.04 gets one.
double roundBallResult(double value)
{
    const double v = asShown(value);
    if (v <= 0.01)
        return roundTo(v, 4);
    if (v <= 1)
        return roundTo(v, 3);
    if (v <= 100)
        return roundTo(v, 2);
    if (v <= 10000)
        return roundTo(v, 1);
    return roundTo(v, 0);
}

std::optional<QString> ballDesignation(int sizeRow, const QString& group)
{
    const auto sizes = ballSizes();
    if (sizeRow < 0 || sizeRow >= int(sizes.size()))
        return std::nullopt;
    const auto size = parseTableNumber(QString::fromUtf16(sizes[sizeRow].item));
    const auto groupValue = parseNumber(group);
    if (!size || !groupValue)
        return std::nullopt;
    QString text = QStringLiteral("Шар ") + formatNumber(*size);
    // Group 1 is left out of the name; any other group is appended as typed, so size 40 with group
    // 3 gives Шар 40-3.
    if (*groupValue != 1)
        text += QStringLiteral("-") + group;
    return text + QStringLiteral("  ГОСТ 7524-89");
}

BallsOutcome computeBalls(const BallsInput& in)
{
    BallsOutcome out;
    if (in.diameter.isEmpty()) {
        out.status = BallsStatus::NoDiameter;
        return out;
    }
    const auto amount = parseNumber(in.amount);
    const auto diameter = parseNumber(in.diameter);
    // Negative diameters or amounts can only be pasted; they make no balls.
    if (!amount || !diameter || *amount < 0 || *diameter < 0)
        return out;
    const double one = ballMass(*diameter);
    double count = *amount;
    if (in.countFromMass) {
        if (one == 0)
            return out;
        // Rounded half up to a whole ball: 1 kg of 0.4 kg balls is 2.5, which gives 3 balls and an
        // exact mass of 1.2.
        count = std::floor(*amount / one + 0.5);
    }
    const double mass = count * one;
    if (!isUsableNumber(count) || !isUsableNumber(mass))
        return out;
    const auto designation = ballDesignation(in.sizeRow, in.group);
    if (!designation)
        return out;

    out.status = BallsStatus::Done;
    if (in.countFromMass) {
        out.result = formatNumber(roundBallResult(count));
        out.exactMass = formatNumber(roundTo(asShown(mass), 2));
    } else {
        out.result = formatNumber(roundBallResult(mass));
    }
    out.designation = *designation;
    // Values beyond plain decimals come only from absurd inputs.
    if (out.result.contains(u'E') || out.exactMass.contains(u'E'))
        return BallsOutcome {};
    return out;
}
