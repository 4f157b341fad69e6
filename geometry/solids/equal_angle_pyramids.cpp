#include "geometry/solids/equal_angle_pyramids.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/base_triangle.h"
#include "geometry/solids/solid_math.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The equal-angle pyramids' own names, apart from the other solids' in a merged compile.
namespace equal_angle {

// clang-format off
constexpr const char16_t* kHeight = u"Высота пирамиды";
constexpr const char16_t* kFaceAngleGiven = u"Угол между боковой гранью и  основанием";
constexpr const char16_t* kFaceAngle = u"Угол между бок. гранью и  основанием";

// Solid 40, per variant: the captions of the first three inputs and of
// rows 0 to 2 (row 3 is the face angle where the height is given, else the
// height).
constexpr std::array<std::array<const char16_t*, 3>, 3> kTriangleInputs = {{
    {u"Сторона AВ", u"Сторона ВС", u"Сторона AС"},
    {u"Сторона AВ", u"Сторона ВС", u"Угол В"},
    {u"Сторона AВ", u"Угол A", u"Угол В"},
}};
constexpr std::array<std::array<const char16_t*, 3>, 3> kTriangleFirstRows = {{
    {u"Угол А", u"Угол В", u"Угол С"},
    {u"Сторона AС", u"Угол A", u"Угол С"},
    {u"Сторона AС", u"Сторона ВС", u"Угол С"},
}};
constexpr std::array<const char16_t*, 10> kTriangleLengths = {
    u"Угол между ребром АD и основанием", u"Угол между ребром BD и основанием",
    u"Угол между ребром CD и основанием", u"Радиус круга, вписанного в основание",
    u"Радиус круга, описанного вокруг основания", u"Периметр основания", u"Ребро AD", u"Ребро BD",
    u"Ребро CD", u"Высота боковой грани"};
constexpr std::array<const char16_t*, 7> kTriangleAreas = {
    u"Площадь основания", u"Площадь боковой грани ABD", u"Площадь боковой грани BСD",
    u"Площадь боковой грани AСD", u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Объем"};

// Solid 41: the inputs by what is given of the base, the rows 0 and 1 by
// what is not, and the rows that every variant shares.
constexpr std::array<const char16_t*, 2> kSideAndAngle = {u"Сторона ромба", u"Угол А"};
constexpr std::array<const char16_t*, 2> kDiagonals = {u"Диагональ АС", u"Диагональ BD"};
constexpr std::array<const char16_t*, 2> kSideAndAngleFound = {u"Сторона ромба", u"Угол A"};
constexpr std::array<const char16_t*, 7> kRhombusLengths = {
    u"Угол между ребром AE(CE) и основанием", u"Угол между ребром BE(DE) и основанием",
    u"Радиус круга, вписанного в основание", u"Периметр основания", u"Ребро AЕ(CE)", u"Ребро BЕ(DE)",
    u"Высота боковой грани"};
constexpr std::array<const char16_t*, 7> kRhombusAreas = {
    u"Площадь основания", u"Площадь боковой грани", u"Площадь боковой поверхности",
    u"Площадь полной поверхности", u"Площадь сечения ACE", u"Площадь сечения BDE", u"Объем"};
// clang-format on

constexpr int kTriangleVariants = 6;
constexpr int kRhombusVariants = 4;
constexpr int kTwoSidesAndAngle = 1;

} // namespace equal_angle

} // namespace

SolidCaptions equalAngleTrianglePyramidCaptions(int variant, int choice)
{
    using namespace equal_angle;
    SolidCaptions captions;
    if (variant < 0 || variant >= kTriangleVariants)
        return captions;
    const int base = variant % 3;
    const bool heightGiven = variant < 3;
    for (int i = 0; i < 3; ++i)
        captions.inputs[i] = QString::fromUtf16(kTriangleInputs[base][i]);
    captions.inputs[3] = QString::fromUtf16(heightGiven ? kHeight : kFaceAngleGiven);
    if (choice != 0) {
        setCaptions(captions.rows, 0, kTriangleAreas);
        return captions;
    }
    setCaptions(captions.rows, 0, kTriangleFirstRows[base]);
    captions.rows[3] = QString::fromUtf16(heightGiven ? kFaceAngle : kHeight);
    setCaptions(captions.rows, 4, kTriangleLengths);
    return captions;
}

