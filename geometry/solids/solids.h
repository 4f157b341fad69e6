#pragma once
// The solids window's computation, without widgets: the checks of the given
// values, the run of a solid's solver with the rounding of its rows, the
// angle text and the mass.
#include "common/angle_text.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

inline constexpr int kSolidInputs = 6;
inline constexpr int kSolidRows = 14;

// One result row of a solver, unrounded: a length, area or volume, or an
// angle in radians.
struct SolidRow {
    double value = 0;
    bool angle = false;
};

// What a solver reads: the solid's number (7 and 107, 19 and 119 are the
// variants А and Б), the given-data variant, the entry of the extra choice
// (its number where it is one: sides, teeth), the number of lateral faces
// spanned, and the given values, each a number that is not negative.
struct SolverInput {
    int solidNo = 0;
    int variant = 0;
    int choice = -1;
    int choiceNumber = 0;
    int faces = 0;
    std::array<double, kSolidInputs> given {};
};

// What a solver gives: its rows, the volume for the mass (mm³), the given
// values it puts in order and writes back, or a refusal (message and the
// input to focus). A solver whose arithmetic cannot go on sets `failed`.
struct SolverResult {
    std::array<std::optional<SolidRow>, kSolidRows> rows;
    std::optional<double> volume;
    std::array<std::optional<double>, kSolidInputs> rewrites;
    QString message;
    int focus = -1;
    bool failed = false;
};

using SolidSolver = SolverResult (*)(const SolverInput&);

// A refusal of the given values.
SolverResult refusal(const QString& message, int focus);
// The failure of a run whose arithmetic cannot go on.
SolverResult failedRun();

// Sets the rows from `first` on, in order.
void putRows(SolverResult& result, int first, std::initializer_list<SolidRow> rows);

// Checked arithmetic of the solvers: NaN, which fails the run, for a zero
// divisor or an arc argument outside [-1, 1].
double quotient(double a, double b);
double arcSin(double x);
double arcCos(double x);

// Number text in plain decimals, never the exponent form, with up to 15
// significant digits: how a given value put in order, a limit quoted in a
// message and a result sent to register X are written (0,00003 and
// 5000000000000000 stay as typed). Empty for a value that is not finite.
QString plainValueText(double x);

// A limit quoted in a message: cut or rounded to 3 decimals.
QString cutLimitText(double x);
QString roundedLimitText(double x);

// One run of the window's computation, from its controls as read.
struct SolidsInput {
    int solidNo = 0;
    int variant = 0;
    // The texts of the extra choice and of the number of faces, where the
    // solid shows them.
    QString choiceText;
    QString facesText;
    std::array<QString, kSolidInputs> given;
    QString decimalsText;
    std::optional<AngleUnit> angleUnit;
    QString material;
};

struct SolidsOutcome {
    // Every row text and the mass; an empty text is a field left empty.
    std::array<QString, kSolidRows> rows;
    QString mass;
    // Given values to write back as number text.
    std::array<std::optional<QString>, kSolidInputs> rewrites;
    // A refusal of the solver: its message and the input to focus.
    QString message;
    int focus = -1;
    // The material text is neither a material, nor empty, nor a number that
    // is not negative: the input-error message, and no mass.
    bool densityRefused = false;
};

// ИТОГО: nothing while the first input is empty; otherwise the solid's
// solver, then the mass from its volume. A run that fails in any way (a
// refusal, an input that is no number or negative, an extra choice that is
// no entry, a result that cannot be shown) leaves every row and the mass
// empty.
SolidsOutcome computeSolid(const SolidsInput& in);

// The checks of "Считать" over the inputs 0 to `lastChecked` (at most 3):
// the first empty, lone separator, unreadable or negative text gives its
// message and focus. Texts checked before it are normalised (007,50 is 7,5).
struct GivenCheck {
    std::array<std::optional<QString>, kSolidInputs> normalised;
    QString message;
    int focus = -1;
};
GivenCheck checkGiven(const std::array<QString, kSolidInputs>& given, int lastChecked);

// The mass in kg of a volume in mm³ at a density in kg/dm³, rounded to
// `decimals`; empty when it cannot be shown.
QString massText(double volume, double density, int decimals);
