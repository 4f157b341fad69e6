#include "geometry/solids/ball.h"

#include "common/geometry_helpers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The ball's own names, apart from the other solids' in a merged compile.
namespace ball {

constexpr double kFourPi = 12.56637061435916;

const QString kRadius = u"Радиус шара"_s;
const QString kSurface = u"Площадь поверхности"_s;
const QString kVolume = u"Объем шара"_s;

} // namespace ball

} // namespace

SolidCaptions ballCaptions(int variant, int /*choice*/)
{
    using namespace ball;
    SolidCaptions captions;
    switch (variant) {
    case 1:
        captions.inputs[0] = kSurface;
        captions.rows[0] = kRadius;
        captions.rows[1] = kVolume;
        break;
    case 2:
        captions.inputs[0] = kVolume;
        captions.rows[0] = kRadius;
        captions.rows[1] = kSurface;
        break;
    default:
        captions.inputs[0] = kRadius;
        captions.rows[0] = kSurface;
        captions.rows[1] = kVolume;
        break;
    }
    return captions;
}

void solveBall(SolidContext& c)
{
    using namespace ball;
    const SolverInput& in = c.in();
    const double given = in.given[0];
    double radius = 0;
    double surface = 0;
    double volume = 0;
    switch (in.variant) {
    case 1:
        surface = given;
        radius = c.root(surface / 4 / kPi);
        volume = kFourPi * std::pow(radius, 3) / 3;
        break;
    case 2:
        volume = given;
        radius = std::pow(3 * volume / 4 / kPi, 1.0 / 3);
        surface = kFourPi * radius * radius;
        break;
    default:
        radius = given;
        surface = kFourPi * radius * radius;
        volume = kFourPi * std::pow(radius, 3) / 3;
        break;
    }
    SolverResult& result = c.out();
    result.volume = volume;
    const double first = in.variant == 0 ? surface : radius;
    const double second = in.variant == 2 ? surface : volume;
    result.rows[0] = SolverRow { first };
    result.rows[1] = SolverRow { second };
}
