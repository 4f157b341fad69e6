#include "fasteners/nuts/nut_collar_cap_wing.h"

#include "common/number_text.h"
#include "common/rounding.h"
#include "common/keyed_rows.h"
#include "fasteners/nuts/nut_correction.h"
#include "fasteners/nuts/nut_groups.h"
#include "fasteners/nuts/nut_outcome.h"
#include "fasteners/nuts/nut_hex_table.h"

#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The thread of the cap and wing nuts writes the Cyrillic М.

// Collar nuts, 8918-69, mm; the mass of 1000 steel nuts in kg.
struct CollarRow {
    const char16_t* key;
    double S; // width across flats
    double H; // height
    double e; // width across corners
    double D; // collar diameter
    double c; // collar height
    double mass1000;
};
// clang-format off
constexpr CollarRow kCollarRows[] = {
    {u"6",  10, 9,  11.5, 14, 2, 5},
    {u"8",  14, 12, 16.2, 18, 2, 13},
    {u"10", 17, 15, 19.6, 22, 3, 26},
    {u"12", 19, 18, 21.9, 25, 3, 36},
    {u"16", 24, 24, 27.7, 30, 4, 68},
    {u"20", 30, 30, 34.6, 38, 5, 134},
    {u"24", 36, 36, 41.6, 45, 5, 228},
    {u"30", 46, 45, 53.1, 58, 6, 460},
    {u"36", 55, 54, 63.5, 68, 7, 817},
    {u"42", 65, 63, 75,   80, 8, 1304},
    {u"48", 75, 72, 86.5, 90, 8, 1948},
};
// clang-format on

// Cap nuts, 11860-85, mm. Execution 1 with the dome, execution 2 with a
// flat end.
struct CapDomeRow {
    const char16_t* key;
    double S;
    double e; // min
    double H; // height
    double k; // height of the hexagon
    double D; // dome diameter
    double R; // dome radius
    double l; // thread length
    double s; // end thickness, min
    double mass1000;
};
// clang-format off
constexpr CapDomeRow kCapDomeRows[] = {
    {u"3",    5.5, 6,    7.5, 2.4, 5,    2.5,  2,   2, 0.92},
    {u"4",    7,   7.7,  8,   3.2, 6.5,  3.2,  3,   2, 1.6},
    {u"5",    8,   8.8,  10,  4,   7.5,  3.7,  3.8, 2, 2.43},
    {u"6",    10,  11.1, 12,  5,   9.5,  4.7,  4,   2, 4.93},
    {u"8",    13,  14.4, 15,  6.5, 12.5, 6.2,  6,   2, 10},
    {u"10",   16,  17.8, 18,  8,   15,   7.5,  7,   2, 17.46},
    {u"12",   18,  20,   22,  10,  17,   8.5,  9,   3, 26.06},
    {u"(14)", 21,  23.4, 25,  11,  20,   10,   11,  4, 40.4},
    {u"16",   24,  26.7, 28,  13,  23,   11.5, 13,  4, 57.8},
    {u"(18)", 27,  30.1, 32,  15,  26,   13,   14,  5, 83.68},
    {u"20",   30,  33.5, 34,  16,  28,   14,   16,  5, 102.13},
    {u"(22)", 34,  37.7, 39,  18,  33,   16.5, 18,  5, 167},
    {u"24",   36,  40,   42,  19,  34,   17,   19,  6, 192.6},
};
// clang-format on
struct CapFlatRow {
    const char16_t* key;
    double S;
    double e; // min
    double H; // height
    double R; // radius of the end face
    double l; // thread length
    double s; // end thickness, min
    double mass1000;
};
// clang-format off
constexpr CapFlatRow kCapFlatRows[] = {
    {u"4",    7,  7.7,  5.5, 8,  3,   1,   1.3},
    {u"5",    8,  8.8,  7,   10, 3.8, 1,   2.16},
    {u"6",    10, 11.1, 9,   12, 4,   1.5, 4.4},
    {u"8",    13, 14.4, 12,  15, 6,   2,   9.67},
    {u"10",   16, 17.8, 14,  20, 7,   2,   16.91},
    {u"12",   18, 20,   16,  25, 9,   2,   22.04},
    {u"(14)", 21, 23.4, 18,  28, 11,  2,   34.74},
    {u"16",   24, 26.7, 20,  30, 13,  2,   48.78},
    {u"(18)", 27, 30.1, 22,  32, 14,  2,   67.48},
    {u"20",   30, 33.5, 25,  35, 16,  2.5, 94.87},
    {u"(22)", 34, 37.7, 28,  35, 18,  3,   137.1},
    {u"24",   36, 40,   30,  40, 19,  3,   174.4},
};
// clang-format on
// The fine pitch of the cap nuts by size; the sizes "3" to "6" have none.
struct CapPitchRow {
    const char16_t* key;
    double P;
};
constexpr CapPitchRow kCapPitches[] = {
    { u"8", 1 },
    { u"10", 1.25 },
    { u"12", 1.25 },
    { u"(14)", 1.5 },
    { u"16", 1.5 },
    { u"(18)", 1.5 },
    { u"20", 1.5 },
    { u"(22)", 1.5 },
    { u"24", 2 },
};
// Left of the cap nut's label of the hexagon height or end radius over
// the sketch, twips: the hexagon height of the dome (execution 1) above the
// hexagon, the end face radius of the flat end (execution 2) on the shelf
// of its leader above the end face.
constexpr int kDomeHexagonHeightLeft = -170;
constexpr int kFlatEndRadiusLeft = 1125;

