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

// A regular polygon: side, inscribed and circumscribed diameters, perimeter
// and area, one of them given; figure 1 adds its angles and a diagonal over
// k sides, figures 30 to 32 their diagonals from the shortest.
enum Quantity {
    // Side through Area are the five quantities a variant can give. kDerivations looks for them in
    // its own order, and regularPolygon sets all five on every run that finds one of them.
    Side,
    Inscribed,
    Circumscribed,
    Perimeter,
    Area,
    // These two angles are written only by solveRegularPolygon, through setAngle, before it
    // derives the lengths.
    CentralAngle,
    InnerAngle,
    // This is set to n(n-3)/2, so a pentagon has 5 diagonals and a hexagon 9.
    DiagonalCount,
    SpanDiagonal,
    // These are used by figures 30 to 32 through kTabledDiagonals, index for index. A figure with
    // fewer diagonals leaves the later ones unset.
    Diagonal1,
    Diagonal2,
    Diagonal3,
};
// Every quantity of this enum counts as a solver quantity; the predicate takes no case apart.
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// Figure 1, the regular polygon: side a, inscribed diameter D1,
// circumscribed diameter D2.
constexpr SketchLetter kLetters[] = { { u"a", 1132, 2024 }, { u"D1", 938, 1282 }, { u"D2", 1702, 758 } };
// Bit i stands for kLetters[i]. A variant's mask names the letters other than its given one, by
// the same rule the stars' letters follow.
constexpr unsigned kSide = 1u << 0;
constexpr unsigned kInscribed = 1u << 1;
constexpr unsigned kCircumscribed = 1u << 2;

// These captions are shared by the variants. Each variant's result list leaves out the caption of
// the quantity it takes as input.
constexpr NamedCaption kAngleA { u"Угол A = ", CentralAngle };
constexpr NamedCaption kAngleB { u"Угол B = ", InnerAngle };
constexpr NamedCaption kSideRow { u"Сторона ''a'' = ", Side };
constexpr NamedCaption kPerimeterRow { u"Периметр =  ", Perimeter };
constexpr NamedCaption kAreaRow { u"Площадь = ", Area };
constexpr NamedCaption kDiagonals { u"К-во диагоналей = ", DiagonalCount };
constexpr NamedCaption kDiagonal { u"Длина диагонали = ", SpanDiagonal };

// There are five variants, one per given quantity. Each entry holds a title, the input row, the
// letter mask, the result rows, and in every variant the pair Perimeter and Area as its last two
// fields.
constexpr FigureVariant kVariants[] = {
    { u"Количество сторон и сторона", { { u"Сторона ''a'' = ", Side } }, kInscribed | kCircumscribed,
        { kAngleA, kAngleB, { u"Диам. впис. ''D1'' = ", Inscribed }, { u"Диам.опис. ''D2'' = ", Circumscribed },
            kPerimeterRow, kAreaRow, kDiagonals, kDiagonal },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Количество сторон и  диаметр вписанной окружности", { { u"Диаметр ''D1'' = ", Inscribed } },
        kSide | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, { u"Диам.опис. ''D2'' = ", Circumscribed }, kPerimeterRow, kAreaRow, kDiagonals,
            kDiagonal },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Количество сторон и диаметр описанной окружности", { { u"Диаметр ''D2'' = ", Circumscribed } },
        kSide | kInscribed,
        { kAngleA, kAngleB, kSideRow, { u"Диам.впис. ''D1'' = ", Inscribed }, kPerimeterRow, kAreaRow, kDiagonals,
            kDiagonal },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Количество сторон и периметр", { { u"Периметр = ", Perimeter } }, kSide | kInscribed | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, { u"Диам.впис. ''D1'' = ", Inscribed }, { u"Диам.опис. ''D2'' = ", Circumscribed },
            kAreaRow, kDiagonals, kDiagonal },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Количество сторон и площадь", { { u"Площадь = ", Area } }, kSide | kInscribed | kCircumscribed,
        { kAngleA, kAngleB, kSideRow, { u"Диам.впис. ''D1'' = ", Inscribed }, { u"Диам.опис. ''D2'' = ", Circumscribed },
            kPerimeterRow, kDiagonals, kDiagonal },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// Figures 30 to 32: one set of variants; the diagonal rows are the
