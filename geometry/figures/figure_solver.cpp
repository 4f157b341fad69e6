#include "geometry/figures/figure_solver.h"

#include "common/geometry_helpers.h"
#include "common/number_text.h"
#include "geometry/figures/figure_solvers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The figures built, one line each in any order: the figure, its solver and
// its final check, over the figure's rows unless a line says to which row.
struct SolverLine {
    Figure figure;
    SolverSpec spec;
};
constexpr SolverLine kSolvers[] = {
    { Figure::Square, { solveByVariant, FinalCheck::None } },
    { Figure::Rectangle, { solveByVariant, FinalCheck::None } },
    { Figure::RoundedRectangle, { solveByVariant, FinalCheck::None } },
    { Figure::HollowRoundedRectangle, { solveByVariant, FinalCheck::Positive } },
    { Figure::Parallelogram, { solveByVariant, FinalCheck::Positive } },
    { Figure::Rhombus, { solveByVariant, FinalCheck::Positive } },
    { Figure::Circle, { solveByVariant, FinalCheck::NotNegative } },
    { Figure::Ring, { solveByVariant, FinalCheck::NotNegative } },
    { Figure::Ellipse, { solveEllipse, FinalCheck::NotNegative } },
    { Figure::Oval, { solveOval, FinalCheck::NotNegative } },
    { Figure::Sector, { solveByVariant, FinalCheck::NotNegative } },
    { Figure::RingSector, { solveRingSector, FinalCheck::NotNegative } },
    { Figure::Segment, { solveByVariant, FinalCheck::NotNegative } },
    { Figure::RegularPolygon, { solveRegularPolygon, FinalCheck::None } },
    { Figure::SixPointedStar, { solveSixPointedStar, FinalCheck::Positive } },
    { Figure::RegularStar, { solveRegularStar, FinalCheck::Positive } },
    { Figure::FivePointedStar, { solveFivePointedStar, FinalCheck::Positive } },
    // The saw star tests its angles, side and pitch, not its perimeter and
    // area.
    { Figure::SawStar, { solveSawStar, FinalCheck::Positive, 3 } },
    { Figure::Pentagon, { solveTabledRegularPolygon, FinalCheck::None } },
    { Figure::Hexagon, { solveTabledRegularPolygon, FinalCheck::None } },
    { Figure::Octagon, { solveTabledRegularPolygon, FinalCheck::None } },
    { Figure::Wave, { solveWave, FinalCheck::Positive } },
    { Figure::MultipleWave, { solveMultipleWave, FinalCheck::Positive } },
    { Figure::IBeam, { solveIBeam, FinalCheck::None } },
    { Figure::Channel, { solveChannel, FinalCheck::None } },
    { Figure::BentChannel, { solveBentChannel, FinalCheck::None } },
    { Figure::EqualAngle, { solveEqualAngle, FinalCheck::None } },
    { Figure::UnequalAngle, { solveUnequalAngle, FinalCheck::None } },
    { Figure::BentEqualAngle, { solveBentEqualAngle, FinalCheck::None } },
    { Figure::BentUnequalAngle, { solveBentUnequalAngle, FinalCheck::None } },
    { Figure::ConvexDeltoid, { solveByVariant, FinalCheck::Positive } },
    { Figure::ConcaveDeltoid, { solveConcaveDeltoid, FinalCheck::NotNegative } },
    { Figure::RightTriangle, { solveRightTriangle, FinalCheck::Positive } },
    { Figure::EquilateralTriangle, { solveByVariant, FinalCheck::Positive } },
    { Figure::IsoscelesTriangle, { solveByVariant, FinalCheck::Positive } },
    { Figure::Triangle, { solveByVariant, FinalCheck::Positive } },
    { Figure::IsoscelesTrapezoid, { solveIsoscelesTrapezoid, FinalCheck::Positive } },
    { Figure::Trapezoid, { solveByVariant, FinalCheck::Positive } },
    { Figure::RightTrapezoid, { solveByVariant, FinalCheck::Positive } },
    { Figure::TwoCirclesAdded, { solveByVariant, FinalCheck::NotNegative } },
    { Figure::Crescent, { solveByVariant, FinalCheck::Positive } },
    { Figure::TwoCirclesSubtracted, { solveByVariant, FinalCheck::Positive } },
};

// The chosen variant of a run's figure; none for a figure not built or a
// variant it does not have.
const FigureVariant* chosenVariant(int figure, int variant)
{
    if (figure < 0 || figure >= kFigureCount)
        return nullptr;
    const std::span<const FigureVariant> variants = figureEntry(figure).variants;
    if (variant < 0 || variant >= static_cast<int>(variants.size()))
        return nullptr;
    return &variants[static_cast<std::size_t>(variant)];
}

// The quantities a variant's result rows show, in order (kNoQuantity where a
// row names none).
std::vector<int> rowQuantities(const FigureVariant& variant)
{
    std::vector<int> rows(kResultRows);
    for (std::size_t i = 0; i < kResultRows; ++i)
        rows[i] = variant.results[i].quantity;
    return rows;
}

// The quantities a variant's inputs hold, in order (kNoQuantity where an
// input is not used or names none).
std::vector<int> inputQuantities(const FigureVariant& variant)
{
    std::vector<int> inputs(kInputRows);
    for (std::size_t i = 0; i < kInputRows; ++i)
        inputs[i] = variant.inputs[i].caption ? variant.inputs[i].quantity : kNoQuantity;
    return inputs;
}

} // namespace

FigureContext::FigureContext(const FigureRun& run)
    : SolverContext(run)
{
    if (const FigureVariant* chosen = chosenVariant(run.figure, run.variant)) {
        nameRows(rowQuantities(*chosen));
        nameInputs(inputQuantities(*chosen));
    }
}

