/*
 * Computes grinding-ball results from texts. ballMass gives one ball's mass from its diameter, and
 * ballDesignation builds the name from a table size row and the group text. computeBalls reads the
 * diameter and amount, multiplies or divides by one ball's mass, and fills the result, the exact
 * mass and the designation together, or leaves them empty with a failure.
 */
#include "rolled/stock/balls.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>

using namespace Qt::StringLiterals;

double ballMass(double diameter)
{
    // d³/8 is the cube of the radius, so this is the sphere's volume 4/3·π·r³, scaled by 1e-3.
    const double volume = 4.0 / 3.0 * kPi * std::pow(diameter, 3) / 8 * 1e-3;
    return 1e-3 * (kSteelDensity * volume);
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
    QString text = u"Шар "_s + formatNumber(*size);
    // Group 1 is left out of the name: row 4 with group "3" gives "Шар 40-3  ГОСТ 7524-89", and
    // with group "1" it gives just "Шар 40  ГОСТ 7524-89".
    if (*groupValue != 1)
        text += u"-"_s + group;
    return text + u"  ГОСТ 7524-89"_s;
}

BallsOutcome computeBalls(const BallsInput& in)
{
    BallsOutcome out;
    // An empty diameter still gives the designation, which needs only the size row and the group.
    if (in.diameter.isEmpty()) {
        out.designation = ballDesignation(in.sizeRow, in.group).value_or(QString());
        out.failure = BallsFailure::NoDiameter;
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
        // Counting divides the mass by one ball and rounds to whole balls; a zero diameter would
        // divide by zero, so it stops above.
        count = roundTo(*amount / one, 0);
    }
    const auto designation = ballDesignation(in.sizeRow, in.group);
    const auto result = roundedResultText(in.countFromMass ? count : count * one, kBallRounding);
    // Only counting has an exact mass, the whole count times one ball at two decimals; otherwise
    // it is an empty text, which never fails the check below.
    const auto exactMass = in.countFromMass ? roundedResultText(count * one, 2) : std::optional(QString());
    if (!designation || !result || !exactMass)
        return out;

    out.result = *result;
    out.exactMass = *exactMass;
    out.designation = *designation;
    out.failure = BallsFailure::None;
    return out;
}
