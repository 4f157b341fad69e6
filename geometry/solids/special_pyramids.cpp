#include "geometry/solids/special_pyramids.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_math.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// clang-format off
// Per variant: the captions of the three inputs, then of rows 0 to 4.
using RightTriangleCaptions = std::array<std::array<const char16_t*, 8>, 6>;
constexpr RightTriangleCaptions kAcuteVertexCaptions = {{
    {u"Катет AС", u"Катет ВС", u"Высота AD", u"Гипотенуза AB", u"Угол А", u"Угол B", u"Ребро BD", u"Ребро CD"},
    {u"Катет AС", u"Гипотенуза AB", u"Высота AD", u"Катет BС", u"Угол А", u"Угол B", u"Ребро BD", u"Ребро CD"},
    {u"Катет AС", u"Угол А", u"Высота AD", u"Катет BС", u"Гипотенуза AB", u"Угол B", u"Ребро BD", u"Ребро CD"},
    {u"Катет AС", u"Угол B", u"Высота AD", u"Катет BС", u"Гипотенуза AB", u"Угол A", u"Ребро BD", u"Ребро CD"},
    {u"Гипотенуза AB", u"Угол А", u"Высота AD", u"Катет AС", u"Катет BС", u"Угол B", u"Ребро BD", u"Ребро CD"},
    {u"Ребро BD", u"Ребро CD", u"Ребро AD (высота пирамиды)", u"Катет AС", u"Катет BС", u"Гипотенуза AB", u"Угол А", u"Угол B"},
}};
constexpr RightTriangleCaptions kRightVertexCaptions = {{
    {u"Катет AС", u"Катет ВС", u"Высота CD", u"Гипотенуза AB", u"Угол А", u"Угол B", u"Ребро AD", u"Ребро BD"},
    {u"Катет AС", u"Гипотенуза AB", u"Высота CD", u"Катет BС", u"Угол А", u"Угол B", u"Ребро AD", u"Ребро BD"},
    {u"Катет AС", u"Угол А", u"Высота CD", u"Катет BС", u"Гипотенуза AB", u"Угол B", u"Ребро AD", u"Ребро BD"},
    {u"Катет AС", u"Угол B", u"Высота CD", u"Катет BС", u"Гипотенуза AB", u"Угол A", u"Ребро AD", u"Ребро BD"},
    {u"Гипотенуза AB", u"Угол А", u"Высота CD", u"Катет AС", u"Катет BС", u"Угол B", u"Ребро AD", u"Ребро BD"},
    {u"Ребро AD", u"Ребро BD", u"Ребро CD (высота пирамиды)", u"Катет AС", u"Катет BС", u"Гипотенуза AB", u"Угол А", u"Угол B"},
}};
// Rows 5 to 7: the angles with the base of two edges and of the inclined face.
constexpr std::array<const char16_t*, 3> kAcuteVertexAngles = {
    u"Угол между бок. ребром BD и  основан.", u"Угол между бок. ребром CD и  основан.",
    u"Угол между бок. гранью BCD и  основан."};
constexpr std::array<const char16_t*, 3> kRightVertexAngles = {
    u"Угол между бок. ребром AD и  основан.", u"Угол между бок. ребром BD и  основан.",
    u"Угол между бок. гранью ABD и  основан."};
// Rows 8 to 13.
constexpr std::array<const char16_t*, 6> kRightTriangleAreas = {
    u"Площадь основания", u"Площадь боковой грани ABD", u"Площадь боковой грани BCD",
    u"Площадь боковой грани ACD", u"Площадь полной поверхности", u"Объем"};

// Solid 39: rows 0 to 9 of the lengths and angles, and of the areas.
constexpr std::array<const char16_t*, 10> kRectangleLengths = {
    u"Диагональ основания AC", u"Периметр основания", u"Ребро AE", u"Ребро BE", u"Ребро CE",
    u"Угол между ребром AE и  основанием", u"Угол между ребром BE и  основанием",
    u"Угол между ребром CE и  основанием", u"Угол между гранью ABE и  основанием",
    u"Угол между гранью BCE и  основанием"};
