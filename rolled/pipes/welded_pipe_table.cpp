// Diameters and walls of electric-welded steel pipes: ГОСТ 10704-91 and
// ГОСТ 10706-76 (straight seam), ГОСТ 10707-80 (cold-deformed), ГОСТ 8696-74
// (spiral seam). Diameters and walls in mm; a range gives the thinnest and
// the thickest wall.
#include "rolled/pipes/welded_pipe_table.h"

#include "common/number_text.h"
#include "rolled/pipes/welded_range_pair.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Diameter items come from decimal texts ("21,3"); equal values must match.
constexpr double kWeldedResidue = 1e-9;

// Which diameters a row serves: low < D ≤ high when the low end is open,
// low ≤ D ≤ high otherwise; a single diameter has low == high.
struct WeldedBand {
    double low;
    double high;
    // lowOpen makes the low end exclusive: with over(10.2, 17), 10.2 itself fails and 17 holds, so
    // 10.2 falls to upTo(10.2) instead.
    bool lowOpen;

    bool holds(double d) const
    {
        // The residue widens each inclusive bound by 1e-9 and narrows the open one, so a parsed
        // 21,3 equals the literal 21.3 even if the two doubles differ in their last bits.
        const bool aboveLow = lowOpen ? d > low + kWeldedResidue : d >= low - kWeldedResidue;
        return aboveLow && d <= high + kWeldedResidue;
    }
};

// upTo starts at 0, inclusive; equal gives a band of one diameter; from closes both ends; over
// opens the low end.
constexpr WeldedBand upTo(double high) { return { 0, high, false }; }
constexpr WeldedBand over(double low, double high) { return { low, high, true }; }
constexpr WeldedBand equal(double d) { return { d, d, false }; }
constexpr WeldedBand from(double low, double high) { return { low, high, false }; }

// clang-format off
const QStringList& diameters10704()
{
    // Function-local statics are built once on first call and returned by reference, so every
    // caller shares one list.
    static const QStringList rows = {
        "10", "10,2", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21,3", "22",
        "23", "24", "25", "26", "27", "28", "30", "32", "33", "33,7", "35", "36", "38",
        "40", "42", "44,5", "45", "48", "48,3", "51", "53", "54", "57", "60", "63,5", "70",
        "73", "76", "88", "89", "95", "102", "108", "114", "127", "133", "140", "152", "159",
        "168", "177,8", "180", "193,7", "219", "244,5", "273", "325", "355,6", "377", "406,4",
        "426", "478", "530", "630", "720", "820", "920", "1020", "1120", "1220", "1420"};
    return rows;
}

const QStringList& diameters10706()
{
    static const QStringList rows = {"478", "530", "630", "720", "820",
                                     "920", "1020", "1120", "1220", "1420"};
    return rows;
}

const QStringList& diameters10707()
{
    static const QStringList rows = {
        "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
        "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "32", "33",
        "34", "35", "36", "38", "40", "41,5", "42", "43", "45", "46", "48", "49", "50", "51",
        "53", "54", "55", "56", "57", "59", "60", "63", "65", "68", "70", "73", "75", "76",
        "77", "80", "83", "87", "89", "90", "100", "101", "102", "110"};
    return rows;
}

const QStringList& diameters8696()
{
    static const QStringList rows = {"159",  "219",  "273",  "325",  "377",  "426",  "480",
                                     "530",  "630",  "720",  "820",  "920",  "1020", "1220",
                                     "1420", "1620", "1720", "1820", "2020", "2220", "2520"};
    return rows;
}

// Straight seam (ГОСТ 10704-91, ГОСТ 10706-76): no 15, 17,5 between 17 and 18.
const QStringList& straightSeamSeries()
{
    // Order matters: straightSeamWalls slices this list by the positions of a row's first and last
    // walls.
    static const QStringList rows = {
        "1",  "1,2", "1,4", "1,5", "1,6", "1,8", "2",  "2,2",  "2,5", "2,8", "3",  "3,2",
        "3,5", "3,8", "4",  "4,5", "5",  "5,5", "6",  "7",    "8",   "9",   "10", "11",
        "12", "13",  "14",  "16",  "17", "17,5", "18", "19", "20",  "21",  "22", "23",
        "24", "25",  "26",  "27",  "28", "29",  "30",  "31", "32"};
    return rows;
}

