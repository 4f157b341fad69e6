/*
 * Answers the semi-tubular window from the per-head tables. Diameters come from the head type's
 * rows and lengths from the shared series cut to the row's range. Executions depend on a diameter
 * band, and the drawing and angle depend on the execution. computeSemiTubularRivets finds the row
 * for the head and diameter. It fills the head labels only when an execution is chosen and the row
 * has sizes for it. It then writes the rod and length, the designation when the group code exists,
 * and the mass when the group, the row and the count are all known.
 */
#include "fasteners/rivets/rivets_semi_tubular.h"

#include "common/number_text.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"

using namespace Qt::StringLiterals;

namespace {

// The only length of the series that belongs to one head type.
constexpr double kSemiRoundOnlyLength = 19;
// Execution 2 is made from 2 mm up to 6 mm, the flat head up to 8 mm.
constexpr double kSecondExecutionFrom = 2;
constexpr double kSecondExecutionTo = 6;
constexpr double kFlatSecondExecutionTo = 8;

const SemiTubularRivetRow* findSemiTubularRivetRow(SemiTubularRivetHeadType head, const QString& diameter)
{
    return findRivetRow(semiTubularRivetRows(head), diameter);
}

// The execution's entry in the execution list.
QString executionEntry(SemiTubularRivetExecution execution)
{
    // Any value other than Second yields "1".
    return execution == SemiTubularRivetExecution::Second ? u"2"_s : u"1"_s;
}

// None compares unequal to Second, so no entry is handled as execution 1 everywhere this is used.
bool isSecond(std::optional<SemiTubularRivetExecution> execution)
{
    return execution == SemiTubularRivetExecution::Second;
}

} // namespace

QStringList semiTubularRivetDiameters(SemiTubularRivetHeadType head)
{
    return rivetDiameters(semiTubularRivetRows(head));
}

std::optional<RivetMassRow> semiTubularRivetMassRow(SemiTubularRivetHeadType head, const QString& diameter)
{
    const SemiTubularRivetRow* row = findSemiTubularRivetRow(head, diameter);
    return row ? std::optional(row->mass) : std::nullopt;
}

QStringList semiTubularRivetLengths(SemiTubularRivetHeadType head, const QString& diameter)
{
    const std::optional<RivetMassRow> row = semiTubularRivetMassRow(head, diameter);
    if (!row)
        return {};
    QStringList lengths = rivetLengths(semiTubularRivetLengthSeries(), row->lmin, row->lmax);
    if (head != SemiTubularRivetHeadType::SemiRound)
        lengths.removeAll(formatNumber(kSemiRoundOnlyLength, u','));
    return lengths;
}

QStringList semiTubularRivetExecutions(SemiTubularRivetHeadType head, const QString& diameter)
{
    // "1" is always offered; "2" follows for a diameter in [2, to]. Example: "8,0" gets "2" on the
    // flat head (8 ≤ 8) but not on the semi-round head (8 > 6). A diameter that does not parse
    // offers "1" alone.
    QStringList executions { executionEntry(SemiTubularRivetExecution::First) };
    const std::optional<double> d = rivetListNumber(diameter);
    const double to = head == SemiTubularRivetHeadType::Flat ? kFlatSecondExecutionTo : kSecondExecutionTo;
    if (d && kSecondExecutionFrom <= *d && *d <= to)
        executions << executionEntry(SemiTubularRivetExecution::Second);
    return executions;
}

std::optional<SemiTubularRivetExecution> semiTubularRivetExecutionNamed(const QString& entry)
{
    using enum SemiTubularRivetExecution;
    // Entries are matched by the same texts executionEntry writes, so the two directions cannot
    // drift apart.
    for (const SemiTubularRivetExecution execution : { First, Second }) {
        if (entry == executionEntry(execution))
            return execution;
    }
    return std::nullopt;
}

SemiTubularDrawing semiTubularRivetDrawing(
    SemiTubularRivetHeadType head, std::optional<SemiTubularRivetExecution> execution)
{
    switch (head) {
    case SemiTubularRivetHeadType::SemiRound:
        // SemiRound breaks out to the final return, which also covers any value outside the three
        // cases.
        break;
    case SemiTubularRivetHeadType::Flat:
        // The flat head's drawing depends on the execution: 2 is rounded, and 1 or none is
        // tapered.
        return isSecond(execution) ? SemiTubularDrawing::FlatRounded : SemiTubularDrawing::FlatTapered;
    case SemiTubularRivetHeadType::Countersunk:
        return SemiTubularDrawing::Countersunk;
    }
    return SemiTubularDrawing::SemiRound;
}

QString semiTubularRivetAngle(std::optional<SemiTubularRivetExecution> execution)
{
    return isSecond(execution) ? u"120°"_s : u"90°"_s;
}

SemiTubularRivetsOutcome computeSemiTubularRivets(const SemiTubularRivetsInput& input)
{
    SemiTubularRivetsOutcome out;
    if (const SemiTubularRivetRow* row = findSemiTubularRivetRow(input.head, input.diameter)) {
        // With execution 2 on a diameter whose head2 is none, or with no execution at all, headRow
        // stays false and the head labels stay empty.
        const std::optional<SemiTubularHead> head = isSecond(input.execution) ? row->head2 : row->head1;
        if (head && input.execution) {
            out.headRow = true;
            out.height = formatNumber(head->H);
            out.holeDiameter = u"ф"_s + formatNumber(head->d1);
            out.holeDepth = formatNumber(head->l);
            out.headDiameter = u"ф"_s + formatNumber(head->D);
        }
    }
    const std::optional<double> d = rivetListNumber(input.diameter);
    const std::optional<double> length = rivetListNumber(input.length);
    // The rod and length labels, the designation and the mass all need both texts to parse;
    // otherwise only the head labels are returned.
    if (!d || !length)
        return out;
    out.rod = u"ф"_s + formatNumber(*d);
    out.length = formatNumber(*length);
    // A group that is no code gives no designation and no mass.
    const RivetGroup* group = findRivetGroup(semiTubularRivetGroups(), input.group);
    // Execution 2 puts "2." before the diameter. The diameter is re-formatted from its number,
    // while the length and group are written as typed.
    if (group)
        out.designation = u"Заклепка %1%2 x %3.%4 ГОСТ %5-80"_s
                              .arg(isSecond(input.execution) ? u"2."_s : QString(), formatNumber(*d),
                                  input.length, input.group, QString::number(semiTubularRivetStandard(input.head)));

    // The row is looked up a second time here, for its mass range.
    const std::optional<RivetMassRow> row = semiTubularRivetMassRow(input.head, input.diameter);
    const std::optional<double> count = rivetCount(input.count);
    if (!group || !row || !count)
        return out;
    // The length typed is placed on the row's line even outside [lmin, lmax], since nothing here
    // limits it.
    const double kg = rivetMassOfCount(rivetMass1000(*row, *length), *count, group->density);
    // A mass that cannot be shown leaves the mass text empty.
    out.mass = rivetMassText(kg).value_or(QString());
    return out;
}
