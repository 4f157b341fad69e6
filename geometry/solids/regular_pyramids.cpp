#include "geometry/solids/regular_pyramids.h"

#include "common/checked_arithmetic.h"
#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The five primary quantities; each has one caption wherever it stands.
enum PyramidQuantity { PyramidSide, PyramidHeight, PyramidEdge, PyramidEdgeAngle, PyramidFaceAngle, kPyramidQuantities };

constexpr const char16_t* kPyramidQuantityCaptions[kPyramidQuantities] = {
    u"Сторона основания",
    u"Высота пирамиды",
    u"Боковое ребро",
    u"Угол между боковым ребром и основанием",
    u"Угол между боковой гранью и основанием",
};

constexpr const char16_t* kPyramidCommonRows[] = {
    u"Угол при вершине боковой грани",
    u"Угол между соседними гранями",
    u"Апофема (высота) боковой грани",
    u"Радиус вписанного шара",
    u"Радиус описанного шара",
    u"Площадь основания",
    u"Площадь одной боковой грани",
    u"Площадь боковой поверхности",
    u"Площадь всей поверхности",
    u"Объем",
};

// The primary quantities of one run (angles in radians), with t = pi/N and
// the radius R of the circle about the base.
struct Pyramid {
    double t = 0;
    std::array<double, kPyramidQuantities> q {};
    double R = 0;
};

using PyramidDerivation = void (*)(Pyramid&, CheckedArithmetic&);

struct PyramidVariant {
    std::array<PyramidQuantity, 2> given;
    std::array<PyramidQuantity, 3> shown;
    PyramidDerivation derive;
};

// φ from α and α from φ: the edge and the apothem over one base side.
double faceAngleOf(const Pyramid& p) { return std::atan(std::tan(p.q[PyramidEdgeAngle]) / std::cos(p.t)); }
double edgeAngleOf(const Pyramid& p) { return std::atan(std::cos(p.t) * std::tan(p.q[PyramidFaceAngle])); }
double pyramidRadiusOfSide(const Pyramid& p, CheckedArithmetic& m) { return m.quotient(p.q[PyramidSide] / 2, std::sin(p.t)); }

// clang-format off
const PyramidVariant kPyramidVariants[] = {
    {{PyramidSide, PyramidHeight}, {PyramidEdge, PyramidEdgeAngle, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        p.R = pyramidRadiusOfSide(p, m);
        p.q[PyramidEdge] = m.root(p.R * p.R + p.q[PyramidHeight] * p.q[PyramidHeight]);
        p.q[PyramidEdgeAngle] = m.arcSin(m.quotient(p.q[PyramidHeight], p.q[PyramidEdge]));
        p.q[PyramidFaceAngle] = faceAngleOf(p);
    }},
    {{PyramidSide, PyramidEdge}, {PyramidHeight, PyramidEdgeAngle, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        p.R = pyramidRadiusOfSide(p, m);
        p.q[PyramidHeight] = m.root(p.q[PyramidEdge] * p.q[PyramidEdge] - p.R * p.R);
        p.q[PyramidEdgeAngle] = m.arcSin(m.quotient(p.q[PyramidHeight], p.q[PyramidEdge]));
        p.q[PyramidFaceAngle] = faceAngleOf(p);
    }},
    {{PyramidSide, PyramidEdgeAngle}, {PyramidEdge, PyramidHeight, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        p.R = pyramidRadiusOfSide(p, m);
        p.q[PyramidHeight] = p.R * std::tan(p.q[PyramidEdgeAngle]);
        p.q[PyramidFaceAngle] = faceAngleOf(p);
        p.q[PyramidEdge] = m.quotient(p.q[PyramidHeight], std::sin(p.q[PyramidEdgeAngle]));
    }},
    {{PyramidSide, PyramidFaceAngle}, {PyramidEdge, PyramidHeight, PyramidEdgeAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        const double r = m.quotient(p.q[PyramidSide] / 2, std::tan(p.t));
        p.q[PyramidHeight] = r * std::tan(p.q[PyramidFaceAngle]);
        p.q[PyramidEdgeAngle] = edgeAngleOf(p);
        p.q[PyramidEdge] = m.quotient(p.q[PyramidHeight], std::sin(p.q[PyramidEdgeAngle]));
        p.R = pyramidRadiusOfSide(p, m);
    }},
    {{PyramidHeight, PyramidEdge}, {PyramidSide, PyramidEdgeAngle, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        p.R = m.root(p.q[PyramidEdge] * p.q[PyramidEdge] - p.q[PyramidHeight] * p.q[PyramidHeight]);
        p.q[PyramidSide] = 2 * p.R * std::sin(p.t);
        p.q[PyramidEdgeAngle] = m.arcSin(m.quotient(p.q[PyramidHeight], p.q[PyramidEdge]));
        p.q[PyramidFaceAngle] = faceAngleOf(p);
    }},
    {{PyramidHeight, PyramidEdgeAngle}, {PyramidSide, PyramidEdge, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        p.R = m.quotient(p.q[PyramidHeight], std::tan(p.q[PyramidEdgeAngle]));
        p.q[PyramidSide] = 2 * p.R * std::sin(p.t);
        p.q[PyramidFaceAngle] = faceAngleOf(p);
        p.q[PyramidEdge] = m.quotient(p.q[PyramidHeight], std::sin(p.q[PyramidEdgeAngle]));
    }},
    {{PyramidHeight, PyramidFaceAngle}, {PyramidSide, PyramidEdge, PyramidEdgeAngle}, [](Pyramid& p, CheckedArithmetic& m) {
        const double r = m.quotient(p.q[PyramidHeight], std::tan(p.q[PyramidFaceAngle]));
        p.q[PyramidSide] = 2 * r * std::tan(p.t);
        p.q[PyramidEdgeAngle] = edgeAngleOf(p);
        p.q[PyramidEdge] = m.quotient(p.q[PyramidHeight], std::sin(p.q[PyramidEdgeAngle]));
        p.R = pyramidRadiusOfSide(p, m);
    }},
    {{PyramidEdge, PyramidEdgeAngle}, {PyramidSide, PyramidHeight, PyramidFaceAngle}, [](Pyramid& p, CheckedArithmetic&) {
        p.R = p.q[PyramidEdge] * std::cos(p.q[PyramidEdgeAngle]);
        p.q[PyramidHeight] = p.q[PyramidEdge] * std::sin(p.q[PyramidEdgeAngle]);
        p.q[PyramidSide] = 2 * p.R * std::sin(p.t);
        p.q[PyramidFaceAngle] = faceAngleOf(p);
    }},
    {{PyramidEdge, PyramidFaceAngle}, {PyramidSide, PyramidHeight, PyramidEdgeAngle}, [](Pyramid& p, CheckedArithmetic&) {
        p.q[PyramidEdgeAngle] = edgeAngleOf(p);
        p.R = p.q[PyramidEdge] * std::cos(p.q[PyramidEdgeAngle]);
        p.q[PyramidHeight] = p.q[PyramidEdge] * std::sin(p.q[PyramidEdgeAngle]);
        p.q[PyramidSide] = 2 * p.R * std::sin(p.t);
    }},
};
// clang-format on

