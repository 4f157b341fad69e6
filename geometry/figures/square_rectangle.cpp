// The square (figure 0) and the rectangle (figure 2).
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::squared;

namespace {

// The square's and the rectangle's own names, apart from the other figures' in a merged compile.
// Figure 0, the square: side a and diagonal d.
namespace square {

// Side and Diagonal come first, in the order of kLetters, matching the bits kA and kD.
enum Quantity { Side, Diagonal, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kLetters[] = { { u"a", 1125, 2100 }, { u"d", 990, 780 } };
// One bit per sketch letter, by index into kLetters; each variant's mask marks the letters whose
// quantities it derives.
constexpr unsigned kA = 1u << 0;
constexpr unsigned kD = 1u << 1;

// Every row from the side.
void showFromSide(Run& c, double a)
{
    c.set(Side, a);
    // d = a√2: a = 5 gives 7.071, with perimeter 20 and area 25.
    c.set(Diagonal, a * std::sqrt(2.0));
    c.set(Perimeter, a * 4);
    c.set(Area, squared(a));
}

// Each variant reduces its input to the side and hands it to showFromSide: d/√2, p/4 or the root
// of the area, so d = 10 gives a = 7.071.
constexpr FigureVariant kVariants[] = {
    { u"Сторона", { { u"Сторона ''a'' = ", Side } }, kD,
      { { u"Диагональ = ", Diagonal }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { showFromSide(c, c.given(Side)); }> },
    { u"Диагональ", { { u"Диагональ ''d'' = ", Diagonal } }, kA,
      { { u"Сторона = ", Side }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area),
      named<+[](Run& c) { showFromSide(c, c.given(Diagonal) / std::sqrt(2.0)); }> },
    { u"Периметр", { { u"Периметр = ", Perimeter } }, kA | kD,
      { { u"Сторона = ", Side }, { u"Диагональ = ", Diagonal }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { showFromSide(c, c.given(Perimeter) / 4); }> },
    { u"Площадь", { { u"Площадь  = ", Area } }, kA | kD,
      { { u"Сторона = ", Side }, { u"Диагональ = ", Diagonal }, { u"Периметр = ", Perimeter } },
      fromQuantity(Perimeter), fromQuantity(Area), named<+[](Run& c) { showFromSide(c, c.root(c.given(Area))); }> },
};

} // namespace square

// Figure 2, the rectangle: the longer side a, the shorter b, diagonal d.
namespace rectangle {

enum Quantity { SideA, SideB, Diagonal, Perimeter, Area };
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

constexpr SketchLetter kLetters[] = { { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"d", 900, 780 } };
// One bit per sketch letter in kLetters order; a variant's mask marks the sides or diagonal it
// derives.
constexpr unsigned kA = 1u << 0;
constexpr unsigned kB = 1u << 1;
constexpr unsigned kD = 1u << 2;

// Every row from the sides; the diagonal only where it is shown.
void showFromSides(Run& c, double a, double b)
{
    c.set(SideA, a);
    c.set(SideB, b);
    // The diagonal is written only when this variant shows it, so variants that take d as input
    // leave it as entered.
    if (c.shows(Diagonal))
        c.set(Diagonal, c.root(squared(b) + squared(a)));
    c.set(Perimeter, 2 * b + (a + a));
    c.set(Area, b * a);
}

void fromSides(Run& c)
{
    showFromSides(c, c.given(SideA), c.given(SideB));
}

void fromSideAndDiagonal(Run& c)
{
    const double a = c.given(SideA);
    const double d = c.given(Diagonal);
    // A diagonal equal to the side passes and gives b = 0.
    if (d < a)
        return c.refuse(u"сторона не может быть более диагонали!"_s);
    // Pythagoras: a = 4 and d = 5 give b = 3.
    showFromSides(c, a, c.root(squared(d) - squared(a)));
}

void fromSideAndPerimeter(Run& c)
{
    const double a = c.given(SideA);
    const double p = c.given(Perimeter);
    if (p < 2 * a)
        return c.refuse(u"сторона не может быть более половины периметра!"_s);
    // Two sides of each length make p: p = 14 and a = 4 give b = 3.
    showFromSides(c, a, p / 2 - a);
}

void fromSideAndArea(Run& c)
{
    const double a = c.given(SideA);
    // b = s / a: a = 4 and s = 12 give 3.
    showFromSides(c, a, c.quotient(c.given(Area), a));
}

void fromDiagonalAndPerimeter(Run& c)
{
    const double d = c.given(Diagonal);
    const double p = c.given(Perimeter);
    // With a + b = p/2 and a² + b² = d², (a − b)² = 2d² − p²/4, so a negative value here leaves no
    // real sides.
    if (squared(d) / 2 < squared(p) / 16)
        return c.refuse(kInputErrorMessage);
    // a takes the larger root: d = 5 and p = 14 give 3.5 + √0.25 = 4, so b = 3.
    const double a = p / 4 + c.root(squared(d) / 2 - squared(p) / 16);
    const double b = p / 2 - a;
    showFromSides(c, a, b);
    // The rows are already written when a negative side makes the product negative and the run is
    // refused.
    if (b * a < 0)
        return c.refuse(kInputErrorMessage);
}

void fromDiagonalAndArea(Run& c)
{
    const double d = c.given(Diagonal);
    const double s = c.given(Area);
    // a² and b² are the roots of x² − d²x + s² = 0, so the discriminant is d⁴/4 − s².
    const double d4 = squared(squared(d));
    if (d4 / 4 < squared(s))
        return c.refuse(kInputErrorMessage);
    // The larger root: d = 5 and s = 12 give a² = 12.5 + 3.5 = 16, so a = 4 and b = 12 / 4 = 3.
    const double a = c.root(squared(d) / 2 + c.root(d4 / 4 - squared(s)));
    showFromSides(c, a, c.quotient(s, a));
}

void fromPerimeterAndArea(Run& c)
{
    const double p = c.given(Perimeter);
    const double s = c.given(Area);
    // An area above (p/4)², that of the square with the same perimeter, fits no rectangle.
    if (squared(p) / 16 < s)
        return c.refuse(kInputErrorMessage);
    // a and b are the roots of x² − (p/2)x + s = 0: p = 14 and s = 12 give a = 3.5 + 0.5 = 4 and b
    // = 3.
    const double a = p / 4 + c.root(squared(p) / 16 - s);
    showFromSides(c, a, c.quotient(s, a));
}

// The output rows list b before a in the variants that derive both sides.
constexpr FigureVariant kVariants[] = {
    { u"Две стороны", { { u"Сторона ''a'' = ", SideA }, { u"Сторона ''b'' = ", SideB } }, kD,
      { { u"Диагональ = ", Diagonal }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSides> },
    { u"Сторона и диагональ", { { u"Сторона ''a'' = ", SideA }, { u"Диагональ ''d'' = ", Diagonal } }, kB,
      { { u"Сторона  = ", SideB }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAndDiagonal> },
    { u"Сторона и периметр", { { u"Сторона ''a'' = ", SideA }, { u"Периметр = ", Perimeter } }, kB | kD,
      { { u"Сторона  = ", SideB }, { u"Диагональ = ", Diagonal }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAndPerimeter> },
    { u"Сторона и площадь", { { u"Сторона ''a'' = ", SideA }, { u"Площадь = ", Area } }, kB | kD,
      { { u"Сторона  = ", SideB }, { u"Диагональ = ", Diagonal }, { u"Периметр = ", Perimeter } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromSideAndArea> },
    { u"Диагональ и периметр", { { u"Диагональ ''d'' = ", Diagonal }, { u"Периметр = ", Perimeter } }, kA | kB,
      { { u"Сторона  = ", SideB }, { u"Сторона  = ", SideA }, { u"Площадь = ", Area } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromDiagonalAndPerimeter> },
    { u"Диагональ и площадь", { { u"Диагональ ''d'' = ", Diagonal }, { u"Площадь", Area } }, kA | kB,
      { { u"Сторона  = ", SideB }, { u"Сторона  = ", SideA }, { u"Периметр = ", Perimeter } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromDiagonalAndArea> },
    { u"Периметр и площадь", { { u"Периметр", Perimeter }, { u"Площадь", Area } }, kA | kB | kD,
      { { u"Сторона  = ", SideB }, { u"Сторона  = ", SideA }, { u"Диагональ = ", Diagonal } },
      fromQuantity(Perimeter), fromQuantity(Area), named<fromPerimeterAndArea> },
};

} // namespace rectangle

} // namespace

// Points the square's and the rectangle's table entries at their sketches in the Qt resources,
// their letter positions and their variants.
void describeSquareAndRectangle(FigureTable& f)
{
    f[Figure::Square].sketch = u":/geometry_figures/sketch_square.svg";
    f[Figure::Square].letters = square::kLetters;
    f[Figure::Square].variants = square::kVariants;
    f[Figure::Rectangle].sketch = u":/geometry_figures/sketch_rectangle.svg";
    f[Figure::Rectangle].letters = rectangle::kLetters;
    f[Figure::Rectangle].variants = rectangle::kVariants;
}
