// Pipe blanks for machining, ГОСТ 23270-89. Diameters and walls in mm. Each
// range row serves one diameter or an inclusive interval of diameters and
// gives the thinnest and the thickest wall.
#include "rolled/pipes/pipe_blanks_table.h"

namespace {

// Diameter items come from decimal texts; equal values must match.
constexpr double kResidue = 1e-9;

// clang-format off
const QStringList& hotGrades()
{
    // Each list is a function-local static, built on the first call and returned by reference, so
    // the reference stays valid for the rest of the program.
    static const QStringList rows = {"10", "20", "35", "45", "30ХГСА", "30ХМА", "12ХН2"};
    return rows;
}
const QStringList& coldGrades()
{
    static const QStringList rows = {"10", "20", "35", "45", "10Г2", "15Х", "20Х", "40Х", "30ХГСА", "15ХМ", "38Х2МЮА"};
    return rows;
}

const QStringList& hotDiameters()
{
    // "63,5" uses a decimal comma; blankWallItems reads items through parseTableNumber before
    // looking up a wall range, so the text form must stay parseable.
    static const QStringList rows = {"42",  "45",  "50",  "54",  "57",  "60",  "63,5", "68",  "70",
                                     "73",  "76",  "83",  "89",  "95",  "102", "108",  "114", "121",
                                     "127", "133", "140", "146", "152", "159", "168",  "180", "194",
                                     "203", "219", "245", "273", "299", "325"};
    return rows;
}
const QStringList& coldDiameters()
{
    static const QStringList rows = {"30", "32", "34", "35", "36", "38", "40", "42", "45",
                                     "48", "50", "51", "53", "54", "56", "57", "60", "63",
                                     "65", "68", "70", "73", "75", "76", "80", "83", "85",
                                     "89", "90", "95", "100", "102", "108", "110", "120"};
    return rows;
}

const QStringList& hotWalls()
{
    // Ascending order, as blankWallSeries promises; from 10 up the items carry a leading space
    // instead of a ",0" fraction.
    static const QStringList rows = {"3,0", "3,5", "4,0", "4,5", "5,0", "5,5", "6,0", "6,5", "7,0", "7,5",
                                     "8,0", "8,5", "9,0", "9,5", " 10", " 11", " 12", " 13", " 14", " 15",
                                     " 16", " 17", " 18", " 19", " 20", " 22", " 24", " 25", " 26", " 28",
                                     " 30", " 32", " 34", " 35", " 36", " 38", " 40", " 42", " 45"};
    return rows;
}
const QStringList& coldWalls()
{
    static const QStringList rows = {"5,0", "5,5", "6,0", "6,5", "7,0", "7,5", "8,0", "8,5", "9,0",
                                     "9,5", " 10", " 11", " 12", " 14", " 16", " 18", " 20", " 22"};
    return rows;
}

// One table row: a kind, an inclusive diameter interval from..to (equal for a single diameter) and
// the wall range for every diameter inside it.
struct BlankRange {
    BlankKind kind;
    double from;
    double to;
    WallRange range;
};

// One-letter aliases keep each row of kRanges short enough to lay the table out in columns.
constexpr BlankKind H = BlankKind::HotDeformed;
constexpr BlankKind C = BlankKind::ColdDeformed;

// Hot and cold rows share one array and are told apart by kind; blankWallRange takes the first row
// that serves, so rows of one kind must not overlap. Every item of hotDiameters and coldDiameters
// falls in some row of its kind: hot 63,5 lands in 60..64 and gets walls 3 to 14; cold 63 lands in
// 63..68 and gets 5.5 to 12.
const BlankRange kRanges[] = {
    {H, 42, 42, {3, 6}},    {H, 45, 45, {3, 7}},    {H, 50, 54, {3, 8}},    {H, 57, 57, {3, 13}},
    {H, 60, 64, {3, 14}},    {H, 68, 70, {3.5, 16}},    {H, 73, 83, {3.5, 19}},    {H, 89, 102, {3.5, 24}},
    {H, 108, 121, {4, 28}},  {H, 127, 127, {4, 30}},  {H, 133, 133, {4, 32}},  {H, 140, 159, {4.5, 36}},
    {H, 168, 180, {5.5, 45}},  {H, 194, 219, {6, 45}},  {H, 245, 245, {7, 45}},  {H, 273, 325, {8, 45}},
    {C, 30, 36, {5, 8}},    {C, 38, 42, {5, 9}},    {C, 45, 48, {5, 10}},    {C, 50, 60, {5, 12}},
    {C, 63, 68, {5.5, 12}},    {C, 70, 73, {6, 12}},    {C, 75, 76, {6.5, 12}},    {C, 80, 85, {7, 12}},
    {C, 89, 90, {7.5, 12}},    {C, 95, 95, {8, 12}},    {C, 100, 102, {8.5, 18}},  {C, 108, 108, {9, 18}},
    {C, 110, 110, {9, 22}},  {C, 120, 120, {10, 22}},
};
// clang-format on

} // namespace

const QStringList& blankGradeItems(BlankKind kind)
{
    // Any kind other than HotDeformed gets the cold-deformed list; the same holds for the diameter
    // and wall lists below.
    return kind == BlankKind::HotDeformed ? hotGrades() : coldGrades();
}

const QStringList& blankDiameterItems(BlankKind kind)
{
    return kind == BlankKind::HotDeformed ? hotDiameters() : coldDiameters();
}

const QStringList& blankWallSeries(BlankKind kind)
{
    return kind == BlankKind::HotDeformed ? hotWalls() : coldWalls();
}

namespace {
bool serves(const BlankRange& row, BlankKind kind, double diameter)
{
    // The bounds are widened by kResidue, so a diameter parsed from text as 41.9999999999 still
    // counts as the row 42..42.
    return row.kind == kind && diameter >= row.from - kResidue && diameter <= row.to + kResidue;
}
} // namespace

// A linear scan of kRanges in order; a diameter outside every row of its kind, such as cold 125,
// gives no value, and blankWallItems then returns an empty list.
std::optional<WallRange> blankWallRange(BlankKind kind, double diameter)
{
    for (const BlankRange& row : kRanges) {
        if (serves(row, kind, diameter))
            return row.range;
    }
    return std::nullopt;
}
