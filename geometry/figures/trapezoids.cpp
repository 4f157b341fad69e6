// The trapezoids: isosceles (figure 8), general (figure 9) and right
// (figure 33).
#include "common/result_text.h"
#include "common/angle_text.h"
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::letter;
using figure_math::radians;
using figure_math::squared;

namespace {

// The trapezoids' own names, apart from the other figures' in a merged compile.
namespace trapezoid {

// Figure 8, the isosceles trapezoid: lower base a, upper base b, lateral
// side c, height h, diagonal d, angles A (at a) and C (at b).
constexpr SketchLetter kIsoscelesLetters[] = {
    { u"a", 1073, 1883 }, { u"b", 1073, 518 }, { u"c", 203, 1133 }, { u"h", 2273, 1193 },
    { u"d", 773, 1373 },  { u"A", 503, 1553 }, { u"C", 1373, 953 },
};
constexpr unsigned kAllIsosceles = 0x7f;
constexpr const char16_t* kIsoscelesCommon[] = { u"Угол D = ", u"Радиус опис. окр.= ", u"Периметр = ", u"Площадь = " };

constexpr FigureVariant isosceles(const char16_t* caption, NamedCaptions<kInputRows> inputs,
                                  unsigned red, const char16_t* r0, const char16_t* r1, const char16_t* r2,
                                  const char16_t* r3)
{
    return { caption,
             inputs,
             kAllIsosceles & ~red,
             { r0, r1, r2, r3, kIsoscelesCommon[0], kIsoscelesCommon[1], kIsoscelesCommon[2], kIsoscelesCommon[3] },
             fromRow(6),
             fromRow(7) };
}

constexpr FigureVariant kIsoscelesVariants[] = {
    isosceles(u"Основание ''a'' , боковая сторона ''c'' и угол A", { u"Основание ''a'' = ", u"Сторона ''c'' = ", u"Угол A = " },
              letter(0) | letter(2) | letter(5), u"Основание ''b'' = ", u"Высота ''h'' = ", u"Диагональ ''d'' = ",
              u"Угол C = "),
    isosceles(u"Основание ''a'' , боковая сторона ''c'' и угол C", { u"Основание ''a'' = ", u"Сторона ''c'' = ", u"Угол C = " },
              letter(0) | letter(2) | letter(6), u"Основание ''b'' = ", u"Высота ''h'' = ", u"Диагональ ''d'' = ",
              u"Угол A = "),
    isosceles(u"Основание ''a'' , высота и угол A", { u"Основание ''a'' = ", u"Высота ''h'' = ", u"Угол A = " },
              letter(0) | letter(3) | letter(5), u"Основание ''b'' = ", u"Сторона ''с'' = ", u"Диагональ ''d'' = ",
              u"Угол C = "),
    isosceles(u"Основание ''b'' , высота и угол A", { u"Основание ''b'' = ", u"Высота ''h'' = ", u"Угол A = " },
              letter(1) | letter(3) | letter(5), u"Основание ''a'' = ", u"Сторона ''с'' = ", u"Диагональ ''d'' = ",
              u"Угол C = "),
    isosceles(u"Основание ''a'' , боковая сторона ''c'' и диагональ",
              { u"Основание ''а'' = ", u"Сторона ''с'' = ", u"Диагональ ''d'' = " }, letter(0) | letter(2) | letter(4),
              u"Основание ''b'' = ", u"высота ''h'' = ", u"Угол A = ", u"Угол C = "),
    isosceles(u"Основание ''a'' , основание ''b''  и боковая сторона ''c''",
              { u"Основание ''а'' = ", u"Основание ''b'' = ", u"Сторона ''с'' = " }, letter(0) | letter(1) | letter(2),
              u"высота ''h'' = ", u"Диагональ ''d'' = ", u"Угол A = ", u"Угол C = "),
};

// Figure 9, the general trapezoid: shift m, upper base a, right side b,
// lower base c, left side d, height h.
constexpr SketchLetter kGeneralLetters[] = {
    { u"m", 323, 2033 }, { u"a", 1028, 518 }, { u"b", 1913, 1073 },
    { u"c", 1358, 1868 }, { u"d", 143, 1073 }, { u"h", 2273, 1193 },
};
constexpr const char16_t* kGeneralCommon[] = { u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Периметр = ",
                                               u"Площадь = ",          u"Угол D = ",           u"Угол ''1'' = ",
                                               u"Угол ''2'' = ",       u"Угол ''3'' = ",       u"Угол ''4'' = " };

constexpr FigureVariant general(const char16_t* caption, NamedCaptions<kInputRows> inputs,
                                unsigned black, const char16_t* r0, const char16_t* r1)
{
    const auto* g = kGeneralCommon;
    return { caption, inputs, black, { r0, r1, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8] }, fromRow(4),
             fromRow(5) };
}

constexpr FigureVariant kGeneralVariants[] = {
    general(u"Размер ''m'', основания и высота",
            { u"Размер ''m'' = ", u"Основание ''a'' = ", u"Основание ''с'' = ", u"Высота ''h'' = " },
            letter(2) | letter(4), u"Сторона ''b'' = ", u"Сторона ''d'' = "),
    general(u"Стороны", { u"Основание ''a'' = ", u"Основание ''с'' = ", u"Сторона ''b'' =", u"Сторона ''d'' =" },
            letter(0) | letter(5), u"Размер ''m'' = ", u"Высота ''h'' = "),
};

// Figure 33, the right trapezoid: lower base a, upper base b, oblique side
// c, height h, angles A (at a) and C (at b).
constexpr SketchLetter kRightLetters[] = {
    { u"a", 1118, 1883 }, { u"b", 713, 518 }, { u"c", 1913, 1073 },
    { u"h", 2273, 1193 }, { u"A", 1778, 1418 }, { u"C", 1237, 953 },
};
constexpr unsigned kAllRight = 0x3f;
constexpr const char16_t* kRightCommon[] = { u"Угол D = ", u"Диагональ ''d1'' = ", u"Диагональ ''d2'' = ", u"Периметр = ",
                                             u"Площадь = " };

constexpr FigureVariant right(const char16_t* caption, NamedCaptions<kInputRows> inputs, unsigned red,
                              const char16_t* r0, const char16_t* r1, const char16_t* r2)
{
    const auto* k = kRightCommon;
    return { caption, inputs, kAllRight & ~red, { r0, r1, r2, k[0], k[1], k[2], k[3], k[4] }, fromRow(6), fromRow(7) };
}

constexpr FigureVariant kRightVariants[] = {
    right(u"Основание ''a'' , боковая сторона ''c'' и угол A", { u"Основание ''a'' = ", u"Сторона ''c'' = ", u"Угол A = " },
          letter(0) | letter(2) | letter(4), u"Основание ''b'' = ", u"Высота ''h'' = ", u"Угол C = "),
    right(u"Основание ''a'' , боковая сторона ''c'' и угол C", { u"Основание ''a'' = ", u"Сторона ''c'' = ", u"Угол C = " },
          letter(0) | letter(2) | letter(5), u"Основание ''b'' = ", u"Высота ''h'' = ", u"Угол A = "),
    right(u"Основание ''a'' , боковая сторона ''c'' и высота ''h''",
          { u"Основание ''a'' = ", u"Сторона ''с'' = ", u"Высота ''h'' = " }, letter(0) | letter(2) | letter(3),
          u"Основание ''b'' = ", u"Угол A = ", u"Угол C = "),
    right(u"Основание ''a'' , высота ''h'' и угол A", { u"Основание ''a'' = ", u"Высота ''h'' = ", u"Угол A = " },
          letter(0) | letter(3) | letter(4), u"Основание ''b'' = ", u"Сторона ''с'' = ", u"Угол C = "),
    right(u"Основание ''b'' , высота ''h'' и угол A", { u"Основание ''b'' = ", u"Высота ''h'' = ", u"Угол A = " },
          letter(1) | letter(3) | letter(4), u"Основание ''a'' = ", u"Сторона ''с'' = ", u"Угол C = "),
};

} // namespace trapezoid

} // namespace

