#include "geometry/solids/special_pyramids.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "geometry/solids/solid_layout.h"
#include "geometry/solids/solid_math.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The pyramids on a right triangle's own names, apart from the other solids'
// in a merged compile.
namespace right_triangle_pyramid {

// The quantities of the two pyramids on the right triangle ABC (right angle
// at C) with the apex D: the base's legs, hypotenuse and acute angles, the
// height (the lateral edge that stands upright: AD over the acute-angle
// vertex A, CD over the right-angle vertex C), the inclined lateral edges,
// the angles with the base of those edges and of the inclined face, the
// areas and the volume.
enum Quantity {
    LegAc, LegBc, Hypotenuse, AngleA, AngleB, Height, EdgeAd, EdgeBd, EdgeCd,
    EdgeAdAngle, EdgeBdAngle, EdgeCdAngle, FaceAbdAngle, FaceBcdAngle,
    BaseArea, FaceAbdArea, FaceBcdArea, FaceAcdArea, Total, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

// The captions both pyramids share; the height's is each pyramid's own.
QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case LegAc: return u"Катет AС"_s;
    case LegBc: return u"Катет BС"_s;
    case Hypotenuse: return u"Гипотенуза AB"_s;
    case AngleA: return angleCaption(u"Угол А"_s);
    case AngleB: return angleCaption(u"Угол B"_s);
    case EdgeAd: return u"Ребро AD"_s;
    case EdgeBd: return u"Ребро BD"_s;
    case EdgeCd: return u"Ребро CD"_s;
    case EdgeAdAngle: return angleCaption(u"Угол между бок. ребром AD и  основан."_s);
    case EdgeBdAngle: return angleCaption(u"Угол между бок. ребром BD и  основан."_s);
    case EdgeCdAngle: return angleCaption(u"Угол между бок. ребром CD и  основан."_s);
    case FaceAbdAngle: return angleCaption(u"Угол между бок. гранью ABD и  основан."_s);
    case FaceBcdAngle: return angleCaption(u"Угол между бок. гранью BCD и  основан."_s);
    case BaseArea: return kBaseAreaCaption;
    case FaceAbdArea: return u"Площадь боковой грани ABD"_s;
    case FaceBcdArea: return u"Площадь боковой грани BCD"_s;
    case FaceAcdArea: return u"Площадь боковой грани ACD"_s;
    case Total: return kFullAreaCaption;
    case Volume: return kVolumeCaption;
    case Height: // each pyramid's own
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString rowCaption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The leg BC reads with Cyrillic letters as an input.
QString inputCaption(Quantity quantity)
{
    return quantity == LegBc ? u"Катет ВС"_s : rowCaption(quantity);
}

// A caption a variant or a pyramid words its own way, on the input or the
// row that holds the quantity.
struct OwnCaption {
    Quantity quantity;
    const char16_t* caption;
};

void wordOwn(SolidCaptions& captions, const SolidLayout<Quantity>& layout, const OwnCaption& own)
{
    if (const std::optional<int> place = placeOf(layout.inputs, own.quantity))
        captions.inputs.at(static_cast<std::size_t>(*place)) = QString::fromUtf16(own.caption);
    if (const std::optional<int> place = placeOf(layout.rows, own.quantity))
        captions.rows.at(static_cast<std::size_t>(*place)) = QString::fromUtf16(own.caption);
}

// The base's sides: the hypotenuse from the legs, the leg BC from the leg
// AC and the hypotenuse.
void hypotenuseFromLegs(SolidContext& c, Values& q)
{
    q[Hypotenuse] = c.root(q[LegBc] * q[LegBc] + q[LegAc] * q[LegAc]);
}
void legFromHypotenuse(SolidContext& c, Values& q)
{
    q[LegBc] = c.root(q[Hypotenuse] * q[Hypotenuse] - q[LegAc] * q[LegAc]);
}

// The acute angles from the three sides.
void anglesFromSides(SolidContext& c, Values& q)
{
    q[AngleA] = angleOpposite(q[LegAc], q[Hypotenuse], q[LegBc], c);
    q[AngleB] = kQuarterTurn - q[AngleA];
}

// A given acute angle of the base in radians; false, refused, where it is
// not below 90°.
bool acuteAngle(NamedSolidRun<Quantity>& run, Values& q, Quantity angle, const QString& refused)
{
    if (q[angle] >= 90) {
        run.refuse(refused, angle);
        return false;
    }
    q[angle] = q[angle] * kPi / 180;
    return true;
}

const QString kAngleARefused = u"угол А должен быть менее 90° !"_s;

// A variant that gives two quantities of the base and the height: the two
// given, the three quantities of the base it shows first, the base from
// them and how it words a caption its own way.
struct BaseVariant {
    std::array<Quantity, 2> given;
    std::array<Quantity, 3> shown;
    void (*derive)(NamedSolidRun<Quantity>&, Values&);
    std::span<const OwnCaption> own {};
};

constexpr OwnCaption kLatinAngleA[] = { { AngleA, u"Угол A" } };

// clang-format off
const BaseVariant kBaseVariants[] = {
    {{LegAc, LegBc}, {Hypotenuse, AngleA, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        hypotenuseFromLegs(run.context(), q);
        anglesFromSides(run.context(), q);
    }},
    {{LegAc, Hypotenuse}, {LegBc, AngleA, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (q[LegAc] > q[Hypotenuse])
            return run.refuse(u"катет не может быть больше гипотенузы !"_s, Hypotenuse);
        legFromHypotenuse(run.context(), q);
        anglesFromSides(run.context(), q);
    }},
    {{LegAc, AngleA}, {LegBc, Hypotenuse, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleA, kAngleARefused))
            return;
        q[LegBc] = q[LegAc] * std::tan(q[AngleA]);
        hypotenuseFromLegs(run.context(), q);
        q[AngleB] = kQuarterTurn - q[AngleA];
    }},
    {{LegAc, AngleB}, {LegBc, Hypotenuse, AngleA}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleB, u"угол B должен быть менее 90° !"_s))
            return;
        q[LegBc] = q[LegAc] / std::tan(q[AngleB]);
        hypotenuseFromLegs(run.context(), q);
        q[AngleA] = kQuarterTurn - q[AngleB];
    }, kLatinAngleA},
    {{Hypotenuse, AngleA}, {LegAc, LegBc, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleA, kAngleARefused))
            return;
        q[LegAc] = q[Hypotenuse] * std::cos(q[AngleA]);
        legFromHypotenuse(run.context(), q);
        q[AngleB] = kQuarterTurn - q[AngleA];
    }},
};
// clang-format on
// The variant after those that give the base gives the lateral edges.
constexpr int kEdgesGiven = static_cast<int>(std::size(kBaseVariants));

