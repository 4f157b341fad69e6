/*
 * Builds the 271-entry diameter list once, links each diameter text to a pitch range, and computes
 * the profile captions for one diameter, pitch and side. pitchRange finds the text in kPitchRows
 * and falls back to fixed ranges for texts no row names. instrumentMetricPitches keeps the members
 * of the pitch series that lie inside that range. computeInstrumentMetric lets openProfile decide
 * whether any captions are written, then derives the minor diameter, pitch diameter, height and
 * root radius from the major diameter D and pitch P.
 */
#include "threads/instrument_metric.h"

#include "common/number_text.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Allowed pitches by diameter: the smallest and the largest pitch of the
// series, and the diameters (list texts) that have them. The diameters
// from 152 to 200 allow 1,5; any other text, as every diameter above 200,
// allows 2.
struct PitchRow {
    const char16_t* smallest;
    const char16_t* largest;
    // Whole list texts separated by semicolons; a diameter matches only an equal piece, so "5"
    // does not match "5,5".
    const char16_t* diameters;
};

// Scanned in order; the first row that names the text wins.
constexpr std::array kPitchRows = {
    PitchRow { u"0,25", u"0,35", u"4;4,5;5;5,5;6;7;8" },
    PitchRow { u"0,25", u"0,75", u"6,5;7,5" },
    PitchRow { u"0,35", u"0,35", u"9;10;11;12" },
    PitchRow { u"0,35", u"1", u"9,5" },
    PitchRow { u"0,5", u"0,5",
        u"3,5;15,5;16,5;18,5;19,5;21,5;22,5;23,5;24;24,5;25,5;26,5;27;27,5;28,5;29,5;30;30,5;31,5;32,5;33;33,5;"
        u"34,5;35,5;36,5;37,5;38,5;39,5;40,5;41,5;42,5;43,5;44,5;45,5;46,5;47,5;48,5;50,5;53,5" },
    PitchRow { u"0,5", u"0,75", u"15;17;17,5;25;28;29;36;39;42;45;48;49,5;51,5;52;52,5;54,5;56;60" },
    PitchRow { u"0,5", u"1", u"8,5;10,5;11,5;20,5;26;32;35;38;40;50;53;54;55;57;58;59" },
    PitchRow { u"0,5", u"1,5", u"12,5;13;13,5;14;14,5;19;21;23;31;34;37;41;43;44;46;47;49;51" },
    PitchRow { u"0,75", u"0,75", u"64;68;72;76;80" },
    PitchRow { u"0,75", u"1",
        u"61;62;65;66;67;69;70;71;73;74;75;77;79;81;83;84;85;86;87;89;90;91;93;94;95;96;97;99;100;101;103;104;"
        u"105;106;110" },
    PitchRow { u"0,75", u"1,5", u"63;78;82;88;92;98;102;108" },
    PitchRow { u"1", u"1", u"114;115;116;120;125;130;135;140;145;150" },
    PitchRow { u"1", u"1,5", u"112;118;122;128;132;138;142;148" },
};

struct PitchRange {
    QString smallest;
    QString largest;
};

// For example, "9,5" finds the fourth row and yields 0,35 to 1. "170" is named by no row, lies in
// 152–200 and is on the list, so it gets 1,5 to 1,5. "210" gets 2 to 2.
PitchRange pitchRange(const QString& diameter)
{
    for (const PitchRow& row : kPitchRows) {
        if (QString::fromUtf16(row.diameters).split(u';').contains(diameter))
            return { QString::fromUtf16(row.smallest), QString::fromUtf16(row.largest) };
    }
    const std::optional<double> d = threadListValue(diameter);
    // The list check keeps a text that reads as a number in range but is no entry, such as "153",
    // at pitch 2.
    if (d && *d >= 152 && *d <= 200 && instrumentMetricDiameters().contains(diameter))
        return { u"1,5"_s, u"1,5"_s };
    return { u"2"_s, u"2"_s };
}

QString listText(double value)
{
    return formatNumber(value, u',');
}

QStringList buildInstrumentDiameters()
{
    QStringList list;
    for (int half = 7; half <= 110; ++half) {
        const double d = half / 2.0;
        // half / 2.0 is exact for these values, so the equality test holds; these four whole sizes
        // are left out of the half-millimetre run.
        if (d == 16 || d == 18 || d == 20 || d == 22)
            continue;
        list << listText(d);
    }
    // Each run starts above the previous run's end (55, 106, 118), so the list stays ascending:
    // 100 + 51 + 7 + 113 = 271 entries.
    for (int d = 56; d <= 106; ++d)
        list << listText(d);
    for (int d : { 108, 110, 112, 114, 115, 116, 118 })
        list << listText(d);
    for (int d = 120; d <= 400; ++d) {
        const int last = d % 10;
        if (last == 0 || last == 2 || last == 5 || last == 8)
            list << listText(d);
    }
    return list;
}

} // namespace

const QStringList& instrumentMetricDiameters()
{
    static const QStringList list = buildInstrumentDiameters();
    return list;
}

const QStringList& instrumentMetricPitchSeries()
{
    static const QStringList series = { u"0,25"_s, u"0,35"_s, u"0,5"_s, u"0,75"_s, u"1"_s, u"1,5"_s, u"2"_s };
    return series;
}

QStringList instrumentMetricPitches(const QString& diameter)
{
    const PitchRange range = pitchRange(diameter);
    const double smallest = *threadListValue(range.smallest);
    const double largest = *threadListValue(range.largest);
    QStringList pitches;
    for (const QString& pitch : instrumentMetricPitchSeries()) {
        const double p = *threadListValue(pitch);
        // Both ends are inclusive and series order is kept; "6,5" (0,25 to 0,75) gives 0,25, 0,35,
        // 0,5, 0,75.
        if (p <= largest && p >= smallest)
            pitches << pitch;
    }
    return pitches;
}

InstrumentMetricOutcome computeInstrumentMetric(const InstrumentMetricInput& input)
{
    InstrumentMetricOutcome out;
    const std::optional<ProfileSize> size = openProfile(out, input);
    if (!size)
        return out;
    const auto [D, P] = *size;
    // The minor diameter goes on as its own text; the height is taken from
    // the major and that unrounded minor diameter.
    const double minor = *asShownNumber(D - (input.side == ThreadSide::Nut ? 1.082531755 : 1.226869322) * P);
    const double height = (D - minor) / 2;
    out.D1 = diameterCaption(formatNumber(D));
    out.D3 = diameterCaption(ownRoundedCaption(minor, 3));
    out.D2 = diameterCaption(roundedCaption(D - 0.649519053 * P, 3));
    out.h = ownRoundedCaption(height, 3);
    out.P = formatNumber(P);
    // For D 10 and P 1, D2 comes from 9,350480947 and the radius from 0,144337567, each rounded;
    // the designation of "10" and "1" reads "M10x1".
    out.radius = u"R"_s + roundedCaption(0.144337567 * P, 2);
    out.designation = u"M"_s + input.diameter + u"x"_s + input.pitch;
    return out;
}
