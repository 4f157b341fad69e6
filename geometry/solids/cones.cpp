#include "geometry/solids/cones.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kBaseRadius = u"Радиус основания"_s;
const QString kGeneratrix = u"Образующая"_s;
const QString kSlope = u"Угол между образующей и основанием"_s;
const QString kUpperRadius = u"Радиус верхнего основания"_s;
const QString kLowerRadius = u"Радиус нижнего основания"_s;
const QString kLateralArea = u"Площадь боковой поверхности"_s;
const QString kAxialArea = u"Площадь осевого сечения"_s;

// A given angle in degrees, in radians.
double radiansOf(double degrees) { return degrees * kPi / 180; }

// The two given lengths in order, the smaller first, written back.
void putInOrder(const SolverInput& in, SolverResult& result, double& smaller, double& larger)
{
    smaller = smallerOf(in.given[0], in.given[1]);
    larger = largerOf(in.given[0], in.given[1]);
    result.rewrites[0] = smaller;
    result.rewrites[1] = larger;
}

} // namespace

SolidCaptions coneCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kBaseRadius, kGeneratrix };
        captions.rows[0] = kHeightCaption;
        captions.rows[1] = kSlope;
        break;
    case 2:
        captions.inputs = { kHeightCaption, kGeneratrix };
        captions.rows[0] = kBaseRadius;
        captions.rows[1] = kSlope;
        break;
    case 3:
        captions.inputs = { kGeneratrix, kSlope };
        captions.rows[0] = kBaseRadius;
        captions.rows[1] = kHeightCaption;
        break;
    default:
        captions.inputs = { kBaseRadius, kHeightCaption };
        captions.rows[0] = kGeneratrix;
        captions.rows[1] = kSlope;
        break;
    }
    const QString rest[]
        = { u"Угол при вершине осевого сечения"_s, u"Угол сектора при развертке"_s,
              u"Радиус вписанного шара"_s, kCircumscribedCaption, kBaseAreaCaption, kLateralArea, kFullAreaCaption, kVolumeCaption };
    std::copy(std::begin(rest), std::end(rest), captions.rows.begin() + 2);
    return captions;
}

void solveCone(SolidContext& c)
{
    const SolverInput& in = c.in();
    SolverResult& result = c.out();
    double r = 0;
    double h = 0;
    double l = 0;
    double slope = 0;
    switch (in.variant) {
    case 1:
        putInOrder(in, result, r, l);
        h = c.root(l * l - r * r);
        slope = std::atan(c.quotient(h, r));
        break;
    case 2:
        putInOrder(in, result, h, l);
        r = c.root(l * l - h * h);
        slope = std::atan(c.quotient(h, r));
        break;
    case 3:
        if (in.given[1] >= 90)
            return c.refuse(u"угол должен быть меньше 90°"_s, -1);
        l = in.given[0];
        slope = radiansOf(in.given[1]);
        h = l * std::sin(slope);
        r = l * std::cos(slope);
        break;
    default:
        r = in.given[0];
        h = in.given[1];
        l = c.root(r * r + h * h);
        slope = std::atan(c.quotient(h, r));
        break;
    }
    const double apex = kPi - 2 * slope;
    const double sector = c.quotient(kFullTurn * r, l);
    const double inscribed = r * std::tan(slope / 2);
    const double baseArea = kPi * r * r;
    const double lateral = sector * l * l / 2;
    const double volume = baseArea * h / 3;

    result.rows[0] = SolverRow { in.variant == 0 ? l : in.variant == 1 ? h : r };
    result.rows[1] = in.variant == 3 ? SolverRow { h } : SolverRow { slope, true };
    putRows(result, 2, { { apex, true }, { sector, true }, { inscribed } });
    // A flat cone has no circumscribed ball: the row stays empty.
    if (h > 0)
        result.rows[5] = SolverRow { l / 2 / std::cos(apex / 2) };
    putRows(result, 6, { { baseArea }, { lateral }, { baseArea + lateral }, { volume } });
    result.volume = volume;
}

SolidCaptions truncatedConeCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kUpperRadius, kLowerRadius, kGeneratrix };
        captions.rows[0] = kHeightCaption;
        captions.rows[1] = kSlope;
        break;
    case 2:
        captions.inputs = { kUpperRadius, kHeightCaption, kSlope };
        captions.rows[0] = kLowerRadius;
        captions.rows[1] = kGeneratrix;
        break;
    case 3:
        captions.inputs = { kLowerRadius, kHeightCaption, kSlope };
        captions.rows[0] = kUpperRadius;
        captions.rows[1] = kGeneratrix;
        break;
    default:
        captions.inputs = { kUpperRadius, kLowerRadius, kHeightCaption };
        captions.rows[0] = kGeneratrix;
        captions.rows[1] = kSlope;
        break;
    }
    const QString rest[] = { u"Площадь верхнего основания"_s, u"Площадь нижнего основания"_s,
        kLateralArea, kFullAreaCaption, kAxialArea, kVolumeCaption, kCircumscribedCaption };
    std::copy(std::begin(rest), std::end(rest), captions.rows.begin() + 2);
    return captions;
}