bool isPyramidAngle(PyramidQuantity quantity)
{
    return quantity == PyramidEdgeAngle || quantity == PyramidFaceAngle;
}

// A run whose arithmetic went beyond every number: an infinity or NaN in a
// row or in the volume.
bool allFinite(const SolverResult& result)
{
    return std::isfinite(result.volume.value_or(0))
        && std::all_of(result.rows.begin(), result.rows.end(),
            [](const std::optional<SolverRow>& row) { return !row || std::isfinite(row->value); });
}

} // namespace

int regularSides(const SolverInput& in, Solid triangular)
{
    constexpr int kSides[] = { 3, 4, 6 };
    const int place = number(in.solid) - number(triangular);
    return place >= 0 && place < 3 ? kSides[place] : in.choiceNumber;
}

SolidCaptions regularPyramidCaptions(int variant, int /*choice*/)
{
    SolidCaptions captions;
    const PyramidVariant& v = kPyramidVariants[std::clamp(variant, 0, static_cast<int>(std::size(kPyramidVariants)) - 1)];
    for (int i = 0; i < 2; ++i)
        captions.inputs[i] = QString::fromUtf16(kPyramidQuantityCaptions[v.given[i]]);
    for (int i = 0; i < 3; ++i)
        captions.rows[i] = QString::fromUtf16(kPyramidQuantityCaptions[v.shown[i]]);
    for (std::size_t i = 0; i < std::size(kPyramidCommonRows); ++i)
        captions.rows[3 + i] = QString::fromUtf16(kPyramidCommonRows[i]);
    return captions;
}

SolverResult solveRegularPyramid(const SolverInput& in)
{
    const QString wrongGiven = u"ошибка в исходных данных. Уточните их."_s;
    if (in.variant < 0 || in.variant >= static_cast<int>(std::size(kPyramidVariants)))
        return refusal(wrongGiven, -1);
    const PyramidVariant& v = kPyramidVariants[in.variant];
    if (isPyramidAngle(v.given[1]) && in.given[1] >= 90)
        return refusal(u"Угол должен быть менее 90°!"_s, 1);

    CheckedArithmetic m;
    const int n = regularSides(in, Solid::TriangularPyramid);
    Pyramid p;
    p.t = m.quotient(kPi, n);
    for (int i = 0; i < 2; ++i)
        p.q[v.given[i]] = isPyramidAngle(v.given[i]) ? in.given[i] * kPi / 180 : in.given[i];
    v.derive(p, m);

    const double a = p.q[PyramidSide];
    const double H = p.q[PyramidHeight];
    const double b = p.q[PyramidEdge];
    const double h = m.quotient(H, std::sin(p.q[PyramidFaceAngle]));
    const double r = p.R * std::cos(p.t);
    const double baseArea = n * (r * a / 2);
    const double faceArea = h * a / 2;
    const double lateral = n * faceArea;
    const double total = lateral + baseArea;
    const double volume = H * baseArea / 3;
    const double inscribed = m.quotient(3 * volume, total);
    const double circumscribed = m.quotient(b / 2, std::cos(kQuarterTurn - p.q[PyramidEdgeAngle]));
    const double apexAngle = 2 * std::atan(m.quotient(a / 2, h));
    // β: the angle at the base of a lateral face.
    const double beta = m.arcCos(m.quotient(a / 2, b));
    const double dihedral = 2 * m.arcSin(m.quotient(p.R * std::sin(2 * p.t), a * std::sin(beta)));
    SolverResult result;
    for (int i = 0; i < 3; ++i)
        result.rows[i] = SolverRow { p.q[v.shown[i]], isPyramidAngle(v.shown[i]) };
    result.rows[3] = SolverRow { apexAngle, true };
    result.rows[4] = SolverRow { dihedral, true };
    const double plain[] = { h, inscribed, circumscribed, baseArea, faceArea, lateral, total, volume };
    for (std::size_t i = 0; i < std::size(plain); ++i)
        result.rows[5 + i] = SolverRow { plain[i] };
    result.volume = volume;
    if (m.failed() || !allFinite(result))
        return refusal(wrongGiven, -1);
    return result;
}
