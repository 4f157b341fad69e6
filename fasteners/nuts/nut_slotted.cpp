/*
 * Computes the dimensions, designation and mass of slotted and castle nuts from two constant
 * tables. The reduced-width standards 2528-73 and 5935-73 read kReducedRows, and the other four
 * read kSlottedRows. For those four, the standard picks the high or low height, and execution "2"
 * picks the castle crown diameter and castle mass. Both lookups flatten one row into
 * SlottedFields, which computeSlottedNut turns into nine label captions, a designation and a
 * fine-pitch-corrected mass. Before each check, computeSlottedNut sets out.failure, so an early
 * return leaves the failure of the step that stopped it.
 */
#include "fasteners/nuts/nut_slotted.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "fasteners/nuts/nut_correction.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_outcome.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Height, height to the slot bottom and the masses of 1000 steel nuts (kg)
// of the slotted and the castle execution; no castle mass where the size has
// no castle nut.
struct SlottedHeight {
    double m;
    double w;
    double mass1;
    // A castle nut exists for a height only where this mass and the row's D2 are both present;
    // slottedFields checks both.
    std::optional<double> mass2;
};
using H = SlottedHeight;

// 5918-73 and 5919-73 (and their class A twins 5932-73 and 5933-73, which
// differ only in e of 5932-73): mm.
struct SlottedRow {
    const char16_t* key;
    std::optional<double> P; // fine pitch, none for sizes without one
    // Width across flats, shown unchanged on the AcrossFlats label.
    double S;
    double e; // 5918-73, 5919-73, 5933-73
    double eA; // 5932-73
    // daMin and daMax bound the countersink and are shown as "min-max", e.g. "8-8.75" for size
    // "8".
    double daMin;
    double daMax;
    double D1; // bearing face, min
    std::optional<double> D2; // crown of the castle nut; none where there is none
    // Six slots up to "(39)", eight for "42" and "48".
    int slotCount;
    double slotWidth;
    // The low execution is absent for "4" and "5", so 5919-73 and 5933-73 have no such sizes and
    // end with NoSize.
    SlottedHeight high; // 5918-73, 5932-73
    std::optional<SlottedHeight> low; // 5919-73, 5933-73; none where the size has no low nut
};
// clang-format off
constexpr SlottedRow kSlottedRows[] = {
    {u"4",    {},   7,  7.5,  7.7,  4,  4.6,   6.3,  {},  6, 1.2, {5,    3.2,  1.099, {}},       {}},
    {u"5",    {},   8,  8.6,  8.8,  5,  5.75,  7.2,  {},  6, 1.4, {6.7,  4.7,  1.767, {}},       {}},
    {u"6",    {},   10, 10.9, 11.1, 6,  6.75,  9,    {},  6, 2,   {7.7,  5.2,  3.295, {}},       H{6,  3.5, 2.473, {}}},
    {u"8",    1,    13, 14.2, 14.4, 8,  8.75,  11.7, {},  6, 2.5, {9.8,  6.8,  7.027, {}},       H{7,  4,   4.789, {}}},
    {u"10",   1.25, 16, 17.6, 17.8, 10, 10.8,  14.6, {},  6, 2.8, {12.4, 8.4,  14.03, {}},       H{8,  5,   9.055, {}}},
    {u"12",   1.25, 18, 19.9, 20,   12, 13,    16.6, 16, 6, 3.5, {15.8, 10.8, 20.881,  18.326},  H{10, 6,   13.129,  11.096}},
    {u"(14)", 1.5,  21, 22.8, 23.4, 14, 15.1,  19.6, 19, 6, 3.5, {17.8, 12.8, 32.176,  28.079},  H{11, 7,   20.186,  16.94}},
    {u"16",   1.5,  24, 26.2, 26.8, 16, 17.3,  22.5, 22, 6, 4.5, {20.8, 14.8, 46.404,  42.099},  H{12, 7,   26.078,  22.49}},
    {u"(18)", 1.5,  27, 29.6, 30.1, 18, 19.4,  25.3, 25, 6, 4.5, {22.4, 16.4, 62.596,  59.875},  H{13, 8,   37.303,  32.85}},
    {u"20",   1.5,  30, 33,   33.5, 20, 21.6,  27.7, 28, 6, 4.5, {24,   18,   86.221,  79.795},  H{13, 8,   46.315,  40.96}},
    {u"(22)", 1.5,  34, 37.3, 37.7, 22, 23.8,  31.7, 32, 6, 5.5, {27.8, 19.8, 124.019, 114.744}, H{15, 9,   66.578,  59.63}},
    {u"24",   2,    36, 39.6, 40,   24, 25.9,  33.2, 34, 6, 5.5, {29.5, 21.5, 152.156, 140.738}, H{15, 9,   76.349,  67.81}},
    {u"(27)", 2,    41, 45.2, 45.6, 27, 29.2,  38.3, 38, 6, 5.5, {31.6, 23.6, 216.998, 199.13},  H{17, 11,  116.11,  103.26}},
    {u"30",   2,    46, 50.9, 51.3, 30, 32.4,  42.7, 42, 6, 7,   {34.6, 25.6, 301.228, 275.592}, H{18, 11,  152.56,  132.57}},
    {u"(33)", 2,    50, 55.4, 55.8, 33, 35.6,  46.6, 46, 6, 7,   {37.7, 28.7, 409.503, 377.149}, H{20, 13,  200.715, 175.525}},
    {u"36",   3,    55, 60.8, 61.3, 36, 38.9,  51.1, 50, 6, 7,   {40,   31,   505.76,  466.689}, H{20, 13,  248.87,  218.48}},
    {u"(39)", 3,    60, 66.5, 67,   39, 42.2,  55.9, 55, 6, 7,   {42.4, 33.4, 670.44,  614.836}, H{22, 13,  313.54,  271.32}},
    {u"42",   3,    65, 71.3, 72.6, 42, 45.4,  59.9, 58, 8, 9,   {46,   34,   800.488, 728.35},  H{23, 14,  378.21,  324.16}},
    {u"48",   3,    75, 82.6, 83.9, 48, 51.8,  69.4, 65, 8, 9,   {50,   38,   1192.38, 1079.83}, H{25, 16,  570.48,  486.14}},
};
// clang-format on

