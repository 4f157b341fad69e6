#include "geometry/solids/special_pyramids.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_layout.h"
#include "geometry/solids/solid_math.h"

#include <array>
#include <cmath>
#include <iterator>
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
using Values = std::array<double, kQuantities>;

// The captions both pyramids share; the height's is each pyramid's own.
QString rowCaption(Quantity quantity)
{
    switch (quantity) {
    case LegAc: return u"Катет AС"_s;
    case LegBc: return u"Катет BС"_s;
    case Hypotenuse: return u"Гипотенуза AB"_s;
    case AngleA: return u"Угол А"_s;
    case AngleB: return u"Угол B"_s;
    case EdgeAd: return u"Ребро AD"_s;
    case EdgeBd: return u"Ребро BD"_s;
    case EdgeCd: return u"Ребро CD"_s;
    case EdgeAdAngle: return u"Угол между бок. ребром AD и  основан."_s;
    case EdgeBdAngle: return u"Угол между бок. ребром BD и  основан."_s;
    case EdgeCdAngle: return u"Угол между бок. ребром CD и  основан."_s;
    case FaceAbdAngle: return u"Угол между бок. гранью ABD и  основан."_s;
    case FaceBcdAngle: return u"Угол между бок. гранью BCD и  основан."_s;
    case BaseArea: return kBaseAreaCaption;
    case FaceAbdArea: return u"Площадь боковой грани ABD"_s;
    case FaceBcdArea: return u"Площадь боковой грани BCD"_s;
    case FaceAcdArea: return u"Площадь боковой грани ACD"_s;
    case Total: return kFullAreaCaption;
    case Volume: return kVolumeCaption;
    default: return QString();
    }
}

// The leg BC reads with Cyrillic letters as an input.
QString inputCaption(Quantity quantity)
{
    return quantity == LegBc ? u"Катет ВС"_s : rowCaption(quantity);
}

bool isAngle(Quantity quantity)
{
    switch (quantity) {
    case AngleA:
    case AngleB:
    case EdgeAdAngle:
    case EdgeBdAngle:
    case EdgeCdAngle:
    case FaceAbdAngle:
    case FaceBcdAngle:
        return true;
    default:
        return false;
    }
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
        q[Hypotenuse] = run.context().root(q[LegBc] * q[LegBc] + q[LegAc] * q[LegAc]);
        anglesFromSides(run.context(), q);
    }},
    {{LegAc, Hypotenuse}, {LegBc, AngleA, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (q[LegAc] > q[Hypotenuse])
            return run.refuse(u"катет не может быть больше гипотенузы !"_s, Hypotenuse);
        q[LegBc] = run.context().root(q[Hypotenuse] * q[Hypotenuse] - q[LegAc] * q[LegAc]);
        anglesFromSides(run.context(), q);
    }},
    {{LegAc, AngleA}, {LegBc, Hypotenuse, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleA, kAngleARefused))
            return;
        q[LegBc] = q[LegAc] * std::tan(q[AngleA]);
        q[Hypotenuse] = run.context().root(q[LegBc] * q[LegBc] + q[LegAc] * q[LegAc]);
        q[AngleB] = kQuarterTurn - q[AngleA];
    }},
    {{LegAc, AngleB}, {LegBc, Hypotenuse, AngleA}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleB, u"угол B должен быть менее 90° !"_s))
            return;
        q[LegBc] = q[LegAc] / std::tan(q[AngleB]);
        q[Hypotenuse] = run.context().root(q[LegBc] * q[LegBc] + q[LegAc] * q[LegAc]);
        q[AngleA] = kQuarterTurn - q[AngleB];
    }, kLatinAngleA},
    {{Hypotenuse, AngleA}, {LegAc, LegBc, AngleB}, [](NamedSolidRun<Quantity>& run, Values& q) {
        if (!acuteAngle(run, q, AngleA, kAngleARefused))
            return;
        q[LegAc] = q[Hypotenuse] * std::cos(q[AngleA]);
        q[LegBc] = run.context().root(q[Hypotenuse] * q[Hypotenuse] - q[LegAc] * q[LegAc]);
        q[AngleB] = kQuarterTurn - q[AngleA];
    }},
};
// clang-format on
// After the variants that give the base, the one that gives the lateral edges.
constexpr int kEdgesGiven = static_cast<int>(std::size(kBaseVariants));

const BaseVariant* baseVariantOf(int variant)
{
    return variant >= 0 && variant < kEdgesGiven ? &kBaseVariants[variant] : nullptr;
}

