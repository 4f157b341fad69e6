/*
 * Computes pins of the six standards its switches handle: the drawing's label texts, which labels
 * show and where, the designation and the rounded mass. computePins checks diameter, length,
 * execution and coating against the standard's lists. writeLabels then fills that standard's own
 * labels from its size row, and pinsMass builds the mass from cylinders, less holes or plus a
 * tabulated stud mass. pinLabelLayout depends only on standard and execution, not on sizes, and
 * marks the same label slots that computePins writes texts into.
 */
#include "fasteners/pins/pins.h"

#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/result_text.h"
#include "common/rounding.h"
#include "common/sketch_labels.h"
#include "fasteners/pins/pins_table.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Two rivet holes, and the hole of the threaded pins, as their factors of
// d²/4.
constexpr double kTwoHoles = 6.28318530717958;
constexpr double kThreadHole = 4.71238898038469;
constexpr double kTaperFactor = 0.99169;

// Masses keep 6 decimals below 0,00001, then one fewer per band up to one
// decimal below 100; whole kilograms from 100 up.
constexpr RoundingBand kPinMassBandRows[] = {{0.00001, 6}, {0.001, 5}, {0.01, 4}, {1, 3}, {10, 2}, {100, 1}};
// These are the cotter pins' bands with one more step: 0,000004 kg keeps 6 decimals, 0,004 keeps
// 4.
constexpr RoundingBands kPinMassBands{kPinMassBandRows, 0};

// The cylinder of diameter d and length L, kg per count.
double cylinder(double d, double length, double count)
{
    // With d and L in mm the product is mm³, and the density with /1e6 turns it into kg. For d =
    // 10, L = 50 and one pin: 78,54 · 50 = 3927 mm³, times 7,85 / 1e6 ≈ 0,0308 kg.
    return d * d * kPi / 4 * length * kSteelDensity * count / 1e6;
}

// A value tabulated by diameter, found by equality of d.
template <std::size_t N> std::optional<double> byDiameter(const double (&table)[N][2], double d)
{
    // Diameters match within 1e-9 rather than by ==, so a d parsed from text still meets its
    // entry. A d missing from the table gives none, and pinsMass then has no mass.
    for (const auto& [diameter, value] : table) {
        if (std::fabs(diameter - d) < 1e-9)
            return value;
    }
    return std::nullopt;
}

// Hole factor of the taper pins with an internal thread, by d.
constexpr double kHoleFactors[][2] = {{6, 1.75}, {8, 1.5}, {10, 1.8}, {12, 1.75}, {16, 1.68}, {20, 1.65},
    {25, 1.55}, {30, 1.4}, {32, 1.4}, {40, 1.43}, {50, 1.47}};
// Mass of 1000 shortest taper pins with a threaded stud, kg, by d.
constexpr double kStudPinMasses[][2] = {{5, 6.34}, {6, 10.13}, {8, 22.35}, {10, 40.65}, {12, 72.15},
    {16, 161.69}, {20, 268.3}, {25, 488}, {30, 793.86}, {40, 1605.29}, {50, 2800.61}};

// Diameter factor of the taper beyond the shortest stud pin: ranges tried
// in order, a later one replacing an earlier.
double studPinFactor(double d)
{
    // k stays 0 for a d that no range takes, such as 45. Worked values: d = 8 gives 0,9; d = 12
    // gives 0,91; d = 16 passes only its own test and gives 0,916; d = 35 gives 0,94.
    double k = 0;
    if (d < 10)
        k = 0.9;
    if (d >= 10 && d <= 12)
        k = 0.91;
    if (d > 12 && d < 16)
        k = 0.92;
    if (d == 16)
        k = 0.916;
    if (d == 20)
        k = 0.9306;
    if (d == 25)
        k = 0.9335;
    if (d > 25 && d <= 30)
        k = 0.935;
    if (d > 30 && d <= 40)
        k = 0.94;
    if (d == 50)
        k = 0.941;
    return k;
}

