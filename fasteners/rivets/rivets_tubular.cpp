/*
 * Answers the tubular rivet window. It gives diameters and lengths (2.5 dropped for the
 * countersunk head) and a group list shortened for small diameters. It also gives executions by
 * head and diameter, and wall lists chosen by diameter band and material column.
 * computeTubularRivets takes the head sizes from the row, using the second sizes for a countersunk
 * head in execution 2 where they exist. It writes the labels and the designation, and weighs the
 * count from a geometric volume built from diameter, length, wall, head diameter and height rather
 * than from a mass row.
 */
#include "fasteners/rivets/rivets_tubular.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "fasteners/rivets/rivets_tubular_table.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The countersunk head's lengths never include this value.
constexpr double kNoCountersunkLength = 2.5;
// The short list of groups serves diameters up to these, both included.
constexpr double kRoundedShortGroupsTo = 1.8;
constexpr double kShortGroupsTo = 2.5;
// The short list is the first seven group codes in list order.
constexpr int kShortGroups = 7;
// Execution 2 of the countersunk head is made above d 2,5.
constexpr double kCountersunkSecondAbove = 2.5;
// Tolerance for comparing parsed decimal diameters with the band bounds, so that "1,8" counts as
// within 1.8.
constexpr double kResidue = 1e-9;
// The shape factor of the countersunk head.
constexpr double kCountersunkFactor = 0.94;
// A narrowed bore: execution 2 of 12638 and 12639, execution 3 of 12640.
constexpr double kNarrowedWall = 1.5;

// A material's index is its column in a wall row. Index 3 is the column the rounded head keeps
// apart from the rest.
const QString kMaterials[] = { u"Сталь"_s, u"Латунь"_s, u"Медь"_s,
    u"Алюм"_s };

const TubularRivetRow* findTubularRivetRow(TubularRivetHeadType head, const QString& diameter)
{
    return findRivetRow(tubularRivetRows(head), diameter);
}

// The execution's entry in the execution lists.
QString executionEntry(TubularRivetExecution execution)
{
    switch (execution) {
    case TubularRivetExecution::First:
        break;
    case TubularRivetExecution::Second:
        return u"2"_s;
    case TubularRivetExecution::Third:
        return u"3"_s;
    }
    // First breaks out to "1", which also covers any value outside the cases.
    return u"1"_s;
}

} // namespace

QStringList tubularRivetDiameters(TubularRivetHeadType head) { return rivetDiameters(tubularRivetRows(head)); }

QStringList tubularRivetLengths(TubularRivetHeadType head, const QString& diameter)
{
    const TubularRivetRow* row = findTubularRivetRow(head, diameter);
    if (!row)
        return {};
    QStringList lengths = rivetLengths(tubularRivetLengthSeries(), row->range.lmin, row->range.lmax);
    if (head == TubularRivetHeadType::Countersunk)
        lengths.removeAll(formatNumber(kNoCountersunkLength, u','));
    return lengths;
}

QStringList tubularRivetGroupCodes(TubularRivetHeadType head, const QString& diameter)
{
    QStringList codes = rivetGroupCodes(tubularRivetGroups());
    const std::optional<double> d = rivetListNumber(diameter);
    const double shortTo = head == TubularRivetHeadType::Rounded ? kRoundedShortGroupsTo : kShortGroupsTo;
    // Example: "2,0" keeps the whole list on the rounded head (2 > 1.8) but only seven codes on
    // the flat head (2 ≤ 2.5). A diameter that does not parse keeps the whole list.
    if (d && *d <= shortTo + kResidue)
        codes = codes.mid(0, kShortGroups);
    return codes;
}

QStringList tubularRivetExecutions(TubularRivetHeadType head, const QString& diameter)
{
    using enum TubularRivetExecution;
    // Rounded and flat heads always offer "1" and "2". A countersunk head gets "2" only above 2.5:
    // "2,5" offers "1" and "3", while "3,0" offers all three.
    if (head != TubularRivetHeadType::Countersunk)
        return { executionEntry(First), executionEntry(Second) };
    const std::optional<double> d = rivetListNumber(diameter);
    if (d && *d > kCountersunkSecondAbove + kResidue)
        return { executionEntry(First), executionEntry(Second), executionEntry(Third) };
    return { executionEntry(First), executionEntry(Third) };
}

std::optional<TubularRivetExecution> tubularRivetExecutionNamed(const QString& entry)
{
    using enum TubularRivetExecution;
    for (const TubularRivetExecution execution : { First, Second, Third }) {
        if (entry == executionEntry(execution))
            return execution;
    }
    return std::nullopt;
}

QStringList tubularRivetWalls(TubularRivetHeadType head, const QString& diameter, const QString& material)
{
    const std::optional<double> d = rivetListNumber(diameter);
    if (!d)
        return {};
    // 12638 tells aluminium from the rest; the others each kind.
    int column = 0;
    // A material not in the list keeps column 0.
    for (int i = 0; i < 4; ++i) {
        if (material == kMaterials[i])
            column = i;
    }
    // The rounded head folds every column other than 3 into column 0.
    if (head == TubularRivetHeadType::Rounded && column != 3)
        column = 0;
    for (const TubularWallRow& row : tubularRivetWallRows(head)) {
        // The first row whose band holds d, within the tolerance, gives its space-separated wall
        // texts as the list. A diameter in no band gives an empty list.
        if (row.from - kResidue <= *d && *d <= row.to + kResidue)
            return QString::fromUtf16(row.walls[column]).split(u' ');
    }
    return {};
}