const BaseVariant* baseVariantOf(int variant)
{
    return variant >= 0 && variant < kEdgesGiven ? &kBaseVariants[variant] : nullptr;
}

// Where the edges are given, a length that must be less than another, and
// the refusal, focusing the shorter one, where it is not.
struct EdgeCheck {
    Quantity shorter;
    Quantity longer;
    const char16_t* refused;
};

// Where the apex stands. The height is the upright lateral edge over the
// foot, a vertex of the base; each inclined edge spans, over the base side
// from the foot to its vertex, an upright face. The third face, over the far
// side of the base, is inclined: it makes with the base the angle whose
// tangent is the height over the distance from the foot to the far side.
struct Pyramid {
    // The inclined edges in the order shown, the base side under each, the
    // upright face over that side and the edge's angle with the base.
    std::array<Quantity, 2> edges;
    std::array<Quantity, 2> sides;
    std::array<Quantity, 2> uprightFaces;
    std::array<Quantity, 2> edgeAngles;
    Quantity farSide;
    Quantity inclinedFace;
    Quantity inclinedFaceAngle;
    double (*distanceToFarSide)(SolidContext&, const Values&);
    // The base's third side from the two under the edges.
    void (*thirdSide)(SolidContext&, Values&);
    // The checks of given edges, in their order.
    std::span<const EdgeCheck> checks;
    // How the height reads where the base is given and where the edges are.
    const char16_t* height;
    const char16_t* heightAsEdge;
};

