#include "threads/round_thread.h"

#include "common/number_text.h"

using namespace Qt::StringLiterals;

namespace {

// Pitch by nominal diameter, mm: up to and including `upTo` (the gaps
// between bands hold no listed diameter).
struct RoundPitchBand {
    double upTo;
    double pitch;
};

constexpr RoundPitchBand kRoundPitchBands[] = { { 12, 2.54 }, { 38, 3.175 }, { 100, 4.233 }, { 1e300, 6.35 } };

double pitchOf(double d)
{
    for (const RoundPitchBand& band : kRoundPitchBands) {
        if (d <= band.upTo)
            return band.pitch;
    }
    return kRoundPitchBands[std::size(kRoundPitchBands) - 1].pitch;
}

QStringList buildRoundDiameters()
{
    QList<int> values;
    for (int d = 8; d <= 12; ++d)
        values << d;
    for (int d = 14; d <= 52; d += 2)
        values << d;
    for (int d = 55; d <= 100; ++d) {
        const int last = d % 10;
        if (last == 0 || last == 2 || last == 5 || last == 8)
            values << d;
    }
    for (int d = 105; d <= 200; d += 5)
        values << d;
    QStringList list;
    for (int d : values) {
        // Four blanks before one digit, two before two, none before three.
        const QString digits = QString::number(d);
        const int blanks = digits.size() == 1 ? 4 : digits.size() == 2 ? 2 : 0;
        list << QString(blanks, u' ') + digits;
    }
    return list;
}

} // namespace

const QStringList& roundThreadDiameters()
{
    static const QStringList list = buildRoundDiameters();
    return list;
}

RoundThreadOutcome computeRoundThread(const RoundThreadInput& input)
{
    RoundThreadOutcome out;
    const std::optional<double> value = threadListValue(input.diameter);
    if (!value)
        return out;
    const double d = *value;
    const double P = pitchOf(d);
    const double nutMajor = d + P / 10;
    const double pitchDiameter = d - 0.5 * P;
    const double boltMinor = d - P;
    const double nutMinor = d - 0.9 * P;
    // Both heights are half the pitch, taken as differences of halves; where
    // half the pitch lies half-way between two thousandths it rounds up as
    // shown, whatever residue the differences leave.
    const double boltHeight = d / 2 - boltMinor / 2;
    const double nutHeight = nutMajor / 2 - nutMinor / 2;
    out.designation = u"Rd"_s + formatNumber(d);
    out.pitch = formatNumber(P);
    out.pitchDiameter = diameterCaption(roundedCaption(pitchDiameter, 3));
    const bool bolt = input.side == ThreadSide::Bolt;
    out.height = roundedCaption(bolt ? boltHeight : nutHeight, 3);
    out.major = diameterCaption(roundedCaption(bolt ? d : nutMajor, 3));
    out.minor = diameterCaption(roundedCaption(bolt ? boltMinor : nutMinor, 3));
    return out;
}
