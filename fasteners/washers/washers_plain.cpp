// Plain washers 11371-78 and the reduced and enlarged washers 10450-78 and
// 6958-78: rings of outer diameter D, inner diameter d1 by accuracy class
// and thickness s; execution "2" of plain washers has a chamfer on the
// outer edge, taken off the mass.
#include "common/number_text.h"
#include "common/rounding.h"
#include "fasteners/washers/washers_procedures.h"

using namespace Qt::StringLiterals;

namespace {

struct Ring {
    double outer = 0; // D
    double inner = 0; // d1
    double thickness = 0; // s
};

// The ring of the row for class A (accuracy 0) or C; none where the class
// lacks the size.
std::optional<Ring> ringOf(const PlainWasherRow& row, std::optional<WasherClass> accuracy)
{
    const std::optional<double> inner = accuracy != WasherClass::A ? row.innerC : row.innerA;
    if (!inner)
        return std::nullopt;
    return Ring { row.outer, *inner, row.thickness };
}

void showRingLabels(WashersOutcome& out, const Ring& ring)
{
    using L = RingWasherLabel;
    auto labels = washerLabels<kRingWasherLabels>(out);
    labels[L::Outer] = diameterCaption(ring.outer);
    labels[L::Inner] = diameterCaption(ring.inner);
    labels[L::Thickness] = formatNumber(ring.thickness);
    labels.show({ L::Outer, L::Inner, L::Thickness });
}

double ringVolume(const Ring& ring)
{
    return kQuarterPi * (ring.outer * ring.outer - ring.inner * ring.inner) * ring.thickness;
}

// The chamfer's range a quarter to a half of the thickness, in hundredths.
QString chamferCaption(double thickness)
{
    const auto hundredths = [](double x) { return roundTo(x, 0) / 100; };
    return formatNumber(hundredths(25 * thickness)) + u"..."_s + formatNumber(hundredths(50 * thickness));
}

} // namespace

void computePlainWasher(WashersOutcome& out, const WashersInput& input)
{
    const PlainWasherRow* row = findWasherRow(plainWasherRows(), input.size);
    const std::optional<Ring> ring = row ? ringOf(*row, input.accuracy) : std::nullopt;
    if (!ring) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const bool chamfered = input.execution != WasherExecution::First;
    showRingLabels(out, *ring);
    if (chamfered) {
        auto labels = washerLabels<kRingWasherLabels>(out);
        labels[RingWasherLabel::Chamfer] = chamferCaption(ring->thickness);
        labels.show({ RingWasherLabel::Chamfer });
    }

    // Execution "1" names its class, execution "2" itself.
    const QString parts = input.execution == WasherExecution::First
        ? (input.accuracy == WasherClass::C ? u"C."_s : u"A."_s)
        : u"2."_s;
    out.designation
        = u"Шайба "_s + parts + input.size + u'.' + washerCode(input) + u" ГОСТ 11371-78"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    const double density = washerDensityOf(input);
    double mass = massOfVolume(ringVolume(*ring), density, *count);
    if (chamfered) {
        const std::optional<double> shown = asShownNumber(mass);
        if (!shown) {
            out.failure = WashersFailure::MassNotShown;
            return;
        }
        const double D = ring->outer;
        const double cut = D - 0.75 * ring->thickness;
        mass = *shown - kQuarterPi * (D * D - cut * cut) * 0.338 * ring->thickness * density * *count / 1e6;
    }
    finishWasherMass(out, mass);
}

void computeReducedOrEnlargedWasher(WashersOutcome& out, const WashersInput& input)
{
    const bool reduced = input.standard == WasherStandard::Reduced;
    const PlainWasherRow* row = findWasherRow(reduced ? reducedWasherRows() : enlargedWasherRows(), input.size);
    const std::optional<Ring> ring = row ? ringOf(*row, input.accuracy) : std::nullopt;
    if (!ring) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    showRingLabels(out, *ring);
    // Only class C is named.
    const QString accuracy = input.accuracy == WasherClass::C ? u"C."_s : QString();
    out.designation = u"Шайба "_s + accuracy + input.size + u'.' + washerCode(input)
        + (reduced ? u" ГОСТ 10450-78"_s : u" ГОСТ 6958-78"_s);

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, massOfVolume(ringVolume(*ring), washerDensityOf(input), *count));
}
