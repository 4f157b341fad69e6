#include "blanks/developments.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double kDegree = kPi / 180;

// Fixed allowances of the right-angle bends of pipes and bars, per number of
// bends: the share of R and of D taken off the sum of the outer dimensions.
struct PipeBends {
    double radiusShare;
    double diameterShare;
};
constexpr PipeBends kOneBend{0.43, 1.22};
constexpr PipeBends kTwoBends{0.86, 2.43};
constexpr PipeBends kFourBends{1.72, 4.86};

// The numbers of the shown rows, in the order of the boxes.
using Values = std::array<double, kDevelopmentInputs>;

DevelopmentOutcome failed(DevelopmentFailure failure) { return {failure, QString()}; }

// A straight part shorter than this is floating residue of a part that ends
// exactly where its bend begins.
constexpr double kResidue = 1e-9;

bool reaches(double straight) { return straight >= -kResidue; }

std::optional<double> vBend(const Values& v, double factor)
{
    const double thickness = v[0];
    // Beyond 180° the legs would cross and the bend's arc come out negative;
    // 180° is the flat strip.
    if (v[2] > 180)
        return std::nullopt;
    const double a = v[2] * kDegree;
    const double span = v[3];
    const double rho = v[1] + factor * thickness;
    const double c = std::cos(a / 2);
    const double neutralSpan = span - 2 * (thickness - factor * thickness) * c;
    const double halfLeg = neutralSpan / 2 - rho * c;
    const double s = std::sin(a / 2);
    if (halfLeg < 0 || s == 0)
        return std::nullopt;
    return std::max(kPi - a, 0.0) * rho + 2 * halfLeg / s;
}

std::optional<double> offset(const Values& v)
{
    const double a = v[0] * kDegree;
    const double r1 = v[1], r2 = v[2], length = v[3], l1 = v[4], l2 = v[5];
    const double slope = (length - l1 - l2 - r1 * std::sin(a) - r2 * std::sin(a)) / std::cos(a);
    // The ends and bends already take more than the overall length.
    if (!reaches(slope))
        return std::nullopt;
    return (r1 + r2) * a + (l1 + l2) + slope;
}

// The outer dimensions of a shape with right-angle bends, each with the
// number of bends it ends in; the straight part of a dimension is what its
// bends leave of it.
struct Dimension {
    int index;
    int bends;
};
constexpr Dimension kLDimensions[] = {{2, 1}, {3, 1}};
constexpr Dimension kUDimensions[] = {{2, 1}, {3, 1}, {4, 2}};      // legs h1, h2, base L1
constexpr Dimension kZDimensions[] = {{2, 2}, {3, 1}, {4, 1}};      // web h, flanges L1, L2
constexpr Dimension kHatDimensions[] = {{2, 2}, {3, 1}, {4, 1}, {5, 2}}; // walls h, flanges, top L3

template <std::size_t N>
bool straightPartsReach(const Values& v, const Dimension (&dimensions)[N], double overlap)
{
    return std::all_of(std::begin(dimensions), std::end(dimensions),
                       [&](const Dimension& d) { return reaches(v[d.index] - d.bends * overlap); });
}

