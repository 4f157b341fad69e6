// Washers for pins 9649-78 (rings whose hole is the pin's diameter),
// tapered washers 10906-78 (square plates from 4 mm to the thickness H) and
// quick-release thrust washers 11648-75 (picked by the shaft's range, their
// mass from the table's mass of 1000).
#include "common/number_text.h"
#include "common/rounding.h"
#include "fasteners/washers/washers_procedures.h"

using namespace Qt::StringLiterals;

namespace {

// The tapered washers' thin edge, mm.
constexpr double kThinEdge = 4;
// Bronze quick-release washers weigh this much more than steel ones.
constexpr double kBronzeFactor = 1.08;

// The labels of the tapered washers' sketch: the hole, the thin edge, the
// side in the section and in the plan, the mean thickness (a reference
// size) and the thickness H.
enum class TaperedWasherLabel { Hole, ThinEdge, SectionSide, MeanThickness, PlanSide, Thickness };
constexpr auto kTaperedWasherLabels = placedLabelNames<TaperedWasherLabel>({
    { TaperedWasherLabel::Hole, 0, { 840, 230 } },
    { TaperedWasherLabel::ThinEdge, 1, { 1560, 230 } },
    { TaperedWasherLabel::SectionSide, 2, { -120, 520 } },
    { TaperedWasherLabel::MeanThickness, 3, { 3000, 1020 } },
    { TaperedWasherLabel::PlanSide, 4, { 840, 2400 } },
    { TaperedWasherLabel::Thickness, 5, { 2880, 2400 } },
});

// The labels of the quick-release washers' sketch: the radii r1 and r2,
// the slot b, the shaft's diameter d, the size a, the outer diameter D and
// the thickness s.
enum class QuickReleaseWasherLabel { Radius1, Slot, Shaft, SizeA, Outer, Radius2, Thickness };
constexpr auto kQuickReleaseWasherLabels = placedLabelNames<QuickReleaseWasherLabel>({
    { QuickReleaseWasherLabel::Radius1, 0, { 2160, 240 } },
    { QuickReleaseWasherLabel::Slot, 1, { 750, 1730 } },
    { QuickReleaseWasherLabel::Shaft, 2, { 750, 2040 } },
    { QuickReleaseWasherLabel::SizeA, 3, { 750, 2320 } },
    { QuickReleaseWasherLabel::Outer, 4, { 750, 2640 } },
    { QuickReleaseWasherLabel::Radius2, 5, { 2280, 1380 } },
    { QuickReleaseWasherLabel::Thickness, 6, { 2520, 2320 } },
});

} // namespace

void computePinWasher(WashersOutcome& out, const WashersInput& input)
{
    const PinWasherRow* row = findWasherRow(pinWasherRows(), input.size);
    const std::optional<double> d = washerSizeNumber(input.size);
    if (!row || !d) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const double D = row->D;
    const double s = row->s;
    using L = RingWasherLabel;
    auto labels = washerLabels<kRingWasherLabels>(out);
    labels[L::Outer] = diameterCaption(D);
    labels[L::Inner] = diameterCaption(*d);
    labels[L::Thickness] = formatNumber(s);
    labels.show({ L::Outer, L::Inner, L::Thickness });
    out.designation
        = u"Шайба "_s + formatNumber(*d) + u'.' + washerCode(input) + u" ГОСТ 9649-78"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, massOfVolume(kQuarterPi * (D * D - *d * *d) * s, washerDensityOf(input), *count));
}

void computeTaperedWasher(WashersOutcome& out, const WashersInput& input)
{
    const TaperedWasherRow* row = findWasherRow(taperedWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const double d = row->d;
    const double B = row->B;
    const double H = row->H;
    using L = TaperedWasherLabel;
    auto labels = washerLabels<kTaperedWasherLabels>(out);
    labels[L::Hole] = diameterCaption(d);
    labels[L::ThinEdge] = formatNumber(kThinEdge);
    labels[L::SectionSide] = formatNumber(B);
    // The mean thickness to 0,05, marked as a reference size.
    const double mean = roundTo(10 * (H + kThinEdge), 0) / 20;
    labels[L::MeanThickness] = formatNumber(mean) + u'*';
    labels[L::PlanSide] = formatNumber(B);
    labels[L::Thickness] = formatNumber(H);
    labels.show({ L::Hole, L::ThinEdge, L::SectionSide, L::MeanThickness, L::PlanSide, L::Thickness });
    out.designation
        = u"Шайба "_s + input.size + u'.' + washerCode(input) + u" ГОСТ 10906-78"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    const double volume = (B * B - kQuarterPi * d * d) * (H + kThinEdge);
    finishWasherMass(out, massOfVolume(volume, washerDensityOf(input), *count) / 2);
}

void computeQuickReleaseWasher(WashersOutcome& out, const WashersInput& input)
{
    const QuickReleaseWasherRow* row = findWasherRow(quickReleaseWasherRows(), input.size);
    if (!row) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    const QuickReleaseWasherRow& r = *row;
    using L = QuickReleaseWasherLabel;
    auto labels = washerLabels<kQuickReleaseWasherLabels>(out);
    labels[L::Radius1] = u"R"_s + formatNumber(r.r1);
    labels[L::Slot] = formatNumber(r.b);
    labels[L::Shaft] = diameterCaption(r.d);
    labels[L::SizeA] = formatNumber(r.a);
    labels[L::Outer] = diameterCaption(r.D);
    labels[L::Radius2] = u"R"_s + formatNumber(r.r2);
    labels[L::Thickness] = formatNumber(r.s);
    labels.show({ L::Radius1, L::Slot, L::Shaft, L::SizeA, L::Outer, L::Radius2, L::Thickness });
    // Steel "65Г" is not named; bronze is.
    const bool bronze = input.grade == u"БрКМц3-1";
    out.designation = u"Шайба "_s + formatNumber(r.d)
        + (bronze ? u".БрКМц3-1 ГОСТ 11648-75"_s : u" ГОСТ 11648-75"_s);

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, *count * (r.mass1000 * (bronze ? kBronzeFactor : 1) / 1000));
}
