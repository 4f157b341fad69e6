#include "geometry/solids/equal_edge_pyramids.h"
#include "geometry/solids/solid_captions.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"
#include "common/number_text.h"

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// The equal-edge pyramids' own names, apart from the other solids' in a merged compile.
namespace equal_edge {

// The datum beside the base: the lateral edge, the height or the angle
// between a lateral edge and the base, by the variant.
enum Datum { EdgeGiven, HeightGiven, AngleGiven };

const QString kEdge = u"Боковое ребро"_s;
const QString kTriangleSides = u"уточните стороны основания \r"_s;

// How a solid words the edge angle (given and shown) and its refusal.
struct Wording {
    const char16_t* angleGiven;
    const char16_t* angleShown;
    const char16_t* angleRefused;
};
constexpr Wording kRectangleWording {u"Угол между боковым ребром и  основанием",
    u"Угол между боков. ребром и  основанием", u"угол между боковым ребром и основанием должен быть менее 90° "};
constexpr Wording kRightTriangleWording {u"Угол между боков. ребром и  основанием",
    u"Угол между боков. ребром и  основанием", u"угол между боковым ребром и основанием должен быть менее 90° "};
constexpr Wording kTriangleWording {u"Угол между боковым ребром и основанием",
    u"Угол между боков. ребром и основанием",
    u"угол  между боковым ребром и  основанием должен быть менее 90°"};

// The apex over a base whose vertices lie on a circle of radius R: lateral
// edge L, height H and the edge angle φ (radians).
struct Apex {
    double edge = 0;
    double height = 0;
    double angle = 0;
};

// The third datum (in input `input`) turned into the apex, or its refusal.
std::optional<Refusal> apexOf(
    const SolverInput& in, int input, double R, const Wording& wording, SolidContext& c, Apex& apex)
{
    const double datum = in.given[input];
    switch (in.variant % 3) {
    case EdgeGiven:
        if (R >= datum)
            return refusal(u"боковое ребро \rдолжно быть более "_s + roundedLimitText(R) + u'!', input);
        apex.edge = datum;
        apex.height = c.root(datum * datum - R * R);
        break;
    case HeightGiven:
        apex.height = datum;
        apex.edge = c.root(datum * datum + R * R);
        break;
    default:
        if (datum >= 90)
            return refusal(QString::fromUtf16(wording.angleRefused), input);
        apex.angle = datum * kPi / 180;
        apex.height = R * std::tan(apex.angle);
        apex.edge = c.root(apex.height * apex.height + R * R);
        return std::nullopt;
    }
    apex.angle = c.arcSin(c.quotient(apex.height, apex.edge));
    return std::nullopt;
}

// The captions of the datum and of the two apex quantities not given.
void apexCaptions(int variant, int input, int firstRow, const Wording& wording, SolidCaptions& captions)
{
    const QString angleShown = QString::fromUtf16(wording.angleShown);
    switch (variant % 3) {
    case EdgeGiven:
        captions.inputs[input] = kEdge;
        captions.rows[firstRow] = kHeightCaption;
        captions.rows[firstRow + 1] = angleShown;
        break;
    case HeightGiven:
        captions.inputs[input] = kHeightCaption;
        captions.rows[firstRow] = kEdge;
        captions.rows[firstRow + 1] = angleShown;
        break;
    default:
        captions.inputs[input] = QString::fromUtf16(wording.angleGiven);
        captions.rows[firstRow] = kHeightCaption;
        captions.rows[firstRow + 1] = kEdge;
        break;
    }
}

// The two apex quantities not given, in the rows apexCaptions names.
void apexRows(int variant, int firstRow, const Apex& apex, SolverResult& result)
{
    switch (variant % 3) {
    case EdgeGiven:
        result.rows[firstRow] = SolverRow { apex.height };
        result.rows[firstRow + 1] = SolverRow { apex.angle, true };
        break;
    case HeightGiven:
        result.rows[firstRow] = SolverRow { apex.edge };
        result.rows[firstRow + 1] = SolverRow { apex.angle, true };
        break;
    default:
        result.rows[firstRow] = SolverRow { apex.height };
        result.rows[firstRow + 1] = SolverRow { apex.edge };
        break;
    }
}

// Fixed captions: inputs from index 0, rows from `firstRow`.
void fixedCaptions(std::span<const char16_t* const> inputs, int firstRow, std::span<const char16_t* const> rows,
    SolidCaptions& captions)
{
    for (std::size_t i = 0; i < inputs.size(); ++i)
        captions.inputs[i] = QString::fromUtf16(inputs[i]);
    for (std::size_t i = 0; i < rows.size(); ++i)
        captions.rows[firstRow + i] = QString::fromUtf16(rows[i]);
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

// The radius of the ball through the apex and the base's vertices, L/(2 sin
// φ); a flat pyramid has none.
std::optional<SolverRow> ballRow(const Apex& apex, SolidContext& c)
{
    if (apex.height == 0)
        return std::nullopt;
    return SolverRow { c.quotient(apex.edge / 2, std::cos(kQuarterTurn - apex.angle)) };
}

// Heron's formula.
double triangleArea(double x, double y, double z, SolidContext& c)
{
    const double p = (x + y + z) / 2;
    return c.root(p * (p - x) * (p - y) * (p - z));
}

// Rows from `firstRow` on, each a length or area.
void plainRows(int firstRow, std::initializer_list<double> values, SolverResult& result)
{
    int row = firstRow;
    for (double value : values)
        result.rows[row++] = SolverRow { value };
}

// clang-format off
constexpr const char16_t* kRectangleInputs[] = {u"Сторона основания AB", u"Сторона основания AD"};
constexpr const char16_t* kRectangleRows[] = {
    u"Угол между бок. гр. ABE и  основанием", u"Угол между бок. гр. ADE и  основанием",
    u"Угол между боков. гранями ABE и ADE", u"Диагональ AC", u"Радиус описанного шара ", u"Площадь основания",
    u"Площадь боковой грани ABE", u"Площадь боковой грани ADE", u"Площадь боковой поверхности",
    u"Площадь полной поверхности", u"Площадь сечения BDE", u"Объем",
};
constexpr const char16_t* kRightTriangleRows[] = {
    u"Угол между боковой гранью ACD и  основанием", u"Угол между боковой гранью BCD и  основанием",
    u"Угол между боковой гранью ABD и  основанием", u"Радиус описанного шара", u"Площадь основания",
    u"Площадь боковой грани ACD", u"Площадь боковой грани BCD", u"Площадь боковой грани ABD",
    u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Объем",
};
constexpr const char16_t* kIsoscelesInputs[] = {u"Сторона AB", u"Сторона BC"};
constexpr const char16_t* kIsoscelesRows[] = {
    u"Угол между бок. гранью BCD и  основан.", u"Угол между бок. гранью ABD и  основан.", u"Угол BAC",
    u"Апофема DE", u"Радиус описанного шара", u"Площадь основания", u"Площадь боковой грани BCD",
    u"Площадь боковой грани ABD", u"Площадь боковой поверхности", u"Площадь полной поверхности",
    u"Площадь сечения ADE", u"Объем",
};
constexpr const char16_t* kTriangleInputs[] = {u"Сторона AB", u"Сторона BC", u"Сторона AC"};
constexpr const char16_t* kTriangleRows[] = {
    u"Угол между бок. гранью ABD и  основан.", u"Угол между бок. гранью BCD и  основан.",
    u"Угол между бок. гранью ACD и  основан.", u"Радиус круга, описанного вокруг основ.",
    u"Радиус описанного шара", u"Площадь основания", u"Площадь боковой грани ABD", u"Площадь боковой грани BCD",
    u"Площадь боковой грани ACD", u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Объем",
};
constexpr const char16_t* kTrapezoidInputs[] = {u"Сторона AB", u"Сторона BC", u"Сторона AD"};
constexpr const char16_t* kTrapezoidRows[] = {
    u"Угол между бок. гранью ABE и  основан.", u"Угол между бок. гранью BCE и  основан.",
    u"Угол между бок. гранью ADE и  основан.", u"Радиус круга, описанного вокруг основ.",
    u"Радиус описанного шара", u"Площадь основания", u"Площадь боковой грани ABE", u"Площадь боковой грани BCE",
    u"Площадь боковой грани ADE", u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Объем",
};
// clang-format on

constexpr int kLegAndHypotenuse = 3;

} // namespace equal_edge

} // namespace

