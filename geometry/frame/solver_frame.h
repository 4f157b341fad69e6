#pragma once
// The frame every geometry solver runs in, for the plane figures and the
// solids alike: the context of a run that every solver takes (its input, its
// output and its arithmetic guard), the result rows with their angle flag,
// the given values a solver puts in order and writes back, a refusal with
// the input to focus, the failure of a run whose arithmetic cannot go on,
// the check of the typed inputs before a run, the angle unit of the unit
// list and how numbers are written back. Where the figures and the solids
// windows differ, the difference is a setting of this frame chosen by the
// window, not a second copy: figureShowRules and kFigureInputStyle
// (figure_solver.h), solidShowRules and kSolidTypedInputs (solids.h), and
// each window's RowToX (solver_frame_ui.h).
#include "common/angle_text.h"
#include "common/geometry_helpers.h"
#include "geometry/frame/checked_arithmetic.h"
#include "geometry/frame/quantity_name.h"

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// The message of a run refused for its input.
inline const QString kInputErrorMessage = u"ошибка в исходных данных. Уточните их."_s;

// One result row of a solver, unrounded: a length, area or volume, or an
// angle in radians.
struct SolverRow {
    double value = 0;
    bool angle = false;
};

// A refusal of the given values: the solver's message and the input that
// takes the focus after it (-1: none).
struct Refusal {
    QString message;
    int focus = -1;
};
Refusal refusal(const QString& message, int focus);

// What one solver run gives: its rows, the given values it rewrites, and a
// refusal or a failure.
template <std::size_t Rows, std::size_t Inputs>
struct SolverOutput {
    std::array<std::optional<SolverRow>, Rows> rows;
    std::array<std::optional<double>, Inputs> rewrites;
    QString message;
    int focus = -1;
    bool failed = false;
};

// The place of a quantity in a list of quantities (a variant's inputs or
// result rows, in their order on the window); none where it is not there.
// The one lookup of a quantity by name, for the figures and the solids.
template <class Quantity>
std::optional<int> placeOf(const std::vector<Quantity>& list, Quantity quantity)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == quantity)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

template <class Context, QuantityName Quantity>
class QuantityRun;

// The guarded arithmetic of a run (root, leg, quotient, arcCos, arcSin,
// finite: the run's CheckedArithmetic; NaN and a failed run for a fault),
// the context's and a solver's run over it alike: `Self` gives the guard.
template <class Self>
class RunArithmetic {
public:
    double root(double x) { return guard().root(x); }
    double leg(double hypotenuse, double leg) { return guard().leg(hypotenuse, leg); }
    double quotient(double a, double b) { return guard().quotient(a, b); }
    double arcCos(double x) { return guard().arcCos(x); }
    double arcSin(double x) { return guard().arcSin(x); }
    bool finite(std::initializer_list<double> values) { return guard().finite(values); }

private:
    CheckedArithmetic& guard() { return static_cast<Self&>(*this).arithmetic(); }
};

// One solver run, for the plane figures and the solids alike: what the
// solver reads (in()), what it gives (out(), read-only) and the guarded
// arithmetic of the run (root, leg, quotient, arcCos, arcSin, finite: the
// run's CheckedArithmetic, whose fault fails the run). Every solver has the
// one shape `void solve(Context&)` over its window's context (FigureContext,
// SolidContext), and reads and writes the run through its own quantities
// only (QuantityRun below): the rows and inputs by their place are the
// frame's, out of a solver's reach. Which of a refusal and a fault of the
// guard wins is the window's rule, applied after the run.
template <class Input, class Output>
class SolverContext : public RunArithmetic<SolverContext<Input, Output>> {
public:
    explicit SolverContext(const Input& input)
        : m_in(input)
    {
    }
    // The context refers to its input: never to a temporary.
    explicit SolverContext(const Input&&) = delete;

    const Input& in() const { return m_in; }
    const Output& out() const { return m_out; }

    // An impossible combination of inputs that focuses no input: the
    // solver's own message. The first refusal of a run stands; a refusal
    // that focuses the input of a quantity is the solver's QuantityRun's.
    void refuse(const QString& message) { refuseAt(message, -1); }
    // Any other fault: the arithmetic cannot go on.
    void fail() { m_guard.fail(); }
    bool failed() const { return m_guard.failed(); }
    bool stopped() const { return failed() || !m_out.message.isEmpty(); }

