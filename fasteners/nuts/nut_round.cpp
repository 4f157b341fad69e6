/*
 * Computes three round-nut groups: nuts with holes in the face, slotted round nuts and nuts with a
 * slot in the face. Each procedure finds its size, fills and shows its labels by name and writes
 * the designation; when its data allow, it ends in writeNutMass. out.failure is set before each
 * check, so an early return reports the step that failed. The holes and face-slot nuts read whole
 * rows keyed by size. The slotted round nuts take most columns from bands over the group's
 * diameter list and hold the changing columns for six sizes only, reporting NoData for the rest.
 */
#include "fasteners/nuts/nut_round.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"
#include "fasteners/nuts/nut_correction.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_outcome.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <cmath>
#include <span>

using namespace Qt::StringLiterals;

namespace {

// Round nuts with holes in the face, 6393-73, mm; the mass of 1000 steel
// nuts in kg.
struct HolesRow {
    const char16_t* key;
    double P; // the fine pitch of the thread
    double D; // outer diameter
    double circle; // diameter of the circle through the holes
    double hole; // hole diameter
    double H; // height
    double depth; // hole depth
    // kg per 1000 steel nuts; writeNutMass scales it by the count and the material density.
    double mass1000;
};
// clang-format off
constexpr HolesRow kHolesRows[] = {
    {u"8",   1,    18,  13,  3,   6,  3.5, 9.55},
    {u"10",  1.25, 22,  15,  3,   8,  5,   18.67},
    {u"12",  1.25, 26,  18,  3,   8,  5,   26.33},
    {u"14",  1.5,  28,  20,  3,   8,  5,   29.52},
    {u"16",  1.5,  30,  22,  3.5, 8,  5,   32.14},
    {u"18",  1.5,  32,  24,  3.5, 8,  5,   35.68},
    {u"20",  1.5,  34,  27,  3.5, 8,  5,   38.76},
    {u"22",  1.5,  38,  30,  3.5, 8,  5,   49.11},
    {u"24",  1.5,  42,  34,  4,   10, 5,   76.62},
    {u"27",  1.5,  45,  34,  4,   10, 5,   83.99},
    {u"30",  1.5,  48,  38,  4.5, 10, 7,   90.89},
    {u"33",  1.5,  52,  42,  4.5, 10, 7,   104.7},
    {u"36",  1.5,  55,  48,  4.5, 10, 7,   113.9},
    {u"39",  1.5,  60,  48,  4.5, 10, 7,   136.5},
    {u"42",  1.5,  65,  56,  6,   10, 7,   159.5},
    {u"45",  1.5,  70,  56,  6,   10, 7,   186.1},
    {u"48",  1.5,  75,  64,  6,   12, 7,   261.1},
    {u"52",  1.5,  80,  64,  6,   12, 7,   290.7},
    {u"56",  2,    85,  72,  8,   12, 7,   318.8},
    {u"60",  2,    90,  72,  8,   12, 8,   349.7},
    {u"64",  2,    95,  80,  8,   12, 8,   386.4},
    {u"68",  2,    100, 80,  8,   15, 8,   530.7},
    {u"72",  2,    105, 90,  9,   15, 11,  533.5},
    {u"76",  2,    110, 90,  9,   15, 11,  579.4},
    {u"80",  2,    115, 100, 9,   15, 11,  626.7},
    {u"85",  2,    120, 100, 9,   15, 11,  660.3},
    {u"90",  2,    125, 110, 9,   18, 11,  836.7},
    {u"95",  2,    130, 110, 9,   18, 11,  887},
    {u"100", 2,    135, 120, 9,   18, 11,  891.6},
};
// clang-format on

// Slotted round nuts, 11871-88. Seven columns run in bands over the sizes
// of the list: a band holds its value from the size after the last band's
// last size up to its own last size.
struct Band {
    // The key of the last size the band covers, written as it stands in the diameter list,
    // brackets included.
    const char16_t* last;
    double value;
};
// The pitch bands also decide whether a size is computed at all: computeSlottedRoundNut returns
// when this column gives no value.
constexpr Band kSlottedPitch[]
    = { { u"6", 0.5 }, { u"8", 1 }, { u"12", 1.25 }, { u"52", 1.5 }, { u"150", 2 }, { u"200", 3 } };
// Heights of execution 1; execution 2 reads kSlottedHeight2, whose values are lower at the same
// keys.
constexpr Band kSlottedHeight1[] = { { u"6", 5 }, { u"8", 6 }, { u"20", 8 }, { u"45", 10 }, { u"64", 12 },
    { u"85", 15 }, { u"105", 18 }, { u"130", 22 }, { u"160", 26 }, { u"200", 30 } };
// "(70)" must match the list text, brackets included. Otherwise indexOf finds nothing, the band is
// passed over, and its sizes go to the next band.
constexpr Band kSlottedHeight2[] = { { u"6", 4 }, { u"10", 5 }, { u"20", 6 }, { u"30", 7 }, { u"(70)", 8 },
    { u"105", 10 }, { u"170", 12 }, { u"200", 14 } };
constexpr Band kSlotWidth[]
    = { { u"10", 4 }, { u"30", 6 }, { u"(50)", 8 }, { u"85", 10 }, { u"105", 12 }, { u"(145)", 14 }, { u"200", 16 } };
constexpr Band kSlotDepth[] = { { u"12", 1.5 }, { u"20", 2 }, { u"30", 2.5 }, { u"45", 3 }, { u"52", 3.5 },
    { u"105", 4 }, { u"170", 5.5 }, { u"200", 7.5 } };
// The bore chamfer leg, captioned through chamferCaption: a leg of 1 reads "1x45°".
constexpr Band kBoreChamfer[] = { { u"16", 0.6 }, { u"52", 1 }, { u"(135)", 1.6 }, { u"200", 2.5 } };
constexpr Band kSlotCount[] = { { u"42", 4 }, { u"125", 6 }, { u"200", 8 } };

// The columns that change from size to size, held for these sizes only:
// the outer diameters, the end face inside the chamfer and the masses of
// 1000 steel nuts of both executions. We have no source for the others.
struct SlottedRoundRow {
    // Keys must equal the list text. A size missing here still gets its band labels but ends with
    // NoData.
    const char16_t* key;
    // The outer diameter of execution 1; D2 serves execution 2.
    double D1;
    double D2;
    double endFace;
    // mass1 and mass2 are the kg per 1000 steel nuts of executions 1 and 2.
    double mass1;
    double mass2;
};
constexpr SlottedRoundRow kSlottedRoundRows[] = {
    { u"6", 16, 16, 11.5, 5.337, 4.215 },
    { u"45", 70, 63, 55, 151.13, 80.806 },
    { u"(50)", 78, 70, 61, 216.64, 101.29 },
    { u"130", 170, 160, 147, 1389.6, 544.89 },
    { u"180", 230, 215, 202, 3546, 1081.2 },
    { u"200", 250, 240, 223, 4106.6, 1324.9 },
};

// Round nuts with a slot in the face, 10657-80, mm.
struct FaceSlotRow {
    const char16_t* key;
    // Sizes below 8 hold none, so their thread caption never carries a pitch, even when the fine
    // pitch is chosen.
    std::optional<double> P; // fine pitch, none for sizes without one
    double D; // outer diameter
    double countersink;
    double H; // height, the thread length
    double depth; // slot depth
    double width; // slot width
    double mass1000;
};
// clang-format off
constexpr FaceSlotRow kFaceSlotRows[] = {
    {u"1",     {},   2.5, 1.15, 1,   0.4, 0.4, 0.033},
    {u"1,2",   {},   3,   1.4,  1.2, 0.5, 0.5, 0.055},
    {u"(1,4)", {},   3,   1.6,  1.4, 0.6, 0.5, 0.061},
    {u"1,6",   {},   3.5, 1.84, 1.6, 0.7, 0.6, 0.095},
    {u"2",     {},   4.5, 2.3,  2,   0.9, 1.1, 0.187},
    {u"2,5",   {},   5.5, 2.9,  2.2, 1,   1.3, 0.308},
    {u"3",     {},   6,   3.5,  2.5, 1.1, 1.3, 0.36},
    {u"(3,5)", {},   7,   4,    3,   1.2, 1.5, 0.715},
    {u"4",     {},   8,   4.6,  3.5, 1.4, 1.5, 1.031},
    {u"5",     {},   9,   5.75, 4.2, 1.7, 2.1, 1.405},
    {u"6",     {},   11,  6.75, 5,   2.2, 2.6, 2.51},
    {u"8",     1,    14,  8.75, 6.5, 2.7, 3.1, 5.175},
    {u"10",    1.25, 18,  10.8, 8,   3.5, 3.6, 10.83},
    {u"12",    1.25, 21,  13,   10,  4,   4.1, 18.14},
    {u"(14)",  1.5,  24,  15.1, 11,  4,   4.1, 26.47},
    {u"16",    1.5,  26,  17.3, 12,  4,   4.1, 32.42},
    {u"(18)",  1.5,  29,  19.5, 13,  5.1, 4.1, 43.88},
    {u"20",    1.5,  32,  21.6, 14,  5.1, 5.1, 56.24},
};
// clang-format on

// The labels over the sketches of the round nuts with holes in the face,
// the slotted round nuts and the round nuts with a slot in the face.
enum class RoundHolesNutLabel { Height, Thread, HoleCircle, HoleDiameter, HoleDepth, OuterDiameter };
// Six labels in slots 0 to 5; placesByLabel maps these slot numbers into kNutLabels.
constexpr auto kRoundHolesNutLabels = placedLabelNames<RoundHolesNutLabel>({
    { RoundHolesNutLabel::Height, 0, { -130, 2220 } },
    { RoundHolesNutLabel::Thread, 1, { 1040, 1530 } },
    { RoundHolesNutLabel::HoleCircle, 2, { 1000, 150 } },
    { RoundHolesNutLabel::HoleDiameter, 3, { 2960, 1995 } },
    { RoundHolesNutLabel::HoleDepth, 4, { 440, 1920 } },
    { RoundHolesNutLabel::OuterDiameter, 5, { 2960, 150 } },
});
enum class RoundSlottedNutLabel { SlotDepth, EndFace, OuterDiameter, Thread, BoreChamfer, Height, SlotWidth, SlotCount };
// Slot 7 is left out, so this group places nothing there; SlotCount takes slot 8.
constexpr auto kRoundSlottedNutLabels = placedLabelNames<RoundSlottedNutLabel>({
    { RoundSlottedNutLabel::SlotDepth, 0, { 3260, 1995 } },
    { RoundSlottedNutLabel::EndFace, 1, { 1000, 150 } },
    { RoundSlottedNutLabel::OuterDiameter, 2, { 2960, 150 } },
    { RoundSlottedNutLabel::Thread, 3, { 1040, 1530 } },
    { RoundSlottedNutLabel::BoreChamfer, 4, { 820, 1845 } },
    { RoundSlottedNutLabel::Height, 5, { -140, 2220 } },
    { RoundSlottedNutLabel::SlotWidth, 6, { 2470, 435 } },
    { RoundSlottedNutLabel::SlotCount, 8, { 1575, 2610 } },
});
enum class FaceSlotNutLabel { Height, OuterDiameter, SlotDepth, SlotWidth, Chamfer, Countersink, Thread };
constexpr auto kFaceSlotNutLabels = placedLabelNames<FaceSlotNutLabel>({
    { FaceSlotNutLabel::Height, 0, { 70, 105 } },
    { FaceSlotNutLabel::OuterDiameter, 1, { 3120, 105 } },
    { FaceSlotNutLabel::SlotDepth, 2, { -420, 880 } },
    { FaceSlotNutLabel::SlotWidth, 3, { 3120, 670 } },
    { FaceSlotNutLabel::Chamfer, 4, { -240, 2360 } },
    { FaceSlotNutLabel::Countersink, 5, { 1300, 2460 } },
    { FaceSlotNutLabel::Thread, 6, { 2520, 2460 } },
});

// A chamfer "1x45°".
QString chamferCaption(double leg) { return formatNumber(leg) + u"x45°"_s; }

// The value of a band column for a size; none for a size outside the list.
std::optional<double> bandValue(std::span<const Band> bands, const QStringList& keys, const QString& key)
{
    // A size that is not in the list gives none before any band is read.
    const qsizetype at = keys.indexOf(key);
    if (at < 0)
        return std::nullopt;
    // Bands are read in order, and the first whose last key stands at or after the size wins, so
    // bands must be listed in list order. A band whose last key is not in the list gets index -1
    // and never matches.
    for (const Band& band : bands) {
        if (at <= keys.indexOf(QString::fromUtf16(band.last)))
            return band.value;
    }
    // A size placed after every band's last key gives none.
    return std::nullopt;
}

} // namespace

