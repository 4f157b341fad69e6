#pragma once
// Runs of the plane-figure solvers without the window, as the engine tests
// make them, and what a run shows.
#include "geometry/figures/figure_solver.h"
#include "tests/geometry/figures/figure_column.h"
#include "tests/geometry/frame/computing_values.h"
#include "tests/support/test_core.h"

using namespace Qt::StringLiterals;

namespace figure_runs {

// A run of the figure by its number, which may be none of the figures.
inline FigureRun runOf(int figure, int variant, const QStringList& inputs, const QString& decimals = u"3"_s,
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

inline FigureRun runOf(Figure figure, int variant, const QStringList& inputs, const QString& decimals = u"3"_s,
    AngleUnit unit = AngleUnit::Degrees)
{
    return runOf(number(figure), variant, inputs, decimals, unit);
}

// The input rows a variant shows as boxes to type in, the row the window
// fills with a default text left out (an empty one reads as that default).
inline QList<int> typedRows(const FigureLayout& layout)
{
    QList<int> rows;
    for (int i = 0; i < kInputRows; ++i) {
        const InputRowLayout& row = layout.inputs[static_cast<std::size_t>(i)];
        if (row.visible && !row.captionOnly && !(layout.defaultInputText && layout.defaultInputRow == i))
            rows << i;
    }
    return rows;
}

// A run of the variant that computes: the first values of the search typed
// into its boxes with which it does; N and k at their lists' first choices,
// a default text where the window writes one.
inline std::optional<FigureRun> computingRun(int figure, int variant)
{
    const FigureLayout layout = figureLayout(figure, variant);
    FigureRun run = runOf(figure, variant, {});
    if (layout.countN.visible)
        run.countN = layout.countN.entries.value(layout.countN.selected);
    if (layout.spanK.visible)
        run.spanK = u"2"_s;
    if (layout.defaultInputText)
        run.inputs[static_cast<std::size_t>(layout.defaultInputRow)] = *layout.defaultInputText;
    const QList<int> rows = typedRows(layout);
    const auto typed = [&run, &rows](const QStringList& values) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            run.inputs[static_cast<std::size_t>(rows[i])] = values[i];
    };
    const std::optional<QStringList> values
        = computing_values::firstComputing(rows.size(), [&](const QStringList& tried) {
              typed(tried);
              return runFigure(run).status == FigureOutcome::Status::Done;
          });
    if (!values)
        return std::nullopt;
    typed(*values);
    return run;
}

// Runs near a computing one that a limit of the solver may refuse
// (computing_values::limitTries over its typed boxes).
inline QList<FigureRun> limitRuns(const FigureRun& computing)
{
    const QList<int> rows = typedRows(figureLayout(computing.figure, computing.variant));
    QStringList typed;
    for (int row : rows)
        typed << computing.inputs[static_cast<std::size_t>(row)];
    QList<FigureRun> runs;
    for (const QStringList& values : computing_values::limitTries(typed)) {
        runs << computing;
        for (qsizetype i = 0; i < rows.size(); ++i)
            runs.back().inputs[static_cast<std::size_t>(rows[i])] = values[i];
    }
    return runs;
}

// The texts of the figure's rows, 0 to its last.
inline QStringList shownRows(const FigureOutcome& outcome)
{
    QStringList rows;
    for (int i = 0; i <= outcome.lastRow; ++i)
        rows << outcome.rows[static_cast<std::size_t>(i)];
    return rows;
}

// A table of runs that compute: the figure, the variant, its inputs, the
// angle unit, and the rows shown with 3 decimals.
inline void addRunColumns()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("rows");
}

inline void addRun(const char* name, Figure figure, int variant, const QStringList& inputs, const QStringList& rows,
    AngleUnit unit = AngleUnit::Degrees)
{
    QTest::newRow(name) << figure << variant << inputs << static_cast<int>(unit) << rows;
}

// Computes the current row of such a table and compares the rows.
inline void checkRun()
{
    QFETCH(Figure, figure);
    QFETCH(int, variant);
    QFETCH(QStringList, inputs);
    QFETCH(int, unit);
    QFETCH(QStringList, rows);
    const FigureOutcome outcome = runFigure(runOf(figure, variant, inputs, u"3"_s, static_cast<AngleUnit>(unit)));
    QCOMPARE(outcome.message, QString());
    QCOMPARE(outcome.status, FigureOutcome::Status::Done);
    QCOMPARE(shownRows(outcome), rows);
}

// A table of refused runs: the figure, the variant, its inputs, the message
// and the input that takes the focus after it (-1: none).
inline void addRefusalColumns()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
}

// Runs the current row of such a table: the run is refused with the message
// and the focus, and every row of the figure is empty.
inline void checkRefusal(FigureOutcome& outcome)
{
    QFETCH(Figure, figure);
    QFETCH(int, variant);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(int, focus);
    outcome = runFigure(runOf(figure, variant, inputs));
    QVERIFY(outcome.status == FigureOutcome::Status::Refused || outcome.status == FigureOutcome::Status::Failed);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.focusInput, focus);
    QCOMPARE(shownRows(outcome), QStringList(outcome.lastRow + 1, QString()));
}

// The inputs a run wrote back, as "row=text".
inline QStringList writtenInputs(const FigureOutcome& outcome)
{
    QStringList written;
    for (const auto& [input, text] : outcome.inputsWritten)
        written << u"%1=%2"_s.arg(input).arg(text);
    return written;
}

// A table of bases handed to the prism window: the figure, the variant and
// its inputs, and the perimeter and area texts handed on.
inline void addBaseHandOffColumns()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QString>("area");
}

// The angle unit a test row names: "rad", "dms", else degrees.
inline AngleUnit unitNamed(const QString& name)
{
    if (name == u"rad"_s)
        return AngleUnit::Radians;
    if (name == u"dms"_s)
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

// Computes the current row of a table of addBaseHandOffColumns() and
// compares the base.
inline void checkBaseHandOff()
{
    QFETCH(Figure, figure);
    QFETCH(int, variant);
    QFETCH(QStringList, inputs);
    QFETCH(QString, perimeter);
    QFETCH(QString, area);
    compareBase(runOf(figure, variant, inputs), perimeter, area);
}

// Texts separated by blanks: "3 4,5" is "3" and "4,5".
inline QStringList split(const char* texts)
{
    return QString::fromUtf8(texts).split(u' ');
}

// The perimeter and area texts a finished run hands to the prism window;
// none when the run does not finish.
inline QStringList handedBase(Figure figure, int variant, const QStringList& inputs)
{
    const FigureRun run = runOf(figure, variant, inputs);
    const FigureOutcome outcome = runFigure(run);
    if (outcome.status != FigureOutcome::Status::Done)
        return {};
    const std::optional<BaseHandOff> base = baseHandOff(run.figure, variant, outcome.values, run.inputs);
    return base ? QStringList { base->perimeter, base->area } : QStringList {};
}

} // namespace figure_runs
