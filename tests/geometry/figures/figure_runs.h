#pragma once
// A solver run of the plane figures as the engine tests make it, and the
// rows it shows.
#include "geometry/figures/figure_solver.h"

#include <QStringList>
#include <QTest>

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

// The angle unit a test row names: "rad", "dms", else degrees.
inline AngleUnit unitNamed(const QString& name)
{
    if (name == u"rad"_qs)
        return AngleUnit::Radians;
    if (name == u"dms"_qs)
        return AngleUnit::DegreesMinutesSeconds;
    return AngleUnit::Degrees;
}

// A run that computes: no message, and the rows as the user reads them.
inline void compareComputedRows(const FigureRun& run, const QStringList& rows)
{
    const FigureOutcome outcome = runFigure(run);
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.status, FigureOutcome::Status::Done);
    QCOMPARE(shownRows(outcome), rows);
}

// A run that is refused or fails: its message, the input that takes the
// focus, and `rowCount` rows left empty.
inline void compareRefusal(const FigureRun& run, const QString& message, int focus, int rowCount)
{
    const FigureOutcome outcome = runFigure(run);
    QVERIFY(outcome.status == FigureOutcome::Status::Refused || outcome.status == FigureOutcome::Status::Failed);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focusInput, focus);
    QCOMPARE(shownRows(outcome), QStringList(rowCount, QString()));
}

// The base a computed run hands to the prism window.
inline void compareBase(const FigureRun& run, const QString& perimeter, const QString& area)
{
    const FigureOutcome outcome = runFigure(run);
    QCOMPARE(outcome.status, FigureOutcome::Status::Done);
    const std::optional<BaseHandOff> base = baseHandOff(run.figure, run.variant, outcome.values, run.inputs);
    QVERIFY(base);
    QCOMPARE(base->perimeter, perimeter);
    QCOMPARE(base->area, area);
}
