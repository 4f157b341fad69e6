#include "geometry/solids/polyhedra.h"

#include "common/geometry_helpers.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The polyhedra's own names, apart from the other solids' in a merged compile.
namespace polyhedron {

// A quantity as a multiple of a power of the edge: factor · a^power.
struct Quantity {
    double factor;
    int power;
};

// A solid's quantities in the order of its list, the surface that is a
// multiple of the face area where it is one, and its fixed angles.
struct Shape {
    std::vector<Quantity> quantities;
    int volume;
    // The whole surface as `surfaceTimes` faces (surfaceTimes 0: none).
    int face = -1;
    int surface = -1;
    double surfaceTimes = 0;
    // The given quantity keeps its typed value.
    bool keepsGiven = true;
    std::vector<double> angles;
    std::vector<QString> angleCaptions;
};

const QString kDihedral = u"Угол между соседними гранями"_s;
const QString kVertexSum = u"Сумма плоских углов при вершине"_s;

Shape shapeOf(Solid solid)
{
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    const double root5 = std::sqrt(5.0);
    const double root6 = std::sqrt(6.0);
    const double golden = (root5 + 1) / 2;
    switch (solid) {
    case Solid::Cube:
        // a, F, S, V, f, D, r, R.
        return { { { 1, 1 }, { 1, 2 }, { 6, 2 }, { 1, 3 }, { root2, 1 }, { root3, 1 }, { 0.5, 1 }, { root3 / 2, 1 } },
            3, -1, -1, 0, false, {}, {} };
    case Solid::Tetrahedron:
        // a, H, r, R, F, S, V.
        return { { { 1, 1 }, { std::sqrt(2.0 / 3), 1 }, { root6 / 12, 1 }, { root6 / 4, 1 }, { root3 / 4, 2 },
                     { root3, 2 }, { root2 / 12, 3 } },
            6, 4, 5, 4, true, { std::atan(root2), std::atan(root2 + root2), kPi },
            { u"Угол наклона ребра"_s, kDihedral, kVertexSum } };
    case Solid::Octahedron:
        // a, d, r, R, F, S, V.
        return { { { 1, 1 }, { root2, 1 }, { 1 / root6, 1 }, { 1 / root2, 1 }, { root3 / 4, 2 }, { 2 * root3, 2 },
                     { root2 / 3, 3 } },
            6, 4, 5, 8, true, { kPi - std::atan(root2 + root2), 4 * kPi / 3 }, { kDihedral, kVertexSum } };
    case Solid::Dodecahedron:
        // a, r, R, F, S, V.
        return { { { 1, 1 }, { std::sqrt(22 / root5 + 10) / 4, 1 }, { (root5 + 1) * root3 / 4, 1 },
                     { std::sqrt(root5 * 10 + 25) / 4, 2 }, { std::sqrt(root5 * 10 + 25) * 3, 2 },
                     { (root5 * 7 + 15) / 4, 3 } },
            5, -1, -1, 0, true, { 2 * std::atan(golden), 9.0 / 5 * kPi }, { kDihedral, kVertexSum } };
    default:
        // The icosahedron: a, r, R, F, S, V.
        return { { { 1, 1 }, { ((root5 + 3) / 4) / root3, 1 }, { std::sqrt(2 * root5 + 10) / 4, 1 }, { root3 / 4, 2 },
                     { root3 * 5, 2 }, { (root5 * 5 + 15) / 12, 3 } },
            5, -1, -1, 0, true, { 2 * std::atan(golden + 1), 5.0 / 3 * kPi }, { kDihedral, kVertexSum } };
    }
}

// The given quantity's caption, the others' in list order, then the angles'.
SolidCaptions captions(Solid solid, int variant)
{
    using namespace polyhedron;
    SolidCaptions captions;
    const SolidEntry& entry = solidEntry(solid);
    const int count = static_cast<int>(entry.variants.size());
    if (variant < 0 || variant >= count)
        return captions;
    captions.inputs[0] = QString::fromUtf16(entry.variants[variant]);
    int row = 0;
    for (int i = 0; i < count; ++i) {
        if (i != variant)
            captions.rows[row++] = QString::fromUtf16(entry.variants[i]);
    }
    for (const QString& angle : shapeOf(solid).angleCaptions)
        captions.rows[row++] = angle;
    return captions;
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
    const SolverInput& in = c.in();
    const Shape shape = shapeOf(in.solid);
    const int count = static_cast<int>(shape.quantities.size());
    SolverResult& result = c.out();
    if (in.variant < 0 || in.variant >= count)
        return;
    const double x = in.given[0];
    const Quantity given = shape.quantities[in.variant];
    const double ratio = x / given.factor;
    const double edge = given.power == 1 ? ratio : given.power == 2 ? std::sqrt(ratio) : std::pow(ratio, 1.0 / 3);

    std::vector<double> values;
    for (const Quantity& quantity : shape.quantities)
        values.push_back(quantity.factor * std::pow(edge, quantity.power));
    if (shape.keepsGiven)
        values[in.variant] = x;
    if (shape.surfaceTimes > 0 && in.variant != shape.surface)
        values[shape.surface] = shape.surfaceTimes * values[shape.face];

    int row = 0;
    for (int i = 0; i < count; ++i) {
        if (i != in.variant)
            result.rows[row++] = SolverRow { values[i] };
    }
    for (double angle : shape.angles)
        result.rows[row++] = SolverRow { angle, true };
    result.volume = values[shape.volume];
}
