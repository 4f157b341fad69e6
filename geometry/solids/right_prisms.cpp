#include "geometry/solids/right_prisms.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/base_triangle.h"
#include "geometry/solids/solid_math.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The right prisms' own names, apart from the other solids' in a merged compile.
namespace right_prism {

// clang-format off
constexpr const char16_t* kHeight = u"Высота";
constexpr std::array<std::array<const char16_t*, 3>, 3> kTriangleInputs = {{
    {u"Сторона AB", u"Сторона BC", u"Сторона AC"},
    {u"Сторона AB", u"Сторона BC", u"Угол B"},
    {u"Сторона AB", u"Угол A", u"Угол B"},
}};
constexpr std::array<std::array<const char16_t*, 2>, 3> kTriangleFirstRows = {{
    {u"Угол A", u"Угол B"},
    {u"Сторона AC", u"Угол A"},
    {u"Сторона AC", u"Сторона BC"},
}};
constexpr std::array<const char16_t*, 11> kTriangleRows = {
    u"Угол C", u"Периметр основания", u"Радиус круга описанного у основания", u"Радиус описанного шара",
    u"Площадь основания", u"Площадь боковой грани ABDE", u"Площадь боковой грани BCEF",
    u"Площадь боковой грани ACDF", u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Объем"};

constexpr std::array<const char16_t*, 4> kParallelogramInputs = {u"Сторона AB", u"Сторона AD", u"Угол А", u"Высота"};
constexpr std::array<const char16_t*, 9> kParallelogramAreas = {
    u"Периметр основания", u"Площадь основания", u"Площадь боковой грани ABFE", u"Площадь боковой грани ADHE",
    u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Площадь сечения ACGE",
    u"Площадь сечения BDHF", u"Объем"};
constexpr std::array<const char16_t*, 9> kParallelogramAngles = {
    u"Угол D", u"Угол AOB", u"Угол AOD", u"Диагональ основания AC", u"Диагональ основания BD",
    u"Диагонали боковой грани ABFE", u"Диагонали боковой грани BCGF", u"Диагонали сечения ACGE",
    u"Диагонали сечения BDHF"};

constexpr std::array<const char16_t*, 5> kTrapezoidInputs = {
    u"Сторона AB", u"Сторона BC", u"Сторона CD", u"Сторона AD", u"Высота"};
constexpr std::array<const char16_t*, 11> kTrapezoidAreas = {
    u"Периметр основания", u"Площадь основания", u"Площадь боковой грани ABFE", u"Площадь боковой грани BCGF",
    u"Площадь боковой грани CDHG", u"Площадь боковой грани ADHE", u"Площадь боковой поверхности",
    u"Площадь полной поверхности", u"Площадь сечения ACGE", u"Площадь сечения BDHF", u"Объем"};
constexpr std::array<const char16_t*, 14> kTrapezoidAngles = {
    u"Угол A", u"Угол B", u"Угол D", u"Угол C", u"Угол BOC", u"Угол AOB", u"Диагональ основания AC",
    u"Диагональ основания BD", u"Диагонали боковой грани ABFE", u"Диагонали боковой грани BCGF",
    u"Диагонали боковой грани CDHG", u"Диагонали боковой грани ADHE", u"Диагонали сечения ACGE",
    u"Диагонали сечения BDHF"};
// clang-format on

constexpr int kTriangleVariants = 3;
constexpr int kTwoSidesAndAngle = 1;

// The diagonal of a rectangle with the sides a and b.
double diagonal(double a, double b, SolidContext& c) { return c.root(a * a + b * b); }

template <std::size_t N>
void writeRows(SolverResult& result, const std::array<SolverRow, N>& rows)
{
    std::copy(rows.begin(), rows.end(), result.rows.begin());
}

} // namespace right_prism

} // namespace

SolidCaptions trianglePrismCaptions(int variant, int /*choice*/)
{
    using namespace right_prism;
    SolidCaptions captions;
    if (variant < 0 || variant >= kTriangleVariants)
        return captions;
    setCaptions(captions.inputs, 0, kTriangleInputs[variant]);
    captions.inputs[3] = QString::fromUtf16(kHeight);
    setCaptions(captions.rows, 0, kTriangleFirstRows[variant]);
    setCaptions(captions.rows, 2, kTriangleRows);
    return captions;
}

