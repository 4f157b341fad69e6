/*
 * Solves three right prisms, on a triangle, a parallelogram and a trapezoid, which share one
 * Quantity enum and its captions. The triangular prism picks one of three variants, each
 * rebuilding the base triangle from three given base quantities, with the height as a fourth
 * input. The parallelogram and trapezoid prisms take fixed inputs, and a choice between area rows
 * and angle-and-diagonal rows. Each solver reads its inputs through a NamedSolidRun and refuses an
 * impossible base with a message tied to one input. It then fills a Values array, reports the
 * volume to the context and shows the layout's rows.
 */
#include "geometry/solids/right_prisms.h"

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

// The right prisms' own names, apart from the other solids' in a merged compile.
namespace right_prism {

// The quantities of the three right prisms: the base's sides and angles,
// the height, then the sizes, areas, diagonals and angles their rows show.
enum Quantity {
    // These ten are the base quantities and the height: some are inputs, and AngleC and AngleD are
    // only ever shown.
    SideAb, SideBc, SideCd, SideAc, SideAd, AngleA, AngleB, AngleC, AngleD, Height,
    // The triangular base.
    Perimeter, BaseCircumradius, Sphere, BaseArea, FaceAbde, FaceBcef, FaceAcdf, Lateral, Total, Volume,
    // The parallelogram and the trapezoid.
    FaceAbfe, FaceBcgf, FaceCdhg, FaceAdhe, SectionAcge, SectionBdhf, AngleAob, AngleAod, AngleBoc,
    BaseDiagonalAc, BaseDiagonalBd, FaceDiagonalAbfe, FaceDiagonalBcgf, FaceDiagonalCdhg, FaceDiagonalAdhe,
    SectionDiagonalAcge, SectionDiagonalBdhf,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case SideAb: return u"Сторона AB"_s;
    case SideBc: return u"Сторона BC"_s;
    case SideCd: return u"Сторона CD"_s;
    case SideAc: return u"Сторона AC"_s;
    case SideAd: return u"Сторона AD"_s;
    case AngleA: return angleCaption(u"Угол A"_s);
    case AngleB: return angleCaption(u"Угол B"_s);
    case AngleC: return angleCaption(u"Угол C"_s);
    case AngleD: return angleCaption(u"Угол D"_s);
    case Height: return u"Высота"_s;
    case Perimeter: return u"Периметр основания"_s;
    case BaseCircumradius: return u"Радиус круга описанного у основания"_s;
    case Sphere: return u"Радиус описанного шара"_s;
    case BaseArea: return u"Площадь основания"_s;
    case FaceAbde: return u"Площадь боковой грани ABDE"_s;
    case FaceBcef: return u"Площадь боковой грани BCEF"_s;
    case FaceAcdf: return u"Площадь боковой грани ACDF"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return u"Площадь полной поверхности"_s;
    case Volume: return u"Объем"_s;
    case FaceAbfe: return u"Площадь боковой грани ABFE"_s;
    case FaceBcgf: return u"Площадь боковой грани BCGF"_s;
    case FaceCdhg: return u"Площадь боковой грани CDHG"_s;
    case FaceAdhe: return u"Площадь боковой грани ADHE"_s;
    case SectionAcge: return u"Площадь сечения ACGE"_s;
    case SectionBdhf: return u"Площадь сечения BDHF"_s;
    case AngleAob: return angleCaption(u"Угол AOB"_s);
    case AngleAod: return angleCaption(u"Угол AOD"_s);
    case AngleBoc: return angleCaption(u"Угол BOC"_s);
    case BaseDiagonalAc: return u"Диагональ основания AC"_s;
    case BaseDiagonalBd: return u"Диагональ основания BD"_s;
    case FaceDiagonalAbfe: return u"Диагонали боковой грани ABFE"_s;
    case FaceDiagonalBcgf: return u"Диагонали боковой грани BCGF"_s;
    case FaceDiagonalCdhg: return u"Диагонали боковой грани CDHG"_s;
    case FaceDiagonalAdhe: return u"Диагонали боковой грани ADHE"_s;
    case SectionDiagonalAcge: return u"Диагонали сечения ACGE"_s;
    case SectionDiagonalBdhf: return u"Диагонали сечения BDHF"_s;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The parallelogram prism's angle A reads with a Cyrillic letter as an input.
QString parallelogramInputCaption(Quantity quantity)
{
    return quantity == AngleA ? u"Угол А"_s : caption(quantity);
}

// The triangular prism's variants: three given quantities of the base (then
// the height), the two rows shown first, and the base triangle from them.
struct TriangleVariant {
    // Any angles among them are read in degrees and converted by the derivation.
    std::array<Quantity, 3> given;
    std::array<Quantity, 2> lead;
    // derive either fills the triangle or refuses through the run and returns, leaving the
    // triangle unset; the caller checks for that.
    void (*derive)(NamedSolidRun<Quantity>&, BaseTriangle&);
};

// clang-format off
const TriangleVariant kTriangleVariants[] = {
    {{SideAb, SideBc, SideAc}, {AngleA, AngleB}, [](NamedSolidRun<Quantity>& run, BaseTriangle& t) {
        const double ab = run.given(SideAb);
        const double bc = run.given(SideBc);
        const double ac = run.given(SideAc);
        // A side triple that fails the triangle test is refused, and the offending side is mapped
        // back to this enum's input.
        if (std::optional<SideRefusal> refused = refuseSides(ab, bc, ac))
            return run.refuse(refused->message, sideQuantity<Quantity>(refused->side));
        t = triangleFromSides(ab, bc, ac, run.context());
    }},
    {{SideAb, SideBc, AngleB}, {SideAc, AngleA}, [](NamedSolidRun<Quantity>& run, BaseTriangle& t) {
        const double b = run.given(AngleB);
        // The value is still in degrees here; at 180° or more no triangle remains.
        if (b >= 180)
            return run.refuse(u"угол B должен быть менее 180 !"_s, AngleB);
        t = triangleFromTwoSides(run.given(SideAb), run.given(SideBc), b / 180 * kPi, run.context());
    }},
    {{SideAb, AngleA, AngleB}, {SideAc, SideBc}, [](NamedSolidRun<Quantity>& run, BaseTriangle& t) {
        const double a = run.given(AngleA);
        const double b = run.given(AngleB);
        // The refusal is tied to angle B, the second angle given.
        if (a + b >= 180)
            return run.refuse(u"сумма углов A и  B должна быть менее 180 !"_s, AngleB);
        t = triangleFromSideAndAngles(run.given(SideAb), a / 180 * kPi, b / 180 * kPi, run.context());
    }},
};
// clang-format on
constexpr int kTriangleVariantCount = static_cast<int>(std::size(kTriangleVariants));

const std::vector<Quantity> kTriangleRest = { AngleC, Perimeter, BaseCircumradius, Sphere, BaseArea, FaceAbde,
    FaceBcef, FaceAcdf, Lateral, Total, Volume };

// Inputs are the three base quantities and then the height; rows are the two lead rows and then
// kTriangleRest. For {AB, BC, B} the rows begin AC, A, C, perimeter.
SolidLayout<Quantity> triangleLayoutOf(const TriangleVariant& variant)
{
    SolidLayout<Quantity> layout { { variant.given.begin(), variant.given.end() },
        { variant.lead.begin(), variant.lead.end() } };
    layout.inputs.push_back(Height);
    layout.rows.insert(layout.rows.end(), kTriangleRest.begin(), kTriangleRest.end());
    return layout;
}

// The sets of rows of the parallelogram and trapezoid prisms, in the order
// of the choice's entries: the areas, or the angles and diagonals.
enum class PrismRows { Areas, AnglesAndDiagonals };
// Choice 0 gives Areas and 1 the angles and diagonals. Any other choice gives no entry, which
// compares unequal to Areas, so both layouts fall to their angle-and-diagonal rows.
std::optional<PrismRows> prismRowsAt(int choice)
{
    constexpr PrismRows kSets[] = { PrismRows::Areas, PrismRows::AnglesAndDiagonals };
    return entryAt(kSets, choice);
}

// The parallelogram prism: its areas or its angles and diagonals.
SolidLayout<Quantity> parallelogramLayoutOf(int choice)
{
    // A is the only base angle given; AB and AD are the two distinct sides.
    SolidLayout<Quantity> layout { { SideAb, SideAd, AngleA, Height }, {} };
    if (prismRowsAt(choice) == PrismRows::Areas)
        layout.rows = { Perimeter, BaseArea, FaceAbfe, FaceAdhe, Lateral, Total, SectionAcge, SectionBdhf, Volume };
    else
        layout.rows = { AngleD, AngleAob, AngleAod, BaseDiagonalAc, BaseDiagonalBd, FaceDiagonalAbfe,
            FaceDiagonalBcgf, SectionDiagonalAcge, SectionDiagonalBdhf };
    return layout;
}

// The trapezoid prism: its areas or its angles and diagonals.
SolidLayout<Quantity> trapezoidLayoutOf(int choice)
{
    // BC and AD are the parallel sides, and the solver requires AD to be the longer.
    SolidLayout<Quantity> layout { { SideAb, SideBc, SideCd, SideAd, Height }, {} };
    if (prismRowsAt(choice) == PrismRows::Areas)
        layout.rows = { Perimeter, BaseArea, FaceAbfe, FaceBcgf, FaceCdhg, FaceAdhe, Lateral, Total, SectionAcge,
            SectionBdhf, Volume };
    else
        layout.rows = { AngleA, AngleB, AngleD, AngleC, AngleBoc, AngleAob, BaseDiagonalAc, BaseDiagonalBd,
            FaceDiagonalAbfe, FaceDiagonalBcgf, FaceDiagonalCdhg, FaceDiagonalAdhe, SectionDiagonalAcge,
            SectionDiagonalBdhf };
    return layout;
}

// The diagonal of a rectangle with the sides a and b.
double diagonal(double a, double b, SolidContext& c) { return c.root(a * a + b * b); }

} // namespace right_prism

} // namespace

