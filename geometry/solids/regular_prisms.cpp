#include "geometry/solids/regular_prisms.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_layout.h"

#include <array>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The regular prisms' own names, apart from the other solids' in a merged compile.
namespace regular_prism {

const QString kSide = u"Сторона основания"_s;
const QString kHeight = u"Высота призмы"_s;
const QString kLateral = u"Площадь боковой поверхности"_s;
const QString kFaceArea = u"Площадь боковой грани"_s;

// The quantities of the four prisms: the side a, height H, lateral area S
// and volume V (two of them given), the areas every prism shows, then each
// prism's own diagonals, sections and angles.
enum Quantity {
    Side, Height, Lateral, Volume, BaseArea, FaceArea, FullArea, Circumscribed, FaceDiagonal,
    // The triangular prism: the section through a base edge and the opposite upper vertex.
    EdgeSectionAngle, EdgeSection,
    // The quadrangular prism.
    SectionABGH, SectionACGE, FaceDiagonalAH, BaseDiagonalAC, DiagonalAG, AngleAH, AngleAG,
    // The hexagonal prism.
    SectionABCD, SectionABEF, LongestAC, ShorterAE, AngleAC, AngleAE,
    // The N-gonal prism: the section through the chord BC across the faces spanned.
    ChordSectionABCD, ChordBC, SectionDiagonalAC, SectionAngleAC,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case Side: return kSide;
    case Height: return kHeight;
    case Lateral: return kLateral;
    case Volume: return kVolumeCaption;
    case BaseArea: return kBaseAreaCaption;
    case FaceArea: return kFaceArea;
    case FullArea: return kFullAreaCaption;
    case Circumscribed: return kCircumscribedCaption;
    case FaceDiagonal: return u"Диагональ боковой грани"_s;
    case EdgeSectionAngle: return angleCaption(u"Угол между диаг.сечением и пл.основания"_s);
    case EdgeSection: return u"Площадь диагонального сечения"_s;
    case SectionABGH: return u"Площадь осевого сечения ABGH"_s;
    case SectionACGE: return u"Площадь осевого сечения ACGE"_s;
    case FaceDiagonalAH: return u"Диагональ боковой грани AH"_s;
    case BaseDiagonalAC: return u"Диагональ основания AC"_s;
    case DiagonalAG: return u"Диагональ призмы AG"_s;
    case AngleAH: return angleCaption(u"Угол между диаг. AH и основанием"_s);
    case AngleAG: return angleCaption(u"Угол между диаг. AG и основанием"_s);
    case SectionABCD: return u"Площадь осевого сечения ABCD"_s;
    case SectionABEF: return u"Площадь среднего сечения ABEF"_s;
    case LongestAC: return u"Длина наибольшей диагонали AC"_s;
    case ShorterAE: return u"Длина меньшей диагонали AE"_s;
    case AngleAC: return angleCaption(u"Угол между диаг. AC и основанием"_s);
    case AngleAE: return angleCaption(u"Угол между диаг. AE и основанием"_s);
    case ChordSectionABCD: return u"Площадь сечения ABCD"_s;
    case ChordBC: return u"Диагональ BC"_s;
    case SectionDiagonalAC: return u"Диагональ сечения AC"_s;
    case SectionAngleAC: return angleCaption(u"Угол между диагональю AC и основанием"_s);
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The rows each prism shows after the two of a, H, S and V its variant
// does not give; the triangular prism shows S before V where both are shown.
struct PrismRows {
    Solid solid;
    bool lateralFirst;
    std::vector<Quantity> rest;
};
const PrismRows kPrismRows[] = {
    {Solid::TriangularPrism, true,
     {FaceDiagonal, Circumscribed, EdgeSectionAngle, BaseArea, FaceArea, FullArea, EdgeSection}},
    {Solid::QuadrangularPrism, false,
     {BaseArea, FaceArea, FullArea, SectionABGH, SectionACGE, FaceDiagonalAH, BaseDiagonalAC, DiagonalAG, AngleAH,
      AngleAG, Circumscribed}},
    {Solid::HexagonalPrism, false,
     {BaseArea, FaceArea, FullArea, SectionABCD, SectionABEF, FaceDiagonal, LongestAC, ShorterAE, AngleAC, AngleAE,
      Circumscribed}},
    {Solid::NGonalPrism, false,
     {BaseArea, FaceArea, FullArea, ChordSectionABCD, FaceDiagonal, ChordBC, SectionDiagonalAC, SectionAngleAC,
      Circumscribed}},
};

const PrismRows& prismRowsOf(Solid solid)
{
    for (const PrismRows& rows : kPrismRows) {
        if (rows.solid == solid)
            return rows;
    }
    return kPrismRows[std::size(kPrismRows) - 1];
}

// The two given of a, H, S and V and the two derived, from the prism's
// number of sides and base area factor (base area = factor · a²).
struct Variant {
    std::array<Quantity, 2> given;
    std::array<Quantity, 2> shown;
    void (*derive)(Values&, double sides, double areaFactor, SolidContext&);
};

// clang-format off
const Variant kVariants[] = {
    {{Side, Height}, {Volume, Lateral}, [](Values&, double, double, SolidContext&) {}},
    {{Side, Lateral}, {Height, Volume}, [](Values& q, double sides, double, SolidContext& c) {
        q[Height] = c.quotient(q[Lateral] / sides, q[Side]);
    }},
    {{Side, Volume}, {Height, Lateral}, [](Values& q, double, double areaFactor, SolidContext& c) {
        q[Height] = c.quotient(q[Volume], areaFactor * q[Side] * q[Side]);
    }},
    {{Height, Volume}, {Side, Lateral}, [](Values& q, double, double areaFactor, SolidContext& c) {
        q[Side] = c.root(c.quotient(q[Volume], q[Height]) / areaFactor);
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

SolidLayout<Quantity> layoutOf(const Variant& v, Solid solid)
{
    const PrismRows& prism = prismRowsOf(solid);
    SolidLayout<Quantity> layout { { v.given.begin(), v.given.end() }, { v.shown.begin(), v.shown.end() } };
    if (prism.lateralFirst && v.shown[0] == Volume && v.shown[1] == Lateral)
        layout.rows = { Lateral, Volume };
    layout.rows.insert(layout.rows.end(), prism.rest.begin(), prism.rest.end());
    return layout;
}

SolidCaptions prismCaptions(Solid solid, int variant)
{
    return layoutCaptions(layoutOf(variantOf(variant), solid), caption);
}

// One run: the given two of a, H, S and V, the other two, and the base.
struct PrismRun {
    NamedSolidRun<Quantity> named;
    Values q {};

    PrismRun(SolidContext& c, const Variant& v, const SolidLayout<Quantity>& layout, double sides, double areaFactor)
        : named(c, layout)
    {
        named.readGiven(q);
        v.derive(q, sides, areaFactor, c);
        q[BaseArea] = areaFactor * q[Side] * q[Side];
        if (!named.holds(Lateral))
            q[Lateral] = sides * q[Side] * q[Height];
        if (!named.holds(Volume))
            q[Volume] = q[Height] * q[BaseArea];
    }
    // The rows and the volume.
    void show()
    {
        named.showAll(q, isAngle);
        named.context().setVolume(q[Volume]);
    }
};

} // namespace regular_prism

} // namespace

SolidCaptions triangularPrismCaptions(int variant, int /*choice*/)
{
    return regular_prism::prismCaptions(Solid::TriangularPrism, variant);
}

SolidCaptions quadrangularPrismCaptions(int variant, int /*choice*/)
{
    return regular_prism::prismCaptions(Solid::QuadrangularPrism, variant);
}

SolidCaptions hexagonalPrismCaptions(int variant, int /*choice*/)
{
    return regular_prism::prismCaptions(Solid::HexagonalPrism, variant);
}

void solveRegularPrism(SolidContext& c)
{
    using namespace regular_prism;
    const SolverInput& in = c.in();
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    const Variant* v = chosenVariant(c, kVariants);
    if (!v)
        return;
    const SolidLayout<Quantity> layout = layoutOf(*v, in.solid);
    if (in.solid == Solid::TriangularPrism) {
        PrismRun p(c, *v, layout, 3, root3 / 4);
        Values& q = p.q;
        const double a = q[Side];
        const double H = q[Height];
        // The height of the section through a base edge and the opposite
        // upper vertex.
        const double section = c.root(H * H + 3 * a * a / 4);
        q[FaceDiagonal] = c.root(a * a + H * H);
        q[Circumscribed] = c.root(H * H / 4 + a * a / 3);
        q[EdgeSectionAngle] = c.arcSin(c.quotient(H, section));
        q[FaceArea] = a * H;
        q[FullArea] = 3 * (a * H) + 2 * q[BaseArea];
        q[EdgeSection] = section * a / 2;
        return p.show();
    }
    if (in.solid == Solid::HexagonalPrism) {
        PrismRun p(c, *v, layout, 6, 1.5 * root3);
        Values& q = p.q;
        const double a = q[Side];
        const double H = q[Height];
        q[LongestAC] = c.root(H * H + 4 * a * a);
        q[ShorterAE] = c.root(H * H + 3 * a * a);
        q[FaceArea] = H * a;
        q[FullArea] = 2 * q[BaseArea] + q[Lateral];
        q[SectionABCD] = H * 2 * a;
        q[SectionABEF] = H * root3 * a;
        q[FaceDiagonal] = c.root(a * a + H * H);
        q[AngleAC] = c.arcSin(c.quotient(H, q[LongestAC]));
        q[AngleAE] = c.arcSin(c.quotient(H, q[ShorterAE]));
        q[Circumscribed] = q[LongestAC] / 2;
        return p.show();
    }
    PrismRun p(c, *v, layout, 4, 1);
    Values& q = p.q;
    const double a = q[Side];
    const double H = q[Height];
    q[FaceDiagonalAH] = c.root(H * H + a * a);
    q[DiagonalAG] = c.root(H * H + 2 * a * a);
    q[BaseArea] = a * a;
    q[FaceArea] = H * a;
    q[FullArea] = q[Lateral] + 2 * a * a;
    q[SectionABGH] = q[FaceDiagonalAH] * a;
    q[SectionACGE] = H * root2 * a;
    q[BaseDiagonalAC] = root2 * a;
    q[AngleAH] = c.arcSin(c.quotient(H, q[FaceDiagonalAH]));
    q[AngleAG] = c.arcSin(c.quotient(H, q[DiagonalAG]));
    q[Circumscribed] = q[DiagonalAG] / 2;
    p.show();
}

SolidCaptions nGonalPrismCaptions(int variant, int /*choice*/)
{
    return regular_prism::prismCaptions(Solid::NGonalPrism, variant);
}

void solveNGonalPrism(SolidContext& c)
{
    using namespace regular_prism;
    const SolverInput& in = c.in();
    const double sides = in.choiceNumber;
    const double central = kFullTurn / sides;
    const Variant* v = chosenVariant(c, kVariants);
    if (!v)
        return;
    const SolidLayout<Quantity> layout = layoutOf(*v, in.solid);
    PrismRun p(c, *v, layout, sides, sides / (4 * std::tan(central / 2)));
    Values& q = p.q;
    const double a = q[Side];
    const double H = q[Height];
    // The radius of the circle through the base's vertices, and the chord
    // across k sides, the upper edge BC of the section.
    const double around = a / 2 / std::sin(central / 2);
    const double chord = std::sin(in.faces * central / 2) * (2 * around);
    const double diagonal = c.root(H * H + chord * chord);
    q[FaceArea] = H * a;
    q[FullArea] = 2 * q[BaseArea] + q[Lateral];
    q[ChordSectionABCD] = H * chord;
    q[FaceDiagonal] = c.root(H * H + a * a);
    q[ChordBC] = chord;
    q[SectionDiagonalAC] = diagonal;
    q[SectionAngleAC] = c.arcSin(c.quotient(H, diagonal));
    q[Circumscribed] = c.root(H * H + 4 * around * around) / 2;
    p.show();
}
