/*
 * Builds the captions and solves the two pyramids whose lateral faces all make one angle with the
 * base: one over a triangle, one over a rhombus. The variant picks the base quantities given and
 * whether the height or the face angle is given. The choice picks the lengths rows or the areas
 * rows. layoutOf turns both into one SolidLayout, which the captions function and the solver share
 * so that inputs and rows line up. Each solver reads its inputs through NamedSolidRun, refuses
 * impossible ones with a message focused on one quantity, derives the apex from the base's
 * inradius r, and shows a Values array indexed by Quantity.
 */
#include "geometry/solids/equal_angle_pyramids.h"

#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "geometry/solids/base_triangle.h"
#include "geometry/solids/solid_layout.h"
#include "geometry/solids/solid_math.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The equal-angle pyramids' own names, apart from the other solids' in a merged compile.
namespace equal_angle {

// The quantities of the two pyramids: the base's sides, angles and
// diagonals, the height and the angle of the faces with the base (one of
// them given), then the angles, lengths and areas the rows show.
enum Quantity {
    SideAb, SideBc, SideAc, RhombusSide, DiagonalAc, DiagonalBd, AngleA, AngleB, AngleC, Height, FaceAngle,
    // Over the triangle: the apex D.
    EdgeAdAngle, EdgeBdAngle, EdgeCdAngle, Circumradius, EdgeAd, EdgeBd, EdgeCd, FaceAbdArea, FaceBcdArea,
    FaceAcdArea,
    // Over the rhombus: the apex E.
    EdgeAeAngle, EdgeBeAngle, EdgeAe, EdgeBe, FaceArea, SectionAce, SectionBde,
    // Both.
    Inradius, Perimeter, Apothem, BaseArea, Lateral, Total, Volume,
    // Not a quantity: its value is the member count, which sizes Values.
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

// Every caption comes from here. angleCaption marks the angles, which isAngle relies on.
// kQuantities, and any value outside the enum, falls through to an empty QString.
QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case SideAb: return u"Сторона AВ"_s;
    case SideBc: return u"Сторона ВС"_s;
    case SideAc: return u"Сторона AС"_s;
    case RhombusSide: return u"Сторона ромба"_s;
    case DiagonalAc: return u"Диагональ АС"_s;
    case DiagonalBd: return u"Диагональ BD"_s;
    case AngleA: return angleCaption(u"Угол A"_s);
    case AngleB: return angleCaption(u"Угол В"_s);
    case AngleC: return angleCaption(u"Угол С"_s);
    case Height: return u"Высота пирамиды"_s;
    case FaceAngle: return angleCaption(u"Угол между бок. гранью и  основанием"_s);
    case EdgeAdAngle: return angleCaption(u"Угол между ребром АD и основанием"_s);
    case EdgeBdAngle: return angleCaption(u"Угол между ребром BD и основанием"_s);
    case EdgeCdAngle: return angleCaption(u"Угол между ребром CD и основанием"_s);
    case Circumradius: return u"Радиус круга, описанного вокруг основания"_s;
    case EdgeAd: return u"Ребро AD"_s;
    case EdgeBd: return u"Ребро BD"_s;
    case EdgeCd: return u"Ребро CD"_s;
    case FaceAbdArea: return u"Площадь боковой грани ABD"_s;
    case FaceBcdArea: return u"Площадь боковой грани BСD"_s;
    case FaceAcdArea: return u"Площадь боковой грани AСD"_s;
    case EdgeAeAngle: return angleCaption(u"Угол между ребром AE(CE) и основанием"_s);
    case EdgeBeAngle: return angleCaption(u"Угол между ребром BE(DE) и основанием"_s);
    case EdgeAe: return u"Ребро AЕ(CE)"_s;
    case EdgeBe: return u"Ребро BЕ(DE)"_s;
    case FaceArea: return u"Площадь боковой грани"_s;
    case SectionAce: return u"Площадь сечения ACE"_s;
    case SectionBde: return u"Площадь сечения BDE"_s;
    case Inradius: return u"Радиус круга, вписанного в основание"_s;
    case Perimeter: return u"Периметр основания"_s;
    case Apothem: return u"Высота боковой грани"_s;
    case BaseArea: return u"Площадь основания"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return u"Площадь полной поверхности"_s;
    case Volume: return u"Объем"_s;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// Both helpers derive from quantityCaption, so a new quantity needs only a case in that switch.
QString rowCaption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The angle A written with a Cyrillic letter: among the rows over a
// triangle given by its sides, and as the rhombus's input.
const QString kCyrillicAngleA = u"Угол А"_s;

// Used for the triangle's rows only when all three sides are given (variant % 3 == 0).
QString cyrillicAngleARowCaption(Quantity quantity)
{
    return quantity == AngleA ? kCyrillicAngleA : rowCaption(quantity);
}

// Input captions differ from the row captions only for the face angle, which is spelled out in
// full rather than abbreviated.
QString triangleInputCaption(Quantity quantity)
{
    return quantity == FaceAngle ? u"Угол между боковой гранью и  основанием"_s : rowCaption(quantity);
}

// The rhombus inputs combine both rules: the Cyrillic angle A and the spelled-out face angle.
QString rhombusInputCaption(Quantity quantity)
{
    return quantity == AngleA ? kCyrillicAngleA : triangleInputCaption(quantity);
}


// The triangle's variants (the first three with the height given, the last
// three with the face angle): the three given quantities of the base and
// the three rows shown first.
struct TriangleBase {
    std::array<Quantity, 3> given;
    std::array<Quantity, 3> lead;
};
// Indexed by variant % 3, so variants 0 and 3 share a base. Example: variant 4 gives AB, BC and
// angle B, and since 4 ≥ 6 / 2 it gives the face angle instead of the height.
constexpr TriangleBase kTriangleBases[] = {
    {{SideAb, SideBc, SideAc}, {AngleA, AngleB, AngleC}},
    {{SideAb, SideBc, AngleB}, {SideAc, AngleA, AngleC}},
    {{SideAb, AngleA, AngleB}, {SideAc, SideBc, AngleC}},
};
constexpr int kTriangleVariants = 6;
constexpr int kRhombusVariants = 4;

// Shown for any choice other than the lengths.
const std::vector<Quantity> kTriangleAreas
    = { BaseArea, FaceAbdArea, FaceBcdArea, FaceAcdArea, Lateral, Total, Volume };
// Appended after the lead rows and whichever of the height or face angle was not given.
const std::vector<Quantity> kTriangleLengths = { EdgeAdAngle, EdgeBdAngle, EdgeCdAngle, Inradius, Circumradius,
    Perimeter, EdgeAd, EdgeBd, EdgeCd, Apothem };
const std::vector<Quantity> kRhombusAreas = { BaseArea, FaceArea, Lateral, Total, SectionAce, SectionBde, Volume };
const std::vector<Quantity> kRhombusLengths
    = { EdgeAeAngle, EdgeBeAngle, Inradius, Perimeter, EdgeAe, EdgeBe, Apothem };

// The first half of the variants give the height. With 4 rhombus variants, 0 and 1 give the
// height; 2 and 3 give the face angle.
bool heightGiven(int variant, int variants) { return variant < variants / 2; }

// The sets of rows, in the order of the choice's entries: the lengths, or
// the areas and the volume.
enum class PyramidRows { Lengths, AreasAndVolume };
// Choice 0 maps to the lengths and 1 to the areas and volume, following the table's order.
std::optional<PyramidRows> pyramidRowsAt(int choice)
{
    constexpr PyramidRows kSets[] = { PyramidRows::Lengths, PyramidRows::AreasAndVolume };
    return entryAt(kSets, choice);
}

// The rows of a choice: the areas, or the base, the height or face angle
// not given, and the lengths.
SolidLayout<Quantity> layoutOf(std::vector<Quantity> inputs, bool height, int choice,
    std::initializer_list<Quantity> lead, const std::vector<Quantity>& areas, const std::vector<Quantity>& lengths)
{
    // The height or face angle is always the last input, after the base's givens.
    inputs.push_back(height ? Height : FaceAngle);
    SolidLayout<Quantity> layout { std::move(inputs), {} };
    // An empty optional also compares unequal to Lengths, so such a choice gets the areas rows.
    if (pyramidRowsAt(choice) != PyramidRows::Lengths) {
        layout.rows = areas;
        return layout;
    }
    // Row order for the lengths: the lead base rows, then the apex datum not given, then the
    // lengths list.
    layout.rows = lead;
    layout.rows.push_back(height ? FaceAngle : Height);
    layout.rows.insert(layout.rows.end(), lengths.begin(), lengths.end());
    return layout;
}

SolidLayout<Quantity> triangleLayout(int variant, int choice)
{
    const TriangleBase& base = kTriangleBases[variant % 3];
    return layoutOf({ base.given.begin(), base.given.end() }, heightGiven(variant, kTriangleVariants), choice,
        { base.lead[0], base.lead[1], base.lead[2] }, kTriangleAreas, kTriangleLengths);
}

// Even variants give the side and angle A; odd variants give both diagonals. Combined with
// heightGiven: 0 is side with height, 1 is diagonals with height, 2 is side with face angle, 3 is
// diagonals with face angle.
bool rhombusSideGiven(int variant) { return variant % 2 == 0; }

SolidLayout<Quantity> rhombusLayout(int variant, int choice)
{
    const bool side = rhombusSideGiven(variant);
    // The lead rows are the base quantities the variant does not give, followed by angle B.
    return layoutOf(side ? std::vector<Quantity> { RhombusSide, AngleA } : std::vector<Quantity> { DiagonalAc, DiagonalBd },
        heightGiven(variant, kRhombusVariants), choice,
        side ? std::initializer_list<Quantity> { DiagonalAc, DiagonalBd, AngleB }
             : std::initializer_list<Quantity> { RhombusSide, AngleA, AngleB },
        kRhombusAreas, kRhombusLengths);
}

} // namespace equal_angle

} // namespace

