// The rounded rectangles, the parallelogram and the rhombus (figures 3–6).
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

using figure_math::letter;
using figure_math::radians;
using figure_math::squared;

namespace {

// Four minus pi: what rounding four corners of radius R takes off a
// rectangle's area, over R squared.
constexpr double kCornerShare = 0.85840734641021;

const QString kRadiusTooLarge = u"радиус не может быть более половины меньшей стороны!"_s;

// Figure 3, the rounded rectangle: sides a and b, corner radius R.
constexpr SketchLetter kRoundedLetters[] = { { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"R", 472, 832 } };

constexpr FigureVariant kRoundedVariants[] = {
    { u"Стороны и радиус", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Радиус ''R'' = " }, 0,
      { u"Периметр = ", u"Площадь = " }, fromRow(0), fromRow(1) },
    { u"Сторона, периметр и радиус", { u"Сторона ''a'' = ", u"Периметр = ", u"Радиус ''R'' = " }, letter(1),
      { u"Сторона = ", u"Площадь = " }, fromInput(1), fromRow(1) },
    { u"Сторона, площадь и радиус", { u"Сторона ''a'' = ", u"Площадь = ", u"Радиус ''R'' = " }, letter(1),
      { u"Сторона = ", u"Периметр = " }, fromRow(1), fromInput(1) },
    { u"Сторона, периметр и площадь", { u"Сторона ''a'' = ", u"Периметр = ", u"Площадь = " }, letter(1) | letter(2),
      { u"Сторона = ", u"Радиус = " }, fromInput(1), fromInput(2) },
    { u"Периметр, площадь и радиус", { u"Периметр = ", u"Площадь = ", u"Радиус ''R'' = " }, letter(0) | letter(1),
      { u"Сторона = ", u"Сторона = " }, fromInput(0), fromInput(1) },
};

// Figure 4, the hollow rounded rectangle: sides a and b, outer radius R,
// inner radius r, wall S.
constexpr SketchLetter kHollowLetters[] = {
    { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"R", 23, 143 }, { u"r", 2183, 143 }, { u"S", 1043, 113 },
};

constexpr FigureVariant kHollowVariants[] = {
    { u"Стороны и радиусы", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Радиус ''R'' = ", u"Радиус ''r'' = " },
      letter(4),
      { u"Стенка ''S'' = ", u"Наружный периметр = ", u"Внутренний периметр = ", u"Общий периметр = ", u"Площадь = " },
      fromRow(3), fromRow(4) },
    { u"Стороны, стенка и радиус ''R''",
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Стенка ''S'' = ", u"Радиус ''R'' = " }, letter(3),
      { u"Радиус ''r'' = ", u"Наружный периметр = ", u"Внутренний периметр = ", u"Общий периметр = ", u"Площадь = " },
      fromRow(3), fromRow(4) },
};

// The parallelogram's own names, apart from the other figures' in a merged compile.
namespace parallelogram {

// Figure 5, the parallelogram: height h, overall width n, angle A, slanted
// side b, horizontal side a, angle Q between the diagonals, diagonals d2 and
// d1.
constexpr SketchLetter kLetters[] = {
    { u"h", 8, 1193 },    { u"n", 1268, 2108 }, { u"A", 653, 1493 },  { u"b", 2153, 1313 },
    { u"a", 1568, 563 },  { u"Q", 1538, 1238 }, { u"d2", 593, 143 }, { u"d1", 2033, 143 },
};
constexpr unsigned kH = letter(0), kN = letter(1), kAngleA = letter(2), kSideB = letter(3), kSideA = letter(4),
                   kQ = letter(5), kD2 = letter(6), kD1 = letter(7);
constexpr unsigned kAll = kH | kN | kAngleA | kSideB | kSideA | kQ | kD2 | kD1;

constexpr FigureVariant kVariants[] = {
    { u"Высота, габарит и угол", { u"Высота ''h''  =", u"Габарит ''n'' = ", u"Угол  A = " },
      kAll & ~(kH | kN | kAngleA),
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Периметр = ", u"Площадь = ", u"Диагональ ''d1'' = ",
        u"Диагональ ''d2'' = ", u"Угол Q = " },
      fromRow(2), fromRow(3) },
    { u"Стороны и угол", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол  A = " },
      kAll & ~(kAngleA | kSideB | kSideA),
      { u"Высота ''h''  =", u"Габарит ''n'' = ", u"Периметр = ", u"Площадь = ", u"Диагональ ''d1'' = ",
        u"Диагональ ''d2'' = ", u"Угол Q = " },
      fromRow(2), fromRow(3) },
    { u"Сторона, периметр и угол", { u"Сторона ''a'' = ", u"Периметр = ", u"Угол  A = " },
      kAll & ~(kAngleA | kSideA),
      { u"Высота ''h''  =", u"Габарит  ''n'' = ", u"Сторона ''b'' = ", u"Площадь = ", u"Диагональ ''d1'' = ",
        u"Диагональ ''d2'' = ", u"Угол Q = " },
      fromInput(1), fromRow(3) },
    { u"Сторона, площадь и угол", { u"Сторона ''a'' = ", u"Площадь = ", u"Угол  A = " },
      kAll & ~(kAngleA | kSideA),
      { u"Высота ''h''  =", u"Габарит  ''n'' = ", u"Сторона ''b'' = ", u"Периметр = ", u"Диагональ ''d1'' = ",
        u"Диагональ ''d2'' = ", u"Угол Q = " },
      fromRow(3), fromInput(1) },
    { u"Стороны и диагональ ''d1''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d1'' = " },
      kAll & ~(kSideB | kSideA | kD1),
      { u"Высота ''h''  =", u"Габарит  ''n'' = ", u"Периметр = ", u"Площадь = ", u"Диагональ ''d2'' = ",
        u"Угол  A = ", u"Угол Q = " },
      fromRow(2), fromRow(3) },
    { u"Стороны и диагональ ''d2''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d2'' = " },
      kAll & ~(kSideB | kSideA | kD2),
      { u"Высота ''h''  =", u"Габарит  ''n'' = ", u"Периметр = ", u"Площадь = ", u"Диагональ ''d1'' = ",
        u"Угол  A = ", u"Угол Q = " },
      fromRow(2), fromRow(3) },
    { u"Стороны и высота", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Высота ''h'' = " },
      kAll & ~(kH | kSideB | kSideA),
      { u"Габарит  ''n'' = ", u"Периметр = ", u"Площадь = ", u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ",
        u"Угол  A = ", u"Угол Q = " },
      fromRow(1), fromRow(2) },
    { u"Диагонали и угол между ними", { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Угол Q = " },
      kAll & ~(kQ | kD2 | kD1),
      { u"Сторона ''а''  =", u"Сторона  ''b'' = ", u"Высота ''h''  =", u"Габарит  ''n'' ", u"Периметр = ",
        u"Площадь = ", u"Угол  A = " },
      fromRow(4), fromRow(5) },
};

} // namespace parallelogram