NutLabelPlaces roundHolesNutLabelPlaces() { return kRoundHolesNutLabels.placesByLabel<kNutLabels>(); }
NutLabelPlaces roundSlottedNutLabelPlaces() { return kRoundSlottedNutLabels.placesByLabel<kNutLabels>(); }
NutLabelPlaces faceSlotNutLabelPlaces() { return kFaceSlotNutLabels.placesByLabel<kNutLabels>(); }

void computeRoundNutWithFaceHoles(const NutsInput& input, NutsOutcome& out)
{
    // NoSize is written first and only writeNutMass replaces it, so a missing row or an unparsable
    // size leaves NoSize.
    out.failure = NutsFailure::NoSize;
    const HolesRow* row = findKeyed(kHolesRows, &HolesRow::key, input.size);
    const std::optional<double> d = nutSizeDiameter(input.size);
    if (!row || !d)
        return;
    // Always the row's fine pitch with the Latin M; the pitch input is not read. Size "8" reads
    // "M8x1" in the thread label and in the designation.
    const QString thread = nutThreadCaption(u'M', *d, row->P, NutPitch::Fine);
    using L = RoundHolesNutLabel;
    auto labels = nutLabels<kRoundHolesNutLabels>(out);
    labels[L::Height] = formatNumber(row->H);
    labels[L::Thread] = thread;
    labels[L::HoleCircle] = nutDiameterCaption(row->circle);
    labels[L::HoleDiameter] = nutDiameterCaption(row->hole);
    labels[L::HoleDepth] = formatNumber(row->depth);
    labels[L::OuterDiameter] = nutDiameterCaption(row->D);
    labels.show({ L::Height, L::Thread, L::HoleCircle, L::HoleDiameter, L::HoleDepth, L::OuterDiameter });
    out.designation = u"Гайка "_s + thread + u" ГОСТ 6393-73"_s;

    writeNutMass(out, input, row->mass1000);
}