// clang-format off
constexpr EdgeCheck kAcuteVertexChecks[] = {
    {EdgeCd, EdgeBd, u"ребро CD должно быть менее ребра BD !"},
    {Height, EdgeBd, u"ребро AD (высота пирамиды) должно быть менее ребра BD !"},
    {Height, EdgeCd, u"ребро AD (высота пирамиды) должно быть менее ребра СD !"},
};
constexpr EdgeCheck kRightVertexChecks[] = {
    {Height, EdgeAd, u"ребро CD (высота пирамиды) должно быть менее ребра AD !"},
    {Height, EdgeBd, u"ребро CD (высота пирамиды) должно быть менее ребра BD !"},
};

// The height AD through the acute-angle vertex A: the leg AC, upright to
// the far side BC, is the distance to it.
const Pyramid kAcuteVertex {
    {EdgeBd, EdgeCd}, {Hypotenuse, LegAc}, {FaceAbdArea, FaceAcdArea}, {EdgeBdAngle, EdgeCdAngle},
    LegBc, FaceBcdArea, FaceBcdAngle,
    [](SolidContext&, const Values& q) { return q[LegAc]; },
    legFromHypotenuse, kAcuteVertexChecks, u"Высота AD", u"Ребро AD (высота пирамиды)",
};

// The height CD through the right-angle vertex C: the distance to the far
// side AB is the height of the base on it.
const Pyramid kRightVertex {
    {EdgeAd, EdgeBd}, {LegAc, LegBc}, {FaceAcdArea, FaceBcdArea}, {EdgeAdAngle, EdgeBdAngle},
    Hypotenuse, FaceAbdArea, FaceAbdAngle,
    [](SolidContext& c, const Values& q) { return c.quotient(q[LegAc] * q[LegBc], q[Hypotenuse]); },
    hypotenuseFromLegs, kRightVertexChecks, u"Высота CD", u"Ребро CD (высота пирамиды)",
};
// clang-format on

// The base from the given edges and the height.
void baseFromEdges(const Pyramid& p, NamedSolidRun<Quantity>& run, Values& q)
{
    for (const EdgeCheck& check : p.checks) {
        if (q[check.longer] <= q[check.shorter])
            return run.refuse(QString::fromUtf16(check.refused), check.shorter);
    }
    SolidContext& c = run.context();
    const double h = q[Height];
    for (std::size_t i = 0; i < p.edges.size(); ++i)
        q[p.sides[i]] = c.root(q[p.edges[i]] * q[p.edges[i]] - h * h);
    p.thirdSide(c, q);
    anglesFromSides(c, q);
}

// The edges from the base and the height.
void edgesFromBase(const Pyramid& p, SolidContext& c, Values& q)
{
    const double h = q[Height];
    for (std::size_t i = 0; i < p.edges.size(); ++i)
        q[p.edges[i]] = c.root(q[p.sides[i]] * q[p.sides[i]] + h * h);
}

const std::vector<Quantity> kAreas = { BaseArea, FaceAbdArea, FaceBcdArea, FaceAcdArea, Total, Volume };

// A variant that gives the base shows the rest of the base and the edges;
// the one that gives the edges shows the whole base.
SolidLayout<Quantity> layoutOf(const Pyramid& p, const BaseVariant* base)
{
    const std::array<Quantity, 2>& given = base ? base->given : p.edges;
    SolidLayout<Quantity> layout { { given.begin(), given.end() }, {} };
    layout.inputs.push_back(Height);
    if (base)
        layout.rows = { base->shown[0], base->shown[1], base->shown[2], p.edges[0], p.edges[1] };
    else
        layout.rows = { LegAc, LegBc, Hypotenuse, AngleA, AngleB };
    layout.rows.insert(layout.rows.end(), { p.edgeAngles[0], p.edgeAngles[1], p.inclinedFaceAngle });
    layout.rows.insert(layout.rows.end(), kAreas.begin(), kAreas.end());
    return layout;
}

SolidCaptions captionsOf(const Pyramid& p, int variant)
{
    if (variant < 0 || variant > kEdgesGiven)
        return SolidCaptions {};
    const BaseVariant* base = baseVariantOf(variant);
    const SolidLayout<Quantity> layout = layoutOf(p, base);
    SolidCaptions captions = layoutCaptions(layout, inputCaption, rowCaption);
    wordOwn(captions, layout, { Height, base ? p.height : p.heightAsEdge });
    if (base) {
        for (const OwnCaption& own : base->own)
            wordOwn(captions, layout, own);
    }
    return captions;
}

