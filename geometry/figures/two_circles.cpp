// Two circles added and subtracted, and the crescent (figures 14, 34 and 24).
#include "common/geometry_helpers.h"
#include "common/result_text.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

using figure_math::squared;

namespace {

// Figure 14, two circles added: the overall height and the distance
// between the centres.
constexpr SketchLetter kUnionLetters[] = { { u"h", 2167, 1132 }, { u"a", 1132, 1162 } };
constexpr unsigned kUnionH = 1u << 0;
constexpr unsigned kUnionA = 1u << 1;

constexpr FigureVariant kUnionVariants[] = {
    { u"Высота ''h'' и радиусы", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Высота ''h'' = " }, kUnionA,
        { u"Периметр = ", u"Площадь = ", u"Общая хорда ''x'' = ", u"Межцентровое  раст.= " }, fromRow(0), fromRow(1) },
    { u"Межцентровое расстояние \"a\" и радиусы",
        { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Межцентровое  расст. ''a'' = " }, kUnionH,
        { u"Периметр = ", u"Площадь = ", u"Общая хорда ''x'' = ", u"Высота =" }, fromRow(0), fromRow(1) },
};

// Figure 34, two circles subtracted (the lens): both radii, the chord, the
// width.
constexpr SketchLetter kLensLetters[] = {
    { u"r", 1882, 712 },
    { u"R", 1792, 1432 },
    { u"a", 712, 82 },
    { u"h", 187, 937 },
};
constexpr unsigned kLensChord = 1u << 2;
constexpr unsigned kLensH = 1u << 3;

constexpr FigureVariant kLensVariants[] = {
    { u"Радиуса и хорда ", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Хорда ''a'' = " }, kLensH,
        { u"Высота ''h'' = ", u"Угол А = ", u"Угол В = ", u"Размер ''L'' = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Радиуса и высота", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Высота ''h'' = " }, kLensChord,
        { u"Хорда ''a'' = ", u"Угол А = ", u"Угол В = ", u"Размер ''L'' = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
};

// Figure 24, the crescent: the radii of the outer and the inner arc, the
// chord, the height and the thickness.
constexpr SketchLetter kCrescentLetters[] = {
    { u"r", 1912, 382 },
    { u"R", 1582, 922 },
    { u"a", 652, 7 },
    { u"h", 97, 682 },
    { u"S", 1342, 502 },
};
constexpr unsigned kCrescentR = 1u << 0;
constexpr unsigned kCrescentInnerR = 1u << 1;
constexpr unsigned kCrescentChord = 1u << 2;
constexpr unsigned kCrescentH = 1u << 3;
constexpr unsigned kCrescentS = 1u << 4;

constexpr FigureVariant kCrescentVariants[] = {
    { u"Радиуса и хорда", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Хорда ''a'' = " }, kCrescentH | kCrescentS,
        { u"Высота ''h'' = ", u"Толщина ''S'' = ", u"Угол А = ", u"Угол В' = ", u"Размер ''L'' = ", u"Периметр = ",
            u"Площадь = " },
        fromRow(5), fromRow(6) },
    { u"Радиуса и высота", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Высота ''h'' = " }, kCrescentChord | kCrescentS,
        { u"Хорда ''a'' = ", u"Толщина ''S'' = ", u"Угол А = ", u"Угол В = ", u"Размер ''L'' = ", u"Периметр = ",
            u"Площадь = " },
        fromRow(5), fromRow(6) },
    { u"Радиуса и толщина", { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Толщина ''S'' = " },
        kCrescentChord | kCrescentH,
        { u"Хорда ''a'' = ", u"Высота ''h'' = ", u"Угол А = ", u"Угол В = ", u"Размер ''L'' = ", u"Периметр = ",
            u"Площадь = " },
        fromRow(5), fromRow(6) },
    { u"Хорда, высота и толщина", { u"Хорда ''a'' = ", u"Высота ''h'' = ", u"Толщина ''S'' = " },
        kCrescentR | kCrescentInnerR,
        { u"Радиус ''r'' = ", u"Радиус ''R'' = ", u"Угол А = ", u"Угол В = ", u"Размер ''L'' = ", u"Периметр = ",
            u"Площадь = " },
        fromRow(5), fromRow(6) },
};

// Writes the smaller of input rows 0 and 1 (the two radii) into row 0 and
// the larger into row 1, and gives them back in that order.
std::pair<double, double> putSmallerRadiusFirst(FigureContext& c)
{
    const double first = c.input(0);
    const double second = c.input(1);
    c.writeInput(0, smallerOf(first, second));
    c.writeInput(1, largerOf(first, second));
    return { c.input(0), c.input(1) };
}

// The central angle of an arc of radius r over the chord: the smaller arc,
// or the larger one when the arc rises above its centre.
double arcAngle(FigureContext& c, double chord, double r, bool larger)
{
    const double smaller = 2 * c.arcSin(c.quotient(chord / 2, r));
    return larger ? kFullTurn - smaller : smaller;
}

// The area of the triangle of two sides `side` and the base, by Heron's
// formula. A chord is never longer than a diameter; a product below 0 is
// rounding residue of a chord that is one.
double isoscelesArea(FigureContext& c, double side, double base)
{
    const double s = (base + 2 * side) / 2;
    return c.root(std::max(0.0, s * (s - base) * squared(s - side)));
}

} // namespace

void solveTwoCirclesAdded(FigureContext& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    double a = 0; // between the centres
    if (c.variant() == 0) {
        const double h = c.input(2);
        if (h > 2 * r + 2 * R)
            return c.refuse(u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_s);
        if (h <= 2 * R)
            return c.refuse(u"Размер ''h'' должен быть более  двух радиусов ''R''!"_s);
        a = h - r - R;
        c.setRow(3, a);
    } else {
        a = c.input(2);
        if (a > r + R)
            return c.refuse(u"Размер ''a'' не должен превышать суммы радиусов!"_s);
        if (a <= R - r)
            return c.refuse(u"Размер ''a'' должен быть более  разности радиусов!"_s);
        c.setRow(3, r + a + R);
    }
    // The distances of the centres from the common chord; the small centre
    // lies beyond the chord (seen from the large one) when dr >= 0.
    const double dR = c.quotient(squared(R) + squared(a) - squared(r), 2 * a);
    const double dr = a - dR;
    const double x = 2 * c.root(squared(R) - squared(dR));
    const double angleR = arcAngle(c, x, R, true);
    const double angleSmall = arcAngle(c, x, r, dr >= 0);
    const double triangleR = isoscelesArea(c, R, x);
    const double triangleSmall = isoscelesArea(c, r, x);
    c.setRow(0, angleSmall * r + angleR * R);
    if (dr >= 0)
        c.setRow(1, triangleR + triangleSmall + angleR * squared(R) / 2 + angleSmall * squared(r) / 2);
    else
        c.setRow(1, (triangleR + angleR * squared(R) / 2) + (angleSmall * squared(r) / 2 - triangleSmall));
    c.setRow(2, x);
}

void solveTwoCirclesSubtracted(FigureContext& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    double chord = 0;
    double h = 0; // the width of the lens
    if (c.variant() == 0) {
        chord = c.input(2);
        if (chord > 2 * r)
            return c.refuse(u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_s, 2);
        h = r + R - c.root(squared(r) - squared(chord) / 4) - c.root(squared(R) - squared(chord) / 4);
        c.setRow(0, h);
    } else {
        h = c.input(2);
        // The widest lens: its chord is the small circle's diameter.
        const double bound = (r + R) - c.root(squared(R) - squared(r));
        if (h > bound) {
            const QString shown = roundedLimitText(bound);
            return c.refuse(u"высота ''h'' при таких радиусах должна быть менее "_s + shown);
        }
        const double heightR = c.quotient(2 * r * h - squared(h), 2 * R + 2 * r - 2 * h);
        chord = 2 * c.root(squared(R) - squared(R - heightR));
        c.setRow(0, chord);
    }
    const double angleR = arcAngle(c, chord, R, false);
    const double angleSmall = arcAngle(c, chord, r, false);
    c.setAngleRow(1, angleR);
    c.setAngleRow(2, angleSmall);
    c.setRow(3, c.root(squared(r) - squared(chord) / 4) + c.root(squared(R) - squared(chord) / 4));
    c.setRow(4, R * angleR + r * angleSmall);
    c.setRow(5, angleSmall * squared(r) / 2 + angleR * squared(R) / 2 - chord / 2 * (r + R - h));
}

void solveCrescent(FigureContext& c)
{
    const int variant = c.variant();
    double r = 0; // the outer arc
    double R = 0; // the inner arc
    if (variant <= 2)
        std::tie(r, R) = putSmallerRadiusFirst(c);
    double chord = 0;
    double h = 0;
    double thickness = 0; // S, or in variant 2 S' found again from the results
    const auto innerDistance = [&] { return c.root(squared(R) - squared(chord) / 4); };
    switch (variant) {
    case 0:
        chord = c.input(2);
        if (chord > 2 * r)
            return c.refuse(u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_s, 2);
        h = r - c.root(squared(r) - squared(chord) / 4);
        thickness = h - (R - innerDistance());
        c.setRow(0, h);
        c.setRow(1, thickness);
        break;
    case 1:
        h = c.input(2);
        if (h >= 2 * r)
            return c.refuse(u"высота ''h'' должна быть менеее двух радиусов ''r''!"_s, 2);
        chord = 2 * c.root(squared(r) - squared(r - h));
        thickness = h - (R - innerDistance());
        c.setRow(0, chord);
        c.setRow(1, thickness);
        break;
    case 2: {
        const double given = c.input(2);
        if (given > 2 * r)
            return c.refuse(u"толщина ''S'' должна быть не более двух радиусов ''r''!"_s, 2);
        h = c.quotient(squared(given) + 2 * given * R, 2 * (given + R - r));
        chord = 2 * c.root(squared(r) - squared(r - h));
        thickness = h - (R - innerDistance());
        c.setRow(0, chord);
        c.setRow(1, h);
        break;
    }
    case 3:
        chord = c.input(0);
        h = c.input(1);
        thickness = c.input(2);
        if (thickness > h)
            return c.refuse(u"толщина ''s'' должна быть не более высоты ''h''!"_s, 1);
        r = c.quotient(squared(chord) / 4 + squared(h), 2 * h);
        R = c.quotient(squared(chord) / 4 + squared(h - thickness), 2 * (h - thickness));
        c.setRow(0, r);
        c.setRow(1, R);
        break;
    default:
        return c.fail();
    }
    // An arc higher than its radius spans more than a half circle; the inner
    // arc can only be so when its height is given (variant 3).
    const double angleOuter = arcAngle(c, chord, r, h > r);
    const double angleInner = arcAngle(c, chord, R, variant == 3 && h - thickness > R);
    c.setAngleRow(2, angleOuter);
    c.setAngleRow(3, angleInner);
    c.setRow(4, R + thickness - r);
    c.setRow(5, R * angleInner + r * angleOuter);
    const auto segment = [chord](double radius, double angle) {
        return squared(radius) * angle / 2 - chord * radius / 2 * std::cos(angle / 2);
    };
    c.setRow(6, segment(r, angleOuter) - segment(R, angleInner));
}

void describeTwoCircles(FigureTable& f)
{
    f[Figure::TwoCirclesAdded].sketch = u":/geometry_figures/sketch_two_circles_added.svg";
    f[Figure::TwoCirclesAdded].letters = kUnionLetters;
    f[Figure::TwoCirclesAdded].variants = kUnionVariants;
    f[Figure::Crescent].sketch = u":/geometry_figures/sketch_crescent.svg";
    f[Figure::Crescent].letters = kCrescentLetters;
    f[Figure::Crescent].variants = kCrescentVariants;
    f[Figure::TwoCirclesSubtracted].sketch = u":/geometry_figures/sketch_two_circles_subtracted.svg";
    f[Figure::TwoCirclesSubtracted].letters = kLensLetters;
    f[Figure::TwoCirclesSubtracted].variants = kLensVariants;
}
