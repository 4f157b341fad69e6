#pragma once
// Steel pipes by length and mass. The window passes the chosen diameter and
// wall items and the typed length (or mass) and count; the result comes back
// as the text to show, or no value when the inputs give none, and the
// designation is built from the item texts.
#include "rolled/welded_pipe_table.h"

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

// Mass of `count` pipes of the given length, or the length that `count`
// pipes of the given total mass make. The value passes through 15-digit
// number text between steps; the mass is rounded to 0,01 kg, the length to
// whole millimetres. No value for negative inputs, a zero count or wall
// difference in the length mode, or a result too large to show plainly.
std::optional<QString> steelPipeResult(
    double diameter, double wall, double amount, double count, PipeMode mode, double massFactor = 1.0);

// The same from a window's texts: items of our own lists, amount and count
// typed in the locale's notation.
std::optional<QString> steelPipeResult(const QString& diameterItem, const QString& wallItem, const QString& amountText,
    const QString& countText, PipeMode mode, double massFactor = 1.0);

// The same with the factor of the welded standard.
std::optional<QString> weldedPipeResult(WeldedStandard standard, const QString& diameterItem, const QString& wallItem,
    const QString& amountText, const QString& countText, PipeMode mode);

// "Труба 21,3 x 2 ГОСТ 10704-91": the item texts as listed, except that the
// spiral-seam standard writes both as numbers (its walls carry leading
// blanks in the list).
QString weldedDesignation(WeldedStandard standard, const QString& diameterItem, const QString& wallItem);
