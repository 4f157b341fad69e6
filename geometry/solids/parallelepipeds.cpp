#include "geometry/solids/parallelepipeds.h"

#include "common/result_text.h"
#include "common/geometry_helpers.h"
#include "common/angle_text.h"
#include "geometry/solids/solid_math.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The boxes' own names, apart from the other solids' in a merged compile.
namespace box {

// The quantities of the rectangular box that rows 0 to 5 show by variant.
enum Box { Diagonal, Angle, Volume, Base, FaceAdhe, FaceAbfe, Height, SideAd, SideAb, BoxQuantities };

// clang-format off
constexpr std::array<const char16_t*, BoxQuantities> kBoxCaptions = {
    u"Диагональ параллелепипеда AG", u"Угол между диагональю AG и основан.", u"Объем",
    u"Площадь основания ABCD", u"Площадь боковой грани ADHE", u"Площадь боковой грани ABFE",
    u"Высота AE(BF, CG, DH)", u"Сторона основания AD (BC)", u"Сторона основания AB (CD)"};
constexpr std::array<std::array<Box, 6>, 5> kBoxFirstRows = {{
    {Diagonal, Angle, Volume, Base, FaceAdhe, FaceAbfe},
    {Height, Angle, Volume, Base, FaceAdhe, FaceAbfe},
    {SideAd, SideAb, Height, Diagonal, Angle, Volume},
    {SideAd, SideAb, Height, Diagonal, Angle, FaceAbfe},
    {Height, Diagonal, Volume, Base, FaceAdhe, FaceAbfe},
}};
constexpr std::array<std::array<const char16_t*, 3>, 5> kBoxInputs = {{
    {u"Сторона основания AD (BC)", u"Сторона основания AB (CD)", u"Высота AE (BF, CG, DH)"},
    {u"Сторона основания AD (BC)", u"Сторона основания AB (CD)", u"Диагональ параллелепипеда AG"},
    {u"Площадь основания ABCD", u"Площадь боковой грани ADHE", u"Площадь боковой грани ABFE"},
    {u"Площадь основания ABCD", u"Площадь боковой грани ADHE", u"Объем"},
    {u"Сторона основания AD (BC)", u"Сторона основания AB (CD)", u"Угол между диагональю параллелепипеда AG и основанием"},
}};
constexpr std::array<const char16_t*, 8> kBoxRows = {
    u"Площадь боковой поверхности", u"Площадь полной поверхности", u"Площадь сечения ABGH",
    u"Площадь сечения ADGF", u"Диагональ основания AC", u"Диагональ боковой грани AF",
    u"Диагональ боковой грани AH", u"Радиус описанного шара"};

constexpr std::array<std::array<const char16_t*, 3>, 2> kObliqueInputs = {{
    {u"Ребро AE", u"  Угол BAE", u"  Угол DAE"},
    {u"Высота", u"  Угол между гранью ADHE и основанием", u"  Угол между гранью ABFE и основанием"},
}};
// Set 0: rows 0, 7 and 8 by variant, then the rows every variant shares.
constexpr std::array<std::array<const char16_t*, 3>, 2> kObliqueByVariant = {{
    {u"Высота", u"Угол между гранью ABFE и основанием", u"Угол между гранью ADHE и основанием"},
    {u"Ребро AE", u"Угол BAE", u"Угол DAE"},
}};
constexpr std::array<const char16_t*, 6> kObliqueSizes = {
    u"Длина (габарит по AB)", u"Ширина (габарит перпендикулярно AB)", u"Длина (габарит перпендикулярно AD)",
    u"Ширина (габарит по AD)", u"Расстояние между гранями ADHE и BCGF", u"Расстояние между гранями ABFE и CDHG"};
constexpr std::array<const char16_t*, 5> kObliqueAngles = {
    u"Угол между ребром  AE и основанием", u"Угол между гранями ABFE и ADHE", u"Угол CAE", u"Угол BDH", u"Объем"};
constexpr std::array<const char16_t*, 6> kObliqueAreas = {
    u"Площадь основания", u"Площадь грани ABFE", u"Площадь грани ADHE", u"Площадь полной поверхности",
    u"Площадь сечения ACGE", u"Площадь сечения BFHD"};
constexpr std::array<const char16_t*, 10> kObliqueDiagonals = {
    u"Диагональ AC", u"Диагональ BD", u"Диагональ BG", u"Диагональ CF", u"Диагональ AF", u"Диагональ BE",
    u"Диагональ AG", u"Диагональ CE", u"Диагональ BH", u"Диагональ DF"};
// clang-format on

constexpr int kBoxVariants = 5;
constexpr int kDiagonalGiven = 1;
constexpr int kAreasGiven = 2;
constexpr int kVolumeGiven = 3;
constexpr int kAngleGiven = 4;
constexpr int kAreasSet = 1;
// The given angles may reach a right angle, which 90 typed reaches exactly;
// a computed face angle may pass it by rounding residue alone.
constexpr double kResidue = 1e-12;

// The third side of a triangle with the sides a and b at the angle between
// them.
double thirdSide(double a, double b, double angle, SolidContext& c)
{
    return c.root(a * a + b * b - 2 * a * b * std::cos(angle));
}

} // namespace box

} // namespace

