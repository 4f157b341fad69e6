#include "geometry/solids/regular_pyramids.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The regular pyramids' own names, apart from the other solids' in a merged compile.
namespace regular_pyramid {

// The five primary quantities; each has one caption wherever it stands.
enum Quantity { Side, Height, Edge, EdgeAngle, FaceAngle, kQuantities };

constexpr const char16_t* kQuantityCaptions[kQuantities] = {
    u"Сторона основания",
    u"Высота пирамиды",
    u"Боковое ребро",
    u"Угол между боковым ребром и основанием",
    u"Угол между боковой гранью и основанием",
};

constexpr const char16_t* kCommonRows[] = {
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
    std::array<double, kQuantities> q {};
    double R = 0;
};

using Derivation = void (*)(Pyramid&, SolidContext&);

struct Variant {
    std::array<Quantity, 2> given;
    std::array<Quantity, 3> shown;
    Derivation derive;
};

// φ from α and α from φ: the edge and the apothem over one base side.
double faceAngleOf(const Pyramid& p) { return std::atan(std::tan(p.q[EdgeAngle]) / std::cos(p.t)); }
double edgeAngleOf(const Pyramid& p) { return std::atan(std::cos(p.t) * std::tan(p.q[FaceAngle])); }
double radiusOfSide(const Pyramid& p, SolidContext& c) { return c.quotient(p.q[Side] / 2, std::sin(p.t)); }

// clang-format off
const Variant kVariants[] = {
    {{Side, Height}, {Edge, EdgeAngle, FaceAngle}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Edge] = c.root(p.R * p.R + p.q[Height] * p.q[Height]);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{Side, Edge}, {Height, EdgeAngle, FaceAngle}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Height] = c.root(p.q[Edge] * p.q[Edge] - p.R * p.R);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{Side, EdgeAngle}, {Edge, Height, FaceAngle}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Height] = p.R * std::tan(p.q[EdgeAngle]);
        p.q[FaceAngle] = faceAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
    }},
    {{Side, FaceAngle}, {Edge, Height, EdgeAngle}, [](Pyramid& p, SolidContext& c) {
        const double r = c.quotient(p.q[Side] / 2, std::tan(p.t));
        p.q[Height] = r * std::tan(p.q[FaceAngle]);
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
        p.R = radiusOfSide(p, c);
    }},
    {{Height, Edge}, {Side, EdgeAngle, FaceAngle}, [](Pyramid& p, SolidContext& c) {
        p.R = c.root(p.q[Edge] * p.q[Edge] - p.q[Height] * p.q[Height]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{Height, EdgeAngle}, {Side, Edge, FaceAngle}, [](Pyramid& p, SolidContext& c) {
        p.R = c.quotient(p.q[Height], std::tan(p.q[EdgeAngle]));
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[FaceAngle] = faceAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
    }},
    {{Height, FaceAngle}, {Side, Edge, EdgeAngle}, [](Pyramid& p, SolidContext& c) {
        const double r = c.quotient(p.q[Height], std::tan(p.q[FaceAngle]));
        p.q[Side] = 2 * r * std::tan(p.t);
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
        p.R = radiusOfSide(p, c);
    }},
    {{Edge, EdgeAngle}, {Side, Height, FaceAngle}, [](Pyramid& p, SolidContext&) {
        p.R = p.q[Edge] * std::cos(p.q[EdgeAngle]);
        p.q[Height] = p.q[Edge] * std::sin(p.q[EdgeAngle]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{Edge, FaceAngle}, {Side, Height, EdgeAngle}, [](Pyramid& p, SolidContext&) {
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.R = p.q[Edge] * std::cos(p.q[EdgeAngle]);
        p.q[Height] = p.q[Edge] * std::sin(p.q[EdgeAngle]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
    }},
};
// clang-format on

bool isAngle(Quantity quantity)
{
    return quantity == EdgeAngle || quantity == FaceAngle;
}

} // namespace regular_pyramid

} // namespace

int regularSides(const SolverInput& in, Solid triangular)
{
    constexpr int kSides[] = { 3, 4, 6 };
    const int place = number(in.solid) - number(triangular);
    return place >= 0 && place < 3 ? kSides[place] : in.choiceNumber;
}

SolidCaptions regularPyramidCaptions(int variant, int /*choice*/)
{
    using namespace regular_pyramid;
    SolidCaptions captions;
    const Variant& v = kVariants[std::clamp(variant, 0, static_cast<int>(std::size(kVariants)) - 1)];
    for (int i = 0; i < 2; ++i)
        captions.inputs[i] = QString::fromUtf16(kQuantityCaptions[v.given[i]]);
    for (int i = 0; i < 3; ++i)
        captions.rows[i] = QString::fromUtf16(kQuantityCaptions[v.shown[i]]);
    for (std::size_t i = 0; i < std::size(kCommonRows); ++i)
        captions.rows[3 + i] = QString::fromUtf16(kCommonRows[i]);
    return captions;
}

Refusal regularPyramidFailure() { return refusal(kInputErrorMessage, -1); }

void solveRegularPyramid(SolidContext& c)
{
    using namespace regular_pyramid;
    const SolverInput& in = c.in();
    if (in.variant < 0 || in.variant >= static_cast<int>(std::size(kVariants)))
        return c.refuse(regularPyramidFailure());
    const Variant& v = kVariants[in.variant];
    if (isAngle(v.given[1]) && in.given[1] >= 90)
        return c.refuse(u"Угол должен быть менее 90°!"_s, 1);

    const int n = regularSides(in, Solid::TriangularPyramid);
    Pyramid p;
    p.t = c.quotient(kPi, n);
    for (int i = 0; i < 2; ++i)
        p.q[v.given[i]] = isAngle(v.given[i]) ? in.given[i] * kPi / 180 : in.given[i];
    v.derive(p, c);

    const double a = p.q[Side];
    const double H = p.q[Height];
    const double b = p.q[Edge];
    const double h = c.quotient(H, std::sin(p.q[FaceAngle]));
    const double r = p.R * std::cos(p.t);
    const double baseArea = n * (r * a / 2);
    const double faceArea = h * a / 2;
    const double lateral = n * faceArea;
    const double total = lateral + baseArea;
    const double volume = H * baseArea / 3;
    const double inscribed = c.quotient(3 * volume, total);
    const double circumscribed = c.quotient(b / 2, std::cos(kQuarterTurn - p.q[EdgeAngle]));
    const double apexAngle = 2 * std::atan(c.quotient(a / 2, h));
    // β: the angle at the base of a lateral face.
    const double beta = c.arcCos(c.quotient(a / 2, b));
    const double dihedral = 2 * c.arcSin(c.quotient(p.R * std::sin(2 * p.t), a * std::sin(beta)));
    SolverResult& result = c.out();
    for (int i = 0; i < 3; ++i)
        result.rows[i] = SolverRow { p.q[v.shown[i]], isAngle(v.shown[i]) };
    result.rows[3] = SolverRow { apexAngle, true };
    result.rows[4] = SolverRow { dihedral, true };
    const double plain[] = { h, inscribed, circumscribed, baseArea, faceArea, lateral, total, volume };
    for (std::size_t i = 0; i < std::size(plain); ++i)
        result.rows[5 + i] = SolverRow { plain[i] };
    result.volume = volume;
    // Arithmetic beyond every number fails too: an infinity or NaN in a row.
    c.finite({ p.q[v.shown[0]], p.q[v.shown[1]], p.q[v.shown[2]], apexAngle, dihedral, h, inscribed, circumscribed,
        baseArea, faceArea, lateral, total, volume });
    if (c.failed())
        return c.refuse(regularPyramidFailure());
}
