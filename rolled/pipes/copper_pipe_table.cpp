/*
 * Holds the copper and brass pipe size tables and answers three lookups: the grades a method
 * offers, the outside diameters for a method and grade, and the walls of one diameter. Each table
 * is a function-local static built on first use, so the references returned stay valid for the
 * program's life. Diameter arrays are turned into texts on every call, while wall lists are stored
 * as texts and returned by copy. Callers go grade, then diameter, then wall, passing the number
 * parsed from the chosen diameter text to copperWalls.
 */
#include "rolled/pipes/copper_pipe_table.h"

#include <span>
#include <vector>

// Copper and brass pipes of circular section, ГОСТ 617-90. Diameters and
// walls in mm; walls as list texts with a decimal comma and one decimal.
// Rows: the outside diameters that share one wall list, then that list.

namespace {

// One row of a wall table: every outside diameter in `diameters` has exactly the list `walls`, in
// list order. Grouping diameters writes a shared list once; for example, 6, 8, 10 and 12 all take
// 0,8 to 2,0.
struct WallRow {
    std::vector<int> diameters;
    QStringList walls;
};

// Drawn and cold-rolled pipes.
const std::vector<WallRow>& drawnWalls()
{
    // Built once on first call, since initialisation of a function-local static happens once, and
    // every later call returns the same object. Rows run in ascending order of their first
    // diameter, but lookups scan every row and do not rely on that order.
    static const std::vector<WallRow> rows = {
        {{3}, {u"0,8"_qs}},
        {{4}, {u"0,8"_qs, u"1,0"_qs}},
        {{5}, {u"0,8"_qs, u"1,0"_qs, u"1,2"_qs}},
        {{6, 8, 10, 12}, {u"0,8"_qs, u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs}},
        {{7}, {u"0,8"_qs, u"1,0"_qs, u"1,5"_qs}},
        {{9}, {u"0,8"_qs, u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs}},
        {{11}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs}},
        {{13, 14}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs}},
        {{15}, {u"1,0"_qs, u"1,5"_qs, u"2,5"_qs, u"3,5"_qs}},
        {{16}, {u"0,8"_qs, u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"3,0"_qs, u"4,0"_qs}},
        {{17}, {u"1,0"_qs, u"2,0"_qs}},
        {{18}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs}},
        {{19}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs}},
        {{20}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs}},
        {{21, 37, 86, 96, 106, 116, 131, 146, 156, 166, 181, 206, 231}, {u"3,0"_qs}},
        {{22}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs}},
        {{23}, {u"1,5"_qs, u"4,5"_qs}},
        {{24}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"7,0"_qs}},
        {{25}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"5,0"_qs, u"6,0"_qs}},
        {{26}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"5,0"_qs, u"6,0"_qs, u"7,0"_qs}},
        {{27}, {u"1,0"_qs, u"3,0"_qs, u"5,0"_qs}},
        {{28}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"3,0"_qs, u"5,0"_qs}},
        {{30, 45}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"5,0"_qs}},
        {{31}, {u"3,0"_qs, u"3,5"_qs, u"4,5"_qs}},
        {{32}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"4,5"_qs, u"5,0"_qs}},
        {{33}, {u"3,0"_qs, u"3,5"_qs}},
        {{34}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"4,5"_qs, u"5,0"_qs, u"6,0"_qs, u"10,0"_qs}},
        {{35}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,5"_qs, u"5,0"_qs}},
        {{36}, {u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"7,0"_qs}},
        {{38}, {u"1,0"_qs, u"1,5"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs}},
        {{40}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"7,0"_qs, u"10,0"_qs}},
        {{42}, {u"1,0"_qs, u"1,2"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"5,0"_qs}},
        {{48}, {u"1,5"_qs, u"2,0"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs}},
        {{50}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs}},
        {{51}, {u"2,5"_qs, u"3,0"_qs}},
        {{53}, {u"1,5"_qs, u"2,0"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs}},
        {{54, 104, 129, 144}, {u"2,0"_qs}},
        {{55}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"4,5"_qs, u"5,0"_qs}},
        {{58}, {u"2,5"_qs, u"3,5"_qs, u"4,0"_qs, u"4,5"_qs, u"6,0"_qs}},
        {{60}, {u"1,0"_qs, u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"5,0"_qs}},
        {{63}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"7,0"_qs}},
        {{65}, {u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"5,0"_qs, u"7,0"_qs, u"10,0"_qs}},
        {{68, 108, 158, 168, 183, 208, 233, 258, 283, 308, 358}, {u"4,0"_qs}},
        {{70, 75}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"5,0"_qs}},
        {{76}, {u"3,0"_qs, u"4,0"_qs}},
        {{80}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"8,0"_qs}},
        {{85}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,5"_qs, u"4,0"_qs, u"4,5"_qs, u"5,0"_qs, u"7,0"_qs, u"10,0"_qs}},
        {{90}, {u"1,5"_qs, u"2,5"_qs, u"3,5"_qs, u"4,5"_qs, u"5,0"_qs}},
        {{95}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"5,0"_qs}},
        {{100}, {u"1,5"_qs, u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"3,5"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"7,0"_qs, u"8,0"_qs, u"10,0"_qs}},
        {{105, 115, 155, 165}, {u"2,5"_qs}},
        {{107, 132, 157, 182, 207, 232, 282, 307, 332, 357}, {u"3,5"_qs}},
        {{110, 120, 170}, {u"5,0"_qs, u"10,0"_qs}},
        {{114}, {u"2,0"_qs, u"7,0"_qs}},
        {{122, 137, 212}, {u"6,0"_qs}},
        {{124, 128, 139, 189, 214, 239}, {u"7,0"_qs}},
        {{125}, {u"2,0"_qs, u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"8,0"_qs, u"10,0"_qs}},
        {{130}, {u"2,5"_qs, u"8,0"_qs, u"10,0"_qs}},
        {{135, 150, 185, 210, 235, 260, 310, 360}, {u"5,0"_qs}},
        {{145}, {u"2,5"_qs, u"10,0"_qs}},
        {{160}, {u"2,5"_qs, u"3,0"_qs, u"4,0"_qs, u"5,0"_qs, u"6,0"_qs, u"8,0"_qs, u"10,0"_qs}},
        {{180}, {u"10,0"_qs}},
        {{200, 250, 315}, {u"8,0"_qs, u"10,0"_qs}},
        {{300}, {u"8,0"_qs}},
        {{350}, {u"7,0"_qs, u"8,0"_qs}},};
    return rows;
}

