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
// Bit positions follow kConvexLetters and kDartLetters, whose first seven letters are the same;
// kL, bit 7, has a letter only in the dart's table.
constexpr unsigned kB = 1u << 1;
constexpr unsigned kLetterD1 = 1u << 2;
constexpr unsigned kLetterD2 = 1u << 3;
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

// The sides a and b, the diagonals d1 and d2, the angles A, B and C, the
// dart's length L, perimeter, area and the radius of the inscribed circle.
enum Quantity { SideA, SideB, D1, D2, AngleA, AngleB, AngleC, Length, Perimeter, Area, Radius };
// Accepts every Quantity.
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Captions shared by both deltoids; the Latin and Cyrillic angle captions appear side by side in
// the variant tables.
constexpr NamedCaption kSideA { u"Сторона ''a'' = ", SideA };
constexpr NamedCaption kSideB { u"Сторона ''b'' = ", SideB };
constexpr NamedCaption kD1 { u"Диагональ ''d1'' = ", D1 };
constexpr NamedCaption kD2 { u"Диагональ ''d2'' = ", D2 };
constexpr NamedCaption kLength { u"Длина ''L'' = ", Length };
constexpr NamedCaption kAngleALatin { u"Угол A = ", AngleA };
constexpr NamedCaption kAngleBLatin { u"Угол B = ", AngleB };
constexpr NamedCaption kAngleCLatin { u"Угол C = ", AngleC };
// The same captions with the Cyrillic letter.
constexpr NamedCaption kAngleACyrillic { u"Угол А = ", AngleA };
constexpr NamedCaption kAngleBCyrillic { u"Угол В = ", AngleB };
constexpr NamedCaption kAngleCCyrillic { u"Угол С = ", AngleC };
constexpr NamedCaption kPerimeter { u"Периметр = ", Perimeter };
constexpr NamedCaption kArea { u"Площадь = ", Area };
constexpr NamedCaption kRadius { u"Радиус впис. окр. = ", Radius };

// The deltoid as its variant finds it: sides, diagonals, angles (radians)
// and the dart's length.
struct Shape {
    // Each solver fills the fields it needs before show; the convex show never reads length.
    double a = 0;
    double b = 0;
    double d1 = 0;
    double d2 = 0;
    double angleA = 0;
    double angleB = 0;
    double angleC = 0;
    double length = 0;
};

// The limit a side must stay below, cut to two decimals, in a message.
QString sideLimitMessage(double limit)
{
    // std::trunc cuts rather than rounds, so a limit of 14.4568 shows as 14.45.
    return u"сторона ''а'' должна быть менее "_s + numberText(std::trunc(limit * 100) / 100, NumberStyle::AllDigits);
}

namespace convex {

// Messages shared by several convex variants.
const QString kHalfD2A = u"Половина диагонали ''d2'' должна  быть меньше стороны ''a''"_s;
const QString kHalfD2B = u"Половина диагонали ''d2'' должна  быть меньше стороны ''b''"_s;
const QString kAngleA180 = u"Угол А должен быть меньше 180"_s;

void show(Run& c, const Shape& t)
{
    c.set(SideA, t.a);
    c.set(SideB, t.b);
    c.set(D1, t.d1);
    c.set(D2, t.d2);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleB, t.angleB);
    c.setAngle(AngleC, t.angleC);
    c.set(Perimeter, 2 * t.a + 2 * t.b);
    c.set(Area, t.d1 * t.d2 / 2);
    // The radius comes from the tangent lengths along side a, a = r / tan(A/2) + r / tan(B/2). For
    // a = 3, b = 4, A ≈ 106.26° and B = 90° it gives 3 · 1.3333 / 2.3333 ≈ 1.714, equal to the
    // area over the half perimeter, 12 / 7.
    const double tanA = std::tan(t.angleA / 2);
    const double tanB = std::tan(t.angleB / 2);
    c.set(Radius, c.quotient(t.a * tanA * tanB, tanA + tanB));
}

