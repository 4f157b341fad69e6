#include "geometry/solids/polyhedra.h"

#include "common/geometry_helpers.h"
#include "common/keyed_rows.h"
#include "geometry/solids/solid_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The polyhedra's own names, apart from the other solids' in a merged compile.
namespace polyhedron {

// Every quantity of a polyhedron's list (each solid lists some of them) and
// its fixed angles.
enum Quantity {
    Edge, Height, Diagonal, FaceDiagonal, SolidDiagonal, Inscribed, Circumscribed, Face, Surface, Volume, EdgeSlope,
    Dihedral, VertexSum, kQuantities
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Values = std::array<double, kQuantities>;

// A quantity of the list as a multiple of a power of the edge: factor · a^power.
struct Measure {
    Quantity quantity;
    double factor;
    int power;
};

// A fixed angle, with its caption: the angles a solid shows are its fixed
// angles and no other quantity.
struct FixedAngle {
    Quantity quantity;
    double radians;
    QString caption;
};

// A solid's quantities in the order of its list (the variants of the
// solid's entry caption them so), the surface that is a multiple of the face
// where it is one, and its fixed angles.
struct Shape {
    std::vector<Measure> list;
    // The whole surface as `surfaceFaces` faces (0: by its own factor).
    double surfaceFaces = 0;
    // The given quantity keeps its typed value.
    bool keepsGiven = true;
    std::vector<FixedAngle> angles;
};

const QString kDihedral = u"Угол между соседними гранями"_s;
const QString kVertexSum = u"Сумма плоских углов при вершине"_s;

// The five polyhedra; none of any other solid.
enum class Polyhedron { Cube, Tetrahedron, Octahedron, Dodecahedron, Icosahedron };
std::optional<Polyhedron> polyhedronOf(Solid solid)
{
    constexpr Solid kSolids[]
        = { Solid::Cube, Solid::Tetrahedron, Solid::Octahedron, Solid::Dodecahedron, Solid::Icosahedron };
    constexpr Polyhedron kPolyhedra[] = { Polyhedron::Cube, Polyhedron::Tetrahedron, Polyhedron::Octahedron,
        Polyhedron::Dodecahedron, Polyhedron::Icosahedron };
    return entryAt(kPolyhedra, placeOf(kSolids, solid));
}

// The shape of a polyhedron; one of no quantities of any other solid.
Shape shapeOf(Solid solid)
{
    const std::optional<Polyhedron> polyhedron = polyhedronOf(solid);
    if (!polyhedron)
        return {};
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    const double root5 = std::sqrt(5.0);
    const double root6 = std::sqrt(6.0);
    const double golden = (root5 + 1) / 2;
    switch (*polyhedron) {
    case Polyhedron::Cube:
        return { { { Edge, 1, 1 }, { Face, 1, 2 }, { Surface, 6, 2 }, { Volume, 1, 3 }, { FaceDiagonal, root2, 1 },
                     { SolidDiagonal, root3, 1 }, { Inscribed, 0.5, 1 }, { Circumscribed, root3 / 2, 1 } },
            0, false, {} };
    case Polyhedron::Tetrahedron:
        return { { { Edge, 1, 1 }, { Height, std::sqrt(2.0 / 3), 1 }, { Inscribed, root6 / 12, 1 },
                     { Circumscribed, root6 / 4, 1 }, { Face, root3 / 4, 2 }, { Surface, root3, 2 },
                     { Volume, root2 / 12, 3 } },
            4, true,
            { { EdgeSlope, std::atan(root2), u"Угол наклона ребра"_s }, { Dihedral, std::atan(root2 + root2), kDihedral },
                { VertexSum, kPi, kVertexSum } } };
    case Polyhedron::Octahedron:
        return { { { Edge, 1, 1 }, { Diagonal, root2, 1 }, { Inscribed, 1 / root6, 1 }, { Circumscribed, 1 / root2, 1 },
                     { Face, root3 / 4, 2 }, { Surface, 2 * root3, 2 }, { Volume, root2 / 3, 3 } },
            8, true,
            { { Dihedral, kPi - std::atan(root2 + root2), kDihedral }, { VertexSum, 4 * kPi / 3, kVertexSum } } };
    case Polyhedron::Dodecahedron:
        return { { { Edge, 1, 1 }, { Inscribed, std::sqrt(22 / root5 + 10) / 4, 1 },
                     { Circumscribed, (root5 + 1) * root3 / 4, 1 }, { Face, std::sqrt(root5 * 10 + 25) / 4, 2 },
                     { Surface, std::sqrt(root5 * 10 + 25) * 3, 2 }, { Volume, (root5 * 7 + 15) / 4, 3 } },
            0, true, { { Dihedral, 2 * std::atan(golden), kDihedral }, { VertexSum, 9.0 / 5 * kPi, kVertexSum } } };
    case Polyhedron::Icosahedron:
        return { { { Edge, 1, 1 }, { Inscribed, ((root5 + 3) / 4) / root3, 1 },
                     { Circumscribed, std::sqrt(2 * root5 + 10) / 4, 1 }, { Face, root3 / 4, 2 },
                     { Surface, root3 * 5, 2 }, { Volume, (root5 * 5 + 15) / 12, 3 } },
            0, true, { { Dihedral, 2 * std::atan(golden + 1), kDihedral }, { VertexSum, 5.0 / 3 * kPi, kVertexSum } } };
    }
    return {};
}

// The variant's quantity of the list, given; the rest of the list shown,
// then the angles.
SolidLayout<Quantity> layoutOf(const Shape& shape, const Measure& given)
{
    SolidLayout<Quantity> layout { { given.quantity }, {} };
    for (const Measure& measure : shape.list) {
        if (measure.quantity != given.quantity)
            layout.rows.push_back(measure.quantity);
    }
    for (const FixedAngle& angle : shape.angles)
        layout.rows.push_back(angle.quantity);
    return layout;
}

// The variant of a solid's list a run names; none out of it.
const Measure* givenOf(const Shape& shape, int variant)
{
    if (variant < 0 || variant >= static_cast<int>(shape.list.size()))
        return nullptr;
    return &shape.list[static_cast<std::size_t>(variant)];
}

// The captions of the list's quantities as the solid's variants read, the
// angles' their own.
SolidCaptions captions(Solid solid, int variant)
{
    const Shape shape = shapeOf(solid);
    const Measure* given = givenOf(shape, variant);
    if (!given)
        return SolidCaptions {};
    std::array<QString, kQuantities> texts;
    const std::span<const char16_t* const> listed = solidEntry(solid).variants;
    for (std::size_t i = 0; i < shape.list.size() && i < listed.size(); ++i)
        texts[shape.list[i].quantity] = QString::fromUtf16(listed[i]);
    for (const FixedAngle& angle : shape.angles)
        texts[angle.quantity] = angle.caption;
    return layoutCaptions(layoutOf(shape, *given), [&texts](Quantity quantity) { return texts[quantity]; });
}

} // namespace polyhedron

} // namespace