// Pressed pipes.
const std::vector<WallRow>& pressedWalls()
{
    // Same layout as the drawn table: one row per shared wall list. Here diameters start at 30 and
    // walls reach 30,0.
    static const std::vector<WallRow> rows = {
        {{30, 45}, {u"5,0"_qs}},
        {{32}, {u"5,0"_qs, u"6,0"_qs}},
        {{34}, {u"6,0"_qs, u"10,0"_qs}},
        {{36, 44}, {u"5,0"_qs, u"7,0"_qs}},
        {{38}, {u"6,0"_qs}},
        {{40}, {u"5,0"_qs, u"7,0"_qs, u"7,5"_qs, u"8,5"_qs, u"10,0"_qs}},
        {{42}, {u"6,0"_qs, u"8,0"_qs}},
        {{46}, {u"8,0"_qs, u"10,0"_qs}},
        {{50, 55, 60, 65, 70}, {u"5,0"_qs, u"7,5"_qs, u"10,0"_qs, u"12,5"_qs, u"15,0"_qs}},
        {{75}, {u"7,5"_qs, u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs}},
        {{80}, {u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs}},
        {{85}, {u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs}},
        {{90}, {u"7,5"_qs, u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs}},
        {{95}, {u"7,5"_qs, u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs}},
        {{100, 110}, {u"10,0"_qs, u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{105, 115}, {u"12,5"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{120}, {u"10,0"_qs, u"15,0"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{125}, {u"12,5"_qs, u"17,5"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{130}, {u"10,0"_qs, u"15,0"_qs, u"20,0"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{135}, {u"12,5"_qs, u"17,5"_qs, u"22,5"_qs, u"25,0"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{140}, {u"10,0"_qs}},
        {{145}, {u"12,5"_qs, u"17,5"_qs, u"22,5"_qs, u"27,5"_qs, u"30,0"_qs}},
        {{150, 160, 170, 180, 190, 200, 210, 220, 230, 240}, {u"10,0"_qs, u"15,0"_qs, u"20,0"_qs, u"25,0"_qs, u"30,0"_qs}},
        {{155, 165, 175, 185, 195}, {u"12,5"_qs, u"17,5"_qs, u"22,5"_qs, u"27,5"_qs}},
        {{250}, {u"15,0"_qs, u"20,0"_qs, u"25,0"_qs, u"30,0"_qs}},
        {{260}, {u"10,0"_qs, u"20,0"_qs, u"25,0"_qs, u"30,0"_qs}},
        {{270}, {u"15,0"_qs, u"25,0"_qs, u"30,0"_qs}},
        {{280}, {u"10,0"_qs, u"20,0"_qs, u"30,0"_qs}},};
    return rows;
}

// Ascending whole millimetres for the drawn copper grades. The walls of a chosen entry come from
// drawnWalls, so an entry with no row there gets an empty wall list.
constexpr int kDrawnDiameters[] = {
    3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,
    24,  25,  26,  27,  28,  30,  31,  32,  33,  34,  35,  36,  37,  38,  40,  42,  45,  48,  50,  51,  53,
    54,  55,  58,  60,  63,  65,  68,  70,  75,  76,  80,  85,  86,  90,  95,  96,  100, 104, 105, 106, 107,
    108, 110, 114, 115, 116, 120, 122, 124, 125, 128, 129, 130, 131, 132, 135, 137, 139, 144, 145, 146, 150,
    155, 156, 157, 158, 160, 165, 166, 168, 170, 180, 181, 182, 183, 185, 189, 200, 206, 207, 208, 210, 212,
    214, 231, 232, 233, 235, 239, 250, 258, 260, 282, 283, 300, 307, 308, 310, 315, 332, 350, 357, 358, 360,
};

// Drawn brass: 3 to 28, then 30.
constexpr int kBrassDiameters[] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30};

// One list for every pressed grade, 30 to 280 mm; copperDiameters ignores the grade for pressed
// pipes.
constexpr int kPressedDiameters[] = {
    30,  32,  34,  36,  38,  40,  42,  44,  45,  46,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100,
    105, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 195, 200, 210,
    220, 230, 240, 250, 260, 270, 280,
};

// The brass grade comes last and appears only here, so only drawn pipes offer it.
const QStringList& drawnGrades()
{
    static const QStringList rows = {u"М1"_qs, u"М1р"_qs, u"М2"_qs, u"М2р"_qs, u"М3"_qs, u"М3р"_qs, u"Л96"_qs};
    return rows;
}
// The six copper grades without the brass; copperDensity gives each of them 8.9.
const QStringList& pressedGrades()
{
    static const QStringList rows = {u"М1"_qs, u"М1р"_qs, u"М2"_qs, u"М2р"_qs, u"М3"_qs, u"М3р"_qs};
    return rows;
}

// Turns each whole number into its plain decimal text, so 30 becomes "30". That matches the
// window's exact search with QString::number. The span takes any of the arrays above without
// copying them.
QStringList texts(std::span<const int> diameters)
{
    QStringList list;
    for (int d : diameters)
        list << QString::number(d);
    return list;
}

} // namespace

// Compared by exact text, both to pick the short drawn diameter list and the lighter density; any
// other text counts as copper.
QString copperBrassGrade()
{
    return u"Л96"_qs;
}

const QStringList& copperGrades(CopperMethod method)
{
    // Any method other than Drawn gets the pressed grades.
    return method == CopperMethod::Drawn ? drawnGrades() : pressedGrades();
}

QStringList copperDiameters(CopperMethod method, const QString& grade)
{
    // For drawn pipes, only an exact match of the brass grade selects the 3 to 30 list. Every
    // other text, including an empty one, gets the full drawn list.
    if (method == CopperMethod::Pressed)
        return texts(kPressedDiameters);
    return grade == copperBrassGrade() ? texts(kBrassDiameters) : texts(kDrawnDiameters);
}

QStringList copperWalls(CopperMethod method, int diameter)
{
    // Picks the table by method, then returns the walls of the first row that names the diameter.
    // Drawn 21 gives {"3,0"}, while pressed 21 matches no row and falls through to the empty list.
    const auto& table = method == CopperMethod::Drawn ? drawnWalls() : pressedWalls();
    for (const WallRow& row : table) {
        for (int d : row.diameters) {
            if (d == diameter)
                return row.walls;
        }
    }
    return {};
}
