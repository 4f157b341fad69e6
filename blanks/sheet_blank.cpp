/*
 * Computes a sheet blank from finished dimensions, and the masses of a blank.
 * computeTheoreticalBlank parses the three finished sizes and the count, then sorts the sizes into
 * thickness, width and length. It rounds the thickness up to a sheet thickness, adds the cutting
 * allowance on each side and, for several parts, lays them in a row with gaps. Each rounded size
 * is read back from its text before further use. writeMasses then turns the density and the shown
 * sizes into the blank's mass and the mass per part; computeBlankMasses runs only this last step,
 * on the blank's boxes as they stand.
 */
#include "blanks/sheet_blank.h"

#include "blanks/cutting_allowances.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Masses: grams up to 10 kg, then one decimal less per decade, whole
// kilograms above 1000 kg.
constexpr RoundingBand kMassBands[] = { { 10, 3 }, { 100, 2 }, { 1000, 1 } };
constexpr RoundingBands kMassRounding { kMassBands, 0 };

// One row of kGaps: the half-gap that holds for thicknesses up to upTo.
struct Gap {
    double upTo;
    double gap;
};
// Half the gap between parts, by thickness from 4 mm up, mm.
constexpr Gap kGaps[] = { { 20, 1.5 }, { 40, 2 }, { 80, 2.5 }, { 100, 3 }, { 200, 5 }, { 300, 7 } };

std::optional<QString> massText(double mass) { return roundedResultText(mass, kMassRounding); }

// The texts in the order thickness ≤ width ≤ length; among equal values the
// first test that holds decides.
std::array<QString, 3> ordered(const std::array<QString, 3>& t, double h, double b, double l)
{
    // Typed "100", "5", "40": the first test fails on 5 >= 40, the second holds (5 <= 40 <= 100),
    // giving "5", "40", "100".
    if (h >= b && b >= l)
        return { t[2], t[1], t[0] };
    if (b <= l && l <= h)
        return { t[1], t[2], t[0] };
    if (l <= h && h <= b)
        return { t[2], t[0], t[1] };
    if (h <= l && l <= b)
        return { t[0], t[2], t[1] };
    if (b <= h && h <= l)
        return { t[1], t[0], t[2] };
    return t;
}

// The two masses into the outcome, which then reports no failure; nothing
// when either cannot be shown.
void writeMasses(SheetBlankOutcome& out, double h, double b, double l, double density, int count)
{
    const double d = blankGap(h);
    // Sizes are in mm and density in kg/dm³, so mm³ divided by 1e6 gives dm³ and the mass is in
    // kg; 10 × 1000 × 2000 mm at 7.85 gives 157 kg.
    const std::optional<QString> mass = massText(h * b * l * density / 1e6);
    // Width and length are each widened by 4d before the mass is divided among the count parts.
    const std::optional<QString> perPart = massText(density * h * (b + 4 * d) * (l + 4 * d) / 1e6 / count);
    if (!mass || !perPart)
        return;
    out.mass = *mass;
    out.massPerPart = *perPart;
    out.failure = SheetBlankFailure::None;
}

// The number a box holds once the text is written into it.
std::optional<double> written(const std::optional<QString>& text) { return text ? parseNumber(*text) : std::nullopt; }

} // namespace

double sheetThickness(double finished)
{
    // 12.3 gives trunc(13.2999) = 13; 13 is above 10, odd and no multiple of 5, so it becomes 14,
    // while 12 and 15 stay as they are.
    double h = std::trunc(finished + 0.9999);
    if (h > 10 && std::fmod(h, 5) != 0 && std::fmod(h, 2) != 0)
        h += 1;
    return h;
}

double blankGap(double thickness)
{
    // The negated test also gives 0 to a NaN thickness, as well as to thicknesses below 4 mm.
    if (!(thickness >= 4))
        return 0;
    for (const Gap& g : kGaps) {
        if (thickness <= g.upTo)
            return g.gap;
    }
    // Above 300 mm no row matches and the gap is 0.
    return 0;
}

double blankAllowance(double thickness, double finishedLength)
{
    const std::optional<int> row = thicknessRowOf(thickness);
    // A thickness outside the allowance table gives no allowance.
    if (!row)
        return 0;
    return cuttingAllowance(CuttingMethod::Manual, *row, sizeColumnOf(finishedLength)).allowance;
}