SolidCaptions equalEdgeRectanglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    SolidCaptions captions;
    fixedCaptions(kRectangleInputs, 2, kRectangleRows, captions);
    apexCaptions(variant, 2, 0, kRectangleWording, captions);
    return captions;
}

SolidCaptions equalEdgeRightTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    SolidCaptions captions;
    fixedCaptions({}, 3, kRightTriangleRows, captions);
    const QString legAC = u"Катет AC"_s;
    const QString legBC = u"Катет BC"_s;
    const QString hypotenuse = u"Гипотенуза AB"_s;
    const bool hypotenuseGiven = variant >= kLegAndHypotenuse;
    captions.inputs[0] = legAC;
    captions.inputs[1] = hypotenuseGiven ? hypotenuse : legBC;
    captions.rows[0] = hypotenuseGiven ? legBC : hypotenuse;
    apexCaptions(variant, 2, 1, kRightTriangleWording, captions);
    return captions;
}

SolidCaptions equalEdgeIsoscelesTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    SolidCaptions captions;
    fixedCaptions(kIsoscelesInputs, 2, kIsoscelesRows, captions);
    apexCaptions(variant, 2, 0, kTriangleWording, captions);
    return captions;
}

SolidCaptions equalEdgeTrianglePyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    SolidCaptions captions;
    fixedCaptions(kTriangleInputs, 2, kTriangleRows, captions);
    apexCaptions(variant, 3, 0, kTriangleWording, captions);
    return captions;
}

