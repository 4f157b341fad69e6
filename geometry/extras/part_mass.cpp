/*
 * Computes the mass of one element of a part and keeps the part's running total.
 * computeElementMass checks in a fixed order: missing text, unreadable dimension, material, then
 * fit. It gets the volume in mm3 from elementVolume, turns it into kg with the density, and rounds
 * it for display. addToTotal and takeFromTotal share changeTotal, which reads each box through
 * valueOf, so a box still showing a value written for it computes on with the unrounded value.
 */
#include "geometry/extras/part_mass.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

ElementCaptions elementCaptions(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Rectangle:
        return { u"B ="_s, u"Н ="_s };
    case ElementKind::Square:
        return { u"B ="_s, QString() };
    case ElementKind::Hexagon:
        return { u"S ="_s, QString() };
    case ElementKind::Round:
        return { u"D ="_s, QString() };
    case ElementKind::TubeBore:
        return { u"D ="_s, u"d ="_s };
    case ElementKind::TubeWall:
        return { u"D ="_s, u"S ="_s };
    case ElementKind::Area:
        return { u"F ="_s, QString() };
    }
    // Reached only for a value outside the enum's kinds: both captions are empty.
    return {};
}

bool usesSecondDimension(ElementKind kind)
{
    return kind == ElementKind::Rectangle || kind == ElementKind::TubeBore || kind == ElementKind::TubeWall;
}

double elementVolume(ElementKind kind, double first, double second, double length)
{
    switch (kind) {
    case ElementKind::Rectangle:
        return first * length * second;
    case ElementKind::Square:
        return length * first * first;
    case ElementKind::Hexagon:
        // Across-flats S gives a section of 1.5·S²·tan 30°. For S = 10 that is 1.5·100·0.5774 ≈
        // 86.6 mm2.
        return length * 1.5 * first * first * std::tan(kPi / 6);
    case ElementKind::Round:
        // Round bar: πD²/4 times the length.
        return length * first * first * kPi / 4;
    case ElementKind::TubeBore:
        // A bore wider than the outer diameter gives -1, which computeElementMass reports as
        // NoFit. An equal bore gives volume 0.
        if (first < second)
            return -1;
        return length * (first * first - second * second) * kPi / 4;
    case ElementKind::TubeWall: {
        // A wall over half the outer diameter gives -1. Otherwise, for D = 20 and S = 3, the bore
        // is 14 and the section is π(400 − 196)/4 ≈ 160.2 mm2.
        if (first < 2 * second)
            return -1;
        const double bore = first - 2 * second;
        return length * (first * first - bore * bore) * kPi / 4;
    }
    case ElementKind::Area:
        // The section area F in mm2 is taken as given.
        return first * length;
    }
    return -1;
}

ElementOutcome computeElementMass(const ElementInput& input)
{
    const bool second = usesSecondDimension(input.kind);
    // Missing text is checked before any parsing, so a half-filled form gives Empty and no
    // message. The second dimension counts only for the kinds that use it.
    if ((second && input.second.isEmpty()) || input.first.isEmpty() || input.length.isEmpty())
        return { ElementFailure::Empty, {} };

    const std::optional<double> first = parseNonNegative(input.first);
    const std::optional<double> length = parseNonNegative(input.length);
    // Kinds without a second dimension take 0, so a leftover text in the hidden box is never read.
    const std::optional<double> secondValue = second ? parseNonNegative(input.second) : std::optional<double>(0.0);
    // An unreadable dimension is told of before a material list edited into
    // no name stops the run silently.
    if (!first || !length || !secondValue)
        return { ElementFailure::BadInput, {} };

    const std::optional<double> density = densityOf(input.material);
    // A negative density is treated like an unknown material.
    if (!density || *density < 0)
        return { ElementFailure::BadMaterial, {} };

    const double volume = elementVolume(input.kind, *first, *secondValue, *length);
    if (volume < 0)
        return { ElementFailure::NoFit, {} };

    // mm3 × density / 1e6 gives kg when the density is in g/cm3. For example, 1000 mm3 at 7.85
    // gives 0.00785 kg.
    const double value = volume * *density / 1e6;
    const std::optional<QString> mass = roundedResultText(value, input.decimals);
    // A mass that cannot be rounded to text counts as bad input.
    if (!mass)
        return { ElementFailure::BadInput, {} };
    return { ElementFailure::None, *mass, value };
}

namespace {

// A total this close to 0 is 0 left by floating-point arithmetic.
constexpr double kMassResidue = 1e-9;

// A box's value: the computed one while the box shows its text, else the
// text as read.
std::optional<double> valueOf(const QString& text, const std::optional<ComputedValue>& computed)
{
    // An empty text never matches, so an empty shown text cannot bring back an old value.
    if (computed && computed->shown == text && !text.isEmpty())
        return computed->value;
    return parseNonNegative(text);
}

// "+" (sign 1) and "-" (sign -1).
TotalOutcome changeTotal(const TotalInput& input, int sign)
{
    // The defaulted texts are returned even when the run stops, so the boxes then show "0" and
    // "1".
    TotalOutcome out { input.total.isEmpty() ? u"0"_s : input.total,
        input.count.isEmpty() ? u"1"_s : input.count, std::nullopt };
    const std::optional<double> mass = valueOf(input.elementMass, input.computedMass);
    const std::optional<double> total = valueOf(out.total, input.computedTotal);
    if (!mass || !total)
        return out;
    double sum = *total;
    // A mass of 0 leaves the total as it was and does not read the count; the total is still
    // rounded anew.
    if (*mass > 0) {
        const std::optional<double> count = parseNonNegative(out.count);
        if (!count)
            return out;
        // For total 10, count 3 and mass 2, "-" gives 10 − 3·2 = 4.
        sum = *total + sign * *count * *mass;
        if (std::fabs(sum) < kMassResidue)
            sum = 0;
        // A result below 0 or not usable returns before rounding, leaving the total text and value
        // untouched.
        if (!isUsableNumber(sum) || sum < 0)
            return out;
    }
    // If the sum cannot be rounded to text, the total keeps its text and no value is given.
    if (const std::optional<QString> text = roundedResultText(sum, input.decimals)) {
        out.total = *text;
        out.value = sum;
    }
    return out;
}

} // namespace

TotalOutcome addToTotal(const TotalInput& input)
{
    return changeTotal(input, 1);
}

TotalOutcome takeFromTotal(const TotalInput& input)
{
    return changeTotal(input, -1);
}