QString shownText(const char16_t* shown) { return QString::fromUtf16(shown); }

// The labels of the pins' drawings: the diameter and the length on every
// drawing, and each standard's own. The taper pins' two ends show the
// rounding of each (execution 1) or the chamfer of one (execution 2); the
// end of the taper pins with an internal thread its length (execution 1)
// or its chamfer (execution 2). Each name's place is where its label stands
// unless the standard's layout moves it: left and top in twips within the
// drawing.
enum class PinLabel { Diameter, Length };
// Each entry is a name, its slot among the kPinLabels labels, and its place. Standards reuse slots
// (slot 2 is the cylindrical pin's chamfer and the taper pin's end), which works because
// writeLabels fills one standard's names at a time. Slots 0 and 6 belong to every drawing.
constexpr auto kPinLabelNames = placedLabelNames<PinLabel>({
    { PinLabel::Diameter, 0, { 960, 0 } },
    { PinLabel::Length, 6, { 1440, 1425 } },
});
enum class CylindricalPinLabel { Chamfer, RoundedEnd, EndRadius };
constexpr auto kCylindricalPinLabels = placedLabelNames<CylindricalPinLabel>({
    { CylindricalPinLabel::Chamfer, 2, { 1080, 960 } },
    { CylindricalPinLabel::RoundedEnd, 3, { 2160, 960 } },
    { CylindricalPinLabel::EndRadius, 7, { 3240, 1920 } },
});
enum class TaperPinLabel { LargeDiameter, End, OtherEnd };
constexpr auto kTaperPinLabels = placedLabelNames<TaperPinLabel>({
    { TaperPinLabel::LargeDiameter, 1, { 2280, 0 } },
    { TaperPinLabel::End, 2, { 1080, 960 } },
    { TaperPinLabel::OtherEnd, 3, { 2160, 960 } },
});
enum class TaperThreadPinLabel { Thread, End, EndCone, Radius, ThreadLength };
constexpr auto kTaperThreadPinLabels = placedLabelNames<TaperThreadPinLabel>({
    { TaperThreadPinLabel::Thread, 1, { 2280, 0 } },
    { TaperThreadPinLabel::End, 2, { 1080, 960 } },
    { TaperThreadPinLabel::EndCone, 3, { 2040, 960 } },
    { TaperThreadPinLabel::Radius, 5, { 120, 1920 } },
    { TaperThreadPinLabel::ThreadLength, 7, { 3240, 1920 } },
});
enum class StudPinLabel { StudLength, MaxLength, StudThread, Chamfer };
constexpr auto kStudPinLabels = placedLabelNames<StudPinLabel>({
    { StudPinLabel::StudLength, 1, { 2280, 0 } },
    { StudPinLabel::MaxLength, 2, { 1080, 960 } },
    { StudPinLabel::StudThread, 3, { 2160, 960 } },
    { StudPinLabel::Chamfer, 5, { 120, 1920 } },
});
enum class RivetPinLabel { HoleDiameter, Chamfer, HoleDepth };
constexpr auto kRivetPinLabels = placedLabelNames<RivetPinLabel>({
    { RivetPinLabel::HoleDiameter, 1, { 2280, 0 } },
    { RivetPinLabel::Chamfer, 2, { 1080, 960 } },
    { RivetPinLabel::HoleDepth, 3, { 2160, 960 } },
});
enum class CylindricalThreadPinLabel { Thread, Chamfer, ThreadLength, EndView };
constexpr auto kCylindricalThreadPinLabels = placedLabelNames<CylindricalThreadPinLabel>({
    { CylindricalThreadPinLabel::Thread, 1, { 2280, 0 } },
    { CylindricalThreadPinLabel::Chamfer, 2, { 1080, 960 } },
    { CylindricalThreadPinLabel::ThreadLength, 3, { 2160, 960 } },
    { CylindricalThreadPinLabel::EndView, 4, { 3480, 960 } },
});

