/*
 * Looks up oxygen-cutting allowances in two fixed tables, manual and machine, indexed by thickness
 * row and size column, and adds a per-row half cut and a medium-carbon addend. The three item
 * lists are the entries the window shows. computeCuttingAllowances turns those texts back into
 * indexes with indexOf, so each list's order must match the table's rows or columns.
 * thicknessRowOf and sizeColumnOf map measured values onto the same indexes.
 */
#include "blanks/cutting_allowances.h"

#include "common/number_text.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Oxygen cutting of steel sheet, GOST 12169-82. Rows: thickness ranges 4–10,
// 10–20, 20–40, 40–60, 60–80, 80–100, 100–200, 200–300 mm; columns: largest
// sheet dimension 20–500, 500–1000, 1000–2000, 2000–5000 mm; allowance per
// side / limit deviation, mm.
using Table = std::array<std::array<AllowanceCell, 4>, 8>;

constexpr Table kManual = { {
    { { { 5, 3 }, { 6, 4 }, { 7, 5 }, { 8, 6 } } },
    { { { 6, 4 }, { 7, 5 }, { 8, 6 }, { 9, 7 } } },
    { { { 7, 5 }, { 8, 6 }, { 9, 7 }, { 11, 8 } } },
    { { { 8, 6 }, { 9, 7 }, { 11, 8 }, { 13, 9 } } },
    { { { 9, 7 }, { 11, 8 }, { 13, 9 }, { 15, 10 } } },
    { { { 11, 8 }, { 13, 9 }, { 15, 10 }, { 17, 11 } } },
    { { { 13, 9 }, { 15, 10 }, { 17, 11 }, { 19, 12 } } },
    { { { 15, 10 }, { 17, 11 }, { 19, 12 }, { 21, 13 } } },
} };

constexpr Table kMachine = { {
    { { { 3, 1 }, { 3, 1.5 }, { 4, 2 }, { 5, 2.5 } } },
    { { { 3, 1.5 }, { 4, 2 }, { 5, 2.5 }, { 6, 3 } } },
    { { { 4, 2 }, { 5, 2.5 }, { 6, 3 }, { 7, 3.5 } } },
    { { { 5, 2.5 }, { 6, 3 }, { 7, 3.5 }, { 8, 4 } } },
    { { { 6, 3 }, { 7, 3.5 }, { 8, 4 }, { 9, 5 } } },
    { { { 7, 3.5 }, { 8, 4 }, { 9, 5 }, { 10, 6 } } },
    { { { 8, 4 }, { 9, 5 }, { 10, 6 }, { 11, 7 } } },
    { { { 9, 5 }, { 10, 6 }, { 11, 7 }, { 12, 8 } } },
} };

// Half the cut width (manual, machine; none where the table has no value)
// and the medium-carbon addend, by thickness range.
struct ThicknessRow {
    double halfCutManual;
    // This is empty only in row 0, so a machine cut of that thickness shows "-" as its marking
    // allowance.
    std::optional<double> halfCutMachine;
    double addend;
};

constexpr std::array<ThicknessRow, 8> kByThickness = { {
    { 1.5, std::nullopt, 1 },
    { 1.5, 1.5, 1 },
    { 2, 1.5, 2 },
    { 2.5, 2, 2 },
    { 2.5, 2.5, 2 },
    { 3, 3, 2 },
    { 5, 4, 3 },
    { 7, 6, 3 },
} };

// Upper limits of the thickness ranges, mm.
constexpr std::array<double, 8> kThicknessLimits = { 10, 20, 40, 60, 80, 100, 200, 300 };

} // namespace

const QStringList& steelGroupItems()
{
    // The list is built once, on the first call, and the reference stays valid for the whole
    // program. Index 0 is the low-carbon group, which adds nothing.
    static const QStringList items = { u"низкоуглеродистой и низколегированной стали"_s,
        u"среднеуглеродистой и среднелегированной стали"_s };
    return items;
}

const QStringList& sheetThicknessItems()
{
    static const QStringList items = { u"от 4 до 10"_s, u"св. 10 до 20"_s,
        u"св. 20 до 40"_s, u"св. 40 до 60"_s, u"св. 60 до 80"_s,
        u"св. 80 до 100"_s, u"св. 100 до 200"_s, u"св. 200 до 300"_s };
    return items;
}

const QStringList& sheetSizeItems()
{
    static const QStringList items = { u"от 20 до 500"_s, u"св. 500 до 1000"_s,
        u"св. 1000 до 2000"_s, u"св. 2000 до 5000"_s };
    return items;
}

AllowanceCell cuttingAllowance(CuttingMethod method, int thicknessRow, int sizeColumn)
{
    const Table& table = method == CuttingMethod::Manual ? kManual : kMachine;
    // at() throws std::out_of_range for a row outside 0–7 or a column outside 0–3 instead of
    // reading past the table.
    return table.at(thicknessRow).at(sizeColumn);
}

std::optional<double> halfCutWidth(CuttingMethod method, int thicknessRow)
{
    const ThicknessRow& row = kByThickness.at(thicknessRow);
    return method == CuttingMethod::Manual ? row.halfCutManual : row.halfCutMachine;
}

double steelGroupAddend(int thicknessRow) { return kByThickness.at(thicknessRow).addend; }

std::optional<int> thicknessRowOf(double thickness)
{
    // The comparison is negated so that NaN, like anything below 4, gets no row.
    if (!(thickness >= 4))
        return std::nullopt;
    for (int row = 0; row < int(kThicknessLimits.size()); ++row) {
        // Each limit closes its range: 10 is row 0 and 10.5 is row 1. Above 300 the loop ends with
        // no row.
        if (thickness <= kThicknessLimits[row])
            return row;
    }
    return std::nullopt;
}

int sizeColumnOf(double length)
{
    // A length below 20 falls in no range and takes the last column, as any length over 2000 does:
    // 10 and 3000 both give 3, while 700 gives 1.
    if (length < 20)
        return 3;
    if (length <= 500)
        return 0;
    if (length <= 1000)
        return 1;
    if (length <= 2000)
        return 2;
    return 3;
}

CuttingAllowancesOutcome computeCuttingAllowances(const CuttingAllowancesInput& input)
{
    const int group = steelGroupItems().indexOf(input.steelGroup);
    const int row = sheetThicknessItems().indexOf(input.thickness);
    if (group < 0 || row < 0)
        return {};
    // Any size text that names none of the first three ranges takes the last.
    int column = sheetSizeItems().indexOf(input.size);
    if (column < 0)
        column = 3;
    const CuttingMethod method = input.manual ? CuttingMethod::Manual : CuttingMethod::Machine;
    // Only the medium-carbon group (index 1) takes the addend.
    const double addend = group == 0 ? 0.0 : steelGroupAddend(row);
    const AllowanceCell cell = cuttingAllowance(method, row, column);
    const std::optional<double> halfCut = halfCutWidth(method, row);
    // Marking adds half the cut to the allowance. For example, medium-carbon steel, 10–20 mm,
    // 20–500 mm and manual cutting give cell {6, 4}, addend 1 and half cut 1.5, so the results are
    // 7, 4 and 8.5.
    return { formatNumber(cell.allowance + addend), formatNumber(cell.deviation),
        halfCut ? formatNumber(cell.allowance + *halfCut + addend) : u"-"_s };
}