    // The quantities the rows show and the inputs hold, in order (-1: none).
    const std::vector<int>& rowNames() const { return m_rowQuantities; }
    const std::vector<int>& inputNames() const { return m_inputQuantities; }

protected:
    Output& output() { return m_out; }

    // Rows and inputs by name. A solver names its quantities by an enum of
    // its own (side, diagonal, area, ...), and reaches them only through its
    // QuantityRun, which takes nothing else: never a bare number, another
    // solver's name or another enum. Its variant tells the frame which
    // quantity each result row shows and each input holds, in order (-1 or
    // any value the solver does not name: none): the figures' context from
    // the variant's table row, a solid's NamedSolidRun from its layout
    // (solid_layout.h).
    //
    // One rule for a quantity the variant lacks, the same for every solver:
    // a row is written where the variant shows its quantity, so that a tail
    // shared by several variants may set every quantity it computes (set(),
    // setAngle(), clear() write nothing where the variant shows none); an
    // input is read or written back only where the variant holds its
    // quantity, and a solver that reads or rewrites a quantity its variant
    // holds in no input fails the run (heldInput(), rewrite()). A refusal
    // focuses the input that holds a quantity, and none where no input does
    // (refuseAt()). Ask holds() or shows() first where a variant may lack it.
    void nameRows(std::span<const int> quantities) { m_rowQuantities.assign(quantities.begin(), quantities.end()); }
    void nameInputs(std::span<const int> quantities)
    {
        m_inputQuantities.assign(quantities.begin(), quantities.end());
    }
    template <QuantityName Quantity>
    std::optional<int> rowOf(Quantity quantity) const
    {
        return placeOf(m_rowQuantities, static_cast<int>(quantity));
    }
    template <QuantityName Quantity>
    std::optional<int> inputOf(Quantity quantity) const
    {
        return placeOf(m_inputQuantities, static_cast<int>(quantity));
    }
    // The input that holds a quantity; none fails the run.
    template <QuantityName Quantity>
    std::optional<int> heldInput(Quantity quantity)
    {
        const std::optional<int> input = inputOf(quantity);
        if (!input)
            fail();
        return input;
    }

private:
    template <class Context, QuantityName Quantity>
    friend class QuantityRun;
    friend class RunArithmetic<SolverContext>;

    CheckedArithmetic& arithmetic() { return m_guard; }

    // A result row by its place: its unrounded value, shown plainly or as
    // an angle; a given value written back into its input by its place.
    void setRow(int row, double value) { m_out.rows.at(static_cast<std::size_t>(row)) = SolverRow { value, false }; }
    void setAngleRow(int row, double radians)
    {
        m_out.rows.at(static_cast<std::size_t>(row)) = SolverRow { radians, true };
    }
    void clearRow(int row) { m_out.rows.at(static_cast<std::size_t>(row)).reset(); }
    void rewriteInput(int input, double value) { m_out.rewrites.at(static_cast<std::size_t>(input)) = value; }
    // A refusal with the input to focus by its place (-1: none).
    void refuseAt(const QString& message, int focus)
    {
        if (!m_out.message.isEmpty())
            return;
        m_out.message = message;
        m_out.focus = focus;
    }

    const Input& m_in;
    Output m_out;
    CheckedArithmetic m_guard;
    std::vector<int> m_rowQuantities;
    std::vector<int> m_inputQuantities;
};

// A solver's run seen through the solver's own quantities: every read and
// write of a row or an input, and every refusal that focuses an input, takes
// a value of `Quantity` and nothing else, so that a bare number, another
// solver's name or another enum does not compile in its place. The figures'
// NamedFigureRun (figure_solver.h) and the solids' NamedSolidRun
// (solid_layout.h) add what their runs read.
template <class Context, QuantityName Quantity>
class QuantityRun : public RunArithmetic<QuantityRun<Context, Quantity>> {
public:
    explicit QuantityRun(Context& context)
        : m_context(context)
    {
    }

    const auto& in() const { return m_context.in(); }