// Height, height to the slot bottom and the mass of 1000 steel nuts (kg) of
// a slotted nut without a castle execution.
struct ReducedHeight {
    // Same meaning as SlottedHeight's m, w and mass1; these standards have no castle mass.
    double m;
    double w;
    double mass;
};

// 2528-73 and 5935-73, the slotted nuts with the reduced width across
// flats: mm; the two differ in their heights and masses and in da max of
// "(39)".
struct ReducedRow {
    // The key is compared with the size text, so a size absent here (e.g. "4") ends in NoSize for
    // these two standards.
    const char16_t* key;
    double P; // fine pitch
    double S;
    double e;
    double daMin;
    // The two da max columns differ only for "(39)": 42.4 under 2528-73 and 42.2 under 5935-73.
    double daMax2528;
    double daMax5935;
    double D;
    int slotCount;
    double slotWidth;
    ReducedHeight h2528;
    ReducedHeight h5935;
};
// clang-format off
constexpr ReducedRow kReducedRows[] = {
    {u"8",    1,    12, 13.3, 8,  8.75, 8.75, 10.6, 6, 2.5, {9.5, 6.5, 5.42}, {7,  4,  3.768}},
    {u"10",   1.25, 14, 15.5, 10, 10.8, 10.8, 12.6, 6, 2.8, {12,  8,   8.64}, {8,  5,  5.659}},
    {u"12",   1.25, 16, 17.8, 12, 13,   13,   14.6, 6, 3.5, {15,  10,  13.82}, {10, 6,  9.052}},
    {u"(14)", 1.5,  18, 20,   14, 15.1, 15.1, 16.6, 6, 3.5, {16,  11,  18.04}, {11, 7,  12.257}},
    {u"16",   1.5,  21, 23.4, 16, 17.3, 17.3, 19.6, 6, 4.5, {19,  13,  28.72}, {12, 7,  18.289}},
    {u"(18)", 1.5,  24, 26.8, 18, 19.4, 19.4, 22.5, 6, 4.5, {21,  15,  42.66}, {13, 8,  25.371}},
    {u"20",   1.5,  27, 30.1, 20, 21.6, 21.6, 25.3, 6, 4.5, {22,  16,  57.77}, {13, 8,  32.79}},
    {u"(22)", 1.5,  30, 33.5, 22, 23.8, 23.8, 28.2, 6, 5.5, {26,  18,  82.59}, {15, 9,  45.907}},
    {u"24",   2,    34, 37.7, 24, 25.9, 25.9, 31.7, 6, 5.5, {27,  19,  113.56}, {15, 9,  74.467}},
    {u"(27)", 2,    36, 40,   27, 29.2, 29.2, 33.2, 6, 5.5, {30,  22,  136.94}, {17, 11, 75.49}},
    {u"30",   2,    41, 45.6, 30, 32.4, 32.4, 38.3, 6, 7,   {33,  24,  201.04}, {18, 11, 105.09}},
    {u"(33)", 2,    46, 51.3, 33, 35.6, 35.6, 42.7, 6, 7,   {35,  26,  280.49}, {20, 13, 144.17}},
    {u"36",   3,    50, 55.8, 36, 38.9, 38.9, 46.6, 6, 7,   {38,  29,  359.94}, {20, 13, 183.25}},
    {u"(39)", 3,    55, 61.3, 39, 42.4, 42.2, 51.1, 6, 7,   {40,  31,  490.93}, {22, 13, 238.19}},
    {u"42",   3,    60, 67,   42, 45.4, 45.4, 55.9, 8, 9,   {46,  34,  621.91}, {23, 14, 293.13}},
    {u"48",   3,    70, 78.3, 48, 51.8, 51.8, 65.8, 8, 9,   {50,  38,  962.82}, {25, 16, 459.92}},
};
// clang-format on