// What sets the two pyramids apart: where the apex stands.
struct Pyramid {
    // The inclined lateral edges, in the order shown, and the face between
    // them, found by Heron's formula.
    std::array<Quantity, 2> edges;
    Quantity inclinedFace;
    // The rows after the base's and the edges: the angles with the base.
    std::array<Quantity, 3> angles;
    // How the height reads where the base is given and where the edges are.
    const char16_t* height;
    const char16_t* heightAsEdge;
    // The base from the edges and the height, refused where they make none.
    void (*baseFromEdges)(NamedSolidRun<Quantity>&, Values&);
    // The edges from the base and the height.
    void (*edgesFromBase)(SolidContext&, Values&);
    // The lateral faces and the angles with the base.
    void (*faces)(SolidContext&, Values&);
};

// The height AD through the acute-angle vertex A.
const Pyramid kAcuteVertex {
    { EdgeBd, EdgeCd }, FaceBcdArea, { EdgeBdAngle, EdgeCdAngle, FaceBcdAngle }, u"Высота AD",
    u"Ребро AD (высота пирамиды)",
    [](NamedSolidRun<Quantity>& run, Values& q) {
        const double bd = q[EdgeBd];
        const double cd = q[EdgeCd];
        const double ad = q[Height];
        if (bd <= cd)
            return run.refuse(u"ребро CD должно быть менее ребра BD !"_s, EdgeCd);
        if (bd <= ad)
            return run.refuse(u"ребро AD (высота пирамиды) должно быть менее ребра BD !"_s, Height);
        if (cd <= ad)
            return run.refuse(u"ребро AD (высота пирамиды) должно быть менее ребра СD !"_s, Height);
        SolidContext& c = run.context();
        q[LegAc] = c.root(cd * cd - ad * ad);
        q[Hypotenuse] = c.root(bd * bd - ad * ad);
        q[LegBc] = c.root(q[Hypotenuse] * q[Hypotenuse] - q[LegAc] * q[LegAc]);
        anglesFromSides(c, q);
    },
    [](SolidContext& c, Values& q) {
        const double ad = q[Height];
        q[EdgeBd] = c.root(q[Hypotenuse] * q[Hypotenuse] + ad * ad);
        q[EdgeCd] = c.root(q[LegAc] * q[LegAc] + ad * ad);
    },
    // The face BCD stands on BC, upright to the plane ACD: it makes with the
    // base the angle of the edge CD.
    [](SolidContext& c, Values& q) {
        const double ad = q[Height];
        q[FaceAbdArea] = ad * q[Hypotenuse] / 2;
        q[FaceBcdArea] = heronArea(q[EdgeBd], q[EdgeCd], q[LegBc], c);
        q[FaceAcdArea] = ad * q[LegAc] / 2;
        q[EdgeBdAngle] = std::atan(c.quotient(ad, q[Hypotenuse]));
        q[EdgeCdAngle] = std::atan(c.quotient(ad, q[LegAc]));
        q[FaceBcdAngle] = q[EdgeCdAngle];
    },
};

