#include "geometry/solids/parallelepipeds.h"

#include "common/result_text.h"
#include "common/geometry_helpers.h"
#include "common/angle_text.h"
#include "common/keyed_rows.h"
#include "geometry/solids/solid_layout.h"
#include "geometry/solids/solid_math.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The boxes' own names, apart from the other solids' in a merged compile.
namespace box {

// The quantities of the rectangular box: its sides AD = a and AB = b, the
// height h, the diagonal AG and its angle with the base, the volume and
// the areas of the base and two faces (three of them given, six shown
// first by variant), then the rows every variant shows after them.
enum Box {
    SideAd, SideAb, Height, Diagonal, Angle, Volume, Base, FaceAdhe, FaceAbfe,
    Lateral, Total, SectionAbgh, SectionAdgf, BaseDiagonal, FaceDiagonalAf, FaceDiagonalAh, Circumscribed,
    kBoxQuantities
};
constexpr bool isSolverQuantity(Box) { return true; }
using BoxValues = std::array<double, kBoxQuantities>;

QuantityCaption boxQuantityCaption(Box quantity)
{
    switch (quantity) {
    case SideAd: return u"Сторона основания AD (BC)"_s;
    case SideAb: return u"Сторона основания AB (CD)"_s;
    case Height: return u"Высота AE(BF, CG, DH)"_s;
    case Diagonal: return u"Диагональ параллелепипеда AG"_s;
    case Angle: return angleCaption(u"Угол между диагональю AG и основан."_s);
    case Volume: return u"Объем"_s;
    case Base: return u"Площадь основания ABCD"_s;
    case FaceAdhe: return u"Площадь боковой грани ADHE"_s;
    case FaceAbfe: return u"Площадь боковой грани ABFE"_s;
    case Lateral: return u"Площадь боковой поверхности"_s;
    case Total: return u"Площадь полной поверхности"_s;
    case SectionAbgh: return u"Площадь сечения ABGH"_s;
    case SectionAdgf: return u"Площадь сечения ADGF"_s;
    case BaseDiagonal: return u"Диагональ основания AC"_s;
    case FaceDiagonalAf: return u"Диагональ боковой грани AF"_s;
    case FaceDiagonalAh: return u"Диагональ боковой грани AH"_s;
    case Circumscribed: return u"Радиус описанного шара"_s;
    case kBoxQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString boxRowCaption(Box quantity) { return boxQuantityCaption(quantity).text; }
bool isBoxAngle(Box quantity) { return boxQuantityCaption(quantity).angle; }

QString boxInputCaption(Box quantity)
{
    switch (quantity) {
    case Height: return u"Высота AE (BF, CG, DH)"_s;
    case Angle: return u"Угол между диагональю параллелепипеда AG и основанием"_s;
    // Every other input reads as its row.
    case SideAd: case SideAb: case Diagonal: case Volume: case Base: case FaceAdhe: case FaceAbfe: case Lateral:
    case Total: case SectionAbgh: case SectionAdgf: case BaseDiagonal: case FaceDiagonalAf: case FaceDiagonalAh:
    case Circumscribed: case kBoxQuantities:
        break;
    }
    return boxRowCaption(quantity);
}

const QString kBoxFailure = u"уточните исходные данные"_s;

// The rows every variant shows after its own six.
const std::vector<Box> kBoxRest
    = { Lateral, Total, SectionAbgh, SectionAdgf, BaseDiagonal, FaceDiagonalAf, FaceDiagonalAh, Circumscribed };

// A variant: the three given quantities, the six rows it shows first, and
// the derivation of a, b and h (and of the volume where it is given) from
// the given ones.
struct BoxVariant {
    std::array<Box, 3> given;
    std::array<Box, 6> lead;
    void (*derive)(NamedSolidRun<Box>&, BoxValues&);
};

// clang-format off
const BoxVariant kBoxVariants[] = {
    {{SideAd, SideAb, Height}, {Diagonal, Angle, Volume, Base, FaceAdhe, FaceAbfe},
     [](NamedSolidRun<Box>&, BoxValues&) {}},
    {{SideAd, SideAb, Diagonal}, {Height, Angle, Volume, Base, FaceAdhe, FaceAbfe},
     [](NamedSolidRun<Box>& run, BoxValues& q) {
        const double a = q[SideAd];
        const double b = q[SideAb];
        const double diagonal = q[Diagonal];
        if (!(diagonal * diagonal - a * a - b * b > 0)) {
            const QString base = roundedLimitText(std::sqrt(a * a + b * b));
            if (base.isEmpty())
                return run.refuse(kBoxFailure);
            return run.refuse(u"при заданных сторонах основания\nдиагональ должна быть более "_s + base, Diagonal);
        }
        q[Height] = run.root(diagonal * diagonal - a * a - b * b);
    }},
    {{Base, FaceAdhe, FaceAbfe}, {SideAd, SideAb, Height, Diagonal, Angle, Volume},
     [](NamedSolidRun<Box>& run, BoxValues& q) {
        q[SideAd] = run.root(q[Base] * q[FaceAdhe] / q[FaceAbfe]);
        q[Height] = q[FaceAdhe] / q[SideAd];
        q[SideAb] = q[Base] / q[SideAd];
    }},
    {{Base, FaceAdhe, Volume}, {SideAd, SideAb, Height, Diagonal, Angle, FaceAbfe},
     [](NamedSolidRun<Box>&, BoxValues& q) {
        q[Height] = q[Volume] / q[Base];
        q[SideAd] = q[FaceAdhe] / q[Height];
        q[SideAb] = q[Base] / q[SideAd];
    }},
    {{SideAd, SideAb, Angle}, {Height, Diagonal, Volume, Base, FaceAdhe, FaceAbfe},
     [](NamedSolidRun<Box>& run, BoxValues& q) {
        if (q[Angle] >= 90)
            return run.refuse(u"угол должен быть менее 90°"_s, Angle);
        const double a = q[SideAd];
        const double b = q[SideAb];
        q[Height] = std::tan(q[Angle] / 180 * kPi) * run.root(a * a + b * b);
        q[Angle] = q[Angle] / 180 * kPi;
    }},
};
// clang-format on

SolidLayout<Box> boxLayoutOf(const BoxVariant& variant)
{
    SolidLayout<Box> layout { { variant.given.begin(), variant.given.end() }, { variant.lead.begin(), variant.lead.end() } };
    layout.rows.insert(layout.rows.end(), kBoxRest.begin(), kBoxRest.end());
    return layout;
}

// The oblique box's quantities: the edge AE = e or the height h given with
// the edges AD = q and AB = p, the base angle BAD = β and two angles of the
// edge AE (γ₁ = BAE, γ₂ = DAE) or of the faces ABFE and ADHE with the base
// (φ₁, φ₂); then the sizes, angles, areas and diagonals the sets of rows
// show.
enum Oblique {
    Edge, ObliqueHeight, EdgeAd, EdgeAb, AngleBad, AngleBae, AngleDae, AbfeAngle, AdheAngle,
    LengthAlongAb, WidthAcrossAb, LengthAcrossAd, WidthAlongAd, DistanceAdhe, DistanceAbfe,
    EdgeAngle, FacesAngle, AngleCae, AngleBdh, ObliqueVolume,
    ObliqueBase, AreaAbfe, AreaAdhe, ObliqueTotal, SectionAcge, SectionBfhd,
    DiagonalAc, DiagonalBd, DiagonalBg, DiagonalCf, DiagonalAf, DiagonalBe, DiagonalAg, DiagonalCe, DiagonalBh,
    DiagonalDf,
    kObliqueQuantities
};
constexpr bool isSolverQuantity(Oblique) { return true; }
using ObliqueValues = std::array<double, kObliqueQuantities>;

QuantityCaption obliqueQuantityCaption(Oblique quantity)
{
    switch (quantity) {
    case Edge: return u"Ребро AE"_s;
    case ObliqueHeight: return u"Высота"_s;
    case EdgeAd: return u"Ребро AD"_s;
    case EdgeAb: return u"Ребро AB"_s;
    case AngleBad: return angleCaption(u"Угол BAD"_s);
    case AngleBae: return angleCaption(u"Угол BAE"_s);
    case AngleDae: return angleCaption(u"Угол DAE"_s);
    case AbfeAngle: return angleCaption(u"Угол между гранью ABFE и основанием"_s);
    case AdheAngle: return angleCaption(u"Угол между гранью ADHE и основанием"_s);
    case LengthAlongAb: return u"Длина (габарит по AB)"_s;
    case WidthAcrossAb: return u"Ширина (габарит перпендикулярно AB)"_s;
    case LengthAcrossAd: return u"Длина (габарит перпендикулярно AD)"_s;
    case WidthAlongAd: return u"Ширина (габарит по AD)"_s;
    case DistanceAdhe: return u"Расстояние между гранями ADHE и BCGF"_s;
    case DistanceAbfe: return u"Расстояние между гранями ABFE и CDHG"_s;
    case EdgeAngle: return angleCaption(u"Угол между ребром  AE и основанием"_s);
    case FacesAngle: return angleCaption(u"Угол между гранями ABFE и ADHE"_s);
    case AngleCae: return angleCaption(u"Угол CAE"_s);
    case AngleBdh: return angleCaption(u"Угол BDH"_s);
    case ObliqueVolume: return u"Объем"_s;
    case ObliqueBase: return u"Площадь основания"_s;
    case AreaAbfe: return u"Площадь грани ABFE"_s;
    case AreaAdhe: return u"Площадь грани ADHE"_s;
    case ObliqueTotal: return u"Площадь полной поверхности"_s;
    case SectionAcge: return u"Площадь сечения ACGE"_s;
    case SectionBfhd: return u"Площадь сечения BFHD"_s;
    case DiagonalAc: return u"Диагональ AC"_s;
    case DiagonalBd: return u"Диагональ BD"_s;
    case DiagonalBg: return u"Диагональ BG"_s;
    case DiagonalCf: return u"Диагональ CF"_s;
    case DiagonalAf: return u"Диагональ AF"_s;
    case DiagonalBe: return u"Диагональ BE"_s;
    case DiagonalAg: return u"Диагональ AG"_s;
    case DiagonalCe: return u"Диагональ CE"_s;
    case DiagonalBh: return u"Диагональ BH"_s;
    case DiagonalDf: return u"Диагональ DF"_s;
    case kObliqueQuantities: // counts the quantities
        break;
    }
    return QString();
}

QString obliqueRowCaption(Oblique quantity) { return obliqueQuantityCaption(quantity).text; }
bool isObliqueAngle(Oblique quantity) { return obliqueQuantityCaption(quantity).angle; }

// The given angles of the edge and of the faces stand indented under the
// base angle among the inputs.
QString obliqueInputCaption(Oblique quantity)
{
    switch (quantity) {
    case AngleBae:
    case AngleDae:
    case AbfeAngle:
    case AdheAngle:
        return u"  "_s + obliqueRowCaption(quantity);
    // Every other input reads as its row.
    case Edge: case ObliqueHeight: case EdgeAd: case EdgeAb: case AngleBad: case LengthAlongAb: case WidthAcrossAb:
    case LengthAcrossAd: case WidthAlongAd: case DistanceAdhe: case DistanceAbfe: case EdgeAngle: case FacesAngle:
    case AngleCae: case AngleBdh: case ObliqueVolume: case ObliqueBase: case AreaAbfe: case AreaAdhe:
    case ObliqueTotal: case SectionAcge: case SectionBfhd: case DiagonalAc: case DiagonalBd: case DiagonalBg:
    case DiagonalCf: case DiagonalAf: case DiagonalBe: case DiagonalAg: case DiagonalCe: case DiagonalBh:
    case DiagonalDf: case kObliqueQuantities:
        break;
    }
    return obliqueRowCaption(quantity);
}

// What each variant gives, in the order of the variant list: the edge AE
// and its angles, or the height and the faces' angles; each shows first
// what the other gives (no variant chosen: as the second).
enum class ObliqueGiven { EdgeAndAngles, HeightAndFaces };
bool edgeGiven(int variant)
{
    constexpr ObliqueGiven kGiven[] = { ObliqueGiven::EdgeAndAngles, ObliqueGiven::HeightAndFaces };
    return entryAt(kGiven, variant) == ObliqueGiven::EdgeAndAngles;
}

// The sets of rows, in the order of the choice's entries: the sizes and
// angles, the areas, or the diagonals.
enum class ObliqueRows { Sizes, Areas, Diagonals };
std::optional<ObliqueRows> obliqueRowsAt(int choice)
{
    constexpr ObliqueRows kSets[] = { ObliqueRows::Sizes, ObliqueRows::Areas, ObliqueRows::Diagonals };
    return entryAt(kSets, choice);
}

SolidLayout<Oblique> obliqueLayoutOf(int variant, int choice)
{
    const bool edge = edgeGiven(variant);
    SolidLayout<Oblique> layout;
    if (edge)
        layout.inputs = { Edge, EdgeAd, EdgeAb, AngleBad, AngleBae, AngleDae };
    else
        layout.inputs = { ObliqueHeight, EdgeAd, EdgeAb, AngleBad, AdheAngle, AbfeAngle };
    // No set chosen shows the diagonals.
    const std::optional<ObliqueRows> rows = obliqueRowsAt(choice);
    if (rows == ObliqueRows::Areas) {
        layout.rows = { ObliqueBase, AreaAbfe, AreaAdhe, ObliqueTotal, SectionAcge, SectionBfhd };
    } else if (rows != ObliqueRows::Sizes) {
        layout.rows = { DiagonalAc, DiagonalBd, DiagonalBg, DiagonalCf, DiagonalAf, DiagonalBe, DiagonalAg,
            DiagonalCe, DiagonalBh, DiagonalDf };
    } else {
        layout.rows = { edge ? ObliqueHeight : Edge, LengthAlongAb, WidthAcrossAb, LengthAcrossAd, WidthAlongAd,
            DistanceAdhe, DistanceAbfe, edge ? AbfeAngle : AngleBae, edge ? AdheAngle : AngleDae, EdgeAngle,
            FacesAngle, AngleCae, AngleBdh, ObliqueVolume };
    }
    return layout;
}

constexpr int kBoxVariantCount = static_cast<int>(std::size(kBoxVariants));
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
    if (variant < 0 || variant >= kBoxVariantCount)
        return SolidCaptions {};
    return layoutCaptions(boxLayoutOf(kBoxVariants[variant]), boxInputCaption, boxRowCaption);
}

void solveRectangularBox(SolidContext& c)
{
    using namespace box;
    const BoxVariant* v = chosenVariant(c, kBoxVariants);
    if (!v)
        return;
    const SolidLayout<Box> layout = boxLayoutOf(*v);
    NamedSolidRun<Box> run(c, layout);
    BoxValues q {};
    if (!deriveValues(run, q, v->derive))
        return;
    const double a = q[SideAd];
    const double b = q[SideAb];
    const double h = q[Height];
    if (!run.holds(Volume))
        q[Volume] = a * b * h;
    q[Diagonal] = c.root(a * a + b * b + h * h);
    if (!run.holds(Angle))
        q[Angle] = c.arcSin(c.quotient(h, q[Diagonal]));
    q[FaceAdhe] = a * h;
    q[FaceAbfe] = b * h;
    q[Lateral] = 2 * q[FaceAdhe] + 2 * q[FaceAbfe];
    q[Base] = a * b;
    q[FaceDiagonalAh] = c.root(a * a + h * h);
    q[FaceDiagonalAf] = c.root(b * b + h * h);
    if (!c.finite({ q[Angle], a, b, h, q[Volume], q[Diagonal], q[Lateral], q[FaceDiagonalAh], q[FaceDiagonalAf] }))
        return c.refuse(rectangularBoxFailure().message);
    q[Total] = 2 * q[Base] + q[Lateral];
    q[SectionAbgh] = b * q[FaceDiagonalAh];
    q[SectionAdgf] = a * q[FaceDiagonalAf];
    q[BaseDiagonal] = c.root(a * a + b * b);
    q[Circumscribed] = q[Diagonal] / 2;
    c.setVolume(q[Volume]);
    run.showAll(q, isBoxAngle);
}

SolidCaptions obliqueBoxCaptions(int variant, int choice)
{
    using namespace box;
    return layoutCaptions(obliqueLayoutOf(variant, choice), obliqueInputCaption, obliqueRowCaption);
}

// The edge AE makes the angles γ₁ with AB and γ₂ with AD; the faces ABFE and
// ADHE make φ₁ and φ₂ with the base.
void solveObliqueBox(SolidContext& c)
{
    using namespace box;
    const SolverInput& in = c.in();
    const SolidLayout<Oblique> layout = obliqueLayoutOf(in.variant, in.choice);
    NamedSolidRun<Oblique> run(c, layout);
    const double p = run.given(EdgeAb);
    const double q = run.given(EdgeAd);
    const double beta = run.given(AngleBad) * kPi / 180;
    if (beta > kQuarterTurn)
        return run.refuse(u"угол основания BAD не должен быть более 90°"_s, AngleBad);
    double e = 0;
    double h = 0;
    double gamma1 = 0;
    double gamma2 = 0;
    double phi1 = 0;
    double phi2 = 0;
    if (edgeGiven(in.variant)) {
        e = run.given(Edge);
        gamma1 = run.given(AngleBae) * kPi / 180;
        gamma2 = run.given(AngleDae) * kPi / 180;
        if (gamma1 > kQuarterTurn)
            return run.refuse(u"угол BAE не должен быть более 90°"_s, AngleBae);
        if (gamma2 > kQuarterTurn)
            return run.refuse(u"угол DAE не должен быть более 90°"_s, AngleDae);
        phi1 = c.arcCos(c.quotient(
            c.quotient(std::cos(gamma2) - std::cos(beta) * std::cos(gamma1), std::sin(gamma1)), std::sin(beta)));
        phi2 = c.arcCos(c.quotient(
            c.quotient(std::cos(gamma1) - std::cos(beta) * std::cos(gamma2), std::sin(gamma2)), std::sin(beta)));
        if (!c.finite({ phi1, phi2 }) || phi1 > kQuarterTurn + kResidue || phi2 > kQuarterTurn + kResidue)
            return c.refuse(obliqueBoxFailure().message);
        h = e * std::sin(gamma1) * std::sin(phi1);
    } else {
        h = run.given(ObliqueHeight);
        phi2 = run.given(AdheAngle) * kPi / 180;
        phi1 = run.given(AbfeAngle) * kPi / 180;
        if (phi2 > kQuarterTurn)
            return run.refuse(u"угол между гранью ADHE и основанием не должен быть более 90°"_s, AdheAngle);
        if (phi1 > kQuarterTurn)
            return run.refuse(u"угол между гранью ABFE и основанием не должен быть более 90°"_s, AbfeAngle);
        const double psi
            = std::atan(std::tan(phi2) * std::sin(beta) / (std::cos(beta) * std::tan(phi2) + std::tan(phi1)));
        gamma1 = std::atan(std::tan(psi) / std::cos(phi1));
        gamma2 = std::atan(std::tan(beta - psi) / std::cos(phi2));
        e = (h / std::sin(phi1)) / std::sin(gamma1);
    }
    ObliqueValues v {};
    v[Edge] = e;
    v[ObliqueHeight] = h;
    v[AngleBae] = gamma1;
    v[AngleDae] = gamma2;
    v[AbfeAngle] = phi1;
    v[AdheAngle] = phi2;
    // The distances between opposite lateral faces: the volume over the area
    // of the face.
    v[DistanceAdhe] = p * std::sin(beta) * std::sin(phi2);
    v[DistanceAbfe] = q * std::sin(beta) * std::sin(phi1);
    v[EdgeAngle] = c.arcSin(c.quotient(h, e));
    v[ObliqueBase] = std::sin(beta) * q * p;
    v[AreaAbfe] = std::sin(gamma1) * p * e;
    v[AreaAdhe] = std::sin(gamma2) * q * e;
    v[ObliqueTotal] = 2 * v[ObliqueBase] + 2 * v[AreaAbfe] + 2 * v[AreaAdhe];
    v[ObliqueVolume] = h * v[ObliqueBase];
    v[FacesAngle] = c.arcCos(c.quotient(
        c.quotient(std::cos(beta) - std::cos(gamma2) * std::cos(gamma1), std::sin(gamma1)), std::sin(gamma2)));
    const double ac = thirdSide(p, q, kPi - beta, c);
    const double bd = thirdSide(p, q, beta, c);
    const double kappa = c.arcCos(c.quotient(q * std::cos(gamma2) + p * std::cos(gamma1), ac));
    const double lambda = c.arcCos(c.quotient(p * std::cos(gamma1) + q * std::cos(kPi - gamma2), bd));
    v[AngleCae] = kappa;
    v[AngleBdh] = lambda;
    if (!c.finite({ v[EdgeAngle], v[FacesAngle], kappa, lambda }))
        return c.refuse(obliqueBoxFailure().message);
    v[DiagonalAc] = ac;
    v[DiagonalBd] = bd;
    v[DiagonalBg] = thirdSide(e, q, kPi - gamma2, c);
    v[DiagonalCf] = thirdSide(e, q, gamma2, c);
    v[DiagonalAf] = thirdSide(e, p, kPi - gamma1, c);
    v[DiagonalBe] = thirdSide(e, p, gamma1, c);
    v[DiagonalAg] = thirdSide(ac, e, kPi - kappa, c);
    v[DiagonalCe] = thirdSide(ac, e, kappa, c);
    v[DiagonalBh] = thirdSide(bd, e, lambda, c);
    v[DiagonalDf] = thirdSide(bd, e, kPi - lambda, c);
    const double ag = v[DiagonalAg];
    v[LengthAlongAb] = q * std::cos(beta) + e * std::cos(gamma1) + p;
    v[WidthAcrossAb] = c.root(ag * ag - h * h - v[LengthAlongAb] * v[LengthAlongAb]);
    v[WidthAlongAd] = p * std::cos(beta) + e * std::cos(gamma2) + q;
    v[LengthAcrossAd] = c.root(ag * ag - h * h - v[WidthAlongAd] * v[WidthAlongAd]);
    v[SectionAcge] = std::sin(kappa) * e * ac;
    v[SectionBfhd] = std::sin(kPi - lambda) * e * bd;
    if (!c.finite({ e, h, gamma1, gamma2, v[DistanceAdhe], v[DistanceAbfe], v[ObliqueVolume], v[LengthAlongAb],
            v[WidthAcrossAb], v[WidthAlongAd], v[LengthAcrossAd], v[ObliqueTotal], v[SectionAcge], v[SectionBfhd],
            v[DiagonalBg], v[DiagonalCf], v[DiagonalAf], v[DiagonalBe], v[DiagonalCe], v[DiagonalBh],
            v[DiagonalDf] }))
        return c.refuse(obliqueBoxFailure().message);
    c.setVolume(v[ObliqueVolume]);
    run.showAll(v, isObliqueAngle);
}