// Figure 6, the rhombus: the vertices A (left), B (top), C (right) and D
// (bottom).
constexpr SketchLetter kRhombusLetters[] = {
    { u"A", 8, 1073 }, { u"B", 1133, 308 }, { u"C", 2258, 1073 }, { u"D", 1133, 1853 },
};
constexpr unsigned kBCD = letter(1) | letter(2) | letter(3);
constexpr unsigned kABCD = letter(0) | kBCD;

constexpr FigureVariant kRhombusVariants[] = {
    { u"Сторона и угол", { u"Сторона = ", u"Угол  A = " }, kBCD,
      { u"Угол  B = ", u"Диагональ 1 = ", u"Диагональ 2 = ", u"Периметр = ", u"Площадь = ",
        u"Диаметр впис. окружности = " },
      fromRow(3), fromRow(4) },
    { u"Периметр и угол", { u"Периметр = ", u"Угол  A = " }, kBCD,
      { u"Сторона = ", u"Угол  B = ", u"Диагональ 1 = ", u"Диагональ 2 = ", u"Площадь = ",
        u"Диаметр впис. окружности = " },
      fromInput(0), fromRow(4) },
    { u"Диагонали", { u"Диагональ 1 = ", u"Диагональ 2 = " }, kABCD,
      { u"Сторона = ", u"Угол  A = ", u"Угол  B = ", u"Периметр = ", u"Площадь = ",
        u"Диаметр впис. окружности = " },
      fromRow(3), fromRow(4) },
    { u"Сторона и диагональ ", { u"Сторона = ", u"Диагональ 1 = " }, kABCD,
      { u"Угол  A = ", u"Угол  B = ", u"Диагональ 2 = ", u"Периметр = ", u"Площадь = ",
        u"Диаметр впис. окружности = " },
      fromRow(3), fromRow(4) },
    { u"Периметр и диагональ", { u"Периметр = ", u"Диагональ 1 = " }, kABCD,
      { u"Сторона = ", u"Угол  A = ", u"Угол  B = ", u"Диагональ 2 = ", u"Площадь = ",
        u"Диаметр впис. окружности = " },
      fromInput(0), fromRow(4) },
};

