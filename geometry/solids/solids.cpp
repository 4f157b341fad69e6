#include "geometry/solids/solids.h"

#include "common/result_text.h"
#include "common/geometry_helpers.h"
#include "common/input_helpers.h"
#include "common/number_text.h"
#include "common/rounding.h"
#include "geometry/solids/solids_catalogue.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMostDecimals = 12;
// "Считать" checks the inputs of the left column only.
constexpr int kLastCheckedInput = 3;

// The index of an entry whose text is exactly `text`, or -1.
int entryIndex(const QStringList& entries, const QString& text)
{
    return static_cast<int>(entries.indexOf(text));
}

// Reads the solid's extra choice and number of faces into the solver's
// input; false when a text is no entry.
bool readChoices(const SolidEntry& entry, const SolidsInput& in, SolverInput& solver)
{
    if (!entry.choice)
        return true;
    const SolidChoice& choice = *entry.choice;
    solver.choice = entryIndex(choiceEntries(choice), in.choiceText);
    if (solver.choice < 0)
        return false;
    solver.choiceNumber = choiceEntryAt(choice, solver.choice)->number;
    if (!choice.faces)
        return true;
    if (entryIndex(faceEntries(solver.choiceNumber), in.facesText) < 0)
        return false;
    solver.faces = in.facesText.toInt();
    return true;
}

} // namespace

ShowRules solidShowRules(AngleUnit unit)
{
    return ShowRules { unit, UnshownAngle::EmptyRow, NumberStyle::AllDigits, UnfiniteRewrite::EmptyInput };
}

QString massText(double volume, double density, int decimals)
{
    return roundedResultText(volume * density / 1e6, decimals).value_or(QString());
}

SolidsOutcome computeSolid(const SolidsInput& in)
{
    SolidsOutcome out;
    if (in.given[0].isEmpty())
        return out;
    const SolidEntry* entry = solidEntry(in.solidNo);
    if (!entry || !entry->solver)
        return out;
    bool readable = false;
    const int decimals = in.decimalsText.toInt(&readable);
    const bool decimalsRead = readable && decimals >= 0 && decimals <= kMostDecimals;

    // A run that cannot go on before the solver: the solid's own message for
    // it, where it has one.
    const auto cannotGoOn = [entry, &out] {
        if (entry->unreadable) {
            const Refusal refused = entry->unreadable();
            out.message = refused.message;
            out.focus = refused.focus;
        }
        return out;
    };
    // The one rule for a variant the solid does not list, whatever its
    // solver: no solver runs, as for a value that cannot be read (the list
    // always names one of its own).
    if (in.variant < 0 || in.variant >= static_cast<int>(entry->variants.size()))
        return cannotGoOn();

    SolverInput solver;
    solver.solid = entry->solid;
    solver.variant = in.variant;
    // A value that cannot be read stops the run before the solver checks
    // any limit of the others, and is told of before a list edited into no
    // entry stops the run silently.
    for (int i = 0; i <= entry->lastInput; ++i) {
        const std::optional<double> value = parseNonNegative(in.given[i]);
        if (!value)
            return cannotGoOn();
        solver.given[i] = *value;
    }
    if (!decimalsRead || !readChoices(*entry, in, solver)) {
        // A typed density that is no number is an unreadable input too.
        const std::optional<double> density = densityOf(in.material);
        out.densityRefused = !density || *density < 0;
        return out;
    }

    SolidContext context(solver);
    entry->solver(context);
    SolverResult result = context.out();
    // A refusal stands even after arithmetic that could not go on; without
    // one, such arithmetic fails the run, as does a run without a volume.
    result.failed = result.message.isEmpty() && (context.failed() || !result.volume || !std::isfinite(*result.volume));
    using Shown = ShownOutput<kSolidRows, kSolidInputs>;
    const Shown shown = showOutput(result, decimals, solidShowRules(in.angleUnit));
    out.rewrites = shown.rewrites;
    out.inputsShown = shown.status != Shown::Status::Failed;
    if (shown.status == Shown::Status::Refused) {
        out.message = shown.refusal.message;
        out.focus = shown.refusal.focus;
        return out;
    }
    if (shown.status == Shown::Status::Failed)
        return out;
    out.rows = shown.rows;
    const std::optional<double> density = densityOf(in.material);
    if (!density || *density < 0) {
        out.densityRefused = true;
        return out;
    }
    out.mass = massText(*result.volume, *density, decimals);
    return out;
}

TypedInputCheck checkGiven(const std::array<QString, kSolidInputs>& given, int lastChecked)
{
    std::vector<TypedInput> checked;
    for (int i = 0; i <= std::min(lastChecked, kLastCheckedInput); ++i)
        checked.push_back(TypedInput { i, given[i] });
    return checkTypedInputs(checked, kSolidTypedInputs);
}
