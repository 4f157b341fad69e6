#include "geometry/solids/truncated_pyramids.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "geometry/solids/regular_pyramids.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The truncated pyramids' own names, apart from the other solids' in a merged compile.
namespace truncated_pyramid {

// The primary quantities, in the order the result rows keep: the lower side,
// then upper side, lateral edge, height, radius of the circumscribed ball,
// the angle of an edge with the lower base, of an edge with a side of the
// lower base, of a face with the lower base.
enum Quantity { LowerSide, UpperSide, Edge, Height, Ball, EdgeAngle, EdgeSideAngle, FaceAngle, kQuantities };

// Captions as an input and as a row.
struct QuantityCaption {
    const char16_t* input;
    const char16_t* row;
};
constexpr QuantityCaption kCaptions[kQuantities] = {
    {u"Сторона нижнего основания", nullptr},
    {u"Сторона верхнего основания", u"Сторона верхнего основания"},
    {u"Боковое ребро", u"Боковое ребро"},
    {u"Высота", u"Высота"},
    {nullptr, u"Радиус описанного шара"},
    {u"Угол между боковым ребром и  нижним основанием", u"Угол между бок. ребром и  нижн. основ."},
    {nullptr, u"Угол между бок. ребром и ст. нижн. осн."},
    {u"Угол между боковой гранью и  нижним основанием", u"Угол между бок. гранью и нижн. основ."},
};

constexpr const char16_t* kCommonRows[] = {
    u"Угол между соседними боков. гранями",
    u"Площадь нижнего основания",
    u"Площадь верхнего основания",
    u"Площадь боковой грани",
    u"Площадь боковой поверхности",
    u"Площадь полной поверхности",
};
constexpr int kFirstCommonRow = 5;
constexpr int kSectionRow = 11;

// Rows 11 to 13 of each solid.
struct SolidTail {
    Solid solid;
    std::array<const char16_t*, 3> rows;
};
constexpr SolidTail kTails[] = {
    {Solid::TruncatedTriangularPyramid, {u"Площадь осевого сечения GCFH", u"Объем", u"Объем"}},
    {Solid::TruncatedQuadrangularPyramid, {u"Площадь осевого сечения ACGE", u"Объем", u"Объем"}},
    {Solid::TruncatedHexagonalPyramid, {u"Площадь сечения ACKG", u"Площадь осевого сечения BEMH", u"Объем"}},
    {Solid::TruncatedNGonalPyramid, {u"Площадь сечения ABCD", u"Объем", u"Объем"}},
};

const QString kNegativeUpperSide = u"при выбранных данных сторона верхнего основания отрицательна!"_s;

// One run: N, t = pi/N, the quantities (angles in radians), the radii of
// the circles about the bases, the offset R1 - R2 of an upper vertex from
// the lower one below it, and whether a given angle of exactly 90° stands
// the lateral edges upright. Where the given values fix the offset, it is
// taken from them, never as the difference of two nearly equal radii, whose
// residue could turn it negative or 0.
struct Frustum {
    int n = 0;
    double t = 0;
    std::array<double, kQuantities> q {};
    double R1 = 0;
    double R2 = 0;
    double offset = 0;
    bool upright = false;
};

// A derivation of the missing primary quantities; a refusal where the
// given ones make no such pyramid.
using Derivation = std::optional<Refusal> (*)(Frustum&, SolidContext&);

struct Variant {
    std::array<Quantity, 3> given;
    std::array<Quantity, 5> shown;
    Derivation derive;
};

double radiusOfSide(const Frustum& f, double side, SolidContext& c) { return c.quotient(side / 2, std::sin(f.t)); }
double edgeOf(const Frustum& f, SolidContext& c) { return c.root(f.q[Height] * f.q[Height] + f.offset * f.offset); }
// Upright lateral edges: the upper base is the lower one and the edge the
// height, whatever residue the cotangent of the angle would leave.
std::optional<Refusal> standUpright(Frustum& f)
{
    f.R2 = f.R1;
    f.offset = 0;
    f.q[UpperSide] = f.q[LowerSide];
    f.q[Edge] = f.q[Height];
    return std::nullopt;
}
std::optional<Refusal> negativeUpperSide(double value)
{
    if (value < 0)
        return refusal(kNegativeUpperSide, 1);
    return std::nullopt;
}

// clang-format off
const Variant kVariants[] = {
    {{LowerSide, UpperSide, Edge}, {Height, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<Refusal> {
        if (f.q[LowerSide] <= f.q[UpperSide])
            return refusal(u"сторона нижнего основания должна быть больше стороны верхнего основания!"_s, 1);
        f.R2 = radiusOfSide(f, f.q[UpperSide], c);
        f.offset = f.R1 - f.R2;
        if (f.q[Edge] < f.offset)
            return refusal(u"боковое ребро \rдолжна быть более "_s + roundedLimitText(f.offset) + u'!', 2);
        f.q[Height] = c.root(f.q[Edge] * f.q[Edge] - f.offset * f.offset);
        return std::nullopt;
    }},
    {{LowerSide, UpperSide, Height}, {Edge, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<Refusal> {
        if (f.q[LowerSide] < f.q[UpperSide])
            return refusal(u"сторона нижнего основания не может быть меньше стороны верхнего основания!"_s, 1);
        f.R2 = radiusOfSide(f, f.q[UpperSide], c);
        f.offset = f.R1 - f.R2;
        f.q[Edge] = edgeOf(f, c);
        return std::nullopt;
    }},
    {{LowerSide, Height, Edge}, {UpperSide, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<Refusal> {
        if (f.q[Height] > f.q[Edge])
            return refusal(u"высота должна быть не более бокового ребра!"_s, 1);
        f.offset = c.root(f.q[Edge] * f.q[Edge] - f.q[Height] * f.q[Height]);
        f.R2 = f.R1 - f.offset;
        if (auto refused = negativeUpperSide(f.R2))
            return refused;
        f.q[UpperSide] = 2 * f.R2 * std::sin(f.t);
        return std::nullopt;
    }},
    {{LowerSide, Height, EdgeAngle}, {UpperSide, Edge, Ball, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<Refusal> {
        if (f.upright)
            return standUpright(f);
        f.offset = c.quotient(f.q[Height], std::tan(f.q[EdgeAngle]));
        f.R2 = f.R1 - f.offset;
        if (auto refused = negativeUpperSide(f.R2))
            return refused;
        f.q[UpperSide] = 2 * f.R2 * std::sin(f.t);
        f.q[Edge] = edgeOf(f, c);
        return std::nullopt;
    }},
    {{LowerSide, Height, FaceAngle}, {UpperSide, Edge, Ball, EdgeAngle, EdgeSideAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<Refusal> {
        if (f.upright)
            return standUpright(f);
        const double r1 = c.quotient(f.q[LowerSide] / 2, std::tan(f.t));
        const double inscribedOffset = c.quotient(f.q[Height], std::tan(f.q[FaceAngle]));
        const double r2 = r1 - inscribedOffset;
        f.q[UpperSide] = 2 * r2 * std::tan(f.t);
        if (auto refused = negativeUpperSide(f.q[UpperSide]))
            return refused;
        f.R2 = radiusOfSide(f, f.q[UpperSide], c);
        f.offset = c.quotient(inscribedOffset, std::cos(f.t));
        f.q[Edge] = edgeOf(f, c);
        return std::nullopt;
    }},
};
// clang-format on

// The limits of the given angles, over which the pyramid turns inside out.
struct AngleLimit {
    Quantity angle;
    const char16_t* message;
};
constexpr AngleLimit kAngleLimits[] = {
    {EdgeAngle, u"угол между боковым ребром и  нижним основанием должен быть не более 90°!"},
    {FaceAngle, u"угол между боковой гранью и  нижним основанием должен быть не более 90°!"},
};

bool isAngle(Quantity quantity)
{
    return quantity == EdgeAngle || quantity == EdgeSideAngle || quantity == FaceAngle;
}

const Variant& variantOf(int variant)
{
    return kVariants[std::clamp(variant, 0, static_cast<int>(std::size(kVariants)) - 1)];
}

// The area of the section through two lateral edges k faces apart: the
// trapezoid between the chords of the two bases that span k sides.
double chordSection(const Frustum& f, int k, SolidContext& c)
{
    const double lower = 2 * f.R1 * std::sin(k * f.t);
    const double upper = 2 * f.R2 * std::sin(k * f.t);
    const double offset = lower / 2 - upper / 2;
    const double height = c.root(f.q[Edge] * f.q[Edge] - offset * offset);
    return (upper / 2 + lower / 2) * height;
}

} // namespace truncated_pyramid

} // namespace

template <Solid Truncated>
SolidCaptions truncatedPyramidCaptions(int variant, int /*choice*/)
{
    using namespace truncated_pyramid;
    SolidCaptions captions;
    const Variant& v = variantOf(variant);
    for (int i = 0; i < 3; ++i)
        captions.inputs[i] = QString::fromUtf16(kCaptions[v.given[i]].input);
    for (int i = 0; i < 5; ++i)
        captions.rows[i] = QString::fromUtf16(kCaptions[v.shown[i]].row);
    for (std::size_t i = 0; i < std::size(kCommonRows); ++i)
        captions.rows[kFirstCommonRow + i] = QString::fromUtf16(kCommonRows[i]);
    for (const SolidTail& tail : kTails) {
        if (tail.solid != Truncated)
            continue;
        for (int i = 0; i < 3; ++i)
            captions.rows[kSectionRow + i] = QString::fromUtf16(tail.rows[i]);
    }
    return captions;
}

template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedTriangularPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedHexagonalPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedNGonalPyramid>(int, int);

void solveTruncatedPyramid(SolidContext& c)
{
    using namespace truncated_pyramid;
    const SolverInput& in = c.in();
    if (in.variant < 0 || in.variant >= static_cast<int>(std::size(kVariants)))
        return c.fail();
    const Variant& v = kVariants[in.variant];
    for (const AngleLimit& limit : kAngleLimits) {
        if (v.given[2] == limit.angle && in.given[2] > 90)
            return c.refuse(QString::fromUtf16(limit.message), 2);
    }

    Frustum f;
    f.n = regularSides(in, Solid::TruncatedTriangularPyramid);
    f.t = c.quotient(kPi, f.n);
    for (int i = 0; i < 3; ++i)
        f.q[v.given[i]] = isAngle(v.given[i]) ? in.given[i] * kPi / 180 : in.given[i];
    f.upright = isAngle(v.given[2]) && in.given[2] == 90;
    f.R1 = radiusOfSide(f, f.q[LowerSide], c);
    if (std::optional<Refusal> refused = v.derive(f, c))
        return c.refuse(*refused);

    const double A = f.q[LowerSide];
    const double a2 = f.q[UpperSide];
    const double H = f.q[Height];
    const double b = f.q[Edge];
    const double w = c.quotient(H * H + f.R1 * f.R1 - f.R2 * f.R2, 2 * H);
    f.q[Ball] = c.root(w * w + f.R2 * f.R2);
    if (v.given[2] != EdgeAngle)
        f.q[EdgeAngle] = f.upright ? kQuarterTurn : std::atan(c.quotient(H, f.offset));
    f.q[EdgeSideAngle] = c.arcCos(c.quotient(A / 2, b) - c.quotient(a2 / 2, b));
    if (v.given[2] != FaceAngle)
        f.q[FaceAngle] = f.upright ? kQuarterTurn : std::atan(c.quotient(H, f.offset * std::cos(f.t)));

    const double beta = f.q[EdgeSideAngle];
    const double lowerArea = f.n * std::cos(f.t) * f.R1 * A / 2;
    const double upperArea = f.n * std::cos(f.t) * f.R2 * a2 / 2;
    const double faceArea = std::sin(beta) * b * (a2 / 2 + A / 2);
    const double lateral = f.n * faceArea;
    const double total = lateral + upperArea + lowerArea;
    const double volume = (c.root(upperArea * lowerArea) + upperArea + lowerArea) * H / 3;
    const double cosBeta = std::cos(beta);
    const double sinBeta = std::sin(beta);
    const double dihedral = c.arcCos(c.quotient(std::cos(kPi - 2 * f.t) - cosBeta * cosBeta, sinBeta * sinBeta));

    std::array<double, 2> sections {};
    switch (in.solid) {
    case Solid::TruncatedTriangularPyramid:
        sections[0] = std::sqrt(3.0) / 4 * (A + a2) * H;
        break;
    case Solid::TruncatedQuadrangularPyramid:
        sections[0] = (A / std::sqrt(2.0) + a2 / std::sqrt(2.0)) * H;
        break;
    case Solid::TruncatedHexagonalPyramid:
        sections = { chordSection(f, 2, c), chordSection(f, 3, c) };
        break;
    default:
        sections[0] = chordSection(f, in.faces, c);
        break;
    }
    if (c.failed())
        return c.fail();

    SolverResult& result = c.out();
    for (int i = 0; i < 5; ++i)
        result.rows[i] = SolverRow { f.q[v.shown[i]], isAngle(v.shown[i]) };
    result.rows[kFirstCommonRow] = SolverRow { dihedral, true };
    const double areas[] = { lowerArea, upperArea, faceArea, lateral, total, sections[0] };
    for (std::size_t i = 0; i < std::size(areas); ++i)
        result.rows[kFirstCommonRow + 1 + i] = SolverRow { areas[i] };
    if (in.solid == Solid::TruncatedHexagonalPyramid) {
        result.rows[kSectionRow + 1] = SolverRow { sections[1] };
        result.rows[kSectionRow + 2] = SolverRow { volume };
    } else {
        result.rows[kSectionRow + 1] = SolverRow { volume };
    }
    result.volume = volume;
}