// The rounded rectangle of sides a and b and corner radius R.
double roundedPerimeter(double a, double b, double r)
{
    return (r + r) * kPi + (a + a + (b + b) - r * 8);
}
double roundedArea(double a, double b, double r)
{
    return squared(r) * kPi + (b * a - squared(r) * 4);
}

// True when a corner radius fits the sides; refuses the run otherwise.
bool radiusFits(FigureContext& c, double r, double a, double b)
{
    if (r > smallerOf(a, b) / 2) {
        c.refuse(kRadiusTooLarge);
        return false;
    }
    return true;
}

} // namespace

void solveRoundedRectangle(FigureContext& c)
{
    switch (c.variant()) {
    case 0: { // sides and radius
        const double a = c.input(0);
        const double b = c.input(1);
        const double r = c.input(2);
        if (!radiusFits(c, r, a, b))
            return;
        c.setRow(0, roundedPerimeter(a, b, r));
        c.setRow(1, roundedArea(a, b, r));
        break;
    }
    case 1: { // side, perimeter and radius
        const double a = c.input(0);
        const double p = c.input(1);
        const double r = c.input(2);
        if (p < a + a)
            return c.refuse(u"полупериметр должен быть больше стороны!"_s);
        const double b = ((p + r * 8 - (r + r) * kPi) - (a + a)) / 2;
        c.setRow(0, b);
        if (!radiusFits(c, r, a, b))
            return;
        c.setRow(1, roundedArea(a, b, r));
        break;
    }
    case 2: { // side, area and radius
        const double a = c.input(0);
        const double s = c.input(1);
        const double r = c.input(2);
        const double b = c.quotient(s + squared(r) * 4 - squared(r) * kPi, a);
        const double p = 2 * b + (a + a) - r * 8 + (r + r) * kPi;
        c.setRow(0, b);
        c.setRow(1, p);
        if (b < 0 || p < 0)
            return c.refuse(kInputErrorMessage);
        radiusFits(c, r, a, b);
        break;
    }
    case 3: { // side, perimeter and area: the radius from a quadratic
        const double a = c.input(0);
        const double p = c.input(1);
        const double s = c.input(2);
        const double half = squared(a) / 4;
        const double product = (s - p * a / 2 + squared(a)) / kCornerShare;
        if (half - product < 0)
            return c.refuse(kInputErrorMessage);
        const double r = c.root(half) - c.root(half - product);
        const double b = c.quotient(s + 4 * squared(r) - kPi * squared(r), a);
        c.setRow(1, r);
        c.setRow(0, b);
        // A negative radius or a side of none is no figure.
        if (r < 0 || !(b > 0))
            return c.refuse(kInputErrorMessage);
        radiusFits(c, r, a, b);
        break;
    }
    case 4: { // perimeter, area and radius: the sides from a quadratic
        const double p = c.input(0);
        const double s = c.input(1);
        const double r = c.input(2);
        const double halfSum = (p / 2 + r * kCornerShare) / 2;
        const double product = s + squared(r) * kCornerShare;
        if (squared(halfSum) - product < 0)
            return c.refuse(kInputErrorMessage);
        const double a = c.root(squared(halfSum) - product) + halfSum;
        const double b = (p / 2 - a) + r * kCornerShare;
        c.setRow(0, a);
        c.setRow(1, b);
        radiusFits(c, r, a, b);
        break;
    }
    default:
        c.fail();
    }
}