// A row lists the run of the series from first to last, or (where the
// standard skips sizes) exactly the walls in `only`.
struct StraightSeamRow {
    WeldedBand band;
    const char* first;
    const char* last;
    std::array<const char*, 7> only;
};

// Rows are tried in order, and the first band holding the diameter wins. 21,3 lies in over(18, 22)
// and gets the run from "1" to "2": 1, 1,2, 1,4, 1,5, 1,6, 1,8, 2.
const StraightSeamRow kStraightSeamTable[] = {
    {upTo(10.2), "1", "1,2", {}},
    {over(10.2, 17), "1", "1,6", {}},
    {equal(18), "1", "1,8", {}},
    {over(18, 22), "1", "2", {}},
    {over(22, 30), "1", "2,5", {}},
    {over(30, 33), "1", "3", {}},
    {over(33, 45), "1,2", "3", {}},
    {over(45, 57), "1,4", "3,5", {}},
    {over(57, 63.5), "1,4", "3,8", {}},
    {over(63.5, 73), "1,4", "4", {}},
    {equal(76), "1,4", "5,5", {}},
    {over(76, 89), "1,6", "5,5", {}},
    {equal(95), nullptr, nullptr, {"2", "2,5", "3,2", "3,5", "5"}},
    {equal(102), nullptr, nullptr, {"1,8", "2", "2,5", "3,2", "3,5", "5", "5,5"}},
    {over(102, 152), "1,8", "5,5", {}},
    {over(152, 177.8), "1,8", "8", {}},
    {equal(180), nullptr, nullptr, {"4", "5"}},
    {equal(193.7), "2", "8", {}},
    {equal(219), "2,5", "9", {}},
    {equal(244.5), "3", "9", {}},
    {equal(273), "3,5", "9", {}},
    {equal(325), "4", "9", {}},
    {equal(355.6), "4", "10", {}},
    {equal(377), "4", "10", {}},
    {equal(406.4), "4", "12", {}},
    {equal(426), "4", "12", {}},
    {equal(478), "5", "12", {}},
    {equal(530), "5", "24", {}},
    {equal(630), "7", "20", {}},
    {equal(720), "7", "30", {}},
    {equal(820), "7", "30", {}},
    {equal(920), "7", "20", {}},
    {equal(1020), "8", "32", {}},
    {equal(1120), "8", "20", {}},
    {equal(1220), "9", "20", {}},
    {equal(1420), "10", "20", {}},
};

// Cold-deformed (ГОСТ 10707-80): whole walls keep ",0".
const QStringList& coldDeformedSeries()
{
    static const QStringList rows = {"0,5", "0,6", "0,7", "0,8", "0,9", "1,0", "1,2",
                                     "1,4", "1,5", "1,6", "1,8", "2,0", "2,2", "2,5",
                                     "2,8", "3,0", "3,2", "3,5", "4,0", "4,5", "5,0"};
    return rows;
}

struct WeldedRange {
    WeldedBand band;
    WallRange range;
};

// A row's WallRange holds numbers, not texts; rangeWalls hands it and coldDeformedSeries to
// wallsWithin. 41,5 falls in from(28, 50), range 1 to 5.
const WeldedRange kColdDeformedTable[] = {
    {upTo(7), {0.5, 1}},      {from(8, 9), {0.5, 1.2}},    {equal(10), {0.5, 1.5}},
    {from(11, 12), {0.5, 2.5}}, {equal(13), {0.6, 2.5}},     {from(14, 16), {0.7, 2.5}},
    {from(17, 21), {1, 2.5}}, {from(22, 27), {1, 3}},  {from(28, 50), {1, 5}},
    {from(51, 57), {1.4, 5}}, {from(59, 76), {1.5, 5}},  {from(77, 89), {2.5, 5}},
    {from(90, 100), {3.5, 5}}, {from(101, 110), {4, 5}},
};

// Spiral seam (ГОСТ 8696-74): whole walls right-aligned to three characters.
const QStringList& spiralSeamSeries()
{
    static const QStringList rows = {"3,5", "  4", "  5", "  6", "  7", "  8", "  9", " 10",
                                     " 11", " 12", " 13", " 14", " 15", " 16", " 17", " 18",
                                     " 19", " 20", " 21", " 22", " 23", " 24", " 25"};
    return rows;
}