    // Whether the variant holds the quantity in an input, or shows it in a
    // row.
    bool holds(Quantity quantity) const { return m_context.inputOf(quantity).has_value(); }
    bool shows(Quantity quantity) const { return m_context.rowOf(quantity).has_value(); }
    // The row that shows the quantity, where the variant shows it.
    void set(Quantity quantity, double value)
    {
        if (const std::optional<int> row = m_context.rowOf(quantity))
            m_context.setRow(*row, value);
    }
    void setAngle(Quantity quantity, double radians)
    {
        if (const std::optional<int> row = m_context.rowOf(quantity))
            m_context.setAngleRow(*row, radians);
    }
    void put(Quantity quantity, const SolverRow& row)
    {
        if (row.angle)
            setAngle(quantity, row.value);
        else
            set(quantity, row.value);
    }
    // Leaves the quantity's row empty.
    void clear(Quantity quantity)
    {
        if (const std::optional<int> row = m_context.rowOf(quantity))
            m_context.clearRow(*row);
    }
    // Writes a value back into the input that holds a quantity.
    void rewrite(Quantity quantity, double value)
    {
        if (const std::optional<int> input = m_context.heldInput(quantity))
            m_context.rewriteInput(*input, value);
    }

    // An impossible combination of inputs: the solver's own message, and
    // the focus on the input that holds `focused` (none where no input
    // does). The first refusal of a run stands.
    void refuse(const QString& message) { m_context.refuse(message); }
    void refuse(const QString& message, Quantity focused)
    {
        m_context.refuseAt(message, m_context.inputOf(focused).value_or(-1));
    }
    // Any other fault: the arithmetic cannot go on.
    void fail() { m_context.fail(); }
    bool failed() const { return m_context.failed(); }
    bool stopped() const { return m_context.stopped(); }

protected:
    Context& context() const { return m_context; }
    // Names the run's inputs and rows by the solver's quantities, in order.
    void nameQuantities(const std::vector<Quantity>& inputs, const std::vector<Quantity>& rows)
    {
        m_context.nameInputs(numbersOf(inputs));
        m_context.nameRows(numbersOf(rows));
    }
    // The input that holds a quantity; none fails the run.
    std::optional<int> heldInput(Quantity quantity) const { return m_context.heldInput(quantity); }

private:
    friend class RunArithmetic<QuantityRun>;

    CheckedArithmetic& arithmetic() { return m_context.arithmetic(); }
    static std::vector<int> numbersOf(const std::vector<Quantity>& quantities)
    {
        std::vector<int> numbers;
        numbers.reserve(quantities.size());
        for (Quantity quantity : quantities)
            numbers.push_back(static_cast<int>(quantity));
        return numbers;
    }

    Context& m_context;
};

// Two given lengths written back in order: the smaller or the larger first.
enum class InputOrder { SmallerFirst, LargerFirst };

// Writes two given lengths back in order, the smaller (or the larger) of
// them into the input of `first` and the other into that of `second`, and
// gives them back so, unrounded: for any run that reads a given quantity by
// name and writes it back (a figure's context, a solid's named run).
template <class Run, QuantityName Quantity>
    requires requires(Run& run, Quantity quantity) {
        run.given(quantity);
        run.rewrite(quantity, 0.0);
    }
std::pair<double, double> putInOrder(Run& run, Quantity first, Quantity second, InputOrder order)
{
    const double x = run.given(first);
    const double y = run.given(second);
    const std::pair<double, double> ordered = order == InputOrder::SmallerFirst
        ? std::pair { smallerOf(x, y), largerOf(x, y) }
        : std::pair { largerOf(x, y), smallerOf(x, y) };
    run.rewrite(first, ordered.first);
    run.rewrite(second, ordered.second);
    return ordered;
}

// How a number is written back into a box: into an input after a check or a
// solver's rewrite, into a row sent to register X.
enum class NumberStyle {
    // 15 significant digits, the exponent form for very large and very
    // small numbers.
    General,
    // Written out in plain decimals, digits past the fifteenth as zeros.
    FifteenDigits,
    // Written out in plain decimals: the number to 15 significant digits
    // with every digit of the double nearest to it (past 2^54 those need
    // not end in zeros).
    AllDigits,
};
// Empty for a value that is not finite.
QString numberText(double x, NumberStyle style);