SolidCaptions equalEdgeTrapezoidPyramidCaptions(int variant, int /*choice*/)
{
    using namespace equal_edge;
    SolidCaptions captions;
    fixedCaptions(kTrapezoidInputs, 2, kTrapezoidRows, captions);
    apexCaptions(variant, 3, 0, kTriangleWording, captions);
    return captions;
}

void solveEqualEdgeRectanglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double ad = in.given[1];
    const double diagonal = c.root(ab * ab + ad * ad);
    Apex apex;
    if (auto refused = apexOf(in, 2, diagonal / 2, kRectangleWording, c, apex))
        return c.refuse(*refused);
    const double H = apex.height;
    const double L = apex.edge;
    const double faceAbAngle = std::atan(c.quotient(2 * H, ad));
    const double faceAdAngle = std::atan(c.quotient(2 * H, ab));
    // The trihedral angle at A: the right base angle and the angles of the
    // edge AE with AB and with AD.
    const double alpha = c.arcCos(c.quotient(ab / 2, L));
    const double beta = c.arcCos(c.quotient(ad / 2, L));
    const double edgeAngle = c.arcCos(c.quotient(
        c.quotient(std::cos(kQuarterTurn) - std::cos(alpha) * std::cos(beta), std::sin(alpha)), std::sin(beta)));
    const double base = ad * ab;
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceAd = faceOver(ad, apex, c);
    const double lateral = 2 * faceAb.area + 2 * faceAd.area;
    const Face section = faceOver(diagonal, apex, c);
    const double volume = H * ad * ab / 3;

    SolverResult& result = c.out();
    apexRows(in.variant, 0, apex, result);
    result.rows[2] = SolverRow { faceAbAngle, true };
    result.rows[3] = SolverRow { faceAdAngle, true };
    result.rows[4] = SolverRow { edgeAngle, true };
    result.rows[5] = SolverRow { diagonal };
    result.rows[6] = ballRow(apex, c);
    plainRows(7, { base, faceAb.area, faceAd.area, lateral, lateral + base, section.area, volume }, result);
    result.volume = volume;
}

void solveEqualEdgeRightTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolverInput& in = c.in();
    const double ac = in.given[0];
    double bc = in.given[1];
    double ab = 0;
    if (in.variant >= kLegAndHypotenuse) {
        ab = in.given[1];
        if (ac >= ab)
            return c.refuse(u"гипотенуза должна быть больше катета "_s, 1);
        bc = c.root(ab * ab - ac * ac);
    } else {
        ab = c.root(bc * bc + ac * ac);
    }
    Apex apex;
    if (auto refused = apexOf(in, 2, ab / 2, kRightTriangleWording, c, apex))
        return c.refuse(*refused);
    const double H = apex.height;
    // The foot of the height, the midpoint of AB, lies on AB: the face ABD
    // stands upright.
    const double faceAcAngle = std::atan(c.quotient(2 * H, bc));
    const double faceBcAngle = std::atan(c.quotient(2 * H, ac));
    const double base = bc * ac / 2;
    const Face faceAc = faceOver(ac, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAb = faceOver(ab, apex, c);
    const double lateral = faceAb.area + faceBc.area + faceAc.area;
    const double volume = H * base / 3;

    SolverResult& result = c.out();
    result.rows[0] = SolverRow { in.variant >= kLegAndHypotenuse ? bc : ab };
    apexRows(in.variant, 1, apex, result);
    result.rows[3] = SolverRow { faceAcAngle, true };
    result.rows[4] = SolverRow { faceBcAngle, true };
    result.rows[5] = SolverRow { kQuarterTurn, true };
    result.rows[6] = ballRow(apex, c);
    plainRows(7, { base, faceAc.area, faceBc.area, faceAb.area, lateral, base + lateral, volume }, result);
    result.volume = volume;
}

void solveEqualEdgeIsoscelesTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolverInput& in = c.in();
    const double a = in.given[0];
    const double b = in.given[1];
    if (b >= 2 * a)
        return c.refuse(kTriangleSides + u"сторона ''BC'' должна быть менее удвоенной стороны ''AB''"_s, 0);
    const double base = triangleArea(a, a, b, c);
    const double R = c.quotient(a * a * b / 4, base);
    Apex apex;
    if (auto refused = apexOf(in, 2, R, kTriangleWording, c, apex))
        return c.refuse(*refused);
    const Face faceBc = faceOver(b, apex, c);
    const Face faceAb = faceOver(a, apex, c);
    const double apexAngle = c.arcCos(c.quotient((2 * a * a - b * b) / 2, a * a));
    const double lateral = faceBc.area + 2 * faceAb.area;
    const double baseHeight = c.root(a * a - b * b / 4);
    const double volume = base * apex.height / 3;

    SolverResult& result = c.out();
    apexRows(in.variant, 0, apex, result);
    result.rows[2] = SolverRow { faceAngle(faceBc, apex, c), true };
    result.rows[3] = SolverRow { faceAngle(faceAb, apex, c), true };
    result.rows[4] = SolverRow { apexAngle, true };
    result.rows[5] = SolverRow { faceBc.apothem };
    result.rows[6] = ballRow(apex, c);
    plainRows(7, { base, faceBc.area, faceAb.area, lateral, base + lateral, apex.height * baseHeight / 2, volume },
        result);
    result.volume = volume;
}

void solveEqualEdgeTrianglePyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double bc = in.given[1];
    const double ac = in.given[2];
    if (ab >= bc + ac)
        return c.refuse(kTriangleSides + u"сторона ''AB'' должна быть менее суммы сторон ''BC'' и ''AC'' "_s, 0);
    if (bc >= ab + ac)
        return c.refuse(kTriangleSides + u"сторона ''BC'' должна быть менее суммы сторон ''AB'' и ''AC'' "_s, 1);
    if (ac >= ab + bc)
        return c.refuse(kTriangleSides + u"сторона ''AC'' должна быть менее суммы сторон ''AB'' и ''BC'' "_s, 2);
    const double base = triangleArea(ab, bc, ac, c);
    const double R = c.quotient(ab * bc * ac / 4, base);
    Apex apex;
    if (auto refused = apexOf(in, 3, R, kTriangleWording, c, apex))
        return c.refuse(*refused);
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAc = faceOver(ac, apex, c);
    const double lateral = faceAb.area + faceBc.area + faceAc.area;
    const double volume = base * apex.height / 3;

    SolverResult& result = c.out();
    apexRows(in.variant, 0, apex, result);
    result.rows[2] = SolverRow { faceAngle(faceAb, apex, c), true };
    result.rows[3] = SolverRow { faceAngle(faceBc, apex, c), true };
    result.rows[4] = SolverRow { faceAngle(faceAc, apex, c), true };
    result.rows[5] = SolverRow { R };
    result.rows[6] = ballRow(apex, c);
    plainRows(7, { base, faceAb.area, faceBc.area, faceAc.area, lateral, base + lateral, volume }, result);
    result.volume = volume;
}

void solveEqualEdgeTrapezoidPyramid(SolidContext& c)
{
    using namespace equal_edge;
    const SolverInput& in = c.in();
    const double ab = in.given[0];
    const double bc = in.given[1];
    const double ad = in.given[2];
    if (bc > ad)
        return c.refuse(u"сторона ''AD'' должна быть не менее стороны ''BC''"_s, 2);
    const double overhang = ad / 2 - bc / 2;
    if (ab < overhang) {
        return c.refuse(u"при заданных сторонах ''BC'' и ''AD'', сторона ''AB'' должна быть не менее "_s
                + numberText(overhang, NumberStyle::AllDigits),
            0);
    }
    const double h = c.root(ab * ab - overhang * overhang);
    // The centre of the circle about the base lies on the axis, y from AD.
    const double y = c.quotient((bc * bc / 4 + h * h - ad * ad / 4) / 2, h);
    const double R = c.root(ad * ad / 4 + y * y);
    const double base = (bc / 2 + ad / 2) * h;
    Apex apex;
    if (auto refused = apexOf(in, 3, R, kTriangleWording, c, apex))
        return c.refuse(*refused);
    const double H = apex.height;
    const Face faceAb = faceOver(ab, apex, c);
    const Face faceBc = faceOver(bc, apex, c);
    const Face faceAd = faceOver(ad, apex, c);
    const double lateral = 2 * faceAb.area + faceBc.area + faceAd.area;
    const double ball = c.quotient((R * R + H * H) / 2, H);
    const double volume = base * H / 3;

    SolverResult& result = c.out();
    apexRows(in.variant, 0, apex, result);
    result.rows[2] = SolverRow { faceAngle(faceAb, apex, c), true };
    result.rows[3] = SolverRow { faceAngle(faceBc, apex, c), true };
    result.rows[4] = SolverRow { faceAngle(faceAd, apex, c), true };
    plainRows(5, { R, ball, base, faceAb.area, faceBc.area, faceAd.area, lateral, lateral + base, volume }, result);
    result.volume = volume;
}