// The apex stands above the centre I of the inscribed circle, at the height
// r·tan φ: every face has the height √(H² + r²), and a vertex X is r / sin(X/2)
// from I.
void solveEqualAngleTrianglePyramid(SolidContext& c)
{
    using namespace equal_angle;
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant >= kTriangleVariants)
        return c.fail();
    const int given = variant % 3;
    const bool heightGiven = variant < 3;
    const double ab = in.given[0];
    const double second = in.given[1];
    const double third = in.given[2];
    const double last = in.given[3];
    if (given == 0) {
        if (std::optional<Refusal> refused = refuseSides(ab, second, third))
            return c.refuse(*refused);
    } else if (given == kTwoSidesAndAngle) {
        if (third >= 180)
            return c.refuse(u"угол В должен быть менее 180° !"_s, 2);
    } else if (second + third >= 180) {
        return c.refuse(u"сумма углов А и В должна быть менее 180° !"_s, 1);
    }
    if (!heightGiven && last >= 90)
        return c.refuse(u"угол между боковыми гранями и  основанием должен быть менее 90° !"_s, 3);

    BaseTriangle t;
    if (given == 0)
        t = triangleFromSides(ab, second, third, c);
    else if (given == kTwoSidesAndAngle)
        t = triangleFromTwoSides(ab, second, third * kPi / 180, c);
    else
        t = triangleFromSideAndAngles(ab, second * kPi / 180, third * kPi / 180, c);
    if (c.failed())
        return;
    const double perimeter = t.bc + t.ac + t.ab;
    const double p = perimeter / 2;
    const double s = c.root(p * (p - t.bc) * (p - t.ac) * (p - t.ab));
    const double r = 2 * s / perimeter;
    double height = last;
    double faceAngle = 0;
    if (heightGiven) {
        faceAngle = std::atan(c.quotient(height, r));
    } else {
        faceAngle = last * kPi / 180;
        height = r * std::tan(faceAngle);
    }
    const double circumradius = c.quotient(t.bc * t.ac * t.ab, s) / 4;
    const double apothem = c.root(height * height + r * r);
    const std::array<double, 3> faces = { apothem * t.ab / 2, apothem * t.bc / 2, apothem * t.ac / 2 };
    const double lateral = faces[0] + faces[1] + faces[2];
    std::array<double, 3> edgeAngles {};
    std::array<double, 3> edges {};
    const std::array<double, 3> vertexAngles = { t.a, t.b, t.c };
    for (int i = 0; i < 3; ++i) {
        const double toCentre = r / std::sin(vertexAngles[i] / 2);
        edgeAngles[i] = std::atan(c.quotient(height, toCentre));
        edges[i] = c.root(height * height + toCentre * toCentre);
    }
    const double volume = s * height / 3;
    if (!c.finite({ t.ab, t.bc, t.ac, t.a, t.b, t.c, s, r, height, circumradius, apothem, lateral, edges[0], edges[1],
            edges[2], volume }))
        return c.fail();

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice != 0) {
        const std::array<double, 7> areas = { s, faces[0], faces[1], faces[2], lateral, lateral + s, volume };
        for (int i = 0; i < 7; ++i)
            result.rows[i] = SolverRow { areas[i] };
        return;
    }
    const SolverRow angleA { t.a, true };
    const SolverRow angleB { t.b, true };
    const SolverRow angleC { t.c, true };
    const std::array<std::array<SolverRow, 3>, 3> first = { {
        { angleA, angleB, angleC },
        { SolverRow { t.ac }, angleA, angleC },
        { SolverRow { t.ac }, SolverRow { t.bc }, angleC },
    } };
    for (int i = 0; i < 3; ++i)
        result.rows[i] = first[given][i];
    result.rows[3] = heightGiven ? SolverRow { faceAngle, true } : SolverRow { height };
    for (int i = 0; i < 3; ++i) {
        result.rows[4 + i] = SolverRow { edgeAngles[i], true };
        result.rows[10 + i] = SolverRow { edges[i] };
    }
    result.rows[7] = SolverRow { r };
    result.rows[8] = SolverRow { circumradius };
    result.rows[9] = SolverRow { perimeter };
    result.rows[13] = SolverRow { apothem };
}

