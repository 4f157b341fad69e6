/*
 * Checks a cotter pin choice in a fixed order (diameter, length, material, coating, count) against
 * the lists of fasteners/pins/cotter_pins.h, and stops at the first failure with whatever it has
 * filled so far. The sketch texts and the length are set as soon as the diameter finds its size
 * row, so they show even when a later check fails. The designation needs every list check to pass,
 * and the mass also needs a count.
 */
#include "fasteners/pins/cotter_pins.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"

using namespace Qt::StringLiterals;

namespace {

// Diameters above this one lengthen the wire by a share of the leg offset.
constexpr double kPlainWireUpTo = 13;

// Masses keep 5 decimals below 0,001, then one fewer per band up to one
// decimal below 100; whole kilograms from 100 up.
constexpr RoundingBand kCotterPinMassBandRows[] = {{0.001, 5}, {0.01, 4}, {1, 3}, {10, 2}, {100, 1}};
constexpr RoundingBands kCotterPinMassBands{kCotterPinMassBandRows, 0};

QString coatingPart(const CotterPinsInput& input)
{
    if (input.coating.isEmpty())
        return QString();
    return u'.' + input.coating + input.thickness;
}

} // namespace

double cotterPinsMass(double count, double wire, double wireLength, double factor)
{
    return count * (wire * wire * kPi / 4 * wireLength * kSteelDensity * factor / 1e6);
}

CotterPinsOutcome computeCotterPins(const CotterPinsInput& input)
{
    CotterPinsOutcome out;
    // The list check comes before cotterSize on purpose: "1,0" would find the size of 1 as a
    // number, but it is no list text, so it fails here.
    const CotterPinSize* row = cotterDiameters().contains(input.diameter) ? cotterSize(input.diameter) : nullptr;
    if (!row) {
        out.failure = CotterPinsFailure::UnknownDiameter;
        return out;
    }
    out.wire = QString::fromUtf16(row->wire);
    out.legOffset = QString::fromUtf16(row->legOffset);
    out.eyeLength = QString::fromUtf16(row->eyeLength);
    out.eyeWidth = QString::fromUtf16(row->eyeWidth);
    out.length = input.length;

    // Lengths compare as the texts QString::number wrote, so "08" or "8,0" never match.
    if (!cotterLengths(input.diameter).contains(input.length)) {
        out.failure = CotterPinsFailure::UnknownLength;
        return out;
    }
    const std::optional<double> factor = cotterMassFactor(input.material);
    if (!factor) {
        out.failure = CotterPinsFailure::UnknownMaterial;
        return out;
    }
    // A coating is one the material offers, with a thickness of the list;
    // the thickness alone means nothing.
    if (!input.coating.isEmpty()
        && (!cotterCoatings(input.material).contains(input.coating)
            || !cotterThicknesses().contains(input.thickness))) {
        out.failure = CotterPinsFailure::UnknownCoating;
        return out;
    }
    // Material "0" is left out of the designation, and a coating part then follows the size
    // directly.
    const QString materialPart = input.material == u"0" ? QString() : u'.' + input.material;
    out.designation = u"Шплинт "_s + input.diameter + u'x' + input.length + materialPart + coatingPart(input)
                      + u" ГОСТ 397-79"_s;

    // An empty count is no failure: the designation stands and the mass stays empty.
    if (input.count.isEmpty())
        return out;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count) {
        out.failure = CotterPinsFailure::BadCount;
        return out;
    }
    const double nominal = *parseTableNumber(input.diameter);
    const double length = *parseTableNumber(input.length);
    const double wire = *parseTableNumber(out.wire);
    const double legOffset = *parseTableNumber(out.legOffset);
    const double eyeLength = *parseTableNumber(out.eyeLength);
    double wireLength = eyeLength + length;
    // Only diameters above 13 add the share. For 16, with a = 6,3, b = 32 and L = 112, the wire is
    // 32 + 112 + 6,3 / 2 · 16 / 20 = 146,52 mm; for 13 it stays b + L.
    if (nominal > kPlainWireUpTo)
        wireLength += legOffset / 2 * nominal / 20;
    const std::optional<QString> mass = roundedResultText(cotterPinsMass(*count, wire, wireLength, *factor), kCotterPinMassBands);
    if (!mass) {
        out.failure = CotterPinsFailure::MassTooLarge;
        return out;
    }
    out.mass = *mass;
    return out;
}