// A limit quoted in a refusal, cut or rounded to 3 decimals and written out
// in plain digits however large (10000000000000000, never 1E+16); empty for
// a value that is not finite.
QString cutLimitText(double x);
QString roundedLimitText(double x);

// The check of the typed inputs before a run ("Считать"): the first empty,
// lone separator, unreadable or negative text (or 0, where refused) gives
// its message and the input to focus, and nothing to write back. Inputs
// that all pass are given in the window's number style (007,50 is 7,5), for
// the run to read and to write back where it computes (never where a limit
// refuses it or it fails: there a box keeps its text unless the solver put
// it in order or rewrote it).
struct TypedInputRules {
    bool zeroRefused = false;
    NumberStyle written = NumberStyle::FifteenDigits;
};
struct TypedInput {
    int index;
    QString text;
};
struct TypedInputCheck {
    std::vector<std::pair<int, QString>> normalised;
    Refusal refusal; // message empty: every input passed
};
TypedInputCheck checkTypedInputs(const std::vector<TypedInput>& inputs, const TypedInputRules& rules);

// The angle unit of an entry of a unit list ("градусы", "радианы",
// "градусы, минуты, секунды"); None for no entry.
AngleUnit angleUnitOfEntry(int entry);

// How a run's output is shown.
enum class UnshownAngle {
    FailsRun, // an angle that cannot be shown in the unit fails the run
    EmptyRow, // ... leaves its row empty
};
enum class UnfiniteRewrite {
    FailsRun,   // a rewritten input that is no number fails the run
    EmptyInput, // ... empties the input
};
struct ShowRules {
    AngleUnit unit = AngleUnit::Degrees;
    UnshownAngle unshownAngle = UnshownAngle::FailsRun;
    NumberStyle rewritten = NumberStyle::FifteenDigits;
    UnfiniteRewrite unfiniteRewrite = UnfiniteRewrite::FailsRun;
};

// The text of a row rounded to `decimals` (an angle in the unit, empty
// where the unit is none); none when it cannot be shown and fails the run.
std::optional<QString> rowText(const SolverRow& row, int decimals, const ShowRules& rules);

// A run's output as texts: the rows with the rewritten inputs; a refusal at
// one of the solver's limits with the inputs it put in order before it (the
// boxes show what the message speaks of); or a failure (rows empty, and no
// input rewritten: a run that cannot go on leaves every input as typed).
template <std::size_t Rows, std::size_t Inputs>
struct ShownOutput {
    enum class Status { Done, Refused, Failed };
    Status status = Status::Done;
    std::array<std::optional<QString>, Inputs> rewrites;
    std::array<QString, Rows> rows;
    Refusal refusal;
};

template <std::size_t Rows, std::size_t Inputs>
ShownOutput<Rows, Inputs> showOutput(const SolverOutput<Rows, Inputs>& output, std::optional<int> decimals,
                                     const ShowRules& rules)
{
    using Shown = ShownOutput<Rows, Inputs>;
    Shown shown;
    const auto fail = [&shown] {
        shown.status = Shown::Status::Failed;
        shown.rows = {};
        shown.rewrites = {};
        return shown;
    };
    bool unfinite = false;
    for (std::size_t i = 0; i < Inputs; ++i) {
        if (!output.rewrites[i])
            continue;
        const QString text = numberText(*output.rewrites[i], rules.rewritten);
        if (text.isEmpty() && rules.unfiniteRewrite == UnfiniteRewrite::FailsRun)
            unfinite = true;
        else
            shown.rewrites[i] = text;
    }
    if (unfinite || output.failed)
        return fail();
    if (!output.message.isEmpty()) {
        shown.status = Shown::Status::Refused;
        shown.refusal = Refusal { output.message, output.focus };
        return shown;
    }
    if (!decimals)
        return fail();
    for (std::size_t i = 0; i < Rows; ++i) {
        if (!output.rows[i])
            continue;
        const std::optional<QString> text = rowText(*output.rows[i], *decimals, rules);
        if (!text)
            return fail();
        shown.rows[i] = *text;
    }
    return shown;
}
