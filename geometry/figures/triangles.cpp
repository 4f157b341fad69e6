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
// Each constant is one bit of a variant's letter mask; every mask below sets the letters other
// than the variant's inputs, for example kB | kC | kAngleA | kAngleC when a and B are given.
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

// Sides a, b, c, the angles opposite them, the isosceles triangle's height,
// the radii of the inscribed and circumscribed circles, perimeter and area,
// and the general triangle's heights, medians and bisectors from each
// vertex.
enum Quantity {
    SideA,
    SideB,
    SideC,
    AngleA,
    AngleB,
    AngleC,
    Height,
    Inradius,
    Circumradius,
    Perimeter,
    Area,
    // Only the general triangle's show fills these nine rows.
    HeightA,
    HeightB,
    HeightC,
    MedianA,
    MedianB,
    MedianC,
    BisectorA,
    BisectorB,
    BisectorC,
};
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Captions shared by the right, equilateral, isosceles and general variants alike.
constexpr NamedCaption kInradius { u"Радиус впис.окр. = ", Inradius };
constexpr NamedCaption kCircumradius { u"Радиус опис.окр. = ", Circumradius };
constexpr NamedCaption kPerimeter { u"Периметр = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь = ", Area };

// Figure 20, the right triangle: legs a and b, hypotenuse c.
namespace right {

// The triangle as its variant finds it; t is the tangent of half of B.
struct Shape {
    // Lengths of the legs and hypotenuse; angles in radians.
    double a = 0;
    double b = 0;
    double hyp = 0;
    double angleA = 0;
    double angleB = 0;
    double t = 0;
    double perimeter = 0;
};

void show(Run& c, const Shape& s)
{
    c.set(SideA, s.a);
    c.set(SideB, s.b);
    c.set(SideC, s.hyp);
    c.setAngle(AngleA, s.angleA);
    c.setAngle(AngleB, s.angleB);
    // From the incircle's tangents, leg a splits into r at the right angle and r / tan(B/2) at B,
    // so a = r(1 + t)/t. With a = 3, b = 4: t = 0.5 and r = 1.5 / 1.5 = 1, equal to (a + b − c) /
    // 2.
    c.set(Inradius, c.quotient(s.a * s.t, s.t + 1));
    // The hypotenuse is a diameter of the circumscribed circle.
    c.set(Circumradius, s.hyp / 2);
    c.set(Perimeter, s.perimeter);
    c.set(Area, s.a * s.b / 2);
}

void fromLegAndAngleB(Run& c)
{
    Shape s;
    s.a = c.given(SideA);
    // x1 is B in degrees; leg a lies next to B, so b = a·tan B and c = a / cos B. With a = 3, B =
    // 60°: b ≈ 5.196, c = 6, A = 30°.
    const double x1 = c.given(AngleB);
    s.b = s.a * std::tan(radians(x1));
    s.hyp = c.quotient(s.a, std::cos(radians(x1)));
    s.angleA = kQuarterTurn - radians(x1);
    s.t = std::tan(radians(x1) / 2);
    s.perimeter = s.a + s.b + s.hyp;
    show(c, s);
}

void fromLegAndAngleA(Run& c)
{
    Shape s;
    s.a = c.given(SideA);
    // B is the complement of A; the same formulas as for a given B follow.
    s.angleB = kQuarterTurn - radians(c.given(AngleA));
    s.b = s.a * std::tan(s.angleB);
    s.hyp = c.quotient(s.a, std::cos(s.angleB));
    s.t = std::tan(s.angleB / 2);
    s.perimeter = s.a + s.b + s.hyp;
    show(c, s);
}

void fromLegs(Run& c)
{
    putInOrder(c, SideA, SideB, InputOrder::SmallerFirst);
    Shape s;
    s.a = c.given(SideA);
    s.b = c.given(SideB);
    // With legs 3 and 4 the hypotenuse is 5, A = atan 0.75 ≈ 36.87° and B ≈ 53.13°.
    s.hyp = c.root(squared(s.a) + squared(s.b));
    s.angleA = std::atan(c.quotient(s.a, s.b));
    s.angleB = kQuarterTurn - s.angleA;
    s.t = std::tan(s.angleB / 2);
    s.perimeter = s.a + s.hyp + s.b;
    show(c, s);
}

void fromLegAndHypotenuse(Run& c)
{
    putInOrder(c, SideA, SideC, InputOrder::SmallerFirst);
    Shape s;
    s.a = c.given(SideA);
    s.hyp = c.given(SideC);
    // The other leg by Pythagoras; with a = 3, c = 5 it is 4 and A = arcsin 0.6 ≈ 36.87°.
    s.b = c.root(squared(s.hyp) - squared(s.a));
    s.angleA = c.arcSin(c.quotient(s.a, s.hyp));
    s.angleB = kQuarterTurn - s.angleA;
    s.t = std::tan(s.angleB / 2);
    s.perimeter = s.a + s.b + s.hyp;
    show(c, s);
}

void fromHypotenuseAndAngleB(Run& c)
{
    Shape s;
    s.hyp = c.given(SideC);
    const double x1 = c.given(AngleB);
    // a lies next to B, so it is c·cos B; b, opposite B, is c·sin B.
    s.a = s.hyp * std::cos(radians(x1));
    s.b = s.hyp * std::sin(radians(x1));
    s.angleA = kQuarterTurn - radians(x1);
    s.t = std::tan(radians(x1) / 2);
    s.perimeter = s.hyp + s.a + s.b;
    show(c, s);
}

constexpr NamedCaption kLegA { u"Катет ''a'' = ", SideA };
constexpr NamedCaption kLegB { u"Катет ''b'' = ", SideB };
constexpr NamedCaption kHypotenuse { u"Гипотенуза ''с'' = ", SideC };
// The two captions differ only in the script of the angle letter, Cyrillic or Latin; each variant
// uses one or the other.
constexpr NamedCaption kAngleACyrillic { u"Угол А = ", AngleA };
constexpr NamedCaption kAngleALatin { u"Угол A = ", AngleA };
constexpr NamedCaption kAngleBCyrillic { u"Угол В = ", AngleB };

// Each variant takes two inputs and lists seven result rows, the radii, perimeter and area always
// last.
constexpr FigureVariant kVariants[] = {
    { u"Катет ''а'' и угол B", { kLegA, kAngleBCyrillic }, kB | kC | kAngleA | kAngleC,
      { kLegB, kHypotenuse, kAngleACyrillic, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromLegAndAngleB> },
    { u"Катет ''а'' и угол A", { kLegA, kAngleACyrillic }, kB | kC | kAngleB | kAngleC,
      { kLegB, kHypotenuse, kAngleBCyrillic, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromLegAndAngleA> },
    { u"Катеты", { kLegA, kLegB }, kC | kAngleA | kAngleB | kAngleC,
      { kHypotenuse, kAngleALatin, kAngleBCyrillic, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromLegs> },
    { u"Катет ''а'' и гипотенуза ''с''", { kLegA, kHypotenuse }, kB | kAngleA | kAngleB | kAngleC,
      { kLegB, kAngleALatin, kAngleBCyrillic, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromLegAndHypotenuse> },
    { u"Гипотенуза ''с'' и угол B", { kHypotenuse, kAngleBCyrillic }, kA | kB | kAngleA | kAngleC,
      { { u"Катет ''а'' = ", SideA }, kLegB, kAngleALatin, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromHypotenuseAndAngleB> },
};

} // namespace right

// Figure 21, the equilateral triangle: no letters; each variant in the
// formulas of its own given quantity.
namespace equilateral {

// √3, computed as 3 to the power 0.5.
double root3()
{
    return std::pow(3.0, 0.5);
}

constexpr NamedCaption kSide { u"Сторона = ", SideA };
constexpr NamedCaption kHeight { u"Высота = ", Height };

// clang-format off
constexpr FigureVariant kVariants[] = {
    { u"Сторона", { kSide }, 0, { kHeight, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<+[](Run& c) {
          // The centre lies on the height a third of the way up, so the inradius is h/3 and the
          // circumradius 2h/3. For x = 2: h ≈ 1.732, r ≈ 0.577, R ≈ 1.155, perimeter 6, area ≈
          // 1.732.
          const double x = c.given(SideA);
          const double height = root3() * x / 2;
          c.set(Height, height);
          c.set(Inradius, height / 3);
          c.set(Circumradius, height / 3 * 2);
          c.set(Perimeter, x * 3);
          c.set(Area, height * x / 2);
      }> },
    { u"Высота (биссектриса, медиана)", { kHeight }, 0, { kSide, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) {
          const double x = c.given(Height);
          // Inverting h = √3·s/2; h = 3 gives s ≈ 3.464.
          const double side = x / root3() * 2;
          c.set(SideA, side);
          c.set(Inradius, x / 3);
          c.set(Circumradius, x / 3 * 2);
          c.set(Perimeter, 3 * side);
          c.set(Area, side * x / 2);
      }> },
    { u"Радиус вписанной окружности", { kInradius }, 0, { kSide, kHeight, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) {
          const double x = c.given(Inradius);
          // The height is three inradii and the circumradius two.
          const double height = x * 3;
          const double side = height / root3() * 2;
          c.set(SideA, side);
          c.set(Height, height);
          c.set(Circumradius, x + x);
          c.set(Perimeter, 3 * side);
          c.set(Area, side * height / 2);
      }> },
    { u"Радиус описанной окружности", { kCircumradius }, 0, { kSide, kHeight, kInradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) {
          const double x = c.given(Circumradius);
          // The height is one and a half circumradii and the inradius half of R.
          const double height = x * 3 / 2;
          const double side = height / root3() * 2;
          c.set(SideA, side);
          c.set(Height, height);
          c.set(Inradius, x / 2);
          c.set(Perimeter, 3 * side);
          c.set(Area, side * height / 2);
      }> },
    { u"Периметр", { kPerimeter }, 0, { kSide, kHeight, kInradius, kCircumradius, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<+[](Run& c) {
          // For a perimeter of 6 the side is 2 and every row matches the side variant.
          const double side = c.given(Perimeter) / 3;
          const double height = root3() * side / 2;
          c.set(SideA, side);
          c.set(Height, height);
          c.set(Inradius, height / 3);
          c.set(Circumradius, height / 3 * 2);
          c.set(Area, side * height / 2);
      }> },
    { u"Площадь", { kArea }, 0, { kSide, kHeight, kInradius, kCircumradius, kPerimeter }, fromQuantity(Perimeter),
      fromQuantity(Area), named<+[](Run& c) {
          const double x = c.given(Area);
          // From area = √3·s²/4, s = 2√x / 3^(1/4); an area of about 1.732 gives 2·1.316 / 1.316 =
          // 2.
          const double side = (c.root(x) + c.root(x)) / std::pow(3.0, 0.25);
          const double height = root3() * side / 2;
          c.set(SideA, side);
          c.set(Height, height);
          c.set(Inradius, height / 3);
          c.set(Circumradius, height / 3 * 2);
          c.set(Perimeter, 3 * side);
      }> },
};
// clang-format on

} // namespace equilateral

// Figure 22, the isosceles triangle: base a, lateral sides b and c, apex A,
// base angles B and C, height h.
namespace isosceles {

// The triangle as its variant finds it, with the halves of its angles.
struct Shape {
    // Angles and their halves are in radians; side is b and, equal to it, c.
    double base = 0;
    double side = 0;
    double height = 0;
    double angleA = 0;
    double angleB = 0;
    double halfA = 0;
    double halfB = 0;
};

void show(Run& c, const Shape& s)
{
    c.set(SideA, s.base);
    c.set(SideB, s.side);
    c.set(Height, s.height);
    c.setAngle(AngleA, s.angleA);
    c.setAngle(AngleB, s.angleB);
    // The tangent from a base corner to the incircle runs half the base, so r = (a/2)·tan(B/2).
    c.set(Inradius, s.base / 2 * std::tan(s.halfB));
    // R = b / (2 sin B), and sin B = cos(A/2) because B = 90° − A/2.
    c.set(Circumradius, c.quotient(s.side, std::cos(s.halfA)) / 2);
    c.set(Perimeter, s.base + 2 * s.side);
    c.set(Area, s.base * s.height / 2);
}

void fromSideAndApexAngle(Run& c)
{
    Shape s;
    s.side = c.given(SideB);
    const double x1 = c.given(AngleA);
    // Only A below 180° leaves a triangle; A = 60° with b = 5 gives a = 5, B = 60° and h ≈ 4.330.
    if (x1 >= 180)
        return c.refuse(u"Угол ''A'' должен быть менее 180!"_s);
    s.halfA = radians(x1) / 2;
    s.base = 2 * s.side * std::sin(s.halfA);
    s.angleB = kQuarterTurn - s.halfA;
    s.halfB = s.angleB / 2;
    s.height = s.side * std::cos(s.halfA);
    show(c, s);
}

void fromSideAndBaseAngle(Run& c)
{
    Shape s;
    s.side = c.given(SideB);
    const double x1 = c.given(AngleB);
    if (x1 >= 90)
        return c.refuse(u"Угол ''B'' должен быть менее 90!"_s);
    s.halfB = radians(x1) / 2;
    // The height from A halves the base, so a/2 = b·cos B and h = b·sin B; A is what the two base
    // angles leave of π.
    s.base = 2 * s.side * std::cos(radians(x1));
    s.angleA = kPi - 2 * radians(x1);
    s.halfA = s.angleA / 2;
    s.height = s.side * std::sin(radians(x1));
    show(c, s);
}

void fromBaseAndBaseAngle(Run& c)
{
    Shape s;
    s.base = c.given(SideA);
    const double x1 = c.given(AngleB);
    if (x1 >= 90)
        return c.refuse(u"Угол ''B'' должен быть менее 90!"_s);
    s.halfB = radians(x1) / 2;
    // The same right triangle read from the base: b = (a/2) / cos B and h = (a/2)·tan B.
    s.side = c.quotient(s.base / 2, std::cos(radians(x1)));
    s.angleA = kPi - 2 * radians(x1);
    s.halfA = s.angleA / 2;
    s.height = s.base / 2 * std::tan(radians(x1));
    show(c, s);
}

void fromBaseAndApexAngle(Run& c)
{
    Shape s;
    s.base = c.given(SideA);
    const double x1 = c.given(AngleA);
    if (x1 >= 180)
        return c.refuse(u"Угол ''А'' должен быть менее 180!"_s);
    s.halfA = radians(x1) / 2;
    // B is half of what A leaves of π.
    s.angleB = kQuarterTurn - s.halfA;
    s.halfB = s.angleB / 2;
    s.side = c.quotient(s.base / 2, std::cos(s.angleB));
    s.height = s.base / 2 * std::tan(s.angleB);
    show(c, s);
}

// The angles of a triangle whose base, side and height are known.
void showFromLengths(Run& c, Shape& s)
{
    // B from the right triangle of half the base and the side; the halves are filled here because
    // show reads them for the radii.
    s.angleB = c.arcCos(c.quotient(s.base / 2, s.side));
    s.angleA = kPi - 2 * s.angleB;
    s.halfA = s.angleA / 2;
    s.halfB = s.angleB / 2;
    show(c, s);
}

void fromBaseAndSide(Run& c)
{
    Shape s;
    s.base = c.given(SideA);
    s.side = c.given(SideB);
    // The side must exceed half the base for the height to be real. With a = 6, b = 5: h = 4, B =
    // arccos 0.6 ≈ 53.13° and A ≈ 73.74°.
    if (s.side <= s.base / 2)
        return c.refuse(u"половина основания должна быть меньше боковой стороны !"_s);
    s.height = c.root(squared(s.side) - squared(s.base) / 4);
    showFromLengths(c, s);
}

void fromBaseAndHeight(Run& c)
{
    Shape s;
    s.base = c.given(SideA);
    s.height = c.given(Height);
    // Pythagoras on half the base and the height; the side comes out at least half the base, so
    // the ratio showFromLengths takes the arccosine of is at most 1.
    s.side = c.root(squared(s.height) + squared(s.base) / 4);
    showFromLengths(c, s);
}

void fromSideAndHeight(Run& c)
{
    Shape s;
    s.side = c.given(SideB);
    s.height = c.given(Height);
    // The height is a leg under the side as hypotenuse, so it must be shorter; b = 5, h = 4 gives
    // a = 6.
    if (s.height >= s.side)
        return c.refuse(u"высота должна быть меньше боковой стороны !"_s);
    s.base = 2 * c.root(squared(s.side) - squared(s.height));
    showFromLengths(c, s);
}

constexpr NamedCaption kSide { u"Сторона ''b'' = ", SideB };
constexpr NamedCaption kBase { u"Основание ''а'' = ", SideA };
constexpr NamedCaption kBaseLatin { u"Основание ''a'' = ", SideA };
constexpr NamedCaption kHeight { u"Высота ''h'' = ", Height };
constexpr NamedCaption kApexCyrillic { u"Угол А = ", AngleA };
constexpr NamedCaption kApexLatin { u"Угол A = ", AngleA };
constexpr NamedCaption kBaseAngleCyrillic { u"Угол В = ", AngleB };
constexpr NamedCaption kBaseAngleLatin { u"Угол B = ", AngleB };

constexpr FigureVariant kVariants[] = {
    { u"Боковая сторона и угол при вершине", { kSide, kApexCyrillic }, kA | kC | kAngleB | kAngleC | kH,
      { kBaseLatin, kBaseAngleCyrillic, kHeight, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAndApexAngle> },
    { u"Боковая сторона и угол у основания", { kSide, kBaseAngleLatin }, kA | kC | kAngleA | kAngleC | kH,
      { kBaseLatin, kApexLatin, kHeight, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSideAndBaseAngle> },
    { u"Основание и угол прилежащий", { kBase, kBaseAngleLatin }, kB | kC | kAngleA | kAngleC | kH,
      { kSide, kApexLatin, kHeight, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromBaseAndBaseAngle> },
    { u"Основание и угол противолежащий", { kBase, kApexCyrillic }, kB | kC | kAngleB | kAngleC | kH,
      { kSide, kBaseAngleCyrillic, kHeight, kInradius, kCircumradius, kPerimeter, kArea }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromBaseAndApexAngle> },
    { u"Основание и боковая сторона", { kBase, kSide }, kC | kAngleA | kAngleB | kAngleC | kH,
      { kHeight, kApexCyrillic, kBaseAngleCyrillic, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromBaseAndSide> },
    { u"Основание и высота  ", { kBase, kHeight }, kB | kC | kAngleA | kAngleB | kAngleC,
      { kSide, kApexCyrillic, kBaseAngleCyrillic, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromBaseAndHeight> },
    { u"Боковая сторона и высота", { kSide, kHeight }, kA | kC | kAngleA | kAngleB | kAngleC,
      { kBase, kApexCyrillic, kBaseAngleCyrillic, kInradius, kCircumradius, kPerimeter, kArea },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAndHeight> },
};

} // namespace isosceles

// Figure 23, the general triangle: a below, b on the left, c on the right,
// each angle opposite its side.
namespace general {

// Angles in radians, each opposite the side of the same letter.
struct Shape {
    double a = 0;
    double b = 0;
    double s = 0; // side c
    double angleA = 0;
    double angleB = 0;
    double angleC = 0;
};

// The angle between sides p and q, opposite side o.
double angleOpposite(Run& c, double o, double p, double q)
{
    // The law of cosines solved for the angle, divided by p and q in turn. For o = 5, p = 3, q =
    // 4: (9 + 16 − 25) / 2 = 0, so the angle is 90°.
    return c.arcCos(c.quotient(c.quotient((squared(p) + squared(q) - squared(o)) / 2, p), q));
}

void show(Run& c, const Shape& t)
{
    const double a = t.a;
    const double b = t.b;
    const double s = t.s;
    const double perimeter = a + b + s;
    const double p = perimeter / 2;
    // Heron's formula on the half-perimeter. For sides 3, 4, 5: p = 6 and the area is √(6·3·2·1) =
    // 6.
    const double area = c.root(p * (p - a) * (p - b) * (p - s));
    c.set(SideB, b);
    c.set(SideC, s);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleB, t.angleB);
    c.setAngle(AngleC, t.angleC);
    // r = 2·area / perimeter and R = abc / (4·area); for sides 3, 4, 5 these give 1 and 2.5.
    c.set(Inradius, c.quotient(area + area, perimeter));
    c.set(Circumradius, c.quotient(a * b * s, area) / 4);
    c.set(Perimeter, perimeter);
    c.set(Area, area);
    // Each height is twice the area over its side: 4, 3 and 2.4 for sides 3, 4, 5.
    c.set(HeightA, c.quotient(area + area, a));
    c.set(HeightB, c.quotient(area + area, b));
    c.set(HeightC, c.quotient(area + area, s));
    // Each median by the law of cosines in the triangle it cuts off: from A, sides c and a/2 meet
    // at B; from B, c and b/2 meet at A; from C, a and c/2 meet at B.
    c.set(MedianA, c.root(squared(a) / 4 + squared(s) - a * s * std::cos(t.angleB)));
    c.set(MedianB, c.root(squared(b) / 4 + squared(s) - b * s * std::cos(t.angleA)));
    c.set(MedianC, c.root(squared(s) / 4 + squared(a) - a * s * std::cos(t.angleB)));
    // The bisector from A, side c and angle B close a triangle whose third angle is π − A/2 − B,
    // so by the law of sines the bisector is c·sin B over that sine; the other two follow likewise
    // with c and with a.
    c.set(BisectorA, c.quotient(s * std::sin(t.angleB), std::sin(kPi - t.angleA / 2 - t.angleB)));
    c.set(BisectorB, c.quotient(s * std::sin(t.angleA), std::sin(kPi - t.angleB / 2 - t.angleA)));
    c.set(BisectorC, c.quotient(a * std::sin(t.angleB), std::sin(kPi - t.angleC / 2 - t.angleB)));
}

void fromSides(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    t.s = c.given(SideC);
    // Each triangle inequality is checked in turn and the refusal names the side too long;
    // equality is refused too, as it leaves a flat triangle.
    if (t.b + t.s <= t.a)
        return c.refuse(u"сторона ''a'' не может быть более суммы сторон ''b''  и ''c'' !"_s, SideA);
    if (t.a + t.s <= t.b)
        return c.refuse(u"сторона ''b'' не может быть более суммы сторон ''a''  и ''c'' !"_s, SideB);
    if (t.a + t.b <= t.s)
        return c.refuse(u"сторона ''c'' не может быть более суммы сторон ''a''  и ''b'' !"_s, SideC);
    // angleOpposite takes the opposite side first; C is what A and B leave of π.
    t.angleA = angleOpposite(c, t.a, t.b, t.s);
    t.angleB = angleOpposite(c, t.b, t.a, t.s);
    t.angleC = kPi - t.angleA - t.angleB;
    show(c, t);
}

void fromTwoSidesAndAngle(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    const double degreesC = c.given(AngleC);
    if (degreesC >= 180)
        return c.refuse(u"угол С должен быть менее 180 !"_s, AngleC);
    t.angleC = radians(degreesC);
    // With a = 3, b = 4 and C = 90°: c = 5, A ≈ 36.87° and B ≈ 53.13°.
    t.s = c.root(squared(t.a) + squared(t.b) - 2 * t.a * t.b * std::cos(t.angleC));
    t.angleA = angleOpposite(c, t.a, t.b, t.s);
    t.angleB = kPi - t.angleA - t.angleC;
    show(c, t);
}

void fromSideAndAngles(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    const double degreesB = c.given(AngleB);
    const double degreesC = c.given(AngleC);
    // Angle A must remain, so B + C stays below 180°; the refusal is tied to AngleC either way.
    if (degreesB + degreesC >= 180)
        return c.refuse(u"сумма углов В и  С должна быть менее 180 !"_s, AngleC);
    t.angleB = radians(degreesB);
    t.angleC = radians(degreesC);
    t.angleA = kPi - t.angleB - t.angleC;
    // Law of sines from side a and its opposite angle. With a = 5 and B = C = 60°: A = 60° and b =
    // c = 5.
    t.b = c.quotient(t.a * std::sin(t.angleB), std::sin(t.angleA));
    t.s = c.quotient(t.a * std::sin(t.angleC), std::sin(t.angleA));
    show(c, t);
}

// The three variant-specific rows come first, then the radii, perimeter, area and the nine
// heights, medians and bisectors.
constexpr NamedCaptions<kResultRows> rows(NamedCaption r0, NamedCaption r1, NamedCaption r2)
{
    return { r0, r1, r2, kInradius, kCircumradius, kPerimeter, kArea, { u"Высота из  А = ", HeightA },
        { u"Высота из  В = ", HeightB }, { u"Высота из  С = ", HeightC }, { u"Медиана из А = ", MedianA },
        { u"Медиана из В = ", MedianB }, { u"Медиана из С = ", MedianC }, { u"Биссектриса А = ", BisectorA },
        { u"Биссектриса В = ", BisectorB }, { u"Биссектриса С = ", BisectorC } };
}

constexpr NamedCaption kSideA { u"Сторона ''а'' = ", SideA };
constexpr NamedCaption kSideB { u"Сторона ''b'' = ", SideB };
constexpr NamedCaption kAngleBCyrillic { u"Угол В = ", AngleB };
constexpr NamedCaption kAngleCCyrillic { u"Угол С = ", AngleC };
constexpr NamedCaption kAngleALatin { u"Угол A = ", AngleA };

constexpr FigureVariant kVariants[] = {
    { u"Три стороны", { kSideA, kSideB, { u"Сторона ''с'' = ", SideC } }, kAngleA | kAngleB | kAngleC,
      rows({ u"Угол А = ", AngleA }, kAngleBCyrillic, kAngleCCyrillic), fromQuantity(Perimeter), fromQuantity(Area),
      named<fromSides> },
    { u"Две стороны и угол между ними", { kSideA, kSideB, kAngleCCyrillic }, kC | kAngleA | kAngleB,
      rows({ u"Сторона ''c'' = ", SideC }, kAngleALatin, { u"Угол B = ", AngleB }), fromQuantity(Perimeter),
      fromQuantity(Area), named<fromTwoSidesAndAngle> },
    { u"Сторона и два прилежащих угла", { kSideA, kAngleBCyrillic, kAngleCCyrillic }, kB | kC | kAngleA,
      rows(kSideB, { u"Сторона ''c'' = ", SideC }, kAngleALatin), fromQuantity(Perimeter), fromQuantity(Area),
      named<fromSideAndAngles> },
};

} // namespace general

} // namespace triangle

} // namespace

// An angle given at B of 90° or more, or at A, stands no right triangle.
void solveRightTriangle(FigureContext& context)
{
    using namespace triangle;
    // Only angles c holds are checked, B before A, and the run is refused before solveByVariant
    // picks a derivation.
    Run c(context);
    if (c.holds(AngleB) && c.given(AngleB) >= 90)
        return c.refuse(u"Угол ''В'' должен быть менее 90!"_s);
    if (c.holds(AngleA) && c.given(AngleA) >= 90)
        return c.refuse(u"Угол ''А'' должен быть менее 90!"_s);
    solveByVariant(context);
}

void describeTriangles(FigureTable& f)
{
    // The equilateral triangle gets a sketch and variants but no letters, matching the zero masks
    // of its variants.
    f[Figure::RightTriangle].sketch = u":/geometry_figures/sketch_right_triangle.svg";
    f[Figure::RightTriangle].letters = triangle::kRightLetters;
    f[Figure::RightTriangle].variants = triangle::right::kVariants;
    f[Figure::EquilateralTriangle].sketch = u":/geometry_figures/sketch_equilateral_triangle.svg";
    f[Figure::EquilateralTriangle].variants = triangle::equilateral::kVariants;
    f[Figure::IsoscelesTriangle].sketch = u":/geometry_figures/sketch_isosceles_triangle.svg";
    f[Figure::IsoscelesTriangle].letters = triangle::kIsoscelesLetters;
    f[Figure::IsoscelesTriangle].variants = triangle::isosceles::kVariants;
    f[Figure::Triangle].sketch = u":/geometry_figures/sketch_general_triangle.svg";
    f[Figure::Triangle].letters = triangle::kGeneralLetters;
    f[Figure::Triangle].variants = triangle::general::kVariants;
}