// The sphere about the prism has its centre halfway up the axis through the
// centres of the circles about the two bases.
void solveTrianglePrism(SolidContext& c)
{
    using namespace right_prism;
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant >= kTriangleVariants)
        return c.fail();
    const double ab = in.given[0];
    const double second = in.given[1];
    const double third = in.given[2];
    const double height = in.given[3];
    BaseTriangle t;
    if (variant == 0) {
        if (std::optional<Refusal> refused = refuseSides(ab, second, third))
            return c.refuse(*refused);
        t = triangleFromSides(ab, second, third, c);
    } else if (variant == kTwoSidesAndAngle) {
        if (third >= 180)
            return c.refuse(u"угол B должен быть менее 180 !"_s, 2);
        t = triangleFromTwoSides(ab, second, third / 180 * kPi, c);
    } else {
        if (second + third >= 180)
            return c.refuse(u"сумма углов A и  B должна быть менее 180 !"_s, 2);
        t = triangleFromSideAndAngles(ab, second / 180 * kPi, third / 180 * kPi, c);
    }
    if (c.failed())
        return;
    const double perimeter = t.ab + t.bc + t.ac;
    const double s = heronArea(t.ab, t.bc, t.ac, c);
    const std::array<double, 3> faces = { height * t.ab, height * t.bc, height * t.ac };
    const double lateral = faces[0] + faces[1] + faces[2];
    const double volume = height * s;
    const double circumradius = c.quotient(t.ab * t.bc * t.ac, s) / 4;
    const double sphere = diagonal(height / 2, circumradius, c);
    if (!c.finite({ t.ab, t.bc, t.ac, t.a, t.b, t.c, s, lateral, volume, circumradius, sphere }))
        return c.fail();

    SolverResult& result = c.out();
    result.volume = volume;
    const std::array<std::array<SolverRow, 2>, 3> first = { {
        { SolverRow { t.a, true }, SolverRow { t.b, true } },
        { SolverRow { t.ac }, SolverRow { t.a, true } },
        { SolverRow { t.ac }, SolverRow { t.bc } },
    } };
    writeRows(result, std::array<SolverRow, 13> { { first[variant][0], first[variant][1], { t.c, true },
        { perimeter }, { circumradius }, { sphere }, { s }, { faces[0] }, { faces[1] }, { faces[2] }, { lateral },
        { lateral + 2 * s }, { volume } } });
}

SolidCaptions parallelogramPrismCaptions(int /*variant*/, int choice)
{
    using namespace right_prism;
    SolidCaptions captions;
    setCaptions(captions.inputs, 0, kParallelogramInputs);
    setCaptions(captions.rows, 0, choice == 0 ? kParallelogramAreas : kParallelogramAngles);
    return captions;
}

// The diagonals of the base cross at O at the angle whose sine is
// 2·S / (AC·BD); the acute one faces the shorter side.
void solveParallelogramPrism(SolidContext& c)
{
    using namespace right_prism;
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double ad = in.given[1];
    const double height = in.given[3];
    if (in.given[2] > 90)
        return c.refuse(u"угол А не должен быть более 90° !"_s, 2);
    const double a = in.given[2] * kPi / 180;
    const double perimeter = 2 * ab + 2 * ad;
    const double d = kPi - a;
    const double s = std::sin(a) * ad * ab;
    const double lateral = height * perimeter;
    const double volume = height * s;
    const double ac = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(d));
    const double bd = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(a));
    const double acute = c.arcSin(c.quotient(c.quotient(2 * s, ac), bd));
    if (!c.finite({ s, volume, ac, bd, acute }))
        return c.fail();
    const double aob = ab <= ad ? acute : kPi - acute;
    const double aod = ab <= ad ? kPi - acute : acute;

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice == 0) {
        writeRows(result, std::array<SolverRow, 9> { { { perimeter }, { s }, { height * ab }, { height * ad },
            { lateral }, { 2 * s + lateral }, { height * ac }, { height * bd }, { volume } } });
    } else {
        writeRows(result,
            std::array<SolverRow, 9> {
                { { d, true }, { aob, true }, { aod, true }, { ac }, { bd }, { diagonal(height, ab, c) },
                    { diagonal(height, ad, c) }, { diagonal(height, ac, c) }, { diagonal(height, bd, c) } } });
    }
}

