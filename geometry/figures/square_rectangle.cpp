// The square (figure 0) and the rectangle (figure 2).
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

using figure_math::squared;

namespace {

// The square's and the rectangle's own names, apart from the other figures' in a merged compile.
namespace rectangle {

// Figure 0, the square: side a and diagonal d.
constexpr SketchLetter kSquareLetters[] = { { u"a", 1125, 2100 }, { u"d", 990, 780 } };
constexpr unsigned kA = 1u << 0;
constexpr unsigned kSquareD = 1u << 1;

constexpr FigureVariant kSquareVariants[] = {
    { u"Сторона", { u"Сторона ''a'' = " }, kSquareD,
      { u"Диагональ = ", u"Периметр = ", u"Площадь = " }, fromRow(1), fromRow(2) },
    { u"Диагональ", { u"Диагональ ''d'' = " }, kA,
      { u"Сторона = ", u"Периметр = ", u"Площадь = " }, fromRow(1), fromRow(2) },
    { u"Периметр", { u"Периметр = " }, kA | kSquareD,
      { u"Сторона = ", u"Диагональ = ", u"Площадь = " }, fromInput(0), fromRow(2) },
    { u"Площадь", { u"Площадь  = " }, kA | kSquareD,
      { u"Сторона = ", u"Диагональ = ", u"Периметр = " }, fromRow(2), fromInput(0) },
};

// Figure 2, the rectangle: the longer side a, the shorter b, diagonal d.
constexpr SketchLetter kRectangleLetters[] = { { u"a", 1050, 1965 }, { u"b", 1830, 990 }, { u"d", 900, 780 } };
constexpr unsigned kB = 1u << 1;
constexpr unsigned kRectangleD = 1u << 2;

constexpr FigureVariant kRectangleVariants[] = {
    { u"Две стороны", { u"Сторона ''a'' = ", u"Сторона ''b'' = " }, kRectangleD,
      { u"Диагональ = ", u"Периметр = ", u"Площадь = " }, fromRow(1), fromRow(2) },
    { u"Сторона и диагональ", { u"Сторона ''a'' = ", u"Диагональ ''d'' = " }, kB,
      { u"Сторона  = ", u"Периметр = ", u"Площадь = " }, fromRow(1), fromRow(2) },
    { u"Сторона и периметр", { u"Сторона ''a'' = ", u"Периметр = " }, kB | kRectangleD,
      { u"Сторона  = ", u"Диагональ = ", u"Площадь = " }, fromInput(1), fromRow(2) },
    { u"Сторона и площадь", { u"Сторона ''a'' = ", u"Площадь = " }, kB | kRectangleD,
      { u"Сторона  = ", u"Диагональ = ", u"Периметр = " }, fromRow(2), fromInput(1) },
    { u"Диагональ и периметр", { u"Диагональ ''d'' = ", u"Периметр = " }, kA | kB,
      { u"Сторона  = ", u"Сторона  = ", u"Площадь = " }, fromInput(1), fromRow(2) },
    { u"Диагональ и площадь", { u"Диагональ ''d'' = ", u"Площадь" }, kA | kB,
      { u"Сторона  = ", u"Сторона  = ", u"Периметр = " }, fromRow(2), fromInput(1) },
    { u"Периметр и площадь", { u"Периметр", u"Площадь" }, kA | kB | kRectangleD,
      { u"Сторона  = ", u"Сторона  = ", u"Диагональ = " }, fromInput(0), fromInput(1) },
};

} // namespace rectangle

} // namespace

