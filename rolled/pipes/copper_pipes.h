#pragma once
// Copper pipes: the window takes the method, grade, diameter and wall from
// its lists, the four designation codes from their drop-down lists and a
// length (or a mass) and a count from its boxes. Every computation checks
// that each list text is one of its entries, works out the mass of the pipes
// (or the length a mass makes) from the ring's area and the grade's density,
// rounds it by size and builds the designation from the same texts.
#include "common/rounding.h"
#include "rolled/pipes/copper_pipe_table.h"

#include <QString>
#include <QStringList>
#include <optional>

// The codes each drop-down list offers, in list order.
const QStringList& copperPrecisionCodes();
const QStringList& copperStateCodes();
const QStringList& copperLengthCodes();
// Special conditions allowed with a length code; the first entry, empty,
// means none.
QStringList copperSpecialCodes(const QString& lengthCode);

// Texts of the explanation labels; no value for a code the list lacks.
std::optional<QString> copperPrecisionText(const QString& code);
std::optional<QString> copperStateText(const QString& code);
std::optional<QString> copperLengthText(const QString& code);
std::optional<QString> copperSpecialText(const QString& code);
// What an explanation label keeps when its list's text is no code: the
// caption its explanation begins with ("Состояние: "), nothing of a text
// without one.
QString copperCodeCaption(const QString& explanation);

// g/cm3: the brass is lighter than the copper grades.
double copperDensity(const QString& grade);

// The window's own rounding by size, of the value as computed: 3 decimals
// below 1, 2 below 10, 1 below 100, whole numbers from 100 up.
inline constexpr RoundingBand kCopperBandRows[] = {{1, 3}, {10, 2}, {100, 1}};
inline constexpr RoundingBands kCopperRounding{kCopperBandRows, 0};

enum class CopperMode {
    MassFromLength,
    LengthFromMass,
};

struct CopperInput {
    CopperMethod method = CopperMethod::Drawn;
    CopperMode mode = CopperMode::MassFromLength;
    QString grade;
    QString diameter; // chosen list entries as listed
    QString wall;
    QString precision; // the four codes as the lists show them
    QString state;
    QString lengthCode;
    QString special;
    QString amount; // length in mm or mass in kg, as typed
    QString count;
};

enum class CopperFailure {
    None,
    EmptyInput,    // length/mass or count not typed
    NoSize,        // no diameter or wall chosen
    UnknownCode,   // a list text edited to match none of its entries
    BadNumber,     // a typed text that is no number
    NotComputable, // division by zero, or a value without plain text
};

struct CopperOutcome {
    CopperFailure failure = CopperFailure::None;
    QString result;      // rounded mass or length as number text
    QString designation; // empty on any failure
};

// The designation of valid inputs. A length to measure ("КД") is written
// only when the typed amount is a length.
QString copperDesignation(const CopperInput& input);

CopperOutcome computeCopperPipes(const CopperInput& input);