void fromSidesAndD1(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    t.d1 = c.given(D1);
    // a, b and d1 form the triangle A-B-C, so each must be below the sum of the other two.
    if (t.b + t.d1 <= t.a)
        return c.refuse(u"Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали"_s);
    if (t.a + t.d1 <= t.b)
        return c.refuse(u"Сторона ''b'' не должна превышать суммы стороны ''a'' и диагонали"_s);
    if (t.a + t.b <= t.d1)
        return c.refuse(u"Диагональ не должна превышать суммы сторон ''a'' и ''b''"_s);
    // The law of cosines in that triangle gives the half angles at A and C: a = 3, b = 4 and d1 =
    // 5 give A/2 ≈ 53.13° and C/2 ≈ 36.87°.
    t.angleA = 2 * c.arcCos(c.quotient(squared(t.a) + squared(t.d1) - squared(t.b), 2 * t.a * t.d1));
    t.angleC = 2 * c.arcCos(c.quotient(squared(t.b) + squared(t.d1) - squared(t.a), 2 * t.b * t.d1));
    // The triangle's third angle, at B: 180 − 53.13 − 36.87 = 90°.
    t.angleB = kPi - t.angleA / 2 - t.angleC / 2;
    // Half of d2 is a's height over d1: 2 · 3 · 0.8 = 4.8.
    t.d2 = 2 * t.a * std::sin(t.angleA / 2);
    show(c, t);
}

void fromSidesAndD2(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    t.d2 = c.given(D2);
    // Half of d2 is a leg of right triangles with hypotenuse a and with hypotenuse b, so it must
    // be below each side.
    if (t.a <= t.d2 / 2)
        return c.refuse(kHalfD2A);
    if (t.b <= t.d2 / 2)
        return c.refuse(kHalfD2B);
    // On the same 3-4-5 deltoid, d2 = 4.8 gives sin(A/2) = 0.8 and sin(C/2) = 0.6.
    t.angleA = 2 * c.arcSin(c.quotient(t.d2 / 2, t.a));
    t.angleC = 2 * c.arcSin(c.quotient(t.d2 / 2, t.b));
    t.angleB = kPi - t.angleA / 2 - t.angleC / 2;
    // d1 adds both sides' projections on the axis, 1.8 + 3.2 = 5; both projections point the same
    // way, which makes the figure convex.
    t.d1 = t.a * std::cos(t.angleA / 2) + t.b * std::cos(t.angleC / 2);
    show(c, t);
}

void fromSideAAndDiagonals(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.d1 = c.given(D1);
    t.d2 = c.given(D2);
    if (t.a <= t.d2 / 2)
        return c.refuse(kHalfD2A);
    t.angleA = 2 * c.arcSin(c.quotient(t.d2 / 2, t.a));
    // The law of cosines with a, d1 and the half angle at A: √(9 + 25 − 30 · 0.6) = 4.
    t.b = c.root(squared(t.a) + squared(t.d1) - 2 * t.a * t.d1 * std::cos(t.angleA / 2));
    t.angleC = 2 * c.arcSin(c.quotient(t.d2 / 2, t.b));
    t.angleB = kPi - t.angleA / 2 - t.angleC / 2;
    show(c, t);
}

void fromSideBAndDiagonals(Run& c)
{
    Shape t;
    t.b = c.given(SideB);
    t.d1 = c.given(D1);
    t.d2 = c.given(D2);
    if (t.b <= t.d2 / 2)
        return c.refuse(kHalfD2B);
    t.angleC = 2 * c.arcSin(c.quotient(t.d2 / 2, t.b));
    // The mirror of the variant above, starting from side b and angle C.
    t.a = c.root(squared(t.b) + squared(t.d1) - 2 * t.b * t.d1 * std::cos(t.angleC / 2));
    t.angleA = 2 * c.arcSin(c.quotient(t.d2 / 2, t.a));
    t.angleB = kPi - t.angleA / 2 - t.angleC / 2;
    show(c, t);
}

