/*
 * Answers the solid rivet window from solidRivetRows. It gives diameters, lengths in each row's
 * range, which labels each head type shows and where two of them sit. computeSolidRivets writes
 * head sizes into an indexed label array with a matching written flag per label. It then writes
 * the rod and length as typed in every case, the designation when the group code exists, and the
 * mass when the group, row, length and count are all known.
 */
#include "fasteners/rivets/rivets_solid.h"

#include "common/number_text.h"
#include "fasteners/rivets/rivets_solid_table.h"

using namespace Qt::StringLiterals;

namespace {

// Indexes into out.labels and out.written. The six flags of solidRivetLabelsShown follow this same
// order.
enum Label { Angle, Height, Rod, LowerHeight, Head, Length };

// Positions are in twips. Only the flat head moves the length label and the lower height label;
// every other head type uses these defaults.
constexpr int kLengthLeft = 2520;
constexpr int kFlatHeadLengthLeft = 2800;
constexpr QPoint kLowerHeightPlace { 2400, 1920 };
// The flat head's height is given below the head, under its dimension line
// and clear of the length's extension line.
constexpr QPoint kFlatHeadLowerHeightPlace { 2265, 2205 };

const SolidRivetRow* findSolidRivetRow(SolidRivetHeadType head, const QString& diameter)
{
    return findRivetRow(solidRivetRows(head), diameter);
}

// Example: the number 10299 gives "ГОСТ 10299-80".
QString standardOf(SolidRivetHeadType head) { return u"ГОСТ %1-80"_s.arg(solidRivetStandard(head)); }

// The head's sizes on the labels of the head type.
void writeHeadLabels(SolidRivetsOutcome& out, SolidRivetHeadType head, const SolidRivetHead& sizes)
{
    // Setting the text and the flag together lets written mark exactly the labels that received a
    // value.
    const auto put = [&](Label label, const QString& text) {
        out.labels[label] = text;
        out.written[label] = true;
    };
    const QString diameterMark = u"ф"_s;
    const QString angle = QString::fromUtf16(sizes.angle);
    const QString D = QString::fromUtf16(sizes.D);
    const QString H = QString::fromUtf16(sizes.H);
    const QString h = QString::fromUtf16(sizes.h);
    using enum SolidRivetHeadType;
    switch (head) {
    case SemiRound:
    case Flat:
        put(Head, diameterMark + D);
        // The same H goes above the head for the semi-round head and below it for the flat head.
        // This matches the flat head showing the lower height but not the upper one.
        put(head == SemiRound ? Height : LowerHeight, H);
        break;
    case Countersunk:
        put(Angle, angle + u'°');
        put(Head, diameterMark + D);
        put(LowerHeight, h);
        break;
    case SemiCountersunk:
        put(Angle, angle + u'°');
        // D is parsed and re-formatted for this head only. If it does not parse, the Head label is
        // left unwritten.
        if (const std::optional<double> d = parseTableNumber(D))
            put(Head, diameterMark + formatNumber(*d));
        put(LowerHeight, h);
        put(Height, H);
        break;
    case LowSemiRound:
        put(Head, diameterMark + D);
        put(Height, H);
        break;
    }
}

} // namespace

QStringList solidRivetDiameters(SolidRivetHeadType head)
{
    return rivetDiameters(solidRivetRows(head));
}

std::optional<RivetMassRow> solidRivetMassRow(SolidRivetHeadType head, const QString& diameter)
{
    const SolidRivetRow* row = findSolidRivetRow(head, diameter);
    if (!row)
        return std::nullopt;
    return row->mass;
}

QStringList solidRivetLengths(SolidRivetHeadType head, const QString& diameter)
{
    const std::optional<RivetMassRow> row = solidRivetMassRow(head, diameter);
    return row ? rivetLengths(solidRivetLengthSeries(), row->lmin, row->lmax) : QStringList();
}

std::array<bool, kSolidRivetLabels> solidRivetLabelsShown(SolidRivetHeadType head)
{
    using enum SolidRivetHeadType;
    // Only the two countersunk heads show the angle. The braces list the flags in Label order, and
    // Rod, Head and Length are shown for every head type.
    const bool countersunk = head == Countersunk || head == SemiCountersunk;
    const bool height = head == SemiRound || head == SemiCountersunk || head == LowSemiRound;
    const bool lowerHeight = countersunk || head == Flat;
    return { countersunk, height, true, lowerHeight, true, true };
}

int solidRivetLengthLabelLeft(SolidRivetHeadType head)
{
    return head == SolidRivetHeadType::Flat ? kFlatHeadLengthLeft : kLengthLeft;
}

QPoint solidRivetLowerHeightLabelPlace(SolidRivetHeadType head)
{
    return head == SolidRivetHeadType::Flat ? kFlatHeadLowerHeightPlace : kLowerHeightPlace;
}

SolidRivetsOutcome computeSolidRivets(const SolidRivetsInput& input)
{
    SolidRivetsOutcome out;
    const RivetGroup* group = findRivetGroup(solidRivetGroups(), input.group);
    // A diameter with no row leaves every head label unwritten, while the rod and length below are
    // still filled.
    if (const SolidRivetRow* row = findSolidRivetRow(input.head, input.diameter))
        writeHeadLabels(out, input.head, row->head);
    // The rod and length are copied as typed, so they are written even when the text is empty or
    // is no diameter.
    out.labels[Rod] = u"ф"_s + input.diameter;
    out.labels[Length] = input.length;
    out.written[Rod] = out.written[Length] = true;
    // A group that is no code gives no designation and no mass.
    if (group)
        out.designation = u"Заклепка %1 x %2.%3 %4"_s
                              .arg(input.diameter, input.length, input.group, standardOf(input.head));

    const std::optional<RivetMassRow> row = solidRivetMassRow(input.head, input.diameter);
    const std::optional<double> length = rivetListNumber(input.length);
    const std::optional<double> count = rivetCount(input.count);
    // The mass needs all four; any one missing leaves the mass text empty while the labels and
    // designation stay.
    if (!group || !row || !length || !count)
        return out;
    // The length is placed on the row's line without being limited to [lmin, lmax].
    const double kg = rivetMassOfCount(rivetMass1000(*row, *length), *count, group->density);
    out.mass = rivetMassText(kg).value_or(QString());
    return out;
}
