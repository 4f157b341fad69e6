// The triangles (figures 20–23): the right, the equilateral, the isosceles
// and the general triangle.
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::radians;
using figure_math::squared;

namespace {

// The triangles' own names, apart from the other figures' in a merged compile.
namespace triangle {

// Letters of the right, isosceles and general triangle: sides a, b, c, the
// angles A, B, C opposite them and the isosceles triangle's height h.
constexpr unsigned kA = 1u << 0;
constexpr unsigned kB = 1u << 1;
constexpr unsigned kC = 1u << 2;
constexpr unsigned kAngleA = 1u << 3;
constexpr unsigned kAngleB = 1u << 4;
constexpr unsigned kAngleC = 1u << 5;
constexpr unsigned kH = 1u << 6;

// Figure 20: the right angle C at the lower left, leg a below, leg b on the
// left, hypotenuse c.
constexpr SketchLetter kRightLetters[] = { { u"a", 1252, 1928 }, { u"b", 232, 998 },  { u"c", 1402, 862 },
                                           { u"A", 442, 68 },    { u"B", 2258, 1732 }, { u"C", 248, 1928 } };
// Figure 22: base a, lateral sides b and c, apex A, base angles B and C.
constexpr SketchLetter kIsoscelesLetters[] = { { u"a", 862, 2002 },  { u"b", 562, 1012 },  { u"c", 1718, 1012 },
                                               { u"A", 1140, 98 },   { u"B", 2062, 1912 }, { u"C", 218, 1912 },
                                               { u"h", 1298, 1492 } };
// Figure 23: a below, b on the left, c on the right, each angle opposite
// its side.
constexpr SketchLetter kGeneralLetters[] = { { u"a", 1312, 1942 }, { u"b", 412, 982 },   { u"c", 1628, 952 },
                                             { u"A", 892, 98 },    { u"B", 2228, 1898 }, { u"C", 98, 1898 } };

constexpr FigureVariant kRightVariants[] = {
    { u"Катет ''а'' и угол B", { u"Катет ''a'' = ", u"Угол В = ", nullptr, nullptr }, kB | kC | kAngleA | kAngleC,
      { u"Катет ''b'' = ", u"Гипотенуза ''с'' = ", u"Угол А = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Катет ''а'' и угол A", { u"Катет ''a'' = ", u"Угол А = ", nullptr, nullptr }, kB | kC | kAngleB | kAngleC,
      { u"Катет ''b'' = ", u"Гипотенуза ''с'' = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Катеты", { u"Катет ''a'' = ", u"Катет ''b'' = ", nullptr, nullptr }, kC | kAngleA | kAngleB | kAngleC,
      { u"Гипотенуза ''с'' = ", u"Угол A = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Катет ''а'' и гипотенуза ''с''", { u"Катет ''a'' = ", u"Гипотенуза ''с'' = ", nullptr, nullptr }, kB | kAngleA | kAngleB | kAngleC,
      { u"Катет ''b'' = ", u"Угол A = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Гипотенуза ''с'' и угол B", { u"Гипотенуза ''с'' = ", u"Угол В = ", nullptr, nullptr }, kA | kB | kAngleA | kAngleC,
      { u"Катет ''а'' = ", u"Катет ''b'' = ", u"Угол A = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
};

constexpr FigureVariant kEquilateralVariants[] = {
    { u"Сторона", { u"Сторона = ", nullptr, nullptr, nullptr }, 0,
      { u"Высота = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3), fromRow(4) },
    { u"Высота (биссектриса, медиана)", { u"Высота = ", nullptr, nullptr, nullptr }, 0,
      { u"Сторона = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3), fromRow(4) },
    { u"Радиус вписанной окружности", { u"Радиус впис.окр. = ", nullptr, nullptr, nullptr }, 0,
      { u"Сторона = ", u"Высота = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3), fromRow(4) },
    { u"Радиус описанной окружности", { u"Радиус опис.окр. = ", nullptr, nullptr, nullptr }, 0,
      { u"Сторона = ", u"Высота = ", u"Радиус впис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3), fromRow(4) },
    { u"Периметр", { u"Периметр = ", nullptr, nullptr, nullptr }, 0,
      { u"Сторона = ", u"Высота = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Площадь = " }, fromInput(0), fromRow(4) },
    { u"Площадь", { u"Площадь = ", nullptr, nullptr, nullptr }, 0,
      { u"Сторона = ", u"Высота = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = " }, fromRow(4), fromInput(0) },
};

constexpr FigureVariant kIsoscelesVariants[] = {
    { u"Боковая сторона и угол при вершине", { u"Сторона ''b'' = ", u"Угол А = ", nullptr, nullptr }, kA | kC | kAngleB | kAngleC | kH,
      { u"Основание ''a'' = ", u"Угол В = ", u"Высота ''h'' = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Боковая сторона и угол у основания", { u"Сторона ''b'' = ", u"Угол B = ", nullptr, nullptr }, kA | kC | kAngleA | kAngleC | kH,
      { u"Основание ''a'' = ", u"Угол A = ", u"Высота ''h'' = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Основание и угол прилежащий", { u"Основание ''а'' = ", u"Угол B = ", nullptr, nullptr }, kB | kC | kAngleA | kAngleC | kH,
      { u"Сторона ''b'' = ", u"Угол A = ", u"Высота ''h'' = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Основание и угол противолежащий", { u"Основание ''а'' = ", u"Угол А = ", nullptr, nullptr }, kB | kC | kAngleB | kAngleC | kH,
      { u"Сторона ''b'' = ", u"Угол В = ", u"Высота ''h'' = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Основание и боковая сторона", { u"Основание ''а'' = ", u"Сторона ''b'' = ", nullptr, nullptr }, kC | kAngleA | kAngleB | kAngleC | kH,
      { u"Высота ''h'' = ", u"Угол А = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Основание и высота  ", { u"Основание ''а'' = ", u"Высота ''h'' = ", nullptr, nullptr }, kB | kC | kAngleA | kAngleB | kAngleC,
      { u"Сторона ''b'' = ", u"Угол А = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
    { u"Боковая сторона и высота", { u"Сторона ''b'' = ", u"Высота ''h'' = ", nullptr, nullptr }, kA | kC | kAngleA | kAngleB | kAngleC,
      { u"Основание ''а'' = ", u"Угол А = ", u"Угол В = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(5), fromRow(6) },
};

constexpr FigureVariant kGeneralVariants[] = {
    { u"Три стороны", { u"Сторона ''а'' = ", u"Сторона ''b'' = ", u"Сторона ''с'' = ", nullptr }, kAngleA | kAngleB | kAngleC,
      { u"Угол А = ", u"Угол В = ", u"Угол С = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = ", u"Высота из  А = ", u"Высота из  В = ", u"Высота из  С = ", u"Медиана из А = ", u"Медиана из В = ", u"Медиана из С = ", u"Биссектриса А = ", u"Биссектриса В = ", u"Биссектриса С = " }, fromRow(5), fromRow(6) },
    { u"Две стороны и угол между ними", { u"Сторона ''а'' = ", u"Сторона ''b'' = ", u"Угол С = ", nullptr }, kC | kAngleA | kAngleB,
      { u"Сторона ''c'' = ", u"Угол A = ", u"Угол B = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = ", u"Высота из  А = ", u"Высота из  В = ", u"Высота из  С = ", u"Медиана из А = ", u"Медиана из В = ", u"Медиана из С = ", u"Биссектриса А = ", u"Биссектриса В = ", u"Биссектриса С = " }, fromRow(5), fromRow(6) },
    { u"Сторона и два прилежащих угла", { u"Сторона ''а'' = ", u"Угол В = ", u"Угол С = ", nullptr }, kB | kC | kAngleA,
      { u"Сторона ''b'' = ", u"Сторона ''c'' = ", u"Угол A = ", u"Радиус впис.окр. = ", u"Радиус опис.окр. = ", u"Периметр = ", u"Площадь = ", u"Высота из  А = ", u"Высота из  В = ", u"Высота из  С = ", u"Медиана из А = ", u"Медиана из В = ", u"Медиана из С = ", u"Биссектриса А = ", u"Биссектриса В = ", u"Биссектриса С = " }, fromRow(5), fromRow(6) },
};

} // namespace triangle

} // namespace

void solveRightTriangle(FigureContext& c)
{
    const int variant = c.variant();
    // The refusals come first, then the two lengths of variants 2 and 3 are
    // put in order, the smaller into row 0.
    if ((variant == 0 || variant == 4) && c.input(1) >= 90)
        return c.refuse(u"Угол ''В'' должен быть менее 90!"_s);
    if (variant == 1 && c.input(1) >= 90)
        return c.refuse(u"Угол ''А'' должен быть менее 90!"_s);
    if (variant == 2 || variant == 3) {
        const double x0 = c.input(0);
        const double x1 = c.input(1);
        c.writeInput(0, smallerOf(x0, x1));
        c.writeInput(1, largerOf(x0, x1));
    }
    double a = 0;
    double b = 0;
    double hyp = 0;
    double angleA = 0;
    double angleB = 0;
    double t = 0; // the tangent of half of B
    double perimeter = 0;
    switch (variant) {
    case 0: { // leg a and angle B
        a = c.input(0);
        const double x1 = c.input(1);
        b = a * std::tan(radians(x1));
        hyp = c.quotient(a, std::cos(radians(x1)));
        angleA = kQuarterTurn - radians(x1);
        t = std::tan(radians(x1) / 2);
        perimeter = a + b + hyp;
        c.setRow(0, b);
        c.setRow(1, hyp);
        c.setAngleRow(2, angleA);
        break;
    }
    case 1: { // leg a and angle A
        a = c.input(0);
        angleB = kQuarterTurn - radians(c.input(1));
        b = a * std::tan(angleB);
        hyp = c.quotient(a, std::cos(angleB));
        t = std::tan(angleB / 2);
        perimeter = a + b + hyp;
        c.setRow(0, b);
        c.setRow(1, hyp);
        c.setAngleRow(2, angleB);
        break;
    }
    case 2: { // the two legs
        a = c.input(0);
        b = c.input(1);
        hyp = c.root(squared(a) + squared(b));
        angleA = std::atan(c.quotient(a, b));
        angleB = kQuarterTurn - angleA;
        t = std::tan(angleB / 2);
        perimeter = a + hyp + b;
        c.setRow(0, hyp);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        break;
    }
    case 3: { // leg a and hypotenuse c
        a = c.input(0);
        hyp = c.input(1);
        b = c.root(squared(hyp) - squared(a));
        angleA = c.arcSin(c.quotient(a, hyp));
        angleB = kQuarterTurn - angleA;
        t = std::tan(angleB / 2);
        perimeter = a + b + hyp;
        c.setRow(0, b);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        break;
    }
    case 4: { // hypotenuse c and angle B
        hyp = c.input(0);
        const double x1 = c.input(1);
        a = hyp * std::cos(radians(x1));
        b = hyp * std::sin(radians(x1));
        angleA = kQuarterTurn - radians(x1);
        t = std::tan(radians(x1) / 2);
        perimeter = hyp + a + b;
        c.setRow(0, a);
        c.setRow(1, b);
        c.setAngleRow(2, angleA);
        break;
    }
    default:
        return c.fail();
    }
    c.setRow(3, c.quotient(a * t, t + 1));
    c.setRow(4, hyp / 2);
    c.setRow(5, perimeter);
    c.setRow(6, a * b / 2);
}

void solveEquilateralTriangle(FigureContext& c)
{
    const double root3 = std::pow(3.0, 0.5);
    const double x = c.input(0);
    double side = 0;
    double height = 0;
    switch (c.variant()) {
    case 0: // side
        side = x;
        height = root3 * x / 2;
        c.setRow(0, height);
        c.setRow(1, height / 3);
        c.setRow(2, height / 3 * 2);
        c.setRow(3, x * 3);
        c.setRow(4, height * x / 2);
        break;
    case 1: // height
        side = x / root3 * 2;
        c.setRow(0, side);
        c.setRow(1, x / 3);
        c.setRow(2, x / 3 * 2);
        c.setRow(3, 3 * side);
        c.setRow(4, side * x / 2);
        break;
    case 2: // inscribed radius
        height = x * 3;
        side = height / root3 * 2;
        c.setRow(0, side);
        c.setRow(1, height);
        c.setRow(2, x + x);
        c.setRow(3, 3 * side);
        c.setRow(4, side * height / 2);
        break;
    case 3: // circumscribed radius
        height = x * 3 / 2;
        side = height / root3 * 2;
        c.setRow(0, side);
        c.setRow(1, height);
        c.setRow(2, x / 2);
        c.setRow(3, 3 * side);
        c.setRow(4, side * height / 2);
        break;
    case 4: // perimeter
        side = x / 3;
        height = root3 * side / 2;
        c.setRow(0, side);
        c.setRow(1, height);
        c.setRow(2, height / 3);
        c.setRow(3, height / 3 * 2);
        c.setRow(4, side * height / 2);
        break;
    case 5: // area
        side = (c.root(x) + c.root(x)) / std::pow(3.0, 0.25);
        height = root3 * side / 2;
        c.setRow(0, side);
        c.setRow(1, height);
        c.setRow(2, height / 3);
        c.setRow(3, height / 3 * 2);
        c.setRow(4, 3 * side);
        break;
    default:
        c.fail();
    }
}

void solveIsoscelesTriangle(FigureContext& c)
{
    const int variant = c.variant();
    const double x0 = c.input(0);
    const double x1 = c.input(1);
    switch (variant) {
    case 0:
        if (x1 >= 180)
            return c.refuse(u"Угол ''A'' должен быть менее 180!"_s);
        break;
    case 1:
    case 2:
        if (x1 >= 90)
            return c.refuse(u"Угол ''B'' должен быть менее 90!"_s);
        break;
    case 3:
        if (x1 >= 180)
            return c.refuse(u"Угол ''А'' должен быть менее 180!"_s);
        break;
    case 4:
        if (x1 <= x0 / 2)
            return c.refuse(u"половина основания должна быть меньше боковой стороны !"_s);
        break;
    case 6:
        if (x1 >= x0)
            return c.refuse(u"высота должна быть меньше боковой стороны !"_s);
        break;
    default:
        break;
    }
    double base = 0;
    double side = 0;
    double height = 0;
    double halfA = 0; // half of the apex angle
    double halfB = 0; // half of a base angle
    switch (variant) {
    case 0: { // side b and apex angle A
        side = x0;
        halfA = radians(x1) / 2;
        base = 2 * side * std::sin(halfA);
        const double angleB = kQuarterTurn - halfA;
        halfB = angleB / 2;
        height = side * std::cos(halfA);
        c.setRow(0, base);
        c.setAngleRow(1, angleB);
        c.setRow(2, height);
        break;
    }
    case 1: { // side b and base angle B
        side = x0;
        halfB = radians(x1) / 2;
        base = 2 * side * std::cos(radians(x1));
        const double angleA = kPi - 2 * radians(x1);
        halfA = angleA / 2;
        height = side * std::sin(radians(x1));
        c.setRow(0, base);
        c.setAngleRow(1, angleA);
        c.setRow(2, height);
        break;
    }
    case 2: { // base a and base angle B
        base = x0;
        halfB = radians(x1) / 2;
        side = c.quotient(base / 2, std::cos(radians(x1)));
        const double angleA = kPi - 2 * radians(x1);
        halfA = angleA / 2;
        height = base / 2 * std::tan(radians(x1));
        c.setRow(0, side);
        c.setAngleRow(1, angleA);
        c.setRow(2, height);
        break;
    }
    case 3: { // base a and apex angle A
        base = x0;
        halfA = radians(x1) / 2;
        const double angleB = kQuarterTurn - halfA;
        halfB = angleB / 2;
        side = c.quotient(base / 2, std::cos(angleB));
        height = base / 2 * std::tan(angleB);
        c.setRow(0, side);
        c.setAngleRow(1, angleB);
        c.setRow(2, height);
        break;
    }
    case 4: // base a and side b
    case 5: // base a and height h
    case 6: { // side b and height h
        if (variant == 4) {
            base = x0;
            side = x1;
            height = c.root(squared(side) - squared(base) / 4);
        } else if (variant == 5) {
            base = x0;
            height = x1;
            side = c.root(squared(height) + squared(base) / 4);
        } else {
            side = x0;
            height = x1;
            base = 2 * c.root(squared(side) - squared(height));
        }
        const double angleB = c.arcCos(c.quotient(base / 2, side));
        const double angleA = kPi - 2 * angleB;
        halfA = angleA / 2;
        halfB = angleB / 2;
        c.setRow(0, variant == 4 ? height : variant == 5 ? side : base);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        break;
    }
    default:
        return c.fail();
    }
    c.setRow(3, base / 2 * std::tan(halfB));
    c.setRow(4, c.quotient(side, std::cos(halfA)) / 2);
    c.setRow(5, base + 2 * side);
    c.setRow(6, base * height / 2);
}

void solveTriangle(FigureContext& c)
{
    const int variant = c.variant();
    const double x0 = c.input(0);
    const double x1 = c.input(1);
    const double x2 = c.input(2);
    if (variant == 0) {
        if (x1 + x2 <= x0)
            return c.refuse(u"сторона ''a'' не может быть более суммы сторон ''b''  и ''c'' !"_s, 0);
        if (x0 + x2 <= x1)
            return c.refuse(u"сторона ''b'' не может быть более суммы сторон ''a''  и ''c'' !"_s, 1);
        if (x0 + x1 <= x2)
            return c.refuse(u"сторона ''c'' не может быть более суммы сторон ''a''  и ''b'' !"_s, 2);
    } else if (variant == 1 && x2 >= 180) {
        return c.refuse(u"угол С должен быть менее 180 !"_s, 2);
    } else if (variant == 2 && x1 + x2 >= 180) {
        return c.refuse(u"сумма углов В и  С должна быть менее 180 !"_s, 2);
    }

    // The angle between sides p and q, opposite side o.
    const auto angleOpposite = [&c](double o, double p, double q) {
        return c.arcCos(c.quotient(c.quotient((squared(p) + squared(q) - squared(o)) / 2, p), q));
    };
    double a = x0;
    double b = 0;
    double s = 0; // side c
    double angleA = 0;
    double angleB = 0;
    double angleC = 0;
    switch (variant) {
    case 0: // three sides
        b = x1;
        s = x2;
        angleA = angleOpposite(a, b, s);
        angleB = angleOpposite(b, a, s);
        angleC = kPi - angleA - angleB;
        c.setAngleRow(0, angleA);
        c.setAngleRow(1, angleB);
        c.setAngleRow(2, angleC);
        break;
    case 1: // two sides and the angle between them
        b = x1;
        angleC = radians(x2);
        s = c.root(squared(a) + squared(b) - 2 * a * b * std::cos(angleC));
        angleA = angleOpposite(a, b, s);
        angleB = kPi - angleA - angleC;
        c.setRow(0, s);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleB);
        break;
    case 2: // a side and its two adjacent angles
        angleB = radians(x1);
        angleC = radians(x2);
        angleA = kPi - angleB - angleC;
        b = c.quotient(a * std::sin(angleB), std::sin(angleA));
        s = c.quotient(a * std::sin(angleC), std::sin(angleA));
        c.setRow(0, b);
        c.setRow(1, s);
        c.setAngleRow(2, angleA);
        break;
    default:
        return c.fail();
    }
    const double perimeter = a + b + s;
    const double p = perimeter / 2;
    const double area = c.root(p * (p - a) * (p - b) * (p - s));
    c.setRow(3, c.quotient(area + area, perimeter));
    c.setRow(4, c.quotient(a * b * s, area) / 4);
    c.setRow(5, perimeter);
    c.setRow(6, area);
    c.setRow(7, c.quotient(area + area, a));
    c.setRow(8, c.quotient(area + area, b));
    c.setRow(9, c.quotient(area + area, s));
    c.setRow(10, c.root(squared(a) / 4 + squared(s) - a * s * std::cos(angleB)));
    c.setRow(11, c.root(squared(b) / 4 + squared(s) - b * s * std::cos(angleA)));
    c.setRow(12, c.root(squared(s) / 4 + squared(a) - a * s * std::cos(angleB)));
    c.setRow(13, c.quotient(s * std::sin(angleB), std::sin(kPi - angleA / 2 - angleB)));
    c.setRow(14, c.quotient(s * std::sin(angleA), std::sin(kPi - angleB / 2 - angleA)));
    c.setRow(15, c.quotient(a * std::sin(angleB), std::sin(kPi - angleC / 2 - angleB)));
}

void describeTriangles(FigureTable& f)
{
    f[Figure::RightTriangle].sketch = u":/geometry_figures/sketch_right_triangle.svg";
    f[Figure::RightTriangle].letters = triangle::kRightLetters;
    f[Figure::RightTriangle].variants = triangle::kRightVariants;
    f[Figure::EquilateralTriangle].sketch = u":/geometry_figures/sketch_equilateral_triangle.svg";
    f[Figure::EquilateralTriangle].variants = triangle::kEquilateralVariants;
    f[Figure::IsoscelesTriangle].sketch = u":/geometry_figures/sketch_isosceles_triangle.svg";
    f[Figure::IsoscelesTriangle].letters = triangle::kIsoscelesLetters;
    f[Figure::IsoscelesTriangle].variants = triangle::kIsoscelesVariants;
    f[Figure::Triangle].sketch = u":/geometry_figures/sketch_general_triangle.svg";
    f[Figure::Triangle].letters = triangle::kGeneralLetters;
    f[Figure::Triangle].variants = triangle::kGeneralVariants;
}