// A drawing's layout written by the names of a standard's labels: which
// show, and where those that leave their name's place stand, in twips within
// the drawing.
template <typename Name, std::size_t Names> class PinLayoutLabels {
public:
    // Keeps references only: the name table and the layout must both outlive this object, which
    // writes into the layout.
    PinLayoutLabels(const LabelNames<Name, Names>& names, PinLabelLayout& layout)
        : m_names(names)
        , m_layout(layout)
    {
    }
    void show(std::initializer_list<Name> names)
    {
        for (Name name : names) {
            // Showing a label also fixes its place, so every shown slot carries a place. The span
            // checks below keep each table within kPinLabels, so these at() calls stay in range.
            m_layout.shown.at(std::size_t(m_names(name))) = true;
            placed(name);
        }
    }
    // A move works before or after show, since placed starts from the name's own place; the stud
    // pin's labels move first and are shown afterwards.
    void moveLeft(Name name, int left) { placed(name).setX(left); }
    void moveTop(Name name, int top) { placed(name).setY(top); }

private:
    // The place of the name's label: its name's place until it moves.
    QPoint& placed(Name name)
    {
        // The optional stays empty until the slot is shown or moved.
        std::optional<QPoint>& place = m_layout.places.at(std::size_t(m_names(name)));
        if (!place)
            place = m_names.place(name);
        return *place;
    }

    const LabelNames<Name, Names>& m_names;
    PinLabelLayout& m_layout;
};
static_assert(kPinLabelNames.placed() && kCylindricalPinLabels.placed() && kTaperPinLabels.placed()
    && kTaperThreadPinLabels.placed() && kStudPinLabels.placed() && kRivetPinLabels.placed()
    && kCylindricalThreadPinLabels.placed());
static_assert(kPinLabelNames.span() <= kPinLabels && kCylindricalPinLabels.span() <= kPinLabels
    && kTaperPinLabels.span() <= kPinLabels && kTaperThreadPinLabels.span() <= kPinLabels
    && kStudPinLabels.span() <= kPinLabels && kRivetPinLabels.span() <= kPinLabels
    && kCylindricalThreadPinLabels.span() <= kPinLabels);