Refusal rectangularBoxFailure() { return refusal(u"уточните исходные данные"_s, -1); }

Refusal obliqueBoxFailure() { return refusal(u"Измените исходные данные.\nПри этих данных расчет невозможен!"_s, -1); }

SolidCaptions rectangularBoxCaptions(int variant, int /*choice*/)
{
    using namespace box;
    SolidCaptions captions;
    if (variant < 0 || variant >= kBoxVariants)
        return captions;
    setCaptions(captions.inputs, 0, kBoxInputs[variant]);
    for (int i = 0; i < 6; ++i)
        captions.rows[i] = QString::fromUtf16(kBoxCaptions[kBoxFirstRows[variant][i]]);
    setCaptions(captions.rows, 6, kBoxRows);
    return captions;
}

void solveRectangularBox(SolidContext& c)
{
    using namespace box;
    const SolverInput& in = c.in();
    const int variant = in.variant;
    if (variant < 0 || variant >= kBoxVariants)
        return c.refuse(rectangularBoxFailure());
    const double first = in.given[0];
    const double second = in.given[1];
    const double third = in.given[2];
    double a = first;
    double b = second;
    double h = third;
    double volume = 0;
    switch (variant) {
    case kDiagonalGiven:
        if (!(third * third - a * a - b * b > 0)) {
            const QString base = roundedLimitText(std::sqrt(a * a + b * b));
            if (base.isEmpty())
                return c.refuse(rectangularBoxFailure());
            return c.refuse(u"при заданных сторонах основания\nдиагональ должна быть более "_s + base, 2);
        }
        h = c.root(third * third - a * a - b * b);
        break;
    case kAreasGiven:
        a = c.root(first * second / third);
        h = second / a;
        b = first / a;
        break;
    case kVolumeGiven:
        volume = third;
        h = volume / first;
        a = second / h;
        b = first / a;
        break;
    case kAngleGiven:
        if (third >= 90)
            return c.refuse(u"угол должен быть менее 90°"_s, 2);
        h = std::tan(third / 180 * kPi) * c.root(a * a + b * b);
        break;
    default:
        break;
    }
    if (variant != kVolumeGiven)
        volume = a * b * h;
    const double diagonal = c.root(a * a + b * b + h * h);
    const double angle = variant == kAngleGiven ? third / 180 * kPi : c.arcSin(c.quotient(h, diagonal));
    const double faceAdhe = a * h;
    const double faceAbfe = b * h;
    const double lateral = 2 * faceAdhe + 2 * faceAbfe;
    const double baseArea = a * b;
    const double ah = c.root(a * a + h * h);
    const double af = c.root(b * b + h * h);
    if (!c.finite({ angle, a, b, h, volume, diagonal, lateral, ah, af }))
        return c.refuse(rectangularBoxFailure());

    std::array<double, BoxQuantities> values {};
    values[Diagonal] = diagonal;
    values[Angle] = angle;
    values[Volume] = volume;
    values[Base] = baseArea;
    values[FaceAdhe] = faceAdhe;
    values[FaceAbfe] = faceAbfe;
    values[Height] = h;
    values[SideAd] = a;
    values[SideAb] = b;
    SolverResult& result = c.out();
    result.volume = volume;
    for (int i = 0; i < 6; ++i) {
        const Box quantity = kBoxFirstRows[variant][i];
        result.rows[i] = SolverRow { values[quantity], quantity == Angle };
    }
    const std::array<double, 8> rest
        = { lateral, 2 * baseArea + lateral, b * ah, a * af, c.root(a * a + b * b), af, ah, diagonal / 2 };
    for (int i = 0; i < 8; ++i)
        result.rows[6 + i] = SolverRow { rest[i] };
}

