#include "rolled/pipes/welded_range_pair.h"

#include "common/number_text.h"

namespace {
// Series values and range bounds come from decimal texts; a bound must not
// lose its own wall to binary residue.
constexpr double kRangeResidue = 1e-9;
} // namespace

QStringList wallsWithin(const QStringList& series, const WallRange& range)
{
    QStringList walls;
    for (const QString& item : series) {
        const auto value = parseTableNumber(item);
        if (value && *value >= range.minimum - kRangeResidue && *value <= range.maximum + kRangeResidue)
            walls << item;
    }
    return walls;
}
