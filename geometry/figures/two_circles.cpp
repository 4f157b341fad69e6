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

// The two circles' own names, apart from the other figures' in a merged compile.
namespace two_circles {

// The radii of the two circles (r the smaller, R the larger, or the outer
// and the inner arc of the crescent), the distance between their centres,
// the common chord and the width across both, the angles of the arcs over
// the chord, the length L, perimeter and area.
enum Quantity {
    SmallRadius,
    LargeRadius,
    Height,
    Distance,
    Chord,
    Thickness,
    AngleA,
    AngleB,
    Length,
    Perimeter,
    Area,
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Writes the smaller of the two radii into the input of r and the larger
// into that of R, and gives them back in that order.
std::pair<double, double> putSmallerRadiusFirst(Run& c)
{
    putInOrder(c, SmallRadius, LargeRadius, InputOrder::SmallerFirst);
    return { c.given(SmallRadius), c.given(LargeRadius) };
}

// The central angle of an arc of radius r over the chord: the smaller arc,
// or the larger one when the arc rises above its centre.
double arcAngle(Run& c, double chord, double r, bool larger)
{
    const double smaller = 2 * c.arcSin(c.quotient(chord / 2, r));
    return larger ? kFullTurn - smaller : smaller;
}

// The area of the triangle of two sides `side` and the base, by Heron's
// formula. A chord is never longer than a diameter; a product below 0 is
// rounding residue of a chord that is one.
double isoscelesArea(Run& c, double side, double base)
{
    const double s = (base + 2 * side) / 2;
    return c.root(std::max(0.0, s * (s - base) * squared(s - side)));
}

// Figure 14, two circles added: the overall height and the distance
// between the centres.
namespace added {

constexpr SketchLetter kLetters[] = { { u"h", 2167, 1132 }, { u"a", 1132, 1162 } };
constexpr unsigned kH = 1u << 0;
constexpr unsigned kA = 1u << 1;

// The rows of circles r and R whose centres stand a apart.
void showUnion(Run& c, double r, double R, double a)
{
    // The distances of the centres from the common chord; the small centre
    // lies beyond the chord (seen from the large one) when dr >= 0.
    const double dR = c.quotient(squared(R) + squared(a) - squared(r), 2 * a);
    const double dr = a - dR;
    const double x = 2 * c.root(squared(R) - squared(dR));
    const double angleR = arcAngle(c, x, R, true);
    const double angleSmall = arcAngle(c, x, r, dr >= 0);
    const double triangleR = isoscelesArea(c, R, x);
    const double triangleSmall = isoscelesArea(c, r, x);
    c.set(Perimeter, angleSmall * r + angleR * R);
    if (dr >= 0)
        c.set(Area, triangleR + triangleSmall + angleR * squared(R) / 2 + angleSmall * squared(r) / 2);
    else
        c.set(Area, (triangleR + angleR * squared(R) / 2) + (angleSmall * squared(r) / 2 - triangleSmall));
    c.set(Chord, x);
}

void fromHeight(Run& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    const double h = c.given(Height);
    if (h > 2 * r + 2 * R)
        return c.refuse(u"Размер ''h'' не должен превышать удвоенной суммы радиусов!"_s);
    if (h <= 2 * R)
        return c.refuse(u"Размер ''h'' должен быть более  двух радиусов ''R''!"_s);
    const double a = h - r - R;
    c.set(Distance, a);
    showUnion(c, r, R, a);
}

void fromDistance(Run& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    const double a = c.given(Distance);
    if (a > r + R)
        return c.refuse(u"Размер ''a'' не должен превышать суммы радиусов!"_s);
    if (a <= R - r)
        return c.refuse(u"Размер ''a'' должен быть более  разности радиусов!"_s);
    c.set(Height, r + a + R);
    showUnion(c, r, R, a);
}

constexpr FigureVariant kVariants[] = {
    { u"Высота ''h'' и радиусы",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Высота ''h'' = ", Height } },
        kA,
        { { u"Периметр = ", Perimeter }, { u"Площадь = ", Area }, { u"Общая хорда ''x'' = ", Chord },
            { u"Межцентровое  раст.= ", Distance } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromHeight> },
    { u"Межцентровое расстояние \"a\" и радиусы",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius },
            { u"Межцентровое  расст. ''a'' = ", Distance } },
        kH,
        { { u"Периметр = ", Perimeter }, { u"Площадь = ", Area }, { u"Общая хорда ''x'' = ", Chord },
            { u"Высота =", Height } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromDistance> },
};

} // namespace added

// Figure 34, two circles subtracted (the lens): both radii, the chord, the
// width.
namespace lens {

constexpr SketchLetter kLetters[] = {
    { u"r", 1882, 712 },
    { u"R", 1792, 1432 },
    { u"a", 712, 82 },
    { u"h", 187, 937 },
};
constexpr unsigned kChord = 1u << 2;
constexpr unsigned kH = 1u << 3;

// The rows of the lens of radii r and R over the chord, h wide.
void showLens(Run& c, double r, double R, double chord, double h)
{
    const double angleR = arcAngle(c, chord, R, false);
    const double angleSmall = arcAngle(c, chord, r, false);
    c.setAngle(AngleA, angleR);
    c.setAngle(AngleB, angleSmall);
    c.set(Length, c.root(squared(r) - squared(chord) / 4) + c.root(squared(R) - squared(chord) / 4));
    c.set(Perimeter, R * angleR + r * angleSmall);
    c.set(Area, angleSmall * squared(r) / 2 + angleR * squared(R) / 2 - chord / 2 * (r + R - h));
}

void fromChord(Run& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    const double chord = c.given(Chord);
    if (chord > 2 * r)
        return c.refuse(u"Хорда ''а'' должна быть менее 2 радиусов ''r''!"_s, Chord);
    const double h = r + R - c.root(squared(r) - squared(chord) / 4) - c.root(squared(R) - squared(chord) / 4);
    c.set(Height, h);
    showLens(c, r, R, chord, h);
}

void fromHeight(Run& c)
{
    const auto [r, R] = putSmallerRadiusFirst(c);
    const double h = c.given(Height);
    // The widest lens: its chord is the small circle's diameter.
    const double bound = (r + R) - c.root(squared(R) - squared(r));
    if (h > bound) {
        const QString shown = roundedLimitText(bound);
        return c.refuse(u"высота ''h'' при таких радиусах должна быть менее "_s + shown);
    }
    const double heightR = c.quotient(2 * r * h - squared(h), 2 * R + 2 * r - 2 * h);
    const double chord = 2 * c.root(squared(R) - squared(R - heightR));
    c.set(Chord, chord);
    showLens(c, r, R, chord, h);
}

constexpr FigureVariant kVariants[] = {
    { u"Радиуса и хорда ",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Хорда ''a'' = ", Chord } },
        kH,
        { { u"Высота ''h'' = ", Height }, { u"Угол А = ", AngleA }, { u"Угол В = ", AngleB },
            { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromChord> },
    { u"Радиуса и высота",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Высота ''h'' = ", Height } },
        kChord,
        { { u"Хорда ''a'' = ", Chord }, { u"Угол А = ", AngleA }, { u"Угол В = ", AngleB },
            { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromHeight> },
};

} // namespace lens

// Figure 24, the crescent: the radii of the outer (r) and the inner (R)
// arc, the chord, the height and the thickness.
namespace crescent {

constexpr SketchLetter kLetters[] = {
    { u"r", 1912, 382 },
    { u"R", 1582, 922 },
    { u"a", 652, 7 },
    { u"h", 97, 682 },
    { u"S", 1342, 502 },
};
constexpr unsigned kR = 1u << 0;
constexpr unsigned kInnerR = 1u << 1;
constexpr unsigned kChord = 1u << 2;
constexpr unsigned kH = 1u << 3;
constexpr unsigned kS = 1u << 4;

// The crescent of outer arc r and inner arc R over the chord, h high and
// `thickness` thick; the inner arc may span more than a half circle only
// where its height is given.
struct Crescent {
    double r = 0;
    double R = 0;
    double chord = 0;
    double h = 0;
    double thickness = 0;
};
void showCrescent(Run& c, const Crescent& k, bool innerMayBeLarger)
{
    // An arc higher than its radius spans more than a half circle.
    const double angleOuter = arcAngle(c, k.chord, k.r, k.h > k.r);
    const double angleInner = arcAngle(c, k.chord, k.R, innerMayBeLarger && k.h - k.thickness > k.R);
    c.setAngle(AngleA, angleOuter);
    c.setAngle(AngleB, angleInner);
    c.set(Length, k.R + k.thickness - k.r);
    c.set(Perimeter, k.R * angleInner + k.r * angleOuter);
    const auto segment = [chord = k.chord](double radius, double angle) {
        return squared(radius) * angle / 2 - chord * radius / 2 * std::cos(angle / 2);
    };
    c.set(Area, segment(k.r, angleOuter) - segment(k.R, angleInner));
}

// The thickness of the crescent whose chord and height are known.
double thicknessOf(Run& c, const Crescent& k)
{
    return k.h - (k.R - c.root(squared(k.R) - squared(k.chord) / 4));
}

void fromChord(Run& c)
{
    Crescent k;
    std::tie(k.r, k.R) = putSmallerRadiusFirst(c);
    k.chord = c.given(Chord);
    if (k.chord > 2 * k.r)
        return c.refuse(u"хорда ''a'' должна быть не более удвоенного радиуса ''r''!"_s, Chord);
    k.h = k.r - c.root(squared(k.r) - squared(k.chord) / 4);
    k.thickness = thicknessOf(c, k);
    c.set(Height, k.h);
    c.set(Thickness, k.thickness);
    showCrescent(c, k, false);
}

void fromHeight(Run& c)
{
    Crescent k;
    std::tie(k.r, k.R) = putSmallerRadiusFirst(c);
    k.h = c.given(Height);
    if (k.h >= 2 * k.r)
        return c.refuse(u"высота ''h'' должна быть менеее двух радиусов ''r''!"_s, Height);
    k.chord = 2 * c.root(squared(k.r) - squared(k.r - k.h));
    k.thickness = thicknessOf(c, k);
    c.set(Chord, k.chord);
    c.set(Thickness, k.thickness);
    showCrescent(c, k, false);
}

// The thickness given; S' is found again from the results.
void fromThickness(Run& c)
{
    Crescent k;
    std::tie(k.r, k.R) = putSmallerRadiusFirst(c);
    const double given = c.given(Thickness);
    if (given > 2 * k.r)
        return c.refuse(u"толщина ''S'' должна быть не более двух радиусов ''r''!"_s, Thickness);
    k.h = c.quotient(squared(given) + 2 * given * k.R, 2 * (given + k.R - k.r));
    k.chord = 2 * c.root(squared(k.r) - squared(k.r - k.h));
    k.thickness = thicknessOf(c, k);
    c.set(Chord, k.chord);
    c.set(Height, k.h);
    showCrescent(c, k, false);
}

void fromChordHeightAndThickness(Run& c)
{
    Crescent k;
    k.chord = c.given(Chord);
    k.h = c.given(Height);
    k.thickness = c.given(Thickness);
    if (k.thickness > k.h)
        return c.refuse(u"толщина ''s'' должна быть не более высоты ''h''!"_s, Height);
    k.r = c.quotient(squared(k.chord) / 4 + squared(k.h), 2 * k.h);
    k.R = c.quotient(squared(k.chord) / 4 + squared(k.h - k.thickness), 2 * (k.h - k.thickness));
    c.set(SmallRadius, k.r);
    c.set(LargeRadius, k.R);
    showCrescent(c, k, true);
}

constexpr FigureVariant kVariants[] = {
    { u"Радиуса и хорда",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Хорда ''a'' = ", Chord } },
        kH | kS,
        { { u"Высота ''h'' = ", Height }, { u"Толщина ''S'' = ", Thickness }, { u"Угол А = ", AngleA },
            { u"Угол В' = ", AngleB }, { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromChord> },
    { u"Радиуса и высота",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Высота ''h'' = ", Height } },
        kChord | kS,
        { { u"Хорда ''a'' = ", Chord }, { u"Толщина ''S'' = ", Thickness }, { u"Угол А = ", AngleA },
            { u"Угол В = ", AngleB }, { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromHeight> },
    { u"Радиуса и толщина",
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius },
            { u"Толщина ''S'' = ", Thickness } },
        kChord | kH,
        { { u"Хорда ''a'' = ", Chord }, { u"Высота ''h'' = ", Height }, { u"Угол А = ", AngleA },
            { u"Угол В = ", AngleB }, { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromThickness> },
    { u"Хорда, высота и толщина",
        { { u"Хорда ''a'' = ", Chord }, { u"Высота ''h'' = ", Height }, { u"Толщина ''S'' = ", Thickness } },
        kR | kInnerR,
        { { u"Радиус ''r'' = ", SmallRadius }, { u"Радиус ''R'' = ", LargeRadius }, { u"Угол А = ", AngleA },
            { u"Угол В = ", AngleB }, { u"Размер ''L'' = ", Length }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromChordHeightAndThickness> },
};

} // namespace crescent

} // namespace two_circles

} // namespace

void describeTwoCircles(FigureTable& f)
{
    f[Figure::TwoCirclesAdded].sketch = u":/geometry_figures/sketch_two_circles_added.svg";
    f[Figure::TwoCirclesAdded].letters = two_circles::added::kLetters;
    f[Figure::TwoCirclesAdded].variants = two_circles::added::kVariants;
    f[Figure::Crescent].sketch = u":/geometry_figures/sketch_crescent.svg";
    f[Figure::Crescent].letters = two_circles::crescent::kLetters;
    f[Figure::Crescent].variants = two_circles::crescent::kVariants;
    f[Figure::TwoCirclesSubtracted].sketch = u":/geometry_figures/sketch_two_circles_subtracted.svg";
    f[Figure::TwoCirclesSubtracted].letters = two_circles::lens::kLetters;
    f[Figure::TwoCirclesSubtracted].variants = two_circles::lens::kVariants;
}