SolidCaptions equalAngleTrianglePyramidCaptions(int variant, int choice)
{
    using namespace equal_angle;
    // A variant outside 0..5 yields empty captions.
    if (variant < 0 || variant >= kTriangleVariants)
        return SolidCaptions {};
    return layoutCaptions(triangleLayout(variant, choice), triangleInputCaption,
        variant % 3 == 0 ? cyrillicAngleARowCaption : rowCaption);
}

// The apex stands above the centre I of the inscribed circle, at the height
// r·tan φ: every face has the height √(H² + r²), and a vertex X is r / sin(X/2)
// from I.
void solveEqualAngleTrianglePyramid(SolidContext& c)
{
    using namespace equal_angle;
    const std::optional<int> variant = chosenVariant(c, kTriangleVariants);
    if (!variant)
        return;
    const SolidLayout<Quantity> layout = triangleLayout(*variant, c.in().choice);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    // The givens decide the base: AC is held only when three sides are given, BC only with two
    // sides and angle B; otherwise the base comes from AB and angles A and B.
    if (run.holds(SideAc)) {
        // refuseSides reports which side to focus along with the message.
        if (std::optional<SideRefusal> refused = refuseSides(ab, run.given(SideBc), run.given(SideAc)))
            return run.refuse(refused->message, sideQuantity<Quantity>(refused->side));
    } else if (run.holds(SideBc)) {
        if (run.given(AngleB) >= 180)
            return run.refuse(u"угол В должен быть менее 180° !"_s, AngleB);
    } else if (run.given(AngleA) + run.given(AngleB) >= 180) {
        return run.refuse(u"сумма углов А и В должна быть менее 180° !"_s, AngleA);
    }
    // The face angle must stay below 90°, because H = r·tan φ grows without bound as φ approaches
    // 90°. A given height needs no such check.
    if (run.holds(FaceAngle) && run.given(FaceAngle) >= 90)
        return run.refuse(u"угол между боковыми гранями и  основанием должен быть менее 90° !"_s, FaceAngle);

    // The helpers take the angles in radians and may mark c as failed, which is tested before
    // anything uses t.
    BaseTriangle t;
    if (run.holds(SideAc))
        t = triangleFromSides(ab, run.given(SideBc), run.given(SideAc), c);
    else if (run.holds(SideBc))
        t = triangleFromTwoSides(ab, run.given(SideBc), run.given(AngleB) * kPi / 180, c);
    else
        t = triangleFromSideAndAngles(ab, run.given(AngleA) * kPi / 180, run.given(AngleB) * kPi / 180, c);
    if (c.failed())
        return;
    // Heron's formula, then r = 2S / P. Example: sides 3, 4, 5 give P = 12, p = 6, S = √(6·3·2·1)
    // = 6, r = 1.
    const double perimeter = t.bc + t.ac + t.ab;
    const double p = perimeter / 2;
    const double s = c.root(p * (p - t.bc) * (p - t.ac) * (p - t.ab));
    const double r = 2 * s / perimeter;
    double height = 0;
    double faceAngle = 0;
    // With the height given, φ = atan(H / r); H = 1 and r = 1 give 45°. Otherwise the face angle,
    // in degrees, is converted to radians and H = r·tan φ.
    if (run.holds(Height)) {
        height = run.given(Height);
        faceAngle = std::atan(c.quotient(height, r));
    } else {
        faceAngle = run.given(FaceAngle) * kPi / 180;
        height = r * std::tan(faceAngle);
    }
    // R = abc / (4S); for 3, 4, 5 that is 60 / 24 = 2.5.
    const double circumradius = c.quotient(t.bc * t.ac * t.ab, s) / 4;
    // Each face's height meets the base where the inscribed circle touches the side, r from I. So
    // every face has the same apothem (√2 for H = r = 1), and its area is apothem·side / 2.
    const double apothem = c.root(height * height + r * r);
    const std::array<double, 3> faces = { apothem * t.ab / 2, apothem * t.bc / 2, apothem * t.ac / 2 };
    const double lateral = faces[0] + faces[1] + faces[2];
    std::array<double, 3> edgeAngles {};
    std::array<double, 3> edges {};
    const std::array<double, 3> vertexAngles = { t.a, t.b, t.c };
    // The loop's index follows the vertices A, B, C, and so the edges AD, BD, CD. Example: in the
    // 3-4-5 triangle the right angle C gives toCentre = 1 / sin 45° ≈ 1.414.
    for (int i = 0; i < 3; ++i) {
        const double toCentre = r / std::sin(vertexAngles[i] / 2);
        edgeAngles[i] = std::atan(c.quotient(height, toCentre));
        edges[i] = c.root(height * height + toCentre * toCentre);
    }
    // Example: S = 6 and H = 1 give a volume of 2.
    const double volume = s * height / 3;
    // Any non-finite result fails the run before anything is stored.
    if (!c.finite({ t.ab, t.bc, t.ac, t.a, t.b, t.c, s, r, height, circumradius, apothem, lateral, edges[0], edges[1],
            edges[2], volume }))
        return c.fail();

    // The array is zero-initialised. Only the triangle's entries are filled, and the angles are
    // stored in radians.
    Values q {};
    q[SideAb] = t.ab;
    q[SideBc] = t.bc;
    q[SideAc] = t.ac;
    q[AngleA] = t.a;
    q[AngleB] = t.b;
    q[AngleC] = t.c;
    q[Height] = height;
    q[FaceAngle] = faceAngle;
    q[EdgeAdAngle] = edgeAngles[0];
    q[EdgeBdAngle] = edgeAngles[1];
    q[EdgeCdAngle] = edgeAngles[2];
    q[Inradius] = r;
    q[Circumradius] = circumradius;
    q[Perimeter] = perimeter;
    q[EdgeAd] = edges[0];
    q[EdgeBd] = edges[1];
    q[EdgeCd] = edges[2];
    q[Apothem] = apothem;
    q[BaseArea] = s;
    q[FaceAbdArea] = faces[0];
    q[FaceBcdArea] = faces[1];
    q[FaceAcdArea] = faces[2];
    q[Lateral] = lateral;
    q[Total] = lateral + s;
    q[Volume] = volume;
    c.setVolume(volume);
    run.showAll(q, isAngle);
}