void writeLabels(
    std::array<QString, kPinLabels>& m, const PinsInput& input, PinExecution execution, double d, double length)
{
    // Built once and shared by every call.
    static const QString k45 = u"x45°"_s;
    const bool firstExecution = execution == PinExecution::First;
    switch (input.standard) {
    case PinStandard::Cylindrical:
        // A diameter with no size row leaves the standard's own slots empty, keeping only the
        // diameter and length that computePins wrote.
        if (const Pin3128Row* row = findPinRow(pin3128Rows(), input.diameter)) {
            using L = CylindricalPinLabel;
            auto labels = namedLabels<kCylindricalPinLabels>(m);
            labels[L::Chamfer] = shownText(row->chamfer);
            labels[L::RoundedEnd] = shownText(row->roundedEnd);
            labels[L::EndRadius] = u'R' + input.diameter;
        }
        break;
    case PinStandard::Taper:
        if (const Pin3129Row* row = findPinRow(pin3129Rows(), input.diameter)) {
            using L = TaperPinLabel;
            auto labels = namedLabels<kTaperPinLabels>(m);
            // The large diameter is d + L/50, passed through roundTo before formatting; d = 6 and
            // L = 32 give 6,64 before rounding.
            labels[L::LargeDiameter] = u'ф' + formatNumber(roundTo(d + length / 50, 1)) + u'*';
            if (firstExecution) {
                // Execution 1 rounds both ends alike; execution 2 chamfers one end and leaves
                // OtherEnd empty.
                labels[L::End] = labels[L::OtherEnd] = formatNumber(row->roundedEnd);
            } else {
                labels[L::End] = formatNumber(row->chamfer) + k45;
            }
        }
        break;
    case PinStandard::TaperInternalThread:
        if (const Pin9464Row* row = findPinRow(pin9464Rows(), input.diameter)) {
            using L = TaperThreadPinLabel;
            auto labels = namedLabels<kTaperThreadPinLabels>(m);
            labels[L::Radius] = u'R' + formatNumber(d);
            labels[L::ThreadLength] = shownText(row->threadLength);
            labels[L::Thread] = shownText(row->thread);
            labels[L::EndCone] = formatNumber(row->endLength) + u"x75°"_s;
            // The end shows its length in execution 1 and a chamfer in execution 2.
            labels[L::End] = firstExecution ? formatNumber(row->endLength) : formatNumber(row->chamfer) + k45;
        }
        break;
    case PinStandard::TaperThreadedStud:
        if (const Pin9465Row* row = findPinRow(pin9465Rows(), input.diameter)) {
            using L = StudPinLabel;
            auto labels = namedLabels<kStudPinLabels>(m);
            labels[L::Chamfer] = formatNumber(row->chamfer) + k45;
            labels[L::MaxLength] = formatNumber(row->maxLength) + u" max"_s;
            labels[L::StudLength] = shownText(row->studLength);
            labels[L::StudThread] = shownText(row->studThread);
        }
        break;
    case PinStandard::CylindricalRivet:
        if (const Pin10774Row* row = findPinRow(pin10774Rows(), input.diameter)) {
            using L = RivetPinLabel;
            auto labels = namedLabels<kRivetPinLabels>(m);
            labels[L::HoleDepth] = shownText(row->holeDepth);
            labels[L::Chamfer] = shownText(row->chamfer);
            labels[L::HoleDiameter] = u'ф' + formatNumber(row->holeDiameter);
        }
        break;
    case PinStandard::CylindricalInternalThread:
        if (const Pin12207Row* row = findPinRow(pin12207Rows(), input.diameter)) {
            using L = CylindricalThreadPinLabel;
            auto labels = namedLabels<kCylindricalThreadPinLabels>(m);
            labels[L::ThreadLength] = shownText(row->threadLength);
            labels[L::Chamfer] = formatNumber(row->chamfer) + k45;
            labels[L::Thread] = shownText(row->thread);
            labels[L::EndView] = formatNumber(row->endView);
        }
        break;
    }
}

} // namespace

// Returns kg for count pins. It returns none when a size row, a tabulated value or a depth text is
// missing, or for a standard outside these six. Each case starts from cylinder and either
// subtracts a hole or adds to a tabulated stud mass.
std::optional<double> pinsMass(PinStandard standard, const QString& diameter, double d, double length, double count)
{
    switch (standard) {
    case PinStandard::Cylindrical:
        return cylinder(d, length, count);
    case PinStandard::Taper:
        // The taper pin uses a cylinder widened by L/100, scaled by kTaperFactor; d = 10 and L =
        // 50 give a 10,5 mm cylinder.
        return cylinder(d + length / 100, length, count) * kTaperFactor;
    case PinStandard::TaperInternalThread: {
        const Pin9464Row* row = findPinRow(pin9464Rows(), diameter);
        // The depth is the shown thread length, parsed; a text that is no number gives no depth
        // and so no mass.
        const std::optional<double> depth = row ? parseTableNumber(shownText(row->threadLength)) : std::nullopt;
        const std::optional<double> f = byDiameter(kHoleFactors, d);
        if (!depth || !f)
            return std::nullopt;
        // The threaded hole, a cylinder of the thread diameter and that depth, is scaled by the
        // tabulated factor (1,8 for d = 10) and subtracted.
        return cylinder(d + length / 100, length, count) - cylinder(row->threadDiameter, *depth, count) * *f;
    }
    case PinStandard::TaperThreadedStud: {
        const Pin9465Row* row = findPinRow(pin9465Rows(), diameter);
        const std::optional<double> m1000 = byDiameter(kStudPinMasses, d);
        if (!row || !m1000)
            return std::nullopt;
        // The tabulated mass covers 1000 pins of the shortest length, and only the part beyond it
        // is added as a tapered cylinder. For d = 10 at the shortest length, one pin weighs 40,65
        // / 1000 = 0,04065 kg, and beyond = 0 adds nothing.
        const double beyond = length - row->shortest;
        const double taper = studPinFactor(d) * (d + (length - row->upperStud) / 50 - beyond / 100);
        return count * (*m1000 / 1000) + cylinder(taper, beyond, count);
    }
    case PinStandard::CylindricalRivet: {
        const Pin10774Row* row = findPinRow(pin10774Rows(), diameter);
        const std::optional<double> depth = row ? parseTableNumber(shownText(row->holeDepth)) : std::nullopt;
        if (!depth)
            return std::nullopt;
        const double hole = row->holeDiameter;
        // Both rivet holes are subtracted in one term of the same form as cylinder, using the hole
        // diameter and the parsed depth.
        return cylinder(d, length, count) - hole * hole * kTwoHoles / 4 * *depth * kSteelDensity * count / 1e6;
    }
    case PinStandard::CylindricalInternalThread: {
        const Pin12207Row* row = findPinRow(pin12207Rows(), diameter);
        const std::optional<double> depth = row ? parseTableNumber(shownText(row->threadLength)) : std::nullopt;
        if (!depth)
            return std::nullopt;
        const double thread = row->threadDiameter;
        // Here the body widens by L/50, against L/100 for the taper pins, and the threaded hole is
        // subtracted with kThreadHole as its factor.
        return cylinder(d + length / 50, length, count)
               - thread * thread * kThreadHole / 4 * *depth * kSteelDensity * count / 1e6;
    }
    }
    return std::nullopt;
}