void computeSlottedRoundNut(const NutsInput& input, NutsOutcome& out)
{
    // The execution is read first. An execution outside the group's list ends with NoExecution;
    // otherwise NoSize stands for the checks below.
    const std::optional<NutExecution> execution = nutExecutionOf(input, out);
    if (!execution)
        return;
    // The fine-pitch diameter list of this execution. Band positions are counted in it, so the
    // size must be one of its entries.
    const QStringList keys = nutDiameters(NutGroup::RoundSlotted, std::nullopt, NutPitch::Fine, execution);
    const std::optional<double> d = nutSizeDiameter(input.size);
    const std::optional<double> P = bandValue(kSlottedPitch, keys, input.size);
    // A size outside the pitch bands returns with NoSize. The other band columns are dereferenced
    // below, so each must reach at least as far in the list as kSlottedPitch.
    if (!d || !P)
        return;

    // Execution 2 switches the height, the outer diameter, the mass and the "2" in the
    // designation.
    const bool lower = execution == NutExecution::Second;
    const QString thread = nutThreadCaption(u'M', *d, *P, NutPitch::Fine);
    using L = RoundSlottedNutLabel;
    auto labels = nutLabels<kRoundSlottedNutLabels>(out);
    labels[L::SlotDepth] = formatNumber(*bandValue(kSlotDepth, keys, input.size));
    labels[L::Thread] = thread;
    labels[L::BoreChamfer] = chamferCaption(*bandValue(kBoreChamfer, keys, input.size));
    labels[L::Height]
        = formatNumber(*bandValue(lower ? std::span<const Band>(kSlottedHeight2) : kSlottedHeight1, keys, input.size));
    labels[L::SlotWidth] = formatNumber(*bandValue(kSlotWidth, keys, input.size));
    labels[L::SlotCount] = u"Число шлицев - "_s + formatNumber(*bandValue(kSlotCount, keys, input.size));
    labels.show({ L::SlotDepth, L::Thread, L::BoreChamfer, L::Height, L::SlotWidth, L::SlotCount });
    out.designation = (lower ? u"Гайка 2 "_s : u"Гайка "_s) + thread + u" ГОСТ 11871-88"_s;

    // Only the six held sizes reach the mass. The others keep their band labels, show no end face
    // or outer diameter, and report NoData without a mass.
    const SlottedRoundRow* row = findKeyed(kSlottedRoundRows, &SlottedRoundRow::key, input.size);
    if (!row) {
        out.noData = true;
        out.failure = NutsFailure::NoData;
        return;
    }
    labels[L::EndFace] = nutDiameterCaption(row->endFace);
    // Example: size "45" shows ф70 in execution 1 and ф63 in execution 2.
    labels[L::OuterDiameter] = nutDiameterCaption(lower ? row->D2 : row->D1);
    labels.show({ L::EndFace, L::OuterDiameter });

    writeNutMass(out, input, lower ? row->mass2 : row->mass1);
}

