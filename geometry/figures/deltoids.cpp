// The convex and the non-convex deltoid (figures 7 and 17).
#include "common/number_text.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::radians;
using figure_math::squared;

namespace {

// The deltoids' own names, apart from the other figures' in a merged compile.
namespace deltoid {

// Letters of both deltoids: sides a and b, diagonals d1 and d2, angles A, B
// and C, and the dart's length L.
constexpr unsigned kA = 1u << 0;
constexpr unsigned kB = 1u << 1;
constexpr unsigned kD1 = 1u << 2;
constexpr unsigned kD2 = 1u << 3;
constexpr unsigned kAngleA = 1u << 4;
constexpr unsigned kAngleB = 1u << 5;
constexpr unsigned kAngleC = 1u << 6;
constexpr unsigned kL = 1u << 7;

// Figure 7 lies on its long diagonal d1: the sides a meet at A on the left,
// the sides b at C on the right, B is the lower vertex.
constexpr SketchLetter kConvexLetters[] = { { u"a", 502, 862 },   { u"b", 1582, 818 },  { u"d1", 1238, 188 },
                                            { u"d2", 232, 1732 }, { u"A", 218, 1312 },  { u"B", 892, 2108 },
                                            { u"C", 2272, 1312 } };
// Figure 17 points right: the outer vertices B on the left, the inner vertex
// A on the axis, the tip C on the right, L across the top.
constexpr SketchLetter kDartLetters[] = { { u"a", 622, 1132 },  { u"b", 1372, 742 },  { u"d1", 1552, 1672 },
                                          { u"d2", 292, 1312 }, { u"A", 802, 1312 },  { u"B", 652, 382 },
                                          { u"C", 2198, 1312 }, { u"L", 1268, 8 } };

constexpr FigureVariant kConvexVariants[] = {
    { u"Стороны и диагональ ''d1''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d1'' = ", nullptr }, kD2 | kAngleA | kAngleB | kAngleC,
      { u"Диагональ ''d2'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Стороны и диагональ ''d2''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d2'' = ", nullptr }, kD1 | kAngleA | kAngleB | kAngleC,
      { u"Диагональ ''d1'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Диагонали и сторона ''a''", { u"Сторона ''a'' = ", u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", nullptr }, kB | kAngleA | kAngleB | kAngleC,
      { u"Сторона ''b'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Диагонали и сторона ''b''", { u"Сторона ''b'' = ", u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", nullptr }, kA | kAngleA | kAngleB | kAngleC,
      { u"Сторона ''a'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Диагонали и угол A", { u"Угол A = ", u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", nullptr }, kA | kB | kAngleB | kAngleC,
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Диагональ ''d1'' и углы A и C", { u"Угол A = ", u"Угол C = ", u"Диагональ ''d1'' = ", nullptr }, kA | kB | kD2 | kAngleB,
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d2'' = ", u"Угол B = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Диагональ ''d1'' и углы A и B", { u"Угол A = ", u"Угол B = ", u"Диагональ ''d1'' = ", nullptr }, kA | kB | kD2 | kAngleC,
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d2'' = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
    { u"Стороны ''a'', ''b'' и угол  B", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол B = ", nullptr }, kD1 | kD2 | kAngleA | kAngleC,
      { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Угол А = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(4), fromRow(5) },
};

constexpr FigureVariant kDartVariants[] = {
    { u"Стороны и диагональ ''d1''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d1'' = ", nullptr }, kD2 | kAngleA | kAngleB | kAngleC | kL,
      { u"Диагональ ''d2'' = ", u"Длина ''L'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Стороны и диагональ ''d2''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Диагональ ''d2'' = ", nullptr }, kD1 | kAngleA | kAngleB | kAngleC | kL,
      { u"Диагональ ''d1'' = ", u"Длина ''L'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Стороны и длина ''L''", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Длина ''L'' = ", nullptr }, kD1 | kD2 | kAngleA | kAngleB | kAngleC,
      { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Угол A = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Стороны и угол А", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол A = ", nullptr }, kD1 | kD2 | kAngleB | kAngleC | kL,
      { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Длина ''L'' = ", u"Угол B = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Стороны и угол В", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол В = ", nullptr }, kD1 | kD2 | kAngleA | kAngleC | kL,
      { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Длина ''L'' = ", u"Угол А = ", u"Угол C = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Стороны и угол С", { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол С = ", nullptr }, kD1 | kD2 | kAngleA | kAngleB | kL,
      { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Длина ''L'' = ", u"Угол А = ", u"Угол В = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
    { u"Диагонали  и длина ''L''", { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Длина ''L'' = ", nullptr }, kA | kB | kAngleA | kAngleB | kAngleC,
      { u"Сторона ''a'' = ", u"Сторона ''b'' = ", u"Угол А = ", u"Угол В = ", u"Угол С = ", u"Периметр = ", u"Площадь = ", u"Радиус впис. окр. = " }, fromRow(5), fromRow(6) },
};

} // namespace deltoid

// The limit a side must stay below, cut to two decimals, in a message.
QString sideLimitMessage(double limit)
{
    return u"сторона ''а'' должна быть менее "_s + numberText(std::trunc(limit * 100) / 100, NumberStyle::AllDigits);
}

} // namespace

void solveConvexDeltoid(FigureContext& c)
{
    const int variant = c.variant();
    const double x0 = c.input(0);
    const double x1 = c.input(1);
    const double x2 = c.input(2);
    const QString halfD2A = u"Половина диагонали ''d2'' должна  быть меньше стороны ''a''"_s;
    const QString halfD2B = u"Половина диагонали ''d2'' должна  быть меньше стороны ''b''"_s;
    const QString angleA180 = u"Угол А должен быть меньше 180"_s;
    double a = 0;
    double b = 0;
    double d1 = 0;
    double d2 = 0;
    double halfA = 0;
    double halfB = 0;
    switch (variant) {
    case 0: { // sides a, b and diagonal d1
        a = x0;
        b = x1;
        d1 = x2;
        if (b + d1 <= a)
            return c.refuse(u"Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали"_s);
        if (a + d1 <= b)
            return c.refuse(u"Сторона ''b'' не должна превышать суммы стороны ''a'' и диагонали"_s);
        if (a + b <= d1)
            return c.refuse(u"Диагональ не должна превышать суммы сторон ''a'' и ''b''"_s);
        const double angleA = 2 * c.arcCos(c.quotient(squared(a) + squared(d1) - squared(b), 2 * a * d1));
        const double angleC = 2 * c.arcCos(c.quotient(squared(b) + squared(d1) - squared(a), 2 * b * d1));
        const double angleB = kPi - angleA / 2 - angleC / 2;
        d2 = 2 * a * std::sin(angleA / 2);
        halfA = angleA / 2;
        halfB = angleB / 2;
        c.setRow(0, d2);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setAngleRow(3, angleC);
        break;
    }
    case 1: { // sides a, b and diagonal d2
        a = x0;
        b = x1;
        d2 = x2;
        if (a <= d2 / 2)
            return c.refuse(halfD2A);
        if (b <= d2 / 2)
            return c.refuse(halfD2B);
        const double angleA = 2 * c.arcSin(c.quotient(d2 / 2, a));
        const double angleC = 2 * c.arcSin(c.quotient(d2 / 2, b));
        const double angleB = kPi - angleA / 2 - angleC / 2;
        d1 = a * std::cos(angleA / 2) + b * std::cos(angleC / 2);
        halfA = angleA / 2;
        halfB = angleB / 2;
        c.setRow(0, d1);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setAngleRow(3, angleC);
        break;
    }
    case 2: { // side a and the diagonals
        a = x0;
        d1 = x1;
        d2 = x2;
        if (a <= d2 / 2)
            return c.refuse(halfD2A);
        const double angleA = 2 * c.arcSin(c.quotient(d2 / 2, a));
        b = c.root(squared(a) + squared(d1) - 2 * a * d1 * std::cos(angleA / 2));
        const double angleC = 2 * c.arcSin(c.quotient(d2 / 2, b));
        const double angleB = kPi - angleA / 2 - angleC / 2;
        halfA = angleA / 2;
        halfB = angleB / 2;
        c.setRow(0, b);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setAngleRow(3, angleC);
        break;
    }
    case 3: { // side b and the diagonals
        b = x0;
        d1 = x1;
        d2 = x2;
        if (b <= d2 / 2)
            return c.refuse(halfD2B);
        const double angleC = 2 * c.arcSin(c.quotient(d2 / 2, b));
        a = c.root(squared(b) + squared(d1) - 2 * b * d1 * std::cos(angleC / 2));
        const double angleA = 2 * c.arcSin(c.quotient(d2 / 2, a));
        const double angleB = kPi - angleA / 2 - angleC / 2;
        halfA = angleA / 2;
        halfB = angleB / 2;
        c.setRow(0, a);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        c.setAngleRow(3, angleC);
        break;
    }
    case 4: { // angle A and the diagonals
        d1 = x1;
        d2 = x2;
        if (x0 >= 180)
            return c.refuse(angleA180);
        a = c.quotient(d2 / 2, std::sin(radians(x0) / 2));
        b = c.root(squared(a) + squared(d1) - 2 * a * d1 * std::cos(radians(x0) / 2));
        const double angleC = 2 * c.arcSin(c.quotient(d2 / 2, b));
        const double angleB = kPi - radians(x0) / 2 - angleC / 2;
        halfA = radians(x0) / 2;
        halfB = angleB / 2;
        c.setRow(0, a);
        c.setRow(1, b);
        c.setAngleRow(2, angleB);
        c.setAngleRow(3, angleC);
        break;
    }
    case 5: { // angles A and C and diagonal d1
        d1 = x2;
        if (x0 >= 180)
            return c.refuse(angleA180);
        if (x1 >= 180)
            return c.refuse(u"Угол С должен быть меньше 180"_s);
        const double angleB = radians(180 - x0 / 2 - x1 / 2);
        a = c.quotient(d1 * std::sin(radians(x1) / 2), std::sin(angleB));
        b = c.quotient(d1 * std::sin(radians(x0) / 2), std::sin(angleB));
        d2 = 2 * b * std::sin(radians(x1) / 2);
        halfA = radians(x0) / 2;
        halfB = angleB / 2;
        c.setRow(0, a);
        c.setRow(1, b);
        c.setRow(2, d2);
        c.setAngleRow(3, angleB);
        break;
    }
    case 6: { // angles A and B and diagonal d1
        d1 = x2;
        if (x0 >= 180)
            return c.refuse(angleA180);
        if (x1 >= 180)
            return c.refuse(u"Угол B должен быть меньше 180"_s);
        const double angleC = 2 * radians(180 - x0 / 2 - x1);
        a = c.quotient(d1 * std::sin(angleC / 2), std::sin(radians(x1)));
        b = c.quotient(d1 * std::sin(radians(x0) / 2), std::sin(radians(x1)));
        d2 = 2 * b * std::sin(angleC / 2);
        halfA = radians(x0) / 2;
        halfB = radians(x1) / 2;
        c.setRow(0, a);
        c.setRow(1, b);
        c.setRow(2, d2);
        c.setAngleRow(3, angleC);
        break;
    }
    case 7: { // sides a, b and angle B
        a = x0;
        b = x1;
        if (x2 >= 180)
            return c.refuse(u"Угол В должен быть меньше 180"_s);
        d1 = c.root(squared(a) + squared(b) - 2 * a * b * std::cos(radians(x2)));
        const double angleA = 2 * c.arcSin(c.quotient(b * std::sin(radians(x2)), d1));
        d2 = 2 * a * std::sin(angleA / 2);
        const double angleC = 2 * (kPi - angleA / 2 - radians(x2));
        halfA = angleA / 2;
        halfB = radians(x2) / 2;
        c.setRow(0, d1);
        c.setRow(1, d2);
        c.setAngleRow(2, angleA);
        c.setAngleRow(3, angleC);
        break;
    }
    default:
        return c.fail();
    }
    c.setRow(4, 2 * a + 2 * b);
    c.setRow(5, d1 * d2 / 2);
    const double tanA = std::tan(halfA);
    const double tanB = std::tan(halfB);
    c.setRow(6, c.quotient(a * tanA * tanB, tanA + tanB));
}

namespace {

// The dart's building blocks, each in the one form its formulas take.
double angleAFromD2(FigureContext& c, double a, double d2)
{
    return (kPi - c.arcSin(c.quotient(d2 / 2, a))) * 2;
}
double angleAFromD1(FigureContext& c, double a, double b, double d1)
{
    return kFullTurn - 2 * c.arcCos(c.quotient(c.quotient((squared(b) - squared(a) - squared(d1)) / 2, a), d1));
}
double angleCFromA(FigureContext& c, double a, double b, double angleA)
{
    return 2 * c.arcSin(c.quotient(a, b) * std::sin(angleA / 2));
}
double angleBFromAC(double angleA, double angleC)
{
    return kPi - angleA / 2 - angleC / 2;
}
double angleCFromAB(double angleA, double angleB)
{
    return (kPi - angleB - angleA / 2) * 2;
}
double d1FromB(FigureContext& c, double a, double b, double angleB)
{
    return c.root(squared(a) + squared(b) - 2 * a * b * std::cos(angleB));
}
double d2FromA(double a, double angleA)
{
    return 2 * a * std::sin(kPi - angleA / 2);
}
double lengthFromA(double a, double angleA, double d1)
{
    return a * std::cos(kPi - angleA / 2) + d1;
}
double angleCFromL(FigureContext& c, double length, double b)
{
    return 2 * c.arcCos(c.quotient(length, b));
}

} // namespace

void solveConcaveDeltoid(FigureContext& c)
{
    const int variant = c.variant();
    // The two sides of variants 0 to 5 in order, the smaller first; they
    // stay so when a check then refuses them.
    if (variant >= 0 && variant <= 5) {
        const double x0 = c.input(0);
        const double x1 = c.input(1);
        c.writeInput(0, smallerOf(x0, x1));
        c.writeInput(1, largerOf(x0, x1));
    }
    const double x0 = c.input(0);
    const double x1 = c.input(1);
    const double x2 = c.input(2);
    const QString sidesEqual = u"сторона ''а'' должна быть менее стороны ''b''"_s;
    if (variant >= 2 && variant <= 5 && x1 <= x0)
        return c.refuse(sidesEqual, 0);
    double a = x0;
    double b = x1;
    double d1 = 0;
    double d2 = 0;
    double length = 0;
    double angleA = 0;
    double angleB = 0;
    double angleC = 0;
    switch (variant) {
    case 0: // sides and d1
        d1 = x2;
        if (b <= d1)
            return c.refuse(u"диагональ ''d1'' должна быть менее стороны ''b''"_s, 2);
        if (c.root(squared(b) - squared(d1)) < a)
            return c.refuse(sideLimitMessage(c.root(squared(b) - squared(d1))), 0);
        angleA = angleAFromD1(c, a, b, d1);
        angleB = c.arcCos(c.quotient(c.quotient((squared(a) + squared(b) - squared(d1)) / 2, a), b));
        angleC = angleCFromAB(angleA, angleB);
        d2 = d2FromA(a, angleA);
        length = lengthFromA(a, angleA, d1);
        break;
    case 1: // sides and d2
        d2 = x2;
        if (a <= d2 / 2)
            return c.refuse(u"половина диагонали ''d2'' должна быть менее стороны ''a''"_s, 2);
        if (b <= a)
            return c.refuse(sidesEqual, 0);
        angleA = angleAFromD2(c, a, d2);
        angleC = angleCFromA(c, a, b, angleA);
        angleB = angleBFromAC(angleA, angleC);
        d1 = d1FromB(c, a, b, angleB);
        length = lengthFromA(a, angleA, d1);
        break;
    case 2: // sides and L
        length = x2;
        if (b <= length)
            return c.refuse(u"размер ''L'' должен быть меньше стороны ''b''"_s, 2);
        d2 = 2 * c.root(squared(b) - squared(length));
        angleC = angleCFromL(c, length, b);
        angleA = angleAFromD2(c, a, d2);
        angleB = angleBFromAC(angleA, angleC);
        d1 = d1FromB(c, a, b, angleB);
        break;
    case 3: // sides and angle A
        if (x2 >= 360)
            return c.refuse(u"угол ''A'' должен быть менее 360°"_s, 2);
        if (x2 <= 180)
            return c.refuse(u"угол ''A'' должен быть более 180°"_s, 2);
        angleA = radians(x2);
        d2 = d2FromA(a, angleA);
        length = c.root(squared(b) - squared(d2) / 4);
        angleC = angleCFromL(c, length, b);
        angleB = angleBFromAC(angleA, angleC);
        d1 = d1FromB(c, a, b, angleB);
        break;
    case 4: // sides and angle B
        if (x2 >= 90)
            return c.refuse(u"угол ''B'' должен быть менее 90°"_s, 2);
        // Sides and an angle B with b·cos B below a make a convex figure.
        if (b * std::cos(radians(x2)) < a)
            return c.refuse(sideLimitMessage(b * std::cos(radians(x2))), 0);
        angleB = radians(x2);
        d1 = d1FromB(c, a, b, angleB);
        angleA = angleAFromD1(c, a, b, d1);
        angleC = angleCFromAB(angleA, angleB);
        d2 = d2FromA(a, angleA);
        length = lengthFromA(a, angleA, d1);
        break;
    case 5: // sides and angle C
        if (x2 >= 180)
            return c.refuse(u"угол ''C'' должен быть менее 180°"_s, 2);
        angleC = radians(x2);
        angleA = kFullTurn - 2 * c.arcSin(c.quotient(b, a) * std::sin(angleC / 2));
        angleB = kPi - angleC / 2 - angleA / 2;
        d1 = d1FromB(c, a, b, angleB);
        d2 = d2FromA(a, angleA);
        length = lengthFromA(a, angleA, d1);
        break;
    case 6: // diagonals and L
        d1 = x0;
        d2 = x1;
        length = x2;
        if (d1 > length)
            return c.refuse(u"размер ''L'' должен быть более диагонали ''d1''"_s, 2);
        a = c.root(squared(d2) / 4 + squared(length - d1));
        b = c.root(squared(length) + squared(d2) / 4);
        angleA = angleAFromD2(c, a, d2);
        angleC = angleCFromA(c, a, b, angleA);
        angleB = angleBFromAC(angleA, angleC);
        break;
    default:
        return c.fail();
    }
    switch (variant) {
    case 0:
        c.setRow(0, d2);
        c.setRow(1, length);
        break;
    case 1:
        c.setRow(0, d1);
        c.setRow(1, length);
        break;
    case 6:
        c.setRow(0, a);
        c.setRow(1, b);
        break;
    default:
        c.setRow(0, d1);
        c.setRow(1, d2);
        break;
    }
    if (variant >= 3 && variant <= 5) {
        c.setRow(2, length);
        c.setAngleRow(3, variant == 3 ? angleB : angleA);
        c.setAngleRow(4, variant == 5 ? angleB : angleC);
    } else {
        c.setAngleRow(2, angleA);
        c.setAngleRow(3, angleB);
        c.setAngleRow(4, angleC);
    }
    c.setRow(5, 2 * a + 2 * b);
    c.setRow(6, d1 * d2 / 2);
    const double k = c.quotient(a * std::sin(angleA / 2), std::sin(kPi - angleA / 2 - angleB / 2));
    c.setRow(7, std::sin(angleB / 2) * k);
}

void describeDeltoids(FigureTable& f)
{
    f[Figure::ConvexDeltoid].sketch = u":/geometry_figures/sketch_convex_deltoid.svg";
    f[Figure::ConvexDeltoid].letters = deltoid::kConvexLetters;
    f[Figure::ConvexDeltoid].variants = deltoid::kConvexVariants;
    f[Figure::ConcaveDeltoid].sketch = u":/geometry_figures/sketch_dart.svg";
    f[Figure::ConcaveDeltoid].letters = deltoid::kDartLetters;
    f[Figure::ConcaveDeltoid].variants = deltoid::kDartVariants;
}
