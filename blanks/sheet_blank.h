#pragma once
// The sheet blank: finished dimensions typed in any order are ordered into
// thickness, width and length; the thickness is rounded up to a sheet
// thickness; an allowance on every side (by thickness and finished length,
// the manual oxygen-cutting allowances) and, for several parts in one row,
// the gaps between them give the blank's width and length; the density
// gives the blank's mass and the mass per part for costing, the latter on a
// blank widened and lengthened by the gaps. The user may then edit the
// blank and have only the masses computed again from it.
#include <QString>

#include <array>
#include <optional>

enum class BlankLayout { None, Across, Along };

enum class SheetBlankFailure {
    None,
    // The theoretical blank: the common input-error message.
    Input,
    // The masses of an edited blank: "Уточните размеры заготовки, …".
    Masses,
};

struct SheetBlankInput {
    std::array<QString, 3> finished; // thickness, width, length boxes as typed
    QString density; // kg/dm³
    QString count; // parts in the blank
    BlankLayout layout = BlankLayout::None;
    QString thickness, width, length; // the blank's boxes
};

// Every box the computation writes, as it stands after the run: a result
// that the run could not compute is empty.
struct SheetBlankOutcome {
    std::array<QString, 3> finished;
    QString thickness, width, length;
    QString mass, massPerPart;
    SheetBlankFailure failure = SheetBlankFailure::None;
};

// The theoretical blank from the finished dimensions.
SheetBlankOutcome computeTheoreticalBlank(const SheetBlankInput& input);
// The two masses from the blank's boxes as they stand; the other boxes are
// given back unchanged.
SheetBlankOutcome computeBlankMasses(const SheetBlankInput& input);

// The sheet thickness for a finished thickness: rounded up to whole
// millimetres (a fraction below 0.0001 dropped), and above 10 mm an odd
// thickness that is no multiple of 5 taken one up.
double sheetThickness(double finished);
// Half the gap between parts in a row, by the blank's thickness.
double blankGap(double thickness);
// The allowance on each side, by the blank's thickness and the finished length.
double blankAllowance(double thickness, double finishedLength);
// The number of parts: the count rounded half to even, 1 to 255; none for
// any other text.
std::optional<int> partCount(const QString& count);

// A count as typed (not rounded) that reads as exactly 1.
bool countIsOne(const QString& count);

// The layout sketch for the count as typed (not rounded) and the layout:
// a count of 1 shows a single part.
enum class BlankSketch { Single, Across, Along };
BlankSketch blankSketch(const QString& count, BlankLayout layout);