Refusal trapezoidPrismFailure() { return refusal(u"уточните исходные данные"_s, 0); }

SolidCaptions trapezoidPrismCaptions(int /*variant*/, int choice)
{
    using namespace right_prism;
    SolidCaptions captions;
    setCaptions(captions.inputs, 0, kTrapezoidInputs);
    if (choice == 0)
        setCaptions(captions.rows, 0, kTrapezoidAreas);
    else
        setCaptions(captions.rows, 0, kTrapezoidAngles);
    return captions;
}

// The legs AB and CD with the difference d of the parallel sides make a
// triangle, whose angles are the angles A and D of the base.
void solveTrapezoidPrism(SolidContext& c)
{
    using namespace right_prism;
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double bc = in.given[1];
    const double cd = in.given[2];
    const double ad = in.given[3];
    const double height = in.given[4];
    const double d = ad - bc;
    if (bc > ad)
        return c.refuse(u"сторона ''BC'' не может быть более сторон ''AD'' !"_s, 1);
    if (d >= ab + cd)
        return c.refuse(u"разность сторон  ''AD'' и ''BC'' должна быть менее суммы сторон ''AB''  и ''CD'' !"_s, 0);
    if (ab >= cd + d)
        return c.refuse(
            u"сторона ''AB'' должна быть менее суммы стороны ''CD''  с разностью сторон  ''AD'' и ''BC'' !"_s, 2);
    if (cd >= ab + d)
        return c.refuse(
            u"сторона ''CD'' должна быть менее суммы стороны ''AB''  с разностью сторон  ''AD'' и ''BC'' !"_s, 0);

    const double a = angleOpposite(ab, d, cd, c);
    const double dAngle = angleOpposite(d, cd, ab, c);
    if (!c.finite({ a, dAngle }))
        return c.refuse(trapezoidPrismFailure());
    const double b = kPi - a;
    const double cAngle = kPi - dAngle;
    const double perimeter = ab + bc + cd + ad;
    const double s = ab * std::sin(a) * (bc / 2 + ad / 2);
    const std::array<double, 4> faces = { height * ab, height * bc, height * cd, height * ad };
    const double lateral = faces[0] + faces[1] + faces[2] + faces[3];
    const double ac = c.root(ab * ab + bc * bc - 2 * ab * bc * std::cos(b));
    const double bd = c.root(ab * ab + ad * ad - 2 * ab * ad * std::cos(a));
    const double volume = height * s;
    // The angle BOC between the diagonals, from the diagonals themselves: A
    // at the origin, D on the axis, B and C above.
    const double bx = ab * std::cos(a) - ad;
    const double by = ab * std::sin(a);
    const double cx = ad - cd * std::cos(dAngle);
    const double cy = cd * std::sin(dAngle);
    const double boc = c.arcCos(c.quotient(c.quotient(bx * cx + by * cy, ac), bd));
    if (!c.finite({ boc, s, lateral, ac, bd, volume, height }))
        return c.refuse(trapezoidPrismFailure());

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice == 0) {
        writeRows(result, std::array<SolverRow, 11> { { { perimeter }, { s }, { faces[0] }, { faces[1] }, { faces[2] },
            { faces[3] }, { lateral }, { lateral + 2 * s }, { height * ac }, { height * bd }, { volume } } });
    } else {
        writeRows(result,
            std::array<SolverRow, 14> { { { a, true }, { b, true }, { dAngle, true }, { cAngle, true }, { boc, true },
                { kPi - boc, true }, { ac }, { bd }, { diagonal(height, ab, c) }, { diagonal(height, bc, c) },
                { diagonal(height, cd, c) }, { diagonal(height, ad, c) }, { diagonal(height, ac, c) },
                { diagonal(height, bd, c) } } });
    }
}