// Wing nuts, 3032-76, one row for both executions, mm.
struct WingRow {
    const char16_t* key;
    std::optional<double> P; // fine pitch, none where there is none
    double L; // width across the wings
    double s1; // wing thickness at the top
    double s2; // at the root
    double h; // boss height, the thread length
    double H; // height
    double d1; // boss diameter at the top
    double d2; // at the base
    std::optional<double> d3; // hole in each wing (execution 2); none where the size has no execution 2
    double R; // wing radius
    double mass1000;
};
// clang-format off
constexpr WingRow kWingRows[] = {
    {u"3",    {},   20,  1.2, 1.5, 3,  8,  6,  7,  {},   3,    1.521},
    {u"4",    {},   24,  1.5, 2,   4,  10, 7,  8,  4,    4,    2.735},
    {u"5",    {},   28,  2,   2.5, 5,  12, 8,  10, 4.5,  4.5,  4.563},
    {u"6",    {},   32,  2.5, 3,   6,  14, 10, 12, 5,    5,    7.817},
    {u"8",    1,    40,  3,   3.4, 8,  18, 13, 15, 6,    6,    14.9},
    {u"10",   1.25, 48,  3.4, 4,   10, 22, 15, 18, 7,    7,    24.76},
    {u"12",   1.25, 55,  4,   5,   12, 26, 19, 22, 8.5,  8.5,  43.41},
    {u"(14)", 1.5,  60,  5,   6,   14, 30, 22, 26, 9,    9,    66.19},
    {u"16",   1.5,  70,  6,   7,   14, 32, 26, 30, 10,   10,   94.42},
    {u"(18)", 1.5,  75,  6,   7,   16, 34, 28, 32, 11,   11,   113.7},
    {u"20",   1.5,  85,  7,   8,   16, 38, 30, 34, 11.5, 11.5, 141.8},
    {u"24",   2,    100, 9,   11,  20, 48, 38, 45, 15,   15,   310.6},
};
// clang-format on

