/*
 * Turns a turned part's element rows into a mass and a shaft length. Each row's taper text becomes
 * an apex angle, its element a truncated cone whose volume is added for shafts and subtracted for
 * bores, and the net volume times density and part count gives kilograms. Materials and Morse
 * tapers are found by exact text in fixed tables before the text is parsed as a number. Any
 * unreadable or impossible value empties the whole outcome.
 */
#include "geometry/extras/turned_part.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <cmath>
#include <utility>

namespace {

struct NamedValue {
    const char16_t* name;
    double value;
};

// Densities in kg/dm3, matched by exact, case-sensitive name.
constexpr NamedValue kMaterials[] = {
    { u"сталь", 7.85 },
    { u"алюминий", 2.7946 },
    { u"бронза", 7.6145 },
    { u"латунь", 8.478 },
    { u"медь", 8.94 },
    { u"чугун", 7.2 },
};

// Morse tapers and the ratios they stand for.
constexpr std::pair<const char16_t*, const char16_t*> kRatioOf[] = {
    { u"нет", u"0 : 1" },
    { u"Морзе №0", u"1 : 19,212" },
    { u"Морзе №1", u"1 : 20,047" },
    { u"Морзе №2", u"1 : 20,020" },
    { u"Морзе №3", u"1 : 19,922" },
    { u"Морзе №4", u"1 : 19,254" },
    { u"Морзе №5", u"1 : 19,002" },
    { u"Морзе №6", u"1 : 19,180" },
};

// The list order shown to the user; taperAngle resolves the Morse entries through kRatioOf.
constexpr const char16_t* kTapers[] = { u"нет", u"1 : 200", u"1 : 100", u"1 : 50", u"1 : 32", u"1 : 30",
    u"1 : 24", u"Морзе №1", u"Морзе №2", u"1 : 20", u"Морзе №3", u"Морзе №4", u"Морзе №0", u"Морзе №6",
    u"Морзе №5", u"1 : 16", u"1 : 15", u"1 : 12", u"1 : 10", u"7 : 64", u"3 : 25", u"1 : 8", u"1 : 7",
    u"1 : 6", u"1 : 5", u"1 : 4,07", u"1 : 4", u"7 : 24", u"1 : 3", u"1 : 1,866", u"1 : 1,5", u"1 : 1,207",
    u"1 : 0,866", u"1 : 0,652", u"1 : 0,5", u"1 : 0,289" };

// The smallest volume difference that counts (mm3 per mm3 of shafts):
// below it bores and shafts are taken as equal.
constexpr double kVolumeResidue = 1e-12;

} // namespace

const QStringList& taperItems()
{
    // Built once on the first call and shared by every row's taper list.
    static const QStringList items = [] {
        QStringList list;
        for (const char16_t* t : kTapers)
            list << QString::fromUtf16(t);
        return list;
    }();
    return items;
}

std::optional<double> turnedDensity(const QString& material)
{
    for (const NamedValue& m : kMaterials) {
        if (material == QString::fromUtf16(m.name))
            return m.value;
    }
    // Any other text is parsed as a density; a negative number or no number gives none.
    return parseNonNegative(material);
}

std::optional<double> taperAngle(const QString& taper)
{
    // A plain number is the angle itself; only texts that are no number go through the ratio.
    std::optional<double> angle = parseNumber(taper);
    if (!angle) {
        QString ratio = taper;
        for (const auto& [item, text] : kRatioOf) {
            if (taper == QString::fromUtf16(item))
                ratio = QString::fromUtf16(text);
        }
        // "a : b": a is the first character, b begins at the fifth.
        const std::optional<double> a = parseTableNumber(ratio.left(1));
        // For example, "1 : 20" gives a 1 and b 20, and an angle of atan(1/40)·360/π ≈ 2.864°;
        // "нет" maps to "0 : 1" and gives 0°.
        const std::optional<double> b = parseTableNumber(ratio.mid(4, 6));
        // A zero or negative b is rejected, which also keeps the division defined.
        if (!a || !b || *b <= 0)
            return std::nullopt;
        angle = std::atan(*a / 2 / *b) * 360 / kPi;
    }
    if (*angle < 0 || *angle >= 180)
        return std::nullopt;
    return angle;
}

TurnedOutcome computeTurnedPart(const TurnedInput& input)
{
    const std::optional<double> density = turnedDensity(input.material);
    const std::optional<double> parts = parseNonNegative(input.parts);
    if (!density || !parts)
        return {};
    double shafts = 0;
    double bores = 0;
    double length = 0;
    for (const TurnedRow& row : input.rows) {
        const bool shaft = row.kind == kShaftKind;
        if (!shaft && row.kind != kBoreKind)
            return {};
        const std::optional<double> angle = taperAngle(row.taper);
        const std::optional<double> d = parseNonNegative(row.diameter);
        const std::optional<double> l = parseNonNegative(row.length);
        const std::optional<double> n = parseNonNegative(row.count);
        if (!angle || !d || !l || !n)
            return {};
        const double D = *d;
        // angle/360·π is the half-angle in radians, so the small end is D less twice the length
        // times its tangent.
        double small = D - 2 * *l * std::tan(*angle / 360 * kPi);
        // The tolerance scales with D; with D of 0, any positive taper and length already fail.
        if (small < -kVolumeResidue * D)
            return {};
        small = std::max(small, 0.0);
        // Truncated cone volume in dm3: D 20, length 100, no taper gives 100·π·1200/1e6/12 ≈
        // 0.0314.
        const double volume = *n * *l * kPi * (D * D + D * small + small * small) / 1e6 / 12;
        if (shaft) {
            shafts += volume;
            // Only shafts add to the length; bores take volume alone.
            length += *n * *l;
        } else {
            bores += volume;
        }
    }
    double volume = shafts - bores;
    // Tiny negative remainders from rounding count as zero; larger ones fail.
    if (volume < -kVolumeResidue * shafts)
        return {};
    volume = std::max(volume, 0.0);
    // For example, 0.0314 dm3 of steel for 1 part is about 0.2466 kg, rounded to three decimals.
    const std::optional<QString> mass = roundedResultText(*parts * *density * volume, 3);
    const std::optional<QString> total = plainNumberText(length);
    if (!mass || !total)
        return {};
    return { *mass, *total };
}
