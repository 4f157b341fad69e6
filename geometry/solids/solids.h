#pragma once
// The solids window's computation, without widgets: the checks of the given
// values, the run of a solid's solver with the rounding of its rows, the
// angle text and the mass.
#include "geometry/frame/solver_frame.h"
#include "geometry/solids/solid.h"

#include <QString>
#include <array>
#include <optional>

inline constexpr int kSolidInputs = 6;
inline constexpr int kSolidRows = 14;

// What a solver reads: the solid (the ball segment and the ball layer come
// as their variants А and Б), the given-data variant, the entry of the extra choice
// (its number where it is one: sides, teeth), the number of lateral faces
// spanned, and the given values, each a number that is not negative.
struct SolverInput {
    Solid solid = Solid::TriangularPyramid;
    int variant = -1;
    int choice = -1;
    int choiceNumber = 0;
    int faces = 0;
    std::array<double, kSolidInputs> given {};
};

// What a solver gives over the frame's output: the volume for the mass (mm³).
struct SolverResult : SolverOutput<kSolidRows, kSolidInputs> {
    std::optional<double> volume;
};

// A solid's solver runs in the frame's context: it reads in(), puts its rows
// through the NamedSolidRun of its layout (solid_layout.h), gives its
// volume with setVolume(), refuses or fails the run with fail(). A refusal
// stands even after a fault of the guard; without one, a fault fails the
// run.
class SolidContext : public SolverContext<SolverInput, SolverResult> {
public:
    using SolverContext::SolverContext;

    // The volume for the mass (mm³).
    void setVolume(double volume) { output().volume = volume; }
};
using SolidSolver = void (*)(SolidContext&);

// The solids window's settings of the frame: a checked input is written back
// with all its digits, 0 is a given value like any other; an angle the unit
// list cannot show leaves its row empty; a rewritten input that is no number
// is emptied.
inline constexpr TypedInputRules kSolidTypedInputs { false, NumberStyle::AllDigits };
ShowRules solidShowRules(AngleUnit unit);

// One run of the window's computation, from its controls as read.
struct SolidsInput {
    int solidNo = 0;
    int variant = -1; // the variant list's chosen row
    // The texts of the extra choice and of the number of faces, where the
    // solid shows them.
    QString choiceText;
    QString facesText;
    std::array<QString, kSolidInputs> given;
    QString decimalsText;
    AngleUnit angleUnit = AngleUnit::Degrees;
    QString material;
};

struct SolidsOutcome {
    // Every row text and the mass; an empty text is a field left empty.
    std::array<QString, kSolidRows> rows;
    QString mass;
    // Given values to write back as number text.
    std::array<std::optional<QString>, kSolidInputs> rewrites;
    // The run read every given value and computed, or was refused at one of
    // its solver's limits: the boxes show the rewrites, and where it
    // computed every value as it read it (where a limit refused it, a box
    // the solver did not rewrite stays as typed). A run that stops on a
    // value it cannot read, or fails, leaves every box as typed.
    bool inputsShown = false;
    // A refusal of the solver: its message and the input to focus.
    QString message;
    int focus = -1;
    // The material text is neither a material, nor empty, nor a number that
    // is not negative: the input-error message, and no mass.
    bool densityRefused = false;
};

// The computation: nothing while the first input is empty; otherwise the solid's
// solver, then the mass from its volume. A run that fails in any way (a
// refusal, an input that is no number or negative, an extra choice that is
// no entry, a result that cannot be shown) leaves every row and the mass
// empty. A run that computes, or that its solver refuses at a limit, gives
// the inputs its solver put in order to write back; any other writes back
// no input. An input that is no number or negative, and a variant outside
// the solid's list (SolidEntry::variants), stop the run before the solver,
// with the solid's own message where it has one (SolidEntry::unreadable):
// a solver runs only for a variant its solid lists.
SolidsOutcome computeSolid(const SolidsInput& in);

// The checks of "Считать" over the inputs 0 to `lastChecked`: the frame's
// typed-input check over the left column (inputs 0 to 3) at most.
TypedInputCheck checkGiven(const std::array<QString, kSolidInputs>& given, int lastChecked);

// The mass in kg of a volume in mm³ at a density in kg/dm³, rounded to
// `decimals`; empty when it cannot be shown.
QString massText(double volume, double density, int decimals);
