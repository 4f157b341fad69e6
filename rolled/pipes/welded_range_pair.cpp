#include "rolled/pipes/welded_range_pair.h"

#include "common/fixed_row.h"
#include "common/number_text.h"

namespace {
// Series values and range bounds come from decimal texts; a bound must not
// lose its own wall to binary residue.
constexpr double kRangeResidue = 1e-9;
} // namespace

std::optional<WallRange> readRangePair(const QString& pair)
{
    if (pair.size() != 6)
        return std::nullopt;
    const auto minimum = readColumns(pair, 1, 3);
    const auto maximum = readColumns(pair, 4, 6);
    if (!minimum || !maximum)
        return std::nullopt;
    return WallRange { *minimum, *maximum };
}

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