// The labels over the sketches of the collar nuts, the cap nuts and the
// wing nuts. One label of the cap nuts shows the hexagon's height with the
// dome and the end face's radius with the flat end.
enum class CollarNutLabel { ChamferCircle, Thread, AcrossCorners, CollarDiameter, CollarHeight, Height, AcrossFlats };
constexpr auto kCollarNutLabels = placedLabelNames<CollarNutLabel>({
    { CollarNutLabel::ChamferCircle, 0, { 1040, 1530 } },
    { CollarNutLabel::Thread, 1, { 790, 1995 } },
    { CollarNutLabel::AcrossCorners, 2, { 2960, 150 } },
    { CollarNutLabel::CollarDiameter, 3, { 1000, 150 } },
    { CollarNutLabel::CollarHeight, 4, { -320, 435 } },
    { CollarNutLabel::Height, 5, { 10, 2220 } },
    { CollarNutLabel::AcrossFlats, 6, { 2470, 2220 } },
});
enum class CapNutLabel {
    Thread,
    EndThickness,
    ThreadLength,
    Height,
    AcrossCorners,
    AcrossFlats,
    HexagonHeightOrEndRadius,
    DomeDiameter,
    DomeRadius,
};
constexpr auto kCapNutLabels = placedLabelNames<CapNutLabel>({
    { CapNutLabel::Thread, 0, { 1040, 1845 } },
    { CapNutLabel::EndThickness, 1, { 1270, 1305 } },
    { CapNutLabel::ThreadLength, 2, { -190, 1995 } },
    { CapNutLabel::Height, 3, { 110, 2325 } },
    { CapNutLabel::AcrossCorners, 4, { 2960, 150 } },
    { CapNutLabel::AcrossFlats, 5, { 2470, 2220 } },
    { CapNutLabel::HexagonHeightOrEndRadius, 6, { -170, 435 } },
    { CapNutLabel::DomeDiameter, 7, { 1000, 150 } },
    { CapNutLabel::DomeRadius, 9, { 1240, 420 } },
});
enum class WingNutLabel {
    Span, // across the wings
    BossTop,
    WingHole,
    WingRadius,
    WingTopThickness,
    Thread,
    WingRootThickness,
    Height,
    BossHeight,
    BossBase,
};
constexpr auto kWingNutLabels = placedLabelNames<WingNutLabel>({
    { WingNutLabel::Span, 0, { 600, 220 } },
    { WingNutLabel::BossTop, 1, { 2520, 220 } },
    { WingNutLabel::WingHole, 2, { 480, 700 } },
    { WingNutLabel::WingRadius, 3, { 1480, 700 } },
    { WingNutLabel::WingTopThickness, 4, { 3120, 700 } },
    { WingNutLabel::Thread, 5, { -120, 2120 } },
    { WingNutLabel::WingRootThickness, 6, { 1800, 2120 } },
    { WingNutLabel::Height, 7, { 720, 2520 } },
    { WingNutLabel::BossHeight, 8, { 1560, 1160 } },
    { WingNutLabel::BossBase, 9, { 2520, 2520 } },
});

} // namespace

NutLabelPlaces collarNutLabelPlaces() { return kCollarNutLabels.placesByLabel<kNutLabels>(); }
NutLabelPlaces capNutLabelPlaces() { return kCapNutLabels.placesByLabel<kNutLabels>(); }
NutLabelPlaces wingNutLabelPlaces() { return kWingNutLabels.placesByLabel<kNutLabels>(); }

void computeCollarNut(const NutsInput& input, NutsOutcome& out)
{
    out.failure = NutsFailure::NoSize;
    const CollarRow* row = findKeyed(kCollarRows, &CollarRow::key, input.size);
    if (!row)
        return;
    // The chamfer circle, 0.95 e to one decimal.
    using L = CollarNutLabel;
    auto labels = nutLabels<kCollarNutLabels>(out);
    labels[L::ChamferCircle] = nutDiameterCaption(roundTo(9.5 * row->e, 0) / 10);
    labels[L::Thread] = kCyrillicEm + input.size;
    labels[L::AcrossCorners] = nutDiameterCaption(row->e);
    labels[L::CollarDiameter] = nutDiameterCaption(row->D);
    labels[L::CollarHeight] = formatNumber(row->c);
    labels[L::Height] = formatNumber(row->H);
    labels[L::AcrossFlats] = formatNumber(row->S);
    labels.show({ L::ChamferCircle, L::Thread, L::AcrossCorners, L::CollarDiameter, L::CollarHeight, L::Height,
        L::AcrossFlats });
    const auto position = int(row - std::begin(kCollarRows));
    out.designation = u"Гайка 7303-0"_s + QString::number(position + 301) + u" ГОСТ 8918-69"_s;

    writeNutMass(out, input, row->mass1000);
}

