// The regular polygons and the stars (figures 1, 18, 26, 28–32).
#include "common/result_text.h"
#include "common/angle_text.h"
#include "common/geometry_helpers.h"
#include "geometry/figures/figure_groups.h"
#include "geometry/figures/figure_math.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The regular polygon's own names, apart from the other figures' in a merged compile.
namespace polygon {

// Figure 1, the regular polygon: side a, inscribed diameter D1,
// circumscribed diameter D2.
constexpr SketchLetter kLetters[] = { { u"a", 1132, 2024 }, { u"D1", 938, 1282 }, { u"D2", 1702, 758 } };
constexpr unsigned kSide = 1u << 0;
constexpr unsigned kInscribed = 1u << 1;
constexpr unsigned kCircumscribed = 1u << 2;

constexpr const char16_t* kAngleA = u"Угол A = ";
constexpr const char16_t* kAngleB = u"Угол B = ";
constexpr const char16_t* kSideRow = u"Сторона ''a'' = ";
constexpr const char16_t* kPerimeterRow = u"Периметр =  ";
constexpr const char16_t* kDiagonals = u"К-во диагоналей = ";
constexpr const char16_t* kDiagonal = u"Длина диагонали = ";

constexpr FigureVariant kVariants[] = {
    { u"Количество сторон и сторона", { u"Сторона ''a'' = " }, kInscribed | kCircumscribed,
        { kAngleA, kAngleB, u"Диам. впис. ''D1'' = ", u"Диам.опис. ''D2'' = ", kPerimeterRow, u"Площадь = ", kDiagonals,
            kDiagonal },
        fromRow(4), fromRow(5) },
    { u"Количество сторон и  диаметр вписанной окружности", { u"Диаметр ''D1'' = " }, kSide | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, u"Диам.опис. ''D2'' = ", kPerimeterRow, u"Площадь = ", kDiagonals, kDiagonal },
        fromRow(4), fromRow(5) },
    { u"Количество сторон и диаметр описанной окружности", { u"Диаметр ''D2'' = " }, kSide | kInscribed,
        { kAngleA, kAngleB, kSideRow, u"Диам.впис. ''D1'' = ", kPerimeterRow, u"Площадь = ", kDiagonals, kDiagonal },
        fromRow(4), fromRow(5) },
    { u"Количество сторон и периметр", { u"Периметр = " }, kSide | kInscribed | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, u"Диам.впис. ''D1'' = ", u"Диам.опис. ''D2'' = ", u"Площадь = ", kDiagonals,
            kDiagonal },
        fromInput(0), fromRow(5) },
    { u"Количество сторон и площадь", { u"Площадь = " }, kSide | kInscribed | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, u"Диам.впис. ''D1'' = ", u"Диам.опис. ''D2'' = ", kPerimeterRow, kDiagonals,
            kDiagonal },
        fromRow(5), fromInput(0) },
};

} // namespace polygon

// Figures 30 to 32: one set of variants; the diagonal rows are the
// figure's own.
constexpr const char16_t* kSideFixed = u"Сторона = ";
constexpr const char16_t* kInscribedFixed = u"Диам. впис.окруж. = ";
constexpr const char16_t* kCircumscribedFixed = u"Диам. опис.окруж. = ";

using FixedPolygonVariants = std::array<FigureVariant, 5>;
constexpr FixedPolygonVariants fixedPolygonVariants(const char16_t* d1, const char16_t* d2, const char16_t* d3)
{
    return { {
        { u"Сторона", { kSideFixed }, 0,
            { kInscribedFixed, kCircumscribedFixed, u"Периметр = ", u"Площадь = ", d1, d2, d3 }, fromRow(2),
            fromRow(3) },
        { u"Диаметр вписанной окружности", { kInscribedFixed }, 0,
            { kSideFixed, kCircumscribedFixed, u"Периметр = ", u"Площадь = ", d1, d2, d3 }, fromRow(2), fromRow(3) },
        { u"Диаметр описанной окружности", { kCircumscribedFixed }, 0,
            { kSideFixed, kInscribedFixed, u"Периметр = ", u"Площадь = ", d1, d2, d3 }, fromRow(2), fromRow(3) },
        { u"Периметр", { u"Периметр = " }, 0,
            { kSideFixed, kInscribedFixed, kCircumscribedFixed, u"Площадь = ", d1, d2, d3 }, fromInput(0), fromRow(3) },
        { u"Площадь", { u"Площадь = " }, 0,
            { kSideFixed, kInscribedFixed, kCircumscribedFixed, u"Периметр = ", d1, d2, d3 }, fromRow(3),
            fromInput(0) },
    } };
}
constexpr FixedPolygonVariants kPentagonVariants = fixedPolygonVariants(u"Длина диагонали = ", nullptr, nullptr);
constexpr FixedPolygonVariants kHexagonVariants
    = fixedPolygonVariants(u"''L'' меньшей диаг. = ", u"''L'' большей диаг. = ", nullptr);