void computeRoundNutWithFaceSlot(const NutsInput& input, NutsOutcome& out)
{
    // The pitch is read only after the row is found, so a bad size reports NoSize before a bad
    // pitch is checked.
    out.failure = NutsFailure::NoSize;
    const FaceSlotRow* row = findKeyed(kFaceSlotRows, &FaceSlotRow::key, input.size);
    const std::optional<double> d = nutSizeDiameter(input.size);
    if (!row || !d)
        return;
    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    // Uses the Cyrillic letter, unlike the Latin M of the other two groups. Size "8" with the fine
    // pitch gets "x1", while size "6" never carries a pitch.
    const QString thread = nutThreadCaption(kCyrillicEm, *d, row->P, *pitch);
    using L = FaceSlotNutLabel;
    auto labels = nutLabels<kFaceSlotNutLabels>(out);
    labels[L::Height] = formatNumber(row->H);
    labels[L::OuterDiameter] = nutDiameterCaption(row->D);
    labels[L::SlotDepth] = formatNumber(row->depth);
    labels[L::SlotWidth] = formatNumber(row->width);
    // The chamfer, a tenth of the height rounded half up.
    labels[L::Chamfer] = chamferCaption(roundTo(row->H, 0) / 10);
    labels[L::Countersink] = nutDiameterCaption(row->countersink);
    labels[L::Thread] = thread;
    labels.show({ L::Height, L::OuterDiameter, L::SlotDepth, L::SlotWidth, L::Chamfer, L::Countersink, L::Thread });
    out.designation = u"Гайка "_s + thread + u" ГОСТ 10657-80"_s;

    // The table mass less finePitchMassCorrection times the height, the same form computeHexNut
    // uses with its own height.
    writeNutMass(out, input, row->mass1000 - finePitchMassCorrection(*d, row->P, *pitch) * row->H);
}
