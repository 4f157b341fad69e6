/*
 * Solves a regular pyramid on N base sides from two of its five primary quantities: side, height,
 * lateral edge, edge angle and face angle. Each of the nine variants names its two inputs, shows
 * the other three primaries first, and derives them together with the base circumradius R from t =
 * π/N. The solver refuses angles of 90° or more, turns the given angles into radians, runs the
 * derivation and builds the common rows from a, H, b, R and φ. It then shows the rows and refuses
 * the run if any shown value is not finite.
 */
#include "geometry/solids/regular_pyramids.h"

#include "geometry/frame/checked_arithmetic.h"
#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "geometry/solids/solid_captions.h"
#include "geometry/solids/solid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The regular pyramids' own names, apart from the other solids' in a merged compile.
namespace regular_pyramid {

// The five primary quantities, then those every variant shows after them;
// each has one caption wherever it stands.
enum Quantity {
    // Every variant's inputs and first three rows come from these five only; the rest are always
    // computed.
    Side, Height, Edge, EdgeAngle, FaceAngle,
    ApexAngle, Dihedral, Apothem, Inscribed, Circumscribed, BaseArea, FaceArea, Lateral, Total, Volume,
    kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }

QuantityCaption quantityCaption(Quantity quantity)
{
    switch (quantity) {
    case Side: return u"Сторона основания"_s;
    case Height: return u"Высота пирамиды"_s;
    case Edge: return u"Боковое ребро"_s;
    case EdgeAngle: return angleCaption(u"Угол между боковым ребром и основанием"_s);
    case FaceAngle: return angleCaption(u"Угол между боковой гранью и основанием"_s);
    case ApexAngle: return angleCaption(u"Угол при вершине боковой грани"_s);
    case Dihedral: return angleCaption(u"Угол между соседними гранями"_s);
    case Apothem: return u"Апофема (высота) боковой грани"_s;
    case Inscribed: return u"Радиус вписанного шара"_s;
    case Circumscribed: return kCircumscribedCaption;
    case BaseArea: return kBaseAreaCaption;
    case FaceArea: return u"Площадь одной боковой грани"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return u"Площадь всей поверхности"_s;
    case Volume: return kVolumeCaption;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString caption(Quantity quantity) { return quantityCaption(quantity).text; }
bool isAngle(Quantity quantity) { return quantityCaption(quantity).angle; }

// The rows after the three primary quantities a variant shows.
const std::vector<Quantity> kCommonRows
    = { ApexAngle, Dihedral, Apothem, Inscribed, Circumscribed, BaseArea, FaceArea, Lateral, Total, Volume };

// The primary quantities of one run (angles in radians), with t = pi/N and
// the radius R of the circle about the base.
struct Pyramid {
    // t is half the central angle of one base side, so a = 2R·sin t and the base inradius is R·cos
    // t.
    double t = 0;
    std::array<double, kQuantities> q {};
    // Set by every one of the nine derivations; the common rows take the base inradius and the
    // dihedral angle from it.
    double R = 0;
};

using Derivation = void (*)(Pyramid&, SolidContext&);

struct Variant {
    SolidLayout<Quantity> layout;
    Derivation derive;
};

// φ from α and α from φ: the edge and the apothem over one base side.
double faceAngleOf(const Pyramid& p) { return std::atan(std::tan(p.q[EdgeAngle]) / std::cos(p.t)); }
// tan α = H/R and tan φ = H/r with r = R·cos t, so tan α = cos t·tan φ; a square base (t = 45°)
// with φ = 45° gives α = atan(0.707) ≈ 35.3°.
double edgeAngleOf(const Pyramid& p) { return std::atan(std::cos(p.t) * std::tan(p.q[FaceAngle])); }
// On a square base, a = 2 gives R = 1/sin 45° = √2.
double radiusOfSide(const Pyramid& p, SolidContext& c) { return c.quotient(p.q[Side] / 2, std::sin(p.t)); }

// clang-format off
const Variant kVariants[] = {
    {{{Side, Height}, followedBy({Edge, EdgeAngle, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Edge] = c.root(p.R * p.R + p.q[Height] * p.q[Height]);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{{Side, Edge}, followedBy({Height, EdgeAngle, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Height] = c.root(p.q[Edge] * p.q[Edge] - p.R * p.R);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{{Side, EdgeAngle}, followedBy({Edge, Height, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        p.R = radiusOfSide(p, c);
        p.q[Height] = p.R * std::tan(p.q[EdgeAngle]);
        p.q[FaceAngle] = faceAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
    }},
    {{{Side, FaceAngle}, followedBy({Edge, Height, EdgeAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        // The face angle stands over the inradius r, not over R, so R is found last from the side.
        const double r = c.quotient(p.q[Side] / 2, std::tan(p.t));
        p.q[Height] = r * std::tan(p.q[FaceAngle]);
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
        p.R = radiusOfSide(p, c);
    }},
    {{{Height, Edge}, followedBy({Side, EdgeAngle, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        // R is the leg of the right triangle whose hypotenuse is the edge and whose other leg is
        // the height.
        p.R = c.root(p.q[Edge] * p.q[Edge] - p.q[Height] * p.q[Height]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[EdgeAngle] = c.arcSin(c.quotient(p.q[Height], p.q[Edge]));
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{{Height, EdgeAngle}, followedBy({Side, Edge, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        p.R = c.quotient(p.q[Height], std::tan(p.q[EdgeAngle]));
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[FaceAngle] = faceAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
    }},
    {{{Height, FaceAngle}, followedBy({Side, Edge, EdgeAngle}, kCommonRows)}, [](Pyramid& p, SolidContext& c) {
        // Here r = H/tan φ, and the side spans 2r·tan t.
        const double r = c.quotient(p.q[Height], std::tan(p.q[FaceAngle]));
        p.q[Side] = 2 * r * std::tan(p.t);
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.q[Edge] = c.quotient(p.q[Height], std::sin(p.q[EdgeAngle]));
        p.R = radiusOfSide(p, c);
    }},
    {{{Edge, EdgeAngle}, followedBy({Side, Height, FaceAngle}, kCommonRows)}, [](Pyramid& p, SolidContext&) {
        // R and H are the edge's projections on the base and on the axis.
        p.R = p.q[Edge] * std::cos(p.q[EdgeAngle]);
        p.q[Height] = p.q[Edge] * std::sin(p.q[EdgeAngle]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
        p.q[FaceAngle] = faceAngleOf(p);
    }},
    {{{Edge, FaceAngle}, followedBy({Side, Height, EdgeAngle}, kCommonRows)}, [](Pyramid& p, SolidContext&) {
        // α depends only on φ and t, so it comes first and the edge then gives R and H.
        p.q[EdgeAngle] = edgeAngleOf(p);
        p.R = p.q[Edge] * std::cos(p.q[EdgeAngle]);
        p.q[Height] = p.q[Edge] * std::sin(p.q[EdgeAngle]);
        p.q[Side] = 2 * p.R * std::sin(p.t);
    }},
};
// clang-format on

} // namespace regular_pyramid

} // namespace

// The solid's offset from `triangular` indexes {3, 4, 6}, so offset 1 gives 4. An offset past the
// table yields no entry, and the N-gonal solid falls back to choiceNumber.
int regularSides(const SolverInput& in, Solid triangular)
{
    // The triangular, quadrangular and hexagonal ones follow one another;
    // the N-gonal one reads its sides from its choice.
    constexpr int kSides[] = { 3, 4, 6 };
    return entryAt(kSides, number(in.solid) - number(triangular)).value_or(in.choiceNumber);
}

SolidCaptions regularPyramidCaptions(int variant, int /*choice*/)
{
    using namespace regular_pyramid;
    // An out-of-range variant takes the nearest end of the table instead of failing.
    const Variant& v = kVariants[std::clamp(variant, 0, static_cast<int>(std::size(kVariants)) - 1)];
    return layoutCaptions(v.layout, caption);
}

Refusal regularPyramidFailure() { return refusal(kInputErrorMessage, -1); }

void solveRegularPyramid(SolidContext& c)
{
    using namespace regular_pyramid;
    const SolverInput& in = c.in();
    const Variant* v = chosenVariant(c, kVariants);
    if (!v)
        return;
    NamedSolidRun<Quantity> run(c, v->layout);
    // This reads the angles in degrees, before conversion; at 90° or more the tangents the
    // derivations use are unbounded or negative.
    for (Quantity angle : { EdgeAngle, FaceAngle }) {
        if (run.holds(angle) && run.given(angle) >= 90)
            return run.refuse(u"Угол должен быть менее 90°!"_s, angle);
    }

    const int n = regularSides(in, Solid::TriangularPyramid);
    Pyramid p;
    p.t = c.quotient(kPi, n);
    // readGiven stores the angles as typed in degrees; the loop below overwrites them with radians
    // before derive applies std::tan and std::sin to them.
    run.readGiven(p.q);
    for (Quantity angle : { EdgeAngle, FaceAngle }) {
        if (run.holds(angle))
            p.q[angle] = run.given(angle) * kPi / 180;
    }
    v->derive(p, c);

    const double a = p.q[Side];
    const double H = p.q[Height];
    const double b = p.q[Edge];
    // The apothem is the hypotenuse of the triangle with leg H opposite φ.
    const double h = c.quotient(H, std::sin(p.q[FaceAngle]));
    // r is the base inradius, the foot of the apothem, and the base is N triangles of base a and
    // height r. For a square base with a = 2 and H = 1: R = √2, r = 1, base area 4, φ = 45°, h =
    // √2, lateral area 4√2.
    const double r = p.R * std::cos(p.t);
    const double baseArea = n * (r * a / 2);
    const double faceArea = h * a / 2;
    const double lateral = n * faceArea;
    const double total = lateral + baseArea;
    const double volume = H * baseArea / 3;
    // The inscribed sphere touches every face, so V = ρ·total/3.
    const double inscribed = c.quotient(3 * volume, total);
    // cos(π/2 − α) = sin α and H = b·sin α, so this is b²/(2H).
    const double circumscribed = c.quotient(b / 2, std::cos(kQuarterTurn - p.q[EdgeAngle]));
    const double apexAngle = 2 * std::atan(c.quotient(a / 2, h));
    // β: the angle at the base of a lateral face.
    const double beta = c.arcCos(c.quotient(a / 2, b));
    // The two neighbours of a base vertex drop perpendiculars of length a·sin β onto their shared
    // lateral edge, and by symmetry these meet at one point. The chord between the neighbours
    // spans two sides, 2R·sin 2t, so half the dihedral angle has the sine R·sin 2t/(a·sin β).
    const double dihedral = 2 * c.arcSin(c.quotient(p.R * std::sin(2 * p.t), a * std::sin(beta)));
    p.q[ApexAngle] = apexAngle;
    p.q[Dihedral] = dihedral;
    p.q[Apothem] = h;
    p.q[Inscribed] = inscribed;
    p.q[Circumscribed] = circumscribed;
    p.q[BaseArea] = baseArea;
    p.q[FaceArea] = faceArea;
    p.q[Lateral] = lateral;
    p.q[Total] = total;
    p.q[Volume] = volume;
    run.showAll(p.q, isAngle);
    c.setVolume(volume);
    // Arithmetic beyond every number fails too: an infinity or NaN in a row.
    for (Quantity shown : v->layout.rows)
        c.finite({ p.q[shown] });
    if (c.failed())
        return c.refuse(regularPyramidFailure().message);
}