void solveSquare(FigureContext& c)
{
    const double root2 = std::sqrt(2.0);
    switch (c.variant()) {
    case 0: { // side
        const double a = c.input(0);
        c.setRow(0, a * root2);
        c.setRow(1, a * 4);
        c.setRow(2, squared(a));
        break;
    }
    case 1: { // diagonal
        const double d = c.input(0);
        c.setRow(0, d / root2);
        c.setRow(1, d / root2 * 4);
        c.setRow(2, squared(d / root2));
        break;
    }
    case 2: { // perimeter
        const double p = c.input(0);
        c.setRow(0, p / 4);
        c.setRow(1, root2 * (p / 4));
        c.setRow(2, squared(p / 4));
        break;
    }
    case 3: { // area
        const double side = c.root(c.input(0));
        c.setRow(0, side);
        c.setRow(1, root2 * side);
        c.setRow(2, side * 4);
        break;
    }
    default:
        c.fail();
    }
}

void solveRectangle(FigureContext& c)
{
    switch (c.variant()) {
    case 0: { // two sides
        const double a = c.input(0);
        const double b = c.input(1);
        c.setRow(0, c.root(squared(a) + squared(b)));
        c.setRow(1, a + a + (b + b));
        c.setRow(2, b * a);
        break;
    }
    case 1: { // side and diagonal
        const double a = c.input(0);
        const double d = c.input(1);
        if (d < a)
            return c.refuse(u"сторона не может быть более диагонали!"_s);
        const double b = c.root(squared(d) - squared(a));
        c.setRow(0, b);
        c.setRow(1, 2 * b + (a + a));
        c.setRow(2, b * a);
        break;
    }
    case 2: { // side and perimeter
        const double a = c.input(0);
        const double p = c.input(1);
        if (p < 2 * a)
            return c.refuse(u"сторона не может быть более половины периметра!"_s);
        const double b = p / 2 - a;
        c.setRow(0, b);
        c.setRow(1, c.root(squared(b) + squared(a)));
        c.setRow(2, b * a);
        break;
    }
    case 3: { // side and area
        const double a = c.input(0);
        const double b = c.quotient(c.input(1), a);
        c.setRow(0, b);
        c.setRow(1, c.root(squared(b) + squared(a)));
        c.setRow(2, 2 * b + (a + a));
        break;
    }
    case 4: { // diagonal and perimeter
        const double d = c.input(0);
        const double p = c.input(1);
        if (squared(d) / 2 < squared(p) / 16)
            return c.refuse(kInputErrorMessage);
        const double a = p / 4 + c.root(squared(d) / 2 - squared(p) / 16);
        const double b = p / 2 - a;
        c.setRow(1, a);
        c.setRow(0, b);
        c.setRow(2, a * b);
        if (b * a < 0)
            return c.refuse(kInputErrorMessage);
        break;
    }
    case 5: { // diagonal and area
        const double d = c.input(0);
        const double s = c.input(1);
        const double d4 = squared(squared(d));
        if (d4 / 4 < squared(s))
            return c.refuse(kInputErrorMessage);
        const double a = c.root(squared(d) / 2 + c.root(d4 / 4 - squared(s)));
        const double b = c.quotient(s, a);
        c.setRow(1, a);
        c.setRow(0, b);
        c.setRow(2, 2 * a + 2 * b);
        break;
    }
    case 6: { // perimeter and area
        const double p = c.input(0);
        const double s = c.input(1);
        if (squared(p) / 16 < s)
            return c.refuse(kInputErrorMessage);
        const double a = p / 4 + c.root(squared(p) / 16 - s);
        const double b = c.quotient(s, a);
        c.setRow(1, a);
        c.setRow(0, b);
        c.setRow(2, c.root(squared(b) + squared(a)));
        break;
    }
    default:
        c.fail();
    }
}

void describeSquareAndRectangle(FigureTable& f)
{
    f[Figure::Square].sketch = u":/geometry_figures/sketch_square.svg";
    f[Figure::Square].letters = rectangle::kSquareLetters;
    f[Figure::Square].variants = rectangle::kSquareVariants;
    f[Figure::Rectangle].sketch = u":/geometry_figures/sketch_rectangle.svg";
    f[Figure::Rectangle].letters = rectangle::kRectangleLetters;
    f[Figure::Rectangle].variants = rectangle::kRectangleVariants;
}