SolidCaptions cubeCaptions(int variant, int /*choice*/) { return polyhedron::captions(Solid::Cube, variant); }

SolidCaptions tetrahedronCaptions(int variant, int /*choice*/) { return polyhedron::captions(Solid::Tetrahedron, variant); }

SolidCaptions octahedronCaptions(int variant, int /*choice*/) { return polyhedron::captions(Solid::Octahedron, variant); }

SolidCaptions dodecahedronCaptions(int variant, int /*choice*/) { return polyhedron::captions(Solid::Dodecahedron, variant); }

void solvePolyhedron(SolidContext& c)
{
    using namespace polyhedron;
    const Shape shape = shapeOf(c.in().solid);
    const Measure* given = givenOf(shape, c.in().variant);
    if (!given)
        return;
    const SolidLayout<Quantity> layout = layoutOf(shape, *given);
    NamedSolidRun<Quantity> run(c, layout);
    const double x = run.given(given->quantity);
    const double ratio = x / given->factor;
    const double edge = given->power == 1 ? ratio : given->power == 2 ? std::sqrt(ratio) : std::pow(ratio, 1.0 / 3);

    Values q {};
    for (const Measure& measure : shape.list)
        q[measure.quantity] = measure.factor * std::pow(edge, measure.power);
    if (shape.keepsGiven)
        q[given->quantity] = x;
    if (shape.surfaceFaces > 0 && given->quantity != Surface)
        q[Surface] = shape.surfaceFaces * q[Face];
    for (const FixedAngle& angle : shape.angles)
        q[angle.quantity] = angle.radians;
    run.showAll(q, [&shape](Quantity quantity) {
        return std::ranges::any_of(
            shape.angles, [quantity](const FixedAngle& angle) { return angle.quantity == quantity; });
    });
    c.setVolume(q[Volume]);
}
