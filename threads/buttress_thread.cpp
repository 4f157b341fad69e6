/*
 * Supplies the buttress thread lists and profile: a fixed table of nominal diameters is turned
 * once into padded texts, and two pitch-band tables give the smaller and the larger pitch for a
 * diameter. The pitches are looked up from the value that threadListValue parses out of the
 * diameter text, not from the text itself. computeButtress relies on openProfile to check the
 * input and yield the diameter and pitch, and it returns the outcome unchanged when openProfile
 * yields nothing.
 */
#include "threads/buttress_thread.h"

#include "common/number_text.h"
#include "common/rounding.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Nominal diameters, mm.
constexpr std::array kDiameters = { 80, 85, 90, 95, 100, 105, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200,
    210, 220, 240, 250, 260, 280, 300, 320, 340, 360, 380, 400, 420, 440, 450, 470, 480, 490, 500, 510, 520, 530, 540,
    550, 560, 570, 580, 600, 620, 630, 650, 670, 680, 700, 710, 720, 750, 780, 800, 820, 840, 850, 880, 900, 920, 940,
    950, 980, 1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000 };

// A pitch band: the pitch of the diameters up to and including `upTo`
// (the gaps between bands hold no listed diameter).
struct PitchBand {
    // Inclusive upper bound. The bands ascend, and the first one that fits wins.
    double upTo;
    int pitch;
};

// The smaller pitch.
constexpr std::array kSmallerPitch = { PitchBand { 140, 5 }, PitchBand { 190, 6 }, PitchBand { 300, 8 },
    PitchBand { 450, 10 }, PitchBand { 650, 12 }, PitchBand { 1000, 16 }, PitchBand { 1320, 20 },
    PitchBand { 1600, 24 }, PitchBand { 1e300, 32 } };
// The larger pitch.
constexpr std::array kLargerPitch = { PitchBand { 125, 8 }, PitchBand { 180, 10 }, PitchBand { 300, 12 },
    PitchBand { 490, 16 }, PitchBand { 630, 20 }, PitchBand { 780, 24 }, PitchBand { 1000, 32 },
    PitchBand { 1e300, 40 } };

template <std::size_t N>
int bandPitch(const std::array<PitchBand, N>& bands, double d)
{
    // For example, d = 150 skips the smaller band up to 140 and stops at the one up to 190, giving
    // 6, while the larger table stops at 180, giving 10.
    for (const PitchBand& band : bands) {
        if (d <= band.upTo)
            return band.pitch;
    }
    // Reached only when no comparison holds, for example with a NaN diameter, because the last
    // bound exceeds any real diameter.
    return bands.back().pitch;
}

QStringList buildDiameters()
{
    QStringList list;
    for (int d : kDiameters) {
        const QString digits = QString::number(d);
        // Four blanks before two digits, two before three, none before four.
        const int blanks = digits.size() == 2 ? 4 : digits.size() == 3 ? 2 : 0;
        list << QString(blanks, u' ') + digits;
    }
    return list;
}

} // namespace

const QStringList& buttressDiameters()
{
    // Built on the first call only, and every caller shares this one list by reference.
    static const QStringList list = buildDiameters();
    return list;
}

QStringList buttressPitches(const QString& diameter)
{
    const std::optional<double> d = threadListValue(diameter);
    if (!d)
        return {};
    return { QString::number(bandPitch(kSmallerPitch, *d)), QString::number(bandPitch(kLargerPitch, *d)) };
}

ButtressOutcome computeButtress(const ButtressInput& input)
{
    ButtressOutcome out;
    const std::optional<ProfileSize> size = openProfile(out, input);
    if (!size)
        return out;
    const auto [D, P] = *size;
    out.pitch = input.pitch;
    // The minor diameter follows from the height as shown.
    const double height = roundTo((input.side == ThreadSide::Bolt ? 0.59 : 0.5) * P, 3);
    out.height = formatNumber(height);
    out.major = diameterCaption(formatNumber(D));
    out.pitchDiameter = diameterCaption(formatNumber(D - 0.475 * P));
    out.minor = diameterCaption(formatNumber(D - 2 * height));
    // For P = 8, 0.095 × 8 = 0.76, which is shown to one decimal.
    out.radius = u"R"_s + ownRoundedCaption(0.095 * P, 1);
    // The pitch goes into the designation exactly as the list text reads.
    out.designation = u"УП "_s + formatNumber(D) + u"x"_s + input.pitch + u"x45° ГОСТ 13535-87"_s;
    return out;
}
