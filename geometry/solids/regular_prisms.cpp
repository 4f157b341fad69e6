#include "geometry/solids/regular_prisms.h"
#include "geometry/solids/solid_captions.h"

#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The regular prisms' own names, apart from the other solids' in a merged compile.
namespace regular_prism {

const QString kSide = u"Сторона основания"_s;
const QString kHeight = u"Высота призмы"_s;
const QString kLateral = u"Площадь боковой поверхности"_s;
const QString kFaceArea = u"Площадь боковой грани"_s;

// The side a, height H, lateral area S and volume V of a right prism on a
// regular polygon of `sides` sides whose area is `areaFactor` · a², from the
// two that the variant gives.
struct Prism {
    double a = 0;
    double H = 0;
    double S = 0;
    double V = 0;
    double base = 0;
};

Prism prismOf(const SolverInput& in, double sides, double areaFactor, SolidContext& c)
{
    Prism p;
    const double first = in.given[0];
    const double second = in.given[1];
    switch (in.variant) {
    case 1:
        p.a = first;
        p.S = second;
        p.H = c.quotient(p.S / sides, p.a);
        break;
    case 2:
        p.a = first;
        p.V = second;
        p.H = c.quotient(p.V, areaFactor * p.a * p.a);
        break;
    case 3:
        p.H = first;
        p.V = second;
        p.a = c.root(c.quotient(p.V, p.H) / areaFactor);
        break;
    default:
        p.a = first;
        p.H = second;
        break;
    }
    p.base = areaFactor * p.a * p.a;
    if (in.variant != 1)
        p.S = sides * p.a * p.H;
    if (in.variant < 2)
        p.V = p.H * p.base;
    return p;
}

// Rows 0 and 1: the two of a, H, S and V the variant does not give; the
// volume first in variant 0 unless `lateralFirst`.
void putLeadingRows(const Prism& p, int variant, bool lateralFirst, SolverResult& result)
{
    switch (variant) {
    case 1:
        putRows(result, 0, { { p.H }, { p.V } });
        break;
    case 2:
        putRows(result, 0, { { p.H }, { p.S } });
        break;
    case 3:
        putRows(result, 0, { { p.a }, { p.S } });
        break;
    default:
        if (lateralFirst)
            putRows(result, 0, { { p.S }, { p.V } });
        else
            putRows(result, 0, { { p.V }, { p.S } });
        break;
    }
    result.volume = p.V;
}

SolidCaptions prismCaptions(int variant, bool lateralFirst, std::initializer_list<QString> rest)
{
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs = { kSide, kLateral };
        captions.rows = { kHeight, kVolumeCaption };
        break;
    case 2:
        captions.inputs = { kSide, kVolumeCaption };
        captions.rows = { kHeight, kLateral };
        break;
    case 3:
        captions.inputs = { kHeight, kVolumeCaption };
        captions.rows = { kSide, kLateral };
        break;
    default:
        captions.inputs = { kSide, kHeight };
        captions.rows = lateralFirst ? std::array<QString, kSolidRows> { kLateral, kVolumeCaption }
                                     : std::array<QString, kSolidRows> { kVolumeCaption, kLateral };
        break;
    }
    std::copy(rest.begin(), rest.end(), captions.rows.begin() + 2);
    return captions;
}

} // namespace regular_prism

} // namespace

SolidCaptions triangularPrismCaptions(int variant, int /*choice*/)
{
    using namespace regular_prism;
    return prismCaptions(variant, true,
        { u"Диагональ боковой грани"_s, kCircumscribedCaption,
            u"Угол между диаг.сечением и пл.основания"_s, kBaseAreaCaption, kFaceArea, kFullAreaCaption,
            u"Площадь диагонального сечения"_s });
}

SolidCaptions quadrangularPrismCaptions(int variant, int /*choice*/)
{
    using namespace regular_prism;
    return prismCaptions(variant, false,
        { kBaseAreaCaption, kFaceArea, kFullAreaCaption, u"Площадь осевого сечения ABGH"_s,
            u"Площадь осевого сечения ACGE"_s, u"Диагональ боковой грани AH"_s,
            u"Диагональ основания AC"_s, u"Диагональ призмы AG"_s,
            u"Угол между диаг. AH и основанием"_s, u"Угол между диаг. AG и основанием"_s,
            kCircumscribedCaption });
}