TubularDrawing tubularRivetDrawing(TubularRivetHeadType head, std::optional<TubularRivetExecution> execution)
{
    using enum TubularRivetExecution;
    switch (head) {
    case TubularRivetHeadType::Rounded:
        // No execution draws execution 1.
        return execution == Second ? TubularDrawing::Rounded2 : TubularDrawing::Rounded1;
    case TubularRivetHeadType::Flat:
        return execution == Second ? TubularDrawing::Flat2 : TubularDrawing::Flat1;
    case TubularRivetHeadType::Countersunk:
        break;
    }
    // Only execution 3 changes the countersunk drawing; execution 2 shares drawing 1 and differs
    // only in its angle.
    return execution == Third ? TubularDrawing::Countersunk3 : TubularDrawing::Countersunk1;
}

QString tubularRivetAngle(std::optional<TubularRivetExecution> execution)
{
    return execution == TubularRivetExecution::Second ? u"120°"_s : u"90°"_s;
}

TubularRivetsOutcome computeTubularRivets(const TubularRivetsInput& input)
{
    TubularRivetsOutcome out;
    using enum TubularRivetExecution;
    const std::optional<TubularRivetExecution> e = input.execution;
    const std::optional<double> s = rivetListNumber(input.wall);
    const TubularRivetRow* row = findTubularRivetRow(input.head, input.diameter);
    std::optional<double> headDiameter;
    std::optional<double> height;
    if (row) {
        // The second sizes are used only for the countersunk head in execution 2 when the row has
        // them; otherwise the row's first sizes apply.
        const bool second = input.head == TubularRivetHeadType::Countersunk && e == Second && row->head2;
        const TubularHead& sizes = second ? *row->head2 : row->head;
        headDiameter = sizes.D;
        // The flat head's height is the wall thickness itself, shown only once a wall is typed.
        // The other heads read H from the table text.
        if (input.head == TubularRivetHeadType::Flat) {
            height = s;
            if (s)
                out.height = formatNumber(*s);
        } else {
            out.height = QString::fromUtf16(sizes.H);
            height = parseTableNumber(out.height);
        }
        // Both the head diameter and the height are needed, so a flat head without a wall leaves
        // headRow false and later blocks the mass.
        out.headRow = headDiameter && height;
        if (headDiameter)
            out.headDiameter = u"ф"_s + formatNumber(*headDiameter);
    }
    const std::optional<double> d = rivetListNumber(input.diameter);
    const std::optional<double> length = rivetListNumber(input.length);
    if (d)
        out.rod = u"ф"_s + formatNumber(*d);
    // The length and wall labels are copied as typed, even when they do not parse.
    out.length = input.length;
    out.wall = input.wall;
    // Without an execution there is neither designation nor mass, though the labels above stay
    // filled.
    if (!d || !length || !e)
        return out;
    // A group that is no code gives no designation and no mass.
    const RivetGroup* group = findRivetGroup(tubularRivetGroups(), input.group);
    // Execution 1 adds nothing; 2 and 3 put "2." or "3." before the diameter.
    const QString execution = *e == First ? QString() : executionEntry(*e) + u'.';
    if (group)
        out.designation = u"Заклепка %1%2 х %3.%4 ГОСТ %5-80"_s
                              .arg(execution, formatNumber(*d), formatNumber(*length), input.group,
                                  QString::number(tubularRivetStandard(input.head)));

    const std::optional<double> count = rivetCount(input.count);
    // The mass also needs the wall and complete head sizes, besides a known group and a count.
    if (!group || !count || !s || !out.headRow)
        return out;
    const double D = *headDiameter;
    const double H = *height;
    // The bore radius is d/2 − s, so w is the head's radial width from the bore out to D/2. ring =
    // w(D − w) works out to (D/2)² − (bore radius)², the annulus area over π.
    const double w = D / 2 - *d / 2 + *s;
    const double ring = w * (D - w);
    // The shank term length·s·(d − s) equals the area between radii d/2 and d/2 − s, over π, times
    // the length. In the narrowed executions s is multiplied by kNarrowedWall in the (d − s)
    // factor and in the head term.
    double volume = 0; // mm3 / pi
    switch (input.head) {
    case TubularRivetHeadType::Rounded:
        volume = *e == First
            ? *length * *s * (*d - *s) + *s * (1 + (H - *s) / (4 * H)) * ring
            : *length * *s * (*d - kNarrowedWall * *s) + *s * (1 + (H - kNarrowedWall * *s) / (4 * H)) * ring;
        break;
    case TubularRivetHeadType::Flat:
        volume = *e == First ? *length * *s * (*d - *s) + *s * ring
                           : *length * *s * (*d - kNarrowedWall * *s) + *s * ring;
        break;
    case TubularRivetHeadType::Countersunk:
        volume = *e != Third
            ? *length * *s * (*d - *s) + kCountersunkFactor * *s * (1 + (H - *s) / H) * ring
            : *length * *s * (*d - kNarrowedWall * *s)
                + kCountersunkFactor * *s * (1 + (H - kNarrowedWall * *s) / H) * ring;
        break;
    }
    // The volume in mm3 is multiplied by kPi and divided by 1000 to give cm3, times g/cm3 to give
    // grams, times the count over 1000 to give kg. Example: flat, execution 1, d 3, s 0.5, D 6,
    // length 10: w = 2, ring = 8, volume = 12.5 + 4 = 16.5. At density 7.85 that is about 0.407 g
    // per rivet, or 0.407 kg per 1000.
    const double kg = group->density * (kPi / 1000 * volume) * *count / 1000;
    out.mass = rivetMassText(kg).value_or(QString());
    return out;
}