void fromAngleAAndDiagonals(Run& c)
{
    Shape t;
    const double degreesA = c.given(AngleA);
    t.d1 = c.given(D1);
    t.d2 = c.given(D2);
    // At 180° or more the half angle would reach a right angle.
    if (degreesA >= 180)
        return c.refuse(kAngleA180);
    t.angleA = radians(degreesA);
    // a = (d2/2) / sin(A/2): 2.4 / 0.8 = 3 at A ≈ 106.26°.
    t.a = c.quotient(t.d2 / 2, std::sin(t.angleA / 2));
    t.b = c.root(squared(t.a) + squared(t.d1) - 2 * t.a * t.d1 * std::cos(t.angleA / 2));
    t.angleC = 2 * c.arcSin(c.quotient(t.d2 / 2, t.b));
    t.angleB = kPi - t.angleA / 2 - t.angleC / 2;
    show(c, t);
}

void fromAnglesACAndD1(Run& c)
{
    Shape t;
    const double degreesA = c.given(AngleA);
    const double degreesC = c.given(AngleC);
    t.d1 = c.given(D1);
    if (degreesA >= 180)
        return c.refuse(kAngleA180);
    if (degreesC >= 180)
        return c.refuse(u"Угол С должен быть меньше 180"_s);
    t.angleA = radians(degreesA);
    t.angleC = radians(degreesC);
    // B comes from the triangle angle sum, worked in degrees before conversion.
    t.angleB = radians(180 - degreesA / 2 - degreesC / 2);
    // Law of sines in triangle A-B-C, a / sin(C/2) = b / sin(A/2) = d1 / sin B: d1 = 5 and B = 90°
    // give a = 3 and b = 4.
    t.a = c.quotient(t.d1 * std::sin(t.angleC / 2), std::sin(t.angleB));
    t.b = c.quotient(t.d1 * std::sin(t.angleA / 2), std::sin(t.angleB));
    t.d2 = 2 * t.b * std::sin(t.angleC / 2);
    show(c, t);
}

void fromAnglesABAndD1(Run& c)
{
    Shape t;
    const double degreesA = c.given(AngleA);
    const double degreesB = c.given(AngleB);
    t.d1 = c.given(D1);
    if (degreesA >= 180)
        return c.refuse(kAngleA180);
    if (degreesB >= 180)
        return c.refuse(u"Угол B должен быть меньше 180"_s);
    t.angleA = radians(degreesA);
    t.angleB = radians(degreesB);
    // C from the triangle angle sum, C/2 = 180 − A/2 − B, then doubled: A ≈ 106.26° and B = 90°
    // give ≈ 73.74°.
    t.angleC = 2 * radians(180 - degreesA / 2 - degreesB);
    t.a = c.quotient(t.d1 * std::sin(t.angleC / 2), std::sin(t.angleB));
    t.b = c.quotient(t.d1 * std::sin(t.angleA / 2), std::sin(t.angleB));
    t.d2 = 2 * t.b * std::sin(t.angleC / 2);
    show(c, t);
}

void fromSidesAndAngleB(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    const double degreesB = c.given(AngleB);
    if (degreesB >= 180)
        return c.refuse(u"Угол В должен быть меньше 180"_s);
    t.angleB = radians(degreesB);
    // d1 from the law of cosines over angle B: 3, 4 and 90° give 5.
    t.d1 = c.root(squared(t.a) + squared(t.b) - 2 * t.a * t.b * std::cos(t.angleB));
    // The law of sines gives the half angle at A; arcSin keeps it at most a right angle.
    t.angleA = 2 * c.arcSin(c.quotient(t.b * std::sin(t.angleB), t.d1));
    t.d2 = 2 * t.a * std::sin(t.angleA / 2);
    t.angleC = 2 * (kPi - t.angleA / 2 - t.angleB);
    show(c, t);
}

// Every angle letter at once; the variants combine it with the other letters they leave out.
constexpr unsigned kAngles = kAngleA | kAngleB | kAngleC;