void solveHollowRoundedRectangle(FigureContext& c)
{
    const double a = c.input(0);
    const double b = c.input(1);
    double outer = 0;
    double inner = 0;
    double wall = 0;
    switch (c.variant()) {
    case 0: { // sides and radii
        outer = c.input(2);
        inner = c.input(3);
        if (inner >= outer)
            return c.refuse(u"радиус ''R'' должен быть больше радиуса ''r''!"_s);
        if (!radiusFits(c, outer, a, b))
            return;
        wall = outer - inner;
        c.setRow(0, wall);
        break;
    }
    case 1: { // sides, wall and outer radius
        wall = c.input(2);
        outer = c.input(3);
        if (wall > smallerOf(a, b) / 2)
            return c.refuse(u"стенка ''S'' не должна превышать половины меньшей стороны !"_s);
        inner = outer - wall;
        c.setRow(0, inner);
        break;
    }
    default:
        return c.fail();
    }
    const double innerA = a - 2 * wall;
    const double innerB = b - 2 * wall;
    const double outerPerimeter = roundedPerimeter(a, b, outer);
    const double innerPerimeter = roundedPerimeter(innerA, innerB, inner);
    c.setRow(1, outerPerimeter);
    c.setRow(2, innerPerimeter);
    c.setRow(3, outerPerimeter + innerPerimeter);
    c.setRow(4, roundedArea(a, b, outer) - roundedArea(innerA, innerB, inner));
}