SolidCaptions equalAngleRhombusPyramidCaptions(int variant, int choice)
{
    using namespace equal_angle;
    SolidCaptions captions;
    if (variant < 0 || variant >= kRhombusVariants)
        return captions;
    const bool sideGiven = variant % 2 == 0;
    const bool heightGiven = variant < 2;
    setCaptions(captions.inputs, 0, sideGiven ? kSideAndAngle : kDiagonals);
    captions.inputs[2] = QString::fromUtf16(heightGiven ? kHeight : kFaceAngleGiven);
    if (choice != 0) {
        setCaptions(captions.rows, 0, kRhombusAreas);
        return captions;
    }
    setCaptions(captions.rows, 0, sideGiven ? kDiagonals : kSideAndAngleFound);
    captions.rows[2] = u"Угол В"_s;
    captions.rows[3] = QString::fromUtf16(heightGiven ? kFaceAngle : kHeight);
    setCaptions(captions.rows, 4, kRhombusLengths);
    return captions;
}

// The apex stands above the centre of the rhombus, where its diagonals cross
// and its inscribed circle has its centre.
void solveEqualAngleRhombusPyramid(SolidContext& c)
{
    using namespace equal_angle;
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant >= kRhombusVariants)
        return c.fail();
    const bool sideGiven = variant % 2 == 0;
    const bool heightGiven = variant < 2;
    if (sideGiven && in.given[1] >= 180)
        return c.refuse(u"угол А  должен быть менее 180° !"_s, 1);
    if (!heightGiven && in.given[2] >= 90)
        return c.refuse(u"угол между боковой гранью и  основанием  должен быть менее 90° !"_s, 2);

    double side = 0;
    double a = 0;
    double ac = 0;
    double bd = 0;
    if (sideGiven) {
        side = in.given[0];
        a = in.given[1] * kPi / 180;
        const double twoSquares = 2 * side * side;
        ac = c.root(twoSquares - twoSquares * std::cos(kPi - a));
        bd = c.root(twoSquares - twoSquares * std::cos(a));
    } else {
        ac = in.given[0];
        bd = in.given[1];
        side = c.root(ac * ac / 4 + bd * bd / 4);
        a = 2 * std::atan(c.quotient(bd, ac));
    }
    const double b = kPi - a;
    const double r = side * std::sin(a) / 2;
    double height = in.given[2];
    double faceAngle = 0;
    if (heightGiven) {
        faceAngle = std::atan(c.quotient(height, r));
    } else {
        faceAngle = in.given[2] * kPi / 180;
        height = r * std::tan(faceAngle);
    }
    const double angleAe = std::atan(c.quotient(height, ac / 2));
    const double angleBe = std::atan(c.quotient(height, bd / 2));
    const double ae = c.root(height * height + ac * ac / 4);
    const double be = c.root(height * height + bd * bd / 4);
    const double apothem = c.root(height * height + r * r);
    const double s = ac * bd / 2;
    const double face = heronArea(side, ae, be, c);
    const double lateral = 4 * face;
    const double volume = s * height / 3;
    if (!c.finite({ side, ac, bd, r, height, ae, be, apothem, face, volume }))
        return c.fail();

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice != 0) {
        const std::array<double, 7> areas = { s, face, lateral, s + lateral, height * ac / 2, height * bd / 2, volume };
        for (int i = 0; i < 7; ++i)
            result.rows[i] = SolverRow { areas[i] };
        return;
    }
    result.rows[0] = sideGiven ? SolverRow { ac } : SolverRow { side };
    result.rows[1] = sideGiven ? SolverRow { bd } : SolverRow { a, true };
    result.rows[2] = SolverRow { b, true };
    result.rows[3] = heightGiven ? SolverRow { faceAngle, true } : SolverRow { height };
    const std::array<SolverRow, 7> rest = { { { angleAe, true }, { angleBe, true }, { r }, { 4 * side }, { ae }, { be },
        { apothem } } };
    std::copy(rest.begin(), rest.end(), result.rows.begin() + 4);
}
