#pragma once
// A solver run of the plane figures as the engine tests make it, and the
// rows it shows.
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

// The texts of the solver's rows 0 to its last.
inline QStringList shownRows(const FigureOutcome& outcome)
{
    QStringList rows;
    for (int i = 0; i <= outcome.lastRow; ++i)
        rows << outcome.rows[static_cast<std::size_t>(i)];
    return rows;
}