void solveIsoscelesTrapezoid(FigureContext& c)
{
    const int variant = c.variant();
    if (variant <= 3 && c.input(2) >= 180) {
        return c.refuse(variant == 1 ? u"Угол C должен быть меньше 180"_s
                                     : u"Угол А должен быть меньше 180"_s);
    }
    double a = 0, b = 0, side = 0, h = 0, d = 0, angleA = 0;
    switch (variant) {
    case 0:   // base a, side and angle A
    case 1: { // base a, side and angle C
        a = c.input(0);
        side = c.input(1);
        const double given = radians(c.input(2));
        angleA = variant == 0 ? given : kPi - given;
        d = c.root(squared(a) + squared(side) - 2 * a * side * std::cos(angleA));
        h = side * std::sin(angleA);
        b = a - 2 * side * std::cos(angleA);
        break;
    }
    case 2:   // base a, height and angle A
    case 3: { // base b, height and angle A
        h = c.input(1);
        angleA = radians(c.input(2));
        side = c.quotient(h, std::sin(angleA));
        if (variant == 2) {
            a = c.input(0);
            b = a - 2 * side * std::cos(angleA);
        } else {
            b = c.input(0);
            a = b + 2 * side * std::cos(angleA);
        }
        d = c.root(squared(a) + squared(side) - 2 * a * side * std::cos(angleA));
        break;
    }
    case 4: { // base a, side and diagonal
        a = c.input(0);
        side = c.input(1);
        d = c.input(2);
        angleA = c.arcCos(c.quotient(squared(a) + squared(side) - squared(d), 2 * a * side));
        b = a - 2 * side * std::cos(angleA);
        h = side * std::sin(angleA);
        break;
    }
    case 5: { // both bases, the larger first, and the side
        const double first = c.input(0);
        const double second = c.input(1);
        a = largerOf(first, second);
        b = smallerOf(first, second);
        c.writeInput(0, a);
        c.writeInput(1, b);
        side = c.input(2);
        h = c.root(squared(side) - squared(a / 2 - b / 2));
        angleA = c.arcSin(c.quotient(h, side));
        d = c.root(squared(a) + squared(side) - 2 * a * side * std::cos(angleA));
        break;
    }
    default:
        return c.fail();
    }
    if (c.stopped())
        return;
    const double angleC = kPi - angleA;
    const double between = kPi - 2 * c.arcSin(c.quotient(side * std::sin(angleA), d));
    // The circumcentre's distance from base a.
    const double offset = c.quotient((squared(b) / 4 + squared(h) - squared(a) / 4) / 2, h);
    const double radius = c.root(squared(offset) + squared(a) / 4);
    switch (variant) {
    case 0:
    case 1:
        c.setRow(0, b);
        c.setRow(1, h);
        c.setRow(2, d);
        c.setAngleRow(3, variant == 0 ? angleC : angleA);
        break;
    case 2:
    case 3:
        c.setRow(0, variant == 2 ? b : a);
        c.setRow(1, side);
        c.setRow(2, d);
        c.setAngleRow(3, angleC);
        break;
    case 4:
        c.setRow(0, b);
        c.setRow(1, h);
        c.setAngleRow(2, angleA);
        c.setAngleRow(3, angleC);
        break;
    case 5:
        c.setRow(0, h);
        c.setRow(1, d);
        c.setAngleRow(2, angleA);
        c.setAngleRow(3, angleC);
        break;
    }
    c.setAngleRow(4, between);
    c.setRow(5, radius);
    c.setRow(6, a + b + 2 * side);
    c.setRow(7, (a + b) / 2 * h);
}

