/*
 * Captions and solvers for the torus, the fillet and the conical sprocket. Each solid's namespace
 * pairs a Quantity enum with one caption switch and a layout that splits the quantities into typed
 * inputs and result rows. The *Captions functions build the window's captions from that layout,
 * and the solve* functions open a NamedSolidRun over the same layout. A solver reads its given
 * values by quantity, refuses with focus on an input when the data cannot form the solid, and
 * otherwise fills the rows and hands the volume to the context.
 */
#include "geometry/solids/rings_sprocket.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_layout.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The rings' and the sprocket's own names, apart from the other solids' in a merged compile.
namespace rings {

// The fillet and the sprocket both show this caption on their FullArea rows; its words differ from
// the shared kFullAreaCaption.
const QString kFullArea = u"Площадь полная"_s;

} // namespace rings

namespace torus {

// kQuantities only counts the entries above it and appears in no layout.
enum Quantity { OuterDiameter, SectionDiameter, CentreLength, SectionArea, Surface, Volume, kQuantities };
constexpr bool isSolverQuantity(Quantity) { return true; }

QString caption(Quantity quantity)
{
    switch (quantity) {
    case OuterDiameter: return u"Диаметр ''D''"_s;
    case SectionDiameter: return u"Диаметр ''d''"_s;
    case CentreLength: return u"Длина центральной окружности"_s;
    case SectionArea: return u"Площадь сечения"_s;
    case Surface: return u"Площадь поверхности"_s;
    case Volume: return kVolumeCaption;
    // Listing kQuantities keeps the switch exhaustive under -Wswitch; it falls through to an empty
    // caption.
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// The two diameters are typed, and the other four quantities are derived rows.
const SolidLayout<Quantity> kLayout { { OuterDiameter, SectionDiameter }, { CentreLength, SectionArea, Surface, Volume } };

} // namespace torus

namespace fillet {

enum Quantity {
    BallDiameter, CylinderDiameter, Length, BallLength, CylinderLength, BallArea, SideArea, EndArea, FullArea, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }

QString caption(Quantity quantity)
{
    switch (quantity) {
    case BallDiameter: return u"Диаметр сферы ''D''"_s;
    case CylinderDiameter: return u"Диаметр цилиндра ''d''"_s;
    case Length: return u"Общая длина ''L''"_s;
    case BallLength: return u"Длина сферической части ''L1''"_s;
    case CylinderLength: return u"Длина цилиндра ''L2''"_s;
    case BallArea: return u"Площадь сферической части"_s;
    case SideArea: return u"Площадь цилиндра боковая"_s;
    case EndArea: return u"Площадь торца"_s;
    case FullArea: return rings::kFullArea;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

const SolidLayout<Quantity> kLayout { { BallDiameter, CylinderDiameter, Length },
    { BallLength, CylinderLength, BallArea, SideArea, EndArea, FullArea, Volume } };

} // namespace fillet

namespace sprocket {

enum Quantity {
    TipDiameter, ValleyDiameter, Height, Lean, ValleyLean, ValleyAngle, ToothAngle, TopTips, TopValleys, BaseArea,
    TopArea, Lateral, FullArea, Volume, kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }

QString caption(Quantity quantity)
{
    switch (quantity) {
    case TipDiameter: return u"Диаметр ''d3''"_s;
    case ValleyDiameter: return u"Диаметр основания по впадинам"_s;
    case Height: return u"Высота"_s;
    case Lean: return u"Угол ''B''"_s;
    case ValleyLean: return u"Угол ''A''"_s;
    case ValleyAngle: return u"Угол впадины ''C''"_s;
    case ToothAngle: return u"Угол зуба ''D''"_s;
    case TopTips: return u"Диаметр вершины по зубьям"_s;
    case TopValleys: return u"Диаметр вершины по впадинам"_s;
    case BaseArea: return u"Площадь основания"_s;
    case TopArea: return u"Площадь вершины"_s;
    case Lateral: return u"Площадь боковая"_s;
    case FullArea: return rings::kFullArea;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

const SolidLayout<Quantity> kLayout { { TipDiameter, ValleyDiameter, Height, Lean },
    { ValleyLean, ValleyAngle, ToothAngle, TopTips, TopValleys, BaseArea, TopArea, Lateral, FullArea, Volume } };

} // namespace sprocket

} // namespace

SolidCaptions torusCaptions(int /*variant*/, int /*choice*/)
{
    return layoutCaptions(torus::kLayout, torus::caption);
}

void solveTorus(SolidContext& c)
{
    using namespace torus;
    NamedSolidRun<Quantity> run(c, kLayout);
    const double D = run.given(OuterDiameter);
    const double d = run.given(SectionDiameter);
    // D equal to 2d passes. Then the centre circle's diameter D−d equals d, a torus with no hole.
    // The refusal focuses the d input.
    if (D < 2 * d)
        return run.refuse(u"Диаметр ''D''  должен быть больше\rудвоенного диаметра ''d''!"_s, SectionDiameter);
    const double piSquared = kPi * kPi;
    // The volume is 2π²·R·r² with R=(D−d)/2 and r=d/2, which is π²(D−d)d²/4. For D=10 and d=2 that
    // gives 8π² ≈ 78.96.
    const double volume = piSquared * (D - d) / 2 * d * d / 2;
    run.set(CentreLength, (D - d) * kPi);
    run.set(SectionArea, kPi * d * d / 4);
    // The surface is 4π²·R·r written with diameters: π²(D−d)d.
    run.set(Surface, piSquared * (D - d) * d);
    run.set(Volume, volume);
    // The volume goes to the context as well as to its row.
    c.setVolume(volume);
}

SolidCaptions filletCaptions(int /*variant*/, int /*choice*/)
{
    return layoutCaptions(fillet::kLayout, fillet::caption);
}

void solveFillet(SolidContext& c)
{
    using namespace fillet;
    NamedSolidRun<Quantity> run(c, kLayout);
    const double D = run.given(BallDiameter);
    const double d = run.given(CylinderDiameter);
    const double L = run.given(Length);
    // D equal to d passes, and then cut is 0, so the ball part is a half ball.
    if (D < d)
        return run.refuse(u"диаметр цилиндра должен быть менее диаметра сферической части !"_s, CylinderDiameter);
    // cut is the distance from the ball's centre to the plane where the ball's section has
    // diameter d. ballPart adds the radius, giving the spherical part's length from the far pole.
    // For D=10 and d=6, cut is 4 and ballPart is 9.
    const double cut = c.root(D * D - d * d) / 2;
    const double ballPart = D / 2 + cut;
    // L must exceed ballPart, so any cylinder has positive length. With ballPart 9, a typed L of 9
    // is refused and the message names the rounded limit.
    if (ballPart >= L)
        return run.refuse(u"общая длина галтели\rдолжна быть более "_s + roundedLimitText(ballPart) + u'!', Length);
    const double cylinder = L - ballPart;
    // The area of a spherical zone is πD times its height.
    const double ballArea = kPi * D * ballPart;
    const double sideArea = kPi * d * cylinder;
    const double endArea = kPi * d * d / 4;
    // The segment term is πh(3(d/2)²+h²)/6, split into πh³/6 + πhd²/8, plus the cylinder πd²L2/4.
    // For D=10, d=6 and L=12 this is 162π + 27π = 189π.
    const double volume = kPi * std::pow(ballPart, 3) / 6 + kPi * ballPart * d * d / 8 + kPi * cylinder * d * d / 4;
    run.set(BallLength, ballPart);
    run.set(CylinderLength, cylinder);
    run.set(BallArea, ballArea);
    run.set(SideArea, sideArea);
    run.set(EndArea, endArea);
    // Only one end face is added: the cylinder's far end, since the cylinder sits on the ball's
    // cut.
    run.set(FullArea, ballArea + sideArea + endArea);
    run.set(Volume, volume);
    c.setVolume(volume);
}

SolidCaptions sprocketCaptions(int /*variant*/, int /*choice*/)
{
    return layoutCaptions(sprocket::kLayout, sprocket::caption);
}

void solveSprocket(SolidContext& c)
{
    using namespace sprocket;
    const SolverInput& in = c.in();
    NamedSolidRun<Quantity> run(c, kLayout);
    // The tooth count comes from the chosen number, not from an input, and is used as a double in
    // the angle sums.
    const double teeth = in.choiceNumber;
    const double d3 = run.given(TipDiameter);
    const double dv = run.given(ValleyDiameter);
    const double H = run.given(Height);
    // The lean is typed in degrees and converted to radians here.
    const double lean = run.given(Lean) / 180 * kPi;
    // The valleys must lie inside the tips' chord. For N=6 and d3=10 the valley diameter must stay
    // below 10·cos(π/6) ≈ 8.66.
    const double valleyLimit = d3 * std::cos(kPi / teeth);
    if (valleyLimit - dv <= 0)
        return run.refuse(u"при заданном диаметре ''d3'' и количестве зубьев \r"_s
                + u"диаметр основания по впадинам должен быть менее "_s + roundedLimitText(valleyLimit) + u'!',
            ValleyDiameter);
    // The message keeps the Cyrillic В, unlike the captions.
    if (lean > kQuarterTurn)
        return run.refuse(u"угол ''В'' должен быть не более 90°"_s, Lean);
    // halfPitch is kFullTurn split over 2N, the angle between a tip and its neighbouring valley.
    const double halfPitch = kFullTurn / teeth / 2;
    // pitch is the chord between two neighbouring tips.
    const double pitch = d3 * std::sin(halfPitch);
    // across and along place a valley relative to a tip, and flank is the distance between them:
    // one edge of the star.
    const double across = dv / 2 * std::sin(halfPitch);
    const double along = d3 / 2 - dv / 2 * std::cos(halfPitch);
    const double flank = c.root(along * along + across * across);
    const double tooth = 2 * std::atan(across / along);
    // The base star is 2N triangles, each ½·(d3/2)·(dv/2)·sin(halfPitch).
    const double baseArea = teeth * d3 * dv / 4 * std::sin(halfPitch);
    // The law of cosines in the triangle of two flanks meeting at a valley, with the pitch as the
    // opposite side.
    const double valley = c.arcCos((2 * flank * flank - pitch * pitch) / 2 / (flank * flank));
    // Each tip moves inward by H·tan(lean) on every side. A top of exactly zero diameter passes
    // the check below.
    const double topTips = d3 - 2 * H * std::tan(lean);
    if (topTips < 0)
        return run.refuse(u"при заданных исходных параметрах \rдиаметр вершины по зубьям, отрицателен "_s, TipDiameter);
    // foot is solved so that the top star keeps the base's tooth angle. The valley point lies both
    // on the flank leaving the tip at tooth/2 and on the ray at halfPitch.
    const double foot = topTips / 2 * std::tan(halfPitch) / (std::tan(halfPitch) + std::tan(tooth / 2));
    const double topValleys = 2 * (topTips / 2 - foot) / std::cos(halfPitch);
    if (topValleys < 0)
        return run.refuse(u"при заданных исходных параметрах \rдиаметр вершины по впадинам отрицателен "_s, TipDiameter);
    const double topArea = teeth * topTips * topValleys / 4 * std::sin(halfPitch);
    const double topAlong = topTips / 2 - topValleys / 2 * std::cos(halfPitch);
    const double topAcross = topValleys / 2 * std::sin(halfPitch);
    const double topFlank = c.root(topAlong * topAlong + topAcross * topAcross);
    const double cosLean = std::cos(lean);
    // root(1/cos²−1) equals tan(lean) for a lean up to a quarter turn, so shift is the inward
    // shift of each tip.
    const double shift = H * c.root(1 / (cosLean * cosLean) - 1);
    const double acrossShift = shift * std::sin(tooth / 2);
    // faceHeight combines the part of the shift across the flank with the height to give each
    // face's slant height.
    const double faceHeight = c.root(acrossShift * acrossShift + H * H);
    // There are 2N trapezoid faces, each with the mean of the base and top flanks as its width
    // times faceHeight.
    const double lateral = (flank / 2 + topFlank / 2) * faceHeight * 2 * teeth;
    const double valleyLean = std::atan(c.quotient(dv / 2, H) - c.quotient(topValleys / 2, H));
    // The frustum formula (B + √(BT) + T)·H/3 applied to the two stars.
    const double volume = (baseArea + c.root(baseArea * topArea) + topArea) * H / 3;

    // The three angles go through setAngle so that their rows are shown in the chosen unit of
    // angles.
    run.setAngle(ValleyLean, valleyLean);
    run.setAngle(ValleyAngle, valley);
    run.setAngle(ToothAngle, tooth);
    run.set(TopTips, topTips);
    run.set(TopValleys, topValleys);
    run.set(BaseArea, baseArea);
    run.set(TopArea, topArea);
    run.set(Lateral, lateral);
    run.set(FullArea, baseArea + topArea + lateral);
    run.set(Volume, volume);
    c.setVolume(volume);
}
