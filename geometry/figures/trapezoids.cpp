// The trapezoids: isosceles (figure 8), general (figure 9) and right
// (figure 33).
#include "common/result_text.h"
#include "common/angle_text.h"
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

using figure_math::letter;
using figure_math::radians;
using figure_math::squared;

namespace {

// The trapezoids' own names, apart from the other figures' in a merged compile.
namespace trapezoid {

// Figure 8, the isosceles trapezoid: lower base a, upper base b, lateral
// side c, height h, diagonal d, angles A (at a) and C (at b), the angle D
// between the diagonals, the radius of the circumscribed circle.
namespace isosceles {

enum Quantity { BaseA, BaseB, Side, Height, Diagonal, AngleA, AngleC, AngleD, Radius, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// The variants' masks address these entries by index through letter(n): the first variant pairs
// its inputs BaseA, Side and AngleA with letter(0), letter(2) and letter(5), that is a, c and A.
constexpr SketchLetter kLetters[] = {
    { u"a", 1073, 1883 }, { u"b", 1073, 518 }, { u"c", 203, 1133 }, { u"h", 2273, 1193 },
    { u"d", 773, 1373 },  { u"A", 503, 1553 }, { u"C", 1373, 953 },
};
// 0x7f sets the seven low bits, as many as kLetters has entries; isoscelesVariant clears each
// variant's input letters from it.
constexpr unsigned kAll = 0x7f;

// The trapezoid as its variant finds it.
struct Shape {
    double a = 0;
    double b = 0;
    double side = 0;
    double h = 0;
    double d = 0;
    // Held in radians, the unit the std:: trigonometric calls below take, and handed to setAngle
    // rather than set.
    double angleA = 0;
};

// Every row of the shape, unless the derivation stopped the run.
void show(Run& c, const Shape& t)
{
    // Once the run has been stopped no row is written, so each derivation can end with show
    // whatever happened in its own checked steps.
    if (c.stopped())
        return;
    const double angleC = kPi - t.angleA;
    // side·sin A is the height, so the arcsine is the angle each diagonal makes with base a; by
    // symmetry the two diagonals meet at π minus twice it. With a = 10, c = 5, A = 60°: h ≈ 4.330,
    // d ≈ 8.660, the arcsine is 30° and angle D is 120°.
    const double between = kPi - 2 * c.arcSin(c.quotient(t.side * std::sin(t.angleA), t.d));
    // The circumcentre's distance from base a.
    const double offset = c.quotient((squared(t.b) / 4 + squared(t.h) - squared(t.a) / 4) / 2, t.h);
    // Equal distances to the ends of both bases give (a/2)² + y² = (b/2)² + (h − y)², solved above
    // for y. With a = 4, b = 2, h = 3: y = (1 + 9 − 4) / 6 = 1 and the radius is √(1 + 4) ≈ 2.236;
    // a negative y puts the centre below base a.
    const double radius = c.root(squared(offset) + squared(t.a) / 4);
    c.set(BaseA, t.a);
    c.set(BaseB, t.b);
    c.set(Side, t.side);
    c.set(Height, t.h);
    c.set(Diagonal, t.d);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleC, angleC);
    c.setAngle(AngleD, between);
    c.set(Radius, radius);
    c.set(Perimeter, t.a + t.b + 2 * t.side);
    c.set(Area, (t.a + t.b) / 2 * t.h);
}

// Base a, the side and angle A at it.
void fromBaseSideAndAngle(Run& c, double angleA)
{
    Shape t;
    t.a = c.given(BaseA);
    t.side = c.given(Side);
    t.angleA = angleA;
    // Law of cosines in the triangle of base a, side c and the diagonal, with A between a and c.
    // With a = 10, c = 5, A = 60°: d = √(100 + 25 − 50) ≈ 8.660, h ≈ 4.330 and b = 10 − 5 = 5.
    t.d = c.root(squared(t.a) + squared(t.side) - 2 * t.a * t.side * std::cos(t.angleA));
    t.h = t.side * std::sin(t.angleA);
    // Each lateral side projects c·cos A onto base a, one at either end, so b is a less both
    // projections; an obtuse A makes the cosine negative and b longer than a.
    t.b = t.a - 2 * t.side * std::cos(t.angleA);
    show(c, t);
}

// The height, angle A and one base.
Shape fromHeightAndAngle(Run& c)
{
    // Returns a shape with only h, angleA and side filled; the caller sets both bases and then
    // calls withDiagonal, which reads t.a.
    Shape t;
    t.h = c.given(Height);
    t.angleA = radians(c.given(AngleA));
    t.side = c.quotient(t.h, std::sin(t.angleA));
    return t;
}

// Needs t.a, t.side and t.angleA already set; fills the diagonal by the law of cosines and hands
// the whole shape to show.
void withDiagonal(Run& c, Shape& t)
{
    t.d = c.root(squared(t.a) + squared(t.side) - 2 * t.a * t.side * std::cos(t.angleA));
    show(c, t);
}

// Builds one isosceles variant: three input rows, the four variant-specific result rows r0 to r3
// followed by the four rows every variant shows, and the derivation.
constexpr FigureVariant isoscelesVariant(const char16_t* caption, NamedCaptions<kInputRows> inputs, unsigned red,
    NamedCaption r0, NamedCaption r1, NamedCaption r2, NamedCaption r3, FigureSolver derive)
{
    // red is filled by each kVariants entry with its own input letters, so the stored mask marks
    // the letters the variant derives.
    return FigureVariant { caption, inputs, kAll & ~red,
        { r0, r1, r2, r3, { u"Угол D = ", AngleD }, { u"Радиус опис. окр.= ", Radius }, { u"Периметр = ", Perimeter },
            { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), derive };
}

constexpr FigureVariant kVariants[] = {
    isoscelesVariant(u"Основание ''a'' , боковая сторона ''c'' и угол A",
        { { u"Основание ''a'' = ", BaseA }, { u"Сторона ''c'' = ", Side }, { u"Угол A = ", AngleA } },
        letter(0) | letter(2) | letter(5), { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height },
        { u"Диагональ ''d'' = ", Diagonal }, { u"Угол C = ", AngleC },
        named<+[](Run& c) { fromBaseSideAndAngle(c, radians(c.given(AngleA))); }>),
    isoscelesVariant(u"Основание ''a'' , боковая сторона ''c'' и угол C",
        { { u"Основание ''a'' = ", BaseA }, { u"Сторона ''c'' = ", Side }, { u"Угол C = ", AngleC } },
        letter(0) | letter(2) | letter(6), { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height },
        { u"Диагональ ''d'' = ", Diagonal }, { u"Угол A = ", AngleA },
        named<+[](Run& c) { fromBaseSideAndAngle(c, kPi - radians(c.given(AngleC))); }>),
    isoscelesVariant(u"Основание ''a'' , высота и угол A",
        { { u"Основание ''a'' = ", BaseA }, { u"Высота ''h'' = ", Height }, { u"Угол A = ", AngleA } },
        letter(0) | letter(3) | letter(5), { u"Основание ''b'' = ", BaseB }, { u"Сторона ''с'' = ", Side },
        { u"Диагональ ''d'' = ", Diagonal }, { u"Угол C = ", AngleC },
        named<+[](Run& c) {
            // The order matters: fromHeightAndAngle supplies side and angleA, b needs both, and
            // withDiagonal then reads a.
            Shape t = fromHeightAndAngle(c);
            t.a = c.given(BaseA);
            t.b = t.a - 2 * t.side * std::cos(t.angleA);
            withDiagonal(c, t);
        }>),
    isoscelesVariant(u"Основание ''b'' , высота и угол A",
        { { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height }, { u"Угол A = ", AngleA } },
        letter(1) | letter(3) | letter(5), { u"Основание ''a'' = ", BaseA }, { u"Сторона ''с'' = ", Side },
        { u"Диагональ ''d'' = ", Diagonal }, { u"Угол C = ", AngleC },
        named<+[](Run& c) {
            Shape t = fromHeightAndAngle(c);
            t.b = c.given(BaseB);
            // With b given the projections are added back: h = 3, A = 45° gives side ≈ 4.243 and,
            // for b = 4, a = 4 + 6 = 10.
            t.a = t.b + 2 * t.side * std::cos(t.angleA);
            withDiagonal(c, t);
        }>),
    isoscelesVariant(u"Основание ''a'' , боковая сторона ''c'' и диагональ",
        { { u"Основание ''а'' = ", BaseA }, { u"Сторона ''с'' = ", Side }, { u"Диагональ ''d'' = ", Diagonal } },
        letter(0) | letter(2) | letter(4), { u"Основание ''b'' = ", BaseB }, { u"высота ''h'' = ", Height },
        { u"Угол A = ", AngleA }, { u"Угол C = ", AngleC },
        named<+[](Run& c) {
            Shape t;
            t.a = c.given(BaseA);
            t.side = c.given(Side);
            t.d = c.given(Diagonal);
            // Angle A from the law of cosines in the triangle a, c, d. For a = 10, c = 5, d ≈
            // 8.660 the ratio is (100 + 25 − 75) / 100 = 0.5, so A = 60°.
            t.angleA = c.arcCos(c.quotient(squared(t.a) + squared(t.side) - squared(t.d), 2 * t.a * t.side));
            t.b = t.a - 2 * t.side * std::cos(t.angleA);
            t.h = t.side * std::sin(t.angleA);
            show(c, t);
        }>),
    // Both bases, the larger written first, and the side.
    isoscelesVariant(u"Основание ''a'' , основание ''b''  и боковая сторона ''c''",
        { { u"Основание ''а'' = ", BaseA }, { u"Основание ''b'' = ", BaseB }, { u"Сторона ''с'' = ", Side } },
        letter(0) | letter(1) | letter(2), { u"высота ''h'' = ", Height }, { u"Диагональ ''d'' = ", Diagonal },
        { u"Угол A = ", AngleA }, { u"Угол C = ", AngleC },
        named<+[](Run& c) {
            Shape t;
            // putInOrder hands back the bases with the larger first, so a is the longer, lower
            // base whichever order they were typed in.
            std::tie(t.a, t.b) = putInOrder(c, BaseA, BaseB, InputOrder::LargerFirst);
            t.side = c.given(Side);
            // Each side's projection on base a is half the difference of the bases. With a = 10, b
            // = 4, c = 5: the projection is 3, h = 4, A = arcsin 0.8 ≈ 53.13° and d = √(100 + 25 −
            // 60) ≈ 8.062.
            t.h = c.root(squared(t.side) - squared(t.a / 2 - t.b / 2));
            t.angleA = c.arcSin(c.quotient(t.h, t.side));
            t.d = c.root(squared(t.a) + squared(t.side) - 2 * t.a * t.side * std::cos(t.angleA));
            show(c, t);
        }>),
};

} // namespace isosceles

// Figure 9, the general trapezoid: shift m, upper base a, right side b,
// lower base c, left side d, height h; the diagonals d1 and d2, the angle D
// between them and the angles 1 to 4 from the lower left corner round.
namespace general {

enum Quantity {
    Shift,
    BaseA,
    SideB,
    BaseC,
    SideD,
    Height,
    Diagonal1,
    Diagonal2,
    Perimeter,
    Area,
    AngleD,
    Angle1,
    Angle2,
    Angle3,
    Angle4,
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// letter(n) indexes these: the first variant marks letter(2) and letter(4), b and d, the sides it
// derives.
constexpr SketchLetter kLetters[] = {
    { u"m", 323, 2033 }, { u"a", 1028, 518 }, { u"b", 1913, 1073 },
    { u"c", 1358, 1868 }, { u"d", 143, 1073 }, { u"h", 2273, 1193 },
};

// Lengths follow the figure's letters except base, which holds the lower base c; angle1 is the
// corner at the lower left and angle4 the one at the lower right, both in radians.
struct Shape {
    double m = 0;
    double a = 0;
    double b = 0;
    double base = 0;
    double d = 0;
    double h = 0;
    double angle1 = 0;
    double angle4 = 0;
};

void show(Run& c, const Shape& t)
{
    if (c.stopped())
        return;
    // Law of cosines: d1 closes the triangle of side b and base c, which meet at angle 4; d2
    // likewise from side d and base c at angle 1.
    const double d1 = c.root(squared(t.b) + squared(t.base) - 2 * t.b * t.base * std::cos(t.angle4));
    const double d2 = c.root(squared(t.d) + squared(t.base) - 2 * t.d * t.base * std::cos(t.angle1));
    // Law of sines in the same triangles gives the angle each diagonal makes with base c at its
    // far end, theta1 at the lower left and theta2 at the lower right.
    const double theta1 = c.arcSin(c.quotient(std::sin(t.angle4) * t.b, d1));
    const double theta2 = c.arcSin(c.quotient(std::sin(t.angle1) * t.d, d2));
    c.set(SideB, t.b);
    c.set(SideD, t.d);
    c.set(Shift, t.m);
    c.set(Height, t.h);
    c.set(Diagonal1, d1);
    c.set(Diagonal2, d2);
    c.set(Perimeter, t.a + t.b + t.base + t.d);
    c.set(Area, t.h * (t.a + t.base) / 2);
    // The diagonals and base c form a triangle with angles theta1 and theta2 at the base, so the
    // angle facing c where they cross is π minus both.
    c.setAngle(AngleD, kPi - theta1 - theta2);
    c.setAngle(Angle1, t.angle1);
    // Angles 2 and 3 lie on the same sides as 1 and 4 between the parallel bases, so each is π
    // minus its neighbour.
    c.setAngle(Angle2, kPi - t.angle1);
    c.setAngle(Angle3, kPi - t.angle4);
    c.setAngle(Angle4, t.angle4);
}

// m is the offset along c from the lower left corner to below the upper left one, as angle 1 =
// atan(h/m) and the projection of b below both show.
void fromShiftBasesAndHeight(Run& c)
{
    Shape t;
    t.m = c.given(Shift);
    // If reading m has already stopped the run, returning here keeps the check below from refusing
    // a second time.
    if (c.stopped())
        return;
    // The negated comparison also refuses a NaN m; a positive m makes angle 1 acute and d = m /
    // cos(angle 1) equal to √(m² + h²).
    if (!(t.m > 0))
        return c.refuse(u"Размер ''m'' должно быть больше нуля!"_s);
    t.a = c.given(BaseA);
    t.base = c.given(BaseC);
    t.h = c.given(Height);
    t.angle1 = std::atan(t.h / t.m);
    t.d = c.quotient(t.m, std::cos(t.angle1));
    // The projection of side b on the lower base.
    const double x = (t.base - t.a) - t.m;
    // The sign of x chooses the quadrant of angle 4: zero is a vertical side, negative an inward
    // lean where atan's negative result plus π is obtuse. With m = 2, a = 4, h = 3, c = 10: x = 4
    // and angle 4 ≈ 36.87°; with c = 5: x = −1 and angle 4 ≈ −71.57° + 180° = 108.43°.
    if (x == 0)
        t.angle4 = kQuarterTurn;
    else if (x < 0)
        t.angle4 = std::atan(t.h / x) + kPi;
    else
        t.angle4 = std::atan(t.h / x);
    // In the examples above b = 3 / 0.6 = 5 for c = 10 and 3 / 0.9487 ≈ 3.162 for c = 5.
    t.b = c.quotient(t.h, std::sin(t.angle4));
    show(c, t);
}

// The four sides, the smaller base written first.
void fromSides(Run& c)
{
    Shape t;
    // a is the smaller, upper base and base the larger, lower one.
    std::tie(t.a, t.base) = putInOrder(c, BaseA, BaseC, InputOrder::SmallerFirst);
    t.b = c.given(SideB);
    t.d = c.given(SideD);
    if (c.stopped())
        return;
    // Equal bases make no trapezoid: the refusal names the case of four equal sides, that of equal
    // lateral sides, or neither; the division below by 2c − 2a also needs them unequal.
    if (t.a == t.base) {
        if (t.b == t.d && t.d == t.a)
            return c.refuse(u"По исходным данным получается квадрат. \nВыберите его для рассмотрения!"_s);
        if (t.b == t.d)
            return c.refuse(u"По исходным данным получается параллелограм, но данных\nдля определения остальных параметров не достаточно"_s);
        return c.refuse(u"В трапеции основания ''а'' и ''с '' не могут быть равными!"_s);
    }
    // With x the projection of b and m that of d, m + x = c − a and d² − b² = m² − x², solved as x
    // = ((c − a)² + b² − d²) / (2(c − a)). For a = 4, c = 10, b = 5, d = √13 the numerator is 16 +
    // 25 + 100 − 13 − 80 = 48, so x = 4.
    const double numerator = (squared(t.a) + squared(t.b) + squared(t.base) - squared(t.d)) - 2 * t.a * t.base;
    const double x = numerator / (2 * t.base - 2 * t.a);
    // x is the projection of side b on base c: below zero the side leans
    // inwards and angle 4 is obtuse.
    const double inwards = numerator / (2 * t.a - 2 * t.base);
    // Both branches give c − x − a, since inwards is −x; in the example m = 10 − 4 − 4 = 2 and h
    // below is √(13 − 4) = 3.
    t.m = x >= 0 ? (t.base - x) - t.a : (t.base + inwards) - t.a;
    t.h = c.root(squared(t.d) - squared(t.m));
    t.angle1 = c.arcSin(c.quotient(t.h, t.d));
    // For x ≥ 0 angle 4 is acute and the arcsine of h/b finds it; otherwise inwards is positive
    // and π minus atan(h/inwards) gives the obtuse angle.
    t.angle4 = x >= 0 ? c.arcSin(c.quotient(t.h, t.b)) : kPi - std::atan(c.quotient(t.h, inwards));
    show(c, t);
}

// black is stored as passed: each entry below names its derived letters directly. The result rows
// are the two variant ones followed by nine fixed ones.
constexpr FigureVariant generalVariant(const char16_t* caption, NamedCaptions<kInputRows> inputs, unsigned black,
    NamedCaption r0, NamedCaption r1, FigureSolver derive)
{
    return FigureVariant { caption, inputs, black,
        { r0, r1, { u"Диагональ ''d1'' = ", Diagonal1 }, { u"Диагональ ''d2'' = ", Diagonal2 },
            { u"Периметр = ", Perimeter }, { u"Площадь = ", Area }, { u"Угол D = ", AngleD },
            { u"Угол ''1'' = ", Angle1 }, { u"Угол ''2'' = ", Angle2 }, { u"Угол ''3'' = ", Angle3 },
            { u"Угол ''4'' = ", Angle4 } },
        fromQuantity(Perimeter), fromQuantity(Area), derive };
}

constexpr FigureVariant kVariants[] = {
    generalVariant(u"Размер ''m'', основания и высота",
        { { u"Размер ''m'' = ", Shift }, { u"Основание ''a'' = ", BaseA }, { u"Основание ''с'' = ", BaseC },
            { u"Высота ''h'' = ", Height } },
        letter(2) | letter(4), { u"Сторона ''b'' = ", SideB }, { u"Сторона ''d'' = ", SideD },
        named<fromShiftBasesAndHeight>),
    generalVariant(u"Стороны",
        { { u"Основание ''a'' = ", BaseA }, { u"Основание ''с'' = ", BaseC }, { u"Сторона ''b'' =", SideB },
            { u"Сторона ''d'' =", SideD } },
        letter(0) | letter(5), { u"Размер ''m'' = ", Shift }, { u"Высота ''h'' = ", Height }, named<fromSides>),
};

} // namespace general

// Figure 33, the right trapezoid: lower base a, upper base b, oblique side
// c, height h, angles A (at a) and C (at b), the angle D between the
// diagonals d1 and d2.
namespace right {

enum Quantity { BaseA, BaseB, Side, Height, AngleA, AngleC, AngleD, Diagonal1, Diagonal2, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// letter(4) is A and letter(5) is C, as the variants' masks pair them with AngleA and AngleC.
constexpr SketchLetter kLetters[] = {
    { u"a", 1118, 1883 }, { u"b", 713, 518 }, { u"c", 1913, 1073 },
    { u"h", 2273, 1193 }, { u"A", 1778, 1418 }, { u"C", 1237, 953 },
};
// Six low bits, as many as kLetters has entries; rightVariant clears each variant's input letters
// from it.
constexpr unsigned kAll = 0x3f;

// angleA is in radians; d1 stays zero until showWithDiagonal or fromHeightAndAngle sets it.
struct Shape {
    double a = 0;
    double b = 0;
    double side = 0;
    double h = 0;
    double angleA = 0;
    double d1 = 0;
};

void show(Run& c, const Shape& t)
{
    if (c.stopped())
        return;
    // The perpendicular side has length h, so the diagonal from the far end of base a to its top
    // is √(a² + h²).
    const double d2 = c.root(squared(t.a) + squared(t.h));
    // Each arcsine is the angle a diagonal makes with the bases, h over its length; where the
    // diagonals cross, the angle facing a base is π minus both.
    const double between = kPi - c.arcSin(c.quotient(t.h, t.d1)) - c.arcSin(c.quotient(t.h, d2));
    c.set(BaseA, t.a);
    c.set(BaseB, t.b);
    c.set(Side, t.side);
    c.set(Height, t.h);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleC, kPi - t.angleA);
    c.setAngle(AngleD, between);
    c.set(Diagonal1, t.d1);
    c.set(Diagonal2, d2);
    // The fourth side is the perpendicular one, so the height enters the perimeter.
    c.set(Perimeter, t.a + t.b + t.side + t.h);
    c.set(Area, t.h * (t.b / 2 + t.a / 2));
}

// The long diagonal of a trapezoid found from base a, the side and angle A.
void showWithDiagonal(Run& c, Shape& t)
{
    if (c.stopped())
        return;
    // With a = 10, c = 5, A = 60°: d1 = √(100 + 25 − 50) ≈ 8.660, the same as √(b² + h²) with b =
    // 7.5 and h ≈ 4.330.
    t.d1 = c.root(squared(t.a) + squared(t.side) - 2 * t.a * t.side * std::cos(t.angleA));
    show(c, t);
}

// The three inputs of every variant, read before any check.
bool givenRead(Run& c, std::initializer_list<Quantity> quantities)
{
    // The values read are discarded; only whether the run survived all the reads is returned, and
    // callers return at once on false.
    for (const Quantity quantity : quantities)
        c.given(quantity);
    return !c.stopped();
}

void fromBaseSideAndAngleA(Run& c)
{
    if (!givenRead(c, { BaseA, Side, AngleA }))
        return;
    Shape t;
    t.a = c.given(BaseA);
    t.side = c.given(Side);
    const double angle = c.given(AngleA);
    // 90° itself passes: the side is then perpendicular, the projection zero and b equals a.
    if (angle > 90)
        return c.refuse(u"Угол ''А'' не должен превышать 90!"_s);
    const double projection = t.side * std::cos(radians(angle));
    // b = a − c·cos A must stay positive. With a = 10, c = 5, A = 60° the projection is 2.5, so b
    // = 7.5; an a of 2.5 or less is refused, the limit shown in the message and BaseA given with
    // it.
    if (t.a <= projection) {
        const QString value = roundedLimitText(projection);
        return c.refuse(u"Основание ''а'' должно быть более  произведения: ''c* cos(A)'' ("_s + value + u')',
            BaseA);
    }
    t.angleA = radians(angle);
    t.b = t.a - projection;
    t.h = t.side * std::sin(t.angleA);
    showWithDiagonal(c, t);
}

void fromBaseSideAndAngleC(Run& c)
{
    if (!givenRead(c, { BaseA, Side, AngleC }))
        return;
    Shape t;
    t.a = c.given(BaseA);
    t.side = c.given(Side);
    const double angle = c.given(AngleC);
    // C is the angle at base b, accepted in [90°, 180°), so angle A = π − C lies in (0°, 90°].
    if (angle >= 180)
        return c.refuse(u"Угол ''C'' должен быть менее 180!"_s);
    if (angle < 90)
        return c.refuse(u"Угол ''C'' должен быть не менее 90!"_s);
    t.angleA = kPi - radians(angle);
    // For C = 120°, a = 10, c = 5 this gives A = 60° and b = 7.5, as the variant by angle A does.
    t.b = t.a - t.side * std::cos(t.angleA);
    t.h = t.side * std::sin(t.angleA);
    showWithDiagonal(c, t);
}

void fromBaseSideAndHeight(Run& c)
{
    if (!givenRead(c, { BaseA, Side, Height }))
        return;
    Shape t;
    t.a = c.given(BaseA);
    t.side = c.given(Side);
    t.h = c.given(Height);
    // c² − h² is the squared projection of the oblique side on a; it must be less than a² for base
    // b to come out positive.
    if (squared(t.side) - squared(t.h) >= squared(t.a))
        return c.refuse(u"должно выполняться неравенство: a^2 > c^2 - h^2 !"_s);
    // With a = 10, c = 5, h = 4: the projection is 3, b = 7 and A = arcsin 0.8 ≈ 53.13°.
    t.b = t.a - c.root(squared(t.side) - squared(t.h));
    t.angleA = c.arcSin(c.quotient(t.h, t.side));
    showWithDiagonal(c, t);
}

// The height, angle A and one base: the other base `run` away.
void fromHeightAndAngle(Run& c, Quantity base)
{
    if (!givenRead(c, { base, Height, AngleA }))
        return;
    Shape t;
    t.h = c.given(Height);
    const double angle = c.given(AngleA);
    if (angle > 90)
        return c.refuse(u"Угол ''А'' должен быть не более 90!"_s);
    t.angleA = radians(angle);
    // run is the oblique side's projection on the bases. With h = 3, A = 45° and a = 10: run = 3,
    // b = 7, c ≈ 4.243 and d1 = √(49 + 9) ≈ 7.616.
    const double run = c.quotient(t.h, std::tan(t.angleA));
    if (base == BaseA) {
        t.a = c.given(BaseA);
        t.b = t.a - run;
    } else {
        t.b = c.given(BaseB);
        t.a = t.b + run;
    }
    t.side = c.quotient(t.h, std::sin(t.angleA));
    // Here d1 comes from the right triangle of b and h, so show is called directly rather than
    // through showWithDiagonal.
    t.d1 = c.root(squared(t.b) + squared(t.h));
    show(c, t);
}

constexpr FigureVariant rightVariant(const char16_t* caption, NamedCaptions<kInputRows> inputs, unsigned red,
    NamedCaption r0, NamedCaption r1, NamedCaption r2, FigureSolver derive)
{
    // Three variant rows, then angle D, both diagonals, perimeter and area.
    return FigureVariant { caption, inputs, kAll & ~red,
        { r0, r1, r2, { u"Угол D = ", AngleD }, { u"Диагональ ''d1'' = ", Diagonal1 },
            { u"Диагональ ''d2'' = ", Diagonal2 }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area), derive };
}

constexpr FigureVariant kVariants[] = {
    rightVariant(u"Основание ''a'' , боковая сторона ''c'' и угол A",
        { { u"Основание ''a'' = ", BaseA }, { u"Сторона ''c'' = ", Side }, { u"Угол A = ", AngleA } },
        letter(0) | letter(2) | letter(4), { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height },
        { u"Угол C = ", AngleC }, named<fromBaseSideAndAngleA>),
    rightVariant(u"Основание ''a'' , боковая сторона ''c'' и угол C",
        { { u"Основание ''a'' = ", BaseA }, { u"Сторона ''c'' = ", Side }, { u"Угол C = ", AngleC } },
        letter(0) | letter(2) | letter(5), { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height },
        { u"Угол A = ", AngleA }, named<fromBaseSideAndAngleC>),
    rightVariant(u"Основание ''a'' , боковая сторона ''c'' и высота ''h''",
        { { u"Основание ''a'' = ", BaseA }, { u"Сторона ''с'' = ", Side }, { u"Высота ''h'' = ", Height } },
        letter(0) | letter(2) | letter(3), { u"Основание ''b'' = ", BaseB }, { u"Угол A = ", AngleA },
        { u"Угол C = ", AngleC }, named<fromBaseSideAndHeight>),
    rightVariant(u"Основание ''a'' , высота ''h'' и угол A",
        { { u"Основание ''a'' = ", BaseA }, { u"Высота ''h'' = ", Height }, { u"Угол A = ", AngleA } },
        letter(0) | letter(3) | letter(4), { u"Основание ''b'' = ", BaseB }, { u"Сторона ''с'' = ", Side },
        { u"Угол C = ", AngleC }, named<+[](Run& c) { fromHeightAndAngle(c, BaseA); }>),
    rightVariant(u"Основание ''b'' , высота ''h'' и угол A",
        { { u"Основание ''b'' = ", BaseB }, { u"Высота ''h'' = ", Height }, { u"Угол A = ", AngleA } },
        letter(1) | letter(3) | letter(4), { u"Основание ''a'' = ", BaseA }, { u"Сторона ''с'' = ", Side },
        { u"Угол C = ", AngleC }, named<+[](Run& c) { fromHeightAndAngle(c, BaseB); }>),
};

} // namespace right

} // namespace trapezoid

} // namespace

// An angle of 180° or more given at either base stands no trapezoid.
void solveIsoscelesTrapezoid(FigureContext& context)
{
    using namespace trapezoid::isosceles;
    // Only an angle c holds is checked, A before C, and the run is refused before solveByVariant
    // picks a derivation.
    Run c(context);
    if (c.holds(AngleA) && c.given(AngleA) >= 180)
        return c.refuse(u"Угол А должен быть меньше 180"_s);
    if (c.holds(AngleC) && c.given(AngleC) >= 180)
        return c.refuse(u"Угол C должен быть меньше 180"_s);
    solveByVariant(context);
}

void describeTrapezoids(FigureTable& f)
{
    // Each figure gets its sketch from a Qt resource path, its letters and its variants; these
    // arrays live at namespace scope for the whole program.
    f[Figure::IsoscelesTrapezoid].sketch = u":/geometry_figures/sketch_isosceles_trapezoid.svg";
    f[Figure::IsoscelesTrapezoid].letters = trapezoid::isosceles::kLetters;
    f[Figure::IsoscelesTrapezoid].variants = trapezoid::isosceles::kVariants;
    f[Figure::Trapezoid].sketch = u":/geometry_figures/sketch_general_trapezoid.svg";
    f[Figure::Trapezoid].letters = trapezoid::general::kLetters;
    f[Figure::Trapezoid].variants = trapezoid::general::kVariants;
    f[Figure::RightTrapezoid].sketch = u":/geometry_figures/sketch_right_trapezoid.svg";
    f[Figure::RightTrapezoid].letters = trapezoid::right::kLetters;
    f[Figure::RightTrapezoid].variants = trapezoid::right::kVariants;
}