void solveTrapezoid(FigureContext& c)
{
    double m = 0, a = 0, b = 0, base = 0, d = 0, h = 0, angle1 = 0, angle4 = 0;
    switch (c.variant()) {
    case 0: { // shift m, the bases and the height
        m = c.input(0);
        if (c.stopped())
            return;
        if (!(m > 0))
            return c.refuse(u"Размер ''m'' должно быть больше нуля!"_s);
        a = c.input(1);
        base = c.input(2);
        h = c.input(3);
        angle1 = std::atan(h / m);
        d = c.quotient(m, std::cos(angle1));
        // The projection of side b on the lower base.
        const double x = (base - a) - m;
        if (x == 0)
            angle4 = kQuarterTurn;
        else if (x < 0)
            angle4 = std::atan(h / x) + kPi;
        else
            angle4 = std::atan(h / x);
        b = c.quotient(h, std::sin(angle4));
        break;
    }
    case 1: { // the four sides, the smaller base first
        const double first = c.input(0);
        const double second = c.input(1);
        a = smallerOf(first, second);
        base = largerOf(first, second);
        c.writeInput(0, a);
        c.writeInput(1, base);
        b = c.input(2);
        d = c.input(3);
        if (c.stopped())
            return;
        if (a == base) {
            if (b == d && d == a)
                return c.refuse(u"По исходным данным получается квадрат. \nВыберите его для рассмотрения!"_s);
            if (b == d)
                return c.refuse(u"По исходным данным получается параллелограм, но данных\nдля определения остальных параметров не достаточно"_s);
            return c.refuse(u"В трапеции основания ''а'' и ''с '' не могут быть равными!"_s);
        }
        const double numerator = (squared(a) + squared(b) + squared(base) - squared(d)) - 2 * a * base;
        const double x = numerator / (2 * base - 2 * a);
        // x is the projection of side b on base c: below zero the side leans
        // inwards and angle 4 is obtuse.
        const double inwards = numerator / (2 * a - 2 * base);
        m = x >= 0 ? (base - x) - a : (base + inwards) - a;
        h = c.root(squared(d) - squared(m));
        angle1 = c.arcSin(c.quotient(h, d));
        angle4 = x >= 0 ? c.arcSin(c.quotient(h, b)) : kPi - std::atan(c.quotient(h, inwards));
        break;
    }
    default:
        return c.fail();
    }
    if (c.stopped())
        return;
    const double d1 = c.root(squared(b) + squared(base) - 2 * b * base * std::cos(angle4));
    const double d2 = c.root(squared(d) + squared(base) - 2 * d * base * std::cos(angle1));
    const double theta1 = c.arcSin(c.quotient(std::sin(angle4) * b, d1));
    const double theta2 = c.arcSin(c.quotient(std::sin(angle1) * d, d2));
    if (c.variant() == 0) {
        c.setRow(0, b);
        c.setRow(1, d);
    } else {
        c.setRow(0, m);
        c.setRow(1, h);
    }
    c.setRow(2, d1);
    c.setRow(3, d2);
    c.setRow(4, a + b + base + d);
    c.setRow(5, h * (a + base) / 2);
    c.setAngleRow(6, kPi - theta1 - theta2);
    c.setAngleRow(7, angle1);
    c.setAngleRow(8, kPi - angle1);
    c.setAngleRow(9, kPi - angle4);
    c.setAngleRow(10, angle4);
}

