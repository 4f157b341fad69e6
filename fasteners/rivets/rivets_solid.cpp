#include "fasteners/rivets/rivets_solid.h"

#include "common/number_text.h"
#include "fasteners/rivets/rivets_solid_table.h"

using namespace Qt::StringLiterals;

namespace {

enum Label { Angle, Height, Rod, LowerHeight, Head, Length };

constexpr int kLengthLeft = 2520;
constexpr int kFlatHeadLengthLeft = 2800;
constexpr QPoint kLowerHeightPlace { 2400, 1920 };
// The flat head's height is given below the head, under its dimension line
// and clear of the length's extension line.
constexpr QPoint kFlatHeadLowerHeightPlace { 2265, 2205 };
constexpr int kFlatHead = 4;

const SolidRivetRow* findSolidRivetRow(int head, const QString& diameter)
{
    return findRivetRow(solidRivetRows(head), diameter);
}

QString standardOf(int head) { return u"ГОСТ %1-80"_s.arg(10299 + head); }

// The head's sizes on the labels of the head type.
void writeHeadLabels(SolidRivetsOutcome& out, int head, const SolidRivetHead& sizes)
{
    const auto put = [&](Label label, const QString& text) {
        out.labels[label] = text;
        out.written[label] = true;
    };
    const QString diameterMark = u"ф"_s;
    const QString angle = QString::fromUtf16(sizes.angle);
    const QString D = QString::fromUtf16(sizes.D);
    const QString H = QString::fromUtf16(sizes.H);
    const QString h = QString::fromUtf16(sizes.h);
    switch (head) {
    case 0:
    case 4:
        put(Head, diameterMark + D);
        put(head == 0 ? Height : LowerHeight, H);
        break;
    case 1:
        put(Angle, angle + u'°');
        put(Head, diameterMark + D);
        put(LowerHeight, h);
        break;
    case 2:
        put(Angle, angle + u'°');
        if (const std::optional<double> d = parseTableNumber(D))
            put(Head, diameterMark + formatNumber(*d));
        put(LowerHeight, h);
        put(Height, H);
        break;
    case 3:
        put(Head, diameterMark + D);
        put(Height, H);
        break;
    default:
        break;
    }
}

} // namespace

QStringList solidRivetDiameters(int head)
{
    return rivetDiameters(solidRivetRows(head));
}

std::optional<RivetMassRow> solidRivetMassRow(int head, const QString& diameter)
{
    const SolidRivetRow* row = findSolidRivetRow(head, diameter);
    if (!row)
        return std::nullopt;
    return row->mass;
}

QStringList solidRivetLengths(int head, const QString& diameter)
{
    const std::optional<RivetMassRow> row = solidRivetMassRow(head, diameter);
    return row ? rivetLengths(solidRivetLengthSeries(), row->lmin, row->lmax) : QStringList();
}

std::array<bool, kSolidRivetLabels> solidRivetLabelsShown(int head)
{
    const bool countersunk = head == 1 || head == 2;
    return { countersunk, head == 0 || head == 2 || head == 3, true, head == 1 || head == 2 || head == 4, true, true };
}

int solidRivetLengthLabelLeft(int head) { return head == kFlatHead ? kFlatHeadLengthLeft : kLengthLeft; }

QPoint solidRivetLowerHeightLabelPlace(int head)
{
    return head == kFlatHead ? kFlatHeadLowerHeightPlace : kLowerHeightPlace;
}

SolidRivetsOutcome computeSolidRivets(const SolidRivetsInput& input)
{
    SolidRivetsOutcome out;
    const RivetGroup* group = findRivetGroup(solidRivetGroups(), input.group);
    if (const SolidRivetRow* row = findSolidRivetRow(input.head, input.diameter))
        writeHeadLabels(out, input.head, row->head);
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
    if (!group || !row || !length || !count)
        return out;
    const double kg = rivetMassOfCount(rivetMass1000(*row, *length), *count, group->density);
    out.mass = rivetMassText(kg).value_or(QString());
    return out;
}