// figure's own.
constexpr NamedCaption kSideFixed { u"Сторона = ", Side };
// These are the captions shared by figures 30 to 32. Their variants carry the letter mask 0, since
// these figures set no letters.
constexpr NamedCaption kInscribedFixed { u"Диам. впис.окруж. = ", Inscribed };
constexpr NamedCaption kCircumscribedFixed { u"Диам. опис.окруж. = ", Circumscribed };
constexpr NamedCaption kPerimeterFixed { u"Периметр = ", Perimeter };
constexpr NamedCaption kAreaFixed { u"Площадь = ", Area };

using FixedPolygonVariants = std::array<FigureVariant, 5>;
// This builds the five variants a tabled polygon offers; they differ only in the given row. A null
// caption stands where the figure has fewer than three diagonals, matching a zero half-angle in
// kTabledPolygons.
constexpr FixedPolygonVariants fixedPolygonVariants(const char16_t* d1, const char16_t* d2, const char16_t* d3)
{
    // The three diagonal captions follow the other result rows in every variant, in the order
    // Diagonal1 to Diagonal3.
    const NamedCaption n1 { d1, Diagonal1 };
    const NamedCaption n2 { d2, Diagonal2 };
    const NamedCaption n3 { d3, Diagonal3 };
    return { {
        { u"Сторона", { kSideFixed }, 0, { kInscribedFixed, kCircumscribedFixed, kPerimeterFixed, kAreaFixed, n1, n2, n3 },
            fromQuantity(Perimeter), fromQuantity(Area) },
        { u"Диаметр вписанной окружности", { kInscribedFixed }, 0,
            { kSideFixed, kCircumscribedFixed, kPerimeterFixed, kAreaFixed, n1, n2, n3 }, fromQuantity(Perimeter),
            fromQuantity(Area) },
        { u"Диаметр описанной окружности", { kCircumscribedFixed }, 0,
            { kSideFixed, kInscribedFixed, kPerimeterFixed, kAreaFixed, n1, n2, n3 }, fromQuantity(Perimeter),
            fromQuantity(Area) },
        { u"Периметр", { kPerimeterFixed }, 0,
            { kSideFixed, kInscribedFixed, kCircumscribedFixed, kAreaFixed, n1, n2, n3 }, fromQuantity(Perimeter),
            fromQuantity(Area) },
        { u"Площадь", { kAreaFixed }, 0,
            { kSideFixed, kInscribedFixed, kCircumscribedFixed, kPerimeterFixed, n1, n2, n3 }, fromQuantity(Perimeter),
            fromQuantity(Area) },
    } };
}
// The pentagon has one diagonal length, so the second and third captions are null.
constexpr FixedPolygonVariants kPentagonVariants = fixedPolygonVariants(u"Длина диагонали = ", nullptr, nullptr);
constexpr FixedPolygonVariants kHexagonVariants
    = fixedPolygonVariants(u"''L'' меньшей диаг. = ", u"''L'' большей диаг. = ", nullptr);
constexpr FixedPolygonVariants kOctagonVariants
    = fixedPolygonVariants(u"''L'' меньшей диаг. = ", u"''L'' средней диаг. = ", u"''L'' большей диаг. = ");

// A regular polygon of n sides from the one quantity its variant gives.
struct RegularPolygon {
    // All five lengths are in the unit of the typed value. A run with no held quantity leaves them
    // at zero.
    double side;
    double inscribed;
    double circumscribed;
    double perimeter;
    double area;
};

