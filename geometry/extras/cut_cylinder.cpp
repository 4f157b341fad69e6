/*
 * Turns the cut-cylinder texts into rounded result texts through checks in a fixed order: all size
 * boxes empty, diameter and angle, bore (pipe only), length, angle range, short side, decimals,
 * then rounding of every result. Each failure goes through failed, which carries the material flag
 * so a bad material is reported whatever else fails. Without a density the mass stays empty while
 * the other results still return.
 */
#include "geometry/extras/cut_cylinder.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

CutCylinderOutcome failed(CutCylinderFailure failure, bool badMaterial)
{
    CutCylinderOutcome out;
    out.failure = failure;
    out.badMaterial = badMaterial;
    return out;
}

} // namespace

CutCylinderOutcome computeCutCylinder(const CutCylinderInput& input)
{
    // The angle is not checked here, so an angle typed with all three size boxes empty still
    // counts as nothing given.
    if (input.diameter.isEmpty() && input.bore.isEmpty() && input.length.isEmpty())
        return failed(CutCylinderFailure::NothingGiven, false);

    const double unitFactor = volumeUnitFactor(input.unit);
    const std::optional<double> density = densityOf(input.material);
    // Found before any size check so every failure return can carry it. A negative density counts
    // as bad.
    const bool badMaterial = !density || *density < 0;

    const std::optional<double> diameter = parseNonNegative(input.diameter);
    const std::optional<double> angle = parseNumber(input.angle);
    if (!diameter || !angle)
        return failed(CutCylinderFailure::BadInput, badMaterial);
    double bore = 0;
    if (input.pipe) {
        const std::optional<double> d = parseNonNegative(input.bore);
        if (!d)
            return failed(CutCylinderFailure::BadInput, badMaterial);
        // d equal to D already fails: D=20, d=20 leaves no wall.
        if (!(*diameter - *d > 0))
            return failed(CutCylinderFailure::BoreTooLarge, badMaterial);
        bore = *d;
    }
    const std::optional<double> length = parseNonNegative(input.length);
    if (!length)
        return failed(CutCylinderFailure::BadInput, badMaterial);
    // tan A grows without bound toward 90°, so the short side would be meaningless there.
    if (std::abs(*angle) >= 90)
        return failed(CutCylinderFailure::AngleOutOfRange, badMaterial);

    const double a = *angle * kPi / 180;
    const double D = *diameter;
    // For H=100, D=20 and A=45°: h = 100-20 = 80. A negative A makes h longer than H.
    const double shortSide = *length - D * std::tan(a);
    if (shortSide < 0)
        return failed(CutCylinderFailure::NegativeShortSide, badMaterial);
    // Checked only after the geometry, so a bad decimals text fails only once the sizes pass.
    const std::optional<int> decimals = parseDecimals(input.decimals, 15);
    if (!decimals)
        return failed(CutCylinderFailure::BadInput, badMaterial);

    // The cut meets the outer and inner surfaces in ellipses whose long axes
    // are the diameters over cos A.
    const double E = D / std::cos(a);
    const double e = bore / std::cos(a);
    // The oblique cut body has the volume of a straight tube of the mean length: (100+80)/2 = 90.
    const double meanLength = (*length + shortSide) / 2;
    const double volume = kPi * (D * D - bore * bore) * meanLength / 4;
    const double squareEnd = (kPi * D * D - kPi * bore * bore) / 4;
    const double sides = kPi * D * meanLength + kPi * bore * meanLength;
    // The outer ellipse's area π·E·D/4 less the inner ellipse's π·e·d/4.
    const double cutFace = (kPi * E * D - kPi * e * bore) / 4;

    const auto shown = [&](double v) { return roundedResultText(v, *decimals); };
    // The full area is the flat end, plus the outer and inner sides over the mean length, plus the
    // cut face.
    const std::optional<QString> texts[] = { shown(shortSide), shown(squareEnd + sides + cutFace), shown(cutFace),
        shown(volume) };
    for (const std::optional<QString>& t : texts) {
        if (!t)
            return failed(CutCylinderFailure::BadInput, badMaterial);
    }
    std::optional<QString> mass;
    if (!badMaterial) {
        mass = shown(volume * *density * unitFactor);
        if (!mass)
            return failed(CutCylinderFailure::BadInput, badMaterial);
    }

    CutCylinderOutcome out;
    out.badMaterial = badMaterial;
    out.shortSide = *texts[0];
    out.fullArea = *texts[1];
    out.cutArea = *texts[2];
    out.volume = *texts[3];
    out.mass = mass.value_or(QString());
    out.lengthUnit = input.unit;
    // The unit captions are set only on success. Every failure returns them empty.
    out.areaUnit = u" кв. "_s + input.unit;
    out.volumeUnit = u" куб. "_s + input.unit;
    out.massUnit = u" кг "_s;
    return out;
}