constexpr std::array<const char16_t*, 10> kRectangleAreas = {
    u"Площадь основания", u"Площадь грани ABE", u"Площадь грани BCE", u"Площадь грани CDE",
    u"Площадь грани ADE", u"Площадь боковой поверхности", u"Площадь полной поверхности",
    u"Площадь сечения AСE", u"Площадь сечения BDE", u"Объем"};
// clang-format on

constexpr int kEdgesGiven = 5;

SolidCaptions rightTriangleCaptions(const RightTriangleCaptions& table, const std::array<const char16_t*, 3>& angles,
    int variant)
{
    SolidCaptions captions;
    if (variant < 0 || variant >= static_cast<int>(table.size()))
        return captions;
    const auto& row = table[variant];
    for (std::size_t i = 0; i < row.size(); ++i)
        (i < 3 ? captions.inputs[i] : captions.rows[i - 3]) = QString::fromUtf16(row[i]);
    setCaptions(captions.rows, 5, angles);
    setCaptions(captions.rows, 8, kRightTriangleAreas);
    return captions;
}

// The right triangle of the base: legs AC and BC, hypotenuse AB, acute
// angles A and B (radians).
struct RightBase {
    double ac = 0;
    double bc = 0;
    double ab = 0;
    double a = 0;
    double b = 0;
};

// Variants 0 to 4: the base from the first two inputs, or the refusal of
// the variant's check.
std::optional<Refusal> baseFromTwoInputs(int variant, double first, double second, RightBase& base, SolidContext& c)
{
    const double angle = second * kPi / 180;
    switch (variant) {
    case 0:
        base.ac = first;
        base.bc = second;
        base.ab = c.root(base.bc * base.bc + base.ac * base.ac);
        break;
    case 1:
        if (first > second)
            return refusal(u"катет не может быть больше гипотенузы !"_s, 1);
        base.ac = first;
        base.ab = second;
        base.bc = c.root(base.ab * base.ab - base.ac * base.ac);
        break;
    case 2:
    case 3:
        if (second >= 90)
            return refusal(variant == 2 ? u"угол А должен быть менее 90° !"_s
                                        : u"угол B должен быть менее 90° !"_s,
                1);
        base.ac = first;
        base.bc = variant == 2 ? base.ac * std::tan(angle) : base.ac / std::tan(angle);
        base.ab = c.root(base.bc * base.bc + base.ac * base.ac);
        if (variant == 2)
            base.a = angle;
        else
            base.b = angle;
        break;
    default:
        if (second >= 90)
            return refusal(u"угол А должен быть менее 90° !"_s, 1);
        base.ab = first;
        base.a = angle;
        base.ac = base.ab * std::cos(angle);
        base.bc = c.root(base.ab * base.ab - base.ac * base.ac);
        break;
    }
    return std::nullopt;
}

// The acute angles of the base that the variant does not give.
void completeAngles(int variant, RightBase& base, SolidContext& c)
{
    switch (variant) {
    case 2:
    case 4:
        base.b = kQuarterTurn - base.a;
        break;
    case 3:
        base.a = kQuarterTurn - base.b;
        break;
    default:
        base.a = angleOpposite(base.ac, base.ab, base.bc, c);
        base.b = kQuarterTurn - base.a;
        break;
    }
}

// Rows 0 to 4 of the right-triangle pyramids: the quantities of the base the
// variant does not give, then the two lateral edges that are not the height
// (where the edges are given, the angles A and B).
void writeBaseRows(int variant, const RightBase& base, double edge1, double edge2, SolverResult& result)
{
    const SolverRow ab { base.ab };
    const SolverRow bc { base.bc };
    const SolverRow ac { base.ac };
    const SolverRow a { base.a, true };
    const SolverRow b { base.b, true };
    const std::array<std::array<SolverRow, 3>, 6> first = { {
        { ab, a, b },
        { bc, a, b },
        { bc, ab, b },
        { bc, ab, a },
        { ac, bc, b },
        { ac, bc, ab },
    } };
    for (int i = 0; i < 3; ++i)
        result.rows[i] = first[variant][i];
    if (variant == kEdgesGiven) {
        result.rows[3] = a;
        result.rows[4] = b;
    } else {
        result.rows[3] = SolverRow { edge1 };
        result.rows[4] = SolverRow { edge2 };
    }
}

