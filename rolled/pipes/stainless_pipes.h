#pragma once
// Stainless pipes: the window takes the standard, a diameter item, a wall
// item and a grade from its lists, and a length (or a mass) and a count from
// its boxes. The grade gives the density; the mass of the pipes (or the
// length a mass makes) is rounded by its size band; the designation is built
// from the same items.
#include "common/rounding.h"
#include "rolled/pipes/stainless_pipe_table.h"

#include <QString>
#include <optional>

enum class StainlessDirection {
    MassFromLength, // length in mm -> mass in kg
    LengthFromMass, // mass in kg -> length in mm
};

struct StainlessInput {
    StainlessStandard standard = StainlessStandard::Seamless9941;
    StainlessDirection direction = StainlessDirection::MassFromLength;
    QString diameterItem; // as listed, blanks included
    QString wallItem;     // as listed
    QString grade;        // the grade box's text
    QString amount;       // length or mass, as typed
    QString count;        // as typed; may have decimals
};

enum class StainlessFailure {
    None,
    EmptyInput,    // length/mass or count not typed yet
    UnknownGrade,  // the grade text names no grade
    BadSize,       // no diameter or wall chosen, or the wall leaves no bore
    BadNumber,     // a typed text that is no number, or a negative one
    NotComputable, // division by zero or a value without text
};

struct StainlessOutcome {
    StainlessFailure failure = StainlessFailure::None;
    QString result;      // the rounded mass or length as number text
    QString designation; // written whenever the size and grade are known
};

// A mass or length is rounded by its band: 4 decimals below 0.1, 3 below 1,
// 2 below 100, 1 below 1000, whole from 1000 up. The value is first taken
// through its 15-digit text, as the window reads back what it wrote.
inline constexpr RoundingBand kStainlessBandRows[] = {{0.1, 4}, {1, 3}, {100, 2}, {1000, 1}};
inline constexpr RoundingBands kStainlessRounding{kStainlessBandRows, 0};

// "Труба 5x0,2-12Х18Н10Т ГОСТ 9941-81": the diameter as number text, the
// wall item and the grade unchanged. Empty when the diameter is no number.
QString stainlessDesignation(StainlessStandard standard, const QString& diameterItem, const QString& wallItem,
                             const QString& grade);

StainlessOutcome computeStainlessPipes(const StainlessInput& input);
