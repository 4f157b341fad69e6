#pragma once
// A plane-figure solver over the geometry solver frame: a FigureContext reads
// the inputs and collects the frame's output (rows, rewritten inputs, a
// refusal, a failure); the run shows it rounded (angles in the chosen unit),
// makes the figure's final check and turns any fault into the input error.
// A solver is one function over a FigureContext: solveByVariant, which runs
// the chosen variant's derive function of the figure table, or a figure's
// own (figure_solvers.h) with a check common to its variants or without
// variants to choose; the dispatch table figure -> solver lives in
// figure_solver.cpp. Each reads and writes the run through the figure's
// own quantities only (NamedFigureRun).
#include "geometry/frame/solver_frame.h"
#include "geometry/figures/figure_table.h"
#include "geometry/figures/figure_text.h"

#include <QString>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

using RowValues = std::array<std::optional<double>, kResultRows>;

// What a run reads from the window.
struct FigureRun {
    int figure = -1;
    int variant = -1; // the chosen option's place among the variants
    std::array<QString, kInputRows> inputs;
    QString countN; // text of the N list
    QString spanK;  // text of the k list
    QString decimals;
    AngleUnit unit = AngleUnit::Degrees;
};

// The figures window's settings of the frame: a checked or rewritten input is
// written back to 15 significant digits; 0 is refused where the figure does
// not accept it (FigureEntry::zeroAccepted); an angle that cannot be shown in
// the unit fails the run, as does a rewritten input that is no number.
inline constexpr NumberStyle kFigureInputStyle = NumberStyle::FifteenDigits;
inline constexpr ShowRules figureShowRules(AngleUnit unit)
{
    return ShowRules { unit, UnshownAngle::FailsRun, kFigureInputStyle, UnfiniteRewrite::FailsRun };
}

using FigureOutput = SolverOutput<kResultRows, kInputRows>;

// What a run gives the window.
struct FigureOutcome {
    enum class Status { NotRun, Done, Refused, Failed };
    Status status = Status::NotRun;
    int lastRow = -1; // rows 0..lastRow are the solver's: written, or emptied
    std::array<QString, kResultRows> rows;
    RowValues values; // unrounded values written in this run
    std::array<bool, kResultRows> angleRows {}; // the rows written as angles, in the unit
    std::vector<std::pair<int, QString>> inputsWritten; // inputs rewritten, in order; none where Failed
    QString message;     // the message to show; empty: none
    int focusInput = -1; // the input that takes the focus after the message
};

template <QuantityName Quantity>
class NamedFigureRun;

// The working state of one figure's solver run: the frame's context, with
// the inputs read as texts. A solver reads an input and writes a row only
// through its NamedFigureRun, by the quantity its variant names there
// (FigureVariant::inputs, ::results): never by a row or input number, so
// that a caption moved in the variant table takes its row with it.
class FigureContext : public SolverContext<FigureRun, FigureOutput> {
public:
    explicit FigureContext(const FigureRun& run);

    int variant() const { return in().variant; }
    int figure() const { return in().figure; }

    // The count in a list text (N or k); no whole number fails the run.
    int count(const QString& text);
    int countN() { return count(in().countN); }
    int spanK() { return count(in().spanK); }

private:
    template <QuantityName Quantity>
    friend class NamedFigureRun;

    static constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();
    // The number in input i, or a failed run; its text as it stands: the
    // number written back into it in this run, else as typed.
    double numberIn(int i);
    QString text(int i) const;
};

// A figure's solver run over the figure's own quantities (an enum of the
// figure's own: side, diagonal, area, ...): the frame's calls by name
// (QuantityRun: set, setAngle, clear, rewrite, holds, shows, refuse) and the
// figure's reads below take a value of `Quantity` and nothing else.
template <QuantityName Quantity>
class NamedFigureRun : public QuantityRun<FigureContext, Quantity> {
public:
    explicit NamedFigureRun(FigureContext& context)
        : QuantityRun<FigureContext, Quantity>(context)
    {
    }

    int variant() const { return this->context().variant(); }
    int figure() const { return this->context().figure(); }
    int countN() { return this->context().countN(); }
    int spanK() { return this->context().spanK(); }

    // The number in the input that holds a quantity in the variant. A text
    // that is no number, a negative number (only pasting can bring a minus
    // sign) or a quantity the variant holds in no input fails the run.
    double given(Quantity quantity)
    {
        const std::optional<int> input = this->heldInput(quantity);
        return input ? this->context().numberIn(*input) : FigureContext::kNoNumber;
    }
    // The text of that input as it stands, rewritten ones included.
    QString givenText(Quantity quantity)
    {
        const std::optional<int> input = this->heldInput(quantity);
        return input ? this->context().text(*input) : QString();
    }
    // The rows are written by quantity with set() and setAngle(), an input
    // written back with rewrite() (two in order with putInOrder()), all of
    // the frame.
};

// The figure's quantities of a solver over its NamedFigureRun.
template <class Solve>
struct SolverQuantity;
template <QuantityName Quantity>
struct SolverQuantity<void (*)(NamedFigureRun<Quantity>&)> {
    using Type = Quantity;
};

// A variant's solver over its figure's quantities, as the tables hold it
// (FigureVariant::derive): the run of the context over the quantities its
// parameter names, with their enum's family. `named<fromSides>`, or a
// lambda `named<+[](Run& c) { ... }>`.
template <auto Solve>
void runNamed(FigureContext& context)
{
    NamedFigureRun<typename SolverQuantity<decltype(Solve)>::Type> run(context);
    Solve(run);
}
template <auto Solve>
inline constexpr FigureSolver named { &runNamed<Solve>,
    quantityFamily<typename SolverQuantity<decltype(Solve)>::Type>() };

// A solver and what the frame does around it.
enum class FinalCheck { None, Positive, NotNegative };
struct SolverSpec {
    void (*solve)(FigureContext&);
    FinalCheck check; // the test of the shown rows after a run
    // Rows 0..lastChecked are tested; none: every row of the figure, up to
    // its last (FigureEntry::lastRow).
    std::optional<int> lastChecked = std::nullopt;
};
// The solver of a figure whose variants derive their rows each on its own:
// runs the chosen variant's FigureVariant::derive; no such variant fails the
// run.
void solveByVariant(FigureContext& c);

// The solver of a figure; none while the figure is not built.
std::optional<SolverSpec> solverFor(int figure);

// Runs the solver of run.figure when input row 0 holds text.
FigureOutcome runFigure(const FigureRun& run);

// The base handed to the prism window after a run: the texts of the
// perimeter and of the area from the rows or inputs the variant names.
struct BaseHandOff {
    QString perimeter;
    QString area;
};
std::optional<BaseHandOff> baseHandOff(int figure, int variant, const RowValues& values,
                                       const std::array<QString, kInputRows>& inputs);