SolidCaptions trianglePrismCaptions(int variant, int /*choice*/)
{
    using namespace right_prism;
    // Unlike the pyramid captions, a variant out of range gets empty captions rather than the
    // nearest variant.
    if (variant < 0 || variant >= kTriangleVariantCount)
        return SolidCaptions {};
    return layoutCaptions(triangleLayoutOf(kTriangleVariants[variant]), caption);
}

// The sphere about the prism has its centre halfway up the axis through the
// centres of the circles about the two bases.
void solveTrianglePrism(SolidContext& c)
{
    using namespace right_prism;
    const TriangleVariant* v = chosenVariant(c, kTriangleVariants);
    if (!v)
        return;
    const SolidLayout<Quantity> layout = triangleLayoutOf(*v);
    NamedSolidRun<Quantity> run(c, layout);
    // The height is read before derive, whatever the variant.
    const double height = run.given(Height);
    BaseTriangle t;
    v->derive(run, t);
    // A variant that refused has left a message and an unset triangle, so nothing is computed from
    // it.
    if (!c.out().message.isEmpty() || c.failed())
        return;
    Values q {};
    q[SideAb] = t.ab;
    q[SideBc] = t.bc;
    q[SideAc] = t.ac;
    q[AngleA] = t.a;
    q[AngleB] = t.b;
    q[AngleC] = t.c;
    q[Perimeter] = t.ab + t.bc + t.ac;
    // Heron's formula from the three sides, whichever variant built them.
    q[BaseArea] = heronArea(t.ab, t.bc, t.ac, c);
    q[FaceAbde] = height * t.ab;
    q[FaceBcef] = height * t.bc;
    q[FaceAcdf] = height * t.ac;
    q[Lateral] = q[FaceAbde] + q[FaceBcef] + q[FaceAcdf];
    q[Volume] = height * q[BaseArea];
    // R = abc/(4S): sides 3, 4, 5 with S = 6 give R = 60/24 = 2.5. A height of 4 then gives the
    // sphere radius √(2² + 2.5²) ≈ 3.2.
    q[BaseCircumradius] = c.quotient(t.ab * t.bc * t.ac, q[BaseArea]) / 4;
    q[Sphere] = diagonal(height / 2, q[BaseCircumradius], c);
    // Total is summed only after these pass, so it is built from finite parts.
    if (!c.finite({ t.ab, t.bc, t.ac, t.a, t.b, t.c, q[BaseArea], q[Lateral], q[Volume], q[BaseCircumradius],
            q[Sphere] }))
        return c.fail();
    q[Total] = q[Lateral] + 2 * q[BaseArea];
    c.setVolume(q[Volume]);
    run.showAll(q, isAngle);
}

