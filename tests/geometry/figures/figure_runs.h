#pragma once
// Runs of the plane-figure solvers without the window, as the engine tests
// make them, and what a run shows.
#include "geometry/figures/figure_solver.h"
#include "tests/support/test_core.h"

namespace figure_runs {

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

// The texts of the figure's rows, 0 to its last.
inline QStringList shownRows(const FigureOutcome& outcome)
{
    QStringList rows;
    for (int i = 0; i <= outcome.lastRow; ++i)
        rows << outcome.rows[static_cast<std::size_t>(i)];
    return rows;
}

// A table of bases handed to the prism window: the figure, the variant and
// its inputs, and the perimeter and area texts handed on.
inline void addBaseHandOffColumns()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QString>("area");
}

// Computes the current row of such a table and compares the base.
inline void checkBaseHandOff()
{
    QFETCH(int, figure);
    QFETCH(int, variant);
    QFETCH(QStringList, inputs);
    QFETCH(QString, perimeter);
    QFETCH(QString, area);
    const FigureRun run = runOf(figure, variant, inputs);
    const FigureOutcome outcome = runFigure(run);
    QCOMPARE(outcome.status, FigureOutcome::Status::Done);
    const std::optional<BaseHandOff> base = baseHandOff(figure, variant, outcome.values, run.inputs);
    QVERIFY(base);
    QCOMPARE(base->perimeter, perimeter);
    QCOMPARE(base->area, area);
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

} // namespace figure_runs
