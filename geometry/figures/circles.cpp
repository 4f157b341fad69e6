// The circle, ring, ellipse, oval, sectors and segment (figures 10–13, 15, 16, 19).
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::squared;

namespace {

constexpr double kDegree = kPi / 180;

// Figure 10, the circle: no letters.
constexpr FigureVariant kCircleVariants[] = {
    { u"Диаметр", { u"Диаметр = " }, 0, { u"Радиус = ", u"Длина окружности = ", u"Площадь = " }, fromRow(1),
        fromRow(2) },
    { u"Радиус", { u"Радиус = " }, 0, { u"Диаметр = ", u"Длина окружности = ", u"Площадь = " }, fromRow(1),
        fromRow(2) },
    { u"Длина окружности", { u"Длина окружн.  = " }, 0, { u"Диаметр = ", u"Радиус  = ", u"Площадь = " }, fromInput(0),
        fromRow(2) },
    { u"Площадь", { u"Площадь = " }, 0, { u"Диаметр = ", u"Радиус  = ", u"Длина окружности = " }, fromRow(2),
        fromInput(0) },
};

// Figure 11, the ring: outer and inner diameter, wall, outer and inner radius.
constexpr SketchLetter kRingLetters[] = {
    { u"D", 142, 262 },
    { u"d", 1192, 562 },
    { u"S", 1672, 622 },
    { u"R", 172, 2062 },
    { u"r", 1672, 2062 },
};
constexpr unsigned kRingD = 1u << 0;
constexpr unsigned kRingInnerD = 1u << 1;
constexpr unsigned kRingS = 1u << 2;
constexpr unsigned kRingR = 1u << 3;
constexpr unsigned kRingInnerR = 1u << 4;

constexpr FigureVariant kRingVariants[] = {
    { u"Диаметр ''D'' и стенка ''S\"", { u"Диаметр ''D'' = ", u"Стенка ''S'' = " }, kRingInnerD | kRingR | kRingInnerR,
        { u"Диаметр ''d'' = ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
    { u"Диаметр ''d'' и стенка ''S\"", { u"Диаметр ''d'' = ", u"Стенка ''S'' = " }, kRingD | kRingR | kRingInnerR,
        { u"Диаметр ''D'' = ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
    { u"Диаметры ''D'' и ''d''", { u"Диаметр ''D'' = ", u"Диаметр ''d'' =" }, kRingS | kRingR | kRingInnerR,
        { u"Стенка =  ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
    { u"Радиус ''R'' и стенка ''S\"", { u"Радиус ''R'' = ", u"Стенка ''S'' = " }, kRingD | kRingInnerD | kRingInnerR,
        { u"Радиус ''r'' = ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
    { u"Радиус ''r'' и стенка ''S\"", { u"Радиус ''r'' = ", u"Стенка ''S'' = " }, kRingD | kRingInnerD | kRingR,
        { u"Радиус ''R'' = ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
    { u"Радиусы ''R'' и ''r''", { u"Радиус ''R'' = ", u"Радиус ''r'' = " }, kRingD | kRingInnerD | kRingS,
        { u"Стенка = ", u"Длина наруж. окружн. = ", u"Длина внутр. окружн. = ", u"Периметр кольца = ",
            u"Площадь кольца = " },
        fromRow(3), fromRow(4) },
};

// Figure 12, the ellipse: its picture carries its own labels. Row 2 is a
// heading over the abscissa of row 3.
constexpr FigureVariant kEllipseVariants[] = {
    { u"", { u"Размер ''a'' = ", u"Размер ''b'' = ", u"Дополнительно:", u"Абцисса ''x''" }, 0,
        { u"Периметр = ", u"Площадь = ", u"Эксцентриситет = ", u"Фокус OF1 = OF = ", u"Ордината F1M = ",
            u"Радиус кривизны в точке P = ", u"Ордината P (y) = " },
        fromRow(0), fromRow(1) },
};

// Figure 13, the oval: its picture carries its own labels.
constexpr FigureVariant kOvalVariants[] = {
    { u"", { u"Размер ''a'' = ", u"Размер ''b'' = " }, 0, { u"Радиус ''R'' = ", u"Периметр = ", u"Площадь = " },
        fromRow(1), fromRow(2) },
};

// Figure 15, the sector: radius, central angle, chord.
constexpr SketchLetter kSectorLetters[] = { { u"R", 412, 1372 }, { u"A", 1132, 1642 }, { u"a", 1132, 172 } };
constexpr unsigned kSectorR = 1u << 0;
constexpr unsigned kSectorA = 1u << 1;
constexpr unsigned kSectorChord = 1u << 2;

constexpr FigureVariant kSectorVariants[] = {
    { u"Радиус ''R'' и угол A", { u"Радиус ''R'' = ", u"Угол A = " }, kSectorChord,
        { u"Хорда = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " }, fromRow(2), fromRow(3) },
    { u"Радиус ''R'' и хорда ''a''", { u"Радиус ''R'' = ", u"Хорда ''a'' = " }, kSectorA,
        { u"Угол A = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " }, fromRow(2), fromRow(3) },
    { u"Хорда ''a'' и угол A", { u"Хорда ''a'' = ", u"Угол A = " }, kSectorR,
        { u"Радиус ''R'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " }, fromRow(2), fromRow(3) },
};

// Figure 16, the annular sector: outer and inner radius, central angle,
// wall, width over the outer corners, height.
constexpr SketchLetter kAnnularLetters[] = {
    { u"R", 1552, 1012 },
    { u"r", 637, 1492 },
    { u"A", 982, 1792 },
    { u"S", 1162, 847 },
    { u"B", 1312, 82 },
    { u"H", 2257, 922 },
};
constexpr unsigned kAnnularR = 1u << 0;
constexpr unsigned kAnnularInnerR = 1u << 1;
constexpr unsigned kAnnularA = 1u << 2;
constexpr unsigned kAnnularB = 1u << 4;
constexpr unsigned kAnnularH = 1u << 5;

constexpr FigureVariant kAnnularVariants[] = {
    { u"Радиус ''R'', стенка  ''S'' и угол A", { u"Радиус ''R'' = ", u"Стенка ''S'' = ", u"Угол A = " },
        kAnnularInnerR | kAnnularB | kAnnularH,
        { u"Радиус ''r'' = ", u"Размер ''В'' = ", u"Размер ''Н'' = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
    { u"Cтенка  ''S'', размер ''B'' и угол A", { u"Стенка ''S'' = ", u"Размер ''В'' = ", u"Угол A = " },
        kAnnularR | kAnnularInnerR | kAnnularH,
        { u"Радиус ''R'' = ", u"Радиус ''r'' = ", u"Размер ''Н'' = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
    { u"Радиус ''R'', стенка  ''S'' и размер ''H''", { u"Радиус ''R'' = ", u"Стенка ''S'' = ", u"Размер ''Н'' = " },
        kAnnularInnerR | kAnnularB | kAnnularA,
        { u"Радиус ''r'' = ", u"Размер ''B'' = ", u"Угол A = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
    { u"Радиус ''R'', стенка  ''S'' и размер ''B''", { u"Радиус ''R'' = ", u"Стенка ''S'' = ", u"Размер ''В'' = " },
        kAnnularInnerR | kAnnularH | kAnnularA,
        { u"Радиус ''r'' = ", u"Размер ''Н'' = ", u"Угол A = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
};

// Figure 19, the segment: radius, chord, height, central angle.
constexpr SketchLetter kSegmentLetters[] = {
    { u"R", 652, 1402 },
    { u"a", 712, 172 },
    { u"h", 2302, 802 },
    { u"A", 1162, 1612 },
};
constexpr unsigned kSegmentR = 1u << 0;
constexpr unsigned kSegmentChord = 1u << 1;
constexpr unsigned kSegmentH = 1u << 2;
constexpr unsigned kSegmentA = 1u << 3;

constexpr FigureVariant kSegmentVariants[] = {
    { u"Радиус ''R'' и хорда ''a''", { u"Радиус ''R'' = ", u"Хорда ''а'' = " }, kSegmentH | kSegmentA,
        { u"Высота ''h'' = ", u"Угол A = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Радиус ''R'' и  высота ''h''", { u"Радиус ''R'' = ", u"Высота ''h'' = " }, kSegmentChord | kSegmentA,
        { u"Хорда ''а'' = ", u"Угол A = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Хорда ''a'' и высота ''h''", { u"Хорда ''а'' = ", u"Высота ''h'' = " }, kSegmentR | kSegmentA,
        { u"Радиус ''R'' = ", u"Угол A = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Угол A и хорда ''a''", { u"Угол A = ", u"Хорда ''а'' = " }, kSegmentR | kSegmentH,
        { u"Радиус ''R'' = ", u"Высота ''h'' = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ",
            u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Угол A и радиус ''R''", { u"Угол A = ", u"Радиус ''R'' = " }, kSegmentChord | kSegmentH,
        { u"Хорда ''а'' = ", u"Высота ''h'' = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
    { u"Угол A и высота ''h''", { u"Угол A = ", u"Высота ''h'' = " }, kSegmentR | kSegmentChord,
        { u"Радиус ''R'' = ", u"Хорда ''а'' = ", u"Размер ''h1'' = ", u"Длина дуги = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
};

// Writes the larger of input rows 0 and 1 into row 0 and the smaller into
// row 1 (ellipse and oval).
void putLargerFirst(FigureContext& c)
{
    const double first = c.input(0);
    const double second = c.input(1);
    c.writeInput(0, largerOf(first, second));
    c.writeInput(1, smallerOf(first, second));
}

} // namespace

void solveCircle(FigureContext& c)
{
    const double given = c.input(0);
    switch (c.variant()) {
    case 0: // diameter
        c.setRow(0, given / 2);
        c.setRow(1, given * kPi);
        c.setRow(2, squared(given) * kPi / 4);
        break;
    case 1: // radius
        c.setRow(0, given + given);
        c.setRow(1, given * kPi * 2);
        c.setRow(2, squared(given) * kPi);
        break;
    case 2: { // circumference
        const double d = given / kPi;
        c.setRow(0, d);
        c.setRow(1, d / 2);
        c.setRow(2, kPi * squared(d) / 4);
        break;
    }
    case 3: { // area
        const double d = c.root(given * 4 / kPi);
        c.setRow(0, d);
        c.setRow(1, d / 2);
        c.setRow(2, kPi * d);
        break;
    }
    default:
        c.fail();
    }
}

void solveRing(FigureContext& c)
{
    const double first = c.input(0);
    const double second = c.input(1);
    double outer = 0; // circumferences
    double inner = 0;
    switch (c.variant()) {
    case 0: { // D and S
        if (second >= first / 2)
            return c.refuse(u"Полудиаметр должен быть больше стенки!"_s);
        const double d = first - second * 2;
        c.setRow(0, d);
        outer = first * kPi;
        inner = kPi * d;
        c.setRow(4, squared(first) * kPi / 4 - kPi * squared(d) / 4);
        break;
    }
    case 1: { // d and S
        const double d = first + second * 2;
        c.setRow(0, d);
        outer = kPi * d;
        inner = first * kPi;
        c.setRow(4, kPi * squared(d) / 4 - squared(first) * kPi / 4);
        break;
    }
    case 2: // D and d
        if (second >= first)
            return c.refuse(u"Диаметр ''D'' должен быть больше диаметра ''d''!"_s);
        c.setRow(0, first * 0.5 - second * 0.5);
        outer = first * kPi;
        inner = second * kPi;
        c.setRow(4, squared(first) * kPi / 4 - squared(second) * kPi / 4);
        break;
    case 3: { // R and S
        if (second >= first)
            return c.refuse(u"Радиус должен быть больше стенки!"_s);
        const double r = first - second;
        c.setRow(0, r);
        outer = first * kPi * 2;
        inner = 2 * (kPi * r);
        c.setRow(4, squared(first) * kPi - kPi * squared(r));
        break;
    }
    case 4: { // r and S
        const double outerR = second + first;
        c.setRow(0, outerR);
        outer = 2 * (kPi * outerR);
        inner = first * kPi * 2;
        c.setRow(4, kPi * squared(outerR) - squared(first) * kPi);
        break;
    }
    case 5: // R and r
        if (second >= first)
            return c.refuse(u"Радиус ''R'' должен быть больше радиуса ''r''!"_s);
        c.setRow(0, first - second);
        outer = first * kPi * 2;
        inner = second * kPi * 2;
        c.setRow(4, squared(first) * kPi - squared(second) * kPi);
        break;
    default:
        return c.fail();
    }
    c.setRow(1, outer);
    c.setRow(2, inner);
    c.setRow(3, outer + inner);
}

namespace {

// The perimeter of an ellipse of semi-axes a ≥ b, exact to the double: the
// complete elliptic integral of the second kind by the arithmetic-geometric
// mean, P = 2π (a² − Σ 2ⁿ⁻¹ cₙ²) / M(a, b), with c₀² = a² − b².
double ellipsePerimeter(FigureContext& c, double a, double b)
{
    double mean = a;
    double geometric = b;
    double sum = (squared(a) - squared(b)) / 2;
    double weight = 0.5;
    for (int step = 0; step < 64 && mean - geometric > 1e-16 * mean; ++step) {
        const double half = (mean - geometric) / 2;
        weight *= 2;
        sum += weight * squared(half);
        const double next = (mean + geometric) / 2;
        geometric = c.root(mean * geometric);
        mean = next;
    }
    return 2 * kPi * c.quotient(squared(a) - sum, mean);
}

} // namespace

void solveEllipse(FigureContext& c)
{
    putLargerFirst(c);
    const double a = c.input(0) / 2; // semi-axes
    const double b = c.input(1) / 2;
    const QString& xText = c.text(3);
    if (xText.isEmpty() || xText == u"." || xText == u",")
        c.writeInput(3, 0);
    const double x = c.input(3);
    if (x > a)
        return c.refuse(u"Значение ''x'' должно быть не более половины ''a''!"_s);
    // b²(a² − x²) rather than a²b² − b²x²: exactly 0 at x = a.
    const double y = c.root(c.quotient(squared(b) * (squared(a) - squared(x)), squared(a)));
    const double focus = c.root(squared(a) - squared(b));
    c.setRow(0, ellipsePerimeter(c, a, b));
    c.setRow(1, kPi * a * b);
    c.setRow(2, c.quotient(focus, a));
    c.setRow(3, focus);
    c.setRow(4, c.quotient(squared(b), a));
    const double bend = c.quotient(squared(x), squared(squared(a))) + c.quotient(squared(y), squared(squared(b)));
    c.setRow(5, squared(a) * squared(b) * std::pow(bend, 1.5));
    c.setRow(6, y);
}

void solveOval(FigureContext& c)
{
    putLargerFirst(c);
    const double a = c.input(0);
    const double b = c.input(1);
    const double r = b / 2;
    c.setRow(0, r);
    c.setRow(1, kFullTurn * r + 2 * (a - 2 * r));
    c.setRow(2, kPi * squared(r) + b * (a - 2 * r));
}

void solveSector(FigureContext& c)
{
    double radius = 0;
    double angle = 0; // radians
    switch (c.variant()) {
    case 0: { // R and A
        radius = c.input(0);
        const double degrees = c.input(1);
        if (degrees > 360)
            return c.refuse(u"угол не должен превышать 360!"_s, 1);
        angle = degrees * kDegree;
        c.setRow(0, 2 * radius * std::sin(degrees * kPi / 360));
        break;
    }
    case 1: { // R and a
        radius = c.input(0);
        const double chord = c.input(1);
        if (2 * radius < chord)
            return c.refuse(u"хорда не должна превышать удвоенного радиуса!"_s, 1);
        angle = 2 * c.arcSin(c.quotient(chord, radius) / 2);
        c.setAngleRow(0, angle);
        break;
    }
    case 2: { // a and A
        const double chord = c.input(0);
        const double degrees = c.input(1);
        if (degrees > 360)
            return c.refuse(u"угол не должен превышать 360!"_s, 1);
        angle = degrees * kDegree;
        radius = c.quotient(chord, std::sin(degrees * kPi / 360)) / 2;
        c.setRow(0, radius);
        break;
    }
    default:
        return c.fail();
    }
    const double arc = radius * angle;
    c.setRow(1, arc);
    c.setRow(2, arc + 2 * radius);
    c.setRow(3, angle * squared(radius) / 2);
}

void solveRingSector(FigureContext& c)
{
    const int variant = c.variant();
    if ((variant == 0 || variant == 1) && c.input(2) > 180)
        return c.refuse(u"угол не должен превышать 180!"_s, 2);
    // The sine and cosine of half the angle A, given in degrees.
    const auto halfSin = [](double degrees) { return std::sin(degrees * kPi / 180 / 2); };
    const auto halfCos = [](double degrees) { return std::cos(degrees * kPi / 180 / 2); };
    const auto height = [&](double wall, double outerR, double degrees) {
        return wall * halfCos(degrees) + outerR * (1 - halfCos(degrees));
    };
    double outerR = 0;
    double wall = 0;
    double degrees = 0;
    switch (variant) {
    case 0: { // R, S and A
        outerR = c.input(0);
        wall = c.input(1);
        degrees = c.input(2);
        if (wall >= outerR)
            return c.refuse(u"стенка должна быть менее радиуса!"_s, 1);
        c.setRow(0, outerR - wall);
        c.setRow(1, 2 * outerR * halfSin(degrees));
        c.setRow(2, height(wall, outerR, degrees));
        break;
    }
    case 1: { // S, B and A
        wall = c.input(0);
        const double width = c.input(1);
        degrees = c.input(2);
        outerR = c.quotient(width / 2, halfSin(degrees));
        c.setRow(0, outerR);
        c.setRow(1, outerR - wall);
        c.setRow(2, height(wall, outerR, degrees));
        break;
    }
    case 2: { // R, S and H
        outerR = c.input(0);
        wall = c.input(1);
        const double h = c.input(2);
        const double cosHalf = c.quotient(outerR - h, outerR - wall);
        degrees = std::atan(c.quotient(c.root(1 - squared(cosHalf)), cosHalf)) * 360 / kPi;
        c.setRow(0, outerR - wall);
        c.setRow(1, 2 * outerR * halfSin(degrees));
        c.setAngleRow(2, degrees * kDegree);
        break;
    }
    case 3: { // R, S and B
        outerR = c.input(0);
        wall = c.input(1);
        const double width = c.input(2);
        degrees = 2 * std::atan(c.quotient(width / 2 / outerR, c.root(1 - squared(width) / 4 / squared(outerR)))) * 180
            / kPi;
        c.setRow(0, outerR - wall);
        c.setRow(1, height(wall, outerR, degrees));
        c.setAngleRow(2, degrees * kDegree);
        break;
    }
    default:
        return c.fail();
    }
    const double innerR = outerR - wall;
    // A wall of 0 leaves a single arc.
    c.setRow(3, wall != 0 ? 2 * wall + (innerR + outerR) * degrees * kDegree : outerR * degrees * kDegree);
    c.setRow(4, (squared(outerR) - squared(innerR)) * degrees * kPi / 360);
}

void solveSegment(FigureContext& c)
{
    const double first = c.input(0);
    const double second = c.input(1);
    double radius = 0;
    double chord = 0;
    double h1 = 0; // from the centre to the chord
    double angle = 0; // radians
    // The central angle over a chord at distance h1 from the centre.
    const auto angleOver
        = [&c](double halfChord, double distance) { return 2 * std::atan(c.quotient(halfChord, distance)); };
    switch (c.variant()) {
    case 0: // R and a
        if (second / 2 >= first)
            return c.refuse(u"Хорда должна быть менее 2 радиусов!"_s, 1);
        radius = first;
        chord = second;
        h1 = c.root(squared(radius) - squared(chord) / 4);
        angle = angleOver(chord / 2, h1);
        c.setRow(0, radius - h1);
        c.setAngleRow(1, angle);
        break;
    case 1: // R and h
        if (second >= first)
            return c.refuse(u"высота не должна быть превышать радиуса!"_s, 1);
        radius = first;
        h1 = radius - second;
        chord = 2 * c.root(squared(radius) - squared(h1));
        angle = angleOver(chord / 2, h1);
        c.setRow(0, chord);
        c.setAngleRow(1, angle);
        break;
    case 2: // a and h
        if (first / 2 <= second)
            return c.refuse(u"Хорда должна быть более 2 высот!"_s, 0);
        chord = first;
        radius = c.quotient((squared(chord) / 4 + squared(second)) / 2, second);
        h1 = radius - second;
        angle = angleOver(chord / 2, h1);
        c.setRow(0, radius);
        c.setAngleRow(1, angle);
        break;
    case 3:
    case 4:
    case 5: {
        if (first > 180)
            return c.refuse(u"Угол должен быть не более 180° !"_s, 0);
        angle = first * kDegree;
        const double half = first * kPi / 180 / 2;
        if (c.variant() == 3) { // A and a
            chord = second;
            radius = c.quotient(chord / 2, std::sin(half));
            h1 = std::cos(half) * radius;
            c.setRow(0, radius);
            c.setRow(1, radius - h1);
        } else if (c.variant() == 4) { // A and R
            radius = second;
            h1 = std::cos(half) * radius;
            chord = std::sin(half) * 2 * radius;
            c.setRow(0, chord);
            c.setRow(1, radius - h1);
        } else { // A and h
            radius = c.quotient(second, 1 - std::cos(half));
            h1 = std::cos(half) * radius;
            chord = std::sin(half) * 2 * radius;
            c.setRow(0, radius);
            c.setRow(1, chord);
        }
        break;
    }
    default:
        return c.fail();
    }
    const double arc = radius * angle;
    c.setRow(2, h1);
    c.setRow(3, arc);
    c.setRow(4, chord + arc);
    c.setRow(5, (radius * arc - chord * h1) * 0.5);
}

void describeCircles(FigureTable& f)
{
    f[Figure::Circle].sketch = u":/geometry_figures/sketch_circle.svg";
    f[Figure::Circle].variants = kCircleVariants;
    f[Figure::Ring].sketch = u":/geometry_figures/sketch_ring.svg";
    f[Figure::Ring].letters = kRingLetters;
    f[Figure::Ring].variants = kRingVariants;
    f[Figure::Ellipse].sketch = u":/geometry_figures/sketch_ellipse.svg";
    f[Figure::Ellipse].variants = kEllipseVariants;
    f[Figure::Ellipse].headingRow = 2;
    f[Figure::Ellipse].defaultInput = u"0";
    f[Figure::Ellipse].defaultInputRow = 3;
    f[Figure::Oval].sketch = u":/geometry_figures/sketch_oval.svg";
    f[Figure::Oval].variants = kOvalVariants;
    f[Figure::Sector].sketch = u":/geometry_figures/sketch_sector.svg";
    f[Figure::Sector].letters = kSectorLetters;
    f[Figure::Sector].variants = kSectorVariants;
    f[Figure::RingSector].sketch = u":/geometry_figures/sketch_annular_sector.svg";
    f[Figure::RingSector].letters = kAnnularLetters;
    f[Figure::RingSector].variants = kAnnularVariants;
    f[Figure::Segment].sketch = u":/geometry_figures/sketch_segment.svg";
    f[Figure::Segment].letters = kSegmentLetters;
    f[Figure::Segment].variants = kSegmentVariants;
}