SolidCaptions equalAngleRhombusPyramidCaptions(int variant, int choice)
{
    using namespace equal_angle;
    // A variant outside 0..3 yields empty captions.
    if (variant < 0 || variant >= kRhombusVariants)
        return SolidCaptions {};
    return layoutCaptions(rhombusLayout(variant, choice), rhombusInputCaption, rowCaption);
}

// The apex stands above the centre of the rhombus, where its diagonals cross
// and its inscribed circle has its centre.
void solveEqualAngleRhombusPyramid(SolidContext& c)
{
    using namespace equal_angle;
    const std::optional<int> variant = chosenVariant(c, kRhombusVariants);
    if (!variant)
        return;
    const SolidLayout<Quantity> layout = rhombusLayout(*variant, c.in().choice);
    NamedSolidRun<Quantity> run(c, layout);
    // Whether the side is held tells the side-and-angle variants apart from the diagonals
    // variants.
    const bool sideGiven = run.holds(RhombusSide);
    if (sideGiven && run.given(AngleA) >= 180)
        return run.refuse(u"угол А  должен быть менее 180° !"_s, AngleA);
    if (run.holds(FaceAngle) && run.given(FaceAngle) >= 90)
        return run.refuse(u"угол между боковой гранью и  основанием  должен быть менее 90° !"_s, FaceAngle);

    double side = 0;
    double a = 0;
    double ac = 0;
    double bd = 0;
    // Law of cosines: AC lies opposite angle B = π − A, and BD lies opposite A. Example: side 2
    // and A = 60° give AC = √(8 − 8·cos 120°) ≈ 3.464 and BD = √(8 − 4) = 2.
    if (sideGiven) {
        side = run.given(RhombusSide);
        a = run.given(AngleA) * kPi / 180;
        const double twoSquares = 2 * side * side;
        ac = c.root(twoSquares - twoSquares * std::cos(kPi - a));
        bd = c.root(twoSquares - twoSquares * std::cos(a));
    } else {
        ac = run.given(DiagonalAc);
        bd = run.given(DiagonalBd);
        // The half-diagonals are the legs of a right triangle whose hypotenuse is the side, and
        // tan(A/2) = (BD/2) / (AC/2). Example: AC = 2√3 and BD = 2 give side 2 and A = 60°.
        side = c.root(ac * ac / 4 + bd * bd / 4);
        a = 2 * std::atan(c.quotient(bd, ac));
    }
    const double b = kPi - a;
    // The rhombus's height is side·sin A, and r is half of it. Example: 2·sin 60° / 2 ≈ 0.866.
    const double r = side * std::sin(a) / 2;
    double height = 0;
    double faceAngle = 0;
    if (run.holds(Height)) {
        height = run.given(Height);
        faceAngle = std::atan(c.quotient(height, r));
    } else {
        faceAngle = run.given(FaceAngle) * kPi / 180;
        height = r * std::tan(faceAngle);
    }
    // The edges AE and CE stand over half of AC, and BE and DE over half of BD, each from the
    // centre.
    const double angleAe = std::atan(c.quotient(height, ac / 2));
    const double angleBe = std::atan(c.quotient(height, bd / 2));
    const double ae = c.root(height * height + ac * ac / 4);
    const double be = c.root(height * height + bd * bd / 4);
    const double apothem = c.root(height * height + r * r);
    const double s = ac * bd / 2;
    // Each of the four congruent faces has the sides side, AE and BE, and its area comes from
    // Heron's formula.
    const double face = heronArea(side, ae, be, c);
    const double lateral = 4 * face;
    const double volume = s * height / 3;
    if (!c.finite({ side, ac, bd, r, height, ae, be, apothem, face, volume }))
        return c.fail();

    Values q {};
    q[RhombusSide] = side;
    q[AngleA] = a;
    q[DiagonalAc] = ac;
    q[DiagonalBd] = bd;
    q[AngleB] = b;
    q[Height] = height;
    q[FaceAngle] = faceAngle;
    q[EdgeAeAngle] = angleAe;
    q[EdgeBeAngle] = angleBe;
    q[Inradius] = r;
    q[Perimeter] = 4 * side;
    q[EdgeAe] = ae;
    q[EdgeBe] = be;
    q[Apothem] = apothem;
    q[BaseArea] = s;
    q[FaceArea] = face;
    q[Lateral] = lateral;
    q[Total] = s + lateral;
    // Each section through the apex and a diagonal is a triangle whose base is that diagonal and
    // whose height is H.
    q[SectionAce] = height * ac / 2;
    q[SectionBde] = height * bd / 2;
    q[Volume] = volume;
    c.setVolume(volume);
    run.showAll(q, isAngle);
}
