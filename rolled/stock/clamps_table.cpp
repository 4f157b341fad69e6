/*
 * Holds the clamp sizes of ГОСТ 24137-80 and serves them in two ways: as the diameter texts for
 * the window's list, in row order, and as one ClampSize found by numeric value. The list is built
 * from the rows' diameter keys on first use. The lookup reads the typed text as a number and
 * compares it with each row's diameter within kTableResidue, so the match is by value, not by
 * text.
 */
#include "rolled/stock/clamps_table.h"

#include "common/number_text.h"
#include "common/keyed_rows.h"
#include "common/metric_pitch.h"
#include "common/rounding.h"

#include <cmath>

namespace {

// One table row. The diameter is kept as text so the same literal can feed both the list and the
// numeric comparison.
struct ClampRow {
    const char16_t* diameter;
    double h, m, b;
};

// Clamps, ГОСТ 24137-80, one row per pipe diameter D in list order, mm:
// height H, thread diameter M, thread length b.
constexpr ClampRow kClamps[] = {
    { u"14",  38,  6,  25 },
    { u"16",  40,  6,  25 },
    { u"18",  42,  6,  25 },
    { u"20",  45,  6,  25 },
    { u"22",  55,  8,  34 },
    { u"25",  57,  8,  34 },
    { u"28",  60,  8,  34 },
    { u"32",  65,  8,  34 },
    { u"36",  68,  8,  34 },
    { u"40",  72,  8,  34 },
    { u"45",  77,  8,  34 },
    { u"50",  90,  10, 40 },
    { u"55",  95,  10, 40 },
    { u"60",  100, 10, 40 },
    { u"65",  105, 10, 40 },
    { u"70",  115, 12, 50 },
    { u"75",  120, 12, 50 },
    { u"80",  125, 12, 50 },
    { u"85",  130, 12, 50 },
    { u"90",  135, 12, 50 },
    { u"95",  140, 12, 50 },
    { u"100", 145, 12, 50 },
    { u"105", 150, 12, 50 },
    { u"110", 155, 12, 50 },
    { u"115", 160, 12, 50 },
    { u"120", 180, 16, 60 },
    { u"125", 185, 16, 60 },
    { u"130", 190, 16, 60 },
    { u"135", 195, 16, 60 },
    { u"140", 200, 16, 60 },
    { u"145", 205, 16, 60 },
    { u"150", 210, 16, 60 },
    { u"155", 215, 16, 60 },
    { u"160", 220, 16, 60 },
    { u"165", 225, 16, 60 },
    { u"170", 230, 16, 60 },
    { u"175", 235, 16, 60 },
    { u"180", 240, 16, 60 },
    { u"185", 245, 16, 60 },
    { u"190", 250, 16, 60 },
    { u"195", 255, 16, 60 },
    { u"200", 260, 16, 60 },
    { u"210", 285, 20, 75 },
    { u"225", 300, 20, 75 },
    { u"245", 320, 20, 75 },
    { u"260", 340, 20, 75 },
    { u"275", 355, 20, 75 },
    { u"300", 375, 20, 75 },
    { u"330", 405, 20, 75 },
    { u"360", 440, 20, 75 },
    { u"380", 455, 20, 75 },
    { u"430", 515, 24, 90 },
    { u"455", 545, 24, 90 },
    { u"490", 575, 24, 90 },
    { u"540", 625, 24, 90 },
};

} // namespace

const QStringList& clampDiameters()
{
    // Built once, on the first call; every later call returns the same list.
    static const QStringList keys = keysOf(kClamps, &ClampRow::diameter);
    return keys;
}

std::optional<ClampSize> clampSize(const QString& diameter)
{
    // A text that does not read as a number returns none before any row is scanned.
    const std::optional<double> d = parseNumber(diameter);
    if (!d)
        return std::nullopt;
    for (const ClampRow& row : kClamps) {
        // Each row's diameter must read as a table number, because the parsed value is used
        // unchecked. The diameters are distinct, so at most one row lies within the residue.
        if (std::abs(*parseTableNumber(QString::fromUtf16(row.diameter)) - *d) >= kTableResidue)
            continue;
        // D is the parsed input, not the row's text. For example, "25" gives {25, 57, 8, 34}: H
        // 57, M 8, b 34.
        return ClampSize { *d, row.h, row.m, row.b };
    }
    // A number that lies between rows or outside 14 to 540 matches nothing.
    return std::nullopt;
}
