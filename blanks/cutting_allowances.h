#pragma once
// Allowances of blanks cut from steel sheet by oxygen cutting: the allowance
// per side and the limit deviation by cutting method, thickness range and
// range of the largest sheet dimension; half the cut width by method and
// thickness; the addend of the medium-carbon steel group by thickness. The
// manual-cutting allowances are also the allowances of the sheet blank.
#include <QString>
#include <QStringList>

#include <optional>

enum class CuttingMethod { Manual, Machine };

// The list entries, in their order.
const QStringList& steelGroupItems();
const QStringList& sheetThicknessItems();
const QStringList& sheetSizeItems();

struct AllowanceCell {
    double allowance;
    double deviation;
};

// By the index of the thickness range (0 to 7) and of the size range (0 to 3).
AllowanceCell cuttingAllowance(CuttingMethod method, int thicknessRow, int sizeColumn);
// Half the cut width; none where the table has no value.
std::optional<double> halfCutWidth(CuttingMethod method, int thicknessRow);
// What the medium-carbon group adds to the allowances.
double steelGroupAddend(int thicknessRow);

// The thickness range of a thickness (4 ≤ h ≤ 10 is 0, … 200 < h ≤ 300 is
// 7); none outside 4 to 300.
std::optional<int> thicknessRowOf(double thickness);
// The size column of a length: 20 ≤ L ≤ 500 is 0, up to 1000 is 1, up to
// 2000 is 2, any other length 3.
int sizeColumnOf(double length);

struct CuttingAllowancesInput {
    QString steelGroup; // the list's text
    bool manual = true;
    QString thickness;
    QString size;
};

struct CuttingAllowancesOutcome {
    QString allowance; // for the blank, per side
    QString deviation;
    // For marking out, half the cut included; "-" where the half cut is not
    // in the table.
    QString marking;
};

// Every text empty when the steel group or the thickness names no entry.
CuttingAllowancesOutcome computeCuttingAllowances(const CuttingAllowancesInput& input);