void solveByVariant(FigureContext& c)
{
    const FigureVariant* chosen = chosenVariant(c.figure(), c.variant());
    if (!chosen || !chosen->derive)
        return c.fail();
    chosen->derive(c);
}

QString FigureContext::text(int i) const
{
    const std::optional<double>& rewritten = out().rewrites.at(static_cast<std::size_t>(i));
    return rewritten ? numberText(*rewritten, kFigureInputStyle) : in().inputs.at(static_cast<std::size_t>(i));
}

double FigureContext::numberIn(int i)
{
    const std::optional<double> value = parseNonNegative(text(i));
    if (!value) {
        fail();
        return kNoNumber;
    }
    return *value;
}

int FigureContext::count(const QString& text)
{
    const std::optional<double> value = parseNumber(text);
    if (!value || *value < 0 || *value > 255 || *value != std::floor(*value)) {
        fail();
        return 0;
    }
    return static_cast<int>(*value);
}

std::optional<SolverSpec> solverFor(int figure)
{
    for (const SolverLine& line : kSolvers) {
        if (number(line.figure) == figure)
            return line.spec;
    }
    return std::nullopt;
}

namespace {

// Empties the solver's rows and names the message of a run that ends short.
FigureOutcome endShort(FigureOutcome outcome, FigureOutcome::Status status, const QString& message, int focus)
{
    outcome.status = status;
    for (int i = 0; i <= outcome.lastRow; ++i)
        outcome.rows[static_cast<std::size_t>(i)].clear();
    outcome.message = message;
    outcome.focusInput = focus;
    return outcome;
}

bool passes(double shown, FinalCheck check)
{
    return check == FinalCheck::Positive ? shown > 0 : shown >= 0;
}

} // namespace

FigureOutcome runFigure(const FigureRun& run)
{
    FigureOutcome outcome;
    const std::optional<SolverSpec> spec = solverFor(run.figure);
    if (!spec || run.inputs[0].isEmpty())
        return outcome;
    outcome.lastRow = figureEntry(run.figure).lastRow;

    FigureContext context(run);
    spec->solve(context);
    // A fault of the guard fails the run even after a refusal.
    FigureOutput output = context.out();
    output.failed = context.failed();

    for (std::size_t i = 0; i < kResultRows; ++i) {
        if (output.rows[i] && std::isfinite(output.rows[i]->value))
            outcome.values[i] = output.rows[i]->value;
        outcome.angleRows[i] = output.rows[i] && output.rows[i]->angle;
    }
    const ShownOutput<kResultRows, kInputRows> shown
        = showOutput(output, decimalsFromText(run.decimals), figureShowRules(run.unit));
    // The inputs put in order: where the run computes, and where a limit
    // refuses after them, so that the boxes show what the message speaks of.
    // A failed run, also one that fails the final check, leaves every input
    // as typed.
    const auto takeRewrites = [&shown, &outcome] {
        for (int i = 0; i < kInputRows; ++i) {
            if (const auto& text = shown.rewrites[static_cast<std::size_t>(i)])
                outcome.inputsWritten.emplace_back(i, *text);
        }
    };
    using Status = ShownOutput<kResultRows, kInputRows>::Status;
    if (shown.status == Status::Failed)
        return endShort(outcome, FigureOutcome::Status::Failed, kInputErrorMessage, -1);
    if (shown.status == Status::Refused) {
        takeRewrites();
        return endShort(outcome, FigureOutcome::Status::Refused, shown.refusal.message, shown.refusal.focus);
    }

    std::array<double, kResultRows> tested {};
    for (std::size_t i = 0; i < kResultRows; ++i) {
        const auto& row = output.rows[i];
        if (!row)
            continue;
        outcome.rows[i] = shown.rows[i];
        // The test reads what the row shows; an angle in degrees, minutes
        // and seconds, or left empty with no unit chosen, is tested on its
        // value.
        tested[i] = row->angle && (run.unit == AngleUnit::DegreesMinutesSeconds || run.unit == AngleUnit::None)
            ? row->value
            : parseNumber(shown.rows[i]).value_or(kNoValue);
    }
    if (spec->check != FinalCheck::None) {
        for (int i = 0; i <= spec->lastChecked.value_or(outcome.lastRow); ++i) {
            if (!output.rows[static_cast<std::size_t>(i)] || !passes(tested[static_cast<std::size_t>(i)], spec->check))
                return endShort(outcome, FigureOutcome::Status::Failed, kInputErrorMessage, -1);
        }
    }
    takeRewrites();
    outcome.status = FigureOutcome::Status::Done;
    return outcome;
}

std::optional<BaseHandOff> baseHandOff(int figure, int variant, const RowValues& values,
                                       const std::array<QString, kInputRows>& inputs)
{
    const FigureVariant* chosen = chosenVariant(figure, variant);
    if (!chosen)
        return std::nullopt;
    // The quantity's row, else its input, found as a run finds them.
    const std::vector<int> rows = rowQuantities(*chosen);
    const std::vector<int> held = inputQuantities(*chosen);
    const auto text = [&](HandOffSource source) -> QString {
        if (const std::optional<int> row = placeOf(rows, source.quantity)) {
            const auto& value = values.at(static_cast<std::size_t>(*row));
            return value ? formatNumber(*value) : QString();
        }
        if (const std::optional<int> input = placeOf(held, source.quantity); input && source.quantity != kNoQuantity)
            return inputs.at(static_cast<std::size_t>(*input));
        return QString();
    };
    return BaseHandOff { text(chosen->perimeter), text(chosen->area) };
}