SolidCaptions parallelogramPrismCaptions(int /*variant*/, int choice)
{
    using namespace right_prism;
    return layoutCaptions(parallelogramLayoutOf(choice), parallelogramInputCaption, caption);
}

// The diagonals of the base cross at O at the angle whose sine is
// 2·S / (AC·BD); the acute one faces the shorter side.
void solveParallelogramPrism(SolidContext& c)
{
    using namespace right_prism;
    // The layout, and with it the rows, depends only on the choice; this prism has no variants.
    const SolidLayout<Quantity> layout = parallelogramLayoutOf(c.in().choice);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    const double ad = run.given(SideAd);
    const double height = run.given(Height);
    // Exactly 90° passes and gives a rectangular base; the check reads degrees, before conversion.
    if (run.given(AngleA) > 90)
        return run.refuse(u"угол А не должен быть более 90° !"_s, AngleA);
    const double a = run.given(AngleA) * kPi / 180;
    Values q {};
    q[Perimeter] = 2 * ab + 2 * ad;
    q[AngleD] = kPi - a;
    q[BaseArea] = std::sin(a) * ad * ab;
    const double s = q[BaseArea];
    q[Lateral] = height * q[Perimeter];
    q[Volume] = height * s;
    // AC lies opposite angle B = π − A, whose cosine equals cos D, so AC is the longer diagonal
    // when A is acute; BD lies opposite A.
    const double ac = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(q[AngleD]));
    const double bd = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(a));
    // A quadrilateral's area is half the product of its diagonals times the sine of their angle.
    // AB = 3, AD = 4, A = 90° give S = 12 and AC = BD = 5, so sin = 24/25 and the angle is about
    // 73.7°; AOB takes it because AB ≤ AD.
    const double acute = c.arcSin(c.quotient(c.quotient(2 * s, ac), bd));
    if (!c.finite({ s, q[Volume], ac, bd, acute }))
        return c.fail();
    q[AngleAob] = ab <= ad ? acute : kPi - acute;
    q[AngleAod] = ab <= ad ? kPi - acute : acute;
    q[BaseDiagonalAc] = ac;
    q[BaseDiagonalBd] = bd;
    q[FaceAbfe] = height * ab;
    q[FaceAdhe] = height * ad;
    q[Total] = 2 * s + q[Lateral];
    q[SectionAcge] = height * ac;
    q[SectionBdhf] = height * bd;
    // Only the angle-and-diagonal rows contain FaceDiagonalAbfe, so the area rows skip these
    // roots.
    if (run.shows(FaceDiagonalAbfe)) {
        q[FaceDiagonalAbfe] = diagonal(height, ab, c);
        q[FaceDiagonalBcgf] = diagonal(height, ad, c);
        q[SectionDiagonalAcge] = diagonal(height, ac, c);
        q[SectionDiagonalBdhf] = diagonal(height, bd, c);
    }
    c.setVolume(q[Volume]);
    run.showAll(q, isAngle);
}