void solveParallelogram(FigureContext& c)
{
    const int variant = c.variant();
    // The two typed lengths in order: the larger first, but the side before
    // the perimeter in variant 2.
    if (variant == 1 || variant == 2 || (variant >= 4 && variant <= 7)) {
        const double first = c.input(0);
        const double second = c.input(1);
        const bool smallerFirst = variant == 2;
        c.writeInput(0, smallerFirst ? smallerOf(first, second) : largerOf(first, second));
        c.writeInput(1, smallerFirst ? largerOf(first, second) : smallerOf(first, second));
    }
    const auto angleTooLarge = [&](double degrees) {
        if (degrees > 90) {
            c.refuse(u"Угол должен быть не более 90"_s);
            return true;
        }
        return false;
    };
    double a = 0, b = 0, h = 0, alpha = 0;
    std::optional<double> givenD1, givenD2;
    switch (variant) {
    case 0: { // height, overall width and angle
        h = c.input(0);
        const double n = c.input(1);
        const double degrees = c.input(2);
        if (angleTooLarge(degrees))
            return;
        alpha = radians(degrees);
        const double shift = c.quotient(h, std::tan(alpha));
        if (shift >= n)
            return c.refuse(kInputErrorMessage);
        a = n - shift;
        b = c.quotient(h, std::sin(alpha));
        break;
    }
    case 1:   // sides and angle
    case 2:   // side, perimeter and angle
    case 3: { // side, area and angle
        a = c.input(0);
        const double given = c.input(1);
        const double degrees = c.input(2);
        if (angleTooLarge(degrees))
            return;
        if (variant == 2 && a >= given / 2)
            return c.refuse(u"Полупериметр должен быть больше стороны"_s);
        alpha = radians(degrees);
        if (variant == 1) {
            b = given;
            h = b * std::sin(alpha);
        } else if (variant == 2) {
            b = given / 2 - a;
            h = b * std::sin(alpha);
        } else {
            h = c.quotient(given, a);
            b = c.quotient(h, std::sin(alpha));
        }
        break;
    }
    case 4:   // sides and the long diagonal
    case 5: { // sides and the short diagonal
        a = c.input(0);
        b = c.input(1);
        const double diagonal = c.input(2);
        if (a + b < diagonal)
            return c.refuse(u"Диагональ не может быть более суммы сторон ''a'' и ''b''"_s, 2);
        const double cosine = c.arcCos(c.quotient(squared(a) + squared(b) - squared(diagonal), 2 * a * b));
        alpha = variant == 4 ? kPi - cosine : cosine;
        h = b * std::sin(alpha);
        (variant == 4 ? givenD1 : givenD2) = diagonal;
        break;
    }
    case 6: { // sides and height
        a = c.input(0);
        b = c.input(1);
        h = c.input(2);
        if (b < h)
            return c.refuse(u"высота должна быть не более стороны ''b''"_s, 2);
        alpha = c.arcSin(c.quotient(h, b));
        break;
    }
    case 7: { // diagonals and the angle between them
        const double d1 = c.input(0);
        const double d2 = c.input(1);
        const double degrees = c.input(2);
        if (degrees > 90)
            return c.refuse(u"угол ''Q'' должен быть не более 90°"_s);
        const double q = radians(degrees);
        const double quarters = squared(d1) / 4 + squared(d2) / 4;
        b = c.root(quarters - std::cos(q) * (d1 * d2 / 2));
        a = c.root(quarters - std::cos(kPi - q) * (d1 * d2 / 2));
        alpha = c.arcCos(c.quotient(squared(a) + squared(b) - squared(d2), 2 * a * b));
        h = b * std::sin(alpha);
        break;
    }
    default:
        return c.fail();
    }
    if (c.stopped())
        return;
    const double n = a + b * std::cos(alpha);
    const double p = 2 * b + 2 * a;
    const double s = h * a;
    if (variant == 7) {
        c.setRow(0, a);
        c.setRow(1, b);
        c.setRow(2, h);
        c.setRow(3, n);
        c.setRow(4, p);
        c.setRow(5, s);
        c.setAngleRow(6, alpha);
        return;
    }
    const double d1 = givenD1 ? *givenD1 : c.root(squared(a) + squared(b) - 2 * a * b * std::cos(kPi - alpha));
    const double d2 = givenD2 ? *givenD2 : c.root(squared(a) + squared(b) - 2 * a * b * std::cos(alpha));
    const double q = c.arcCos(c.quotient(squared(d1) / 2 + squared(d2) / 2 - 2 * squared(b), d1 * d2));
    switch (variant) {
    case 0:
        c.setRow(0, a);
        c.setRow(1, b);
        c.setRow(2, p);
        c.setRow(3, s);
        c.setRow(4, d1);
        c.setRow(5, d2);
        break;
    case 1:
        c.setRow(0, h);
        c.setRow(1, n);
        c.setRow(2, p);
        c.setRow(3, s);
        c.setRow(4, d1);
        c.setRow(5, d2);
        break;
    case 2:
    case 3:
        c.setRow(0, h);
        c.setRow(1, n);
        c.setRow(2, b);
        c.setRow(3, variant == 2 ? s : p);
        c.setRow(4, d1);
        c.setRow(5, d2);
        break;
    case 4:
    case 5:
        c.setRow(0, h);
        c.setRow(1, n);
        c.setRow(2, p);
        c.setRow(3, s);
        c.setRow(4, variant == 4 ? d2 : d1);
        c.setAngleRow(5, alpha);
        break;
    case 6:
        c.setRow(0, n);
        c.setRow(1, p);
        c.setRow(2, s);
        c.setRow(3, d1);
        c.setRow(4, d2);
        c.setAngleRow(5, alpha);
        break;
    }
    c.setAngleRow(6, q);
}