// Rows 5 to 13: three angles with the base, the base, the faces ABD, BCD and
// ACD, the full surface and the volume, which is also the run's volume.
void writeAngleAndAreaRows(const std::array<double, 3>& angles, double base, const std::array<double, 3>& faces,
    double volume, SolverResult& result)
{
    for (int i = 0; i < 3; ++i)
        result.rows[5 + i] = SolverRow { angles[i], true };
    result.rows[8] = SolverRow { base };
    for (int i = 0; i < 3; ++i)
        result.rows[9 + i] = SolverRow { faces[i] };
    result.rows[12] = SolverRow { base + faces[0] + faces[1] + faces[2] };
    result.rows[13] = SolverRow { volume };
    result.volume = volume;
}

} // namespace

SolidCaptions acuteVertexPyramidCaptions(int variant, int /*choice*/)
{
    return rightTriangleCaptions(kAcuteVertexCaptions, kAcuteVertexAngles, variant);
}

SolidCaptions rightVertexPyramidCaptions(int variant, int /*choice*/)
{
    return rightTriangleCaptions(kRightVertexCaptions, kRightVertexAngles, variant);
}

// Height AD through the acute-angle vertex A; the inclined face BCD makes
// with the base the angle of the edge CD.
void solveAcuteVertexPyramid(SolidContext& c)
{
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant > kEdgesGiven)
        return c.fail();
    const double ad = in.given[2];
    RightBase base;
    double bd = 0;
    double cd = 0;
    if (variant == kEdgesGiven) {
        bd = in.given[0];
        cd = in.given[1];
        if (bd <= cd)
            return c.refuse(u"ребро CD должно быть менее ребра BD !"_s, 1);
        if (bd <= ad)
            return c.refuse(u"ребро AD (высота пирамиды) должно быть менее ребра BD !"_s, 2);
        if (cd <= ad)
            return c.refuse(u"ребро AD (высота пирамиды) должно быть менее ребра СD !"_s, 2);
        base.ac = c.root(cd * cd - ad * ad);
        base.ab = c.root(bd * bd - ad * ad);
        base.bc = c.root(base.ab * base.ab - base.ac * base.ac);
    } else {
        if (std::optional<Refusal> refused = baseFromTwoInputs(variant, in.given[0], in.given[1], base, c))
            return c.refuse(*refused);
        bd = c.root(base.ab * base.ab + ad * ad);
        cd = c.root(base.ac * base.ac + ad * ad);
    }
    completeAngles(variant, base, c);
    const double s = base.ac * base.bc / 2;
    const std::array<double, 3> faces = { ad * base.ab / 2, heronArea(bd, cd, base.bc, c), ad * base.ac / 2 };
    const double edgeCd = std::atan(c.quotient(ad, base.ac));
    const std::array<double, 3> angles = { std::atan(c.quotient(ad, base.ab)), edgeCd, edgeCd };
    const double volume = ad * s / 3;
    if (!c.finite({ base.ab, base.bc, base.ac, bd, cd, s, faces[1], volume }))
        return c.fail();
    SolverResult& result = c.out();
    writeBaseRows(variant, base, bd, cd, result);
    writeAngleAndAreaRows(angles, s, faces, volume, result);
}

