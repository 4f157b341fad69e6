// Washers for pins 9649-78 (rings whose hole is the pin's diameter),
// tapered washers 10906-78 (square plates from 4 mm to the thickness H) and
// quick-release thrust washers 11648-75 (picked by the shaft's range, their
// mass from the table's mass of 1000).
#include "common/fixed_row.h"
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
    const WasherRow* row = findWasherRow(pinWasherRows(), input.size);
    const std::optional<double> d = washerSizeNumber(input.size);
    const QString text = row ? QString::fromUtf16(row->row) : QString();
    const std::optional<double> D = readColumns(text, 1, 3);
    const std::optional<double> s = readColumns(text, 4, 6);
    if (!row || !d || !D || !s) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    showWasherLabel(out, 0, 240, 240, diameterCaption(*D));
    showWasherLabel(out, 1, 2280, 800, diameterCaption(*d));
    showWasherLabel(out, 2, 2280, 2640, formatNumber(*s));
    out.designation
        = u"Шайба "_s + formatNumber(*d) + u'.' + washerCode(input) + u" ГОСТ 9649-78"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, massOfVolume(kQuarterPi * (*D * *D - *d * *d) * *s, washerDensityOf(input), *count));
}

void computeTaperedWasher(WashersOutcome& out, const WashersInput& input)
{
    const WasherRow* row = findWasherRow(taperedWasherRows(), input.size);
    const QString text = row ? QString::fromUtf16(row->row) : QString();
    const std::optional<double> d = readColumns(text, 1, 3);
    const std::optional<double> B = readColumns(text, 4, 5);
    const std::optional<double> H = readColumns(text, 6, 8);
    if (!row || !d || !B || !H) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    showWasherLabel(out, 0, 840, 230, diameterCaption(*d));
    showWasherLabel(out, 1, 1560, 230, formatNumber(kThinEdge));
    showWasherLabel(out, 2, -120, 520, formatNumber(*B));
    // The mean thickness to 0,05, marked as a reference size.
    const double mean = roundTo(10 * (*H + kThinEdge), 0) / 20;
    showWasherLabel(out, 3, 2955, 1020, formatNumber(mean) + u'*');
    showWasherLabel(out, 4, 840, 2400, formatNumber(*B));
    showWasherLabel(out, 5, 2880, 2400, formatNumber(*H));
    out.designation
        = u"Шайба "_s + input.size + u'.' + washerCode(input) + u" ГОСТ 10906-78"_s;

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    const double volume = (*B * *B - kQuarterPi * *d * *d) * (*H + kThinEdge);
    finishWasherMass(out, massOfVolume(volume, washerDensityOf(input), *count) / 2);
}

void computeQuickReleaseWasher(WashersOutcome& out, const WashersInput& input)
{
    const WasherRow* row = findWasherRow(quickReleaseWasherRows(), input.size);
    const QString text = row ? QString::fromUtf16(row->row) : QString();
    const std::optional<double> d = readColumns(text, 1, 3);
    const std::optional<double> D = readColumns(text, 4, 5);
    const std::optional<double> s = readColumns(text, 6, 8);
    const std::optional<double> a = readColumns(text, 9, 11);
    const std::optional<double> b = readColumns(text, 12, 15);
    const std::optional<double> r1 = readColumns(text, 16, 18);
    const std::optional<double> r2 = readColumns(text, 19, 21);
    const std::optional<double> mass1000 = readColumns(text, 31, 35);
    if (!row || !d || !D || !s || !a || !b || !r1 || !r2 || !mass1000) {
        out.failure = WashersFailure::NoChoice;
        return;
    }
    showWasherLabel(out, 0, 2160, 240, u"R"_s + formatNumber(*r1));
    showWasherLabel(out, 1, 750, 1730, formatNumber(*b));
    showWasherLabel(out, 2, 750, 2040, diameterCaption(*d));
    showWasherLabel(out, 3, 750, 2320, formatNumber(*a));
    showWasherLabel(out, 4, 750, 2640, diameterCaption(*D));
    showWasherLabel(out, 5, 2400, 1350, u"R"_s + formatNumber(*r2));
    showWasherLabel(out, 6, 2520, 2320, formatNumber(*s));
    // Steel "65Г" is not named; bronze is.
    const bool bronze = input.grade == u"БрКМц3-1";
    out.designation = u"Шайба "_s + formatNumber(*d)
        + (bronze ? u".БрКМц3-1 ГОСТ 11648-75"_s : u" ГОСТ 11648-75"_s);

    const std::optional<double> count = washerCount(out, input);
    if (!count)
        return;
    finishWasherMass(out, *count * (*mass1000 * (bronze ? kBronzeFactor : 1) / 1000));
}
