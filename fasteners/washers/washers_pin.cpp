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
    showWasherLabel(out, 0, 240, 240, diameterCaption(D));
    showWasherLabel(out, 1, 2280, 800, diameterCaption(*d));
    showWasherLabel(out, 2, 2280, 2640, formatNumber(s));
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
    showWasherLabel(out, 0, 840, 230, diameterCaption(d));
    showWasherLabel(out, 1, 1560, 230, formatNumber(kThinEdge));
    showWasherLabel(out, 2, -120, 520, formatNumber(B));
    // The mean thickness to 0,05, marked as a reference size.
    const double mean = roundTo(10 * (H + kThinEdge), 0) / 20;
    showWasherLabel(out, 3, 2955, 1020, formatNumber(mean) + u'*');
    showWasherLabel(out, 4, 840, 2400, formatNumber(B));
    showWasherLabel(out, 5, 2880, 2400, formatNumber(H));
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
    showWasherLabel(out, 0, 2160, 240, u"R"_s + formatNumber(r.r1));
    showWasherLabel(out, 1, 750, 1730, formatNumber(r.b));
    showWasherLabel(out, 2, 750, 2040, diameterCaption(r.d));
    showWasherLabel(out, 3, 750, 2320, formatNumber(r.a));
    showWasherLabel(out, 4, 750, 2640, diameterCaption(r.D));
    showWasherLabel(out, 5, 2400, 1350, u"R"_s + formatNumber(r.r2));
    showWasherLabel(out, 6, 2520, 2320, formatNumber(r.s));
    // Steel "65Г" is not named; bronze is.
    const bool bronze = input.grade == u"БрКМц3-1";
    out.designation = u"Шайба "_s + formatNumber(r.d)
        + (bronze ? u".БрКМц3-1 ГОСТ 11648-75"_s : u" ГОСТ 11648-75"_s);

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, *count * (r.mass1000 * (bronze ? kBronzeFactor : 1) / 1000));
}