PinLabelLayout pinLabelLayout(PinStandard standard, std::optional<PinExecution> execution)
{
    // Starts with no label shown and no place set.
    PinLabelLayout layout;
    PinLayoutLabels every(kPinLabelNames, layout);
    every.show({ PinLabel::Diameter, PinLabel::Length });
    // An execution the standard lacks shows the diameter and the length alone.
    const bool first = execution == PinExecution::First;
    const bool second = execution == PinExecution::Second;
    switch (standard) {
    case PinStandard::Cylindrical: {
        using L = CylindricalPinLabel;
        PinLayoutLabels labels(kCylindricalPinLabels, layout);
        if (first)
            labels.show({ L::Chamfer, L::RoundedEnd, L::EndRadius });
        if (second)
            labels.show({ L::Chamfer });
        break;
    }
    case PinStandard::Taper: {
        using L = TaperPinLabel;
        PinLayoutLabels labels(kTaperPinLabels, layout);
        // Both executions of the taper pin move the diameter label left to 660.
        if (first || second)
            every.moveLeft(PinLabel::Diameter, 660);
        if (first)
            labels.show({ L::LargeDiameter, L::End, L::OtherEnd });
        if (second) {
            labels.show({ L::LargeDiameter, L::End });
            // Only execution 2 moves its single end label, to 1020.
            labels.moveLeft(L::End, 1020);
        }
        break;
    }
    case PinStandard::TaperInternalThread: {
        using L = TaperThreadPinLabel;
        PinLayoutLabels labels(kTaperThreadPinLabels, layout);
        if (first || second) {
            every.moveLeft(PinLabel::Diameter, 660);
            labels.moveLeft(L::Thread, 2380);
            // In both executions the thread length label moves up to 1800.
            labels.moveTop(L::ThreadLength, 1800);
        }
        if (first)
            labels.show({ L::Thread, L::End, L::EndCone, L::Radius, L::ThreadLength });
        if (second) {
            labels.show({ L::Thread, L::End, L::EndCone, L::ThreadLength });
            // Execution 2 drops the radius and moves the end label to 1010.
            labels.moveLeft(L::End, 1010);
        }
        break;
    }
    case PinStandard::TaperThreadedStud: {
        using L = StudPinLabel;
        PinLayoutLabels labels(kStudPinLabels, layout);
        if (first || second) {
            // The moves come before show, which placed allows. Both executions show the stud
            // labels, and only execution 2 adds the chamfer, at 60.
            every.moveLeft(PinLabel::Diameter, 700);
            labels.moveLeft(L::StudLength, 2600);
            labels.moveLeft(L::MaxLength, 1500);
            labels.moveLeft(L::StudThread, 2800);
            labels.show({ L::StudLength, L::MaxLength, L::StudThread });
        }
        if (second) {
            labels.show({ L::Chamfer });
            labels.moveLeft(L::Chamfer, 60);
        }
        break;
    }
    case PinStandard::CylindricalRivet: {
        using L = RivetPinLabel;
        PinLayoutLabels labels(kRivetPinLabels, layout);
        if (first)
            labels.show({ L::HoleDiameter, L::Chamfer, L::HoleDepth });
        // Execution 2 of the rivet pin drops the chamfer label.
        if (second)
            labels.show({ L::HoleDiameter, L::HoleDepth });
        break;
    }
    case PinStandard::CylindricalInternalThread: {
        // One drawing for every execution.
        using L = CylindricalThreadPinLabel;
        // A temporary object is enough here, since it writes straight into layout through its
        // reference.
        PinLayoutLabels(kCylindricalThreadPinLabels, layout).show({ L::Thread, L::Chamfer, L::ThreadLength, L::EndView });
        break;
    }
    }
    return layout;
}