// Height CD through the right-angle vertex C; the inclined face ABD makes
// with the base its angle at the foot of the height h of the base on AB.
void solveRightVertexPyramid(SolidContext& c)
{
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant > kEdgesGiven)
        return c.fail();
    const double cd = in.given[2];
    RightBase base;
    double ad = 0;
    double bd = 0;
    if (variant == kEdgesGiven) {
        ad = in.given[0];
        bd = in.given[1];
        if (ad <= cd)
            return c.refuse(u"ребро CD (высота пирамиды) должно быть менее ребра AD !"_s, 2);
        if (bd <= cd)
            return c.refuse(u"ребро CD (высота пирамиды) должно быть менее ребра BD !"_s, 2);
        base.ac = c.root(ad * ad - cd * cd);
        base.bc = c.root(bd * bd - cd * cd);
        base.ab = c.root(base.ac * base.ac + base.bc * base.bc);
    } else {
        if (std::optional<Refusal> refused = baseFromTwoInputs(variant, in.given[0], in.given[1], base, c))
            return c.refuse(*refused);
        ad = c.root(base.ac * base.ac + cd * cd);
        bd = c.root(base.bc * base.bc + cd * cd);
    }
    completeAngles(variant, base, c);
    const double s = base.ac * base.bc / 2;
    const std::array<double, 3> faces = { heronArea(ad, bd, base.ab, c), cd * base.bc / 2, cd * base.ac / 2 };
    const double h = c.quotient(base.ac * base.bc, base.ab);
    const std::array<double, 3> angles
        = { std::atan(c.quotient(cd, base.ac)), std::atan(c.quotient(cd, base.bc)), std::atan(c.quotient(cd, h)) };
    const double volume = cd * s / 3;
    if (!c.finite({ base.ab, base.bc, base.ac, ad, bd, s, faces[0], volume }))
        return c.fail();
    SolverResult& result = c.out();
    writeBaseRows(variant, base, ad, bd, result);
    writeAngleAndAreaRows(angles, s, faces, volume, result);
}

SolidCaptions rectanglePyramidCaptions(int /*variant*/, int choice)
{
    SolidCaptions captions;
    captions.inputs[0] = u"Сторона AВ"_s;
    captions.inputs[1] = u"Сторона ВС"_s;
    captions.inputs[2] = u"Высота DЕ"_s;
    setCaptions(captions.rows, 0, choice == 0 ? kRectangleLengths : kRectangleAreas);
    return captions;
}

// The apex E stands above D: the faces CDE and ADE are upright, ABE and BCE
// meet the base at the angles of the edges AE and CE.
void solveRectanglePyramid(SolidContext& c)
{
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double bc = in.given[1];
    const double h = in.given[2];
    const double ac = c.root(ab * ab + bc * bc);
    const double ae = c.root(h * h + bc * bc);
    const double be = c.root(h * h + ac * ac);
    const double ce = c.root(h * h + ab * ab);
    const double angleAe = std::atan(c.quotient(h, bc));
    const double angleCe = std::atan(c.quotient(h, ab));
    const double base = ab * bc;
    const std::array<double, 4> faces = { ab * ae / 2, bc * ce / 2, ab * h / 2, bc * h / 2 };
    const double lateral = faces[0] + faces[1] + faces[2] + faces[3];
    const double section = heronArea(ac, ae, ce, c);
    const double volume = base * h / 3;
    if (!c.finite({ ac, ae, be, ce, lateral, section, volume }))
        return c.fail();

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice == 0) {
        const std::array<SolverRow, 10> rows
            = { { { ac }, { 2 * ab + 2 * bc }, { ae }, { be }, { ce }, { angleAe, true },
                { std::atan(c.quotient(h, ac)), true }, { angleCe, true }, { angleAe, true }, { angleCe, true } } };
        std::copy(rows.begin(), rows.end(), result.rows.begin());
    } else {
        const std::array<SolverRow, 10> rows = { { { base }, { faces[0] }, { faces[1] }, { faces[2] }, { faces[3] },
            { lateral }, { base + lateral }, { section }, { ac * h / 2 }, { volume } } };
        std::copy(rows.begin(), rows.end(), result.rows.begin());
    }
}
