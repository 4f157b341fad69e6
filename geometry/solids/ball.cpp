/*
 * Solves the ball from any one of radius, surface area and volume. Each kVariants entry pairs the
 * given quantity with the two it derives and a lambda that fills them into the shared Values
 * array. ballCaptions reads the chosen variant's layout for the row captions. solveBall runs that
 * variant, sets the context's volume and shows every row; it stops early when nothing was derived.
 */
#include "geometry/solids/ball.h"

#include "common/geometry_helpers.h"
#include "geometry/solids/solid_layout.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The ball's own names, apart from the other solids' in a merged compile.
namespace ball {

constexpr double kFourPi = 12.56637061435916;

enum Quantity { Radius, Surface, Volume, kQuantities };
constexpr bool isSolverQuantity(Quantity) { return true; }

QString caption(Quantity quantity)
{
    switch (quantity) {
    case Radius:
        return u"Радиус шара"_s;
    case Surface:
        return u"Площадь поверхности"_s;
    case Volume:
        return u"Объем шара"_s;
    case kQuantities: // counts the quantities
        break;
    }
    return QString();
}

using Values = std::array<double, kQuantities>;

using Variant = DerivedVariant<Quantity, Values>;

// clang-format off
const Variant kVariants[] = {
    {{{Radius}, {Surface, Volume}}, [](NamedSolidRun<Quantity>&, Values& q) {
        // Radius 1 gives surface area about 12.566 and volume about 4.189, and the other two
        // variants turn either of these back into radius 1.
        q[Surface] = kFourPi * q[Radius] * q[Radius];
        q[Volume] = kFourPi * std::pow(q[Radius], 3) / 3;
    }},
    {{{Surface}, {Radius, Volume}}, [](NamedSolidRun<Quantity>& run, Values& q) {
        q[Radius] = run.root(q[Surface] / 4 / kPi);
        q[Volume] = kFourPi * std::pow(q[Radius], 3) / 3;
    }},
    {{{Volume}, {Radius, Surface}}, [](NamedSolidRun<Quantity>&, Values& q) {
        // This is the cube root of 3V/(4π): a volume of 4.18879 gives radius 1, and the surface
        // area is then taken from that radius.
        q[Radius] = std::pow(3 * q[Volume] / 4 / kPi, 1.0 / 3);
        q[Surface] = kFourPi * q[Radius] * q[Radius];
    }},
};
// clang-format on

const Variant& variantOf(int variant) { return variantOrFirst<Variant>(kVariants, variant); }

} // namespace ball

} // namespace

SolidCaptions ballCaptions(int variant, int /*choice*/)
{
    using namespace ball;
    return layoutCaptions(variantOf(variant).layout, caption);
}

void solveBall(SolidContext& c)
{
    using namespace ball;
    DerivedRun<Quantity, Values> run(c, kVariants);
    if (!run.derived())
        return;
    Values& q = run.values();
    c.setVolume(q[Volume]);
    run.showAll(q);
}