Refusal trapezoidPrismFailure() { return refusal(u"уточните исходные данные"_s, 0); }

SolidCaptions trapezoidPrismCaptions(int /*variant*/, int choice)
{
    using namespace right_prism;
    return layoutCaptions(trapezoidLayoutOf(choice), caption);
}

// The legs AB and CD with the difference d of the parallel sides make a
// triangle, whose angles are the angles A and D of the base.
void solveTrapezoidPrism(SolidContext& c)
{
    using namespace right_prism;
    const SolidLayout<Quantity> layout = trapezoidLayoutOf(c.in().choice);
    NamedSolidRun<Quantity> run(c, layout);
    const double ab = run.given(SideAb);
    const double bc = run.given(SideBc);
    const double cd = run.given(SideCd);
    const double ad = run.given(SideAd);
    const double height = run.given(Height);
    // d is the base of the triangle that AB and CD form once BC is cut out of AD.
    const double d = ad - bc;
    // This keeps d ≥ 0.
    if (bc > ad)
        return run.refuse(u"сторона ''BC'' не может быть более сторон ''AD'' !"_s, SideBc);
    // Three strict triangle inequalities on AB, CD and d follow. Equal parallel sides (d = 0) are
    // always refused by one of the last two, since either AB ≥ CD or CD > AB.
    if (d >= ab + cd)
        return run.refuse(
            u"разность сторон  ''AD'' и ''BC'' должна быть менее суммы сторон ''AB''  и ''CD'' !"_s, SideAb);
    if (ab >= cd + d)
        return run.refuse(
            u"сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !"_s,
            SideCd);
    if (cd >= ab + d)
        return run.refuse(
            u"сторона ''CD'' должна быть менее суммы стороны ''AB''  с разностью сторон  ''AD'' и ''BC'' !"_s,
            SideAb);

    // A lies opposite CD in that triangle and D opposite AB. AB = CD = 5, BC = 4, AD = 10 give d =
    // 6 and cos A = (25 + 36 − 25)/60 = 0.6, so A ≈ 53.1° and D is the same.
    const double a = angleOpposite(ab, d, cd, c);
    const double dAngle = angleOpposite(d, cd, ab, c);
    if (!c.finite({ a, dAngle }))
        return run.refuse(trapezoidPrismFailure().message, SideAb);
    Values q {};
    q[AngleA] = a;
    q[AngleD] = dAngle;
    q[AngleB] = kPi - a;
    q[AngleC] = kPi - dAngle;
    q[Perimeter] = ab + bc + cd + ad;
    // AB·sin A is the trapezoid's height; with the numbers above, 4·(4 + 10)/2 = 28.
    const double s = ab * std::sin(a) * (bc / 2 + ad / 2);
    q[BaseArea] = s;
    q[FaceAbfe] = height * ab;
    q[FaceBcgf] = height * bc;
    q[FaceCdhg] = height * cd;
    q[FaceAdhe] = height * ad;
    q[Lateral] = q[FaceAbfe] + q[FaceBcgf] + q[FaceCdhg] + q[FaceAdhe];
    // AC closes triangle ABC at angle B = π − A; BD closes triangle ABD at A.
    const double ac = c.root(ab * ab + bc * bc - 2 * ab * bc * std::cos(q[AngleB]));
    const double bd = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(a));
    q[Volume] = height * s;
    // The angle BOC between the diagonals, from the diagonals themselves: A
    // at the origin, D on the axis, B and C above.
    const double bx = ab * std::cos(a) - ad;
    const double by = ab * std::sin(a);
    const double cx = ad - cd * std::cos(dAngle);
    const double cy = cd * std::sin(dAngle);
    const double boc = c.arcCos(c.quotient(c.quotient(bx * cx + by * cy, ac), bd));
    // Any value here that is not finite is refused with the general message, tied to AB.
    if (!c.finite({ boc, s, q[Lateral], ac, bd, q[Volume], height }))
        return run.refuse(trapezoidPrismFailure().message, SideAb);
    q[AngleBoc] = boc;
    q[AngleAob] = kPi - boc;
    q[BaseDiagonalAc] = ac;
    q[BaseDiagonalBd] = bd;
    q[Total] = q[Lateral] + 2 * s;
    q[SectionAcge] = height * ac;
    q[SectionBdhf] = height * bd;
    // As in the parallelogram prism, these roots are taken only for the angle-and-diagonal rows.
    if (run.shows(FaceDiagonalAbfe)) {
        q[FaceDiagonalAbfe] = diagonal(height, ab, c);
        q[FaceDiagonalBcgf] = diagonal(height, bc, c);
        q[FaceDiagonalCdhg] = diagonal(height, cd, c);
        q[FaceDiagonalAdhe] = diagonal(height, ad, c);
        q[SectionDiagonalAcge] = diagonal(height, ac, c);
        q[SectionDiagonalBdhf] = diagonal(height, bd, c);
    }
    c.setVolume(q[Volume]);
    run.showAll(q, isAngle);
}