SolidCaptions hexagonalPrismCaptions(int variant, int /*choice*/)
{
    using namespace regular_prism;
    return prismCaptions(variant, false,
        { kBaseAreaCaption, kFaceArea, kFullAreaCaption, u"Площадь осевого сечения ABCD"_s,
            u"Площадь среднего сечения ABEF"_s, u"Диагональ боковой грани"_s,
            u"Длина наибольшей диагонали AC"_s, u"Длина меньшей диагонали AE"_s,
            u"Угол между диаг. AC и основанием"_s, u"Угол между диаг. AE и основанием"_s,
            kCircumscribedCaption });
}

void solveRegularPrism(SolidContext& c)
{
    using namespace regular_prism;
    const SolverInput& in = c.in();
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    SolverResult& result = c.out();
    if (in.solid == Solid::TriangularPrism) {
        const Prism p = prismOf(in, 3, root3 / 4, c);
        const double a = p.a;
        const double H = p.H;
        // The height of the section through a base edge and the opposite
        // upper vertex.
        const double section = c.root(H * H + 3 * a * a / 4);
        putLeadingRows(p, in.variant, true, result);
        putRows(result, 2,
            { { c.root(a * a + H * H) }, { c.root(H * H / 4 + a * a / 3) }, { c.arcSin(c.quotient(H, section)), true },
                { p.base }, { a * H }, { 3 * (a * H) + 2 * p.base }, { section * a / 2 } });
        return;
    }
    if (in.solid == Solid::HexagonalPrism) {
        const Prism p = prismOf(in, 6, 1.5 * root3, c);
        const double a = p.a;
        const double H = p.H;
        const double longest = c.root(H * H + 4 * a * a);
        const double shorter = c.root(H * H + 3 * a * a);
        putLeadingRows(p, in.variant, false, result);
        putRows(result, 2,
            { { p.base }, { H * a }, { 2 * p.base + p.S }, { H * 2 * a }, { H * root3 * a }, { c.root(a * a + H * H) },
                { longest }, { shorter }, { c.arcSin(c.quotient(H, longest)), true },
                { c.arcSin(c.quotient(H, shorter)), true }, { longest / 2 } });
        return;
    }
    const Prism p = prismOf(in, 4, 1, c);
    const double a = p.a;
    const double H = p.H;
    const double faceDiagonal = c.root(H * H + a * a);
    const double spaceDiagonal = c.root(H * H + 2 * a * a);
    putLeadingRows(p, in.variant, false, result);
    putRows(result, 2,
        { { a * a }, { H * a }, { p.S + 2 * a * a }, { faceDiagonal * a }, { H * root2 * a }, { faceDiagonal },
            { root2 * a }, { spaceDiagonal }, { c.arcSin(c.quotient(H, faceDiagonal)), true },
            { c.arcSin(c.quotient(H, spaceDiagonal)), true }, { spaceDiagonal / 2 } });
}

SolidCaptions nGonalPrismCaptions(int variant, int /*choice*/)
{
    using namespace regular_prism;
    return prismCaptions(variant, false,
        { kBaseAreaCaption, kFaceArea, kFullAreaCaption, u"Площадь сечения ABCD"_s,
            u"Диагональ боковой грани"_s, u"Диагональ BC"_s,
            u"Диагональ сечения AC"_s, u"Угол между диагональю AC и основанием"_s,
            kCircumscribedCaption });
}

void solveNGonalPrism(SolidContext& c)
{
    using namespace regular_prism;
    const SolverInput& in = c.in();
    const double sides = in.choiceNumber;
    const double central = kFullTurn / sides;
    const Prism p = prismOf(in, sides, sides / (4 * std::tan(central / 2)), c);
    const double a = p.a;
    const double H = p.H;
    // The radius of the circle through the base's vertices, and the chord
    // across k sides, the upper edge BC of the section.
    const double around = a / 2 / std::sin(central / 2);
    const double chord = std::sin(in.faces * central / 2) * (2 * around);
    const double diagonal = c.root(H * H + chord * chord);
    SolverResult& result = c.out();
    putLeadingRows(p, in.variant, false, result);
    putRows(result, 2,
        { { p.base }, { H * a }, { 2 * p.base + p.S }, { H * chord }, { c.root(H * H + a * a) }, { chord },
            { diagonal }, { c.arcSin(c.quotient(H, diagonal)), true }, { c.root(H * H + 4 * around * around) / 2 } });
}