void solveRightTrapezoid(FigureContext& c)
{
    const int variant = c.variant();
    const double first = c.input(0);
    const double second = c.input(1);
    const double third = c.input(2);
    if (c.stopped())
        return;
    const QString angleOver90 = u"Угол ''А'' должен быть не более 90!"_s;
    double a = 0, b = 0, side = 0, h = 0, angleA = 0, d1 = 0;
    switch (variant) {
    case 0: { // base a, side and angle A
        a = first;
        side = second;
        if (third > 90)
            return c.refuse(u"Угол ''А'' не должен превышать 90!"_s);
        const double projection = side * std::cos(radians(third));
        if (a <= projection) {
            const QString value = roundedLimitText(projection);
            return c.refuse(u"Основание ''а'' должно быть более  произведения: ''c* cos(A)'' ("_s + value
                                + u')',
                            0);
        }
        angleA = radians(third);
        b = a - projection;
        h = side * std::sin(angleA);
        break;
    }
    case 1: { // base a, side and angle C
        a = first;
        side = second;
        if (third >= 180)
            return c.refuse(u"Угол ''C'' должен быть менее 180!"_s);
        if (third < 90)
            return c.refuse(u"Угол ''C'' должен быть не менее 90!"_s);
        angleA = kPi - radians(third);
        b = a - side * std::cos(angleA);
        h = side * std::sin(angleA);
        break;
    }
    case 2: { // base a, side and height
        a = first;
        side = second;
        h = third;
        if (squared(side) - squared(h) >= squared(a))
            return c.refuse(u"должно выполняться неравенство: a^2 > c^2 - h^2 !"_s);
        b = a - c.root(squared(side) - squared(h));
        angleA = c.arcSin(c.quotient(h, side));
        break;
    }
    case 3:   // base a, height and angle A
    case 4: { // base b, height and angle A
        h = second;
        if (third > 90)
            return c.refuse(angleOver90);
        angleA = radians(third);
        const double run = c.quotient(h, std::tan(angleA));
        if (variant == 3) {
            a = first;
            b = a - run;
        } else {
            b = first;
            a = b + run;
        }
        side = c.quotient(h, std::sin(angleA));
        d1 = c.root(squared(b) + squared(h));
        break;
    }
    default:
        return c.fail();
    }
    if (c.stopped())
        return;
    if (variant <= 2)
        d1 = c.root(squared(a) + squared(side) - 2 * a * side * std::cos(angleA));
    const double d2 = c.root(squared(a) + squared(h));
    const double between = kPi - c.arcSin(c.quotient(h, d1)) - c.arcSin(c.quotient(h, d2));
    const double angleC = kPi - angleA;
    switch (variant) {
    case 0:
    case 1:
        c.setRow(0, b);
        c.setRow(1, h);
        c.setAngleRow(2, variant == 0 ? angleC : angleA);
        break;
    case 2:
        c.setRow(0, b);
        c.setAngleRow(1, angleA);
        c.setAngleRow(2, angleC);
        break;
    case 3:
    case 4:
        c.setRow(0, variant == 3 ? b : a);
        c.setRow(1, side);
        c.setAngleRow(2, angleC);
        break;
    }
    c.setAngleRow(3, between);
    c.setRow(4, d1);
    c.setRow(5, d2);
    c.setRow(6, a + b + side + h);
    c.setRow(7, h * (b / 2 + a / 2));
}

void describeTrapezoids(FigureTable& f)
{
    f[Figure::IsoscelesTrapezoid].sketch = u":/geometry_figures/sketch_isosceles_trapezoid.svg";
    f[Figure::IsoscelesTrapezoid].letters = trapezoid::kIsoscelesLetters;
    f[Figure::IsoscelesTrapezoid].variants = trapezoid::kIsoscelesVariants;
    f[Figure::Trapezoid].sketch = u":/geometry_figures/sketch_general_trapezoid.svg";
    f[Figure::Trapezoid].letters = trapezoid::kGeneralLetters;
    f[Figure::Trapezoid].variants = trapezoid::kGeneralVariants;
    f[Figure::RightTrapezoid].sketch = u":/geometry_figures/sketch_right_trapezoid.svg";
    f[Figure::RightTrapezoid].letters = trapezoid::kRightLetters;
    f[Figure::RightTrapezoid].variants = trapezoid::kRightVariants;
}
