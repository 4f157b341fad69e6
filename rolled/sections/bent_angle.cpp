#include "rolled/sections/bent_angle.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"

using namespace Qt::StringLiterals;

QString bentAngleNoSize() { return u"не выбрано"_s; }

BentAngleCut cutBentAngleRow(const QString& row, AngleLegs legs)
{
    // The user may type into the size list, so its text, chosen or typed, is
    // read by the layout of the rows: three characters from the given
    // position (0-based), as far as the text goes.
    const auto at = [&row](qsizetype from) { return row.mid(from, 3); };
    BentAngleCut cut;
    if (legs == AngleLegs::Equal) {
        cut.b = at(0);
        cut.s = at(6);
        cut.b1 = cut.b;
    } else {
        cut.b1 = at(0);
        cut.b = at(6);
        cut.s = at(12);
    }
    // The dash before R does not stand in one column in every row: R is the
    // last two characters (none in a shorter text).
    cut.radius = row.size() >= 2 ? row.right(2) : QString();
    return cut;
}

double bentAngleArea(double b, double b1, double s, double radius)
{
    return s * (b + b1 - 2 * radius - 2 * s + kPi * (radius + s / 2) / 2);
}

BentAngleOutcome computeBentAngle(const BentAngleInput& input)
{
    BentAngleOutcome out;
    // No size yet: the run ends before it reads anything else.
    if (input.row == bentAngleNoSize())
        return out;

    const BentAngleCut cut = cutBentAngleRow(input.row, input.legs);
    if (!input.namesNoRow) {
        out.b = cut.b;
        out.b1 = cut.b1;
        out.s = cut.s;
        out.R1 = u"Rmax "_s + cut.radius;
    }
    out.failure = BentAngleFailure::InputError;

    const auto b = parseTableNumber(cut.b);
    const auto b1 = parseTableNumber(cut.b1);
    const auto s = parseTableNumber(cut.s);
    const auto radius = parseTableNumber(cut.radius);
    if (!b || !b1 || !s || !radius)
        return out;
    const double area = bentAngleArea(*b, *b1, *s, *radius);
    const auto areaText = roundedResultText(area, 1);
    if (!areaText)
        return out;

    // A minus can only arrive by pasting: no pieces, no result.
    const auto count = parseNonNegative(input.count);
    const auto given = parseNonNegative(input.lengthOrMass);
    // A text that names no row computes nothing; the count and the length,
    // which the run reads after its pieces, are still told of.
    if (input.namesNoRow) {
        if (count && given)
            out.failure = BentAngleFailure::NoSize;
        return out;
    }
    out.area = *areaText;

    if (!count || !given)
        return out;
    const double result = input.massFromLength ? roundTo(*count * (*given * (kSteelDensity * area)) / 1e6, 2)
                                               : roundTo((*given * 1e6) / (area * (*count * kSteelDensity)), 0);
    const auto resultText = plainNumberText(result);
    if (!resultText)
        return out;
    out.result = *resultText;
    out.failure = BentAngleFailure::None;
    return out;
}