// These bands close both ends, so 219 and 273 both fall in from(219, 273), range 4 to 5. 2220,
// which has no row of its own, falls in from(2020, 2520).
const WeldedRange kSpiralSeamTable[] = {
    {equal(159), {3.5, 4}},      {from(219, 273), {4, 5}},   {from(325, 377), {4, 6}},
    {from(426, 480), {4, 8}},  {equal(530), {4, 9}},       {equal(630), {5, 10}},
    {from(720, 820), {5, 12}},  {equal(920), {8, 12}},       {equal(1020), {6, 12}},
    {equal(1220), {7, 12}},     {equal(1420), {8, 21}},      {from(1620, 1720), {15, 23}},
    {equal(1820), {15, 24}},     {from(2020, 2520), {15, 25}},
};
// clang-format on

QStringList straightSeamWalls(double d)
{
    // A diameter that no row holds, such as 1500, gives an empty list.
    for (const StraightSeamRow& row : kStraightSeamTable) {
        if (!row.band.holds(d))
            continue;
        QStringList walls;
        // A null first marks a row that lists its walls in only.
        if (!row.first) {
            // The {} in each row value-initialises the unused slots of only to null, and they are
            // skipped here.
            for (const char* wall : row.only) {
                if (wall)
                    walls << QString::fromUtf8(wall);
            }
            return walls;
        }
        const qsizetype first = straightSeamSeries().indexOf(QString::fromUtf8(row.first));
        const qsizetype last = straightSeamSeries().indexOf(QString::fromUtf8(row.last));
        // mid takes last − first + 1 items, so the last wall is included: "1" at 0 and "1,2" at 1
        // give two walls.
        return straightSeamSeries().mid(first, last - first + 1);
    }
    return {};
}

// The table is taken by reference to an array, so N comes from the table and either range table
// fits.
template <std::size_t N> QStringList rangeWalls(const WeldedRange (&table)[N], const QStringList& series, double d)
{
    for (const WeldedRange& row : table) {
        if (!row.band.holds(d))
            continue;
        // The walls are the series items that wallsWithin selects for the first matching row's
        // range.
        return wallsWithin(series, row.range);
    }
    return {};
}

} // namespace

// Returns a reference to a static list, so it stays valid for the rest of the program.
const QStringList& weldedDiameterItems(WeldedStandard standard)
{
    switch (standard) {
    case WeldedStandard::Gost10704:
        return diameters10704();
    case WeldedStandard::Gost10706:
        return diameters10706();
    case WeldedStandard::Gost10707:
        return diameters10707();
    case WeldedStandard::Gost8696:
        return diameters8696();
    }
    // Reached only for a value outside the four enumerators; it falls back to the 10704 list.
    return diameters10704();
}

QStringList weldedWallItems(WeldedStandard standard, double diameter)
{
    switch (standard) {
    case WeldedStandard::Gost10704:
    // 10704 and 10706 share the straight-seam table; each 10706 diameter (478 to 1420) meets an
    // equal() row.
    case WeldedStandard::Gost10706:
        return straightSeamWalls(diameter);
    case WeldedStandard::Gost10707:
        return rangeWalls(kColdDeformedTable, coldDeformedSeries(), diameter);
    case WeldedStandard::Gost8696:
        return rangeWalls(kSpiralSeamTable, spiralSeamSeries(), diameter);
    }
    // An enumerator outside the four gets no walls.
    return {};
}

QStringList weldedWallItems(WeldedStandard standard, const QString& diameterItem)
{
    const auto diameter = parseTableNumber(diameterItem);
    // An item that parses to no number yields no walls rather than a lookup.
    return diameter ? weldedWallItems(standard, *diameter) : QStringList();
}

QString weldedStandardName(WeldedStandard standard)
{
    switch (standard) {
    case WeldedStandard::Gost10704:
        // The leading blank separates the standard from the size when the name is appended to a
        // designation.
        return u" ГОСТ 10704-91"_s;
    case WeldedStandard::Gost10706:
        return u" ГОСТ 10706-76"_s;
    case WeldedStandard::Gost10707:
        return u" ГОСТ 10707-80"_s;
    case WeldedStandard::Gost8696:
        return u" ГОСТ 8696-74"_s;
    }
    // Empty for a value outside the four enumerators.
    return {};
}
