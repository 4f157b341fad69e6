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

// Refusal text used by radiusFits, the one check of the corner radius against half the shorter
// side.
const QString kRadiusTooLarge = u"радиус не может быть более половины меньшей стороны!"_s;

// The quadrilaterals' own names, apart from the other figures' in a merged compile.
namespace quadrilateral {

// Figures 3 and 4, the rounded rectangles: sides a and b, the outer
// (corner) radius R, the inner radius r and the wall S of the hollow one.
namespace rounded {

// One enum serves figures 3 and 4: the plain variants use only the sides, Radius, Perimeter and
// Area, while the hollow ones also use InnerRadius, Wall and the two part perimeters.
enum Quantity {
    SideA,
    SideB,
    Radius,
    InnerRadius,
    Wall,
    Perimeter,
    Area,
    OuterPerimeter,
    InnerPerimeter,
};
// Returns true for every value, whatever the argument.
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Places each sketch letter on the drawing; the masks in kRoundedVariants pick letters by index
// here, so letter(1) is b and letter(2) is R.
constexpr SketchLetter kRoundedLetters[] = { { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"R", 472, 832 } };

// The rounded rectangle of sides a and b and corner radius R.
double roundedPerimeter(double a, double b, double r)
{
    // The straight runs are 2a + 2b less 8R, since each corner cuts R off both of its sides, and
    // four quarter arcs make one full circle of 2πR; a = 10, b = 6, R = 1 gives 24 + 6.283 =
    // 30.283.
    return (r + r) * kPi + (a + a + (b + b) - r * 8);
}
double roundedArea(double a, double b, double r)
{
    // The full rectangle ab, less four corner squares of R², plus four quarter discs making πR²; a
    // = 10, b = 6, R = 1 gives 56 + 3.142 = 59.142.
    return squared(r) * kPi + (b * a - squared(r) * 4);
}

// True when a corner radius fits the sides; refuses the run otherwise.
bool radiusFits(Run& c, double r, double a, double b)
{
    // A radius of exactly half the shorter side passes: with a = 10 and b = 6 a radius of 3 fits
    // and 3.5 is refused.
    if (r > smallerOf(a, b) / 2) {
        c.refuse(kRadiusTooLarge);
        return false;
    }
    return true;
}

// The radius is checked before any row is written, so a refused run sets neither perimeter nor
// area.
void fromSidesAndRadius(Run& c)
{
    const double a = c.given(SideA);
    const double b = c.given(SideB);
    const double r = c.given(Radius);
    if (!radiusFits(c, r, a, b))
        return;
    c.set(Perimeter, roundedPerimeter(a, b, r));
    c.set(Area, roundedArea(a, b, r));
}

void fromSidePerimeterAndRadius(Run& c)
{
    const double a = c.given(SideA);
    const double p = c.given(Perimeter);
    const double r = c.given(Radius);
    // Below 2a the perimeter cannot hold the two a sides.
    if (p < a + a)
        return c.refuse(u"полупериметр должен быть больше стороны!"_s);
    // Solves roundedPerimeter for b: p + 8R − 2πR is the square-cornered perimeter 2a + 2b; p =
    // 30.283, a = 10, R = 1 gives 32, so b = (32 − 20) / 2 = 6.
    const double b = ((p + r * 8 - (r + r) * kPi) - (a + a)) / 2;
    // b is written before the radius check that needs it.
    c.set(SideB, b);
    if (!radiusFits(c, r, a, b))
        return;
    c.set(Area, roundedArea(a, b, r));
}

void fromSideAreaAndRadius(Run& c)
{
    const double a = c.given(SideA);
    const double s = c.given(Area);
    const double r = c.given(Radius);
    // Inverts roundedArea: s + 4R² − πR² is the square-cornered area ab, so dividing by a gives b;
    // s = 59.142, a = 10, R = 1 gives 60 / 10 = 6.
    const double b = c.quotient(s + squared(r) * 4 - squared(r) * kPi, a);
    const double p = 2 * b + (a + a) - r * 8 + (r + r) * kPi;
    c.set(SideB, b);
    c.set(Perimeter, p);
    // Both rows are set first; a negative b or perimeter refuses the run, and only otherwise is
    // the radius checked against the sides.
    if (b < 0 || p < 0)
        return c.refuse(kInputErrorMessage);
    radiusFits(c, r, a, b);
}

// The radius from a quadratic.
void fromSidePerimeterAndArea(Run& c)
{
    const double a = c.given(SideA);
    const double p = c.given(Perimeter);
    const double s = c.given(Area);
    // With k for kCornerShare, b = p/2 − a + kR and s = ab − kR², so R solves R² − aR + (s − pa/2
    // + a²)/k = 0; half is (a/2)² and product is that constant term.
    const double half = squared(a) / 4;
    const double product = (s - p * a / 2 + squared(a)) / kCornerShare;
    // A negative discriminant means no real radius matches the given side, perimeter and area.
    if (half - product < 0)
        return c.refuse(kInputErrorMessage);
    // Takes the smaller root a/2 − √(half − product); a = 10, p = 30.283, s = 59.142 give product
    // 9 and roots 5 ∓ 4, so R = 1 rather than 9.
    const double r = c.root(half) - c.root(half - product);
    // b then follows from the area as in fromSideAreaAndRadius, here 60 / 10 = 6.
    const double b = c.quotient(s + 4 * squared(r) - kPi * squared(r), a);
    c.set(Radius, r);
    c.set(SideB, b);
    // A negative radius or a side of none is no figure.
    if (r < 0 || !(b > 0))
        return c.refuse(kInputErrorMessage);
    radiusFits(c, r, a, b);
}

// The sides from a quadratic.
void fromPerimeterAreaAndRadius(Run& c)
{
    const double p = c.given(Perimeter);
    const double s = c.given(Area);
    const double r = c.given(Radius);
    // Here a + b = p/2 + kR and ab = s + kR², so a and b are the roots of x² − 2·halfSum·x +
    // product = 0, halfSum being (a + b)/2.
    const double halfSum = (p / 2 + r * kCornerShare) / 2;
    const double product = s + squared(r) * kCornerShare;
    if (squared(halfSum) - product < 0)
        return c.refuse(kInputErrorMessage);
    // The larger root goes to a: p = 30.283, s = 59.142, R = 1 give halfSum 8 and product 60, so a
    // = 8 + √4 = 10.
    const double a = c.root(squared(halfSum) - product) + halfSum;
    // b is the sum a + b less a, here 16 − 10 = 6, the smaller root.
    const double b = (p / 2 - a) + r * kCornerShare;
    c.set(SideA, a);
    c.set(SideB, b);
    // The radius is checked only after both sides are written.
    radiusFits(c, r, a, b);
}

// Captions shared by several variants; each pairs a row label with the quantity whose value the
// row shows.
constexpr NamedCaption kSideA { u"Сторона ''a'' = ", SideA };
constexpr NamedCaption kRadiusR { u"Радиус ''R'' = ", Radius };
constexpr NamedCaption kPerimeterRow { u"Периметр = ", Perimeter };
constexpr NamedCaption kAreaRow { u"Площадь = ", Area };

// Each variant holds a title, its input rows, a mask of the sketch letters whose quantities it
// derives, its output rows and its solver; the first variant derives no lettered quantity, so its
// mask is 0.
constexpr FigureVariant kRoundedVariants[] = {
    { u"Стороны и радиус", { kSideA, { u"Сторона ''b'' = ", SideB }, kRadiusR }, 0, { kPerimeterRow, kAreaRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSidesAndRadius> },
    { u"Сторона, периметр и радиус", { kSideA, kPerimeterRow, kRadiusR }, letter(1),
      { { u"Сторона = ", SideB }, kAreaRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSidePerimeterAndRadius> },
    { u"Сторона, площадь и радиус", { kSideA, kAreaRow, kRadiusR }, letter(1),
      { { u"Сторона = ", SideB }, kPerimeterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAreaAndRadius> },
    { u"Сторона, периметр и площадь", { kSideA, kPerimeterRow, kAreaRow }, letter(1) | letter(2),
      { { u"Сторона = ", SideB }, { u"Радиус = ", Radius } }, fromQuantity(Perimeter), fromQuantity(Area),
      named<fromSidePerimeterAndArea> },
    { u"Периметр, площадь и радиус", { kPerimeterRow, kAreaRow, kRadiusR }, letter(0) | letter(1),
      { { u"Сторона = ", SideA }, { u"Сторона = ", SideB } }, fromQuantity(Perimeter), fromQuantity(Area),
      named<fromPerimeterAreaAndRadius> },
};

// Figure 4, the hollow rounded rectangle.
constexpr SketchLetter kHollowLetters[] = {
    { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"R", 23, 143 }, { u"r", 2183, 143 }, { u"S", 1043, 113 },
};

// The rows of the hollow rectangle of sides a and b, radii R and r, wall S.
void showHollow(Run& c, double a, double b, double outer, double inner, double wall)
{
    // The wall comes off each side at both ends, so the hole is a − 2S by b − 2S; a = 10, b = 6, S
    // = 2 give 6 by 2.
    const double innerA = a - 2 * wall;
    const double innerB = b - 2 * wall;
    const double outerPerimeter = roundedPerimeter(a, b, outer);
    const double innerPerimeter = roundedPerimeter(innerA, innerB, inner);
    c.set(OuterPerimeter, outerPerimeter);
    c.set(InnerPerimeter, innerPerimeter);
    // The total adds both outlines, the outer and the inner edge of the wall.
    c.set(Perimeter, outerPerimeter + innerPerimeter);
    // The area is the outer figure less the hole, each with its own corner radius.
    c.set(Area, roundedArea(a, b, outer) - roundedArea(innerA, innerB, inner));
}

void fromSidesAndRadii(Run& c)
{
    const double a = c.given(SideA);
    const double b = c.given(SideB);
    const double outer = c.given(Radius);
    const double inner = c.given(InnerRadius);
    // An inner radius equal to or above R would give a wall of zero or less.
    if (inner >= outer)
        return c.refuse(u"радиус ''R'' должен быть больше радиуса ''r''!"_s);
    // Only R is checked against the sides.
    if (!radiusFits(c, outer, a, b))
        return;
    // The wall is the gap between the concentric corner arcs: R = 3 and r = 1 give S = 2.
    const double wall = outer - inner;
    c.set(Wall, wall);
    showHollow(c, a, b, outer, inner, wall);
}

void fromSidesWallAndRadius(Run& c)
{
    const double a = c.given(SideA);
    const double b = c.given(SideB);
    const double wall = c.given(Wall);
    const double outer = c.given(Radius);
    // The wall may reach exactly half the shorter side; a = 10, b = 6 accept S up to 3.
    if (wall > smallerOf(a, b) / 2)
        return c.refuse(u"стенка ''S'' не должна превышать половины меньшей стороны !"_s);
    // The inner radius is what remains of R inside the wall: R = 3, S = 2 give r = 1.
    const double inner = outer - wall;
    c.set(InnerRadius, inner);
    showHollow(c, a, b, outer, inner, wall);
}

// The four result rows common to both hollow variants, referred to below by index.
constexpr NamedCaption kHollowRows[] = {
    { u"Наружный периметр = ", OuterPerimeter },
    { u"Внутренний периметр = ", InnerPerimeter },
    { u"Общий периметр = ", Perimeter },
    { u"Площадь = ", Area },
};

// Each hollow variant shows whichever of S or r it derives first, marked in the sketch by
// letter(4) for S or letter(3) for r.
constexpr FigureVariant kHollowVariants[] = {
    { u"Стороны и радиусы", { kSideA, { u"Сторона ''b'' = ", SideB }, kRadiusR, { u"Радиус ''r'' = ", InnerRadius } },
      letter(4),
      { { u"Стенка ''S'' = ", Wall }, kHollowRows[0], kHollowRows[1], kHollowRows[2], kHollowRows[3] },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSidesAndRadii> },
    { u"Стороны, стенка и радиус ''R''",
      { kSideA, { u"Сторона ''b'' = ", SideB }, { u"Стенка ''S'' = ", Wall }, kRadiusR }, letter(3),
      { { u"Радиус ''r'' = ", InnerRadius }, kHollowRows[0], kHollowRows[1], kHollowRows[2], kHollowRows[3] },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSidesWallAndRadius> },
};

} // namespace rounded

// Figure 5, the parallelogram: height h, overall width n, angle A, slanted
// side b, horizontal side a, angle Q between the diagonals, diagonals d2 and
// d1.
namespace parallelogram {

// The first eight enumerators follow the order of kLetters; Perimeter and Area have no sketch
// letter.
enum Quantity { Height, Width, AngleA, SideB, SideA, AngleQ, D2, D1, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kLetters[] = {
    { u"h", 8, 1193 },    { u"n", 1268, 2108 }, { u"A", 653, 1493 },  { u"b", 2153, 1313 },
    { u"a", 1568, 563 },  { u"Q", 1538, 1238 }, { u"d2", 593, 143 }, { u"d1", 2033, 143 },
};
// One mask bit per sketch letter, in kLetters order.
constexpr unsigned kH = letter(0), kN = letter(1), kAngleA = letter(2), kSideB = letter(3), kSideA = letter(4),
                   kQ = letter(5), kD2 = letter(6), kD1 = letter(7);
// The variants take kAll less the bits of their inputs, so every other letter is marked as
// derived.
constexpr unsigned kAll = kH | kN | kAngleA | kSideB | kSideA | kQ | kD2 | kD1;

// The parallelogram as its variant finds it, with a diagonal it was given.
struct Shape {
    double a = 0;
    double b = 0;
    double h = 0;
    // Angle A in radians, as produced by radians().
    double alpha = 0;
    std::optional<double> givenD1;
    std::optional<double> givenD2;
};

// Every row of the shape, the diagonals and the angle between them where
// the variant shows them, unless the derivation stopped the run.
void show(Run& c, const Shape& t, bool withDiagonals = true)
{
    if (c.stopped())
        return;
    const double a = t.a;
    const double b = t.b;
    // The width runs from one end of a to the far end of the slanted side, adding b's horizontal
    // reach b·cos A; a = 7, b = 4.243, A = 45° give 7 + 3 = 10.
    const double n = a + b * std::cos(t.alpha);
    c.set(SideA, a);
    c.set(SideB, b);
    c.set(Height, t.h);
    c.set(Width, n);
    c.set(Perimeter, 2 * b + 2 * a);
    // The area is base a times height h.
    c.set(Area, t.h * a);
    c.setAngle(AngleA, t.alpha);
    // The diagonals-and-angle variant takes d1, d2 and Q as input, so it stops here.
    if (!withDiagonals)
        return;
    // Law of cosines: d1 lies opposite π − A and d2 opposite A, so with A up to 90° d1 is the
    // longer one; a = 4, b = 3, A = 90° give 5 for both.
    const double d1 = t.givenD1 ? *t.givenD1 : c.root(squared(a) + squared(b) - 2 * a * b * std::cos(kPi - t.alpha));
    const double d2 = t.givenD2 ? *t.givenD2 : c.root(squared(a) + squared(b) - 2 * a * b * std::cos(t.alpha));
    c.set(D1, d1);
    c.set(D2, d2);
    // The half-diagonals meet at Q with side b opposite, so b² = d1²/4 + d2²/4 − (d1·d2/2)·cos Q,
    // rearranged for cos Q; d1 = d2 = 5 and b = 3 give 7/25, about 73.7°.
    c.setAngle(AngleQ, c.arcCos(c.quotient(squared(d1) / 2 + squared(d2) / 2 - 2 * squared(b), d1 * d2)));
}

bool angleTooLarge(Run& c, double degrees)
{
    // Exactly 90 passes.
    if (degrees > 90) {
        c.refuse(u"Угол должен быть не более 90"_s);
        return true;
    }
    return false;
}

void fromHeightWidthAndAngle(Run& c)
{
    Shape t;
    t.h = c.given(Height);
    const double n = c.given(Width);
    const double degrees = c.given(AngleA);
    if (angleTooLarge(c, degrees))
        return;
    t.alpha = radians(degrees);
    // shift is the horizontal reach of the slanted side, h / tan A; h = 3 and A = 45° give 3.
    const double shift = c.quotient(t.h, std::tan(t.alpha));
    // A shift that fills the width would leave side a zero or negative.
    if (shift >= n)
        return c.refuse(kInputErrorMessage);
    // With n = 10 the example gives a = 7 and b = 3 / sin 45° = 4.243.
    t.a = n - shift;
    t.b = c.quotient(t.h, std::sin(t.alpha));
    show(c, t);
}

void fromSidesAndAngle(Run& c)
{
    // The ordering comes before the values are read, so a and b arrive in the order
    // InputOrder::LargerFirst sets.
    putInOrder(c, SideA, SideB, InputOrder::LargerFirst);
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    const double degrees = c.given(AngleA);
    if (angleTooLarge(c, degrees))
        return;
    t.alpha = radians(degrees);
    // The height is the vertical reach of the slanted side.
    t.h = t.b * std::sin(t.alpha);
    show(c, t);
}

// The side before the perimeter.
void fromSidePerimeterAndAngle(Run& c)
{
    putInOrder(c, SideA, Perimeter, InputOrder::SmallerFirst);
    Shape t;
    t.a = c.given(SideA);
    const double p = c.given(Perimeter);
    const double degrees = c.given(AngleA);
    if (angleTooLarge(c, degrees))
        return;
    // A side of half the perimeter or more would leave b zero or negative.
    if (t.a >= p / 2)
        return c.refuse(u"Полупериметр должен быть больше стороны"_s);
    t.alpha = radians(degrees);
    // Two a sides and two b sides make p, so a = 6 and p = 20 give b = 4.
    t.b = p / 2 - t.a;
    t.h = t.b * std::sin(t.alpha);
    show(c, t);
}

void fromSideAreaAndAngle(Run& c)
{
    Shape t;
    t.a = c.given(SideA);
    const double s = c.given(Area);
    const double degrees = c.given(AngleA);
    if (angleTooLarge(c, degrees))
        return;
    t.alpha = radians(degrees);
    // h = s / a, then b from h as in fromHeightWidthAndAngle.
    t.h = c.quotient(s, t.a);
    t.b = c.quotient(t.h, std::sin(t.alpha));
    show(c, t);
}

// The sides and a diagonal: the long one d1 or the short one d2.
void fromSidesAndDiagonal(Run& c, Quantity diagonalGiven)
{
    putInOrder(c, SideA, SideB, InputOrder::LargerFirst);
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    const double diagonal = c.given(diagonalGiven);
    // The diagonal and the two sides form a triangle; a diagonal equal to a + b still passes.
    if (t.a + t.b < diagonal)
        return c.refuse(u"Диагональ не может быть более суммы сторон ''a'' и ''b''"_s, diagonalGiven);
    // arcCos gives the angle between a and b that lies opposite the diagonal; a = 4, b = 3, d = 5
    // give 90°.
    const double cosine = c.arcCos(c.quotient(squared(t.a) + squared(t.b) - squared(diagonal), 2 * t.a * t.b));
    // The short diagonal d2 lies opposite A itself and the long one d1 opposite π − A, so for d1
    // the angle is turned over.
    t.alpha = diagonalGiven == D1 ? kPi - cosine : cosine;
    t.h = t.b * std::sin(t.alpha);
    (diagonalGiven == D1 ? t.givenD1 : t.givenD2) = diagonal;
    show(c, t);
}

void fromSidesAndHeight(Run& c)
{
    putInOrder(c, SideA, SideB, InputOrder::LargerFirst);
    Shape t;
    t.a = c.given(SideA);
    t.b = c.given(SideB);
    t.h = c.given(Height);
    // A height equal to b passes and gives A = 90°.
    if (t.b < t.h)
        return c.refuse(u"высота должна быть не более стороны ''b''"_s, Height);
    // sin A = h / b: h = 3 and b = 6 give A = 30°.
    t.alpha = c.arcSin(c.quotient(t.h, t.b));
    show(c, t);
}

void fromDiagonalsAndAngle(Run& c)
{
    putInOrder(c, D1, D2, InputOrder::LargerFirst);
    Shape t;
    const double d1 = c.given(D1);
    const double d2 = c.given(D2);
    const double degrees = c.given(AngleQ);
    // Keeping Q at or below 90° keeps cos Q from going negative, so b below comes out no longer
    // than a.
    if (degrees > 90)
        return c.refuse(u"угол ''Q'' должен быть не более 90°"_s);
    const double q = radians(degrees);
    // The half-diagonals d1/2 and d2/2 meet at angle Q; quarters is the sum of their squares.
    const double quarters = squared(d1) / 4 + squared(d2) / 4;
    // By the law of cosines b lies opposite Q and a opposite π − Q; d1 = d2 = 5 with Q = 90° give
    // a = b = 3.536.
    t.b = c.root(quarters - std::cos(q) * (d1 * d2 / 2));
    t.a = c.root(quarters - std::cos(kPi - q) * (d1 * d2 / 2));
    // A then follows from a, b and the short diagonal d2 opposite it; the example gives 90°.
    t.alpha = c.arcCos(c.quotient(squared(t.a) + squared(t.b) - squared(d2), 2 * t.a * t.b));
    t.h = t.b * std::sin(t.alpha);
    // Passing false keeps show from writing over the given diagonals and Q.
    show(c, t, false);
}

constexpr NamedCaption kSideARow { u"Сторона ''a'' = ", SideA };
constexpr NamedCaption kSideBRow { u"Сторона ''b'' = ", SideB };
constexpr NamedCaption kHeightRow { u"Высота ''h''  =", Height };
constexpr NamedCaption kWidthRow { u"Габарит ''n'' = ", Width };
// Differs from kWidthRow only in spacing; each variant picks one or the other.
constexpr NamedCaption kWidthWide { u"Габарит  ''n'' = ", Width };
constexpr NamedCaption kAngleARow { u"Угол  A = ", AngleA };
constexpr NamedCaption kAngleQRow { u"Угол Q = ", AngleQ };
constexpr NamedCaption kD1Row { u"Диагональ ''d1'' = ", D1 };
constexpr NamedCaption kD2Row { u"Диагональ ''d2'' = ", D2 };
constexpr NamedCaption kPerimeterRow { u"Периметр = ", Perimeter };
constexpr NamedCaption kAreaRow { u"Площадь = ", Area };

// Each mask is kAll less the letters of the variant's inputs; the two diagonal variants wrap
// fromSidesAndDiagonal in captureless lambdas that unary + turns into function pointers.
constexpr FigureVariant kVariants[] = {
    { u"Высота, габарит и угол", { kHeightRow, kWidthRow, kAngleARow }, kAll & ~(kH | kN | kAngleA),
      { kSideARow, kSideBRow, kPerimeterRow, kAreaRow, kD1Row, kD2Row, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromHeightWidthAndAngle> },
    { u"Стороны и угол", { kSideARow, kSideBRow, kAngleARow }, kAll & ~(kAngleA | kSideB | kSideA),
      { kHeightRow, kWidthRow, kPerimeterRow, kAreaRow, kD1Row, kD2Row, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndAngle> },
    { u"Сторона, периметр и угол", { kSideARow, kPerimeterRow, kAngleARow }, kAll & ~(kAngleA | kSideA),
      { kHeightRow, kWidthWide, kSideBRow, kAreaRow, kD1Row, kD2Row, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidePerimeterAndAngle> },
    { u"Сторона, площадь и угол", { kSideARow, kAreaRow, kAngleARow }, kAll & ~(kAngleA | kSideA),
      { kHeightRow, kWidthWide, kSideBRow, kPerimeterRow, kD1Row, kD2Row, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSideAreaAndAngle> },
    { u"Стороны и диагональ ''d1''", { kSideARow, kSideBRow, kD1Row }, kAll & ~(kSideB | kSideA | kD1),
      { kHeightRow, kWidthWide, kPerimeterRow, kAreaRow, kD2Row, kAngleARow, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<+[](Run& c) { fromSidesAndDiagonal(c, D1); }> },
    { u"Стороны и диагональ ''d2''", { kSideARow, kSideBRow, kD2Row }, kAll & ~(kSideB | kSideA | kD2),
      { kHeightRow, kWidthWide, kPerimeterRow, kAreaRow, kD1Row, kAngleARow, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<+[](Run& c) { fromSidesAndDiagonal(c, D2); }> },
    { u"Стороны и высота", { kSideARow, kSideBRow, { u"Высота ''h'' = ", Height } }, kAll & ~(kH | kSideB | kSideA),
      { kWidthWide, kPerimeterRow, kAreaRow, kD1Row, kD2Row, kAngleARow, kAngleQRow }, fromQuantity(Perimeter),
      fromQuantity(Area), named<fromSidesAndHeight> },
    { u"Диагонали и угол между ними", { kD1Row, kD2Row, kAngleQRow }, kAll & ~(kQ | kD2 | kD1),
      { { u"Сторона ''а''  =", SideA }, { u"Сторона  ''b'' = ", SideB }, kHeightRow, { u"Габарит  ''n'' ", Width },
        kPerimeterRow, kAreaRow, kAngleARow },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromDiagonalsAndAngle> },
};

} // namespace parallelogram

// Figure 6, the rhombus: the vertices A (left), B (top), C (right) and D
// (bottom).
namespace rhombus {

// Side a, the angles at A and B, the two diagonals, the area and the inscribed circle's diameter.
enum Quantity { Side, Perimeter, AngleA, AngleB, D1, D2, Area, Diameter };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kLetters[] = {
    { u"A", 8, 1073 }, { u"B", 1133, 308 }, { u"C", 2258, 1073 }, { u"D", 1133, 1853 },
};
// Angle A is an input in the angle variants, so only B, C and D are marked; the others mark all
// four vertices.
constexpr unsigned kBCD = letter(1) | letter(2) | letter(3);
constexpr unsigned kABCD = letter(0) | kBCD;

// Holds each value show writes apart from the perimeter and area, which it derives from a and the
// diagonals.
struct Shape {
    double a = 0;
    double angleA = 0;
    double angleB = 0;
    double d1 = 0;
    double d2 = 0;
    double diameter = 0;
};

// The perimeter is 4a and the area half the product of the diagonals: a = 5, d1 = 6, d2 = 8 give
// 20 and 24.
void show(Run& c, const Shape& t)
{
    if (c.stopped())
        return;
    c.set(Side, t.a);
    c.set(Perimeter, 4 * t.a);
    c.setAngle(AngleA, t.angleA);
    c.setAngle(AngleB, t.angleB);
    c.set(D1, t.d1);
    c.set(D2, t.d2);
    c.set(Area, t.d1 * t.d2 / 2);
    c.set(Diameter, t.diameter);
}

// The side (or the perimeter, four sides) and angle A.
void fromSideAndAngle(Run& c, Quantity length)
{
    Shape t;
    const double given = c.given(length);
    const double degrees = c.given(AngleA);
    // A and B add up to 180°, so A must stay below it.
    if (degrees >= 180)
        return c.refuse(u"Угол должен быть менее 180"_s);
    // The perimeter is four equal sides.
    t.a = length == Side ? given : given / 4;
    t.angleA = radians(degrees);
    t.angleB = kPi - t.angleA;
    // A/2 in radians.
    const double half = degrees * kPi / 360;
    // d1 closes the isosceles triangle of the two sides meeting at A, so it is 2a·sin(A/2), and d2
    // is 2a·cos(A/2); a = 5, A = 60° give 5 and 8.660.
    t.d1 = (t.a + t.a) * std::sin(half);
    t.d2 = (t.a + t.a) * std::cos(half);
    // sin(A/2)·d2 equals a·sin A, the rhombus's height and so the inscribed circle's diameter; the
    // example gives 4.330.
    t.diameter = std::sin(half) * t.d2;
    show(c, t);
}

void fromDiagonals(Run& c)
{
    Shape t;
    t.d1 = c.given(D1);
    t.d2 = c.given(D2);
    // The diagonals bisect each other at right angles, so a is the hypotenuse of their halves: d1
    // = 6, d2 = 8 give 5.
    t.a = c.root(squared(t.d1) / 4 + squared(t.d2) / 4);
    // Dividing the smaller diagonal by the larger makes A the angle of at most 90°; the example
    // gives 2·atan(0.75) ≈ 73.7°.
    t.angleA = 2 * std::atan(c.quotient(smallerOf(t.d1, t.d2), largerOf(t.d1, t.d2)));
    t.angleB = kPi - t.angleA;
    // The same height as in fromSideAndAngle, taken from the larger diagonal: 8·sin(36.87°) = 4.8.
    t.diameter = largerOf(t.d1, t.d2) * std::sin(t.angleA / 2);
    show(c, t);
}

// The side (or the perimeter) and diagonal 1.
void fromSideAndDiagonal(Run& c, Quantity length)
{
    Shape t;
    const double given = c.given(length);
    t.d1 = c.given(D1);
    // Half the perimeter is 2a, which no diagonal can reach.
    if (length == Perimeter && t.d1 >= given / 2)
        return c.refuse(u"полупериметр должен быть больше диагонали"_s);
    t.a = length == Side ? given : given / 4;
    // ratio is the sine of half the angle opposite d1, and the root below is its cosine.
    const double ratio = t.d1 / t.a / 2;
    // A diagonal of 2a or more leaves no rhombus: the root fails or the
    // quotient divides by nothing.
    const double subtended = 2 * std::atan(c.quotient(ratio, c.root(1 - squared(t.d1) / squared(t.a) / 4)));
    // The smaller of the two angles becomes A, whichever angle d1 lies opposite; a = 5, d1 = 6
    // give A ≈ 73.7° and B ≈ 106.3°.
    t.angleA = smallerOf(kPi - subtended, subtended);
    t.angleB = largerOf(kPi - subtended, subtended);
    // The other diagonal from the right triangle of the halves: 2·√(25 − 9) = 8 in the example.
    t.d2 = 2 * c.root(squared(t.a) - squared(t.d1) / 4);
    t.diameter = largerOf(t.d2, t.d1) * std::sin(t.angleA / 2);
    show(c, t);
}

constexpr NamedCaption kSideRow { u"Сторона = ", Side };
constexpr NamedCaption kPerimeterRow { u"Периметр = ", Perimeter };
constexpr NamedCaption kAngleARow { u"Угол  A = ", AngleA };
constexpr NamedCaption kAngleBRow { u"Угол  B = ", AngleB };
constexpr NamedCaption kD1Row { u"Диагональ 1 = ", D1 };
constexpr NamedCaption kD2Row { u"Диагональ 2 = ", D2 };
constexpr NamedCaption kAreaRow { u"Площадь = ", Area };
constexpr NamedCaption kDiameterRow { u"Диаметр впис. окружности = ", Diameter };

// The angle variants share fromSideAndAngle and the diagonal ones fromSideAndDiagonal, each lambda
// passing Side or Perimeter to say which length was entered.
constexpr FigureVariant kVariants[] = {
    { u"Сторона и угол", { kSideRow, kAngleARow }, kBCD, { kAngleBRow, kD1Row, kD2Row, kPerimeterRow, kAreaRow, kDiameterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { fromSideAndAngle(c, Side); }> },
    { u"Периметр и угол", { kPerimeterRow, kAngleARow }, kBCD, { kSideRow, kAngleBRow, kD1Row, kD2Row, kAreaRow, kDiameterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { fromSideAndAngle(c, Perimeter); }> },
    { u"Диагонали", { kD1Row, kD2Row }, kABCD, { kSideRow, kAngleARow, kAngleBRow, kPerimeterRow, kAreaRow, kDiameterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromDiagonals> },
    { u"Сторона и диагональ ", { kSideRow, kD1Row }, kABCD, { kAngleARow, kAngleBRow, kD2Row, kPerimeterRow, kAreaRow, kDiameterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { fromSideAndDiagonal(c, Side); }> },
    { u"Периметр и диагональ", { kPerimeterRow, kD1Row }, kABCD, { kSideRow, kAngleARow, kAngleBRow, kD2Row, kAreaRow, kDiameterRow },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { fromSideAndDiagonal(c, Perimeter); }> },
};

} // namespace rhombus

} // namespace quadrilateral

} // namespace

// Points each of the four figures' table entries at its sketch in the Qt resources, its letter
// positions and its variants.
void describeQuadrilaterals(FigureTable& f)
{
    f[Figure::RoundedRectangle].sketch = u":/geometry_figures/sketch_rounded_rectangle.svg";
    f[Figure::RoundedRectangle].letters = quadrilateral::rounded::kRoundedLetters;
    f[Figure::RoundedRectangle].variants = quadrilateral::rounded::kRoundedVariants;
    f[Figure::HollowRoundedRectangle].sketch = u":/geometry_figures/sketch_hollow_rectangle.svg";
    f[Figure::HollowRoundedRectangle].letters = quadrilateral::rounded::kHollowLetters;
    f[Figure::HollowRoundedRectangle].variants = quadrilateral::rounded::kHollowVariants;
    f[Figure::Parallelogram].sketch = u":/geometry_figures/sketch_parallelogram.svg";
    f[Figure::Parallelogram].letters = quadrilateral::parallelogram::kLetters;
    f[Figure::Parallelogram].variants = quadrilateral::parallelogram::kVariants;
    f[Figure::Rhombus].sketch = u":/geometry_figures/sketch_rhombus.svg";
    f[Figure::Rhombus].letters = quadrilateral::rhombus::kLetters;
    f[Figure::Rhombus].variants = quadrilateral::rhombus::kVariants;
}
