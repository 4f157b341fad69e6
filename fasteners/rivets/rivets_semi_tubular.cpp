#include "fasteners/rivets/rivets_semi_tubular.h"

#include "common/number_text.h"
#include "fasteners/rivets/rivets_semi_tubular_table.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSemiRound = 0;
// The only length of the series that belongs to one head type.
constexpr double kSemiRoundOnlyLength = 19;
// Execution 2 is made from 2 mm up to 6 mm, the flat head up to 8 mm.
constexpr double kSecondExecutionFrom = 2;
constexpr double kSecondExecutionTo = 6;
constexpr double kFlatSecondExecutionTo = 8;

const SemiTubularRivetRow* findSemiTubularRivetRow(int head, const QString& diameter)
{
    return findRivetRow(semiTubularRivetRows(head), diameter);
}

bool isSecond(const QString& execution) { return rivetListNumber(execution) == 2.0; }

} // namespace

QStringList semiTubularRivetDiameters(int head) { return rivetDiameters(semiTubularRivetRows(head)); }

std::optional<RivetMassRow> semiTubularRivetMassRow(int head, const QString& diameter)
{
    const SemiTubularRivetRow* row = findSemiTubularRivetRow(head, diameter);
    return row ? std::optional(row->mass) : std::nullopt;
}

QStringList semiTubularRivetLengths(int head, const QString& diameter)
{
    const std::optional<RivetMassRow> row = semiTubularRivetMassRow(head, diameter);
    if (!row)
        return {};
    QStringList lengths = rivetLengths(semiTubularRivetLengthSeries(), row->lmin, row->lmax);
    if (head != kSemiRound)
        lengths.removeAll(formatNumber(kSemiRoundOnlyLength, u','));
    return lengths;
}

QStringList semiTubularRivetExecutions(int head, const QString& diameter)
{
    QStringList executions { u"1"_s };
    const std::optional<double> d = rivetListNumber(diameter);
    const double to = head == kHollowRivetFlatHead ? kFlatSecondExecutionTo : kSecondExecutionTo;
    if (d && kSecondExecutionFrom <= *d && *d <= to)
        executions << u"2"_s;
    return executions;
}

SemiTubularDrawing semiTubularRivetDrawing(int head, const QString& execution)
{
    switch (head) {
    case kHollowRivetFlatHead:
        return isSecond(execution) ? SemiTubularDrawing::FlatRounded : SemiTubularDrawing::FlatTapered;
    case kHollowRivetCountersunkHead:
        return SemiTubularDrawing::Countersunk;
    default:
        return SemiTubularDrawing::SemiRound;
    }
}

QString semiTubularRivetAngle(const QString& execution)
{
    return isSecond(execution) ? u"120°"_s : u"90°"_s;
}

SemiTubularRivetsOutcome computeSemiTubularRivets(const SemiTubularRivetsInput& input)
{
    SemiTubularRivetsOutcome out;
    if (const SemiTubularRivetRow* row = findSemiTubularRivetRow(input.head, input.diameter)) {
        const std::optional<SemiTubularHead> head = isSecond(input.execution) ? row->head2 : row->head1;
        const std::optional<double> execution = rivetListNumber(input.execution);
        if (head && (execution == 1.0 || execution == 2.0)) {
            out.headRow = true;
            out.height = formatNumber(head->H);
            out.holeDiameter = u"ф"_s + formatNumber(head->d1);
            out.holeDepth = formatNumber(head->l);
            out.headDiameter = u"ф"_s + formatNumber(head->D);
        }
    }
    const std::optional<double> d = rivetListNumber(input.diameter);
    const std::optional<double> length = rivetListNumber(input.length);
    if (!d || !length)
        return out;
    out.rod = u"ф"_s + formatNumber(*d);
    out.length = formatNumber(*length);
    // A group that is no code gives no designation and no mass.
    const RivetGroup* group = findRivetGroup(semiTubularRivetGroups(), input.group);
    if (group)
        out.designation = u"Заклепка %1%2 x %3.%4 ГОСТ %5-80"_s
                              .arg(isSecond(input.execution) ? u"2."_s : QString(), formatNumber(*d),
                                  input.length, input.group, QString::number(12641 + input.head));

    const std::optional<RivetMassRow> row = semiTubularRivetMassRow(input.head, input.diameter);
    const std::optional<double> count = rivetCount(input.count);
    if (!group || !row || !count)
        return out;
    const double kg = rivetMassOfCount(rivetMass1000(*row, *length), *count, group->density);
    out.mass = rivetMassText(kg).value_or(QString());
    return out;
}