// The labels over the slotted and castle nuts' sketches.
enum class SlottedNutLabel {
    // With the castle nut this label shows the crown diameter D2 and drops the "min" suffix.
    BearingFace, // the crown's diameter with the castle nut
    Countersink,
    Height,
    Thread,
    AcrossCorners,
    AcrossFlats,
    SlotWidth,
    SlotBottomHeight,
    SlotCount,
};
// Each label maps to its slot among the window's ten label controls and its left/top in twips
// inside the sketch box; a negative left such as -120 places the label left of the box. No label
// here takes slot 9.
constexpr auto kSlottedNutLabels = placedLabelNames<SlottedNutLabel>({
    { SlottedNutLabel::BearingFace, 0, { 1000, 150 } },
    { SlottedNutLabel::Countersink, 1, { 1040, 1530 } },
    { SlottedNutLabel::Height, 2, { 20, 2220 } },
    { SlottedNutLabel::Thread, 3, { 790, 1995 } },
    { SlottedNutLabel::AcrossCorners, 4, { 2960, 150 } },
    { SlottedNutLabel::AcrossFlats, 5, { 2470, 2220 } },
    { SlottedNutLabel::SlotWidth, 6, { 2470, 435 } },
    { SlottedNutLabel::SlotBottomHeight, 7, { -120, 465 } },
    { SlottedNutLabel::SlotCount, 8, { 1575, 2610 } },
});

// The nut's fields for one standard, execution and size.
struct SlottedFields {
    // One shape for both tables: D is D1, D2 or the reduced row's D, daMax is already chosen for
    // the standard, and mass1000 is the table's kg for 1000 nuts.
    std::optional<double> P;
    double S;
    double e;
    double daMin;
    double daMax;
    double D;
    double m;
    int slotCount;
    double slotWidth;
    double w;
    double mass1000;
};

// Any standard other than 2528-73 reads the 5935-73 columns, so only the two reduced standards
// should be passed. The castle choice is not read here.
std::optional<SlottedFields> reducedFields(NutStandard standard, const QString& key)
{
    const ReducedRow* row = findKeyed(kReducedRows, &ReducedRow::key, key);
    if (!row)
        return std::nullopt;
    const bool s2528 = standard == NutStandard::Slotted2528;
    const ReducedHeight& h = s2528 ? row->h2528 : row->h5935;
    return SlottedFields { row->P, row->S, row->e, row->daMin, s2528 ? row->daMax2528 : row->daMax5935, row->D, h.m,
        row->slotCount, row->slotWidth, h.w, h.mass };
}

