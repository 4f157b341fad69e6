#include "geometry/solids/truncated_pyramids.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "common/number_text.h"
#include "geometry/solids/regular_pyramids.h"
#include "geometry/solids/solid_captions.h"
#include "geometry/solids/solid_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The truncated pyramids' own names, apart from the other solids' in a merged compile.
namespace truncated_pyramid {

// The primary quantities: the lower side, upper side, lateral edge, height,
// radius of the circumscribed ball, the angle of an edge with the lower
// base, of an edge with a side of the lower base, of a face with the lower
// base; then those every variant shows after them: the dihedral angle, the
// areas, one or two sections and the volume.
enum Quantity {
    LowerSide, UpperSide, Edge, Height, Ball, EdgeAngle, EdgeSideAngle, FaceAngle,
    Dihedral, LowerArea, UpperArea, FaceArea, Lateral, Total, Section, SecondSection, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }

// The caption of a quantity as an input; none for one no variant gives.
QString inputCaption(Quantity quantity)
{
    switch (quantity) {
    case LowerSide: return u"Сторона нижнего основания"_s;
    case UpperSide: return u"Сторона верхнего основания"_s;
    case Edge: return u"Боковое ребро"_s;
    case Height: return kHeightCaption;
    case EdgeAngle: return u"Угол между боковым ребром и  нижним основанием"_s;
    case FaceAngle: return u"Угол между боковой гранью и  нижним основанием"_s;
    // No variant gives these.
    case Ball:
    case EdgeSideAngle:
    case Dihedral:
    case LowerArea:
    case UpperArea:
    case FaceArea:
    case Lateral:
    case Total:
    case Section:
    case SecondSection:
    case Volume:
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

// The bases of the four truncated pyramids; none of any other solid.
enum class Base { Triangle, Square, Hexagon, NGon };
std::optional<Base> baseOf(Solid solid)
{
    constexpr Solid kSolids[] = { Solid::TruncatedTriangularPyramid, Solid::TruncatedQuadrangularPyramid,
        Solid::TruncatedHexagonalPyramid, Solid::TruncatedNGonalPyramid };
    constexpr Base kBases[] = { Base::Triangle, Base::Square, Base::Hexagon, Base::NGon };
    return entryAt(kBases, placeOf(kSolids, solid));
}

// The caption of a pyramid's first section; none of any other solid.
QString sectionCaption(Solid solid)
{
    const std::optional<Base> base = baseOf(solid);
    if (!base)
        return QString();
    switch (*base) {
    case Base::Triangle: return u"Площадь осевого сечения GCFH"_s;
    case Base::Square: return u"Площадь осевого сечения ACGE"_s;
    case Base::Hexagon: return u"Площадь сечения ACKG"_s;
    case Base::NGon: return u"Площадь сечения ABCD"_s;
    }
    return QString();
}

// The caption of a quantity as a row of a solid: the sections are the
// solid's own.
QuantityCaption quantityCaption(Quantity quantity, Solid solid)
{
    switch (quantity) {
    case UpperSide: return u"Сторона верхнего основания"_s;
    case Edge: return u"Боковое ребро"_s;
    case Height: return kHeightCaption;
    case Ball: return kCircumscribedCaption;
    case EdgeAngle: return angleCaption(u"Угол между бок. ребром и  нижн. основ."_s);
    case EdgeSideAngle: return angleCaption(u"Угол между бок. ребром и ст. нижн. осн."_s);
    case FaceAngle: return angleCaption(u"Угол между бок. гранью и нижн. основ."_s);
    case Dihedral: return angleCaption(u"Угол между соседними боков. гранями"_s);
    case LowerArea: return u"Площадь нижнего основания"_s;
    case UpperArea: return u"Площадь верхнего основания"_s;
    case FaceArea: return u"Площадь боковой грани"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return kFullAreaCaption;
    case Section: return sectionCaption(solid);
    case SecondSection: return u"Площадь осевого сечения BEMH"_s;
    case Volume: return kVolumeCaption;
    case LowerSide: // given in every variant, never a row
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString rowCaption(Quantity quantity, Solid solid) { return quantityCaption(quantity, solid).text; }

// The rows after the five primary quantities a variant shows, up to the
// sections; the hexagonal pyramid shows two sections, every other one.
const std::vector<Quantity> kCommonRows = { Dihedral, LowerArea, UpperArea, FaceArea, Lateral, Total, Section };
const std::vector<Quantity> kTailOneSection = { Volume };
const std::vector<Quantity> kTailTwoSections = { SecondSection, Volume };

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
// A refusal of the given values, with the quantity whose input takes the focus.
struct QuantityRefusal {
    QString message;
    Quantity focus;
};
using Derivation = std::optional<QuantityRefusal> (*)(Frustum&, SolidContext&);

struct Variant {
    std::array<Quantity, 3> given;
    std::array<Quantity, 5> shown;
    Derivation derive;
};

double radiusOfSide(const Frustum& f, double side, SolidContext& c) { return c.quotient(side / 2, std::sin(f.t)); }
double edgeOf(const Frustum& f, SolidContext& c) { return c.root(f.q[Height] * f.q[Height] + f.offset * f.offset); }
// Upright lateral edges: the upper base is the lower one and the edge the
// height, whatever residue the cotangent of the angle would leave.
std::optional<QuantityRefusal> standUpright(Frustum& f)
{
    f.R2 = f.R1;
    f.offset = 0;
    f.q[UpperSide] = f.q[LowerSide];
    f.q[Edge] = f.q[Height];
    return std::nullopt;
}
std::optional<QuantityRefusal> negativeUpperSide(double value)
{
    if (value < 0)
        return QuantityRefusal { kNegativeUpperSide, Height };
    return std::nullopt;
}

// clang-format off
const Variant kVariants[] = {
    {{LowerSide, UpperSide, Edge}, {Height, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<QuantityRefusal> {
        if (f.q[LowerSide] <= f.q[UpperSide])
            return QuantityRefusal { u"сторона нижнего основания должна быть больше стороны верхнего основания!"_s, UpperSide };
        f.R2 = radiusOfSide(f, f.q[UpperSide], c);
        f.offset = f.R1 - f.R2;
        if (f.q[Edge] < f.offset)
            return QuantityRefusal { u"боковое ребро \rдолжна быть более "_s + roundedLimitText(f.offset) + u'!', Edge };
        f.q[Height] = c.root(f.q[Edge] * f.q[Edge] - f.offset * f.offset);
        return std::nullopt;
    }},
    {{LowerSide, UpperSide, Height}, {Edge, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<QuantityRefusal> {
        if (f.q[LowerSide] < f.q[UpperSide])
            return QuantityRefusal { u"сторона нижнего основания не может быть меньше стороны верхнего основания!"_s, UpperSide };
        f.R2 = radiusOfSide(f, f.q[UpperSide], c);
        f.offset = f.R1 - f.R2;
        f.q[Edge] = edgeOf(f, c);
        return std::nullopt;
    }},
    {{LowerSide, Height, Edge}, {UpperSide, Ball, EdgeAngle, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<QuantityRefusal> {
        if (f.q[Height] > f.q[Edge])
            return QuantityRefusal { u"высота должна быть не более бокового ребра!"_s, Height };
        f.offset = c.root(f.q[Edge] * f.q[Edge] - f.q[Height] * f.q[Height]);
        f.R2 = f.R1 - f.offset;
        if (auto refused = negativeUpperSide(f.R2))
            return refused;
        f.q[UpperSide] = 2 * f.R2 * std::sin(f.t);
        return std::nullopt;
    }},
    {{LowerSide, Height, EdgeAngle}, {UpperSide, Edge, Ball, EdgeSideAngle, FaceAngle},
     [](Frustum& f, SolidContext& c) -> std::optional<QuantityRefusal> {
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
     [](Frustum& f, SolidContext& c) -> std::optional<QuantityRefusal> {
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

const Variant& variantOf(int variant)
{
    return kVariants[std::clamp(variant, 0, static_cast<int>(std::size(kVariants)) - 1)];
}

// The inputs and rows of a variant for one of the solids.
SolidLayout<Quantity> layoutOf(const Variant& v, Solid solid)
{
    SolidLayout<Quantity> layout { { v.given.begin(), v.given.end() }, { v.shown.begin(), v.shown.end() } };
    layout.rows.insert(layout.rows.end(), kCommonRows.begin(), kCommonRows.end());
    const std::vector<Quantity>& tail = solid == Solid::TruncatedHexagonalPyramid ? kTailTwoSections : kTailOneSection;
    layout.rows.insert(layout.rows.end(), tail.begin(), tail.end());
    return layout;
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
    const SolidLayout<Quantity> layout = layoutOf(variantOf(variant), Truncated);
    return layoutCaptions(layout, inputCaption, [](Quantity quantity) { return rowCaption(quantity, Truncated); });
}

template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedTriangularPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedQuadrangularPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedHexagonalPyramid>(int, int);
template SolidCaptions truncatedPyramidCaptions<Solid::TruncatedNGonalPyramid>(int, int);

void solveTruncatedPyramid(SolidContext& c)
{
    using namespace truncated_pyramid;
    const SolverInput& in = c.in();
    const Variant* v = chosenVariant(c, kVariants);
    if (!v)
        return;
    const SolidLayout<Quantity> layout = layoutOf(*v, in.solid);
    NamedSolidRun<Quantity> run(c, layout);
    for (const AngleLimit& limit : kAngleLimits) {
        if (run.holds(limit.angle) && run.given(limit.angle) > 90)
            return run.refuse(QString::fromUtf16(limit.message), limit.angle);
    }

    Frustum f;
    f.n = regularSides(in, Solid::TruncatedTriangularPyramid);
    f.t = c.quotient(kPi, f.n);
    run.readGiven(f.q);
    for (const AngleLimit& limit : kAngleLimits) {
        if (run.holds(limit.angle)) {
            f.q[limit.angle] = run.given(limit.angle) * kPi / 180;
            f.upright = run.given(limit.angle) == 90;
        }
    }
    f.R1 = radiusOfSide(f, f.q[LowerSide], c);
    if (std::optional<QuantityRefusal> refused = v->derive(f, c))
        return run.refuse(refused->message, refused->focus);

    const double A = f.q[LowerSide];
    const double a2 = f.q[UpperSide];
    const double H = f.q[Height];
    const double b = f.q[Edge];
    const double w = c.quotient(H * H + f.R1 * f.R1 - f.R2 * f.R2, 2 * H);
    f.q[Ball] = c.root(w * w + f.R2 * f.R2);
    if (!run.holds(EdgeAngle))
        f.q[EdgeAngle] = f.upright ? kQuarterTurn : std::atan(c.quotient(H, f.offset));
    f.q[EdgeSideAngle] = c.arcCos(c.quotient(A / 2, b) - c.quotient(a2 / 2, b));
    if (!run.holds(FaceAngle))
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

    // Only the four pyramids run this solver; any other solid would read
    // as the N-gonal one.
    std::array<double, 2> sections {};
    switch (baseOf(in.solid).value_or(Base::NGon)) {
    case Base::Triangle:
        sections[0] = std::sqrt(3.0) / 4 * (A + a2) * H;
        break;
    case Base::Square:
        sections[0] = (A / std::sqrt(2.0) + a2 / std::sqrt(2.0)) * H;
        break;
    case Base::Hexagon:
        sections = { chordSection(f, 2, c), chordSection(f, 3, c) };
        break;
    case Base::NGon:
        sections[0] = chordSection(f, in.faces, c);
        break;
    }
    if (c.failed())
        return c.fail();

    f.q[Dihedral] = dihedral;
    f.q[LowerArea] = lowerArea;
    f.q[UpperArea] = upperArea;
    f.q[FaceArea] = faceArea;
    f.q[Lateral] = lateral;
    f.q[Total] = total;
    f.q[Section] = sections[0];
    f.q[SecondSection] = sections[1];
    f.q[Volume] = volume;
    run.showAll(f.q, [&in](Quantity quantity) { return quantityCaption(quantity, in.solid).angle; });
    c.setVolume(volume);
}