void computeCapNut(const NutsInput& input, NutsOutcome& out)
{
    const std::optional<NutExecution> execution = nutExecutionOf(input, out);
    if (!execution)
        return;
    const bool dome = execution == NutExecution::First;
    const CapDomeRow* domeRow = findKeyed(kCapDomeRows, &CapDomeRow::key, input.size);
    const CapFlatRow* flatRow = findKeyed(kCapFlatRows, &CapFlatRow::key, input.size);
    const std::optional<double> d = nutSizeDiameter(input.size);
    if (!d || (dome ? !domeRow : !flatRow))
        return;

    const CapPitchRow* pitchRow = findKeyed(kCapPitches, &CapPitchRow::key, input.size);
    const std::optional<double> P = pitchRow ? std::optional(pitchRow->P) : std::nullopt;
    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    const QString thread = nutThreadCaption(kCyrillicEm, *d, P, *pitch);
    const double S = dome ? domeRow->S : flatRow->S;
    const double e = dome ? domeRow->e : flatRow->e;
    const double H = dome ? domeRow->H : flatRow->H;
    const double l = dome ? domeRow->l : flatRow->l;
    const double s = dome ? domeRow->s : flatRow->s;
    using L = CapNutLabel;
    auto labels = nutLabels<kCapNutLabels>(out);
    labels[L::Thread] = thread;
    labels[L::EndThickness] = formatNumber(s) + u" min"_s;
    labels[L::ThreadLength] = formatNumber(l);
    labels[L::Height] = formatNumber(H);
    labels[L::AcrossCorners] = nutDiameterCaption(e) + u" min"_s;
    labels[L::AcrossFlats] = u"S"_s + formatNumber(S);
    labels.show({ L::Thread, L::EndThickness, L::ThreadLength, L::Height, L::AcrossCorners, L::AcrossFlats,
        L::HexagonHeightOrEndRadius });
    if (dome) {
        labels[L::HexagonHeightOrEndRadius] = formatNumber(domeRow->k);
        labels[L::DomeDiameter] = nutDiameterCaption(domeRow->D);
        labels[L::DomeRadius] = u"R"_s + formatNumber(domeRow->R);
        labels.show({ L::DomeDiameter, L::DomeRadius });
    } else {
        labels[L::HexagonHeightOrEndRadius] = u"R"_s + formatNumber(flatRow->R);
    }
    if (std::optional<QPoint>& place = out.places[kCapNutLabels(L::HexagonHeightOrEndRadius)])
        place->setX(dome ? kDomeHexagonHeightLeft : kFlatEndRadiusLeft);
    out.designation = u"Гайка "_s + (dome ? QString() : input.execution) + thread + u" ГОСТ 11860-85"_s;

    writeNutMass(out, input, (dome ? domeRow->mass1000 : flatRow->mass1000) - finePitchMassCorrection(*d, P, *pitch) * l);
}

void computeWingNut(const NutsInput& input, NutsOutcome& out)
{
    const std::optional<NutExecution> execution = nutExecutionOf(input, out);
    if (!execution)
        return;
    const bool second = execution == NutExecution::Second;
    const WingRow* row = findKeyed(kWingRows, &WingRow::key, input.size);
    const std::optional<double> d = nutSizeDiameter(input.size);
    if (!row || !d || (second && !row->d3))
        return;

    const std::optional<NutPitch> pitch = nutPitchOf(input, out);
    if (!pitch)
        return;
    const QString thread = nutThreadCaption(kCyrillicEm, *d, row->P, *pitch);
    using L = WingNutLabel;
    auto labels = nutLabels<kWingNutLabels>(out);
    labels[L::Span] = formatNumber(row->L);
    labels[L::BossTop] = nutDiameterCaption(row->d1);
    labels[L::WingHole] = row->d3 ? nutDiameterCaption(*row->d3) : QString();
    labels[L::WingRadius] = u"R"_s + formatNumber(row->R);
    labels[L::WingTopThickness] = formatNumber(row->s1);
    labels[L::Thread] = thread;
    labels[L::WingRootThickness] = formatNumber(row->s2);
    labels[L::Height] = formatNumber(row->H);
    labels[L::BossHeight] = formatNumber(row->h);
    labels[L::BossBase] = nutDiameterCaption(row->d2);
    labels.show({ L::Span, L::BossTop, L::WingRadius, L::WingTopThickness, L::Thread, L::WingRootThickness, L::Height,
        L::BossHeight, L::BossBase });
    if (second)
        labels.show({ L::WingHole });
    out.designation = (second ? u"Гайка 2."_s : u"Гайка "_s) + thread + u" ГОСТ 3032-76"_s;

    writeNutMass(out, input, row->mass1000 - finePitchMassCorrection(*d, row->P, *pitch) * row->h);
}
