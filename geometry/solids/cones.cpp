/*
 * Solves the cone, the truncated cone and the cylinder, each in its own namespace and on one
 * pattern. quantityCaption gives each row's caption text and its angle flag, which caption and
 * isAngle split for layoutCaptions and showAll. Each kVariants entry names the given quantities
 * and the rows that follow, with a lambda that either derives the leading lengths and angle into a
 * shared Values array or refuses. The solve function then computes the remaining rows from those
 * values, shows them with angle rows marked and sets the volume. Once a variant has run, angles in
 * Values are in radians.
 */
#include "geometry/solids/cones.h"
#include "geometry/solids/solid_captions.h"
#include "geometry/solids/solid_layout.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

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

// The cone's own names, apart from the other solids' in a merged compile.
namespace cone {

enum Quantity {
    Radius, Height, Generatrix, Slope, Apex, Sector, Inscribed, Circumscribed, BaseArea, Lateral, FullArea, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case Radius: return kBaseRadius;
    case Height: return kHeightCaption;
    case Generatrix: return kGeneratrix;
    case Slope: return angleCaption(kSlope);
    case Apex: return angleCaption(u"Угол при вершине осевого сечения"_s);
    case Sector: return angleCaption(u"Угол сектора при развертке"_s);
    case Inscribed: return u"Радиус вписанного шара"_s;
    case Circumscribed: return kCircumscribedCaption;
    case BaseArea: return kBaseAreaCaption;
    case Lateral: return kLateralArea;
    case FullArea: return kFullAreaCaption;
    case Volume: return kVolumeCaption;
    // kQuantities is a count, not a row, so it falls through to the empty caption.
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// Radius, height, generatrix and slope from the two given; a refusal stops the run.
using Variant = DerivedVariant<Quantity, Values>;

// The rows after the two that lead.
const std::vector<Quantity> kRest = { Apex, Sector, Inscribed, Circumscribed, BaseArea, Lateral, FullArea, Volume };

// clang-format off
const Variant kVariants[] = {
    {{{Radius, Height}, followedBy({Generatrix, Slope}, kRest)}, [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        q[Generatrix] = c.root(q[Radius] * q[Radius] + q[Height] * q[Height]);
        // Radius 3 and height 4 give generatrix 5 and slope atan(4/3) ≈ 53.13°, which is held in
        // radians.
        q[Slope] = std::atan(c.quotient(q[Height], q[Radius]));
    }},
    {{{Radius, Generatrix}, followedBy({Height, Slope}, kRest)}, [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        // The pair goes through putInOrder with InputOrder::SmallerFirst, and the height is √(l² −
        // r²) of the pair as returned: generatrix 5 and radius 3 give height 4.
        std::tie(q[Radius], q[Generatrix]) = putInOrder(run, Radius, Generatrix, InputOrder::SmallerFirst);
        q[Height] = c.root(q[Generatrix] * q[Generatrix] - q[Radius] * q[Radius]);
        q[Slope] = std::atan(c.quotient(q[Height], q[Radius]));
    }},
    {{{Height, Generatrix}, followedBy({Radius, Slope}, kRest)}, [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        std::tie(q[Height], q[Generatrix]) = putInOrder(run, Height, Generatrix, InputOrder::SmallerFirst);
        q[Radius] = c.root(q[Generatrix] * q[Generatrix] - q[Height] * q[Height]);
        q[Slope] = std::atan(c.quotient(q[Height], q[Radius]));
    }},
    {{{Generatrix, Slope}, followedBy({Radius, Height}, kRest)}, [](NamedSolidRun<Quantity>& run, Values& q) {
        // The slope is checked in degrees as given, then converted to radians, so that this
        // variant also leaves Slope in radians for solveCone.
        if (q[Slope] >= 90)
            return run.refuse(u"угол должен быть меньше 90°"_s);
        q[Slope] = radiansOf(q[Slope]);
        // Generatrix 5 at 53.13° gives height 4 and radius 3.
        q[Height] = q[Generatrix] * std::sin(q[Slope]);
        q[Radius] = q[Generatrix] * std::cos(q[Slope]);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace cone

// The truncated cone's own names.
namespace truncated_cone {

enum Quantity {
    UpperRadius, LowerRadius, Height, Generatrix, Slope, UpperArea, LowerArea, Lateral, FullArea, AxialArea, Volume,
    Circumscribed, kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case UpperRadius: return kUpperRadius;
    case LowerRadius: return kLowerRadius;
    case Height: return kHeightCaption;
    case Generatrix: return kGeneratrix;
    case Slope: return angleCaption(kSlope);
    case UpperArea: return u"Площадь верхнего основания"_s;
    case LowerArea: return u"Площадь нижнего основания"_s;
    case Lateral: return kLateralArea;
    case FullArea: return kFullAreaCaption;
    case AxialArea: return kAxialArea;
    case Volume: return kVolumeCaption;
    case Circumscribed: return kCircumscribedCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

using Variant = DerivedVariant<Quantity, Values>;

// The rows after the two that lead.
const std::vector<Quantity> kRest = { UpperArea, LowerArea, Lateral, FullArea, AxialArea, Volume, Circumscribed };

// The given angle in radians, refused from 90° on; its run: the length of
// the generatrix over the base, from the height.
bool slopeRun(NamedSolidRun<Quantity>& run, Values& q, double& over)
{
    SolidContext& c = run.context();
    // The slope is converted to radians before the check, so it is compared with kQuarterTurn in
    // radians and leaves in radians for solveTruncatedCone.
    q[Slope] = radiansOf(q[Slope]);
    if (q[Slope] >= kQuarterTurn) {
        run.refuse(u"угол должен быть менее 90°"_s, Slope);
        return false;
    }
    // Height 4 at 53.13° gives generatrix 5 and over = 3, which is the difference between the two
    // radii.
    q[Generatrix] = c.quotient(q[Height], std::sin(q[Slope]));
    over = c.root(q[Generatrix] * q[Generatrix] - q[Height] * q[Height]);
    return true;
}

// clang-format off
const Variant kVariants[] = {
    {{{UpperRadius, LowerRadius, Height}, followedBy({Generatrix, Slope}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        std::tie(q[UpperRadius], q[LowerRadius]) = putInOrder(run, UpperRadius, LowerRadius, InputOrder::SmallerFirst);
        // Upper radius 2, lower radius 5 and height 4 give over = 3, generatrix 5 and slope
        // arcsin(4/5) ≈ 53.13°.
        const double over = q[LowerRadius] - q[UpperRadius];
        q[Generatrix] = c.root(over * over + q[Height] * q[Height]);
        q[Slope] = c.arcSin(c.quotient(q[Height], q[Generatrix]));
    }},
    {{{UpperRadius, LowerRadius, Generatrix}, followedBy({Height, Slope}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        std::tie(q[UpperRadius], q[LowerRadius]) = putInOrder(run, UpperRadius, LowerRadius, InputOrder::SmallerFirst);
        const double over = q[LowerRadius] - q[UpperRadius];
        // Equal values are refused too, because they leave zero height: radii 2 and 5 need a
        // generatrix longer than 3.
        if (over >= q[Generatrix]) {
            // The given lengths stay written back in order.
            return run.refuse(u"при заданных радиусах образующая\n\rдолжна быть более "_s
                    + numberText(over, NumberStyle::AllDigits), Generatrix);
        }
        q[Height] = c.root(q[Generatrix] * q[Generatrix] - over * over);
        q[Slope] = c.arcSin(c.quotient(q[Height], q[Generatrix]));
    }},
    {{{UpperRadius, Height, Slope}, followedBy({LowerRadius, Generatrix}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        double over = 0;
        if (!slopeRun(run, q, over))
            return;
        // Upper radius 2 with over = 3 gives lower radius 5.
        q[LowerRadius] = q[UpperRadius] + over;
    }},
    {{{LowerRadius, Height, Slope}, followedBy({UpperRadius, Generatrix}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        double over = 0;
        if (!slopeRun(run, q, over))
            return;
        // With over = 3, lower radius 5 gives an upper radius of 2 and lower radius 3 gives 0, the
        // full cone. Lower radius 2 gives −1, which is refused with the focus on the slope.
        const double r2 = q[LowerRadius];
        // What falls below zero only by rounding residue is the full cone.
        q[UpperRadius] = std::fabs(r2 - over) <= 1e-12 * r2 ? 0 : r2 - over;
        // Only a clearly negative upper radius reaches this refusal; the tolerance above has
        // already turned rounding residue into 0.
        if (q[UpperRadius] < 0)
            return run.refuse(u"при выбранных данных радиус верхнего основания отрицателен!"_s, Slope);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace truncated_cone

// The cylinder's own names.
namespace cylinder {

// LateralAsFace: the lateral area where the radius and height are given,
// whose row reads as a face's.
enum Quantity {
    Radius, Height, BaseArea, Lateral, LateralAsFace, FullArea, Volume, Diagonal, AxialArea, DiagonalAngle,
    Circumscribed, kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case Radius: return kBaseRadius;
    case Height: return kHeightCaption;
    case BaseArea: return kBaseAreaCaption;
    case Lateral: return kLateralArea;
    case LateralAsFace: return u"Площадь боковой грани"_s;
    case FullArea: return kFullAreaCaption;
    case Volume: return kVolumeCaption;
    case Diagonal: return u"Диагональ осевого сечения"_s;
    case AxialArea: return kAxialArea;
    case DiagonalAngle: return angleCaption(u"Угол между диагональю осевого сечения и основанием"_s);
    case Circumscribed: return kCircumscribedCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

using Variant = DerivedVariant<Quantity, Values>;

// The rows after the two that lead.
const std::vector<Quantity> kRest = { Diagonal, AxialArea, DiagonalAngle, Circumscribed };

// clang-format off
const Variant kVariants[] = {
    {{{Radius, Height}, followedBy({BaseArea, LateralAsFace, FullArea, Volume}, kRest)},
     [](NamedSolidRun<Quantity>&, Values& q) {
        // Radius 2 and height 3 give base area 4π, lateral area 12π and volume 12π. Lateral is set
        // here and copied into LateralAsFace in solveCylinder.
        q[BaseArea] = q[Radius] * q[Radius] * kPi;
        q[Lateral] = q[Height] * (q[Radius] * kFullTurn);
        q[Volume] = q[BaseArea] * q[Height];
    }},
    {{{BaseArea, Lateral}, followedBy({Radius, Height, FullArea, Volume}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        q[Radius] = c.root(q[BaseArea] / kPi);
        // Base area 4π gives radius 2, and lateral area 12π then gives height 12π/(4π) = 3.
        q[Height] = c.quotient(q[Lateral], q[Radius] * kFullTurn);
        q[Volume] = q[BaseArea] * q[Height];
    }},
    {{{BaseArea, FullArea}, followedBy({Radius, Height, Lateral, Volume}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        q[Radius] = c.root(q[BaseArea] / kPi);
        // A full area of exactly twice the base passes, leaving lateral area 0 and height 0.
        q[Lateral] = q[FullArea] - q[BaseArea] * 2;
        if (q[Lateral] < 0)
            return run.refuse(u"площадь полной поверхности должна быть не менее удвоенной площади основания!"_s, FullArea);
        q[Height] = c.quotient(q[Lateral], q[Radius] * kFullTurn);
        q[Volume] = q[BaseArea] * q[Height];
    }},
    {{{BaseArea, Volume}, followedBy({Radius, Height, Lateral, FullArea}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        // Volume 12π over base area 4π gives height 3; the radius follows from the base area
        // alone.
        q[Height] = c.quotient(q[Volume], q[BaseArea]);
        q[Radius] = c.root(q[BaseArea] / kPi);
        q[Lateral] = q[Height] * (q[Radius] * kFullTurn);
    }},
    {{{Lateral, Volume}, followedBy({Radius, Height, BaseArea, FullArea}, kRest)},
     [](NamedSolidRun<Quantity>& run, Values& q) {
        SolidContext& c = run.context();
        // Since V/L = πr²h/(2πrh) = r/2, the radius is 2V/L: volume 12π and lateral area 12π give
        // radius 2.
        q[Radius] = c.quotient(q[Volume] * 2, q[Lateral]);
        q[BaseArea] = q[Radius] * q[Radius] * kPi;
        q[Height] = c.quotient(q[Volume], q[BaseArea]);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace cylinder

} // namespace

SolidCaptions coneCaptions(int variant, int /*choice*/)
{
    return layoutCaptions(cone::variantOf(variant).layout, cone::caption);
}

void solveCone(SolidContext& c)
{
    using namespace cone;
    DerivedRun<Quantity, Values> run(c, kVariants);
    if (!run.derived())
        return;
    Values& q = run.values();
    const double r = q[Radius];
    const double h = q[Height];
    const double l = q[Generatrix];
    // For radius 3, height 4 and generatrix 5, the apex angle π − 2·slope is ≈ 73.74° and the
    // sector angle 2πr/l is 6π/5 (216°). The inscribed radius r·tan(slope/2) is 1.5, the lateral
    // area sector·l²/2 is 15π and the volume is 12π.
    q[Apex] = kPi - 2 * q[Slope];
    q[Sector] = c.quotient(kFullTurn * r, l);
    q[Inscribed] = r * std::tan(q[Slope] / 2);
    q[BaseArea] = kPi * r * r;
    q[Lateral] = q[Sector] * l * l / 2;
    q[FullArea] = q[BaseArea] + q[Lateral];
    q[Volume] = q[BaseArea] * h / 3;
    // The circumscribed radius is l/(2·cos(apex/2)), which is 2.5/0.8 = 3.125 for the same cone.
    // At height 0 the apex angle is π and this cosine is 0.
    q[Circumscribed] = l / 2 / std::cos(q[Apex] / 2);

    run.showAll(q, isAngle);
    // A flat cone has no circumscribed ball: the row stays empty.
    if (!(h > 0))
        run.clear(Circumscribed);
    c.setVolume(q[Volume]);
}

SolidCaptions truncatedConeCaptions(int variant, int /*choice*/)
{
    return layoutCaptions(truncated_cone::variantOf(variant).layout, truncated_cone::caption);
}

void solveTruncatedCone(SolidContext& c)
{
    using namespace truncated_cone;
    DerivedRun<Quantity, Values> run(c, kVariants);
    // When derived() is false, nothing is shown and no volume is set.
    if (!run.derived())
        return;
    Values& q = run.values();
    const double r1 = q[UpperRadius];
    const double r2 = q[LowerRadius];
    const double h = q[Height];
    q[UpperArea] = r1 * r1 * kPi;
    q[LowerArea] = r2 * r2 * kPi;
    // Sums of the radii, not differences of their powers, so that equal radii
    // (a cylinder) keep their lateral area and volume.
    q[Lateral] = kPi * (r1 + r2) * q[Generatrix];
    // Radii 2 and 5 with height 4 and generatrix 5 give lateral area 35π and volume πh(4 + 10 +
    // 25)/3 = 52π.
    q[Volume] = kPi * h * (r1 * r1 + r1 * r2 + r2 * r2) / 3;
    // centre is the distance from the upper base plane to the centre of the circumscribed ball,
    // from centre² + r1² = (h − centre)² + r2². The same frustum gives 37/8 = 4.625 and a radius
    // of √25.390625 ≈ 5.039.
    const double centre = c.quotient((r2 * r2 - r1 * r1) + h * h, 2 * h);
    q[FullArea] = q[UpperArea] + q[LowerArea] + q[Lateral];
    // The axial section is a trapezoid with bases 2r1 and 2r2 and height h, giving 28 for this
    // frustum.
    q[AxialArea] = r1 * h + r2 * h;
    q[Circumscribed] = c.root(centre * centre + r1 * r1);
    run.showAll(q, isAngle);
    c.setVolume(q[Volume]);
}

SolidCaptions cylinderCaptions(int variant, int /*choice*/)
{
    return layoutCaptions(cylinder::variantOf(variant).layout, cylinder::caption);
}

void solveCylinder(SolidContext& c)
{
    using namespace cylinder;
    DerivedRun<Quantity, Values> run(c, kVariants);
    if (!run.derived())
        return;
    Values& q = run.values();
    const double r = q[Radius];
    const double h = q[Height];
    // In the BaseArea–FullArea variant this returns the given full area, because Lateral was
    // derived there as FullArea − 2·BaseArea.
    q[FullArea] = q[BaseArea] * 2 + q[Lateral];
    // Lateral is given or set in every variant; copying it here gives the Radius–Height layout,
    // which lists LateralAsFace, the same value.
    q[LateralAsFace] = q[Lateral];
    // Radius 2 and height 3 give diagonal √25 = 5 and axial area 12. They also give diagonal angle
    // arcsin(3/5) ≈ 36.87° and circumscribed radius 2.5.
    q[Diagonal] = c.root(r * r * 4 + h * h);
    q[AxialArea] = h * (r * 2);
    q[DiagonalAngle] = c.arcSin(c.quotient(h, q[Diagonal]));
    q[Circumscribed] = q[Diagonal] / 2;
    run.showAll(q, isAngle);
    c.setVolume(q[Volume]);
}
