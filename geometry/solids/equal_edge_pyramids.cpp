#include "geometry/solids/equal_edge_pyramids.h"
#include "geometry/solids/solid_captions.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "common/number_text.h"
#include "geometry/solids/solid_layout.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The equal-edge pyramids' own names, apart from the other solids' in a merged compile.
namespace equal_edge {

// The quantities of the five pyramids: the apex (lateral edge, height and
// the angle between a lateral edge and the base, one given by the variant,
// two shown), the base's sides, then the angles, radii, areas and the
// volume the rows show. The faces are named by their vertices: the apex is
// E over a quadrangle, D over a triangle.
enum Quantity {
    Edge, Height, EdgeAngle,
    SideAb, SideAd, SideBc, SideAc, LegAc, LegBc, Hypotenuse,
    FaceAbeAngle, FaceAdeAngle, FaceBceAngle, FacesAbeAdeAngle, FaceAbdAngle, FaceBcdAngle, FaceAcdAngle, AngleBac,
    DiagonalAc, ApothemDe, BaseCircumradius, Ball, BaseArea,
    FaceAbeArea, FaceAdeArea, FaceBceArea, FaceAbdArea, FaceBcdArea, FaceAcdArea,
    Lateral, Total, SectionBde, SectionAde, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

// The datum beside the base: the lateral edge, the height or the angle
// between a lateral edge and the base, by the variant.
enum class Datum { EdgeGiven, HeightGiven, AngleGiven };

// The captions most pyramids share, and which quantities are angles.
QuantityCaption sharedCaption(Quantity quantity)
{
    switch (quantity) {
    case Edge: return u"Боковое ребро"_s;
    case Height: return kHeightCaption;
    case SideAb: return u"Сторона AB"_s;
    case SideAd: return u"Сторона AD"_s;
    case SideBc: return u"Сторона BC"_s;
    case SideAc: return u"Сторона AC"_s;
    case LegAc: return u"Катет AC"_s;
    case LegBc: return u"Катет BC"_s;
    case Hypotenuse: return u"Гипотенуза AB"_s;
    case FaceAbeAngle: return angleCaption(u"Угол между бок. гранью ABE и  основан."_s);
    case FaceAdeAngle: return angleCaption(u"Угол между бок. гранью ADE и  основан."_s);
    case FaceBceAngle: return angleCaption(u"Угол между бок. гранью BCE и  основан."_s);
    case FacesAbeAdeAngle: return angleCaption(u"Угол между боков. гранями ABE и ADE"_s);
    case FaceAbdAngle: return angleCaption(u"Угол между бок. гранью ABD и  основан."_s);
    case FaceBcdAngle: return angleCaption(u"Угол между бок. гранью BCD и  основан."_s);
    case FaceAcdAngle: return angleCaption(u"Угол между бок. гранью ACD и  основан."_s);
    case AngleBac: return angleCaption(u"Угол BAC"_s);
    case DiagonalAc: return u"Диагональ AC"_s;
    case ApothemDe: return u"Апофема DE"_s;
    case BaseCircumradius: return u"Радиус круга, описанного вокруг основ."_s;
    case Ball: return kCircumscribedCaption;
    case BaseArea: return kBaseAreaCaption;
    case FaceAbeArea: return u"Площадь боковой грани ABE"_s;
    case FaceAdeArea: return u"Площадь боковой грани ADE"_s;
    case FaceBceArea: return u"Площадь боковой грани BCE"_s;
    case FaceAbdArea: return u"Площадь боковой грани ABD"_s;
    case FaceBcdArea: return u"Площадь боковой грани BCD"_s;
    case FaceAcdArea: return u"Площадь боковой грани ACD"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return kFullAreaCaption;
    case SectionBde: return u"Площадь сечения BDE"_s;
    case SectionAde: return u"Площадь сечения ADE"_s;
    case Volume: return kVolumeCaption;
    case EdgeAngle: return angleCaption(QString()); // each pyramid words its own (Wording)
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// A caption a pyramid words its own way.
struct OwnCaption {
    Quantity quantity;
    const char16_t* caption;
};

// How a solid words the edge angle (given and shown), its refusal and the
// quantities it words its own way.
struct Wording {
    const char16_t* angleGiven;
    const char16_t* angleShown;
    const char16_t* angleRefused;
    std::span<const OwnCaption> own;
};
// clang-format off
constexpr OwnCaption kRectangleOwn[] = {
    {SideAb, u"Сторона основания AB"}, {SideAd, u"Сторона основания AD"},
    {FaceAbeAngle, u"Угол между бок. гр. ABE и  основанием"}, {FaceAdeAngle, u"Угол между бок. гр. ADE и  основанием"},
    {Ball, u"Радиус описанного шара "},
};
constexpr OwnCaption kRightTriangleOwn[] = {
    {FaceAcdAngle, u"Угол между боковой гранью ACD и  основанием"},
    {FaceBcdAngle, u"Угол между боковой гранью BCD и  основанием"},
    {FaceAbdAngle, u"Угол между боковой гранью ABD и  основанием"},
};
constexpr Wording kRectangleWording {u"Угол между боковым ребром и  основанием",
    u"Угол между боков. ребром и  основанием", u"угол между боковым ребром и основанием должен быть менее 90° ",
    kRectangleOwn};
constexpr Wording kRightTriangleWording {u"Угол между боков. ребром и  основанием",
    u"Угол между боков. ребром и  основанием", u"угол между боковым ребром и основанием должен быть менее 90° ",
    kRightTriangleOwn};
constexpr Wording kTriangleWording {u"Угол между боковым ребром и основанием",
    u"Угол между боков. ребром и основанием",
    u"угол  между боковым ребром и  основанием должен быть менее 90°", {}};
// clang-format on

template <const Wording& wording>
QString rowCaption(Quantity quantity)
{
    if (quantity == EdgeAngle)
        return QString::fromUtf16(wording.angleShown);
    for (const OwnCaption& own : wording.own) {
        if (own.quantity == quantity)
            return QString::fromUtf16(own.caption);
    }
    return sharedCaption(quantity).text;
}

template <const Wording& wording>
QString inputCaption(Quantity quantity)
{
    return quantity == EdgeAngle ? QString::fromUtf16(wording.angleGiven) : rowCaption<wording>(quantity);
}

bool isAngle(Quantity quantity) { return sharedCaption(quantity).angle; }

// The apex datum a variant gives and the two apex quantities it shows.
struct ApexVariant {
    Quantity given;
    std::array<Quantity, 2> shown;
};
constexpr ApexVariant kApexVariants[] = {
    {Edge, {Height, EdgeAngle}},
    {Height, {Edge, EdgeAngle}},
    {EdgeAngle, {Height, Edge}},
};

// A pyramid's layout: its base's inputs and the apex datum; the rows that
// lead, the two apex rows, and the rest.
SolidLayout<Quantity> layoutOf(int variant, std::initializer_list<Quantity> base,
    std::initializer_list<Quantity> lead, std::initializer_list<Quantity> rest)
{
    const ApexVariant& apex = kApexVariants[variant % 3];
    SolidLayout<Quantity> layout { base, lead };
    layout.inputs.push_back(apex.given);
    layout.rows.insert(layout.rows.end(), apex.shown.begin(), apex.shown.end());
    layout.rows.insert(layout.rows.end(), rest.begin(), rest.end());
    return layout;
}

// The apex over a base whose vertices lie on a circle of radius R: lateral
// edge L, height H and the edge angle φ (radians).
struct Apex {
    double edge = 0;
    double height = 0;
    double angle = 0;
};

// The apex datum turned into the apex, its refusal focusing the datum.
bool apexOf(NamedSolidRun<Quantity>& run, double R, const Wording& wording, Apex& apex)
{
    SolidContext& c = run.context();
    switch (static_cast<Datum>(run.context().in().variant % 3)) {
    case Datum::EdgeGiven: {
        const double datum = run.given(Edge);
        if (R >= datum) {
            run.refuse(u"боковое ребро \rдолжно быть более "_s + roundedLimitText(R) + u'!', Edge);
            return false;
        }
        apex.edge = datum;
        apex.height = c.root(datum * datum - R * R);
        break;
    }
    case Datum::HeightGiven: {
        const double datum = run.given(Height);
        apex.height = datum;
        apex.edge = c.root(datum * datum + R * R);
        break;
    }
    case Datum::AngleGiven: {
        const double datum = run.given(EdgeAngle);
        if (datum >= 90) {
            run.refuse(QString::fromUtf16(wording.angleRefused), EdgeAngle);
            return false;
        }
        apex.angle = datum * kPi / 180;
        apex.height = R * std::tan(apex.angle);
        apex.edge = c.root(apex.height * apex.height + R * R);
        return true;
    }
    }
    apex.angle = c.arcSin(c.quotient(apex.height, apex.edge));
    return true;
}

// The apex's quantities into the values.
void putApex(const Apex& apex, Values& q)
{
    q[Edge] = apex.edge;
    q[Height] = apex.height;
    q[EdgeAngle] = apex.angle;
}

// A lateral face over a base side: an isosceles triangle with the legs L.
struct Face {
    double apothem = 0;
    double area = 0;
};
Face faceOver(double side, const Apex& apex, SolidContext& c)
{
    Face face;
    face.apothem = c.root(apex.edge * apex.edge - side * side / 4);
    face.area = side * face.apothem / 2;
    return face;
}

// The angle between a face and the base, from the face's apothem.
double faceAngle(const Face& face, const Apex& apex, SolidContext& c)
{
    return c.arcSin(c.quotient(apex.height, face.apothem));
}

// The rows and the volume; the ball through the apex and the base's
// vertices, L/(2 sin φ), where the pyramid is not flat.
void show(NamedSolidRun<Quantity>& run, Values& q, const Apex& apex)
{
    SolidContext& c = run.context();
    const bool ball = apex.height != 0;
    if (ball)
        q[Ball] = c.quotient(apex.edge / 2, std::cos(kQuarterTurn - apex.angle));
    run.showAll(q, isAngle);
    if (!ball)
        run.clear(Ball);
    c.setVolume(q[Volume]);
}

// Heron's formula.
double triangleArea(double x, double y, double z, SolidContext& c)
{
    const double p = (x + y + z) / 2;
    return c.root(p * (p - x) * (p - y) * (p - z));
}

const QString kTriangleSides = u"уточните стороны основания \r"_s;

// What the base of the right triangle gives in each variant, in the order
// of the variant list: the two legs in the first three, a leg and the
// hypotenuse in the other three.
enum class RightTriangleBase { Legs, LegAndHypotenuse };
bool hypotenuseGivenIn(int variant)
{
    constexpr RightTriangleBase kBases[] = { RightTriangleBase::Legs, RightTriangleBase::Legs,
        RightTriangleBase::Legs, RightTriangleBase::LegAndHypotenuse, RightTriangleBase::LegAndHypotenuse,
        RightTriangleBase::LegAndHypotenuse };
    return entryAt(kBases, variant) == RightTriangleBase::LegAndHypotenuse;
}

SolidLayout<Quantity> rectangleLayout(int variant)
{
    return layoutOf(variant, { SideAb, SideAd }, {},
        { FaceAbeAngle, FaceAdeAngle, FacesAbeAdeAngle, DiagonalAc, Ball, BaseArea, FaceAbeArea, FaceAdeArea, Lateral,
            Total, SectionBde, Volume });
}

SolidLayout<Quantity> rightTriangleLayout(int variant)
{
    const bool hypotenuseGiven = hypotenuseGivenIn(variant);
    return layoutOf(variant, { LegAc, hypotenuseGiven ? Hypotenuse : LegBc }, { hypotenuseGiven ? LegBc : Hypotenuse },
        { FaceAcdAngle, FaceBcdAngle, FaceAbdAngle, Ball, BaseArea, FaceAcdArea, FaceBcdArea, FaceAbdArea, Lateral,
            Total, Volume });
}

SolidLayout<Quantity> isoscelesLayout(int variant)
{
    return layoutOf(variant, { SideAb, SideBc }, {},
        { FaceBcdAngle, FaceAbdAngle, AngleBac, ApothemDe, Ball, BaseArea, FaceBcdArea, FaceAbdArea, Lateral, Total,
            SectionAde, Volume });
}

SolidLayout<Quantity> triangleLayout(int variant)
{
    return layoutOf(variant, { SideAb, SideBc, SideAc }, {},
        { FaceAbdAngle, FaceBcdAngle, FaceAcdAngle, BaseCircumradius, Ball, BaseArea, FaceAbdArea, FaceBcdArea,
            FaceAcdArea, Lateral, Total, Volume });
}

SolidLayout<Quantity> trapezoidLayout(int variant)
{
    return layoutOf(variant, { SideAb, SideBc, SideAd }, {},
        { FaceAbeAngle, FaceBceAngle, FaceAdeAngle, BaseCircumradius, Ball, BaseArea, FaceAbeArea, FaceBceArea,
            FaceAdeArea, Lateral, Total, Volume });
}

} // namespace equal_edge

} // namespace

SolidCaptions equalEdgeRectanglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    return layoutCaptions(
        rectangleLayout(variant), inputCaption<kRectangleWording>, rowCaption<kRectangleWording>);
}

SolidCaptions equalEdgeRightTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    return layoutCaptions(
        rightTriangleLayout(variant), inputCaption<kRightTriangleWording>, rowCaption<kRightTriangleWording>);
}

SolidCaptions equalEdgeIsoscelesTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    return layoutCaptions(isoscelesLayout(variant), inputCaption<kTriangleWording>, rowCaption<kTriangleWording>);
}

SolidCaptions equalEdgeTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    return layoutCaptions(triangleLayout(variant), inputCaption<kTriangleWording>, rowCaption<kTriangleWording>);
}

SolidCaptions equalEdgeTrapezoidPyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    return layoutCaptions(trapezoidLayout(variant), inputCaption<kTriangleWording>, rowCaption<kTriangleWording>);
}

void solveEqualEdgeRectanglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolidLayout<Quantity> layout = rectangleLayout(c.in().variant);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    const double ad = run.given(SideAd);
    const double diagonal = c.root(ab * ab + ad * ad);
    Apex apex;
    if (!apexOf(run, diagonal / 2, kRectangleWording, apex))
        return;
    const double H = apex.height;
    const double L = apex.edge;
    Values q {};
    putApex(apex, q);
    q[FaceAbeAngle] = std::atan(c.quotient(2 * H, ad));
    q[FaceAdeAngle] = std::atan(c.quotient(2 * H, ab));
    // The trihedral angle at A: the right base angle and the angles of the
    // edge AE with AB and with AD.
    const double alpha = c.arcCos(c.quotient(ab / 2, L));
    const double beta = c.arcCos(c.quotient(ad / 2, L));
    q[FacesAbeAdeAngle] = c.arcCos(c.quotient(
        c.quotient(std::cos(kQuarterTurn) - std::cos(alpha) * std::cos(beta), std::sin(alpha)), std::sin(beta)));
    q[DiagonalAc] = diagonal;
    q[BaseArea] = ad * ab;
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceAd = faceOver(ad, apex, c);
    const double lateral = 2 * faceAb.area + 2 * faceAd.area;
    q[FaceAbeArea] = faceAb.area;
    q[FaceAdeArea] = faceAd.area;
    q[Lateral] = lateral;
    q[Total] = lateral + q[BaseArea];
    q[SectionBde] = faceOver(diagonal, apex, c).area;
    q[Volume] = H * ad * ab / 3;
    show(run, q, apex);
}

void solveEqualEdgeRightTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolidLayout<Quantity> layout = rightTriangleLayout(c.in().variant);
    NamedSolidRun<Quantity> run(c, layout);
    const double ac = run.given(LegAc);
    double bc = 0;
    double ab = 0;
    if (run.holds(Hypotenuse)) {
        ab = run.given(Hypotenuse);
        if (ac >= ab)
            return run.refuse(u"гипотенуза должна быть больше катета "_s, Hypotenuse);
        bc = c.root(ab * ab - ac * ac);
    } else {
        bc = run.given(LegBc);
        ab = c.root(bc * bc + ac * ac);
    }
    Apex apex;
    if (!apexOf(run, ab / 2, kRightTriangleWording, apex))
        return;
    const double H = apex.height;
    Values q {};
    putApex(apex, q);
    q[LegBc] = bc;
    q[Hypotenuse] = ab;
    // The foot of the height, the midpoint of AB, lies on AB: the face ABD
    // stands upright.
    q[FaceAcdAngle] = std::atan(c.quotient(2 * H, bc));
    q[FaceBcdAngle] = std::atan(c.quotient(2 * H, ac));
    q[FaceAbdAngle] = kQuarterTurn;
    const double base = bc * ac / 2;
    const Face faceAc = faceOver(ac, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAb = faceOver(ab, apex, c);
    const double lateral = faceAb.area + faceBc.area + faceAc.area;
    q[BaseArea] = base;
    q[FaceAcdArea] = faceAc.area;
    q[FaceBcdArea] = faceBc.area;
    q[FaceAbdArea] = faceAb.area;
    q[Lateral] = lateral;
    q[Total] = base + lateral;
    q[Volume] = H * base / 3;
    show(run, q, apex);
}

void solveEqualEdgeIsoscelesTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolidLayout<Quantity> layout = isoscelesLayout(c.in().variant);
    NamedSolidRun<Quantity> run(c, layout);
    const double a = run.given(SideAb);
    const double b = run.given(SideBc);
    if (b >= 2 * a)
        return run.refuse(kTriangleSides + u"сторона ''BC'' должна быть менее удвоенной стороны ''AB''"_s, SideAb);
    const double base = triangleArea(a, a, b, c);
    const double R = c.quotient(a * a * b / 4, base);
    Apex apex;
    if (!apexOf(run, R, kTriangleWording, apex))
        return;
    const Face faceBc = faceOver(b, apex, c);
    const Face faceAb = faceOver(a, apex, c);
    Values q {};
    putApex(apex, q);
    q[FaceBcdAngle] = faceAngle(faceBc, apex, c);
    q[FaceAbdAngle] = faceAngle(faceAb, apex, c);
    q[AngleBac] = c.arcCos(c.quotient((2 * a * a - b * b) / 2, a * a));
    q[ApothemDe] = faceBc.apothem;
    q[BaseArea] = base;
    q[FaceBcdArea] = faceBc.area;
    q[FaceAbdArea] = faceAb.area;
    q[Lateral] = faceBc.area + 2 * faceAb.area;
    q[Total] = base + q[Lateral];
    const double baseHeight = c.root(a * a - b * b / 4);
    q[SectionAde] = apex.height * baseHeight / 2;
    q[Volume] = base * apex.height / 3;
    show(run, q, apex);
}

void solveEqualEdgeTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolidLayout<Quantity> layout = triangleLayout(c.in().variant);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    const double bc = run.given(SideBc);
    const double ac = run.given(SideAc);
    if (ab >= bc + ac)
        return run.refuse(
            kTriangleSides + u"сторона ''AB'' должна быть менее суммы сторон ''BC'' и ''AC'' "_s, SideAb);
    if (bc >= ab + ac)
        return run.refuse(
            kTriangleSides + u"сторона ''BC'' должна быть менее суммы сторон ''AB'' и ''AC'' "_s, SideBc);
    if (ac >= ab + bc)
        return run.refuse(
            kTriangleSides + u"сторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' "_s, SideAc);
    const double base = triangleArea(ab, bc, ac, c);
    const double R = c.quotient(ab * bc * ac / 4, base);
    Apex apex;
    if (!apexOf(run, R, kTriangleWording, apex))
        return;
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAc = faceOver(ac, apex, c);
    Values q {};
    putApex(apex, q);
    q[FaceAbdAngle] = faceAngle(faceAb, apex, c);
    q[FaceBcdAngle] = faceAngle(faceBc, apex, c);
    q[FaceAcdAngle] = faceAngle(faceAc, apex, c);
    q[BaseCircumradius] = R;
    q[BaseArea] = base;
    q[FaceAbdArea] = faceAb.area;
    q[FaceBcdArea] = faceBc.area;
    q[FaceAcdArea] = faceAc.area;
    q[Lateral] = faceAb.area + faceBc.area + faceAc.area;
    q[Total] = base + q[Lateral];
    q[Volume] = base * apex.height / 3;
    show(run, q, apex);
}

void solveEqualEdgeTrapezoidPyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolidLayout<Quantity> layout = trapezoidLayout(c.in().variant);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    const double bc = run.given(SideBc);
    const double ad = run.given(SideAd);
    if (bc > ad)
        return run.refuse(u"сторона ''AD'' должна быть не менее стороны ''BC''"_s, SideAd);
    const double overhang = ad / 2 - bc / 2;
    if (ab < overhang) {
        return run.refuse(u"при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее "_s
                + numberText(overhang, NumberStyle::AllDigits),
            SideAb);
    }
    const double h = c.root(ab * ab - overhang * overhang);
    // The centre of the circle about the base lies on the axis, y from AD.
    const double y = c.quotient((bc * bc / 4 + h * h - ad * ad / 4) / 2, h);
    const double R = c.root(ad * ad / 4 + y * y);
    const double base = (bc / 2 + ad / 2) * h;
    Apex apex;
    if (!apexOf(run, R, kTriangleWording, apex))
        return;
    const double H = apex.height;
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAd = faceOver(ad, apex, c);
    Values q {};
    putApex(apex, q);
    q[FaceAbeAngle] = faceAngle(faceAb, apex, c);
    q[FaceBceAngle] = faceAngle(faceBc, apex, c);
    q[FaceAdeAngle] = faceAngle(faceAd, apex, c);
    q[BaseCircumradius] = R;
    q[BaseArea] = base;
    q[FaceAbeArea] = faceAb.area;
    q[FaceBceArea] = faceBc.area;
    q[FaceAdeArea] = faceAd.area;
    q[Lateral] = 2 * faceAb.area + faceBc.area + faceAd.area;
    q[Total] = q[Lateral] + base;
    q[Volume] = base * H / 3;
    // Over a trapezoid the ball through the apex and the base's vertices is
    // found from the circle about the base, even for a flat pyramid.
    q[Ball] = c.quotient((R * R + H * H) / 2, H);
    run.showAll(q, isAngle);
    c.setVolume(q[Volume]);
}