// The side and the inscribed diameter from the given quantity; t and s are
// the tangent and the sine of pi/n.
struct PolygonDerivation {
    // This is the quantity whose holding selects this entry.
    Quantity given;
    // The function must set side and inscribed. regularPolygon derives the circumscribed diameter,
    // the perimeter and the area from these two.
    void (*derive)(RegularPolygon& p, Run& c, double given, int n, double t, double s);
};
// clang-format off
constexpr PolygonDerivation kDerivations[] = {
    { Side, [](RegularPolygon& p, Run& c, double given, int, double t, double) {
        // The inscribed diameter is a / tan(pi/n), the apothem being a / (2 tan(pi/n)). A square
        // with a = 4 has t = 1, so D1 = 4.
        p.side = given;
        p.inscribed = c.quotient(p.side, t);
    } },
    { Inscribed, [](RegularPolygon& p, Run&, double given, int, double t, double) {
        p.inscribed = given;
        // This is the inverse of the Side case: a = D1 · tan(pi/n).
        p.side = p.inscribed * t;
    } },
    { Circumscribed, [](RegularPolygon& p, Run& c, double given, int, double t, double s) {
        // A chord over the central angle 2pi/n has length D2 · sin(pi/n). For a hexagon with D2 =
        // 4: s = 0.5, so a = 2.
        p.side = given * s;
        p.inscribed = c.quotient(p.side, t);
    } },
    { Perimeter, [](RegularPolygon& p, Run& c, double given, int n, double t, double) {
        // The side is the perimeter shared out over n equal sides.
        p.side = c.quotient(given, n);
        p.inscribed = c.quotient(p.side, t);
    } },
    { Area, [](RegularPolygon& p, Run& c, double given, int n, double t, double) {
        // The area is n · a · D1 / 4 and a = D1 · t, so A = n · t · D1² / 4. Solving gives D1 =
        // 2√(A / (n · t)). For a square with A = 16: D1 = 2√4 = 4.
        p.inscribed = 2 * c.root(c.quotient(c.quotient(given, n), t));
        p.side = t * p.inscribed;
    } },
};
// clang-format on

// The polygon from the given quantity, its rows set; the given quantity
// stands as typed.
RegularPolygon regularPolygon(Run& c, int n)
{
    // Each derivation and the circumscribed diameter rely on the tangent and sine of the half
    // central angle pi/n.
    const double half = c.quotient(kPi, n);
    const double t = std::tan(half);
    const double s = std::sin(half);
    const PolygonDerivation* derivation = nullptr;
    // If several quantities were held, the last match in kDerivations wins: Area over Perimeter
    // over Circumscribed, and so on.
    for (const PolygonDerivation& candidate : kDerivations) {
        if (c.holds(candidate.given))
            derivation = &candidate;
    }
    RegularPolygon p {};
    // With no held quantity, the run is failed and a zero polygon is returned; callers still read
    // its fields.
    if (!derivation) {
        c.fail();
        return p;
    }
    // The typed value is read once and handed to the derivation.
    const double given = c.given(derivation->given);
    derivation->derive(p, c, given, n, t, s);
    // The given quantity is copied rather than recomputed, so it stands as typed. Each other value
    // follows from side and inscribed. For a hexagon with a = 2: D1 = 3.464, D2 = 4, P = 12, A = 6
    // · 3.464 · 2 / 4 = 10.39.
    p.circumscribed = derivation->given == Circumscribed ? given : c.quotient(p.side, s);
    p.perimeter = derivation->given == Perimeter ? given : n * p.side;
    p.area = derivation->given == Area ? given : n * p.inscribed * p.side / 4;
    // All five rows are set, the given one included, whichever variant ran.
    c.set(Side, p.side);
    c.set(Inscribed, p.inscribed);
    c.set(Circumscribed, p.circumscribed);
    c.set(Perimeter, p.perimeter);
    c.set(Area, p.area);
    return p;
}