SolidCaptions obliqueBoxCaptions(int variant, int choice)
{
    using namespace box;
    SolidCaptions captions;
    const int given = variant == 0 ? 0 : 1;
    captions.inputs[0] = QString::fromUtf16(kObliqueInputs[given][0]);
    captions.inputs[1] = u"Ребро AD"_s;
    captions.inputs[2] = u"Ребро AB"_s;
    captions.inputs[3] = u"Угол BAD"_s;
    captions.inputs[4] = QString::fromUtf16(kObliqueInputs[given][1]);
    captions.inputs[5] = QString::fromUtf16(kObliqueInputs[given][2]);
    if (choice == kAreasSet) {
        setCaptions(captions.rows, 0, kObliqueAreas);
    } else if (choice != 0) {
        setCaptions(captions.rows, 0, kObliqueDiagonals);
    } else {
        captions.rows[0] = QString::fromUtf16(kObliqueByVariant[given][0]);
        setCaptions(captions.rows, 1, kObliqueSizes);
        captions.rows[7] = QString::fromUtf16(kObliqueByVariant[given][1]);
        captions.rows[8] = QString::fromUtf16(kObliqueByVariant[given][2]);
        setCaptions(captions.rows, 9, kObliqueAngles);
    }
    return captions;
}

// The edge AE makes the angles γ₁ with AB and γ₂ with AD; the faces ABFE and
// ADHE make φ₁ and φ₂ with the base. Variant 0 gives the edge and γ₁, γ₂;
// variant 1 the height and φ₁, φ₂.
void solveObliqueBox(SolidContext& c)
{
    using namespace box;
    const SolverInput& in = c.in();
    const double p = in.given[2];
    const double q = in.given[1];
    const double beta = in.given[3] * kPi / 180;
    if (beta > kQuarterTurn)
        return c.refuse(u"угол основания BAD не должен быть более 90°"_s, 3);
    double e = 0;
    double h = 0;
    double gamma1 = 0;
    double gamma2 = 0;
    double phi1 = 0;
    double phi2 = 0;
    if (in.variant == 0) {
        e = in.given[0];
        gamma1 = in.given[4] * kPi / 180;
        gamma2 = in.given[5] * kPi / 180;
        if (gamma1 > kQuarterTurn)
            return c.refuse(u"угол BAE не должен быть более 90°"_s, 4);
        if (gamma2 > kQuarterTurn)
            return c.refuse(u"угол DAE не должен быть более 90°"_s, 5);
        phi1 = c.arcCos(c.quotient(
            c.quotient(std::cos(gamma2) - std::cos(beta) * std::cos(gamma1), std::sin(gamma1)), std::sin(beta)));
        phi2 = c.arcCos(c.quotient(
            c.quotient(std::cos(gamma1) - std::cos(beta) * std::cos(gamma2), std::sin(gamma2)), std::sin(beta)));
        if (!c.finite({ phi1, phi2 }) || phi1 > kQuarterTurn + kResidue || phi2 > kQuarterTurn + kResidue)
            return c.refuse(obliqueBoxFailure());
        h = e * std::sin(gamma1) * std::sin(phi1);
    } else {
        h = in.given[0];
        phi2 = in.given[4] * kPi / 180;
        phi1 = in.given[5] * kPi / 180;
        if (phi2 > kQuarterTurn)
            return c.refuse(u"угол между гранью ADHE и основанием не должен быть более 90°"_s, 4);
        if (phi1 > kQuarterTurn)
            return c.refuse(u"угол между гранью ABFE и основанием не должен быть более 90°"_s, 5);
        const double psi
            = std::atan(std::tan(phi2) * std::sin(beta) / (std::cos(beta) * std::tan(phi2) + std::tan(phi1)));
        gamma1 = std::atan(std::tan(psi) / std::cos(phi1));
        gamma2 = std::atan(std::tan(beta - psi) / std::cos(phi2));
        e = (h / std::sin(phi1)) / std::sin(gamma1);
    }
    // The distances between opposite lateral faces: the volume over the area
    // of the face.
    const double t1 = p * std::sin(beta) * std::sin(phi2);
    const double t2 = q * std::sin(beta) * std::sin(phi1);
    const double theta = c.arcSin(c.quotient(h, e));
    const double base = std::sin(beta) * q * p;
    const double face1 = std::sin(gamma1) * p * e;
    const double face2 = std::sin(gamma2) * q * e;
    const double full = 2 * base + 2 * face1 + 2 * face2;
    const double volume = h * base;
    const double delta = c.arcCos(c.quotient(
        c.quotient(std::cos(beta) - std::cos(gamma2) * std::cos(gamma1), std::sin(gamma1)), std::sin(gamma2)));
    const double ac = thirdSide(p, q, kPi - beta, c);
    const double bd = thirdSide(p, q, beta, c);
    const double kappa = c.arcCos(c.quotient(q * std::cos(gamma2) + p * std::cos(gamma1), ac));
    const double lambda = c.arcCos(c.quotient(p * std::cos(gamma1) + q * std::cos(kPi - gamma2), bd));
    if (!c.finite({ theta, delta, kappa, lambda }))
        return c.refuse(obliqueBoxFailure());
    const std::array<double, 10> diagonals = { ac, bd, thirdSide(e, q, kPi - gamma2, c), thirdSide(e, q, gamma2, c),
        thirdSide(e, p, kPi - gamma1, c), thirdSide(e, p, gamma1, c), thirdSide(ac, e, kPi - kappa, c),
        thirdSide(ac, e, kappa, c), thirdSide(bd, e, lambda, c), thirdSide(bd, e, kPi - lambda, c) };
    const double ag = diagonals[6];
    const double length1 = q * std::cos(beta) + e * std::cos(gamma1) + p;
    const double width1 = c.root(ag * ag - h * h - length1 * length1);
    const double width2 = p * std::cos(beta) + e * std::cos(gamma2) + q;
    const double length2 = c.root(ag * ag - h * h - width2 * width2);
    const std::array<double, 6> areas
        = { base, face1, face2, full, std::sin(kappa) * e * ac, std::sin(kPi - lambda) * e * bd };
    if (!c.finite(
            { e, h, gamma1, gamma2, t1, t2, volume, length1, width1, width2, length2, areas[3], areas[4], areas[5],
                diagonals[2], diagonals[3], diagonals[4], diagonals[5], diagonals[7], diagonals[8], diagonals[9] }))
        return c.refuse(obliqueBoxFailure());

    SolverResult& result = c.out();
    result.volume = volume;
    if (in.choice == kAreasSet) {
        for (int i = 0; i < 6; ++i)
            result.rows[i] = SolverRow { areas[i] };
    } else if (in.choice != 0) {
        for (int i = 0; i < 10; ++i)
            result.rows[i] = SolverRow { diagonals[i] };
    } else {
        const bool edgeGiven = in.variant == 0;
        const std::array<SolverRow, 14> rows = { { { edgeGiven ? h : e }, { length1 }, { width1 }, { length2 },
            { width2 }, { t1 }, { t2 }, { edgeGiven ? phi1 : gamma1, true }, { edgeGiven ? phi2 : gamma2, true },
            { theta, true }, { delta, true }, { kappa, true }, { lambda, true }, { volume } } };
        std::copy(rows.begin(), rows.end(), result.rows.begin());
    }
}