PinsOutcome computePins(const PinsInput& input)
{
    PinsOutcome out;
    // Diameter and length are written before any check, so the drawing shows what was typed even
    // when the choice fails.
    auto labels = namedLabels<kPinLabelNames>(out.labels);
    labels[PinLabel::Diameter] = u'ф' + input.diameter;
    labels[PinLabel::Length] = input.length;
    // Diameter and length match as list texts, so only the listed spelling is accepted.
    if (!pinDiameters(input.standard).contains(input.diameter)) {
        out.failure = PinsFailure::UnknownDiameter;
        return out;
    }
    if (!pinLengths(input.standard, input.diameter).contains(input.length)) {
        out.failure = PinsFailure::UnknownLength;
        return out;
    }
    const PinStandardTexts& standard = pinStandardTexts(input.standard);
    const std::optional<PinExecution> execution = pinExecutionNamed(input.execution);
    // The execution must both parse as one and be offered by this standard.
    if (!execution || !standard.executions.contains(input.execution)) {
        out.failure = PinsFailure::UnknownExecution;
        return out;
    }
    const bool firstExecution = execution == PinExecution::First;
    // These dereferences rely on the diameter and length having passed the list checks above.
    const double d = *parseTableNumber(input.diameter);
    const double length = *parseTableNumber(input.length);
    writeLabels(out.labels, input, *execution, d, length);
    // A coating text that is none of the list's (cut with Backspace) gives
    // no designation; the mass does not depend on it.
    const bool coated = input.coating.isEmpty() || standard.coatings.contains(input.coating);
    // A non-first execution puts its text and a dot before the size; execution 1 writes no prefix.
    if (coated)
        out.designation = u"Штифт "_s + (firstExecution ? QString() : input.execution + u'.') + input.diameter + u'x'
            + input.length + u' ' + input.coating + u' ' + standard.label;
    else
        out.failure = PinsFailure::UnknownCoating;

    // An empty count ends here with no mass and no new failure.
    if (input.count.isEmpty())
        return out;
    const std::optional<double> count = parseNonNegative(input.count);
    if (!count) {
        out.failure = PinsFailure::BadCount;
        return out;
    }
    const std::optional<double> mass = pinsMass(input.standard, input.diameter, d, length, *count);
    // No mass from pinsMass and a mass the bands cannot write both end as MassTooLarge.
    const std::optional<QString> text = mass ? roundedResultText(*mass, kPinMassBands) : std::nullopt;
    if (!text) {
        out.failure = PinsFailure::MassTooLarge;
        return out;
    }
    out.mass = *text;
    return out;
}