constexpr FixedPolygonVariants kOctagonVariants
    = fixedPolygonVariants(u"''L'' меньшей диаг. = ", u"''L'' средней диаг. = ", u"''L'' большей диаг. = ");

// The stars' own names, apart from the other figures' in a merged compile.
namespace star {

// The stars of figures 18 and 28: side L and ray height h. The letter of
// the given quantity stays red; D, d, P and S given make both black.
constexpr SketchLetter kSixLetters[] = { { u"L", 574, 322 }, { u"h", 1882, 412 } };
constexpr SketchLetter kFiveLetters[] = { { u"L", 491, 527 }, { u"h", 1822, 515 } };
constexpr unsigned kL = 1u << 0;
constexpr unsigned kH = 1u << 1;

constexpr FigureVariant kVariants[] = {
    { u"Длина ''L''", { u"Длина ''L'' = " }, kH,
        { u"Высота ''h'' = ", u"Диаметр опис.окр. = ", u"Диаметр впис.окр. = ", u"Периметр = ", u"Площадь = " },
        fromRow(3), fromRow(4) },
    { u"Высота ''h''", { u"Высота ''h'' = " }, kL,
        { u"Длина ''L'' = ", u"Диаметр опис.окр. = ", u"Диаметр впис.окр. = ", u"Периметр = ", u"Площадь = " },
        fromRow(3), fromRow(4) },
    { u"Диаметр описанной окружности", { u"Диам. опис.окр. = " }, kL | kH,
        { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Диаметр впис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
    { u"Диаметр вписанной окружности", { u"Диам. впис.окр. = " }, kL | kH,
        { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Диаметр опис.окр. = ", u"Периметр = ", u"Площадь = " }, fromRow(3),
        fromRow(4) },
    { u"Периметр", { u"Периметр = " }, kL | kH,
        { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Диаметр опис.окр. = ", u"Диаметр впис.окр. = ", u"Площадь = " },
        fromInput(0), fromRow(4) },
    { u"Площадь", { u"Площадь = " }, kL | kH,
        { u"Длина ''L'' = ", u"Высота ''h'' = ", u"Диаметр опис.окр. = ", u"Диаметр впис.окр. = ", u"Периметр = " },
        fromRow(4), fromInput(0) },
};

// Figure 26, the N-pointed star: three angles, then the star's quantities
// (the captions of figure 28 with other blanks).
constexpr SketchLetter kNLetters[] = { { u"L", 1466, 230 }, { u"h", 788, 380 } };
constexpr const char16_t* kAngleA = u"Угол ''А'' = ";
constexpr const char16_t* kAngleB = u"Угол ''B'' = ";
constexpr const char16_t* kAngleC = u"Угол ''C'' = ";

constexpr FigureVariant kNVariants[] = {
    { u"Количество лучей и длина ''L''", { u"Длина ''L'' = " }, kH,
        { kAngleA, kAngleB, kAngleC, u"Высота  ''h'' = ", u"Диам. опис. окр. = ", u"Диам. впис. окр. = ",
            u"Периметр = ", u"Площадь = " },
        fromRow(6), fromRow(7) },
    { u"Количество лучей и  высота ''h''", { u"Высота  ''h'' = " }, kL,
        { kAngleA, kAngleB, kAngleC, u"Длина ''L'' = ", u"Диам. опис. окр. = ", u"Диам. впис. окр. = ",
            u"Периметр = ", u"Площадь = " },
        fromRow(6), fromRow(7) },
    { u"Количество лучей и  диаметр описанной окружности", { u"Диам. опис. окр. = " }, kL | kH,
        { kAngleA, kAngleB, kAngleC, u"Длина ''L'' = ", u"Высота  ''h'' = ", u"Диам. впис. окр. = ",
            u"Периметр = ", u"Площадь = " },
        fromRow(6), fromRow(7) },
    { u"Количество лучей и  диаметр вписанной окружности", { u"Диам. впис. окр. = " }, kL | kH,
        { kAngleA, kAngleB, kAngleC, u"Длина ''L'' = ", u"Высота  ''h'' = ", u"Диам. опис. окр. = ",
            u"Периметр = ", u"Площадь = " },
        fromRow(6), fromRow(7) },
    { u"Количество лучей и периметр", { u"Периметр = " }, kL | kH,
        { kAngleA, kAngleB, kAngleC, u"Длина ''L'' = ", u"Высота  ''h'' = ", u"Диам. опис. окр. = ",
            u"Диам. впис. окр. = ", u"Площадь = " },
        fromInput(0), fromRow(7) },
    { u"Количество лучей и площадь", { u"Площадь = " }, kL | kH,
        { kAngleA, kAngleB, kAngleC, u"Длина ''L'' = ", u"Высота  ''h'' = ", u"Диам. опис. окр. = ",
            u"Диам. впис. окр. = ", u"Периметр = " },
        fromRow(7), fromInput(0) },
};

} // namespace star

// Figure 29, the sawtooth star: one variant, no letters.
constexpr FigureVariant kSawtoothVariants[] = {
    { u"", { u"Диам. опис.окр. = ", u"Диам. впис.окр. = " }, 0,
        { u"Угол A = ", u"Угол В = ", u"Размер ''L'' = ", u"Размер ''Z'' = ", u"Периметр = ", u"Площадь = " },
        fromRow(4), fromRow(5) },
};

constexpr const char16_t* kNoteShorter = u" Примечание: стороны звезды лежат на меньших диагоналях ";
constexpr const char16_t* kNoteAll = u" Примечание: стороны звезды лежат на диагоналях ";

QString starNote(const QString& countText)
{
    const QString first = QString::fromUtf16(countText == u"5"_s ? kNoteAll : kNoteShorter);
    return first + u"\n  правильного "_s + countText + u" - угольника"_s;
}

// A regular polygon of n sides from one given quantity, by the variant of
// figures 1 and 30–32: 0 side, 1 inscribed diameter, 2 circumscribed
// diameter, 3 perimeter, 4 area.
struct RegularPolygon {
    double side;
    double inscribed;
    double circumscribed;
    double perimeter;
    double area;
};

RegularPolygon regularPolygon(FigureContext& c, int n, int variant)
{
    const double half = c.quotient(kPi, n);
    const double t = std::tan(half);
    const double s = std::sin(half);
    const double given = c.input(0);
    RegularPolygon p {};
    switch (variant) {
    case 0:
        p.side = given;
        p.inscribed = c.quotient(p.side, t);
        break;
    case 1:
        p.inscribed = given;
        p.side = p.inscribed * t;
        break;
    case 2:
        p.side = given * s;
        p.inscribed = c.quotient(p.side, t);
        break;
    case 3:
        p.side = c.quotient(given, n);
        p.inscribed = c.quotient(p.side, t);
        break;
    case 4:
        p.inscribed = 2 * c.root(c.quotient(c.quotient(given, n), t));
        p.side = t * p.inscribed;
        break;
    default:
        c.fail();
        return p;
    }
    p.circumscribed = variant == 2 ? given : c.quotient(p.side, s);
    p.perimeter = variant == 3 ? given : n * p.side;
    p.area = variant == 4 ? given : n * p.inscribed * p.side / 4;
    return p;
}

// The four rows after the given quantity, in the order side, inscribed,
// circumscribed, perimeter, area with the given one left out.
void setPolygonRows(FigureContext& c, int firstRow, int variant, const RegularPolygon& p)
{
    const double values[] = { p.side, p.inscribed, p.circumscribed, p.perimeter, p.area };
    int row = firstRow;
    for (int i = 0; i < 5; ++i) {
        if (i != variant)
            c.setRow(row++, values[i]);
    }
}

// A regular star of n rays whose sides lie on the shortest diagonals of the
// n-gon through its tips, from one given quantity by the variant: 0 side L,
// 1 ray height h, 2 circumscribed diameter D, 3 inscribed diameter d (the
// circle through the inner vertices), 4 perimeter, 5 area. Each ray is an
// isosceles triangle with legs L and half-angle alpha standing on a side of
// the inner n-gon, whose half-side s subtends beta = pi/n at the centre.
struct Star {
    std::array<double, 6> quantities; // L, h, D, d, P, S
};

Star regularStar(FigureContext& c, int n, int variant)
{
    const double alpha = (kPi - c.quotient(4 * kPi, n)) / 2;
    const double beta = c.quotient(kPi, n);
    const double k = c.quotient(1, std::tan(beta)) + c.quotient(1, std::tan(alpha));
    const double given = c.input(0);
    double L = 0;
    switch (variant) {
    case 0:
        L = given;
        break;
    case 1:
        L = c.quotient(given, std::cos(alpha));
        break;
    case 2: // D = 2 s k
        L = c.quotient(c.quotient(given, 2 * k), std::sin(alpha));
        break;
    case 3: // d = 2 s / sin beta
        L = c.quotient(std::sin(beta) * given / 2, std::sin(alpha));
        break;
    case 4:
        L = c.quotient(given, 2.0 * n);
        break;
    case 5: // S = n s^2 k
        L = c.quotient(c.root(c.quotient(c.quotient(given, n), k)), std::sin(alpha));
        break;
    default:
        c.fail();
        return {};
    }
    const double h = L * std::cos(alpha);
    const double s = L * std::sin(alpha);
    const double q = c.quotient(s, std::tan(beta));
    return { { L, h, (q + h) * 2, c.quotient(s * 2, std::sin(beta)), n * (L * 2), (q + h) * (s * n) } };
}

// The five quantities other than the given one, in their order, from
// `firstRow` on.
void setStarRows(FigureContext& c, int firstRow, int variant, const Star& star)
{
    int row = firstRow;
    for (int i = 0; i < 6; ++i) {
        if (i != variant)
            c.setRow(row++, star.quantities[static_cast<std::size_t>(i)]);
    }
}

} // namespace

void solveRegularPolygon(FigureContext& c)
{
    const int n = c.countN();
    const double central = c.quotient(kFullTurn, n);
    c.setAngleRow(0, central);
    c.setAngleRow(1, c.quotient((n - 2) * kPi, n));
    const RegularPolygon p = regularPolygon(c, n, c.variant());
    // The perimeter always comes from the unrounded side.
    setPolygonRows(c, 2, c.variant(), p);
    c.setRow(6, n * (n - 3) / 2.0);
    double theta = c.spanK() * central;
    if (theta > kPi)
        theta = kFullTurn - theta;
    c.setRow(7, std::sin(theta / 2) * p.circumscribed);
}

void solveTabledRegularPolygon(FigureContext& c)
{
    const int n = c.figure() == number(Figure::Pentagon) ? 5 : c.figure() == number(Figure::Hexagon) ? 6 : 8;
    const RegularPolygon p = regularPolygon(c, n, c.variant());
    setPolygonRows(c, 0, c.variant(), p);
    const double diameter = p.circumscribed;
    switch (n) {
    case 5:
        c.setRow(4, diameter * std::sin(figure_math::radians(72)));
        break;
    case 6:
        c.setRow(4, diameter * std::sin(figure_math::radians(60)));
        c.setRow(5, diameter * std::sin(figure_math::radians(90)));
        break;
    default:
        c.setRow(4, diameter * std::sin(figure_math::radians(45)));
        c.setRow(5, diameter * std::sin(figure_math::radians(67.5)));
        c.setRow(6, diameter * std::sin(figure_math::radians(90)));
    }
}

void solveSixPointedStar(FigureContext& c) { setStarRows(c, 0, c.variant(), regularStar(c, 6, c.variant())); }

void solveFivePointedStar(FigureContext& c) { setStarRows(c, 0, c.variant(), regularStar(c, 5, c.variant())); }

void solveRegularStar(FigureContext& c)
{
    const int n = c.countN();
    const double a = c.quotient(kFullTurn, n);
    const double b = kPi - c.quotient(4 * kPi, n);
    c.setAngleRow(0, a);
    c.setAngleRow(1, b);
    c.setAngleRow(2, (b + kPi) / 2);
    setStarRows(c, 3, c.variant(), regularStar(c, n, c.variant()));
}

void solveSawStar(FigureContext& c)
{
    const double first = c.input(0);
    const double second = c.input(1);
    c.writeInput(0, largerOf(first, second));
    c.writeInput(1, smallerOf(first, second));
    const double outer = c.input(0);
    const double inner = c.input(1);
    const int n = c.countN();
    const double gamma = c.quotient(kPi, n);
    // The inner vertices lie strictly inside the chords between the tips.
    const double limit = outer * std::cos(gamma);
    if (!(limit - inner > 0)) {
        const QString shown = roundedLimitText(limit);
        return c.refuse(u"диаметр вписанной окружности должен быть менее "_s + shown + u'!', 1);
    }
    const double tipRadius = outer / 2;
    const double rootRadius = inner / 2;
    const double pitch = outer * std::sin(gamma);
    const double across = rootRadius * std::sin(gamma);
    const double along = tipRadius - rootRadius * std::cos(gamma);
    const double side = c.root(along * along + across * across);
    c.setAngleRow(0, c.arcCos(c.quotient((2 * side * side - pitch * pitch) / 2, side * side)));
    c.setAngleRow(1, 2 * std::atan(c.quotient(across, along)));
    c.setRow(2, side);
    c.setRow(3, pitch);
    c.setRow(4, side * n * 2);
    c.setRow(5, n * outer * inner / 4 * std::sin(gamma));
}

void describePolygonsAndStars(FigureTable& f)
{
    f[Figure::RegularPolygon].sketch = u":/geometry_figures/sketch_polygon.svg";
    f[Figure::RegularPolygon].letters = polygon::kLetters;
    f[Figure::RegularPolygon].variants = polygon::kVariants;
    f[Figure::RegularPolygon].countN = CountRow { 5, 250, 5, 360, 2, u"Кол-во сторон = " };
    f[Figure::RegularPolygon].spanK = CountRow { 2, 3, 2, 1080, 3, u"Кол-во сторон, соедин. диагон." };
    f[Figure::RegularPolygon].moved = MovedInput { 0, 720 };

    f[Figure::Pentagon].sketch = u":/geometry_figures/sketch_pentagon.svg";
    f[Figure::Pentagon].variants = kPentagonVariants;
    f[Figure::Hexagon].sketch = u":/geometry_figures/sketch_hexagon.svg";
    f[Figure::Hexagon].variants = kHexagonVariants;
    f[Figure::Octagon].sketch = u":/geometry_figures/sketch_octagon.svg";
    f[Figure::Octagon].variants = kOctagonVariants;

    f[Figure::SixPointedStar].sketch = u":/geometry_figures/sketch_star6.svg";
    f[Figure::SixPointedStar].letters = star::kSixLetters;
    f[Figure::SixPointedStar].variants = star::kVariants;
    f[Figure::SixPointedStar].note = u" Примечание: стороны звезды лежат на меньших диагоналях \n  правильного  шестиугольника";
    f[Figure::FivePointedStar].sketch = u":/geometry_figures/sketch_star5.svg";
    f[Figure::FivePointedStar].letters = star::kFiveLetters;
    f[Figure::FivePointedStar].variants = star::kVariants;
    f[Figure::FivePointedStar].note = u" Примечание: стороны звезды лежат на диагоналях \n  правильного  пятиугольника";

    f[Figure::RegularStar].sketch = u":/geometry_figures/sketch_star_n.svg";
    f[Figure::RegularStar].letters = star::kNLetters;
    f[Figure::RegularStar].variants = star::kNVariants;
    f[Figure::RegularStar].countN = CountRow { 5, 150, 7, 360, 1, u"Кол-во лучей = ", 400 };
    f[Figure::RegularStar].moved = MovedInput { 0, 720, 1, 40 };
    f[Figure::RegularStar].countNote = starNote;

    f[Figure::SawStar].sketch = u":/geometry_figures/sketch_sawtooth.svg";
    f[Figure::SawStar].variants = kSawtoothVariants;
    f[Figure::SawStar].countN = CountRow { 3, 150, 3, 360, 2, u"Кол-во лучей = " };
    f[Figure::SawStar].moved = MovedInput { 0, 720, 2 };
}
