/*
 * Turns a chosen stainless pipe size, grade and typed length or mass into a banded, rounded result
 * and a designation. computeStainlessPipes checks the grade first, then the size, then writes the
 * designation, then reads the typed numbers. It clears the designation again only when those
 * numbers are unreadable or the value gets no text.
 */
#include "rolled/pipes/stainless_pipes.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"

#include <limits>

using namespace Qt::StringLiterals;

QString stainlessDesignation(StainlessStandard standard, const QString& diameterItem, const QString& wallItem,
                             const QString& grade)
{
    const auto diameter = parseTableNumber(diameterItem);
    if (!diameter)
        return QString();
    return u"Труба "_s + formatNumber(*diameter) + u'x' + wallItem + u'-' + grade
           + stainlessStandardSuffix(standard);
}

StainlessOutcome computeStainlessPipes(const StainlessInput& input)
{
    StainlessOutcome out;
    const auto density = stainlessDensity(input.grade);
    if (!density) {
        out.failure = StainlessFailure::UnknownGrade;
        return out;
    }
    const auto diameter = parseTableNumber(input.diameterItem);
    const auto wall = parseTableNumber(input.wallItem);
    // BadSize also covers a wall at or above the diameter, so the factor d − s below is always
    // positive.
    if (!diameter || !wall || *wall <= 0 || *diameter - *wall <= 0) {
        out.failure = StainlessFailure::BadSize;
        return out;
    }
    // The designation names the pipe on screen; it does not depend on the
    // length or count, so it stands also while those are being typed.
    out.designation = stainlessDesignation(input.standard, input.diameterItem, input.wallItem, input.grade);
    if (input.amount.isEmpty() || input.count.isEmpty()) {
        out.failure = StainlessFailure::EmptyInput;
        return out;
    }
    const auto amount = parseNonNegative(input.amount);
    const auto count = parseNonNegative(input.count);
    if (!amount || !count) {
        out.failure = StainlessFailure::BadNumber;
        out.designation.clear();
        return out;
    }

    const double d = *diameter;
    const double s = *wall;
    const double rho = *density;
    double x = 0;
    if (input.direction == StainlessDirection::MassFromLength) {
        // A 10x1 pipe of 1000 mm at 7.9 g/cm3, one piece: 9·π·1·7.9·1000/1e6 ≈ 0.2234 kg, which
        // the 0.1 to 1 band rounds to 0.223.
        x = (d - s) * kPi * s * rho * *amount * *count / 1e6;
    } else {
        const double divisor = ((d - s) * kPi) * s * rho * *count;
        // With d − s and s positive, the divisor is 0 when the count is 0; infinity then goes to
        // the rounding.
        x = divisor != 0 ? *amount * 1e6 / divisor : std::numeric_limits<double>::infinity();
    }
    const auto result = roundedResultText(x, kStainlessRounding);
    if (!result) {
        out.failure = StainlessFailure::NotComputable;
        out.designation.clear();
        return out;
    }
    out.result = *result;
    return out;
}
