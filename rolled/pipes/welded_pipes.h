#pragma once
// Steel pipes by length and mass. The window passes the chosen diameter and
// wall items, the typed length (or mass) and count; the outcome holds the
// result as the text to show and the designation built from the item texts.
// The window shows no message: a run without a result empties the result.
#include "rolled/pipes/welded_pipe_table.h"

#include <QString>
#include <optional>

enum class PipeMode {
    MassFromLength, // amount is a length in mm, the result a mass in kg
    LengthFromMass, // amount is a mass in kg, the result a length in mm
};

// kg per metre of steel pipe per mm² of S·(D − S).
inline constexpr double kSteelPipeMassPerMetre = 0.02466;
// ГОСТ 10706-76 pipes weigh 1 % more than the plain formula gives.
inline constexpr double kGost10706MassFactor = 1.01;

// What the steel pipe windows (welded pipes, pipe blanks) leave without a
// result; they show no message for either.
enum class SteelPipeFailure {
    None,
    NoSize, // no diameter or wall chosen: result and designation empty
    NoResult, // the length, mass or count gives no result: the designation stands
};

// What the steel pipe windows write: the result box and the designation.
struct SteelPipeOutcome {
    QString result; // mass in kg, or length of a piece in mm
    QString designation;
    SteelPipeFailure failure = SteelPipeFailure::None;
};

// The outcome for a chosen size with its designation: the mass of `count`
// pipes of the given length, or the length that `count` pipes of the given
// total mass make, from items of our own lists and an amount and count typed
// in the locale's notation. The value passes through 15-digit number text
// between steps; the mass is rounded to 0,01 kg, the length to whole
// millimetres. No result for unreadable or negative inputs, a zero count or
// wall difference in the length mode, or a result too large to show plainly.
SteelPipeOutcome steelPipeOutcome(QString designation, const QString& diameterItem, const QString& wallItem,
    const QString& amountText, const QString& countText, PipeMode mode, double massFactor = 1.0);

struct WeldedPipesInput {
    WeldedStandard standard = WeldedStandard::Gost10704;
    PipeMode mode = PipeMode::MassFromLength;
    QString diameter; // the chosen items as listed; empty when none
    QString wall;
    QString amount; // as typed
    QString count;
};

using WeldedPipesOutcome = SteelPipeOutcome;
WeldedPipesOutcome computeWeldedPipes(const WeldedPipesInput& input);

// "Труба 21,3 x 2 ГОСТ 10704-91": the item texts as listed, except that the
// spiral-seam standard writes both as numbers (its walls carry leading
// blanks in the list).
QString weldedDesignation(WeldedStandard standard, const QString& diameterItem, const QString& wallItem);