// The height CD through the right-angle vertex C.
const Pyramid kRightVertex {
    { EdgeAd, EdgeBd }, FaceAbdArea, { EdgeAdAngle, EdgeBdAngle, FaceAbdAngle }, u"Высота CD",
    u"Ребро CD (высота пирамиды)",
    [](NamedSolidRun<Quantity>& run, Values& q) {
        const double ad = q[EdgeAd];
        const double bd = q[EdgeBd];
        const double cd = q[Height];
        if (ad <= cd)
            return run.refuse(u"ребро CD (высота пирамиды) должно быть менее ребра AD !"_s, Height);
        if (bd <= cd)
            return run.refuse(u"ребро CD (высота пирамиды) должно быть менее ребра BD !"_s, Height);
        SolidContext& c = run.context();
        q[LegAc] = c.root(ad * ad - cd * cd);
        q[LegBc] = c.root(bd * bd - cd * cd);
        q[Hypotenuse] = c.root(q[LegAc] * q[LegAc] + q[LegBc] * q[LegBc]);
        anglesFromSides(c, q);
    },
    [](SolidContext& c, Values& q) {
        const double cd = q[Height];
        q[EdgeAd] = c.root(q[LegAc] * q[LegAc] + cd * cd);
        q[EdgeBd] = c.root(q[LegBc] * q[LegBc] + cd * cd);
    },
    // The face ABD makes with the base its angle at the foot of the height
    // of the base on AB.
    [](SolidContext& c, Values& q) {
        const double cd = q[Height];
        q[FaceAbdArea] = heronArea(q[EdgeAd], q[EdgeBd], q[Hypotenuse], c);
        q[FaceBcdArea] = cd * q[LegBc] / 2;
        q[FaceAcdArea] = cd * q[LegAc] / 2;
        q[EdgeAdAngle] = std::atan(c.quotient(cd, q[LegAc]));
        q[EdgeBdAngle] = std::atan(c.quotient(cd, q[LegBc]));
        const double baseHeight = c.quotient(q[LegAc] * q[LegBc], q[Hypotenuse]);
        q[FaceAbdAngle] = std::atan(c.quotient(cd, baseHeight));
    },
};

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
    layout.rows.insert(layout.rows.end(), p.angles.begin(), p.angles.end());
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
    const int variant = c.in().variant;
    if (variant < 0 || variant > kEdgesGiven)
        return c.fail();
    const BaseVariant* base = baseVariantOf(variant);
    const SolidLayout<Quantity> layout = layoutOf(p, base);
    NamedSolidRun<Quantity> run(c, layout);
    Values q {};
    const bool derived = deriveValues(run, q, [&](NamedSolidRun<Quantity>& named, Values& values) {
        if (!base)
            return p.baseFromEdges(named, values);
        base->derive(named, values);
        if (c.out().message.isEmpty())
            p.edgesFromBase(c, values);
    });
    if (!derived)
        return;
    q[BaseArea] = q[LegAc] * q[LegBc] / 2;
    p.faces(c, q);
    q[Total] = q[BaseArea] + q[FaceAbdArea] + q[FaceBcdArea] + q[FaceAcdArea];
    q[Volume] = q[Height] * q[BaseArea] / 3;
    if (!c.finite({ q[Hypotenuse], q[LegBc], q[LegAc], q[p.edges[0]], q[p.edges[1]], q[BaseArea],
            q[p.inclinedFace], q[Volume] }))
        return c.fail();
    run.showAll(q, isAngle);
    c.out().volume = q[Volume];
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
using Values = std::array<double, kQuantities>;

QString caption(Quantity quantity)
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
    case EdgeAeAngle: return u"Угол между ребром AE и  основанием"_s;
    case EdgeBeAngle: return u"Угол между ребром BE и  основанием"_s;
    case EdgeCeAngle: return u"Угол между ребром CE и  основанием"_s;
    case FaceAbeAngle: return u"Угол между гранью ABE и  основанием"_s;
    case FaceBceAngle: return u"Угол между гранью BCE и  основанием"_s;
    case BaseArea: return kBaseAreaCaption;
    case FaceAbeArea: return u"Площадь грани ABE"_s;
    case FaceBceArea: return u"Площадь грани BCE"_s;
    case FaceCdeArea: return u"Площадь грани CDE"_s;
    case FaceAdeArea: return u"Площадь грани ADE"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return kFullAreaCaption;
    case SectionAce: return u"Площадь сечения AСE"_s;
    case SectionBde: return u"Площадь сечения BDE"_s;
    default: return kVolumeCaption;
    }
}

bool isAngle(Quantity quantity)
{
    return quantity >= EdgeAeAngle && quantity <= FaceBceAngle;
}

// The first entry of the extra choice: the lengths and angles; any other,
// the areas and the volume.
constexpr int kLengthsChosen = 0;

SolidLayout<Quantity> layoutOf(int choice)
{
    SolidLayout<Quantity> layout { { SideAb, SideBc, Height }, {} };
    if (choice == kLengthsChosen)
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
    using namespace right_triangle_pyramid;
    return captionsOf(kAcuteVertex, variant);
}

SolidCaptions rightVertexPyramidCaptions(int variant, int /*choice*/)
{
    using namespace right_triangle_pyramid;
    return captionsOf(kRightVertex, variant);
}

void solveAcuteVertexPyramid(SolidContext& c)
{
    using namespace right_triangle_pyramid;
    solve(kAcuteVertex, c);
}

void solveRightVertexPyramid(SolidContext& c)
{
    using namespace right_triangle_pyramid;
    solve(kRightVertex, c);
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
    if (run.shown(EdgeBeAngle))
        q[EdgeBeAngle] = std::atan(c.quotient(h, ac));
    run.showAll(q, isAngle);
    c.out().volume = q[Volume];
}