std::optional<int> partCount(const QString& count)
{
    const std::optional<double> c = parseNumber(count);
    // The value is bounded before rounding so that huge or infinite numbers never reach the
    // conversion; 0.4 rounds to 0 and is refused, like 256.
    if (!c || !(std::fabs(*c) < 1000))
        return std::nullopt;
    // The default rounding mode takes a half to the even neighbour: 2.5
    // gives 2, 3.5 gives 4.
    const double n = std::nearbyint(*c);
    if (n < 1 || n > 255)
        return std::nullopt;
    return int(n);
}

bool countIsOne(const QString& count)
{
    const std::optional<double> c = parseNumber(count);
    // The value is compared unrounded, so "0.9" is not one here, though partCount rounds it to 1.
    return c && *c == 1;
}

BlankSketch blankSketch(const QString& count, BlankLayout layout)
{
    if (countIsOne(count) || layout == BlankLayout::None)
        return BlankSketch::Single;
    return layout == BlankLayout::Across ? BlankSketch::Across : BlankSketch::Along;
}

SheetBlankOutcome computeTheoreticalBlank(const SheetBlankInput& input)
{
    SheetBlankOutcome out;
    out.finished = input.finished;
    // Every early return keeps this failure and the finished texts as typed; sizes already written
    // stay in the outcome.
    out.failure = SheetBlankFailure::Input;
    std::array<double, 3> v {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> x = parseNonNegative(input.finished[i]);
        if (!x)
            return out;
        v[i] = *x;
    }
    const std::optional<int> n = partCount(input.count);
    if (!n)
        return out;
    // ordered moves the typed texts themselves, so the boxes keep the user's writing, only
    // reordered.
    out.finished = ordered(input.finished, v[0], v[1], v[2]);
    std::array<double, 3> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, ho is the smallest size, taken as the thickness, and lo is the largest, the
    // length.
    const auto [ho, bo, lo] = sorted;

    const std::optional<QString> hText = plainNumberText(sheetThickness(ho));
    // The thickness goes through its text and back, so that the gap, the allowance and the masses
    // all use the value the box will show.
    const std::optional<double> h = written(hText);
    if (!h)
        return out;
    out.thickness = *hText;
    const double d = blankGap(*h);
    // The allowance column follows the finished length, not the blank's length.
    const double a = blankAllowance(*h, lo);
    double width = bo + 2 * a;
    double length = lo + 2 * a;
    if (*n != 1) {
        // Several parts need a layout; without one the run fails with Input.
        if (input.layout == BlankLayout::None)
            return out;
        // Across, each part's width runs along the blank; along, its length.
        const bool across = input.layout == BlankLayout::Across;
        width = (across ? lo : bo) + 2 * a;
        // Three parts 200 × 500 at 10 mm (d = 1.5) laid across give a width of 500 + 2a and a
        // length of 3 × (200 + 2a) + 2 × 1.5 × 2 = 606 + 6a.
        length = *n * ((across ? bo : lo) + 2 * a) + 2 * d * (*n - 1);
    }
    const std::optional<QString> bText = plainNumberText(width);
    const std::optional<QString> lText = plainNumberText(length);
    const std::optional<double> b = written(bText);
    const std::optional<double> l = written(lText);
    if (!b || !l)
        return out;
    out.width = *bText;
    out.length = *lText;

    // Density is parsed last, so a bad density still leaves the blank's sizes in the outcome, with
    // failure Input.
    const std::optional<double> density = parseNonNegative(input.density);
    if (!density)
        return out;
    writeMasses(out, *h, *b, *l, *density, *n);
    return out;
}

SheetBlankOutcome computeBlankMasses(const SheetBlankInput& input)
{
    SheetBlankOutcome out;
    out.finished = input.finished;
    out.thickness = input.thickness;
    out.width = input.width;
    out.length = input.length;
    // The failure stays Masses unless writeMasses succeeds.
    out.failure = SheetBlankFailure::Masses;
    const std::optional<int> n = partCount(input.count);
    const std::optional<double> h = parseNonNegative(input.thickness);
    const std::optional<double> b = parseNonNegative(input.width);
    const std::optional<double> l = parseNonNegative(input.length);
    const std::optional<double> density = parseNonNegative(input.density);
    if (!n || !h || !b || !l || !density)
        return out;
    writeMasses(out, *h, *b, *l, *density, *n);
    return out;
}