void solve(const Pyramid& p, SolidContext& c)
{
    const std::optional<int> variant = chosenVariant(c, kEdgesGiven + 1);
    if (!variant)
        return;
    const BaseVariant* base = baseVariantOf(*variant);
    const SolidLayout<Quantity> layout = layoutOf(p, base);
    NamedSolidRun<Quantity> run(c, layout);
    Values q {};
    const bool derived = deriveValues(run, q, [&](NamedSolidRun<Quantity>& named, Values& values) {
        if (!base)
            return baseFromEdges(p, named, values);
        base->derive(named, values);
        if (c.out().message.isEmpty())
            edgesFromBase(p, c, values);
    });
    if (!derived)
        return;
    const double h = q[Height];
    q[BaseArea] = q[LegAc] * q[LegBc] / 2;
    for (std::size_t i = 0; i < p.edges.size(); ++i) {
        q[p.uprightFaces[i]] = h * q[p.sides[i]] / 2;
        q[p.edgeAngles[i]] = std::atan(c.quotient(h, q[p.sides[i]]));
    }
    q[p.inclinedFace] = heronArea(q[p.edges[0]], q[p.edges[1]], q[p.farSide], c);
    q[p.inclinedFaceAngle] = std::atan(c.quotient(h, p.distanceToFarSide(c, q)));
    q[Total] = q[BaseArea] + q[FaceAbdArea] + q[FaceBcdArea] + q[FaceAcdArea];
    q[Volume] = h * q[BaseArea] / 3;
    if (!c.finite({ q[Hypotenuse], q[LegBc], q[LegAc], q[p.edges[0]], q[p.edges[1]], q[BaseArea],
            q[p.inclinedFace], q[Volume] }))
        return c.fail();
    run.showAll(q, isAngle);
    c.setVolume(q[Volume]);
}

} // namespace right_triangle_pyramid

// The rectangle pyramid's own names.
namespace rectangle_pyramid {

// The quantities of the pyramid on the rectangle ABCD with the apex E above
// D: the sides, the height DE, then the lengths and angles (one choice of
// rows) or the areas and the volume (the other).
enum Quantity {
    SideAb, SideBc, Height,
    DiagonalAc, Perimeter, EdgeAe, EdgeBe, EdgeCe, EdgeAeAngle, EdgeBeAngle, EdgeCeAngle, FaceAbeAngle, FaceBceAngle,
    BaseArea, FaceAbeArea, FaceBceArea, FaceCdeArea, FaceAdeArea, Lateral, Total, SectionAce, SectionBde, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case SideAb: return u"Сторона AВ"_s;
    case SideBc: return u"Сторона ВС"_s;
    case Height: return u"Высота DЕ"_s;
    case DiagonalAc: return u"Диагональ основания AC"_s;
    case Perimeter: return u"Периметр основания"_s;
    case EdgeAe: return u"Ребро AE"_s;
    case EdgeBe: return u"Ребро BE"_s;
    case EdgeCe: return u"Ребро CE"_s;
    case EdgeAeAngle: return angleCaption(u"Угол между ребром AE и  основанием"_s);
    case EdgeBeAngle: return angleCaption(u"Угол между ребром BE и  основанием"_s);
    case EdgeCeAngle: return angleCaption(u"Угол между ребром CE и  основанием"_s);
    case FaceAbeAngle: return angleCaption(u"Угол между гранью ABE и  основанием"_s);
    case FaceBceAngle: return angleCaption(u"Угол между гранью BCE и  основанием"_s);
    case BaseArea: return kBaseAreaCaption;
    case FaceAbeArea: return u"Площадь грани ABE"_s;
    case FaceBceArea: return u"Площадь грани BCE"_s;
    case FaceCdeArea: return u"Площадь грани CDE"_s;
    case FaceAdeArea: return u"Площадь грани ADE"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return kFullAreaCaption;
    case SectionAce: return u"Площадь сечения AСE"_s;
    case SectionBde: return u"Площадь сечения BDE"_s;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The sets of rows, in the order of the extra choice's entries: the
// lengths and angles, or the areas and the volume.
enum class Rows { Lengths, Areas };
std::optional<Rows> rowsAt(int choice)
{
    constexpr Rows kSets[] = { Rows::Lengths, Rows::Areas };
    return entryAt(kSets, choice);
}

// The lengths and angles where the choice's entry names them; the areas
// and the volume for any other.
SolidLayout<Quantity> layoutOf(int choice)
{
    SolidLayout<Quantity> layout { { SideAb, SideBc, Height }, {} };
    if (rowsAt(choice) == Rows::Lengths)
        layout.rows = { DiagonalAc, Perimeter, EdgeAe, EdgeBe, EdgeCe, EdgeAeAngle, EdgeBeAngle, EdgeCeAngle,
            FaceAbeAngle, FaceBceAngle };
    else
        layout.rows = { BaseArea, FaceAbeArea, FaceBceArea, FaceCdeArea, FaceAdeArea, Lateral, Total, SectionAce,
            SectionBde, Volume };
    return layout;
}

} // namespace rectangle_pyramid

} // namespace