std::optional<double> development(DevelopmentShape shape, DevelopmentMaterial material, const Values& v)
{
    const bool sheet = material == DevelopmentMaterial::Sheet;
    const double t = v[0]; // S or D
    const double r = v[1];
    double factor = 0.5;
    if (sheet) {
        if (t == 0)
            return std::nullopt;
        factor = neutralLayerFactor(r / t);
    }
    // A sheet's bend on its neutral layer, per quarter turn, and the outer
    // dimensions' overlap with each bend.
    const double quarter = (r + factor * t) * kPi / 2;
    // A pipe's bend overlaps its outer dimensions by R + D as a sheet's by
    // R + S; its allowances are those overlaps less the centre-line arc.
    const double overlap = t + r;
    const auto pipe = [&](double outerSum, PipeBends bends) {
        return outerSum - bends.radiusShare * r - bends.diameterShare * t;
    };
    switch (shape) {
    case DevelopmentShape::Arc:
        return (r + factor * t) * v[2] * kDegree;
    case DevelopmentShape::LShape:
        if (!straightPartsReach(v, kLDimensions, overlap))
            return std::nullopt;
        return sheet ? quarter + v[2] + v[3] - 2 * overlap : pipe(v[2] + v[3], kOneBend);
    case DevelopmentShape::UShape:
    case DevelopmentShape::ZShape:
        if (!straightPartsReach(v, shape == DevelopmentShape::UShape ? kUDimensions : kZDimensions, overlap))
            return std::nullopt;
        return sheet ? 2 * quarter + v[2] + v[3] + v[4] - 4 * overlap : pipe(v[2] + v[3] + v[4], kTwoBends);
    case DevelopmentShape::Hat:
        if (!straightPartsReach(v, kHatDimensions, overlap))
            return std::nullopt;
        return sheet ? 4 * quarter + 2 * v[2] + v[3] + v[4] + v[5] - 8 * overlap
                     : pipe(2 * v[2] + v[3] + v[4] + v[5], kFourBends);
    case DevelopmentShape::VBend:
        return vBend(v, factor);
    case DevelopmentShape::Offset:
        break;
    }
    return offset(v);
}

} // namespace

QString thicknessLetter(DevelopmentMaterial material)
{
    return material == DevelopmentMaterial::Sheet ? u"S"_s : u"D"_s;
}

QStringList developmentCaptions(DevelopmentShape shape, DevelopmentMaterial material)
{
    const QString t = thicknessLetter(material);
    const QString angle = u"A°"_s;
    switch (shape) {
    case DevelopmentShape::Arc:
        return {t, u"R"_s, angle, {}, {}, {}};
    case DevelopmentShape::LShape:
        return {t, u"R"_s, u"h"_s, u"L1"_s, {}, {}};
    case DevelopmentShape::UShape:
        return {t, u"R"_s, u"h1"_s, u"h2"_s, u"L1"_s, {}};
    case DevelopmentShape::ZShape:
        return {t, u"R"_s, u"h"_s, u"L1"_s, u"L2"_s, {}};
    case DevelopmentShape::Hat:
        return {t, u"R"_s, u"h"_s, u"L1"_s, u"L2"_s, u"L3"_s};
    case DevelopmentShape::Offset:
        return {angle, u"R1"_s, u"R2"_s, u"L"_s, u"L1"_s, u"L2"_s};
    case DevelopmentShape::VBend:
        break;
    }
    return {t, u"R"_s, angle, u"L"_s, {}, {}};
}

double neutralLayerFactor(double ratio)
{
    if (ratio >= 1 && ratio <= 1.5)
        return 0.35 + 0.06 * ratio;
    if (ratio > 1.5 && ratio < 2)
        return 0.41 + 0.02 * ratio;
    if (ratio >= 2 && ratio <= 5)
        return 0.43 + 0.01 * ratio;
    if (ratio > 5 && ratio < 10)
        return 0.46 + 0.004 * ratio;
    return 0.5;
}

DevelopmentOutcome computeDevelopment(const DevelopmentInput& input)
{
    const QStringList captions = developmentCaptions(input.shape, input.material);
    // The offset's angle is tested before the other rows are read.
    Values values{};
    for (int i = 0; i < kDevelopmentInputs; ++i) {
        if (captions[i].isEmpty())
            continue;
        const std::optional<double> value = parseNumber(input.texts[i]);
        if (!value)
            return failed(DevelopmentFailure::BadInput);
        if (i == 0 && input.shape == DevelopmentShape::Offset && !(*value > 0 && *value < 90))
            return failed(DevelopmentFailure::BadAngle);
        // Nothing of a bent part measures below zero.
        if (*value < 0)
            return failed(DevelopmentFailure::BadInput);
        values[i] = *value;
    }
    const std::optional<double> length = development(input.shape, input.material, values);
    if (!length || *length < 0)
        return failed(DevelopmentFailure::BadInput);
    const std::optional<QString> shown = roundedResultText(*length, 1);
    if (!shown)
        return failed(DevelopmentFailure::BadInput);
    return {DevelopmentFailure::None, *shown};
}
