#include "rolled/stock/clamps_table.h"

#include "common/fixed_row.h"
#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "common/metric_pitch.h"
#include "common/rounding.h"

#include <cmath>

namespace {

struct ClampRow {
    const char16_t* diameter;
    const char16_t* row;
};

// Clamps, ГОСТ 24137-80, one row per pipe diameter D in list order.
// Columns (1-based), mm, numbers left-aligned: 1-3 height H, 4-5 thread
// diameter M, 6-7 thread length b.
constexpr ClampRow kClamps[] = {
    { u"14", u"38 6 25" },
    { u"16", u"40 6 25" },
    { u"18", u"42 6 25" },
    { u"20", u"45 6 25" },
    { u"22", u"55 8 34" },
    { u"25", u"57 8 34" },
    { u"28", u"60 8 34" },
    { u"32", u"65 8 34" },
    { u"36", u"68 8 34" },
    { u"40", u"72 8 34" },
    { u"45", u"77 8 34" },
    { u"50", u"90 1040" },
    { u"55", u"95 1040" },
    { u"60", u"1001040" },
    { u"65", u"1051040" },
    { u"70", u"1151250" },
    { u"75", u"1201250" },
    { u"80", u"1251250" },
    { u"85", u"1301250" },
    { u"90", u"1351250" },
    { u"95", u"1401250" },
    { u"100", u"1451250" },
    { u"105", u"1501250" },
    { u"110", u"1551250" },
    { u"115", u"1601250" },
    { u"120", u"1801660" },
    { u"125", u"1851660" },
    { u"130", u"1901660" },
    { u"135", u"1951660" },
    { u"140", u"2001660" },
    { u"145", u"2051660" },
    { u"150", u"2101660" },
    { u"155", u"2151660" },
    { u"160", u"2201660" },
    { u"165", u"2251660" },
    { u"170", u"2301660" },
    { u"175", u"2351660" },
    { u"180", u"2401660" },
    { u"185", u"2451660" },
    { u"190", u"2501660" },
    { u"195", u"2551660" },
    { u"200", u"2601660" },
    { u"210", u"2852075" },
    { u"225", u"3002075" },
    { u"245", u"3202075" },
    { u"260", u"3402075" },
    { u"275", u"3552075" },
    { u"300", u"3752075" },
    { u"330", u"4052075" },
    { u"360", u"4402075" },
    { u"380", u"4552075" },
    { u"430", u"5152490" },
    { u"455", u"5452490" },
    { u"490", u"5752490" },
    { u"540", u"6252490" },
};

} // namespace

const QStringList& clampDiameters()
{
    static const QStringList keys = keysOf(kClamps, &ClampRow::diameter);
    return keys;
}

std::optional<ClampSize> clampSize(const QString& diameter)
{
    const std::optional<double> d = parseNumber(diameter);
    if (!d)
        return std::nullopt;
    for (const ClampRow& row : kClamps) {
        const QString text = QString::fromUtf16(row.row);
        if (std::abs(*parseTableNumber(QString::fromUtf16(row.diameter)) - *d) >= kTableResidue)
            continue;
        const std::optional<double> h = readColumns(text, 1, 3);
        const std::optional<double> m = readColumns(text, 4, 5);
        const std::optional<double> b = readColumns(text, 6, 7);
        if (!h || !m || !b)
            return std::nullopt;
        return ClampSize { *d, *h, *m, *b };
    }
    return std::nullopt;
}