// Eight ways in; each mask lists the letters not among that variant's three inputs.
constexpr FigureVariant kVariants[] = {
    { u"Стороны и диагональ ''d1''", { kSideA, kSideB, kD1 }, kLetterD2 | kAngles,
      { kD2, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndD1> },
    { u"Стороны и диагональ ''d2''", { kSideA, kSideB, kD2 }, kLetterD1 | kAngles,
      { kD1, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndD2> },
    { u"Диагонали и сторона ''a''", { kSideA, kD1, kD2 }, kB | kAngles,
      { kSideB, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSideAAndDiagonals> },
    { u"Диагонали и сторона ''b''", { kSideB, kD1, kD2 }, kA | kAngles,
      { kSideA, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSideBAndDiagonals> },
    { u"Диагонали и угол A", { kAngleALatin, kD1, kD2 }, kA | kB | kAngleB | kAngleC,
      { kSideA, kSideB, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromAngleAAndDiagonals> },
    { u"Диагональ ''d1'' и углы A и C", { kAngleALatin, kAngleCLatin, kD1 }, kA | kB | kLetterD2 | kAngleB,
      { kSideA, kSideB, kD2, kAngleBLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter), fromQuantity(Area),
      named<fromAnglesACAndD1> },
    { u"Диагональ ''d1'' и углы A и B", { kAngleALatin, kAngleBLatin, kD1 }, kA | kB | kLetterD2 | kAngleC,
      { kSideA, kSideB, kD2, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter), fromQuantity(Area),
      named<fromAnglesABAndD1> },
    { u"Стороны ''a'', ''b'' и угол  B", { kSideA, kSideB, kAngleBLatin }, kLetterD1 | kLetterD2 | kAngleA | kAngleC,
      { kD1, kD2, kAngleACyrillic, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndAngleB> },
};

} // namespace convex

namespace dart {

// Shared by the dart variants that check the sides' order.
const QString kSidesEqual = u"сторона ''а'' должна быть менее стороны ''b''"_s;

// The dart's building blocks, each in the one form its formulas take.
double angleAFromD2(Run& c, double a, double d2)
{
    // A is the reflex inner angle, 2(π − asin(d2 / 2a)): a = 13 and d2 = 24 give 2(180 − 67.38) ≈
    // 225.24°.
    return (kPi - c.arcSin(c.quotient(d2 / 2, a))) * 2;
}
double angleAFromD1(Run& c, double a, double b, double d1)
{
    // (b² − a² − d1²) / 2a·d1 is minus the cosine of the triangle's angle at A, so this returns
    // twice that angle: a = 13, b = 15 and d1 = 4 give ≈ 225.24° again.
    return kFullTurn - 2 * c.arcCos(c.quotient(c.quotient((squared(b) - squared(a) - squared(d1)) / 2, a), d1));
}
double angleCFromA(Run& c, double a, double b, double angleA)
{
    // Law of sines: sin(C/2) = (a / b) sin(A/2), and 13/15 · 0.9231 = 0.8 gives C ≈ 106.26°.
    return 2 * c.arcSin(c.quotient(a, b) * std::sin(angleA / 2));
}
double angleBFromAC(double angleA, double angleC)
{
    // The angle sum of triangle A-B-C: 180 − 112.62 − 53.13 ≈ 14.25°.
    return kPi - angleA / 2 - angleC / 2;
}
double angleCFromAB(double angleA, double angleB)
{
    // The same sum solved for C.
    return (kPi - angleB - angleA / 2) * 2;
}
double d1FromB(Run& c, double a, double b, double angleB)
{
    // The law of cosines over angle B.
    return c.root(squared(a) + squared(b) - 2 * a * b * std::cos(angleB));
}
double d2FromA(double a, double angleA)
{
    // sin(π − A/2) equals sin(A/2): a = 13 and A/2 ≈ 112.62° give 24.
    return 2 * a * std::sin(kPi - angleA / 2);
}
double lengthFromA(double a, double angleA, double d1)
{
    // L runs from the line through the two B vertices to C. a cos(π − A/2) is how far B lies
    // behind A on the axis, 13 · 0.3846 = 5, and adding d1 = 4 gives 9.
    return a * std::cos(kPi - angleA / 2) + d1;
}
double angleCFromL(Run& c, double length, double b)
{
    // L is the leg beside half C in a right triangle with hypotenuse b: 9 / 15 = 0.6 gives C/2 ≈
    // 53.13°.
    return 2 * c.arcCos(c.quotient(length, b));
}

void show(Run& c, const Shape& t)
{
    // The same rows as the convex show, plus L. The area d1·d2 / 2 gives 4 · 24 / 2 = 48 for the
    // worked dart, and the perimeter is 56.
    c.set(SideA, t.a);
    c.set(SideB, t.b);
    c.set(D1, t.d1);
    c.set(D2, t.d2);
    c.set(Length, t.length);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleB, t.angleB);
    c.setAngle(AngleC, t.angleC);
    c.set(Perimeter, 2 * t.a + 2 * t.b);
    c.set(Area, t.d1 * t.d2 / 2);
    // The radius is sin(B/2) · k, with k = a sin(A/2) / sin(π − A/2 − B/2).
    const double k = c.quotient(t.a * std::sin(t.angleA / 2), std::sin(kPi - t.angleA / 2 - t.angleB / 2));
    c.set(Radius, std::sin(t.angleB / 2) * k);
}

// The two sides as given, put in order by the run; with the third input
// read.
Shape sidesOf(Run& c, Quantity third)
{
    // The third input is read here too, before any check the caller makes.
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    c.given(third);
    return t;
}

// Side a not below side b refuses the variants that need it below.
bool sidesInOrder(Run& c, const Shape& t)
{
    // Once solveConcaveDeltoid has put the smaller side first, this fires only for two equal
    // sides.
    if (t.b <= t.a) {
        c.refuse(kSidesEqual, SideA);
        return false;
    }
    return true;
}

void fromSidesAndD1(Run& c)
{
    Shape t = sidesOf(c, D1);
    t.d1 = c.given(D1);
    // d1 must be below b to leave room for side a in the right-angle test below.
    if (t.b <= t.d1)
        return c.refuse(u"диагональ ''d1'' должна быть менее стороны ''b''"_s, D1);
    // a ≤ √(b² − d1²) means a² + d1² ≤ b², which keeps the triangle's angle at A at least 90° and
    // so A at least 180°: b = 15 and d1 = 4 allow a up to ≈ 14.456.
    if (c.root(squared(t.b) - squared(t.d1)) < t.a)
        return c.refuse(sideLimitMessage(c.root(squared(t.b) - squared(t.d1))), SideA);
    t.angleA = angleAFromD1(c, t.a, t.b, t.d1);
    // B by the law of cosines in triangle A-B-C: 13, 15 and 4 give ≈ 14.25°.
    t.angleB = c.arcCos(c.quotient(c.quotient((squared(t.a) + squared(t.b) - squared(t.d1)) / 2, t.a), t.b));
    t.angleC = angleCFromAB(t.angleA, t.angleB);
    t.d2 = d2FromA(t.a, t.angleA);
    t.length = lengthFromA(t.a, t.angleA, t.d1);
    show(c, t);
}

void fromSidesAndD2(Run& c)
{
    Shape t = sidesOf(c, D2);
    t.d2 = c.given(D2);
    // Half of d2 is a leg of the right triangle with hypotenuse a.
    if (t.a <= t.d2 / 2)
        return c.refuse(u"половина диагонали ''d2'' должна быть менее стороны ''a''"_s, D2);
    if (!sidesInOrder(c, t))
        return;
    t.angleA = angleAFromD2(c, t.a, t.d2);
    t.angleC = angleCFromA(c, t.a, t.b, t.angleA);
    t.angleB = angleBFromAC(t.angleA, t.angleC);
    t.d1 = d1FromB(c, t.a, t.b, t.angleB);
    t.length = lengthFromA(t.a, t.angleA, t.d1);
    show(c, t);
}

void fromSidesAndLength(Run& c)
{
    Shape t = sidesOf(c, Length);
    if (!sidesInOrder(c, t))
        return;
    t.length = c.given(Length);
    if (t.b <= t.length)
        return c.refuse(u"размер ''L'' должен быть меньше стороны ''b''"_s, Length);
    // d2 = 2√(b² − L²): b = 15 and L = 9 give 24.
    t.d2 = 2 * c.root(squared(t.b) - squared(t.length));
    t.angleC = angleCFromL(c, t.length, t.b);
    t.angleA = angleAFromD2(c, t.a, t.d2);
    t.angleB = angleBFromAC(t.angleA, t.angleC);
    t.d1 = d1FromB(c, t.a, t.b, t.angleB);
    show(c, t);
}

void fromSidesAndAngleA(Run& c)
{
    Shape t = sidesOf(c, AngleA);
    if (!sidesInOrder(c, t))
        return;
    const double degrees = c.given(AngleA);
    // A must be reflex, strictly between 180° and 360°.
    if (degrees >= 360)
        return c.refuse(u"угол ''A'' должен быть менее 360°"_s, AngleA);
    if (degrees <= 180)
        return c.refuse(u"угол ''A'' должен быть более 180°"_s, AngleA);
    t.angleA = radians(degrees);
    t.d2 = d2FromA(t.a, t.angleA);
    // L from b and half of d2, as a right-triangle leg.
    t.length = c.root(squared(t.b) - squared(t.d2) / 4);
    t.angleC = angleCFromL(c, t.length, t.b);
    t.angleB = angleBFromAC(t.angleA, t.angleC);
    t.d1 = d1FromB(c, t.a, t.b, t.angleB);
    show(c, t);
}

void fromSidesAndAngleB(Run& c)
{
    Shape t = sidesOf(c, AngleB);
    if (!sidesInOrder(c, t))
        return;
    const double degrees = c.given(AngleB);
    // B must stay below 90° for b·cos B to be positive.
    if (degrees >= 90)
        return c.refuse(u"угол ''B'' должен быть менее 90°"_s, AngleB);
    // Sides and an angle B with b·cos B below a make a convex figure.
    if (t.b * std::cos(radians(degrees)) < t.a)
        return c.refuse(sideLimitMessage(t.b * std::cos(radians(degrees))), SideA);
    t.angleB = radians(degrees);
    t.d1 = d1FromB(c, t.a, t.b, t.angleB);
    t.angleA = angleAFromD1(c, t.a, t.b, t.d1);
    t.angleC = angleCFromAB(t.angleA, t.angleB);
    t.d2 = d2FromA(t.a, t.angleA);
    t.length = lengthFromA(t.a, t.angleA, t.d1);
    show(c, t);
}

void fromSidesAndAngleC(Run& c)
{
    Shape t = sidesOf(c, AngleC);
    if (!sidesInOrder(c, t))
        return;
    const double degrees = c.given(AngleC);
    if (degrees >= 180)
        return c.refuse(u"угол ''C'' должен быть менее 180°"_s, AngleC);
    t.angleC = radians(degrees);
    // The law of sines solved for A: (15/13) · sin 53.13° ≈ 0.923 gives asin ≈ 67.38°, so A ≈ 360
    // − 134.76 = 225.24°.
    t.angleA = kFullTurn - 2 * c.arcSin(c.quotient(t.b, t.a) * std::sin(t.angleC / 2));
    t.angleB = kPi - t.angleC / 2 - t.angleA / 2;
    t.d1 = d1FromB(c, t.a, t.b, t.angleB);
    t.d2 = d2FromA(t.a, t.angleA);
    t.length = lengthFromA(t.a, t.angleA, t.d1);
    show(c, t);
}

void fromDiagonalsAndLength(Run& c)
{
    Shape t;
    t.d1 = c.given(D1);
    t.d2 = c.given(D2);
    t.length = c.given(Length);
    // L equal to d1 is accepted and puts the B vertices level with A, so a = d2 / 2.
    if (t.d1 > t.length)
        return c.refuse(u"размер ''L'' должен быть более диагонали ''d1''"_s, Length);
    // Right triangles off the axis: d1 = 4, d2 = 24 and L = 9 give a = √(12² + 5²) = 13 and b =
    // √(9² + 12²) = 15.
    t.a = c.root(squared(t.d2) / 4 + squared(t.length - t.d1));
    t.b = c.root(squared(t.length) + squared(t.d2) / 4);
    t.angleA = angleAFromD2(c, t.a, t.d2);
    t.angleC = angleCFromA(c, t.a, t.b, t.angleA);
    t.angleB = angleBFromAC(t.angleA, t.angleC);
    show(c, t);
}

constexpr unsigned kAngles = kAngleA | kAngleB | kAngleC;

// Seven ways in; each mask lists the letters not among that variant's three inputs.
constexpr FigureVariant kVariants[] = {
    { u"Стороны и диагональ ''d1''", { kSideA, kSideB, kD1 }, kLetterD2 | kAngles | kL,
      { kD2, kLength, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndD1> },
    { u"Стороны и диагональ ''d2''", { kSideA, kSideB, kD2 }, kLetterD1 | kAngles | kL,
      { kD1, kLength, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndD2> },
    { u"Стороны и длина ''L''", { kSideA, kSideB, kLength }, kLetterD1 | kLetterD2 | kAngles,
      { kD1, kD2, kAngleALatin, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndLength> },
    { u"Стороны и угол А", { kSideA, kSideB, kAngleALatin }, kLetterD1 | kLetterD2 | kAngleB | kAngleC | kL,
      { kD1, kD2, kLength, kAngleBLatin, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndAngleA> },
    { u"Стороны и угол В", { kSideA, kSideB, kAngleBCyrillic }, kLetterD1 | kLetterD2 | kAngleA | kAngleC | kL,
      { kD1, kD2, kLength, kAngleACyrillic, kAngleCLatin, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndAngleB> },
    { u"Стороны и угол С", { kSideA, kSideB, kAngleCCyrillic }, kLetterD1 | kLetterD2 | kAngleA | kAngleB | kL,
      { kD1, kD2, kLength, kAngleACyrillic, kAngleBCyrillic, kPerimeter, kArea, kRadius }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndAngleC> },
    { u"Диагонали  и длина ''L''", { kD1, kD2, kLength }, kA | kB | kAngles,
      { kSideA, kSideB, kAngleACyrillic, kAngleBCyrillic, kAngleCCyrillic, kPerimeter, kArea, kRadius },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromDiagonalsAndLength> },
};

} // namespace dart

} // namespace deltoid

} // namespace

// The two sides of a dart, where given, in order, the smaller first; they
// stay so when a check then refuses them.
void solveConcaveDeltoid(FigureContext& context)
{
    using namespace deltoid;
    // The ordering runs only when both sides are given, and before solveByVariant runs the chosen
    // variant.
    Run c(context);
    if (c.holds(SideA) && c.holds(SideB))
        putInOrder(c, SideA, SideB, InputOrder::SmallerFirst);
    solveByVariant(context);
}

void describeDeltoids(FigureTable& f)
{
    // Both deltoids get a sketch, letters and variants; the dart's letters add L to the convex
    // set.
    f[Figure::ConvexDeltoid].sketch = u":/geometry_figures/sketch_convex_deltoid.svg";
    f[Figure::ConvexDeltoid].letters = deltoid::kConvexLetters;
    f[Figure::ConvexDeltoid].variants = deltoid::convex::kVariants;
    f[Figure::ConcaveDeltoid].sketch = u":/geometry_figures/sketch_dart.svg";
    f[Figure::ConcaveDeltoid].letters = deltoid::kDartLetters;
    f[Figure::ConcaveDeltoid].variants = deltoid::dart::kVariants;
}