SolidCaptions acuteVertexPyramidCaptions(int variant, int /*choice*/)
{
    return right_triangle_pyramid::captionsOf(right_triangle_pyramid::kAcuteVertex, variant);
}

SolidCaptions rightVertexPyramidCaptions(int variant, int /*choice*/)
{
    return right_triangle_pyramid::captionsOf(right_triangle_pyramid::kRightVertex, variant);
}

void solveAcuteVertexPyramid(SolidContext& c)
{
    right_triangle_pyramid::solve(right_triangle_pyramid::kAcuteVertex, c);
}

void solveRightVertexPyramid(SolidContext& c)
{
    right_triangle_pyramid::solve(right_triangle_pyramid::kRightVertex, c);
}

SolidCaptions rectanglePyramidCaptions(int /*variant*/, int choice)
{
    using namespace rectangle_pyramid;
    return layoutCaptions(layoutOf(choice), caption);
}

// The apex E stands above D: the faces CDE and ADE are upright, ABE and BCE
// meet the base at the angles of the edges AE and CE.
void solveRectanglePyramid(SolidContext& c)
{
    using namespace rectangle_pyramid;
    const SolidLayout<Quantity> layout = layoutOf(c.in().choice);
    NamedSolidRun<Quantity> run(c, layout);
    Values q {};
    run.readGiven(q);
    const double ab = q[SideAb];
    const double bc = q[SideBc];
    const double h = q[Height];
    const double ac = c.root(ab * ab + bc * bc);
    q[DiagonalAc] = ac;
    q[Perimeter] = 2 * ab + 2 * bc;
    q[EdgeAe] = c.root(h * h + bc * bc);
    q[EdgeBe] = c.root(h * h + ac * ac);
    q[EdgeCe] = c.root(h * h + ab * ab);
    q[EdgeAeAngle] = std::atan(c.quotient(h, bc));
    q[EdgeCeAngle] = std::atan(c.quotient(h, ab));
    q[FaceAbeAngle] = q[EdgeAeAngle];
    q[FaceBceAngle] = q[EdgeCeAngle];
    q[BaseArea] = ab * bc;
    q[FaceAbeArea] = ab * q[EdgeAe] / 2;
    q[FaceBceArea] = bc * q[EdgeCe] / 2;
    q[FaceCdeArea] = ab * h / 2;
    q[FaceAdeArea] = bc * h / 2;
    q[Lateral] = q[FaceAbeArea] + q[FaceBceArea] + q[FaceCdeArea] + q[FaceAdeArea];
    q[Total] = q[BaseArea] + q[Lateral];
    q[SectionAce] = heronArea(ac, q[EdgeAe], q[EdgeCe], c);
    q[SectionBde] = ac * h / 2;
    q[Volume] = q[BaseArea] * h / 3;
    if (!c.finite({ ac, q[EdgeAe], q[EdgeBe], q[EdgeCe], q[Lateral], q[SectionAce], q[Volume] }))
        return c.fail();
    // Only where it is shown: a base whose diagonal comes out 0 for sides
    // too small to square fails no run that does not divide by it.
    if (run.shows(EdgeBeAngle))
        q[EdgeBeAngle] = std::atan(c.quotient(h, ac));
    run.showAll(q, isAngle);
    c.setVolume(q[Volume]);
}
