#pragma once
// Runs of the plane-figure solvers for the engine tests: a run of a figure
// and variant on typed inputs, and the rows it shows.
#include "geometry/figures/figure_solver.h"

#include <QStringList>

inline FigureRun runOf(int figure, int variant, const QStringList& inputs, const QString& decimals = u"3"_qs,
                       AngleUnit unit = AngleUnit::Degrees)
{
    FigureRun run;
    run.figure = figure;
    run.variant = variant;
    for (int i = 0; i < inputs.size() && i < kInputRows; ++i)
        run.inputs[static_cast<std::size_t>(i)] = inputs[i];
    run.decimals = decimals;
    run.unit = unit;
    return run;
}

// The texts of the solver's rows, written or empty.
inline QStringList shownRows(const FigureOutcome& outcome)
{
    QStringList rows;
    for (int i = 0; i <= outcome.lastRow; ++i)
        rows << outcome.rows[static_cast<std::size_t>(i)];
    return rows;
}

// Texts separated by blanks: "3 4,5" is "3" and "4,5".
inline QStringList split(const char* texts)
{
    return QString::fromUtf8(texts).split(u' ');
}

// What the run wrote back into the inputs, as "input=text", in order.
inline QStringList writtenInputs(const FigureOutcome& outcome)
{
    QStringList texts;
    for (const auto& [input, text] : outcome.inputsWritten)
        texts << QStringLiteral("%1=%2").arg(input).arg(text);
    return texts;
}

// The perimeter and area texts a finished run hands to the prism window;
// none when the run does not finish.
inline QStringList handedBase(int figure, int variant, const QStringList& inputs)
{
    const FigureRun run = runOf(figure, variant, inputs);
    const FigureOutcome outcome = runFigure(run);
    if (outcome.status != FigureOutcome::Status::Done)
        return {};
    const std::optional<BaseHandOff> base = baseHandOff(figure, variant, outcome.values, run.inputs);
    return base ? QStringList { base->perimeter, base->area } : QStringList {};
}