void solveTruncatedCone(SolidContext& c)
{
    const SolverInput& in = c.in();
    SolverResult& result = c.out();
    double r1 = 0;
    double r2 = 0;
    double h = 0;
    double l = 0;
    double slope = 0;
    if (in.variant <= 1) {
        putInOrder(in, result, r1, r2);
        if (in.variant == 0) {
            h = in.given[2];
            l = c.root((r2 - r1) * (r2 - r1) + h * h);
        } else {
            l = in.given[2];
            if (r2 - r1 >= l) {
                // The given lengths stay written back in order.
                return c.refuse(u"при заданных радиусах образующая\n\rдолжна быть более "_s
                        + numberText(r2 - r1, NumberStyle::AllDigits),
                    2);
            }
            h = c.root(l * l - (r2 - r1) * (r2 - r1));
        }
        slope = c.arcSin(c.quotient(h, l));
    } else {
        h = in.given[1];
        slope = radiansOf(in.given[2]);
        if (slope >= kQuarterTurn)
            return c.refuse(u"угол должен быть менее 90°"_s, 2);
        l = c.quotient(h, std::sin(slope));
        const double run = c.root(l * l - h * h);
        if (in.variant == 2) {
            r1 = in.given[0];
            r2 = r1 + run;
        } else {
            r2 = in.given[0];
            // What falls below zero only by rounding residue is the full cone.
            r1 = std::fabs(r2 - run) <= 1e-12 * r2 ? 0 : r2 - run;
            if (r1 < 0)
                return c.refuse(u"при выбранных данных радиус верхнего основания отрицателен!"_s, 2);
        }
    }
    const double upperArea = r1 * r1 * kPi;
    const double lowerArea = r2 * r2 * kPi;
    // Sums of the radii, not differences of their powers, so that equal radii
    // (a cylinder) keep their lateral area and volume.
    const double lateral = kPi * (r1 + r2) * l;
    const double volume = kPi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3;
    const double centre = c.quotient((r2 * r2 - r1 * r1) + h * h, 2 * h);

    if (in.variant <= 1) {
        result.rows[0] = SolverRow { in.variant == 0 ? l : h };
        result.rows[1] = SolverRow { slope, true };
    } else {
        result.rows[0] = SolverRow { in.variant == 2 ? r2 : r1 };
        result.rows[1] = SolverRow { l };
    }
    putRows(result, 2,
        { { upperArea }, { lowerArea }, { lateral }, { upperArea + lowerArea + lateral }, { r1 * h + r2 * h },
            { volume }, { c.root(centre * centre + r1 * r1) } });
    result.volume = volume;
}

SolidCaptions cylinderCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kBaseAreaCaption, kLateralArea };
        captions.rows = { kBaseRadius, kHeightCaption, kFullAreaCaption, kVolumeCaption };
        break;
    case 2:
        captions.inputs = { kBaseAreaCaption, kFullAreaCaption };
        captions.rows = { kBaseRadius, kHeightCaption, kLateralArea, kVolumeCaption };
        break;
    case 3:
        captions.inputs = { kBaseAreaCaption, kVolumeCaption };
        captions.rows = { kBaseRadius, kHeightCaption, kLateralArea, kFullAreaCaption };
        break;
    case 4:
        captions.inputs = { kLateralArea, kVolumeCaption };
        captions.rows = { kBaseRadius, kHeightCaption, kBaseAreaCaption, kFullAreaCaption };
        break;
    default:
        captions.inputs = { kBaseRadius, kHeightCaption };
        captions.rows = { kBaseAreaCaption, u"Площадь боковой грани"_s, kFullAreaCaption, kVolumeCaption };
        break;
    }
    captions.rows[4] = u"Диагональ осевого сечения"_s;
    captions.rows[5] = kAxialArea;
    captions.rows[6] = u"Угол между диагональю осевого сечения и основанием"_s;
    captions.rows[7] = kCircumscribedCaption;
    return captions;
}

void solveCylinder(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double first = in.given[0];
    const double second = in.given[1];
    double r = 0;
    double h = 0;
    double baseArea = 0;
    double lateral = 0;
    double volume = 0;
    switch (in.variant) {
    case 1:
        baseArea = first;
        lateral = second;
        r = c.root(baseArea / kPi);
        h = c.quotient(lateral, r * kFullTurn);
        volume = baseArea * h;
        break;
    case 2:
        baseArea = first;
        r = c.root(baseArea / kPi);
        lateral = second - baseArea * 2;
        if (lateral < 0)
            return c.refuse(u"площадь полной поверхности должна быть не менее удвоенной площади основания!"_s, 1);
        h = c.quotient(lateral, r * kFullTurn);
        volume = baseArea * h;
        break;
    case 3:
        baseArea = first;
        volume = second;
        h = c.quotient(volume, baseArea);
        r = c.root(baseArea / kPi);
        lateral = h * (r * kFullTurn);
        break;
    case 4:
        lateral = first;
        volume = second;
        r = c.quotient(volume * 2, lateral);
        baseArea = r * r * kPi;
        h = c.quotient(volume, baseArea);
        break;
    default:
        r = first;
        h = second;
        baseArea = r * r * kPi;
        lateral = h * (r * kFullTurn);
        volume = baseArea * h;
        break;
    }
    const double fullArea = baseArea * 2 + lateral;
    const double diagonal = c.root(r * r * 4 + h * h);

    SolverResult& result = c.out();
    const double lead[5][4] = {
        { baseArea, lateral, fullArea, volume },
        { r, h, fullArea, volume },
        { r, h, lateral, volume },
        { r, h, lateral, fullArea },
        { r, h, baseArea, fullArea },
    };
    const double* shown = lead[std::clamp(in.variant, 0, 4)];
    putRows(result, 0, { { shown[0] }, { shown[1] }, { shown[2] }, { shown[3] } });
    putRows(
        result, 4, { { diagonal }, { h * (r * 2) }, { c.arcSin(c.quotient(h, diagonal)), true }, { diagonal / 2 } });
    result.volume = volume;
}