// The diagonals of figures 30 to 32, from the shortest: the chords over
// these central half-angles, in degrees.
struct TabledPolygon {
    // The figure is matched against c.figure() by its number.
    Figure figure;
    int sides;
    // Each chord is D2 · sin(θ) for half central angle θ in degrees. Unused slots stay zero and
    // are skipped.
    std::array<double, 3> diagonalHalfAngles;
};
// A pentagon's diagonal spans 144°, giving 72. A hexagon's spans 120° and 180°, giving 60 and 90.
// An octagon's spans 90°, 135° and 180°, giving 45, 67.5 and 90; a 90 yields the diameter D2
// itself.
constexpr TabledPolygon kTabledPolygons[] = {
    { Figure::Pentagon, 5, { 72 } },
    { Figure::Hexagon, 6, { 60, 90 } },
    { Figure::Octagon, 8, { 45, 67.5, 90 } },
};
// Slot i of diagonalHalfAngles fills this quantity i.
constexpr Quantity kTabledDiagonals[] = { Diagonal1, Diagonal2, Diagonal3 };

} // namespace polygon

// The stars' own names, apart from the other figures' in a merged compile.
namespace star {

// A star: side L, ray height h, circumscribed and inscribed diameters,
// perimeter and area, one of them given; the N-pointed star adds three
// angles, the sawtooth star has its own sizes L and Z.
enum Quantity {
    // Length through Area are the quantities a variant can give. regularStar sets all six from the
    // derived L.
    Length,
    Height,
    Circumscribed,
    Inscribed,
    Perimeter,
    Area,
    // The angles belong to figure 26 and the sawtooth star only; figures 18 and 28 leave them
    // unset.
    AngleA,
    AngleB,
    AngleC,
    // These are the sawtooth star's own sizes: the side of a tooth and the chord between
    // neighbouring tips.
    SawSide,
    SawPitch,
};
// Every star quantity counts as a solver quantity.
constexpr bool isSolverQuantity(Quantity) { return true; }
using Run = NamedFigureRun<Quantity>;

// The stars of figures 18 and 28: side L and ray height h. The letter of
// the given quantity stays red; D, d, P and S given make both black.
constexpr SketchLetter kSixLetters[] = { { u"L", 574, 322 }, { u"h", 1882, 412 } };
constexpr SketchLetter kFiveLetters[] = { { u"L", 491, 527 }, { u"h", 1822, 515 } };
// The mask bits index the letter arrays: bit 0 is L and bit 1 is h.
constexpr unsigned kL = 1u << 0;
constexpr unsigned kH = 1u << 1;

// These rows are shared by the two fixed stars and partly by figure 26.
constexpr NamedCaption kLengthRow { u"Длина ''L'' = ", Length };
constexpr NamedCaption kHeightRow { u"Высота ''h'' = ", Height };
constexpr NamedCaption kOuterRow { u"Диаметр опис.окр. = ", Circumscribed };
constexpr NamedCaption kInnerRow { u"Диаметр впис.окр. = ", Inscribed };
constexpr NamedCaption kPerimeterRow { u"Периметр = ", Perimeter };
constexpr NamedCaption kAreaRow { u"Площадь = ", Area };

// Figures 18 and 28 share these six variants; only the count passed to regularStar differs.
constexpr FigureVariant kVariants[] = {
    { u"Длина ''L''", { kLengthRow }, kH, { kHeightRow, kOuterRow, kInnerRow, kPerimeterRow, kAreaRow },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Высота ''h''", { kHeightRow }, kL, { kLengthRow, kOuterRow, kInnerRow, kPerimeterRow, kAreaRow },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Диаметр описанной окружности", { { u"Диам. опис.окр. = ", Circumscribed } }, kL | kH,
        { kLengthRow, kHeightRow, kInnerRow, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Диаметр вписанной окружности", { { u"Диам. впис.окр. = ", Inscribed } }, kL | kH,
        { kLengthRow, kHeightRow, kOuterRow, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Периметр", { kPerimeterRow }, kL | kH, { kLengthRow, kHeightRow, kOuterRow, kInnerRow, kAreaRow },
        fromQuantity(Perimeter), fromQuantity(Area) },
    { u"Площадь", { kAreaRow }, kL | kH, { kLengthRow, kHeightRow, kOuterRow, kInnerRow, kPerimeterRow },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// Figure 26, the N-pointed star: three angles, then the star's quantities
// (the captions of figure 28 with other blanks).
constexpr SketchLetter kNLetters[] = { { u"L", 1466, 230 }, { u"h", 788, 380 } };
// These are the angles written by solveRegularStar before the lengths.
constexpr NamedCaption kAngleA { u"Угол ''А'' = ", AngleA };
constexpr NamedCaption kAngleB { u"Угол ''B'' = ", AngleB };
constexpr NamedCaption kAngleC { u"Угол ''C'' = ", AngleC };
constexpr NamedCaption kNLength { u"Длина ''L'' = ", Length };
constexpr NamedCaption kNHeight { u"Высота  ''h'' = ", Height };
constexpr NamedCaption kNOuter { u"Диам. опис. окр. = ", Circumscribed };
constexpr NamedCaption kNInner { u"Диам. впис. окр. = ", Inscribed };

// This holds the same six given quantities as kVariants, with the three angle rows leading each
// result list.
constexpr FigureVariant kNVariants[] = {
    { u"Количество лучей и длина ''L''", { kNLength }, kH,
        { kAngleA, kAngleB, kAngleC, kNHeight, kNOuter, kNInner, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
    { u"Количество лучей и  высота ''h''", { kNHeight }, kL,
        { kAngleA, kAngleB, kAngleC, kNLength, kNOuter, kNInner, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
    { u"Количество лучей и  диаметр описанной окружности", { kNOuter }, kL | kH,
        { kAngleA, kAngleB, kAngleC, kNLength, kNHeight, kNInner, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
    { u"Количество лучей и  диаметр вписанной окружности", { kNInner }, kL | kH,
        { kAngleA, kAngleB, kAngleC, kNLength, kNHeight, kNOuter, kPerimeterRow, kAreaRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
    { u"Количество лучей и периметр", { kPerimeterRow }, kL | kH,
        { kAngleA, kAngleB, kAngleC, kNLength, kNHeight, kNOuter, kNInner, kAreaRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
    { u"Количество лучей и площадь", { kAreaRow }, kL | kH,
        { kAngleA, kAngleB, kAngleC, kNLength, kNHeight, kNOuter, kNInner, kPerimeterRow }, fromQuantity(Perimeter),
        fromQuantity(Area) },
};

// Figure 29, the sawtooth star: one variant, no letters.
constexpr FigureVariant kSawtoothVariants[] = {
    { u"", { { u"Диам. опис.окр. = ", Circumscribed }, { u"Диам. впис.окр. = ", Inscribed } }, 0,
        { { u"Угол A = ", AngleA }, { u"Угол В = ", AngleB }, { u"Размер ''L'' = ", SawSide },
            { u"Размер ''Z'' = ", SawPitch }, { u"Периметр = ", Perimeter }, { u"Площадь = ", Area } },
        fromQuantity(Perimeter), fromQuantity(Area) },
};

// These two openings choose between the diagonals and the shorter diagonals of the n-gon.
constexpr const char16_t* kNoteShorter = u" Примечание: стороны звезды лежат на меньших диагоналях ";
constexpr const char16_t* kNoteAll = u" Примечание: стороны звезды лежат на диагоналях ";

// This builds the note on the typed count. The text is compared exactly, so only "5" takes
// kNoteAll. For "7", the note reads the shorter-diagonals opening, then "\n  правильного 7 -
// угольника".
QString starNote(const QString& countText)
{
    // A count text such as " 5" or "05" is not equal to "5" and takes the shorter-diagonal note.
    const QString first = QString::fromUtf16(countText == u"5"_s ? kNoteAll : kNoteShorter);
    return first + u"\n  правильного "_s + countText + u" - угольника"_s;
}

// A regular star of n rays whose sides lie on the shortest diagonals of the
// n-gon through its tips, from the one quantity its variant gives: side L,
// ray height h, circumscribed diameter D, inscribed diameter d (the circle
// through the inner vertices), perimeter or area. Each ray is an isosceles
// triangle with legs L and half-angle alpha standing on a side of the inner
// n-gon, whose half-side s subtends beta = pi/n at the centre; k is
// cot beta + cot alpha.
struct StarDerivation {
    // This is the quantity whose holding selects this entry.
    Quantity given;
    // The function returns the side L; regularStar derives every other row from it.
    double (*length)(Run& c, double given, int n, double alpha, double beta, double k);
};
// clang-format off
constexpr StarDerivation kDerivations[] = {
    { Length, [](Run&, double given, int, double, double, double) { return given; } },
    { Height, [](Run& c, double given, int, double alpha, double, double) {
        // h is the leg's projection on the ray's axis, so h = L · cos α.
        return c.quotient(given, std::cos(alpha));
    } },
    { Circumscribed, [](Run& c, double given, int, double alpha, double, double k) { // D = 2 s k
        // The outer radius is q + h = s · cot β + s · cot α = s · k. So L = D / (2k) / sin α.
        return c.quotient(c.quotient(given, 2 * k), std::sin(alpha));
    } },
    { Inscribed, [](Run& c, double given, int, double alpha, double beta, double) { // d = 2 s / sin beta
        // The inner vertices lie on a circle of radius s / sin β. So s = d · sin β / 2 and L = s /
        // sin α.
        return c.quotient(std::sin(beta) * given / 2, std::sin(alpha));
    } },
    { Perimeter, [](Run& c, double given, int n, double, double, double) {
        // The outline is made of 2n sides of length L.
        return c.quotient(given, 2.0 * n);
    } },
    { Area, [](Run& c, double given, int n, double alpha, double, double k) { // S = n s^2 k
        // The area is n kites of size s · (q + h), that is n · s² · k. Solving gives s = √(S / (n
        // · k)), and L = s / sin α.
        return c.quotient(c.root(c.quotient(c.quotient(given, n), k)), std::sin(alpha));
    } },
};
// clang-format on

// The star's rows but the given one.
void regularStar(Run& c, int n)
{
    // α is half the tip angle, π/2 − 2π/n. For n = 5 it is 18° (a 36° tip); for n = 6 it is 30° (a
    // 60° tip).
    const double alpha = (kPi - c.quotient(4 * kPi, n)) / 2;
    const double beta = c.quotient(kPi, n);
    const double k = c.quotient(1, std::tan(beta)) + c.quotient(1, std::tan(alpha));
    const StarDerivation* derivation = nullptr;
    // As for polygons, the last held quantity in table order decides.
    for (const StarDerivation& candidate : kDerivations) {
        if (c.holds(candidate.given))
            derivation = &candidate;
    }
    // With no held quantity, the run fails and no row is set.
    if (!derivation)
        return c.fail();
    // Every derivation turns the given value into L. The rows below then follow from L alone.
    const double L = derivation->length(c, c.given(derivation->given), n, alpha, beta, k);
    const double h = L * std::cos(alpha);
    const double s = L * std::sin(alpha);
    // q is the distance from the centre to a side of the inner n-gon, its half-side s over tan β.
    const double q = c.quotient(s, std::tan(beta));
    c.set(Length, L);
    c.set(Height, h);
    // The tip lies h beyond the inner side. So D = 2(q + h). For n = 6 with L = 1: h = 0.866, s =
    // 0.5, q = 0.866, D = 3.464, d = 2, P = 12, S = 5.196.
    c.set(Circumscribed, (q + h) * 2);
    c.set(Inscribed, c.quotient(s * 2, std::sin(beta)));
    c.set(Perimeter, n * (L * 2));
    c.set(Area, (q + h) * (s * n));
}

} // namespace star

} // namespace

// The angles are set before the lengths and do not depend on them. For n = 5, the central angle is
// 72° and the inner angle 108°.
void solveRegularPolygon(FigureContext& context)
{
    using namespace polygon;
    Run c(context);
    const int n = c.countN();
    const double central = c.quotient(kFullTurn, n);
    c.setAngle(CentralAngle, central);
    c.setAngle(InnerAngle, c.quotient((n - 2) * kPi, n));
    // The perimeter always comes from the unrounded side.
    const RegularPolygon p = regularPolygon(c, n);
    // The diagonal count depends on n only, so it is set whichever variant ran.
    c.set(DiagonalCount, n * (n - 3) / 2.0);
    // θ is the central angle spanned by a diagonal over k sides.
    double theta = c.spanK() * central;
    // Spans of k and n − k sides give the same chord. For n = 6, k = 4: 240° folds to 120°.
    if (theta > kPi)
        theta = kFullTurn - theta;
    // The chord over θ on the circumscribed circle. For n = 6, k = 2: D2 · sin 60° = 0.866 · D2.
    c.set(SpanDiagonal, std::sin(theta / 2) * p.circumscribed);
}

// This picks the tabled polygon by figure number. An unlisted figure fails the run.
void solveTabledRegularPolygon(FigureContext& context)
{
    using namespace polygon;
    Run c(context);
    for (const TabledPolygon& tabled : kTabledPolygons) {
        if (number(tabled.figure) != c.figure())
            continue;
        const RegularPolygon p = regularPolygon(c, tabled.sides);
        for (std::size_t i = 0; i < std::size(kTabledDiagonals); ++i) {
            // A zero half-angle marks a diagonal the figure lacks, and its row is left unset.
            if (tabled.diagonalHalfAngles[i] != 0)
                c.set(kTabledDiagonals[i], p.circumscribed * std::sin(figure_math::radians(tabled.diagonalHalfAngles[i])));
        }
        return;
    }
    c.fail();
}

// These two stars use a fixed count instead of a count row.
void solveSixPointedStar(FigureContext& context)
{
    star::Run c(context);
    star::regularStar(c, 6);
}

void solveFivePointedStar(FigureContext& context)
{
    star::Run c(context);
    star::regularStar(c, 5);
}

// A is the central angle 2π/n, B the tip angle π − 4π/n, and C = (B + π)/2. For n = 5: A = 72°, B
// = 36°, C = 108°.
void solveRegularStar(FigureContext& context)
{
    using namespace star;
    Run c(context);
    const int n = c.countN();
    const double a = c.quotient(kFullTurn, n);
    const double b = kPi - c.quotient(4 * kPi, n);
    c.setAngle(AngleA, a);
    c.setAngle(AngleB, b);
    c.setAngle(AngleC, (b + kPi) / 2);
    regularStar(c, n);
}

// Tips lie on the circumscribed circle and inner vertices on the inscribed one, halfway between
// neighbouring tips.
void solveSawStar(FigureContext& context)
{
    using namespace star;
    Run c(context);
    // The typed diameters are put in order with the larger first, so the circumscribed one is read
    // as the larger.
    putInOrder(c, Circumscribed, Inscribed, InputOrder::LargerFirst);
    const double outer = c.given(Circumscribed);
    const double inner = c.given(Inscribed);
    const int n = c.countN();
    // γ is half the central angle between neighbouring tips.
    const double gamma = c.quotient(kPi, n);
    // The inner vertices lie strictly inside the chords between the tips.
    const double limit = outer * std::cos(gamma);
    // Written as a negated comparison, so a NaN difference is refused as well. The refusal shows
    // the rounded limit and is tied to the Inscribed row.
    if (!(limit - inner > 0)) {
        const QString shown = roundedLimitText(limit);
        return c.refuse(u"диаметр вписанной окружности должен быть менее "_s + shown + u'!', Inscribed);
    }
    const double tipRadius = outer / 2;
    const double rootRadius = inner / 2;
    // The pitch Z is the chord between neighbouring tips, 2R · sin γ.
    const double pitch = outer * std::sin(gamma);
    // With a tip at (R, 0) and an inner vertex at angle γ, these are the side's components across
    // and along the tip's radius.
    const double across = rootRadius * std::sin(gamma);
    const double along = tipRadius - rootRadius * std::cos(gamma);
    const double side = c.root(along * along + across * across);
    // This is the law of cosines at the inner vertex, opposite the pitch: cos A = (2L² − Z²) /
    // (2L²).
    c.setAngle(AngleA, c.arcCos(c.quotient((2 * side * side - pitch * pitch) / 2, side * side)));
    // Each side leans atan(across / along) off the tip's radius, so the tip angle is twice that.
    c.setAngle(AngleB, 2 * std::atan(c.quotient(across, along)));
    c.set(SawSide, side);
    c.set(SawPitch, pitch);
    // The outline has 2n sides. For n = 6, D = 10, d = 8: L = 2.522, Z = 5, P = 30.26.
    c.set(Perimeter, side * n * 2);
    // The area is 2n triangles of centre, tip and inner vertex, each of size R · r · sin γ / 2.
    // That makes n · D · d · sin γ / 4, which is 60 for the example above.
    c.set(Area, n * outer * inner / 4 * std::sin(gamma));
}

// This fills the table entries for figures 1, 18, 26 and 28 to 32, including sketch, letters,
// variants, count rows and notes. The solvers above read the count through countN and spanK.
void describePolygonsAndStars(FigureTable& f)
{
    f[Figure::RegularPolygon].sketch = u":/geometry_figures/sketch_polygon.svg";
    f[Figure::RegularPolygon].letters = polygon::kLetters;
    f[Figure::RegularPolygon].variants = polygon::kVariants;
    f[Figure::RegularPolygon].countN = CountRow { 5, 250, 5, 360, 2, u"Кол-во сторон = " };
    f[Figure::RegularPolygon].spanK = CountRow { 2, 3, 2, 1080, 3, u"Кол-во сторон, соедин. диагон." };
    f[Figure::RegularPolygon].moved = MovedInput { 0, 720 };

    f[Figure::Pentagon].sketch = u":/geometry_figures/sketch_pentagon.svg";
    f[Figure::Pentagon].variants = polygon::kPentagonVariants;
    f[Figure::Hexagon].sketch = u":/geometry_figures/sketch_hexagon.svg";
    f[Figure::Hexagon].variants = polygon::kHexagonVariants;
    f[Figure::Octagon].sketch = u":/geometry_figures/sketch_octagon.svg";
    f[Figure::Octagon].variants = polygon::kOctagonVariants;

    f[Figure::SixPointedStar].sketch = u":/geometry_figures/sketch_star6.svg";
    f[Figure::SixPointedStar].letters = star::kSixLetters;
    f[Figure::SixPointedStar].variants = star::kVariants;
    // The fixed stars carry a fixed note, while figure 26 builds its note from the count through
    // starNote.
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
    // The note follows the typed count, so it is rebuilt when the count changes.
    f[Figure::RegularStar].countNote = star::starNote;

    f[Figure::SawStar].sketch = u":/geometry_figures/sketch_sawtooth.svg";
    f[Figure::SawStar].variants = star::kSawtoothVariants;
    f[Figure::SawStar].countN = CountRow { 3, 150, 3, 360, 2, u"Кол-во лучей = " };
    f[Figure::SawStar].moved = MovedInput { 0, 720, 2 };
}