void solveRhombus(FigureContext& c)
{
    const int variant = c.variant();
    double a = 0, angleA = 0, angleB = 0, d1 = 0, d2 = 0, diameter = 0;
    switch (variant) {
    case 0:   // side and angle
    case 1: { // perimeter and angle
        const double given = c.input(0);
        const double degrees = c.input(1);
        if (degrees >= 180)
            return c.refuse(u"Угол должен быть менее 180"_s);
        a = variant == 0 ? given : given / 4;
        angleA = radians(degrees);
        angleB = kPi - angleA;
        const double half = degrees * kPi / 360;
        d1 = (a + a) * std::sin(half);
        d2 = (a + a) * std::cos(half);
        diameter = std::sin(half) * d2;
        break;
    }
    case 2: { // diagonals
        d1 = c.input(0);
        d2 = c.input(1);
        a = c.root(squared(d1) / 4 + squared(d2) / 4);
        angleA = 2 * std::atan(c.quotient(smallerOf(d1, d2), largerOf(d1, d2)));
        angleB = kPi - angleA;
        diameter = largerOf(d1, d2) * std::sin(angleA / 2);
        break;
    }
    case 3:   // side and diagonal 1
    case 4: { // perimeter and diagonal 1
        const double given = c.input(0);
        d1 = c.input(1);
        if (variant == 4 && d1 >= given / 2)
            return c.refuse(u"полупериметр должен быть больше диагонали"_s);
        a = variant == 3 ? given : given / 4;
        const double ratio = d1 / a / 2;
        // A diagonal of 2a or more leaves no rhombus: the root fails or the
        // quotient divides by nothing.
        const double subtended = 2 * std::atan(c.quotient(ratio, c.root(1 - squared(d1) / squared(a) / 4)));
        angleA = smallerOf(kPi - subtended, subtended);
        angleB = largerOf(kPi - subtended, subtended);
        d2 = 2 * c.root(squared(a) - squared(d1) / 4);
        diameter = largerOf(d2, d1) * std::sin(angleA / 2);
        break;
    }
    default:
        return c.fail();
    }
    if (c.stopped())
        return;
    const double p = 4 * a;
    const double s = d1 * d2 / 2;
    switch (variant) {
    case 0:
        c.setAngleRow(0, angleB);
        c.setRow(1, d1);
        c.setRow(2, d2);
        c.setRow(3, p);
        break;
    case 1:
        c.setRow(0, a);
        c.setAngleRow(1, angleB);
        c.setRow(2, d1);
        c.setRow(3, d2);
        break;
    case 2:
        c.setRow(0, a);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setRow(3, p);
        break;
    case 3:
        c.setAngleRow(0, angleA);
        c.setAngleRow(1, angleB);
        c.setRow(2, d2);
        c.setRow(3, p);
        break;
    case 4:
        c.setRow(0, a);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setRow(3, d2);
        break;
    }
    c.setRow(4, s);
    c.setRow(5, diameter);
}

void describeQuadrilaterals(FigureTable& f)
{
    f[Figure::RoundedRectangle].sketch = u":/geometry_figures/sketch_rounded_rectangle.svg";
    f[Figure::RoundedRectangle].letters = kRoundedLetters;
    f[Figure::RoundedRectangle].variants = kRoundedVariants;
    f[Figure::HollowRoundedRectangle].sketch = u":/geometry_figures/sketch_hollow_rectangle.svg";
    f[Figure::HollowRoundedRectangle].letters = kHollowLetters;
    f[Figure::HollowRoundedRectangle].variants = kHollowVariants;
    f[Figure::Parallelogram].sketch = u":/geometry_figures/sketch_parallelogram.svg";
    f[Figure::Parallelogram].letters = parallelogram::kLetters;
    f[Figure::Parallelogram].variants = parallelogram::kVariants;
    f[Figure::Rhombus].sketch = u":/geometry_figures/sketch_rhombus.svg";
    f[Figure::Rhombus].letters = kRhombusLetters;
    f[Figure::Rhombus].variants = kRhombusVariants;
}