// High heights belong to 5918-73 and 5932-73, low heights to every other standard passed in. Only
// 5932-73 takes eA. A castle request for a row without crown or castle mass returns none; e.g.
// castle "10" fails, while castle "12" in 5918-73 gives D 16 and mass 18.326.
std::optional<SlottedFields> slottedFields(NutStandard standard, bool castle, const QString& key)
{
    const SlottedRow* row = findKeyed(kSlottedRows, &SlottedRow::key, key);
    if (!row)
        return std::nullopt;
    const bool high = standard == NutStandard::Slotted5918 || standard == NutStandard::Slotted5932;
    const std::optional<SlottedHeight> h = high ? row->high : row->low;
    if (!h || (castle && !(h->mass2 && row->D2)))
        return std::nullopt; // no such size in this table
    return SlottedFields { row->P, row->S, standard == NutStandard::Slotted5932 ? row->eA : row->e, row->daMin,
        row->daMax, castle ? *row->D2 : row->D1, h->m, row->slotCount, row->slotWidth, h->w,
        castle ? *h->mass2 : h->mass1 };
}

} // namespace

// Turns the label table into an array indexed by label slot, leaving unplaced slots empty.
NutLabelPlaces slottedNutLabelPlaces() { return kSlottedNutLabels.placesByLabel<kNutLabels>(); }

// Each stage first sets the failure it would report, then returns early if its input is missing.
// Order: standard, execution, size, pitch. A bad size therefore reports NoSize even if the pitch
// text is also bad.
void computeSlottedNut(const NutsInput& input, NutsOutcome& out)
{
    out.failure = NutsFailure::NoStandard;
    const std::optional<NutStandard> named
        = nutStandardAt(NutGroup::Slotted, int(nutStandards(NutGroup::Slotted).indexOf(input.standard)));
    if (!named)
        return;
    const NutStandard standard = *named;
    const NutExecutionList executions = nutExecutions(NutGroup::Slotted, standard);
    // The castle nut where the standard has one and "2" is chosen; a chosen
    // text that is no execution picks no table.
    bool castle = false;
    // Only standards whose execution list is shown read the execution; elsewhere castle stays
    // false and the slotted nut is computed.
    if (executions.shown) {
        out.failure = NutsFailure::NoExecution;
        const std::optional<NutExecution> execution = nutExecutionOf(input, out);
        if (!execution)
            return;
        castle = execution == NutExecution::Second;
    }
    out.failure = NutsFailure::NoSize;
    const std::optional<double> d = nutSizeDiameter(input.size);
    // The reduced-width standards take the other table; castle is passed only to slottedFields.
    const bool reduced = standard == NutStandard::Slotted2528 || standard == NutStandard::Slotted5935;
    const std::optional<SlottedFields> f
        = reduced ? reducedFields(standard, input.size) : slottedFields(standard, castle, input.size);
    // A size text with no diameter, a key in neither table or a castle size without a crown all
    // stop here with NoSize.
    if (!d || !f)
        return;

    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    const QString thread = nutThreadCaption(u'M', *d, f->P, *pitch);
    using L = SlottedNutLabel;
    auto labels = nutLabels<kSlottedNutLabels>(out);
    // D1 is a minimum and gets "min"; the crown diameter D2 is shown bare.
    labels[L::BearingFace] = nutDiameterCaption(f->D) + (castle ? QString() : u"min"_s);
    labels[L::Countersink] = nutDiameterCaption(f->daMin) + u"-"_s + nutDiameterCaption(f->daMax);
    labels[L::Height] = formatNumber(f->m);
    labels[L::Thread] = thread;
    labels[L::AcrossCorners] = nutDiameterCaption(f->e) + u" min"_s;
    labels[L::AcrossFlats] = formatNumber(f->S);
    labels[L::SlotWidth] = formatNumber(f->slotWidth);
    labels[L::SlotBottomHeight] = formatNumber(f->w);
    // The count comes after a fixed caption prefix, not through formatNumber, since it is an
    // integer.
    labels[L::SlotCount] = u"Число прорезей - "_s + QString::number(f->slotCount);
    labels.show({ L::BearingFace, L::Countersink, L::Height, L::Thread, L::AcrossCorners, L::AcrossFlats, L::SlotWidth,
        L::SlotBottomHeight, L::SlotCount });
    // Only the castle nut puts the execution text into the designation, right before the thread;
    // the slotted nut omits execution "1".
    out.designation = u"Гайка "_s + (castle ? input.execution : QString()) + thread + u" ГОСТ "_s + input.standard;

    // The pitch correction is multiplied by the height m and subtracted from the table mass of
    // 1000 nuts; writeNutMass receives this along with the input's count and material.
    writeNutMass(out, input, f->mass1000 - finePitchMassCorrection(*d, f->P, *pitch) * f->m);
}
