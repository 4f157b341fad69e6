// The circle, ring, ellipse, oval, sectors and segment (figures 10–13, 15, 16, 19).
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

using figure_math::squared;

namespace {

// Multiplies degrees into radians: 90 * kDegree gives π/2. The solvers read angles in degrees and
// pass radians to setAngle and to their own formulas.
constexpr double kDegree = kPi / 180;

// The circles' own names, apart from the other figures' in a merged compile.
namespace circles {

// Figure 10, the circle: no letters.
namespace circle {

// The four quantities of a circle; each variant takes one of them as input and writes the other
// three.
enum Quantity { Diameter, Radius, Circumference, Area };
// Accepts every Quantity, as the same function does in each figure below.
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Captions shared by several variants pair a row's text with the quantity whose value fills that
// row; captions that differ only in spacing are written inline at their variant.
constexpr NamedCaption kDiameter { u"Диаметр = ", Diameter };
constexpr NamedCaption kCircumference { u"Длина окружности = ", Circumference };
constexpr NamedCaption kArea { u"Площадь = ", Area };

// clang-format off
constexpr FigureVariant kVariants[] = {
    { u"Диаметр", { kDiameter }, 0, { { u"Радиус = ", Radius }, kCircumference, kArea },
        fromQuantity(Circumference), fromQuantity(Area), named<+[](Run& c) {
            // From d = 10: r = 5, circumference 10π ≈ 31.416 and area 100π / 4 ≈ 78.540.
            const double d = c.given(Diameter);
            c.set(Radius, d / 2);
            c.set(Circumference, d * kPi);
            c.set(Area, squared(d) * kPi / 4);
        }> },
    { u"Радиус", { { u"Радиус = ", Radius } }, 0, { kDiameter, kCircumference, kArea },
        fromQuantity(Circumference), fromQuantity(Area), named<+[](Run& c) {
            // For r = 5 the rows match the diameter variant above: 10, ≈ 31.416 and ≈ 78.540.
            const double r = c.given(Radius);
            c.set(Diameter, r + r);
            c.set(Circumference, r * kPi * 2);
            c.set(Area, squared(r) * kPi);
        }> },
    { u"Длина окружности", { { u"Длина окружн.  = ", Circumference } }, 0,
        { kDiameter, { u"Радиус  = ", Radius }, kArea }, fromQuantity(Circumference), fromQuantity(Area),
        named<+[](Run& c) {
            // The diameter comes back first and drives the rest: 31.416 / π gives d = 10, then r =
            // 5 and area ≈ 78.540.
            const double d = c.given(Circumference) / kPi;
            c.set(Diameter, d);
            c.set(Radius, d / 2);
            c.set(Area, kPi * squared(d) / 4);
        }> },
    { u"Площадь", { kArea }, 0, { kDiameter, { u"Радиус  = ", Radius }, kCircumference },
        fromQuantity(Circumference), fromQuantity(Area), named<+[](Run& c) {
            // The area is turned back through d = √(4A / π): 78.540 gives √100 = 10, so the
            // circumference is ≈ 31.416.
            const double d = c.root(c.given(Area) * 4 / kPi);
            c.set(Diameter, d);
            c.set(Radius, d / 2);
            c.set(Circumference, kPi * d);
        }> },
};
// clang-format on

} // namespace circle

// Figure 11, the ring: outer and inner diameter, wall, outer and inner radius.
namespace ring {

// The five inputs come first, in the order of kLetters; the last four are the results that every
// ring solver writes.
enum Quantity { OuterD, InnerD, Wall, OuterR, InnerR, OuterLength, InnerLength, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Sketch positions of the letters; each bit constant below sits at the position of its letter in
// this table.
constexpr SketchLetter kLetters[] = {
    { u"D", 142, 262 },
    { u"d", 1192, 562 },
    { u"S", 1672, 622 },
    { u"R", 172, 2062 },
    { u"r", 1672, 2062 },
};
// Bit masks of the letters; each variant's mask names the letters of the quantities it does not
// take as input.
constexpr unsigned kD = 1u << 0;
constexpr unsigned kInnerD = 1u << 1;
constexpr unsigned kS = 1u << 2;
constexpr unsigned kR = 1u << 3;
constexpr unsigned kInnerR = 1u << 4;

// The circumferences of the two circles, and their sum.
void showLengths(Run& c, double outer, double inner)
{
    // Called last by each ring solver with the two circumferences it has already worked out, so
    // the perimeter counts both edges of the ring.
    c.set(OuterLength, outer);
    c.set(InnerLength, inner);
    c.set(Perimeter, outer + inner);
}

// The inner diameter D − 2S must stay above zero, so the wall must be below D / 2. D = 100 and S =
// 10 give d = 80, area π(10000 − 6400) / 4 ≈ 2827.4, edges ≈ 314.16 and ≈ 251.33, and perimeter ≈
// 565.49.
void fromOuterDAndWall(Run& c)
{
    const double outerD = c.given(OuterD);
    const double wall = c.given(Wall);
    if (wall >= outerD / 2)
        return c.refuse(u"Полудиаметр должен быть больше стенки!"_s);
    const double d = outerD - wall * 2;
    c.set(InnerD, d);
    c.set(Area, squared(outerD) * kPi / 4 - kPi * squared(d) / 4);
    showLengths(c, outerD * kPi, kPi * d);
}

// Growing outward from d needs no check: d = 80 and S = 10 give D = 100, with the same area and
// lengths as above.
void fromInnerDAndWall(Run& c)
{
    const double innerD = c.given(InnerD);
    const double d = innerD + c.given(Wall) * 2;
    c.set(OuterD, d);
    c.set(Area, kPi * squared(d) / 4 - squared(innerD) * kPi / 4);
    showLengths(c, kPi * d, innerD * kPi);
}

// The wall is half the difference of the diameters, so 100 and 80 give 10; d at or above D is
// refused before any row is written.
void fromDiameters(Run& c)
{
    const double outerD = c.given(OuterD);
    const double innerD = c.given(InnerD);
    if (innerD >= outerD)
        return c.refuse(u"Диаметр ''D'' должен быть больше диаметра ''d''!"_s);
    c.set(Wall, outerD * 0.5 - innerD * 0.5);
    c.set(Area, squared(outerD) * kPi / 4 - squared(innerD) * kPi / 4);
    showLengths(c, outerD * kPi, innerD * kPi);
}

// The radius form of the first variant: R = 50 and S = 10 give r = 40 and area π(2500 − 1600) ≈
// 2827.4, the same ring as D = 100, S = 10.
void fromOuterRAndWall(Run& c)
{
    const double outerR = c.given(OuterR);
    const double wall = c.given(Wall);
    if (wall >= outerR)
        return c.refuse(u"Радиус должен быть больше стенки!"_s);
    const double r = outerR - wall;
    c.set(InnerR, r);
    c.set(Area, squared(outerR) * kPi - kPi * squared(r));
    showLengths(c, outerR * kPi * 2, 2 * (kPi * r));
}

// r = 40 and S = 10 give R = 50; like its diameter twin, this variant takes any wall.
void fromInnerRAndWall(Run& c)
{
    const double innerR = c.given(InnerR);
    const double outerR = c.given(Wall) + innerR;
    c.set(OuterR, outerR);
    c.set(Area, kPi * squared(outerR) - squared(innerR) * kPi);
    showLengths(c, 2 * (kPi * outerR), innerR * kPi * 2);
}

// R must exceed r, and the wall is their difference.
void fromRadii(Run& c)
{
    const double outerR = c.given(OuterR);
    const double innerR = c.given(InnerR);
    if (innerR >= outerR)
        return c.refuse(u"Радиус ''R'' должен быть больше радиуса ''r''!"_s);
    c.set(Wall, outerR - innerR);
    c.set(Area, squared(outerR) * kPi - squared(innerR) * kPi);
    showLengths(c, outerR * kPi * 2, innerR * kPi * 2);
}

// Captions shared by the ring variants. The wall caption serves as an input row; the variants that
// find the wall write their own caption for it.
constexpr NamedCaption kOuterLength { u"Длина наруж. окружн. = ", OuterLength };
constexpr NamedCaption kInnerLength { u"Длина внутр. окружн. = ", InnerLength };
constexpr NamedCaption kPerimeter { u"Периметр кольца = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь кольца = ", Area };
constexpr NamedCaption kWall { u"Стенка ''S'' = ", Wall };

// Each entry gives its title, its input rows, the mask of letters it does not take as input, its
// output rows, Perimeter and Area through fromQuantity, and its solver. The six entries pair each
// way of giving the ring with a solver above.
constexpr FigureVariant kVariants[] = {
    { u"Диаметр ''D'' и стенка ''S\"", { { u"Диаметр ''D'' = ", OuterD }, kWall }, kInnerD | kR | kInnerR,
        { { u"Диаметр ''d'' = ", InnerD }, kOuterLength, kInnerLength, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromOuterDAndWall> },
    { u"Диаметр ''d'' и стенка ''S\"", { { u"Диаметр ''d'' = ", InnerD }, kWall }, kD | kR | kInnerR,
        { { u"Диаметр ''D'' = ", OuterD }, kOuterLength, kInnerLength, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromInnerDAndWall> },
    { u"Диаметры ''D'' и ''d''", { { u"Диаметр ''D'' = ", OuterD }, { u"Диаметр ''d'' =", InnerD } },
        kS | kR | kInnerR, { { u"Стенка =  ", Wall }, kOuterLength, kInnerLength, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromDiameters> },
    { u"Радиус ''R'' и стенка ''S\"", { { u"Радиус ''R'' = ", OuterR }, kWall }, kD | kInnerD | kInnerR,
        { { u"Радиус ''r'' = ", InnerR }, kOuterLength, kInnerLength, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromOuterRAndWall> },
    { u"Радиус ''r'' и стенка ''S\"", { { u"Радиус ''r'' = ", InnerR }, kWall }, kD | kInnerD | kR,
        { { u"Радиус ''R'' = ", OuterR }, kOuterLength, kInnerLength, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromInnerRAndWall> },
    { u"Радиусы ''R'' и ''r''", { { u"Радиус ''R'' = ", OuterR }, { u"Радиус ''r'' = ", InnerR } }, kD | kInnerD | kS,
        { { u"Стенка = ", Wall }, kOuterLength, kInnerLength, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromRadii> },
};

} // namespace ring

// Figures 12 and 13, the ellipse and the oval: their pictures carry their
// own labels. The ellipse's third input is a heading over the abscissa x.
namespace oval {

// Both oval figures share these quantities. The ellipse reads SizeA, SizeB and Abscissa, and the
// oval reads SizeA and SizeB; only solveOval writes Radius.
enum Quantity {
    SizeA,
    SizeB,
    Abscissa,
    Perimeter,
    Area,
    Eccentricity,
    Focus,
    FocalOrdinate,
    Curvature,
    Ordinate,
    Radius,
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// A single variant with no title and no solver. Index 2 of its inputs is a bare heading string,
// which describeCircles marks as headingRow, and index 3 is the abscissa, the defaultInputRow.
// solveEllipse below writes its output quantities.
constexpr FigureVariant kEllipseVariants[] = {
    { u"",
        { { u"Размер ''a'' = ", SizeA }, { u"Размер ''b'' = ", SizeB }, u"Дополнительно:",
            { u"Абцисса ''x''", Abscissa } },
        0,
        { { u"Периметр = ", Perimeter }, { u"Площадь = ", Area }, { u"Эксцентриситет = ", Eccentricity },
            { u"Фокус OF1 = OF = ", Focus }, { u"Ордината F1M = ", FocalOrdinate },
            { u"Радиус кривизны в точке P = ", Curvature }, { u"Ордината P (y) = ", Ordinate } },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// Sizes a and b go in, and the end radius, perimeter and area come out; solveOval below writes
// them.
constexpr FigureVariant kOvalVariants[] = {
    { u"", { { u"Размер ''a'' = ", SizeA }, { u"Размер ''b'' = ", SizeB } }, 0,
        { { u"Радиус ''R'' = ", Radius }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// Writes the larger of sizes a and b into a, the smaller into b.
void putLargerFirst(Run& c) { putInOrder(c, SizeA, SizeB, InputOrder::LargerFirst); }

// The perimeter of an ellipse of semi-axes a ≥ b, exact to the double: the
// complete elliptic integral of the second kind by the arithmetic-geometric
// mean, P = 2π (a² − Σ 2ⁿ⁻¹ cₙ²) / M(a, b), with c₀² = a² − b².
double ellipsePerimeter(Run& c, double a, double b)
{
    // mean and geometric carry the arithmetic-geometric mean from a and b, and sum starts with the
    // n = 0 term, c₀² / 2.
    double mean = a;
    double geometric = b;
    double sum = (squared(a) - squared(b)) / 2;
    double weight = 0.5;
    // The gap between the two means shrinks quadratically, so the relative test at 1e-16 ends the
    // loop within a few steps, and 64 caps it. For a = b the loop never runs: sum is 0 and P =
    // 2πa² / a = 2πa.
    for (int step = 0; step < 64 && mean - geometric > 1e-16 * mean; ++step) {
        // half is the next cₙ and weight its factor 2ⁿ⁻¹: 1 at the first step, 2 at the second.
        const double half = (mean - geometric) / 2;
        weight *= 2;
        sum += weight * squared(half);
        // The new arithmetic mean waits in next because the geometric mean still needs the old
        // one.
        const double next = (mean + geometric) / 2;
        geometric = c.root(mean * geometric);
        mean = next;
    }
    // For a = 2 and b = 1, sum goes 1.5, 1.75, ≈ 1.75368 and M ≈ 1.456791, so P ≈ 2π · 2.24632 /
    // 1.456791 ≈ 9.6884.
    return 2 * kPi * c.quotient(squared(a) - sum, mean);
}

} // namespace oval

// Figure 15, the sector: radius, central angle, chord.
namespace sector {

// Radius, Angle and Chord are the inputs, two at a time; Arc, Perimeter and Area are written by
// every variant.
enum Quantity { Radius, Angle, Chord, Arc, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kLetters[] = { { u"R", 412, 1372 }, { u"A", 1132, 1642 }, { u"a", 1132, 172 } };
// Letter bits in the order of kLetters: R, the angle A, the chord a.
constexpr unsigned kR = 1u << 0;
constexpr unsigned kA = 1u << 1;
constexpr unsigned kChord = 1u << 2;

// Shared by the two variants that take the angle.
const QString kAngleOver360 = u"угол не должен превышать 360!"_s;

// The rows of the sector of this radius and angle (radians).
void show(Run& c, double radius, double angle)
{
    // R = 10 with a quarter turn (π/2) gives arc ≈ 15.708, perimeter ≈ 35.708 (the arc plus two
    // radii) and area ≈ 78.540.
    const double arc = radius * angle;
    c.set(Arc, arc);
    c.set(Perimeter, arc + 2 * radius);
    c.set(Area, angle * squared(radius) / 2);
}

void fromRadiusAndAngle(Run& c)
{
    const double radius = c.given(Radius);
    const double degrees = c.given(Angle);
    // Angles up to a full 360° pass; at 360° the chord below comes out as 0.
    if (degrees > 360)
        return c.refuse(kAngleOver360, Angle);
    // degrees · π / 360 is half the angle in radians, so chord = 2R sin(A/2); R = 10 at 90° gives
    // ≈ 14.142.
    c.set(Chord, 2 * radius * std::sin(degrees * kPi / 360));
    show(c, radius, degrees * kDegree);
}

void fromRadiusAndChord(Run& c)
{
    const double radius = c.given(Radius);
    const double chord = c.given(Chord);
    // A chord longer than the diameter has no sector; a chord equal to 2R is accepted.
    if (2 * radius < chord)
        return c.refuse(u"хорда не должна превышать удвоенного радиуса!"_s, Chord);
    // arcSin gives at most a right angle, so this variant yields angles up to 180° only: R = 10
    // and a = 14.142 give 2 · 45° = π/2.
    const double angle = 2 * c.arcSin(c.quotient(chord, radius) / 2);
    // setAngle is given radians here, as it is in show.
    c.setAngle(Angle, angle);
    show(c, radius, angle);
}

void fromChordAndAngle(Run& c)
{
    const double chord = c.given(Chord);
    const double degrees = c.given(Angle);
    if (degrees > 360)
        return c.refuse(kAngleOver360, Angle);
    // R = a / (2 sin(A/2)): a = 14.142 at 90° gives R = 10.
    const double radius = c.quotient(chord, std::sin(degrees * kPi / 360)) / 2;
    c.set(Radius, radius);
    show(c, radius, degrees * kDegree);
}

// Captions shared by the sector variants; the chord caption is written inline where it is an
// input.
constexpr NamedCaption kRadius { u"Радиус ''R'' = ", Radius };
constexpr NamedCaption kAngle { u"Угол A = ", Angle };
constexpr NamedCaption kArc { u"Длина дуги = ", Arc };
constexpr NamedCaption kPerimeter { u"Периметр = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь = ", Area };

constexpr FigureVariant kVariants[] = {
    { u"Радиус ''R'' и угол A", { kRadius, kAngle }, kChord, { { u"Хорда = ", Chord }, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromRadiusAndAngle> },
    { u"Радиус ''R'' и хорда ''a''", { kRadius, { u"Хорда ''a'' = ", Chord } }, kA, { kAngle, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromRadiusAndChord> },
    { u"Хорда ''a'' и угол A", { { u"Хорда ''a'' = ", Chord }, kAngle }, kR, { kRadius, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromChordAndAngle> },
};

} // namespace sector

// Figure 16, the annular sector: outer and inner radius, central angle,
// wall, width over the outer corners, height.
namespace annular {

// Each annular variant reads three of OuterR, Wall, Angle, Width and Height; show then writes
// every quantity, the given ones included.
enum Quantity { OuterR, InnerR, Angle, Wall, Width, Height, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Sketch letters R, r, A, S, B and H; each bit below sits at its letter's index.
constexpr SketchLetter kLetters[] = {
    { u"R", 1552, 1012 },
    { u"r", 637, 1492 },
    { u"A", 982, 1792 },
    { u"S", 1162, 847 },
    { u"B", 1312, 82 },
    { u"H", 2257, 922 },
};
// Bit 3 belongs to S, which every variant takes as input, so no mask needs it.
constexpr unsigned kR = 1u << 0;
constexpr unsigned kInnerR = 1u << 1;
constexpr unsigned kA = 1u << 2;
constexpr unsigned kB = 1u << 4;
constexpr unsigned kH = 1u << 5;

// The sine and cosine of half the angle A, given in degrees.
double halfSin(double degrees)
{
    // degrees · π / 180 / 2 is half the angle in radians; at 90° the sine is ≈ 0.7071.
    return std::sin(degrees * kPi / 180 / 2);
}
double halfCos(double degrees)
{
    return std::cos(degrees * kPi / 180 / 2);
}

// Every row of the sector of outer radius R, wall S and angle A (degrees).
void show(Run& c, double outerR, double wall, double degrees)
{
    // R = 10, S = 2 and A = 90° give r = 8, B ≈ 14.142, H ≈ 2 · 0.7071 + 10 · 0.2929 ≈ 4.343,
    // perimeter 4 + 18 · π/2 ≈ 32.274 and area 36 · π/4 ≈ 28.274.
    const double innerR = outerR - wall;
    c.set(OuterR, outerR);
    c.set(InnerR, innerR);
    // Width B spans the outer corners, so it is the chord of the outer arc.
    c.set(Width, 2 * outerR * halfSin(degrees));
    // Height H is the wall's drop along the bisector, S cos(A/2), plus the outer arc's rise over
    // its chord, R(1 − cos(A/2)).
    c.set(Height, wall * halfCos(degrees) + outerR * (1 - halfCos(degrees)));
    c.setAngle(Angle, degrees * kDegree);
    // A wall of 0 leaves a single arc.
    c.set(Perimeter, wall != 0 ? 2 * wall + (innerR + outerR) * degrees * kDegree : outerR * degrees * kDegree);
    // The annulus area times the share A / 360 of a full turn.
    c.set(Area, (squared(outerR) - squared(innerR)) * degrees * kPi / 360);
}

void fromRadiusWallAndAngle(Run& c)
{
    const double outerR = c.given(OuterR);
    const double wall = c.given(Wall);
    const double degrees = c.given(Angle);
    // A wall at or above R would leave no inner radius.
    if (wall >= outerR)
        return c.refuse(u"стенка должна быть менее радиуса!"_s, Wall);
    show(c, outerR, wall, degrees);
}

void fromWallWidthAndAngle(Run& c)
{
    const double wall = c.given(Wall);
    const double width = c.given(Width);
    const double degrees = c.given(Angle);
    // The outer radius comes from the width: R = (B/2) / sin(A/2), so B = 14.142 at 90° gives R =
    // 10.
    show(c, c.quotient(width / 2, halfSin(degrees)), wall, degrees);
}

void fromRadiusWallAndHeight(Run& c)
{
    const double outerR = c.given(OuterR);
    const double wall = c.given(Wall);
    const double h = c.given(Height);
    // Solving H = S cos(A/2) + R(1 − cos(A/2)) for the cosine gives (R − H) / (R − S): R = 10, S =
    // 2 and H = 4.343 give ≈ 0.7071.
    const double cosHalf = c.quotient(outerR - h, outerR - wall);
    // The arctangent of sine over cosine is half the angle in radians, and · 360 / π turns it into
    // the full angle in degrees, 90 in the example.
    show(c, outerR, wall, std::atan(c.quotient(c.root(1 - squared(cosHalf)), cosHalf)) * 360 / kPi);
}

void fromRadiusWallAndWidth(Run& c)
{
    const double outerR = c.given(OuterR);
    const double wall = c.given(Wall);
    const double width = c.given(Width);
    show(c, outerR, wall,
        2 * std::atan(c.quotient(width / 2 / outerR, c.root(1 - squared(width) / 4 / squared(outerR)))) * 180 / kPi);
}

// The width and height captions spell B and H with Cyrillic letters; the third variant writes its
// own width row.
constexpr NamedCaption kOuterR { u"Радиус ''R'' = ", OuterR };
constexpr NamedCaption kInnerRRow { u"Радиус ''r'' = ", InnerR };
constexpr NamedCaption kWall { u"Стенка ''S'' = ", Wall };
constexpr NamedCaption kAngle { u"Угол A = ", Angle };
constexpr NamedCaption kWidthCyrillic { u"Размер ''В'' = ", Width };
constexpr NamedCaption kHeight { u"Размер ''Н'' = ", Height };
constexpr NamedCaption kPerimeter { u"Периметр = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь = ", Area };

// Four ways in. solveRingSector checks the 180° limit on the angle before the chosen solver runs.
constexpr FigureVariant kVariants[] = {
    { u"Радиус ''R'', стенка  ''S'' и угол A", { kOuterR, kWall, kAngle }, kInnerR | kB | kH,
        { kInnerRRow, kWidthCyrillic, kHeight, kPerimeter, kArea }, fromQuantity(Perimeter), fromQuantity(Area),
        named<fromRadiusWallAndAngle> },
    { u"Cтенка  ''S'', размер ''B'' и угол A", { kWall, kWidthCyrillic, kAngle }, kR | kInnerR | kH,
        { kOuterR, kInnerRRow, kHeight, kPerimeter, kArea }, fromQuantity(Perimeter), fromQuantity(Area),
        named<fromWallWidthAndAngle> },
    { u"Радиус ''R'', стенка  ''S'' и размер ''H''", { kOuterR, kWall, kHeight }, kInnerR | kB | kA,
        { kInnerRRow, { u"Размер ''B'' = ", Width }, kAngle, kPerimeter, kArea }, fromQuantity(Perimeter),
        fromQuantity(Area), named<fromRadiusWallAndHeight> },
    { u"Радиус ''R'', стенка  ''S'' и размер ''B''", { kOuterR, kWall, kWidthCyrillic }, kInnerR | kH | kA,
        { kInnerRRow, kHeight, kAngle, kPerimeter, kArea }, fromQuantity(Perimeter), fromQuantity(Area),
        named<fromRadiusWallAndWidth> },
};

} // namespace annular

// Figure 19, the segment: radius, chord, height, central angle, the
// distance h1 from the centre to the chord.
namespace segment {

// CentreDistance is h1, and Height is h = R − h1.
enum Quantity { Radius, Chord, Height, Angle, CentreDistance, Arc, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Sketch letters R, a, h and A; the bits below follow this order.
constexpr SketchLetter kLetters[] = {
    { u"R", 652, 1402 },
    { u"a", 712, 172 },
    { u"h", 2302, 802 },
    { u"A", 1162, 1612 },
};
constexpr unsigned kR = 1u << 0;
constexpr unsigned kChord = 1u << 1;
constexpr unsigned kH = 1u << 2;
constexpr unsigned kA = 1u << 3;

// The segment as its variant finds it; the angle in radians.
struct Shape {
    // Each solver fills all four fields before show, which derives the other rows from them.
    double radius = 0;
    double chord = 0;
    double h1 = 0;
    double angle = 0;
};

// The central angle over a chord at distance h1 from the centre.
double angleOver(Run& c, double halfChord, double distance)
{
    // The half chord and h1 are the legs of a right triangle at the centre: 8 over 6 gives 2
    // atan(4/3) ≈ 1.8546 rad, about 106.26°.
    return 2 * std::atan(c.quotient(halfChord, distance));
}

void show(Run& c, const Shape& t)
{
    // R = 10, chord 16 and h1 = 6 give h = 4, arc ≈ 18.546, perimeter ≈ 34.546 and area (185.46 −
    // 96) / 2 ≈ 44.73, which is the sector less the triangle over the chord.
    const double arc = t.radius * t.angle;
    c.set(Radius, t.radius);
    c.set(Chord, t.chord);
    c.set(Height, t.radius - t.h1);
    c.setAngle(Angle, t.angle);
    c.set(CentreDistance, t.h1);
    c.set(Arc, arc);
    c.set(Perimeter, t.chord + arc);
    c.set(Area, (t.radius * arc - t.chord * t.h1) * 0.5);
}

void fromRadiusAndChord(Run& c)
{
    Shape t;
    t.radius = c.given(Radius);
    t.chord = c.given(Chord);
    // Half the chord must be below R, which keeps h1 above zero, so this variant only yields
    // segments smaller than a half disc.
    if (t.chord / 2 >= t.radius)
        return c.refuse(u"Хорда должна быть менее 2 радиусов!"_s, Chord);
    // h1 = √(R² − a²/4): 10 and 16 give 6.
    t.h1 = c.root(squared(t.radius) - squared(t.chord) / 4);
    t.angle = angleOver(c, t.chord / 2, t.h1);
    show(c, t);
}

void fromRadiusAndHeight(Run& c)
{
    Shape t;
    t.radius = c.given(Radius);
    const double h = c.given(Height);
    // h below R again keeps the segment under a half disc; R = 10 and h = 4 give h1 = 6 and chord
    // 16.
    if (h >= t.radius)
        return c.refuse(u"высота не должна быть превышать радиуса!"_s, Height);
    t.h1 = t.radius - h;
    t.chord = 2 * c.root(squared(t.radius) - squared(t.h1));
    t.angle = angleOver(c, t.chord / 2, t.h1);
    show(c, t);
}

void fromChordAndHeight(Run& c)
{
    Shape t;
    t.chord = c.given(Chord);
    const double h = c.given(Height);
    // h below half the chord keeps R − h positive, so this segment too stays under a half disc.
    if (t.chord / 2 <= h)
        return c.refuse(u"Хорда должна быть более 2 высот!"_s, Chord);
    // R = (a²/4 + h²) / 2h: chord 16 and h = 4 give (64 + 16) / 8 = 10.
    t.radius = c.quotient((squared(t.chord) / 4 + squared(h)) / 2, h);
    t.h1 = t.radius - h;
    t.angle = angleOver(c, t.chord / 2, t.h1);
    show(c, t);
}

// The angle A given with one more quantity: its half in radians, or a
// refusal of an angle over 180°.
std::optional<double> halfAngle(Run& c, Shape& t, Quantity other)
{
    // Reads the other input as well before checking the angle. 180°, a half disc, is the largest
    // angle allowed; 90° stores π/2 in t.angle and returns π/4.
    const double degrees = c.given(Angle);
    c.given(other);
    if (degrees > 180) {
        c.refuse(u"Угол должен быть не более 180° !"_s, Angle);
        return std::nullopt;
    }
    t.angle = degrees * kDegree;
    return degrees * kPi / 180 / 2;
}

void fromAngleAndChord(Run& c)
{
    Shape t;
    const std::optional<double> half = halfAngle(c, t, Chord);
    if (!half)
        return;
    t.chord = c.given(Chord);
    // R = (a/2) / sin(A/2): 106.26° with chord 16 gives 8 / 0.8 = 10, and then h1 = 6.
    t.radius = c.quotient(t.chord / 2, std::sin(*half));
    t.h1 = std::cos(*half) * t.radius;
    show(c, t);
}

void fromAngleAndRadius(Run& c)
{
    Shape t;
    const std::optional<double> half = halfAngle(c, t, Radius);
    if (!half)
        return;
    t.radius = c.given(Radius);
    // From R alone: h1 = R cos(A/2) and chord = 2R sin(A/2).
    t.h1 = std::cos(*half) * t.radius;
    t.chord = std::sin(*half) * 2 * t.radius;
    show(c, t);
}

void fromAngleAndHeight(Run& c)
{
    Shape t;
    const std::optional<double> half = halfAngle(c, t, Height);
    if (!half)
        return;
    // h = R(1 − cos(A/2)) solved for R: h = 4 at 106.26° gives 4 / 0.4 = 10.
    t.radius = c.quotient(c.given(Height), 1 - std::cos(*half));
    t.h1 = std::cos(*half) * t.radius;
    t.chord = std::sin(*half) * 2 * t.radius;
    show(c, t);
}

// Captions shared by the segment variants; the chord caption spells a with the Cyrillic letter.
constexpr NamedCaption kRadius { u"Радиус ''R'' = ", Radius };
constexpr NamedCaption kChordRow { u"Хорда ''а'' = ", Chord };
constexpr NamedCaption kHeight { u"Высота ''h'' = ", Height };
constexpr NamedCaption kAngle { u"Угол A = ", Angle };
constexpr NamedCaption kH1 { u"Размер ''h1'' = ", CentreDistance };
constexpr NamedCaption kArc { u"Длина дуги = ", Arc };
constexpr NamedCaption kPerimeter { u"Периметр = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь = ", Area };

// Six pairs drawn from R, a, h and A; each mask holds the two letters that are not given.
constexpr FigureVariant kVariants[] = {
    { u"Радиус ''R'' и хорда ''a''", { kRadius, kChordRow }, kH | kA,
        { kHeight, kAngle, kH1, kArc, kPerimeter, kArea }, fromQuantity(Perimeter), fromQuantity(Area),
        named<fromRadiusAndChord> },
    { u"Радиус ''R'' и  высота ''h''", { kRadius, kHeight }, kChord | kA,
        { kChordRow, kAngle, kH1, kArc, kPerimeter, kArea }, fromQuantity(Perimeter), fromQuantity(Area),
        named<fromRadiusAndHeight> },
    { u"Хорда ''a'' и высота ''h''", { kChordRow, kHeight }, kR | kA, { kRadius, kAngle, kH1, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromChordAndHeight> },
    { u"Угол A и хорда ''a''", { kAngle, kChordRow }, kR | kH, { kRadius, kHeight, kH1, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromAngleAndChord> },
    { u"Угол A и радиус ''R''", { kAngle, kRadius }, kChord | kH, { kChordRow, kHeight, kH1, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromAngleAndRadius> },
    { u"Угол A и высота ''h''", { kAngle, kHeight }, kR | kChord, { kRadius, kChordRow, kH1, kArc, kPerimeter, kArea },
        fromQuantity(Perimeter), fromQuantity(Area), named<fromAngleAndHeight> },
};

} // namespace segment

} // namespace circles

} // namespace

void solveEllipse(FigureContext& context)
{
    using namespace circles::oval;
    // Every read and write of the ellipse goes through this run.
    Run c(context);
    // From here on a ≥ b, which keeps a² − b² under the focus root non-negative.
    putLargerFirst(c);
    // The inputs are full sizes, halved here to semi-axes: 10 and 6 give a = 5 and b = 3.
    const double a = c.given(SizeA) / 2; // semi-axes
    const double b = c.given(SizeB) / 2;
    // An abscissa left empty or as a lone separator is rewritten to 0 before it is read as a
    // number.
    const QString& xText = c.givenText(Abscissa);
    if (xText.isEmpty() || xText == u"." || xText == u",")
        c.rewrite(Abscissa, 0);
    const double x = c.given(Abscissa);
    // x above the semi-axis a has no point on the ellipse.
    if (x > a)
        return c.refuse(u"Значение ''x'' должно быть не более половины ''a''!"_s);
    // b²(a² − x²) rather than a²b² − b²x²: exactly 0 at x = a.
    const double y = c.root(c.quotient(squared(b) * (squared(a) - squared(x)), squared(a)));
    // Focus √(a² − b²): 5 and 3 give 4, so the eccentricity is 0.8 and the focal ordinate b² / a
    // is 1.8.
    const double focus = c.root(squared(a) - squared(b));
    c.set(Perimeter, ellipsePerimeter(c, a, b));
    // π a b: 15π ≈ 47.12.
    c.set(Area, kPi * a * b);
    c.set(Eccentricity, c.quotient(focus, a));
    c.set(Focus, focus);
    c.set(FocalOrdinate, c.quotient(squared(b), a));
    // Radius of curvature a²b²(x²/a⁴ + y²/b⁴)^(3/2). At x = 0, y = b = 3 gives bend = 1/9 and a
    // radius of 225 / 27 ≈ 8.333, which is a² / b.
    const double bend = c.quotient(squared(x), squared(squared(a))) + c.quotient(squared(y), squared(squared(b)));
    c.set(Curvature, squared(a) * squared(b) * std::pow(bend, 1.5));
    c.set(Ordinate, y);
}

void solveOval(FigureContext& context)
{
    using namespace circles::oval;
    Run c(context);
    // Same ordering as the ellipse, but the sizes stay whole here.
    putLargerFirst(c);
    const double a = c.given(SizeA);
    const double b = c.given(SizeB);
    // The oval is a b-wide rectangle with half discs of diameter b at both ends, so r = b / 2.
    const double r = b / 2;
    c.set(Radius, r);
    // The full circle of the two end arcs plus the two straight runs a − 2r, which the ordering
    // keeps non-negative: a = 10 and b = 4 give r = 2 and straight runs totalling 12.
    c.set(Perimeter, kFullTurn * r + 2 * (a - 2 * r));
    // The disc plus the rectangle between the ends: π · 4 + 4 · 6 ≈ 36.566.
    c.set(Area, kPi * squared(r) + b * (a - 2 * r));
}

// An angle A over 180° stands no annular sector.
void solveRingSector(FigureContext& context)
{
    using namespace circles::annular;
    Run c(context);
    // The check runs before solveByVariant, so it covers whichever annular variant takes the
    // angle, and only when an angle is given.
    if (c.holds(Angle) && c.given(Angle) > 180)
        return c.refuse(u"угол не должен превышать 180!"_s, Angle);
    solveByVariant(context);
}

void describeCircles(FigureTable& f)
{
    // The circle, ellipse and oval get no letters. The ellipse's heading at input row 2 and its
    // default "0" at row 3 match the layout of kEllipseVariants.
    f[Figure::Circle].sketch = u":/geometry_figures/sketch_circle.svg";
    f[Figure::Circle].variants = circles::circle::kVariants;
    f[Figure::Ring].sketch = u":/geometry_figures/sketch_ring.svg";
    f[Figure::Ring].letters = circles::ring::kLetters;
    f[Figure::Ring].variants = circles::ring::kVariants;
    f[Figure::Ellipse].sketch = u":/geometry_figures/sketch_ellipse.svg";
    f[Figure::Ellipse].variants = circles::oval::kEllipseVariants;
    f[Figure::Ellipse].headingRow = 2;
    f[Figure::Ellipse].defaultInput = u"0";
    f[Figure::Ellipse].defaultInputRow = 3;
    f[Figure::Oval].sketch = u":/geometry_figures/sketch_oval.svg";
    f[Figure::Oval].variants = circles::oval::kOvalVariants;
    f[Figure::Sector].sketch = u":/geometry_figures/sketch_sector.svg";
    f[Figure::Sector].letters = circles::sector::kLetters;
    f[Figure::Sector].variants = circles::sector::kVariants;
    f[Figure::RingSector].sketch = u":/geometry_figures/sketch_annular_sector.svg";
    f[Figure::RingSector].letters = circles::annular::kLetters;
    f[Figure::RingSector].variants = circles::annular::kVariants;
    f[Figure::Segment].sketch = u":/geometry_figures/sketch_segment.svg";
    f[Figure::Segment].letters = circles::segment::kLetters;
    f[Figure::Segment].variants = circles::segment::kVariants;
}
